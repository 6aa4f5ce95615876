#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

// The bookkeeping behind nodes and components: who is alive, and which calls they are due. For the scene layer only.
class Lifecycle {
 public:
  // Puts a node under a parent or, without one, among the roots of a scene. It wakes nothing.
  static void Link(std::shared_ptr<Node> node, Node* parent, int scene);
  static std::shared_ptr<Node> Unlink(Node& node);
  static const std::vector<std::shared_ptr<Node>>& Roots();
  // A copy that is not linked yet.
  static std::shared_ptr<Node> Copy(const Node& source);

  // Between the nodes of a template.
  static void MoveComponents(Node& from, Node& to);

  // Brings a tree, or a component, in line with whether it should be active now.
  static void Refresh(Node& node);
  static void Refresh(Component& component);
  static void Notify(Node* node, void (Component::*hook)());
  // Hears a tree that is in sight as it goes, switched off or destroyed, while it still is whole: what took presses
  // there can still be found (the UI's shades, which tell the input what went from in front of the screen).
  static inline void (*going)(Node& node) = nullptr;

  static void DestroyLater(const RefBase& object, float seconds);
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
  static void DestroyDue();
  static void DestroyEverything();

  static void RunStarts();
  static void RunPhase(void (Component::*hook)());

  // In task.cpp.
  static TaskHandle StartTask(Component& owner, Task task);
  static void ResumeTasks(Wait::For phase);
  // In scenes.cpp.
  static void StepSceneLoads();
  static void ForgetScenes();
  // In world.cpp.
  static void NoteSceneLoad();
  static double ScaledSeconds();
  static double RealSeconds();

 private:
  static void SpreadActivity(Node& node, bool parent_active, std::vector<Ref<Component>>& changed);
  static std::shared_ptr<Node> CopyShape(const Node& source, std::vector<std::pair<const Object*, Object*>>& copies);
  static void SetLive(Component& component, bool live);
  static void SendDestroy(Component& component);
  static void Retire(Component& component);
  static void Retire(Node& node);
};

}  // namespace platform
