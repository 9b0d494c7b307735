/*
 * Runs the SQLite-backed preference store against real files in a temporary folder made for each
 * test. Values must survive closing, reopening and a killed process, and reads must match those of
 * the in-memory store. A file that can't be used is moved aside and replaced, while one from a
 * newer version, or a place where no file can live, leads to a store that works but doesn't save.
 * Opening returns a store together with a message, and an empty message is the sign that nothing
 * went wrong. A last test covers how the default path follows the environment.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/memory_preference_store.h"
#include "platform/sqlite_preference_store.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A file that can't be opened reads as an empty string, so callers that care whether it exists
// must check for that themselves.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a database by hand, outside the store, as another program (or an editor) would.
void execSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file if there is none. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The -wal and -shm companions are skipped so that one database kept aside counts as one
        // file. Sorting follows because a directory is listed in no set order.
        if (name.starts_with("prefs.sqlite.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class PreferenceStoreFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "morravel-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in the string it is given, so pattern holds the real folder
        // name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(dir); }

    // For openings that must raise no complaint: a file moved aside or a fallback to memory fails
    // the test here through its message.
    std::unique_ptr<PreferenceStore> openClean() const {
        OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
        EXPECT_EQ(opened.message, "");
        return std::move(opened.store);
    }

    fs::path dir;
    fs::path path;
};

TEST_F(PreferenceStoreFile, RoundTripsEveryKindAcrossReopen) {
    // Neither folder exists yet, so the store has to create the whole chain of parents.
    path = dir / "new" / "nested" / "prefs.sqlite";
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX};
    const float floats[] = {0.1f,     -0.0f,     FLT_MAX, -FLT_MIN, std::numeric_limits<float>::denorm_min(),
                            INFINITY, -INFINITY, NAN};
    // The s suffix keeps the bytes after the nul; a plain literal would end there and test
    // nothing.
    const std::string strings[] = {"", "Level 12", "ü ☃ 🎲", "nul\0inside"s, std::string(100000, 'x')};
    {
        auto store = openClean();
        for (int i : ints) store->setInt("int" + std::to_string(i), i);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store->setFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            store->setString("str" + std::to_string(i), strings[i]);
        // No commit: closing the store must commit on its own.
    }
    auto store = openClean();
    // The fallback 42 is not among the stored values, so a lost entry can't pass for a good one.
    // The floats below use it in the same way.
    for (int i : ints) EXPECT_EQ(store->getInt("int" + std::to_string(i), 42), i);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        const float read = store->getFloat("float" + std::to_string(i), 42.0f);
        // NaN is unequal to itself, so it is only tested for being NaN. The others are compared
        // bit by bit, because == would accept 0.0 where -0.0 was stored.
        if (std::isnan(floats[i]))
            EXPECT_TRUE(std::isnan(read));
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store->getString("str" + std::to_string(i)), strings[i]);
}

// The file store must answer every read exactly as the memory store does, before and after a reopen.
TEST_F(PreferenceStoreFile, ReadsLikeTheMemoryStore) {
    // The keys that differ only in case, or only after a nul, must stay apart. Those with quotes
    // and SQL in them would break a statement put together from text.
    const std::string keys[] = {
        "IsFirstTime", "isFirstTime", "Volume",    "Name", "absent", "", "'); DROP TABLE prefs; --",
        "\"quoted\";", "ключ",        "nul\0key"s, "nul",
    };
    MemoryPreferenceStore reference;
    auto store = openClean();
    // Each step runs on both stores. Keys change kind on the way, some of them across a commit,
    // and the last write is left uncommitted, so closing has to save it.
    const std::function<void(PreferenceStore&)> script[] = {
        [](PreferenceStore& s) { s.setInt("IsFirstTime", 1); },
        [](PreferenceStore& s) { s.setInt("isFirstTime", 2); },
        [](PreferenceStore& s) { s.setInt("Volume", 3); },
        [](PreferenceStore& s) { s.commit(); },
        [](PreferenceStore& s) { s.setFloat("Volume", 0.75f); },  // replaces the int
        [](PreferenceStore& s) { s.setString("Name", "first"); },
        [](PreferenceStore& s) { s.setInt("Name", 5); },
        [](PreferenceStore& s) { s.setString("Name", ""); },  // an empty string is still a string
        [](PreferenceStore& s) { s.setString("", "empty key"); },
        [](PreferenceStore& s) { s.setInt("'); DROP TABLE prefs; --", 7); },
        [](PreferenceStore& s) { s.setString("\"quoted\";", "a'b\"c;d"); },
        [](PreferenceStore& s) { s.setFloat("ключ", -2.5f); },
        [](PreferenceStore& s) { s.setInt("nul\0key"s, 9); },
        [](PreferenceStore& s) { s.commit(); },
        [](PreferenceStore& s) { s.setInt("IsFirstTime", 0); },
    };
    for (const auto& step : script) {
        step(reference);
        step(*store);
    }
    auto expectSameReads = [&](const PreferenceStore& actual) {
        for (const std::string& key : keys) {
            SCOPED_TRACE(testing::PrintToString(key));
            // Each key is read as all three kinds, so asking for the wrong kind is compared as
            // well as asking for the right one.
            EXPECT_EQ(actual.getInt(key), reference.getInt(key));
            EXPECT_EQ(actual.getInt(key, -7), reference.getInt(key, -7));
            EXPECT_EQ(actual.getFloat(key), reference.getFloat(key));
            EXPECT_EQ(actual.getFloat(key, 9.5f), reference.getFloat(key, 9.5f));
            EXPECT_EQ(actual.getString(key), reference.getString(key));
        }
    };
    {
        SCOPED_TRACE("live");
        expectSameReads(*store);
    }
    store.reset();
    store = openClean();
    {
        SCOPED_TRACE("reopened");
        expectSameReads(*store);
    }
    // The reference itself, pinned where the game depends on it.
    EXPECT_EQ(store->getInt("isFirstTime"), 2);
    // A stored 0 is a value, not a missing entry, so the fallback 8 must not appear.
    EXPECT_EQ(store->getInt("IsFirstTime", 8), 0);
    // Volume holds a float by now, and reading it as an int gives the fallback rather than a
    // converted 0.
    EXPECT_EQ(store->getInt("Volume", -1), -1);
    EXPECT_EQ(store->getFloat("Volume"), 0.75f);
    EXPECT_EQ(store->getInt("absent"), 0);
    EXPECT_EQ(store->getString("absent"), "");
    EXPECT_EQ(store->getInt("nul"), 0);
}

bool readReport(int fd, int& frame) {
    pollfd p{fd, POLLIN, 0};
    // Waits up to 20 seconds, so a stuck child fails the test rather than hanging it. A timeout,
    // an error and the end of the pipe all come back as false.
    if (poll(&p, 1, 20000) <= 0) return false;
    return read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);
}

// The child commits frames as fast as it can; the kill lands anywhere, mid-commit included.
TEST_F(PreferenceStoreFile, KilledProcessKeepsEveryCommittedWrite) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
        // The child leaves through _exit, which skips the exit handlers and buffered output it
        // inherited from the test runner. Codes 2 and 3 show up in the status the parent prints.
        if (!opened.message.empty()) _exit(2);
        PreferenceStore& store = *opened.store;
        for (int i = 0; i < 100; ++i) store.setInt("Level" + std::to_string(i), i);
        store.setString("Name", "kept");
        store.commit();
        store.setInt("NeverCommitted", 1);
        for (int frame = 0;; ++frame) {
            store.setInt("Frame", frame);
            store.setFloat("FrameAsFloat", static_cast<float>(frame));
            store.commit();
            // Reported only after the commit has returned, so each number the parent reads stands
            // for a frame that has to be in the file.
            if (write(fds[1], &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(3);
        }
    }
    // The parent must give up its own copy of the write end, or the pipe would not end with the
    // child and the draining loop below would wait for its timeout.
    close(fds[1]);
    int lastReported = -1;
    for (int frame; lastReported < 300 && readReport(fds[0], frame);) lastReported = frame;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Frames reported between the last read and the kill are still in the pipe. They count as
    // committed too, so the bound is raised to the latest of them.
    for (int frame; readReport(fds[0], frame);) lastReported = frame;
    close(fds[0]);
    // A child that stopped by itself, for instance because its store failed to open, would make
    // the checks below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early: " << status;
    ASSERT_GE(lastReported, 300);

    auto store = openClean();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(store->getInt("Level" + std::to_string(i), -1), i);
    EXPECT_EQ(store->getString("Name"), "kept");
    // At least, not exactly: the kill may land after a commit and before its report, which leaves
    // the file one frame ahead.
    EXPECT_GE(store->getInt("Frame"), lastReported);
    // One commit is one transaction: both halves of a frame arrive together.
    EXPECT_EQ(store->getFloat("FrameAsFloat"), static_cast<float>(store->getInt("Frame")));
}

TEST_F(PreferenceStoreFile, KeepsAnUnusableFileAsideAndStartsAfresh) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"random bytes",
         [](const fs::path& p) {
             std::mt19937 random(7);
             // The generator has a fixed seed, so the same 4096 bytes come out on each run and a
             // failure can be repeated.
             std::string bytes(4096, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             writeBytes(p, bytes);
         }},
        {"a text file", [](const fs::path& p) { writeBytes(p, "IsFirstTime=1\nMoves=12\n"); }},
        {"a foreign database",
         [](const fs::path& p) {
             execSql(p, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1);");
         }},
        {"a table of the wrong shape",
         [](const fs::path& p) {
             // The table has the expected name, but no kind column, so the name and version alone
             // are not enough to accept a file.
             execSql(p, "CREATE TABLE prefs(key TEXT, value TEXT); PRAGMA user_version = 1;");
         }},
        {"another program's versioned database",
         [](const fs::path& p) { execSql(p, "CREATE TABLE items(id INT); PRAGMA user_version = 12;"); }},
        {"a row of an unknown kind",
         [](const fs::path& p) {
             // The temporary store closes at the end of this statement, which commits the row
             // before the next line alters it.
             openSqlitePreferenceStore(p).store->setInt("Moves", 3);
             execSql(p, "UPDATE prefs SET kind = 7;");
         }},
        {"damaged pages",
         [](const fs::path& p) {
             {
                 auto store = openSqlitePreferenceStore(p).store;
                 for (int i = 0; i < 500; ++i)
                     store->setString("Key" + std::to_string(i), std::string(100, 'v'));
             }
             std::string bytes = readBytes(p);
             ASSERT_GT(bytes.size(), 12288u);
             // The first 4096 bytes, which hold the SQLite header, stay intact. The file still
             // looks like a database at first sight, and the damage only shows further in.
             std::fill(bytes.begin() + 4096, bytes.begin() + 12288, '\xAB');
             writeBytes(p, bytes);
         }},
        {"a foreign database with an unmerged log",
         [](const fs::path& p) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
             // SQLite normally merges the log into the database when the last connection closes.
             // With this switched off the -wal file stays behind, and the table exists only there.
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             sqlite3_exec(
                 db, "PRAGMA journal_mode = WAL; CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('x');",
                 nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so the count of files kept aside is its own.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(path);
        // Read before the store opens the file, because afterwards this path holds the new
        // database.
        const std::string original = readBytes(path);
        const std::optional<std::string> log = fs::exists(dir / "prefs.sqlite-wal")
                                                   ? std::optional(readBytes(dir / "prefs.sqlite-wal"))
                                                   : std::nullopt;

        OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
        const std::vector<fs::path> aside = asideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not thousands
        // of raw bytes.
        EXPECT_TRUE(readBytes(aside[0]) == original) << "the kept file differs from the broken one";
        // A log not yet merged belongs to the file: it moves along, or it would leak into the new store.
        if (log) {
            EXPECT_TRUE(readBytes(aside[0].string() + "-wal") == *log) << "the kept log differs";
        }
        EXPECT_NE(opened.message.find(path.string()), std::string::npos) << opened.message;
        EXPECT_NE(opened.message.find(aside[0].string()), std::string::npos) << opened.message;
        EXPECT_EQ(opened.message.find('\n'), std::string::npos);

        // Two of the broken files mention Moves, with 12 and with 3. Reading 0 shows that nothing
        // was carried over into the new store.
        EXPECT_EQ(opened.store->getInt("Moves"), 0);
        opened.store->setInt("Moves", 4);
        opened.store.reset();
        // Reopening with no message shows that the replacement is itself a sound file and that the
        // trouble is reported once, not on each start.
        EXPECT_EQ(openClean()->getInt("Moves"), 4);
    }
}

TEST_F(PreferenceStoreFile, NeverReusesTheNameOfAFileKeptAside) {
    const std::string versions[] = {"first broken file", "second broken file", "third broken file"};
    for (const std::string& bytes : versions) {
        // From the second round on this overwrites the fresh database the last opening left at
        // path, so each opening meets a broken file again.
        writeBytes(path, bytes);
        EXPECT_NE(openSqlitePreferenceStore(path).message, "");
    }
    std::vector<std::string> kept;
    for (const fs::path& p : asideFiles(dir)) kept.push_back(readBytes(p));
    std::sort(kept.begin(), kept.end());
    // All three must still be there with their own content; a name used twice would have lost one
    // of them. The list of versions is already in sorted order.
    EXPECT_EQ(kept, std::vector<std::string>(std::begin(versions), std::end(versions)));
}

TEST_F(PreferenceStoreFile, OpensAnEmptyFileAsAFreshStore) {
    // SQLite takes a file of zero bytes as an empty database, so this is no damage: no message,
    // and nothing moved aside.
    writeBytes(path, "");
    openClean()->setInt("Moves", 2);
    EXPECT_EQ(openClean()->getInt("Moves"), 2);
    EXPECT_TRUE(asideFiles(dir).empty());
}

TEST_F(PreferenceStoreFile, LeavesAFileFromANewerVersionUntouched) {
    // Unlike the foreign database with version 12 above, this one has a prefs table with a kind
    // column, so the high version marks a newer format and the file must stay in place.
    execSql(path, "CREATE TABLE prefs(key TEXT, kind INT, value, changed INT); PRAGMA user_version = 99;");
    const std::string original = readBytes(path);
    OpenedPreferenceStore opened = openSqlitePreferenceStore(path);
    EXPECT_NE(opened.message.find("newer version"), std::string::npos) << opened.message;
    EXPECT_NE(opened.message.find("will not be saved"), std::string::npos) << opened.message;
    opened.store->setInt("Moves", 1);
    opened.store->commit();
    // Writes go on working for the running session even though nothing reaches the file.
    EXPECT_EQ(opened.store->getInt("Moves"), 1);
    opened.store.reset();
    EXPECT_TRUE(readBytes(path) == original) << "the newer file was changed";
    EXPECT_TRUE(asideFiles(dir).empty());
}

TEST_F(PreferenceStoreFile, FallsBackToMemoryWhereNoFileCanLive) {
    writeBytes(dir / "plain-file", "not a folder");
    fs::create_directories(dir / "a-folder");
    // The first place has a plain file where a parent folder would be needed, and the second is
    // itself a folder, so neither can be opened as a database.
    const fs::path places[] = {dir / "plain-file" / "morravel" / "prefs.sqlite", dir / "a-folder",
                               fs::path()};
    for (const fs::path& place : places) {
        SCOPED_TRACE(place);
        OpenedPreferenceStore opened = openSqlitePreferenceStore(place);
        ASSERT_NE(opened.store, nullptr);
        EXPECT_NE(opened.message.find("will not be saved"), std::string::npos) << opened.message;
        EXPECT_NE(opened.message.find(place.string()), std::string::npos) << opened.message;
        opened.store->setString("Name", "still works");
        opened.store->commit();
        EXPECT_EQ(opened.store->getString("Name"), "still works");
    }
    // The failed attempts must leave no trace: the plain file keeps its content and the folder
    // stays empty.
    EXPECT_EQ(readBytes(dir / "plain-file"), "not a folder");
    EXPECT_TRUE(fs::is_empty(dir / "a-folder"));
}

// Sets or unsets an environment variable for the length of a scope and puts back what was there,
// so tests don't affect each other. It keeps the name as a bare pointer, so the name must outlive
// the object, as a literal does.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, since the pointer from getenv may not survive the setenv
        // below. If the variable was not set, old_ stays empty and the destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultPreferencePath, FollowsTheDataHomeWhenItIsAbsolute) {
    struct Case {
        std::optional<std::string> dataHome;
        const char* expected;
    };
    // Only an absolute data home is followed. A relative, empty or unset one falls back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data", "/data/morravel/prefs.sqlite"},
        {"relative/data", "/home/player/.local/share/morravel/prefs.sqlite"},
        {"", "/home/player/.local/share/morravel/prefs.sqlite"},
        {std::nullopt, "/home/player/.local/share/morravel/prefs.sqlite"},
    };
    const ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("(unset)"));
        // Built anew for each case and undone before the next, while HOME above stays fixed for
        // the whole loop.
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(defaultPreferencePath(), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace mv
