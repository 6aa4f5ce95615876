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
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_scene.h"
#include "scout/scout_scroller.h"
#include "scout/scout_stars.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// An image without a texture is hidden, so a picture that could not be loaded leaves no blank box.
void Picture(const Ref<platform::RawImage>& image, std::shared_ptr<platform::Texture> texture) {
  if (!image) return;
  image->texture = std::move(texture);
  image->node()->SetActive(image->texture != nullptr);
}

// The free scout's label and count change as its windows open and close, in the server's own time (UTC).
void WatchFreeWindows(const Ref<ScoutScene>& scene, const std::shared_ptr<UserGacha>& gacha) {
  if (!scene || !gacha) return;
  for (const auto& window : {gacha->day_free1, gacha->day_free2}) {
    // Missing or invalid windows and bounds that do not parse are skipped, so a lottery adds at
    // most four moments.
    if (!window || !window->IsValid()) continue;
    for (const std::string& bound : {window->start_at, window->end_at}) {
      platform::DateTime moment;
      if (platform::DateTime::TryParse(bound, moment)) scene->WatchMoment(moment);
    }
  }
}

}  // namespace

// ---- PanelButton

void PanelButton::ResetTracking() {
  // These fields are shared by all panels, so Init on any one of them starts the search for the
  // nearest panel afresh for the whole set.
  s_currentIndex = s_candidateIndex = s_fomerIndex = INDEX_NOTHING;
  s_currentLayoutRect = s_candidateLayoutRect = s_currentScrollRect = nullptr;
}

void PanelButton::Init() {
  ResetTracking();
  if (eEffectAnimator) Utility::AnimatorSetTrigger(eEffectAnimator, ANIME_IDLE);
  // The rects are looked up only while they are unset. clear() drops them, so a cleared panel
  // needs Init again before it can measure its distance.
  if (!m_layoutRect) m_layoutRect = eLayoutRect ? eLayoutRect : node();
  if (!m_scrollLayoutRect && eScoutScene) {
    if (const auto top = eScoutScene->GetScoutTop(); top && top->eScrollArea && top->eScrollArea->content)
      m_scrollLayoutRect = top->eScrollArea->content;
  }
  SetActiveTapIcon(false);
}

void PanelButton::clear() {
  if (eThemeImage) eThemeImage->texture = nullptr;
  SetText(eTextScoutTitle, {});
  m_layoutRect = m_scrollLayoutRect = nullptr;
}

void PanelButton::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

// Only false locks; true returns without a change. The former lock states are kept for Unlock, so
// each lock needs its Unlock before the next one: a second lock in a row would store the locked
// state as the former one.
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
  SetShown(eLockImage, true);
}

void PanelButton::Unlock() {
  if (eLockButton) eLockButton->mLocked(m_lockedButton);
  if (eLockThemeImage) eLockThemeImage->mLocked(m_lockedTheme);
  SetShown(eLockImage, false);
}

void PanelButton::SetActiveTapIcon(bool flag) { SetShown(eTapIcon, flag); }

void PanelButton::ClickScoutButton() {
  // The click goes through ScoutTop and not straight to the scene, so that the page remembers the
  // choice and can open its list there again.
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->ClickScoutButton(m_Index);
}

void PanelButton::ClickDetailButton() {
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->ClickDetailButton(m_Index);
}

void PanelButton::ClickHistoriesButton() {
  if (const auto top = eScoutScene ? eScoutScene->GetScoutTop() : nullptr) top->ClickHistoriesButton();
}

// The distance from x = 0 once the content's scroll is added: a panel at 300 in a content moved to
// -280 is 20 away. A missing rect counts as standing at 0.
float PanelButton::Distance(const Ref<Node>& rect) const {
  const float content = m_scrollLayoutRect ? m_scrollLayoutRect->anchored_position().x : 0;
  return std::abs((rect ? rect->anchored_position().x : 0) + content);
}

