#pragma once

// The height of the screen the game's layouts are drawn for, in design units.
inline constexpr double DESIGN_HEIGHT = 768;
