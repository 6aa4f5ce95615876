#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class RemainingTime;

// A pop-up under one of the header's gauges. It closes by itself, at a touch anywhere but on that gauge, or at the
// back key: while it shows it stands on top of the back key's stack, so that the key closes it before it acts for the
// screen beneath.
class SmallWindow : public platform::Component {
 public:
  static constexpr float CLOSE_TIME_NUM = 5;

  void CloseView() { node()->SetActive(false); }
  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 protected:
  void Show();

 private:
  Ref<Node> eTouchArea;
  float m_timer = 0;

  COMPONENT(SmallWindow, FIELDS(eTouchArea))
};

// How far the club is towards its next level.
class SmallWindowClubLv : public SmallWindow {
 public:
  void OpenView();

 private:
  Ref<platform::Text> eTextPercent, eTextLvUpPoint;
  Ref<platform::Image> eLvGageFront;

  COMPONENT(SmallWindowClubLv, FIELDS(eTextPercent, eTextLvUpPoint, eLvGageFront))
};

// When the match points come back.
class SmallWindowCost : public SmallWindow {
 public:
  enum class CostType { TRAINING, GAME };

  void OpenView(CostType type);
  void OnStep() override;

 private:
  void ShowTimes();

  Ref<RemainingTime> eAllRecoverRemainTime, eOneRecoverRemainTime;
  CostType m_type = CostType::GAME;

  COMPONENT(SmallWindowCost, FIELDS(eAllRecoverRemainTime, eOneRecoverRemainTime))
};
