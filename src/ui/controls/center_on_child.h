#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/forward.h"
#include "ui/controls/find_interface.h"

// On a scroll view's content: brings one of its shown children to the view's centre when a drag ends.
class CenterOnChild : public platform::Component, public DragHandlers {
 public:
  bool IsDrag() const { return m_isDrag; }
  bool IsAnimation() const { return m_IsAnimation; }
  void Stop() { m_IsAnimation = false; }
  void CenterOn(const Ref<Node>& item);
  // Centres the nearest item, and reports it.
  void Recenter();
  Ref<Node> GetCloseTransform() const;

  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;
  void OnStep() override;
  void OnDisable() override { m_isDrag = false; }

  // A drag of this many screen pixels moves on to the next item. 0 always goes to the nearest.
  float e_NextPageThreshold = 0;
  float e_SmoothTime = 0.04f;
  float e_NearDistance = 1;
  platform::Event<Ref<Node>> e_OnCenter;

 private:
  Ref<platform::ScrollView> View() const;
  Ref<Node> Neighbour(const Ref<Node>& item, int axis, int step) const;
  void Choose(const Ref<Node>& item);

  Ref<Node> m_beginCloseTransform;
  // Anchored, so that it stays right while the whole view slides or grows.
  Vec2 m_TargetPosition{0};
  bool m_IsAnimation = false;
  bool m_isDrag = false;

  COMPONENT(CenterOnChild, FIELDS(e_NextPageThreshold, e_SmoothTime, e_NearDistance, e_OnCenter), HANDLERS(Recenter))
};
