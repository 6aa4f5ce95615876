/*
 * Plays named clips on a node and blends those that run together. CrossFade only sets target
 * weights and fade rates; Advance then moves times and weights, applies the clips by layer and
 * sends their events. Both work on the shared ClipState objects in states_, and a state whose clip
 * ends or fades out is stopped and rewound.
 */
#include "platform/scene/clip_player.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  // Adding under a name in use replaces the old state. The name is compared here before it is
  // moved below.
  std::erase_if(states_, [&](const auto& state) { return state->name == name; });
  ClipState& state = *states_.emplace_back(std::make_shared<ClipState>());
  state.name = std::move(name);
  state.clip = std::move(clip);
}

std::shared_ptr<ClipState> ClipPlayer::State(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &ClipState::name);
  return found == states_.end() ? nullptr : *found;
}

std::shared_ptr<const AnimationClip> ClipPlayer::Clip(std::string_view name) const {
  const auto state = State(name);
  return state ? state->clip : nullptr;
}

bool ClipPlayer::Play(std::string_view name, StopMode mode) { return CrossFade(name, 0, mode); }

bool ClipPlayer::CrossFade(std::string_view name, float seconds, StopMode mode) {
  const auto wanted = State(name.empty() ? default_clip : name);
  if (!wanted) return false;
  // A clip that is already playing is not rewound, only given its new weight.
  if (!wanted->playing) {
    // A time that was set beforehand is kept.
    if (wanted->time == 0 && wanted->speed < 0) wanted->time = wanted->clip->length;
    wanted->playing = wanted->fresh_ = true;
  }
  for (const auto& state : states_) {
    if (!state->playing || (state != wanted && mode == StopMode::SameLayer && state->layer != wanted->layer)) continue;
    state->target_weight_ = state == wanted ? 1 : 0;
    // Weight per second: a fade of 0.25 seconds gives 4, so a clip at 0.5 reaches 1 after 0.125
    // seconds. Without a fade the rate is 0, and the weight has to be set at once below.
    state->fade_rate_ = seconds > 0 ? 1 / seconds : 0;
    if (seconds <= 0) state->weight = state->target_weight_;
    if (seconds <= 0 && state != wanted) Stop(state->name);
  }
  return true;
}

// An empty name stops all. The binding is kept, so playing again needs no new search for nodes.
void ClipPlayer::Stop(std::string_view name) {
  for (const auto& state : states_) {
    if (!name.empty() && state->name != name) continue;
    state->playing = false;
    state->time = state->weight = 0;
  }
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(
      states_, [&](const auto& state) { return state->playing && (name.empty() || state->name == name); });
}

void ClipPlayer::Advance(float seconds) {
  std::vector<std::shared_ptr<ClipState>> playing;
  std::ranges::copy_if(states_, std::back_inserter(playing), &ClipState::playing);
  // Higher layers are applied later, over the lower ones; within a layer the order of adding
  // stays.
  std::ranges::stable_sort(playing, {}, &ClipState::layer);
  std::vector<ClipEvent> events;
  float total_weight = 0;
  for (const auto& state : playing) {
    if (!state->bound_) state->bound_.emplace(state->clip, node());
    const float before = state->time;
    state->time += seconds * state->speed;
    state->weight = MoveTowards(state->weight, state->target_weight_, seconds * state->fade_rate_);
    total_weight += state->weight;
    // A clip that fades in alone starts from the pose that the last one left.
    if (state->weight > 0)
      state->bound_->Apply(state->time, playing.size() == 1 ? state->weight : state->weight / total_weight);
    std::ranges::move(state->bound_->EventsBetween(before, state->time, std::exchange(state->fresh_, false)),
                      std::back_inserter(events));
    // Tested after the pose is applied, because Stop sets time and weight to 0 and the last pose
    // would be lost.
    const bool ended = !state->clip->loop && (state->speed < 0 ? state->time <= 0 : state->time >= state->clip->length);
    if (ended || (state->weight == 0 && state->target_weight_ == 0)) Stop(state->name);
  }
  // Sent after the loop, so that a handler that plays, stops or adds clips does not disturb the
  // step under way.
  BoundClip::Send(events, node());
}

// The next Advance looks up the nodes again and takes their places then as the base for Offset
// tracks.
void ClipPlayer::Rebind() {
  for (const auto& state : states_) state->bound_.reset();
}

void ClipPlayer::OnEnable() {
  if (auto_play && !IsPlaying()) Play();
}

// The flag lets just one of this and OnAnimate advance the clips, or they would run twice.
void ClipPlayer::OnFixedStep() {
  if (animate_in_fixed_step) Advance(Time::Delta());
}

void ClipPlayer::OnAnimate() {
  if (!animate_in_fixed_step) Advance(Time::Delta());
}

void ClipPlayer::OnCopiedFrom(const Component& source) {
  // The clips are shared but the states are new, since a state's binding belongs to the source's
  // own nodes.
  for (const auto& state : static_cast<const ClipPlayer&>(source).states_) AddClip(state->clip, state->name);
}

}  // namespace platform
