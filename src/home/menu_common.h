#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_changer.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AlphaAnimationHelper;
class AnimationControler;
class CompulsoryNoticesTelopManager;
class FooterSubMenu;
class MenuFooter;
class SettlingCover;
class SmallWindowClubLv;
class SmallWindowCost;
namespace Network {
class Message;
class MessageGetCareerStats;
class MessageGetDailyTraining;
class MessageGetPossibilityCup;
}  // namespace Network
namespace platform {
struct Sprite;
}  // namespace platform

// The header and footer that the menu scenes share, and the road from a tap on them to the next scene. It outlives
// every scene. The bodies are in home/menu/.
class MenuCommon : public platform::Component {
 public:
  MEMBER_ENUM(MENU_TYPE, HIDE, TOP, FORMATION, OTHER, OTHER_NOFOOTER, NORETURN_NOFOOTER, NUM);
  MEMBER_ENUM(MENU_STATE, ENABLE, MENU_OUT, DISABLE, MENU_IN);
  // The label is the part's path below the header.
  MEMBER_ENUM(HEADER_PARTS, FRONT_BACK LABEL("Back"), EMBLEM LABEL("LeftFitUI/TopParent/Front_Top/Emblem"),
              RETURN_BUTTON LABEL("LeftFitUI/Return"), CHAT LABEL("RightFitUI/Chat"),
              CLUB_LV LABEL("LeftFitUI/TopParent/Front_Top/Club_Lv"), STATUS LABEL("RightFitUI/Status"),
              FRONT_TOP LABEL("LeftFitUI/TopParent/Front_Top"), FRONT_ADVERTISE LABEL("LeftFitUI/Front_Advertise"),
              FRONT_FORMATION LABEL("LeftFitUI/Front_Formation"),
              COMPULSORY_NOTICES LABEL("LeftFitUI/CompulsoryNotices"), NUM);
  MEMBER_ENUM(HeaderTutorialParts, FOCUS_GAME_COST, FOCUS_HALF_TIME, FOCUS_TEAM_POWER, TAP_GAME_COST, NUM);
  // NUM also stands for no entry.
  MEMBER_ENUM(FOOTER_MENUS, TOP, GAME, TRAINING, SCOUT, SHOP, TEAM, OTHERS, COMMUNITY, NUM);

  // The handlers take these as numbers: `OnButtonClickGame(MenuCommon::SUBMENU_GAME_PANELS::CAREER)`.
  struct SUBMENU_GAME_PANELS {
    enum { CAREER, ARENA, CUP, FRIENDLY_MATCH, UNION, NUM };
  };
  struct SUBMENU_TRAINING_PANELS {
    enum { DAILY, COACH, ABROAD, NUM };
  };
  struct SUBMENU_TEAM_PANELS {
    enum { USER_TEAM, STOCKYARD, ITEM, SELL, USER, USER_FOOTBALLER, NUM };
  };
  struct SUBMENU_SCOUT_PANELS {
    enum { GACHA, SHOP, MEDAL, EXCHANGE_TICKETS, NUM };
  };
  struct SUBMENU_COMMUNITY_PANELS {
    enum { FRIENDSHIP, TEACHERDISCIPLE, BASIS, FORUM, DATABASE, UNION, NUM };
  };
  struct SUBMENU_OTHERS_PANELS {
    enum { OPTION, CHANGEUSERTERMINAL, HELP, SUPPORT, ENQUETE, NUM };
  };

  using CallbackFunc = std::function<void()>;

  // Update loads the tables behind a group's entries. UseLockMessage is what a locked entry says in place of acting.
  struct BadgeInfoGame {
    void Update();
    void LockUpdate();
    std::optional<std::string> UseLockMessage(int index) const;
    bool m_Lock_Arena = false;
    bool m_Lock_Cup = false;
    bool m_Lock_Union = false;
  };
  struct BadgeInfoTraining {
    void LockUpdate();
    std::optional<std::string> UseLockMessage(int index) const;
    bool m_Lock_Abroad = false;
  };
  struct BadgeInfoScout {
    void Update();
  };
  struct BadgeInfo {
    BadgeInfoGame m_Game;
    BadgeInfoTraining m_Training;
    BadgeInfoScout m_Scout;
  };

