#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace platform {

class Graphic;
class Toggle;

// Keeps at most one of its live toggles on. The old one reports going off before the new one reports going on.
class ToggleGroup : public Component {
 public:
  // Whether the toggle that is on may be switched off, leaving none.
  bool allow_none = false;
  // Whether the toggles on its node's children join it when they have no group.
  bool adopts_children = false;

  // Empty when none is on.
  Ref<Toggle> Selected() const;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> members_;

  COMPONENT(ToggleGroup, OPTIONAL(allow_none, adopts_children))
};

class Toggle : public Control, public PointerClickHandler {
 public:
  // Raised for every change, by a tap or by code.
  Event<bool> on_change;
  // Raised when a tap finds it on and leaves it on, as a chosen tab is tapped again.
  Event<> on_reselect;
  // Nodes that are active only while the toggle is on, or off.
  std::vector<Ref<Node>> shown_when_on, shown_when_off;
  // Graphics that take the colour of the state.
  std::vector<Ref<Graphic>> colored;
  Color on_color, off_color;

  bool is_on() const { return is_on_; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }
  const Ref<ToggleGroup>& group() const { return group_; }
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(const PointerEvent& event) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Screens lock the open tab, which must still look chosen.
  bool LooksDisabled() const override { return !interactable() && !is_on_; }

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void SwitchOff(bool notify);
  void Join();
  void Leave();
  void SwitchOthersOff(bool notify);
  void ShowState();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;

  COMPONENT(Toggle, OPTIONAL(is_on_, group_, on_change, on_reselect, shown_when_on, shown_when_off, colored, on_color,
                             off_color))
};

}  // namespace platform
