// The level manager's swipe handlers: each hands its board to the decoder.
#include "board/cube_level_manager.h"

namespace mv {

void CubeLevelManager::decodeSwipe(CubeBoardPlay& play) {
    decoder.decodeSwipe(play.swipe, followFinger(world().input(), play.swipe.finger, play.swipe.takes));
}

void CubeLevelManager::checkTouch(int ind1, int ind2) {
    decoder.checkFace(board.swipe, Face::Top, ind1, ind2);
}
void CubeLevelManager::checkLeftTouch(int ind1, int ind2) {
    decoder.checkFace(board.swipe, Face::Left, ind1, ind2);
}
void CubeLevelManager::checkRightTouch(int ind1, int ind2) {
    decoder.checkFace(board.swipe, Face::Right, ind1, ind2);
}
void CubeLevelManager::checkBottomTouch(int ind1, int ind2) {
    decoder.checkFace(board.swipe, Face::Bottom, ind1, ind2);
}
void CubeLevelManager::checkBackTouch(int ind1, int ind2) {
    decoder.checkFace(board.swipe, Face::Back, ind1, ind2);
}
void CubeLevelManager::checkFrontTouch(int ind1, int ind2) {
    decoder.checkFace(board.swipe, Face::Front, ind1, ind2);
}

void CubeLevelManager::EnablePlane(int value, bool flag) {
    decoder.EnablePlane(board.swipe, value, flag);
}

bool CubeLevelManager::GetLevel() {
    return decoder.GetLevel(board.swipe);
}

bool CubeLevelManager::AssignPositions(const ParsedLayout& levels) {
    return decoder.AssignPositions(board.swipe, levels);
}

Routine CubeLevelManager::InvalidSwipe() {
    return decoder.InvalidSwipe(board.swipe);
}

Routine CubeLevelManager::EnableMove() {
    return decoder.EnableMove(board.swipe);
}

}  // namespace mv