  static constexpr float UPDATE_TIME = 1;

  MenuCommon();
  ~MenuCommon() override;

  static Ref<MenuCommon> Instance();
  static bool IsInstance() { return static_cast<bool>(m_instance); }
  static void InstanceClear();

  // A scene's life. After StartMenu, the scene chooses its layout and then perhaps a return action of its own.

  void StartMenu();
  void StartMenuAfterInit();
  void ExitMenu();
  void ChangeMenuType(MENU_TYPE type);
  MENU_TYPE GetMenuType() const { return m_menuType; }
  void SetActive(bool is_active);
  // Slides the header and the footer in or out. Ignored unless they are at rest on the other side.
  void SetActiveMenu(bool is_active);
  bool IsSetActiveEnd() const { return !m_isSetActiveRequest; }
  void SetOnButtonClickReturnCallback(CallbackFunc callback);
  const CallbackFunc& GetOnButtonClickReturnCallback() const { return m_callback; }
  void SetItemShopCloseCallback(CallbackFunc callback) { m_itemShopCloseCallback = std::move(callback); }
  // A window that leads from a scene to others and back, as the club's information does to the formation, keeps the
  // return action that the scene has now, and gives it back once the scene is shown again, for the page that it kept
  // open. A scene that has started afresh on the way back and chosen a return action of its own keeps that one: it
  // shows the canvas that it chose it for, and the kept one may be that of another of its canvases, which does nothing.
  void KeepReturnActionOf(SceneName scene);
  void GiveBackReturnAction(SceneName scene);

  // The header. `is_black` darkens a button that is disabled.

  void SetBackButtonEnable(bool flag, bool is_black = false);
  void SetEmblemButtonEnable(bool flag, bool is_black = false);
  void SetHeaderCoinChatButtonEnable(bool flag, bool is_black = false);
  void SetHeaderCoinButtonEnable(bool flag, bool is_black = false);
  void SetHeaderChatButtonEnable(bool flag, bool is_black = false);
  void setHeaderButtonLock(int ofs, bool enableflag, bool is_black);
  // Applies the tutorial's disable table.
  void SetHeaderButtonDisable(bool is_black = false);
  void SetHeaderGaugeEnable(bool flag);
  void SetMatchCostButtonEnable(bool flag);
  // True makes the header and the footer usable.
  void SetButtonLock(bool lockflag);
  bool IapButtonLock() const { return iapButtonLock; }
  void CloseCostWindow();
  void SetNoticesTelopMessage(const std::string& message);
  // Whether a window that the header opened is up.
  bool IsHeaderButton() const;

  // The footer

  void UpdateBadgeInfo();
  void UpdateLockInfo();
  // Applies the tutorial's disable table, and points at the entry if it leaves just one.
  void SetFooterBtnDisable(bool force_draw_tap = false);
  void DisableFooterMenu();
  void setFooterTapCursor(FOOTER_MENUS type, bool force_draw_tap);
  void DispFooterTapCursor(bool enableflag) { m_footerTapCursorFlag = enableflag; }
  void ResetFooterTapCursor();
  void LoadAndBindFooterMenu();
  bool IsFooterMenuOpen() const { return m_isFooterMenuOpen; }
  // While the menu is changing to the home screen.
  bool IsToTopScene() const { return m_isBackToTopScene; }
  void SetCurrentFooterMenu(FOOTER_MENUS menu) { m_currentFooterMenu = m_currentScene = menu; }
  bool IsClickEnable(FOOTER_MENUS pressed_menu) const;
  bool IsFooterSubMenuAnimation() const;
  bool IsFooterAnimation() const;
  // These three are about the footer's own panel of entries.
  void OpenMenu();
  void CloseMenu() { CloseMenuIfNeed(); }
  bool CloseMenuIfNeed();
  void CloseCurrentFooterSubMenu();
  // The back key first closes what the footer has open: a sub-menu, else the footer's panel of entries. True when the
  // key is spent so, or is to be ignored while the footer moves.
  bool CloseFooterByBackKey();
  // A tap on the shade around an open sub-menu closes it, as its close button would.
  void OnClickFooterSubMenuShade();
  void OnButtonClickFooterMenu(int index);
  void OnPointerDownFooterMenu(int index);
  void OnPointerEnterFooterMenu(int index);
  void OnPointerExitFooterMenu();
  void OnPointerUpFooterMenu();

