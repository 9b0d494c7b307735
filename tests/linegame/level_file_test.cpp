#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "linegame/hint_count.h"
#include "linegame/level_file.h"

namespace mv {
namespace {

// The readers get their XML as text, so here the name serves to check that error messages begin
// with it.
constexpr std::string_view kFile = "lines/levels.xml";

// A "hint" element with ordinals 1..count on segments 1, 2, ... (wrapping inside 1..106).
std::string hint(int count, const std::string& extra = "") {
    std::string s = "<hint><name>L</name>";
    // Ordinal k gets segment (k - 1) % 106 + 1: 106 gives 106 and 107 starts again at 1, so a
    // generated segment stays in range for whatever count is asked.
    for (int k = 1; k <= count; ++k)
        s += "<object dot=\"" + std::to_string(k) + "\">" + std::to_string((k - 1) % 106 + 1) + "</object>";
    // The extra text follows the counted objects, which lets a case add a duplicate or a faulty
    // element to a hint that is complete without it.
    return s + extra + "</hint>";
}

// A complete file whose level `level` is replaced by `body`.
std::string fileWith(int level, const std::string& body) {
    std::string s = "<levels>";
    // Levels count from 1 and HintCount from 0, hence l - 1. A level outside the loop's range
    // matches nothing, so fileWith(0, "") yields a file with every level generated.
    for (int l = 1; l <= kLineLevelCount; ++l)
        s += l == level ? body : hint(HintCount[static_cast<size_t>(l - 1)]);
    return s + "</levels>";
}

TEST(LevelFile, ReadsHintsAnywhereDirectChildrenAndExactOrdinals) {
    // The first hint sits inside a group and the second directly under the root, and both must be
    // found. The ordinals "07" and " 7" are not exact, 53 is not kept either, and the object
    // inside "wrap" is not a direct child of its hint, so all of these drop out.
    const std::string text =
        "<root><group><hint><name>House</name>"
        "<object dot=\"2\"> 30 </object><object dot=\"1\">29</object>"
        "<object dot=\"07\">5</object><object dot=\" 7\">5</object><object dot=\"53\">5</object>"
        "<wrap><object dot=\"3\">40</object></wrap>"
        "</hint></group><hint><object dot=\"1\">\n 106\t</object></hint></root>";
    const auto read = readHintForms(text, kFile);
    ASSERT_TRUE(std::holds_alternative<std::vector<HintForm>>(read))
        << std::get<LevelFileError>(read).message;
    const auto& forms = std::get<std::vector<HintForm>>(read);
    ASSERT_EQ(forms.size(), 2u);
    // Values stay as written, spaces included: " 30 " is not trimmed at this stage.
    const HintForm first{{"name", "House"}, {"1", "29"}, {"2", " 30 "}};
    EXPECT_EQ(forms[0], first);
    EXPECT_EQ(forms[1].at("1"), "\n 106\t");
}

TEST(LevelFile, SolutionInOrdinalOrderAndExtraOrdinalsIgnored) {
    std::string level1 =
        "<hint><object dot=\"4\">7</object><object dot=\"3\">5</object><object dot=\"2\"> 106 "
        "</object><object dot=\"1\">1</object><object dot=\"5\">99</object></hint>";
    // Level 1 needs four ordinals. The file lists them as 4, 3, 2, 1 and then 5, so the result
    // must be sorted to 1, 106, 5, 7. Ordinal 5 lies past the count and its 99 is left out; the
    // spaces around 106 are accepted.
    const auto solution = readLevelSolution(fileWith(1, level1), 1, kFile);
    ASSERT_TRUE(std::holds_alternative<std::vector<int>>(solution))
        << std::get<LevelFileError>(solution).message;
    EXPECT_EQ(std::get<std::vector<int>>(solution), (std::vector<int>{1, 106, 5, 7}));
}

TEST(LevelFile, FaultyDataIsRefusedNamingFileLevelAndFault) {
    struct Case {
        const char* what;
        std::string text;
        int level;
        const char* fragment;
    };
    const Case cases[] = {
        {"missing ordinal",
         fileWith(3,
                  "<hint><object dot=\"1\">1</object><object dot=\"2\">2</object>"
                  "<object dot=\"4\">4</object><object dot=\"5\">5</object>"
                  "<object dot=\"6\">6</object><object dot=\"7\">7</object></hint>"),
         3, "ordinal 3 is missing"},
        {"duplicated ordinal", fileWith(2, hint(4, "<object dot=\"2\">9</object>")), 2, "ordinal 2 appears"},
        {"duplicated name", fileWith(5, hint(7, "<name>again</name>")), 5, "more than one \"name\""},
        {"segment named twice",
         fileWith(4,
                  "<hint><object dot=\"1\">8</object><object dot=\"2\">9</object>"
                  "<object dot=\"3\"> 30</object><object dot=\"4\">1</object>"
                  "<object dot=\"5\">30</object><object dot=\"6\">2</object>"
                  "<object dot=\"7\">3</object></hint>"),
         4, "ordinal 5 repeats segment 30 of ordinal 3"},
        {"object without dot", fileWith(9, hint(12, "<object>3</object>")), 9, "without \"dot\""},
        {"segment 0", fileWith(39, "<hint>" + std::string("<object dot=\"1\">0</object>") + "</hint>"), 39,
         "\"0\""},
        {"segment 107",
         fileWith(1,
                  "<hint><object dot=\"1\">107</object><object dot=\"2\">1</object>"
                  "<object dot=\"3\">2</object><object dot=\"4\">3</object></hint>"),
         1, "\"107\""},
        {"not a number",
         fileWith(1,
                  "<hint><object dot=\"1\">1</object><object dot=\"2\">x2</object>"
                  "<object dot=\"3\">2</object><object dot=\"4\">3</object></hint>"),
         1, "not a segment number"},
        {"a long text", fileWith(1, "<hint><object dot=\"1\">" + std::string(500, 'x') + "</object></hint>"),
         1, "...\", not a segment"},
        {"38 levels",
         "<levels>" +
             [] {
                 std::string s;
                 for (int l = 1; l < kLineLevelCount; ++l) s += hint(HintCount[static_cast<size_t>(l - 1)]);
                 return s;
             }() +
             "</levels>",
         0, "38 \"hint\" levels"},
        {"not well-formed", "<levels><hint></levels>", 0, "lines/levels.xml: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = readLevelSolution(c.text, 1, kFile);
        ASSERT_TRUE(std::holds_alternative<LevelFileError>(read));
        const LevelFileError& error = std::get<LevelFileError>(read);
        EXPECT_EQ(error.level, c.level);
        EXPECT_NE(error.message.find(c.fragment), std::string::npos) << error.message;
        EXPECT_EQ(error.message.rfind(std::string(kFile) + ": ", 0), 0u) << error.message;
        EXPECT_LT(error.message.size(), 120u) << "one readable line";
        if (c.level > 0) {
            EXPECT_NE(error.message.find("level " + std::to_string(c.level) + ":"), std::string::npos);
        }
    }
}

TEST(LevelFile, NoSolutionForALevelOutsideTheSeries) {
    const std::string text = fileWith(0, "");
    for (int level : {0, 40, -1}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(std::holds_alternative<LevelFileError>(readLevelSolution(text, level, kFile)));
    }
    // The last level still reads from the same text, so the refusals above come from the level
    // number and not from the file.
    EXPECT_TRUE(std::holds_alternative<std::vector<int>>(readLevelSolution(text, 39, kFile)));
}

}  // namespace
}  // namespace mv
