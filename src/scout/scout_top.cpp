// The lottery list: a row for each running lottery and the chosen one large beside them.

#include <cmath>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

void Picture(const Ref<platform::RawImage>& image, std::shared_ptr<platform::Texture> texture) {
  if (!image) return;
  image->texture = std::move(texture);
  image->node()->SetActive(image->texture != nullptr);
}

}  // namespace

// ---- PanelButton

void PanelButton::ResetTracking() {
  s_currentIndex = s_candidateIndex = s_fomerIndex = INDEX_NOTHING;
  s_currentLayoutRect = s_candidateLayoutRect = s_currentScrollRect = nullptr;
}

void PanelButton::Init() {
  ResetTracking();
  if (eEffectAnimator) Utility::AnimatorSetTrigger(eEffectAnimator, ANIME_IDLE);
  if (!m_layoutRect) m_layoutRect = eLayoutRect ? eLayoutRect : node();
  if (!m_scrollLayoutRect && eScoutScene) {
    if (const auto top = eScoutScene->GetScoutTop(); top && top->eScrollArea) m_scrollLayoutRect = top->eRowContent;
  }
  SetActiveTapIcon(false);
}

void PanelButton::clear() {
  if (eThemeImage) eThemeImage->texture = nullptr;
  Say(eTextScoutTitle, {});
  m_layoutRect = m_scrollLayoutRect = nullptr;
}

void PanelButton::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void PanelButton::Lock(bool enabled) {
  if (enabled) return;
  if (eLockButton) {
    m_lockedButton = eLockButton->mLocked();
    eLockButton->mLocked(true);
  }
  if (eLockThemeImage) {
    m_lockedTheme = eLockThemeImage->mLocked();
    eLockThemeImage->mLocked(true);
  }
  Show(eLockImage, true);
}

void PanelButton::Unlock() {
  if (eLockButton) eLockButton->mLocked(m_lockedButton);
  if (eLockThemeImage) eLockThemeImage->mLocked(m_lockedTheme);
  Show(eLockImage, false);
}

void PanelButton::SetActiveTapIcon(bool flag) { Show(eTapIcon, flag); }

void PanelButton::ClickScoutButton() {
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->ClickScoutButton(m_Index);
}

void PanelButton::ClickDetailButton() {
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->ClickDetailButton(m_Index);
}

void PanelButton::ClickHistoriesButton() {
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->ClickHistoriesButton();
}

float PanelButton::Distance(const Ref<Node>& rect) const {
  const float content = m_scrollLayoutRect ? m_scrollLayoutRect->anchored_position().x : 0;
  return std::abs((rect ? rect->anchored_position().x : 0) + content);
}

void PanelButton::CandidateStep() {
  if (!s_candidateLayoutRect) {
    s_candidateIndex = m_Index;
    s_candidateLayoutRect = m_layoutRect ? m_layoutRect : node();
    return;
  }
  if (!m_scrollLayoutRect) return;
  if (Distance(m_layoutRect) < Distance(s_candidateLayoutRect)) {
    s_candidateIndex = m_Index;
    s_candidateLayoutRect = m_layoutRect ? m_layoutRect : node();
  }
}

void PanelButton::PromoteStep() {
  if (s_candidateLayoutRect) {
    if (s_candidateIndex != s_currentIndex && m_scrollLayoutRect &&
        (!s_currentLayoutRect || Distance(s_candidateLayoutRect) < Distance(s_currentLayoutRect))) {
      s_fomerIndex = s_currentIndex;
      s_currentIndex = s_candidateIndex;
      s_currentLayoutRect = s_candidateLayoutRect;
      s_requestCurrent = true;
    }
    s_candidateIndex = INDEX_NOTHING;
    s_candidateLayoutRect = nullptr;
  }
  if (s_fomerIndex != INDEX_NOTHING && s_fomerIndex == m_Index) {
    Utility::AnimatorSetTrigger(eEffectAnimator, ANIME_OUT);
    s_fomerIndex = INDEX_NOTHING;
  }
  if (s_requestCurrent && s_currentIndex == m_Index) {
    Utility::AnimatorSetTrigger(eEffectAnimator, ANIME_IN);
    s_requestCurrent = false;
  }
}

void PanelButton::OnStep() { CandidateStep(); }

void PanelButton::OnLateStep() { PromoteStep(); }

