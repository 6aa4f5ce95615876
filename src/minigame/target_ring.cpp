/*
 * Drives two screen markers: a ring that shrinks onto a target while its colour moves through
 * timed steps, and a touch area held over a ball. StartTargetRing resets the ring's clocks and
 * scales its step times to the requested duration; from then on OnStep shrinks it, moves it and
 * hands the frame's delta to StepColor until EndTargetRing. The touch area is moved in OnLateStep
 * while both its ball and its camera are set. Both turn a world position into canvas units through
 * CanvasPositionOf.
 */
#include "minigame/target_ring.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

REGISTER_COMPONENT(TargetRing);
REGISTER_COMPONENT(TouchRing);

// Viewport coordinates have their middle at 0.5, hence the shift: a viewport point of (0.75, 0.5)
// on a 1334 by 750 canvas gives (333.5, 0). A missing object or camera gives the centre.
Vec2 CanvasPositionOf(const Ref<Node>& object, const Ref<platform::Camera>& camera, Vec2 canvas_size) {
  if (!object || !camera) return Vec2(0);
  const Vec3 viewport = camera->WorldToViewport(object->Position());
  return {(viewport.x - 0.5f) * canvas_size.x, (viewport.y - 0.5f) * canvas_size.y};
}

// TargetRing

void TargetRing::OnWake() {
  if (!eImage) {
    const Ref<Node> circle = node()->Find("Circle");
    eImage = circle ? circle->Get<platform::Image>() : node()->Get<platform::Image>();
  }
}

void TargetRing::StartTargetRing(const Ref<Node>& target, float time, const Ref<platform::Camera>& camera) {
  if (!target || eChangeInfo.empty()) return;
  m_target = target;
  m_targetCamera = camera;
  m_pre_time = 0;
  m_currentColor = 0;
  m_time = time;
  m_elapsed = 0;
  const float last = eChangeInfo.back().eTime;
  // Step times are relative, and the last one stands for the whole duration. With times 1, 2, 4
  // and a duration of 2 the rate is 0.5, so the ring's steps fall at 0.5, 1 and 2 seconds.
  m_rate = time > 0 && last > 0 ? time / last : 1;
  node()->SetActive(true);
  m_running = true;
  // The ring's animation lasts its time: it shrinks from twice its size to its size.
  node()->SetLocalScale(Vec3(2, 2, 1));
  SetImageColor(eChangeInfo[0].eColor);
  // Cleared before ShowStep, which would otherwise judge step 0 by the blend of an earlier run.
  m_blend_length = 0;
  ShowStep();
  Follow();
  StepColor(0);
}

void TargetRing::ShowStep() {
  for (const Ref<Node>& step : eStepObjects) {
    if (step) step->SetActive(false);
  }
  // A step counts as reached once its colour has blended in.
  const bool blended = m_blend_length <= 0 || m_blend_time >= m_blend_length;
  const int reached = blended ? m_currentColor : m_currentColor - 1;
  const auto index = static_cast<size_t>(reached);
  if (reached >= 0 && index < eStepObjects.size() && eStepObjects[index]) eStepObjects[index]->SetActive(true);
}

void TargetRing::EndTargetRing() {
  m_running = false;
  node()->SetActive(false);
}

void TargetRing::SetChangeInfo(const std::vector<float>& timing) {
  // Call it before StartTargetRing, which derives the rate from the last time. Surplus timings are
  // dropped, and steps beyond a shorter list keep their own times.
  if (timing.empty() || eChangeInfo.empty() || !eIsOverrideChangeInfo) return;
  for (size_t index = 0; index < std::min(timing.size(), eChangeInfo.size()); ++index)
    eChangeInfo[index].eTime = timing[index];
}

Color TargetRing::ImageColor() const { return eImage ? eImage->color : Color::Clear(); }

