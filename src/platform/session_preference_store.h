// A store whose file cannot take writes: it serves what the file held, keeps this session's writes in
// memory and reports them as unsaved.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/preference_store.h"
#include "platform/memory_preference_store.h"

namespace mv {

class SessionPreferenceStore final : public PreferenceStore {
public:
    // `why` says where the writes were meant to go and why they cannot; its keys are ignored.
    SessionPreferenceStore(MemoryPreferenceStore values, UnsavedWrites why);

    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    SaveProblem saveProblem() const override { return why_.problem; }
    UnsavedWrites unsavedWrites() const override;

private:
    MemoryPreferenceStore values_;
    UnsavedWrites why_;
    std::set<std::string, std::less<>> written_;
};

}  // namespace mv
