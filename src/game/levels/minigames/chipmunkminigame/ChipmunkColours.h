#pragma once

#include <array>
#include <cstdint>

#include "runtime/display/Geometry.h"

// The chipmunk game's four colours, by which its roads, stones, fireflies, dances and star trails
// find what belongs together.
namespace ChipmunkColours {

inline constexpr const char* PINK_LIGHT = "light.pink";
inline constexpr const char* YELLOW_LIGHT = "light.yellow";
inline constexpr const char* PURPLE_LIGHT = "light.purple";
inline constexpr const char* BLUE_LIGHT = "light.blue";

struct Colour {
  const char* type;
  const char* road;
  rt::Point roadAt;
  const char* stone;
  rt::Point stoneAt;
  const char* dance;
  std::uint32_t star1, star2;
};

// Pink, yellow, purple, blue: the order of the roads, stones and star trails.
inline constexpr std::array<Colour, 4> COLOURS = {{
    {PINK_LIGHT,
     "chipmunkgame.pink_road_view",
     {178, 554},
     "chipmunkgame.pink_button_view",
     {473, 509},
     "dance_3",
     0xFFFF97F3,
     0xFFFF5FC7},
    {YELLOW_LIGHT,
     "chipmunkgame.yellow_road_view",
     {493, 575},
     "chipmunkgame.yellow_button_view",
     {628, 523},
     "dance_2",
     0xFFCDFB2D,
     0xFFA0D900},
    {PURPLE_LIGHT,
     "chipmunkgame.purple_road_view",
     {758, 580},
     "chipmunkgame.purple_button_view",
     {804, 526},
     "dance_1",
     0xFFC279FE,
     0xFF9228E4},
    {BLUE_LIGHT,
     "chipmunkgame.blue_road_view",
     {899, 559},
     "chipmunkgame.blue_button_view",
     {914, 513},
     "dance_0",
     0xFF49EFFF,
     0xFF0090B4},
}};

}  // namespace ChipmunkColours
