/*
 * Runs the chat window as a set of states. OnEnable listens to ChatManager's events and asks the
 * game server for the members; their reply starts the chat connection, the join event fills the
 * friend and union panels, and choosing one loads its messages into the log. The friend list and
 * the log keep light entries with computed positions and lend them pooled panels or balloons while
 * they are in view. Choosing, sending and closing need the IDLE state, and the failure paths
 * return to it and release the lock taken by Open.
 */
#include "chat/chat_window.h"

#include <algorithm>
#include <cmath>

#include "api/network_manager.h"
#include "chat/chat_data.h"
#include "chat/chat_error.h"
#include "chat/chat_manager.h"
#include "chat/chat_messages.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/singleton.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/help/help_window_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/trade_records.h"
#include "ui/back_button_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "union/guild.h"

REGISTER_COMPONENT(ChatWindowFriendObject);
REGISTER_COMPONENT(ChatWindowFriendField);
REGISTER_COMPONENT(ChatWindowUnionField);
REGISTER_COMPONENT(ChatWindowLogObject);
REGISTER_COMPONENT(ChatWindowLogField);
REGISTER_COMPONENT(ChatWindowInputField);
REGISTER_COMPONENT(ChatWindow);

namespace {

using Type = ChatError::Type;
using Layer = ButtonExclusiveControl::Layer;

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

void SetText(const Ref<platform::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
  if (component) component->node()->SetActive(shown);
}

std::shared_ptr<UserData> User() { return GameStateManager::mUserData.mValue(); }

// The friend's room; null when the friend's room number names none.
std::shared_ptr<ChatRoomData> RoomOf(const std::shared_ptr<OtherUser>& user) {
  return user ? ChatData::Instance()->GetRoom(user->friend_chat_room_no) : nullptr;
}

std::shared_ptr<ChatRoomData> UnionRoom() {
  const auto user = User();
  return user ? ChatData::Instance()->GetRoom(user->guild_chat_room_no) : nullptr;
}

// Club names by the rules of the current language.
bool CultureLess(const std::string& a, const std::string& b) {
  const auto row = LanguageDataManager::Get(SaveDataManager::Data()->m_LanguageID());
  return platform::CompareForLanguage(a, b, row ? row->language_code : "en") < 0;
}

}  // namespace

// ---- The friend list ----

void ChatWindowFriendField::OnWake() {
  if (e_MaskScrollRect) e_MaskScrollRect->on_scroll.Add([this](Vec2) { OnValueChangedScrollRect(); });
  if (!e_baseFriendPanel) return;
  for (int i = 0; i < CACHE_PANEL_NUM; ++i) {
    // The copies are the pool that AssignPanel lends to the entries in view; the template itself
    // is hidden below once it has been cloned.
    const Ref<Node> copy = e_baseFriendPanel->node()->Clone(e_FieldRect);
    if (!copy) continue;
    copy->name = Utility::StringFormat("{0} {1}", e_baseFriendPanel->node()->name, i);
    if (const auto panel = copy->Get<ChatWindowFriendObject>()) m_friendObjects.push_back(panel);
  }
  e_baseFriendPanel->node()->SetActive(false);
}

void ChatWindowFriendField::OnEnable() {
  m_maxPage = 1;
  m_nowPageIdx = 0;
  m_selectedUid = -1;
  m_friendList = &m_noFriends;
  for (const auto& panel : m_friendObjects) panel->node()->SetActive(false);
  if (e_FieldRect) e_FieldRect->SetHeight(0);
  SetText(e_TextFriendNotFound, Text("MSG_CHAT_T_NOFRIEND"));
  Show(e_TextFriendNotFound, false);
  SetText(e_TextTitle, Text("MSG_CHAT_T_FRIENDLIST"));
  SetPageTexts();
  Show(e_PageArrowLeft, false);
  Show(e_PageArrowRight, false);
  UpdateInfo(true);
}

void ChatWindowFriendField::OnDisable() {
  // The icon tasks hold raw pointers to their entries and must not run on while the field is off.
  for (const auto& entry : m_panelDatas) entry->m_IconTask.Stop();
}

void ChatWindowFriendField::SetPageTexts() {
  SetText(e_TextPage, Format("MSG_COMMON_T_PAGENUM01", m_nowPageIdx + 1));
  SetText(e_TextPageMax, Format("MSG_COMMON_T_PAGENUM02", m_maxPage));
  SetText(e_TextPageSlash, Text("MSG_COMMON_T_PARTITION4FRACTION"));
}

void ChatWindowFriendField::Initialize(std::vector<std::shared_ptr<OtherUser>>* friendList) {
  if (!friendList) return;
  // The pointer is kept and the caller's vector itself is sorted, so it must outlive its use here.
  m_friendList = friendList;
  const int count = static_cast<int>(m_friendList->size());
  // Rounds up, with one page for an empty list. If a page held 10, 20 friends would make 2 pages
  // and 21 would make 3.
  m_maxPage = count == 0 ? 1 : (count + MAX_COUNT_PER_PAGE - 1) / MAX_COUNT_PER_PAGE;
  UpdateInfo(true);
  if (e_MaskScrollRect) e_MaskScrollRect->SetNormalizedY(1);
}

// Builds the page's entries anew and lays panels on those in view. Callers that must keep the
// order, such as a page turn or a selection, pass false; an index found before the call then still
// holds.
void ChatWindowFriendField::UpdateInfo(bool isSort) {
  if (!m_friendList) m_friendList = &m_noFriends;
  if (isSort) {
    // A strict order: unread rooms first, then the latest room, then the club names.
    std::ranges::stable_sort(*m_friendList, [](const auto& x, const auto& y) {
      // A friend without a room counts as having nothing unread and the time 0, so such friends go
      // behind those with later rooms and are ordered by club name. One unread message outranks
      // any newer room that is read.
      const auto rx = RoomOf(x);
      const auto ry = RoomOf(y);
      const bool ux = rx && rx->Unread > 0;
      const bool uy = ry && ry->Unread > 0;
      if (ux != uy) return ux;
      const int64_t tx = rx ? rx->TimeStamp : 0;
      const int64_t ty = ry ? ry->TimeStamp : 0;
      if (tx != ty) return tx > ty;
      return CultureLess(x ? x->club_name : "", y ? y->club_name : "");
    });
  }
  // Stopped before the entries are freed, because each task works on a raw pointer to its entry.
  for (const auto& entry : m_panelDatas) entry->m_IconTask.Stop();
  m_panelDatas.clear();
  const float h = e_baseFriendPanel ? e_baseFriendPanel->node()->size().y : 100;
  const int total = static_cast<int>(m_friendList->size());
  int n = 0;
  if (total > 0) {
    const int first = std::max(m_nowPageIdx, 0) * MAX_COUNT_PER_PAGE;
    // The last page may be short: at 10 to a page, the third page of 23 friends starts at index 20
    // and has 3 entries. A page index past the end gives none.
    n = std::clamp(total - first, 0, MAX_COUNT_PER_PAGE);
    for (int i = 0; i < n; ++i) {
      auto entry = std::make_unique<FriendPanelData>();
      entry->Idx = i;
      // Positions run down from the top and so are negative. The step from one panel to the next
      // is h + ADD_HEIGHT, and PANEL_OFFSET stays free above the first.
      entry->Pos = -(i * h + PANEL_OFFSET + i * ADD_HEIGHT);
      entry->Height = h;
      entry->UserData = (*m_friendList)[first + i];
      // Needs a list without null users; callbackMessageGetChatMember adds none.
      const OtherUser& user = *entry->UserData;
      const auto room = RoomOf(entry->UserData);
      entry->Lv = Format("MSG_CHAT_T_FRIENDLEVEL", user.level);
      entry->ChatName = Format("MSG_CHAT_T_FRIENDCHATNAME", user.short_club_name);
      entry->ClubName = Format("MSG_CHAT_T_FRIENDNAME", user.club_name);
      entry->LastLogin = room ? Format("MSG_CHAT_T_FRIENDLOGINDAY", room->TimeStampText()) : "";
      entry->Div = Format("MSG_CHAT_T_FRIENDDIVISION", user.division_id);
      entry->NewArrival = Format("MSG_CHAT_B_NEWMSG", room ? room->Unread : 0);
      m_panelDatas.push_back(std::move(entry));
    }
  }
  for (const auto& panel : m_friendObjects) panel->node()->SetActive(false);
  // Three panels of height 100 give 300 plus two gaps of ADD_HEIGHT and a PANEL_OFFSET at either
  // end.
  if (e_FieldRect) e_FieldRect->SetHeight(n == 0 ? 0 : n * h + (n - 1) * ADD_HEIGHT + 2 * PANEL_OFFSET);
  Show(e_TextFriendNotFound, n == 0);
  SetPageTexts();
  // A single page has no page to tell: beside the list's title its "1 / 1" read as a count of friends.
  const bool pages = total > MAX_COUNT_PER_PAGE;
  for (const auto& part : {e_TextPage, e_TextPageSlash, e_TextPageMax}) Show(part, pages);
  Show(e_PageArrowLeft, pages);
  Show(e_PageArrowRight, pages);
  for (const auto& entry : m_panelDatas) AssignPanel(*entry);
}

