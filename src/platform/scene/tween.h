#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/easing.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

// A named smooth path through world points, placed in a scene.
class TweenPath : public Component {
 public:
  std::string path_name;
  std::vector<Vec3> points;

  // Among active nodes; the one that was made last wins.
  static Ref<TweenPath> Find(std::string_view name);

  COMPONENT(TweenPath, FIELDS(path_name, points))
};

// Move is the local position (of a UI node too), Anchored the anchored one, WorldMove the world one. ScaleBy
// multiplies. Tint and Alpha write the `color` or `alpha` field of the node's components; Value and ColorValue only
// report.
ENUM(TweenKind, Move, Anchored, WorldMove, MoveBy, Path, RotateTo, LocalRotateTo, RotateBy, ScaleTo, ScaleBy, Value,
     ColorValue, Tint, Alpha);
ENUM(TweenLoop, None, Restart, PingPong);

// What a tween does, as data that can be stored in a layout and copied.
struct TweenSettings {
  float seconds = 1;
  Ease ease = Ease::OutExpo;
  float delay = 0;
  TweenLoop loop = TweenLoop::None;
  float speed = 0;  // Units or degrees a second; when positive it replaces `seconds`.
  bool real_time = false;
  bool move_to_path = true;  // The path starts where the node is.
  bool orient_to_path = false;
  float look_time = -1;  // About how long turning takes; negative for the default.
  Ref<Node> look_target;
  std::string path;
  std::vector<Vec3> points;  // In place of a named path.
  TweenKind kind = TweenKind::Move;
  Vec4 from{0};  // Value and ColorValue only; the others start from what they find when the delay is over.
  Vec4 to{0};

  RECORD(TweenSettings,
         FIELDS(seconds, ease, delay, loop, speed, real_time, move_to_path, orient_to_path, look_time, path, points,
                kind, from, to),
         OPTIONAL(look_target))
};

// A running tween. It removes itself when it ends. Starting one ends, without its completion, a running tween on that
// node that drives the same thing.
//
//   Tween::Move(panel, {0, 40, 0}, {.seconds = 0.7f, .ease = Ease::OutQuad})->on_complete.Add(Bind(&Foo::OnMoved));
class Tween : public Component {
 public:
  TweenSettings settings;
  bool paused = false;
  Event<> on_complete;  // For a loop: at the end of each round.
  Event<float> on_value;
  Event<Color> on_color;

  static Ref<Tween> Start(const Ref<Node>& node, TweenSettings settings);
  static Ref<Tween> Start(const Ref<Node>& node, TweenKind kind, Vec3 to, TweenSettings settings);
  static Ref<Tween> Move(const Ref<Node>& node, Vec3 to, TweenSettings settings);
  static Ref<Tween> ScaleTo(const Ref<Node>& node, Vec3 to, TweenSettings settings);
  static Ref<Tween> ScaleBy(const Ref<Node>& node, Vec3 factor, TweenSettings settings);
  static Ref<Tween> Tint(const Ref<Node>& node, Color to, TweenSettings settings);
  static Ref<Tween> Alpha(const Ref<Node>& node, float to, TweenSettings settings);
  static Ref<Tween> Value(const Ref<Node>& node, float from, float to, TweenSettings settings,
                          std::function<void(float)> on_value);
  static Ref<Tween> ColorValue(const Ref<Node>& node, Color from, Color to, TweenSettings settings,
                               std::function<void(Color)> on_color);
  // Without their completions.
  static void StopAll(const Ref<Node>& node);
  static void SetPaused(const Ref<Node>& node, bool paused);

  void OnAnimate() override;

 private:
  void Begin();
  void BeginPath();
  void Apply(float progress);
  void Look(Vec3 point);
  void FinishRound();
  Vec4 Read() const;
  void Write(Vec4 value);
  Vec3 PathPoint(float progress) const;

  bool begun_ = false;
  bool backwards_ = false;
  float waited_ = 0;
  float elapsed_ = 0;
  float seconds_ = 0;
  Vec4 from_{0};
  Vec4 to_{0};
  Quat start_rotation_{1, 0, 0, 0};
  std::vector<Vec3> samples_;  // Of the path, evenly spaced.
};

// A tween stored in a layout: `<StoredTween kind="rotate-by" to="0 360 0 0" seconds="8" loop="restart"/>`.
class StoredTween : public Component, public TweenSettings {
 public:
  std::string tween_name;
  bool auto_play = true;
  Event<> on_complete;

  Ref<Tween> Play();
  void Stop();
  static Ref<StoredTween> Find(const Ref<Node>& node, std::string_view tween_name);

  void OnStart() override;

 private:
  Ref<Tween> running_;

  COMPONENT(StoredTween, FIELDS(tween_name, auto_play, on_complete), HANDLERS(Play, Stop))
};

}  // namespace platform
