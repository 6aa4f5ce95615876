#include "modes/career/career_list_transition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"

REGISTER_COMPONENT(CareerListTransition);

using platform::Task;

namespace {

constexpr float kBack = 1.70158f;

// The progress of a step: the frame's time over the duration, added up.
float Advance(float t, float duration) { return t + platform::Time::Delta() / std::max(duration, 1e-6f); }

}  // namespace

Ref<CareerListTransition> CareerListTransition::Attach(const Ref<Node>& game_obj) {
  if (!game_obj) return nullptr;
  return game_obj->GetOrAdd<CareerListTransition>();
}

Ref<CareerListTransition> CareerListTransition::Attach(const Ref<platform::Component>& component) {
  return component ? Attach(component->node()) : nullptr;
}

float CareerListTransition::EaseInQuad(float start, float end, float t) { return (end - start) * t * t + start; }
float CareerListTransition::EaseOutQuad(float start, float end, float t) {
  return -(end - start) * t * (t - 2) + start;
}
float CareerListTransition::EaseInQuint(float start, float end, float t) {
  return (end - start) * std::pow(t, 5.f) + start;
}
float CareerListTransition::EaseOutQuint(float start, float end, float t) {
  return (end - start) * (std::pow(t - 1, 5.f) + 1) + start;
}
float CareerListTransition::EaseInBack(float start, float end, float t) {
  return (end - start) * t * t * ((kBack + 1) * t - kBack) + start;
}
float CareerListTransition::EaseOutBack(float start, float end, float t) {
  const float u = t - 1;
  return (end - start) * (u * u * ((kBack + 1) * u + kBack) + 1) + start;
}
float CareerListTransition::Linear(float start, float end, float t) {
  return start + (end - start) * std::clamp(t, 0.f, 1.f);
}

void CareerListTransition::StartTransition(TransitionType transition_type, AccordionPivot pivot,
                                           std::function<void()> end_callback, float duration) {
  m_endCallback = std::move(end_callback);
  // A hidden piece cannot play its animation, and a component that was never shown hears nothing of its removal: so
  // the piece takes the place where the animation would leave it and its end comes at once, or no one waiting for it
  // (a list whose taps stay masked until a row has wiped in) would ever hear of it.
  if (!node()->IsActiveInTree()) {
    settle(transition_type, pivot);
    const std::function<void()> end = std::exchange(m_endCallback, nullptr);
    Remove();
    if (end) end();
    return;
  }
  m_playing = {transition_type, pivot};
  const bool with_fade =
      transition_type == TransitionType::ENTER_POPUP || transition_type == TransitionType::EXIT_POPUP ||
      ((transition_type == TransitionType::ENTER_ACCORDION || transition_type == TransitionType::EXIT_ACCORDION) &&
       pivot == AccordionPivot::MIDDLE);
  switch (transition_type) {
    case TransitionType::ENTER_ACCORDION:
    case TransitionType::EXIT_ACCORDION:
      StartTask(accordion(transition_type == TransitionType::ENTER_ACCORDION, pivot, duration));
      break;
    case TransitionType::ENTER_WIPE:
    case TransitionType::EXIT_WIPE:
    case TransitionType::ENTER_WIPE_BACK:
      StartTask(wipe(transition_type, duration));
      break;
    case TransitionType::ENTER_POPUP:
    case TransitionType::EXIT_POPUP:
      StartTask(popup(transition_type == TransitionType::ENTER_POPUP, duration));
      break;
    case TransitionType::ENTER_FADE:
    case TransitionType::EXIT_FADE:
      StartTask(fade(transition_type == TransitionType::ENTER_FADE, duration));
      return;
    default:
      return;
  }
  if (with_fade) {
    const bool fade_in =
        transition_type == TransitionType::ENTER_ACCORDION || transition_type == TransitionType::ENTER_POPUP;
    StartTask(fade(fade_in, duration));
  }
}

// Where each kind leaves the node. A fade leaves nothing behind: its node's opacity is its own again.
void CareerListTransition::settle(TransitionType type, AccordionPivot pivot) {
  const Ref<Node> self = node();
  const float y = self->anchored_position().y;
  Vec3 scale = self->local_scale();
  switch (type) {
    case TransitionType::ENTER_ACCORDION:
    case TransitionType::EXIT_ACCORDION: {
      const float w = self->size().x * (pivot == AccordionPivot::MIDDLE ? 0.5f : 1.f);
      const float target = type == TransitionType::ENTER_ACCORDION ? 1.f : 0.f;
      scale.x = target;
      self->SetLocalScale(scale);
      self->SetAnchoredPosition({w * target - w, y});
      return;
    }
    case TransitionType::ENTER_WIPE:
    case TransitionType::ENTER_WIPE_BACK:
      return self->SetAnchoredPosition({0, y});
    case TransitionType::EXIT_WIPE:
      return self->SetAnchoredPosition({self->size().x, y});
    case TransitionType::ENTER_POPUP:
    case TransitionType::EXIT_POPUP:
      scale.x = scale.y = type == TransitionType::ENTER_POPUP ? 1.f : 0.f;
      return self->SetLocalScale(scale);
    default:
      return;
  }
}