  // Destinations

  void OnButtonClickReturn();
  void DefaultOnButtonClickReturn();
  // The next footer change returns to the scene that was open before it.
  void SetBackToScene(bool back) { m_isBackToScene = back; }
  void OnButtonClickGame(int index);
  void OnButtonClickTraining(int index);
  void OnButtonClickTeam(int index);
  void OnButtonClickScout(int index);
  void OnButtonClickCommunity(int index);
  void OnButtonClickOthers(int index);
  // Goes to the scene once its tables are up to date.
  // `straight`: the scene is changed to as it is, as the home screen's own ways out are, rather than through the
  // menu's list of its screens.
  void CheckMasters(SceneName scene, bool straight = false);
  void OnButtonClickTrade();
  void OnButtonClickUnion();
  void onButtonClickArena();
  void OnButtonClickEmblem();
  void OnButtonClickKpxCoin();
  void OnButtonClickChat();

  // Each stores a feature's reply and names the scene that shows it.
  static SceneName SetCareerDataFromApi(const Network::MessageGetCareerStats& msg);
  static SceneName SetCupDataFromApi(const Network::MessageGetPossibilityCup& msg);
  static SceneName SetDailyTrainingDataFromApi(const Network::MessageGetDailyTraining& msg);

  void OnWake() override;
  void OnEnable() override { m_isUpdateParam = true; }
  void OnStep() override;

  // Asks for the level and the currencies to be shown anew.
  bool m_isUpdateParam = false;
  Ref<platform::Button> mBackButton;
  std::vector<Ref<Node>> e_HeaderTutorial;  // By HeaderTutorialParts.
  // The formation layout's stretch of the header, which the deck screens fill.
  Ref<Node> eFrontFormation;
  BadgeInfo m_BadgeInfo;

 private:
  enum HeaderButton { kReturnButton, kCoinButton, kCoinMark, kChatButton, kEmblemButton, kHeaderButtons };
  // The look of a locked header button: grey under a cover, and the look of a locked control unless a shade darkens the
  // whole header already.
  void ShowLockLook(int ofs);
  // While the menu is switched off, as a purchase's wait for the store switches it off, its crest, coins and chat take
  // no tap, as its back takes none: they look it, and those that it locked are live again at its end.
  void LockHeaderWithTheMenu(bool locked);
  void FollowShade();
  // After every step of every frame, the menu's own among them, and also while the menu is switched off.
  static void FollowShadeEachFrame();
  static const bool s_followsShadeEachFrame;

  const Ref<Node>& Part(HEADER_PARTS part) const { return m_headerParts.at(static_cast<size_t>(part)); }
  bool HasFooterControl() const;
  bool HaveBarsArrived() const;
  void RefreshButtons();
  void StepHeader();
  void UpdateUserParam();
  void UpdateMatchPoint();
  void UpdateChatBadge();
  void FollowClockOnFooterBadges();
  void OnTouchGameCost();
  void OnTouchClubLv();

