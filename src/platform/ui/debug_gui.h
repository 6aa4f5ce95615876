#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class DrawList;

// A developer's overlay, drawn in immediate mode above everything else. Unlike the rest of the UI, its rectangles count
// from the upper left corner of the screen, with y down.
class DebugGui : public Component {
 public:
  // Once a frame while the component is live. Only from here can the controls below be called.
  virtual void OnGui() = 0;

  void OnEnable() override;
  void OnDisable() override;

  // What the last pass drew.
  static DrawList Paint();

  // A button of the last pass: its text and its place in pixels, from the upper left corner with y down.
  struct Pressable {
    std::string text;
    Rect rect;
  };
  static std::vector<Pressable> Buttons();

 protected:
  // For the rest of this call: pixels to the unit (1 at first), and the text's size in units (13 at first).
  static void SetGuiScale(float scale);
  static void SetGuiTextSize(float size);

  static void Box(const Rect& rect, const Color& color);
  static void Label(const Rect& rect, const std::string& text);
  static bool Button(const Rect& rect, const std::string& text);
  // These return the new value.
  static bool Toggle(const Rect& rect, bool on, const std::string& text);
  static float Slider(const Rect& rect, float value, float min, float max);
  static int SelectionGrid(const Rect& rect, int selected, const std::vector<std::string>& texts, int columns);
};

}  // namespace platform
