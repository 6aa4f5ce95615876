/*
 * Builds the day's prize rows from today's training schedule and fills each panel with a medal, a
 * score condition, a reward name and a clear mark. BuidPrizeList drops the old rows, clones one
 * row per open award and counts those already reached, so e_NowScore and e_TotalScore must be set
 * before it runs. Later calls reach a panel by row index through Panel, which gives null for an
 * index without a row, so marking a missing row does nothing.
 */
#include "training/daily_award_list.h"

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(DailyAwardList);
REGISTER_COMPONENT(DailyAwardPrizePanel);

namespace {

using Award = DailyTrainingAward;

}  // namespace

// Walks the whole list so that the previous medal goes off as the new one comes on; a number past
// the end hides them all.
void DailyAwardPrizePanel::SetPrizeIconNo(int no) {
  for (int i = 0; i < std::ssize(e_PrizeIcon); ++i) {
    if (const Ref<Node>& icon = e_PrizeIcon[size_t(i)]) icon->SetActive(i == no);
  }
}

void DailyAwardPrizePanel::SetScoreText(const std::optional<std::string>& text) {
  if (text && e_ScoreText) e_ScoreText->SetText(*text);
}

void DailyAwardPrizePanel::SetAwardText(const std::optional<std::string>& text) {
  if (text && e_AwardText) e_AwardText->SetText(*text);
}

void DailyAwardPrizePanel::SetDispClearIcon(bool shown) {
  if (e_ClearIcon) e_ClearIcon->SetActive(shown);
}

void DailyAwardPrizePanel::SetAnimTriggerClearIcon(AnimType type) {
  const int index = static_cast<int>(type);
  // NUM is only a bound and has no entry in m_animTrigger, so it is turned away before the array
  // is indexed.
  if (!e_ClearAnimator || index < 0 || index >= static_cast<int>(AnimType::NUM)) return;
  if (const char* state = m_animTrigger[size_t(index)]; e_ClearAnimator->HasState(state)) e_ClearAnimator->Play(state);
}

std::shared_ptr<const DailyTrainingScheduleData> DailyAwardList::TodaysSchedule() {
  return DailyTrainingScheduleDataManager::Today();
}

// The target type decides which table gives the name. Count and campaign raises matter only for
// items, and an unknown type or a missing row gives an empty string.
std::string DailyAwardList::GetItemName(int target_type, int target_value, int target_cnt, int addup, int rankup) {
  const auto type = [](const char* name) {
    const auto row = GameConstantDataManager::GetConstantData(name);
    return row ? row->intValue : -1;
  };
  const auto footballer_name = [](int footballer_id) {
    const auto row = PcFootballerDataManager::Get(SubstituteFootballerDataManager::Substitute(footballer_id, true));
    return row ? Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), row->name, row->playing_year)
               : std::string();
  };
  if (target_type == type("TARGET_TYPE_PC_FOOTBALLER")) return footballer_name(target_value);
  // This kind names its footballer indirectly: its row gives a pc_footballer_id, which then takes
  // the same path as a direct footballer.
  if (target_type == type("TARGET_TYPE_MAX_FOOTBALLER")) {
    MaxFootballerDataManager::LoadIfEmpty();
    const auto max = MaxFootballerDataManager::Get(target_value);
    return max ? footballer_name(max->pc_footballer_id) : std::string();
  }
  if (target_type != type("TARGET_TYPE_ITEM")) return {};
  // The item is looked up after Raised has run, because the raise may change the target as well as
  // the count.
  const AwardItem raised = DailyTrainingAward::Raised(
      {target_type, SubstituteItemDataManager::Substitute(target_value, true), target_cnt}, {addup, rankup});
  const auto item = ItemDataManager::Get(raised.target_value);
  if (!item) return {};
  std::string text = Utility::StringFormat(TextDataManager::Change("MSG_DAILY_T_AWARDITEM"), item->name);
  if (raised.cnt >= 1) text += Utility::StringFormat(TextDataManager::Change("MSG_DAILY_T_AWARDITEMMANY"), raised.cnt);
  return text;
}

