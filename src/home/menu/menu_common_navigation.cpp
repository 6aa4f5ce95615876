// The footer's entries and sub-menus, and the way back to the sub-menu that the player came from.
#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "home/menu/footer_sub_menu.h"
#include "home/menu/menu_footer.h"
#include "home/menu_common.h"
#include "platform/scene/layout.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_dispatcher.h"
#include "services/kelo_flurry_manager.h"
#include "title/tutorial_manager.h"
#include "ui/controls/alpha_animation_helper.h"

namespace {

using Entry = MenuCommon::FOOTER_MENUS;

// How long a sub-menu that comes back with the home takes no press after it is in sight, once the player has just
// tapped: as long as the header's cover when it comes back (MenuCommon's layout).
constexpr float kCameBackSettling = 0.8f;

constexpr const char* kNone = "-";

bool IsEntry(Entry menu) { return menu >= Entry::TOP && menu < Entry::NUM; }

}  // namespace

void MenuCommon::CreateSubMenus() {
  for (size_t slot = 0; slot < m_subMenus.size(); ++slot) {
    if (e_FooterSubMenus.at(slot) == kNone) continue;
    const Ref<Node> panel = platform::Instantiate(e_FooterSubMenus[slot], e_FooterSubMenuParent);
    panel->SetActive(false);
    m_subMenus[slot] = panel->Get<FooterSubMenu>();
    m_subMenus[slot]->SetOnCloseSubMenu(Bind(&MenuCommon::onCloseSubMenu));
  }
}

Ref<FooterSubMenu> MenuCommon::SubMenu(FOOTER_MENUS menu) const {
  return IsEntry(menu) ? m_subMenus[static_cast<size_t>(menu)] : nullptr;
}

SceneName MenuCommon::NextScene(FOOTER_MENUS menu) const {
  return SceneChanger::SceneNameIndexOf(e_FooterNextScenes.at(static_cast<size_t>(menu)));
}

bool MenuCommon::IsFooterSubMenuAnimation() const {
  return std::ranges::any_of(m_subMenus,
                             [](const auto& sub_menu) { return sub_menu && sub_menu->IsAnimationRunning(); });
}

bool MenuCommon::IsFooterAnimation() const { return m_menuFooter && m_menuFooter->IsAnimationRunning(); }

bool MenuCommon::IsClickEnable(FOOTER_MENUS pressed_menu) const {
  if (!IsEntry(pressed_menu) || IsFooterSubMenuAnimation()) return false;
  return m_isFooterMenuOpen || SubMenu(pressed_menu) || !SceneChanger::Instance()->IsActive(NextScene(pressed_menu));
}

void MenuCommon::OpenMenu() {
  if (m_menuFooter && !m_menuFooter->IsOpen()) m_menuFooter->ToggleMenu();
}

bool MenuCommon::CloseMenuIfNeed() {
  if (!m_menuFooter || !m_menuFooter->IsOpen()) return false;
  m_menuFooter->ToggleMenu();
  return true;
}

bool MenuCommon::CloseFooterByBackKey() {
  if (IsFooterSubMenuAnimation() || IsFooterAnimation()) return true;
  if (IsFooterMenuOpen()) {
    Sound::PlayCancelSE();
    CloseCurrentFooterSubMenu();
    return true;
  }
  if (!CloseMenuIfNeed()) return false;
  Sound::PlayCancelSE();
  return true;
}

void MenuCommon::OnClickFooterSubMenuShade() {
  const Ref<FooterSubMenu> shown = ShownSubMenu();
  if (!m_isFooterMenuOpen || !shown || shown->IsAnimationRunning()) return;
  if (TutorialManager::GetInstance()->IsButtonDisable()) return;
  Sound::PlayCancelSE();
  CloseCurrentFooterSubMenu();
}

void MenuCommon::OnButtonClickFooterMenu(int index) {
  const FOOTER_MENUS menu{index};
  if (!IsEntry(menu) || IsFooterSubMenuAnimation()) return;
  KeloFlurryManager::FlurryLogEventFooterMenuButton(index);
  if (!SubMenu(menu)) {
    goNextScene(menu, NextScene(menu));
  } else if (!m_isFooterMenuOpen) {
    OpenSubMenu(menu);
  } else if (menu != m_currentFooterMenu) {
    StartTask(SwitchSubMenu(menu));
    return;
  }
  resetTutorialCursorIfNeed(menu);
}

void MenuCommon::resetTutorialCursorIfNeed(FOOTER_MENUS pressed_menu) {
  if (pressed_menu == m_footerTapCursor) ResetFooterTapCursor();
}

