#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/image_io.h"

namespace mv {
namespace {

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("morravel-image-io-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(ImageFiles, APictureComesBackAsWrittenRowsFromTheTop) {
    // Not square, so a swapped width and height shows; every channel and alpha varies on its own.
    PixelImage image(5, 3);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(40 * x + 7);
            p[1] = static_cast<std::uint8_t>(90 * y + 3);
            p[2] = static_cast<std::uint8_t>(13 * (x + y));
            p[3] = static_cast<std::uint8_t>(255 - 60 * y - x);
        }
    const std::filesystem::path file = dir / "shot.png";
    ASSERT_EQ(savePng(image, file), "");
    const LoadedImage loaded = loadImageFile(file);
    ASSERT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.image.width, 5);
    EXPECT_EQ(loaded.image.height, 3);
    EXPECT_EQ(loaded.image.rgba, image.rgba);
}

TEST_F(ImageFiles, FilesThatAreNoPictureNameThemselves) {
    const std::filesystem::path text = dir / "notes.png";
    std::ofstream(text) << "not a picture";
    for (const std::filesystem::path& file : {text, dir / "missing.png"}) {
        const LoadedImage loaded = loadImageFile(file);
        EXPECT_TRUE(loaded.image.empty());
        EXPECT_NE(loaded.error.find(file.string()), std::string::npos) << loaded.error;
    }
    EXPECT_NE(savePng({}, dir / "empty.png").find("nothing to write"), std::string::npos);
}

}  // namespace
}  // namespace mv