// The scroll view's y is 1 at the top and 0 at the bottom; this turns it round, so 0 is the top.
float ChatWindowFriendField::ScrollT() const {
  if (!e_MaskScrollRect) return 0;
  return std::clamp(1 - e_MaskScrollRect->NormalizedPosition().y, 0.f, 1.f);
}

// Compares centres, measured down from the content's top. With a mask of 500, a content of 1200
// and ScrollT 0.5, the view's centre is 250 + 350 = 600; a panel of height 100 counts as in view
// while its centre is less than 350 away. Mere overlap would give 300, so panels are ready half a
// panel early.
bool ChatWindowFriendField::IsInView(const FriendPanelData& entry) const {
  const float m = e_MaskRect ? e_MaskRect->size().y : 0;
  const float f = e_FieldRect ? e_FieldRect->size().y : 0;
  const float view_centre = m / 2 + ScrollT() * std::max(f - m, 0.f);
  const float entry_centre = entry.Height / 2 - entry.Pos;
  return std::abs(view_centre - entry_centre) < (m + 2 * entry.Height) / 2;
}

// Gives an entry in view a panel and takes it from one out of view. An entry that has an active
// panel keeps it untouched; one that finds no panel stays bare until a later call.
void ChatWindowFriendField::AssignPanel(FriendPanelData& entry) {
  if (!IsInView(entry)) {
    if (entry.m_FriendPanel) {
      entry.m_FriendPanel->node()->SetActive(false);
      entry.m_FriendPanel = nullptr;
    }
    return;
  }
  if (entry.m_FriendPanel && entry.m_FriendPanel->node()->active()) return;
  Ref<ChatWindowFriendObject> panel;
  for (const auto& pooled : m_friendObjects) {
    if (!pooled->node()->active()) {
      panel = pooled;
      break;
    }
  }
  if (!panel) {
    // Entries are handled from the top down, so when the list scrolls up, an upper entry asks
    // before the lower ones have given theirs back. The exchange clears the old holder, so the two
    // entries do not share a panel.
    for (const auto& other : m_panelDatas) {
      if (other->m_FriendPanel && !IsInView(*other)) {
        panel = std::exchange(other->m_FriendPanel, nullptr);
        break;
      }
    }
  }
  if (!panel) return;
  panel->node()->SetActive(true);
  Node& rect = *panel->node();
  rect.SetAnchoredPosition({rect.anchored_position().x, entry.Pos});
  // A pooled panel may still carry another friend's pictures; both stay hidden until the icon task
  // turns them on.
  Show(panel->e_Emblem, false);
  Show(panel->e_Nationality, false);
  SetText(panel->e_TextLv, entry.Lv);
  SetText(panel->e_TextChatName, entry.ChatName);
  SetText(panel->e_TextClubName, entry.ClubName);
  SetText(panel->e_TextLastLogin, entry.LastLogin);
  Show(panel->e_TextLastLoginBase, !entry.LastLogin.empty());
  Show(panel->e_Leader, false);
  Show(panel->e_Aura, entry.UserData->user_id == m_selectedUid);
  if (GameStateManager::DISABLE_DIVISION_FLG) {
    Show(panel->e_DivBase, false);
    Show(panel->e_TextDiv, false);
  } else {
    Show(panel->e_DivBase, true);
    Show(panel->e_TextDiv, true);
    SetText(panel->e_TextDiv, entry.Div);
  }
  const auto room = RoomOf(entry.UserData);
  const bool unread = room && room->Unread > 0;
  Show(panel->e_NewAraival, unread);
  if (unread) SetText(panel->e_TextNewArrival, entry.NewArrival);
  if (panel->e_Button) {
    // The panel's button still carries the click of the friend it showed before, which would open
    // that friend as well.
    panel->e_Button->on_click.RemoveListeners();
    panel->e_Button->on_click.named_handlers.clear();
    panel->e_Button->on_click.Add([user = entry.UserData] {
      if (ChatWindow::IsInstance()) ChatWindow::Instance()->OnSelectChatFriend(user, false);
    });
  }
  // Set before the task starts, because the task finds its panel through the entry.
  entry.m_FriendPanel = panel;
  entry.m_IconTask.Stop();
  // The entry is passed as an argument because a coroutine's frame copies its parameters, while a
  // lambda's captures would die with the lambda object. m_EmblemId and m_NationalityId remember
  // what a pooled panel already shows, so a picture is set only when it differs.
  entry.m_IconTask = StartTask([](FriendPanelData* data) -> platform::Task {
    const Ref<ChatWindowFriendObject> held = data->m_FriendPanel;
    if (held && held->e_Emblem) {
      held->e_Emblem->SetActive(true);
      if (held->m_EmblemId != data->UserData->emblem_item_id) {
        GameCommonManager::SetEmblemItemImage(held->e_Emblem, data->UserData->emblem_item_id, true);
        held->m_EmblemId = data->UserData->emblem_item_id;
        co_await platform::NextFrame();
      }
    }
    // Looked up again after the wait: scrolling may have taken the panel from the entry meanwhile.
    const Ref<ChatWindowFriendObject> still = data->m_FriendPanel;
    if (still && still->e_Nationality) {
      still->e_Nationality->SetActive(true);
      if (still->m_NationalityId != data->UserData->nationality_id) {
        GameCommonManager::SetNationalityImage(still->e_Nationality, data->UserData->nationality_id, true);
        still->m_NationalityId = data->UserData->nationality_id;
      }
    }
  }(&entry));
}

void ChatWindowFriendField::OnValueChangedScrollRect() {
  for (const auto& entry : m_panelDatas) AssignPanel(*entry);
}

