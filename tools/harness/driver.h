#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/input.h"
#include "tools/harness/screen_query.h"

namespace harness {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays whatever is in the world as a finger would, in virtual time, without a display:
//
//   harness::Driver driver;
//   driver.Stage("Gallery");
//   driver.Tap(Target::Text("Yes"));
//   driver.WaitFor(Target::Path("Dialog/Close"));
//
// Whatever aims at a target first waits for it to be there, free and at rest. Failures throw DriverError.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1 / 60.f;
  // Limits in virtual seconds.
  static constexpr float kAimLimit = 10;
  static constexpr float kWaitLimit = 60;
  // Where virtual time starts, as text and in Unix seconds.
  static constexpr char kStartTimeText[] = "2030-05-15 12:00:00";
  static constexpr int64_t kStartTime = 1905076800;

  // Switches to virtual time, unless that is running already.
  Driver();

  // Opens tests/assets/Stages/NAME.xml in place of the stage before it. Text keys are read straight from content/.
  Ref<Node> Stage(const std::string& name);
  void Resize(int width, int height);

  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the limit is reached first.
  bool StepUntil(const std::function<bool()>& condition, float limit);
  void WaitUntil(const std::function<bool()>& condition, const std::string& failure, float limit = kWaitLimit);
  void WaitFor(const Target& target, float limit = kWaitLimit);
  bool Shows(const Target& target) const { return !FindVisible(target).empty(); }

  void Tap(const Target& target);
  // At once, at a place of the target that the caller found, in screen pixels from the bottom left.
  void TapOn(const Target& target, Vec2 position);
  // At once, in screen pixels from the bottom left.
  void TapAt(Vec2 position);
  void Hold(const Target& target, float seconds = 1);
  void Drag(const Target& from, const Target& to);
  // In pixels, with y down as in a picture. The finger rests before it lifts; that of a swipe does not.
  void DragBy(const Target& from, Vec2 offset);
  void Swipe(const Target& from, Vec2 offset);
  // Turns the wheel over the target's scroll view until the target is wholly in view.
  void ScrollTo(const Target& target);
  // Into the field that is being edited.
  void Type(const std::string& text);
  void ClearText();
  void Press(platform::Key key);
  void Back() { Press(platform::Key::Back); }
  // Random taps, drags, text and back keys. Returns how many it made, fewer when the game closed itself. Throws when
  // nothing that can be touched changes for kStuckSeconds of play, as no player could leave such a screen, and when a
  // back key changes nothing where the header's return button could be pressed.
  int Monkey(int actions, uint64_t seed);
  static constexpr float kStuckSeconds = 300;
  // After a monkey: its longest stretch of play in which nothing that can be touched changed, with the scenes and the
  // actions that led there, and those made in it; "" when every stretch was shorter than kStillSecondsReported.
  std::string longest_still;
  static constexpr float kStillSecondsReported = 5;
  // How long the monkey waits for a back key to act where the header's return button is shown.
  static constexpr float kBackKeySeconds = 5;

  void Shot(const std::filesystem::path& file);

  // A frame's step as the wall clock timed it, the processor time of this thread in it and the time that it waited for
  // a processor, with the scenes shown after it and what the player was doing. The rest of the wall's time it slept:
  // on the disk, or on other threads.
  struct SlowFrame {
    double seconds = 0;
    double cpu_seconds = 0;
    double queued_seconds = 0;
    std::string scenes;
    std::string doing;
  };
  static constexpr size_t kSlowFramesKept = 5;
  // The slowest steps so far, slowest first. Drawing is timed only with draws_every_frame.
  const std::vector<SlowFrame>& slowest_frames() const { return slowest_frames_; }
  // Draws each frame whole, as a window would, where normally only the cameras' pictures are made that a picture may
  // need: slower, but frames are then timed as a player meets them.
  bool draws_every_frame = false;
  // Set by the caller before each action, for slowest_frames.
  std::string doing;
  // When above 0, every step that keeps this thread busy for longer is kept in frames_over, in the order played: on a
  // shared machine the wall clock says more of the others' work than of this.
  double keep_frames_over_seconds = 0;
  const std::vector<SlowFrame>& frames_over() const { return frames_over_; }

  // Called after every frame; it may throw.
  std::function<void()> after_frame;
  // Called just before each tap touches the screen, with where it touches and the rect of what it aims at (a small
  // square around a place given as such), in pixels from the bottom left.
  std::function<void(Vec2, platform::Rect)> before_tap;
  // Called after each of the monkey's actions; it may throw, and the monkey's report then names the actions before.
  std::function<void()> after_action;
  // Normally time stands still while the network or a worker is busy. With this it passes as it does on the wall.
  bool waits_in_real_time = false;
  // How many replies the server holds back now, each of which keeps one transfer busy; unset without a server.
  std::function<int()> replies_held;

 private:
  void AwaitWorkers() const;
  Vec2 Settle(const Target& target, AimFor purpose = AimFor::Press);
  void TouchAt(Vec2 position, float seconds);
  void Stroke(Vec2 from, Vec2 to, int frames, float rest_seconds);

  void Time(double seconds, double cpu_seconds, double queued_seconds);

  Ref<Node> stage_;
  int64_t frames_ = 0;
  std::vector<SlowFrame> slowest_frames_;
  std::vector<SlowFrame> frames_over_;
};

}  // namespace harness
