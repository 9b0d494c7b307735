// A store file as a damaged disk or another program might leave it: raw bytes, or a well-formed store whose
// rows hold any key, kind and value. Opening never fails, a second opening reads what the first did, and
// the game then loads a scene and plays with whatever values were kept.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_assets.h"
#include "platform/headless.h"
#include "platform/sqlite_preference_store.h"
#include "scenes/scene_list.h"

namespace fs = std::filesystem;

namespace {

// Counters, flags and texts the scenes read at start, so a kept value reaches the game.
constexpr std::array<const char*, 16> kKeys = {
    "Moves",  "RecordCounter", "TimeCounter", "PlayedCount", "PlayedFrames", "CurrentLevel",
    "Levels", "CurrentIndex",  "isAuto",      "TimeAttack",  "isColorMode",  "Gems",
    "Time",   "UnlockedLevel", "Tutorial",    "isFirstTime1"};

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

void bindValue(sqlite3_stmt* s, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            sqlite3_bind_int64(s, 3, in.ConsumeIntegral<std::int64_t>());
            break;
        case 1:
            sqlite3_bind_int(s, 3, in.ConsumeIntegral<int>());
            break;
        case 2:
            sqlite3_bind_double(s, 3, in.ConsumeFloatingPoint<double>());
            break;
        case 3: {
            const std::string text = in.ConsumeRandomLengthString(64);
            sqlite3_bind_text(s, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 4: {
            const std::vector<std::uint8_t> blob =
                in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 16));
            sqlite3_bind_blob(s, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(s, 3);
            break;
    }
}

// A store laid out as the game lays it out, holding the rows the input spells.
void writeStore(const fs::path& path, FuzzedDataProvider& in) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    for (int row = 0; row < 24 && in.remaining_bytes() > 0; ++row) {
        const std::string key = in.ConsumeBool()
                                    ? kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)]
                                    : in.ConsumeRandomLengthString(24);
        sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, in.ConsumeIntegralInRange(-1, 3));
        bindValue(insert, in);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

struct Seen {
    int whole;
    float decimal;
    std::string text;
};

std::vector<Seen> readAll(const mv::PreferenceStore& store) {
    std::vector<Seen> seen;
    for (const char* key : kKeys)
        seen.push_back({store.getInt(key, 7), store.getFloat(key, 0.5f), store.getString(key)});
    return seen;
}

bool sameValues(const std::vector<Seen>& a, const std::vector<Seen>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool sameDecimal =
            a[i].decimal == b[i].decimal || (std::isnan(a[i].decimal) && std::isnan(b[i].decimal));
        if (a[i].whole != b[i].whole || !sameDecimal || a[i].text != b[i].text) return false;
    }
    return true;
}

// One folder per fuzzing process; a refused file is kept aside there, so it starts empty each time.
fs::path freshFolder() {
    const fs::path dir = fs::temp_directory_path() / ("morravel-prefs-fuzz-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool raw = in.ConsumeBool();
    // Bit 0: play a scene with the values kept (slow, so not every time); the rest picks the scene.
    const auto sceneChoice = in.ConsumeIntegral<std::uint8_t>();
    const bool play = (sceneChoice & 1) != 0;
    const fs::path path = freshFolder() / "prefs.sqlite";
    if (raw) {
        const std::vector<char> bytes = in.ConsumeRemainingBytes<char>();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else {
        writeStore(path, in);
    }

    // What the game reads is what it wrote back: a second opening of the same file reads the same values.
    const std::vector<Seen> first = readAll(*mv::openSqlitePreferenceStore(path).store);
    mv::OpenedPreferenceStore opened = mv::openSqlitePreferenceStore(path);
    if (!opened.store) std::abort();
    if (!sameValues(first, readAll(*opened.store))) std::abort();
    if (!play) return 0;

    std::unique_ptr<mv::World> world = mv::makeHeadlessWorld(
        std::move(opened.store), 1, std::make_unique<mv::FileAssets>(MORRAVEL_FUZZ_ASSETS));
    mv::registerScenes(world->scenes());
    const std::vector<std::string> scenes = world->scenes().names();
    world->loadSceneNow(scenes[(sceneChoice >> 1) % scenes.size()]);
    mv::runFrames(*world, 30);
    return 0;
}
