// The game on a disk that does not take its progress: a run says so at exit, a headless one exits non-zero,
// and the window shows a notice.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/exit_codes.h"
#include "app/game_process.h"
#include "platform/image_io.h"
#include "platform/scratch_disk.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class UnsavedProgress : public testing::Test {
protected:
    void TearDown() override { umount2(disk.c_str(), MNT_DETACH); }

    // A store the game wrote, holding Moves 7.
    void writeStore() {
        const fs::path script = game.file("write.txt", "set Moves 7\nframes 1\n");
        ASSERT_EQ(game.run({"--headless", "--prefs", prefs.string(), "--script", script.string()}).code,
                  kExitOk);
    }

    test::GameProcess game;
    const fs::path disk = game.dir() / "disk";
    const fs::path prefs = disk / "prefs.sqlite";
};

TEST_F(UnsavedProgress, AHeadlessRunOnAFullDiskNamesWhatWasLostAndExitsNonZero) {
    if (const std::string why = test::mountSmallDisk(disk, 256 << 10); !why.empty()) GTEST_SKIP() << why;
    std::string script;
    for (int i = 0; i < 60; ++i)
        script += "sets Big" + std::to_string(i) + " " + std::string(3000, 'b') + "\n";
    script += "set Moves 3\nframes 30\nexpect Moves 3\n";
    const test::GameExit e = game.run(
        {"--headless", "--prefs", prefs.string(), "--script", game.file("fill.txt", script).string()});
    EXPECT_EQ(e.code, kExitUnsaved) << e.err;
    // Once when saving starts failing, once at exit, however many frames tried.
    EXPECT_EQ(occurrences(e.err, "could not save preferences to " + prefs.string()), 1u) << e.err;
    EXPECT_EQ(occurrences(e.err, "morravel: Progress not saved: 61 changed values did not reach " +
                                     prefs.string() + " (database or disk is full): Big0, Big1, Big10"),
              1u)
        << e.err;
    EXPECT_NE(e.err.find(" and 53 more\n"), std::string::npos) << e.err;
}

TEST_F(UnsavedProgress, AHeadlessRunOnAReadOnlyStoreReadsItAndExitsNonZeroOnlyWhenItWrote) {
    fs::create_directories(disk);
    writeStore();
    test::ReadOnlyPlace readOnly(prefs);
    if (!readOnly.unavailable().empty()) GTEST_SKIP() << readOnly.unavailable();
    struct Case {
        const char* script;
        int code;
        bool reported;
    };
    const Case cases[] = {
        {"print Moves\nframes 1\n", kExitOk, false},
        {"print Moves\nset Moves 8\nframes 1\nexpect Moves 8\n", kExitUnsaved, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const test::GameExit e = game.run(
            {"--headless", "--prefs", prefs.string(), "--script", game.file("s.txt", c.script).string()});
        EXPECT_EQ(e.code, c.code) << e.err;
        EXPECT_EQ(e.out, "Moves = 7\n");
        EXPECT_EQ(occurrences(e.err, "Progress will not be saved: " + prefs.string() + " cannot be written"),
                  1u)
            << e.err;
        EXPECT_EQ(occurrences(e.err, "Progress not saved: 1 changed value did not reach " + prefs.string()),
                  c.reported ? 1u : 0u)
            << e.err;
    }
}

bool amber(const std::uint8_t* p) {
    return p[0] > 180 && p[1] > 120 && p[2] < 110;
}

TEST_F(UnsavedProgress, TheWindowShowsANoticeAndReportsAtExit) {
    fs::create_directories(disk);
    writeStore();
    // A screenshot without --prefs keeps its progress in memory, as it should: no notice.
    const fs::path inMemory = game.dir() / "in-memory.png";
    ASSERT_EQ(game.run({"--screenshot", inMemory.string(), "--after", "2", "--size", "360x640"},
                       test::GameProcess::kNoDisplay)
                  .code,
              kExitOk);
    test::ReadOnlyPlace readOnly(prefs);
    if (!readOnly.unavailable().empty()) GTEST_SKIP() << readOnly.unavailable();
    const fs::path unsaved = game.dir() / "unsaved.png";
    const test::GameExit e = game.run(
        {"--screenshot", unsaved.string(), "--after", "2", "--size", "360x640", "--prefs", prefs.string()},
        test::GameProcess::kNoDisplay);
    EXPECT_EQ(e.code, kExitOk) << e.err;
    EXPECT_NE(e.err.find("Progress not saved: "), std::string::npos) << e.err;

    const LoadedImage with = loadImageFile(unsaved);
    const LoadedImage without = loadImageFile(inMemory);
    ASSERT_TRUE(with.error.empty() && without.error.empty()) << with.error << without.error;
    // The notice's amber mark, at the top left of the screen.
    EXPECT_TRUE(amber(with.image.at(48, 42)));
    EXPECT_FALSE(amber(without.image.at(48, 42)));
}

}  // namespace
}  // namespace mv
