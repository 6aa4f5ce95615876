/*
 * Animates a node's position, rotation, scale or colour, or just reports values, through a Tween
 * component added to that node. Begin, called at once or after the delay, removes rival tweens,
 * takes the start value from Read and works out the end value and the duration. Each OnAnimate
 * then turns elapsed time into progress, which Apply eases and blends and Write puts on the node
 * or hands to an event, until FinishRound removes the tween or starts another round. Read and
 * Write have to agree on the space and layout of the value for each kind. StoredTween keeps
 * settings from a layout and starts a Tween with a copy of them.
 */
#include "platform/scene/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/driven_field.h"
#include "platform/scene/world.h"

namespace platform {

REGISTER_COMPONENT(TweenPath);
REGISTER_COMPONENT(StoredTween);

namespace {

constexpr int kSamplesPerSegment = 24;
constexpr float kLookAhead = 0.02f;
constexpr float kDefaultLookTime = 0.25f;

enum class Drives { Nothing, Position, Rotation, Scale, Colour };

// Relies on the order of TweenKind, where kinds that drive the same thing stand together. A new
// kind has to go inside its group, or Begin will remove the wrong rivals.
Drives WhatItDrives(TweenKind kind) {
  if (kind <= TweenKind::Path) return Drives::Position;
  if (kind <= TweenKind::RotateBy) return Drives::Rotation;
  if (kind <= TweenKind::ScaleBy) return Drives::Scale;
  return kind <= TweenKind::ColorValue ? Drives::Nothing : Drives::Colour;
}

// A Catmull-Rom curve through the points, whose ends carry straight on.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Gives the missing neighbours at both ends by mirroring: for points at x = 0 and 10, at(-1) is
  // -10 and at(2) is 20. It needs two points; with a single one the loop below never calls it.
  const auto at = [&](int i) {
    return i < 0 ? 2.f * points[0] - points[1] : i > last ? 2.f * points[last] - points[last - 1] : points[i];
  };
  std::vector<Vec3> curve;
  for (int i = 0; i < last; ++i) {
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < kSamplesPerSegment; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSegment;
      // At t = 0 this is exactly b, so the curve passes through each point. Three points give 2 *
      // 24 samples and the last point, 49 in all.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// The same curve with its points equally far apart, so that progress is distance. Gives the length too.
std::vector<Vec3> EvenlySpaced(const std::vector<Vec3>& curve, float& length) {
  std::vector<float> distances = {0};
  for (size_t i = 1; i < curve.size(); ++i)
    distances.push_back(distances.back() + glm::distance(curve[i - 1], curve[i]));
  length = distances.back();
  std::vector<Vec3> even = {curve.front()};
  // `wanted` only grows, so `next` never has to go back. For a curve of length 10 with five points
  // the distances wanted are 2.5, 5, 7.5 and 10.
  for (size_t i = 1, next = 1; i < curve.size(); ++i) {
    const float wanted = length * static_cast<float>(i) / static_cast<float>(curve.size() - 1);
    while (next + 1 < curve.size() && distances[next] < wanted) ++next;
    even.push_back(glm::mix(curve[next - 1], curve[next], InverseLerp(distances[next - 1], distances[next], wanted)));
  }
  return even;
}

}  // namespace

Ref<TweenPath> TweenPath::Find(std::string_view name) {
  Ref<TweenPath> found;
  for (const Ref<TweenPath>& path : World::FindAll<TweenPath>()) {
    if (path->path_name == name) found = path;
  }
  return found;
}

Ref<Tween> Tween::Start(const Ref<Node>& node, TweenSettings settings) {
  const Ref<Tween> tween = node->Add<Tween>();
  tween->settings = std::move(settings);
  // Without a delay the start value is read and rivals are removed right here, not at the next
  // OnAnimate.
  if (tween->settings.delay <= 0) tween->Begin();
  return tween;
}

Ref<Tween> Tween::Start(const Ref<Node>& node, TweenKind kind, Vec3 to, TweenSettings settings) {
  settings.kind = kind;
  settings.to = Vec4(to, 0);
  return Start(node, std::move(settings));
}

Ref<Tween> Tween::Move(const Ref<Node>& node, Vec3 to, TweenSettings settings) {
  return Start(node, TweenKind::Move, to, std::move(settings));
}

Ref<Tween> Tween::ScaleTo(const Ref<Node>& node, Vec3 to, TweenSettings settings) {
  return Start(node, TweenKind::ScaleTo, to, std::move(settings));
}

Ref<Tween> Tween::ScaleBy(const Ref<Node>& node, Vec3 factor, TweenSettings settings) {
  return Start(node, TweenKind::ScaleBy, factor, std::move(settings));
}

Ref<Tween> Tween::Alpha(const Ref<Node>& node, float to, TweenSettings settings) {
  return Start(node, TweenKind::Alpha, Vec3(to), std::move(settings));
}

Ref<Tween> Tween::Tint(const Ref<Node>& node, Color to, TweenSettings settings) {
  settings.kind = TweenKind::Tint;
  settings.to = to.ToVec4();
  return Start(node, std::move(settings));
}

Ref<Tween> Tween::Value(const Ref<Node>& node, float from, float to, TweenSettings settings,
                        std::function<void(float)> on_value) {
  settings.from = Vec4(from, 0, 0, 0);
  const Ref<Tween> tween = Start(node, TweenKind::Value, {to, 0, 0}, std::move(settings));
  // Adding the listener after Start misses nothing, since Begin writes no value.
  tween->on_value.Add(std::move(on_value));
  return tween;
}

Ref<Tween> Tween::ColorValue(const Ref<Node>& node, Color from, Color to, TweenSettings settings,
                             std::function<void(Color)> on_color) {
  settings.kind = TweenKind::ColorValue;
  settings.from = from.ToVec4();
  settings.to = to.ToVec4();
  const Ref<Tween> tween = Start(node, std::move(settings));
  tween->on_color.Add(std::move(on_color));
  return tween;
}

void Tween::StopAll(const Ref<Node>& node) {
  if (!node) return;
  for (const Ref<Tween>& tween : node->GetAll<Tween>()) tween->RemoveNow();
}

void Tween::SetPaused(const Ref<Node>& node, bool paused) {
  for (const Ref<Tween>& tween : node->GetAll<Tween>()) tween->paused = paused;
}

void Tween::Begin() {
  begun_ = true;
  const Drives drives = WhatItDrives(settings.kind);
  // A tween still in its delay is left alone; it takes over when its own Begin runs. Value and
  // ColorValue drive nothing, so any number of them can run side by side.
  for (const Ref<Tween>& other : node()->GetAll<Tween>()) {
    if (other != this && other->begun_ && drives != Drives::Nothing && WhatItDrives(other->settings.kind) == drives)
      other->RemoveNow();
  }
  // RotateBy turns away from this rotation. It blends angles and not quaternions, so a `to` of 360
  // degrees is a full turn and not a standstill.
  start_rotation_ = node()->local_rotation();
  from_ = Read();
  to_ = settings.to;
  // Relative kinds become absolute here, which needs `from_` to be read already: MoveBy 5 from x =
  // 10 ends at 15, ScaleBy 2 from a scale of 3 ends at 6.
  if (settings.kind == TweenKind::MoveBy) to_ += from_;
  if (settings.kind == TweenKind::ScaleBy) to_ *= from_;
  if (settings.kind == TweenKind::RotateTo || settings.kind == TweenKind::LocalRotateTo) {
    // Moves the end angle to within the shortest turn from the start: from 350 to 10 becomes 350
    // to 370.
    for (int axis = 0; axis < 3; ++axis) to_[axis] = from_[axis] + DeltaAngle(from_[axis], to_[axis]);
  }
  // A distance of 20 at speed 5 takes 4 seconds. BeginPath replaces this with the length of the
  // curve.
  seconds_ = settings.speed > 0 ? glm::distance(Vec3(from_), Vec3(to_)) / settings.speed : settings.seconds;
  if (settings.kind == TweenKind::Path) BeginPath();
}

void Tween::BeginPath() {
  std::vector<Vec3> points = settings.points;
  if (const Ref<TweenPath> named = points.empty() ? TweenPath::Find(settings.path) : nullptr) points = named->points;
  if (points.empty()) LogError("there is no path '" + settings.path + "'");
  // The node's position also fills up a list that is too short. With no points at all it is the
  // only sample, and the node stays where it is.
  if (points.size() < 2 || (settings.move_to_path && points[0] != node()->Position()))
    points.insert(points.begin(), node()->Position());
  float length = 0;
  samples_ = EvenlySpaced(Smoothed(points), length);
  seconds_ = settings.speed > 0 ? length / settings.speed : settings.seconds;
}

Vec3 Tween::PathPoint(float progress) const {
  // With 49 samples, a progress of 0.51 gives place 24.48, which is 48% of the way from sample 24
  // to 25. Values outside 0 to 1 stop at the ends.
  const float place = Clamp01(progress) * static_cast<float>(samples_.size() - 1);
  const auto index = static_cast<size_t>(place);
  return glm::mix(samples_[index], samples_[std::min(index + 1, samples_.size() - 1)],
                  place - static_cast<float>(index));
}

Vec4 Tween::Read() const {
  Node& target = *node();
  const DrivenField color = DrivenField::Find(target, "color");
  switch (settings.kind) {
    case TweenKind::Move:
    case TweenKind::MoveBy:
      return {target.local_position(), 0};
    case TweenKind::Anchored:
      return {target.anchored_position(), 0, 0};
    case TweenKind::WorldMove:
      return {target.Position(), 0};
    case TweenKind::RotateTo:
      return {target.Euler(), 0};
    case TweenKind::LocalRotateTo:
      return {target.LocalEuler(), 0};
    case TweenKind::ScaleTo:
    case TweenKind::ScaleBy:
      return {target.local_scale(), 0};
    case TweenKind::Tint:
      return color ? color.Read() : Vec4(1);
    case TweenKind::Alpha:
      // The alpha is spread over all four parts; Write uses only x.
      return color && !DrivenField::Find(target, "alpha") ? Vec4(color.Read().a)
                                                          : DrivenField::GroupAlpha(target).Read();
    default:
      // For Value and ColorValue this is the caller's start. RotateBy comes here too and treats it
      // as an offset from `start_rotation_`.
      return settings.from;
  }
}

void Tween::Write(Vec4 value) {
  Node& target = *node();
  switch (settings.kind) {
    case TweenKind::Anchored:
      return target.SetAnchoredPosition(value);
    case TweenKind::WorldMove:
    case TweenKind::Path:
      return target.SetPosition(value);
    case TweenKind::RotateTo:
      return target.SetEuler(value);
    case TweenKind::LocalRotateTo:
      return target.SetLocalEuler(value);
    case TweenKind::RotateBy:
      return target.SetLocalRotation(start_rotation_ * FromEuler(value));
    case TweenKind::ScaleTo:
    case TweenKind::ScaleBy:
      return target.SetLocalScale(value);
    case TweenKind::Value:
      return on_value.Invoke(value.x);
    case TweenKind::ColorValue:
      return on_color.Invoke({value.r, value.g, value.b, value.a});
    case TweenKind::Tint:
    case TweenKind::Alpha:
      // An alpha field goes before the colour's own alpha. When only the colour is there, its red,
      // green and blue are read again and kept; with neither field nothing is written.
      if (const DrivenField alpha = DrivenField::Find(target, "alpha"); alpha && settings.kind == TweenKind::Alpha) {
        alpha.Write({value.x, 0, 0, 0});
      } else if (const DrivenField color = DrivenField::Find(target, "color")) {
        color.Write(settings.kind == TweenKind::Tint ? value : Vec4(Vec3(color.Read()), value.x));
      }
      return;
    default:
      return target.SetLocalPosition(value);
  }
}

void Tween::Look(Vec3 point) {
  const Vec3 direction = point - node()->Position();
  // Too short to give a direction, as at the end of a path, where the point ahead is the node's
  // own place.
  if (glm::length(direction) < 1e-4f) return;
  const float seconds = settings.look_time < 0 ? kDefaultLookTime : settings.look_time;
  // Closes a share of the remaining angle that depends on the time passed, so the turn does not
  // depend on the frame rate. At 60 frames a second and 0.25 seconds the share is about 23%, and
  // after 0.25 seconds some 98% of the turn is done.
  const float share = seconds > 0 ? 1 - std::exp(-4 * Time::Delta() / seconds) : 1;
  node()->SetRotation(glm::slerp(node()->Rotation(), LookRotation(direction), share));
}

void Tween::Apply(float progress) {
  // The ends are exact, although some curves only come close to them.
  const float t = progress <= 0 || progress >= 1 ? Clamp01(progress) : Eased(settings.ease, progress);
  const bool on_path = settings.kind == TweenKind::Path;
  Write(on_path ? Vec4(PathPoint(t), 0) : glm::mix(from_, to_, t));
  // Write can run listeners, and one of them may have removed this tween.
  if (IsDestroyed()) return;
  if (settings.look_target) {
    Look(settings.look_target->Position());
  } else if (settings.orient_to_path && WhatItDrives(settings.kind) == Drives::Position) {
    Look(on_path ? PathPoint(t + kLookAhead) : node()->Position() + Vec3(to_ - from_));
  }
}

void Tween::OnAnimate() {
  if (paused) return;
  const float delta = settings.real_time ? Time::RealDelta() : Time::Delta();
  // The call that uses up the delay still moves nothing: with a delay of 0.1 and frames of 0.04
  // seconds, three calls wait and the fourth begins.
  if (waited_ < settings.delay) {
    waited_ += delta;
    return;
  }
  if (!begun_) Begin();
  elapsed_ += delta;
  const float progress = seconds_ > 0 ? elapsed_ / seconds_ : 1;
  Apply(backwards_ ? 1 - progress : progress);
  if (progress >= 1 && !IsDestroyed()) FinishRound();
}

void Tween::FinishRound() {
  // Copied and invoked last, because the tween may be removed by then, and a listener may remove
  // it or start another one on the node.
  const Event<> completion = on_complete;
  waited_ = 0;
  // The time beyond the end goes into the next round, so loops do not drift: 1.05 of 1 second
  // leaves 0.05. With a delay each round waits again and starts from 0. Begin is not repeated, so
  // the ends stay the same.
  elapsed_ = seconds_ > 0 && settings.delay <= 0 ? Repeat(elapsed_, seconds_) : 0;
  if (settings.loop == TweenLoop::PingPong) backwards_ = !backwards_;
  if (settings.loop == TweenLoop::None) RemoveNow();
  completion.Invoke();
}

Ref<Tween> StoredTween::Play() {
  // Keeps at most one tween running for each stored one.
  Stop();
  running_ = Tween::Start(node(), *this);
  running_->on_complete = on_complete;
  return running_;
}

void StoredTween::Stop() {
  if (running_) running_->RemoveNow();
}

Ref<StoredTween> StoredTween::Find(const Ref<Node>& node, std::string_view tween_name) {
  for (const Ref<StoredTween>& stored : node->GetAll<StoredTween>()) {
    if (stored->tween_name == tween_name) return stored;
  }
  return nullptr;
}

void StoredTween::OnStart() {
  if (auto_play) Play();
}

}  // namespace platform