// Compares ids and not pointers, so another object for the same friend still finds its entry. A
// friend not in the list leaves the selection as it was.
void ChatWindowFriendField::SelectPanel(const std::shared_ptr<OtherUser>& friendData, bool isAutoScroll) {
  if (!friendData || !m_friendList) return;
  const auto found = std::ranges::find_if(
      *m_friendList, [&](const auto& user) { return user && user->user_id == friendData->user_id; });
  if (found == m_friendList->end()) return;
  const int index = static_cast<int>(found - m_friendList->begin());
  // Comes before the new id is stored, as UnselectPanel sets m_selectedUid to -1; UpdateInfo then
  // draws the aura on the new panel.
  UnselectPanel();
  m_selectedUid = friendData->user_id;
  m_nowPageIdx = index / MAX_COUNT_PER_PAGE;
  UpdateInfo(false);
  if (!isAutoScroll || !e_MaskScrollRect) return;
  platform::RebuildLayout(node());
  for (const auto& entry : m_panelDatas) {
    if (entry->UserData->user_id != m_selectedUid) continue;
    const float m = e_MaskRect ? e_MaskRect->size().y : 0;
    const float f = e_FieldRect ? e_FieldRect->size().y : 0;
    const float range = f - m;
    // The share of the scroll range that brings the panel to the top of the view. With a range of
    // 700 and a distance of 350 left after both offsets, t is 0.5 and y becomes 0.5; a content no
    // taller than the mask stays at the top.
    const float t = range > 0 ? (-entry->Pos - PANEL_OFFSET - SHADOW_OFFSET) / range : 0;
    e_MaskScrollRect->SetNormalizedY(std::clamp(1 - t, 0.f, 1.f));
    if (e_MaskScrollRect->vertical_bar) e_MaskScrollRect->vertical_bar->node()->SetActive(true);
    OnValueChangedScrollRect();
  }
}

void ChatWindowFriendField::UnselectPanel() {
  for (const auto& entry : m_panelDatas) {
    if (entry->m_FriendPanel) Show(entry->m_FriendPanel->e_Aura, false);
  }
  m_selectedUid = -1;
}

void ChatWindowFriendField::TurnPage(int step) {
  const float m = e_MaskRect ? e_MaskRect->size().y : 0;
  const float t = ScrollT();
  const float f0 = e_FieldRect ? e_FieldRect->size().y : 0;
  m_nowPageIdx += step;
  UpdateInfo(false);
  const float f1 = e_FieldRect ? e_FieldRect->size().y : 0;
  // The right side is the centre of the old view. With a mask of 500, an old content of 1200 at t
  // 0.5 and a new one of 900, 400 is less than 600, so the shorter page is shown at its bottom
  // end.
  if (f1 - m < m / 2 + t * (f0 - m) && e_MaskScrollRect) e_MaskScrollRect->SetNormalizedY(0);
  OnValueChangedScrollRect();
}

void ChatWindowFriendField::OnPrev() {
  if (m_nowPageIdx >= 1) TurnPage(-1);
}

void ChatWindowFriendField::OnNext() {
  if (m_nowPageIdx < m_maxPage - 1) TurnPage(1);
}

// ---- The union's panel ----

bool ChatWindowUnionField::IsLive() const { return node() && node()->IsActiveInTree() && enabled(); }

void ChatWindowUnionField::OnEnable() {
  SetText(e_TextUnionNotFound, Text("MSG_CHAT_T_NOUNION"));
  Show(e_TextUnionNotFound, false);
  SetText(e_TextTitle, Text("MSG_CHAT_T_UNIONFRAME"));
  if (!e_UnionObject) return;
  const auto user = User();
  Show(e_UnionObject->e_Emblem, false);
  Show(e_UnionObject->e_Nationality, false);
  SetText(e_UnionObject->e_TextClubName, Format("MSG_CHAT_T_FRIENDNAME", user ? user->guild_name : ""));
  Show(e_UnionObject->e_TextLastLogin, false);
  Show(e_UnionObject->e_TextLastLoginBase, false);
  Show(e_UnionObject->e_NewAraival, false);
  Show(e_UnionObject->e_Aura, false);
  Show(e_UnionObject, true);
  // OnEnable may run more than once, and without the removal each run would add another click.
  if (e_UnionObject->e_Button) {
    e_UnionObject->e_Button->on_click.RemoveListeners();
    e_UnionObject->e_Button->on_click.Add([] {
      if (ChatWindow::IsInstance()) ChatWindow::Instance()->OnSelectChatGuild(false);
    });
  }
  m_iconTask.Stop();
  m_iconTask = StartTask([](Ref<ChatWindowFriendObject> panel) -> platform::Task {
    const auto user = User();
    if (panel && panel->e_Emblem && user) {
      panel->e_Emblem->SetActive(true);
      if (const auto emblem = GuildItemsDataManager::Get(user->guild_emblem_guild_item_id))
        GameCommonManager::ChangeImage(panel->e_Emblem, emblem->LoadIcon());
    }
    co_await platform::NextFrame();
    if (panel && panel->e_Nationality && user) {
      panel->e_Nationality->SetActive(true);
      GameCommonManager::SetNationalityImage(panel->e_Nationality, user->guild_nationality_id, true);
    }
  }(e_UnionObject));
}

void ChatWindowUnionField::Initialize(bool is_view) {
  Show(e_TextUnionNotFound, !is_view);
  UpdateInfo();
}

void ChatWindowUnionField::UpdateInfo() {
  // A hidden field is left alone; the window therefore shows the field before it calls Initialize.
  if (!IsLive() || !e_UnionObject) return;
  Show(e_UnionObject, true);
  ClearAraival();
  const auto room = UnionRoom();
  Show(e_UnionObject->e_TextLastLogin, room != nullptr);
  Show(e_UnionObject->e_TextLastLoginBase, room != nullptr);
  if (room) SetText(e_UnionObject->e_TextLastLogin, Format("MSG_CHAT_T_FRIENDLOGINDAY", room->TimeStampText()));
}

// Changes no count: it draws the badge from the room's Unread, and the badge goes once that is no
// longer above 0.
void ChatWindowUnionField::ClearAraival() {
  if (!IsLive() || !e_UnionObject) return;
  const auto room = UnionRoom();
  const bool unread = room && room->Unread > 0;
  Show(e_UnionObject->e_NewAraival, unread);
  if (unread) SetText(e_UnionObject->e_TextNewArrival, Format("MSG_CHAT_B_NEWMSG", room->Unread));
}

void ChatWindowUnionField::SelectPanel() {
  if (IsLive() && e_UnionObject) Show(e_UnionObject->e_Aura, true);
}

void ChatWindowUnionField::UnselectPanel() {
  if (IsLive() && e_UnionObject) Show(e_UnionObject->e_Aura, false);
}

// ---- The log ----

namespace {

void CopyGeometry(Node& to, const Node& from) {
  to.SetLocalPosition(from.local_position());
  to.SetAnchors(from.anchor_min(), from.anchor_max());
  to.SetPivot(from.pivot());
  to.SetSizeDelta(from.size_delta());
  to.SetAnchoredPosition(from.anchored_position());
}

void CopyNode(const Ref<Node>& to, const Ref<Node>& from) {
  if (!to || !from) return;
  to->SetActive(from->active());
  CopyGeometry(*to, *from);
}

void CopyColor(const Ref<platform::Text>& to, const Ref<platform::Text>& from) {
  if (to && from) to->color = from->color;
}

}  // namespace

