#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct DailyTrainingScheduleData;

// Today's training awards, one row each: what score it asks, what it gives, and a mark once it is cleared.
class DailyAwardList : public platform::Component {
 public:
  // The medal of each panel, by award kind.
  enum IconType { INVALID = -1, GOLD, SILVER, COPPER, BLUE, NUM };
  static constexpr std::array<int, 8> m_prizeIconType_id = {-1, 2, 1, 0, 3, 3, 3, 3};
  static constexpr std::array<const char*, NUM> kIconNames = {"Gold", "Silver", "Copper", "Blue"};

  // Picks the schedule of today's game day and makes its rows.
  void BuidPrizeList();
  // A reward's name as the list shows it, with the campaigns' higher coach rank and larger count.
  static std::string GetItemName(int target_type, int target_value, int target_cnt, int addup, int rankup);
  // Shows icon `no` of a panel and hides the others; INVALID hides all.
  static void SetPrizeIconNo(const Ref<Node>& panel, int no);
  void DeletePrizeList();
  std::shared_ptr<const DailyTrainingScheduleData> TrainingData() const { return m_trainingData; }
  int PrizeNum() const { return static_cast<int>(m_rows.size()); }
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
  std::vector<Ref<Node>> m_rows;
  int m_CrearCnt = 0;
  std::shared_ptr<const DailyTrainingScheduleData> m_trainingData;

  COMPONENT(DailyAwardList, FIELDS(e_ScrollRect, e_ViewObject, e_RowTemplate),
            OPTIONAL(e_Empty, e_ScrollBarObject, e_ShadowUpObject, e_ShadowDownObject))
};
