// The segment detector: a trigger contact with a segment object (tagged "Collider", named by five
// characters and the segment number) marks that segment drawn; each enable starts the win test.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class LevelManager;

class detecting_level : public Behaviour {
public:
    int level = 0;  // kept for the scene; nothing reads it

    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Handle<LevelManager> mgr;
};

}  // namespace mv
