#include "scenes/scene_list.h"

#include <string>

#include "game/scene_names.h"
#include "scenes/level1_scene.h"

namespace mv {

void registerScenes(SceneRegistry& registry) {
    // Scenes join this list as they are built.
    registry.add(std::string(scenes::Level1), buildLevel1);
}

}  // namespace mv
