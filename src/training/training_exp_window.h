#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// What a planned training would do for a footballer: the experience it gives, his level now and the level it would
// bring him to, and how full his present level is before and after. It shows the state at once.
class TrainingExpWindow : public platform::Component {
 public:
  void SetExpWindowValue(int64_t playerid, int expval);
  virtual void UpdateExpWindow();
  int64_t PlayerId() const { return e_PlayerId; }
  int UpLevel() const { return m_UpLevel; }

  void OnWake() override;

  Ref<platform::Text> e_SubTitle, e_ExpText, e_LevelText, e_LevelUpText, e_LevelArrow;
  Ref<Node> e_ExpGuageBase;
  Ref<platform::Image> e_ExpGuageNow, e_ExpGuageUp;

 protected:
  int64_t e_PlayerId = 0;
  int m_GetExp = 0;
  int m_UpLevel = 0;

  COMPONENT(TrainingExpWindow, OPTIONAL(e_SubTitle, e_ExpText, e_LevelText, e_LevelUpText, e_LevelArrow, e_ExpGuageBase,
                                        e_ExpGuageNow, e_ExpGuageUp))
};
