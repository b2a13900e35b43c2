#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/display/Image.h"
#include "runtime/render/Damage.h"

namespace rt {

// Whether SDL's renderers would draw on a graphics card. Without one they draw through a software
// OpenGL, whose start alone (about 150 ms) holds up the first frame and whose uploads cost more
// than copying into the window's own surface. Asking SDL for a render driver by name
// (SDL_RENDER_DRIVER) counts as having one.
bool rendersOnGpu();

// Shows a frame on the window's own surface (shared memory under X11), without a renderer: only
// the rectangles given are copied and shown, unless `whole`; a window of another size than the
// frame gets it scaled and letterboxed, whole. False when the window has no surface.
bool showOnSurface(SDL_Window* window, const Image& frame, const std::vector<PixelRect>& rects,
                   bool whole);

}  // namespace rt
