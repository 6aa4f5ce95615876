#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {
class Animator;
class Camera;
class Image;
}  // namespace platform

// Where a 3D point lies on a canvas, from the centre, for the camera that sees it.
Vec2 CanvasPositionOf(const Ref<Node>& object, const Ref<platform::Camera>& camera, Vec2 canvas_size);

// The just meet's timing ring: it shrinks over its time and passes through colour steps, one as each window opens.
class TargetRing : public platform::Component {
 public:
  struct ChangeInfo {
    Color eColor = Color::Clear();
    float eTime = 0;

    RECORD(ChangeInfo, FIELDS(eColor, eTime))
  };

  void StartTargetRing(const Ref<Node>& target, float time, const Ref<platform::Camera>& camera);
  void EndTargetRing();
  void SetChangeInfo(const std::vector<float>& timing);
  Color ImageColor() const;

  void OnWake() override;
  void OnStep() override;

  std::vector<ChangeInfo> eChangeInfo;
  bool eIsOverrideChangeInfo = true;
  float eLastColorChangeRate = 1;
  Ref<Node> eCanvasRect;
  Ref<platform::Image> eImage;
  // Shown while their step is the one reached, to name the window that is open.
  std::vector<Ref<Node>> eStepObjects;

 private:
  void ShowStep();
  void SetImageColor(const Color& color);
  int LastId() const { return eChangeInfo.empty() ? 0 : static_cast<int>(eChangeInfo.size()) - 1; }
  void Follow();
  void StepColor(float delta);

  Ref<Node> m_target;
  Ref<platform::Camera> m_targetCamera;
  int m_currentColor = 0;
  float m_time = 0;
  float m_pre_time = 0;
  float m_rate = 1;
  float m_elapsed = 0;
  bool m_running = false;
  Color m_blend_from = Color::Clear();
  float m_blend_time = 0;
  float m_blend_length = 0;

  COMPONENT(TargetRing, FIELDS(eChangeInfo, eIsOverrideChangeInfo, eLastColorChangeRate, eCanvasRect, eImage),
            OPTIONAL(eStepObjects))
};

// The free kick's touch area, kept over the ball.
class TouchRing : public platform::Component {
 public:
  void StartTouchRing(const Ref<Node>& ball, const Ref<platform::Camera>& camera);
  void EndTouchRing();
  void SetVisible(bool visible);
  void SetSize(Vec2 size);

  void OnLateStep() override;

  Ref<Node> e_CanvasRect;
  Ref<Node> e_Button;

 private:
  Ref<Node> m_ball;
  Ref<platform::Camera> m_ball_camera;

  COMPONENT(TouchRing, FIELDS(e_CanvasRect, e_Button))
};
