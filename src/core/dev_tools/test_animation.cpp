/*
 * Draws a panel that turns m_target and steps through the motions of AnimationId, either one by
 * one or from a paged grid. Both views choose through Select, which wraps the index and may call
 * Play. Play looks the motion up by its label in the player that OnWake found, and does nothing if
 * the player or the state is missing.
 */
#include "core/dev_tools/test_animation.h"

#include <algorithm>
#include <string>

#include "platform/base/format.h"
#include "platform/render/screen.h"
#include "platform/scene/clip_player.h"

using platform::Format;
using PlayerAvatar::AnimationId;

namespace {

constexpr float kGuiWidth = 640;
constexpr int kAnimations = static_cast<int>(AnimationId::Kind);
constexpr int kColumns = 3;
constexpr int kPerPage = 15;
// Rounds up, so that a partly filled last page counts: 31 motions would need (31 + 14) / 15 = 3
// pages.
constexpr int kPages = (kAnimations + kPerPage - 1) / kPerPage;

const std::string& ClipName(int index) { return platform::EnumLabel(static_cast<AnimationId>(index)); }

}  // namespace

REGISTER_COMPONENT(TestAnimation);

void TestAnimation::OnWake() {
  m_animation = m_target->GetInChildren<platform::ClipPlayer>();
  Select(static_cast<int>(m_animationId), false);
}

void TestAnimation::OnGui() {
  SetGuiScale(platform::Screen::Size().x / kGuiWidth);
  DrawRotation();
  Label({150, 20, 500, 100}, Format("{0} : {1}", m_index, ClipName(m_index)));
  if (m_drawAllAnimations) {
    DrawGrid();
  } else {
    DrawControls();
  }
}

void TestAnimation::DrawRotation() {
  float y = 10;
  for (int axis = 0; axis < 3; ++axis, y += 20) {
    Label({300, y, 300, 20}, Format("{0}:{1:0}", "xyz"[axis], m_rotate[axis]));
    m_rotate[axis] = Slider({340, y, 300, 20}, m_rotate[axis], -360, 360);
  }
  if (Button({340, y, 100, 50}, "Reset Rotate")) m_rotate = Vec3(0);
  // Only whole degrees reach the model, while m_rotate keeps the slider's fraction: 45.7 turns it
  // by 45.
  m_target->SetEuler(glm::trunc(m_rotate));
}

void TestAnimation::DrawControls() {
  m_isReverse = Toggle({0, 0, 400, 20}, m_isReverse, "is reverse");
  m_forceUpdate = Toggle({0, 20, 300, 20}, m_forceUpdate, "force update");
  // The arrows play the new motion only under "force update"; without it, "change" plays the one
  // chosen.
  if (Button({0, 50, 100, 50}, "◁")) Select(m_index - 1, m_forceUpdate);
  if (Button({100, 50, 100, 50}, "▷")) Select(m_index + 1, m_forceUpdate);
  if (Button({200, 50, 100, 50}, "change")) Play();
  if (Button({200, 150, 200, 50}, "Select Animations")) m_drawAllAnimations = true;
}

void TestAnimation::DrawGrid() {
  const int first = (m_page - 1) * kPerPage;
  for (int index = first; index < std::min(first + kPerPage, kAnimations); ++index) {
    const Vec2 cell((index - first) % kColumns, (index - first) / kColumns);
    if (Button({5 + 105 * cell.x, 80 + 35 * cell.y, 100, 35}, Format("{0}\n{1}", index, ClipName(index))))
      Select(index, true);
  }
  if (Button({5, 265, 100, 35}, "前")) m_page = m_page > 1 ? m_page - 1 : kPages;
  // Pages count from 1. On the last one the remainder is 0, so the next is page 1.
  if (Button({205, 265, 100, 35}, "次")) m_page = m_page % kPages + 1;
  Label({150, 267, 50, 35}, Format("{0} / {1}", m_page, kPages));
  if (Button({kGuiWidth - 105, 265, 100, 35}, "戻る")) m_drawAllAnimations = false;
}

void TestAnimation::Select(int index, bool play) {
  // Adding the count first lets a step back from 0 wrap: with 40 motions, -1 becomes 39 and 40
  // becomes 0.
  m_index = (index + kAnimations) % kAnimations;
  m_animationId = static_cast<AnimationId>(m_index);
  if (play) Play();
}

void TestAnimation::Play() {
  const auto state = m_animation ? m_animation->State(ClipName(m_index)) : nullptr;
  if (!state) return;
  state->speed = m_isReverse ? -1 : 1;
  m_animation->CrossFade(state->name);
}
