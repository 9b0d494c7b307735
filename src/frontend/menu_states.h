// Animation states the in-level menu plays on its HUD objects; the scene's controllers carry them.
#pragma once

#include <string_view>

namespace mv::menu_states {

inline constexpr std::string_view SubMenuFlicker = "SubMenu_flicker_Anim 0";
inline constexpr std::string_view SubmenuClose = "SubmenuAnim 0";
inline constexpr std::string_view BackMenuFlicker = "BackMenuFlicker 0";
inline constexpr std::string_view BackMenuAppear = "BackMenuAppear 0";
inline constexpr std::string_view MenuFadeAnim = "MenuFadeAnim";
inline constexpr std::string_view MenuFadeAnimRev = "MenuFadeAnimRev";
inline constexpr std::string_view menuBtnAnim = "menuBtnAnim";
inline constexpr std::string_view menuBtnAnimRev = "menuBtnAnimRev";
inline constexpr std::string_view ConfirmMessageFadeIn = "Confirm_message_FadeIn";

}  // namespace mv::menu_states
