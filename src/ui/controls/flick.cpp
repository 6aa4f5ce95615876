/*
 * Each step reads the pointer, turns it into canvas units and carries it through three followers
 * in a fixed order: the trail, the press, then the flick, which reads the positions and times that
 * the press has stored. The frame of release still runs the trail and the flick, but the press
 * keeps the end and the time of its last held frame. While the time scale is 0, the press and the
 * trail are dropped.
 */
#include "ui/controls/flick.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"

using platform::Input;
using platform::Time;

REGISTER_COMPONENT(Flick);

void Flick::Init(bool locus_reset) {
  m_push = m_press = m_pushed = m_flick = false;
  m_raw_param = m_fit_param = {};
  m_time_start = m_time_end = m_time_start_flick = m_time_delta = 0;
  m_raw_flick_position_start = m_fit_flick_position_start = Vec3(0);
  if (locus_reset) ResetLocus();
}

void Flick::ResetLocus() {
  m_new_locus = true;
  m_locus_lock = false;
  m_locus.clear();
}

// Menus have no camera, and their thresholds must not depend on the screen's size either.
Vec3 Flick::FitCanvasSize(Vec3 screen_point) const {
  const auto camera = platform::Camera::Main();
  return e_CanvasBaseSize *
         (camera ? camera->ScreenToViewport(screen_point) : screen_point / Vec3(platform::Screen::Size(), 1));
}

bool Flick::IsPickupCircle(Vec3 vec, float range) const {
  return m_pushed && glm::distance(m_fit_param.position_start, FitCanvasSize(vec)) <= range / 2;
}

bool Flick::IsPickupBox(Vec3 vec, const platform::Rect& box) const {
  // The box is laid around `vec`: it is tested against the offset between the two points, not
  // against a canvas position.
  return m_pushed && box.Contains(m_fit_param.position_start - FitCanvasSize(vec));
}

float Flick::Angle(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  // Rounding can carry the ratio just past 1, where acos gives NaN. A zero vector has no direction
  // and yields 0.
  return lengths > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f))) : 0;
}

void Flick::OnStep() {
  if (Time::Scale() == 0) {
    m_push = m_press = m_pushed = false;
    return ResetLocus();
  }
  if (!ReadPress()) return;
  const Vec3 raw(Input::PointerPosition(), 0), fitted = FitCanvasSize(raw);
  // A new press has not come all the way from where the last one ended.
  m_now_fit_param = {m_push ? fitted : m_now_fit_param.position_end, fitted};
  FollowLocus();
  if (m_press) FollowPress(raw);
  FollowFlick();
}

bool Flick::ReadPress() {
  if (Input::PointerPressed()) {
    Init(false);
    m_push = m_press = m_pushed = true;
    return true;
  }
  // The old state is kept so that the frame of release still returns true, once. m_pushed stays
  // set, which is what makes the press read as ended.
  const bool was_pressed = std::exchange(m_press, Input::PointerHeld());
  m_push = false;
  if (!m_press && !m_pushed && Input::PointerReleased()) Init(false);
  return m_press || was_pressed;
}

void Flick::FollowLocus() {
  if (m_locus_lock || (!m_push && GetDeltaDistance() == 0)) return;
  if (std::exchange(m_new_locus, false)) return m_locus.clear();
  m_locus.push_back(m_now_fit_param.position_end);
}

void Flick::FollowPress(Vec3 raw) {
  m_time_end = Time::Now();
  m_frame_time = Time::Delta();
  m_raw_param.position_end = raw;
  m_fit_param.position_end = m_now_fit_param.position_end;
  if (m_push) {
    m_time_start = m_time_end;
    m_raw_param.position_start = raw;
    m_fit_param.position_start = m_fit_param.position_end;
  }
  m_time_delta = Since(m_time_start);
}

void Flick::FollowFlick() {
  // Once set, the flag holds even if the pointer comes back within the range. A press that gets
  // 160 units away in a frame of 0.02 s starts its flick with that frame as its time, so its power
  // is 160 / 0.02 = 8000.
  if (!m_flick && m_pushed && GetSwipeDistance() >= e_FlickRange) {
    m_flick = true;
    m_time_start_flick = m_time_end;
    m_raw_flick_position_start = m_raw_param.position_start;
    m_fit_flick_position_start = m_fit_param.position_start;
  }
  if (!m_flick) return;
  m_time_delta_flick = Since(m_time_start_flick);
  m_raw_flick_position_delta = m_raw_param.position_end - m_raw_flick_position_start;
  m_fit_flick_position_delta = m_fit_param.position_end - m_fit_flick_position_start;
  m_fit_flick_power_delta = Power(GetFlickDistance(), m_time_delta_flick);
}

// At least a frame, so that a flick that comes far enough just as it ends still counts.
float Flick::Since(float start) const { return m_time_end > start ? m_time_end - start : m_frame_time; }