// A node that is hidden stops its animations for good: one hidden in the middle of this one would never end, and
// whoever waits for it (a list that keeps the map covered until its rows have come in) would wait for good. It ends at
// once.
void CareerListTransition::OnDisable() {
  if (!m_playing) return;
  const auto [type, pivot] = *std::exchange(m_playing, std::nullopt);
  settle(type, pivot);
  if (Get<platform::CanvasGroup>()) {
    endFade(type == TransitionType::ENTER_FADE || type == TransitionType::ENTER_POPUP ||
            type == TransitionType::ENTER_ACCORDION);
  }
  const std::function<void()> end = std::exchange(m_endCallback, nullptr);
  Remove();
  if (end) end();
}

void CareerListTransition::endFade(bool fade_in) {
  const Ref<platform::CanvasGroup> group = Get<platform::CanvasGroup>();
  if (!group) return;
  group->alpha = fade_in ? 1.f : 0.f;
  group->Remove();
}

void CareerListTransition::OnDestroy() {
  if (auto callback = std::exchange(m_endCallback, nullptr)) callback();
}

// Grows or shrinks the width; but for the right pivot, the node moves so that its named edge or centre stays.
Task CareerListTransition::accordion(bool is_enter, AccordionPivot pivot, float duration) {
  const Ref<Node> self = node();
  const float y = self->anchored_position().y;
  const bool is_move = pivot != AccordionPivot::RIGHT;
  const float w = self->size().x * (pivot == AccordionPivot::MIDDLE ? 0.5f : 1.f);
  const float start = is_enter ? 0.f : 1.f;
  const float target = 1.f - start;
  const auto curve = pivot != AccordionPivot::MIDDLE ? &Linear : (is_enter ? &EaseInQuad : &EaseOutQuad);
  for (float t = Advance(0, duration); t < 1; t = Advance(t, duration)) {
    const float s = curve(start, target, t);
    Vec3 scale = self->local_scale();
    scale.x = s;
    self->SetLocalScale(scale);
    if (is_move) self->SetAnchoredPosition({w * s - w, y});
    co_await platform::NextFrame();
  }
  settle(is_enter ? TransitionType::ENTER_ACCORDION : TransitionType::EXIT_ACCORDION, pivot);
  m_playing.reset();
  Remove();
}

Task CareerListTransition::wipe(TransitionType type, float duration) {
  const Ref<Node> self = node();
  const float y = self->anchored_position().y;
  const float w = self->size().x;
  const bool is_enter = type != TransitionType::EXIT_WIPE;
  const float start = is_enter ? w : 0.f;
  const float target = is_enter ? 0.f : w;
  const auto curve = type == TransitionType::ENTER_WIPE        ? &EaseOutQuint
                     : type == TransitionType::ENTER_WIPE_BACK ? &EaseOutBack
                                                               : &EaseOutQuad;
  for (float t = Advance(0, duration); t < 1; t = Advance(t, duration)) {
    self->SetAnchoredPosition({curve(start, target, t), y});
    co_await platform::NextFrame();
  }
  settle(type, AccordionPivot::RIGHT);
  m_playing.reset();
  Remove();
}

Task CareerListTransition::popup(bool is_enter, float duration) {
  const Ref<Node> self = node();
  const float start = is_enter ? 0.f : 1.f;
  const float target = 1.f - start;
  const auto curve = is_enter ? &EaseOutBack : &EaseInBack;
  const auto apply = [&self](float s) {
    Vec3 scale = self->local_scale();
    scale.x = scale.y = s;
    self->SetLocalScale(scale);
  };
  for (float t = Advance(0, duration); t < 1; t = Advance(t, duration)) {
    apply(curve(start, target, t));
    co_await platform::NextFrame();
  }
  settle(is_enter ? TransitionType::ENTER_POPUP : TransitionType::EXIT_POPUP, AccordionPivot::RIGHT);
  m_playing.reset();
  Remove();
}

// The node's group opacity, which is taken off again at the end: only the end callback keeps a faded node hidden.
Task CareerListTransition::fade(bool is_enter, float duration) {
  const Ref<Node> self = node();
  const Ref<platform::CanvasGroup> group = self->GetOrAdd<platform::CanvasGroup>();
  const float start = is_enter ? 0.f : 1.f;
  const float target = 1.f - start;
  for (float t = Advance(0, duration); t < 1; t = Advance(t, duration)) {
    group->alpha = Linear(start, target, t);
    co_await platform::NextFrame();
  }
  group->alpha = target;
  group->Remove();
  m_playing.reset();
  Remove();
}
