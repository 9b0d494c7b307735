// A damaged level layout file is named with what is wrong in it as the scene loads, and the cube is not
// played as if it were whole: no swipe turns it, no tap walks the character, and the screen says why.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "board/cube_level_manager.h"
#include "core/assets.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

// Compared letter for letter with the path that is asked for; another spelling would let the real
// file through.
constexpr std::string_view kLayout = "levels/Level1.xml";

// The real data files, with Level1's layout replaced (or unreadable when `text` is empty and `error` not).
class PatchedAssets : public Assets {
public:
    PatchedAssets(std::string text, std::string error) : text_(std::move(text)), error_(std::move(error)) {}
    AssetText readText(std::string_view path) const override {
        // Other files come from the source tree, so the scene differs from the real one in this
        // layout alone.
        if (path != kLayout) return real_->readText(path);
        // With an error set the text is dropped, as a failed read delivers none. With both empty
        // the read succeeds and yields an empty file, which is a case of its own.
        return {error_.empty() ? text_ : std::string(), error_};
    }

private:
    std::unique_ptr<Assets> real_ = test::sourceAssets();
    std::string text_, error_;
};

std::string sourceLayout() {
    return test::sourceAssets()->readText(kLayout).text;
}

// Only the first match is replaced, which is why the damaged entry is reported as "pos 1". A
// pattern that is not found fails the test, since the case would otherwise run on an undamaged
// file.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The values are text so that a case can write something that is no number, such as "six".
std::string pos(std::string_view v1, std::string_view v2, std::string_view v3, std::string_view v4) {
    std::string text = "<pos>";
    for (const auto& [key, value] : {std::pair{"val1", v1}, {"val2", v2}, {"val3", v3}, {"val4", v4}})
        text += "<object name=\"" + std::string(key) + "\">" + std::string(value) + "</object>";
    return text + "</pos>";
}

// `firstPos`, then tiles 2..count that lock plane 1 and 4.
std::string nineTiles(std::string_view firstPos, int count = 9) {
    // `count` includes firstPos: nineTiles(p, 8) writes p and then tiles 2 to 8, eight entries in
    // all.
    std::string text = "<levels>" + std::string(firstPos);
    for (int t = 2; t <= count; ++t) text += pos("1", "4", "1", "4");
    return text + "</levels>";
}

// Genius would refuse the swipe for the layer under the top anyway; in Chromatic the same swipe turns it.
constexpr std::string_view kPlay =
    "set Levels 1\nset CurrentLevel 1\nset isRated 1\nset isColorMode 1\nload Level1\nwait 1\n"
    "click ObjectiveYesClick\nwait 0.6\nclick StartNoClick\nwait 2.6\n"
    "drag Front:7 Front:9\nwait 0.7\ntap Top:2\nwait 0.8\nprint Moves\n";

struct Case {
    // Serves both as the trace label and as the script's name in the runner.
    std::string what;
    std::string text;
    std::string error;  // the read fails with this
    std::string named;  // in the scene's log line
};