  void CreateSubMenus();
  Ref<FooterSubMenu> SubMenu(FOOTER_MENUS menu) const;
  Ref<FooterSubMenu> ShownSubMenu() const;
  SceneName NextScene(FOOTER_MENUS menu) const;
  void OpenSubMenu(FOOTER_MENUS menu);
  Task SwitchSubMenu(FOOTER_MENUS menu);
  void ReopenSubMenu();
  // While the way back has shown a sub-menu again, a press elsewhere closes it and goes on to what lies under the
  // shade.
  void SetSubMenuCameBack(bool came_back);
  void CloseSubMenuCameBackOnPressElsewhere();
  void onCloseSubMenu();
  Task FinishClosingSubMenu();
  void goNextScene(FOOTER_MENUS pressed_menu, SceneName next_scene);
  void resetTutorialCursorIfNeed(FOOTER_MENUS pressed_menu);

  void CheckClubInformationMasters();
  // Sets up the tables that the reply lists, and then arrives. INVALID stands for the club information window.
  bool SetUpAndGo(const Network::Message& reply, SceneName scene);
  void Arrive();
  bool OnCareerStats(Network::Message& message);
  bool OnTeacherDisciples(Network::Message& message);
  bool OnPossibilityCup(Network::Message& message);
  bool OnDailyTraining(Network::Message& message);
  bool OnAbroadTraining(Network::Message& message);
  bool OnCoinShopMasters(Network::Message& message);
  Task OpenCoinShopAfterSetup();
  void OpenCoinShop();
  void EndCoinShop();
  Task ArriveAfterMasterSetup();
  void SceneChange(SceneName scene);

  static inline Ref<MenuCommon> m_instance;

  Ref<Node> e_Header;
  std::vector<Ref<Node>> e_HeaderButton;  // By HeaderButton.
  Ref<platform::Text> e_LvText, e_MoneyText, e_TicketsText, e_PointText, e_GameText;
  Ref<platform::Image> e_LvGageFront, e_GameGageFront, e_GameGageOver, e_TeamEmblemImage, e_ChatIcon;
  std::shared_ptr<platform::Sprite> e_ChatBadgeSprite, e_ChatGuildBadgeSprite;
  Ref<Node> e_LvTouchArea, e_GameTouchArea;
  Ref<SmallWindowClubLv> e_SmallWindowClubLv;
  Ref<SmallWindowCost> e_SmallWindowGame;
  Ref<platform::Text> e_CompulsoryNoticesText;
  Ref<Node> e_CompulsoryNoticesHideObjectTop, e_CompulsoryNoticesHideObjectFormation;
  Ref<AlphaAnimationHelper> e_CompulsoryNoticesBlinkAnimation;
  float e_CompulsoryNoticesWidthTop = 0;
  float e_CompulsoryNoticesWidthFormation = 0;
  Ref<Node> e_MenuFooterRoot, e_FooterSubMenuParent, e_FooterSubMenuBackGround;
  Ref<AlphaAnimationHelper> e_FooterSubMenuBackgroundShowAnimation, e_FooterSubMenuBackgroundHideAnimation;
  Ref<platform::Image> e_BackgroundImage;
  // By FOOTER_MENUS: an entry has a scene or a sub-menu, and "-" for the other.
  std::vector<std::string> e_FooterNextScenes, e_FooterSubMenus;

  MENU_STATE m_state = MENU_STATE::ENABLE;
  MENU_TYPE m_menuType = MENU_TYPE::TOP;
  bool m_isSetActiveRequest = false;
  std::array<Ref<Node>, static_cast<size_t>(HEADER_PARTS::NUM)> m_headerParts;
  Ref<platform::Animator> m_headerAnim, m_footerAnim;
  Ref<AnimationControler> m_headerAnimCtrl, m_footerAnimCtrl;
  Ref<Node> m_buttonLocker;
  // A header that comes back from hidden, as when a match's scenes hand over to the result or to the half-time
  // line-up, appears under a finger that may still be tapping the skip controls that lay over its coins and chat: it
  // takes no tap until it has been in sight for a moment.
  Ref<SettlingCover> m_headerSettling;
  // From a tap on the coins until their shop has closed again.
  bool m_isCoinShopUnderWay = false;
  int m_headerLoadedEmblem = -1;
  std::array<bool, kHeaderButtons> m_headerButtonCovered{};      // Locked with the grey of a cover.
  std::array<bool, kHeaderButtons> m_headerLockedWithTheMenu{};  // Live again at the menu's lock's end.
  bool m_headerShaded = false;                                   // A question's or a window's shade lies over it.
  float m_subUpdateTime = 0;
  int64_t m_badgeMinute = -1;  // The minute of the game's clock that the footer's badges were last worked out in.
  std::unique_ptr<CompulsoryNoticesTelopManager> m_compulsoryNoticesTelopManager;
  CallbackFunc m_callback;  // Empty for the default return action.
  struct KeptReturnAction {
    SceneName scene;
    CallbackFunc callback;
    bool started_again = false;
  };
  std::optional<KeptReturnAction> m_keptReturnAction;
  CallbackFunc m_itemShopCloseCallback;
  bool iapButtonLock = true;

