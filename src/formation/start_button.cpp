/*
 * Drives the main button of the formation screen, which starts a match, saves the deck or enters a
 * cup, depending on the type given to Init. Starting takes a global lock and freezes the header,
 * dragging and the button until CancelLock gives them back. Saving checks the deck's rules, sends
 * it, and reports through a callback once the reply and any dialog are done. Cup entry is built on
 * saving: EntryAction checks the limits prepared by Init, SaveTeam stores the deck under the cup's
 * deck type, and entryCup then records the entry locally.
 */
#include "formation/start_button.h"

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "formation/deck_limit.h"
#include "formation/formation_edit_menu.h"
#include "formation/team_messages.h"
#include "home/menu_common.h"
#include "home/top_scene.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/scene/game_start_button.h"
#include "match/session/match_scene_data.h"
#include "model/team_manager.h"
#include "modes/cup/cup_messages.h"
#include "platform/ui/button.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FormationMenu::StartButton);

namespace FormationMenu {
namespace {

using GameMode = GameStateManager::GameMode;
using MatchType = TheGame::MatchType;
using Result = BaseDialog::Result;

// The name must exist in the constant table, since the row is read without a check.
int DeckType(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Wraps the shared dialog so that callers receive only the result number, to be compared with
// BaseDialog::Result.
void Ask(const std::string& text, BaseDialog::ButtonType buttons, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, buttons, [answer = std::move(answer)](const Ref<Dialog>&, int result) { answer(result); }, true, {}, false,
      platform::TextAlign::Top);
}

// Gives the live global entry, not a copy, so writes through it are seen elsewhere. The current
// cup data must be set before this is called.
CupInfoAll& SelectedCup() { return *GameStateManager::mCurrentCupData; }

}  // namespace

void StartButton::OnWake() {
  // The match start component is looked for in slot 3 only; when the slot is absent or empty,
  // m_startBtn stays null and its users test for that.
  m_startBtn = eButtons.size() > 3 && eButtons[3] ? eButtons[3]->Get<GameStartButton>() : nullptr;
  if (m_startBtn) {
    // Gives the match start flow its way back into this screen: ending or leaving the formation,
    // releasing the lock and reporting save errors. The edit menu is tested when a callback runs,
    // not when it is bound.
    m_startBtn->m_formation = {
        .EndForMatch = Bind([this] {
          if (eEditMenu) eEditMenu->ForceEnd(Base::STATE::GAMEEND);
        }),
        .Leave = Bind([this](bool leave, SceneName scene) {
          if (eEditMenu) eEditMenu->UpdateScene(leave, scene);
        }),
        .CancelLock = Bind([this] { CancelLock(); }),
        .GetEntryCupInfo = Bind([this](int& cup_flag) { return GetEntryCupInfo(cup_flag); }),
        .SaveTeamError = Bind([this](Network::Message& reply) { return SaveTeamError(reply, nullptr); }),
    };
  }
  // Every slot starts hidden; Init shows the one that matches its type.
  for (const Ref<Node>& slot : eButtons)
    if (slot) slot->SetActive(false);
}

// A type outside the slot list gives null, so callers must test the result.
Ref<Node> StartButton::button() const {
  const int index = static_cast<int>(m_type);
  return index >= 0 && index < static_cast<int>(eButtons.size()) ? eButtons[index] : nullptr;
}

void StartButton::Init(const Ref<TheGame>& _game, Type _type) {
  // The old button has to be hidden before m_type changes, because button() finds the slot through
  // m_type.
  if (const Ref<Node> old = button()) old->SetActive(false);
  m_type = _type;
  if (const Ref<Node> now = button()) now->SetActive(true);
  if (m_startBtn) m_startBtn->Init(_game);
  // At half time the button comes back from the start of the first half.
  setTouchable(true);
  m_pressed = false;
  m_isCompletedEntry = false;
  m_game = _game;
  const auto manager = TeamManager::GetInstance();
  if (const Ref<Team> team = manager->mPlayerTeam) {
    // With the match's field effect and passive skills, as the pitch then shows the eleven: at half time, summed before
    // them, the header opened on a lower figure and counted up to the right one as if the eleven had changed.
    TeamManager::ApplyFieldEffect(_game, team);
    manager->ApplyPassiveSkill(_game, team);
    // The sum comes after the field effect and the passive skills so that it includes them.
    team->SumTheTotal();
  }
  if (m_type == Type::Entry) {
    // Kept as a member because EntryAction checks the deck against it later. m_entry_flag, chosen
    // alongside, is the deck type under which the entry will be saved.
    entryLimit = std::make_shared<DeckLimit>();
    const CupInfoAll& cup = SelectedCup();
    entryLimit->mMatchType = MatchType::RepresentationGame;
    if (cup.mSelectCupType == CUP_TYPE::REGULATION_CUP) {
      m_entry_flag = DeckType("DECK_TYPE_REGULATION_CUP");
      entryLimit->mMatchType = MatchType::RegulationRepresentationGame;
      // A regulation cup has its own match type and schedule field; a normal cup keeps the type
      // set above and fills mCupScheduleID.
      entryLimit->mRegulationCupScheduleID = cup.mSelectCupScheId;
    } else if (cup.mSelectCupType == CUP_TYPE::NORMAL_CUP) {
      m_entry_flag = DeckType("DECK_TYPE_CUP");
      entryLimit->mCupScheduleID = cup.mSelectCupScheId;
    } else if (cup.mSelectCupType == CUP_TYPE::BEGINNER_CUP) {
      // A beginner cup is played with the cup deck, under no deck rule.
      m_entry_flag = DeckType("DECK_TYPE_CUP");
    } else {
      m_entry_flag = 0;
    }
    entryLimit->SetUpCupParam(false);
    if (manager->mPlayerTeam) manager->mPlayerTeam->SetTeamCostLabel(entryLimit, true);
  } else if (manager->mPlayerTeam) {
    // Before a match the header counts the cost against the match's regulation.
    const auto limit = std::make_shared<DeckLimit>();
    if (_game) limit->mMatchType = _game->m_MatchType;
    manager->mPlayerTeam->SetTeamCostLabel(limit, true);
    // One limit object serves both labels; the flag tells the player's team from the opponent.
    if (_game && manager->mOpposingTeam) manager->mOpposingTeam->SetTeamCostLabel(limit, false);
  }
}

void StartButton::SetDisp(bool on) {
  if (const Ref<Node> now = button()) now->SetActive(on);
  setTouchable(on);
}

// Acts on the current type's button only, and does nothing if its node carries no button
// component.
void StartButton::setTouchable(bool on) {
  if (const Ref<Node> now = button())
    if (const auto control = now->Get<platform::Button>()) control->SetInteractable(on);
}

void StartButton::OnClickGameStartBtn() { StartGame(true); }

void StartButton::StartGame(bool with_sound) {
  if (Press(with_sound)) StartPressed();
}

// Returns false with nothing changed when another control already holds the global lock, so a
// second tap cannot start twice. After true, the caller must see to it that CancelLock runs if the
// match does not start.
bool StartButton::Press(bool with_sound) {
  if (!ButtonExclusiveControl::Instance()->Lock(ButtonExclusiveControl::Layer::Global)) return false;
  m_pressed = true;
  if (MenuCommon::IsInstance()) {
    MenuCommon::Instance()->SetHeaderCoinChatButtonEnable(false, false);
    MenuCommon::Instance()->SetBackButtonEnable(false, false);
  }
  if (with_sound) Sound::PlayDecideSE();
  setTouchable(false);
  DragAndDrop::mClickable(false);
  DragAndDrop::mDraggable(false);
  return true;
}

void StartButton::StartPressed() {
  // The match's start flow checks, saves and plays; it calls CancelLock whenever it stops.
  if (m_startBtn && m_startBtn->IsStartBtn()) return m_startBtn->StartTheGame();
  // There is no start flow to release the lock here, so it is given back at once; otherwise the
  // screen would stay frozen.
  CancelLock();
}

// Undoes what Press did: the button, dragging, the header buttons and, last of all, the global
// lock. Whatever Press is made to switch off must be switched on again here.
void StartButton::CancelLock() {
  m_pressed = false;
  setTouchable(true);
  DragAndDrop::StateBack();
  if (MenuCommon::IsInstance()) {
    MenuCommon::Instance()->SetHeaderCoinChatButtonEnable(true, false);
    MenuCommon::Instance()->SetBackButtonEnable(true, false);
  }
  ButtonExclusiveControl::Instance()->Unlock(ButtonExclusiveControl::Layer::Global);
}

// Saving

void StartButton::OnClickSaveBtn() {
  Sound::PlayDecideSE();
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  // With no edits there is nothing to send, so the player only gets a notice.
  if (!edit->m_IsEditing) {
    Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_05"), BaseDialog::ButtonType::Ok, [](int) {});
    return;
  }
  bool entry_change = false;
  int cup_flag = -1;
  if (!CheckRegulationBeforeSaveTeam(entry_change, cup_flag)) return;
  // The answer arrives after this method has returned, so entry_change is captured by value. Any
  // answer but Yes leaves the edits unsaved. The flag -1 means that no cup deck type is asked for.
  Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_01"), BaseDialog::ButtonType::YesNoClose,
      Bind([this, entry_change](int result) {
        if (result == static_cast<int>(Result::Yes)) SaveTeam(entry_change, -1, nullptr, true);
      }));
}