// Every balloon in the pool is cloned from the user's own template, so this gives it the look of
// whichever template its entry uses. The texts are not copied; Fill writes them. CopyNode also
// copies whether a part is shown, so a part hidden in the template disappears here.
void ChatWindowLogObject::CopySettings(const ChatWindowLogObject& src) {
  if (e_LogRect && src.e_LogRect) CopyGeometry(*e_LogRect, *src.e_LogRect);
  CopyNode(e_EmblemRect, src.e_EmblemRect);
  CopyNode(e_ClubNameRect, src.e_ClubNameRect);
  CopyColor(e_ClubNameText, src.e_ClubNameText);
  CopyNode(e_TimeStampRect, src.e_TimeStampRect);
  CopyColor(e_TimeStampText, src.e_TimeStampText);
  if (e_TimeStampText && src.e_TimeStampText) e_TimeStampText->align = src.e_TimeStampText->align;
  if (e_BalloonRootRect && src.e_BalloonRootRect) CopyGeometry(*e_BalloonRootRect, *src.e_BalloonRootRect);
  if (e_BalloonRootLayoutGroup && src.e_BalloonRootLayoutGroup)
    e_BalloonRootLayoutGroup->align = src.e_BalloonRootLayoutGroup->align;
  if (e_BalloonBodyLayoutGroup && src.e_BalloonBodyLayoutGroup)
    e_BalloonBodyLayoutGroup->align = src.e_BalloonBodyLayoutGroup->align;
  if (e_BalloonBodyLayoutElement && src.e_BalloonBodyLayoutElement) {
    e_BalloonBodyLayoutElement->min_width = src.e_BalloonBodyLayoutElement->min_width;
    e_BalloonBodyLayoutElement->min_height = src.e_BalloonBodyLayoutElement->min_height;
  }
  if (e_BalloonImageRect && src.e_BalloonImageRect) CopyGeometry(*e_BalloonImageRect, *src.e_BalloonImageRect);
  if (e_BalloonImageImage && src.e_BalloonImageImage) e_BalloonImageImage->color = src.e_BalloonImageImage->color;
  if (e_BalloonImageRect && src.e_BalloonImageRect) e_BalloonImageRect->SetActive(src.e_BalloonImageRect->active());
  // The icon stands beside the balloon, at the side that the template's balloon leaves free.
  CopyNode(e_NewIconObj, src.e_NewIconObj);
  CopyNode(e_CommentRect, src.e_CommentRect);
  CopyColor(e_CommentText, src.e_CommentText);
  if (e_CommentText && src.e_CommentText) e_CommentText->align = src.e_CommentText->align;
}

void ChatWindowLogField::OnWake() {
  if (e_ScrollWindowScrollRect) e_ScrollWindowScrollRect->on_scroll.Add([this](Vec2) { OnValueChangedScrollRect(); });
  if (!e_BaseMyselfLogObjectScript) return;
  for (int i = 0; i < LOG_NUM_IN_FIELD; ++i) {
    const Ref<Node> copy = e_BaseMyselfLogObjectScript->node()->Clone(e_ScrollWindowRect);
    if (!copy) continue;
    copy->name = Utility::StringFormat("Balloon {0}", i);
    if (const auto balloon = copy->Get<ChatWindowLogObject>()) m_logObjects.push_back(balloon);
  }
  // The templates stay in the scene but hidden, since Measure and CopySettings go on reading them.
  for (const auto& base : {e_BaseOtherLogObjectScript, e_BaseMyselfLogObjectScript, e_BaseSystemLogObjectScript}) {
    if (base) base->node()->SetActive(false);
  }
}

void ChatWindowLogField::OnEnable() {
  for (const auto& balloon : m_logObjects) balloon->node()->SetActive(false);
  m_logs.clear();
  m_nowLogSumHeight = 0;
  Show(e_TextRoomName, false);
  Show(e_TextMember, false);
  Show(e_TextMemberNum, false);
  ShowNotOpen();
}

void ChatWindowLogField::ShowNotOpen() {
  const auto user = User();
  // A guild_id below 1 means the user is in no union, which picks the text; a missing user counts
  // the same.
  SetText(e_TextNotOpen, Text(!user || user->guild_id < 1 ? "MSG_CHAT_D_NOTOPEN" : "MSG_CHAT_D_NOTOPEN02"));
  Show(e_TextNotOpen, true);
}

// An open room without messages says so where its messages would stand.
void ChatWindowLogField::ShowEmptyRoom() {
  if (!ChatData::Instance()->GetCurrentRoom()) return;
  if (m_logs.empty()) SetText(e_TextNotOpen, Text("MSG_CHAT_T_NOLOG"));
  Show(e_TextNotOpen, m_logs.empty());
}

// Only stores its values; UpdateAllMessage draws them once the messages are there. A member number
// of 0, as for a friend, hides the member texts.
void ChatWindowLogField::Initialize(const std::string& roomName, int unionMemberNum) {
  Show(e_TextNotOpen, false);
  m_roomName = roomName;
  m_unionMemberNum = unionMemberNum;
}

void ChatWindowLogField::UpdateAllMessage() {
  m_logs.clear();
  m_nowLogSumHeight = 0;
  for (const auto& balloon : m_logObjects) balloon->node()->SetActive(false);
  Show(e_TextRoomName, true);
  Show(e_TextMember, m_unionMemberNum > 0);
  Show(e_TextMemberNum, m_unionMemberNum > 0);
  SetText(e_TextRoomName, Format("MSG_CHAT_T_ROOMNAME", m_roomName));
  SetText(e_TextMember, Text("MSG_CHAT_T_MEMBER"));
  SetText(e_TextMemberNum, Format("MSG_COMMON_B_GUILDMEMBERS_NUM_NUM", m_unionMemberNum));
  LayoutAll();
}

void ChatWindowLogField::LayoutAll() {
  if (const auto room = ChatData::Instance()->GetCurrentRoom()) {
    // Oldest first, as AddEntry puts each one in front of the others.
    for (const auto& data : room->LogDatas) AddEntry(data);
  }
  if (e_ScrollWindowRect) e_ScrollWindowRect->SetHeight(m_nowLogSumHeight);
  if (e_ScrollWindowScrollRect) e_ScrollWindowScrollRect->SetNormalizedY(0);
  ShowScrollBar();
  AssignAll();
  ShowEmptyRoom();
}

void ChatWindowLogField::ShowScrollBar() {
  if (!e_ScrollWindowScrollRect || !e_ScrollWindowScrollRect->vertical_bar) return;
  const float m = e_ScrollWindowMaskRect ? e_ScrollWindowMaskRect->size().y : 0;
  e_ScrollWindowScrollRect->vertical_bar->node()->SetActive(m < m_nowLogSumHeight);
}

