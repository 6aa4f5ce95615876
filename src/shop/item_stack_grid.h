#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/recycling_grid.h"

struct ItemStack;
class ButtonItem;

// A list of the club's item stacks on as many buttons as its view shows at once: a button that leaves one edge comes
// back at the other with the stack of its new place. Its owner draws a stack on a button through `bind`.
class ItemStackGrid : public RecyclingGrid {
 public:
  int Count() const { return static_cast<int>(stacks_.size()); }
  const std::vector<std::shared_ptr<ItemStack>>& Stacks() const { return stacks_; }
  // Appends a stack; `make_button` is asked for a button while the pool has room for one more.
  void Add(std::shared_ptr<ItemStack> stack, const std::function<Ref<Node>()>& make_button);
  // The buttons of the pool, in the order in which they are shown.
  std::vector<Ref<ButtonItem>> Buttons() const;

  std::function<void(const Ref<ButtonItem>& button, const std::shared_ptr<ItemStack>& stack)> bind;

 private:
  int EntryCount() const override { return Count(); }
  void ClearEntries() override { stacks_.clear(); }
  void BindPanel(const Ref<Node>& panel, int index) override;

  std::vector<std::shared_ptr<ItemStack>> stacks_;

  COMPONENT(ItemStackGrid)
};
