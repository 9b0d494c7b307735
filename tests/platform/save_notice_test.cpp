#include "platform/save_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

std::string textsOf(const ScreenOverlay& overlay) {
    std::string all;
    for (const OverlayText& t : overlay.texts) all += t.text + "|";
    return all;
}

// The notice comes with each new problem, stays a few seconds of real time and goes; a problem that lasts
// does not bring it back.
TEST(SaveNotice, ShowsEachNewProblemForAFewSeconds) {
    struct Step {
        double time;
        SaveProblem problem;
        const char* shows;  // the detail line, or nothing
    };
    const Step steps[] = {
        {0.0, SaveProblem::none, nullptr},
        {1.0, SaveProblem::readOnly, "The save file is read-only"},
        {4.0, SaveProblem::readOnly, "The save file is read-only"},
        {6.0, SaveProblem::readOnly, nullptr},
        {30.0, SaveProblem::readOnly, nullptr},
        {31.0, SaveProblem::diskFull, "The disk is full"},
        {32.0, SaveProblem::none, nullptr},
        {40.0, SaveProblem::diskFull, "The disk is full"},
    };
    SaveNotice notice;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        notice.update(s.problem, s.time);
        ScreenOverlay overlay;
        notice.draw({360, 640}, s.time, overlay);
        if (!s.shows) {
            EXPECT_TRUE(overlay.empty());
            continue;
        }
        EXPECT_NE(textsOf(overlay).find("Progress cannot be saved|"), std::string::npos) << textsOf(overlay);
        EXPECT_NE(textsOf(overlay).find(s.shows), std::string::npos) << textsOf(overlay);
        // All of it at the top of the screen, within its width.
        for (const OverlayQuad& q : overlay.quads) {
            EXPECT_GE(q.rect.x, 0.0f);
            EXPECT_LE(q.rect.x + q.rect.z, 360.0f);
            EXPECT_GT(q.rect.y, 640.0f * 0.8f);
        }
    }
}

}  // namespace
}  // namespace mv
