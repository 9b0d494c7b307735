// The level manager's swipe handlers: each hands its board to the decoder.
#include "board/cube_level_manager.h"

namespace mv {

void CubeLevelManager::decodeSwipe() {
    // The finger's state is read afresh from this frame's input at its place in the touch list, so
    // finger 0 also answers to pointer button 0 and another finger only to its own touch.
    decoder.decodeSwipe(swipe, fingerFrame(world().input(), swipe.finger));
}

// The face passed on is all that tells this check from its five siblings, so each must keep its
// own value.
void CubeLevelManager::checkTouch(int ind1, int ind2) {
    decoder.checkFace(swipe, Face::Top, ind1, ind2);
}
void CubeLevelManager::checkLeftTouch(int ind1, int ind2) {
    decoder.checkFace(swipe, Face::Left, ind1, ind2);
}
void CubeLevelManager::checkRightTouch(int ind1, int ind2) {
    decoder.checkFace(swipe, Face::Right, ind1, ind2);
}
void CubeLevelManager::checkBottomTouch(int ind1, int ind2) {
    decoder.checkFace(swipe, Face::Bottom, ind1, ind2);
}
void CubeLevelManager::checkBackTouch(int ind1, int ind2) {
    decoder.checkFace(swipe, Face::Back, ind1, ind2);
}
void CubeLevelManager::checkFrontTouch(int ind1, int ind2) {
    decoder.checkFace(swipe, Face::Front, ind1, ind2);
}

void CubeLevelManager::EnablePlane(int value, bool flag) {
    decoder.EnablePlane(swipe, value, flag);
}

bool CubeLevelManager::GetLevel() {
    return decoder.GetLevel(swipe);
}

bool CubeLevelManager::AssignPositions(const ParsedLayout& levels) {
    return decoder.AssignPositions(swipe, levels);
}

// No coroutine itself: it returns the decoder's routine, whose steps then work on this board's
// state.
Routine CubeLevelManager::InvalidSwipe() {
    return decoder.InvalidSwipe(swipe);
}

Routine CubeLevelManager::EnableMove() {
    return decoder.EnableMove(swipe);
}

}  // namespace mv
