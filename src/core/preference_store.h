// The persistent key/value store: the game's only memory across scenes and launches.
#pragma once

#include <string>
#include <string_view>

namespace mv {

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

    // Makes every write so far durable; the engine calls it before each frame begins.
    virtual void commit() {}
};

}  // namespace mv
