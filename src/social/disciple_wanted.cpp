/*
 * Shows a teacher club's disciples, the award for the next number of them and, for each social
 * network, whether a post earns a reward now or is cooling down. The lists and counts are drawn
 * from InviteManager, which callbackMessage refills from server replies before the screen is
 * redrawn. A post is a state machine: startPost picks the network, and stepPost then moves
 * m_status on by at most one case a frame, while dialogs and server replies move it on from their
 * callbacks. m_snsType stays set for the whole post and so marks the screen as busy until the DONE
 * step clears it.
 */
#include "social/disciple_wanted.h"

#include <utility>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/data_base_check.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "services/social_network.h"
#include "social/invite_manager.h"
#include "social/invite_panel.h"
#include "social/mentor_messages.h"
#include "social/mentor_view.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(DiscipleWanted);

namespace {

using SnsType = DiscipleWanted::SnsType;
using Status = DiscipleWanted::Status;

const std::vector<std::string> kCampaignTypes = {"CAMPAIGN_TYPE_TEACHER_AWARD_UP", "CAMPAIGN_TYPE_TEACHER_TELOP"};

// By network: Facebook, Twitter, LINE.
struct Channel {
  const char* post_text;
  const char* spread_type;
  // A pointer to member, so that updateLimitTimeText can read each network's own release time from
  // one SpreadTime in a loop.
  std::string SpreadTime::* release;
  const char* time_left;
  const char* reward;
};
// Indexed by the value of SnsType in startPost and snsSendMessage, and by the same number as the
// label arrays in Init and updateLimitTimeText. A row moved here would pair a network with another
// one's texts and cooldown.
const Channel kNetworks[] = {
    {"MSG_INVITATION_FACEBOOK_NX", "SPREAD_TYPE_FACEBOOK", &SpreadTime::facebook_spread_release_time,
     "MSG_FOLLOWERSCOUT_T_TIMELEFT_FACEBOOK", "MSG_FOLLOWERSCOUT_T_REWARDGET_FACEBOOK"},
    {"MSG_INVITATION_TWITTER_NX", "SPREAD_TYPE_TWITTER", &SpreadTime::twitter_spread_release_time,
     "MSG_FOLLOWERSCOUT_T_TIMELEFT_TWITTER", "MSG_FOLLOWERSCOUT_T_REWARDGET_TWITTER"},
    {"MSG_INVITATION_LINE_NX", "SPREAD_TYPE_LINE", &SpreadTime::line_spread_release_time,
     "MSG_FOLLOWERSCOUT_T_TIMELEFT_LINE", "MSG_FOLLOWERSCOUT_T_REWARDGET_LINE"},
};

using MentorView::Format;
using MentorView::Text;

using MentorView::Constant;

SocialNetwork& Social() { return *SocialNetwork::Instance(); }

// The page row of a web-view type for the user, now.
std::shared_ptr<WebViewUrlData> PageOf(const char* type_constant) {
  // Without user data the page is looked up for division 0. The result can be null, which both
  // kinds of caller test for.
  const auto& user = GameStateManager::mUserData.mValue();
  return WebViewUrlDataManager::GetUrlFromUrlType(user ? user->division_id : 0, GameStateManager::mUserRegionGroup,
                                                  Constant(type_constant), true);
}

// A null entry becomes a default AwardItem instead of being skipped, so the result is as long as
// the input.
std::vector<AwardItem> Values(const std::vector<std::shared_ptr<AwardItem>>& awards) {
  std::vector<AwardItem> values;
  for (const auto& award : awards) values.push_back(award ? *award : AwardItem{});
  return values;
}

}  // namespace

void DiscipleWanted::OnStart() {
  m_isInit = true;
  Init();
}

void DiscipleWanted::OnDestroy() { MentorView::DropAvatar(m_avatar); }

