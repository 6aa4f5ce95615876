#pragma once

#include <functional>
#include <memory>

#include "api/cup_define.h"
#include "core/scene_changer.h"
#include "platform/scene/component.h"

class DeckLimit;
class TheGame;
class TeamManager;
struct ItemData;
namespace Network {
class Message;
}

// Behind the formation screen's start button in a match: checks the union-cup day, the regulation, a cup entry and an
// arena award, saves an edited deck when the user wants it, starts the half, and turns a refused start into the mode's
// message. The formation screen gives it the few things it does to that screen.
class GameStartButton : public platform::Component {
 public:
  struct FormationScreen {
    std::function<void()> EndForMatch;                       // The half is shown: the edit screen ends.
    std::function<void(bool leave, SceneName scene)> Leave;  // INVALID: the mode's own screen.
    std::function<void()> CancelLock;                        // The start button can be pressed again.
    // Whether the deck, as it was before editing, is entered for a cup; and the screen's messages for a refused save.
    std::function<bool(int& cup_flag)> GetEntryCupInfo;
    std::function<bool(Network::Message& reply)> SaveTeamError;
  };

  FormationScreen m_formation;

  void Init(const Ref<TheGame>& match);
  bool IsStartBtn() const { return static_cast<bool>(game); }
  void StartTheGame();
  bool checkDayOver(int match_type);
  void saveTeam(CUP_TYPE cup_type);
  bool CheckEntryCupLimit(int match_type);
  void GameStart();
  bool StartGameAfter(bool result, Network::Message* reply);
  void CallUseItemDialog(const std::shared_ptr<ItemData>& item);
  void destroyMatchGameData();
  bool callbackMessage(Network::Message& reply);

 private:
  friend class GameStartButtonTest;

  CUP_TYPE CupTypeOfStart() const;
  void CancelStart();
  // Closes the dialog's follow-up: leave toward `scene` (the mode's own when INVALID), or stay.
  void AfterDialog(bool leave, SceneName scene);
  void OfferMatchItem();

  Ref<TheGame> game;
  Ref<TeamManager> teamManager;
  std::shared_ptr<DeckLimit> deckLimit;

  COMPONENT(GameStartButton)
};
