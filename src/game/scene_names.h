// Names of the scenes that the game loads by name.
#pragma once

#include <string_view>

namespace mv::scenes {

inline constexpr std::string_view Menu = "Menu";
// The four cube scenes; scene k holds the board of "CurrentLevel" row k.
inline constexpr std::string_view Level1 = "Level1";
inline constexpr std::string_view Level2 = "Level2";
inline constexpr std::string_view Level3 = "Level3";
inline constexpr std::string_view Level4 = "Level4";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view ColorTutorial = "ColorTutorial";
inline constexpr std::string_view Multiplayer = "Multiplayer";
inline constexpr std::string_view Hotseat = "Hotseat";
// The eight flat boards.
inline constexpr std::string_view Level1_1 = "Level1_1";
inline constexpr std::string_view Level1_2 = "Level1_2";
inline constexpr std::string_view Level1_3 = "Level1_3";
inline constexpr std::string_view Level2_1 = "Level2_1";
inline constexpr std::string_view Level2_2 = "Level2_2";
inline constexpr std::string_view Level2_3 = "Level2_3";
inline constexpr std::string_view Level3_1 = "Level3_1";
inline constexpr std::string_view Level3_2 = "Level3_2";
// The flat boards' tutorial; only a button of the in-level menu opens it.
inline constexpr std::string_view BoardTutorial = "BoardTutorial";
// The line-drawing puzzle.
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view EndLessGameMode = "EndLess GameMode";

}  // namespace mv::scenes
