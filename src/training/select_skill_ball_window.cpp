/*
 * Builds a row of item buttons from a template and reroutes their presses. Create makes the window
 * from its prefab, AppendItem adds a button for each id, and Open hooks the scroll area and
 * registers the node for the back key. A press goes through onButtonItemClick to OnSelectEvent and
 * leaves the window open; Close raises OnCloseEvent and destroys the node, and OnDestroy takes it
 * off the back key list.
 */
#include "training/select_skill_ball_window.h"

#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "ui/back_button_manager.h"
#include "ui/controls/list_shadow_controller.h"

REGISTER_COMPONENT(SelectSkillBallWindow);

Ref<SelectSkillBallWindow> SelectSkillBallWindow::Create() {
  const Ref<Node> object = platform::Instantiate(TemplatePath);
  if (!object) return nullptr;
  const auto window = object->Get<SelectSkillBallWindow>();
  // An instance without the component is destroyed again, so a null result leaves no stray node
  // behind.
  if (!window) object->Destroy();
  return window;
}

void SelectSkillBallWindow::Open() {
  if (eScrollArea) {
    eScrollArea->on_scroll.Add(Bind([this](platform::Vec2) { onScrollUpdate(); }));
    m_ScrollLayoutRect = eScrollArea->node();
  }
  // The arrows start hidden; onScrollUpdate decides about them from the first scroll event on.
  for (const Ref<Node>& arrow : eScrollArrows) platform::SetShown(arrow, false);
  node()->SetActive(true);
  BackButtonManager::Instance()->AddList(node());
}

void SelectSkillBallWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] {
                                                  Sound::PlayCancelSE();
                                                  Close();
                                                }));
}

void SelectSkillBallWindow::OnDestroy() {
  if (BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(node());
}

void SelectSkillBallWindow::Close() {
  // The event goes out before the node is destroyed, so its handlers still get a live window.
  OnCloseEvent.Invoke(Ref<SelectSkillBallWindow>(this));
  node()->Destroy();
}

void SelectSkillBallWindow::AppendItem(int item_id) { createButtonItem(item_id); }

void SelectSkillBallWindow::AppendItem(const std::vector<int>& item_ids) {
  for (const int item_id : item_ids) createButtonItem(item_id);
}

void SelectSkillBallWindow::createButtonItem(int item_id) {
  const Ref<Node> object = eButtonItemTemplate->Clone(eItemRoot);
  object->SetActive(true);
  const auto button_item = object->Get<ButtonItem>();
  if (!button_item) return;
  // The button answers this window, not the item box.
  const Ref<Node> inner = button_item->eButtonItem ? button_item->eButtonItem : object;
  if (const auto button = inner->Get<platform::Button>()) {
    // Named handlers and added listeners are kept apart, so both must be emptied before this
    // window's handler is the only one left.
    button->on_click.named_handlers.clear();
    button->on_click.RemoveListeners();
    button->on_click.Add(Bind([this, button_item] { onButtonItemClick(button_item); }));
  }
  // The held count is read here, at the moment the button is made.
  button_item->SetParamItemStack(std::make_shared<ItemStack>(item_id, GameStateManager::HaveItemStack(item_id)),
                                 ButtonItem::Type::Use);
  m_ButtonItemList.push_back(button_item);
}

void SelectSkillBallWindow::onButtonItemClick(const Ref<ButtonItem>& button) {
  if (!button) return;
  // The item button's own handler, and its sound, were replaced by this one.
  Sound::PlayDecideSE();
  OnSelectEvent.Invoke(Ref<SelectSkillBallWindow>(this), button->GetItemId());
}

void SelectSkillBallWindow::EmptyItems() {
  if (eInfomationText) {
    eInfomationText->SetText(TextDataManager::Change("MSG_ITEM_D_NOPLAYER"));
    eInfomationText->node()->SetActive(true);
  }
  eItemRoot->SetActive(false);
}

// The arrows tell that more lies beyond an edge.
void SelectSkillBallWindow::onScrollUpdate() {
  if (eScrollArrows.size() < 2 || !eScrollArea || !eScrollArea->content || !m_ScrollLayoutRect) return;
  const float x = eScrollArea->content->anchored_position().x;
  const float width = eScrollArea->content->size().x;
  const float view = m_ScrollLayoutRect->size().x;
  if (x >= -0.1f) {
    platform::SetShown(eScrollArrows[0], false);
    platform::SetShown(eScrollArrows[1], true);
  } else {
    platform::SetShown(eScrollArrows[0], true);
    // With content 1000 wide in a view of 600, x = -200 shows both arrows, while x = -400 hides
    // the second because 400 is not below 399.9. The 0.1 absorbs small rounding at either end.
    platform::SetShown(eScrollArrows[1], -x < width - view - 0.1f);
  }
  // Content that fits the view has nothing beyond its edges, so this overrides the second arrow,
  // which x near 0 has just turned on.
  if (width <= view) {
    platform::SetShown(eScrollArrows[0], false);
    platform::SetShown(eScrollArrows[1], false);
  }
}
