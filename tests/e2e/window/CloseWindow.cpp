/*
 * Sends a close request to a window over a short-lived X connection of its own. True means the
 * request was sent, not that the window has closed; false means the display could not be opened.
 */
#include "CloseWindow.h"

#include <X11/Xlib.h>

#include <memory>

bool askToClose(const std::string& display, unsigned long window) {
  std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(display.c_str()), XCloseDisplay);
  if (!x) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.get(), window, False, NoEventMask, &e);
  XFlush(x.get());
  return true;
}
