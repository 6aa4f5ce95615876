/*
 * Opens and closes the single help window, also from a screen's help button. `mInstance` creates
 * the window when there is none, `Open` loads the help tables before the category manager reads
 * them, and `Close` resets those tables and lets go of the instance.
 */
#include "home/help/help_window_manager.h"

#include "core/game_state_manager.h"
#include "home/help/help_category_manager.h"
#include "masterdata/tables/guidance_tables.h"
#include "platform/scene/layout.h"
#include "squad/profile/skill_dialog.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(HelpWindowManager);
REGISTER_COMPONENT(HelpOpenButton);

Ref<HelpWindowManager> HelpWindowManager::mInstance() {
  if (!m_instance) m_instance = platform::Instantiate("Scene/Help/prefab/HelpWindow")->Get<HelpWindowManager>();
  return m_instance;
}

Task HelpWindowManager::Open(int help_id) {
  // Pairs with `DeleteList` in `Close`.
  BackButtonManager::Instance()->AddList(node());
  GameStateManager::GetInstance()->SetLoadingCircle(true);
  HelpMenuDataManager::LoadIfEmpty();
  HelpTextDataManager::LoadIfEmpty();
  co_await eHelp->Open(help_id);
  GameStateManager::GetInstance()->SetLoadingCircle(false);
}

void HelpWindowManager::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { Close(); });
}

void HelpWindowManager::Close() {
  BackButtonManager::Instance()->DeleteList(node());
  // `Close` can come while `Open` is still waiting, so the loading circle is switched off here
  // too.
  GameStateManager::GetInstance()->SetLoadingCircle(false);
  HelpMenuDataManager::Instance()->Reset();
  HelpTextDataManager::Instance()->Reset();
  Sound::PlayCancelSE();
  // The next `mInstance` call then builds a new window instead of returning this one.
  m_instance = nullptr;
  node()->Destroy();
}

void HelpWindowManager::DisplaySkillList() {
  SkillDialog::Open();
  Sound::PlayDecideSE();
}

void HelpOpenButton::OnClick(int id) {
  // `MAX`, the default, means that no tutorial is set.
  if (m_SimpleTutorial < SimpleTutorialManager::Mode::MAX)
    return SimpleTutorialManager::Show(m_SimpleTutorial, nullptr);
  StartTask(HelpWindowManager::mInstance()->Open(id));
}
