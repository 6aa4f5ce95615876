#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace platform {

// What buttons, toggles, sliders and text fields share: they can be switched off, and show that and a press by tinting
// the graphics of their tree (those of controls inside them aside).
class Control : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr Color kDisabledTint{0.55f, 0.58f, 0.66f, 0.45f};

  Color pressed_tint{0.72f, 0.72f, 0.72f, 1};
  Color disabled_tint = kDisabledTint;
  // Switched off, whether the graphics of its own node take the disabled tint too. A tile whose glass lies over a 3D
  // view keeps it, so that what stands behind does not show through a tile that is only switched off; its contents dim.
  bool dims_backing = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Held still while its screen waits, as the shop's list while the phone's store is asked: it takes no tap, and shows
  // it as the wait does, by the locked look of the clear shade that the wait lays in sight, and by nothing of its own
  // under a question's or a sheet's shade, which darkens it already.
  bool held() const { return held_; }
  void SetHeld(bool held);
  // Live, interactable, not held, and inside no canvas group that forbids it.
  bool CanInteract() const;
  bool IsPressed() const { return pressed_; }
  // Shows its disabled tint: switched off, or under a clear shade that takes its taps and no shade that darkens it.
  bool ShowsDisabled() const;
  // Shows the look of every live control again, once a clear shade has come or gone.
  static void RefreshEveryTint();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override { RefreshTint(); }

 protected:
  virtual bool LooksDisabled() const { return !interactable_; }
  void RefreshTint();

 private:
  bool interactable_ = true;
  bool held_ = false;
  bool pressed_ = false;
  Color shown_tint_ = Color::White();

  COMPONENT(Control, OPTIONAL(interactable_, pressed_tint, disabled_tint, dims_backing))
};

}  // namespace platform
