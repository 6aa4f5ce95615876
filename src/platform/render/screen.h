#pragma once

#include "platform/base/math.h"

namespace platform {

// The surface that the game draws on, in pixels from its lower left corner.
class Screen {
 public:
  static constexpr int kReferenceWidth = 1334;
  static constexpr int kReferenceHeight = 750;

  static int Width();
  static int Height();
  static Vec2 Size();
  // The part that no notch or system bar covers: all of it on a desktop.
  static Rect SafeArea();

  // The window calls this when it is resized; without a window anybody may.
  static void SetSize(int width, int height);
};

}  // namespace platform
