/*
 * Plays out the window shown after a daily training run, as a state machine stepped once per
 * OnStep. Init fills the counters and the award list and works out the grade. The steps then wait
 * for the counters, show the grade, walk through the newly cleared awards and enable OK. From
 * there the rewards dialog, if there is anything to give, and the question about another play
 * decide the outcome, left in m_continue or m_end. Init appends to the list of newly cleared rows,
 * so Reset has to run between two plays.
 */
#include "minigame/minigame_result.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "minigame/minigame_hud.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"
#include "training/daily_award_list.h"
#include "training/training_messages.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"

namespace MiniGame {

REGISTER_COMPONENT(MiniGame::Result);

namespace {

using Award = DailyTrainingAward;
using platform::TextAlign;

}  // namespace

// Only the silver and bronze awards count, so the window never shows excellent.
MiniGameDefine::GRADE Result::GradeOf(int score, const DailyTrainingScheduleData& schedule) {
  // Silver is tested before bronze because a high score reaches both. With bronze at 100 and
  // silver at 300, a score of 350 gives GREAT, 150 gives GOOD and 99 gives MISS; meeting the count
  // exactly is enough.
  const auto awards = schedule.OpenAwards();
  const auto reaches = [&](Award::AwardType type) {
    return std::ranges::any_of(awards, [&](const Award& award) {
      return award.daily_training_award_type == type && score >= award.point_cnt;
    });
  };
  if (reaches(Award::AwardType::SILVER)) return MiniGameDefine::GRADE::GREAT;
  if (reaches(Award::AwardType::BRONZE)) return MiniGameDefine::GRADE::GOOD;
  return MiniGameDefine::GRADE::MISS;
}

void Result::Init(int score, int max_score, int total, bool dayChange, const std::vector<ResultBonus>& bonus,
                  const std::vector<GetItem>& item) {
  if (eTotal) eTotal->node()->SetActive(true), eTotal->AddPoint(total);
  if (eScore) eScore->node()->SetActive(true), eScore->AddPoint(score);
  if (eEffect) eEffect->node()->SetActive(true);
  if (eOkButton) eOkButton->SetActive(false);
  m_state = State::SCORE;
  m_end = m_continue = false;
  m_dayChange = dayChange;
  if (eAwardList) {
    // Both scores must be in the list before it is built, and the schedule is read back from it
    // only afterwards.
    eAwardList->e_NowScore = max_score;
    eAwardList->e_TotalScore = total;
    eAwardList->BuidPrizeList();
    m_trainingData = eAwardList->TrainingData();
  }
  m_resultBonus = bonus;
  m_getItem = item;
  // Without a schedule there is no grade to work out and no row to mark, but the state is already
  // SCORE, so the window still runs. ScheduleUnchanged() is then false, and a Yes to another play
  // ends in the schedule notice.
  if (!m_trainingData) return;
  m_grade = GradeOf(eScore ? eScore->Target() : score, *m_trainingData);
  const auto awards = m_trainingData->OpenAwards();
  if (eAwardList) {
    for (size_t index = 0; index < awards.size(); ++index) {
      const int kind = static_cast<int>(awards[index].daily_training_award_type);
      // Award types 1 to 7 map to flags 0 to 6; the range check keeps other types from indexing
      // outside them.
      if (kind >= 1 && kind <= 7 && GameStateManager::mDailyTrainingClearFlag[size_t(kind - 1)])
        eAwardList->ClearDisp(static_cast<int>(index), true);
    }
  }
  // Runs after the flag pass, so a row found in both ends up with false here and gets its clear
  // animation later in ShowClears.
  for (const ResultBonus& cleared : m_resultBonus) {
    const auto found = std::ranges::find_if(awards, [&](const Award& award) {
      return static_cast<int>(award.daily_training_award_type) == cleared.daily_training_award_type;
    });
    if (found == awards.end()) continue;
    const int index = static_cast<int>(found - awards.begin());
    // Stores the position in OpenAwards(), not the award type. The same number addresses the
    // list's rows, so both must keep the same order.
    m_newClearId.push_back(index);
    if (eAwardList) eAwardList->ClearDisp(index, false);
  }
}

void Result::Reset() {
  if (eTotal) eTotal->Reset();
  if (eScore) eScore->Reset();
  if (eEffect) eEffect->ResetEffect(MiniGameDefine::GRADE::ALL);
  m_resultBonus.clear();
  m_getItem.clear();
  m_trainingData = nullptr;
  m_newClearId.clear();
  m_dialogOpen = false;
  if (eAwardList) eAwardList->DeletePrizeList();
}

void Result::OnStep() {
  switch (m_state) {
    case State::SCORE:
      // A missing counter counts as finished, otherwise the window would stay in this state.
      if ((!eTotal || eTotal->AnimEnd()) && (!eScore || eScore->AnimEnd())) {
        if (eEffect) eEffect->StartEffect(m_grade);
        m_time = eGradeShowTime;
        m_state = State::GRADE;
      }
      break;
    case State::GRADE:
      m_time -= platform::Time::Delta();
      if (m_time < 0) {
        StartTask(ShowClears());
        m_state = State::CLEARLIST;
      }
      break;
    case State::CLEARLIST:
      if (m_showClearEnd) {
        if (eOkButton) eOkButton->SetActive(true);
        m_state = State::WAIT;
      }
      break;
    case State::AWARD:
      // Called on every step while the state lasts, so a dialog that cannot open yet is simply
      // tried again on the next one.
      OpenAward();
      break;
    case State::CONTINUE:
      OpenContinue();
      break;
    default:
      break;
  }
}

platform::Task Result::ShowClears() {
  m_showClearEnd = false;
  // Loops over a copy, because Reset may clear m_newClearId while the task is suspended between
  // rows.
  for (const int index : std::vector(m_newClearId)) {
    co_await ScrollTo(index);
    if (eAwardList) eAwardList->StartClearAnim(index);
    co_await platform::Seconds(eClearIconShowTime);
  }
  m_showClearEnd = true;
}

// Moves the list just far enough that the row is inside its view.
platform::Task Result::ScrollTo(int index) {
  if (!eAwardList || !eAwardList->e_ScrollRect || !eAwardList->e_ViewObject) co_return;
  const int rows = eAwardList->PrizeNum();
  // Short lists stay where they are, which also keeps an empty list from dividing by zero below.
  if (rows <= 3) co_return;
  const Ref<Node> content = eAwardList->e_ViewObject;
  const float height = content->size().y, mask = eAwardList->e_ScrollRect->node()->size().y;
  const float top = height * static_cast<float>(index) / static_cast<float>(rows);
  const float bottom = height * static_cast<float>(index + 1) / static_cast<float>(rows);
  const Vec2 start = content->anchored_position();
  if (start.y < top && bottom < start.y + mask) co_return;
  // Puts the row's lower edge on the lower edge of the view. With 6 rows in a height of 600 and a
  // view of 300, row 4 spans 400 to 500, so the content moves to 200.
  const float goal = bottom - mask;
  for (float elapsed = 0;; elapsed += platform::Time::Delta()) {
    // A move time of zero or less jumps straight to the goal instead of dividing by it; the cap at
    // 1 makes the last frame land exactly on the goal.
    const float fraction = eScrollMoveTime > 0 ? std::min(elapsed / eScrollMoveTime, 1.f) : 1.f;
    content->SetAnchoredPosition({start.x, start.y + (goal - start.y) * fraction});
    if (fraction >= 1) co_return;
    co_await platform::NextFrame();
  }
}

// OK counts only while the window waits for it, so a second press cannot replay the rewards.
void Result::OnClickOk() {
  if (m_state != State::WAIT) return;
  Sound::PlayDecideSE();
  if (eOkButton) eOkButton->SetActive(false);
  const bool rewards =
      std::ranges::any_of(m_resultBonus, [](const ResultBonus& b) { return !b.result_bonus_items.empty(); }) ||
      !m_getItem.empty();
  m_state = rewards ? State::AWARD : State::CONTINUE;
}

bool Result::ScheduleUnchanged() const {
  // The time window is checked at each call, so a schedule that runs out while a dialog is open is
  // noticed when the dialog closes.
  return !m_dayChange && m_trainingData &&
         GameStateManager::IsWithinTheTime(m_trainingData->time_zone_type, m_trainingData->start_at,
                                           m_trainingData->end_at);
}

void Result::OpenAward() {
  const auto dialogs = DialogManager::GetInstance();
  if (m_dialogOpen || !dialogs || dialogs->IsExistDialogAll()) return;
  std::vector<AwardParam> rewards;
  for (const ResultBonus& bonus : m_resultBonus) {
    for (const AwardItem& item : bonus.result_bonus_items) rewards.push_back({item});
  }
  for (const GetItem& item : m_getItem) rewards.push_back({{item.target_type, item.target_value, item.cnt}});
  // The state stays AWARD while the dialog is up, so this flag stops the next step from opening a
  // second one.
  m_dialogOpen = true;
  dialogs->CallAwardDialog(TextDataManager::Change("MSG_AWARD_T_TITLE"), TextDataManager::Change("MSG_DAILY_D_AWARD"),
                           rewards, Bind([this](Ref<Dialog>, int) {
                             m_dialogOpen = false;
                             if (ScheduleUnchanged()) {
                               m_state = State::CONTINUE;
                             } else {
                               // Leaving AWARD stops OnStep from opening anything more, while
                               // m_end waits until the player has closed the notice.
                               m_state = State::END;
                               OpenScheduleUpdate();
                             }
                           }));
}

void Result::OpenContinue() {
  const auto dialogs = DialogManager::GetInstance();
  if (m_dialogOpen || !dialogs || dialogs->IsExistDialogAll()) return;
  m_dialogOpen = true;
  dialogs->CallAppliDialogBase(TextDataManager::Change("MSG_DAILY_D_CONTINUE"), BaseDialog::ButtonType::YesNoClose,
                               Bind([this](Ref<Dialog>, int result) {
                                 m_dialogOpen = false;
                                 m_state = State::END;
                                 // Any answer but Yes, closing the dialog included, ends the
                                 // session.
                                 if (result != static_cast<int>(BaseDialog::Result::Yes)) {
                                   Exit();
                                   m_end = true;
                                 } else if (ScheduleUnchanged()) {
                                   m_continue = true;
                                 } else {
                                   OpenScheduleUpdate();
                                 }
                               }),
                               true, {}, false, TextAlign::Top);
}

void Result::OpenScheduleUpdate() {
  const auto dialogs = DialogManager::GetInstance();
  // With no dialog manager there is no button press to wait for, so the end is reported at once.
  if (!dialogs) {
    m_end = true;
    return;
  }
  dialogs->CallAppliDialogBase(TextDataManager::Change("MSG_DAILY_D_SCHEDULEUPDATE"), BaseDialog::ButtonType::Ok,
                               Bind([this](Ref<Dialog>, int) {
                                 m_end = true;
                                 m_state = State::END;
                               }),
                               true, {}, false, TextAlign::Top);
}

}  // namespace MiniGame
