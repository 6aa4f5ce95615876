/*
 * Fills one row from two records and passes its button presses on to the owning list.
 * SetSnsUserData keeps both the social-network record and the club record, then writes texts and
 * button states from the former. The picture arrives separately through SnsUserIconComponentSet.
 * The click handlers hand the stored records to CanvasFriend and change nothing in the row
 * themselves; without an owner they only play the sound.
 */
#include "social/sns_friend_image_window.h"

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/date_time.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "social/canvas_friend.h"
#include "social/other_user_util.h"
#include "social/sns_friend.h"

REGISTER_COMPONENT(FriendList::SnsFriendImageWindow);

namespace FriendList {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

void SnsFriendImageWindow::SetSnsUserData(const std::shared_ptr<SnsFriend>& sns,
                                          const std::shared_ptr<OtherUser>& club) {
  m_snsuserInfo = sns;
  m_userInfo = club;
  // A row can be given another person, so the former picture is taken down before the new data is
  // looked at, even when that data is null.
  SnsUserIconComponentSet(nullptr);
  if (!sns) return;
  // A record without social data gets an empty name here and counts as not hidden below.
  const std::string name = sns->social_data ? sns->social_data->name : "";
  platform::SetText(e_TextSnsName, Utility::StringFormat(Text("MSG_FRIENDSHIP_T_CLUBNAME"), name));
  platform::SetText(e_TextClubName, Utility::StringFormat(Text("MSG_FRIENDSHIP_T_CLUBNAME"), sns->club_name));
  platform::SetText(e_TextLastTime, Text("MSG_COMMON_T_FINALPLAY"));
  platform::DateTime played;
  // A play time that cannot be parsed, such as an empty one, shows a dash instead of a date.
  if (platform::DateTime::TryParse(sns->played_at, played)) {
    const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(played);
    platform::SetText(e_TextLastTimeValue, Utility::StringFormat(Text("MSG_FRIENDSHIP_T_FINALPLAY"),
                                                                 local.ToString(GameCommonManager::GetYMD()),
                                                                 local.ToString(GameCommonManager::GetHMS())));
  } else {
    platform::SetText(e_TextLastTimeValue, "-");
  }
  // With fewer than two divisions there is nothing to tell clubs apart by, so the emblem is left
  // out.
  const bool divisions = !GameStateManager::DISABLE_DIVISION_FLG && DivisionDataManager::Count() >= 2;
  platform::SetShown(e_ObjDivision, divisions);
  if (divisions && e_ObjDivision) GameCommonManager::SetDivisionImage(e_ObjDivision, sns->division_id);
  platform::SetText(e_TextClubLevel, Utility::StringFormat(Text("MSG_COMMON_T_LEVELNUM"), sns->level));

  const bool is_friend = sns->friendship == OtherUserUtil::FRIENDSHIP_STATUS_FRIEND;
  platform::SetShown(e_LinkIcon, is_friend);
  // The hide and show buttons exclude each other, and a friend gets neither. For a non-friend,
  // is_disable 0 shows the Ng button and 1 shows the Ok button.
  const bool hidden = sns->social_data && sns->social_data->is_disable != 0;
  platform::SetShown(e_ObjDisplayNgBtn, !is_friend && !hidden);
  platform::SetShown(e_ObjDisplayOkBtn, !is_friend && hidden);
  platform::SetText(e_TextDisplayNgBtn, Text("MSG_SNS_FRIEND_LIST_05"));
  platform::SetText(e_TextDisplayOkBtn, Text("MSG_SNS_FRIEND_LIST_06"));
  // The request button needs the status NONE, not merely a non-friend: a status that is neither
  // NONE nor FRIEND shows neither this button nor the link icon.
  platform::SetShown(e_ObjApplyingBtn, sns->friendship == OtherUserUtil::FRIENDSHIP_STATUS_NONE);
  platform::SetText(e_TextApplyingBtn, Text("MSG_COMMON_B_REQUEST_FRIEND"));
}

void SnsFriendImageWindow::SnsUserIconComponentSet(const std::shared_ptr<platform::Texture>& picture) {
  // The photo is looked up by node name below the icon; renaming that node would silently leave
  // the row without pictures.
  const Ref<Node> photo = e_SnsIcon ? e_SnsIcon->FindDeep("Photo") : nullptr;
  if (!photo) return;
  photo->Get<platform::RawImage>()->texture = picture;
  photo->SetActive(picture != nullptr);
}

void SnsFriendImageWindow::OnClickProfile() {
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  if (m_canvasFriend) m_canvasFriend->SNSDispProfileFriendship(m_userInfo, m_snsuserInfo);
}

void SnsFriendImageWindow::OnClickNoDisplay() {
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  // The flag is the wanted visibility: false hides the person, true in OnClickDisplay shows him
  // again.
  if (m_canvasFriend) m_canvasFriend->SNSFriendPanelNoDisp(m_snsuserInfo, false);
}

void SnsFriendImageWindow::OnClickDisplay() {
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  if (m_canvasFriend) m_canvasFriend->SNSFriendPanelNoDisp(m_snsuserInfo, true);
}

void SnsFriendImageWindow::OnClickPropose() {
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  if (m_canvasFriend) m_canvasFriend->SNSApplicationFriendship(m_snsuserInfo, m_userInfo);
}

}  // namespace FriendList
