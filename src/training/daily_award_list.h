#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct DailyTrainingScheduleData;

// Today's training awards, one row each: what score it asks, what it gives, and a mark once it is cleared.
class DailyAwardList : public platform::Component {
 public:
  // Picks the schedule of today's game day and makes its rows.
  void BuidPrizeList();
  void DeletePrizeList();
  std::shared_ptr<const DailyTrainingScheduleData> TrainingData() const { return m_trainingData; }
  int PrizeNum() const { return static_cast<int>(m_rows.size()); }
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

 private:
  std::vector<Ref<Node>> m_rows;
  int m_CrearCnt = 0;
  std::shared_ptr<const DailyTrainingScheduleData> m_trainingData;

  COMPONENT(DailyAwardList, FIELDS(e_ScrollRect, e_ViewObject, e_RowTemplate), OPTIONAL(e_Empty))
};