// Looks at the original team data rather than the edited one. The normal cup is tried first, so a
// deck marked for both reports the normal cup. On false the argument is left unchanged, which is
// why the check before saving starts it at -1.
bool StartButton::GetEntryCupInfo(int& _cupflag) {
  const auto origin = TeamManager::GetInstance()->mEditTeam->m_OriginTeamData();
  if (!origin) return false;
  for (const char* type : {"DECK_TYPE_CUP", "DECK_TYPE_REGULATION_CUP"}) {
    if (origin->CheckDeckType(DeckType(type))) {
      _cupflag = DeckType(type);
      return true;
    }
  }
  return false;
}

// Tells whether the edited deck still meets the rules of the cup it is entered in. Without a
// positive schedule value, or with a flag of neither cup kind, the answer is false.
bool StartButton::IsEntryCheck(int _cupflag) {
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  if (!edit->mEntryScheduleValue || *edit->mEntryScheduleValue <= 0) return false;
  DeckLimit limit;
  if (_cupflag == DeckType("DECK_TYPE_CUP")) {
    // The first normal cup in the entry data that has a target schedule overrides the stored
    // value. If the team holds 12 and that cup says 15, then 15 is checked; with no such cup, 12
    // stays.
    int schedule = *edit->mEntryScheduleValue;
    for (const auto& cup : GameStateManager::GetEntryCupData()) {
      if (cup && cup->cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP) && cup->target_schedule_value) {
        schedule = *cup->target_schedule_value;
        break;
      }
    }
    limit.mMatchType = MatchType::RepresentationGame;
    limit.mCupScheduleID = schedule;
    limit.mCupType = static_cast<CUP_TYPE>(edit->mEntryCupType);
  } else if (_cupflag == DeckType("DECK_TYPE_REGULATION_CUP")) {
    limit.mMatchType = MatchType::RegulationRepresentationGame;
    limit.mRegulationCupScheduleID = *edit->mEntryScheduleValue;
  } else {
    return false;
  }
  return limit.IsLimitCheck(false, true, false, nullptr, false);
}