void DiscipleWanted::Init() {
  Sound::Play(Sound::BGM::ID_001, true);
  m_status = Status::NONE;
  m_snsType = SnsType::INVALID;
  e_TitleText->SetText(Text("MSG_FOLLOWERSCOUT_T_TITLE"));
  e_DiscipleSubTitleText->SetText(Text("MSG_FOLLOWERSCOUT_T_SUBTITLE_SCOUT"));
  e_AwardTitleText->SetText(Text("MSG_FOLLOWERSCOUT_T_SUBTITLE_AWARD"));
  e_AwardButtonText->SetText(Text("MSG_FOLLOWINFO_B_AWARDSLIST"));
  e_NotAwardText->SetText(Text("MSG_FOLLOWER_T_COMPLETE"));
  e_DiscipleListText->SetText(Text("MSG_FOLLOWERSCOUT_T_SUBTITLE_LIST"));
  e_CurrentDiscipleText->SetText(Text("MSG_FOLLOWERLIST_T_FOLLOWER1"));
  e_GraduatedDiscipleText->SetText(Text("MSG_FOLLOWERLIST_T_TOTALEFOLLOWER1"));
  e_TotalDiscipleText->SetText(Text("MSG_FOLLOWERLIST_T_ALLFOLLOWER1"));
  e_NotDiscipleText->SetText(Text("MSG_FOLLOWERLIST_T_TEXT1"));
  for (int sns = 0; sns < SNS_NUM; ++sns) {
    e_GetAwardText[sns]->SetText(Text(kNetworks[sns].reward));
    e_NextText[sns]->SetText(Text(kNetworks[sns].time_left));
  }
  platform::SetShown(e_PageBase, false);
  MentorView::StartTicker(e_CampaignTelopScroll, kCampaignTypes, "MSG_FOLLOWERSCOUT_T_ANNOUNCE");
  setParam();
}

// Without a reset this only redraws what InviteManager already holds. With one, the rows stay as
// they are until the reply reaches callbackMessage, which calls setParam; m_isReset carries the
// wish to scroll to the top over that wait.
void DiscipleWanted::ListUpdate(bool is_reset) {
  if (!is_reset) return setParam();
  m_isReset = true;
  Network::Send<Network::MessageGetTeacherDisciples>(
      Bind(&DiscipleWanted::callbackMessage), 1,
      SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::INVITE)));
}

// Rows that are already gone are skipped, and the list is emptied so that a second call has
// nothing left to destroy.
void DiscipleWanted::removeRows() {
  for (const Ref<Node>& row : m_objectList) {
    if (!row) continue;
    row->SetActive(false);
    row->Destroy();
  }
  m_objectList.clear();
}

// Rebuilds the whole list from InviteManager. The count and the "no disciples" text go by all of
// mStudentUsers, not by the rows made: with three entries of which one has no club, two rows
// appear, the count says 3 and the text stays hidden.
void DiscipleWanted::setParam() {
  removeRows();
  const InviteManager& invite = *InviteManager::Instance();
  for (const auto& student : invite.mStudentUsers) {
    // A disciple without his club has nothing to show.
    if (!student || !student->other_user) continue;
    const Ref<Node> row = e_PanelTemplate->Clone(e_ContentRectTransform);
    row->SetActive(true);
    m_objectList.push_back(row);
    if (const Ref<InvitePanel> panel = row->Get<InvitePanel>()) {
      panel->SetParam(student->other_user, 0, student->cheer_release_time, InvitePanel::PanelType::DISCIPLE, nullptr,
                      this);
    }
  }
  // The flag is used up here, so only the first redraw after a reset jumps to the top; other
  // redraws leave the scroll position alone.
  if (std::exchange(m_isReset, false)) e_ScrollRect->SetNormalizedY(1);
  platform::SetShown(e_NotDiscipleText, invite.mStudentUsers.empty());
  e_CurrentDiscipleNum->SetText(Format("MSG_FOLLOWERLIST_T_FOLLOWER2", static_cast<int>(invite.mStudentUsers.size())));
  e_GraduatedDiscipleNum->SetText(Format("MSG_FOLLOWERLIST_T_TOTALEFOLLOWER2", invite.mStudentGraduateCount));
  e_TotalDiscipleNum->SetText(Format("MSG_FOLLOWERLIST_T_TOTALEFOLLOWER2", invite.mStudentTotalCount));
  setReward();
  // A wait of zero lets the next call through its throttle, so the cooldown labels are refreshed
  // at once instead of after the rest of the interval.
  m_waitTime = 0;
  updateLimitTimeText();
}

