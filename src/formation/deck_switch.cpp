/*
 * Moves between a player's decks, creates or resets one, and renames the one being edited. An
 * arrow, a marker tap or a swipe ends in moveTo, which first settles unsaved edits through
 * dialogs, then loads a deck that exists or offers to create a missing one. Dialog answers arrive
 * later through callbacks, so the slot to go to or fall back on travels with them. m_currentID is
 * a zero-based slot, while the team data and the editor use deck numbers; DeckOf and SlotOf
 * convert between the two. The marker may stand on an empty slot while a creation dialog is open,
 * so cancelling must put it back.
 */
#include "formation/deck_switch.h"

#include "ui/controls/lock_base.h"

#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "formation/formation_edit_menu.h"
#include "formation/formation_list.h"
#include "formation/start_button.h"
#include "masterdata/text_data.h"
#include "model/edit_team_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/animator.h"
#include "platform/ui/text.h"
#include "title/formation_tutorial.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FormationMenu::DeckSwitchBtn);
REGISTER_COMPONENT(FormationMenu::DeckSwitchSwipe);
REGISTER_COMPONENT(FormationMenu::DeckNameBtn);

namespace FormationMenu {
namespace {

using Result = BaseDialog::Result;

bool IsArena() { return GameStateManager::mGameMode == GameStateManager::GameMode::Arena; }

// Callers receive just the answer number; the dialog handle is dropped here, since none of these
// questions has input to read back.
void Ask(const std::string& text, BaseDialog::ButtonType buttons, std::function<void(int)> answer,
         const std::string& ok_name = {}) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, buttons, [answer = std::move(answer)](const Ref<Dialog>&, int result) { answer(result); }, true, ok_name,
      false, platform::TextAlign::Top);
}

bool Is(int answer, Result result) { return answer == static_cast<int>(result); }

}  // namespace

// The number depends on the game mode at the time of the call. Outside the arena slot 2 is deck 3;
// in the arena counting starts at MIN_ARENA_DECK_NUM, which must agree with the 101 that SlotOf
// subtracts.
int DeckSwitchBtn::DeckOf(int slot) { return slot + (IsArena() ? TeamDefine::MIN_ARENA_DECK_NUM : 1); }

std::string DeckSwitchBtn::shownName(int slot) const {
  const auto deck = GameStateManager::GetTeamData(DeckOf(slot));
  return deck ? deck->deck_name : EditTeamData::GetDefaultDeckName(DeckOf(slot));
}

// Gives null for a slot out of range or a marker that is not set, so callers test the result
// instead of the index.
Ref<platform::Text> DeckSwitchBtn::labelOf(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(eMarker.size()) || !eMarker[slot]) return nullptr;
  return eMarker[slot]->GetInChildren<platform::Text>();
}

void DeckSwitchBtn::Init(int deck_num, bool is_check_save) {
  m_isCheckSave = is_check_save;
  const int slot = SlotOf(deck_num);
  // A deck number that matches no marker falls back to the first slot.
  m_currentID = slot >= 0 && slot < static_cast<int>(eMarker.size()) ? slot : 0;
  refreshMarkers();
}

// Names and states are read afresh, so a deck renamed while this was disabled shows its new name.
void DeckSwitchBtn::OnEnable() { refreshMarkers(); }

void DeckSwitchBtn::refreshMarkers() {
  for (int slot = 0; slot < static_cast<int>(eMarker.size()); ++slot) {
    if (!eMarker[slot]) continue;
    if (const auto animator = eMarker[slot]->Get<platform::Animator>())
      animator->Play(slot == m_currentID ? MARKER_ON : MARKER_OFF);
    if (const auto label = labelOf(slot)) label->SetText(shownName(slot));
  }
}

// Changes the text on the current marker and leaves the team data alone; refreshMarkers later
// overwrites it with the stored name.
void DeckSwitchBtn::SetDeckLabel(const std::string& _name) {
  if (const auto label = labelOf(m_currentID)) label->SetText(_name);
}

// Moves the highlight without loading anything. The old marker goes off before the new one goes
// on, so a call with the current slot still ends with it lit.
void DeckSwitchBtn::markCurrent(int slot) {
  const auto animate = [&](int marker, const char* state) {
    if (marker < 0 || marker >= static_cast<int>(eMarker.size()) || !eMarker[marker]) return;
    if (const auto animator = eMarker[marker]->Get<platform::Animator>()) {
      animator->Play(state);
      animator->Advance(0.0001f);
    }
  };
  animate(m_currentID, MARKER_OFF);
  m_currentID = slot;
  if (const auto label = labelOf(slot)) label->SetText(shownName(slot));
  animate(slot, MARKER_ON);
}

