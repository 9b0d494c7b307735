/*
 * Seeds the preference store from one table of typed defaults, in which IsFirstTime is both a row
 * and the guard against a second run.
 */
#include "frontend/first_run_defaults.h"

#include "core/preference_store.h"
#include "game/family_key.h"
#include "game/keys.h"

namespace mv {
namespace {

constexpr int kFirstCubeTint = 9;

}  // namespace

const std::vector<FirstRunDefault>& firstRunDefaults() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<FirstRunDefault> defaults{
        {std::string(keys::UnlockedLevel), 1},
        {std::string(keys::ColorUnlockedLevel), 1},
        {std::string(keys::TimeUnlockedLevel), 1},
        {familyKey(families::UnlockedLevel, 1), 1},
        {familyKey(families::ColorUnlockedLevel, 1), 1},
        {familyKey(families::TimeUnlockedLevel, 1), 1},
        {std::string(keys::Levels), 1},
        {std::string(keys::AutoLevels), 1},
        {std::string(keys::LastLevel), 1},
        {std::string(keys::Gems), 0},
        {std::string(keys::IsFirstTime), 1},
        {std::string(keys::Blur), 1},
        {std::string(keys::MyCurrentProgress), 0.0f},
        {std::string(keys::CubeColor), kFirstCubeTint},
    };
    return defaults;
}

bool writeFirstRunDefaults(PreferenceStore& prefs) {
    if (prefs.getInt(keys::IsFirstTime) > 0) return false;
    for (const FirstRunDefault& d : firstRunDefaults()) {
        // The type held in the row picks the setter: 0.0f for MyCurrentProgress goes through
        // setFloat, the 0 for Gems through setInt.
        if (const int* i = std::get_if<int>(&d.value))
            prefs.setInt(d.key, *i);
        else
            prefs.setFloat(d.key, std::get<float>(d.value));
    }
    return true;
}

}  // namespace mv
