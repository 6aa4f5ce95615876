/*
 * Runs a state machine of clips on a node: an advance takes at most one due transition, moves the
 * clock of the present state and of one fading out, poses the nodes and then sends the events
 * passed. Every change of state goes through `Enter`, which keeps the old state for the fade.
 * Clips are bound to the tree when first needed and kept until `Rebind`, which has to follow a
 * change of controller because states are held by pointer.
 */
#include "platform/scene/animator.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/world.h"

namespace platform {

REGISTER_COMPONENT(Animator);

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Rebind() {
  bound_.clear();
  parameters_.clear();
  triggers_.clear();
  // The old state, now in `previous_`, may belong to a controller that is gone; the fade of 0
  // keeps it from being read.
  Enter(controller_ ? controller_->Find(controller_->default_state) : nullptr, 0);
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->Find(state); }

void Animator::Play(std::string_view state, std::optional<float> normalized_time) {
  if (!controller_) return;
  if (!HasState(state))
    return LogError("the animator " + controller_->name + " has no state '" + std::string(state) + "'");
  if (IsIn(state) && !normalized_time && NormalizedTime() < 1) return;
  Enter(controller_->Find(state), 0);
  // Comes after `Enter`, since `StateLength` measures the current state: 0.5 in a state of 2
  // seconds starts at 1 second.
  current_.time = normalized_time.value_or(0) * StateLength();
}

void Animator::CrossFade(std::string_view state, float seconds) {
  // Unlike `Play`, this restarts a state that is still playing. An unknown one goes to `Play` for
  // its error.
  HasState(state) ? Enter(controller_->Find(state), seconds) : Play(state);
}

const std::string& Animator::StateName() const {
  static const std::string none;
  return current_.state ? current_.state->name : controller_ ? controller_->default_state : none;
}

float Animator::StateLength() const {
  float length = 0;
  if (!current_.state || !node()) return length;
  for (const BoundClip& clip : Bound(*current_.state)) length = std::max(length, clip.clip().length);
  return length;
}

float Animator::NormalizedTime() const {
  const float length = StateLength();
  // A state without length counts as at its start until its first advance and as finished after
  // it, so an exit time of 1 works there too.
  return length > 0 ? current_.time / length : current_.fresh ? 0 : 1;
}

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }
void Animator::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
void Animator::SetFloat(std::string_view name, float value) { parameters_[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  // A trigger that is set reads as 1 and hides a parameter of the same name; an unknown name reads
  // as 0.
  return triggers_.contains(name) ? 1 : found == parameters_.end() ? 0 : found->second;
}

void Animator::Enter(const AnimatorController::State* state, float fade) {
  previous_ = std::exchange(current_, Playing{state});
  // With nothing to fade from there is no fade, so `IsInTransition` implies that `previous_.state`
  // is not null.
  fade_left_ = fade_seconds_ = previous_.state ? fade : 0;
}

bool Animator::Holds(const AnimatorController::Transition& transition) const {
  if (transition.from != "*" && !IsIn(transition.from)) return false;
  if (transition.exit && NormalizedTime() < *transition.exit) return false;
  // From "any state" only a trigger may start the present state again; a bool would do so every frame.
  const auto is_trigger = [&](const auto& condition) { return triggers_.contains(condition.parameter); };
  if (transition.from == "*" && IsIn(transition.to) && std::ranges::none_of(transition.conditions, is_trigger))
    return false;
  return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
    const float value = GetFloat(condition.parameter);
    if (condition.comparison == '<') return value < condition.value;
    if (condition.comparison == '>') return value > condition.value;
    // For '!' both sides must be false: a set trigger against 0 gives 1 == 0, false, which
    // matches.
    return (value == condition.value) == (condition.comparison == '=');
  });
}

// The first transition that holds wins, so their order is their priority. It uses up the triggers
// it names; others stay set.
void Animator::TakeTransition() {
  for (const AnimatorController::Transition& transition : controller_->transitions) {
    if (!Holds(transition)) continue;
    for (const auto& condition : transition.conditions) triggers_.erase(condition.parameter);
    return Enter(controller_->Find(transition.to), transition.fade);
  }
}

// All states are bound together, so that offsets count from where the nodes stood before any of them played.
const std::vector<BoundClip>& Animator::Bound(const AnimatorController::State& state) const {
  if (bound_.empty()) {
    for (const auto& each : controller_->states) bound_[&each].emplace_back(each.clip, node());
  }
  std::vector<BoundClip>& clips = bound_[&state];
  // A second clip means that the motion is bound already. One that was not found is looked for
  // again at the next call.
  if (state.motion.empty() || clips.size() > 1) return clips;
  const Ref<ClipPlayer> player = node()->GetInChildren<ClipPlayer>(Include::Inactive);
  const auto motion = state.motion_clip || !player ? state.motion_clip : player->Clip(state.motion);
  // In front, so that the state's own clip is applied after the motion.
  if (motion) clips.emplace(clips.begin(), motion, node());
  return clips;
}

void Animator::Advance(float seconds) {
  if (!controller_ || !node()) return;
  if (!current_.state) Enter(controller_->Find(controller_->default_state), 0);
  TakeTransition();
  seconds *= speed;
  // The absolute value lets a fade end when playing backwards too. At speed 2, a step of 0.05
  // takes 0.1 off the fade.
  fade_left_ = std::max(fade_left_ - std::abs(seconds), 0.f);
  if (IsInTransition()) {
    previous_.time += seconds * previous_.state->speed;
    // The old state is written in full first, and the new one is then blended over it. Its events
    // are not sent.
    for (const BoundClip& clip : Bound(*previous_.state)) clip.Apply(previous_.time, 1);
  }
  const Playing before = current_;
  current_ = {before.state, before.time + seconds * before.state->speed, false};
  const float time = current_.time;
  std::vector<ClipEvent> events;
  // With a length of 1, the step from 0.95 to 1.05 still writes the final pose, and the one from
  // 1.05 to 1.15 is skipped.
  for (const BoundClip& clip : Bound(*before.state)) {
    // A finished clip stops writing, which leaves the nodes to code and costs nothing.
    if (!clip.clip().loop && !before.fresh && !IsInTransition() && std::min(before.time, time) > clip.clip().length)
      continue;
    std::ranges::move(clip.EventsBetween(before.time, time, before.fresh), std::back_inserter(events));
    clip.Apply(time, IsInTransition() ? 1 - fade_left_ / fade_seconds_ : 1);
  }
  BoundClip::Send(events, node());
}

void Animator::OnFixedStep() {
  if (animate_in_fixed_step) Advance(Time::Delta());
}

void Animator::OnAnimate() {
  if (!animate_in_fixed_step) Advance(real_time ? Time::RealDelta() : Time::Delta());
}

void Animator::OnEnable() {
  if (controller_ && !current_.state) Enter(controller_->Find(controller_->default_state), 0);
}

void Animator::OnDisable() {
  // Only a node that went inactive forgets its state; disabling just the component keeps it.
  if (node()->IsActiveInTree()) return;
  triggers_.clear();
  parameters_.clear();
  Enter(nullptr, 0);
}

}  // namespace platform