// Takes the template's row height and adds the difference between the message's text height and
// the sample text's, both measured at the template's width and style. With a row of 80 and a
// sample of 20, a message of 60 gives 120. A message of 15 keeps 80, or gives 75 when allowLower
// is set, as for system texts.
float ChatWindowLogField::Measure(const ChatWindowLogObject& base, const std::string& text, bool allowLower) {
  if (!e_CulcCommentText || !base.e_CommentText || !base.e_LogRect)
    return base.e_LogRect ? base.e_LogRect->size().y : 0;
  platform::Text& measure = *e_CulcCommentText;
  const platform::Text& model = *base.e_CommentText;
  measure.font_size = model.font_size;
  measure.weight = model.weight;
  measure.italic = model.italic;
  measure.line_spacing = model.line_spacing;
  measure.letter_spacing = model.letter_spacing;
  measure.rich = model.rich;
  measure.align = model.align;
  measure.wrap = model.wrap;
  measure.color = model.color;
  const float width = model.node()->size().x;
  const float h0 = base.e_LogRect->size().y;
  measure.SetText(model.text());
  const float p0 = measure.PreferredHeight(width);
  measure.SetText(text);
  const float p1 = measure.PreferredHeight(width);
  measure.SetText("");
  return p1 - p0 > 0 || allowLower ? h0 + (p1 - p0) : h0;
}

// Puts a message in front of m_logs, so index 0 is the newest; callers must hand messages over
// from old to new. Returns false for what the log does not show, so that callers leave its height
// out.
bool ChatWindowLogField::AddEntry(const std::shared_ptr<ChatLogData>& data) {
  if (!data) return false;
  Ref<ChatWindowLogObject> base;
  std::string text;
  bool lower = false;
  switch (data->Event) {
    case ChatLogData::EventType::UserText:
      base = e_BaseMyselfLogObjectScript;
      break;
    case ChatLogData::EventType::OtherText:
      base = e_BaseOtherLogObjectScript;
      break;
    case ChatLogData::EventType::SystemText:
      base = e_BaseSystemLogObjectScript;
      lower = true;
      break;
    case ChatLogData::EventType::UserStamp:
      return false;  // The parser makes none.
  }
  if (!base || !data->Payload) return false;
  text = data->Payload->ToString();
  ChatWindowLog entry;
  entry.m_Height = Measure(*base, text, lower);
  entry.m_Data = data;
  entry.m_SettingBaseLogObj = base;
  m_logs.insert(m_logs.begin(), std::move(entry));
  const int limit = GameConstantDataManager::Get("MAX_CHAT_MSG_NUM")->intValue;
  // One message comes in per call, so one dropped from the back, the oldest, keeps the limit. Its
  // balloon is hidden, which returns it to the pool. A limit of 0 or less means none.
  if (limit > 0 && static_cast<int>(m_logs.size()) > limit) {
    if (const auto balloon = m_logs.back().m_LogObj) balloon->node()->SetActive(false);
    m_logs.pop_back();
  }
  for (size_t i = 0; i < m_logs.size(); ++i) {
    // An entry in front shifts all others, so the positions are counted anew from the bottom:
    // heights of 80 and 120 stand at 0 and 80 + COMMENT_INTERVAL_HEIGHT.
    m_logs[i].m_Pos = i == 0 ? 0 : m_logs[i - 1].m_Pos + m_logs[i - 1].m_Height + COMMENT_INTERVAL_HEIGHT;
  }
  m_nowLogSumHeight = m_logs.empty() ? 0 : m_logs.back().m_Pos + m_logs.back().m_Height;
  return true;
}

void ChatWindowLogField::UpdateNewMessage() {
  // Decided before anything is added, since AddEntry changes both the front entry and the height
  // ScrollOffset works with.
  const bool keep_view = !m_logs.empty() && m_logs.front().m_Data &&
                         m_logs.front().m_Data->Event != ChatLogData::EventType::UserText &&
                         ScrollOffset() > m_logs.front().m_Height / 2;
  // How far the entries already shown are pushed up by the new ones below them.
  float added = 0;
  const auto room = ChatData::Instance()->GetCurrentRoom();
  if (room) {
    const auto newest = m_logs.empty() ? nullptr : m_logs.front().m_Data;
    auto from = room->LogDatas.begin();
    if (newest) {
      // Finds the newest shown message by identity and adds what follows it in the room's log. If
      // it is no longer there, nothing is added.
      const auto at = std::ranges::find(room->LogDatas, newest);
      from = at == room->LogDatas.end() ? room->LogDatas.end() : at + 1;
    }
    for (auto it = from; it != room->LogDatas.end(); ++it) {
      if (AddEntry(*it)) added += m_logs.front().m_Height + COMMENT_INTERVAL_HEIGHT;
    }
  }
  const float old_height = e_ScrollWindowRect ? e_ScrollWindowRect->size().y : 0;
  if (e_ScrollWindowRect) e_ScrollWindowRect->SetHeight(m_nowLogSumHeight);
  if (e_ScrollWindowScrollRect) {
    if (keep_view && e_ScrollWindowRect) {
      // The content's bottom edge goes down by as much as the shown entries went up. How much of that its new
      // height did already depends on where the content's pivot lies.
      const float grown = e_ScrollWindowRect->pivot().y * (m_nowLogSumHeight - old_height);
      const Vec2 at = e_ScrollWindowRect->anchored_position();
      // With a pivot at the bottom (0) growth does not move the edge, so a message taking up 100
      // moves the content down by 100. At the top (1) the growth of 100 has done it and the
      // position stays. When the limit drops an old message, the height grows by less than added,
      // and the difference is made up here.
      e_ScrollWindowRect->SetAnchoredPosition({at.x, at.y + grown - added});
    } else {
      e_ScrollWindowScrollRect->SetNormalizedY(0);
    }
    e_ScrollWindowScrollRect->SetNormalizedY(std::clamp(e_ScrollWindowScrollRect->NormalizedPosition().y, 0.f, 1.f));
  }
  ShowScrollBar();
  AssignAll();
  ShowEmptyRoom();
}

// The distance from the content's bottom up to the view's bottom: with a content of 1200, a mask
// of 500 and y 0.25 it is 175. It is 0 or negative while the content is shorter than the mask.
float ChatWindowLogField::ScrollOffset() const {
  if (!e_ScrollWindowScrollRect) return 0;
  const float m = e_ScrollWindowMaskRect ? e_ScrollWindowMaskRect->size().y : 0;
  return std::clamp(e_ScrollWindowScrollRect->NormalizedPosition().y, 0.f, 1.f) * (m_nowLogSumHeight - m);
}

bool ChatWindowLogField::IsInView(const ChatWindowLog& entry) const {
  const float m = e_ScrollWindowMaskRect ? e_ScrollWindowMaskRect->size().y : 0;
  const float view_centre = ScrollOffset() + m / 2;
  const float entry_centre = entry.m_Pos + entry.m_Height / 2;
  return std::abs(view_centre - entry_centre) < (m + 2 * entry.m_Height) / 2;
}

// Hands balloons out from scratch, newest entry first, so that if the pool runs short the older
// ones go without.
void ChatWindowLogField::AssignAll() {
  for (const auto& balloon : m_logObjects) balloon->node()->SetActive(false);
  for (auto& entry : m_logs) entry.m_LogObj = nullptr;
  for (auto& entry : m_logs) Assign(entry);
}

void ChatWindowLogField::OnValueChangedScrollRect() {
  for (auto& entry : m_logs) Assign(entry);
}

