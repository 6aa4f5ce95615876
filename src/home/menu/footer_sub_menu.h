#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AlphaAnimationHelper;
namespace platform {
class StoredTween;
struct Sprite;
}  // namespace platform

// A ribbon on a sub-menu's button, across which a light sweeps once it has appeared.
class FooterSubMenuBadge : public platform::Component {
 public:
  void Init();
  void SetText(const std::string& text);
  // Without a background colour only the icon and the text show.
  void SetView(const std::string& text, std::shared_ptr<platform::Sprite> icon, std::optional<Color> background);
  void Show(const std::optional<std::string>& text = {});

 private:
  void MeasureLight();
  void onCompleteTextAnimation();

  Ref<Node> e_LightObj, e_RectTransform;
  Ref<platform::StoredTween> e_BadgeLightTween;
  std::vector<Ref<platform::StoredTween>> e_ShowTween;
  Ref<platform::Text> e_Text;
  Ref<platform::Image> e_Background, e_Icon;
  float e_LightSpeed = 0;
  float e_DefaultWidth = 1;
  float e_LightMarginX = 0;
  float m_lightStartX = 0;

  COMPONENT(FooterSubMenuBadge,
            FIELDS(e_LightObj, e_RectTransform, e_BadgeLightTween, e_ShowTween, e_Text, e_Background, e_Icon,
                   e_LightSpeed, e_DefaultWidth, e_LightMarginX),
            HANDLERS(onCompleteTextAnimation))
};

// A panel of buttons that slides in above the footer.
class FooterSubMenu : public platform::Component {
 public:
  // An ease-out whose overshoot is folded back below the end.
  static float easingSubMenuIn(float start, float end, float value);

  Task Show();
  Task Hide();
  void ForceShow();
  void HideForce();
  void SetOnCloseSubMenu(std::function<void()> action) { m_onCloseAction = std::move(action); }
  bool IsAnimationRunning() const { return m_is_animation_running; }
  virtual void UpdateLockInfo();
  virtual void UpdateBadgeInfo() {}

  void OnWake() override { initBadge(); }
  void OnDisable() override { m_is_animation_running = false; }

 protected:
  void SetLit(size_t index, bool lit) { m_lit.at(index) = lit; }
  bool IsLit(size_t index) const { return m_lit.at(index); }
  void SetLocked(size_t index, bool locked) { e_LockObject.at(index)->SetActive(locked); }
  bool IsLocked(size_t index) const { return e_LockObject.at(index)->active(); }
  // Whether a lit badge on that button comes in with its animation after the slide, rather than at once.
  virtual bool IsFree(size_t index) const;
  // A lit badge on a free button appears after the slide; any other is there from the start.
  void showBadge();

  std::vector<Ref<platform::Button>> e_Buttons;
  std::vector<Ref<FooterSubMenuBadge>> m_badges;

 private:
  void initBadge();
  void showBadgeNoAnimation();
  void hideBadge();
  void MoveTo(float y);
  void OnClickClose();

  float e_StartY = 0;
  float e_EndY = 0;
  float e_AnimationTime = 0;
  float e_delay = 0;
  Ref<AlphaAnimationHelper> e_ShowAnimationHelper, e_HideAnimationHelper;
  Ref<platform::StoredTween> e_HideAnimationTween;
  Ref<platform::CanvasGroup> e_CanvasGroup;
  Ref<platform::Button> e_CloseButton;
  std::vector<Ref<Node>> e_LockObject;  // By button.
  Ref<Node> e_BadgeTemplate;            // A sub-menu without one has no badges.

  std::vector<bool> m_lit;
  bool m_is_animation_running = false;
  std::function<void()> m_onCloseAction;

  COMPONENT(FooterSubMenu,
            FIELDS(e_StartY, e_EndY, e_AnimationTime, e_delay, e_ShowAnimationHelper, e_HideAnimationHelper,
                   e_HideAnimationTween, e_CanvasGroup, e_CloseButton, e_Buttons, e_LockObject),
            OPTIONAL(e_BadgeTemplate), HANDLERS(OnClickClose))
};
