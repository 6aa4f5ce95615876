// The reward icons of the login-bonus window, and the panels that arrange them.
#pragma once

#include <vector>

#include "api/login_bonus_records.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "platform/ui/text.h"

class LeagueItemFrame;

namespace Login {

// One reward, with the stamp of those that have been received.
class BonusItem : public platform::Component {
 public:
  void Init(const LoginItem& reward, bool visible, bool anime, bool immediate);
  // Where it shows the reward's picture.
  Ref<platform::RawImage> Picture() const;
  void OnStep() override;

 private:
  void ShowStamp();

  Ref<LeagueItemFrame> eFrame;
  Ref<Node> eAnimator;
  float eDelayTime = 1;
  float m_delay_time = 0;
  bool m_visible = false, m_anime = false;

  COMPONENT(BonusItem, FIELDS(eFrame, eAnimator, eDelayTime))
};

// Rewards in one or two even rows.
class BonusRows : public platform::Component {
 public:
  static constexpr int LAYOUT_NUM = 2;

  void Clear();
  // Where each reward's picture is shown, as the rewards are copied from one pattern.
  Ref<platform::RawImage> RewardPicture() const;

 protected:
  void Fill(const std::vector<LoginItem>& items, bool immediate);

  std::vector<Ref<Node>> eSubLayout;
  Ref<Node> eBonusItem;
  int eNextLineThreshold = 5;

  COMPONENT(BonusRows, FIELDS(eSubLayout, eBonusItem, eNextLineThreshold))
};

class ComebackBonus : public BonusRows {
 public:
  void Init(bool immediate);
  // The rewards that it shows.
  static std::vector<LoginItem> Rewards();

  COMPONENT(ComebackBonus)
};

class ContinuesBonus : public BonusRows {
 public:
  void Init(int index, bool immediate);
  // The streak bonus at that place; null past the last.
  static const LoginBonusContinue* Bonus(int index);

 private:
  Ref<platform::Text> eContinuesText;

  COMPONENT(ContinuesBonus, FIELDS(eContinuesText))
};

class DailyBonus : public platform::Component {
 public:
  void Init(const LoginBonusDaily& day, int number, bool today, bool visible, bool anime, bool immediate);
  Ref<platform::RawImage> RewardPicture() const;

 private:
  Ref<Node> eLayout, eBonusItem, eTodayMark;
  Ref<platform::Text> eDayText;
  platform::Color eTodayColor;
  int eBonusItemCount = 2;

  COMPONENT(DailyBonus, FIELDS(eLayout, eBonusItem, eTodayMark, eDayText, eTodayColor, eBonusItemCount))
};

// The five-day cycle.
class NormalBonus : public platform::Component {
 public:
  void Init(bool immediate);
  // The days of the cycle, each with its rewards.
  static std::vector<LoginBonusDaily> Days();
  Ref<platform::RawImage> RewardPicture() const;
  void Clear();

 private:
  Ref<Node> eLayout, eDailyBonus;

  COMPONENT(NormalBonus, FIELDS(eLayout, eDailyBonus))
};

}  // namespace Login
