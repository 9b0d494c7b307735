#include "platform/session_preference_store.h"

#include <utility>

namespace mv {

SessionPreferenceStore::SessionPreferenceStore(MemoryPreferenceStore values, UnsavedWrites why)
    : values_(std::move(values)), why_(std::move(why)) {
    why_.keys.clear();
}

int SessionPreferenceStore::getInt(std::string_view key, int fallback) const {
    return values_.getInt(key, fallback);
}
float SessionPreferenceStore::getFloat(std::string_view key, float fallback) const {
    return values_.getFloat(key, fallback);
}
std::string SessionPreferenceStore::getString(std::string_view key) const {
    return values_.getString(key);
}

void SessionPreferenceStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    written_.emplace(key);
}
void SessionPreferenceStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    written_.emplace(key);
}
void SessionPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    written_.emplace(key);
}

UnsavedWrites SessionPreferenceStore::unsavedWrites() const {
    UnsavedWrites unsaved = why_;
    unsaved.keys.assign(written_.begin(), written_.end());
    return unsaved;
}

}  // namespace mv
