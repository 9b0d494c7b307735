#include "twoplayer/hotseat_rules.h"

#include <climits>
#include <cmath>

#include "board/walker_neighbours.h"

namespace mv {
namespace {

std::string twoDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

// Halves go to the even neighbour, whatever the floating-point rounding mode is.
long long roundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    long long whole = static_cast<long long>(below);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

}  // namespace

HotseatSide sideOf(int turn) {
    return turn >= 1 ? HotseatSide::white : HotseatSide::red;
}

int turnOf(HotseatSide side) {
    return side == HotseatSide::white ? 1 : 0;
}

HotseatSide otherSide(HotseatSide side) {
    return side == HotseatSide::white ? HotseatSide::red : HotseatSide::white;
}

void TurnBudget::spendPlaneTurn() {
    --swipeCount;
    if (swipeCount <= 0) isSwipedOnce = true;
}

TurnMachine::Switch TurnMachine::request(bool sideOnTurnWalks) {
    if (pending_) return Switch::ignored;
    budget = TurnBudget{};
    if (sideOnTurnWalks) {
        pending_ = true;
        return Switch::deferred;
    }
    pass();
    return Switch::now;
}

bool TurnMachine::completeDeferred() {
    if (!pending_) return false;
    pending_ = false;
    pass();
    return true;
}

void TurnMachine::pass() {
    turn = turnOf(otherSide(onTurn()));
    ++serial_;
}

std::string turnClockText(float turnTimer) {
    const long long a = roundHalfEven(turnTimer);
    return a <= 9 ? "0" + std::to_string(a < 0 ? 0 : a) : std::to_string(a);
}

MatchClockText matchClockText(float gameTimer) {
    const long long s = static_cast<long long>(std::trunc(gameTimer));
    return {twoDigits((s / 60) % 60), twoDigits(s % 60)};
}

bool isHotseatNeighbour(int from, int to) {
    if (from < 1 || from > kHotseatTiles || to < 1 || to > kHotseatTiles) return false;
    return isNeighbour(NeighbourRule::orthogonal, kHotseatN, from, to);
}

int walkableNeighbours(int tile, const std::function<bool(int tile)>& walkable) {
    if (tile < 1 || tile > kHotseatTiles) return 0;
    const int row = (tile - 1) / kHotseatN;
    const int column = (tile - 1) % kHotseatN;
    int count = 0;
    if (column > 0 && walkable(tile - 1)) ++count;
    if (column < kHotseatN - 1 && walkable(tile + 1)) ++count;
    if (row > 0 && walkable(tile - kHotseatN)) ++count;
    if (row < kHotseatN - 1 && walkable(tile + kHotseatN)) ++count;
    return count;
}

bool noMovesEndTurn(bool isSwipedOnce, int moveCount, float turnTimer) {
    return isSwipedOnce && moveCount == 0 && turnTimer > kNoMovesClockFloor;
}

int distanceToGoal(int tile) {
    if (tile < 1 || tile > kHotseatTiles) return INT_MAX;
    return PosIndex[static_cast<std::size_t>(tile - 1)];
}

MatchResult timeOutResult(int whiteTile, int redTile) {
    const int white = distanceToGoal(whiteTile);
    const int red = distanceToGoal(redTile);
    if (red < white) return MatchResult::redWon;
    if (white < red) return MatchResult::whiteWon;
    return MatchResult::draw;
}

std::string goalWinnerText(HotseatSide side) {
    return side == HotseatSide::white ? "WHITE WINS" : "RED WINS";
}

std::string timeOutWinnerText(MatchResult result) {
    switch (result) {
        case MatchResult::whiteWon:
            return "WHITE WON";
        case MatchResult::redWon:
            return "RED WON";
        case MatchResult::draw:
            break;
    }
    return {};
}

PlaneAnswer hotseatPlaneAnswer(int plane, int val1, int val2, bool isSwipedOnce) {
    if (plane == kBottomPlane || plane < 0 || plane >= 3 * kHotseatN) return PlaneAnswer::ignored;
    if (plane == val1 || plane == val2) return PlaneAnswer::refused;
    if (isSwipedOnce) return PlaneAnswer::spent;
    return PlaneAnswer::turns;
}

}  // namespace mv
