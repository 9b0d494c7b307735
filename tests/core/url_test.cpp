/*
 * Checks the escaping of text for use in a link and the filter that decides which links may be
 * opened. Both tests run tables of input and expected result, and neither needs a world.
 */
#include <gtest/gtest.h>

#include "core/url.h"

namespace mv {
namespace {

TEST(Url, EscapingKeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string_view text, escaped;
    };
    // A space becomes %20 and not a plus sign, and a literal plus is escaped as well. The entry
    // with a zero byte passes its length of 3, since a string_view made from the bare literal
    // would end at that byte.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"I solved level 7", "I%20solved%20level%207"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"100%", "100%25"},
        {"https://x.y/?q=1#top", "https%3A%2F%2Fx.y%2F%3Fq%3D1%23top"},
        {"line\nbreak\t", "line%0Abreak%09"},
        {"caf\xc3\xa9", "caf%C3%A9"},  // UTF-8 bytes one by one, upper-case hex
        {std::string_view("\0\x7f\xff", 3), "%00%7F%FF"},
        {"!*'();:@$,/?#[]\"<>\\^`{|}",
         "%21%2A%27%28%29%3B%3A%40%24%2C%2F%3F%23%5B%5D%22%3C%3E%5C%5E%60%7B%7C%7D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(escapeUrl(c.text), c.escaped);
    }
}

TEST(Url, OnlyStoreAndWebLinksAreOpenable) {
    struct Case {
        std::string_view url;
        bool openable;
    };
    // The scheme has to be https or market in either letter case, start at the very first
    // character and be followed by more than a colon. Plain http is refused, and so is a raw space
    // or line break anywhere, while the escaped form %20 passes.
    const Case cases[] = {
        {"market://details?id=com.velnor.morravelgame", true},
        {"https://example.org/morravel", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"Market://details?id=x", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"sms:123", false},
        {"https:", false},
        {"market:", false},
        {"", false},
        {"https", false},
        {"xhttps://example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"https://example.org/caf%C3%A9?q=a%20b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.url << '"');
        EXPECT_EQ(isOpenableUrl(c.url), c.openable);
    }
}

}  // namespace
}  // namespace mv
