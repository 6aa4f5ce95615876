// The menu's life, its layouts and its header.
#include "home/menu_common.h"

#include <algorithm>
#include <span>
#include <utility>

#include "chat/chat_data.h"
#include "chat/chat_window.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "home/menu/footer_sub_menu.h"
#include "home/menu/menu_footer.h"
#include "home/menu/small_windows.h"
#include "home/top_scene.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/lock_look.h"
#include "platform/ui/scrim.h"
#include "platform/ui/text.h"
#include "social/club_information.h"
#include "title/tutorial_manager.h"
#include "ui/controls/alpha_animation_helper.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/settling_cover.h"
#include "ui/controls/telop_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(MenuCommon);

namespace {

using Parts = MenuCommon::HEADER_PARTS;
using MenuType = MenuCommon::MENU_TYPE;
using TopButtons = TutorialManager::TopButtons;

constexpr platform::Color kCoveredTint{0.25f, 0.25f, 0.25f, 1};

constexpr const char* HEADER_FOOTER_ANIM_TRIGGER_IN = "in";
constexpr const char* HEADER_FOOTER_ANIM_TRIGGER_OUT = "out";

// The one table of which header part belongs to which layout; OnWake and ChangeMenuType both apply
// it to every part. HIDE is tested first, so it overrules the cases below, and a part without a
// case of its own shows in all other layouts.
bool IsShownIn(MenuType type, Parts part) {
  if (type == MenuType::HIDE) return false;
  switch (part) {
    case Parts::FRONT_ADVERTISE:
      return false;
    case Parts::RETURN_BUTTON:
      return type != MenuType::TOP && type != MenuType::NORETURN_NOFOOTER;
    case Parts::EMBLEM:
    case Parts::FRONT_TOP:
      return type != MenuType::FORMATION;
    case Parts::FRONT_FORMATION:
      return type == MenuType::FORMATION;
    default:
      return true;
  }
}

// Only these two layouts drive the footer: its badges, its locks and its slide. In the others
// ChangeMenuType disables it, though its node stays active except under HIDE.
bool IsFooterControlled(MenuType type) { return type == MenuType::TOP || type == MenuType::OTHER; }

// In the tutorial's table 0 means that the button may be used, and any other value that it is
// held.
bool IsFreeInTutorial(TopButtons button) {
  return TutorialManager::GetInstance()->GetButtonDisableValue()[static_cast<size_t>(button)] == 0;
}

template <class... Args>
void ShowFormatted(const Ref<platform::Text>& label, const char* key, const Args&... args) {
  label->SetText(Utility::StringFormat(TextDataManager::Change(key), args...));
}

// A whole of 0, as when the user's level has no row in the table, gives an empty gauge and avoids
// a division by zero.
float Ratio(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

MenuCommon::MenuCommon() = default;
MenuCommon::~MenuCommon() = default;

// Creates the menu on first use. The result comes from OnWake, which stores itself in m_instance,
// so this relies on OnWake having run by the time Instantiate returns. Code that must not bring a
// menu into being asks IsInstance first.
Ref<MenuCommon> MenuCommon::Instance() {
  if (!m_instance) platform::Instantiate("Common/MenuCommon/MenuCommon");
  return m_instance;
}

void MenuCommon::InstanceClear() {
  // The pointer is emptied before the node is destroyed, so nothing that runs during the
  // destruction finds the old menu through it. Without a menu this does nothing and creates none.
  if (const Ref<MenuCommon> menu = std::exchange(m_instance, nullptr)) menu->node()->Destroy();
}

void MenuCommon::OnWake() {
  // A second copy removes itself and leaves the first in charge. It returns before binding
  // anything, so m_instance still points to the first one.
  if (m_instance) {
    SetEnabled(false);
    return node()->Destroy();
  }
  m_instance = this;
  node()->KeepAcrossScenes();
  m_headerAnim = e_Header->Get<platform::Animator>();
  m_headerAnimCtrl = e_Header->Get<AnimationControler>();
  for (size_t i = 0; i < m_headerParts.size(); ++i) {
    const auto part = static_cast<Parts>(i);
    // The parts are found by name: each child of the header must be called exactly as its enum
    // label, and the array follows the order of the enum.
    m_headerParts[i] = e_Header->Find(platform::EnumLabel(part));
    m_headerParts[i]->SetActive(IsShownIn(m_menuType, part));
  }
  mBackButton = e_HeaderButton.at(kReturnButton)->Get<platform::Button>();
  m_buttonLocker = node()->Find("Canvas/ButtonLocker");
  m_headerSettling = e_Header->Find("Settling")->Get<SettlingCover>();
  LoadAndBindFooterMenu();
  CreateSubMenus();

  m_compulsoryNoticesTelopManager = std::make_unique<CompulsoryNoticesTelopManager>();
  // The text and its mask have to be in place before Init, and the mask is simply the text's
  // parent node.
  m_compulsoryNoticesTelopManager->e_TelopText = e_CompulsoryNoticesText;
  m_compulsoryNoticesTelopManager->e_MaskTransform = e_CompulsoryNoticesText->node()->parent();
  m_compulsoryNoticesTelopManager->Init();
  // The menu can wake before any user data has come. The figures are left alone then, and a later
  // request or the periodic update in StepHeader fills them in.
  if (!GameStateManager::mUserData.mValue()) return;
  UpdateUserParam();
  SetNoticesTelopMessage(GameStateManager::mCompulsoryNotice);
  UpdateMatchPoint();
}

// Runs as each scene of the menu starts. It clears what belonged to the scene before: the return
// callback, the locker that SceneChange put over the buttons, and the account of a coin shop on
// its way.
void MenuCommon::StartMenu() {
  e_Header->SetActive(true);
  m_buttonLocker->SetActive(false);
  m_callback = nullptr;
  m_isCoinShopUnderWay = false;
  // The scene for which a return action was kept is starting again. From here on, a callback that
  // this scene sets itself replaces the kept one.
  if (m_keptReturnAction && m_keptReturnAction->scene == SceneChanger::Instance()->GetNextScene())
    m_keptReturnAction->started_again = true;
}

// A callback set before the kept scene has started again leaves the kept action alone, since it
// then comes from some other scene in between. Once started_again is set, the new callback makes
// the kept one obsolete.
void MenuCommon::SetOnButtonClickReturnCallback(CallbackFunc callback) {
  m_callback = std::move(callback);
  if (m_keptReturnAction && m_keptReturnAction->started_again) m_keptReturnAction.reset();
}

// Copies the current callback, so it goes on working for the present scene while the copy waits
// for GiveBackReturnAction.
void MenuCommon::KeepReturnActionOf(SceneName scene) { m_keptReturnAction = KeptReturnAction{scene, m_callback}; }

// Gives the kept callback back only to the scene that it was kept for. The kept entry is dropped
// either way, so it can be given back once at most.
void MenuCommon::GiveBackReturnAction(SceneName scene) {
  if (m_keptReturnAction && m_keptReturnAction->scene == scene) m_callback = std::move(m_keptReturnAction->callback);
  m_keptReturnAction.reset();
}

void MenuCommon::StartMenuAfterInit() {
  SetNoticesTelopMessage(GameStateManager::mCompulsoryNotice);
  UpdateBadgeInfo();
}

bool MenuCommon::HasFooterControl() const { return IsFooterControlled(m_menuType); }

void MenuCommon::ChangeMenuType(MENU_TYPE type) {
  if (type == m_menuType) return;
  // Coming out of HIDE, the figures may be stale: they are requested for the next header step, and
  // the cover lies over the header meanwhile.
  if (m_menuType == MENU_TYPE::HIDE) {
    m_isUpdateParam = true;
    m_headerSettling->Cover();
  }
  m_menuType = type;
  for (size_t i = 0; i < m_headerParts.size(); ++i) m_headerParts[i]->SetActive(IsShownIn(type, static_cast<Parts>(i)));
  CloseCostWindow();
  if (IsShownIn(type, Parts::COMPULSORY_NOTICES)) {
    m_compulsoryNoticesTelopManager->ReStart();
  } else {
    m_compulsoryNoticesTelopManager->Exit();
  }

  // The footer must exist before the lines below switch it, and a top scene that is already there
  // binds its body buttons at the same moment.
  if (HasFooterControl()) {
    LoadAndBindFooterMenu();
    if (const Ref<TopScene> top = TopScene::Instance()) top->LoadAndBindBodyButton();
  }
  if (m_menuFooter) {
    m_menuFooter->UpdateEnable(HasFooterControl());
    m_menuFooter->node()->SetActive(type != MENU_TYPE::HIDE);
  }
  if (HasFooterControl()) {
    UpdateBadgeInfo();
    SetFooterBtnDisable(false);
  }
  // The back button is not part of the tutorial's pass over the header, so it is freed on its own;
  // the next line then sets the other buttons by the tutorial's table.
  SetBackButtonEnable(true);
  SetHeaderButtonDisable(false);
}

void MenuCommon::RefreshButtons() {
  SetBackButtonEnable(true);
  SetHeaderButtonDisable(false);
  UpdateBadgeInfo();
  SetFooterBtnDisable(false);
}

void MenuCommon::SetActive(bool is_active) {
  node()->SetActive(is_active);
  if (is_active) RefreshButtons();
}

// Starts a slide only from rest at the opposite end: in from DISABLE, out from ENABLE. A call for
// the state already reached, or one made during a slide, is ignored, so a caller that needs the
// other direction has to wait until the slide has ended.
void MenuCommon::SetActiveMenu(bool is_active) {
  if (m_state != (is_active ? MENU_STATE::DISABLE : MENU_STATE::ENABLE)) return;
  // Both flags are cleared before the triggers are set. Left over from the last slide, they would
  // make HaveBarsArrived report this one as finished on the next step.
  m_headerAnimCtrl->m_IsFinish = false;
  if (m_footerAnimCtrl) m_footerAnimCtrl->m_IsFinish = false;
  m_isSetActiveRequest = true;
  // Locks and badges are brought up to date before the bars come in, so they slide in with their
  // right look.
  if (is_active) RefreshButtons();
  m_state = is_active ? MENU_STATE::MENU_IN : MENU_STATE::MENU_OUT;
  const char* trigger = is_active ? HEADER_FOOTER_ANIM_TRIGGER_IN : HEADER_FOOTER_ANIM_TRIGGER_OUT;
  m_headerAnim->SetTrigger(trigger);
  if (HasFooterControl() && m_footerAnim) m_footerAnim->SetTrigger(trigger);
}

// The header must have finished, and the footer as well where the layout controls it. A footer
// without an animation controller is not waited for.
bool MenuCommon::HaveBarsArrived() const {
  return m_headerAnimCtrl->m_IsFinish && (!HasFooterControl() || !m_footerAnimCtrl || m_footerAnimCtrl->m_IsFinish);
}

void MenuCommon::OnStep() {
  CloseSubMenuCameBackOnPressElsewhere();
  if (m_state == MENU_STATE::ENABLE) {
    // While changed tables are being set up, the header's figures and timers stand still, since
    // they read from those tables.
    if (!m_masterWait) StepHeader();
  } else if (m_state != MENU_STATE::DISABLE && HaveBarsArrived()) {
    const bool is_out = m_state == MENU_STATE::MENU_OUT;
    if (is_out && m_menuType == MENU_TYPE::TOP) m_compulsoryNoticesTelopManager->Exit();
    m_state = is_out ? MENU_STATE::DISABLE : MENU_STATE::ENABLE;
    m_isSetActiveRequest = false;
  }
  UpdateChatBadge();
}

// One step of the resting header. The notice ticker moves each frame, the match points and the
// footer's clock marks follow the slower countdown, and the user's figures are written only when
// something has asked for them through m_isUpdateParam.
void MenuCommon::StepHeader() {
  m_compulsoryNoticesTelopManager->Update();
  m_subUpdateTime -= platform::Time::RealDelta();
  if (m_subUpdateTime <= 0) {
    m_subUpdateTime = UPDATE_TIME;
    UpdateMatchPoint();
    FollowClockOnFooterBadges();
  }
  if (m_isUpdateParam) UpdateUserParam();
  if (m_menuFooter) m_menuFooter->DispTapCursor(m_footerTapCursor, m_footerTapCursorFlag);
}

// The footer's marks come from the game's clock as much as from the server's badges (a campaign, a cup's phase or a
// union cup day that begins), so on every screen they are worked out again as the clock enters a new minute, not only
// when a screen asks.
void MenuCommon::FollowClockOnFooterBadges() {
  const int64_t minute = GameStateManager::GetCurrentTime().Ticks() / platform::TimeSpan::kTicksPerMinute;
  // The new minute is stored first, whatever the footer's state, so 12:00:59 to 12:01:00 counts as
  // one change and the rest of 12:01 does nothing. A minute that begins without a controlled
  // footer is not made up for here; ChangeMenuType refreshes the badges when such a layout
  // returns.
  if (std::exchange(m_badgeMinute, minute) == minute || !m_menuFooter || !HasFooterControl()) return;
  m_menuFooter->UpdateBadge();
}

void MenuCommon::UpdateUserParam() {
  // While the title loads the texts again, only the built-in ones are there: the figures wait for theirs.
  if (!TextDataManager::ContainsId("MSG_TOP_HEADER_LEVEL")) return;
  // Cleared only after the texts are known to be there, so a request that comes too early stays
  // pending and is tried again on the next step.
  m_isUpdateParam = false;
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return;
  ShowFormatted(e_LvText, "MSG_TOP_HEADER_LEVEL", user->level);
  ShowFormatted(e_MoneyText, "MSG_HEADER_T_009",
                std::min(user->game_point, GameConstantDataManager::Get("MAX_GAME_POINT")->intValue));
  ShowFormatted(e_TicketsText, "MSG_HEADER_T_011",
                std::min(user->total_ticket_number,
                         ItemDataManager::GetItemCountMaxFromCategoryID(ItemCategoryId::GACHA_TICKET_PREMIUM)));
  // Paid and free coins are added in 64 bits, as the sum of two large 32-bit figures could
  // overflow.
  const int64_t coins = int64_t{user->toll_money} + user->free_money;
  const int64_t max_coins = GameConstantDataManager::Get("MAX_MONEY")->intValue;
  // Above the maximum the figure is capped and gets a plus. With a maximum of 9999, a total of
  // 12000 reads 9,999+, while exactly 9999 reads 9,999.
  ShowFormatted(e_PointText, "MSG_HEADER_T_010",
                Utility::StringFormat(coins > max_coins ? "{0:N0}+" : "{0:N0}", std::min(coins, max_coins)));
  const auto level = ClubLevelDataManager::Get(user->level);
  e_LvGageFront->fill_amount = Ratio(user->level_supporter_cnt, level ? level->supporter_cnt : 0);
  // The emblem's image is loaded again only when its id has changed, because this method runs for
  // every change of any figure.
  if (user->emblem_item_id && *user->emblem_item_id != m_headerLoadedEmblem) {
    m_headerLoadedEmblem = *user->emblem_item_id;
    GameCommonManager::SetEmblemItemImage(e_TeamEmblemImage->node(), m_headerLoadedEmblem, true);
  }
}

void MenuCommon::UpdateMatchPoint() {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return;
  const auto level = ClubLevelDataManager::Get(user->level);
  const int max = level ? level->match_point_max : 0;
  // The overflow is counted on top of the normal points, so the sum can exceed the level's
  // maximum.
  const int current = user->match_point + user->match_point_over_flow;
  const float ratio = Ratio(current, max);
  // The two gauges exclude each other. With 10 of 10 the ratio is exactly 1 and the normal gauge
  // shows full; with 12 of 10 it is 1.2, so the other gauge and the other text take over.
  e_GameGageOver->node()->SetActive(ratio > 1);
  e_GameGageFront->node()->SetActive(ratio <= 1);
  e_GameGageFront->fill_amount = std::min(ratio, 1.f);
  ShowFormatted(e_GameText, ratio > 1 ? "MSG_HEADER_T_007_OVER" : "MSG_HEADER_T_007", current, max);
}

void MenuCommon::UpdateChatBadge() {
  // While the chat is open the badge keeps its last state; it is worked out again on the first
  // step after closing.
  if (ChatWindow::IsOpened()) return;
  const bool has_news = ChatData::Instance()->IsNewArrival();
  e_ChatIcon->node()->SetActive(has_news);
  if (has_news)
    e_ChatIcon->sprite = ChatData::Instance()->IsNewArrivalGuild() ? e_ChatGuildBadgeSprite : e_ChatBadgeSprite;
}

// The small window opens only on a resting, enabled menu, and not in a frame in which the dialog
// manager still reports a dialog, so one tap does not serve both. The other small window is
// closed, which leaves one open at a time.
void MenuCommon::OnTouchGameCost() {
  if (!enabled() || m_state != MENU_STATE::ENABLE || DialogManager::GetInstance()->IsThisFrameInExistedSecretary())
    return;
  e_SmallWindowGame->OpenView(SmallWindowCost::CostType::GAME);
  e_SmallWindowClubLv->CloseView();
}

void MenuCommon::OnTouchClubLv() {
  if (!enabled() || m_state != MENU_STATE::ENABLE || DialogManager::GetInstance()->IsThisFrameInExistedSecretary())
    return;
  e_SmallWindowClubLv->OpenView();
  e_SmallWindowGame->CloseView();
}

void MenuCommon::CloseCostWindow() {
  e_SmallWindowGame->CloseView();
  e_SmallWindowClubLv->CloseView();
}

// The formation screen has its own hidden objects, ticker width and blink animation; every other
// scene uses the top set without a blink. The choice is made at the moment of the call, so the
// message must be set again after a change of scene, as StartMenuAfterInit does.
void MenuCommon::SetNoticesTelopMessage(const std::string& message) {
  if (SceneChanger::Instance()->IsActive(SceneName::FORMATION)) {
    m_compulsoryNoticesTelopManager->SetNoticesTelopMessage(message, e_CompulsoryNoticesHideObjectFormation,
                                                            e_CompulsoryNoticesWidthFormation,
                                                            e_CompulsoryNoticesBlinkAnimation);
  } else {
    m_compulsoryNoticesTelopManager->SetNoticesTelopMessage(message, e_CompulsoryNoticesHideObjectTop,
                                                            e_CompulsoryNoticesWidthTop, nullptr);
  }
}

bool MenuCommon::IsHeaderButton() const {
  return ChatWindow::IsOpened() || DialogManager::GetInstance()->IsExistShopListDialog() ||
         ClubInformation::IsInstance();
}

// The single way by which the header's buttons are locked one by one. The cover is recorded before
// ShowLockLook, which reads it to choose the tint. An index outside the header's buttons throws
// through at().
void MenuCommon::setHeaderButtonLock(int ofs, bool enableflag, bool is_black) {
  const Ref<platform::Button> button = e_HeaderButton.at(ofs)->Get<platform::Button>();
  if (!button) return;
  m_headerButtonCovered.at(ofs) = is_black;
  button->SetInteractable(enableflag);
  button->SetEnabled(enableflag);
  ShowLockLook(ofs);
}

// A locked button looks locked, as every disabled button of the game does: one drawn live that ignores the tap reads
// as broken. `is_black` darkens it further, to the grey of a cover. Under the shade of a question or a window, which
// darkens the whole header and takes its taps, a screen that locks some of its buttons while it asks would darken those
// twice, and the header would read as half dim: there they keep their colours, and look locked once the shade lifts.
// Not so while a lesson holds the header locked: its back, crest, coins and chat are dead before the shade, under it
// and after it, and a shade that gave them back their colours would draw them as the one live thing beneath it.
void MenuCommon::ShowLockLook(int ofs) {
  const Ref<platform::Button> button = e_HeaderButton.at(ofs)->Get<platform::Button>();
  if (!button) return;
  const bool lesson = TutorialManager::GetInstance()->IsButtonDisable();
  // The order decides: a cover wins over everything, then a shade outside a lesson gives white,
  // and all other cases get the usual disabled tint.
  button->disabled_tint = m_headerButtonCovered.at(ofs) ? kCoveredTint
                          : m_headerShaded && !lesson   ? platform::Color::White()
                                                        : platform::Control::kDisabledTint;
  button->SetInteractable(button->interactable());
}

// After every step of the frame, so that a lock and the shade that comes with it in one frame show as one. A purchase
// switches the menu off while it waits for the store, and it follows the shade all the same: it followed it in a step
// of its own, which a menu switched off does not take, so that its locked back kept the look that it had under the buy
// question (its own colours, as the shade darkened it) and looked live once the store's sheet had gone.
void MenuCommon::FollowShadeEachFrame() {
  // IsInstance is asked first because Instance() would create a menu from a hook that runs every
  // frame. The test is on the node's place in the tree, not on enabled(), so a component that
  // SetButtonLock has switched off still follows the shade.
  if (IsInstance() && m_instance->node() && m_instance->node()->IsActiveInTree()) m_instance->FollowShade();
}

// Registered once while the program's statics are set up. The constant exists only for that
// registration.
const bool MenuCommon::s_followsShadeEachFrame =
    platform::World::AddPhaseHook(platform::World::Phase::Layout, &MenuCommon::FollowShadeEachFrame);

void MenuCommon::FollowShade() {
  // The footer compares on its own, so it is called each frame, ahead of the early return that
  // concerns the header alone.
  if (m_menuFooter) m_menuFooter->FollowShade();
  const bool shaded = e_Header && platform::Scrim::Over(*e_Header);
  // Stores the new state and goes on only if it differs from the old one, so the tints are
  // rewritten when a shade comes or lifts, and not on each frame.
  if (shaded == std::exchange(m_headerShaded, shaded)) return;
  for (int ofs = 0; ofs < kHeaderButtons; ++ofs)
    if (e_HeaderButton.size() > static_cast<size_t>(ofs) && e_HeaderButton[ofs]) ShowLockLook(ofs);
  // Its figures, as its buttons, are not darkened twice by a shade and a wait's locked look.
  for (const Ref<platform::LockLook>& figure :
       e_Header->GetAllInChildren<platform::LockLook>(platform::Include::Inactive)) {
    figure->disabled_tint = shaded ? platform::Color::White() : platform::Control::kDisabledTint;
    figure->Refresh();
  }
}

void MenuCommon::SetBackButtonEnable(bool flag, bool is_black) { setHeaderButtonLock(kReturnButton, flag, is_black); }

void MenuCommon::SetEmblemButtonEnable(bool flag, bool is_black) { setHeaderButtonLock(kEmblemButton, flag, is_black); }

void MenuCommon::SetHeaderChatButtonEnable(bool flag, bool is_black) {
  setHeaderButtonLock(kChatButton, flag, is_black);
}

void MenuCommon::SetHeaderCoinButtonEnable(bool flag, bool is_black) {
  setHeaderButtonLock(kCoinButton, flag, is_black);
  // The mark beside the coins is no button and has no locked look, so it is hidden while the coin
  // button is locked.
  e_HeaderButton.at(kCoinMark)->SetActive(flag);
}

void MenuCommon::SetHeaderCoinChatButtonEnable(bool flag, bool is_black) {
  SetHeaderCoinButtonEnable(flag, is_black);
  SetHeaderChatButtonEnable(flag, is_black);
}

// Sets the header to what the tutorial allows at present. The emblem button is touched only while
// the emblem is shown, and the back button is left to SetBackButtonEnable.
void MenuCommon::SetHeaderButtonDisable(bool is_black) {
  SetHeaderCoinButtonEnable(IsFreeInTutorial(TopButtons::COIN), is_black);
  SetHeaderChatButtonEnable(IsFreeInTutorial(TopButtons::CHAT), is_black);
  if (e_TeamEmblemImage->node()->active()) SetEmblemButtonEnable(IsFreeInTutorial(TopButtons::EMBLEM), is_black);
  e_LvTouchArea->SetActive(IsFreeInTutorial(TopButtons::LEVEL));
  SetMatchCostButtonEnable(IsFreeInTutorial(TopButtons::MATCH_COST));
}

void MenuCommon::SetHeaderGaugeEnable(bool flag) {
  e_LvTouchArea->SetActive(flag);
  SetMatchCostButtonEnable(flag);
}

void MenuCommon::SetMatchCostButtonEnable(bool flag) { e_GameTouchArea->SetActive(flag); }

// The flag reads the other way round from the name: false locks the whole menu, true frees it. A
// purchase uses the pair around its wait. Locking also switches the component off, so OnStep
// stands still until the call with true.
void MenuCommon::SetButtonLock(bool lockflag) {
  iapButtonLock = lockflag;
  SetEnabled(lockflag);
  SetBackButtonEnable(lockflag);
  LockHeaderWithTheMenu(!lockflag);
  // The lock's end gives the footer back as it was before it, its panel open again if the lock folded it.
  if (m_menuFooter) m_menuFooter->UpdateEnable(lockflag && HasFooterControl(), true);
  // An open sub-menu belongs to the panel: it goes while the lock lasts, where it stood over the folded footer, and
  // comes back with the panel, unless the screen has been left meanwhile.
  if (!lockflag) {
    const Ref<FooterSubMenu> shown = ShownSubMenu();
    // With the panel folded, no sub-menu shown or one still sliding, there is nothing to put
    // aside, and the unlock then finds m_subMenuUnderLock as it was.
    if (!m_isFooterMenuOpen || !shown || shown->IsAnimationRunning()) return;
    m_subMenuUnderLock = shown;
    shown->HideForce();
    e_FooterSubMenuBackGround->SetActive(false);
  } else if (const Ref<FooterSubMenu> hidden = std::exchange(m_subMenuUnderLock, nullptr);
             hidden && m_isFooterMenuOpen) {
    hidden->ForceShow();
    // The sub-menu comes back under a finger that may still be pressing, so the input is told that
    // its node has just come to the front.
    platform::Input::CameInFront({hidden->node()});
    e_FooterSubMenuBackGround->SetActive(true);
  }
}

// Remembers which buttons it locked itself and frees only those. If a lesson had already locked
// the chat, locking skips it and sets no mark, so unlocking leaves it locked, while coins and
// emblem come back. A second lock in a row changes nothing, since the buttons are no longer
// interactable.
void MenuCommon::LockHeaderWithTheMenu(bool locked) {
  for (const int ofs : {kCoinButton, kChatButton, kEmblemButton}) {
    const Ref<Node>& object = e_HeaderButton.size() > static_cast<size_t>(ofs) ? e_HeaderButton[ofs] : nullptr;
    const Ref<platform::Button> button = object ? object->Get<platform::Button>() : nullptr;
    if (!button) continue;
    if (locked && !button->interactable()) continue;
    if (!locked && !std::exchange(m_headerLockedWithTheMenu.at(ofs), false)) continue;
    m_headerLockedWithTheMenu.at(ofs) = locked;
    button->SetInteractable(!locked);
    ShowLockLook(ofs);
    if (ofs == kCoinButton && e_HeaderButton.at(kCoinMark)) e_HeaderButton.at(kCoinMark)->SetActive(!locked);
  }
}

void MenuCommon::LoadAndBindFooterMenu() {
  // May be called as often as needed: OnWake and each change to a layout with a footer come
  // through here, and only the first call builds one.
  if (m_menuFooter) return;
  const Ref<Node> footer = platform::Instantiate("Common/MenuCommon/MenuFooter", e_MenuFooterRoot);
  m_menuFooter = footer->Get<MenuFooter>();
  m_footerAnim = footer->Get<platform::Animator>();
  m_footerAnimCtrl = footer->Get<AnimationControler>();
}

void MenuCommon::UpdateBadgeInfo() {
  // The game, scout and sub-menu badges are worked out on the top scene only; the locks and the
  // footer's own badges follow on every scene.
  if (SceneChanger::Instance()->IsActive(SceneName::TOP)) {
    m_BadgeInfo.m_Game.Update();
    m_BadgeInfo.m_Scout.Update();
    for (const Ref<FooterSubMenu>& sub_menu : m_subMenus) {
      if (sub_menu) sub_menu->UpdateBadgeInfo();
    }
  }
  UpdateLockInfo();
  if (m_menuFooter) m_menuFooter->UpdateBadge();
}

void MenuCommon::UpdateLockInfo() {
  m_BadgeInfo.m_Game.LockUpdate();
  m_BadgeInfo.m_Training.LockUpdate();
  for (const Ref<FooterSubMenu>& sub_menu : m_subMenus) {
    if (sub_menu) sub_menu->UpdateLockInfo();
  }
}

void MenuCommon::SetFooterBtnDisable(bool force_draw_tap) {
  if (!m_menuFooter) return;
  const auto table = TutorialManager::GetInstance()->GetButtonDisableValue();
  m_menuFooter->UpdateButtonEnableByDisableButtonData(table);
  // The footer's entries are the table's tail from TOPMENU on, and FOOTER_MENUS must keep the same
  // order, since a position in the tail is cast to it.
  const auto entries = std::span(table).subspan(static_cast<size_t>(TopButtons::TOPMENU));
  const bool is_one_free = std::ranges::count(entries, 0) == 1;
  const auto first_free = static_cast<FOOTER_MENUS>(std::ranges::find(entries, 0) - entries.begin());
  // The cursor points at an entry only if exactly one is free. A tail of 1, 1, 0, 1 gives index 2.
  // With none or several free, NUM stands for no cursor, and first_free, which may then lie past
  // the end, is not used.
  setFooterTapCursor(is_one_free ? first_free : FOOTER_MENUS::NUM, force_draw_tap);
}

void MenuCommon::DisableFooterMenu() {
  if (m_menuFooter) m_menuFooter->DisableButtons();
}

void MenuCommon::setFooterTapCursor(FOOTER_MENUS type, bool force_draw_tap) {
  // No cursor points at the menu that is already open, unless the caller forces it.
  m_footerTapCursor = type == m_currentFooterMenu && !force_draw_tap ? FOOTER_MENUS::NUM : type;
  m_footerTapCursorFlag = true;
}

void MenuCommon::ResetFooterTapCursor() {
  m_footerTapCursor = FOOTER_MENUS::NUM;
  m_footerTapCursorFlag = false;
}

ANSWER(GameHooks::IsMenuShown, bool) { return MenuCommon::IsInstance(); }

HOOK(GameHooks::OnMenuUserParamChanged) {
  // Only marks the figures as stale; StepHeader writes them on its next run, so several changes in
  // one frame cost one update. The IsInstance test keeps the hook from creating a menu.
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->m_isUpdateParam = true;
}

HOOK(GameHooks::OnCompulsoryNotice, const std::string& notice) {
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->SetNoticesTelopMessage(notice);
}

HOOK(GameHooks::OnErrorToTopMenu) {
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->SetCurrentFooterMenu(MenuCommon::FOOTER_MENUS::TOP);
}

// The scene hooks go through Instance() without a test, so the first scene that reports its start
// is the one that creates the menu.
HOOK(GameHooks::OnMenuSceneInit) { MenuCommon::Instance()->StartMenu(); }
HOOK(GameHooks::OnMenuSceneAfterInit) { MenuCommon::Instance()->StartMenuAfterInit(); }
HOOK(GameHooks::OnMenuSceneExit) { MenuCommon::Instance()->ExitMenu(); }

HOOK(GameHooks::OnMenuBackKey) {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  // The back key first closes what the footer has open, and only if there was nothing to close
  // does it act as the header's return button.
  if (!menu->CloseFooterByBackKey()) menu->OnButtonClickReturn();
}
