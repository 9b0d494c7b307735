/*
 * Builds a numbered key by appending decimal digits to the base.
 */
#include "game/family_key.h"

namespace mv {

std::string familyKey(KeyFamily family, int number) {
    std::string key(family.base);
    key += std::to_string(number);
    return key;
}

}  // namespace mv
