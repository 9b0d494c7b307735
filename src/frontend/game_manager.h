// Counts the game's starts and hands the count to the rate-the-app prompt package.
#pragma once

#include "core/component.h"
#include "core/handle.h"
#include "frontend/rate_app_prompt.h"

namespace mv {

class GameManager : public Behaviour {
public:
    Handle<RateAppPrompt> ratePrompt;

    void Start() override { Init(); }
    void Init();
};

}  // namespace mv
