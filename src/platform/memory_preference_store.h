// A preference store that lives only as long as the process: tests and throwaway runs.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/preference_store.h"

namespace mv {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace mv
