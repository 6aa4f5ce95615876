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

bool IsScoreHurdle(Award::AwardType type) {
  return type == Award::AwardType::HIGHEST_POINT_SCORE_HURDLE || type == Award::AwardType::TOTAL_POINT_SCORE_UHRDLE;
}

bool IsTieUpHurdle(Award::AwardType type) {
  return type == Award::AwardType::HIGHEST_POINT_TIE_UP_HURDLE || type == Award::AwardType::TOTAL_POINT_TIE_UP_HURDLE;
}

bool ByBest(Award::AwardType type) {
  using enum Award::AwardType;
  return type == BRONZE || type == SILVER || type == HIGHEST_POINT_SCORE_HURDLE || type == HIGHEST_POINT_TIE_UP_HURDLE;
}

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
  const auto weekday =
      static_cast<int>(GameStateManager::GetTimeZoneTypeTime(1).AddHours(-GameStateManager::LOGIN_HOUR).Weekday());
  std::shared_ptr<const DailyTrainingScheduleData> chosen;
  for (const auto& row : DailyTrainingScheduleDataManager::Where(
           [&](const DailyTrainingScheduleData& row) { return row.week_num == weekday && DataBase::IsRunning(row); })) {
    if (!chosen || DataBase::ParseDate(row->start_at) > DataBase::ParseDate(chosen->start_at)) chosen = row;
  }
  return chosen;
}

void DailyAwardList::BuidPrizeList() {
  DeletePrizeList();
  m_trainingData = TodaysSchedule();
  if (e_Empty) e_Empty->SetActive(!m_trainingData);
  if (!m_trainingData || !e_RowTemplate || !e_ViewObject) return;
  std::vector<Award> awards, campaign;
  DataBase::ReadList(m_trainingData->normal_awards, awards);
  DataBase::ReadList(m_trainingData->campaign_awards, campaign);
  awards.insert(awards.end(), campaign.begin(), campaign.end());
  const bool hurdle = CampaignSchedulesDataManager::IsOpeningCampaign(
      GameConstantDataManager::Get("CAMPAIGN_TYPE_DAILY_HIGH_SCORE_HURDLE")->intValue);
  const bool tie_up = CampaignSchedulesDataManager::IsOpeningCampaign(
      GameConstantDataManager::Get("CAMPAIGN_TYPE_DAILY_TIE_UP_HURDLE")->intValue);
  for (const Award& award : awards) {
    const auto type = award.daily_training_award_type;
    if ((IsScoreHurdle(type) && !hurdle) || (IsTieUpHurdle(type) && !tie_up)) continue;
    const Ref<Node> row = e_RowTemplate->Clone(e_ViewObject);
    row->SetActive(true);
    SetText(row, "Threshold",
            Utility::StringFormat(
                TextDataManager::Change(ByBest(type) ? "MSG_MINIGAME_T_AWARD_BEST" : "MSG_MINIGAME_T_AWARD_TOTAL"),
                award.point_cnt));
    SetText(row, "Reward", RewardText(award));
    m_rows.push_back(row);
    ClearDisp(PrizeNum() - 1, (ByBest(type) ? e_NowScore : e_TotalScore) >= award.point_cnt);
  }
  if (e_ScrollRect) e_ScrollRect->SetEnabled(PrizeNum() > 3);
}

void DailyAwardList::DeletePrizeList() {
  for (const Ref<Node>& row : m_rows) {
    if (row) row->Destroy();
  }
  m_rows.clear();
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
