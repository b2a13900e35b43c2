/*
 * Puts a frame on a window by writing to SDL's window surface with the CPU. When size and pixel
 * layout match, showOnSurface() copies rows directly; otherwise showScaled() lets SDL convert,
 * scale and fill the bars. Both end by asking SDL to present the result.
 */
#include "runtime/window/detail/WindowSurface.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/window/detail/Letterbox.h"

namespace rt {

bool rendersOnGpu() {
  if (SDL_getenv("SDL_RENDER_DRIVER") != nullptr) return true;
#ifdef __linux__
  // Linux gives every graphics card a node here; a machine without one has no folder at all.
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing.
  return std::filesystem::exists("/dev/dri", error);
#else
  return true;
#endif
}

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Both hold a pixel as one 32-bit word with red in bits 16–23; the window ignores the top byte.
bool sameWords(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_ARGB8888 ||
         surface.format->format == SDL_PIXELFORMAT_RGB888;
}

// The surface's pitch counts bytes and may include padding, while the frame is indexed in pixels
// without any. Nothing is clipped here, so r must lie inside the frame.
void copyRows(SDL_Surface& surface, const Image& frame, const PixelRect& r) {
  auto* to = static_cast<unsigned char*>(surface.pixels);
  for (int y = r.y; y < r.y + r.height; ++y)
    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * surface.pitch + r.x * 4,
                frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.width + r.x,
                static_cast<std::size_t>(r.width) * 4);
}

bool showScaled(SDL_Window* window, SDL_Surface& surface, const Image& frame) {
  // SDL wraps the frame's pixels without copying them, so the frame must outlive source. The cast
  // is only for SDL's signature; the blits read from it.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> source(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(frame.pixels.data()), frame.width, frame.height, 32,
      frame.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!source) return false;
  // A surface with an alpha channel blends by default, which would darken translucent pixels over
  // the black fill.
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  const Letterbox box = Letterbox::fit(frame.width, frame.height, surface.w, surface.h);
  const Letterbox::IntRect t = box.target();
  SDL_Rect target{t.x, t.y, t.width, t.height};
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
  SDL_BlitScaled(source.get(), nullptr, &surface, &target);
  for (const Letterbox::Bar& bar : box.bars()) {
    SDL_Rect from{bar.from.x, bar.from.y, bar.from.width, bar.from.height};
    SDL_Rect to{bar.to.x, bar.to.y, bar.to.width, bar.to.height};
    SDL_BlitScaled(source.get(), &from, &surface, &to);
  }
  return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

bool showOnSurface(SDL_Window* window, const Image& frame, const std::vector<PixelRect>& rects,
                   bool whole) {
  // Fetched again on each call because SDL invalidates the surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  if (surface->w != frame.width || surface->h != frame.height || !sameWords(*surface))
    return showScaled(window, *surface, frame);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  if (whole) {
    copyRows(*surface, frame, {0, 0, frame.width, frame.height});
  } else {
    for (const PixelRect& r : rects)
      copyRows(*surface, frame, r);
  }
  // SDL needs the surface unlocked before it is presented.
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) return SDL_UpdateWindowSurface(window) == 0;
  std::vector<SDL_Rect> shown;
  shown.reserve(rects.size());
  for (const PixelRect& r : rects)
    shown.push_back({r.x, r.y, r.width, r.height});
  return SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())) == 0;
}

}  // namespace rt
