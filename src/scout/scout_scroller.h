// The vertical lottery list: which rows its recycled lines show, and how it snaps a row to its centre mark.
#pragma once

#include <vector>

#include "platform/ui/forward.h"
#include "scout/scout_pages.h"
#include "ui/controls/dynamic_scroll_list.h"

namespace Scout {

// Fills the recycled lines of the lottery list from the holders it was given.
class ScoutScrollItemController : public DynamicScrollItemController {
 public:
  bool GetItemContent(const Contents& item_contents) override;
  void OnUpdateItem(int item_no, const Ref<Node>& item) override;

 private:
  std::vector<ScoutContentHolder> m_contents;

  COMPONENT(ScoutScrollItemController)
};

}  // namespace Scout

// On the list's content, beside its DynamicScrollList: keeps the content between the first and the last row standing
// at the centre mark, scrolls a row there, and lights the arrows while more rows lie above or below. A drag that
// comes to rest between two rows settles on the nearer one, and a notch of the wheel brings the next row to the mark.
class ScoutScroller : public platform::Component {
 public:
  void SetArrow(const Ref<Node>& up, const Ref<Node>& down);
  void UpdateBounds(int count);
  Vec2 GetPositionByIndex(int index) const;
  void ScrollTo(int index, bool is_animation);
  void Stop() { m_isAnimation = false; }
  bool IsAnimation() const { return m_isAnimation; }
  // The line nearest the centre mark; null when the list has none.
  Ref<Node> GetCloseChild();
  float MinY() const { return m_minY; }
  float MaxY() const { return m_maxY; }

  void OnWake() override { init(); }
  void OnStep() override;
  void OnLateStep() override;

  Ref<Node> e_ItemBase;
  Ref<Node> e_CenterTransform;
  Ref<DynamicScrollList> e_ScrollList;
  // The damping starts from rest in every frame, so it needs a short time to keep up.
  float e_SmoothDumpTime = 0.035f;
  float e_NeerDistance = 1;
  // Below this speed, in units a second, a released list settles on its nearest row.
  float e_SettleSpeed = 240;

 private:
  void init();
  void Clamp();
  float Pitch() const;
  int NearestIndex() const;
  // The list's view has moved the content by its own step for a turn of the wheel over it: the content goes back and
  // the next row comes to the mark in its place.
  void TakeTheWheel();

  Ref<platform::ScrollView> m_scrollArea;
  Ref<Node> m_layoutRect;
  float m_minY = 0;
  float m_maxY = 0;
  int m_count = 0;
  bool m_isInit = false;
  bool m_settle = false;
  bool m_wasDragging = false;
  Ref<Node> m_upArrow;
  Ref<Node> m_DownArrow;
  int m_targetIndex = 0;
  bool m_isAnimation = false;
  // Where the content stood after the last frame's clamping.
  float m_restY = 0;
  // The parts of a notch that a touchpad sends, until they make a whole one.
  float m_wheelCarry = 0;

  COMPONENT(ScoutScroller, FIELDS(e_ItemBase, e_CenterTransform, e_ScrollList),
            OPTIONAL(e_SmoothDumpTime, e_NeerDistance, e_SettleSpeed))
};
