#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/clip.h"

namespace platform {

// States and the transitions between them, read from an ".anim" file (see docs/animation.md).
struct AnimatorController {
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::string
        motion;  // Played along with `clip`, taken from a ClipPlayer at or below the animator if not found here.
    std::shared_ptr<const AnimationClip> motion_clip;
    float speed = 1;
  };
  struct Condition {
    std::string parameter;
    char comparison;  // '=', '!', '<' or '>'
    float value;
  };
  struct Transition {
    std::string from;  // "*" for any state.
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exit;  // The normalised time that the state must have reached.
    float fade = 0;
  };
  using ClipSource = std::function<std::shared_ptr<const AnimationClip>(std::string_view motion)>;

  std::string name;
  std::string default_state;
  std::vector<State> states;
  std::vector<Transition> transitions;

  const State* Find(std::string_view state) const;

  // `arguments` is "name=value name=value" for the file's parameters. Both throw with the file and the reason.
  static std::shared_ptr<AnimatorController> Parse(std::string_view xml, std::string_view file,
                                                   std::string_view arguments = {}, const ClipSource& clips = nullptr);
  // "Resource/Path name=value ...", or a stock animator's name ("pop") in place of the path.
  static std::shared_ptr<AnimatorController> Load(std::string_view path_and_arguments);
};

template <>
struct TextValue<std::shared_ptr<AnimatorController>> {
  static std::shared_ptr<AnimatorController> Parse(std::string_view text) { return AnimatorController::Load(text); }
};

// A state machine of clips. It starts again from its default state whenever its node is activated, unless it was told
// to play something else first. While it is disabled it keeps its state and stands still.
class Animator : public Component {
 public:
  float speed = 1;
  bool real_time = false;
  // Advances in each physics step instead of once a frame, in step with the bodies that it moves.
  bool animate_in_fixed_step = false;

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);
  // Back to the default state with no parameters set, and resolves the tree again.
  void Rebind();

  bool HasState(std::string_view state) const;
  // Without a time, a state that is playing carries on. An unknown state is logged as an error.
  void Play(std::string_view state, std::optional<float> normalized_time = std::nullopt);
  void CrossFade(std::string_view state, float seconds);
  const std::string& StateName() const;
  bool IsIn(std::string_view state) const { return StateName() == state; }
  // Keeps counting past 1.
  float NormalizedTime() const;
  float StateLength() const;
  bool IsInTransition() const { return fade_left_ > 0; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // Takes due transitions, advances and poses the tree, also while disabled.
  void Advance(float seconds);

  void OnFixedStep() override;
  void OnAnimate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    const AnimatorController::State* state = nullptr;
    float time = 0;
    bool fresh = true;
  };

  void Enter(const AnimatorController::State* state, float fade);
  void TakeTransition();
  bool Holds(const AnimatorController::Transition& transition) const;
  const std::vector<BoundClip>& Bound(const AnimatorController::State& state) const;

  std::shared_ptr<AnimatorController> controller_;
  std::map<std::string, float, std::less<>> parameters_;
  std::set<std::string, std::less<>> triggers_;
  mutable std::map<const AnimatorController::State*, std::vector<BoundClip>> bound_;
  Playing current_;
  Playing previous_;
  float fade_seconds_ = 0;
  float fade_left_ = 0;

  COMPONENT(Animator, FIELDS(controller_, speed, real_time, animate_in_fixed_step))
};

}  // namespace platform