// ---- TopButton

void TopButton::clear() {
  PanelButton::clear();
  Say(eTextNotice, {});
  Say(eTextNumber, {});
  for (const auto& icon : eImageCostIcon)
    if (icon) icon->texture = nullptr;
  for (const auto& text : eTextCostValue) Say(text, {});
  Say(eTextCostOr, {});
}

void TopButton::SetActive(bool active) {
  PanelButton::SetActive(active);
  if (!active) clear();
}

void TopButton::Lock(bool enabled) {
  if (!enabled) PanelButton::Lock(false);
  Show(eObjectNotice, false);
  Show(eObjectNumber, enabled);
  Show(eObjectDayFree, false);
}

void TopButton::Unlock() {
  PanelButton::Unlock();
  Show(eObjectNotice, m_noticeBadge);
  Show(eObjectNumber, m_numberBadge);
  Show(eObjectDayFree, m_dayFreeBadge);
}

void TopButton::ClickScoutButton() {
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->OnClickRow(m_content.m_Index);
}

void TopButton::SetSelected(bool selected) { Show(eSelected, selected); }

void TopButton::UpdateView(const ScoutContentHolder& content) {
  clear();
  m_content = content;
  if (!content.m_ScheduleData || !content.m_StepData) return;
  const GachaSchedulesData& schedule = *content.m_ScheduleData;
  const GachaStepsData& step = *content.m_StepData;
  m_Index = content.m_Index;
  if (eThemeImage && content.m_Texture) eThemeImage->texture = content.m_Texture;

  std::string notice;
  if (content.m_DayFreeIndex != 0 && (content.m_IsDayFree || content.m_IsNextDayFree)) {
    notice = Text("MSG_SCOUT_MENU_T_004");
  } else if (!step.badge_text.empty()) {
    notice = step.badge_text;
  } else if (CampaignSchedulesDataManager::IsGachaWeightUp(schedule.id)) {
    notice = Text("MSG_SCOUT_MENU_T_002");
  }
  Say(eTextNotice, notice);
  m_noticeBadge = !notice.empty();
  Show(eObjectNotice, m_noticeBadge);

  const bool free_text = content.m_DayFreeIndex != 0 && !content.m_DayFreeText.empty();
  Say(eTextDayFree, free_text ? content.m_DayFreeText : std::string());
  m_dayFreeBadge = free_text;
  Show(eObjectDayFree, free_text);

  Say(eTextNumber, schedule.step_num > GachaStepsData::PLANE_STEP ? Text("MSG_GACHA_T_STEPUP_ENABLE")
                                                                  : std::to_string(content.m_Count));
  m_numberBadge = content.m_Count > 0;
  Show(eObjectNumber, m_numberBadge);
  if (eLockButton) eLockButton->mLocked(false);
  if (eLockThemeImage) eLockThemeImage->mLocked(false);
  m_lockedButton = m_lockedTheme = false;
  Say(eTextScoutTitle, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_10"), schedule.name));

  size_t slot = 0;
  const auto fill = [&](const std::shared_ptr<ItemData>& item, int amount) {
    if (slot < eImageCostIcon.size() && eImageCostIcon[slot] && item) eImageCostIcon[slot]->texture = item->LoadIcon();
    if (slot < eTextCostValue.size())
      Say(eTextCostValue[slot], Utility::StringFormat(Text("MSG_GACHAMENU_T_ICON_03"), amount, amount));
    ++slot;
  };
  if (schedule.ticket_item_category != 0)
    fill(ScoutScene::GetCostItemData(schedule.ticket_item_category), step.ticket_value);
  if (schedule.cost_type != ScoutScene::CostTypeTicket()) {
    const char* key = schedule.cost_type == ScoutScene::CostTypeGamePoint() ? "HEAL_ITEM_CATEGORY_GAME_POINT"
                      : schedule.cost_type == ScoutScene::CostTypeMoney()   ? "HEAL_ITEM_CATEGORY_TOLL_MONEY"
                                                                            : "HEAL_ITEM_CATEGORY_MEDAL";
    fill(ScoutScene::GetCostItemData(GameConstantDataManager::Get(key)->intValue), step.cost_value);
  }
  for (size_t i = 0; i < eObjectCost.size(); ++i) Show(eObjectCost[i], i < slot);
  Say(eTextCostOr, Text("MSG_GACHAMENU_T_ICON_04"));
  if (eTextCostOr) eTextCostOr->node()->SetActive(slot > 1);
}

// ---- HistoryButton

void HistoryButton::clear() {
  if (eTextScoutTitle) eTextScoutTitle->SetText(Text("MSG_GACHAHISTORY_T_01"));
}

void HistoryButton::OnEnable() {
  m_Index = INDEX_HISTORIES;
  Init();
  if (eThemeImage) eThemeImage->texture = GachaSchedulesData::LoadHistoryTexture();
  clear();
}

// ---- ScoutTop

void ScoutTop::SetJumpGachaId(int id) {
  if (id != HISTORY_ID) s_jumpGachaId = id;
}

void ScoutTop::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutTop::clear() {
  Say(eTitleText, {});
  for (const auto& panel : m_panels)
    if (panel) panel->node()->Destroy();
  m_panels.clear();
  m_holders.clear();
}

void ScoutTop::OnEnable() {
  clear();
  Say(eTitleText, Text("MSG_GACHAMENU_T_BADGE09"));
  generate();
}

ScoutContentHolder ScoutTop::MakeHolder(int index) const {
  ScoutContentHolder holder{.m_Index = index};
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto gacha = messanger.At(index);
  if (!gacha) return holder;
  holder.m_ScheduleData = GachaSchedulesDataManager::Get(gacha->gacha_schedule_id);
  holder.m_StepData = GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step);
  if (!holder.m_ScheduleData || !holder.m_StepData) return holder;
  holder.m_DayFreeIndex = ScoutScene::GetDayFreeIndex(gacha);
  holder.m_IsDayFree = ScoutScene::IsDayFree(gacha, holder.m_DayFreeIndex);
  holder.m_DayFreeText = ScoutScene::GetDayFreeGachaTime(gacha, holder.m_IsDayFree, holder.m_DayFreeIndex);
  holder.m_IsNextDayFree = holder.m_DayFreeIndex != 0 && ScoutScene::IsDayFree(gacha, holder.m_DayFreeIndex + 1);
  bool stepup = false;
  holder.m_Count = eScoutScene->GetCount(index, holder.m_IsDayFree, true, stepup);
  holder.m_Texture = holder.m_ScheduleData->LoadTexture();
  return holder;
}