// The award for the next number of disciples, with the picture of its first entry.
void DiscipleWanted::setReward() {
  TeacherAwardDataManager::LoadIfEmpty();
  // The lookup goes by the total count of disciples, not by the current ones, so a disciple who
  // leaves the current list does not by that alone change the award shown.
  const auto award = TeacherAwardDataManager::GetTeacherAward(InviteManager::Instance()->mStudentTotalCount);
  // Both pictures are hidden first because at most one branch below shows one again. An award of
  // another type, or one whose master data is not found, thus shows no picture and a count of 0.
  platform::SetShown(e_ItemBase, false);
  platform::SetShown(e_PlayerBase, false);
  platform::SetShown(e_AwardButtonObj, true);
  if (!award) {
    platform::SetShown(e_AwardConditionObj, false);
    platform::SetShown(e_NotAwardText, true);
    return;
  }
  platform::SetShown(e_AwardConditionObj, true);
  platform::SetShown(e_NotAwardText, false);
  e_AwardConditionText->SetText(Format("MSG_FOLLOWERSCOUT_T_AWARD_CONDITIONS", award->award_value));
  int count = 0;
  if (!award->m_TeacherAwardItemList.empty()) {
    const AwardItem& first = award->m_TeacherAwardItemList.front();
    int footballer_id = 0;
    if (first.target_type == Constant("TARGET_TYPE_ITEM")) {
      // The item is looked up under its substitute's id; if that is not found, the count stays 0
      // and the picture hidden.
      if (ItemDataManager::Get(SubstituteItemDataManager::Substitute(first.target_value, true))) {
        count = first.cnt;
        platform::SetShown(e_ItemBase, true);
        GameCommonManager::SetItemImage(e_ItemImage, first.target_value, true);
      }
    } else if (first.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
      if (PcFootballerDataManager::Get(first.target_value)) footballer_id = first.target_value;
    } else if (first.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      // This target names a MaxFootballer row, which leads to the footballer through
      // pc_footballer_id. An id left at 0 means that no footballer was found.
      const auto max = MaxFootballerDataManager::Get(first.target_value);
      if (max && PcFootballerDataManager::Get(max->pc_footballer_id)) footballer_id = max->pc_footballer_id;
    }
    if (footballer_id != 0) {
      count = first.cnt;
      platform::SetShown(e_PlayerBase, true);
      // The previous avatar is dropped before m_avatar is overwritten, since the handle to it
      // would otherwise be lost. The new portrait arrives later through SetFaceImage.
      MentorView::DropAvatar(m_avatar);
      m_avatar = MentorView::RequestPortrait(node(), SubstituteFootballerDataManager::Substitute(footballer_id, true),
                                             Bind(&DiscipleWanted::SetFaceImage));
    }
  }
  e_AwardItemNumText->SetText(Format("MSG_COMMON_T_ITEMNUM", count));
}

// Receives the portrait requested by setReward. The avatar is needed only until its texture has
// been handed over; if the screen goes away earlier, OnDestroy drops it instead.
void DiscipleWanted::SetFaceImage(std::shared_ptr<platform::Texture> texture) {
  e_PlayerImage->node()->SetActive(true);
  e_PlayerImage->texture = std::move(texture);
  MentorView::DropAvatar(m_avatar);
}

