/*
 * Replaces the held item stacks as a whole, or one category of them; a list is first turned into a
 * map and then takes the same path.
 */
#include "core/game_state_param.h"

#include "core/item_stack.h"

void ItemStackParam::UpdateData(ItemStackMap map, std::optional<int> category) {
  if (category.value_or(0) == 0) return GameStateParam::UpdateData(std::move(map));
  ItemStackMap& held = mValue();
  for (const int item_id : held.keys()) {
    if (held.at(item_id)->category == category) held.erase(item_id);
  }
  for (auto& [item_id, stack] : map) held[item_id] = std::move(stack);
}

void ItemStackParam::UpdateData(const ItemStackList& stacks, std::optional<int> category) {
  ItemStackMap map;
  for (const auto& stack : stacks) {
    // Of two stacks with the same id, the later one stays.
    if (stack) map[stack->item_id] = stack;
  }
  UpdateData(std::move(map), category);
}
