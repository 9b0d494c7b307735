// Preference keys: the only words the scenes share across loads and launches. Keys are case-sensitive
// ("IsFirstTime" belongs to the cube game, "isFirstTime" to the line game). Family bases, which take a
// number, are in family_key.h.
#pragma once

#include <string_view>

namespace mv::keys {

// Level position and modes
inline constexpr std::string_view Levels = "Levels";
// The cube board's size row; the line game keeps its own level number under the same key.
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view CurrentIndex = "CurrentIndex";
inline constexpr std::string_view MPCurrentIndex = "MPCurrentIndex";
inline constexpr std::string_view PCurrentIndex = "PCurrentIndex";
inline constexpr std::string_view ACurrentIndex = "ACurrentIndex";
inline constexpr std::string_view AutoLevels = "AutoLevels";
inline constexpr std::string_view isAuto = "isAuto";
inline constexpr std::string_view TimeAttack = "TimeAttack";
inline constexpr std::string_view isColorMode = "isColorMode";
inline constexpr std::string_view isHotseat = "isHotseat";
inline constexpr std::string_view isColorTutorial = "isColorTutorial";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view isFirstTime1 = "isFirstTime1";
inline constexpr std::string_view isFirstTime2 = "isFirstTime2";
// Modes are numbered 1 Blitz, 2 Chromatic, 3 Genius in the tips and tutorial-offer flags.
inline constexpr std::string_view IsTipsShown1 = "IsTipsShown1";
inline constexpr std::string_view IsTipsShown2 = "IsTipsShown2";
inline constexpr std::string_view IsTipsShown3 = "IsTipsShown3";
inline constexpr std::string_view isTutorialShown1 = "isTutorialShown1";
inline constexpr std::string_view isTutorialShown2 = "isTutorialShown2";
inline constexpr std::string_view isTutorialShown3 = "isTutorialShown3";
inline constexpr std::string_view isTimeBulb = "isTimeBulb";
inline constexpr std::string_view isColorBulb = "isColorBulb";
inline constexpr std::string_view isGeniusBulb = "isGeniusBulb";
inline constexpr std::string_view FromMenu = "FromMenu";

// Level play
inline constexpr std::string_view Moves = "Moves";
inline constexpr std::string_view MPMoves = "MPMoves";
inline constexpr std::string_view Time = "Time";
inline constexpr std::string_view Gems = "Gems";
inline constexpr std::string_view Gems1 = "Gems1";
inline constexpr std::string_view Gems2 = "Gems2";
inline constexpr std::string_view GemUsed = "GemUsed";
inline constexpr std::string_view ResetUsed = "ResetUsed";

// Progress and results. The bare unlock keys are also the bases of the per-level unlock families.
inline constexpr std::string_view UnlockedLevel = "UnlockedLevel";
inline constexpr std::string_view ColorUnlockedLevel = "ColorUnlockedLevel";
inline constexpr std::string_view TimeUnlockedLevel = "TimeUnlockedLevel";
inline constexpr std::string_view isChromaticUnlocked = "isChromaticUnlocked";
inline constexpr std::string_view isBlitzUnlocked = "isBlitzUnlocked";
inline constexpr std::string_view isHotseatUnlocked = "isHotseatUnlocked";
inline constexpr std::string_view RecordCounter = "RecordCounter";
inline constexpr std::string_view TimeCounter = "TimeCounter";
inline constexpr std::string_view ColorCounter = "ColorCounter";
inline constexpr std::string_view LevelsCompleted = "LevelsCompleted";
// There never was an achievement 3.
inline constexpr std::string_view Ach1 = "Ach1";
inline constexpr std::string_view Ach2 = "Ach2";
inline constexpr std::string_view Ach4 = "Ach4";
inline constexpr std::string_view Ach5 = "Ach5";
inline constexpr std::string_view Ach6 = "Ach6";
inline constexpr std::string_view Ach7 = "Ach7";
inline constexpr std::string_view Ach8 = "Ach8";
inline constexpr std::string_view Ach9 = "Ach9";
inline constexpr std::string_view Ach10 = "Ach10";
inline constexpr std::string_view Ach11 = "Ach11";
inline constexpr std::string_view Ach12 = "Ach12";
inline constexpr std::string_view Ach13 = "Ach13";
inline constexpr std::string_view Ach14 = "Ach14";
inline constexpr std::string_view Ach15 = "Ach15";
inline constexpr std::string_view Ach16 = "Ach16";

// Two-player rounds
inline constexpr std::string_view PlayedFrames = "PlayedFrames";

// Front end
inline constexpr std::string_view IsSound = "IsSound";
// Nothing writes it, so the sounds it gates stay off.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view CubeColor = "CubeColor";
inline constexpr std::string_view PlayedCount = "PlayedCount";
inline constexpr std::string_view isFirstRating = "isFirstRating";
inline constexpr std::string_view isRated = "isRated";
inline constexpr std::string_view gameOpenCounter = "gameOpenCounter";
inline constexpr std::string_view PlayerRank = "PlayerRank";
inline constexpr std::string_view OldScore = "OldScore";
inline constexpr std::string_view IsFirstTime = "IsFirstTime";
inline constexpr std::string_view IsAdCalled = "IsAdCalled";
inline constexpr std::string_view Blur = "Blur";
inline constexpr std::string_view LastLevel = "LastLevel";
// The one float key.
inline constexpr std::string_view MyCurrentProgress = "MyCurrentProgress";
inline constexpr std::string_view Effects = "Effects";
inline constexpr std::string_view LoginSuccess = "LoginSuccess";
inline constexpr std::string_view isQuit = "isQuit";
inline constexpr std::string_view videoUnlock = "videoUnlock";
inline constexpr std::string_view LevelSkipped = "LevelSkipped";

// Leaderboard reporter
// The one string key; nothing writes it, so it reads empty.
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view Registered = "Registered";

// Line-drawing puzzle
inline constexpr std::string_view isFirstTime = "isFirstTime";

}  // namespace mv::keys