void DiscipleWanted::OnStep() {
  stepPost();
  updateLimitTimeText();
}

// A network that is cooling down counts down to its release; the others say that a post earns a reward.
void DiscipleWanted::updateLimitTimeText() {
  // Called every frame, but the labels are worked out only once per WAIT_TIME of real time. While
  // no spread times are known, the labels stay as they are and the next try comes after another
  // interval.
  m_waitTime -= platform::Time::RealDelta();
  if (m_waitTime > 0) return;
  m_waitTime = WAIT_TIME;
  const auto& spread = InviteManager::Instance()->mSpreadTime;
  if (!spread) return;
  for (int sns = 0; sns < SNS_NUM; ++sns) {
    const std::string& release = (*spread).*kNetworks[sns].release;
    // An empty time or NO_TIME means no cooldown, and both are ruled out before the time is
    // compared. With a release still ahead, the countdown replaces the reward text; once it has
    // passed, the next refresh swaps them back.
    const bool cooling = !release.empty() && release != MentorView::NO_TIME && MentorView::IsBefore(release);
    if (cooling) {
      e_NextTimeText[sns]->SetType(RemainingTime::RemainingType::DETAIL_DAY_2, RemainingTime::WarningType::NONE);
      e_NextTimeText[sns]->SetTime(0, release, true);
    }
    platform::SetShown(e_NextText[sns], cooling);
    platform::SetShown(e_NextTimeText[sns], cooling);
    platform::SetShown(e_GetAwardText[sns], !cooling);
  }
}

// Ignored while another post is under way. The message is fixed here, so the text confirmed in the
// dialog is the one that is posted; the work itself begins with the next stepPost.
void DiscipleWanted::startPost(SnsType sns) {
  if (m_snsType != SnsType::INVALID) return;
  m_postMessage = Text(kNetworks[static_cast<int>(sns)].post_text);
  m_snsType = sns;
  m_status = Status::LINK;
}

