// A tutorial scene built by its recipe in a headless world, at the step and mode of the caller's choice.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scene_lookup.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/tutorial_scene.h"

namespace mv::test {

struct TutorialSetup {
    TutorialLook look = TutorialLook::normal;
    int step = 1;
    std::optional<ScreenSize> screen;
};

class TutorialWorld {
public:
    std::unique_ptr<World> world;
    TutorialScene built;

    // The preferences are written before the scene is loaded, so the step, level and colour flag
    // are already in place while the recipe builds. A test that changes another preference
    // afterwards has to load the scene again itself.
    explicit TutorialWorld(TutorialSetup setup = {}) {
        world = makeHeadlessWorld(nullptr, 1, sourceAssets());
        if (setup.screen) world->setScreen(*setup.screen);
        world->prefs().setInt(keys::Tutorial, setup.step);
        world->prefs().setInt(keys::CurrentLevel, 1);
        world->prefs().setInt(keys::isColorTutorial, setup.look == TutorialLook::color ? 1 : 0);
        // Each load of either name runs the recipe afresh and overwrites `built`, so references
        // taken from it before a reload must be fetched again. The lambdas keep `this`, so the
        // fixture has to stay where it was constructed.
        for (const auto& [name, look] : {std::pair{scenes::Tutorial, TutorialLook::normal},
                                         std::pair{scenes::ColorTutorial, TutorialLook::color}})
            world->scenes().add(std::string(name),
                                [this, look](World& w) { built = buildTutorialScene(w, look); });
        world->loadSceneNow(setup.look == TutorialLook::color ? scenes::ColorTutorial : scenes::Tutorial);
    }

    void frames(int n) { runFrames(*world, n); }
    // Rounds to whole frames at 60 a second: 1.5 runs 90 frames.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    Object* named(std::string_view name) const { return findNamed(*world, name); }
};

}  // namespace mv::test
