/*
 * Declares the panel that stands for one item in the coach list. Its owner fills in the list
 * number and item id and hands over a callback, and a click reports those two values back through
 * it.
 */
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class LockButton;

// One coach unit of the coaching's item list: its icon, and the number it was chosen as.
class CoachingItemPanelInfo : public platform::Component {
 public:
  using buttonEvent = std::function<void(int listno, int itemid)>;

  static constexpr std::string_view RESOURCE_DIR = "Scene/Coaching/sprite/";
  // Entry 0 is a filler, so that a choice number is its own index: 1 gives "CoachCheckNum_01" and
  // 10 the last entry. SetButtonStatus turns away numbers outside 1 to 10 before it reads the
  // table.
  static constexpr std::array<std::string_view, 11> m_numberTexture = {"",
                                                                       "CoachCheckNum_01",
                                                                       "CoachCheckNum_02",
                                                                       "CoachCheckNum_03",
                                                                       "CoachCheckNum_04",
                                                                       "CoachCheckNum_05",
                                                                       "CoachCheckNum_06",
                                                                       "CoachCheckNum_07",
                                                                       "CoachCheckNum_08",
                                                                       "CoachCheckNum_09",
                                                                       "CoachCheckNum_10"};

  void SetButtonStatus(bool flag, int no);
  void LockButtonStatus(bool lock);
  void OnClickButton();
  void SetButtonEvent(buttonEvent event) { m_button_event = std::move(event); }
  void SetPos(float x, float y);

  Ref<platform::RawImage> eRawImage;
  Ref<Node> eCheckmark;
  Ref<platform::RawImage> eSelectNumImage;
  Ref<platform::Button> eButton;
  int eListNo = 0;
  int eSelectedNum = 0;
  int eItemId = 0;

 private:
  // May be empty: OnClickButton tests it first, so a click before SetButtonEvent does nothing.
  buttonEvent m_button_event;

  // The optional references are tested before each use, but LockButtonStatus uses eButton without
  // a test, so it has to be set.
  COMPONENT(CoachingItemPanelInfo, FIELDS(eButton), OPTIONAL(eRawImage, eCheckmark, eSelectNumImage),
            HANDLERS(OnClickButton))
};
