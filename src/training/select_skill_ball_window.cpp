#include "training/select_skill_ball_window.h"

#include "core/not_built.h"
#include "platform/scene/node.h"

REGISTER_COMPONENT(SelectSkillBallWindow);

Ref<SelectSkillBallWindow> SelectSkillBallWindow::Create() {
  NotBuilt("training", kShowNotice);
  return nullptr;
}

void SelectSkillBallWindow::Open() { node()->SetActive(true); }

void SelectSkillBallWindow::AppendItem(int item_id) {
  m_items.push_back(item_id);
  m_isEmpty = false;
}

void SelectSkillBallWindow::Close() {
  if (OnCloseEvent) OnCloseEvent(Ref<SelectSkillBallWindow>(this));
  node()->Destroy();
}
