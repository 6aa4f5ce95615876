#pragma once

#include <string>
#include <vector>

#include "platform/base/easing.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Shows a number changing: the difference flies into its label or out of it, and the label flashes.
class ScoreChangeEffect : public platform::Component {
 public:
  struct EffectSetting {
    MEMBER_ENUM(Type, ADD, SUB, NUM);

    Type e_EffetType = Type::ADD;
    Color e_EffectFontColor = Color::FromBytes(0, 100, 255);
    Color e_EffectFontOutlineColor = Color::FromBytes(165, 200, 255);
    float e_TextWaitTime = 0.3f;  // Of the fade.
    float e_TextAnimTime = 0.5f;  // Of the flight.
    // The far end of the flight.
    Vec3 e_TextPos{30, 17, 0};
    Vec3 e_TextAnimScale{4, 4, 1};
    platform::Ease e_TextScaleEase = platform::Ease::InQuad;
    platform::Ease e_TextMoveEase = platform::Ease::Linear;
    platform::Ease e_TextAlphaEase = platform::Ease::InQuad;

    RECORD(EffectSetting,
           OPTIONAL(e_EffetType, e_EffectFontColor, e_EffectFontOutlineColor, e_TextWaitTime, e_TextAnimTime, e_TextPos,
                    e_TextAnimScale, e_TextScaleEase, e_TextMoveEase, e_TextAlphaEase))
  };

  // The label shows the old value when this is called. False when nothing was started.
  bool EffectStart(int point, int prev_point, int effect_id);
  bool IsEffectEnd() const { return !m_isPlayEffect; }
  void OnDisable() override;

  Ref<platform::Text> e_Target;
  std::string e_TextFormat;  // A text key with {0}.
  std::vector<EffectSetting> e_EffectSettings;

 private:
  Task Increase(EffectSetting setting, int point, int difference);
  Task Decrease(EffectSetting setting, int point, int difference);
  Task Flash();
  void Pulse() const;
  Task Retire(Ref<Node> copy);
  Ref<platform::Text> CopyLabel();
  Ref<platform::Text> ShowDifference(const EffectSetting& setting, int difference);
  void ShowPoint(int point);

  int m_point = 0;
  bool m_isPlayEffect = false;
  std::vector<Ref<Node>> m_textObjectList;

  COMPONENT(ScoreChangeEffect, FIELDS(e_Target, e_TextFormat, e_EffectSettings))
};