void DeckSwitchBtn::step(int direction) {
  const int count = static_cast<int>(eMarker.size());
  if (count == 0) return Sound::PlayDecideSE();
  // Adding count keeps the remainder from going negative: with five markers, left from slot 0
  // gives (0 - 1 + 5) % 5 = 4, and right from slot 4 gives 10 % 5 = 0.
  moveTo((m_currentID + direction + count) % count);
}

void DeckSwitchBtn::OnClickMarker(int slot) {
  if (slot < 0 || slot >= static_cast<int>(eMarker.size()) || slot == m_currentID) return;
  moveTo(slot);
}

// Also the way back in after the edits are saved or discarded, so the editing flag is tested anew
// each time. Until it is clear the marker stays where it is.
void DeckSwitchBtn::moveTo(int target) {
  Sound::PlayDecideSE();
  if (TeamManager::GetInstance()->mEditTeam->m_IsEditing) return checkDeckChange(target);
  if (GameStateManager::GetTeamData(DeckOf(target))) {
    RenderPlayer::mInstance()->RemoveRequest(RenderPlayer::RequestTag::Formation);
    return switchTo(target);
  }
  // The marker moves before the question because the creation dialogs take their deck from
  // m_currentID. The old slot is kept to undo the move.
  const int back = m_currentID;
  markCurrent(target);
  showCreateDeckDialog(back);
}

void DeckSwitchBtn::switchTo(int slot) {
  markCurrent(slot);
  if (eEditor) eEditor->DeckChange(DeckOf(slot));
  if (e_FormationBtn && e_FormationBtn->eList)
    e_FormationBtn->eList->UpdateFormartionList(TeamManager::GetInstance()->mPlayerTeam);
  // In guild mode the deck switched to is saved at once, after the editor has loaded it. The empty
  // callback means the outcome is not awaited.
  if (GameStateManager::mGameMode == GameStateManager::GameMode::Guild && m_isCheckSave && eStart)
    eStart->SaveTeam(false, -1, [](bool) {}, false);
}

// Marks and loads a deck with no sound, no question about edits and no refresh of the list. The
// dialogs use it both to show a new deck and to roll back to the former one.
void DeckSwitchBtn::DeckSet(int deck_num) {
  markCurrent(SlotOf(deck_num));
  if (eEditor) eEditor->DeckChange(deck_num);
}

// Yes saves and then moves on, No leads to a second question before the edits are dropped, and
// closing the dialog leaves deck and edits as they are. When saving is not offered, the second
// question comes first.
void DeckSwitchBtn::checkDeckChange(int target) {
  if (!m_isCheckSave) return comfirmDeleteDeck(target);
  Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_01"), BaseDialog::ButtonType::YesNoClose,
      Bind([this, target](int answer) {
        if (Is(answer, Result::Yes)) {
          bool entry_change = false;
          int cup_flag = -1;
          // The check fills both values for the save that follows. If it refuses, the switch ends
          // here and the edits remain.
          if (!eStart || !eStart->CheckRegulationBeforeSaveTeam(entry_change, cup_flag)) return;
          eStart->SaveTeam(entry_change, cup_flag, Bind([this, target](bool saved) {
                             if (saved) moveTo(target);
                           }),
                           true);
        } else if (Is(answer, Result::No)) {
          comfirmDeleteDeck(target);
        }
      }));
}

void DeckSwitchBtn::comfirmDeleteDeck(int target) {
  Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_06"), BaseDialog::ButtonType::YesNoClose,
      Bind([this, target](int answer) {
        if (!Is(answer, Result::Yes)) return;
        // The edits are reset before moveTo runs again, since moveTo would otherwise find the
        // editing flag and ask once more.
        TeamManager::GetInstance()->mEditTeam->Reset();
        if (const auto team = TeamManager::GetInstance()->mNowShowing) team->IsPlayingTacticsSkillEffect = false;
        moveTo(target);
      }));
}

void DeckSwitchBtn::showCreateDeckDialog(int back_slot) {
  // m_currentID already points at the empty slot here, so this is the name of the deck to be
  // created.
  const std::string name = EditTeamData::GetDefaultDeckName(DeckOf(m_currentID));
  Ask(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_11"), name),
      BaseDialog::ButtonType::OkClose, Bind([this, back_slot](int answer) {
        if (Is(answer, Result::Ok)) return OnClickDeckCreate(back_slot);
        DeckSet(DeckOf(back_slot));
      }),
      TextDataManager::Change("MSG_FORMATION_DECKCREATE_THUMBNAIL_01"));
}

