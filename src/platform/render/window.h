#pragma once

#include <functional>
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

  // Hands the context to a thread of its own that calls `step` until it returns false or the context is taken back,
  // while this thread goes on without drawing: for work that would stall frames, done while the screen stands still.
  // False, with nothing started, when the context cannot change threads or is lent already.
  static bool Lend(std::function<bool()> step);
  // Whether the context is with that thread still; once it is done, it is taken back.
  static bool Lent();
  // Asks that thread to stop after its step in hand. Whether the context is with it still.
  static bool AskBack();
  // Waits for that thread to stop after its step in hand. Drawing on this thread takes the context back so.
  static void TakeBack();
};

}  // namespace platform
