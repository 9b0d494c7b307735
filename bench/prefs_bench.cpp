/*
 * Times the preference store against a real SQLite file: a commit after one write, a commit with
 * nothing written, and a single read. Each benchmark function builds its own TempStore, so rows
 * left by one never reach another. Opening and filling the store happen before the state loop and
 * stay out of the measured time.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sqlite_preference_store.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "morravel-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real directory name only once
        // the call has succeeded.
        if (mkdtemp(pattern.data())) dir_ = pattern;
        opened_ = openSqlitePreferenceStore(dir_ / "prefs.sqlite");
    }
    ~TempStore() {
        // The store goes first, so its database is closed before the directory holding it is
        // removed.
        opened_.store.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    PreferenceStore& store() { return *opened_.store; }
    const std::string& message() const { return opened_.message; }

private:
    fs::path dir_;
    OpenedPreferenceStore opened_;
};

// The frame that saves: one counter written, then the commit at the frame boundary.
void BM_CommitOneIntWrite(benchmark::State& state) {
    TempStore temp;
    if (!temp.message().empty()) state.SkipWithError(temp.message().c_str());
    PreferenceStore& store = temp.store();
    int moves = 0;
    for (auto _ : state) {
        // Counting up gives every iteration a value different from the stored one, so no write
        // repeats the last.
        store.setInt("Moves", ++moves);
        store.commit();
    }
}
BENCHMARK(BM_CommitOneIntWrite);

// Most frames write nothing; their commits must cost next to nothing.
void BM_CommitNothing(benchmark::State& state) {
    TempStore temp;
    PreferenceStore& store = temp.store();
    for (auto _ : state) store.commit();
}
BENCHMARK(BM_CommitNothing);

void BM_ReadInt(benchmark::State& state) {
    TempStore temp;
    PreferenceStore& store = temp.store();
    for (int i = 0; i < 200; ++i) store.setInt("Level" + std::to_string(i) + "Moves", i);
    store.commit();
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Level117Moves"));
}
BENCHMARK(BM_ReadInt);

}  // namespace
}  // namespace mv
