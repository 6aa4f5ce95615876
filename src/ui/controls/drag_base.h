#pragma once

#include "platform/base/hooks.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

class Player;
class PlayerPanelBase;

// A screen's drag layer: it follows the finger and decides what a drop does. `object` is the panel that got the event.
// It starts out active in its layout and hides itself, and it must take no touches, or it would cover every target.
class DragBase : public platform::Component {
 public:
  using PointerEvent = platform::PointerEvent;

  // Makes this the layer of all panels, and switches dragging and clicking on.
  void InitLink();

  void OnWake() override { node()->SetActive(false); }
  virtual void SetPos(Vec3 world_position) { node()->SetPosition(world_position); }
  virtual void OnClick(const PointerEvent&, const Ref<Node>& /*object*/) {}
  virtual void OnPointerDown(const PointerEvent&, const Ref<Node>& /*object*/) {}
  virtual void OnPointerEnter(const PointerEvent&, const Ref<Node>& /*object*/) {}
  virtual void OnPointerExit(const PointerEvent&, const Ref<Node>& /*object*/) {}
  virtual void OnBeginDrag(const PointerEvent&, const Ref<Node>& /*object*/) {}
  virtual void OnEndDrag(const PointerEvent&, const Ref<Node>& /*object*/) {}
  virtual void OnDrag(const PointerEvent&, const Ref<Node>& /*object*/) {}
  // True gives the whole drag to the list around the panel.
  virtual bool IsRouteToParent(const PointerEvent&, const Ref<Node>& /*object*/) { return false; }

  COMPONENT(DragBase)
};

// A tap on a dragged list's footballer opens his profile, which the squad shows.
using OpenPanelProfile = Answer<struct PanelProfile, void, const Ref<PlayerPanelBase>&>;

// The layer for footballers' panels: a sideways drag lifts one, icons take the drop, and a tap opens the profile.
class DragPanelBase : public DragBase {
 public:
  bool IsSetDragPanel() const { return static_cast<bool>(m_dragPanel); }
  const Ref<PlayerPanelBase>& mTarget() const { return m_targetPanel; }

  void OnWake() override;
  void OnDestroy() override;
  void OnClick(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerDown(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerEnter(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerExit(const PointerEvent& event, const Ref<Node>& object) override;
  void OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) override;
  void OnEndDrag(const PointerEvent& event, const Ref<Node>& object) override;
  bool IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) override;

  virtual void SetDragPanel(const Ref<PlayerPanelBase>& panel);
  // The target takes the layer's scale, which marks it.
  virtual void SetTargetPanel(const Ref<PlayerPanelBase>& panel);
  virtual void Reset();
  virtual void ResetTarget();
  virtual void DropAction();
  virtual void ClickProfile(const Ref<PlayerPanelBase>& panel);
  void TargetPanelScaleReset();

 protected:
  Ref<PlayerPanelBase> m_dragPanel;
  Ref<PlayerPanelBase> m_targetPanel;
  Ref<Node> m_canvasRect;
  Ref<Player> m_player;

  COMPONENT(DragPanelBase)
};
