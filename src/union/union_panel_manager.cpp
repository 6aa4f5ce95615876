/*
 * Scrolls a row of panels so that one comes to rest in the middle of the view, and swaps the large
 * and small animations as the middle one changes. OnEnable collects the panels and forgets earlier
 * choices. Each frame OnStep measures the offsets, settles which panel to glide to, moves the
 * content and then marks the nearest panel. AutoScroll only names a target for OnStep, while
 * InitScrollForcus moves the content itself. An index of -1 stands for none.
 */
#include "union/union_panel_manager.h"

#include <cmath>

#include "platform/scene/animator.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

REGISTER_COMPONENT(UnionPanelManager);

namespace {

constexpr const char* BIG_ANIM_NAME = "ScaleBig";
constexpr const char* SMALL_ANIM_NAME = "ScaleSmall";

void PlayAtOnce(const Ref<platform::Animator>& animator, const char* state) {
  if (!animator) return;
  animator->Play(state, 0.f);
  animator->Advance(0);
}

}  // namespace

// Null panels are left out, but a panel without an animator keeps a null entry, so an index means
// the same panel in both lists.
void UnionPanelManager::OnEnable() {
  m_panelRectTransList.clear();
  m_panelAnimatorList.clear();
  for (const Ref<Node>& panel : e_PanelList) {
    if (!panel) continue;
    m_panelRectTransList.push_back(panel);
    m_panelAnimatorList.push_back(panel->Get<platform::Animator>());
  }
  for (const Ref<platform::Animator>& animator : m_panelAnimatorList) PlayAtOnce(animator, SMALL_ANIM_NAME);
  m_deltaScrollX = 0;
  m_scrollSpeed = 0;
  m_indexCurrent = m_indexFomer = m_indexSelected = -1;
  m_scrollRectTrans = e_ScrollRect ? e_ScrollRect->content : nullptr;
}

float UnionPanelManager::OffsetFromCentre(const Ref<Node>& panel) const {
  const Ref<Node> space = m_scrollRectTrans ? m_scrollRectTrans->parent() : nullptr;
  if (!panel || !space) return 0;
  const Vec3 middle = panel->ToWorld({panel->LocalRect().center(), 0});
  return space->ToLocal(middle).x - space->LocalRect().center().x;
}

// The index is not checked here: OnStep ignores one past the end, and a drag clears it.
void UnionPanelManager::AutoScroll(int index) { m_indexSelected = index; }

void UnionPanelManager::InitScrollForcus(int index) {
  if (index < 0 || index >= PanelCount() || !m_scrollRectTrans) return;
  // The offset is read from laid-out positions, so the layout must be brought up to date first.
  platform::RebuildLayout(m_scrollRectTrans->parent());
  if (e_ScrollRect) e_ScrollRect->StopMovement();
  Vec2 position = m_scrollRectTrans->anchored_position();
  position.x -= OffsetFromCentre(m_panelRectTransList[index]);
  m_scrollRectTrans->SetAnchoredPosition(position);
  m_indexSelected = index;
}

void UnionPanelManager::OnStep() {
  if (!m_scrollRectTrans) return;
  // Distances are taken where the content stood when the frame began.
  std::vector<float> distances;
  for (const Ref<Node>& panel : m_panelRectTransList) distances.push_back(std::abs(OffsetFromCentre(panel)));
  // A drag takes the strip out of the glide; once it has slowed down, the nearest panel is glided to the middle.
  if (e_ScrollRect && e_ScrollRect->IsDragging()) {
    m_indexSelected = -1;
  } else if (m_indexSelected < 0 && m_indexCurrent >= 0 && e_ScrollRect &&
             std::abs(e_ScrollRect->velocity.x) < SNAP_SPEED) {
    m_indexSelected = m_indexCurrent;
  }
  if (m_indexSelected >= 0 && m_indexSelected < PanelCount()) {
    // A panel 300 off the middle moves the content by 30 in this frame and by 27 in the next, so
    // the glide slows as it closes in.
    m_deltaScrollX = OffsetFromCentre(m_panelRectTransList[m_indexSelected]);
    m_scrollSpeed = m_deltaScrollX / AUTO_SCROLL_TIME;
    if (e_ScrollRect) e_ScrollRect->StopMovement();
    Vec2 position = m_scrollRectTrans->anchored_position();
    position.x -= m_scrollSpeed;
    m_scrollRectTrans->SetAnchoredPosition(position);
  }
  // The earlier of two equally near panels wins.
  for (int i = 0; i < PanelCount(); ++i) {
    // The search starts from the last frame's panel, which gives way only to a strictly nearer
    // one.
    if (m_indexCurrent < 0 || distances[i] < distances[m_indexCurrent]) m_indexCurrent = i;
  }
  if (m_indexCurrent < 0 || m_indexCurrent == m_indexFomer) return;
  PlayAtOnce(m_panelAnimatorList[m_indexCurrent], BIG_ANIM_NAME);
  m_panelRectTransList[m_indexCurrent]->MoveToFront();
  if (m_indexFomer >= 0) PlayAtOnce(m_panelAnimatorList[m_indexFomer], SMALL_ANIM_NAME);
  m_indexFomer = m_indexCurrent;
}
