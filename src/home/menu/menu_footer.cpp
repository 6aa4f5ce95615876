/*
 * Folds and unfolds the footer's panel and turns a press on one of its entries into a highlight
 * and a click. One image follows the finger while is_tap holds; on release it cross-fades into a
 * second image that marks the selection, and the entry goes to MenuCommon, which opens a sub-menu
 * or changes scene. MenuCommon calls back to open, close or unmark the panel at once. Locks,
 * shades and the tutorial's table decide which entries respond and how bright they look.
 */
#include "home/menu/menu_footer.h"

#include <algorithm>
#include <utility>

#include "core/sound.h"
#include "home/menu/footer_badges.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/scrim.h"
#include "title/tutorial_manager.h"
#include "ui/controls/alpha_animation_helper.h"

REGISTER_COMPONENT(MenuFooter);

namespace {

using platform::Tween;

// Both are positions in the tutorial's table of blocked buttons, where 0 means free; the footer's
// entries follow one another from kFirstEntry.
constexpr auto kMenuButton = static_cast<size_t>(TutorialManager::TopButtons::MENU);
constexpr auto kFirstEntry = static_cast<size_t>(TutorialManager::TopButtons::TOPMENU);
constexpr float kCrossFadeSeconds = 0.2f;

}  // namespace

void MenuFooter::OnWake() { e_OnSelectedImage->node()->SetActive(false); }

void MenuFooter::OnClickMenu() {
  // ToggleMenu tests these again for callers that come without a tap; here they keep a refused tap
  // from playing a sound.
  if (IsAnimationRunning() || (m_isOpen && TutorialManager::GetInstance()->IsButtonDisable())) return;
  m_isOpen ? Sound::PlayCancelSE() : Sound::PlayDecideSE();
  ToggleMenu();
}

void MenuFooter::ToggleMenu() {
  if (IsAnimationRunning() || !node()->IsActiveInTree()) return;
  if (m_isOpen && TutorialManager::GetInstance()->IsButtonDisable()) return;
  // A toggle replaces whatever a lock had remembered, so a later unlock does not reopen the panel
  // against it.
  m_openBeforeLock = false;
  // An entry's menu belongs to the footer and folds with it, where it stayed open over the screen without its footer.
  if (m_isOpen && MenuCommon::IsInstance() && MenuCommon::Instance()->IsFooterMenuOpen())
    MenuCommon::Instance()->CloseCurrentFooterSubMenu();
  // The flag flips before the animation starts, so it tells where the panel is heading and not
  // what is in sight yet.
  m_isOpen = !m_isOpen;
  m_animation = StartTask(m_isOpen ? PlayOpen() : PlayClose());
}

Task MenuFooter::PlayOpen() {
  const Ref<Node> panel = e_AnimationObjTransform;
  panel->SetActive(true);
  e_OnSelectedImage->node()->SetActive(false);
  panel->SetLocalScale({1, 0, 1});
  const Ref<Tween> tween = platform::StoredTween::Find(panel, e_OpenTween)->Play();
  // The tween's reference turns null once it ends, so the wait finishes even if the scale never
  // gets to the threshold.
  co_await platform::While([&] { return tween && panel->local_scale().y < MENU_BUTTON_VISIBLE_THRESHOLD; });
  e_button_image->alpha = 0;
  co_await platform::Until([&] { return !tween; });
}

Task MenuFooter::PlayClose() {
  const Ref<Node> panel = e_AnimationObjTransform;
  const Ref<Tween> tween = platform::StoredTween::Find(panel, e_CloseTween)->Play();
  // The mirror of PlayOpen: the button's picture returns once the panel has shrunk below the
  // threshold, while the panel itself stays active until the tween is over.
  co_await platform::While([&] { return tween && panel->local_scale().y >= MENU_BUTTON_VISIBLE_THRESHOLD; });
  e_button_image->alpha = 1;
  co_await platform::Until([&] { return !tween; });
  panel->SetActive(false);
}

void MenuFooter::OpenMenu(FOOTER_MENUS selected) {
  // Stops a fold still under way, whose last step would otherwise deactivate the panel just
  // opened.
  CloseMenu();
  m_isOpen = true;
  e_button_image->alpha = 0;
  e_AnimationObjTransform->SetLocalScale(Vec3(1));
  e_AnimationObjTransform->SetActive(true);
  if (selected != FOOTER_MENUS::COMMUNITY) return Highlight(e_OnSelectedImage, selected);
  // The community entry's highlight stays where it last was.
  m_fadeOut.Stop();
  Tween::StopAll(e_OnSelectedImage->node());
  e_OnSelectedImage->node()->SetActive(true);
  e_OnSelectedImage->SetAlpha(1);
}