  Ref<MenuFooter> m_menuFooter;
  std::array<Ref<FooterSubMenu>, static_cast<size_t>(FOOTER_MENUS::NUM)> m_subMenus;
  FOOTER_MENUS m_footerTapCursor = FOOTER_MENUS::NUM;
  bool m_footerTapCursorFlag = false;
  FOOTER_MENUS m_currentFooterMenu = FOOTER_MENUS::TOP;  // Whose sub-menu is open, or was last gone through.
  FOOTER_MENUS m_oldFooterMenu = FOOTER_MENUS::TOP;      // To open again on the way back to the top screen.
  FOOTER_MENUS m_currentScene = FOOTER_MENUS::TOP;       // That the current scene belongs to.
  FOOTER_MENUS m_pressedStartFooterMenu = FOOTER_MENUS::NUM;
  FOOTER_MENUS m_pressedCurrentFooterMenu = FOOTER_MENUS::NUM;
  bool m_isFooterMenuOpen = false;
  // The open sub-menu is one that the way back to the top screen showed, not one that the player opened.
  bool m_subMenuCameBack = false;
  // The open sub-menu that a lock of the menu put away with the footer's panel, to show again at the lock's end.
  Ref<FooterSubMenu> m_subMenuUnderLock;
  // These four live from the tap that leaves a scene to its ExitMenu.
  bool m_isBackToTopScene = false;
  bool m_isBackToScene = false;
  bool m_isFooterButton = false;
  bool m_isFooterBackButton = false;

  // From the reply that lists tables to set up until the set-up is over.
  platform::TaskHandle m_masterWait;
  SceneName m_afterMasterSetupScene = SceneName::INVALID;
  bool m_goStraight = false;

  COMPONENT(MenuCommon,
            FIELDS(e_Header, e_HeaderButton, e_HeaderTutorial, eFrontFormation, e_LvText, e_MoneyText, e_TicketsText,
                   e_PointText, e_GameText, e_LvGageFront, e_GameGageFront, e_GameGageOver, e_TeamEmblemImage,
                   e_ChatIcon, e_ChatBadgeSprite, e_ChatGuildBadgeSprite, e_LvTouchArea, e_GameTouchArea,
                   e_SmallWindowClubLv, e_SmallWindowGame),
            FIELDS(e_CompulsoryNoticesText, e_CompulsoryNoticesHideObjectTop, e_CompulsoryNoticesHideObjectFormation,
                   e_CompulsoryNoticesBlinkAnimation, e_CompulsoryNoticesWidthTop, e_CompulsoryNoticesWidthFormation,
                   e_MenuFooterRoot, e_FooterSubMenuParent, e_FooterSubMenuBackGround,
                   e_FooterSubMenuBackgroundShowAnimation, e_FooterSubMenuBackgroundHideAnimation, e_BackgroundImage,
                   e_FooterNextScenes, e_FooterSubMenus),
            HANDLERS(OnButtonClickReturn, OnButtonClickEmblem, OnButtonClickKpxCoin, OnButtonClickChat, OnTouchGameCost,
                     OnTouchClubLv, OnClickFooterSubMenuShade))
};
