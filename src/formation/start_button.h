#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "formation/formation_scene.h"

class DeckLimit;
class GameStartButton;
class TheGame;
namespace Network {
class Message;
}

namespace FormationMenu {

class FormationEditMenu;

// The screen's action: save the deck, enter the cup, or start the match. It checks the deck against the regulation
// first, and handles the server's refusals.
class StartButton : public platform::Component {
 public:
  using SaveAfter = std::function<void(bool)>;

  void Init(const Ref<TheGame>& _game, Type _type);
  void SetDisp(bool on);
  void setTouchable(bool on);
  void CancelLock();
  void OnClickGameStartBtn();
  // The match's start flow; a lesson that has already sounded the tap starts it without the sound.
  void StartGame(bool with_sound);
  // The press of the start, which the player sees at once: the screen is locked, and the button and the header's
  // buttons switched off until the start has gone through or CancelLock gives them back. False when another press
  // holds the screen already. A lesson that saves the deck before the start presses it at the tap and starts it later.
  bool Press(bool with_sound);
  bool IsPressed() const { return m_pressed; }
  // The start of a pressed button.
  void StartPressed();
  bool IsOwnButton(const Ref<Node>& node) const { return node && node == button(); }
  void OnClickEntryBtn();
  bool EntryAction(SaveAfter _after);
  bool IsEntryCheck(int _cupflag);
  bool GetEntryCupInfo(int& _cupflag);
  bool CheckRegulationBeforeSaveTeam(bool& entry_change, int& cup_flag);
  void OnClickSaveBtn();
  bool SaveTeam(bool _is_entry_change, int _flag, SaveAfter _after, bool display_saved_dialog);
  void CreateTeam(int deck_num, SaveAfter after, std::optional<std::string> teamname, bool force_main);
  bool SaveTeamError(Network::Message& _message, SaveAfter _after);
  bool mIsCompletedEntry() const { return m_isCompletedEntry; }
  void mIsCompletedEntry(bool completed) { m_isCompletedEntry = completed; }

  void OnWake() override;

  // By mode; an empty slot is a mode without an action.
  std::vector<Ref<Node>> eButtons;
  Ref<FormationEditMenu> eEditMenu;

 private:
  Ref<Node> button() const;
  void entryCup(bool result, bool middle_entry, SaveAfter after);
  void backToCupHub();

  Type m_type = Type::All;
  Ref<GameStartButton> m_startBtn;
  std::shared_ptr<DeckLimit> entryLimit;
  int m_entry_flag = 0;
  Ref<TheGame> m_game;
  bool m_isCompletedEntry = false;
  bool m_pressed = false;

  COMPONENT(StartButton, FIELDS(eButtons, eEditMenu), HANDLERS(OnClickGameStartBtn, OnClickEntryBtn, OnClickSaveBtn))
};

}  // namespace FormationMenu
