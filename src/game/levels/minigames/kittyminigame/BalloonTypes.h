#pragma once

// The kitty game's balloon types, by which its balloons, debris and score tell the balloons
// apart.
namespace BalloonTypes {

inline constexpr const char* TYPE_RED = "type.ballon_red";
inline constexpr const char* TYPE_PINK = "type.ballon_pink";
inline constexpr const char* TYPE_PURPLE = "type.ballon_purple";
inline constexpr const char* TYPE_BONUS = "type.ballon_bonus";
inline constexpr const char* TYPE_BOMB = "type.balloon_bomb";

}  // namespace BalloonTypes
