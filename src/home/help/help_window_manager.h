#pragma once

#include "home/help/help_define.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/scene/component.h"

class HelpCategoryManager;

// The help window: `StartTask(HelpWindowManager::mInstance()->Open(page))`. Closing destroys it.
class HelpWindowManager : public platform::Component {
 public:
  static Ref<HelpWindowManager> mInstance();

  Task Open(HelpDefine::HelpID help_id) { return Open(static_cast<int>(help_id)); }
  Task Open(int help_id);
  void Close();

  void OnStep() override;

 private:
  void DisplaySkillList();

  static inline Ref<HelpWindowManager> m_instance;

  Ref<HelpCategoryManager> eHelp;

  COMPONENT(HelpWindowManager, FIELDS(eHelp), HANDLERS(Close, DisplaySkillList))
};

// A screen's help button: `on-click="HelpOpenButton.OnClick(21)"`. With a tutorial mode it shows that in place of a
// page.
class HelpOpenButton : public platform::Component {
 public:
  void OnClick(int id);

  SimpleTutorialManagerMode m_SimpleTutorial = SimpleTutorialManagerMode::MAX;

  COMPONENT(HelpOpenButton, FIELDS(m_SimpleTutorial), HANDLERS(OnClick))
};
