#pragma once

#include <memory>
#include <vector>

#include "core/award_item.h"
#include "minigame/minigame_define.h"
#include "platform/scene/component.h"

struct ResultBonus;
struct DailyTrainingScheduleData;
class DailyAwardList;
class GradeEffectManage;

namespace MiniGame {

class ScorePoint;

// The window after a play: it counts the score and the day's total up, grades the play, marks the awards it cleared,
// waits for OK, shows the rewards and asks whether to play again.
class Result : public platform::Component {
 public:
  MEMBER_ENUM(State, SCORE, GRADE, CLEARLIST, WAIT, AWARD, CONTINUE, END, ALL);

  void Init(int score, int max_score, int total, bool dayChange, const std::vector<ResultBonus>& bonus,
            const std::vector<GetItem>& item);
  void Reset();
  void Exit() {}
  bool IsEnd() const { return m_end; }
  bool IsContinue() const { return m_continue; }
  State state() const { return m_state; }
  MiniGameDefine::GRADE Grade() const { return m_grade; }
  void OnClickOk();

  // The grade of a score against the day's awards: great at the silver one, good at the bronze one.
  static MiniGameDefine::GRADE GradeOf(int score, const DailyTrainingScheduleData& schedule);

  void OnStep() override;

  Ref<ScorePoint> eTotal;
  Ref<ScorePoint> eScore;
  Ref<GradeEffectManage> eEffect;
  Ref<Node> eOkButton;
  float eScrollMoveTime = 0.1f;
  float eClearIconShowTime = 0.5f;
  float eGradeShowTime = 0.8f;
  Ref<DailyAwardList> eAwardList;

 private:
  platform::Task ShowClears();
  platform::Task ScrollTo(int index);
  bool ScheduleUnchanged() const;
  void OpenAward();
  void OpenContinue();
  void OpenScheduleUpdate();

  bool m_end = false;
  bool m_continue = false;
  bool m_dayChange = false;
  bool m_dialogOpen = false;
  State m_state = State::END;
  MiniGameDefine::GRADE m_grade = MiniGameDefine::GRADE::MISS;
  float m_time = 0;
  std::vector<int> m_newClearId;
  bool m_showClearEnd = false;
  std::vector<ResultBonus> m_resultBonus;
  std::vector<GetItem> m_getItem;
  std::shared_ptr<const DailyTrainingScheduleData> m_trainingData;

  COMPONENT(Result,
            FIELDS(eTotal, eScore, eEffect, eOkButton, eScrollMoveTime, eClearIconShowTime, eGradeShowTime, eAwardList),
            HANDLERS(OnClickOk))
};

}  // namespace MiniGame
