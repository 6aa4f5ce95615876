#pragma once

#include <span>
#include <string>
#include <vector>

#include "home/menu_common.h"

namespace platform {
class PointerTrigger;
}  // namespace platform

// The menu button and the panel of entries that it opens. A press can slide from one entry to another.
class MenuFooter : public platform::Component {
 public:
  using FOOTER_MENUS = MenuCommon::FOOTER_MENUS;

  static constexpr float MENU_BUTTON_VISIBLE_THRESHOLD = 0.9f;

  bool IsOpen() const { return m_isOpen; }
  bool IsAnimationRunning() const { return static_cast<bool>(m_animation); }
  void ToggleMenu();
  // These two act at once.
  void OpenMenu(FOOTER_MENUS selected);
  void CloseMenu();
  void HideSelectedImage();
  void UpdateBadge();
  // `from_lock` marks a lock's disabling and its end, as a purchase's: a lock folds an open panel as every disabling
  // does, and its end opens it again as it was, with the entry of an open sub-menu still marked.
  void UpdateEnable(bool flag, bool from_lock = false);
  void DispTapCursor(FOOTER_MENUS tap_cursor, bool disp_flag);
  // The tutorial's table, by TutorialManager::TopButtons: 1 is disabled.
  void UpdateButtonEnableByDisableButtonData(std::span<const int> block_data);
  void DisableButtons();
  // Under her clear talk, which takes their taps, the entries look as locked as the header's buttons and the screen's.
  // Under a question's or a window's shade, which darkens the footer and takes its taps already, a lock's cover over
  // Menu is not drawn, as the header's locked buttons keep their colours there, unless the lesson holds it locked.
  void FollowShade();

  void OnWake() override;

 private:
  void OnClickMenu();
  void OnPointerDownFooterMenu(int index);
  void OnPointerEnterFooterMenu(int index);
  void OnPointerExitFooterMenu();
  void OnPointerUpFooterMenu();
  void crossFadeSelected(float alpha);
  void onCompleteCloseFadeSelected();
  void Highlight(const Ref<platform::Image>& image, FOOTER_MENUS entry);
  void EnableEntry(size_t index, bool enabled);
  void ShowWhetherItFolds();
  void Reopen();
  Task PlayOpen();
  Task PlayClose();
  Task FadeSelectedOut();

  // The lists are by entry.
  std::vector<Ref<Node>> e_ButtonTransforms, e_badges, e_TapCursor;
  std::vector<Ref<platform::PointerTrigger>> e_EventTriggers;
  Ref<platform::Image> e_OnTapImage, e_OnSelectedImage;
  Ref<AlphaAnimationHelper> e_SelectedImageHideAnimation;
  Ref<platform::CanvasGroup> e_button_image;
  Ref<platform::Button> e_MenuOpenButton;
  // What Menu shows while the panel is open, and looks locked as the entries do where a tap there would not fold it.
  Ref<platform::CanvasGroup> e_FoldIcon;
  Ref<Node> e_AnimationObjTransform, e_DisableObject, e_MenuTapCursor;
  std::string e_OpenTween, e_CloseTween;  // The names of the panel's stored tweens.
  float e_DisabledAlpha = 1;

  bool is_tap = false;
  FOOTER_MENUS m_lastFooterMenu = FOOTER_MENUS::NUM;
  bool m_isOpen = false;
  bool m_openBeforeLock = false;
  bool m_underClearShade = false;
  bool m_coverUnderShade = false;
  platform::TaskHandle m_animation, m_fadeOut;

  COMPONENT(MenuFooter,
            FIELDS(e_ButtonTransforms, e_badges, e_TapCursor, e_EventTriggers, e_OnTapImage, e_OnSelectedImage,
                   e_SelectedImageHideAnimation, e_button_image, e_MenuOpenButton, e_AnimationObjTransform,
                   e_DisableObject, e_MenuTapCursor, e_OpenTween, e_CloseTween, e_DisabledAlpha),
            OPTIONAL(e_FoldIcon),
            HANDLERS(OnClickMenu, OnPointerDownFooterMenu, OnPointerEnterFooterMenu, OnPointerExitFooterMenu,
                     OnPointerUpFooterMenu))
};
