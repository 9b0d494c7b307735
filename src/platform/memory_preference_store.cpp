/*
 * Keeps preferences in one map in which a key holds a single value of a single type, so setting a
 * key again replaces both its value and its type.
 */
#include "platform/memory_preference_store.h"

namespace mv {

int MemoryPreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between types: a key last set as a float gives the fallback here, just as an
    // absent key does.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float MemoryPreferenceStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

// Takes no fallback, so an absent key, a value of another type and a stored empty string look the
// same to the caller.
std::string MemoryPreferenceStore::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void MemoryPreferenceStore::setFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

}  // namespace mv
