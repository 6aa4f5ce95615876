/*
 * Holds the surface size in two variables shared by the whole program, starting at the reference
 * size; the getters read them afresh at each call.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace platform {
namespace {

int screen_width = Screen::kReferenceWidth;
int screen_height = Screen::kReferenceHeight;

}  // namespace

int Screen::Width() { return screen_width; }
int Screen::Height() { return screen_height; }
Vec2 Screen::Size() { return Vec2(screen_width, screen_height); }
Rect Screen::SafeArea() { return {0, 0, Size().x, Size().y}; }

void Screen::SetSize(int width, int height) {
  // Zero or negative sizes become 1, so dividing by either stays defined.
  screen_width = std::max(width, 1);
  screen_height = std::max(height, 1);
}

}  // namespace platform
