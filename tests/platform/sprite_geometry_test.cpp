// Line bands and sprites built on the CPU: widths, mitred bends, facing the viewer.
#include "platform/sprite_geometry.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Feeds short polylines and one billboard to appendLineBand and appendBillboard, then checks the
// positions of the triangle vertices they append. Each test starts with its own empty vector, so
// the vertex counts belong to that call alone. This helper puts the eye on the z axis at 10, which
// makes the xy plane the one facing the viewer; the billboard test sets up its own view axes
// instead. Widths are given in full, so the expected distances from the line are half of the width
// asked for.
Viewer frontViewer(bool orthographic) {
    Viewer v;
    v.eye = {0, 0, 10};
    v.orthographic = orthographic;
    return v;
}

// Distance of every band vertex from the polyline through `points`.
float farthestFromLine(const std::vector<SpriteVertex>& band, const std::vector<Vec3>& points) {
    // Takes each vertex's distance to its nearest segment and returns the largest of those.
    // Consecutive points must differ, because a segment of zero length would divide by zero in the
    // projection. An empty band gives 0.
    float worst = 0;
    for (const SpriteVertex& v : band) {
        float best = 1e9f;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 a = points[i], ab = points[i + 1] - a;
            // Clamping t to 0..1 measures to the segment's end when the projection falls beyond
            // it, as it does for a mitre tip.
            const float t = glm::clamp(glm::dot(v.position - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            best = std::min(best, glm::length(v.position - (a + ab * t)));
        }
        worst = std::max(worst, best);
    }
    return worst;
}

TEST(SpriteGeometry, StraightBandsAreAsWideAsAskedAndFaceTheViewer) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho);
        std::vector<SpriteVertex> band;
        appendLineBand(band, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}, false, 0.5f, {1, 0, 0, 1},
                       frontViewer(ortho));
        ASSERT_EQ(band.size(), 12u);  // two segments, two triangles each
        for (const SpriteVertex& v : band) {
            EXPECT_NEAR(std::abs(v.position.y), 0.25f, 1e-5f);
            EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);  // in the plane facing the viewer
            EXPECT_EQ(v.color, Vec4(1, 0, 0, 1));
        }
    }
}

TEST(SpriteGeometry, BendsAreMitredSoTheBandKeepsItsWidth) {
    const std::vector<Vec3> corner = {{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}};
    std::vector<SpriteVertex> band;
    appendLineBand(band, corner, false, 0.5f, Vec4(1), frontViewer(true));
    // The outer corner of a right angle lies 0.25 * sqrt(2) from the bend.
    float outer = 0;
    // The far ends of the band lie about 2 units from the bend, so the limit of 1 leaves only the
    // vertices made at the corner.
    for (const SpriteVertex& v : band)
        if (const float d = glm::length(v.position - corner[1]); d < 1.0f) outer = std::max(outer, d);
    EXPECT_NEAR(outer, 0.25f * std::sqrt(2.0f), 1e-4f);
    // The outer tip projects past the end of both segments, so its nearest line point is the bend
    // itself and the distance is again about 0.354.
    EXPECT_NEAR(farthestFromLine(band, corner), 0.25f * std::sqrt(2.0f), 1e-4f);
}

TEST(SpriteGeometry, HairpinBendsAreCutShortInsteadOfSpiking) {
    // The third point comes back almost onto the first, so the two segments run in nearly opposite
    // directions.
    const std::vector<Vec3> hairpin = {{0, 0, 0}, {2, 0, 0}, {0, 0.01f, 0}};
    std::vector<SpriteVertex> band;
    appendLineBand(band, hairpin, false, 0.5f, Vec4(1), frontViewer(true));
    // A true mitre would reach hundreds of units out; the cut keeps it within four half widths.
    for (const SpriteVertex& v : band) {
        float nearest = 1e9f;
        for (Vec3 p : hairpin) nearest = std::min(nearest, glm::length(v.position - p));
        EXPECT_LE(nearest, 1.0f + 1e-4f);
    }
}

TEST(SpriteGeometry, LoopsCloseAndRepeatedPointsAreSkipped) {
    // The second and third points are equal. The four distinct ones give three segments when open
    // and four when closed, at six vertices each.
    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<SpriteVertex> open, closed;
    appendLineBand(open, square, false, 0.1f, Vec4(1), frontViewer(false));
    appendLineBand(closed, square, true, 0.1f, Vec4(1), frontViewer(false));
    EXPECT_EQ(open.size(), 3u * 6u);
    EXPECT_EQ(closed.size(), 4u * 6u);
    std::vector<SpriteVertex> nothing;
    // Two equal points leave no segment, so nothing may be appended.
    appendLineBand(nothing, {{1, 1, 1}, {1, 1, 1}}, false, 0.1f, Vec4(1), frontViewer(false));
    EXPECT_TRUE(nothing.empty());
}

TEST(SpriteGeometry, LinesRunningAtTheViewerStillHaveWidth) {
    std::vector<SpriteVertex> band;
    // Seen along the z axis this line is a single point with no direction across the screen. Its
    // vertices must still stand half of 0.4 away from that axis.
    appendLineBand(band, {{0, 0, 0}, {0, 0, 5}}, false, 0.4f, Vec4(1), frontViewer(true));
    ASSERT_FALSE(band.empty());
    for (const SpriteVertex& v : band) EXPECT_NEAR(glm::length(Vec2(v.position)), 0.2f, 1e-5f);
}

TEST(SpriteGeometry, BillboardsLieInTheViewPlane) {
    Viewer v;
    v.right = glm::normalize(Vec3(1, 0, 1));
    v.up = {0, 1, 0};
    std::vector<SpriteVertex> quad;
    appendBillboard(quad, {1, 2, 3}, 2.0f, Vec4(1), v);
    ASSERT_EQ(quad.size(), 6u);
    // With right turned 45 degrees the plane's normal is (-1, 0, 1) / sqrt(2), so a quad that
    // ignored the viewer's axes and stayed in the xy plane would fail.
    const Vec3 normal = glm::cross(v.right, v.up);
    for (const SpriteVertex& s : quad) {
        EXPECT_NEAR(glm::dot(s.position - Vec3(1, 2, 3), normal), 0.0f, 1e-5f);
        EXPECT_NEAR(std::abs(s.position.y - 2), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace mv
