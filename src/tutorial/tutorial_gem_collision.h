// The tutorial's gem: picked up once, it counts nothing and only fades the tap hint.
#pragma once

#include "board/gem_collision.h"

namespace mv {

class Object;

class TutorialGemCollision : public GemCollision {
public:
    TutorialGemCollision();

    // `gemHit`, the pickup sound, is the level gem's field.
    Handle<Object> Tap2Txt;  // the second tap hint's text

protected:
    void pickedUp() override;
};

}  // namespace mv
