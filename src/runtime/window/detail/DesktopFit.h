#pragma once

namespace rt {

// Where a window goes so that all of it, its frame included, shows on the desktop: a window asked
// for as large as the screen (1024x768 on a 1024x768 monitor) would otherwise leave its last rows
// under the screen's edge once the title bar pushes it down. Too large, it shrinks keeping its
// shape (the game is letterboxed into it) and is centred in the room the desktop leaves.
struct DesktopFit {
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
  };

  Rect window;  // the window's inside, in desktop pixels
  bool changed = false;

  // usable: the desktop less its panels. A desktop or border that says nothing sensible
  // (no room at all) leaves the window as asked.
  static DesktopFit of(int width, int height, const Rect& usable, const Borders& borders);
};

}  // namespace rt
