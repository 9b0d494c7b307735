/*
 * Checks the XML reader, from a typical level layout to malformed input. parseOk turns text into a
 * document and reports a parse error as a test failure; attributes and names flatten lists of
 * elements into strings that can be compared at once. The remaining tests cover search order, text
 * content, the lifetime of elements, deep nesting and the place given in errors.
 */
#include "core/xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv {
namespace {

XmlDocument parseOk(std::string_view text) {
    auto parsed = XmlDocument::parse(text);
    // The failure only records the message and does not stop the test. The std::get below then
    // throws, because the variant holds an error instead of a document.
    if (auto* error = std::get_if<XmlError>(&parsed)) ADD_FAILURE() << error->message;
    return std::get<XmlDocument>(std::move(parsed));
}

std::vector<std::string> attributes(const std::vector<XmlElement>& elements, std::string_view name) {
    std::vector<std::string> values;
    // The marker keeps a missing attribute apart from one that is present but empty.
    for (const XmlElement& e : elements) values.push_back(e.attribute(name).value_or("<none>"));
    return values;
}

std::vector<std::string> names(const std::vector<XmlElement>& elements) {
    std::vector<std::string> values;
    for (const XmlElement& e : elements) values.push_back(e.name());
    return values;
}

TEST(Xml, ReadsALevelLayout) {
    const XmlDocument doc = parseOk(R"(<?xml version="1.0" encoding="utf-8"?>
<levels>
  <pos>
    <name>1</name>
    <object name="val1">4</object>
    <object name="val2">7</object>
  </pos>
  <pos>
    <name>2</name>
    <object name="val1">12</object>
  </pos>
</levels>
)");
    EXPECT_EQ(doc.root().name(), "levels");
    const auto positions = doc.elementsByTagName("pos");
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].elementsByTagName("name").at(0).text(), "1");
    const auto objects = positions[0].elementsByTagName("object");
    EXPECT_EQ(attributes(objects, "name"), (std::vector<std::string>{"val1", "val2"}));
    EXPECT_EQ(objects.at(1).text(), "7");
    EXPECT_EQ(positions[1].elementsByTagName("object").size(), 1u);
    // Indentation between elements is not text.
    EXPECT_EQ(positions[1].text(), "212");
}

TEST(Xml, FindsElementsInDocumentOrderAtAnyDepth) {
    const XmlDocument doc =
        parseOk(R"(<a id="0"><a id="1"><a id="2"><b/><a id="3"/></a></a><c><a id="4"/></c><a id="5"/></a>)");
    // The order is that of the start tags, so 3, nested deepest, comes before 4. A search from the
    // document includes the root, here id 0.
    EXPECT_EQ(attributes(doc.elementsByTagName("a"), "id"),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    // From an element, only its descendants count, never the element itself.
    const XmlElement first = doc.root().children().at(0);
    EXPECT_EQ(attributes(first.elementsByTagName("a"), "id"), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(names(doc.root().children()), (std::vector<std::string>{"a", "c", "a"}));
    // Tag names are case-sensitive.
    EXPECT_TRUE(doc.elementsByTagName("A").empty());
    EXPECT_TRUE(doc.root().children().at(2).children().empty());
}

TEST(Xml, TellsAbsentAttributesFromEmptyOnes) {
    // The document is a temporary that is gone after this statement; the element stays usable.
    const XmlElement e = parseOk(R"(<object dot="1" empty="" text="a &amp; &quot;b&quot;"/>)").root();
    EXPECT_EQ(e.attribute("dot"), "1");
    EXPECT_EQ(e.attribute("empty"), "");
    EXPECT_EQ(e.attribute("text"), "a & \"b\"");
    EXPECT_EQ(e.attribute("missing"), std::nullopt);
    EXPECT_EQ(e.attribute("DOT"), std::nullopt);
}

TEST(Xml, InnerTextJoinsAllDescendantText) {
    const XmlElement e =
        parseOk("<hint>x<b>y<c> z </c></b>w<![CDATA[<v>]]><!--not text--><?pi no?>&lt;</hint>").root();
    // The pieces are x, y, " z ", w, the CDATA content taken literally and the decoded &lt;. The
    // comment and the processing instruction add nothing, and the spaces inside c are kept.
    EXPECT_EQ(e.text(), "xy z w<v><");
    EXPECT_EQ(e.children().at(0).text(), "y z ");
    EXPECT_EQ(parseOk("<empty/>").root().text(), "");
}

TEST(Xml, ElementsOutliveTheirDocument) {
    std::vector<XmlElement> hints;
    {
        const XmlDocument doc = parseOk(R"(<hints><hint><object dot="1">12</object></hint></hints>)");
        hints = doc.elementsByTagName("object");
    }
    // Parsing another document after the first is gone may reuse its memory, so elements that
    // merely pointed into it would probably read wrong values here.
    const XmlElement root = std::get<XmlDocument>(XmlDocument::parse("<r><k>v</k></r>")).root();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].attribute("dot"), "1");
    EXPECT_EQ(hints[0].text(), "12");
    EXPECT_EQ(root.children().at(0).text(), "v");
}

TEST(Xml, AcceptsDeclarationsCommentsAndByteOrderMark) {
    // The texts cover a leading UTF-8 byte order mark, Windows line ends, a comment before the
    // root and white space after it, and a DOCTYPE.
    const char* const texts[] = {
        "<levels/>",
        "\xEF\xBB\xBF<levels/>",
        "<?xml version=\"1.0\"?>\r\n<!-- saved by hand -->\r\n<levels/>\r\n",
        "<!DOCTYPE levels>\n<levels></levels>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseOk(text).root().name(), "levels");
    }
}

TEST(Xml, SurvivesVeryDeepNesting) {
    // With one function call per level, 200000 levels could exhaust the stack. This applies to
    // parsing, to the search, to gathering the text and to freeing the document at the end of the
    // test.
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<d>";
    text += "x";
    for (int i = 0; i < kDepth; ++i) text += "</d>";
    const XmlDocument doc = parseOk(text);
    EXPECT_EQ(doc.elementsByTagName("d").size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(doc.root().text(), "x");
}

TEST(Xml, MalformedTextGivesAnErrorWithItsPlace) {
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"", 1},
        {"   \n", 2},
        {"levels", 1},
        {"<levels>", 1},
        {"<levels>\n<pos>\n</levels>", 3},
        {"<a></b>", 1},
        {"<a/><b/>", 1},
        {"<a/>\ntrailing", 2},
        {"<r>\n<ok/>\n<bad x=1/>\n</r>", 3},
        {"<a x='1' x='2'/>", 1},
        {"<a>\n\x01</a>", 2},
        {std::string("<a>\0</a>", 8), 1},
        {std::string("\x00\x01\x02\x03\xfe\xff", 6), 1},
        {"<a>\xff</a>", 1},
        {"<a>\xc0\xaf</a>", 1},      // overlong '/'
        {"<a>\xed\xa0\x80</a>", 1},  // a lone surrogate
        {"<a>\xe2\x82</a>", 1},      // cut short
        {"<a b=\"\xe2\x82\"/>", 1},  // cut short inside an attribute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const auto parsed = XmlDocument::parse(c.text);
        const XmlError* error = std::get_if<XmlError>(&parsed);
        // A fatal check, because error is dereferenced right after it.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        EXPECT_GE(error->column, 1);
        EXPECT_NE(error->message.find("line " + std::to_string(c.line)), std::string::npos) << error->message;
    }
}

}  // namespace
}  // namespace mv
