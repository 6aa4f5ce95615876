/*
 * Draws achievements as rows in a scrolling column and turns taps on them into callbacks. A list
 * receives ids, looks each up in the master data, works out a position for it and builds a small
 * pool of row objects. On each step the scroll position decides which rows the pool must show, and
 * a row object is filled again only when its row number changes. Filling a row joins the master
 * data with the player's record and progress, then picks the gauge, claim button or claimed mark
 * from the status. Page buttons only raise flags, which the next step acts on.
 */
#include "achievement/achievement_panel_list.h"

#include <algorithm>
#include <cmath>

#include "achievement/achievement_messages.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialogs/award_image.h"
#include "ui/dialogs/award_view.h"

REGISTER_COMPONENT(AchievementPanelInfo);
REGISTER_COMPONENT(AchievementPanelList);

namespace {

using ListType = AchievementDialog::ListType;

std::string Text(const char* key) { return TextDataManager::Change(key); }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Empty and unreadable text both give nullopt. Callers take that as no start limit, no end to
// count down to, or no claim date to show.
std::optional<platform::DateTime> ParseDate(const std::string& text) {
  platform::DateTime time;
  if (text.empty() || !platform::DateTime::TryParse(text, time)) return std::nullopt;
  return time;
}

}  // namespace

// A row

void AchievementPanelInfo::OnWake() {
  if (e_ReceiveButtonText) e_ReceiveButtonText->SetText(Text("MSG_ACHIEVEMENT_B_GET"));
  if (e_ReceivedText) e_ReceivedText->SetText(Text("MSG_ACHIEVEMENT_T_ALREADYGOT"));
}

void AchievementPanelInfo::SetPos(float x, float y) { node()->SetAnchoredPosition({x, y}); }

// Passes on the id of the achievement shown at the moment of the tap, which matters because a
// pooled row changes its achievement while scrolling.
void AchievementPanelInfo::OnClickButton() {
  if (m_button_event) m_button_event(e_AchievementId);
}

void AchievementPanelInfo::SetParams(int id, const std::shared_ptr<const GetAchievement>& record,
                                     const std::shared_ptr<const AchievementStatus>& status, ListType list_type) {
  e_AchievementId = id;
  m_AchievementData = AchievementsDataManager::Get(id);
  m_GetAchievement = record;
  m_AchievementStatus = status;
  m_listType = list_type;
  e_AchievementName->SetText(m_AchievementData ? m_AchievementData->name : "");
  // A pooled row may still show its previous achievement, so the optional parts are hidden first
  // and shown again only by an award that needs them.
  Show(e_NicknameTitle ? e_NicknameTitle->node() : nullptr, false);
  Show(e_NicknameName ? e_NicknameName->node() : nullptr, false);
  Show(e_PlayerData, false);
  Show(e_ItemBase, false);
  if (m_AchievementData) {
    // Taken by copy because the item branch overwrites target_value with a substitute, and the
    // shared master data must stay as it is. Awards of different kinds can appear together, but a
    // later award of the same kind overwrites the texts of an earlier one.
    for (AwardItem award : m_AchievementData->m_AwardItemList) {
      if (award.target_type == 1 || award.target_type == 3) {
        int footballer_id = award.target_value, level = award.cnt;
        // For type 1, target_value is the footballer's id and cnt the level. For type 3,
        // target_value is a key into another table that supplies both; if the key is not found,
        // the id becomes 0 and the level 0.
        if (award.target_type == 3) {
          MaxFootballerDataManager::LoadIfEmpty();
          const auto max = MaxFootballerDataManager::Get(award.target_value);
          footballer_id = max ? max->pc_footballer_id : 0;
          level = max ? max->level : 0;
        }
        // The substitution has to come before the lookup, so that name, position and rarity all
        // belong to the footballer who is actually shown.
        footballer_id = SubstituteFootballerDataManager::Substitute(footballer_id, true);
        const auto footballer = PcFootballerDataManager::Get(footballer_id);
        // Skips just this award: the player part stays hidden unless another award shows it, and
        // the remaining awards are still handled.
        if (!footballer) continue;
        if (ePosition) GameCommonManager::SetPositionImage(ePosition, footballer->position_id);
        if (eRareIcon) GameCommonManager::SetRareStarImage(eRareIcon, footballer->rarity_id);
        if (eNationalityFlag) GameCommonManager::SetNationalityImage(eNationalityFlag, footballer->nationality_id);
        if (eSpeciality)
          Show(eSpeciality,
               GameCommonManager::SetRarityShortImage(eSpeciality, footballer->other_pc_footballers_specialty_id));
        e_PlayerName->SetText(
            Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), footballer->name, footballer->playing_year));
        e_PlayerLv->SetText(
            Utility::StringFormat(Text("MSG_ACHIEVEMENT_T_LVEL") + Text("MSG_ACHIEVEMENT_T_LVELNUM"), level));
        Show(e_PlayerData, true);
        SetAwardImage(award);
      } else if (award.target_type == 2) {
        award.target_value = SubstituteItemDataManager::Substitute(award.target_value, true);
        const auto item = ItemDataManager::Get(award.target_value);
        if (!item) continue;
        e_AwardName->SetText(Utility::StringFormat(Text("MSG_ACHIEVEMENT_T_ITEMNAME"), item->name) +
                             Utility::StringFormat(Text("MSG_ACHIEVEMENT_T_ITEMNUM"), award.cnt));
        if (const Ref<platform::RawImage> icon = e_ItemImage->Get<platform::RawImage>()) {
          icon->texture = item->LoadIcon();
          // An item without an icon hides only its picture; the name and count are still shown
          // through e_ItemBase.
          Show(e_ItemImage, icon->texture != nullptr);
        }
        Show(e_ItemBase, true);
      } else if (award.target_type == 4 && e_NicknameTitle) {
        const auto title = NickNameDataManager::Get(award.target_value);
        if (title)
          e_NicknameTitle->SetText(Text("MSG_COMMON_T_TITLE") + Text("MSG_COMMON_T_PARTITION4INDEX") + title->text);
        Show(e_NicknameTitle->node(), title != nullptr);
      }
    }
  }
  SetStatus();
}

