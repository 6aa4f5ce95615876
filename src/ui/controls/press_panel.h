#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"
#include "ui/controls/find_interface.h"

class PressPanel;

// Tells a tap from a hold, on game time, and lets the list around it scroll.
class PressDetector : public platform::Component,
                      public platform::PointerDownHandler,
                      public platform::PointerUpHandler,
                      public DragHandlers {
 public:
  static constexpr float LONG_PRESS_TIME = 0.15f;
  static constexpr float LONG_PRESS_R = 34;  // In screen pixels.

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;
  void OnStep() override;
  // A hidden node is never told that the finger has left.
  void OnDisable() override { m_isDown = false; }

 private:
  virtual bool TakesPresses() const = 0;
  virtual bool PassesDragsUp() const { return true; }
  virtual void ReportShort() = 0;
  virtual void ReportLong() = 0;

  bool m_isDown = false;
  bool m_canBeShort = false;
  float m_downTime = 0;
  Vec2 m_downPos{0};
};

class IPressReciver {
 public:
  virtual void OnLongPress(const Ref<PressPanel>& panel) = 0;
  virtual void OnClick(const Ref<PressPanel>& panel) = 0;

 protected:
  ~IPressReciver() = default;
};

// On any panel: reports to the IPressReciver on `ReciverObject`.
class PressPanel : public PressDetector {
 public:
  // For the length of one call. Null when there is none.
  IPressReciver* Reciver() const;

  Ref<Node> ReciverObject;
  bool IsEnablePress = true;
  bool m_IsSendDragEventToParent = true;

 private:
  bool TakesPresses() const override { return IsEnablePress; }
  bool PassesDragsUp() const override { return m_IsSendDragEventToParent; }
  void ReportShort() override;
  void ReportLong() override;

  COMPONENT(PressPanel, OPTIONAL(ReciverObject, IsEnablePress, m_IsSendDragEventToParent))
};

// Shows an overlay while its button is held.
class ButtonFilter : public platform::Component,
                     public platform::PointerDownHandler,
                     public platform::PointerUpHandler {
 public:
  void OnPointerDown(const platform::PointerEvent&) override { ShowOverlay(true); }
  void OnPointerUp(const platform::PointerEvent&) override { ShowOverlay(false); }
  virtual void Init() {}
  void OnWake() override;
  // A button that is hidden while it is held is never told that the finger has left.
  void OnDisable() override { ShowOverlay(false); }

  Ref<Node> e_PressedObject;  // The child "PressBlack" when empty.

 private:
  void ShowOverlay(bool shown);

  COMPONENT(ButtonFilter, OPTIONAL(e_PressedObject))
};
