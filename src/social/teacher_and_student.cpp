/*
 * Fills the screen from InviteManager, which holds the teacher, the student count and the last
 * cheer, and handles the replies to its buttons. OnStart runs Init, which sets the fixed texts and
 * then calls setParam and setReward for the values. Leaving the teacher and proposing friendship
 * first ask for confirmation, then send a message whose reply comes to callbackMessage. A
 * successful leave runs on in a chain: a completion dialog, a fresh request for the mentor status,
 * and finally a change of window in the InviteScene.
 */
#include "social/teacher_and_student.h"

#include <string>
#include <utility>

#include "avatar/avatar_controller.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "social/club_information.h"
#include "social/friend_messages.h"
#include "social/invite_manager.h"
#include "social/invite_scene.h"
#include "social/mentor_messages.h"
#include "social/mentor_view.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(TeacherAndStudent);

namespace {

using Network::StatusCode;

// The position in this table is the TeacherType value, so both must change together. It has five
// titles for six slots: GREETING, the last, has no title.
constexpr const char* TEACHER_PANEL_TEXT[] = {"MSG_FOLLOWINFO_T_INFO4", "MSG_CLUBINFO_T_ITEM_TITLENAME",
                                              "MSG_CLUBINFO_T_ITEM_HOMETOWN", "MSG_CLUBINFO_T_ITEM_UNIONNAME",
                                              "MSG_CLUBINFO_T_FINALPLAY"};
// Indexed by RewardType in the same way: 0 titles the condition, 1 the reward.
constexpr const char* REWARD_PANEL_TEXT[] = {"MSG_FOLLOWINFO_T_TEXT4", "MSG_FOLLOWINFO_T_TEXT2"};
const std::vector<std::string> kCampaignTypes = {"CAMPAIGN_TYPE_DISCIPLE_AWARD_UP", "CAMPAIGN_TYPE_DISCIPLE_TELOP"};

using MentorView::Format;
using MentorView::Text;

using MentorView::Constant;

// Looked up afresh at each use, as a new mentor status can replace the teacher. The returned
// pointer keeps the record alive for the caller; it is null without a teacher, which callers must
// check.
std::shared_ptr<OtherUser> Teacher() { return InviteManager::Instance()->mTeacherUser; }

// Level 0 stands in while there is no user data, so the award lookup still gets a number.
int OwnLevel() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->level : 0;
}

bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

}  // namespace

void TeacherAndStudent::OnStart() {
  m_isInit = true;
  Init();
}

// The avatar lives only while a portrait is being made. This covers a screen that closes before
// SetFaceImage has received the picture.
void TeacherAndStudent::OnDestroy() { MentorView::DropAvatar(m_avatar); }

void TeacherAndStudent::Init() {
  Sound::Play(Sound::BGM::ID_001, true);
  campaignInit();
  e_TitleText->SetText(Text("MSG_FOLLOW_T_TITLE"));
  e_TeacherSubTitleText->SetText(Text("MSG_FOLLOWINFO_T_FOLLOW1"));
  // Runs over the length of the text table, not of the panel array, so slots without a title are
  // left alone.
  for (int row = 0; row < std::ssize(TEACHER_PANEL_TEXT); ++row)
    platform::SetText(e_TeacherPanelTitle[row], Text(TEACHER_PANEL_TEXT[row]));
  e_CheerSubTitleText->SetText(Text("MSG_SUPPORTLOG_T_TITLE"));
  e_RewardSubTitleText->SetText(Text("MSG_FOLLOWINFO_T_PRESENT"));
  e_RewardHistoryText->SetText(Text("MSG_FOLLOWINFO_T_TEXT1"));
  for (int row = 0; row < std::ssize(REWARD_PANEL_TEXT); ++row)
    platform::SetText(e_RewardPanelTitle[row], Text(REWARD_PANEL_TEXT[row]));
  e_ResolutionBtnText->SetText(Text("MSG_FOLLOWINFO_B_UNFOLLOW"));
  e_ClubBtnText->SetText(Text("MSG_FOLLOWINFO_B_MENTOR_CLUBINFO"));
  e_FriendBtnText->SetText(Text("MSG_COMMON_B_FRIENDSAPPLICATION"));
  e_RewardBtnText->SetText(Text("MSG_FOLLOWINFO_B_AWARDSLIST"));
  setParam();
}

