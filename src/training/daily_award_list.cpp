#include "training/daily_award_list.h"

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(DailyAwardList);

namespace {

using Award = DailyTrainingAward;

std::string RewardText(const Award& award) {
  std::string text;
  for (const auto& item : award.daily_training_items) {
    const auto row = ItemDataManager::Get(item.target_value);
    if (!text.empty()) text += ", ";
    text += Utility::StringFormat("{0} ×{1}", row ? row->name : std::string(), item.cnt);
  }
  return text;
}

void SetText(const Ref<Node>& row, std::string_view path, const std::string& text) {
  const Ref<Node> found = row->Find(path);
  if (const auto label = found ? found->Get<platform::Text>() : nullptr) label->SetText(text);
}

}  // namespace

std::shared_ptr<const DailyTrainingScheduleData> DailyAwardList::TodaysSchedule() {
  const auto today = GameStateManager::GetTimeZoneTypeTime(1).AddHours(-GameStateManager::LOGIN_HOUR);
  return DailyTrainingScheduleDataManager::OnWeekday(static_cast<int>(today.Weekday()));
}

void DailyAwardList::BuidPrizeList() {
  DeletePrizeList();
  m_trainingData = TodaysSchedule();
  if (e_Empty) e_Empty->SetActive(!m_trainingData);
  if (!m_trainingData || !e_RowTemplate || !e_ViewObject) return;
  for (const Award& award : m_trainingData->OpenAwards()) {
    const Ref<Node> row = e_RowTemplate->Clone(e_ViewObject);
    row->SetActive(true);
    SetText(row, "Threshold",
            Utility::StringFormat(
                TextDataManager::Change(award.ByBest() ? "MSG_MINIGAME_T_AWARD_BEST" : "MSG_MINIGAME_T_AWARD_TOTAL"),
                award.point_cnt));
    SetText(row, "Reward", RewardText(award));
    m_rows.push_back(row);
    const bool cleared = award.IsReached(e_NowScore, e_TotalScore);
    if (cleared) ++m_CrearCnt;
    ClearDisp(PrizeNum() - 1, cleared);
  }
  if (e_ScrollRect) e_ScrollRect->SetEnabled(PrizeNum() > 3);
}

void DailyAwardList::DeletePrizeList() {
  for (const Ref<Node>& row : m_rows) {
    if (row) row->Destroy();
  }
  m_rows.clear();
  m_CrearCnt = 0;
  m_trainingData = nullptr;
}

void DailyAwardList::ClearDisp(int index, bool shown) {
  if (index < 0 || index >= PrizeNum() || !m_rows[size_t(index)]) return;
  if (const Ref<Node> mark = m_rows[size_t(index)]->Find("Clear")) mark->SetActive(shown);
}

void DailyAwardList::StartClearAnim(int index) {
  ClearDisp(index, true);
  if (index < 0 || index >= PrizeNum() || !m_rows[size_t(index)]) return;
  if (const Ref<Node> mark = m_rows[size_t(index)]->Find("Clear")) {
    if (const auto animator = mark->Get<platform::Animator>(); animator && animator->HasState("In"))
      animator->Play("In");
  }
}
