#include "runtime/window/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/device/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/StageFit.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Damage.h"
#include "runtime/render/Renderer.h"
#include "runtime/window/FrameTimeLog.h"
#include "runtime/window/detail/DesktopFit.h"
#include "runtime/window/detail/Letterbox.h"
#include "runtime/window/detail/WindowSurface.h"

namespace rt {

namespace {

constexpr int kDefaultWidth = 1024, kDefaultHeight = 768;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A stall (a debugger, a dragged window) must not turn into one huge step of the game.
constexpr double kLongestStep = 0.25;
// Set as the program loads, for the debug line that says how long the first frame took.
const auto programStart = std::chrono::steady_clock::now();

struct SdlVideo {
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// SDL falls back to drivers that draw nowhere when there is no display; those only count when
// asked for by name.
bool showsOnScreen(const char* driver) {
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return !name.empty();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && name == asked;
}

// Asked for as large as the monitor, the window would leave its last rows under the screen's
// edge once its title bar pushes it down: it shrinks onto the desktop, the game letterboxed in it.
// A window manager tells the frame's size only once it has framed the window, so this is asked
// again as the window is shown or moved; true once the frame was known (or there is none to
// fit: full screen).
bool fitOnDesktop(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return true;
  SDL_Rect usable;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return false;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right <= 0)
    return false;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const DesktopFit fit = DesktopFit::of(width, height, {usable.x, usable.y, usable.w, usable.h},
                                        {top, left, bottom, right});
  if (fit.changed) {
    SDL_SetWindowSize(window, fit.window.width, fit.window.height);
    SDL_SetWindowPosition(window, fit.window.x, fit.window.y);
    log::debug("window: " + std::to_string(width) + "x" + std::to_string(height) +
               " does not fit on the desktop with its frame; shown at " +
               std::to_string(fit.window.width) + "x" + std::to_string(fit.window.height));
  }
  return true;
}

}  // namespace

struct WindowHost::Impl {
  // Declared first so that SDL's video closes after the window and its textures.
  std::unique_ptr<SdlVideo> video;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  bool onSurface = false;  // shown on the window's own surface, with no renderer or texture
  int stageWidth = kDefaultWidth, stageHeight = kDefaultHeight;
  StageFit screen;
  double dpi = 0;
  bool running = true;
  bool paced = true;
  bool started = false;
  Uint64 lastFrame = 0;
  bool active = true;
  std::optional<SDL_FingerID> finger;  // the one finger that is the pointer
  Image frame;                         // kept from frame to frame: only what changed is drawn again
  Renderer drawer{Renderer::Cache::Pictures, Renderer::defaultThreads()};
  DamageTracker damage;
  double redrawn = 0;      // the share of the screen the last frame drew
  bool exposed = false;    // the window lost what it showed and must be shown again
  bool shown = false;      // the first frame is on the screen
  bool onDesktop = false;  // fitted on the desktop, its frame included
  FrameTimeLog frameTimes;

  Letterbox letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    return Letterbox::fit(stageWidth, stageHeight, w, h);
  }
  void setActive(bool now, const Handlers& handlers) {
    if (now == active) return;
    active = now;
    if (handlers.activation) handlers.activation(now);
  }
  void pointer(PointerPhase phase, Point windowPoint, const Handlers& handlers) {
    if (handlers.pointer) handlers.pointer(phase, letterbox().toStage(windowPoint));
  }
  void handle(const SDL_Event& e, const Handlers& handlers);
  // Draws and uploads what changed, and shows the frame when anything did; returns the share of
  // the screen redrawn.
  double present(const Stage& stage);
  void showOnTexture(const Damage& changed);
};

void WindowHost::Impl::handle(const SDL_Event& e, const Handlers& handlers) {
  switch (e.type) {
    case SDL_QUIT:
      running = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          running = false;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MOVED:
          if (!onDesktop) onDesktop = fitOnDesktop(window.get());
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (!onDesktop) onDesktop = fitOnDesktop(window.get());
          exposed = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setActive(false, handlers);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setActive(true, handlers);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL) != 0) running = false;
      if (e.key.keysym.sym == SDLK_ESCAPE &&
          (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window.get(), 0);
        exposed = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The texture's pixels may be gone: the next frame is drawn and uploaded whole.
      damage.reset();
      exposed = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Press : PointerPhase::Release,
              {static_cast<double>(e.button.x), static_cast<double>(e.button.y)}, handlers);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer(PointerPhase::Move,
              {static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)}, handlers);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.type == SDL_FINGERDOWN && !finger) finger = e.tfinger.fingerId;
      if (!finger || *finger != e.tfinger.fingerId) break;
      int w = 0, h = 0;
      SDL_GetWindowSize(window.get(), &w, &h);
      const Point at{static_cast<double>(e.tfinger.x) * w, static_cast<double>(e.tfinger.y) * h};
      const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Press
                                 : e.type == SDL_FINGERUP ? PointerPhase::Release
                                                          : PointerPhase::Move;
      if (e.type == SDL_FINGERUP) finger.reset();
      pointer(phase, at, handlers);
      break;
    }
    default:
      break;
  }
}

double WindowHost::Impl::present(const Stage& stage) {
  const Damage changed = damage.update(stage, {}, frame.width, frame.height);
  if (changed.none() && !exposed) return 0;
  drawer.draw(frame, stage, {}, changed, 0xffffffff);
  if (onSurface) {
    showOnSurface(window.get(), frame, changed.rects, exposed);
  } else {
    showOnTexture(changed);
  }
  exposed = false;
  if (!shown) {
    shown = true;
    const auto since = std::chrono::steady_clock::now() - programStart;
    log::debug(
        "window: first frame shown " +
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) +
        " ms after the start");
  }
  return changed.share();
}