// A deck entered in a cup is held to that cup's rules, any other deck to the common ones. Both
// output arguments are written on every path, and cup_flag is -1 for a deck that is not entered.
bool StartButton::CheckRegulationBeforeSaveTeam(bool& entry_change, int& cup_flag) {
  int flag = -1;
  entry_change = GetEntryCupInfo(flag);
  cup_flag = flag;
  if (entry_change) return IsEntryCheck(flag);
  DeckLimit limit;
  limit.SetUpCupParam(false);
  return limit.IsCommonLimitCheck();
}

// The return value is true on every path and says nothing about the outcome, which comes later
// through _after.
bool StartButton::SaveTeam(bool _is_entry_change, int _flag, SaveAfter _after, bool display_saved_dialog) {
  // The game mode wins over the flag: in Arena, a save with the normal cup's flag still goes out
  // as an arena deck. With neither a special mode nor a flag, no deck type is sent.
  std::optional<int> deck_type;
  if (GameStateManager::mGameMode == GameMode::Arena) {
    deck_type = DeckType("DECK_TYPE_ARENA_FORMATION");
  } else if (GameStateManager::mGameMode == GameMode::Guild) {
    deck_type = DeckType("DECK_TYPE_GUILD_CUP");
  } else if (_flag != -1) {
    deck_type = _flag;
  }
  int cup_type = 0;
  std::optional<int> schedule;
  // Only a save made for a cup names the cup and its schedule; other saves send 0 and no schedule.
  if (_flag == DeckType("DECK_TYPE_CUP") || _flag == DeckType("DECK_TYPE_REGULATION_CUP")) {
    cup_type = static_cast<int>(SelectedCup().mSelectCupType);
    schedule = SelectedCup().mSelectCupScheId;
  }
  const auto manager = TeamManager::GetInstance();
  // The team updates its data before the deck is fetched for the request.
  if (manager->mPlayerTeam) manager->mPlayerTeam->UpdateTeamData();
  const auto deck = manager->mEditTeam->m_CurrentTeamData();
  if (!deck) return true;
  const std::string saved =
      TextDataManager::Change(_is_entry_change ? "MSG_FORMATION_D_SAVE_DECK_01" : "MSG_FORMATION_D_DECKCHECK_05");
  Network::Send<Network::MessageSaveUserTeam>(
      Bind([this, _after, display_saved_dialog, saved](Network::Message& message) {
        const auto edit = TeamManager::GetInstance()->mEditTeam;
        if (!message.mIsSuccess) {
          // A failed save resets the edit team first, then lets SaveTeamError choose the message
          // and deal with _after.
          edit->Reset();
          return SaveTeamError(message, _after);
        }
        const auto reply = message.As<Network::MessageSaveUserTeam>();
        // Kept for entryCup, which shows the gifts once the entry is recorded. An empty list is
        // stored as no value, which also clears gifts left from an earlier save.
        MatchSceneData::GetInstance()->mGetCampaignItems =
            reply->mGetCampaignItems.empty() ? std::nullopt : std::optional(reply->mGetCampaignItems);
        GameStateManager::UpdateTeamData(reply->mUserTeams);
        // Reloaded after the team list has taken in the reply, so that the edit team is rebuilt
        // from the saved state.
        edit->Reload();
        TopScene::UpdateMaxTeamPower();
        // The cup data is refreshed on the side: _after does not wait for it, and a failure leaves
        // the old data in place.
        Network::Send<Network::MessageGetPossibilityCup>([](Network::Message& possibility) {
          if (possibility.mIsSuccess)
            GameStateManager::SetCurrentCupData(possibility.As<Network::MessageGetPossibilityCup>()->Possibility());
          return true;
        });
        // With the dialog, _after runs only when the player closes it, so a dialog opened by
        // _after cannot cover this one. Without it, _after runs at once.
        if (display_saved_dialog) {
          Ask(saved, BaseDialog::ButtonType::Ok, [_after](int) {
            if (_after) _after(true);
          });
        } else if (_after) {
          _after(true);
        }
        return true;
      }),
      deck_type, deck->deck_num, deck, cup_type, schedule);
  return true;
}

