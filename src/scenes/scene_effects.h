// Builds a scene's sound and touch effects: the sound sequence, the speaker switched by "Sound", the finger
// trail, the touch-down sparks, the 3D cursor and, behind everything, a slowly scrolling backdrop on the
// main camera. Call it after the scene's main camera is made; without one there is no backdrop.
#pragma once

namespace mv {

class World;

void buildSceneEffects(World& world);

}  // namespace mv
