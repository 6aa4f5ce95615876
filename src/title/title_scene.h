#pragma once

#include "core/scene_base.h"

// The title screen and the start-up chain behind it.
class TitleScene : public SceneBase {
 public:
  MEMBER_ENUM(State, LOGO_HV, CHANGE_LANGUAGE, LOADING, LANGUAGE, MST_DOWNLOAD, TITLE, START_DETECTING_PROMO_ITEMS,
              DETECTING_PROMO_ITEMS, AFTER_START_BTN, AFTER_NEWS_BTN, AFTER_RE_DOWNLOAD_BTN, AFTER_SUPPORT_BTN,
              AFTER_DEVICE_CHANGE_BTN, AFTER_DIVISION_CHANGE_BTN);

  void ResetState(State state, bool isDelete);

  void OnWake() override;
  void init() override;

  static inline bool IsOpeningEnd = false;
};
