/*
 * Drives the formation screen's small menu, from opening through to leaving for the club house or
 * cancelling a cup entry. Clicks don't hide the menu themselves: they set the state to OUT, and
 * the next OnStep calls Exit. Leaving with an edited deck first goes through yes/no dialogs, and
 * may save through the start button before the club house callback runs. Cancelling an entry sends
 * a message, and the local entry data is cleared only once a successful reply arrives.
 */
#include "formation/sub_menu_window.h"

#include "ui/controls/lock_base.h"

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "formation/start_button.h"
#include "formation/tactical_manager.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/text_data.h"
#include "model/team_manager.h"
#include "modes/cup/cup_messages.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FormationMenu::SubMenuWindow);

namespace FormationMenu {
namespace {

using Result = BaseDialog::Result;

// The answer arrives as a plain int, so callers compare it with Result values cast to int; closing
// the dialog need not mean Yes or No.
void Ask(const std::string& text, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, BaseDialog::ButtonType::YesNoClose,
      [answer = std::move(answer)](const Ref<Dialog>&, int result) { answer(result); }, true, {}, false,
      platform::TextAlign::Top);
}

}  // namespace

// The type is stored before the node is activated, because OnEnable calls SetEntryCancelBtn, which
// reads it. Saving is offered later only if the player's team is absent or its friend player count
// is 0.
void SubMenuWindow::Init(bool _clubhouse_active, Type _type, CallBackChange _club) {
  m_clubHouseCallBack = std::move(_club);
  m_state = State::IN;
  m_editType = _type;
  node()->SetActive(true);
  if (eClubHouseBtn) eClubHouseBtn->mLocked(!_clubhouse_active);
  if (eSendClubHouseBtn) eSendClubHouseBtn->mLocked(!_clubhouse_active);
  const auto team = TeamManager::GetInstance()->mPlayerTeam;
  m_isCheckSave = !team || team->GetSettingFriendPlayerNum() == 0;
  SetEntryCancelBtn();
  m_isAddBackButton = BackButtonManager::Instance()->AddList(node(), false);
}

// Removes the back button entry only if Init managed to add one, so a repeated call doesn't delete
// it twice.
void SubMenuWindow::Exit() {
  if (m_isAddBackButton) {
    BackButtonManager::Instance()->DeleteList(node());
    m_isAddBackButton = false;
  }
  node()->SetActive(false);
}

void SubMenuWindow::LockInitDeckButton(bool isLock) {
  if (eDeckInitBtn) eDeckInitBtn->mLocked(isLock);
}

// The button unlocks only when the menu was opened with Type::Entry and the edited team has a
// nonzero cup type; either one alone leaves it locked.
void SubMenuWindow::SetEntryCancelBtn() {
  if (!eEntryCancelBtn) return;
  const bool entered = TeamManager::GetInstance()->mEditTeam->mEntryCupType != 0;
  eEntryCancelBtn->mLocked(!(m_editType == Type::Entry && entered));
}

void SubMenuWindow::OnClickClose() {
  Sound::PlayCancelSE();
  m_state = State::OUT;
}

void SubMenuWindow::OnStep() {
  // While a dialog is open or the menu is already closing, back presses aren't handled here.
  if (!DialogManager::GetInstance()->IsExistDialogAll() && m_state != State::OUT)
    BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
  // Tested after the back button call, so an OUT set during that call closes the menu in this same
  // step.
  if (m_state == State::OUT) {
    m_state = State::WAIT;
    Exit();
  } else if (m_state == State::IN) {
    m_state = State::WAIT;
  }
}

void SubMenuWindow::goToClubHouse() {
  m_state = State::OUT;
  if (m_clubHouseCallBack) m_clubHouseCallBack();
}

// An unedited deck leaves at once. Otherwise Yes saves and leaves only if the save succeeded, No
// asks for a second confirmation, and any other answer keeps the menu open.
void SubMenuWindow::OnClickClubHouse() {
  Sound::PlayDecideSE();
  if (!TeamManager::GetInstance()->mEditTeam->m_IsEditing) return goToClubHouse();
  if (!m_isCheckSave) return comfirmDeleteDeck();
  Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_01"), Bind([this](int answer) {
        if (answer == static_cast<int>(Result::Yes)) {
          bool entry_change = false;
          int cup_flag = -1;
          // The check fills entry_change and cup_flag by reference, so it has to run before
          // SaveTeam takes them.
          if (!e_StartButton || !e_StartButton->CheckRegulationBeforeSaveTeam(entry_change, cup_flag)) return;
          e_StartButton->SaveTeam(entry_change, cup_flag, Bind([this](bool saved) {
                                    if (saved) goToClubHouse();
                                  }),
                                  true);
        } else if (answer == static_cast<int>(Result::No)) {
          comfirmDeleteDeck();
        }
      }));
}

void SubMenuWindow::comfirmDeleteDeck() {
  Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_02"), Bind([this](int answer) {
        if (answer == static_cast<int>(Result::Yes)) goToClubHouse();
      }));
}

void SubMenuWindow::OnClickEntryCancel() {
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  Sound::PlayDecideSE();
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  const int cup_type = edit->mEntryCupType;
  std::optional<int> schedule = edit->mEntryScheduleValue;
  if (cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    // For a normal cup, the first entry of the same cup type that has a target schedule replaces
    // the schedule held by the edited team.
    for (const auto& cup : GameStateManager::GetEntryCupData()) {
      if (cup && cup->cup_type == cup_type && cup->target_schedule_value) {
        schedule = cup->target_schedule_value;
        break;
      }
    }
  }
  const auto row =
      cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP) && schedule ? CupScheduleDataManager::Get(*schedule) : nullptr;
  const bool graded = row && (row->world_cup_type == 2 || row->world_cup_type == 3);
  Ask(TextDataManager::Change(graded ? "MSG_FORMATION_D_CANCEL_CHECK_GRADE" : "MSG_FORMATION_D_CANCEL_CHECK"),
      Bind([this, cup_type, schedule](int answer) {
        if (answer != static_cast<int>(Result::Yes) || !schedule) return;
        Network::Send<Network::MessageCancelCupEntry>(Bind(&SubMenuWindow::callBackMessage), cup_type, schedule);
      }));
}

bool SubMenuWindow::callBackMessage(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  // The cup type and schedule identify the entry to cancel here, so they are read before being
  // reset below.
  if (const auto& possibility = GameStateManager::mCurrentCupData->mPossibilityCup)
    possibility->CancelCurrentCups(edit->mEntryCupType, edit->mEntryScheduleValue);
  GameStateManager::UpdateUserDeckFlag(message.As<Network::MessageCancelCupEntry>()->mUserTeams);
  edit->UpdateUserDeckFlag();
  // SetDeckInfo also redraws the cup icons, so it follows both deck flag updates.
  if (e_TacticalList) e_TacticalList->SetDeckInfo(edit->m_CurrentTeamData());
  edit->mEntryCupType = 0;
  edit->mEntryScheduleValue.reset();
  SetEntryCancelBtn();
  // The saved copy of the entry is cleared along with the one in memory, so the two agree after a
  // restart.
  auto& save = *SaveDataManager::Data();
  save.m_EntryCupType = save.m_EntryTargetScheduleValue = save.m_CupLastPhaseId = 0;
  save.m_IsLostEntryCup = false;
  SaveDataManager::Save();
  return true;
}

}  // namespace FormationMenu
