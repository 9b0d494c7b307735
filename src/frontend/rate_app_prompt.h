// The rate-the-app prompt package as the game sees it: it is told how often the game was opened and decides
// on its own whether to ask. The desktop build's package never asks; it keeps the count it was given.
#pragma once

#include "core/component.h"

namespace mv {

class RateAppPrompt : public Behaviour {
public:
    virtual void Init(int gameOpenCount) { openCount_ = gameOpenCount; }
    int openCount() const { return openCount_; }

private:
    int openCount_ = 0;
};

}  // namespace mv
