#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/scene_base.h"
#include "platform/scene/component.h"

struct GuildCupSchedulesData;
class UnionCupInfo;
class UnionScene;

// A panel of the union screen. The scene makes it from its template (PANEL_TEMPLATES) under itself the first time its
// state is entered, hands itself to `Init` on every entry, and destroys it on leaving unless `IsKeptForReturn` asks to
// keep it for a way back. A panel that serves several states reads which one from the scene's GetNowState: the search
// FREE_SEARCH or UNION_SCOUT, the wish FREE_OFFER or FREE_OFFER_CANCEL, the members UNION_MEMBER or UNION_OTHER_MEMBER.
class UnionPanel : public platform::Component {
 public:
  virtual void Init(const Ref<UnionScene>& scene) { m_unionScene = scene; }
  // A panel that left for a union's trophy room or member list is kept, and reopens its dialog on the way back.
  virtual bool IsKeptForReturn() const { return false; }
  virtual void ReopenAfterReturn() {}

 protected:
  Ref<UnionScene> m_unionScene;

  COMPONENT(UnionPanel)
};

// The union: the screens of a club without a union (top, search, recruiting wish, founding) or those of its union
// (lobby, information, members, trophies, scouting, cup). One state machine moves between them with fades; each state
// owns one panel. Every request goes through the union messenger, whose busy mark the scene waits for.
class UnionScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(State, CMN_IDLE = 0, CMN_USER_UNION_CHECK = 1, CMN_UNION_FIRED_NOTICE = 2, CMN_UNION_OFFER_CHECK = 3,
              FREE_TOP = 4, FREE_SEARCH = 5, FREE_OFFER = 6, FREE_OFFER_LIST = 7, FREE_OFFER_CANCEL = 8, FREE_MAKE = 9,
              UNION_LOBBY = 10, UNION_INFO = 11, UNION_MEMBER = 12, UNION_PLAYER = 13, UNION_RENTAL = 14,
              UNION_TROPHY = 15, UNION_SCOUT = 16, UNION_CUP_INFO = 17, UNION_CUP_HISTORY = 18, UNION_OTHER_MEMBER = 19,
              UNION_END = 20, NUM = 21);
  static constexpr State COMMON_START = State::CMN_IDLE;
  static constexpr State COMMON_END = State::FREE_TOP;
  static constexpr State FREE_START = State::FREE_TOP;
  static constexpr State FREE_END = State::UNION_LOBBY;
  static constexpr State UNION_START = State::UNION_LOBBY;
  MEMBER_ENUM(InternalState, INIT, MAIN, TERM, NUM);
  // The panels, one for each template.
  MEMBER_ENUM(Panel, FREE_TOP, FREE_MAKE, SEARCH_MENU, FREE_OFFER_SET, FREE_OFFER_LIST, LOBBY, INFO, MEMBER, TROPHY,
              CUP_HISTORY, CUP_INFO, NUM);

  // The campaign types whose ticker the union screens show, as names of game constants.
  static constexpr std::array<const char*, 6> m_CampaignKeyList = {
      "CAMPAIGN_TYPE_GUILD_CUP_MEDAL_UP",      "CAMPAIGN_TYPE_GUILD_CUP_MEDAL_CHANCE_UP",
      "CAMPAIGN_TYPE_GUILD_CUP_CLUB_MONEY_UP", "CAMPAIGN_TYPE_GUILD_CUP_FOOTBALLER_EXP_UP",
      "CAMPAIGN_TYPE_GUILD_CUP_TELOP",         "CAMPAIGN_TYPE_GUILD_TELOP"};
  // Where each panel's template lies.
  static constexpr std::array<const char*, static_cast<int>(Panel::NUM)> PANEL_TEMPLATES = {
      "Scene/Union/UnionFreeTop",      "Scene/Union/UnionFreeMake",      "Scene/Union/UnionSearchMenu",
      "Scene/Union/UnionFreeOfferSet", "Scene/Union/UnionFreeOfferList", "Scene/Union/UnionLobby",
      "Scene/Union/UnionInfo",         "Scene/Union/UnionMember",        "Scene/Union/UnionTrophyRoom",
      "Scene/Union/UnionCupHistory",   "Scene/UnionCup/UnionCupInfo"};

  // The scene object of the union while it is loaded, else null.
  static Ref<UnionScene> Instance();

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;

  // Transitions asked for by the panels. Each takes effect on the next frame that no fade or request holds.
  void GoToFreeTop() { m_nextState = State::CMN_UNION_OFFER_CHECK; }
  void GoToFreeSearch() { m_nextState = State::FREE_SEARCH; }
  void GoToFreeOffer() { m_nextState = State::FREE_OFFER; }
  void GoToFreeOfferList() { m_nextState = State::FREE_OFFER_LIST; }
  void GoToFreeOfferCancel() { m_nextState = State::FREE_OFFER_CANCEL; }
  void GoToFreeMake() { m_nextState = State::FREE_MAKE; }
  void GoToUnionTop();
  void GoToUnionInfo() { m_nextState = State::UNION_INFO; }
  // Another union's members when an id is given, else the own union's.
  void GoToUnionMember(std::optional<int> guild_id = std::nullopt);
  void GoToUnionTrophyRoom(std::optional<int> guild_id = std::nullopt);
  void GoToUnionSearch() { m_nextState = State::UNION_SCOUT; }
  void GoToUnionCupInfo();
  void GoToUnionCupHistory();
  void ClickUnionPlayer();
  void ClickUnionRental();
  void OnButtonClickReturn() { m_nextState = m_prevState; }
  // The notice that the club has joined a union meanwhile has been closed: the lobby, read again.
  void callbackBelongDialog();
  // Sets the next state directly, for the windows whose outcome leads elsewhere (a union joined, a discharge).
  void SetNextState(State state) { m_nextState = state; }
  void ClearLobbyDataReadFlag() { m_lobbyDataReadFlag = false; }

  State GetNowState() const { return m_nowState; }
  State GetNextState() const { return m_nextState; }
  InternalState GetInternalState() const { return m_internalState; }
  // A last or a before-last union cup of the club's division exists.
  bool IsPreviousCup() const;
  // The cup that finished last and the one before it; either may be none.
  const std::shared_ptr<GuildCupSchedulesData>& LastTimeCup() const { return m_lastTimeCup; }
  const std::shared_ptr<GuildCupSchedulesData>& BeforeLastCup() const { return m_beforeLastCup; }
  // The panel of a kind, when it exists.
  Ref<UnionPanel> GetPanel(Panel panel) const { return m_panels[static_cast<int>(panel)]; }

  // Fades of the scene's own: each starts only when it would change something, and says whether it started.
  bool startFadeIn();
  bool startFadeOut();

  static inline int s_dialogResult = -1;

 private:
  void stateProc();
  void setReturnHandler();
  void loadMasters();
  void unloadMasters();
  // Shows the panel (made from its template the first time) and starts it. Null, and a notice, without a template.
  Ref<UnionPanel> showPanel(Panel panel);
  void destroyPanel(Panel panel);
  // The default leaving step: a fade-out, then the panel goes.
  void defaultTerm(Panel panel);
  // The search and the invitation list: kept across a trip to a union's trophies or members.
  void keptPanelInit(Panel panel);
  void keptPanelTerm(Panel panel);

  void procIdle();
  void procUserUnionCheck();
  void procFiredNotice();
  void procOfferCheck();
  void procFreeTop();
  void procUnionLobby();
  void procUnionTrophy();
  void procUnionRental();
  void procUnionCupInfo();
  void procPanel(Panel panel, bool wait_for_messenger = false);

  State m_nowState = State::CMN_IDLE;
  State m_nextState = State::CMN_IDLE;
  State m_prevState = State::CMN_IDLE;
  InternalState m_internalState = InternalState::NUM;
  bool m_isLoadLanguage = false;
  bool m_isLoadNgword = false;
  bool m_isFaded = false;
  bool m_lobbyDataReadFlag = false;
  bool m_lobbyDischageFlag = false;
  std::array<Ref<UnionPanel>, static_cast<int>(Panel::NUM)> m_panels;
  std::shared_ptr<GuildCupSchedulesData> m_lastTimeCup, m_beforeLastCup;
  Ref<Node> e_background;
  Ref<Node> e_panelRoot;
  // The union cup's information pages: made on the first visit and kept for the next.
  Ref<UnionCupInfo> m_unionCupInfo;

  COMPONENT(UnionScene, OPTIONAL(e_background, e_panelRoot))
};