// A hollow ring shows nothing but its line, so the line takes the colour too.
void TargetRing::SetImageColor(const Color& color) {
  if (!eImage) return;
  eImage->color = color;
  if (eImage->hollow) eImage->border_color = color;
}

void TargetRing::Follow() {
  if (!m_target) return;
  if (m_targetCamera) {
    node()->SetAnchoredPosition(
        CanvasPositionOf(m_target, m_targetCamera, eCanvasRect ? eCanvasRect->size() : Vec2(1334, 750)));
  } else {
    // Without a camera the target's local position is copied as it is, so the two nodes must share
    // a parent space.
    node()->SetLocalPosition(m_target->local_position());
  }
}

// On the ring's clock the colour blends from step k - 1 to step k while that clock runs from step k - 2's time to step
// k - 1's; the frame's overshoot shortens the blend.
void TargetRing::StepColor(float delta) {
  if (m_blend_length > 0 && eImage) {
    m_blend_time = std::min(m_blend_time + delta, m_blend_length);
    const float fraction = m_blend_time / m_blend_length;
    SetImageColor(m_blend_from * (1 - fraction) + eChangeInfo[size_t(m_currentColor)].eColor * fraction);
    if (fraction >= 1) ShowStep();
  }
  const int last = LastId();
  // The last step has no successor, so the clock stops here while the blend above still runs to
  // its end.
  if (m_currentColor >= last) return;
  m_time -= delta;
  // m_time counts down. With times 1, 2, 4 and a duration of 2, the first change comes at 2
  // seconds left and the next at (4 - 1) * 0.5 = 1.5 seconds left.
  const float threshold = (eChangeInfo[size_t(last)].eTime - m_pre_time) * m_rate;
  if (m_time > threshold) return;
  float blend = (eChangeInfo[size_t(m_currentColor)].eTime - m_pre_time) * m_rate;
  if (m_currentColor + 1 == last) blend *= eLastColorChangeRate;
  m_pre_time = eChangeInfo[size_t(m_currentColor)].eTime;
  ++m_currentColor;
  m_blend_from = eImage ? eImage->color : Color::Clear();
  m_blend_time = 0;
  // The sum in brackets is 0 or negative here: a blend of 0.5 noticed 0.02 late lasts 0.48. One
  // call takes one step at most, so after a long frame the following frames catch up, and a blend
  // with no time left sets its colour at once.
  m_blend_length = std::max(blend + (m_time - threshold), 0.f);
  if (m_blend_length <= 0) SetImageColor(eChangeInfo[size_t(m_currentColor)].eColor);
  ShowStep();
}

void TargetRing::OnStep() {
  if (!m_running) return;
  const float delta = platform::Time::Delta();
  m_elapsed += delta;
  const float total = m_rate * (eChangeInfo.empty() ? 1 : eChangeInfo.back().eTime);
  const float shrink = total > 0 ? std::clamp(m_elapsed / total, 0.f, 1.f) : 1.f;
  node()->SetLocalScale(Vec3(2 - shrink, 2 - shrink, 1));
  Follow();
  StepColor(delta);
}

// TouchRing

void TouchRing::StartTouchRing(const Ref<Node>& ball, const Ref<platform::Camera>& camera) {
  m_ball = ball;
  m_ball_camera = camera;
}

void TouchRing::EndTouchRing() {
  // The node stays where it was last put; without a ball OnLateStep no longer moves it.
  m_ball = nullptr;
  m_ball_camera = nullptr;
}

void TouchRing::SetVisible(bool visible) {
  if (e_Button) e_Button->SetActive(visible);
}

void TouchRing::SetSize(Vec2 size) {
  if (e_Button) e_Button->SetSize(size);
}

void TouchRing::OnLateStep() {
  if (!m_ball_camera || !m_ball) return;
  const Vec2 place = CanvasPositionOf(m_ball, m_ball_camera, e_CanvasRect ? e_CanvasRect->size() : Vec2(1334, 750));
  node()->SetLocalPosition({place, 1});
}
