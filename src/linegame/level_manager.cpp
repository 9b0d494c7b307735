#include "linegame/level_manager.h"

namespace mv {

void LevelManager::OnEnable() {}

void LevelManager::Update() {}

void LevelManager::OnHintClick() {}

void LevelManager::OnResetClick() {}

void LevelManager::OnColor(int /*index*/) {}

}  // namespace mv