void TeacherAndStudent::campaignInit() {
  MentorView::StartTicker(e_CampaignTelopScroll, kCampaignTypes, "MSG_FOLLOWINFO_T_INFORMATION");
}

// Without a teacher the method stops before touching a value, and the reward part is not filled
// either.
void TeacherAndStudent::setParam() {
  const auto teacher = Teacher();
  if (!teacher) return;
  const InviteManager& invite = *InviteManager::Instance();
  e_ClubNameText->SetText(teacher->club_name);
  platform::SetText(e_ShortClubNameText, teacher->short_club_name);
  GameCommonManager::SetEmblemItemImage(e_EmblemObj, teacher->emblem_item_id);
  GameCommonManager::SetNationalityImage(e_NationalityObj, teacher->nationality_id);
  platform::SetText(e_TeacherPanelText[DISCIPLE], std::to_string(invite.mStudentCount));
  // The nickname has a panel of its own; the ACHIEVEMENT text slot gets nothing here.
  e_NickNamePanel->Init(NickNameDataManager::Get(teacher->nickname_id));
  // Master data may lack the row for an id the server sent. The hometown and the phrase then show
  // as empty text.
  const auto town = HometownDataManager::Get(teacher->hometown_id);
  platform::SetText(e_TeacherPanelText[HOMETOWN], town ? town->name : std::string());
  platform::SetText(e_TeacherPanelText[UNION], Format("MSG_CLUBINFO_T_UNIONTEAMNAME", teacher->guild_name));
  platform::SetText(e_TeacherPanelText[LOGIN], MentorView::LastPlay(*teacher));
  const auto phrase = ClubPhraseDataManager::Get(teacher->club_phrase_id);
  platform::SetText(e_TeacherPanelText[GREETING], phrase ? Format("MSG_COMMON_T_SALUTATIONNUM", phrase->phrase) : "");
  e_LevelText->SetText(std::to_string(teacher->level));
  // A missing cheering history is the normal state of a disciple nobody has cheered yet, and has a
  // text of its own.
  e_CheerHistoryText->SetText(
      invite.mCheeringHistory ? MentorView::LocalDateTime("MSG_SUPPORTLOG_T_TIME", invite.mCheeringHistory->cheer_time)
                              : Text("MSG_SUPPORTLOG_T_NOTYET"));
  setReward();
}

