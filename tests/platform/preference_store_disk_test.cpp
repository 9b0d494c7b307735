// The durable store on disks that cannot take its writes: full, or read-only even for root.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scratch_disk.h"
#include "platform/sqlite_preference_store.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Every file of a folder with its bytes: what "left as it is" means.
std::map<std::string, std::string> contentsOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The log's index is shared memory, not the store: readers may rebuild it.
        files[name] = name.ends_with("-shm") ? "" : readBytes(entry.path());
    }
    return files;
}

class PreferenceStoreDisk : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "morravel-disk-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        place = dir / "place";
        fs::create_directories(place);
        path = place / "prefs.sqlite";
    }
    void TearDown() override {
        umount2(place.c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }

    fs::path dir, place, path;
};

TEST_F(PreferenceStoreDisk, ANearlyFullDiskStillTakesEveryFrame) {
    if (const std::string why = test::mountSmallDisk(place, 2 << 20); !why.empty()) GTEST_SKIP() << why;
    OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
    ASSERT_EQ(opened.message, "");
    opened.store->setString("Name", "kept");
    opened.store->commit();
    // Less than a log of a thousand pages would need.
    test::fillDisk(place / "filler", 256 << 10);
    for (int frame = 0; frame < 3000; ++frame) {
        opened.store->setInt("Frame", frame);
        opened.store->setString("Trail", std::string(300, static_cast<char>('a' + frame % 26)));
        opened.store->commit();
        ASSERT_EQ(opened.store->saveProblem(), SaveProblem::none) << "frame " << frame;
    }
    EXPECT_LT(fs::file_size(path.string() + "-wal"), 256u << 10);
    opened.store.reset();
    OpenedPreferenceStore reopened = openSqlitePreferenceStore(path);
    EXPECT_EQ(reopened.store->getInt("Frame"), 2999);
    EXPECT_EQ(reopened.store->getString("Name"), "kept");
}

TEST_F(PreferenceStoreDisk, AFullDiskKeepsEveryWriteUntilSpaceReturns) {
    if (const std::string why = test::mountSmallDisk(place, 1 << 20); !why.empty()) GTEST_SKIP() << why;
    {
        const std::unique_ptr<PreferenceStore> first = openSqlitePreferenceStore(path).store;
        first->setString("Name", "kept");
        first->setInt("Moves", 0);
    }
    OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
    ASSERT_EQ(opened.message, "");
    PreferenceStore& store = *opened.store;
    for (int frame = 1; frame <= 10; ++frame) {
        store.setInt("Moves", frame);
        store.commit();
    }
    const fs::path filler = place / "filler";
    test::fillDisk(filler);

    // A small change fits in the space the log already has, once the log is merged into the file.
    testing::internal::CaptureStderr();
    store.setInt("Moves", 100);
    store.commit();
    store.commit();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.saveProblem(), SaveProblem::none);

    // One that needs new space waits in memory, however many frames try it.
    for (int i = 0; i < 40; ++i) store.setString("Big" + std::to_string(i), std::string(2000, 'b'));
    store.setInt("Moves", 101);
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 30; ++frame) store.commit();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.saveProblem(), SaveProblem::diskFull);
    EXPECT_EQ(occurrences(said, "could not save preferences to " + path.string()), 1u) << said;
    const UnsavedWrites unsaved = store.unsavedWrites();
    EXPECT_EQ(unsaved.problem, SaveProblem::diskFull);
    EXPECT_EQ(unsaved.location, path.string());
    EXPECT_NE(unsaved.reason, "");
    EXPECT_EQ(unsaved.keys.size(), 41u);
    EXPECT_TRUE(std::is_sorted(unsaved.keys.begin(), unsaved.keys.end()));
    EXPECT_TRUE(std::find(unsaved.keys.begin(), unsaved.keys.end(), "Moves") != unsaved.keys.end());
    EXPECT_EQ(store.getInt("Moves"), 101);

    fs::remove(filler);
    testing::internal::CaptureStderr();
    store.commit();
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.saveProblem(), SaveProblem::none);
    EXPECT_TRUE(store.unsavedWrites().keys.empty());
    EXPECT_NE(said.find("saved to " + path.string() + " again"), std::string::npos) << said;

    opened.store.reset();
    OpenedPreferenceStore reopened = openSqlitePreferenceStore(path);
    EXPECT_EQ(reopened.message, "");
    EXPECT_EQ(reopened.store->getInt("Moves"), 101);
    EXPECT_EQ(reopened.store->getString("Name"), "kept");
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(reopened.store->getString("Big" + std::to_string(i)).size(), 2000u);
}