void MenuCommon::OpenSubMenu(FOOTER_MENUS menu) {
  SetSubMenuCameBack(false);
  m_currentFooterMenu = m_oldFooterMenu = menu;
  m_isFooterMenuOpen = true;
  StartTask(SubMenu(menu)->Show());
  e_FooterSubMenuBackGround->SetActive(true);
  e_FooterSubMenuBackgroundShowAnimation->Play();
}

// The one on show is not always the current entry's: the shop or scout entry may have been tried and refused since.
Ref<FooterSubMenu> MenuCommon::ShownSubMenu() const {
  const auto shown = std::ranges::find_if(m_subMenus, [](const auto& menu) { return menu && menu->node()->active(); });
  return shown != m_subMenus.end() ? *shown : nullptr;
}

Task MenuCommon::SwitchSubMenu(FOOTER_MENUS menu) {
  if (const Ref<FooterSubMenu> shown = ShownSubMenu()) co_await shown->Hide();
  StartTask(SubMenu(menu)->Show());
  m_currentFooterMenu = m_oldFooterMenu = menu;
  m_isFooterButton = true;
}

void MenuCommon::CloseCurrentFooterSubMenu() {
  const Ref<FooterSubMenu> shown = ShownSubMenu();
  if (!m_isFooterMenuOpen || !shown || shown->IsAnimationRunning()) return;
  StartTask(shown->Hide());
  onCloseSubMenu();
}

void MenuCommon::onCloseSubMenu() {
  // The shade lets the press that closed it through until it is gone, so that its release reaches the same control.
  m_subMenuCameBack = false;
  m_oldFooterMenu = m_currentScene;
  m_currentFooterMenu = FOOTER_MENUS::TOP;
  e_FooterSubMenuBackgroundHideAnimation->Play();
  if (m_menuFooter) m_menuFooter->HideSelectedImage();
  StartTask(FinishClosingSubMenu());
}

Task MenuCommon::FinishClosingSubMenu() {
  co_await platform::While([this] { return IsFooterSubMenuAnimation(); });
  e_FooterSubMenuBackGround->SetActive(false);
  SetSubMenuCameBack(false);
  m_isFooterMenuOpen = false;
}

void MenuCommon::goNextScene(FOOTER_MENUS pressed_menu, SceneName next_scene) {
  // The open sub-menu closes whether or not the scene is reached: a screen that cannot open yet says so over the
  // screen as it is, not under another entry's menu.
  CloseCurrentFooterSubMenu();
  if (SceneChanger::Instance()->IsActive(next_scene)) return;
  m_isFooterButton = true;
  if (pressed_menu == FOOTER_MENUS::TOP) {
    m_isBackToTopScene = true;
    return SceneChange(SceneName::TOP);
  }
  m_currentFooterMenu = m_oldFooterMenu = pressed_menu;
  if (pressed_menu == FOOTER_MENUS::SHOP) CheckMasters(SceneName::ITEM_SHOP);
  if (pressed_menu == FOOTER_MENUS::SCOUT) OnButtonClickScout(SUBMENU_SCOUT_PANELS::GACHA);
}

void MenuCommon::OnPointerDownFooterMenu(int index) {
  m_pressedStartFooterMenu = m_pressedCurrentFooterMenu = FOOTER_MENUS{index};
}

void MenuCommon::OnPointerEnterFooterMenu(int index) {
  if (IsEntry(m_pressedStartFooterMenu)) m_pressedCurrentFooterMenu = FOOTER_MENUS{index};
}

void MenuCommon::OnPointerExitFooterMenu() { m_pressedCurrentFooterMenu = FOOTER_MENUS::NUM; }

void MenuCommon::OnPointerUpFooterMenu() {
  if (IsEntry(m_pressedStartFooterMenu) && IsEntry(m_pressedCurrentFooterMenu)) {
    OnButtonClickFooterMenu(static_cast<int>(m_pressedCurrentFooterMenu));
    Sound::PlayDecideSE();
  }
  m_pressedStartFooterMenu = m_pressedCurrentFooterMenu = FOOTER_MENUS::NUM;
}

void MenuCommon::OnButtonClickReturn() {
  if (!mBackButton->enabled() || !mBackButton->interactable()) return;
  Sound::PlayDecideSE();
  if (m_isFooterMenuOpen) m_oldFooterMenu = m_currentScene;
  // A copy, since the action may install another.
  const CallbackFunc action = m_callback;
  action ? action() : DefaultOnButtonClickReturn();
  m_isFooterBackButton = true;
}

void MenuCommon::DefaultOnButtonClickReturn() {
  m_isBackToScene = true;
  OnButtonClickFooterMenu(static_cast<int>(FOOTER_MENUS::TOP));
}