// Unlike a friend's panel, a balloon that stays with its entry is filled again on each call, so
// changed names or marks show.
void ChatWindowLogField::Assign(ChatWindowLog& entry) {
  if (!IsInView(entry)) {
    if (entry.m_LogObj) {
      entry.m_LogObj->node()->SetActive(false);
      entry.m_LogObj = nullptr;
    }
    return;
  }
  if (!entry.m_LogObj || !entry.m_LogObj->node()->active()) {
    Ref<ChatWindowLogObject> balloon;
    for (const auto& pooled : m_logObjects) {
      if (!pooled->node()->active()) {
        balloon = pooled;
        break;
      }
    }
    if (!balloon) {
      for (auto& other : m_logs) {
        if (other.m_LogObj && !IsInView(other)) {
          balloon = other.m_LogObj;
          break;
        }
      }
    }
    if (!balloon) return;
    // The entry that held the balloon lets go of it, or two entries would write into the same one.
    for (auto& other : m_logs) {
      if (other.m_LogObj == balloon) other.m_LogObj = nullptr;
    }
    entry.m_LogObj = balloon;
  }
  Fill(entry);
}

void ChatWindowLogField::Fill(ChatWindowLog& entry) {
  const Ref<ChatWindowLogObject> balloon = entry.m_LogObj;
  balloon->node()->SetActive(true);
  // The template's look comes first, because later steps override parts of it, such as the colours
  // of a system text and the width of a balloon.
  if (entry.m_SettingBaseLogObj) balloon->CopySettings(*entry.m_SettingBaseLogObj);
  // The content grows upwards from its bottom edge.
  Node& rect = *balloon->node();
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, entry.m_Pos});
  rect.SetSizeDelta({0, entry.m_Height});
  const ChatLogData& data = *entry.m_Data;
  const std::string time = Format("MSG_CHAT_T_LOGDAY", data.TimeStampText());
  if (data.Event == ChatLogData::EventType::SystemText) {
    const auto* payload = data.Payload->ToSystemTextPayload();
    const Color color(payload->Color[0], payload->Color[1], payload->Color[2], payload->Color[3]);
    if (balloon->e_TimeStampText) balloon->e_TimeStampText->color = color;
    if (balloon->e_CommentText) balloon->e_CommentText->color = color;
    SetText(balloon->e_TimeStampText, time);
    SetText(balloon->e_CommentText, payload->Text);
    balloon->m_IsViewNewIcon = false;
  } else {
    const auto* payload = data.Payload->ToUserTextPayload();
    if (data.Event == ChatLogData::EventType::OtherText) {
      std::string club = payload->ClubName, chat = payload->ChatName;
      int emblem = payload->Eid;
      // The names in the message are a fallback; when ChatData knows the sender, the names and
      // emblem it holds are shown.
      if (const auto sender = ChatData::Instance()->GetUser(data.Uid)) {
        club = sender->club_name;
        chat = sender->short_club_name;
        emblem = sender->emblem_item_id;
      }
      if (balloon->e_EmblemRect) GameCommonManager::SetEmblemItemImage(balloon->e_EmblemRect, emblem, true);
      SetText(balloon->e_ClubNameText, Format("MSG_CHAT_T_LOGNAME", club) + Format("MSG_CHAT_T_LOGCHATNAME", chat));
    }
    SetText(balloon->e_TimeStampText, time);
    SetText(balloon->e_CommentText, payload->Text);
    balloon->m_IsViewNewIcon = data.IsUnread;
  }
  if (entry.m_SettingBaseLogObj && data.Event != ChatLogData::EventType::SystemText)
    FitBalloonBody(*balloon, *entry.m_SettingBaseLogObj, data.Event == ChatLogData::EventType::UserText);
  // Follows the shared blink phase, so a balloon filled in mid-blink is in step with the others.
  Show(balloon->e_NewIconObj, balloon->m_IsViewNewIcon && m_isFlushNewIcon);
}

// A text balloon is as wide as its text needs, from its minimum width up to all of its root's, at the root's right
// for the user's own texts and at its left for other people's. The height was measured at the whole width, which a
// text that needs less fits in on one line all the same.
void ChatWindowLogField::FitBalloonBody(ChatWindowLogObject& balloon, const ChatWindowLogObject& base, bool right) {
  if (!balloon.e_BalloonImageRect || !balloon.e_CommentText || !base.e_BalloonRootRect || !base.e_BalloonImageRect ||
      !base.e_CommentText)
    return;
  const float whole = base.e_BalloonRootRect->size().x;
  const float margins = base.e_BalloonImageRect->size().x - base.e_CommentText->node()->size().x;
  const float least = base.e_BalloonBodyLayoutElement ? std::max(0.0f, base.e_BalloonBodyLayoutElement->min_width) : 0;
  // With a root of 600, margins of 40 and a minimum of 120, a text of 200 gives 240, one of 50
  // gives 120 and one of 700 gives 600. The lower bound is capped at the root's width because
  // std::clamp needs its bounds in order.
  const float width = std::clamp(balloon.e_CommentText->PreferredWidth() + margins, std::min(least, whole), whole);
  Node& body = *balloon.e_BalloonImageRect;
  const float side = right ? 1.0f : 0.0f;
  body.SetAnchors({side, 0}, {side, 1});
  body.SetPivot({side, 0.5f});
  body.SetSizeDelta({width, 0});
  body.SetAnchoredPosition({0, 0});
}

void ChatWindowLogField::OnStep() {
  m_intervalTimer += platform::Time::Delta();
  if (m_intervalTimer <= FLUSH_NEW_ICON_INTERVAL) return;
  m_intervalTimer = 0;
  m_isFlushNewIcon = !m_isFlushNewIcon;
  for (const auto& balloon : m_logObjects) Show(balloon->e_NewIconObj, m_isFlushNewIcon && balloon->m_IsViewNewIcon);
}

// ---- The input ----

void ChatWindowInputField::OnEnable() { SetText(e_DescText, Text("MSG_CHAT_B_MSGINPUT")); }

void ChatWindowInputField::InputFieldValueChanged(const std::string& text) {
  const std::string kept = LanguageDataManager::Return4byteStringDelete(text);
  // Text from which nothing was taken is not written back, so ordinary typing leaves the field
  // alone.
  if (kept != text && e_InputField) e_InputField->SetTextSilently(kept);
}

void ChatWindowInputField::InputFieldEndEdit(const std::string& text) { InputFieldValueChanged(text); }

// ---- The window ----

bool ChatWindow::IsOpened() {
  return s_instance && s_instance->m_state != State::CLOSE && s_instance->m_state != State::INVALID;
}

// INVALID counts neither as opened nor as closed: Open and Close both leave such a window alone.
bool ChatWindow::IsClosed() { return !s_instance || s_instance->m_state == State::CLOSE; }

// Makes the window when there is none, so code that must not create one asks IsInstance first, as
// the panels' clicks do. Returns null when the asset gives no window.
Ref<ChatWindow> ChatWindow::Instance() {
  if (s_instance) return s_instance;
  const Ref<Node> window = platform::Instantiate(kAsset);
  if (!window) return nullptr;
  window->name = kAsset;
  s_instance = window->Get<ChatWindow>();
  CommonObject::Attach(window);
  return s_instance;
}

// Has no effect while a window is open or the global lock is taken; the room id is stored only
// after both checks. The lock is kept until the chat is joined, fails or is closed.
void ChatWindow::Open(const std::string& forceOpenRoomId) {
  if (!IsClosed()) return;
  if (!ButtonExclusiveControl::GetInstance()->Lock(Layer::Global)) return;
  if (!forceOpenRoomId.empty()) ChatData::Instance()->m_ForceJoinRoomId = forceOpenRoomId;
  // The closed window may not be destroyed yet; letting go of it makes Instance build a new one.
  if (s_instance && s_instance->m_state == State::CLOSE) s_instance = nullptr;
  const Ref<ChatWindow> window = Instance();
  if (!window) {
    ButtonExclusiveControl::GetInstance()->Unlock(Layer::Global);
    return;
  }
  // Marks this window as the one that owes the unlock, which ReleaseLock then does once.
  window->m_holdsLock = true;
  window->node()->SetActive(true);
  BackButtonManager::Instance()->AddList(window->node());
  Sound::PlayDecideSE();
  window->m_state = State::OPEN;
}

