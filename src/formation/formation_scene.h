#pragma once

#include <memory>

#include "core/scene_base.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace FormationMenu {

// The formation screen's mode, chosen once for each visit.
ENUM(Type, Edit, Select, Rematch, Briefing, Entry, Score, Survey, All);

// A menu of the formation scene. It never changes the scene: it asks for an end, and the scene acts on it.
class Base : public platform::Component {
 public:
  MEMBER_ENUM(STATE, INVALID = -1, FORMATION, END, GAMEEND, GAMESTOPEND, GIVEUPEND, CLUBHOUSEEND);

  STATE mNext() const { return m_nextState; }
  void mNext(STATE state) { m_nextState = state; }
  void ResetNext() { m_nextState = STATE::INVALID; }
  virtual void Init() {}
  virtual void Exit() {}

  void OnWake() override { awake(); }

  bool mTouchable = false;

 protected:
  virtual void awake() {
    m_nextState = STATE::INVALID;
    mTouchable = false;
  }

  STATE m_nextState = STATE::INVALID;

  COMPONENT(Base)
};

}  // namespace FormationMenu

// The formation screen: it shows its one menu with a fade, and sends the user on when the menu asks to end.
class FormationScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(CHANGE_STATE, IN, PROC, OUT, WAIT);
  using STATE = FormationMenu::Base::STATE;

  void init() override;
  // Until the entry has shown the screen: a change into it fades in no earlier.
  bool waitInit() override { return m_changeState != CHANGE_STATE::IN; }
  void exit() override;
  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnQuit() override { Remove(); }

  CHANGE_STATE m_changeState = CHANGE_STATE::IN;
  STATE m_state = STATE::INVALID;
  STATE m_nextState = STATE::INVALID;
  Ref<Node> eFormationMenu;

 private:
  platform::Task entryRoutine();
  platform::Task exitRoutine();
  void procStep();
  Ref<Node> menuObject() const { return m_state == STATE::FORMATION ? eFormationMenu : nullptr; }

  Ref<FormationMenu::Base> m_current;
  bool m_hasTheGame = false;
  // The one-page guide to the screen, shown once on this entry when its first load is under way.
  bool m_guideDue = false;
  std::shared_ptr<class FormationTutorial> m_tutorial;  // The first match's lesson, while it runs.

  COMPONENT(FormationScene, FIELDS(eFormationMenu))
};
