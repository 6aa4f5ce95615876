#pragma once

#include <functional>

#include "formation/formation_scene.h"
#include "platform/scene/animator.h"
#include "ui/controls/animation_controler.h"

class LockButton;
class ScrollGridViewControl;
class Team;
namespace platform {
class ToggleGroup;
}

namespace FormationMenu {

class FormationEditMenu;
class FormartionList;

// One row of the formation list: the name, the boost the coming match gives it, and a toggle.
class FormartionListItem : public platform::Component {
 public:
  using CallBackClick = std::function<void(const Ref<FormartionListItem>&)>;

  void InitParam(int _idx, bool _init_on, const Ref<platform::ToggleGroup>& group, CallBackClick callback);
  void OnClick(bool on);
  int FormationIndex() const { return m_formationIndex; }
  Ref<platform::Toggle> ToggleButton() const { return m_toggle; }

  Ref<platform::Toggle> m_toggle;
  Ref<platform::Text> m_text;
  Ref<Node> e_BoostIndicator;
  Ref<platform::Text> e_BoostGainText;
  // The name's colour on the chosen row and on the others.
  Color e_OnColor = Color::White();
  Color e_OffColor{0.62f, 0.69f, 0.8f, 1};

 private:
  CallBackClick m_callback;
  int m_formationIndex = -1;

  COMPONENT(FormartionListItem, FIELDS(m_toggle, m_text, e_BoostIndicator, e_BoostGainText),
            OPTIONAL(e_OnColor, e_OffColor), HANDLERS(OnClick))
};

// The chosen formation's name and what it does, sliding in and out.
class FormartionExplain : public platform::Component {
 public:
  MEMBER_ENUM(State, IN, WAIT, OUT);
  static constexpr const char* EXPLAIN_MSG = "MSG_FORMATION_T_INFOMATION_{0:D2}";

  void Init(int _id, bool _anim);
  void Exit();
  void ForceExit();

  void OnWake() override;
  void OnStep() override;

  Ref<platform::Text> m_formationLabel;
  Ref<platform::Text> m_context;
  // The panel's animator, with the triggers "In" and "Out", and the holder of its end flag.
  Ref<platform::Animator> eAnim;
  Ref<AnimationControler> eAnimControl;

 private:
  bool Finished() const { return !eAnimControl || eAnimControl->m_IsFinish; }

  int m_formartionID = -1;
  State m_state = State::WAIT;

  COMPONENT(FormartionExplain, FIELDS(m_formationLabel, m_context), OPTIONAL(eAnim, eAnimControl))
};

// The window that lists the formations the user owns, in the master data's order. A choice changes the deck's
// formation at once.
class FormartionList : public platform::Component {
 public:
  MEMBER_ENUM(State, IN, WAIT, OUT);
  using CallBackEnd = std::function<void()>;

  void Init();
  void Init(const Ref<class FormartionBtn>& button, CallBackEnd callback);
  void UpdateFormartionList(const Ref<Team>& team);
  void CloseWindow();
  void QuitFormationList();
  void OnClickClose();
  void OnClickSubMenu();
  void OnValueChangedExplain(bool on);
  void OnClickedList(const Ref<FormartionListItem>& item);
  int mSelectLabelIndex() const { return m_selectLabelIndex; }

  void OnStep() override;
  void OnDisable() override;

  Ref<FormationEditMenu> eEditMenu;
  Ref<FormartionExplain> eExplainWindow;
  Ref<platform::Toggle> eExplainToggle;
  Ref<platform::ToggleGroup> eToggleGroup;
  Ref<ScrollGridViewControl> eScrollViewControl;
  Ref<platform::Text> eFormationText;
  Ref<platform::Text> eFormationExplainBtnText;
  Ref<LockButton> e_SubMenuBtn;
  Ref<Node> e_TouchFilter;

 private:
  void changeLabel(int index);

  Ref<class FormartionBtn> m_btn;
  State m_state = State::WAIT;
  int m_currentSetIndex = -1;
  int m_selectLabelIndex = -1;
  CallBackEnd m_callback;

  COMPONENT(FormartionList,
            FIELDS(eEditMenu, eExplainWindow, eExplainToggle, eToggleGroup, eScrollViewControl, eFormationText),
            OPTIONAL(eFormationExplainBtnText, e_TouchFilter, e_SubMenuBtn),
            HANDLERS(OnClickClose, OnClickSubMenu, OnValueChangedExplain))
};

// The button that names the deck's formation and opens the list.
class FormartionBtn : public platform::Component {
 public:
  void Init(FormartionList::CallBackEnd callback);
  void OnClickBtn();
  void ChangeLabel(int _id);
  void CloseFormationList();

  void OnStart() override;

  Ref<FormartionList> eList;
  Ref<platform::Text> eFormationText;

 private:
  platform::Task waitForTeam();

  int m_currentSetID = -1;

  COMPONENT(FormartionBtn, FIELDS(eList, eFormationText))
};

}  // namespace FormationMenu
