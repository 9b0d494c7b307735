#include "scenes/scene_list.h"

namespace mv {

void registerScenes(SceneRegistry&) {
    // Scenes join this list as they are built.
}

}  // namespace mv