// The next award of the programme above the user's level: its level, and its first entry's name, count and picture.
void TeacherAndStudent::setReward() {
  // The award table is loaded on demand, so this has to come before the lookup below.
  TeacherAwardDataManager::LoadIfEmpty();
  const auto award = TeacherAwardDataManager::GetDiscipleAward(OwnLevel());
  // No award is left above the user's level: both texts and both pictures are cleared, so nothing
  // stays from an earlier call.
  if (!award) {
    platform::SetText(e_RewardPanelText[CONTITIONS], "");
    platform::SetText(e_RewardPanelText[REWARD], "");
    platform::SetShown(e_ItemBase, false);
    platform::SetShown(e_PlayerBase, false);
    return;
  }
  platform::SetText(e_RewardPanelText[CONTITIONS], Format("MSG_FOLLOWINFO_T_TEXT5", award->award_value));
  // Both pictures go off first; the branches below then turn on at most one of them, according to
  // the type of the entry.
  platform::SetShown(e_ItemBase, false);
  platform::SetShown(e_PlayerBase, false);
  std::string name;
  int count = 0;
  int footballer_id = 0;
  // The award may hold several entries, but the panel has room for one. Name and count keep their
  // empty values unless a master row is found for it.
  if (!award->m_TeacherAwardItemList.empty()) {
    const AwardItem& first = award->m_TeacherAwardItemList.front();
    if (first.target_type == Constant("TARGET_TYPE_ITEM")) {
      // An item may be replaced by another in the master data. Name and picture both use the
      // substituted id, so they agree with each other.
      const int item_id = SubstituteItemDataManager::Substitute(first.target_value, true);
      if (const auto item = ItemDataManager::Get(item_id)) {
        name = item->name;
        count = first.cnt;
      }
      platform::SetShown(e_ItemBase, true);
      GameCommonManager::SetItemImage(e_ItemObj, item_id);
    } else if (first.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
      footballer_id = SubstituteFootballerDataManager::Substitute(first.target_value, true);
      if (const auto footballer = PcFootballerDataManager::Get(footballer_id)) {
        name = footballer->name;
        count = first.cnt;
      }
    } else if (first.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      // This type takes one step more: the target is a row that points to a footballer, and that
      // footballer may in turn be substituted. If row 7 names footballer 301 and 301 is replaced
      // by 305, the panel shows the name and portrait of 305. A gap in this chain leaves
      // footballer_id at 0 and the portrait off.
      if (const auto max = MaxFootballerDataManager::Get(first.target_value)) {
        const int mapped = SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true);
        if (const auto footballer = PcFootballerDataManager::Get(mapped)) {
          name = footballer->name;
          count = first.cnt;
          footballer_id = mapped;
        }
      }
    }
    // An id of 0 means that no footballer is to be shown. Otherwise an earlier portrait request is
    // dropped first, as m_avatar has room for one; the new picture arrives later through
    // SetFaceImage.
    if (footballer_id != 0) {
      platform::SetShown(e_PlayerBase, true);
      MentorView::DropAvatar(m_avatar);
      m_avatar = MentorView::RequestPortrait(node(), footballer_id, Bind(&TeacherAndStudent::SetFaceImage));
    }
  }
  platform::SetText(e_RewardPanelText[REWARD], Format("MSG_COMMON_T_ITEMNAME_NUM", name, count));
}

void TeacherAndStudent::SetFaceImage(std::shared_ptr<platform::Texture> texture) {
  e_PlayerImage->node()->SetActive(true);
  e_PlayerImage->texture = std::move(texture);
  // With the picture delivered, the avatar that produced it is no longer needed.
  MentorView::DropAvatar(m_avatar);
}

void TeacherAndStudent::changeWindow() {
  if (e_InviteScene) e_InviteScene->ChangeWindowStart();
}

void TeacherAndStudent::OnButtonClickResolution() {
  Sound::PlayDecideSE();
  const auto teacher = Teacher();
  if (!teacher) return;
  // The dialog keeps the teacher's id rather than looking him up again when answered, so the
  // message concerns the club named in the question, even if InviteManager has changed meanwhile.
  MentorView::ShowDialog(Format("MSG_FOLLOWINFO_D_UNFOLLOW", teacher->club_name), true,
                         Bind([this, id = teacher->user_id](Ref<Dialog>, int result) {
                           if (!IsYes(result)) return;
                           Network::Send<Network::MessageCancelDisciples>(Bind(&TeacherAndStudent::callbackMessage),
                                                                          id);
                         }));
}

void TeacherAndStudent::OnButtonClickClub() {
  Sound::PlayDecideSE();
  const auto teacher = Teacher();
  if (!teacher) return;
  // The club window is a single instance: an existing one is reused and filled with this teacher.
  const Ref<ClubInformation> window =
      ClubInformation::IsInstance() ? ClubInformation::Instance() : ClubInformation::CreateInstance();
  if (!window) return;
  window->SetActive(true);
  window->SetOtherClubInfo(teacher);
}

