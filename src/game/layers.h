// Physics layers of the scene contract.
#pragma once

namespace mv::layers {

inline constexpr int DefaultLayer = 0;  // the inert layer
inline constexpr int FreeTileLayer = 8;
inline constexpr int ObstacleArmLayer = 9;
inline constexpr int ObstacleLayer = 15;
inline constexpr int WalkableCubeLayer = 16;  // a blue cube
// Tile sensors look through objects on this layer.
inline constexpr int SensorNeutralLayer = 17;
inline constexpr int GoalLayer = 23;

}  // namespace mv::layers
