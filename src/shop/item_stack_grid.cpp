#include "shop/item_stack_grid.h"

#include "core/item_stack.h"
#include "shop/button_item.h"

REGISTER_COMPONENT(ItemStackGrid);

void ItemStackGrid::Add(std::shared_ptr<ItemStack> stack, const std::function<Ref<Node>()>& make_button) {
  stacks_.push_back(std::move(stack));
  Ref<Node> panel = IsPanelLimitOver() ? nullptr : make_button();
  // A new button shows the new stack, unless the list has scrolled on, when the grid binds it to its place.
  if (panel) BindPanel(panel, Count() - 1);
  OnEntryAdded(panel);
}

std::vector<Ref<ButtonItem>> ItemStackGrid::Buttons() const {
  std::vector<Ref<ButtonItem>> buttons;
  for (int place = 0; place < PoolSize(); ++place) {
    if (const Ref<ButtonItem> button = PanelAt(place)->Get<ButtonItem>()) buttons.push_back(button);
  }
  return buttons;
}

void ItemStackGrid::BindPanel(const Ref<Node>& panel, int index) {
  const Ref<ButtonItem> button = panel->Get<ButtonItem>();
  if (button && bind) bind(button, index >= 0 && index < Count() ? stacks_[index] : nullptr);
}