void TeacherAndStudent::OnButtonClickFriend() {
  Sound::PlayDecideSE();
  const auto teacher = Teacher();
  if (!teacher) return;
  // Works like the leave button, id included, but sends a proposal; callbackMessage reports how it
  // ended.
  MentorView::ShowDialog(Format("MSG_COMMON_D_FRIENDREQUEST01", teacher->club_name), true,
                         Bind([this, id = teacher->user_id](Ref<Dialog>, int result) {
                           if (!IsYes(result)) return;
                           Network::Send<Network::MessageProposeFriendships>(Bind(&TeacherAndStudent::callbackMessage),
                                                                             id);
                         }));
}

void TeacherAndStudent::OnButtonClickReward() {
  Sound::PlayDecideSE();
  const auto& user = GameStateManager::mUserData.mValue();
  // The page depends on the user's division and region group, with division 0 standing in without
  // user data. If the table has no row, no dialog opens.
  const auto row =
      WebViewUrlDataManager::GetUrlFromUrlType(user ? user->division_id : 0, GameStateManager::mUserRegionGroup,
                                               Constant("URL_WEBVIEW_TYPE_DISCIPLE_AWARD"), true);
  if (!row) return;
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                  Text("MSG_WEBCOMMON_T_TITLE_AWARDINFO"), "", row->GetURL(), false,
                                                  false, nullptr);
}

// Sorts replies by message type, since the three requests of this screen share it as callback.
// True means that the reply was dealt with here, false that it was not.
bool TeacherAndStudent::callbackMessage(Network::Message& message) {
  const auto teacher = Teacher();
  const std::string club_name = teacher ? teacher->club_name : std::string();
  if (message.As<Network::MessageProposeFriendships>()) {
    if (message.mIsSuccess) {
      MentorView::ShowDialog(Format("MSG_COMMON_D_FRIENDREQUEST02", club_name), false);
      return true;
    }
    // These four refusals have an explanation of their own for the user; other failures are
    // reported as not handled.
    switch (message.mStatusCode) {
      case StatusCode::ALREADY_FRIEND:
        MentorView::ShowDialog(Format("MSG_COMMON_D_FRIENDREQUEST03_2", club_name), false);
        return true;
      case StatusCode::ALREADY_INVITED:
        MentorView::ShowDialog(Format("MSG_COMMON_D_FRIENDREQUEST08", club_name), false);
        return true;
      case StatusCode::TARGET_REACHED_MAX_NUM_FRIEND:
        MentorView::ShowDialog(Text("MSG_COMMON_D_FRIENDREQUEST05"), false);
        return true;
      case StatusCode::INVITER_REACHED_MAX_NUM_FRIEND:
        MentorView::ShowDialog(Text("MSG_COMMON_D_FRIENDREQUEST04"), false);
        return true;
      default:
        return false;
    }
  }
  if (const auto relation = message.As<Network::MessageGetTeacherDisciples>()) {
    if (!message.mIsSuccess) return false;
    // The cast limits the assignment to the MentorStatus part of InviteManager, so its other state
    // survives. It must come before changeWindow, so that the scene decides on the new status.
    static_cast<MentorStatus&>(*InviteManager::Instance()) = *relation;
    changeWindow();
    return true;
  }
  if (message.As<Network::MessageCancelDisciples>()) {
    if (!message.mIsSuccess) return false;
    // The new status is requested when the completion dialog closes, whatever its result. Until
    // that reply arrives, InviteManager still holds the former teacher.
    MentorView::ShowDialog(Text("MSG_FOLLOWINFO_D_UNFOLLOW_COMPLETE"), false, Bind([this](Ref<Dialog>, int) {
                             Network::Send<Network::MessageGetTeacherDisciples>(
                                 Bind(&TeacherAndStudent::callbackMessage), 1,
                                 SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::INVITE)));
                           }));
    return true;
  }
  return false;
}
