/*
 * Reads a node's position, replaces one coordinate in a copy and writes the whole vector back, so
 * the other two stay as read. The local variants all pass through SetLocal, and the adding ones
 * hand it the present coordinate plus the offset.
 */
#pragma once

#include "platform/scene/node.h"

// Shortcuts that change one coordinate of a node's position.
class ExtensionTransform {
 public:
  static void SetPositionX(const Ref<Node>& node, float x) { node->SetPosition(With(node->Position(), 0, x)); }
  static void SetPositionY(const Ref<Node>& node, float y) { node->SetPosition(With(node->Position(), 1, y)); }
  static void SetPositionZ(const Ref<Node>& node, float z) { node->SetPosition(With(node->Position(), 2, z)); }
  static void SetLocalPositionX(const Ref<Node>& node, float x) { SetLocal(node, 0, x); }
  static void SetLocalPositionY(const Ref<Node>& node, float y) { SetLocal(node, 1, y); }
  static void SetLocalPositionZ(const Ref<Node>& node, float z) { SetLocal(node, 2, z); }
  // With a local x of 3, adding 2 sets it to 5.
  static void AddLocalPositionX(const Ref<Node>& node, float x) { SetLocal(node, 0, node->local_position().x + x); }
  static void AddLocalPositionY(const Ref<Node>& node, float y) { SetLocal(node, 1, node->local_position().y + y); }
  static void AddLocalPositionZ(const Ref<Node>& node, float z) { SetLocal(node, 2, node->local_position().z + z); }

 private:
  // Takes the vector by value, so the copy can be changed freely. The axis is 0 for x, 1 for y and
  // 2 for z.
  static Vec3 With(Vec3 position, int axis, float value) {
    position[axis] = value;
    return position;
  }
  static void SetLocal(const Ref<Node>& node, int axis, float value) {
    node->SetLocalPosition(With(node->local_position(), axis, value));
  }
};
