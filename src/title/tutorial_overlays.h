#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// What both overlays do with their darkness: shown at once, or faded in or out a step each frame.
class TutorialFade {
 public:
  enum class FadeType { NONE, CLEAR, BLACK };
  static constexpr float FADEBLACK_VAL = 0.6f;
  static constexpr float FADESPEED = 0.05f;

  FadeType fade_type() const { return m_fadeType; }
  // Another darkness is set at once; the layer's own fades in from nothing, unless a fade is running.
  void StartAlphaFade(float alpha);
  // Fades in or out from the darkness that the layer has now.
  void SetAlphaFade(FadeType type);

 protected:
  virtual ~TutorialFade() = default;
  virtual float CurrentAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  void StepFade();

 private:
  FadeType m_fadeType = FadeType::NONE;
  float m_fadeAlpha = 0;
};

// A place on the overlay at the screen place of an object elsewhere, the same size.
Ref<Node> CopyOnto(const Ref<Node>& object, const Ref<Node>& parent);

// A dark layer with copies of the buttons that the player is meant to press.
class ButtonPanel : public platform::Component, public TutorialFade {
 public:
  Ref<Node> SetButton(const Ref<Node>& object, bool is_clear);
  // A player panel is copied by its own clone, with its footballer.
  Ref<Node> SetDragButton(const Ref<Node>& object, bool is_clear);
  Ref<Node> SetObject(const Ref<Node>& object, bool is_clear);
  void DeleteButton();
  void SetAlpha(float alpha) override;

  void OnWake() override;
  void OnStep() override { StepFade(); }

  Ref<Node> e_ParentObj;

 private:
  float CurrentAlpha() const override;
  Ref<platform::Image> PanelImage() const;

  COMPONENT(ButtonPanel, OPTIONAL(e_ParentObj))
};

// Four dark panels around one open rectangle.
class SpotSquare : public platform::Component, public TutorialFade {
 public:
  static constexpr int PANEL_INDEX_NUM = 4;
  static constexpr float SCREEN_WIDTH = 1600;
  static constexpr float SCREEN_HEIGHT = 1000;

  // Laid out on the next frame.
  void SetSpotPosition(int x, int y, int width, int height, bool is_clear);
  void SetSpotObject(const Ref<Node>& object, Vec2 scale, bool is_clear);
  // From the left edge of the left object to the right edge, or the left edge, of the right one.
  void SetSpotObject2Object(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale);
  void SetSpotLLObject2RLObject(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale);
  void SetSpotPanel();
  Ref<Node> SetObject(const Ref<Node>& object);
  void DeleteObject();
  void SetAlpha(float alpha) override;
  // The open rectangle: centre and size, y up from the screen's centre.
  platform::Rect Spot() const {
    return {e_Xpos - e_Width / 2.f, e_Ypos - e_Height / 2.f, float(e_Width), float(e_Height)};
  }

  void OnWake() override;
  void OnStep() override;

  Ref<Node> e_ParentObj;
  std::array<Ref<platform::Image>, PANEL_INDEX_NUM> e_Panel;
  bool e_DebugColor = false;

 private:
  float CurrentAlpha() const override;
  void SetSpot(Vec2 centre, Vec2 size, bool is_clear);
  void SetSpotBetween(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale, bool to_right_edge);
  Vec2 ScreenPlace(const Ref<Node>& object) const;

  int e_Xpos = 0, e_Ypos = 0, e_Width = 0, e_Height = 0;
  bool e_SetSizeFlag = false;
  bool e_SetClearFlag = false;
  bool m_ColorType = false;

  COMPONENT(SpotSquare, FIELDS(e_Panel), OPTIONAL(e_ParentObj, e_DebugColor))
};
