#include "platform/sqlite_preference_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include <sqlite3.h>

#include "platform/memory_preference_store.h"
#include "platform/session_preference_store.h"
#include "platform/user_dirs.h"

namespace mv {
namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
// Compared verbatim with the stored schema: any other layout is not ours.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kStringKind = 2;
constexpr int kBusyTimeoutMs = 250;
// The store is a few pages: merging the log into the file every few dozen commits keeps the log near
// 128 KiB, so a nearly full disk still takes every commit, and a log grown by one large write shrinks back.
constexpr int kCheckpointPages = 32;
constexpr int kLogSizeLimit = 256 * 1024;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct SqliteFailure : std::runtime_error {
    SqliteFailure(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
};

[[noreturn]] void fail(sqlite3* db, int code) {
    // sqlite3_open_v2 can leave a null handle when memory runs out; the code alone then supplies
    // the text.
    throw SqliteFailure(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) fail(db, rc);
    return statement;
}

// Steps a statement to its end and resets it, so it can be run again.
void run(sqlite3* db, sqlite3_stmt* statement) {
    // A row counts as success too, because the rest of the result is not needed. The reset comes
    // before the check, so a failed statement can be run again later.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail(db, rc);
}

void exec(sqlite3* db, const char* sql) {
    run(db, prepare(db, sql).get());
}

std::string columnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

std::string pragmaText(sqlite3* db, const char* sql) {
    Statement s = prepare(db, sql);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) return columnText(s.get(), 0);
    if (rc != SQLITE_DONE) fail(db, rc);
    return {};
}

SaveProblem problemOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveProblem::diskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveProblem::readOnly;
        default:
            return SaveProblem::failed;
    }
}

SaveProblem problemOf(int code, int systemErrno) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return SaveProblem::diskFull;
        case SQLITE_READONLY:
            return SaveProblem::readOnly;
        default:
            return problemOfErrno(systemErrno);
    }
}