void DeckSwitchBtn::OnClickDeckCreate(int back_slot) {
  // The number is fixed when the question opens, so creation and the final DeckSet refer to the
  // same deck.
  const int deck_num = DeckOf(m_currentID);
  Ask(Utility::StringFormat(TextDataManager::Change(IsArena() ? "MSG_ARENA_D_FORMATION_DECKCHECK_COPY"
                                                              : "MSG_FORMATION_D_DECKCHECK_COPY"),
                            m_currentID + 1),
      BaseDialog::ButtonType::YesNoClose, Bind([this, back_slot, deck_num](int answer) {
        // Any answer but Yes reloads the former deck, as does a missing start button, because the
        // marker already stands on the empty slot.
        if (!Is(answer, Result::Yes) || !eStart) return DeckSet(DeckOf(back_slot));
        // A failed creation puts the marker back on the deck that is still loaded.
        eStart->CreateTeam(deck_num, Bind([this, back_slot, deck_num](bool created) {
                             DeckSet(created ? deck_num : DeckOf(back_slot));
                           }),
                           std::nullopt, false);
      }));
}

void DeckSwitchBtn::OnClickInitDeck() {
  // An empty slot has nothing to reset, so the tap passes without sound or dialog.
  if (!GameStateManager::GetTeamData(DeckOf(m_currentID))) return;
  Sound::PlayDecideSE();
  Ask(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_INIT"), m_currentID + 1),
      BaseDialog::ButtonType::YesNoClose, Bind([this](int answer) {
        if (!Is(answer, Result::Yes) || !eStart) return;
        const int deck_num = DeckOf(m_currentID);
        const auto deck = GameStateManager::GetTeamData(deck_num);
        // Taken from the edited team and not from the marker, so a failed reset returns to the
        // deck the editor holds. The present name is handed on so that the reset deck can keep it.
        const int back = TeamManager::GetInstance()->mEditTeam->GetCurrentEditDeckNum();
        eStart->CreateTeam(deck_num, Bind([this, deck_num, back](bool created) { DeckSet(created ? deck_num : back); }),
                           deck ? std::optional(deck->deck_name) : std::nullopt, !IsArena());
      }));
}

// The swipe

void DeckSwitchSwipe::OnBeginDrag(const platform::PointerEvent& event) { m_pushPos = event.position; }

void DeckSwitchSwipe::OnEndDrag(const platform::PointerEvent& event) {
  // The lesson of the first match keeps its deck.
  if (!eDeckController || FormationTutorial::IsTutorialMatch()) return;
  // Just the horizontal distance from press to release counts. With a threshold of 20, a move of
  // -25 goes to the deck on the right, 25 to the left, and exactly 20 does nothing.
  const float dx = event.position.x - m_pushPos.x;
  if (dx < -eSwipeThreshold) eDeckController->OnClickDeckRight();
  if (dx > eSwipeThreshold) eDeckController->OnClickDeckLeft();
}

// The name

void DeckNameBtn::Init(Type type) {
  // Renaming is open for Edit and Entry alone. Without a lock control the method leaves early, and
  // the lock background keeps its state.
  const auto lock = Get<LockButton>();
  if (!lock) return;
  const bool locked = type != Type::Edit && type != Type::Entry;
  lock->mLocked(locked);
  if (e_LockBG) e_LockBG->SetActive(locked);
}

void DeckNameBtn::SetDeckName(const std::string& _name) {
  m_name = _name;
  if (m_btnText)
    m_btnText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_B_TEAM_NAME_01"), _name));
}

void DeckNameBtn::OnClickDeckName() {
  Sound::PlayDecideSE();
  // The field holds 16 bytes counted in UTF-16: 8 units.
  DialogManager::GetInstance()->CallAppliDialogBaseInput(
      TextDataManager::Change("MSG_FORMATION_T_TEAM_NAME"),
      Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_CHANGE_DECK_NAME_01"), m_name),
      TextDataManager::Change("MSG_FORMATION_D_CHANGE_DECK_NAME_02"), BaseDialog::ButtonType::OkClose, 16,
      Bind([this](const Ref<Dialog>& dialog, int result) {
        if (result != static_cast<int>(Result::Ok)) return;
        const auto base = dialog.As<BaseDialog>();
        // A dialog of another type counts as empty input, and empty input keeps the old name.
        const std::string input = base ? base->GetInputText() : std::string();
        if (input.empty()) return;
        m_name = input;
        if (m_btnText)
          m_btnText->SetText(
              Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_CHANGE_DECK_NAME_01"), m_name));
        // The edited team receives the name as well as the labels, since the labels alone would
        // not carry it into a save.
        TeamManager::GetInstance()->mEditTeam->SetDeckName(m_name);
        if (e_DeckSwitch) e_DeckSwitch->SetDeckLabel(m_name);
      }));
}

}  // namespace FormationMenu
