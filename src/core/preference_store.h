// The persistent key/value store: the game's only memory across scenes and launches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Why writes are not reaching the store's file.
enum class SaveProblem {
    none,
    diskFull,
    readOnly,  // the file or its folder cannot be written
    failed,    // any other fault: the file is in use, unusable, or the system refused the write
};

// The writes that are only in memory, and why.
struct UnsavedWrites {
    SaveProblem problem = SaveProblem::none;
    std::string location;           // the file they were meant for
    std::string reason;             // the system's own words
    std::vector<std::string> keys;  // in key order; empty when everything written is saved
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // An absent key, or one holding another kind of value, reads as the fallback.
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string getString(std::string_view key) const = 0;

    // A write is visible to every later read at once.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    // Makes every write so far durable; the engine calls it before each frame begins. A write that cannot be
    // saved stays in memory, readable, and the next commit tries again.
    virtual void commit() {}

    // Cheap enough to ask every frame. A store that keeps nothing on disk by design has no problem.
    virtual SaveProblem saveProblem() const { return SaveProblem::none; }
    virtual UnsavedWrites unsavedWrites() const { return {}; }
};

}  // namespace mv
