/*
 * Keeps the state of a panel drawn anew on each OnGui call: the chosen motion, the rotation, the
 * toggles and the grid's page.
 */
#pragma once

#include "avatar/animation_id.h"
#include "platform/ui/debug_gui.h"

namespace platform {
class ClipPlayer;
}

// Turns a footballer's model and plays any of his motions.
class TestAnimation : public platform::DebugGui {
 public:
  void OnWake() override;
  void OnGui() override;

 private:
  void DrawRotation();
  void DrawControls();
  void DrawGrid();
  void Select(int index, bool play);
  void Play();

  Ref<Node> m_target;
  // OnWake takes the first motion from here; afterwards Select keeps it equal to m_index.
  PlayerAvatar::AnimationId m_animationId = PlayerAvatar::AnimationId::F_Stand;
  int m_index = 0;
  Ref<platform::ClipPlayer> m_animation;
  Vec3 m_rotate{0};
  bool m_forceUpdate = false;
  bool m_isReverse = false;
  bool m_drawAllAnimations = false;
  // Counts from 1, so the grid subtracts 1 to find its first motion.
  int m_page = 1;

  COMPONENT(TestAnimation, FIELDS(m_target, m_animationId, m_rotate, m_forceUpdate, m_isReverse, m_drawAllAnimations))
};
