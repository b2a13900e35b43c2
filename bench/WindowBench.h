#pragma once

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/host/StageHost.h"
#include "runtime/window/WindowHost.h"

// The game's own window, for timing the frames a player sees. It is the real WindowHost on SDL's
// dummy video driver (no display needed), so a frame is what the window does: its events (the
// pointer below arrives as SDL mouse events and is mapped through the letterbox), the frame on
// 60 Hz clock, the damage found, the renderer with its caches and bands, and the copy of what
// changed into the window's surface, or the upload to its texture where SDL draws on a graphics
// card. Frames run back to back, unpaced, each told that a 60th of a second passed, so the game
// moves as far per frame as on the screen.
//
//   WindowBench window(1920, 1080);
//   auto host = gameBenchStage("care", window.stageWidth(), window.stageHeight());
//   window.attach(*host);    // host->runFrames(n), tap(...) now run window frames
//   window.move({x, y});     // delivered by the next frame
//   window.frame();
class WindowBench {
 public:
  // As the game opens it: a window of this size, with the game's narrowest stage shape.
  static constexpr double kNarrowestStage = 4.0 / 3.0;
  static constexpr double kDpi = 132;

  WindowBench(int width, int height) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window_ = rt::WindowHost::open({.width = width,
                                    .height = height,
                                    .dpi = kDpi,
                                    .fullscreen = false,
                                    .narrowest = kNarrowestStage,
                                    .paced = false},
                                   &error);
    if (!window_) throw std::runtime_error(error);
  }

  int stageWidth() const { return window_->stageWidth(); }
  int stageHeight() const { return window_->stageHeight(); }
  rt::WindowHost& window() { return *window_; }

  // From now on every frame the host runs is a window frame, as in the game's own window. The
  // host must not run a frame once this is gone.
  void attach(rt::StageHost& host) {
    host_ = &host;
    host.setScreen(window_->screen());
    rt::FrameLoop& loop = host.loop();
    handlers_ = {.pointer =
                     [&loop](rt::PointerPhase phase, rt::Point p) {
                       switch (phase) {
                         case rt::PointerPhase::Press:
                           loop.queuePress(p);
                           break;
                         case rt::PointerPhase::Move:
                           loop.queueMove(p);
                           break;
                         case rt::PointerPhase::Release:
                           loop.queueRelease(p);
                           break;
                       }
                     },
                 .activation = [&loop](bool active) { loop.queueActivation(active); },
                 .frame = [&loop](double seconds) { loop.runFrame(seconds); }};
    host.setFrameRunner([this](rt::FrameLoop&) {
      if (!window_->step(*host_->stage(), handlers_)) throw std::runtime_error("the window closed");
    });
  }

  // Runs one window frame of the attached host; returns its real time in seconds.
  double frame() {
    const auto start = std::chrono::steady_clock::now();
    host_->runFrames(1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // The share of the screen the last frame redrew.
  double redrawn() const { return window_->redrawn(); }

  // A mouse with its left button, in window pixels; each event waits for the next frame.
  void press(rt::Point p) { button(SDL_MOUSEBUTTONDOWN, p); }
  void release(rt::Point p) { button(SDL_MOUSEBUTTONUP, p); }
  void move(rt::Point p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = static_cast<Sint32>(std::lround(p.x));
    e.motion.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&e);
  }

 private:
  void button(Uint32 type, rt::Point p) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(p.x));
    e.button.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&e);
  }

  std::unique_ptr<rt::WindowHost> window_;
  rt::WindowHost::Handlers handlers_;
  rt::StageHost* host_ = nullptr;
};
