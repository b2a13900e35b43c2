#pragma once

#include "harness/GameHarness.h"

// Players for the five minigames on the running game, each as the minigame tests describe it; a
// player plays until a panel shows or its time runs out.
namespace minigameBots {

// Whether the win or the game-over panel shows.
bool ended(const GameHarness& h);

// Carries the lowest good piece of food to the puppy, one at a time, touching nothing rotten.
void puppy(GameHarness& h, double seconds);
// Jumps under balloons of the kind it wants (bombs or not) and keeps clear of the other kind.
void kitty(GameHarness& h, double seconds, bool wantBombs);
// Taps the rightmost unfinished shoe past the line whenever the hammer is free, never a cupcake.
void pony(GameHarness& h, double seconds);
// Pulls the oldest carrot that can be pulled and carries it to the cart; false when none can be.
bool bunnyDeliversOne(GameHarness& h);
void bunny(GameHarness& h, double seconds);
// Taps every stone that lights, a little after it lights.
void chipmunk(GameHarness& h, double seconds);

}  // namespace minigameBots