void ScoutTop::generate() {
  if (!eScoutScene) return;
  eScoutScene->m_IsSelectGachaDayFree = false;
  eScoutScene->m_SelectGachaDayFreeIndex = 0;
  Show(e_CenterUIParentObject, false);
  const auto& list = eScoutScene->GetMessanger()->mUserGachas();
  for (int i = 0; i < std::ssize(list); ++i) {
    if (!list[i]) continue;
    ScoutContentHolder holder = MakeHolder(i);
    // A lottery without its rows gets no row; the others keep their own positions.
    if (!holder.m_ScheduleData || !holder.m_StepData) continue;
    const Ref<Node> row = eRowTemplate->Clone(eRowContent);
    row->SetActive(true);
    const Ref<TopButton> button = row->Get<TopButton>();
    button->eScoutScene = eScoutScene;
    button->UpdateView(holder);
    button->Init();
    m_panels.push_back(button);
    m_holders.push_back(std::move(holder));
  }
  if (eHistoryRow) eHistoryRow->MoveToFront();
  Show(eEmpty, m_holders.empty());
  int open = m_holders.empty() ? -1 : m_holders.front().m_Index;
  if (m_selectGachaId != NOT_GACHA_ID && m_selectGachaId != HISTORY_ID) open = m_selectGachaId;
  if (s_jumpGachaId != NOT_GACHA_ID && s_jumpGachaId != HISTORY_ID) open = s_jumpGachaId;
  s_jumpGachaId = NOT_GACHA_ID;
  if (eScoutScene->mGachaId >= 0 && open < 0) open = eScoutScene->mGachaId;
  m_currentCenterIndex = -1;
  for (const auto& holder : m_holders)
    if (holder.m_Index == open) m_currentCenterIndex = open;
  if (m_currentCenterIndex < 0 && !m_holders.empty()) m_currentCenterIndex = m_holders.front().m_Index;
  updateCenterPanel();
}