// Takes the award as the master data holds it, not the substituted footballer id, and asks for its
// own substitute here. Without one, the award itself is drawn. A missing image node or component
// simply leaves the picture alone.
void AchievementPanelInfo::SetAwardImage(const AwardItem& award) {
  if (!e_PlayerImage) return;
  const Ref<AwardImage> image = e_PlayerImage->Get<AwardImage>();
  if (!image) return;
  const auto substitute = GameCommonManager::GetSubsutituteAwardItem(std::make_shared<AwardItem>(award));
  image->SetParam(AwardImage::ITEM_PARAM(substitute ? *substitute : award));
}

// Hides the six status parts, then shows those that fit. A missing record counts as status 0.
// Statuses up to 1 show the gauge and perhaps the clock, 2 the claim button and badge, and 3 a
// dated mark in the claimed list or a plain check mark elsewhere. Above 3, or without master data,
// nothing is shown.
void AchievementPanelInfo::SetStatus() {
  for (const Ref<Node>& part : {e_ReceiveButton, e_LimitClock, e_ProgressGauge, e_AlreadyMark, e_BadgeBox, e_CheckMark})
    Show(part, false);
  const int status = m_GetAchievement ? m_GetAchievement->achievement_status : 0;
  if (status > 3 || !m_AchievementData) return;
  if (status <= 1) {
    m_clockDisp = false;
    platform::TimeSpan remaining;
    // The order matters: checkRemainTimeDisp stores m_clockEndTime, which setRemainTimeDisp then
    // subtracts from. The remaining time returned here is not used for the clock.
    if (GameStateManager::IsWithinTheTime(m_AchievementData->time_zone_type, m_AchievementData->start_at,
                                          m_AchievementData->end_at, remaining) &&
        checkRemainTimeDisp()) {
      setRemainTimeDisp();
      m_clockDisp = true;
    }
    Show(e_LimitClock, m_clockDisp);
    const int value = m_AchievementStatus ? m_AchievementStatus->value : 0;
    const int goal = m_AchievementData->desired_value;
    // A goal of 0 would divide by zero, so the bar stays empty. The clamp affects the bar only: a
    // value of 15 against a goal of 10 fills it to 1, while the text still gets 15 and 10.
    if (e_ProgressBar)
      e_ProgressBar->fill_amount = goal == 0 ? 0.f : std::clamp(static_cast<float>(value) / goal, 0.f, 1.f);
    e_ProgressNum->SetText(Utility::StringFormat(Text("MSG_ACHIEVEMENT_T_BIGPROGRESS"), value, goal));
    Show(e_ProgressGauge, true);
  } else if (status == 2) {
    Show(e_ReceiveButton, true);
    Show(e_BadgeBox, true);
  } else if (m_listType == ListType::ALREADY) {
    // The claimed mark depends on a readable date; if last_updated does not parse, the row shows
    // neither mark nor time.
    if (const auto claimed = ParseDate(m_GetAchievement->last_updated)) {
      const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(*claimed);
      if (e_AlreadyTime)
        e_AlreadyTime->SetText(
            Utility::StringFormat(Text("MSG_ACHIEVEMENT_T_GETDAY"), local.ToString(GameCommonManager::GetYMDHMS())));
      Show(e_AlreadyMark, true);
    }
  } else {
    Show(e_CheckMark, true);
  }
}

