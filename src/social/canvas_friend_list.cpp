// The friend list window's lists, pages and counts.

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/canvas_friend.h"
#include "social/friend_image_window.h"
#include "social/other_user_util.h"
#include "ui/fader.h"

namespace FriendList {
namespace {

// Turns the list last given to the window into rows: the list is stored, copied, filtered and
// sorted, cut into pages, and the current page is put into a fixed set of row windows. Pages count
// from 1, with m_onePageDispMax clubs to a page. On the social-network tab the page number belongs
// to pages fetched from the server, so the refilling here leaves it alone and only hides the club
// rows. The page buttons work only in State::NONE and leave the change itself to the state that
// they set.
const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

}  // namespace

// A new list drops the filter and the sort order chosen for the old one. keep_position rules only
// the scroll: the page number is kept either way, cut to the new last page.
void CanvasFriend::setUserInfoListOrigin(const List& list, bool keep_position) {
  HideSnsRows();
  m_userInfoListOrigin = list;
  m_filterSetting = {};
  m_sortSetting = {};
  // Both are read before the update, which may cut the page and scrolls back to the top.
  const int page = m_currentPage;
  const float position = e_ScrollRect ? e_ScrollRect->NormalizedPosition().y : 1;
  updateUserInfoListDisp(true);
  // The old position means something only on the same page; on another one the list stays at its
  // top.
  if (keep_position && page == m_currentPage && e_ScrollRect)
    e_ScrollRect->SetNormalizedY(std::clamp(position, 0.f, 1.f));
}

void CanvasFriend::removeUserInfoListOrigin(const std::shared_ptr<OtherUser>& club) {
  // The comparison is by pointer, so the caller must pass the very object that the list holds.
  // Filter and sort order stay as they are, unlike with a new list.
  std::erase(m_userInfoListOrigin, club);
  const int page = m_currentPage;
  const float position = e_ScrollRect ? e_ScrollRect->NormalizedPosition().y : 1;
  updateUserInfoListDisp(true);
  if (page == m_currentPage && e_ScrollRect) e_ScrollRect->SetNormalizedY(std::clamp(position, 0.f, 1.f));
}

void CanvasFriend::updateUserInfoListDisp(bool keep_page) {
  // Filtering works on a copy, so that clubs left out now come back when the filter changes.
  m_userInfoListDisp = m_userInfoListOrigin;
  OtherUserUtil::FilterList(m_userInfoListDisp, &m_filterSetting);
  OtherUserUtil::SortList(m_userInfoListDisp, &m_sortSetting);
  platform::SetShown(e_SortingFilteringObj, m_filterSetting.m_Type != FilterSetting::Type::NONE);
  // With 30 clubs a page, removing one of 61 while on page 3 leaves two pages, and min(3, 2) moves
  // the window to page 2.
  if (m_currentToggleType != ToggleType::SNS_FRIEND_LIST)
    m_currentPage = keep_page ? std::min(m_currentPage, PageCount()) : 1;
  updateUserWindowList();
}

int CanvasFriend::PageCount() const {
  const int count = static_cast<int>(m_userInfoListDisp.size());
  // Rounds up: with 30 a page, 61 clubs give 90 / 30 = 3 pages. An empty list still counts as one
  // page, so the page number has a valid value.
  return std::max(1, (count + m_onePageDispMax - 1) / m_onePageDispMax);
}

int CanvasFriend::CountOnPage() const {
  const int count = static_cast<int>(m_userInfoListDisp.size());
  if (count == 0) return 0;
  if (m_currentPage < PageCount()) return m_onePageDispMax;
  const int rest = count % m_onePageDispMax;
  // A remainder of 0 means a full last page: 60 clubs at 30 a page leave 0, and the answer is 30.
  return rest == 0 ? m_onePageDispMax : rest;
}

void CanvasFriend::updatePage() {
  platform::SetText(e_TextPage,
                    Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PAGENUM01"), m_currentPage));
  platform::SetText(e_TextPageMax,
                    Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PAGENUM02"), PageCount()));
  platform::SetShown(e_ButtonPageNext, m_currentPage < PageCount());
  platform::SetShown(e_ButtonPagePrev, m_currentPage > 1);
}

void CanvasFriend::OnButtonClickPageNext() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  const bool sns = m_currentToggleType == ToggleType::SNS_FRIEND_LIST;
  // The network tab's limit comes from the server's total, since its friends are not in the club
  // list.
  if (m_currentPage >= (sns ? SnsPageCount() : PageCount())) return;
  ++m_currentPage;
  m_state = sns ? State::SNS_FRIEND_RESET_LOGIN_START : State::CHANGE_PAGE_WAIT;
}

void CanvasFriend::OnButtonClickPagePrev() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  if (m_currentPage < 2) return;
  --m_currentPage;
  m_state = m_currentToggleType == ToggleType::SNS_FRIEND_LIST ? State::SNS_FRIEND_RESET_LOGIN_START
                                                               : State::CHANGE_PAGE_WAIT;
}

void CanvasFriend::updateUserWindowList() {
  // A routine still filling rows for the earlier page would otherwise go on with its old offset.
  m_updateUserWindowListRoutine.Stop();
  if (m_currentToggleType == ToggleType::SNS_FRIEND_LIST) {
    updateInvitedNum();
    updateSortSearchButton();
    for (const Ref<FriendImageWindow>& row : m_userWindowList) row->node()->SetActive(false);
    return;
  }
  const int count = CountOnPage();
  platform::SetShown(e_NotFoundMsg, count == 0);
  updatePage();
  updateFriendNum();
  updateInvitedNum();
  updateSortSearchButton();
  if (e_ScrollRect) e_ScrollRect->SetNormalizedY(1);
  for (const Ref<FriendImageWindow>& row : m_userWindowList) row->node()->SetActive(false);
  // Page 3 with 30 a page starts at index 60.
  const int offset = m_onePageDispMax * (m_currentPage - 1);
  // A page that comes before the screen shows, behind the black of the switch to it, is built whole, so that the
  // screen fades in with every row and its pictures.
  if (!node()->IsActiveInTree() || (Fader::IsInstance() && Fader::Instance()->IsBlack())) {
    for (int i = 0; i < std::ssize(m_userWindowList); ++i) ShowRow(i, offset, count);
    // The rows are built already, so a count of 0 makes the routine only refresh the numbers a
    // frame later.
    if (node()->IsActiveInTree()) m_updateUserWindowListRoutine = StartTask(updateUserWindowListRoutine(offset, 0));
  } else {
    m_updateUserWindowListRoutine = StartTask(updateUserWindowListRoutine(offset, count));
  }
}

void CanvasFriend::ShowRow(int row, int offset, int count) {
  const Ref<FriendImageWindow> window = m_userWindowList[row];
  window->SetMode(static_cast<int>(m_mode));
  const int index = offset + row;
  // The list's size is tested as well as the count, so a row past its end is hidden and not read.
  if (row < count && index < std::ssize(m_userInfoListDisp)) {
    window->SetUserData(m_userInfoListDisp[index]);
    window->node()->SetActive(true);
  } else {
    window->node()->SetActive(false);
  }
}

// One row a frame, so that a new page never builds thirty rows at once in sight; with a count of none it shows no row,
// as for a page without clubs or one built already, and only its counts.
platform::Task CanvasFriend::updateUserWindowListRoutine(int offset, int count) {
  for (int i = 0; i < std::ssize(m_userWindowList); ++i) {
    if (count == 0 && i > 0) break;
    if (count > 0) ShowRow(i, offset, count);
    co_await platform::NextFrame();
    // The user's record comes with the reply that brought the list, and is taken once the list is in: its counts
    // are shown from the next frame on.
    if (i == 0) {
      updateFriendNum();
      updateInvitedNum();
    }
  }
  m_updateUserWindowListRoutine = {};
}

void CanvasFriend::updateFriendNum() {
  const auto& user = User();
  const bool filtered = m_filterSetting.m_Type != FilterSetting::Type::NONE;
  int shown = 0, of = 0;
  if (user) {
    // With a filter the text gives the matches out of all friends, such as 4 of 25; without one,
    // the friends out of the most that the user's level allows, such as 25 of 40.
    if (filtered) {
      shown = static_cast<int>(m_userInfoListDisp.size());
      of = user->friend_count;
    } else {
      shown = user->friend_count;
      const auto level = ClubLevelDataManager::Get(user->level);
      of = level ? level->friend_cnt_max : 0;
    }
  }
  platform::SetText(e_TextFriendNum,
                    Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_FRIENDNOWNUM"), shown, of));
  if (e_TextFriendNum) e_TextFriendNum->color = platform::Color::Named(filtered ? "gold" : "text");
}

void CanvasFriend::updateInvitedNum() {
  const auto& user = User();
  const int invited = user ? user->friend_invited_count : 0;
  platform::SetText(e_TextInvitedNum,
                    Utility::StringFormat(TextDataManager::Change("MSG_FRIENDSHIP_T_FRIENDENTRYBADGE"), invited));
  platform::SetShown(e_InvitedNumBox, invited >= 1 && m_mode == Mode::FRIENDS);
}

void CanvasFriend::updateSortSearchButton() {
  // Search and sort share the place: only the free match tab of the friendly match screen has
  // search and the title.
  const bool search = m_mode == Mode::FRIENDLY_MATCH && m_currentToggleType == FREE_MATCH;
  platform::SetShown(e_ObjSearchButton, search);
  platform::SetShown(e_TextWindowTitle, search);
  platform::SetShown(e_ObjSortButton, !search);
}

}  // namespace FriendList
