/*
 * Declares the menu component, which is opened by Init, closes through its state in OnStep, and
 * works with the start button for saving and the tactical list for redrawing the deck.
 */
#pragma once

#include <functional>

#include "formation/formation_scene.h"

class LockButton;
namespace Network {
class Message;
}

namespace FormationMenu {

class StartButton;
class TacticalManager;

// The small menu of the formation screen: the club house, sending footballers there, initialising the deck, and
// cancelling the cup entry.
class SubMenuWindow : public platform::Component {
 public:
  // IN lasts until the next OnStep, WAIT is the resting state, and OUT asks OnStep to call Exit.
  MEMBER_ENUM(State, IN, WAIT, OUT);
  using CallBackChange = std::function<void()>;

  void Init(bool _clubhouse_active, Type _type, CallBackChange _club);
  void Exit();
  void LockInitDeckButton(bool isLock);
  void SetEntryCancelBtn();
  void OnClickClose();
  void OnClickClubHouse();
  void OnClickEntryCancel();

  void OnWake() override { node()->SetActive(false); }
  void OnEnable() override { SetEntryCancelBtn(); }
  void OnStep() override;

  Ref<StartButton> e_StartButton;
  Ref<TacticalManager> e_TacticalList;
  Ref<LockButton> eClubHouseBtn;
  Ref<LockButton> eSendClubHouseBtn;
  Ref<LockButton> eEntryCancelBtn;
  Ref<LockButton> eDeckInitBtn;

 private:
  void comfirmDeleteDeck();
  void goToClubHouse();
  bool callBackMessage(Network::Message& message);

  CallBackChange m_clubHouseCallBack;
  State m_state = State::WAIT;
  Type m_editType = Type::Edit;
  // Holds what AddList returned, so Exit knows whether there is an entry to remove.
  bool m_isAddBackButton = false;
  // When false, leaving with an edited deck skips the offer to save and goes straight to the
  // confirmation in comfirmDeleteDeck.
  bool m_isCheckSave = true;

  COMPONENT(SubMenuWindow,
            FIELDS(e_StartButton, e_TacticalList, eClubHouseBtn, eSendClubHouseBtn, eEntryCancelBtn, eDeckInitBtn),
            HANDLERS(OnClickClose, OnClickClubHouse, OnClickEntryCancel))
};

}  // namespace FormationMenu
