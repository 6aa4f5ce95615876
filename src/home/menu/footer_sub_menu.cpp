#include "home/menu/footer_sub_menu.h"

#include "core/sound.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "title/tutorial_manager.h"
#include "ui/controls/alpha_animation_helper.h"

REGISTER_COMPONENT(FooterSubMenuBadge);

using platform::Tween;

void FooterSubMenuBadge::Init() {
  node()->FillParent();
  node()->SetActive(false);
}

void FooterSubMenuBadge::SetText(const std::string& text) {
  e_Text->SetText(text);
  e_Text->node()->SetActive(!text.empty());
}

void FooterSubMenuBadge::SetView(const std::string& text, std::shared_ptr<platform::Sprite> icon,
                                 std::optional<Color> background) {
  SetText(text);
  e_Icon->node()->SetActive(icon != nullptr);
  e_Icon->sprite = std::move(icon);
  e_Background->color = background.value_or(e_Background->color.WithAlpha(0));
}

void FooterSubMenuBadge::Show(const std::optional<std::string>& text) {
  if (text) SetText(*text);
  node()->SetActive(true);
  e_LightObj->SetActive(false);
  e_RectTransform->SetLocalScale(Vec3(0));
  for (const auto& tween : e_ShowTween) tween->Play();
}

// The light starts just past the ribbon's left end, scaled with the ribbon, and moves for its tween's time at its
// speed. It is drawn as tall as the ribbon, so its width counts at that height. The ribbon is as wide as its text, so
// the light's way is measured only once the text has come in.
void FooterSubMenuBadge::MeasureLight() {
  const Vec2 badge = e_RectTransform->size();
  const Vec2 light = e_LightObj->size();
  const float scale = badge.x / e_DefaultWidth;
  m_lightStartX = scale * e_LightMarginX + badge.x / 2 + (light.x * badge.y / light.y) / 2;
  e_BadgeLightTween->to.x = m_lightStartX + scale * e_BadgeLightTween->seconds * e_LightSpeed;
}

// A ribbon without its colour is only its icon and text: a light cut to its unseen outline would pass behind them as
// a piece of a grey disc, so it crosses only a ribbon that is drawn.
void FooterSubMenuBadge::onCompleteTextAnimation() {
  if (e_Background->color.a <= 0) return;
  MeasureLight();
  e_LightObj->SetAnchoredPosition({m_lightStartX, 0});
  e_LightObj->SetActive(true);
  e_BadgeLightTween->Play();
}

float FooterSubMenu::easingSubMenuIn(float start, float end, float value) {
  const float v = value - 1;
  const float eased = v * v * (2.3f * v + 1.3f) + 1;
  return start + (end - start) * (eased <= 1 ? eased : 2 - eased);
}

void FooterSubMenu::initBadge() {
  if (!e_BadgeTemplate) return;
  for (const auto& button : e_Buttons) {
    m_badges.push_back(e_BadgeTemplate->Clone(button->node())->Get<FooterSubMenuBadge>());
    m_badges.back()->Init();
  }
  m_lit.resize(m_badges.size());
}

void FooterSubMenu::MoveTo(float y) { node()->SetAnchoredPosition({node()->anchored_position().x, y}); }

Task FooterSubMenu::Show() {
  m_is_animation_running = true;
  node()->SetActive(true);
  e_CanvasGroup->alpha = 0;
  e_ShowAnimationHelper->Play();
  MoveTo(e_StartY);
  showBadgeNoAnimation();
  co_await platform::Seconds(e_delay);
  for (float elapsed = 0; elapsed < e_AnimationTime; elapsed += platform::Time::Delta()) {
    MoveTo(easingSubMenuIn(e_StartY, e_EndY, elapsed / e_AnimationTime));
    co_await platform::NextFrame();
  }
  MoveTo(e_EndY);
  co_await platform::Until([this] { return !Get<Tween>(); });
  showBadge();
  m_is_animation_running = false;
}

Task FooterSubMenu::Hide() {
  m_is_animation_running = true;
  e_HideAnimationHelper->Play();
  e_HideAnimationTween->Play();
  co_await platform::Until([this] { return !Get<Tween>(); });
  HideForce();
}

void FooterSubMenu::ForceShow() {
  node()->SetActive(true);
  MoveTo(e_EndY);
  showBadgeNoAnimation();
  showBadge();
}

void FooterSubMenu::HideForce() {
  Tween::StopAll(node());
  hideBadge();
  e_CanvasGroup->alpha = 1;
  m_is_animation_running = false;
  node()->SetActive(false);
}

void FooterSubMenu::OnClickClose() {
  if (m_is_animation_running) return;
  Sound::PlayCancelSE();
  StartTask(Hide());
  if (m_onCloseAction) m_onCloseAction();
}

void FooterSubMenu::UpdateLockInfo() {
  e_CloseButton->SetInteractable(!TutorialManager::GetInstance()->IsButtonDisable());
}

bool FooterSubMenu::IsFree(size_t index) const { return !IsLocked(index) && e_Buttons.at(index)->interactable(); }

void FooterSubMenu::showBadgeNoAnimation() {
  for (size_t i = 0; i < m_badges.size(); ++i) m_badges[i]->node()->SetActive(m_lit[i] && !IsFree(i));
}

void FooterSubMenu::showBadge() {
  for (size_t i = 0; i < m_badges.size(); ++i) {
    if (m_lit[i] && IsFree(i)) m_badges[i]->Show();
  }
}

void FooterSubMenu::hideBadge() {
  for (const auto& badge : m_badges) badge->node()->SetActive(false);
}
