// The hot-seat match's rules without an engine: whose turn it is and how a turn passes, the turn's budgets,
// both clocks' texts, the steps on the 5 x 5 board, the no-move test, the distance to the goal and the
// time-out's winner, and how a swipe's plane turn is answered.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace mv {

inline constexpr int kHotseatN = 5;
inline constexpr int kHotseatTiles = kHotseatN * kHotseatN;
inline constexpr int kHotseatGoalTile = 23;  // the middle tile of the last row
inline constexpr int kWhiteStartTile = 5;
inline constexpr int kRedStartTile = 1;
inline constexpr int kTurnSteps = 3;
inline constexpr int kTurnPlaneTurns = 3;
inline constexpr float kTurnSeconds = 30.0f;
inline constexpr float kMatchSeconds = 600.0f;
// A turn that ends while the side on turn walks passes this long later, once that walk is over.
inline constexpr float kSwitchDelay = 1.25f;
// The bottom layer: a swipe onto it does nothing at all.
inline constexpr int kBottomPlane = 2 * kHotseatN;
// The no-move test ends a turn only with more than this left on the turn clock; less is the clock's to end.
inline constexpr float kNoMovesClockFloor = 2.0f;

// White plays the character `Player`, red the character `AI`; `turn` 1 or more is white, 0 or less red.
enum class HotseatSide { white, red };

HotseatSide sideOf(int turn);
int turnOf(HotseatSide side);
HotseatSide otherSide(HotseatSide side);

// One turn's allowance, all of it fresh at every turn change.
struct TurnBudget {
    int swipeCount = kTurnPlaneTurns;  // plane turns left
    bool isSwipedOnce = false;         // the plane turns are spent
    float turnTimer = kTurnSeconds;
    bool isTurnStarted = true;  // the turn clock runs

    // One accepted plane turn; the last one spends them.
    void spendPlaneTurn();
};

// The turns of one match. A turn change resets the budgets first, then passes the turn at once, or, while
// the character of the side on turn walks, later (`completeDeferred`). A change asked for while one is
// pending is the same change; every pass of the turn raises `serial`, so a delayed action of a turn that
// is over can tell.
class TurnMachine {
public:
    int turn = 0;  // before the first change red is "on turn": the first change gives the turn to white
    TurnBudget budget;

    enum class Switch { now, deferred, ignored };
    Switch request(bool sideOnTurnWalks);
    // The deferred change is due: the turn passes to the side not on turn now. False when none was pending.
    bool completeDeferred();

    HotseatSide onTurn() const { return sideOf(turn); }
    bool pending() const { return pending_; }
    int serial() const { return serial_; }

private:
    void pass();

    bool pending_ = false;
    int serial_ = 0;
};

// The turn clock: the seconds rounded to the nearest whole number, halves to the even one, with a leading
// zero below 10 ("30" .. "10", "09" .. "00").
std::string turnClockText(float turnTimer);

// The match clock: minutes and seconds of the whole seconds left (cut towards zero), each two digits.
struct MatchClockText {
    std::string minutes;
    std::string seconds;
};
MatchClockText matchClockText(float gameTimer);

// The four orthogonal neighbours on the board, never across a row's end; the goal is reached the same way.
bool isHotseatNeighbour(int from, int to);

// The no-move test: how many of the tile's on-board neighbours `walkable` accepts, and whether that ends the
// turn (plane turns spent, no neighbour, and more than the clock's floor left).
int walkableNeighbours(int tile, const std::function<bool(int tile)>& walkable);
bool noMovesEndTurn(bool isSwipedOnce, int moveCount, float turnTimer);

// Orthogonal steps from each tile to the goal, index tile - 1.
inline constexpr std::array<int, kHotseatTiles> PosIndex = {
    6, 5, 4, 5, 6,  //
    5, 4, 3, 4, 5,  //
    4, 3, 2, 3, 4,  //
    3, 2, 1, 2, 3,  //
    2, 1, 0, 1, 2,  //
};
// The distance of a tile; a tile off the board stands farther than any on it.
int distanceToGoal(int tile);

enum class MatchResult { whiteWon, redWon, draw };
// The match clock ran out: the side closer to the goal wins; equal distances are a draw.
MatchResult timeOutResult(int whiteTile, int redTile);

// The result texts: at the goal and at the time-out.
std::string goalWinnerText(HotseatSide side);
std::string timeOutWinnerText(MatchResult result);

// How a plane turn of the side on turn is answered, in this order: the bottom layer (and a plane the board
// lacks) does nothing at all; else the hints hide, and a plane locked by the side's tile is refused with
// feedback even with the turn's plane turns spent; then spent plane turns stop it silently; else it turns.
enum class PlaneAnswer { ignored, refused, spent, turns };
PlaneAnswer hotseatPlaneAnswer(int plane, int val1, int val2, bool isSwipedOnce);

}  // namespace mv
