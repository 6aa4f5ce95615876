/*
 * Each text in eText is reported under the name at the same index of mName, so the two must keep
 * the same order.
 */
#pragma once

#include <array>

#include "platform/scene/component.h"

namespace platform {
class Text;
}

// Reports, once a second, how much room ten sample texts take.
class TestFontSize : public platform::Component {
 public:
  static constexpr int TEXT_PATTERN_NUM = 10;

  void OnStep() override;

 private:
  static constexpr std::array<const char*, TEXT_PATTERN_NUM> mName = {
      "Text_20half", "Text_20",     "Text_26half", "Text_26",     "Text_30half",
      "Text_30",     "Text_36half", "Text_36",     "Text_40half", "Text_40"};

  std::array<Ref<platform::Text>, TEXT_PATTERN_NUM> eText;
  Ref<platform::Text> eDrawText;
  // Seconds left until the next report; 0 makes the first step report at once.
  float mUpdateTime = 0;

  COMPONENT(TestFontSize, FIELDS(eText, eDrawText))
};
