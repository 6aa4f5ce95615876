/*
 * Fills one row of the mentor lists and carries out its buttons. SetParam stores the club and the
 * row's kind, and updateParam draws them; for a disciple whose cheer is still locked, it also
 * starts a wait that OnStep checks until the button can return. The propose, cancel and cheer
 * buttons each send a request whose reply comes back to CallbackMessage, which tells the outcome
 * in a dialog and refreshes the owning window once that dialog closes. What the replies bring is
 * stored in InviteManager, where the other mentor screens read it.
 */
#include "social/invite_panel.h"

#include <string>
#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "social/club_information.h"
#include "social/disciple_wanted.h"
#include "social/invite_manager.h"
#include "social/mentor_messages.h"
#include "social/mentor_view.h"
#include "social/teacher_search.h"
#include "ui/base_dialog.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/controls/remaining_time.h"

REGISTER_COMPONENT(InvitePanel);

namespace {

using Network::StatusCode;

using MentorView::Format;
using MentorView::Text;

// Any other way of closing the dialog counts as a refusal.
bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

// Without a cheer award in the table the list is empty, so the caller needs no test of its own.
std::vector<AwardItem> CheerAward() {
  const auto award = TeacherAwardDataManager::GetCheerAward();
  return award ? award->m_TeacherAwardItemList : std::vector<AwardItem>{};
}

// Turns the items of a reply into the type that RewardLines takes, so that received and table
// rewards are written the same way. Null entries are left out.
std::vector<AwardItem> Received(const std::vector<std::shared_ptr<GetItem>>& items) {
  std::vector<AwardItem> awards;
  for (const auto& item : items) {
    if (item) awards.push_back({item->target_type, item->target_value, item->cnt});
  }
  return awards;
}

}  // namespace

// These labels do not depend on the club, so they are set once here; updateParam sets only what
// changes with SetParam.
void InvitePanel::OnWake() {
  platform::SetText(e_LoginText, Text("MSG_CLUBINFO_T_FINALPLAY"));
  platform::SetText(e_DiscipleText, Text("MSG_FOLLOWINFO_T_INFO4"));
  platform::SetText(e_DiscipleButtonText, Text("MSG_COMMON_B_APPRENTICESHIP"));
  platform::SetText(e_DiscipleCancelButtonText, Text("MSG_FOLLOWERLIST_B_UNFOLLOWER"));
  platform::SetText(e_CheerButtonText, Text("MSG_FOLLOWERLIST_B_SUPPORT"));
}

void InvitePanel::SetParam(const std::shared_ptr<OtherUser>& other_user, int student_count,
                           const std::string& re_studied_time, PanelType panel_type,
                           const Ref<TeacherSearch>& teacher_search, const Ref<DiscipleWanted>& disciple_wanted) {
  m_otherUser = other_user;
  m_discipleNum = student_count;
  m_reStudiedTime = re_studied_time;
  m_panelType = panel_type;
  m_teacherSearch = teacher_search;
  m_discipleWanted = disciple_wanted;
  updateParam();
}