// One step of a post a frame: link, log in, confirm (Twitter alone), post, report to the server.
void DiscipleWanted::stepPost() {
  SocialNetwork& social = Social();
  const auto done_on_close = Bind([this](Ref<Dialog>, int) { m_status = Status::DONE; });
  switch (m_status) {
    case Status::LINK:
      Sound::PlayDecideSE();
      // A user already logged in to Facebook skips both the link and the login steps.
      if (m_snsType == SnsType::FACEBOOK && social.FacebookIsLoggedIn()) {
        m_status = Status::POST_SNS_MESSAGE;
        break;
      }
      if (m_snsType == SnsType::TWITTER) social.TwitterInitialize();
      m_status = Status::LINK_WAIT;
      break;
    case Status::LINK_WAIT:
      // Only LINE depends on its app being installed; the other networks go straight on to the
      // login.
      if (m_snsType != SnsType::LINE || social.LineIsInstalled()) {
        m_status = Status::LOGIN;
        break;
      }
      MentorView::ShowDialog(Text("MSG_SNS_LINE_UNINSTALL"), false, done_on_close);
      m_status = Status::LINK_FAILED;
      break;
    // LINE stays here until its dialog is closed, whose callback sets DONE.
    case Status::LINK_FAILED:
      if (m_snsType != SnsType::LINE) m_status = Status::DONE;
      break;
    case Status::LOGIN:
      if (m_snsType == SnsType::TWITTER && !social.TwitterIsLoggedIn()) social.TwitterShowLoginDialog();
      if (m_snsType == SnsType::FACEBOOK) {
        social.FacebookLogin();
        m_facebookLoginWaitTimer = m_facebookLoginWaitTimerDefault;
      }
      m_status = Status::LOGIN_WAIT;
      break;
    // LINE has no login to wait for and passes at once as succeeded; the other two stay here until
    // their login reports that it has finished.
    case Status::LOGIN_WAIT: {
      bool succeeded = true;
      if (m_snsType == SnsType::FACEBOOK) {
        if (!social.FacebookIsLoginFinish()) break;
        // The timer runs only in frames where Facebook already reports the login as finished, so
        // the result is read after a further delay. If the default were 0.5 seconds, frames of 0.1
        // seconds would put that off by about five frames.
        m_facebookLoginWaitTimer -= platform::Time::RealDelta();
        if (m_facebookLoginWaitTimer > 0) break;
        succeeded = social.FacebookIsLoginSucceeded() && !social.FacebookIsLoginCanceled();
      } else if (m_snsType == SnsType::TWITTER) {
        if (!social.TwitterIsLoginFinish) break;
        succeeded = social.TwitterIsLoginSucceeded;
      }
      if (!succeeded) {
        MentorView::ShowDialog(Text("MSG_SNS_D_LOGINFAILED"), false, done_on_close);
        m_status = Status::LOGIN_FAILED;
        break;
      }
      m_status = m_snsType == SnsType::TWITTER ? Status::POST_SNS_MESSAGE_DIALOG : Status::POST_SNS_MESSAGE;
      break;
    }
    case Status::LOGIN_FAILED:
      m_status = Status::DONE;
      break;
    case Status::POST_SNS_MESSAGE_DIALOG:
      // The wait state is set before the dialog opens, so that the answer replaces it and not the
      // other way round. Any result but Yes cancels the post.
      m_status = Status::POST_SNS_MESSAGE_DIALOG_WAIT;
      MentorView::ShowDialog(
          Format("MSG_SNS_D_INVITATION_SNS_CHECK", m_postMessage), true, Bind([this](Ref<Dialog>, int result) {
            m_status = result == static_cast<int>(BaseDialog::Result::Yes) ? Status::POST_SNS_MESSAGE
                                                                           : Status::POST_SNS_MESSAGE_DIALOG_CANCEL;
          }));
      break;
    case Status::POST_SNS_MESSAGE_DIALOG_CANCEL:
    case Status::POST_SNS_MESSAGE_FAILED:
    case Status::CALLBACK_END:
      m_status = Status::DONE;
      break;
    case Status::POST_SNS_MESSAGE:
      // Set before the call, because snsPostMessage may set POST_SNS_MESSAGE_FAILED itself; in the
      // other order the wait state would overwrite that failure.
      m_status = Status::POST_SNS_MESSAGE_WAIT;
      snsPostMessage();
      break;
    // No result is read for LINE, so its post counts as succeeded and is reported in the next
    // frames like the others.
    case Status::POST_SNS_MESSAGE_WAIT: {
      bool succeeded = true;
      if (m_snsType == SnsType::FACEBOOK) {
        if (!social.FacebookIsPostFinish()) break;
        succeeded = social.FacebookIsPostSucceeded();
      } else if (m_snsType == SnsType::TWITTER) {
        if (!social.TwitterIsPostFinish) break;
        succeeded = social.TwitterIsPostSucceeded;
      }
      m_status = succeeded ? Status::SEND_MESSAGE : Status::POST_SNS_MESSAGE_FAILED;
      break;
    }
    case Status::SEND_MESSAGE:
      // Has to come before the report is sent, since the error handler in snsSendMessage acts only
      // in this state.
      m_status = Status::CALLBACK_WAIT;
      snsSendMessage();
      break;
    // Every ending of a post comes through here. Clearing m_snsType is what lets startPost accept
    // the next one.
    case Status::DONE:
      m_snsType = SnsType::INVALID;
      m_status = Status::NONE;
      break;
    // Idle, or waiting for a dialog or the server; a callback or startPost sets the next state.
    default:
      break;
  }
}

