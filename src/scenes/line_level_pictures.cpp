/*
 * Turns the level file's text into one builder function per level. `levelPictures` reads the file
 * and works out every solution up front but creates no objects; each entry carries its own copy of
 * the segments and makes its card only when called with a world. The result is all or nothing, so
 * a non-empty list holds level L at index L - 1.
 */
#include "scenes/line_level_pictures.h"

#include <memory>
#include <string>
#include <variant>

#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/world.h"
#include "linegame/figure_picture.h"
#include "linegame/hint_count.h"
#include "linegame/level_file.h"
#include "linegame/line_grid.h"
#include "scenes/line_level_layout.h"

namespace mv {
namespace {

const Vec4 kCard{1.0f, 1.0f, 1.0f, 1.0f};
const Vec4 kCardEdge{0.16f, 0.2f, 0.34f, 1.0f};
const Vec4 kGuideDot{0.62f, 0.65f, 0.72f, 1.0f};
const Vec4 kFigure{0.1f, 0.25f, 0.7f, 1.0f};

// In picture space the grid sits as in the world, around the origin.
Vec3 pictureDot(int dot) {
    // Taking off the world grid's centre height moves that centre from y -0.3 to 0, so the dots
    // line up with the card, which is centred on the root.
    return linelayout::dotPosition(dot) - Vec3(0.0f, linelayout::kGridCentreY, 0.0f);
}

Object& buildPicture(World& world, int level, const std::vector<int>& segments) {
    Object& root = world.createObject("LevelImage" + std::to_string(level));
    // Each part is a child of the root with a local position and scale, so placing or scaling the
    // root carries the whole card along.
    const auto flat = [&world, &root](std::string name, Vec3 at, Vec3 scale, MeshKind kind, Vec4 color) {
        Object& o = world.createObject(std::move(name), &root.transform());
        o.transform().setLocalPosition(at);
        o.transform().setLocalScale(scale);
        MeshRenderer& mesh = o.addComponent<MeshRenderer>();
        mesh.mesh = kind;
        mesh.material = makeMaterial(color, Shader::unlit);
    };
    const float width = linelayout::kSpacing * (linegrid::kColumns - 1);
    const float height = linelayout::kSpacing * (linegrid::kRows - 1);
    // The edge lies behind the card and the card behind the dots, at z -0.2, -0.1 and 0. The edge
    // is 0.4 larger each way, which leaves a rim of 0.2 on every side.
    flat("CardEdge", {0, 0, -0.2f}, {width + 2.0f, height + 2.0f, 1}, MeshKind::quad, kCardEdge);
    flat("Card", {0, 0, -0.1f}, {width + 1.6f, height + 1.6f, 1}, MeshKind::quad, kCard);
    for (int dot = 1; dot <= linegrid::kDotCount; ++dot)
        flat("GuideDot" + std::to_string(dot), pictureDot(dot), Vec3(0.3f), MeshKind::sphere, kGuideDot);
    FigurePicture& figure = root.addComponent<FigurePicture>();
    figure.color = kFigure;
    figure.width = 0.28f;
    for (int segment : segments) {
        const auto dots = linegrid::dotsOf(segment);
        if (dots) figure.lines.push_back({pictureDot(dots->first), pictureDot(dots->second)});
    }
    return root;
}

}  // namespace

std::vector<LevelPicture> levelPictures(std::string_view levelFileText) {
    std::vector<LevelPicture> pictures;
    const auto read = readCheckedLevelFile(levelFileText, kLineLevelFile);
    const auto* forms = std::get_if<std::vector<HintForm>>(&read);
    if (!forms) return pictures;
    for (int level = 1; level <= kLineLevelCount; ++level) {
        auto solution = solutionOf(*forms, level, kLineLevelFile);
        auto* segments = std::get_if<std::vector<int>>(&solution);
        // One level without a solution discards the pictures already gathered, so the list never
        // has a gap that would shift later levels.
        if (!segments) return {};
        // The segments are copied into the callback because `solution` ends with this pass of the
        // loop, long before the picture is built.
        pictures.push_back(
            {[level, segments = *segments](World& w) -> Object& { return buildPicture(w, level, segments); },
             Vec3(0.0f), Vec3(linelayout::kPictureScale)});
    }
    return pictures;
}

}  // namespace mv
