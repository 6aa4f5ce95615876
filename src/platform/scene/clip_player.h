#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/clip.h"

namespace platform {

struct ClipState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;
  float speed = 1;  // Negative plays backwards, from the end.
  float weight = 0;
  int layer = 0;
  bool playing = false;

  float NormalizedTime() const { return clip->length > 0 ? time / clip->length : 1; }
  void SetNormalizedTime(float fraction) { time = fraction * clip->length; }

 private:
  friend class ClipPlayer;
  float target_weight_ = 0;
  float fade_rate_ = 0;
  bool fresh_ = false;
  std::optional<BoundClip> bound_;
};

// Plays named clips on the tree below its node. A clip that does not loop stops at its end and leaves its last pose.
class ClipPlayer : public Component {
 public:
  MEMBER_ENUM(StopMode, SameLayer, All);

  std::string default_clip;
  bool auto_play = true;
  bool animate_in_fixed_step = false;

  // Replaces a clip of the same name.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
  // Null when there is no such clip.
  std::shared_ptr<ClipState> State(std::string_view name) const;
  std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
  const std::vector<std::shared_ptr<ClipState>>& states() const { return states_; }

  // Both are false when there is no such clip. A clip that is playing carries on. "" is the default clip.
  bool Play(std::string_view name = {}, StopMode mode = StopMode::SameLayer);
  bool CrossFade(std::string_view name, float seconds = 0.3f, StopMode mode = StopMode::SameLayer);
  // "" means every clip, or any.
  void Stop(std::string_view name = {});
  bool IsPlaying(std::string_view name = {}) const;
  // Advances by hand and poses the tree; 0 only poses it.
  void Advance(float seconds);
  // After the tree below has changed.
  void Rebind();

  void OnEnable() override;
  void OnFixedStep() override;
  void OnAnimate() override;
  void OnCopiedFrom(const Component& source) override;

 private:
  std::vector<std::shared_ptr<ClipState>> states_;

  COMPONENT(ClipPlayer, FIELDS(default_clip, auto_play, animate_in_fixed_step))
};

}  // namespace platform
