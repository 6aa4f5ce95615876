#pragma once

#include <string_view>

#include "platform/scene/component.h"

// A soft quad on the ground under a footballer or the ball. With real-time shadows, all of this does nothing.
class PlaneShadow : public platform::Component {
 public:
  static constexpr int RENDER_QUEUE_GEOMETRY = 2000;
  static constexpr int GROUND_RENDER_QUEUE = RENDER_QUEUE_GEOMETRY - 10;
  static constexpr std::string_view PREFAB_PATH = "Scene/CutScene/Prefab/PlaneShadow";
  static constexpr std::string_view BALL_SHADOW_NAME = "BallShadow";
  static constexpr float BALL_SCALE_FACTOR = 0.5f;
  static constexpr float DROP_COORD_Y = 0;

  static bool m_isUseHardShadow();
  static void changeLight();
  static void setReceiver(std::string_view name);
  static void setBallCaster(std::string_view name);
  static void setCaster(const Ref<Node>& player);
  static Ref<Node> loadPrefab();
  // Removes every shadow.
  static void terminate();

  void OnStart() override;
  // Late, so that it lies under where tweens and clips have put its caster in this frame.
  void OnLateStep() override;

 private:
  bool IsBallShadow() const { return node()->name == BALL_SHADOW_NAME; }

  static inline Ref<Node> sPlaneShadowPrefab;
  static inline Ref<Node> sBallTransform;

  Ref<Node> m_playerRoot;
};
