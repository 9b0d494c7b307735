// Texts for links: escaping, and which links the game may hand to the system.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// Percent-encodes every byte but the unreserved characters A-Z a-z 0-9 - . _ ~ (a space becomes %20).
std::string escapeUrl(std::string_view text);

// The game opens store pages ("market:") and web pages ("https:") only. A link with any other scheme, with
// nothing after the scheme, or with spaces or control characters in it is refused.
bool isOpenableUrl(std::string_view url);

}  // namespace mv
