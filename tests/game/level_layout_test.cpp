/*
 * Small XML texts go through LevelLayout::parse, and the tests pin the two stages at which a
 * layout can be refused. Text that is not well formed, repeats a key or has an object without a
 * name fails as a whole with a LayoutError. A missing or unreadable value does not stop the parse;
 * it comes back as a TileError when that tile is looked up. Planes are written from 1 and looked
 * up from 0, while tiles count from 1 in both places. The last test takes both stages through
 * layoutProblem, which words the first fault for a cube of edge n.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/level_layout.h"

namespace mv {
namespace {

// The third and fourth values default to "1", so a test about the first two still has a complete
// entry. The texts go in unescaped: a "<" in one would change the document's structure.
std::string values(std::string_view v1, std::string_view v2, std::string_view v3 = "1",
                   std::string_view v4 = "1") {
    return "<object name=\"val1\">" + std::string(v1) + "</object><object name=\"val2\">" + std::string(v2) +
           "</object><object name=\"val3\">" + std::string(v3) + "</object><object name=\"val4\">" +
           std::string(v4) + "</object>";
}

std::string pos(std::string_view inside) {
    return "<pos>" + std::string(inside) + "</pos>";
}

// ADD_FAILURE records the parse message but does not leave the function. On an error the std::get
// below then throws std::bad_variant_access, which ends the test with the reason already logged.
LevelLayout parseOk(std::string_view text) {
    auto parsed = LevelLayout::parse(text);
    if (auto* error = std::get_if<LayoutError>(&parsed)) ADD_FAILURE() << error->message;
    return std::get<LevelLayout>(std::move(parsed));
}

// Gives the error the type that positions returns, so the two compare directly. The value stays 0
// for faults that concern no single value, such as NoEntry.
TileLookup refused(TileFault fault, int value = 0) {
    return TileError{fault, value};
}

// Unlike parseOk this does not throw on a refused tile: it records the failure and hands back
// default values, so the caller's remaining checks still run.
PosValues valuesOf(const LevelLayout& layout, int tile) {
    const TileLookup lookup = layout.positions(tile);
    if (!std::holds_alternative<PosValues>(lookup)) ADD_FAILURE() << "no values for tile " << tile;
    return std::get_if<PosValues>(&lookup) ? std::get<PosValues>(lookup) : PosValues{};
}

TEST(LevelLayout, ValuesArePlaneIndexes) {
    const LevelLayout layout =
        parseOk("<levels>" + pos("<name>1</name>" + values("5", "8", "1", "2")) + "</levels>");
    ASSERT_EQ(layout.entries().size(), 1u);
    EXPECT_EQ(layout.entries()[0].name, "1");
    const PosValues v = valuesOf(layout, 1);
    // One is taken off each written number: 5, 8, 1, 2 become 4, 7, 0, 1.
    EXPECT_EQ(v, (PosValues{4, 7, 0, 1}));
    EXPECT_TRUE(v.locks(4));
    EXPECT_TRUE(v.locks(7));
    // val3 and val4 lock nothing.
    EXPECT_FALSE(v.locks(0));
    EXPECT_FALSE(v.locks(1));
}

TEST(LevelLayout, EqualValuesLockOnePlane) {
    // Both locks fall on index 0. The written 9s would be index 8, which must stay free because
    // val3 and val4 do not lock. The 18 planes tried are 3 * 6, those of a cube of edge 6.
    const PosValues v = valuesOf(parseOk(pos(values("1", "1", "9", "9"))), 1);
    for (int plane = 0; plane < 18; ++plane) EXPECT_EQ(v.locks(plane), plane == 0) << plane;
}

TEST(LevelLayout, EveryPosCountsInDocumentOrder) {
    // Entries are found at any depth; a "pos" inside another is the next entry, not part of it.
    const LevelLayout layout =
        parseOk("<levels><board>" + pos(values("1", "2")) + pos(values("3", "4") + pos(values("5", "6"))) +
                "</board><x>" + pos(values("7", "8")) + "</x></levels>");
    // The third entry opens inside the second, yet its val1 is no duplicate of the outer one,
    // since keys are counted per entry.
    ASSERT_EQ(layout.entries().size(), 4u);
    EXPECT_EQ(valuesOf(layout, 1).val1, 0);
    EXPECT_EQ(valuesOf(layout, 2).val1, 2);
    EXPECT_EQ(valuesOf(layout, 3).val1, 4);
    EXPECT_EQ(valuesOf(layout, 4).val1, 6);
    // The lock follows the tile asked for.
    EXPECT_TRUE(valuesOf(layout, 3).locks(5));
    // Plane 5 comes from the 6 in the nested entry, so the tile whose entry encloses it must not
    // lock it.
    EXPECT_FALSE(valuesOf(layout, 2).locks(5));
    EXPECT_EQ(parseOk(pos(values("2", "3"))).entries().size(), 1u);  // the root itself
}

TEST(LevelLayout, ForeignChildrenAreIgnored) {
    // Names match by exact case, and direct children alone count: had the 99 in the group been
    // read, it would clash with the real val1 as a duplicate. Unknown names may repeat, and an
    // empty name attribute is tolerated where a missing one is refused.
    const LevelLayout layout =
        parseOk(pos("<note>val1</note><object name=\"val9\">x</object>"
                    "<object name=\"\">7</object><object name=\"VAL1\">7</object>"
                    "<object name=\"other\">1</object><object name=\"other\">2</object>"
                    "<group><object name=\"val1\">99</object><name>n</name></group>" +
                    values("3", "4") + "<!-- comment --><name>12</name>"));
    EXPECT_EQ(valuesOf(layout, 1), (PosValues{2, 3, 0, 0}));
    EXPECT_EQ(layout.entries()[0].name, "12");
}

TEST(LevelLayout, WholeFileRefused) {
    struct Case {
        std::string text;
        LayoutFault fault;
        // Number of the faulty entry counted from 1, or 0 when the text is not XML and there is no
        // entry to blame.
        int entry;
    };
    const std::string good = pos(values("1", "2"));
    // The four malformed texts are no root, an unclosed root, a wrong end tag and two roots. A
    // duplicate is refused whichever copy comes first: in the third entry the extra val4 stands
    // before the regular ones.
    const Case cases[] = {
        {"", LayoutFault::NotWellFormed, 0},
        {"<levels>" + good, LayoutFault::NotWellFormed, 0},
        {"<levels>" + good + "</level>", LayoutFault::NotWellFormed, 0},
        {good + good, LayoutFault::NotWellFormed, 0},
        {"<levels>" + good + pos("<name>2</name><name>2</name>" + values("1", "2")) + "</levels>",
         LayoutFault::DuplicateKey, 2},
        {"<levels>" + pos(values("1", "2") + "<object name=\"val1\">1</object>") + "</levels>",
         LayoutFault::DuplicateKey, 1},
        {"<levels>" + good + good + pos("<object name=\"val4\">3</object>" + values("1", "2")) + "</levels>",
         LayoutFault::DuplicateKey, 3},
        {"<levels>" + good + pos("<object>3</object>" + values("1", "2")) + "</levels>",
         LayoutFault::ObjectWithoutName, 2},
        {"<levels>" + pos(values("1", "2") + "<object id=\"val1\">3</object>") + "</levels>",
         LayoutFault::ObjectWithoutName, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The whole variant is kept because the free positions function takes it as it is and
        // answers NoEntryList for a failed parse.
        const auto parsed = LevelLayout::parse(c.text);
        const LayoutError* error = std::get_if<LayoutError>(&parsed);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->fault, c.fault);
        EXPECT_EQ(error->entry, c.entry);
        EXPECT_FALSE(error->message.empty());
        // No tile of such a scene has values.
        EXPECT_EQ(positions(parsed, 1), refused(TileFault::NoEntryList));
    }
}

TEST(LevelLayout, TileWithoutValues) {
    struct Case {
        std::string entry;
        int tile;
        // The number in the error tells which value is at fault, 1 for val1 up to 4 for val4;
        // NoEntry carries 0.
        TileError error;
    };
    const std::string good = values("1", "2");
    // The whole text has to be a number, so "2x" and "1.5" are refused rather than read as 2 and
    // 1. An entry with nothing in it reports val1, the first one missing.
    const Case cases[] = {
        {good, 0, {TileFault::NoEntry, 0}},
        {good, -1, {TileFault::NoEntry, 0}},
        {good, 2, {TileFault::NoEntry, 0}},  // fewer entries than tiles
        {"<object name=\"val1\">1</object><object name=\"val2\">2</object><object name=\"val4\">4</object>",
         1,
         {TileFault::MissingValue, 3}},
        {"", 1, {TileFault::MissingValue, 1}},
        {values("", "2"), 1, {TileFault::NotAnInteger, 1}},
        {values("abc", "2"), 1, {TileFault::NotAnInteger, 1}},
        {values("1", "1.5"), 1, {TileFault::NotAnInteger, 2}},
        {values("1", "2x"), 1, {TileFault::NotAnInteger, 2}},
        {values("1", "2 3"), 1, {TileFault::NotAnInteger, 2}},
        {values("1", "0x4"), 1, {TileFault::NotAnInteger, 2}},
        {values("1", "2", "+-3"), 1, {TileFault::NotAnInteger, 3}},
        {values("1", "2", "1", "99999999999"), 1, {TileFault::NotAnInteger, 4}},
        {values("1", "2", "1", "-2147483648"), 1, {TileFault::NotAnInteger, 4}},  // its index is below int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " tile " << c.tile);
        // The parse itself must succeed here, since these faults belong to the lookup.
        const LevelLayout layout = parseOk("<levels>" + pos(c.entry) + "</levels>");
        EXPECT_EQ(layout.positions(c.tile), TileLookup{c.error});
    }
}

TEST(LevelLayout, IntegerTextsAsAHandWrittenFileHasThem) {
    struct Case {
        std::string_view text;
        int index;
    };
    // White space around the number, a plus sign and leading zeros are accepted. Range is not
    // checked at this stage: "0" gives -1, and "-2147483647" gives the lowest int, the last number
    // whose index still fits.
    const Case cases[] = {
        {"12", 11},
        {" 5 ", 4},
        {"\n\t7\r\n", 6},
        {"+3", 2},
        {"007", 6},
        {"0", -1},
        {"-4", -5},
        {"2147483647", 2147483646},
        {"-2147483647", -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(valuesOf(parseOk(pos(values(c.text, "1"))), 1).val1, c.index);
    }
}

TEST(LevelLayout, OneBadTileLeavesTheOthers) {
    // Entries 2 and 3 are unusable but keep their places. If they were dropped, the values 5 and 6
    // would move from tile 4 to tile 2.
    const LevelLayout layout = parseOk("<levels>" + pos(values("3", "4")) + pos(values("x", "4")) +
                                       pos("<name>3</name>") + pos(values("5", "6")) + "</levels>");
    EXPECT_EQ(valuesOf(layout, 1).val2, 3);
    EXPECT_EQ(layout.positions(2), refused(TileFault::NotAnInteger, 1));
    EXPECT_EQ(layout.positions(3), refused(TileFault::MissingValue, 1));
    EXPECT_EQ(valuesOf(layout, 4).val2, 5);
    EXPECT_EQ(positions(ParsedLayout{layout}, 4), layout.positions(4));
}

// The parse is judged first, then the number of entries against n * n, then the values against
// 1..3n. Messages give the plane as written, so a "0" is called plane 0 and not by its index -1.
TEST(LevelLayoutFit, NamesTheFirstFaultForACubeOfEdgeN) {
    // The given entry comes first and count - 1 plain ones follow, which is why the loop starts at
    // 2 and the value faults are reported for pos 1.
    const auto tiles = [](int count, const std::string& first) {
        std::string text = "<levels>" + pos(first);
        for (int t = 2; t <= count; ++t) text += pos(values("1", "2"));
        return text + "</levels>";
    };
    struct Case {
        int n;
        std::string text;
        std::string problem;  // empty: it fits
    };
    // A number that fits int but not the cube is out of range, as 2147483647 is, while -2147483648
    // has no index and counts as no number. Long texts are cut in the message. With edge 6 the
    // limit is 18, so 18 passes and 19 fails.
    const Case cases[] = {
        {3, tiles(9, values("9", "1", "9", "1")), ""},
        {4, tiles(16, values("12", "12", "1", "1")), ""},
        {3, "", "XML error at line 1, column 1: no root element"},
        {3, "<levels></levels>", "9 tiles need as many \"pos\" entries, found 0"},
        {3, tiles(8, values("1", "2")), "9 tiles need as many \"pos\" entries, found 8"},
        {3, tiles(10, values("1", "2")), "9 tiles need as many \"pos\" entries, found 10"},
        {4, tiles(9, values("1", "2")), "16 tiles need as many \"pos\" entries, found 9"},
        {3, tiles(9, values("1", "2", "1", "1") + "<object name=\"val2\">2</object>"),
         "pos 1: \"val2\" twice"},
        {3, tiles(9, "<object name=\"val1\">1</object>"), "pos 1: no \"val2\""},
        {3, tiles(9, values("1", "2x")), "pos 1: \"val2\" is not a plane number: \"2x\""},
        {3, tiles(9, values("1", std::string(40, '7'))),
         "pos 1: \"val2\" is not a plane number: \"777777777777777777777777...\""},
        {3, tiles(9, values("0", "2")), "pos 1: \"val1\" is plane 0, outside 1..9"},
        {3, tiles(9, values("1", "-5")), "pos 1: \"val2\" is plane -5, outside 1..9"},
        {3, tiles(9, values("1", "2", "10")), "pos 1: \"val3\" is plane 10, outside 1..9"},
        {3, tiles(9, values("1", "2", "1", "2147483647")),
         "pos 1: \"val4\" is plane 2147483647, outside 1..9"},
        {3, tiles(9, values("1", "-2147483648")), "pos 1: \"val2\" is not a plane number: \"-2147483648\""},
        {6, tiles(36, values("18", "19")), "pos 1: \"val2\" is plane 19, outside 1..18"},
    };
    for (const Case& c : cases) {
        // A text for 36 tiles is long, so the trace shows just its start.
        SCOPED_TRACE(testing::Message() << c.n << ": " << c.text.substr(0, 200));
        const std::optional<std::string> problem = layoutProblem(LevelLayout::parse(c.text), c.n);
        // A layout that fits yields no problem, which value_or turns into the empty text of the
        // table.
        EXPECT_EQ(problem.value_or(""), c.problem);
    }
}

}  // namespace
}  // namespace mv