platform::DateTime AchievementPanelInfo::DailyEnd(platform::DateTime now1,
                                                  std::optional<platform::DateTime> end_in_zone1) {
  const platform::DateTime today = now1.Date();
  platform::DateTime end = today.AddHours(GameStateManager::LOGIN_HOUR);
  // At exactly LOGIN_HOUR today's reset counts as past, so the clock runs to tomorrow's. One
  // minute earlier it would still run to today's.
  if (now1.Hour() >= GameStateManager::LOGIN_HOUR) end = end.AddDays(1);
  if (end_in_zone1 && *end_in_zone1 < end) end = *end_in_zone1;
  return end;
}

// Decides whether the clock is shown and, on the way, stores the moment it runs to. Before the
// start, or without an end date, it returns false and leaves m_clockEndTime as it was.
bool AchievementPanelInfo::checkRemainTimeDisp() {
  const platform::DateTime now = GameStateManager::GetTimeZoneTypeTime(m_AchievementData->time_zone_type);
  if (const auto start = ParseDate(m_AchievementData->start_at); start && now < *start) return false;
  const auto end = ParseDate(m_AchievementData->end_at);
  if (!end) return false;
  if (m_AchievementData->achievement_type == AchievementsData::ACHIEVEMENT_TYPE::DAILY) {
    // Both times are converted to zone 1 before DailyEnd compares them, because the reset hour is
    // reckoned in that zone.
    m_clockEndTime = DailyEnd(GameStateManager::GetTimeZoneTypeTime(1), GameStateManager::GetTimeZoneTypeTime(1, *end));
  } else {
    m_clockEndTime = *end;
  }
  // The test uses the achievement's own end, not the daily reset. A daily achievement therefore
  // shows no clock merely because a reset is near.
  return GameStateManager::IsLimitedTimeOffer(*end);
}

void AchievementPanelInfo::setRemainTimeDisp() {
  if (!e_RemainingTime) return;
  const bool daily = m_AchievementData->achievement_type == AchievementsData::ACHIEVEMENT_TYPE::DAILY;
  // The current time must be in the same zone as m_clockEndTime, zone 1 for daily achievements and
  // the achievement's own otherwise, or the difference would be off by the zone offset.
  const platform::DateTime now = GameStateManager::GetTimeZoneTypeTime(daily ? 1 : m_AchievementData->time_zone_type);
  e_RemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
  e_RemainingTime->SetTimer(m_clockEndTime - now);
}

// A list

void AchievementPanelList::OnWake() {
  // The templates sit in the scene only to be cloned, so they are hidden here and each clone is
  // switched on after it is made.
  for (const Ref<Node>& part : {ePanelObjectTemplate, e_PanelTopObjectTemplate, e_PanelBarObjectTemplate})
    Show(part, false);
  if (!IsClaimedList() && eAllReceiveButtonText) eAllReceiveButtonText->SetText(Text("MSG_ACHIEVEMENT_B_GET"));
  Show(ePageLeft, false);
  Show(ePageRight, false);
}

void AchievementPanelList::GetIdList2SetList(const std::optional<std::vector<int>>& ids, bool keep) {
  m_AchievementIdList = ids;
  // Read before the rebuild, because SetListData moves the view back to the top.
  const Vec2 position = eScrollView->anchored_position();
  m_pagenow = 0;
  m_pagetop = 0;
  if (ePageNumber00) {
    m_pagemax = static_cast<int>(ids ? ids->size() : 0) / PAGE_PANEL_NUM + 1;
    SetListPageData();
    SetPageNumber();
  } else {
    m_pagemax = 0;
    SetListData(ids);
  }
  if (keep) {
    eScrollView->SetAnchoredPosition(position);
    const Vec2 normalized = eScrollRect->NormalizedPosition();
    // The new list may be shorter than the old one, so the restored position can lie past its end;
    // the clamp brings it back into the scroll range.
    eScrollRect->SetNormalizedY(std::clamp(normalized.y, 0.f, 1.f));
  }
}