// In OnStep every panel offers itself, and the shared candidate ends up as the nearest of them;
// the first one to run takes the empty place without a comparison. PromoteStep uses the result, so
// all offers have to be in before the first OnLateStep.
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

// The first panel to get here judges the candidate for all and clears it, so the others skip that
// part. Each panel then looks whether it is the one that lost or gained the centre, plays its own
// animation and takes the request back, so that it plays once.
void PanelButton::PromoteStep() {
  if (s_candidateLayoutRect) {
    // The candidate has to be strictly nearer than the current panel; at equal distance the
    // current one stays, so the two do not flicker.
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
  SetText(eTextNotice, {});
  SetText(eTextNumber, {});
  for (const auto& icon : eImageCostIcon)
    if (icon) icon->texture = nullptr;
  for (const auto& text : eTextCostValue) SetText(text, {});
  SetText(eTextCostOr, {});
}

void TopButton::SetActive(bool active) {
  PanelButton::SetActive(active);
  if (!active) clear();
}

// Unlike the base version this also acts when enabled is true: the notice and free badges are
// hidden in both cases, while the number badge is shown for true and hidden for false.
void TopButton::Lock(bool enabled) {
  if (!enabled) PanelButton::Lock(false);
  // The badges' states have to be read before they are hidden below, as Unlock brings them back
  // from these fields.
  m_noticeBadge = eObjectNotice && eObjectNotice->active();
  m_numberBadge = eObjectNumber && eObjectNumber->active();
  m_dayFreeBadge = eObjectDayFree && eObjectDayFree->active();
  SetShown(eObjectNotice, false);
  SetShown(eObjectNumber, enabled);
  SetShown(eObjectDayFree, false);
}

void TopButton::Unlock() {
  PanelButton::Unlock();
  // Applied after the base has restored its stored states, so the row's own flags win. UpdateView
  // sets both to false.
  if (eLockButton) eLockButton->mLocked(m_lockButton);
  if (eLockThemeImage) eLockThemeImage->mLocked(m_lockThemeImage);
  m_noticeBadge ? setEnableNoticeBadge() : setDisableNoticeBadge();
  SetShown(eObjectNumber, m_numberBadge);
  m_dayFreeBadge ? setEnableDayFreeBadge() : setDisableDayFreeBadge();
}

// The four badge setters change the object and its flag together, so that Unlock finds the state
// last asked for.
void TopButton::setEnableNoticeBadge() {
  SetShown(eObjectNotice, true);
  m_noticeBadge = true;
}

void TopButton::setDisableNoticeBadge() {
  SetShown(eObjectNotice, false);
  m_noticeBadge = false;
}

void TopButton::setEnableDayFreeBadge() {
  SetShown(eObjectDayFree, true);
  m_dayFreeBadge = true;
}

void TopButton::setDisableDayFreeBadge() {
  SetShown(eObjectDayFree, false);
  m_dayFreeBadge = false;
}

// Runs the handler from the holder instead of going through the scene. This lets one class serve
// both as a list row, whose click scrolls to it, and as the centre panel, whose click opens the
// lottery.
void TopButton::ClickScoutButton() {
  if (m_onClick) m_onClick(m_content);
}

void TopButton::EffectIn() {
  // The flag lets updateCenterPanel see which rows are lit already, so the trigger is fired on a
  // change and not in every frame.
  m_effectIn = true;
  Utility::AnimatorSetTrigger(eEffectAnimator, ANIME_IN);
}

void TopButton::EffectOut() {
  m_effectIn = false;
  Utility::AnimatorSetTrigger(eEffectAnimator, ANIME_OUT);
}

// Either action may be empty, as the press handlers test it first; the list passes nothing for the
// release.
void TopButton::SetEvent(Action on_pointer_down, Action on_pointer_up) {
  m_onPointerDown = std::move(on_pointer_down);
  m_onPointerUp = std::move(on_pointer_up);
}

void TopButton::SetScale(Vec3 scale) {
  if (e_ScaleTransform) e_ScaleTransform->SetLocalScale(scale);
}

void TopButton::OnPointerDown(const platform::PointerEvent&) {
  if (eThemeImage) eThemeImage->color = e_PressedColor;
  if (m_onPointerDown) m_onPointerDown();
}

void TopButton::OnPointerUp(const platform::PointerEvent&) {
  if (eThemeImage) eThemeImage->color = Color::White();
  if (m_onPointerUp) m_onPointerUp();
}

void TopButton::UpdateView(const ScoutContentHolder& content) {
  // A recycled line still carries another lottery's texts and pictures, and several of the fields
  // below are written only under a condition, so all are emptied first.
  clear();
  m_content = content;
  if (!content.m_ScheduleData || !content.m_StepData) return;
  const GachaSchedulesData& schedule = *content.m_ScheduleData;
  const GachaStepsData& step = *content.m_StepData;
  m_Index = content.m_Index;
  m_onClick = content.m_OnClick;
  if (eThemeImage && content.m_Texture) eThemeImage->texture = content.m_Texture;

  // Only one notice fits, and the first that applies wins: a free draw now or in the next window,
  // then the step's own badge text, then a running weight-up campaign. With none of them the badge
  // is hidden.
  std::string notice;
  if (content.m_DayFreeIndex != 0 && (content.m_IsDayFree || content.m_IsNextDayFree)) {
    notice = Text("MSG_SCOUT_MENU_T_004");
  } else if (!step.badge_text.empty()) {
    notice = step.badge_text;
  } else if (CampaignSchedulesDataManager::IsGachaWeightUp(schedule.id)) {
    notice = Text("MSG_SCOUT_MENU_T_002");
  }
  if (eTextNotice && eObjectNotice) {
    SetText(eTextNotice, notice);
    notice.empty() ? setDisableNoticeBadge() : setEnableNoticeBadge();
  }

  if (eTextDayFree && eObjectDayFree) {
    const bool free_text = content.m_DayFreeIndex != 0 && !content.m_DayFreeText.empty();
    SetText(eTextDayFree, free_text ? content.m_DayFreeText : std::string());
    free_text ? setEnableDayFreeBadge() : setDisableDayFreeBadge();
  }

  // A step-up lottery's badge says only that a step can be drawn; its count of draws would read as steps.
  SetText(eTextNumber, schedule.step_num > GachaStepsData::PLANE_STEP ? Text("MSG_GACHA_T_STEPUP_ENABLE")
                                                                      : std::to_string(content.m_Count));
  // The text is set in any case, but the badge shows only for a positive count.
  m_numberBadge = content.m_Count > 0;
  SetShown(eObjectNumber, m_numberBadge);
  if (eLockButton) eLockButton->mLocked(false);
  if (eLockThemeImage) eLockThemeImage->mLocked(false);
  m_lockButton = m_lockThemeImage = false;
  SetText(eTextScoutTitle, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_10"), schedule.name));

  // slot counts the ways to pay: the ticket comes first if the lottery takes one, then the
  // currency. A ticket and game points give 2, so two cost objects and the word between them
  // appear; a ticket alone gives 1 and no such word.
  size_t slot = 0;
  const auto fill = [&](const std::shared_ptr<ItemData>& item, int amount) {
    if (item) {
      if (slot < eImageCostIcon.size() && eImageCostIcon[slot]) eImageCostIcon[slot]->texture = item->LoadIcon();
      if (slot < eTextCostValue.size())
        SetText(eTextCostValue[slot], Utility::StringFormat(Text("MSG_GACHAMENU_T_ICON_03"), amount, amount));
    }
    // Counted even if the item is missing, so the next cost keeps its own place.
    ++slot;
  };
  if (schedule.ticket_item_category != 0)
    fill(ScoutScene::GetCostItemData(schedule.ticket_item_category), step.ticket_value);
  // The ticket type has no second price. Of the others, whatever is neither game points nor money
  // is shown as medals.
  if (schedule.cost_type != ScoutScene::CostTypeTicket()) {
    const char* key = schedule.cost_type == ScoutScene::CostTypeGamePoint() ? "HEAL_ITEM_CATEGORY_GAME_POINT"
                      : schedule.cost_type == ScoutScene::CostTypeMoney()   ? "HEAL_ITEM_CATEGORY_TOLL_MONEY"
                                                                            : "HEAL_ITEM_CATEGORY_MEDAL";
    fill(ScoutScene::GetCostItemData(GameConstantDataManager::Get(key)->intValue), step.cost_value);
  }
  for (size_t i = 0; i < eObjectCost.size(); ++i) SetShown(eObjectCost[i], i < slot);
  SetText(eTextCostOr, Text("MSG_GACHAMENU_T_ICON_04"));
  if (eTextCostOr) eTextCostOr->node()->SetActive(slot > 1);
}

// ---- HistoryButton

void HistoryButton::clear() {
  PanelButton::clear();
  SetText(eTextExplanation, {});
}

float HistoryButton::Init(std::shared_ptr<platform::Texture> texture) {
  // This has to come before the base Init, which fills the rects that clear() drops. The width
  // returned is that of the layout rect, or 0 without a texture, so the caller can tell that no
  // picture was set.
  clear();
  PanelButton::Init();
  m_Index = INDEX_HISTORIES;
  float width = 0;
  if (texture) {
    if (eThemeImage) eThemeImage->texture = std::move(texture);
    if (eLayoutRect) width = eLayoutRect->size_delta().x;
  }
  SetText(eTextScoutTitle, Text("MSG_GACHAMENU_T_BADGE08"));
  SetText(eTextExplanation, Text("MSG_GACHAHISTORY_T_INFO"));
  return width;
}

// The list shows the button whenever it opens; its picture comes from the lottery panels' bundle when there is one.
void HistoryButton::OnEnable() { Init(GachaSchedulesData::LoadHistoryTexture()); }

// ---- ScoutTop

void ScoutTop::SetJumpGachaId(int id) {
  // The histories entry is no row of the list, so it must not replace the lottery to jump to.
  if (id != HISTORY_ID) s_jumpGachaId = id;
}

void ScoutTop::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutTop::clear() { SetText(eTitleText, {}); }

void ScoutTop::OnEnable() {
  clear();
  SetText(eTitleText, Text("MSG_GACHAMENU_T_BADGE09"));
  generate();
}

void ScoutTop::OnDisable() {
  // Both tasks work on this page's objects, so they are stopped with it; OnEnable starts the
  // building again.
  m_updateRemainTime.Stop();
  m_generate.Stop();
}

// Builds what a row shows for the lottery at this place in the messanger's list. If the lottery or
// one of its table rows is missing, the holder comes back half filled, so callers test
// m_ScheduleData and m_StepData before using it.
ScoutContentHolder ScoutTop::MakeHolder(int index) {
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
  // Asks about the window after the current one: with index 1 it tests index 2. Index 0 means no
  // window and is not followed.
  holder.m_IsNextDayFree = holder.m_DayFreeIndex != 0 && ScoutScene::IsDayFree(gacha, holder.m_DayFreeIndex + 1);
  bool stepup = false;
  // The count depends on whether the draw is free now, so m_IsDayFree has to be settled before
  // this.
  holder.m_Count = eScoutScene->GetCount(index, holder.m_IsDayFree, true, stepup);
  holder.m_Texture = holder.m_ScheduleData->LoadTexture();
  holder.m_OnClick = Bind([this](const ScoutContentHolder& clicked) { onClickPanel(clicked); });
  return holder;
}

// The centre panel is cloned once, and the rest runs at each opening or refresh. The list itself
// is built by a task from the next frame on, so the former rows are still there when this returns.
void ScoutTop::generate() {
  if (!m_isInit && eScoutButton && e_CenterPanelParent) {
    const Ref<Node> panel = eScoutButton->Clone(e_CenterPanelParent);
    m_centerPanel = panel->GetInChildren<TopButton>(platform::Include::Inactive);
    if (m_centerPanel) {
      m_centerPanel->eScoutScene = eScoutScene;
      m_centerPanel->SetScale(Vec3(1));
    }
    // Hidden until updateCenterPanel has a lottery to put into it.
    panel->SetActive(false);
    m_isInit = true;
  }
  SetShown(e_CenterUIParentObject, false);
  if (e_Scroller) e_Scroller->SetArrow(e_UpArrow, e_DownArrow);
  if (!eScoutScene) return;
  // A free draw chosen earlier must not carry over to the next lottery picked from the list.
  eScoutScene->m_IsSelectGachaDayFree = false;
  eScoutScene->m_SelectGachaDayFreeIndex = 0;
  // A build that is still waiting is dropped, so two of them cannot fill the same lists.
  m_generate.Stop();
  m_generate = StartTask(generateNew());
}

// Turns a place in the messanger's list into a row. The two differ once a lottery has been left
// out: without the one at place 1, place 2 stands in row 1. Gives -1 for a lottery that has no
// row.
int ScoutTop::RowOf(int gacha_index) const {
  const auto found = std::ranges::find(m_holders, gacha_index, &ScoutContentHolder::m_Index);
  return found == m_holders.end() ? -1 : static_cast<int>(found - m_holders.begin());
}

Task ScoutTop::generateNew() {
  co_await platform::NextFrame();
  m_updateRemainTime.Stop();
  m_holders.clear();
  m_panels.clear();
  // With no lottery on record, updateCenterPanel fills the centre panel again even if the same one
  // stays in the middle.
  m_currentCenterIndex = -1;
  SetShown(eTimerRoot, false);
  const auto& list = eScoutScene->GetMessanger()->mUserGachas();
  for (int i = 0; i < std::ssize(list); ++i) {
    if (!list[i]) continue;
    WatchFreeWindows(eScoutScene, list[i]);
    ScoutContentHolder holder = MakeHolder(i);
    // A lottery without its rows gets no row; the rows are scrolled to by their own places in the list.
    if (!holder.m_ScheduleData || !holder.m_StepData) continue;
    m_holders.push_back(std::move(holder));
  }
  SetShown(eEmpty, m_holders.empty());
  if (m_holders.empty()) {
    if (e_ScrollList) e_ScrollList->Clear();
    if (e_Scroller) e_Scroller->UpdateBounds(0);
    co_return;
  }
  // Chooses the lottery to open at: a jump request beats the last one clicked, and the first is
  // used without either. Both values are compared with places in the messanger's list, and the
  // jump is used up here. A lottery that has gone from the list falls back to row 0.
  int open = 0;
  if (m_selectGachaId != NOT_GACHA_ID && m_selectGachaId != HISTORY_ID) open = m_selectGachaId;
  if (s_jumpGachaId != NOT_GACHA_ID && s_jumpGachaId != HISTORY_ID) open = s_jumpGachaId;
  s_jumpGachaId = NOT_GACHA_ID;
  const int row = std::max(RowOf(open), 0);

  DynamicScrollItemController::Contents contents(m_holders.begin(), m_holders.end());
  if (e_ScrollList) e_ScrollList->Create(contents, 0);
  if (e_Scroller) {
    // The bounds must be set before the scroll, which works out and clamps its position from them.
    e_Scroller->UpdateBounds(static_cast<int>(m_holders.size()));
    e_Scroller->ScrollTo(row, false);
  }
  m_centerPanelContent = {};
  if (e_ScrollList) {
    for (const Ref<Node>& item : e_ScrollList->ScrollItemList()) {
      const auto button = item->GetInChildren<TopButton>(platform::Include::Inactive);
      if (!button) continue;
      // The lines exist only after Create, so they get the scene and the press handler here. The
      // handler stops a running scroll, so the list holds still under the finger.
      button->eScoutScene = eScoutScene;
      button->SetEvent(Bind([this] { onPointerDownPanel(); }), nullptr);
      m_panels.push_back(button);
    }
  }
  SetShown(e_CenterUIParentObject, true);
  updateCenterPanel();
}

void ScoutTop::Refresh() {
  if (eScoutScene && eScoutScene->mGachaId >= 0) s_jumpGachaId = eScoutScene->mGachaId;
  generate();
}

// Rebuilds the list but keeps the row now in the middle, whereas Refresh goes to the lottery
// chosen in the scene.
void ScoutTop::FollowClock() {
  if (m_currentCenterIndex >= 0) s_jumpGachaId = m_currentCenterIndex;
  generate();
}

void ScoutTop::OnStep() {
  // m_panels is empty until the list has been built, which keeps this away from half-made rows.
  if (!m_panels.empty()) updateCenterPanel();
}

void ScoutTop::updateCenterPanel() {
  const Ref<Node> close = e_Scroller ? e_Scroller->GetCloseChild() : nullptr;
  if (!close) return;
  const auto button = close->GetInChildren<TopButton>();
  if (!button) return;
  // A recycled line may show another lottery than when it was lit: each line is lit exactly while it is centred.
  for (const auto& panel : m_panels) {
    const bool centred = panel == button;
    if (centred != panel->IsEffectIn()) centred ? panel->EffectIn() : panel->EffectOut();
  }
  // Everything below is done only when another lottery reaches the middle; otherwise the texts
  // would be set and the timer restarted in every frame.
  if (button->m_Index == m_currentCenterIndex) return;
  m_currentCenterIndex = button->m_Index;

  m_centerPanelContent.ApplyContentHolder(button->Content());
  // The copied holder brings the row's click, which only scrolls. The centre panel gets its own,
  // which also opens the lottery.
  m_centerPanelContent.m_OnClick = Bind([this](const ScoutContentHolder& clicked) { onClickCenterPanel(clicked); });
  if (m_centerPanel) {
    m_centerPanel->EffectIn();
    m_centerPanel->UpdateView(m_centerPanelContent);
    m_centerPanel->node()->SetActive(true);
    if (const auto parent = m_centerPanel->node()->parent(); parent && parent != e_CenterPanelParent)
      parent->SetActive(true);
  }
  if (!m_centerPanelContent.m_ScheduleData) return;
  const auto schedule = m_centerPanelContent.m_ScheduleData;
  SetText(eCenterDescription, schedule->GetDescription());
  UpdateHoldings(*schedule);
  // The former task is stopped first, or two lotteries would write their times into the same label
  // in turn.
  m_updateRemainTime.Stop();
  m_updateRemainTime = StartTask(UpdateRemainTime(schedule));
}

// Hides all entries and then fills them from the front, so the ticket and the currency stand
// without a gap. An item that is missing takes no entry, and items beyond the array's end are left
// out.
void ScoutTop::UpdateHoldings(const GachaSchedulesData& schedule) {
  for (const auto& info : e_InfoArray) SetShown(info.e_RootObject, false);
  if (!eScoutScene || !eScoutScene->GetMessanger()) return;
  size_t entry = 0;
  const auto show = [&](const std::shared_ptr<ItemData>& item, int amount) {
    if (!item || entry >= e_InfoArray.size()) return;
    const UserItemInfo& info = e_InfoArray[entry++];
    SetShown(info.e_RootObject, true);
    Picture(info.e_Image, item->LoadIcon());
    SetText(info.e_Text, Utility::StringFormat(Text("MSG_GACHAMENU_T_ICON_03"), amount));
  };
  if (schedule.ticket_item_category != 0)
    show(ScoutScene::GetCostItemData(schedule.ticket_item_category),
         eScoutScene->GetTicketNum(schedule.ticket_item_category));
  // The ticket has been shown above, so a lottery paid by ticket alone ends here, as does the case
  // without user data.
  if (schedule.cost_type == ScoutScene::CostTypeTicket() || !GameStateManager::mUserData.mValue()) return;
  const int category = ScoutScene::CurrencyItemCategory(schedule.cost_type);
  if (category != 0) show(ScoutScene::GetCostItemData(category), eScoutScene->GetCostNum(schedule.cost_type));
}

// The schedule is taken by value as a shared pointer, so it stays alive through the waits. The
// loop ends by itself once the lottery's time is over, with the timer at 0; until then
// updateCenterPanel, generateNew or OnDisable stops it.
Task ScoutTop::UpdateRemainTime(std::shared_ptr<GachaSchedulesData> schedule) {
  if (!eTimerText) co_return;
  eTimerText->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::DAY_1);
  for (;;) {
    platform::TimeSpan left;
    if (!GameStateManager::IsWithinTheTime(schedule->time_zone_type, schedule->start_at, schedule->end_at, left)) {
      eTimerText->SetTimer(0);
      co_return;
    }
    eTimerText->SetTimer(left);
    eTimerText->node()->SetActive(true);
    SetShown(eTimerRoot, eTimerText->IsDisplay(left));
    co_await platform::Seconds(REMAINING_TIME_UPDATE_INTERVAL);
  }
}

// Covers the centre panel and the go button; the list's rows, whose click only scrolls, are left
// as they are.
void ScoutTop::AllButtonDisable() {
  if (m_centerPanel)
    if (const auto button = m_centerPanel->node()->Get<platform::Button>()) button->SetInteractable(false);
  if (eGoButton) eGoButton->SetInteractable(false);
}

// Also gives the centre panel its touches back, which leaving the page took away.
void ScoutTop::AllButtonEnable() {
  if (m_centerPanel)
    if (const auto button = m_centerPanel->node()->Get<platform::Button>()) button->SetInteractable(true);
  if (eGoButton) eGoButton->SetInteractable(true);
}

void ScoutTop::onClickPanel(const ScoutContentHolder& holder) {
  const int row = RowOf(holder.m_Index);
  // A lottery without a row gives -1 and is ignored.
  if (row >= 0 && e_Scroller) e_Scroller->ScrollTo(row, true);
}

void ScoutTop::onClickCenterPanel(const ScoutContentHolder& holder) {
  onClickPanel(holder);
  ClickScoutButton(holder.m_Index);
}

void ScoutTop::onPointerDownPanel() {
  if (e_Scroller) e_Scroller->Stop();
}

void ScoutTop::ClickScoutButton(int kind) {
  // Kept so that generateNew opens the list at this lottery when the page comes back.
  m_selectGachaId = kind;
  if (eScoutScene) eScoutScene->ClickScoutButton(kind, true);
}

void ScoutTop::ClickDetailButton(int kind) {
  m_selectGachaId = kind;
  if (eScoutScene) eScoutScene->ClickDetailButton(kind);
}

void ScoutTop::OnClickGoButton() {
  // Below 0 no lottery has reached the middle yet, so there is nothing to open.
  if (m_currentCenterIndex < 0) return;
  onClickPanel(m_centerPanelContent);
  ClickScoutButton(m_currentCenterIndex);
}

void ScoutTop::OnClickDetailButton() {
  if (m_currentCenterIndex < 0) return;
  onClickPanel(m_centerPanelContent);
  ClickDetailButton(m_currentCenterIndex);
}

void ScoutTop::ClickHistoriesButton() {
  // Stores the centred lottery as a jump request, so the list opens there again after the
  // histories. m_selectGachaId stays as it was, since no lottery has been chosen.
  SetJumpGachaId(m_currentCenterIndex);
  onClickPanel(m_centerPanelContent);
  if (eScoutScene) eScoutScene->ClickHistoriesButton();
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::PanelButton);
REGISTER_COMPONENT(Scout::TopButton);
REGISTER_COMPONENT(Scout::HistoryButton);
REGISTER_COMPONENT(Scout::ScoutTop);