void MenuFooter::CloseMenu() {
  m_animation.Stop();
  Tween::StopAll(e_AnimationObjTransform);
  // Clearing is_tap drops a press in progress, so its release does nothing. The lock's memory goes
  // too, which is why UpdateEnable reads it before calling this.
  m_isOpen = is_tap = m_openBeforeLock = false;
  e_button_image->alpha = 1;
  e_OnTapImage->node()->SetActive(false);
  e_AnimationObjTransform->SetActive(false);
}

// A highlight becomes the entry's backmost child, so that it follows the entry at any screen width.
void MenuFooter::Highlight(const Ref<platform::Image>& image, FOOTER_MENUS entry) {
  // FadeSelectedOut waits for the mark's tween to vanish and then hides the mark. Stopping the
  // tweens below would end that wait, so the task has to go first or the new highlight would be
  // switched off.
  if (image == e_OnSelectedImage) m_fadeOut.Stop();
  const Ref<Node> mark = image->node();
  Tween::StopAll(mark);
  mark->SetParent(e_ButtonTransforms.at(static_cast<size_t>(entry)));
  mark->MoveToBack();
  mark->SetActive(true);
  image->SetAlpha(1);
}

void MenuFooter::HideSelectedImage() {
  // A mark out of sight, as in a folded panel, is switched off without a fade.
  if (e_OnSelectedImage->node()->IsActiveInTree()) {
    m_fadeOut = StartTask(FadeSelectedOut());
  } else {
    e_OnSelectedImage->node()->SetActive(false);
  }
}

Task MenuFooter::FadeSelectedOut() {
  const Ref<Node> mark = e_OnSelectedImage->node();
  e_SelectedImageHideAnimation->Play();
  co_await platform::Until([&] { return !mark->Get<Tween>(); });
  mark->SetActive(false);
}

void MenuFooter::OnPointerDownFooterMenu(int index) {
  // A press begun while a sub-menu is moving leaves is_tap unset, so sliding and releasing are
  // ignored as well.
  if (MenuCommon::Instance()->IsFooterSubMenuAnimation()) return;
  is_tap = true;
  OnPointerEnterFooterMenu(index);
}

void MenuFooter::OnPointerEnterFooterMenu(int index) {
  // Without a press that began on the footer, a pointer passing over the entries marks nothing.
  if (!is_tap || MenuCommon::Instance()->IsFooterSubMenuAnimation()) return;
  m_lastFooterMenu = FOOTER_MENUS{index};
  Highlight(e_OnTapImage, m_lastFooterMenu);
}

void MenuFooter::OnPointerExitFooterMenu() {
  if (!is_tap) return;
  // The tween on the footer's own node is the cross-fade of an earlier release; it is cut short
  // with the selection at full strength.
  if (Get<Tween>()) {
    e_OnSelectedImage->SetAlpha(1);
    Tween::StopAll(node());
  }
  onCompleteCloseFadeSelected();
  // NUM stands for no entry: IsClickEnable refuses it, so a release off the entries clicks
  // nothing.
  m_lastFooterMenu = FOOTER_MENUS::NUM;
}

void MenuFooter::OnPointerUpFooterMenu() {
  // The exchange uses up the press, so a second release without a new press has no effect.
  if (!std::exchange(is_tap, false)) return;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (!menu->IsClickEnable(m_lastFooterMenu)) return e_OnTapImage->node()->SetActive(false);
  Sound::PlayDecideSE();
  Highlight(e_OnTapImage, m_lastFooterMenu);
  Highlight(e_OnSelectedImage, m_lastFooterMenu);
  // Sets the starting point before the tween's first step: the tap image at 1 and the selection at
  // 0. At 0.25 they stand at 0.75 and 0.25, so the two always add up to 1.
  crossFadeSelected(0);
  Tween::Value(node(), 0, 1, {.seconds = kCrossFadeSeconds, .ease = platform::Ease::OutQuad},
               Bind(&MenuFooter::crossFadeSelected))
      ->on_complete.Add(Bind(&MenuFooter::onCompleteCloseFadeSelected));
  // Comes last because it can close an open sub-menu, which fades the selection through
  // HideSelectedImage; a Highlight after that would stop the fade and leave the mark lit.
  menu->OnButtonClickFooterMenu(static_cast<int>(m_lastFooterMenu));
}

void MenuFooter::crossFadeSelected(float alpha) {
  e_OnTapImage->SetAlpha(1 - alpha);
  e_OnSelectedImage->SetAlpha(alpha);
}

void MenuFooter::onCompleteCloseFadeSelected() {
  e_OnTapImage->SetAlpha(1);
  e_OnTapImage->node()->SetActive(false);
}

void MenuFooter::UpdateBadge() {
  e_badges.at(static_cast<size_t>(FOOTER_MENUS::GAME))->SetActive(FooterBadges::IsGameLit());
  e_badges.at(static_cast<size_t>(FOOTER_MENUS::TRAINING))->SetActive(FooterBadges::IsTrainingLit());
}

