#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace MiniGame {

// A row of coloured parts with a cursor that sweeps to and fro; stopping it gives the grade of the part under it.
class HardChaserGauge : public platform::Component {
 public:
  static constexpr int kPatterns = 10;
  static constexpr int kParts = 18;
  static const std::array<std::array<int, kParts>, kPatterns> GaugeTypeParam;
  static const std::array<Color, 4> GaugePartsColor;

  void Reset();
  void SetGaugePattern(int no);
  void SetGaugeTime(float seconds);
  void StartGauge(int no);
  int StopGauge();
  void FadeSetting(bool fade_in);
  // The part under a cursor at x, from the gauge's centre: the last part at the right end.
  static int PartAt(float x, float part_width, int parts);

  void SetCursorX(float x);
  float HalfWidth() const { return m_GaugeSizeW * static_cast<float>(m_gaugePartsNum) / 2; }
  bool m_cursorMove = false;

  void OnStart() override;
  void OnStep() override;

  Ref<Node> eGauge;
  Ref<Node> eFlash;
  Ref<Node> eCursor;
  std::vector<Ref<platform::Image>> eGaugeParts;
  int eGaugePattern = 0;
  float eGaugeFrame = 60;
  float eFadeTimeSpan = 0.3f;

 private:
  void Measure();
  void SetAlpha(float alpha);

  float m_GaugeSizeW = 0;
  int m_gaugePartsNum = 0;
  int m_oldGaugePattern = -1;
  Vec3 m_cursorPos{0};
  float m_cursorMoveSec = 1;
  int m_cursorMoveDir = 0;
  bool m_fadeEndFlag = true;
  int m_fadeMode = 0;
  float m_fadeTime = 0;

  COMPONENT(HardChaserGauge, FIELDS(eGauge, eFlash, eCursor, eGaugeParts, eGaugePattern, eGaugeFrame, eFadeTimeSpan))
};

// The dribbler's stamina as a bar that drains smoothly to its value.
class HardChaserStamina : public platform::Component {
 public:
  void Reset();
  int SubStamina(int point);
  int GetStamina() const { return eStamina; }
  int Shown() const { return eStaminaDisp; }

  void OnStart() override;
  void OnStep() override;

  Ref<Node> eGauge;
  int eStaminaBase = 18;
  int eStamina = 18;
  int eStaminaDisp = 18;
  int eReducedCount = 1;

 private:
  void GaugeChange();

  float m_gauge_size = 0;

  COMPONENT(HardChaserStamina, FIELDS(eGauge, eStaminaBase, eReducedCount))
};

}  // namespace MiniGame

// A line on the canvas from the stamina panel to the chest of the chased footballer.
class HardChaserLineRender : public platform::Component {
 public:
  void OnLateStep() override;

  Ref<platform::Camera> eCamera;
  Ref<Node> eTarget;
  Ref<Node> eShowingParamImage;
  Ref<Node> e_CanvasRect;

 private:
  Ref<Node> m_chest;

  COMPONENT(HardChaserLineRender, FIELDS(eShowingParamImage, e_CanvasRect), OPTIONAL(eCamera, eTarget))
};
