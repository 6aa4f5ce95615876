#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
class Animator;
}

// The sideways strip of the union-less top's panels. The panel nearest the middle of the view is drawn large and in
// front; a chosen panel, or the nearest one once a drag lets go, is glided to the middle, a tenth of the way each
// frame.
class UnionPanelManager : public platform::Component {
 public:
  static constexpr float AUTO_SCROLL_TIME = 10.0f;
  // Below this speed, in the content's units a second, a released strip settles on the nearest panel.
  static constexpr float SNAP_SPEED = 200.0f;

  void AutoScroll(int index);
  // Puts that panel in the middle at once; an index outside the panels does nothing.
  void InitScrollForcus(int index);
  int CurrentIndex() const { return m_indexCurrent; }
  int PanelCount() const { return static_cast<int>(m_panelRectTransList.size()); }

  void OnEnable() override;
  void OnStep() override;

  std::vector<Ref<Node>> e_PanelList;
  Ref<platform::ScrollView> e_ScrollRect;

 private:
  // How far the panel's middle lies right of the view's middle, in the content's parent's units.
  float OffsetFromCentre(const Ref<Node>& panel) const;

  std::vector<Ref<Node>> m_panelRectTransList;
  std::vector<Ref<platform::Animator>> m_panelAnimatorList;
  Ref<Node> m_scrollRectTrans;
  int m_indexCurrent = -1;
  int m_indexFomer = -1;
  int m_indexSelected = -1;
  float m_deltaScrollX = 0;
  float m_scrollSpeed = 0;

  COMPONENT(UnionPanelManager, FIELDS(e_PanelList, e_ScrollRect))
};
