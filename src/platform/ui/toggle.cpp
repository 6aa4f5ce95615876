/*
 * Switches toggles on and off and keeps a group to a single one that is on. Clicks and calls from
 * code meet in Set, which may refuse the change; otherwise it stores the state, switches the rest
 * of the group off, updates the visuals and then raises the event. The group's member list is the
 * shared state: a toggle enters it through Join and is taken out by Leave.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace platform {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

Ref<Toggle> ToggleGroup::Selected() const {
  const auto found =
      std::ranges::find_if(members_, [](const Ref<Toggle>& toggle) { return toggle && toggle->is_on(); });
  return found == members_.end() ? nullptr : *found;
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  // Leave works on group_, so it has to run while that is still the old group.
  Leave();
  group_ = group;
  if (IsLive()) Join();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!CanInteract()) return;
  const bool was_on = is_on_;
  const auto keep_alive = shared_from_this();
  SetOn(!is_on_);
  // Still on after asking for off is the case where Set refused, as for the last one on in a group
  // without allow_none.
  if (was_on && is_on_) on_reselect.Invoke();
}

void Toggle::OnEnable() {
  Control::OnEnable();
  if (!group_ && node()->parent()) {
    const Ref<ToggleGroup> above = node()->parent()->Get<ToggleGroup>();
    // The adopted group stays in group_ after OnDisable, so enabling again does not search the
    // parent.
    if (above && above->adopts_children) group_ = above;
  }
  ShowState();
  Join();
}

void Toggle::OnDisable() {
  Control::OnDisable();
  Leave();
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  const bool grouped = IsLive() && group_ && group_->enabled();
  if (grouped && !on && !group_->allow_none) {
    // The only one that is on stays on.
    const auto other_is_on = [this](const Ref<Toggle>& other) { return other && other != this && other->is_on_; };
    if (std::ranges::none_of(group_->members_, other_is_on)) return;
  }
  const auto keep_alive = shared_from_this();
  // Set first, so that the listeners of the old one already see which is the new one.
  is_on_ = on;
  if (grouped && on) SwitchOthersOff(notify);
  ShowState();
  // A listener called by SwitchOthersOff may have changed this toggle again; the outdated value is
  // then not reported.
  if (notify && is_on_ == on) on_change.Invoke(on);
}

// Skips the group check of Set, because the caller is the toggle that takes over.
void Toggle::SwitchOff(bool notify) {
  if (!is_on_) return;
  is_on_ = false;
  ShowState();
  if (notify) on_change.Invoke(false);
}

void Toggle::Join() {
  if (!group_) return;
  group_->members_.push_back(this);
  // The last to join wins: if two toggles that are on are enabled in turn, the second stays on and
  // the first reports going off.
  if (is_on_) SwitchOthersOff(true);
}

void Toggle::Leave() {
  if (group_) std::erase(group_->members_, this);
}

void Toggle::SwitchOthersOff(bool notify) {
  // Walks a copy, since a listener may enable, disable or regroup toggles and so change members_
  // during the loop.
  for (const Ref<Toggle>& other : std::vector(group_->members_)) {
    if (other && other != this) other->SwitchOff(notify);
  }
}

void Toggle::ShowState() {
  for (const Ref<Node>& shown : shown_when_on) {
    if (shown) shown->SetActive(is_on_);
  }
  for (const Ref<Node>& shown : shown_when_off) {
    if (shown) shown->SetActive(!is_on_);
  }
  for (const Ref<Graphic>& graphic : colored) {
    if (graphic) graphic->color = is_on_ ? on_color : off_color;
  }
  RefreshTint();
}

}  // namespace platform
