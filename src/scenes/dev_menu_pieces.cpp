/*
 * Sets up a camera, the menu cube, a canvas with the rank screen and the scene effects in the
 * given world. The pieces do not depend on one another here, except that the corner button reaches
 * the rank screen through the handle its builder returned, so the rank screen has to be built
 * first.
 */
#include "scenes/dev_menu_pieces.h"

#include <string>

#include "core/button.h"
#include "core/camera.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "frontend/rank_screen.h"
#include "frontend/self_turning_cube.h"
#include "game/tags.h"
#include "scenes/menu_cube.h"
#include "scenes/rank_screen.h"
#include "scenes/scene_effects.h"
#include "scenes/ui_kit.h"

namespace mv {

void buildDevMenuPieces(World& world) {
    Object& eye = world.createObject("Main Camera");
    eye.setTag(std::string(tags::MainCamera));
    eye.transform().setPosition({9.0f, 8.0f, 13.0f});
    eye.transform().lookAt(Vec3(0.0f, -1.0f, 0.0f));
    eye.addComponent<Camera>().backgroundColor = kPanel;

    const Handle<Object> cube = buildMenuCube(world, nullptr, Vec3(0.0f));
    cube->getComponent<MenuCubeRotation>()->setEnabled(true);

    Object& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasFit>();
    const Handle<Object> rank = buildRankScreen(world, canvas);
    const UiKit ui{world};
    Object& open = ui.pinnedPanel(canvas, "RankBtn", {220, 90}, {-30, -30}, kAmber, Vec2(1.0f, 1.0f));
    // Holding a handle and testing it makes a press do nothing once the rank object is gone.
    open.addComponent<Button>().onClick = [rank] {
        if (rank) rank->getComponent<RankScreen>()->OnRankClick();
    };
    ui.label(open, "Caption", "RANK", 32, {220, 90});

    buildSceneEffects(world);
}

}  // namespace mv
