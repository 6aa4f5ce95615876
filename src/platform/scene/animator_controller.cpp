/*
 * Builds an `AnimatorController` from the text of an animator file. `Load` finds the file and
 * splits off the arguments, `Parse` lays these over the file's declared parameters, and the reader
 * walks the tags, putting parameters into attributes as it reads them. States and transitions
 * gather in one controller, whose state names are checked once all tags are read. Times in the
 * file are fractions of a state's length and are stored in seconds.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/base/resources.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/layout_source.h"

namespace platform {
namespace {

class ControllerReader {
 public:
  ControllerReader(Parameters parameters, const AnimatorController::ClipSource& clips)
      : parameters_(std::move(parameters)), clips_(clips) {}

  std::shared_ptr<AnimatorController> Read(const Tag& root, std::string_view file) {
    controller_->name = file;
    EachChild(root, [&](const Tag& tag) {
      if (tag.name == "state") return ReadState(tag);
      if (tag.name != "transition") tag.Fail("expected <state> or <transition>");
      AddTransition(tag, Get<std::string>(tag, "from", "*"), Get<std::string>(tag, "to"),
                    Get<std::optional<float>>(tag, "exit"));
    });
    if (controller_->states.empty()) root.Fail("an animator needs a state");
    // The first state is the default unless the file names another.
    controller_->default_state = Get(root, "default", controller_->states[0].name);
    RequireState(root, controller_->default_state);
    // Checked last, so that a transition may lead to a state further down. `Animator` enters these
    // targets without testing for null.
    for (const auto& transition : controller_->transitions) RequireState(root, transition.to);
    return controller_;
  }

 private:
  template <class T>
  static T Parsed(const Tag& tag, std::string_view text, T value = {}) {
    try {
      // Empty text, as from an attribute left out, keeps the given default. A parsing error is
      // reported through the tag, which tells where it is.
      if (!text.empty()) ValueOf(value).Parse(text);
    } catch (const std::exception& error) {
      tag.Fail(error.what());
    }
    return value;
  }

  template <class T>
  T Get(const Tag& tag, std::string_view attribute, T otherwise = {}) const {
    return Parsed(tag, parameters_.Substitute(tag[attribute]), std::move(otherwise));
  }

  template <class F>
  void EachChild(const Tag& parent, F use) const {
    for (const Tag& tag : parent.children) {
      // A tag left out here is not read at all, so its other attributes are not checked either.
      if ((tag["if"].empty() || parameters_.Holds(tag["if"])) && !parameters_.Holds(tag["unless"])) use(tag);
    }
  }

  void RequireState(const Tag& tag, const std::string& state) const {
    if (!controller_->Find(state)) tag.Fail(fmt::format("there is no state '{}'", state));
  }

  void ReadState(const Tag& tag) {
    // The state shares this clip as const, while it is filled through this pointer further down.
    const auto clip = std::make_shared<AnimationClip>();
    AnimatorController::State state{Get<std::string>(tag, "name"), clip, Get<std::string>(tag, "motion")};
    state.speed = Get(tag, "speed", 1.f);
    if (clips_ && !state.motion.empty()) state.motion_clip = clips_(state.motion);
    clip->name = state.name;
    // Read before the tracks and events, which scale their times by it. Without `seconds` or a
    // clip found by `clips_`, it is 0.
    clip->length = Get(tag, "seconds", state.motion_clip ? state.motion_clip->length : 0.f);
    clip->loop = Get<bool>(tag, "loop");
    EachChild(tag, [&](const Tag& child) {
      if (child.name == "track") return clip->tracks.push_back(ReadTrack(child, clip->length));
      if (child.name != "event") child.Fail("expected <track> or <event>");
      // An event without `at` comes at the end; 0.5 in a state of 2 seconds is at 1 second.
      ClipEvent event{Get(child, "at", 1.f) * clip->length, Get<std::string>(child, "call"),
                      Get<std::string>(child, "argument")};
      // An event whose `call` comes out empty is dropped, so a parameter can switch it off.
      if (!event.handler.empty()) clip->events.push_back(std::move(event));
    });
    // Leaves at the end of the state. The state's own `fade` and `when` apply to it, as they are
    // read from the same tag.
    if (const auto next = Get<std::string>(tag, "next"); !next.empty()) AddTransition(tag, state.name, next, 1.f);
    if (const auto trigger = Get<std::string>(tag, "trigger"); !trigger.empty()) {
      // Put in front, so triggers are tried before all other transitions, and a later state's
      // trigger before an earlier one's. It has no fade.
      controller_->transitions.insert(controller_->transitions.begin(), {"*", state.name, {{trigger, '!', 0}}});
    }
    // Moves the state away, so the uses of its name have to come before.
    controller_->states.push_back(std::move(state));
  }

  ClipTrack ReadTrack(const Tag& tag, float length) const {
    ClipTrack track{Get<std::string>(tag, "node"), TrackTarget::Field, Get<std::string>(tag, "field"),
                    Get(tag, "ease", Ease::Linear)};
    // A name with a dot is kept as a field; one without is read as one of the track targets.
    if (track.field.find('.') == track.field.npos) track.target = Get<TrackTarget>(tag, "field");
    // Keys give angles, so a rotation is kept as Euler angles.
    if (track.target == TrackTarget::Rotation) track.target = TrackTarget::Euler;
    // Being active has no values in between, so any other `ease` is overridden.
    if (track.target == TrackTarget::Active) track.ease = Ease::Step;
    if (const auto about = Get<std::string>(tag, "about"); !about.empty()) {
      if (about != "middle" && about != "pivot") tag.Fail("a track moves about its 'middle' or its 'pivot'");
      track.about_middle = about == "middle";
    }
    const std::string keys = Get<std::string>(tag, "keys");
    for (std::string_view rest = keys; !rest.empty();) {
      const std::string_view key = rest.substr(0, rest.find(';'));
      // Skips the semicolon as well; the last key may have none, hence the limit.
      rest.remove_prefix(std::min(key.size() + 1, rest.size()));
      const size_t colon = key.find(':');
      if (colon == key.npos) tag.Fail("a key is written 'time: value'");
      track.times.push_back(Parsed<float>(tag, key.substr(0, colon)) * length);
      track.values.push_back(ReadKey(tag, track.target, key.substr(colon + 1)));
    }
    return track;
  }

  static Vec4 ReadKey(const Tag& tag, TrackTarget target, std::string_view text) {
    const std::vector<std::string_view> words = SplitList(text);
    // A single word is tried as a colour first, whatever the target.
    if (const auto color = words.size() == 1 ? Color::Parse(words[0]) : std::nullopt) return color->ToVec4();
    // A lone angle turns about z.
    if (words.size() == 1 && target == TrackTarget::Euler) return {0, 0, Parsed<float>(tag, text), 0};
    if (words.size() == 1 && target == TrackTarget::Scale) return Parsed<Vec4>(tag, text);
    // Components not given stay neutral: the words 2 and 3 make (2, 3, 1, 1) for a scale and (2,
    // 3, 0, 0) otherwise. Words past the fourth are ignored.
    Vec4 value(target == TrackTarget::Scale ? 1 : 0);
    for (int i = 0; i < std::min<int>(4, std::ssize(words)); ++i) value[i] = Parsed<float>(tag, words[i]);
    return value;
  }

  void AddTransition(const Tag& tag, std::string from, std::string to, std::optional<float> exit) {
    AnimatorController::Transition transition{std::move(from), std::move(to), {}, exit, Get<float>(tag, "fade")};
    for (const std::string& word : Get<std::vector<std::string>>(tag, "when")) {
      // Starts at the second character, since a leading '!' negates the whole word.
      const size_t sign = word.find_first_of("!=<>", 1);
      if (sign != word.npos) {
        // The value follows the last sign, so 'lives!=3' gives the name 'lives', the comparison
        // '!' and 3.
        const float value = Parsed<float>(tag, word.substr(word.find_last_of("=<>") + 1));
        transition.conditions.push_back({word.substr(0, sign), word[sign], value});
      } else {
        // A bare 'open' becomes "open is not 0", which a set trigger meets too, and '!open'
        // becomes "open is 0".
        transition.conditions.push_back({word.substr(word.starts_with('!')), word.starts_with('!') ? '=' : '!', 0});
      }
    }
    controller_->transitions.push_back(std::move(transition));
  }

  const Parameters parameters_;
  // Only a reference, so the reader must not outlive the caller's function.
  const AnimatorController::ClipSource& clips_;
  std::shared_ptr<AnimatorController> controller_ = std::make_shared<AnimatorController>();
};

}  // namespace

// The first of several states with the same name is found. The pointer leads into `states`, which
// must not change while an `Animator` holds it.
const AnimatorController::State* AnimatorController::Find(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view xml, std::string_view file,
                                                              std::string_view arguments, const ClipSource& clips) {
  const Tag root = Tag::Parse(xml, file);
  Parameters parameters = Parameters::Declare(root["params"]);
  const Parameters given = Parameters::Declare(arguments);
  for (const auto& [name, value] : given.values()) {
    // Only declared parameters can be given, so a misspelt argument fails instead of being
    // ignored.
    if (!parameters.Has(name)) root.Fail(fmt::format("there is no parameter '{}'", name));
    parameters.Set(name, value);
  }
  return ControllerReader(std::move(parameters), clips).Read(root, file);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view path_and_arguments) {
  // Up to the first space: 'pop a=1' gives the path 'pop' and leaves ' a=1' as arguments. Without
  // a space it is all path.
  const std::string_view path = path_and_arguments.substr(0, path_and_arguments.find(' '));
  // The stock animators are tried first, so they win over a resource of the same name.
  for (const std::string& file : {fmt::format("theme/animators/{}.anim", path), fmt::format("{}.anim", path)}) {
    // No clip source is passed, so the animator looks for a motion's clip in the tree when it
    // plays.
    if (const auto xml = Resources::Read(file)) return Parse(*xml, file, path_and_arguments.substr(path.size()));
  }
  throw std::runtime_error(fmt::format("there is no animator '{}'", path));
}

}  // namespace platform
