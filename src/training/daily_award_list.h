#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct DailyTrainingScheduleData;

// One prize of the day: its medal, the score it asks, what it gives, and the mark once it is cleared.
class DailyAwardPrizePanel : public platform::Component {
 public:
  enum class AnimType { NORMAL, IN, WAIT, NUM };
  // The clear mark's animation states, by `AnimType`.
  static constexpr std::array<const char*, 3> m_animTrigger = {"Normal", "ClearCheckIn", "ClearCheckWait"};

  // Shows medal `no` (a `DailyAwardList::IconType`) and hides the others; INVALID hides all.
  void SetPrizeIconNo(int no);
  // Each leaves its text as it is for none.
  void SetScoreText(const std::optional<std::string>& text);
  void SetAwardText(const std::optional<std::string>& text);
  void SetDispClearIcon(bool shown);
  // Plays the clear mark's state for `type`, when its animation has one.
  void SetAnimTriggerClearIcon(AnimType type);

  // Gold, silver, copper and blue, in that order.
  std::vector<Ref<Node>> e_PrizeIcon;
  Ref<platform::Text> e_AwardText, e_ScoreText;
  Ref<Node> e_ClearIcon;
  Ref<platform::Animator> e_ClearAnimator;

  COMPONENT(DailyAwardPrizePanel, FIELDS(e_PrizeIcon, e_AwardText, e_ScoreText, e_ClearIcon), OPTIONAL(e_ClearAnimator))
};

// Today's training awards, one row each: what score it asks, what it gives, and a mark once it is cleared.
class DailyAwardList : public platform::Component {
 public:
  // The medal of each panel, by award kind.
  enum IconType { INVALID = -1, GOLD, SILVER, COPPER, BLUE, NUM };
  static constexpr std::array<int, 8> m_prizeIconType_id = {-1, 2, 1, 0, 3, 3, 3, 3};

  // Picks the schedule of today's game day and makes its rows.
  void BuidPrizeList();
  // A reward's name as the list shows it, with the campaigns' higher coach rank and larger count.
  static std::string GetItemName(int target_type, int target_value, int target_cnt, int addup, int rankup);
  void DeletePrizeList();
  std::shared_ptr<const DailyTrainingScheduleData> TrainingData() const { return m_trainingData; }
  int PrizeNum() const { return static_cast<int>(m_PrizeList.size()); }
  // The award rows of the day, shown or not: a hidden hurdle still counts towards scrolling.
  int m_PrizeNum = 0;
  // Every row shown is cleared; an empty list counts as complete.
  bool IsComplete() const { return PrizeNum() == m_CrearCnt; }
  void ClearDisp(int index, bool shown);
  void StartClearAnim(int index);

  // The schedule of the game day that runs now: the weekday's open row that started last.
  static std::shared_ptr<const DailyTrainingScheduleData> TodaysSchedule();

  int e_NowScore = 0;
  int e_TotalScore = 0;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_ViewObject;
  Ref<Node> e_RowTemplate;
  Ref<Node> e_Empty;
  Ref<Node> e_ScrollBarObject, e_ShadowUpObject, e_ShadowDownObject;

 private:
  Ref<DailyAwardPrizePanel> Panel(int index) const;

  std::vector<Ref<Node>> m_PrizeList;
  int m_CrearCnt = 0;
  std::shared_ptr<const DailyTrainingScheduleData> m_trainingData;

  COMPONENT(DailyAwardList, FIELDS(e_ScrollRect, e_ViewObject, e_RowTemplate),
            OPTIONAL(e_Empty, e_ScrollBarObject, e_ShadowUpObject, e_ShadowDownObject))
};