void DailyAwardList::BuidPrizeList() {
  DeletePrizeList();
  m_trainingData = TodaysSchedule();
  if (e_Empty) e_Empty->SetActive(!m_trainingData);
  if (!m_trainingData || !e_RowTemplate || !e_ViewObject) return;
  // True only when this call loaded the coaches table, so that the end of the method releases it
  // then and leaves a table that was already set up.
  const bool coaches_loaded_here = !CoachesDataManager::IsSetup() && CoachesDataManager::LoadIfEmpty();
  const DailyTrainingAward::CoachRaise raise = DailyTrainingAward::RunningCoachRaise();
  std::vector<Award> rows, campaign;
  DataBase::ReadList(m_trainingData->normal_awards, rows);
  DataBase::ReadList(m_trainingData->campaign_awards, campaign);
  // Counts both award lists in full, while the loop below makes rows only for the open awards, so
  // this can exceed PrizeNum().
  m_PrizeNum = static_cast<int>(rows.size() + campaign.size());
  for (const Award& award : m_trainingData->OpenAwards()) {
    const Ref<Node> row = e_RowTemplate->Clone(e_ViewObject);
    row->SetActive(true);
    m_PrizeList.push_back(row);
    const Ref<DailyAwardPrizePanel> panel = Panel(PrizeNum() - 1);
    const int kind = static_cast<int>(award.daily_training_award_type);
    const bool condition = kind >= 1 && kind <= 7;
    if (panel) {
      // Kind 1 maps to 2 (copper), 2 to 1 (silver), 3 to 0 (gold) and 4 to 7 to blue. Another kind
      // gets no medal and an empty condition, which overwrites the template's text.
      panel->SetPrizeIconNo(condition ? m_prizeIconType_id[size_t(kind)] : INVALID);
      panel->SetScoreText(
          condition ? Utility::StringFormat(TextDataManager::Change(award.ByBest() ? "MSG_DAILY_T_AWARDCONDITIONS1"
                                                                                   : "MSG_DAILY_T_AWARDCONDITIONS2"),
                                            award.point_cnt)
                    : std::string());
      if (!award.daily_training_items.empty()) {
        // Only the first item of an award is named in its row.
        const DailyAwardItem& first = award.daily_training_items.front();
        panel->SetAwardText(GetItemName(first.target_type, first.target_value, first.cnt, raise.addup, raise.rankup));
      }
    }
    const bool cleared = award.IsReached(e_NowScore, e_TotalScore);
    // Counted even if the row has no panel, so IsComplete depends on the awards and not on what
    // could be drawn.
    if (cleared) ++m_CrearCnt;
    ClearDisp(PrizeNum() - 1, cleared);
  }
  if (e_ScrollRect) {
    // Three awards stay fixed; a fourth turns on scrolling, the bar and the shadows.
    e_ScrollRect->SetEnabled(m_PrizeNum > 3);
    e_ScrollRect->SetNormalizedY(1);
  }
  for (const Ref<Node>& part : {e_ScrollBarObject, e_ShadowUpObject, e_ShadowDownObject}) {
    if (part) part->SetActive(m_PrizeNum > 3);
  }
  if (coaches_loaded_here && CoachesDataManager::Instance()) CoachesDataManager::Instance()->Reset();
}

void DailyAwardList::DeletePrizeList() {
  for (const Ref<Node>& row : m_PrizeList) {
    if (row) row->Destroy();
  }
  // The rows and the cleared count go back to zero together, since IsComplete compares the two.
  m_PrizeList.clear();
  m_CrearCnt = 0;
  m_PrizeNum = 0;
  m_trainingData = nullptr;
}

Ref<DailyAwardPrizePanel> DailyAwardList::Panel(int index) const {
  // Checked against the rows made, not m_PrizeNum, which may be larger.
  if (index < 0 || index >= PrizeNum() || !m_PrizeList[size_t(index)]) return nullptr;
  return m_PrizeList[size_t(index)]->Get<DailyAwardPrizePanel>();
}

void DailyAwardList::ClearDisp(int index, bool shown) {
  if (const auto panel = Panel(index)) panel->SetDispClearIcon(shown);
}

void DailyAwardList::StartClearAnim(int index) {
  const auto panel = Panel(index);
  if (!panel) return;
  // The mark is shown first, so a panel without an animator or without that state still displays
  // it.
  panel->SetDispClearIcon(true);
  panel->SetAnimTriggerClearIcon(DailyAwardPrizePanel::AnimType::IN);
}
