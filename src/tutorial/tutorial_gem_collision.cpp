#include "tutorial/tutorial_gem_collision.h"

namespace mv {

void TutorialGemCollision::Start() {}

void TutorialGemCollision::OnTriggerEnter(Collider& /*other*/) {}

}  // namespace mv
