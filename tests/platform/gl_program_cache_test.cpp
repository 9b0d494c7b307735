#include "platform/gl_program_cache.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gl_program.h"
#include "render_fixture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)";
constexpr const char* kFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";
constexpr const char* kOtherFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor.bgra; }
)";

class GlProgramCacheTest : public testing::Test {
protected:
    void SetUp() override {
        MV_REQUIRE_GL();
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        if (formats == 0) GTEST_SKIP() << "this GL driver keeps no program binaries";
        std::string pattern = (fs::temp_directory_path() / "morravel-programs-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // A program read from a binary is usable: it has its uniforms where the compiled one has them.
    static void expectUsable(const GlShaderProgram& program) {
        EXPECT_GE(program.uniform("uViewProjection"), 0);
        EXPECT_GE(program.uniform("uColor"), 0);
        program.use();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glUseProgram(0);
    }

    fs::path dir;
};

TEST_F(GlProgramCacheTest, ASecondStartReadsTheBinaryTheFirstStored) {
    const GlProgramCache cache(dir / "programs");
    const GlShaderProgram first("flat", kVertex, kFragment, &cache);
    EXPECT_FALSE(first.fromCache());
    ASSERT_TRUE(fs::exists(cache.fileOf("flat")));
    const GlShaderProgram second("flat", kVertex, kFragment, &cache);
    EXPECT_TRUE(second.fromCache());
    expectUsable(second);
}

TEST_F(GlProgramCacheTest, ChangedSourcesAreCompiledAgainAndReplaceTheBinary) {
    const GlProgramCache cache(dir);
    const GlShaderProgram stored("flat", kVertex, kFragment, &cache);
    const GlShaderProgram changed("flat", kVertex, kOtherFragment, &cache);
    EXPECT_FALSE(changed.fromCache());
    EXPECT_TRUE(GlShaderProgram("flat", kVertex, kOtherFragment, &cache).fromCache());
    EXPECT_FALSE(GlShaderProgram("flat", kVertex, kFragment, &cache).fromCache());
}

// A file cut short, overwritten or of another program's key never gives a broken program: it is compiled
// and the file written anew.
TEST_F(GlProgramCacheTest, ADamagedFileIsCompiledAgainAndRewritten) {
    const GlProgramCache cache(dir);
    { const GlShaderProgram stored("flat", kVertex, kFragment, &cache); }
    const fs::path file = cache.fileOf("flat");
    const auto size = fs::file_size(file);
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&, std::uintmax_t);
    };
    const Damage damages[] = {
        {"cut short", [](const fs::path& f, std::uintmax_t n) { fs::resize_file(f, n - 100); }},
        {"header only", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 32); }},
        {"empty", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 0); }},
        {"length past the end",
         [](const fs::path& f, std::uintmax_t) {
             // The length field follows the magic, the key and the format.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(20);
             const std::uint32_t huge = 0xfffffff0u;
             io.write(reinterpret_cast<const char*>(&huge), sizeof huge);
         }},
        {"binary garbled",
         [](const fs::path& f, std::uintmax_t n) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(static_cast<std::streamoff>(n / 2));
             const std::string junk(64, '\x5a');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        d.apply(file, size);
        const GlShaderProgram again("flat", kVertex, kFragment, &cache);
        EXPECT_FALSE(again.fromCache());
        expectUsable(again);
        const GlShaderProgram next("flat", kVertex, kFragment, &cache);
        EXPECT_TRUE(next.fromCache());
        expectUsable(next);
    }
}

TEST_F(GlProgramCacheTest, AFolderThatCannotBeMadeLeavesTheProgramCompiled) {
    std::ofstream(dir / "taken") << "a file where the folder would go";
    const GlProgramCache cache(dir / "taken" / "programs");
    const GlShaderProgram program("flat", kVertex, kFragment, &cache);
    EXPECT_FALSE(program.fromCache());
    expectUsable(program);
    EXPECT_FALSE(GlShaderProgram("flat", kVertex, kFragment, &cache).fromCache());
}

}  // namespace
}  // namespace mv
