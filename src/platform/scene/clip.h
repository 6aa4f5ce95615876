#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/easing.h"
#include "platform/scene/driven_field.h"

namespace platform {

// What a track drives. Position is the anchored position of a UI node; Offset is added to where the node first stood;
// Rotation is a quaternion (x, y, z, w); Alpha is that of a canvas group, which is added when missing.
ENUM(TrackTarget, Position, Offset, Rotation, Euler, Scale, Size, Active, Alpha, Field);

struct ClipTrack {
  std::string node;  // A path below the animated node, or else the name of a descendant. Empty for the node itself.
  TrackTarget target = TrackTarget::Position;
  std::string field;  // "Component.field", for TrackTarget::Field.
  Ease ease = Ease::Linear;
  // A scale or a turn about the middle of the node's rectangle, not its pivot ("about=middle").
  bool about_middle = false;
  std::vector<float> times;  // Seconds, rising.
  std::vector<Vec4> values;

  Vec4 Sample(float time) const;
};

// Calls the handler of that name on the animated node's components or, when none has it, on the nearest node above.
struct ClipEvent {
  float time = 0;
  std::string handler;
  std::string argument;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

// A clip with its tracks resolved against one tree.
class BoundClip {
 public:
  BoundClip(std::shared_ptr<const AnimationClip> clip, const Ref<Node>& root);

  const AnimationClip& clip() const { return *clip_; }
  // Moves the tree `weight` of the way from its present pose to the clip's. `time` may run past the length.
  void Apply(float time, float weight) const;
  // The events that lie in (from, to], in either direction; `from` itself too when `first` is set.
  std::vector<ClipEvent> EventsBetween(float from, float to, bool first) const;
  static void Send(const std::vector<ClipEvent>& events, const Ref<Node>& root);

 private:
  struct Target {
    const ClipTrack* track;
    Ref<Node> node;
    DrivenField field;
    Vec3 rest{0};
  };

  static void Apply(const Target& target, Vec4 value, float weight);

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;
};

}  // namespace platform
