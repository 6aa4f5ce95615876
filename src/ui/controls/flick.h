#pragma once

#include <vector>

#include "core/common_param.h"
#include "platform/scene/component.h"

// Follows the pointer wherever it is, for screens to poll. Positions are fitted to the reference canvas unless they are
// called raw. What an ended press was stays readable until the next press or Init.
class Flick : public platform::Component {
 public:
  struct Param {
    Vec3 position_delta() const { return position_end - position_start; }
    float distance_delta() const { return glm::length(position_delta()); }

    Vec3 position_start{0};
    Vec3 position_end{0};
  };

  static constexpr Vec3 kUp{0, 1, 0};

  void Init(bool locus_reset = true);
  Vec3 FitCanvasSize(Vec3 screen_point) const;
  void SetCanvasSize(Vec3 size) { e_CanvasBaseSize = size; }
  Vec3 GetCanvasSize() const { return e_CanvasBaseSize; }
  void SetDeltaRange(float range) { e_FlickRange = range; }

  bool IsTouching() const { return m_pushed && m_press; }
  bool IsTouched() const { return m_pushed && !m_press; }
  Vec3 GetTouchPosition() const { return m_fit_param.position_end; }

  // The last frame.
  bool IsDelta() const { return m_now_fit_param.position_start != Vec3(0) && m_now_fit_param.position_end != Vec3(0); }
  Vec3 GetDeltaPosition() const { return m_now_fit_param.position_delta(); }
  float GetDeltaDistance() const { return m_now_fit_param.distance_delta(); }

  // The whole press. Its power is its distance a second.
  bool IsSwiping() const { return IsTouching() && IsLongEnough(); }
  bool IsSwiped() const { return IsTouched() && IsLongEnough(); }
  Vec3 GetSwipeStartPosition() const { return m_fit_param.position_start; }
  Vec3 GetSwipeEndPosition() const { return m_fit_param.position_end; }
  Vec3 GetSwipePosition() const { return m_fit_param.position_delta(); }
  float GetSwipeDistance() const { return m_fit_param.distance_delta(); }
  float GetSwipePower() const { return Power(GetSwipeDistance(), m_time_delta); }
  float GetSwipeTime() const { return m_time_delta; }
  float GetSwipeAngle(Vec3 from = kUp) const { return Angle(from, GetSwipePosition()); }
  float GetSwipeAngleRaw(Vec3 from = kUp) const { return Angle(from, m_raw_param.position_delta()); }

  // A flick's way runs from the start of the press, and its time from the frame in which it had come far enough.
  // Its way, power and time outlast Init.
  bool IsFlicking() const { return m_flick; }
  bool IsFlicked() const { return IsTouched() && m_flick && m_time_delta_flick > 0; }
  Vec3 GetFlickStartPosition() const { return m_fit_flick_position_start; }
  Vec3 GetFlickEndPosition() const { return m_fit_param.position_end; }
  Vec3 GetFlickPosition() const { return m_fit_flick_position_delta; }
  float GetFlickDistance() const { return glm::length(m_fit_flick_position_delta); }
  float GetFlickPower() const { return m_fit_flick_power_delta; }
  float GetFlickTime() const { return m_time_delta_flick; }
  float GetFlickAngle(Vec3 from = kUp) const { return Angle(from, m_fit_flick_position_delta); }
  float GetFlickAngleRaw(Vec3 from = kUp) const { return Angle(from, m_raw_flick_position_delta); }

  // Where the press began. `vec` is in screen pixels, and `range` a diameter.
  bool IsPickupCircle(Vec3 vec, float range) const;
  bool IsPickupBox(const platform::Rect& box) const { return m_pushed && box.Contains(m_fit_param.position_start); }
  bool IsPickupBox(Vec3 vec, const platform::Rect& box) const;

  // The finger's trail. While it is locked, movements add nothing to it and a new one waits.
  const std::vector<Vec3>& GetLocus() const { return m_locus; }
  void LocusLock() { m_locus_lock = true; }
  void LocusLockFree() { m_locus_lock = false; }
  bool IsLocusLock() const { return m_locus_lock; }

  void OnStep() override;

  Vec3 e_CanvasBaseSize{CommonParam::GAME_SCREEN_WIDTH, CommonParam::GAME_SCREEN_HEIGHT, 0};
  float e_FlickRange = 150;

 private:
  static float Angle(Vec3 a, Vec3 b);
  static float Power(float distance, float seconds) { return seconds > 0 ? distance / seconds : 0; }
  bool IsLongEnough() const { return m_time_delta > 0 && GetSwipeDistance() >= e_FlickRange; }
  // False in a frame without a press.
  bool ReadPress();
  void ResetLocus();
  void FollowLocus();
  void FollowPress(Vec3 raw);
  void FollowFlick();
  float Since(float start) const;

  bool m_push = false;
  bool m_press = false;
  bool m_pushed = false;
  Param m_now_fit_param, m_raw_param, m_fit_param;
  float m_time_start = 0;
  float m_time_end = 0;
  float m_time_delta = 0;
  float m_frame_time = 0;  // The length of the latest held frame.

  bool m_flick = false;
  Vec3 m_raw_flick_position_start{0}, m_raw_flick_position_delta{0};
  Vec3 m_fit_flick_position_start{0}, m_fit_flick_position_delta{0};
  float m_fit_flick_power_delta = 0;
  float m_time_start_flick = 0;
  float m_time_delta_flick = 0;

  std::vector<Vec3> m_locus;
  bool m_new_locus = true;
  bool m_locus_lock = false;

  COMPONENT(Flick, FIELDS(e_CanvasBaseSize, e_FlickRange))
};
