// Which faces of touching boxes no eye can see, checked on small arrangements.
#include "platform/hidden_box_faces.h"

#include <gtest/gtest.h>

#include <bit>

namespace mv {
namespace {

constexpr BoxFaceMask kPlusX = 1u << 0, kMinusX = 1u << 1;
const NearPlane kFarAway{{0, 0, 20}, {0, 0, -1}, 0.3f};

Mat4 box(Vec3 at, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1)) {
    return glm::translate(Mat4(1), at) * glm::mat4_cast(fromEuler(degrees)) * glm::scale(Mat4(1), scale);
}

TEST(HiddenBoxFaces, OnlyEqualFacesPressedTogetherAreHidden) {
    struct Case {
        const char* what;
        Mat4 neighbour;  // beside a unit box at the origin
        NearPlane near;
        BoxFaceMask first, second;
    };
    const Case cases[] = {
        {"side by side", box({1, 0, 0}), kFarAway, kPlusX, kMinusX},
        {"a quarter turn about the shared axis", box({1, 0, 0}, {90, 0, 0}), kFarAway, kPlusX, kMinusX},
        {"a hair apart", box({1.01f, 0, 0}), kFarAway, 0, 0},
        {"a larger neighbour", box({1.5f, 0, 0}, {}, Vec3(2)), kFarAway, 0, 0},
        {"turned in mid-plane", box({1, 0, 0}, {10, 0, 0}), kFarAway, 0, 0},
        {"turned on a hinge", box({1, 0, 0}, {0, 5, 0}), kFarAway, 0, 0},
        {"in the same place", box({0, 0, 0}), kFarAway, 0, 0},
        {"cut by the near plane", box({1, 0, 0}), {{1, 0, 0.6f}, {0, 0, -1}, 0.3f}, 0, 0},
        {"with the eye inside", box({1, 0, 0}), {{1, 0, 0}, {0, 0, -1}, 0.3f}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<BoxFaceMask> hidden = hiddenBoxFaces({box({0, 0, 0}), c.neighbour}, c.near);
        ASSERT_EQ(hidden.size(), 2u);
        EXPECT_EQ(hidden[0], c.first);
        EXPECT_EQ(hidden[1], c.second);
    }
}

TEST(HiddenBoxFaces, ABoardKeepsOnlyItsOutsideWhereverItStands) {
    for (const Vec3 offset : {Vec3(0), Vec3(-1.5f, 0.5f, 2.25f), Vec3(100.3f, -7.1f, 0.05f)}) {
        SCOPED_TRACE(offset.x);
        std::vector<Mat4> boxes;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z) boxes.push_back(box(offset + Vec3(x, y, z) - 1.0f));
        const std::vector<BoxFaceMask> hidden =
            hiddenBoxFaces(boxes, {offset + Vec3(5, 8, 12), {0, 0, -1}, 0.3f});
        int shown = 0;
        for (BoxFaceMask m : hidden) shown += 6 - std::popcount(m);
        EXPECT_EQ(shown, 6 * 9);
        EXPECT_EQ(hidden[13], 0b111111);  // the middle one
    }
}

// Glass lifted a little off the far (-z) face of a unit box at the origin.
TEST(HiddenBoxFaces, QuadsOverAFaceAreCoveredOnlyWhereTheBoxIsInFront) {
    const Mat4 farGlass = box({0, 0, -0.505f}, {0, 180, 0}, {0.9f, 0.9f, 1});
    NearPlane lookingBack = kFarAway;
    lookingBack.orthographic = true;
    lookingBack.ahead = {0, 0, 1};
    NearPlane orthographic = kFarAway;
    orthographic.orthographic = true;
    struct Case {
        const char* what;
        Mat4 quad;
        NearPlane near;
        bool covered;
    };
    const Case cases[] = {
        {"behind the box", farGlass, kFarAway, true},
        {"behind the box, either way round", box({0, 0, -0.505f}, {}, {0.9f, 0.9f, 1}), kFarAway, true},
        {"behind the box, seen along a view", farGlass, orthographic, true},
        {"in front of the box", box({0, 0, 0.505f}, {}, {0.9f, 0.9f, 1}), kFarAway, false},
        {"seen from its own side", farGlass, lookingBack, false},
        {"seen past the box's edge", farGlass, {{30, 0, -0.45f}, {-1, 0, 0}, 0.3f}, false},
        {"larger than the face", box({0, 0, -0.505f}, {}, {1.2f, 0.9f, 1}), kFarAway, false},
        {"tilted", box({0, 0, -0.505f}, {10, 0, 0}, {0.9f, 0.9f, 1}), kFarAway, false},
        {"far off the face", box({0, 0, -1.5f}, {}, {0.9f, 0.9f, 1}), kFarAway, false},
        {"over a box the near plane cuts", farGlass, {{0, 0, 0.6f}, {0, 0, -1}, 0.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<bool> covered = quadsBehindBoxes({box({0, 0, 0})}, {c.quad}, c.near);
        ASSERT_EQ(covered.size(), 1u);
        EXPECT_EQ(covered[0], c.covered);
    }
}

}  // namespace
}  // namespace mv
