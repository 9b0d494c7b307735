// The engine types the frame looks for on every object it visits (the UI walk each frame, the canvas above
// an object): a bit each, stamped on a component when it is made, so finding one needs no dynamic_cast.
#pragma once

#include <cstdint>
#include <type_traits>

namespace mv {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;

namespace component_kinds {

template <class K>
inline constexpr std::uint8_t bitOf = 0;  // not a kind: found by dynamic_cast
template <>
inline constexpr std::uint8_t bitOf<Canvas> = 1 << 0;
template <>
inline constexpr std::uint8_t bitOf<CanvasGroup> = 1 << 1;
template <>
inline constexpr std::uint8_t bitOf<Graphic> = 1 << 2;
template <>
inline constexpr std::uint8_t bitOf<RectMask> = 1 << 3;
template <>
inline constexpr std::uint8_t bitOf<RectTransform> = 1 << 4;

// The kinds a T is; an incomplete kind cannot be a base of T, so the forward declarations suffice.
template <class T>
constexpr std::uint8_t of() {
    return (std::is_base_of_v<Canvas, T> ? bitOf<Canvas> : 0) |
           (std::is_base_of_v<CanvasGroup, T> ? bitOf<CanvasGroup> : 0) |
           (std::is_base_of_v<Graphic, T> ? bitOf<Graphic> : 0) |
           (std::is_base_of_v<RectMask, T> ? bitOf<RectMask> : 0) |
           (std::is_base_of_v<RectTransform, T> ? bitOf<RectTransform> : 0);
}

}  // namespace component_kinds
}  // namespace mv