// Makes a new deck by copying a main deck and saving the copy under deck_num. In Arena the source
// is the arena's main deck unless force_main is set; force_main changes only the source, and the
// copy is still saved as an arena deck.
void StartButton::CreateTeam(int deck_num, SaveAfter after, std::optional<std::string> teamname, bool force_main) {
  const bool arena = GameStateManager::mGameMode == GameMode::Arena;
  const int source_num =
      arena && !force_main ? GameStateManager::GetCurrentArenaMainDeckNum() : GameStateManager::GetCurrentMainDeckNum();
  const auto source = GameStateManager::GetTeamData(source_num);
  if (!source) return;
  const auto copy = source->Clone();
  copy->deck_num = deck_num;
  copy->deck_name = teamname.value_or(EditTeamData::GetDefaultDeckName(deck_num));
  // The clone carries the source's markings. They are cleared so that the new deck does not also
  // claim to be the main, a cup or a spare deck.
  copy->main_deck_flag = copy->cup_deck_flag = copy->regulation_cup_deck_flag = copy->guild_cup_deck_flag = 0;
  copy->spare_deck_flag1 = copy->spare_deck_flag2 = copy->spare_deck_flag3 = copy->spare_deck_flag4 =
      copy->spare_deck_flag5 = copy->spare_deck_flag6 = 0;
  copy->AfterSetup();
  std::optional<int> deck_type;
  if (arena) deck_type = DeckType("DECK_TYPE_ARENA_FORMATION");
  if (GameStateManager::mGameMode == GameMode::Guild) deck_type = DeckType("DECK_TYPE_GUILD_CUP");
  Network::Send<Network::MessageSaveUserTeam>(
      Bind([this, after](Network::Message& message) {
        if (!message.mIsSuccess) return SaveTeamError(message, after);
        const auto reply = message.As<Network::MessageSaveUserTeam>();
        MatchSceneData::GetInstance()->mGetCampaignItems =
            reply->mGetCampaignItems.empty() ? std::nullopt : std::optional(reply->mGetCampaignItems);
        GameStateManager::UpdateTeamData(reply->mUserTeams);
        TeamManager::GetInstance()->mEditTeam->Reload();
        if (after) after(true);
        return true;
      }),
      deck_type, deck_num, copy, 0, std::nullopt);
}