void InvitePanel::updateParam() {
  // Without a club the row keeps what it last showed.
  if (!m_otherUser) return;
  const OtherUser& club = *m_otherUser;
  platform::SetText(e_ClubName, club.club_name);
  platform::SetText(e_ShortClubName, club.short_club_name);
  if (e_NickNamePanel) e_NickNamePanel->Init(NickNameDataManager::Get(club.nickname_id));
  if (e_EmblemObj) GameCommonManager::SetEmblemItemImage(e_EmblemObj, club.emblem_item_id);
  if (e_NationalityObj) GameCommonManager::SetNationalityImage(e_NationalityObj, club.nationality_id);
  platform::SetText(e_LoginTimeText, MentorView::LastPlay(club));
  platform::SetText(e_LevelText, std::to_string(club.level));
  platform::SetText(e_DiscipleNumText, std::to_string(m_discipleNum));
  // While divisions are switched off the image is not loaded, and the next call hides its node.
  if (e_DivisionObj && !GameStateManager::DISABLE_DIVISION_FLG)
    GameCommonManager::SetDivisionImage(e_DivisionObj, club.division_id);
  platform::SetShown(e_DivisionObj, !GameStateManager::DISABLE_DIVISION_FLG);
  // A candidate's row ends here: the cancel and cheer buttons, the countdown and the wait belong
  // to disciples and are left as they are.
  if (m_panelType == PanelType::TEACHER) return;

  platform::SetShown(e_DiscipleCancelButton, true);
  platform::SetShown(e_CheerButton, true);
  platform::SetShown(e_LimitTimeObject, false);
  // Cleared first, so that a row given a new disciple does not keep the wait of the one before.
  m_isTime = false;
  // The wait counts while its time is set and has not passed; a time that cannot be read never passes.
  if (!m_reStudiedTime.empty() && m_reStudiedTime != MentorView::NO_TIME && MentorView::IsBefore(m_reStudiedTime)) {
    m_isTime = true;
    // With no time left, the next updateTime checks the clock at once and only then falls into its
    // one-second rhythm.
    m_waitTime = 0;
    // A disciple row made without its countdown still waits, and shows no time.
    if (e_LimitTimeText) {
      e_LimitTimeText->SetType(RemainingTime::RemainingType::DETAIL_DAY_2, RemainingTime::WarningType::NONE);
      e_LimitTimeText->SetTime(0, m_reStudiedTime, true);
    }
  }
  // The cheer button and the countdown exclude each other: a waiting row shows the time, any other
  // the button.
  platform::SetShown(e_CheerButton, !m_isTime);
  platform::SetShown(e_LimitTimeObject, m_isTime);
}

void InvitePanel::OnStep() { updateTime(); }

// Compares the release time with the clock about once a second instead of on every step. With
// steps of 0.25 s, m_waitTime goes from 1 to 0.75, 0.5, 0.25 and 0, and the fourth step makes the
// check.
void InvitePanel::updateTime() {
  if (!m_isTime) return;
  m_waitTime -= platform::Time::RealDelta();
  if (m_waitTime > 0) return;
  // The time is set anew, not added to, so one long step of 3 s leads to a single check and not to
  // three.
  m_waitTime = WAIT_TIME;
  if (m_reStudiedTime.empty() || MentorView::IsBefore(m_reStudiedTime)) return;
  // The wait is over: clearing the flag stops further checks, and the row changes to the state
  // that updateParam would give it, without a full redraw.
  m_isTime = false;
  platform::SetShown(e_CheerButton, true);
  platform::SetShown(e_LimitTimeObject, false);
}

void InvitePanel::OnButtonClickPanel() {
  Sound::PlayDecideSE();
  if (!m_otherUser) return;
  // An information window that already exists is used again, so a second click does not create
  // another.
  const Ref<ClubInformation> window =
      ClubInformation::IsInstance() ? ClubInformation::Instance() : ClubInformation::CreateInstance();
  if (!window) return;
  window->SetActive(true);
  window->SetOtherClubInfo(m_otherUser);
}

void InvitePanel::OnButtonClickDisciple() {
  Sound::PlayDecideSE();
  if (!m_otherUser) return;
  MentorView::ShowDialog(
      Format("MSG_PUPILS_D_CHECK", m_otherUser->club_name), true, Bind([this](Ref<Dialog>, int result) {
        // The club is tested again because the answer comes later than the click. The request
        // takes the id of the club that the row holds at that moment.
        if (!IsYes(result) || !m_otherUser) return;
        Network::Send<Network::MessageProposeDisciples>(Bind(&InvitePanel::CallbackMessage), m_otherUser->user_id);
      }));
}

void InvitePanel::OnButtonClickDiscipleCancel() {
  Sound::PlayDecideSE();
  if (!m_otherUser) return;
  MentorView::ShowDialog(
      Format("MSG_FOLLOWERLIST_D_UNFOLLOWER", m_otherUser->club_name), true, Bind([this](Ref<Dialog>, int result) {
        if (!IsYes(result) || !m_otherUser) return;
        Network::Send<Network::MessageCancelDisciples>(Bind(&InvitePanel::CallbackMessage), m_otherUser->user_id);
      }));
}

