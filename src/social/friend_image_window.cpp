/*
 * Draws one row of a club list and passes its clicks on to the window that owns it. SetUserData
 * stores the club and redraws the row: texts and pictures first, then the buttons, icons and
 * status that fit the list's mode and the club's friendship. The mode has to be set before the
 * club, because setting it alone redraws nothing. Emblems and flags come from two caches that the
 * rows share. A list can prepare these pictures beforehand with ReadyPicturesOf and hand them over
 * with TakePictures.
 */
#include "social/friend_image_window.h"

#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/date_time.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "social/canvas_friend.h"
#include "social/other_user_util.h"
#include "social/trade.h"
#include "ui/controls/nick_name_panel.h"

REGISTER_COMPONENT(FriendList::FriendImageWindow);

namespace FriendList {
namespace {

using Util = OtherUserUtil;
using Yes = FriendImageWindow::YesButtonMode;
using No = FriendImageWindow::NoButtonMode;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// Emblems and flags are shared by every row until the scene is left.
GameCommonManager::TextureCache& EmblemCache() {
  // Made on the first call and kept from then on, so every row gets the same map and a club's
  // emblem is there for the next row that needs it.
  static GameCommonManager::TextureCache cache;
  return cache;
}
GameCommonManager::TextureCache& FlagCache() {
  // Kept apart from the emblems because both maps use plain integer keys: emblem 5 and nationality
  // 5 would otherwise overwrite each other.
  static GameCommonManager::TextureCache cache;
  return cache;
}

// The defaults describe a bare row with no button, icon or status, so LookOf names only what
// differs from that. A null status hides the status text.
struct Look {
  Yes yes = Yes::NONE;
  No no = No::NONE;
  bool applying = false;
  bool trading = false;
  const char* status = nullptr;
};

// Decides everything that depends on mode and friendship in one place and changes nothing itself.
// The club must not be null, as it is read at once. For example, an invitation the player has sent
// gives, in the FRIENDS list, a cancel button and the applying icon but no yes button.
Look LookOf(CanvasFriend::Mode mode, const std::shared_ptr<OtherUser>& club) {
  const int friendship = club->friendship;
  const bool trading = Util::IsTrading(club);
  switch (mode) {
    case CanvasFriend::Mode::FRIENDS:
      switch (friendship) {
        case Util::FRIENDSHIP_STATUS_NONE:
          return {.yes = Yes::APPLICATION};
        case Util::FRIENDSHIP_STATUS_INVITING:
          return {.no = No::CANCEL, .applying = true};
        case Util::FRIENDSHIP_STATUS_INVITED:
          return {.yes = Yes::APPROVAL, .no = No::DENIAL};
        case Util::FRIENDSHIP_STATUS_FRIEND:
          return {.trading = trading};
        default:
          return {};
      }
    case CanvasFriend::Mode::TRADE:
      // Friendship plays no part in this choice. The button and the icon come from separate tests,
      // so a row can show the trading icon without a trade button.
      return {.yes = TradeUtil::IsCanTrade(club) ? Yes::TRADE : Yes::NONE, .trading = trading};
    case CanvasFriend::Mode::FRIENDLY_MATCH:
      // Each branch offers the match; friendship only decides whether a status text or the trading
      // icon goes with it.
      switch (friendship) {
        case Util::FRIENDSHIP_STATUS_INVITING:
          return {.yes = Yes::COMPETITION, .status = "MSG_FRIENDSHIP_T_STATUS_INVITING"};
        case Util::FRIENDSHIP_STATUS_INVITED:
          return {.yes = Yes::COMPETITION, .status = "MSG_FRIENDSHIP_T_STATUS_INVITED"};
        case Util::FRIENDSHIP_STATUS_FRIEND:
          return {.yes = Yes::COMPETITION, .trading = trading};
        default:
          return {.yes = Yes::COMPETITION};
      }
  }
  // The mode arrives as a cast integer, so a value that no case handles ends here as a bare row.
  return {};
}

// Null means that there is no button to show, and SetButtons hides it on that. A new yes mode
// therefore needs a label here before its button can appear.
const char* YesLabel(Yes mode) {
  switch (mode) {
    case Yes::APPLICATION:
      return "MSG_COMMON_B_REQUEST_FRIEND";
    case Yes::APPROVAL:
      return "MSG_FRIENDSHIP_B_AGREEMENT";
    case Yes::TRADE:
      return "MSG_FRIENDSHIP_B_TRADE01";
    case Yes::COMPETITION:
      return "MSG_FRIENDSHIP_B_GAME";
    default:
      return nullptr;
  }
}

}  // namespace

// The row shares the club object with its caller. Later changes to that object show only after
// another updateUserInfoDisp.
void FriendImageWindow::SetUserData(const std::shared_ptr<OtherUser>& user) {
  m_user = user;
  updateUserInfoDisp();
}

// Empties the caches for all rows at once. A picture that something else still holds lives on
// until that holder lets go.
void FriendImageWindow::ClearImageCache() {
  EmblemCache().clear();
  FlagCache().clear();
}

// Gathers the pictures in a result of its own and leaves the shared caches alone; the rows find
// them there only after TakePictures.
FriendImageWindow::Pictures FriendImageWindow::ReadyPicturesOf(const std::vector<std::shared_ptr<OtherUser>>& clubs,
                                                               const Ref<Node>& pattern, const Ref<Node>& view) {
  // Without a pattern, or with one that has no row component, the pictures are still made ready,
  // only with no hint of their size.
  const Ref<FriendImageWindow> row = pattern ? pattern->Get<FriendImageWindow>() : nullptr;
  const auto ready = [&view](const Ref<Node>& shown_at, GameCommonManager::TextureCache& pictures, int id,
                             GameCommonManager::TexturePtr picture) {
    // Clubs often share a flag, so each id is prepared once: nationalities 7, 7 and 9 leave two
    // entries. A missing picture leaves no entry.
    if (!picture || pictures.contains(id)) return;
    const Ref<platform::RawImage> image = shown_at ? shown_at->Get<platform::RawImage>() : nullptr;
    // The size has to be announced before MakeReadyAside, which does the preparing.
    if (image && view) image->WillShowUnder(picture, *view);
    picture->MakeReadyAside();
    pictures[id] = std::move(picture);
  };
  Pictures pictures;
  for (const std::shared_ptr<OtherUser>& club : clubs) {
    if (!club) continue;
    ready(row ? row->e_ObjImageEmblem : nullptr, pictures.emblems, club->emblem_item_id,
          GameCommonManager::ItemPicture(club->emblem_item_id));
    ready(row ? row->e_ObjImageFlag : nullptr, pictures.flags, club->nationality_id,
          GameCommonManager::NationalityPicture(club->nationality_id));
  }
  return pictures;
}

void FriendImageWindow::TakePictures(Pictures pictures) {
  // Merging moves over only the ids that the cache lacks. If it holds 3 and the new pictures are 3
  // and 8, it keeps its own 3 and gains 8; the spare 3 goes when the parameter does.
  EmblemCache().merge(pictures.emblems);
  FlagCache().merge(pictures.flags);
}

// Clears the pictures of this row's nodes only. The shared caches keep theirs until
// ClearImageCache.
void FriendImageWindow::DestroyTexture() {
  for (const Ref<Node>& picture : {e_ObjImageEmblem, e_ObjImageFlag, e_ObjDivision}) {
    if (picture) GameCommonManager::ChangeImage(picture, nullptr);
  }
}

void FriendImageWindow::updateUserInfoDisp() {
  // SetButtons and SetFriendCount read the club without a check of their own and rely on this
  // return.
  if (!m_user) return;
  const OtherUser& club = *m_user;
  platform::SetText(e_TextClubName, Utility::StringFormat(Text("MSG_FRIENDSHIP_T_CLUBNAME"), club.club_name));
  platform::SetText(e_TextChatName, Utility::StringFormat(Text("MSG_FRIEND_T_CHATNAME"), club.short_club_name));
  if (e_NickNamePanel) e_NickNamePanel->Init(NickNameDataManager::Get(club.nickname_id));
  platform::SetText(e_TextClubLevel, Utility::StringFormat(Text("MSG_COMMON_T_LEVELNUM"), club.level));
  // The division shows only when there are at least two to tell apart; with one, the node is
  // hidden and its image is not set.
  const bool divisions = !GameStateManager::DISABLE_DIVISION_FLG && DivisionDataManager::Count() >= 2;
  if (e_ObjDivision) {
    e_ObjDivision->SetActive(divisions);
    if (divisions) GameCommonManager::SetDivisionImage(e_ObjDivision, club.division_id);
  }
  platform::SetText(e_TextLastTime, Text("MSG_COMMON_T_FINALPLAY"));
  platform::DateTime played;
  if (platform::DateTime::TryParse(club.played_at, played)) {
    // Date and time are both taken from the converted value, since the shift can cross midnight:
    // 23:30 in a zone two hours behind becomes 01:30 on the next day.
    const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(played);
    platform::SetText(e_TextLastTimeValue, Utility::StringFormat(Text("MSG_FRIENDSHIP_T_FINALPLAY"),
                                                                 local.ToString(GameCommonManager::GetYMD()),
                                                                 local.ToString(GameCommonManager::GetHMS())));
  } else {
    // A club that has never played shows no time.
    platform::SetText(e_TextLastTimeValue, "-");
  }
  if (e_ObjImageEmblem) {
    // The node follows the result both ways, so a row that hid its emblem for one club shows it
    // again for the next.
    e_ObjImageEmblem->SetActive(
        GameCommonManager::SetEmblemItemImage(EmblemCache(), e_ObjImageEmblem, club.emblem_item_id));
  }
  if (e_ObjImageFlag) GameCommonManager::SetNationalityImage(FlagCache(), e_ObjImageFlag, club.nationality_id);
  // The buttons come first: SetFriendCount reads the yes mode that SetButtons stores.
  SetButtons();
  SetFriendCount();
}

void FriendImageWindow::SetButtons() {
  const Look look = LookOf(static_cast<CanvasFriend::Mode>(m_mode), m_user);
  m_yesButtonMode = look.yes;
  m_noButtonMode = look.no;
  const char* yes = YesLabel(look.yes);
  platform::SetShown(e_ObjButtonYes, yes != nullptr);
  platform::SetText(e_TextButtonYes, yes ? Text(yes) : "");
  // Refusing and cancelling have a button each, and at most one of them shows. Both labels can
  // therefore get the same text below.
  platform::SetShown(e_ObjButtonNo, look.no == No::DENIAL);
  platform::SetShown(e_ObjButtonNo2, look.no == No::CANCEL);
  const std::string no = look.no == No::CANCEL   ? Text("MSG_COMMON_B_REQUESTCANCEL")
                         : look.no == No::DENIAL ? Text("MSG_FRIENDSHIP_B_ENTRYREFUSE")
                                                 : "";
  platform::SetText(e_TextButtonNo, no);
  platform::SetText(e_TextButtonNo2, no);
  platform::SetShown(e_ObjApplyingIcon, look.applying);
  platform::SetShown(e_ObjTradingIcon, look.trading);
  ShowStatus(look.status);
}

// The status text may sit in a chip of its own: the chip shows and hides with it, or the text is never seen.
void FriendImageWindow::ShowStatus(const char* key) {
  if (!eTextInviteState) return;
  if (key) eTextInviteState->SetText(Text(key));
  std::vector<Ref<platform::Node>> parts;
  // Climbs from the text up to, but not including, the row. With a chip between them, the parts
  // are the text and the chip.
  for (Ref<platform::Node> part = eTextInviteState->node(); part && part != node(); part = part->parent())
    parts.push_back(part);
  // If the climb ran past the top without meeting the row, the parts hold nodes outside it.
  // Switching those would hide more than the status.
  if (parts.empty() || parts.back()->parent() != node()) parts = {eTextInviteState->node()};  // The text alone.
  for (const Ref<platform::Node>& part : parts) part->SetActive(key != nullptr);
}

// A club whose friend list is full takes no request: its button turns grey and stops reacting.
void FriendImageWindow::SetFriendCount() {
  if (!eTextFriendCount) return;
  const auto level = ClubLevelDataManager::Get(m_user->level);
  // A level without master data allows 0 friends, so any known count reaches the limit.
  const int max = level ? level->friend_cnt_max : 0;
  const int count = m_user->friend_count.value_or(0);
  const bool applying = m_yesButtonMode == Yes::APPLICATION;
  eTextFriendCount->SetText(Utility::StringFormat(Text("MSG_COMMON_T_FRIENDCOUNT"), count, max));
  eTextFriendCount->node()->SetActive(applying);
  if (!e_ObjButtonYes || !e_TextButtonYes) return;
  // An unknown count is shown as 0 but never locks the button. With a limit of 30, a count of 29
  // leaves it open and 30 locks it.
  const bool locked = applying && m_user->friend_count && *m_user->friend_count >= max;
  // Set in both cases, so a button locked for one club opens again when the row is given another.
  if (const Ref<platform::Control> button = e_ObjButtonYes->Get<platform::Control>()) button->SetInteractable(!locked);
}

void FriendImageWindow::OnClickProfile() {
  Sound::PlayDecideSE();
  if (m_canvasFriend) m_canvasFriend->DispProfileFriendship(m_user);
}

// Acts on the mode stored at the last drawing and does not work it out again, so the click matches
// the label the player saw even if the club has changed since.
void FriendImageWindow::OnClickYes() {
  Sound::PlayDecideSE();
  if (!m_canvasFriend) return;
  switch (m_yesButtonMode) {
    case Yes::APPLICATION:
      return m_canvasFriend->ApplicationFriendship(m_user);
    case Yes::APPROVAL:
      return m_canvasFriend->ApprovalFriendship(m_user);
    case Yes::TRADE:
      return m_canvasFriend->TradeFriendship(m_user);
    case Yes::COMPETITION:
      return m_canvasFriend->CompetitionFriendship(m_user);
    default:
      return;
  }
}

// Serves both no buttons; the stored mode tells which request is meant, and with NONE nothing is
// sent.
void FriendImageWindow::OnClickNo() {
  Sound::PlayDecideSE();
  if (!m_canvasFriend) return;
  if (m_noButtonMode == No::CANCEL) m_canvasFriend->CancelFriendship(m_user);
  if (m_noButtonMode == No::DENIAL) m_canvasFriend->DenialFriendship(m_user);
}

}  // namespace FriendList
