#pragma once

#include <string>

// Sends the window what a window manager's close button sends (WM_DELETE_WINDOW).
bool askToClose(const std::string& display, unsigned long window);