// Cheering is sent without a question, unlike the two requests above that change the relation.
void InvitePanel::OnButtonClickCheer() {
  Sound::PlayDecideSE();
  if (!m_otherUser) return;
  Network::Send<Network::MessageCheering>(Bind(&InvitePanel::CallbackMessage), m_otherUser->user_id);
}

// Takes the replies of all four requests of this row and tells them apart by their type. True
// means that the reply has been dealt with here; a failure without a text of its own returns
// false.
bool InvitePanel::CallbackMessage(Network::Message& message) {
  InviteManager& invite = *InviteManager::Instance();
  // Taken once for all the texts below; it is empty if the row has no club.
  const std::string club_name = m_otherUser ? m_otherUser->club_name : std::string();
  if (const auto relation = message.As<Network::MessageGetTeacherDisciples>()) {
    if (!message.mIsSuccess) return false;
    // Assigning through the base class replaces only the MentorStatus part of the manager. Its
    // award lists and m_IsChange keep their values.
    static_cast<MentorStatus&>(invite) = *relation;
    // The new relation must be stored before this, since the window that is shown next depends on
    // it. A candidate's row lets the search change windows, a disciple's row has its list updated.
    if (m_panelType == PanelType::TEACHER) {
      if (m_teacherSearch) m_teacherSearch->ChangeWindow();
    } else if (m_discipleWanted) {
      m_discipleWanted->ListUpdate(true);
    }
    return true;
  }
  if (const auto proposal = message.As<Network::MessageProposeDisciples>()) {
    if (!message.mIsSuccess) {
      // A teacher with no room for another disciple is the one failure explained here.
      if (message.mStatusCode != StatusCode::MAX_STUDENTS) return false;
      MentorView::ShowDialog(Format("MSG_FOLLOWSEARCH_D_OVER", club_name), false);
      return true;
    }
    // The awards are stored before the dialog opens. The new relation is requested only when the
    // dialog closes, so the window does not change underneath the message.
    invite.mAwardItems = proposal->mAwardItems;
    MentorView::ShowDialog(Format("MSG_FOLLOWSEARCH_D_FOLLOWING", club_name), false, Bind([this](Ref<Dialog>, int) {
                             Network::Send<Network::MessageGetTeacherDisciples>(
                                 Bind(&InvitePanel::CallbackMessage), 1,
                                 SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::INVITE)));
                           }));
    return true;
  }
  if (message.As<Network::MessageCancelDisciples>()) {
    if (!message.mIsSuccess) return false;
    MentorView::ShowDialog(Text("MSG_FOLLOWINFO_D_EXCOMMUNICATION"), false, Bind([this](Ref<Dialog>, int) {
                             if (m_discipleWanted) m_discipleWanted->ListUpdate(true);
                           }));
    return true;
  }
  if (const auto cheer = message.As<Network::MessageCheering>()) {
    if (!message.mIsSuccess) return false;
    // Both parts of the reply are stored before the dialog opens, because its callback and the
    // later list update run after this message has been handled.
    invite.mStudentUsers = cheer->mStudentUsers;
    invite.mCheerAwardResults = cheer->mAwardResults;
    // This first dialog shows the cheer award from the table. What the user itself received is
    // told in a second dialog after it, and only if the reply brought a list.
    MentorView::ShowDialog(Format("MSG_YELL_D_COMPLETE_GIVE", club_name) + MentorView::RewardLines(CheerAward()), false,
                           Bind([this](Ref<Dialog>, int) {
                             if (InviteManager::Instance()->mCheerAwardResults) procCheerAwardDialog();
                           }));
    return true;
  }
  return false;
}

void InvitePanel::procCheerAwardDialog() {
  // The reference is used only while the text is being built; the callback does not capture it. An
  // unset value is treated as an empty list.
  const auto& results = InviteManager::Instance()->mCheerAwardResults;
  MentorView::ShowDialog(
      Text("MSG_YELL_D_COMPLETE_GET") +
          MentorView::RewardLines(Received(results.value_or(std::vector<std::shared_ptr<GetItem>>{}))),
      false, Bind([this](Ref<Dialog>, int) {
        if (m_discipleWanted) m_discipleWanted->ListUpdate(false);
      }));
}
