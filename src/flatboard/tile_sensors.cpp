#include "flatboard/tile_sensors.h"

#include "game/layers.h"

namespace mv {

int checkObstacleLayer(int otherLayer) {
    return otherLayer == layers::ObstacleLayer ? layers::DefaultLayer : layers::FreeTileLayer;
}

std::optional<int> obstacleTapLayer(int otherLayer) {
    if (otherLayer == layers::SensorNeutralLayer) return layers::DefaultLayer;
    if (otherLayer == layers::ObstacleArmLayer) return layers::ObstacleLayer;
    return std::nullopt;
}

}  // namespace mv
