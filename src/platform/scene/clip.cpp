/*
 * Samples animation tracks and writes the results to the nodes of a tree. A BoundClip looks up its
 * nodes and fields once, when it is made; Apply then samples the tracks and blends their values
 * into the present pose. EventsBetween finds the events passed in a step of time, and Send
 * delivers them up the tree, so the caller decides when handlers run.
 */
#include "platform/scene/clip.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Tracks keep w last, while Quat is built with w first.
Quat AsQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

}  // namespace

// Needs at least one value, which BoundClip sees to. Times before the first key or past the last
// hold the end values. Of two keys at the same time the later counts from that time on: with times
// 0, 1, 1, 2, time 1 starts from the third value.
Vec4 ClipTrack::Sample(float time) const {
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0 || next >= values.size()) return next == 0 ? values.front() : values.back();
  const Vec4 from = values[next - 1];
  // A quaternion and its negative are the same rotation, so flipping the sign takes the shorter
  // way.
  const bool long_way_round = target == TrackTarget::Rotation && glm::dot(from, values[next]) < 0;
  const float t = Eased(ease, InverseLerp(times[next - 1], times[next], time));
  return glm::mix(from, long_way_round ? -values[next] : values[next], t);
}

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, const Ref<Node>& root) : clip_(std::move(clip)) {
  for (const ClipTrack& track : clip_->tracks) {
    Target target{&track, root->Find(track.node)};
    // "arm/hand" is searched for as "hand". Without a slash, rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole name.
    if (!target.node) target.node = root->FindDeep(track.node.substr(track.node.rfind('/') + 1));
    if (!target.node || track.values.empty()) continue;
    if (track.about_middle) target.node->SetMovesAboutMiddle(true, false);
    if (track.target == TrackTarget::Alpha) target.field = DrivenField::GroupAlpha(*target.node);
    if (track.target == TrackTarget::Field) {
      const size_t dot = track.field.rfind('.');
      target.field = DrivenField::Find(*target.node, track.field.substr(dot + 1),
                                       dot == track.field.npos ? "" : track.field.substr(0, dot));
    }
    // Offset tracks add to this, so a clip bound after the node has moved starts from the new
    // place.
    target.rest = Vec3(target.node->anchored_position(), target.node->local_position().z);
    targets_.push_back(target);
  }
}

void BoundClip::Apply(float time, float weight) const {
  if (clip_->loop && clip_->length > 0) time = Repeat(time, clip_->length);
  for (const Target& target : targets_) {
    if (target.node) Apply(target, target.track->Sample(time), weight);
  }
}

void BoundClip::Apply(const Target& target, Vec4 value, float weight) {
  Node& node = *target.node;
  // At full weight the wanted value is written as it is; at 0.25, going from 10 to 20 gives 12.5.
  // The weight applies to the pose that earlier clips have just written.
  const auto blended = [weight]<class T>(T now, T wanted) {
    return weight >= 1 ? wanted : glm::mix(now, wanted, weight);
  };
  switch (target.track->target) {
    case TrackTarget::Offset:
      value += Vec4(target.rest, 0);
      [[fallthrough]];
    case TrackTarget::Position:
      if (node.has_rect()) return node.SetAnchoredPosition(blended(node.anchored_position(), Vec2(value)));
      return node.SetLocalPosition(blended(node.local_position(), Vec3(value)));
    case TrackTarget::Rotation:
    case TrackTarget::Euler: {
      // Sample mixes quaternions linearly, which shortens them, so they are normalized before use.
      const Quat wanted = target.track->target == TrackTarget::Euler ? FromEuler(value) : glm::normalize(AsQuat(value));
      return node.SetLocalRotation(weight >= 1 ? wanted : glm::slerp(node.local_rotation(), wanted, weight));
    }
    case TrackTarget::Scale:
      return node.SetLocalScale(blended(node.local_scale(), Vec3(value)));
    case TrackTarget::Size:
      return node.SetSizeDelta(blended(node.size_delta(), Vec2(value)));
    case TrackTarget::Active:
      // On and off cannot be blended, so a clip of less than half weight leaves the node alone.
      if (weight >= 0.5f) node.SetActive(value.x >= 0.5f);
      return;
    case TrackTarget::Alpha:
    case TrackTarget::Field:
      if (target.field) target.field.Write(blended(target.field.Read(), value));
  }
}

std::vector<ClipEvent> BoundClip::EventsBetween(float from, float to, bool first) const {
  std::vector<ClipEvent> due;
  const float low = std::min(from, to), high = std::max(from, to);
  for (const ClipEvent& event : clip_->events) {
    float time = event.time;
    // Moves the event to its last repetition not after `high`. With length 2, an event at 0.5 and
    // a step from 3.9 to 4.6, floor(4.1 / 2) = 2 puts it at 4.5, which is due. An event is
    // reported at most once per call.
    if (clip_->loop && clip_->length > 0) time += std::floor((high - time) / clip_->length) * clip_->length;
    if (time >= low && time <= high && (first ? time >= 0 : time != from)) due.push_back(event);
  }
  return due;
}

void BoundClip::Send(const std::vector<ClipEvent>& events, const Ref<Node>& root) {
  for (const ClipEvent& event : events) {
    for (Ref<Node> node = root; node && !node->Send(event.handler, event.argument);) node = node->parent();
  }
}

}  // namespace platform
