#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

// The frame's time, in seconds.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;

  static float Delta();  // Scaled; kFixedDelta during a fixed step.
  static float RealDelta();
  static float Now();  // Scaled, at the start of this frame.
  static float RealNow();
  static float SinceSceneLoad();
  static int64_t Frame();
  // The real time, in seconds, since the frame being stepped began: what it has cost so far. 0 between frames.
  static double SinceFrameStart();
  static float Scale();
  static void SetScale(float scale);
};

// All live nodes, and the frame that steps them.
class World {
 public:
  // One frame: posted work and scene loads; the Input phase; starts; fixed steps; steps; tasks; animators; late steps;
  // the Layout phase; `draw`; end-of-frame tasks; destruction.
  static void Step(float real_delta, const std::function<void()>& draw = nullptr);
  static void Pause(bool paused);
  static void Quit();   // Tells every component, then destroys everything.
  static void Reset();  // Destroys everything and starts the time again.

  // Where the engine's other layers take part in a frame. Physics follows each fixed step.
  enum class Phase { Input, Physics, Layout };
  static bool AddPhaseHook(Phase phase, void (*hook)());

  // Runs at the start of the next frame. Safe on any thread.
  static void Post(std::function<void()> work);

  // The roots of all scenes, in creation order. Templates are not among them.
  static std::vector<Ref<Node>> Roots();
  // An active node by name, or by a path that starts at any node ("/" first: at a root).
  static Ref<Node> Find(std::string_view path);
  static std::vector<Ref<Node>> FindAllNamed(std::string_view name, Include include = Include::ActiveOnly);
  template <class T>
  static Ref<T> Find(Include include = Include::ActiveOnly) {
    const std::vector<Component*> found = Collect(&Node::Is<T>, include, 1);
    return found.empty() ? nullptr : static_cast<T*>(found[0]);
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    return Node::Typed<T>(Collect(&Node::Is<T>, include, SIZE_MAX));
  }
  // Node::Send to the active node of that name. False when there is no such node or handler.
  static bool Send(std::string_view node_name, std::string_view handler, std::string_view argument = {});

 private:
  static std::vector<Component*> Collect(Node::Test test, Include include, size_t limit);
};

}  // namespace platform
