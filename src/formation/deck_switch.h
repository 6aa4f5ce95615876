#pragma once

#include <string>
#include <vector>

#include "formation/formation_scene.h"
#include "platform/ui/pointer.h"
#include "ui/controls/find_interface.h"

namespace FormationMenu {

class FormartionBtn;
class FormationEditMenu;
class StartButton;
class DeckSwitchBtn;

// Five markers, one for each deck slot. Stepping onto a slot with a deck, by the arrows or by a tap on its marker,
// loads it; onto an empty one offers to create a deck there as a copy of the main deck. Unsaved edits are caught first.
class DeckSwitchBtn : public platform::Component {
 public:
  static constexpr const char* MARKER_ON = "Fm_Deck_Switch_On";
  static constexpr const char* MARKER_OFF = "Fm_Deck_Switch_Off";

  void Init(int deck_num, bool is_check_save);
  void OnClickDeckLeft() { step(-1); }
  void OnClickDeckRight() { step(1); }
  // A marker goes to its own slot as the arrows go to theirs, unsaved edits caught first.
  void OnClickMarker(int slot);
  void OnClickInitDeck();
  void DeckSet(int deck_num);
  void SetDeckLabel(const std::string& _name);
  int mCurrentID() const { return m_currentID; }
  void mCurrentID(int id) { m_currentID = id; }
  static int SlotOf(int deck_num) { return deck_num < 100 ? deck_num - 1 : deck_num - 101; }
  static int DeckOf(int slot);

  void OnEnable() override;

  Ref<Node> eLeftBtn;
  Ref<Node> eRightBtn;
  Ref<FormartionBtn> e_FormationBtn;
  Ref<FormationEditMenu> eEditor;
  Ref<StartButton> eStart;
  std::vector<Ref<Node>> eMarker;

 private:
  void step(int direction);
  void moveTo(int target);
  void refreshMarkers();
  void markCurrent(int slot);
  void switchTo(int slot);
  void checkDeckChange(int target);
  void comfirmDeleteDeck(int target);
  void showCreateDeckDialog(int back_slot);
  void OnClickDeckCreate(int back_slot);
  std::string shownName(int slot) const;
  Ref<platform::Text> labelOf(int slot) const;

  int m_currentID = 0;
  bool m_isCheckSave = true;

  COMPONENT(DeckSwitchBtn, FIELDS(eLeftBtn, eRightBtn, e_FormationBtn, eEditor, eStart, eMarker),
            HANDLERS(OnClickDeckLeft, OnClickDeckRight, OnClickMarker, OnClickInitDeck))
};

// A sideways swipe over the deck area steps to the next or the previous deck.
class DeckSwitchSwipe : public platform::Component, public DragHandlers {
 public:
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent&) override {}
  void OnEndDrag(const platform::PointerEvent& event) override;

  Ref<DeckSwitchBtn> eDeckController;
  float eSwipeThreshold = 20;

 private:
  Vec2 m_pushPos{0, 0};

  COMPONENT(DeckSwitchSwipe, FIELDS(eDeckController, eSwipeThreshold))
};

// Renames the deck being edited; the name reaches the server with the next save.
class DeckNameBtn : public platform::Component {
 public:
  void Init(Type type);
  void SetDeckName(const std::string& _name);
  void OnClickDeckName();

  Ref<Node> e_LockBG;
  Ref<DeckSwitchBtn> e_DeckSwitch;
  Ref<platform::Text> m_btnText;

 private:
  std::string m_name;

  COMPONENT(DeckNameBtn, FIELDS(m_btnText), OPTIONAL(e_LockBG, e_DeckSwitch), HANDLERS(OnClickDeckName))
};

}  // namespace FormationMenu
