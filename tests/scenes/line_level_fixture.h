// The scene "EndLess GameMode" built by its recipe, with its level controller woken at once instead of by
// the shell. "MainMenu" is an empty stand-in, so a load there can be seen by the scene name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/object.h"
#include "core/world.h"
#include "game/family_key.h"
#include "game/scene_names.h"
#include "linegame/draw_line2.h"
#include "linegame/level_manager.h"
#include "linegame/line_grid.h"
#include "linegame/line_names.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/line_level_scene.h"

namespace mv::test {

class LineLevel {
public:
    std::unique_ptr<World> world;

    // `assets` replaces the source tree's data files.
    explicit LineLevel(int level = 1, std::unique_ptr<Assets> assets = nullptr) {
        world = makeHeadlessWorld(nullptr, 1, assets ? std::move(assets) : sourceAssets());
        world->prefs().setInt(keys::CurrentLevel, level);
        world->scenes().add(std::string(scenes::EndLessGameMode), [](World& w) { buildLineLevelScene(w); });
        world->scenes().add(std::string(scenes::MainMenu), [](World&) {});
        world->loadSceneNow(scenes::EndLessGameMode);
        wake();
    }

    // What the shell does 1.7 s into the scene.
    void wake() {
        manager()->setEnabled(true);
        frames(1);
    }

    LevelManager* manager() const {
        Object* o = world->find(linenames::Manager);
        return o ? o->getComponent<LevelManager>() : nullptr;
    }
    DrawLine2* drawer() const { return world->findComponent<DrawLine2>(); }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    int line(int segment) const { return prefInt(familyKey(families::Line, segment)); }
    const std::string& scene() const { return world->sceneName(); }

    Vec3 dotWorld(int dot) const {
        return world->find("Dot" + std::to_string(dot))->transform().position() * Vec3(1, 1, 0);
    }
    Vec2 dotScreen(int dot) const {
        const Vec3 p = world->mainCamera()->worldToScreenPoint(dotWorld(dot));
        return {p.x, p.y};
    }

    // A press, a drag over a few frames and a release: one straight stroke.
    void stroke(Vec2 from, Vec2 to) {
        Input& input = world->input();
        input.pressPointer(from);
        frames(1);
        for (int i = 1; i <= 3; ++i) {
            input.movePointer(from + (to - from) * (static_cast<float>(i) / 3.0f));
            frames(1);
        }
        input.releasePointer();
        frames(1);
    }
    void strokeDots(int from, int to) { stroke(dotScreen(from), dotScreen(to)); }
    void drawSegment(int segment) {
        const auto dots = linegrid::dotsOf(segment);
        ASSERT_TRUE(dots);
        strokeDots(dots->first, dots->second);
    }
    // Lets the last stroke's contacts and the win test run.
    void settle() { frames(3); }

    std::vector<int> drawnSegments() const {
        std::vector<int> out;
        for (int n = 1; n <= linegrid::kSegmentCount; ++n)
            if (line(n) == 1) out.push_back(n);
        return out;
    }
    // Hint strokes: objects named "Line" with a renderer and no trigger child.
    std::vector<Object*> hintStrokes() const {
        std::vector<Object*> out;
        for (Object* o : world->allObjects())
            if (o->name() == linenames::Line && o->transform().childCount() == 0 &&
                o->getComponent<LineRenderer>() && !isDrawnStroke(*o))
                out.push_back(o);
        return out;
    }
    bool isDrawnStroke(const Object& o) const {
        DrawLine2* d = drawer();
        if (!d) return false;
        for (const Handle<Object>& s : d->strokes())
            if (s.get() == &o) return true;
        return false;
    }
};

}  // namespace mv::test