// Cuts the current page out of the full id list: page index 1 starts at 30 and takes ids 30 to 59,
// or fewer when the list ends sooner. An absent list gives an empty page.
void AchievementPanelList::SetListPageData() {
  m_pagetop = m_pagenow * PAGE_PANEL_NUM;
  std::vector<int> page;
  if (m_AchievementIdList) {
    for (int i = m_pagetop; i < static_cast<int>(m_AchievementIdList->size()) && i < m_pagetop + PAGE_PANEL_NUM; ++i)
      page.push_back((*m_AchievementIdList)[i]);
  }
  SetListData(page);
}

void AchievementPanelList::SetPageNumber() {
  if (ePageNumber00)
    ePageNumber00->SetText(Utility::StringFormat(Text("MSG_ACHIEVEMENT_T_PAGES"), m_pagenow + 1, m_pagemax));
  Show(ePageLeft, m_pagenow != 0);
  Show(ePageRight, m_pagenow < m_pagemax - 1);
}

// Only notes the tap; OnStep turns the page, so the rows are not destroyed while the button's
// handler is running.
void AchievementPanelList::ClickLeftButton() {
  m_is_left = true;
  Sound::PlayCancelSE();
}

void AchievementPanelList::ClickRightButton() {
  m_is_right = true;
  Sound::PlayCancelSE();
}

// Drops the references to the rows before the nodes under the scroll view are destroyed, so no
// later step touches a destroyed row.
void AchievementPanelList::ResetList() {
  m_objectList.clear();
  m_TopObjectList.clear();
  m_paneldata_list.clear();
  if (eScrollView) eScrollView->DestroyChildren();
}

void AchievementPanelList::SetListData(const std::optional<std::vector<int>>& ids) {
  ResetList();
  Show(e_AchievementNotFound, !ids || ids->empty());
  if (!ids) return;
  eScrollView->SetHeight(0);
  const float pitch = e_RowPitch, top = e_TopPadding;
  const float bar = e_PanelBarObjectTemplate ? e_PanelBarObjectTemplate->size().y : 0;
  // y grows downwards and is negated when a row is placed. With the default pitch of 136 and
  // padding of 8, three plain rows stand at -8, -144 and -280, and the content becomes 416 high.
  float y = top;
  for (const int id : *ids) {
    const auto row = AchievementsDataManager::Get(id);
    if (!row) continue;
    if (!IsClaimedList() && row->category == 0 && e_PanelTopObjectTemplate) {
      const Ref<Node> panel = e_PanelTopObjectTemplate->Clone(eScrollView);
      m_TopObjectList.push_back(panel);
      panel->SetActive(true);
      // These panels are not part of the pool. The number -2 can never equal a row index, and
      // their position is passed directly because they have no entry in m_paneldata_list.
      PanelDataSet(panel->Get<AchievementPanelInfo>(), -2, id, -y);
      y += pitch;
      if (e_PanelBarObjectTemplate) {
        const Ref<Node> headline = e_PanelBarObjectTemplate->Clone(eScrollView);
        m_TopObjectList.push_back(headline);
        if (const Ref<Node> text = headline->Find("ImageBar/Text"))
          if (const auto label = text->Get<platform::Text>()) label->SetText(Text("MSG_ACHIEVEMENT_T_HEADLINE"));
        headline->SetActive(true);
        headline->SetAnchoredPosition({0, -y});
      }
      y += top + bar;
      continue;
    }
    m_paneldata_list.push_back({PanelType::Normal, id, -y});
    y += pitch;
  }
  const int rows = static_cast<int>(m_paneldata_list.size());
  for (int k = 0; k < std::min(rows, kPoolSize); ++k) {
    const Ref<Node> object = ePanelObjectTemplate->Clone(eScrollView);
    object->SetActive(true);
    m_objectList.push_back(object->Get<AchievementPanelInfo>());
    PanelDataSet(m_objectList.back(), k);
  }
  eScrollView->SetHeight(y);
  eScrollView->SetAnchoredPosition({eScrollView->anchored_position().x, 0});
  const float frame = eScrollRect->node()->size().y;
  eScrollRect->vertical = y > frame;
  Show(eScrollbar, y > frame);
  eScrollRect->SetNormalizedY(1);
  // The share of the scroll range that belongs to one row, for example 1/16 with 16 rows. Large
  // panels are not counted in rows.
  m_page_per_val = rows > 0 ? 1.f / rows : 1.f;
  m_page_listnum = rows;
  eScrollTop = 0;
  // Scroll rows start at 0, so -1 makes the ScrollDisp call below do a full pass instead of
  // returning early.
  m_scroll_top_old = rows > 0 ? -1 : 0;
  if (rows > 0) ScrollDisp();
}