void ChatWindow::Close() {
  if (!IsOpened()) return;
  const Ref<ChatWindow> window = s_instance;
  BackButtonManager::Instance()->DeleteList(window->node());
  // Must run while m_state still tells whether the join was being waited for, so the state changes
  // only further down.
  window->EndNetworkAccess();
  // Closed before it was ready, it still holds the lock of its opening.
  window->ReleaseLock();
  window->node()->SetActive(false);
  ChatManager::Instance()->LeaveRooms();
  window->m_state = State::CLOSE;
  window->node()->Destroy();
}

void ChatWindow::OnWake() {
  // A second window removes itself. While the first is being made s_instance is still null, which
  // lets it pass.
  if (s_instance && s_instance.get() != this) node()->Destroy();
}

void ChatWindow::OnDestroy() {
  if (s_instance.get() == this) s_instance = nullptr;
}

bool ChatWindow::IsLive() const { return node() && node()->IsActiveInTree() && enabled(); }

void ChatWindow::OnEnable() {
  // An earlier connection, with the replies still queued for it, goes before this window starts to
  // listen.
  ChatManager::Instance()->Disconnect();
  // The order matters: OnDisable takes the handles out by index, from 0 for the failure event up
  // to 6 for the room update.
  m_subscriptions = {
      ChatManager::OnCommonFailureCallback.Add(
          [this](Type type) { onChatCommonFailureCallback(static_cast<int>(type)); }),
      ChatManager::OnJoinControlCallback.Add([this] { onChatJoinControlCallback(); }),
      ChatManager::OnGetLatestMsgsCallback.Add([this] { onChatGetLatestMsgsCallback(); }),
      ChatManager::OnSendTextCallback.Add([this] { onChatSendTextCallback(); }),
      ChatManager::OnAsyncNewMessageCallback.Add([this] { onChatAsyncNewMessageCallback(); }),
      ChatManager::OnAsyncAddRoomStateCallback.Add([this] { onChatAsyncAddRoomStateCallback(); }),
      ChatManager::OnAsyncUpdateRoomCallback.Add([this] { onChatAsyncUpdateRoomCallback(); }),
  };
  ChatData* data = ChatData::Instance();
  data->m_UnionMemberList.clear();
  data->m_FriendList.clear();
  if (e_InputField && e_InputField->e_InputField) e_InputField->e_InputField->SetTextSilently("");
  SetText(e_TitleText, Text("MSG_CHAT_T_TITLE"));
  SetText(e_SendButtonText, Text("MSG_CHAT_B_MSGSEND"));
  Show(e_UnionField, false);
  Show(e_FriendField, true);
  Show(e_LogField, true);
  SetSendLockButton(true);
  // A request of the screen below may still be under way: the member request follows it.
  StartTask([](ChatWindow* window) -> platform::Task {
    co_await platform::Until([] { return NetworkManager::mInstance()->m_ProcessCount() == 0; });
    window->SendMemberRequest();
  }(this));
  m_state = State::MESSAGE_GET_CHAT_MEMBER_WAIT;
}

void ChatWindow::SendMemberRequest() {
  Network::Send<Network::MessageGetChatMember>(Bind(&ChatWindow::callbackMessageGetChatMember));
}

bool ChatWindow::callbackMessageGetChatMember(Network::Message& message) {
  // A window closed meanwhile has released the lock already.
  if (!node()) return true;
  const bool handled_elsewhere = !IsLive() || DialogManager::GetInstance()->IsExistErrorDialog();
  if (handled_elsewhere) {
    // No answer comes for it: the window goes on to where the user can close it.
    ToIdleAfterFailedMembers();
    return true;
  }
  if (!message.mIsSuccess) {
    ToIdleAfterFailedMembers();
    return false;
  }
  const auto reply = message.As<Network::MessageGetChatMember>();
  ChatData* chat = ChatData::Instance();
  chat->m_UnionMemberList = reply->mGuildMembers;
  // Entries without a user are left out, so the friend list holds no null. The list was emptied in
  // OnEnable and is only added to here.
  for (const auto& friendship : reply->mFriends) {
    if (friendship && friendship->other_user) chat->m_FriendList.push_back(friendship->other_user);
  }
  // A failure inside Reconnect reaches the window through the queue and so after this method has
  // returned. By then the network access is counted and the state is JOIN_CHAT_WAIT, which
  // EndNetworkAccess needs to undo it.
  ChatManager::Instance()->Reconnect();
  DialogManager::GetInstance()->AddNetworkAccess();
  m_state = State::JOIN_CHAT_WAIT;
  return true;
}

void ChatWindow::ReleaseLock() {
  // The exchange makes a second call do nothing, so each path that ends the opening may call this.
  if (std::exchange(m_holdsLock, false)) ButtonExclusiveControl::GetInstance()->Unlock(Layer::Global);
}

void ChatWindow::ToIdleAfterFailedMembers() {
  ReleaseLock();
  if (m_state != State::CLOSE) m_state = State::IDLE;
}

void ChatWindow::OnDisable() {
  // The indexes follow the order in OnEnable; a handle that is not there is replaced by 0.
  ChatManager::OnCommonFailureCallback.Remove(m_subscriptions.size() > 0 ? m_subscriptions[0] : 0);
  ChatManager::OnJoinControlCallback.Remove(m_subscriptions.size() > 1 ? m_subscriptions[1] : 0);
  ChatManager::OnGetLatestMsgsCallback.Remove(m_subscriptions.size() > 2 ? m_subscriptions[2] : 0);
  ChatManager::OnSendTextCallback.Remove(m_subscriptions.size() > 3 ? m_subscriptions[3] : 0);
  ChatManager::OnAsyncNewMessageCallback.Remove(m_subscriptions.size() > 4 ? m_subscriptions[4] : 0);
  ChatManager::OnAsyncAddRoomStateCallback.Remove(m_subscriptions.size() > 5 ? m_subscriptions[5] : 0);
  ChatManager::OnAsyncUpdateRoomCallback.Remove(m_subscriptions.size() > 6 ? m_subscriptions[6] : 0);
  m_subscriptions.clear();
}

// Undoes the AddNetworkAccess of the member reply, which only JOIN_CHAT_WAIT tells of. Call it
// before m_state is changed, or the count stays up.
void ChatWindow::EndNetworkAccess() {
  const auto dialogs = DialogManager::GetInstance();
  if (dialogs && dialogs->IsNetworkAccess() && m_state == State::JOIN_CHAT_WAIT) dialogs->SubNetworkAccess();
}

void ChatWindow::OnStep() {
  if (m_state != State::IDLE) return;
  // The back key closes the window as its close button does, with the same sound.
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnCloseWindow(); }));
}

void ChatWindow::SetSendLockButton(bool isLock) {
  if (!e_SendButtonLock) return;
  e_SendButtonLock->InitColor(Color::White());
  e_SendButtonLock->mLocked(isLock);
}