void ScoutTop::Refresh() {
  if (eScoutScene && eScoutScene->mGachaId >= 0) s_jumpGachaId = eScoutScene->mGachaId;
  clear();
  generate();
}

void ScoutTop::OnStep() {
  // The countdown of the chosen lottery's end.
  if (eTimerRoot && eTimerRoot->active() && m_currentCenterIndex < 0) eTimerRoot->SetActive(false);
}

void ScoutTop::updateCenterPanel() {
  const auto found = std::ranges::find(m_holders, m_currentCenterIndex, &ScoutContentHolder::m_Index);
  Show(e_CenterUIParentObject, found != m_holders.end());
  for (const auto& panel : m_panels) panel->SetSelected(panel->m_Index == m_currentCenterIndex);
  if (found == m_holders.end()) return;
  if (eCenterPanel) {
    eCenterPanel->eScoutScene = eScoutScene;
    eCenterPanel->UpdateView(*found);
  }
  Say(eCenterDescription, found->m_ScheduleData->GetDescription());
  if (eTimerText && eTimerRoot) {
    eTimerRoot->SetActive(!found->m_ScheduleData->end_at.empty());
    eTimerText->SetType(RemainingTime::RemainingType::DETAIL_DAY_2, RemainingTime::WarningType::DAY_1);
    eTimerText->SetTime(found->m_ScheduleData->time_zone_type, found->m_ScheduleData->end_at, true);
  }
  // What the club holds of what this lottery costs.
  std::vector<std::pair<std::shared_ptr<ItemData>, int>> held;
  const GachaSchedulesData& schedule = *found->m_ScheduleData;
  if (schedule.ticket_item_category != 0)
    held.emplace_back(ScoutScene::GetCostItemData(schedule.ticket_item_category),
                      eScoutScene->GetTicketNum(schedule.ticket_item_category));
  if (schedule.cost_type != ScoutScene::CostTypeTicket()) {
    const int category = schedule.cost_type == ScoutScene::CostTypeGamePoint() ? ScoutScene::ItemCategoryGamePoint()
                         : schedule.cost_type == ScoutScene::CostTypeMoney()   ? ScoutScene::ItemCategoryTollMoney()
                                                                               : ScoutScene::ItemCategoryMedal();
    held.emplace_back(ScoutScene::GetCostItemData(category), eScoutScene->GetCostNum(schedule.cost_type));
  }
  for (size_t i = 0; i < eInfoIcons.size() && i < eInfoTexts.size(); ++i) {
    const bool shown = i < held.size() && held[i].first;
    Show(eInfoIcons[i]->node()->parent(), shown);
    if (!shown) continue;
    Picture(eInfoIcons[i], held[i].first->LoadIcon());
    Say(eInfoTexts[i], Utility::StringFormat(Text("MSG_GACHAMENU_T_ICON_03"), held[i].second));
  }
}

void ScoutTop::AllButtonDisable() {
  if (eGoButton) eGoButton->SetInteractable(false);
}

void ScoutTop::AllButtonEnable() {
  if (eGoButton) eGoButton->SetInteractable(true);
}

void ScoutTop::OnClickRow(int kind) {
  if (kind == m_currentCenterIndex) return ClickScoutButton(kind);
  m_currentCenterIndex = kind;
  updateCenterPanel();
}

void ScoutTop::ClickScoutButton(int kind) {
  m_selectGachaId = kind;
  if (eScoutScene) eScoutScene->ClickScoutButton(kind, true);
}

void ScoutTop::ClickDetailButton(int kind) {
  m_selectGachaId = kind;
  if (eScoutScene) eScoutScene->ClickDetailButton(kind);
}

void ScoutTop::OnClickGoButton() {
  if (m_currentCenterIndex >= 0) ClickScoutButton(m_currentCenterIndex);
}

void ScoutTop::OnClickDetailButton() {
  if (m_currentCenterIndex >= 0) ClickDetailButton(m_currentCenterIndex);
}

void ScoutTop::ClickHistoriesButton() {
  SetJumpGachaId(m_currentCenterIndex);
  if (eScoutScene) eScoutScene->ClickHistoriesButton();
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::PanelButton);
REGISTER_COMPONENT(Scout::TopButton);
REGISTER_COMPONENT(Scout::HistoryButton);
REGISTER_COMPONENT(Scout::ScoutTop);