void AchievementPanelList::PanelDataSet(const Ref<AchievementPanelInfo>& row, int index, int id, float y) {
  if (!row) return;
  // Without a scene both lookups give null, which the row draws as status 0 with a progress of 0.
  const auto record = eAchievementScene ? eAchievementScene->GetDataGetAchievement(id) : nullptr;
  const auto status = eAchievementScene ? eAchievementScene->GetDataAchievementStatus(id) : nullptr;
  row->e_ListNo = index;
  row->SetPos(0, y);
  row->SetButtonEvent(Bind([this](int achievement) { CallbackOnClickButton(achievement); }));
  row->SetParams(id, record, status, e_ListType);
}

void AchievementPanelList::PanelDataSet(const Ref<AchievementPanelInfo>& row, int index) {
  if (index < 0 || index >= static_cast<int>(m_paneldata_list.size())) return;
  PanelDataSet(row, index, m_paneldata_list[index].achievementid, m_paneldata_list[index].ypos);
}

void AchievementPanelList::CallbackOnClickButton(int id) {
  if (m_CallSelectAchievement) m_CallSelectAchievement(id);
}

// Finds the row at the scroll position and hands out the pool around it. With 16 rows and a
// normalized position of 0.5, eScrollTop is 0.5 / (1/16) = 8; outside the claimed list the rows
// wanted are then 5 to 12, and in it 6 to 13. Nothing happens while eScrollTop stays the same.
void AchievementPanelList::ScrollDisp() {
  const float v = eScrollRect->NormalizedPosition().y;
  eScrollVpos = v;
  // Overscrolling takes the position outside 0 to 1; the last row number is then kept.
  if (v >= 0 && v <= 1) eScrollTop = m_page_per_val <= 0 ? 0 : static_cast<int>(std::floor((1 - v) / m_page_per_val));
  if (eScrollTop == m_scroll_top_old) return;
  const int count = static_cast<int>(m_objectList.size());
  for (int i = 0; i < count; ++i) {
    const int r = i + eScrollTop - 2 - (IsClaimedList() ? 0 : 1);
    if (r < 0 || r >= m_page_listnum) continue;
    // Consecutive rows fall on different objects, so each row has a fixed one: with eight, row 5
    // uses slot 5 and row 12 uses slot 4. One that already shows row r is left untouched, saving a
    // refill.
    const Ref<AchievementPanelInfo>& object = m_objectList[r % count];
    if (object && object->e_ListNo != r) PanelDataSet(object, r);
  }
  m_scroll_top_old = eScrollTop;
}

void AchievementPanelList::OnStep() {
  if (!m_objectList.empty()) ScrollDisp();
  // One page turn is handled per step. If both flags are up, left goes first and right waits for
  // the next step.
  if (m_is_left) {
    m_pagenow = std::max(m_pagenow - 1, 0);
    SetListPageData();
    SetPageNumber();
    m_is_left = false;
  } else if (m_is_right) {
    m_pagenow = std::min(m_pagenow + 1, m_pagemax - 1);
    SetListPageData();
    SetPageNumber();
    m_is_right = false;
  }
}

// Shows the whole master table in its own order, with no check of dates or status, and starts from
// the top.
void AchievementPanelList::GetAllList2SetList() {
  std::vector<int> ids;
  for (const auto& row : AchievementsDataManager::AllData()) ids.push_back(row->id);
  GetIdList2SetList(ids, false);
}

// The index is a pool slot, not a row number: after scrolling, slot 0 may hold row 8. Out of range
// gives null.
Ref<AchievementPanelInfo> AchievementPanelList::GetPanelObject(int index) const {
  return index >= 0 && index < static_cast<int>(m_objectList.size()) ? m_objectList[index] : nullptr;
}