// For the two codes handled here it returns true, after showing the reason. Any other code runs
// _after with false at once and returns false to the caller.
bool StartButton::SaveTeamError(Network::Message& _message, SaveAfter _after) {
  std::string text;
  std::function<void()> on_close = [_after] {
    if (_after) _after(false);
  };
  switch (_message.mStatusCode) {
    case Network::StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN:
      text = TextDataManager::Change("MSG_PHASEMENU_D_02");
      SelectedCup().mAwardNotReceiveJoin = true;
      // Replaces the default closing action, so _after is not run on this path: the player is
      // taken out of the screen instead.
      on_close = Bind([this] { backToCupHub(); });
      break;
    case Network::StatusCode::CUP_REGULATION_VIOLATION: {
      text = TextDataManager::Change("MSG_FORMATION_D_MATCH_ENTRY_01");
      // The start flow also passes its replies here, so the message type is tested before the rule
      // results are read from it. For cups of other kinds the log is built with the friendly match
      // type and schedule -1.
      if (const auto save = _message.As<Network::MessageSaveUserTeam>()) {
        const CupInfoAll& cup = SelectedCup();
        MatchType type = MatchType::FriendlyMatch;
        int schedule = -1;
        if (cup.mSelectCupType == CUP_TYPE::REGULATION_CUP) {
          type = MatchType::RegulationRepresentationGame;
          schedule = cup.mSelectCupScheId;
        } else if (cup.mSelectCupType == CUP_TYPE::NORMAL_CUP) {
          type = MatchType::RepresentationGame;
          schedule = cup.mSelectCupScheId;
        }
        text += DeckLimit::GetRegulationErrorLog(save->mRegulationCheck, type, cup.mSelectCupType, schedule);
      }
      break;
    }
    default:
      if (_after) _after(false);
      return false;
  }
  // With no text to show there is no dialog to close, so the closing action runs directly.
  if (text.empty()) {
    on_close();
    return true;
  }
  Ask(text, BaseDialog::ButtonType::Ok, [on_close](int) { on_close(); });
  return true;
}

// The cup data is fetched before the scene changes, so the next screen starts from fresh data. If
// the request fails, the player stays here.
void StartButton::backToCupHub() {
  Network::Send<Network::MessageGetPossibilityCup>(Bind([this](Network::Message& message) {
    if (!message.mIsSuccess) return false;
    GameStateManager::SetCurrentCupData(message.As<Network::MessageGetPossibilityCup>()->Possibility());
    if (eEditMenu) eEditMenu->UpdateScene(true, SceneName::INVALID);
    return true;
  }));
}

// Cup entry

void StartButton::OnClickEntryBtn() {
  Sound::PlayDecideSE();
  EntryAction(nullptr);
}