void WindowHost::Impl::showOnTexture(const Damage& changed) {
  // Cairo's ARGB32 and SDL's ARGB8888 are the same 32-bit words.
  for (const PixelRect& r : changed.rects) {
    const SDL_Rect rect{r.x, r.y, r.width, r.height};
    SDL_UpdateTexture(texture.get(), &rect,
                      frame.pixels.data() + static_cast<std::ptrdiff_t>(r.y) * frame.width + r.x,
                      frame.width * 4);
  }
  exposed = false;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer.get(), &outW, &outH);
  const Letterbox box = Letterbox::fit(stageWidth, stageHeight, outW, outH);
  const Letterbox::IntRect t = box.target();
  const SDL_Rect target{t.x, t.y, t.width, t.height};
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &target);
  for (const Letterbox::Bar& bar : box.bars()) {
    const SDL_Rect from{bar.from.x, bar.from.y, bar.from.width, bar.from.height};
    const SDL_Rect to{bar.to.x, bar.to.y, bar.to.width, bar.to.height};
    SDL_RenderCopy(renderer.get(), texture.get(), &from, &to);
  }
  SDL_RenderPresent(renderer.get());
}

std::unique_ptr<WindowHost> WindowHost::open(const WindowOptions& options, std::string* error) {
  auto impl = std::make_unique<Impl>();
  // Touch events stay touch events; mouse events made from them are dropped by their id.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without a desktop session SDL's probing of every video driver only prints noise.
  const bool desktop = std::getenv("SDL_VIDEODRIVER") != nullptr ||
                       std::getenv("DISPLAY") != nullptr ||
                       std::getenv("WAYLAND_DISPLAY") != nullptr;
  const bool video = desktop && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (video) impl->video = std::make_unique<SdlVideo>();
  if (!video || !showsOnScreen(SDL_GetCurrentVideoDriver())) {
    log::debug(std::string("window: SDL video: ") + (video     ? SDL_GetCurrentVideoDriver()
                                                     : desktop ? SDL_GetError()
                                                               : "no session"));
    if (error) *error = "no display found: run with --headless, or from a desktop session";
    return nullptr;
  }

  SDL_Rect display{0, 0, kDefaultWidth, kDefaultHeight};
  SDL_GetDisplayBounds(0, &display);
  int windowWidth = kDefaultWidth, windowHeight = kDefaultHeight;
  if (options.width && options.height) {
    windowWidth = *options.width;
    windowHeight = *options.height;
  } else if (options.fullscreen) {
    windowWidth = display.w;
    windowHeight = display.h;
  }
  const StageFit fit = StageFit::onScreen(windowWidth, windowHeight, options.narrowest);
  impl->stageWidth = fit.width;
  impl->stageHeight = fit.height;
  impl->screen = fit;
  impl->paced = options.paced;

  impl->onSurface = !rendersOnGpu();
  if (impl->onSurface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  impl->window.reset(SDL_CreateWindow("Mossmend", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      windowWidth, windowHeight, flags));
  if (impl->window) impl->onDesktop = fitOnDesktop(impl->window.get());
  float ddpi = 0;
  if (options.dpi)
    impl->dpi = *options.dpi;
  else if (impl->window && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0)
    impl->dpi = ddpi / impl->letterbox().scale;
  if (impl->onSurface && impl->window && !SDL_GetWindowSurface(impl->window.get()))
    impl->onSurface = false;
  if (impl->window && !impl->onSurface)
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (impl->renderer)
    impl->texture.reset(SDL_CreateTexture(impl->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, impl->stageWidth,
                                          impl->stageHeight));
  if (!impl->texture && !impl->onSurface) {
    if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  impl->frame = Image(impl->stageWidth, impl->stageHeight);
  installCairoTextMeasurer();
  return std::make_unique<WindowHost>(Key{}, std::move(impl));
}

WindowHost::WindowHost(Key, std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowHost::~WindowHost() = default;

int WindowHost::stageWidth() const {
  return impl_->stageWidth;
}
int WindowHost::stageHeight() const {
  return impl_->stageHeight;
}
double WindowHost::dpi() const {
  return impl_->dpi;
}
bool WindowHost::fullscreen() const {
  return (SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}
StageFit WindowHost::screen() const {
  return impl_->screen;
}

void WindowHost::showError(const std::string& message) const {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mossmend", message.c_str(), impl_->window.get());
}

double WindowHost::redrawn() const {
  return impl_->redrawn;
}

void WindowHost::quit() {
  impl_->running = false;
}

void WindowHost::run(const Stage& stage, const Handlers& handlers) {
  while (step(stage, handlers)) {
  }
}

bool WindowHost::step(const Stage& stage, const Handlers& handlers) {
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  if (!impl_->started) {
    impl_->started = true;
    impl_->lastFrame = SDL_GetPerformanceCounter() - static_cast<Uint64>(kFrameSeconds * ticks);
  }
  if (!impl_->running) return false;
  const Uint64 start = SDL_GetPerformanceCounter();
  SDL_Event e;
  while (SDL_PollEvent(&e))
    impl_->handle(e, handlers);
  if (!impl_->running) return false;
  const double dt =
      impl_->paced ? std::min(static_cast<double>(start - impl_->lastFrame) / ticks, kLongestStep)
                   : kFrameSeconds;
  impl_->lastFrame = start;
  if (handlers.frame) handlers.frame(dt);
  const double redrawn = impl_->present(stage);
  impl_->redrawn = redrawn;
  // Without vsync, when the display is faster, or when nothing changed and nothing was shown,
  // the loop sleeps out the rest of the frame.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks;
  if (log::verbose()) impl_->frameTimes.add(spent, dt, redrawn);
  if (impl_->paced && spent < kFrameSeconds)
    SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
  return true;
}

}  // namespace rt