// A crash leaves the last writes in the log, not yet merged into the file.
void leaveUnmergedLog(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(path.string() + "-wal"), 0u);
}

TEST_F(PreferenceStoreDisk, AReadOnlyStoreShowsItsProgressAndIsLeftAsItIs) {
    struct Case {
        const char* what;
        bool folder;  // else only the file is read-only
        bool crashed;
    };
    const Case cases[] = {
        {"read-only folder", true, false},
        {"read-only folder, log left by a crash", true, true},
        {"read-only file", false, false},
        {"read-only file, log left by a crash", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(place);
        fs::create_directories(place);
        {
            const std::unique_ptr<PreferenceStore> store = openSqlitePreferenceStore(path).store;
            store->setInt("Moves", 12);
            store->setString("Name", "Ada");
            store->setFloat("Volume", 0.5f);
        }
        if (c.crashed) leaveUnmergedLog(path, "UPDATE prefs SET value = 13 WHERE key = 'Moves'");
        const int moves = c.crashed ? 13 : 12;
        const auto before = contentsOf(place);

        test::ReadOnlyPlace readOnly(c.folder ? place : path);
        if (!readOnly.unavailable().empty()) GTEST_SKIP() << readOnly.unavailable();
        OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
        EXPECT_NE(opened.message.find("will not be saved"), std::string::npos) << opened.message;
        EXPECT_NE(opened.message.find(path.string()), std::string::npos) << opened.message;
        EXPECT_NE(opened.message.find("read-only"), std::string::npos) << opened.message;
        EXPECT_EQ(opened.message.find('\n'), std::string::npos);
        PreferenceStore& store = *opened.store;
        EXPECT_EQ(store.getInt("Moves"), moves);
        EXPECT_EQ(store.getString("Name"), "Ada");
        EXPECT_EQ(store.getFloat("Volume"), 0.5f);
        EXPECT_EQ(store.saveProblem(), SaveProblem::readOnly);

        store.setInt("Moves", 99);
        store.setString("Name", "Bo");
        store.commit();
        EXPECT_EQ(store.getInt("Moves"), 99);
        const UnsavedWrites unsaved = store.unsavedWrites();
        EXPECT_EQ(unsaved.problem, SaveProblem::readOnly);
        EXPECT_EQ(unsaved.location, path.string());
        EXPECT_EQ(unsaved.keys, (std::vector<std::string>{"Moves", "Name"}));
        opened.store.reset();
        readOnly.undo();

        EXPECT_TRUE(contentsOf(place) == before) << "the read-only store was changed";
        OpenedPreferenceStore later = openSqlitePreferenceStore(path);
        EXPECT_EQ(later.message, "");
        EXPECT_EQ(later.store->getInt("Moves"), moves);
        EXPECT_EQ(later.store->getString("Name"), "Ada");
    }
}

TEST_F(PreferenceStoreDisk, ACorruptFileInAReadOnlyFolderIsLeftAsItIs) {
    std::ofstream(path, std::ios::binary) << "IsFirstTime=1\nMoves=12\n";
    test::ReadOnlyPlace readOnly(place);
    if (!readOnly.unavailable().empty()) GTEST_SKIP() << readOnly.unavailable();
    OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
    EXPECT_NE(opened.message.find("could not be moved aside"), std::string::npos) << opened.message;
    EXPECT_EQ(opened.store->getInt("Moves"), 0);
    EXPECT_EQ(opened.store->saveProblem(), SaveProblem::readOnly);
    opened.store.reset();
    readOnly.undo();
    EXPECT_EQ(readBytes(path), "IsFirstTime=1\nMoves=12\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(place), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace mv
