#include "flatboard/board_sensors.h"

#include <optional>

#include "core/object.h"
#include "core/physics.h"
#include "flatboard/tile_sensors.h"
#include "game/layers.h"
#include "game/tags.h"

namespace mv {

void CheckObstacle::FixedUpdate() {
    object().setLayer(sawObstacle_ ? layers::DefaultLayer : layers::FreeTileLayer);
    sawObstacle_ = false;
}

void CheckObstacle::OnTriggerStay(Collider& other) {
    const int layer = checkObstacleLayer(other.object().layer());
    if (layer != layers::DefaultLayer) return;
    sawObstacle_ = true;
    object().setLayer(layer);
}

void CheckTeleport::OnTriggerStay(Collider& other) {
    isActive = other.object().layer() == layers::ObstacleLayer;
}

void ObstacleTap::OnTriggerStay(Collider& other) {
    if (const std::optional<int> layer = obstacleTapLayer(other.object().layer())) {
        object().setLayer(*layer);
        return;
    }
    if (other.object().tag() == tags::Player) other.object().setActive(true);
}

}  // namespace mv
