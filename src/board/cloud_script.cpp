/*
 * Toggles the object behind `cloudColl` every second through a routine that starts itself again.
 */
#include "board/cloud_script.h"

#include "core/object.h"

namespace mv {

void CloudScript::Start() {
    startRoutine(HideObject());
}

Routine CloudScript::HideObject() {
    co_await wait(1.0f);
    if (Object* cloud = cloudColl.get()) cloud->setActive(!cloud->activeSelf());
    startRoutine(HideObject());
}

}  // namespace mv