void ChatWindow::onChatJoinControlCallback() {
  if (!IsLive()) return;
  EndNetworkAccess();
  // OnSelectChatGuild below needs IDLE even when it opens the room by itself.
  m_state = State::IDLE;
  ReleaseLock();
  ChatData* data = ChatData::Instance();
  if (!data->CheckFriendMemberCompatible()) return Fail(static_cast<int>(Type::JOINROOM_OLD_FRIEND_LIST));
  const bool in_union = !data->m_UnionMemberList.empty();
  Show(e_UnionField, in_union);
  if (e_UnionField) e_UnionField->Initialize(in_union);
  if (e_FriendField) e_FriendField->Initialize(&data->m_FriendList);
  const bool forced = !data->m_ForceJoinRoomId.empty();
  // A room asked for by Open goes before the one last joined. If it is unknown the user gets a
  // dialog; a last room that is gone is passed over in silence. Both ids are cleared, so a later
  // join does not open them again unless they are set anew.
  const std::string rid = forced ? data->m_ForceJoinRoomId : data->m_LastJoinRoomId;
  data->m_ForceJoinRoomId.clear();
  data->m_LastJoinRoomId.clear();
  // The member reply brought the user's union up to date, which the text names.
  if (e_LogField && data->m_JoinRoomId.empty()) e_LogField->ShowNotOpen();
  if (rid.empty()) return;
  const auto room = data->GetRoom(rid);
  if (!room) {
    if (forced) Fail(static_cast<int>(Type::JOINCONTROL_NOTFOUND_ROOM));
    return;
  }
  if (room->TargetType == ChatRoomData::RoomType::Group) return OnSelectChatGuild(true);
  // A direct room is found through its TargetId among the friends; with no match no room is
  // opened.
  for (const auto& user : data->m_FriendList) {
    if (user && user->user_id == room->TargetId) return OnSelectChatFriend(user, true);
  }
}

void ChatWindow::OnSelectChatFriend(const std::shared_ptr<OtherUser>& friendData, bool isAutoOpen) {
  if ((m_state != State::IDLE && !isAutoOpen) || !friendData) return;
  if (e_UnionField) e_UnionField->UnselectPanel();
  if (e_FriendField) e_FriendField->SelectPanel(friendData, isAutoOpen);
  if (e_LogField) e_LogField->Initialize(friendData->club_name, 0);
  // Unlocks the button before the room is loaded; OnSendText still refuses until the state is IDLE
  // and there is a current room.
  SetSendLockButton(false);
  m_state = State::GET_LATEST_MSGS_WAIT;
  ChatManager::Instance()->GetLatestMsgs(friendData->friend_chat_room_no, isAutoOpen);
  if (!isAutoOpen) Sound::PlayDecideSE();
}

void ChatWindow::OnSelectChatGuild(bool isAutoOpen) {
  if (m_state != State::IDLE) return;
  const auto user = User();
  if (!user) return;
  if (e_FriendField) e_FriendField->UnselectPanel();
  if (e_UnionField) e_UnionField->SelectPanel();
  if (e_LogField)
    e_LogField->Initialize(user->guild_name, static_cast<int>(ChatData::Instance()->m_UnionMemberList.size()));
  SetSendLockButton(false);
  m_state = State::GET_LATEST_MSGS_WAIT;
  ChatManager::Instance()->GetLatestMsgs(user->guild_chat_room_no, isAutoOpen);
  if (!isAutoOpen) Sound::PlayDecideSE();
}

void ChatWindow::onChatGetLatestMsgsCallback() {
  if (!IsLive()) return;
  if (e_LogField) e_LogField->UpdateAllMessage();
  if (e_UnionField) e_UnionField->ClearAraival();
  // The unread counts may have changed but the order is kept, so the list does not move right
  // after a click.
  if (e_FriendField) e_FriendField->UpdateInfo(false);
  m_state = State::IDLE;
}

void ChatWindow::OnSendText() {
  if (m_state != State::IDLE || !ChatData::Instance()->GetCurrentRoom()) return;
  const std::string text = e_InputField && e_InputField->e_InputField ? e_InputField->e_InputField->text() : "";
  if (text.empty()) return Fail(static_cast<int>(Type::SENDTEXT_NGWORD_02));
  // A text that is not empty proves that both pointers are set.
  e_InputField->e_InputField->SetTextSilently("");
  m_state = State::SEND_TEXT_WAIT;
  ChatManager::Instance()->SendText(ChatData::Instance()->m_JoinRoomId, text);
  Sound::PlayDecideSE();
}

void ChatWindow::onChatSendTextCallback() {
  if (m_state != State::CLOSE) m_state = State::IDLE;
}

void ChatWindow::onChatAsyncNewMessageCallback() {
  if (!IsLive()) return;
  // The message may belong to another room; then the log finds nothing new and only the panels
  // change.
  if (e_LogField) e_LogField->UpdateNewMessage();
  if (e_UnionField) e_UnionField->UpdateInfo();
  if (e_FriendField) e_FriendField->UpdateInfo(false);
  m_state = State::IDLE;
}

void ChatWindow::onChatAsyncAddRoomStateCallback() {
  if (IsLive()) m_state = State::IDLE;
}

void ChatWindow::onChatAsyncUpdateRoomCallback() {
  if (!IsLive()) return;
  if (e_UnionField) e_UnionField->UpdateInfo();
  // Sorted here, since a new count or time can move the friend's place.
  if (e_FriendField) e_FriendField->UpdateInfo(true);
  m_state = State::IDLE;
}

void ChatWindow::OnCloseWindow() {
  if (m_state != State::IDLE) return;
  Sound::PlayCancelSE();
  Close();
}

void ChatWindow::OnButtonClickHelp() {
  if (e_HelpOpenButton) e_HelpOpenButton->OnClick(160);
}

void ChatWindow::onChatCommonFailureCallback(int errorType) {
  if (!IsLive() || DialogManager::GetInstance()->IsExistErrorDialog()) {
    // Another dialog has the user's attention; the window must not wait for ever.
    if (IsLive()) {
      EndNetworkAccess();
      ReleaseLock();
      m_state = State::IDLE;
    }
    // Without the reset, GetLatestMsgs and SendText would go on refusing until the next Connect,
    // as this failure gets no dialog that could do it.
    ChatManager::Instance()->ResetError();
    return;
  }
  Fail(errorType);
}

// Ends whatever was waited for and then shows the dialog. The state and the lock are settled
// first, so that the window can be closed even if no dialog comes up.
void ChatWindow::Fail(int errorType) {
  const auto type = static_cast<Type>(errorType);
  EndNetworkAccess();
  m_state = State::IDLE;
  ReleaseLock();
  try {
    ChatError::OpenErrorDialog(type, [type](Ref<Dialog>, int) {
      if (!ChatError::KeepsWindowOpen(type)) {
        // Forgets both rooms before closing, so the next opening does not lead straight back to
        // the room that failed.
        ChatData::Instance()->m_LastJoinRoomId.clear();
        ChatData::Instance()->m_ForceJoinRoomId.clear();
        ChatWindow::Close();
      }
      // Until the user presses OK the error stands, and loads and sends are refused.
      ChatManager::Instance()->ResetError();
    });
  } catch (const std::exception& error) {
    platform::LogException("chat window", error);
  }
}

HOOK(GameHooks::OnErrorToTitle) { ChatWindow::Close(); }
