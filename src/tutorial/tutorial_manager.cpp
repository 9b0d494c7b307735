#include "tutorial/tutorial_manager.h"

namespace mv {

void TutorialManager::OnEnable() {}

void TutorialManager::Update() {}

void TutorialManager::OnYesClick() {}

void TutorialManager::OnStartClick() {}

void TutorialManager::OnRestartClick() {}

void TutorialManager::OnNextClick() {}

void TutorialManager::OnNext2Click() {}

Routine TutorialManager::EnableBulb() {
    co_return;
}

Routine TutorialManager::DisableTap() {
    co_return;
}

Routine TutorialManager::EnableSwipe2() {
    co_return;
}

Routine TutorialManager::DisableTap2() {
    co_return;
}

Routine TutorialManager::DisableLastTap() {
    co_return;
}

void TutorialManager::EnableTap4() {}

}  // namespace mv
