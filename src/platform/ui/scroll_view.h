#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer.h"

namespace platform {

class ScrollBar;

// Moves its content under a drag or the wheel. Subclasses override the handlers and steps, and call these.
class ScrollView : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public WheelHandler {
 public:
  MEMBER_ENUM(Movement, Unrestricted, Elastic, Clamped)

  ScrollView();
  ScrollView(const ScrollView&) = delete;
  ScrollView& operator=(const ScrollView&) = delete;
  ~ScrollView() override;

  // May be swapped at any time.
  Ref<Node> content;
  // What the content is kept inside; this node when empty.
  Ref<Node> viewport;
  Ref<ScrollBar> horizontal_bar, vertical_bar;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  // About how long the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the speed that is left after a second.
  float deceleration = 0.135f;
  float wheel_step = 72;
  // When above 0, a sideways list that the hand has moved, by a drag, a flick or the wheel, comes to rest with a whole
  // number of these hidden before the view: on in the way it was moved, or back where it stood when it was moved less
  // than a quarter of one. A notch of the wheel then moves it by one. Moves made by code are left where they are.
  float rest_step = 0;
  // Of the content, in its parent's units a second.
  Vec2 velocity{0, 0};
  // Raised with the normalised position in each frame in which the content or the view has moved or changed size.
  Event<Vec2> on_scroll;

  // (0, 0) shows the content's bottom left and (1, 1) its top right. Outside that while it is pulled past its end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedX(float x) { SetNormalized(0, x); }
  // Of a sideways list, the place nearest to `hidden` (how much of the content lies hidden before the view) that a
  // hand's move would come to rest on, within the content's ends; and the list put there, as code puts it.
  float NearestRest(float hidden) const;
  void RestNear(float hidden);
  void SetNormalizedY(float y) { SetNormalized(1, y); }
  // When `node` lies in a row of a list (a child of a scroll view's content, the innermost), the frame from which that
  // row has been in sight: it comes as it is switched on or made, or as its list shows again. None elsewhere.
  static std::optional<std::int64_t> RowInSightSince(const Node& node);
  void StopMovement() { velocity = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void OnLateStep() override;
  void OnDisable() override;

 private:
  Node& View() const { return viewport ? *viewport : *node(); }
  Vec2 FreeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Rect ContentBounds() const;
  Vec2 WayBack(Vec2 move) const;
  void SetNormalized(int axis, float value);
  void MoveContent(Vec2 move);
  void Coast(float seconds);
  // How much of the content's width lies hidden before the view, and hidden in all, in the view's units.
  float HiddenBefore() const;
  float HiddenWidth() const;
  // Brings a list that the hand has let go of towards its resting step; false while it is still on its way by itself.
  bool Settle(float seconds);
  void FollowBars();
  void Report();
  void NoteRowsInSight();
  // Each frame before it is drawn, for every view in sight, whether the hand may scroll it or not: a list too short to
  // scroll has its scrolling switched off, and its rows come and go all the same.
  static void NoteRowsOfEveryViewInSight();
  static const bool rows_noted_each_frame_;

  bool dragging_ = false;
  // From the hand's last move until the list rests on a step, with the step it rested on before and the one it goes to.
  bool settling_ = false;
  int rested_step_ = 0;
  int aim_step_ = -1;
  float wheel_carry_ = 0;
  Vec2 drag_start_pointer_{0, 0};
  Vec2 drag_start_position_{0, 0};
  Vec2 last_position_{0, 0};
  // Where this view itself last put the content; anywhere else, code has moved it.
  Vec2 own_position_{0, 0};
  Rect reported_content_, reported_view_;
  // What each bar was last set to: one that differs has been moved by the player or by code.
  Vec2 bar_values_{-1, -1};
  // The rows shown as the last frame was made, in their order, with the frame each came in; of that content, and that
  // frame.
  struct RowInSight {
    const Node* row;
    std::int64_t since;
  };
  std::vector<RowInSight> rows_in_sight_, rows_noted_;
  const Node* rows_of_ = nullptr;
  std::int64_t rows_noted_in_ = -1;

  COMPONENT(ScrollView, OPTIONAL(content, viewport, horizontal_bar, vertical_bar, horizontal, vertical, movement,
                                 elasticity, inertia, deceleration, wheel_step, rest_step, on_scroll))
};

}  // namespace platform