class SqlitePreferenceStore final : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    // Member order matters: db_ takes the connection before the statements are prepared on it. The
    // parameter `db` is empty from then on, so they use db_. A failed prepare throws
    // SqliteFailure, which tryOpen turns into a refusal.
    SqlitePreferenceStore(Db db, MemoryPreferenceStore cache, fs::path path)
        : db_(std::move(db)),
          begin_(prepare(db_.get(), "BEGIN")),
          commit_(prepare(db_.get(), "COMMIT")),
          rollback_(prepare(db_.get(), "ROLLBACK")),
          upsert_(prepare(db_.get(),
                          "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
          cache_(std::move(cache)),
          path_(std::move(path)) {}

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;
    ~SqlitePreferenceStore() override { commit(); }

    int getInt(std::string_view key, int fallback) const override { return cache_.getInt(key, fallback); }
    float getFloat(std::string_view key, float fallback) const override {
        return cache_.getFloat(key, fallback);
    }
    std::string getString(std::string_view key) const override { return cache_.getString(key); }

    void setInt(std::string_view key, int value) override {
        // The cache makes the new value readable at once. pending_ keeps only the last value of a
        // key, so a key set 60 times between commits costs one row.
        cache_.setInt(key, value);
        pending_.insert_or_assign(std::string(key), value);
    }
    void setFloat(std::string_view key, float value) override {
        cache_.setFloat(key, value);
        pending_.insert_or_assign(std::string(key), value);
    }
    void setString(std::string_view key, std::string_view value) override {
        cache_.setString(key, value);
        pending_.insert_or_assign(std::string(key), std::string(value));
    }

    // Writes wait in memory until the frame boundary and go to disk as one transaction; a failed commit
    // keeps them for the next one, so a full disk costs nothing once space is back.
    void commit() override {
        if (pending_.empty()) return;
        try {
            writePending();
            pending_.clear();
            if (failure_)
                std::fprintf(stderr, "morravel: preferences are saved to %s again\n", path_.c_str());
            failure_.reset();
        } catch (const SqliteFailure& e) {
            if (sqlite3_get_autocommit(db_.get()) == 0) {
                sqlite3_step(rollback_.get());
                sqlite3_reset(rollback_.get());
            }
            const SaveProblem problem = problemOf(e.code, sqlite3_system_errno(db_.get()));
            if (!failure_ || failure_->problem != problem) {
                std::fprintf(stderr,
                             "morravel: could not save preferences to %s (%s); they are kept in memory and "
                             "saving is tried again every frame\n",
                             path_.c_str(), e.what());
                // A log that cannot grow is written again from its start once all of it is merged into the
                // file: then the next try needs no new space.
                sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            failure_ = Failure{problem, e.what()};
        }
    }

    SaveProblem saveProblem() const override { return failure_ ? failure_->problem : SaveProblem::none; }

    UnsavedWrites unsavedWrites() const override {
        UnsavedWrites unsaved;
        unsaved.location = path_.string();
        if (!failure_) return unsaved;
        unsaved.problem = failure_->problem;
        unsaved.reason = failure_->reason;
        for (const auto& entry : pending_) unsaved.keys.push_back(entry.first);
        return unsaved;
    }

private:
    void writePending() {
        sqlite3* db = db_.get();
        sqlite3_stmt* s = upsert_.get();
        run(db, begin_.get());
        for (const auto& [key, value] : pending_) {
            // SQLITE_STATIC makes SQLite read the strings in place, without a copy. They live in
            // pending_, which does not change before the bindings are cleared.
            sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int(s, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                // SQLite stores NaN as NULL; loading maps NULL back.
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(value);
                sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            const int rc = sqlite3_step(s);
            // Reset and cleared before the check, so an error leaves the statement ready for the
            // next attempt.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            if (rc != SQLITE_DONE) fail(db, rc);
        }
        run(db, commit_.get());
    }

    Db db_;  // declared first: statements are finalized before the connection closes
    Statement begin_, commit_, rollback_, upsert_;
    MemoryPreferenceStore cache_;
    std::map<std::string, Value, std::less<>> pending_;
    fs::path path_;
    struct Failure {
        SaveProblem problem;
        std::string reason;
    };
    std::optional<Failure> failure_;  // set while commits fail
};

// writePending stores the variant's index as the row's kind, so the order of the alternatives is
// part of the file format. These checks stop the build if it drifts from the constants that load()
// compares with.
static_assert(std::variant_size_v<SqlitePreferenceStore::Value> == 3);
static_assert(std::is_same_v<std::variant_alternative_t<kIntKind, SqlitePreferenceStore::Value>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatKind, SqlitePreferenceStore::Value>, float>);
static_assert(
    std::is_same_v<std::variant_alternative_t<kStringKind, SqlitePreferenceStore::Value>, std::string>);

// A store, and what the player is told about it (nothing when all went well).
struct Opened {
    std::unique_ptr<PreferenceStore> store;
    std::string message;
};

// Why a file at the path was not opened as a store.
struct Refusal {
    bool keepAside;                             // the file is not a store: move it away and start afresh
    std::string reason;                         // short, for the player
    SaveProblem problem = SaveProblem::failed;  // why progress cannot be saved, when not kept aside
    MemoryPreferenceStore values{};             // what could still be read, when not kept aside
};

// Not a std::exception, so only the handler in tryOpen catches it; inspect() and load() have to be
// called inside that try block.
struct NotOurs {
    std::string reason;
};

// Reads every row; anything the game could not have written means the file is not ours.
void load(sqlite3* db, MemoryPreferenceStore& into) {
    Statement s = prepare(db, "SELECT key, kind, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const int kind = sqlite3_column_int(s.get(), 1);
        const int type = sqlite3_column_type(s.get(), 2);
        const std::string key = columnText(s.get(), 0);
        if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(s.get(), 1) != SQLITE_INTEGER)
            throw NotOurs{"it holds a row the game cannot read"};
        // Kind and storage type must agree: kind 0 with a text value matches no branch and ends in
        // the final throw.
        if (kind == kIntKind && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s.get(), 2);
            // SQLite integers have 64 bits; 3000000000 does not fit a 32-bit int and is refused,
            // not wrapped.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                throw NotOurs{"it holds a number out of range"};
            into.setInt(key, static_cast<int>(v));
        } else if (kind == kFloatKind && type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(s.get(), 2);
            // A finite double beyond FLT_MAX has no float value. Infinities pass, since a float
            // can hold them.
            if (std::isfinite(v) && std::fabs(v) > FLT_MAX) throw NotOurs{"it holds a number out of range"};
            into.setFloat(key, static_cast<float>(v));
        } else if (kind == kFloatKind && type == SQLITE_NULL) {
            into.setFloat(key, std::numeric_limits<float>::quiet_NaN());
        } else if (kind == kStringKind && type == SQLITE_TEXT) {
            into.setString(key, columnText(s.get(), 2));
        } else {
            throw NotOurs{"it holds a row the game cannot read"};
        }
    }
    // The loop also ends on an error; without this check, half the rows would pass for the whole
    // file.
    if (rc != SQLITE_DONE) fail(db, rc);
}

enum class Layout { empty, current, newer, foreign };

Layout inspect(sqlite3* db) {
    // The argument stops the check at the first problem. The answer is "ok" or the text of that
    // problem.
    const std::string check = pragmaText(db, "PRAGMA quick_check(1)");
    if (check != "ok") throw NotOurs{"it failed its integrity check: " + check};
    const int version = std::atoi(pragmaText(db, "PRAGMA user_version").c_str());
    Statement s = prepare(db, "SELECT type, name, sql FROM sqlite_master");
    int objects = 0;
    bool ours = true;
    bool hasPrefs = false;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        ++objects;
        const bool prefsTable = columnText(s.get(), 0) == "table" && columnText(s.get(), 1) == "prefs";
        hasPrefs = hasPrefs || prefsTable;
        ours = ours && prefsTable && columnText(s.get(), 2) == kCreateTable;
    }
    if (rc != SQLITE_DONE) fail(db, rc);
    // Another program's database may use the version number too; ours always has the prefs table.
    if (version > kSchemaVersion && hasPrefs) return Layout::newer;
    // Version 0 without objects is a new or zero-length database. Version 1 with just our table is
    // current, while version 1 with an added index has two objects and is foreign.
    if (version == 0 && objects == 0) return Layout::empty;
    if (version == kSchemaVersion && objects == 1 && ours) return Layout::current;
    return Layout::foreign;
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Why the folder the log goes in, or the file, cannot be written; nothing when both can.
std::optional<std::string> whyNotWritable(const fs::path& path) {
    const auto said = [](int error) { return std::error_code(error, std::generic_category()).message(); };
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (access(folder.c_str(), W_OK) != 0) return "its folder is read-only: " + said(errno);
    if (access(path.c_str(), W_OK) != 0) {
        const int error = errno;
        if (error != ENOENT) return "the file is read-only: " + said(error);
    }
    return std::nullopt;
}

// An absolute file: URI for `path`, whatever characters it holds.
std::string fileUri(const fs::path& path, std::string_view query) {
    std::string uri = "file://";
    for (const char c : fs::absolute(path).string()) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        if (plain) {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", u);
            uri += escaped;
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// Reads a store that cannot be written, leaving it exactly as it is: the progress is shown and this
// session's writes stay in memory.
std::variant<Opened, Refusal> openReadOnly(const fs::path& path, const std::string& whyNot) {
    std::error_code ec;
    const std::uintmax_t logSize = fs::file_size(withSuffix(path, "-wal"), ec);
    // With no log to merge the file alone is the store, read as it lies: no lock, no companion file is
    // made. A log left by a crash holds the latest writes, and reading it needs its index.
    const bool unmergedLog = !ec && logSize > 0;
    const std::string uri = fileUri(path, unmergedLog ? "mode=ro" : "mode=ro&immutable=1");
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Db db(raw);
    MemoryPreferenceStore values;
    try {
        if (rc != SQLITE_OK) fail(db.get(), rc);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        const Layout layout = inspect(db.get());
        if (layout == Layout::foreign) return Refusal{true, "it holds data the game did not write"};
        if (layout == Layout::newer)
            return Refusal{false, path.string() + " was written by a newer version of the game"};
        if (layout == Layout::current) load(db.get(), values);
    } catch (const NotOurs& e) {
        return Refusal{true, e.reason};
    } catch (const SqliteFailure& e) {
        const int primary = e.code & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Refusal{true, e.what()};
        return Refusal{false, path.string() + " cannot be read (" + e.what() + ")", SaveProblem::readOnly};
    }
    UnsavedWrites why{SaveProblem::readOnly, path.string(), whyNot, {}};
    return Opened{std::make_unique<SessionPreferenceStore>(std::move(values), std::move(why)),
                  "Progress will not be saved: " + path.string() + " cannot be written (" + whyNot +
                      "); the progress it holds is shown, and changes last until the game closes."};
}

// Opens the store at `path`, or says why not.
std::variant<Opened, Refusal> tryOpen(const fs::path& path) {
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Db db(raw);
    MemoryPreferenceStore values;
    Layout layout = Layout::empty;
    try {
        if (rc != SQLITE_OK) fail(db.get(), rc);
        // SQLite opens a file it may not write for reading only.
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            db.reset();
            return openReadOnly(path, whyNotWritable(path).value_or("it opens for reading only"));
        }
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // Closing must not merge a log into a file we are about to refuse: it is kept byte for byte.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        layout = inspect(db.get());
        if (layout == Layout::current) load(db.get(), values);
    } catch (const NotOurs& e) {
        return Refusal{true, e.reason};
    } catch (const SqliteFailure& e) {
        const int primary = e.code & 0xff;
        const int error = db ? sqlite3_system_errno(db.get()) : 0;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            return Refusal{false, "another copy of the game is using " + path.string()};
        // A folder that cannot be written cannot hold the log, so even reading fails here.
        const std::optional<std::string> notWritable = whyNotWritable(path);
        if (existed && (notWritable || primary == SQLITE_READONLY)) {
            db.reset();
            return openReadOnly(path, notWritable.value_or(e.what()));
        }
        if (!existed || primary == SQLITE_NOMEM)
            return Refusal{false, "cannot create " + path.string() + " (" + e.what() + ")",
                           notWritable ? SaveProblem::readOnly : problemOf(e.code, error)};
        return Refusal{true, e.what()};
    }
    if (layout == Layout::foreign) return Refusal{true, "it holds data the game did not write"};
    if (layout == Layout::newer)
        return Refusal{false, path.string() + " was written by a newer version of the game"};

    try {
        // WAL keeps a commit to one append; NORMAL skips the fsync per commit. A killed process loses
        // nothing committed; only a power cut can lose the last few frames.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        pragmaText(db.get(), "PRAGMA journal_mode = WAL");
        exec(db.get(), "PRAGMA synchronous = NORMAL");
        exec(db.get(), ("PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages)).c_str());
        exec(db.get(), ("PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimit)).c_str());
        if (layout == Layout::empty) {
            exec(db.get(), "BEGIN");
            exec(db.get(), kCreateTable);
            exec(db.get(), ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
            exec(db.get(), "COMMIT");
        }
        // A copy, so the values still serve as the fallback if preparing the statements fails.
        return Opened{std::make_unique<SqlitePreferenceStore>(std::move(db), values, path), ""};
    } catch (const SqliteFailure& e) {
        const int error = sqlite3_system_errno(db.get());
        return Refusal{false, path.string() + " cannot be written (" + e.what() + ")",
                       problemOf(e.code, error), std::move(values)};
    }
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// What SQLite appends to a database's name for its write-ahead log, shared-memory index and
// rollback journal.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

// A name next to `path` that neither the file nor its companions use yet.
fs::path unusedAsideName(const fs::path& path) {
    const fs::path base = withSuffix(path, ".broken-" + utcStamp());
    for (int n = 1;; ++n) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely on "-" + std::to_string(n) (-Wrestrict).
        fs::path candidate = base;
        if (n > 1) {
            candidate += "-";
            candidate += std::to_string(n);
        }
        // symlink_status makes a dangling link count as taken. The companions are checked as well,
        // because keepAside would rename over them.
        bool taken = fs::exists(fs::symlink_status(candidate));
        for (std::string_view c : kCompanions)
            taken = taken || fs::exists(fs::symlink_status(withSuffix(candidate, c)));
        if (!taken) return candidate;
    }
}

// Moves the file and its journal companions aside; a stale journal left behind would leak into the new store.
std::optional<fs::path> keepAside(const fs::path& path, std::string& error) {
    std::error_code ec;
    const fs::path aside = unusedAsideName(path);
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (std::string_view c : kCompanions) {
        const fs::path companion = withSuffix(path, c);
        if (!fs::exists(fs::symlink_status(companion))) continue;
        fs::rename(companion, withSuffix(aside, c), ec);
        if (ec) {
            error = companion.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

// SQLite's own reports (an integrity check above all) can run over several lines.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A store in memory in place of the file at `path`: what it held, when it could be read, and this session's
// writes, reported as unsaved.
OpenedPreferenceStore inMemory(const fs::path& path, std::string why, SaveProblem problem,
                               MemoryPreferenceStore values = {}) {
    std::string message = oneLine("Progress will not be saved: " + why + ".");
    UnsavedWrites unsaved{problem, path.string(), std::move(why), {}};
    return {std::make_unique<SessionPreferenceStore>(std::move(values), std::move(unsaved)),
            std::move(message)};
}

SaveProblem problemOf(const std::error_code& ec) {
    return ec.category() == std::generic_category() || ec.category() == std::system_category()
               ? problemOfErrno(ec.value())
               : SaveProblem::failed;
}

OpenedPreferenceStore open(const fs::path& path) {
    if (path.empty()) return inMemory(path, "no preferences file was given", SaveProblem::failed);
    std::error_code ec;
    const fs::path parent = path.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec)
            return inMemory(path, "cannot make a folder for " + path.string() + " (" + ec.message() + ")",
                            problemOf(ec));
    }
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return inMemory(path, path.string() + " is not a file", SaveProblem::failed);

    auto first = tryOpen(path);
    if (auto* opened = std::get_if<Opened>(&first))
        return {std::move(opened->store), oneLine(std::move(opened->message))};
    Refusal& refused = std::get<Refusal>(first);
    if (!refused.keepAside)
        return inMemory(path, std::move(refused.reason), refused.problem, std::move(refused.values));

    std::string error;
    const std::optional<fs::path> aside = keepAside(path, error);
    const std::string what = path.string() + " could not be used (" + refused.reason + ")";
    if (!aside)
        return inMemory(path, what + " and could not be moved aside (" + error + ")",
                        whyNotWritable(path) ? SaveProblem::readOnly : SaveProblem::failed);

    auto second = tryOpen(path);
    const std::string kept = what + "; it was kept as " + aside->string();
    if (auto* opened = std::get_if<Opened>(&second))
        return {std::move(opened->store),
                oneLine("The preferences file " + kept + " and a new one was started.")};
    const Refusal& again = std::get<Refusal>(second);
    return inMemory(path, kept + ", but a new one could not be made (" + again.reason + ")", again.problem);
}

}  // namespace

OpenedPreferenceStore openSqlitePreferenceStore(const fs::path& path) {
    try {
        return open(path);
    } catch (const std::exception& e) {
        return inMemory(path, std::string("the preferences file could not be opened (") + e.what() + ")",
                        SaveProblem::failed);
    }
}

fs::path defaultPreferencePath() {
    return userDirectory("XDG_DATA_HOME", ".local/share") / "morravel" / "prefs.sqlite";
}

}  // namespace mv