// True means that the checks passed and the save was sent, not that the entry is complete; that is
// reported through _after. False comes back if Init was not run for an entry or the deck breaks a
// limit, and _after is then not called.
bool StartButton::EntryAction(SaveAfter _after) {
  if (!entryLimit) return false;
  const CupInfoAll& cup = SelectedCup();
  const bool beginner = cup.mSelectCupType == CUP_TYPE::BEGINNER_CUP;
  // A beginner cup is checked with schedule 0 and no cup type, so that no cup's deck rule is
  // applied.
  entryLimit->mCupScheduleID = beginner ? 0 : cup.mSelectCupScheId;
  entryLimit->mCupType = beginner ? CUP_TYPE::INVALID : cup.mSelectCupType;
  if (!entryLimit->IsLimitCheck(true, false, false, nullptr, false)) return false;
  const auto schedule = CupScheduleDataManager::Get(cup.mSelectCupScheId);
  const bool middle = schedule && schedule->IsMiddleEntry();
  // middle is worked out now and captured by value, because entryCup runs only after the reply and
  // the saved dialog.
  SaveTeam(false, m_entry_flag, Bind([this, middle, _after](bool result) { entryCup(result, middle, _after); }), true);
  return true;
}

// Runs once the save has been answered. A failed save ends the entry here, before anything is
// recorded.
void StartButton::entryCup(bool result, bool middle_entry, SaveAfter after) {
  if (!result) {
    if (after) after(false);
    return;
  }
  const CupInfoAll& cup = SelectedCup();
  // The name stays empty if the schedule has no row, and the dialog is shown all the same.
  std::string name;
  if (cup.mSelectCupType == CUP_TYPE::REGULATION_CUP) {
    if (const auto row = RegulationCupScheduleDataManager::Get(cup.mSelectCupScheId)) name = row->name;
  } else if (cup.mSelectCupType == CUP_TYPE::NORMAL_CUP) {
    if (const auto row = CupScheduleDataManager::Get(cup.mSelectCupScheId)) name = row->name;
  } else if (cup.mSelectCupType == CUP_TYPE::BEGINNER_CUP) {
    if (const auto row = BeginnerCupScheduleDataManager::Get(cup.mSelectCupScheId)) name = row->name;
  }
  Ask(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_MATCH_ENTRY_02"), name),
      BaseDialog::ButtonType::Ok, Bind([this, middle_entry, after](int) {
        // Read anew when the dialog closes, since the refresh sent by SaveTeam may have set the
        // cup data in the meantime.
        const CupInfoAll& selected = SelectedCup();
        const int cup_type = static_cast<int>(selected.mSelectCupType);
        const int schedule = selected.mSelectCupScheId;
        selected.mPossibilityCup->RegistCurrentCups(cup_type, schedule);
        const auto edit = TeamManager::GetInstance()->mEditTeam;
        edit->mEntryCupType = cup_type;
        // The entry is recorded in the cup data, the edit team and the save data alike.
        // IsEntryCheck later relies on this value when the deck is edited again.
        edit->mEntryScheduleValue = schedule;
        auto& save = *SaveDataManager::Data();
        save.m_EntryCupType = cup_type;
        save.m_EntryTargetScheduleValue = schedule;
        // Only a middle entry looks up a phase. If its row has the ID 57, then 57 is stored; a
        // normal entry, or a missing row, stores 0.
        const auto phase = middle_entry ? CupPhaseDataManager::GetData(schedule, 1) : nullptr;
        save.m_CupLastPhaseId = phase ? phase->id : 0;
        save.m_IsLostEntryCup = false;
        SaveDataManager::Save();
        const auto items = MatchSceneData::GetInstance()->mGetCampaignItems;
        if (items && !items->empty()) {
          // When there are gifts, completion waits until their dialog is finished, hence the
          // return below.
          StartTask(DialogManager::GetInstance()->CallCampaignItemDialog(
              *items, [](const Ref<Dialog>&, int) {}, TextDataManager::Change("MSG_RESULT_T_TITLE"),
              Bind([this, after] {
                // Cleared so that the same gifts are not shown again.
                MatchSceneData::GetInstance()->mGetCampaignItems.reset();
                m_isCompletedEntry = true;
                if (after) after(true);
              })));
          return;
        }
        // Set before the callback, as on the gift path, so that the callback already finds the
        // entry complete.
        m_isCompletedEntry = true;
        if (after) after(true);
      }));
}

}  // namespace FormationMenu