TEST(DamagedLayout, IsNamedAtLoadAndTheCubeIsNotPlayed) {
    const std::string good = sourceLayout();
    // The cases below cut and patch this text, so an unreadable source file must stop the test
    // here.
    ASSERT_FALSE(good.empty());
    // The binary text is built with its length of 9, because a plain literal would end at its
    // first zero byte. Valid planes run from 1 to 9, three times the edge of 3, so 0 and 10 sit
    // just outside.
    const Case cases[] = {
        {"missing", "", "cannot read the data file /data/levels/Level1.xml: no such file",
         "/data/levels/Level1.xml: no such file"},
        {"empty", "", "", "levels/Level1.xml: XML error at line 1, column 1: no root element"},
        {"truncated", good.substr(0, good.size() / 2), "", "levels/Level1.xml: XML error"},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0",
                     9),
         "", "levels/Level1.xml: XML error"},
        {"bad UTF-8", replaced(good, "<name>1</name>", "<name>\xc3\x28</name>"), "",
         "levels/Level1.xml: XML error"},
        {"an empty root", "<levels></levels>", "", "9 tiles need as many \"pos\" entries, found 0"},
        {"a tile short", nineTiles(pos("6", "3", "6", "3"), 8), "",
         "9 tiles need as many \"pos\" entries, found 8"},
        {"a tile too many", replaced(good, "</levels>", pos("1", "4", "1", "4") + "</levels>"), "",
         "9 tiles need as many \"pos\" entries, found 10"},
        {"a value twice", replaced(good, "<name>1</name>", "<object name=\"val1\">6</object>"), "",
         "pos 1: \"val1\" twice"},
        {"a missing value", replaced(good, "name=\"val3\"", "name=\"val5\""), "", "pos 1: no \"val3\""},
        {"a non-number", nineTiles(pos("six", "3", "6", "3")), "",
         "pos 1: \"val1\" is not a plane number: \"six\""},
        {"plane 0", nineTiles(pos("6", "0", "6", "3")), "", "pos 1: \"val2\" is plane 0, outside 1..9"},
        {"plane -5", nineTiles(pos("-5", "3", "6", "3")), "", "pos 1: \"val1\" is plane -5, outside 1..9"},
        {"plane 10", nineTiles(pos("6", "3", "6", "10")), "", "pos 1: \"val4\" is plane 10, outside 1..9"},
        {"the top of int", nineTiles(pos("2147483647", "3", "6", "3")), "",
         "pos 1: \"val1\" is plane 2147483647, outside 1..9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case keeps the log and the preferences of one from satisfying the
        // checks of the next.
        std::unique_ptr<World> world =
            makeHeadlessWorld(nullptr, 1, std::make_unique<PatchedAssets>(c.text, c.error));
        // The scenes are registered as the program does it, so the load goes through the real
        // recipe.
        registerScenes(world->scenes());
        std::istringstream script{std::string(kPlay)};
        std::ostringstream out;
        const ScriptResult result = ScriptRunner(*world, c.what, out).run(script);
        // The script itself has to run to its end: a damaged level is still loaded and its buttons
        // can be clicked, it just does not react to play.
        ASSERT_TRUE(result.ok) << result.message;
        // Printing Moves is the script's last step and its whole output, so 0 means that neither
        // the drag nor the tap counted.
        EXPECT_EQ(out.str(), "Moves = 0\n");
        EXPECT_TRUE(world->log().contains("Level1: ")) << c.what;
        EXPECT_TRUE(world->log().contains(c.named));
        EXPECT_TRUE(world->log().contains("; the level cannot be played"));
        const CubeLevelManager* manager = world->findComponent<CubeLevelManager>();
        ASSERT_NE(manager, nullptr);
        // The manager exists but is switched off, which is how the level stays unplayed.
        EXPECT_FALSE(manager->enabled());
        const Object* fault = world->find("Fault");
        ASSERT_NE(fault, nullptr);
        ASSERT_NE(fault->getComponent<Text>(), nullptr);
        // The text on screen must carry the same detail as the log, not merely say that something
        // failed.
        EXPECT_NE(fault->getComponent<Text>()->text.find(c.named), std::string::npos);
    }
}

// The control for the test above: the same script on the undamaged text must count moves, or the
// zeros there would prove nothing.
TEST(DamagedLayout, TheSameRunWithTheWholeFilePlays) {
    std::unique_ptr<World> world =
        makeHeadlessWorld(nullptr, 1, std::make_unique<PatchedAssets>(sourceLayout(), ""));
    registerScenes(world->scenes());
    std::istringstream script{std::string(kPlay)};
    std::ostringstream out;
    const ScriptResult result = ScriptRunner(*world, "whole", out).run(script);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_NE(out.str(), "Moves = 0\n");
    EXPECT_FALSE(world->log().contains("cannot be played"));
    EXPECT_EQ(world->find("LayoutFault"), nullptr);
}

}  // namespace
}  // namespace mv
