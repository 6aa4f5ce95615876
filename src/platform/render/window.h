#pragma once

#include <string>

#include "platform/base/math.h"

namespace platform {

// The process's one window and its OpenGL ES 3 context, which last until the process ends.
class Window {
 public:
  // Shows a resizable window. Throws one clear line when there is no display.
  static void Open(const std::string& title, int width, int height);
  // Without a window, makes a context that needs no display.
  static void EnsureContext();
  static bool IsOpen();

  // Passes the size of the window's surface on to `Screen`.
  static void SyncScreenSize();
  // Between the window system's points (from the upper left) and screen pixels (from the lower left).
  static Vec2 ToScreen(Vec2 window_point);
  static Vec2 FromScreen(Vec2 screen_point);
  static void Present();
};

}  // namespace platform