void DiscipleWanted::snsPostMessage() {
  SocialNetwork& social = Social();
  switch (m_snsType) {
    case SnsType::LINE:
      social.LinePostMessage(m_postMessage);
      break;
    case SnsType::TWITTER:
      social.TwitterPostMessage(m_postMessage);
      break;
    case SnsType::FACEBOOK: {
      const auto link = PageOf("URL_WEBVIEW_TYPE_SPREAD_FACEBOOK_LINK");
      const auto picture = PageOf("URL_WEBVIEW_TYPE_SPREAD_FACEBOOK_GRAPH");
      const std::string app_url = link ? link->url : "";
      // A missing link row has already become an empty app_url, so this one test covers missing
      // rows and empty addresses alike. The post then ends as failed and nothing is reported to
      // the server.
      if (!picture || picture->url.empty() || app_url.empty()) {
        m_status = Status::POST_SNS_MESSAGE_FAILED;
        DataBaseCheck::Failed();
        return;
      }
      social.FacebookPostMessage(m_postMessage, picture->url, Text("MSG_SNS_SPREAD_FACEBOOK_TITLE_NX"), app_url);
      break;
    }
    default:
      break;
  }
}

// A failed report closes its error dialog into the end of the post, so that the buttons work again.
void DiscipleWanted::snsSendMessage() {
  const auto message = Network::Send<Network::MessageTeacherDiscipleSpreadResult>(
      Bind(&DiscipleWanted::callbackMessage), Constant(kNetworks[static_cast<int>(m_snsType)].spread_type));
  message->OnErrorDialog(Bind([this](Network::Message&, Network::StatusCode) {
    // The check keeps a late error from ending a post that is no longer waiting for its report.
    if (m_status == Status::CALLBACK_WAIT) m_status = Status::DONE;
    return false;
  }));
}

// The text is built before the results are cleared, and clearing them keeps the same awards from
// being announced twice.
void DiscipleWanted::showPrize() {
  InviteManager& invite = *InviteManager::Instance();
  const std::string text = Text("MSG_FOLLOWERSCOUT_D_GETPRIZE") + MentorView::RewardLines(Values(invite.mAwardResults));
  invite.mAwardResults.clear();
  MentorView::ShowDialog(text, false);
}

// Handles the replies of both requests and tells them apart by type. It returns true only for a
// successful reply it has used. A failed report leaves the status at CALLBACK_WAIT, from which the
// error handler of snsSendMessage ends the post.
bool DiscipleWanted::callbackMessage(Network::Message& message) {
  InviteManager& invite = *InviteManager::Instance();
  if (const auto spread = message.As<Network::MessageTeacherDiscipleSpreadResult>()) {
    if (!message.mIsSuccess) return false;
    invite.mSpreadTime = spread->mSpreadTime;
    invite.mAwardResults = spread->mAwardItems;
    if (!invite.mAwardResults.empty()) {
      showPrize();
    } else {
      MentorView::ShowDialog(Text("MSG_FOLLOWERSCOUT_D_NOPRIZE"), false);
    }
    m_status = Status::CALLBACK_END;
    // Makes the cooldown that came with the reply show at the next refresh, without waiting out
    // the interval.
    m_waitTime = 0;
    return true;
  }
  if (const auto relation = message.As<Network::MessageGetTeacherDisciples>()) {
    if (!message.mIsSuccess) return false;
    // Assigns only the MentorStatus part of the manager, so what InviteManager holds beyond it is
    // kept. It must precede setParam, which draws from the manager.
    static_cast<MentorStatus&>(invite) = *relation;
    setParam();
    return true;
  }
  return false;
}

// Without a page row for the user, only the sound is played and no dialog opens.
void DiscipleWanted::OnButtonClickReward() {
  Sound::PlayDecideSE();
  const auto page = PageOf("URL_WEBVIEW_TYPE_TEACHER_AWARD");
  if (!page) return;
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                  Text("MSG_WEBCOMMON_T_TITLE_AWARDINFO"), "", page->GetURL(), false,
                                                  false, nullptr);
}