void MenuFooter::UpdateEnable(bool flag, bool from_lock) {
  e_DisableObject->SetActive(!flag);
  if (!flag) {
    // Counting the remembered state lets repeated locks keep it: the first closes an open panel
    // and remembers it, the second finds it closed but still remembers, and the unlock reopens it.
    // Disabling or enabling without from_lock forgets it.
    const bool was_open = m_isOpen || m_openBeforeLock;
    CloseMenu();
    m_openBeforeLock = from_lock && was_open;
  } else if (std::exchange(m_openBeforeLock, false) && from_lock) {
    Reopen();
  }
}

// Open at once, the selection highlight left as it was.
void MenuFooter::Reopen() {
  m_isOpen = true;
  e_button_image->alpha = 0;
  e_AnimationObjTransform->SetLocalScale(Vec3(1));
  e_AnimationObjTransform->SetActive(true);
}

void MenuFooter::DispTapCursor(FOOTER_MENUS tap_cursor, bool disp_flag) {
  for (size_t i = 0; i < e_TapCursor.size(); ++i)
    e_TapCursor[i]->SetActive(disp_flag && i == static_cast<size_t>(tap_cursor));
  // While the panel is folded the entry is out of sight, so the cursor also points at Menu,
  // provided that Menu is free and the top scene is not active.
  e_MenuTapCursor->SetActive(disp_flag && tap_cursor != FOOTER_MENUS::NUM && !IsAnimationRunning() && !m_isOpen &&
                             !e_DisableObject->active() && !SceneChanger::Instance()->IsActive(SceneName::TOP) &&
                             TutorialManager::GetInstance()->GetButtonDisableValue()[kMenuButton] == 0);
}

void MenuFooter::EnableEntry(size_t index, bool enabled) {
  e_EventTriggers[index]->SetEnabled(enabled);
  // Under a shade an entry only looks disabled. Its trigger keeps the real state, which
  // FollowShade reads back when the shade comes or goes.
  e_EventTriggers[index]->Get<platform::CanvasGroup>()->alpha = enabled && !m_underClearShade ? 1 : e_DisabledAlpha;
}

void MenuFooter::FollowShade() {
  const bool shaded = platform::Scrim::Over(*node()) && !TutorialManager::GetInstance()->IsButtonDisable();
  // Each exchange stores the new state and compares it with the old, so the tint and the entries
  // are touched only on a change.
  if (shaded != std::exchange(m_coverUnderShade, shaded)) {
    if (const auto cover = e_DisableObject ? e_DisableObject->Get<platform::Graphic>() : nullptr)
      cover->SetTint(platform::Color::White().WithAlpha(shaded ? 0 : 1));
  }
  const bool under = platform::Scrim::LocksInSight(*node());
  if (under == std::exchange(m_underClearShade, under)) return;
  // Passing each entry its own state changes only its brightness. EnableEntry reads
  // m_underClearShade, which the exchange above has already updated.
  for (size_t i = 0; i < e_EventTriggers.size(); ++i) EnableEntry(i, e_EventTriggers[i]->enabled());
  ShowWhetherItFolds();
}

// An open panel folds at a tap on Menu only while Menu is free and no lesson holds the footer (OnClickMenu): its
// picture there, the chevron, stood lit through the whole guided start while a tap on it did nothing.
void MenuFooter::ShowWhetherItFolds() {
  if (!e_FoldIcon) return;
  const bool folds = e_MenuOpenButton->interactable() && !TutorialManager::GetInstance()->IsButtonDisable();
  e_FoldIcon->alpha = folds && !m_underClearShade ? 1 : e_DisabledAlpha;
}

void MenuFooter::UpdateButtonEnableByDisableButtonData(std::span<const int> block_data) {
  // A table too short to hold Menu's value changes nothing at all; one that ends later leaves the
  // entries beyond its end as they were.
  if (block_data.size() <= kMenuButton) return;
  e_MenuOpenButton->SetInteractable(block_data[kMenuButton] == 0);
  // The table has no value for the community entry, which follows the one before it.
  for (size_t i = 0; i < e_EventTriggers.size(); ++i) {
    const size_t slot = kFirstEntry + std::min(i, static_cast<size_t>(FOOTER_MENUS::OTHERS));
    if (slot < block_data.size()) EnableEntry(i, block_data[slot] == 0);
  }
  // Has to follow SetInteractable, since the chevron's brightness depends on whether Menu is free.
  ShowWhetherItFolds();
}

void MenuFooter::DisableButtons() {
  // Menu itself stays as it was, so the panel can still be opened or folded with its entries off.
  for (size_t i = 0; i < e_EventTriggers.size(); ++i) EnableEntry(i, false);
}