void MenuCommon::ExitMenu() {
  StopAllTasks();
  m_subMenuUnderLock = nullptr;
  for (const Ref<FooterSubMenu>& sub_menu : m_subMenus) {
    if (sub_menu) sub_menu->HideForce();
  }
  if (m_menuFooter) m_menuFooter->CloseMenu();

  // The team's screens bring return actions of their own, and still lead back to the team sub-menu when they lead
  // home; one that leads back to another screen, the one the club's information was opened on say, opens no menu.
  const SceneName leaving = SceneChanger::Instance()->GetNowScene();
  if (m_currentFooterMenu == FOOTER_MENUS::TEAM && m_isFooterBackButton && leaving != SceneName::TRADE &&
      leaving != SceneName::CUP && SceneChanger::Instance()->GetNextScene() == SceneName::TOP) {
    m_isBackToTopScene = true;
    if (!m_isFooterButton) m_isBackToScene = true;
  }
  // A home reached any other way, as a screen's OK that goes straight home, belongs to no sub-menu: the one last gone
  // through is not shown again on a later way back to it.
  if (!m_isBackToTopScene && SceneChanger::Instance()->GetNextScene() == SceneName::TOP)
    m_currentFooterMenu = m_oldFooterMenu = FOOTER_MENUS::TOP;
  if (m_isBackToTopScene) {
    if (!SubMenu(m_currentScene)) {
      m_oldFooterMenu = FOOTER_MENUS::TOP;
      m_isBackToScene = false;
    }
    m_currentFooterMenu = FOOTER_MENUS::TOP;
    Part(HEADER_PARTS::RETURN_BUTTON)->SetActive(false);
    Part(HEADER_PARTS::EMBLEM)->SetActive(true);
  }

  m_pressedStartFooterMenu = m_pressedCurrentFooterMenu = FOOTER_MENUS::NUM;
  m_currentScene = m_currentFooterMenu;
  m_isFooterMenuOpen = false;
  SetSubMenuCameBack(false);
  e_FooterSubMenuBackGround->SetActive(false);
  m_buttonLocker->SetActive(false);
  // A return to the title has ended the session, whose figures the sub-menu's badges read.
  if (m_isBackToTopScene && m_isBackToScene && SubMenu(m_oldFooterMenu) && GameStateManager::IsInGame())
    ReopenSubMenu();
  m_isBackToTopScene = m_isBackToScene = m_isFooterButton = m_isFooterBackButton = false;
}

void MenuCommon::ReopenSubMenu() {
  for (const Ref<FooterSubMenu>& sub_menu : m_subMenus) {
    if (sub_menu) sub_menu->UpdateBadgeInfo();
  }
  SubMenu(m_oldFooterMenu)->ForceShow();
  // It comes with the home, which the player expects bare: a press made before he can have seen it there, on the black
  // or as the home fades in, or in the moment after, as long as the header's own when it comes back, was aimed at the
  // home and is not taken by the entry that has come under his finger.
  platform::Input::CameInFront({SubMenu(m_oldFooterMenu)->node()}, kCameBackSettling, true);
  platform::Tween::StopAll(e_BackgroundImage->node());
  e_BackgroundImage->SetAlpha(e_FooterSubMenuBackgroundShowAnimation->e_To);
  e_FooterSubMenuBackGround->SetActive(true);
  LoadAndBindFooterMenu();
  m_menuFooter->OpenMenu(m_oldFooterMenu);
  m_isFooterMenuOpen = true;
  m_currentFooterMenu = m_oldFooterMenu;
  // The player came back to the home, not to this menu: his first press on the home is for the home.
  SetSubMenuCameBack(!TutorialManager::GetInstance()->IsButtonDisable());
}

void MenuCommon::SetSubMenuCameBack(bool came_back) {
  m_subMenuCameBack = came_back;
  if (e_BackgroundImage) e_BackgroundImage->hit_target = !came_back;
}

void MenuCommon::CloseSubMenuCameBackOnPressElsewhere() {
  if (!m_subMenuCameBack || !m_isFooterMenuOpen || !platform::Input::PointerPressed()) return;
  const Ref<FooterSubMenu> shown = ShownSubMenu();
  if (!shown || shown->IsAnimationRunning()) return;
  const Ref<Node> hit = platform::PointerDispatcher::NodeAt(platform::Input::PointerPosition());
  if (hit && (hit->IsInside(shown->node()) || (e_MenuFooterRoot && hit->IsInside(e_MenuFooterRoot)))) return;
  CloseCurrentFooterSubMenu();
}
