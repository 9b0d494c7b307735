// What a fresh store is given on the game's very first launch, in the order it is written: "IsFirstTime"
// comes eleventh, so the defaults are never written again.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace mv {

class PreferenceStore;

struct FirstRunDefault {
    std::string key;
    std::variant<int, float> value;
};

const std::vector<FirstRunDefault>& firstRunDefaults();

// Writes the defaults when "IsFirstTime" is not yet above 0; true when it wrote them.
bool writeFirstRunDefaults(PreferenceStore& prefs);

}  // namespace mv
