// The hot-seat match "Hotseat": two people take turns on one 5 x 5 x 5 cube, white (`Player`) and red (`AI`)
// racing their characters to the goal tile. It is the cube level manager for N = 5 with the match's own
// parts: the intro pages, the turn machine with its budgets, the turn and match clocks, the no-move test,
// its own answer to a plane turn and the distance winner at the time-out. A goal or the time-out ends the
// match: nothing of it runs on behind the result.
#pragma once

#include "board/cube_level_manager.h"
#include "twoplayer/hotseat_rules.h"

namespace mv {

class HotseatPlayerMovement;

class HotseatManager : public CubeLevelManager {
public:
    HotseatManager();

    // The turns; `turns.turn` is the side on turn (1 or more white) and a scene value.
    TurnMachine turns;
    bool isTutOver = false;      // the intro pages are done: the characters fade in
    bool isGameStarted = false;  // the match runs

    // Scene references.
    Handle<Object> Player;              // white's character
    Handle<Object> AI;                  // red's character
    Handle<HotseatPlayerMovement> pm;   // white's walker
    Handle<HotseatPlayerMovement> pm2;  // red's walker
    Handle<Object> P1Turn, P2Turn;      // the banners of white's and red's turn
    Handle<Object> Timer1, Timer2;      // each side's turn-clock panel
    Handle<Object> Player1, Player2;    // each side's turn indicator; its animator runs on its turn
    Handle<Text> secTxt, sec2Txt;       // the turn clock
    Handle<Text> Swipes1, Swipes2;      // plane turns left
    Handle<Text> Moves1, Moves2;        // steps left
    Handle<Text> minLabel;              // the match clock's minutes; `secLabel` its seconds
    Handle<Object> NoMoves;             // the side on turn has no move
    Handle<Text> WinnerText;            // on `GameOver`
    Handle<Object> LevelFailed;         // the no-winner panel
    Handle<Object> HotseatBg;           // the intro's background; `Bg1`, `Bg2` its pages
    Handle<Object> SwipeEffect1, SwipeEffect2;
    std::shared_ptr<Material> blackCubes;
    Vec4 colors{0.0f, 0.0f, 0.0f, 1.0f};

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Buttons.
    void OnBg1Click();
    void OnBg2Click();
    void EndTurn();
    void OnYesClick();
    void OnNoClick();
    void OnCrystalYesClick(Handle<Image> YesBtn);
    void OnBackClick(Handle<Image> HomeBtn) override;
    void OnRestartClick(Handle<Image> RetryBtn) override;
    void OnNextClick(Handle<Image> NextBtn) override;

    // Begins the next turn: budgets first, then the side, at once or once the side on turn has walked.
    void SwitchTurn();
    // Counts the walkable neighbours of the side on turn; with none after its last plane turn the turn
    // passes.
    void CheckMoves();

    // ---- read by the walkers and tests ----
    // The side may take a step now: it is on turn, its turn is not passing and the match goes on.
    bool stepsOpenFor(HotseatSide side) const;
    // A step the side asked for may still start: the side is on turn, its turn passing or not.
    bool stepsStartFor(HotseatSide side) const;
    bool matchOver() const { return over_; }
    bool isSwipedOnce() const { return turns.budget.isSwipedOnce; }
    float matchTimeLeft() const { return gameTimer; }
    int moveCount() const { return moveCount_; }
    // The side's character has reached the goal: the match is over.
    void goalReached(HotseatSide side);
    std::string_view tileKeyOf(HotseatSide side) const;

    // Routines the match times.
    Routine MessageDisappear();
    Routine Message2Disappear();
    Routine StartGame();
    Routine DisableTurn();
    Routine DisableTime();

private:
    enum class Intro { firstPage, firstFading, secondPage, secondFading, done };

    void answerPlaneTurn(SwipeBoard& swipe, int plane, bool isReverse);
    void applySwitch();
    void showBudgets();
    void runMatchClock(float dt);
    void timeOut();
    void runTurnClock(float dt);
    bool swipeGateClosed() const;
    bool walking(const Handle<HotseatPlayerMovement>& walker) const;
    bool popupWaiting() const;
    void closePopup(const Handle<Object>& popup);

    Routine SwitchCheck();
    Routine MoveCheck(int serial);
    Routine EnableMove();
    Routine ShowNoMoves(int serial);
    Routine CreateGem();

    Intro intro_ = Intro::firstPage;
    bool over_ = false;
    int moveCount_ = 0;
};

}  // namespace mv
