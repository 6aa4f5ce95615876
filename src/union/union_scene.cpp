/*
 * Runs the union menu as a state machine in which each state passes through INIT, MAIN and TERM.
 * Buttons and panels only set m_nextState, often sending a request with it. OnStep waits until no
 * fade or request is under way, then runs the present state's proc and makes the switch, so an
 * INIT step can read the reply from the messenger's caches. Panels sit in one slot each and are
 * made, reused, hidden or destroyed by the helpers at the end. While mIsClubInformation is set,
 * init and exit leave the state, panels, caches and tables as they are.
 */
#include "union/union_scene.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "social/rental_player.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/cup/union_cup_history.h"
#include "union/cup/union_cup_info.h"
#include "union/union_lobby.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"
#include "union/union_trophy_room.h"

REGISTER_COMPONENT(UnionPanel);
REGISTER_COMPONENT(UnionScene);

namespace {

using UnionClient::UnionMessenger;
using State = UnionScene::State;
using Internal = UnionScene::InternalState;
using Panel = UnionScene::Panel;

// The messenger is made on first use, so this can be dereferenced at any time. Don't keep the
// reference past exit, which drops the instance.
UnionMessenger& Messenger() { return *UnionMessenger::Instance(); }

int OwnDivision() {
  const auto user = GameStateManager::mUserData.mValue();
  return user ? user->division_id : 0;
}

bool IsFading() { return Fader::IsInstance() && Fader::Instance()->IsFade(); }

void Fade(Fader::Type type) {
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(type, Fader::DEFAULT_FADE_TIME, false);
}

void SetMenuType(MenuCommon::MENU_TYPE type) {
  if (const auto menu = MenuCommon::Instance()) menu->ChangeMenuType(type);
}

// OnWake stores the scene here and nothing clears it, which is why Instance also checks that the
// node still exists.
Ref<UnionScene>& Current() {
  static Ref<UnionScene> scene;
  return scene;
}

}  // namespace

Ref<UnionScene> UnionScene::Instance() {
  const Ref<UnionScene> scene = Current();
  return scene && scene->node() ? scene : nullptr;
}

void UnionScene::OnWake() {
  Current() = Ref<UnionScene>(this);
  RegisterScene(SceneName::UNION);
}

void UnionScene::init() {
  SceneBaseInMenuCommon::init();
  if (const auto menu = MenuCommon::Instance()) menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  Sound::Play(Sound::BGM::ID_006, true);
  // Only a fresh entry resets the machine. It starts idle with the union check as the next state,
  // so the first frames merely step from CMN_IDLE into that check.
  if (!GameStateManager::mIsClubInformation) {
    if (e_background) e_background->SetActive(true);
    loadMasters();
    m_lobbyDataReadFlag = false;
    m_lobbyDischageFlag = false;
    m_nowState = State::CMN_IDLE;
    m_nextState = State::CMN_USER_UNION_CHECK;
    m_prevState = State::CMN_IDLE;
    m_internalState = InternalState::INIT;
    setReturnHandler();
  } else if (m_nowState == State::UNION_CUP_HISTORY) {
    if (const auto history = GetPanel(Panel::CUP_HISTORY).As<UnionClient::UnionCupHistory>())
      history->TakeReturnButton();
  }
  // Back from the club information, the panel left open is shown again, and the header gives back its way back.
}

void UnionScene::exit() {
  // Mirrors the test in init: when the club information is opened on top, everything stays alive
  // for the return, and only the header's callback is dropped.
  if (!GameStateManager::mIsClubInformation) {
    for (const Panel panel :
         {Panel::FREE_TOP, Panel::FREE_MAKE, Panel::SEARCH_MENU, Panel::FREE_OFFER_SET, Panel::FREE_OFFER_LIST,
          Panel::LOBBY, Panel::INFO, Panel::MEMBER, Panel::TROPHY, Panel::CUP_HISTORY})
      destroyPanel(panel);
    // The cup information has its own member instead of a slot in m_panels, so the loop above does
    // not reach it.
    if (m_unionCupInfo) {
      m_unionCupInfo->Exit();
      m_unionCupInfo->node()->Destroy();
      m_unionCupInfo = nullptr;
    }
    // Comes after the panels are gone. A later call to Messenger() would make a new, empty
    // instance.
    UnionMessenger::DestroyInstance();
    unloadMasters();
    // NUM makes OnStep return before it touches the messenger or any state.
    m_internalState = InternalState::NUM;
    // A fade of the scene's own that is still in force would leave the next scene black.
    if (std::exchange(m_isFaded, false)) Fade(Fader::Type::FADE_IN);
  }
  if (const auto menu = MenuCommon::Instance()) menu->SetOnButtonClickReturnCallback(nullptr);
  SceneBaseInMenuCommon::exit();
}

void UnionScene::loadMasters() {
  // These two tables may already be loaded when the scene opens. The flags remember whether this
  // scene loaded them, and unloadMasters resets them only in that case.
  if (!NgWordDataManager::IsSetup()) m_isLoadNgword = NgWordDataManager::LoadIfEmpty();
  if (!LanguageDataManager::IsSetup()) m_isLoadLanguage = LanguageDataManager::LoadIfEmpty();
  GuildScoutStanceDataManager::LoadIfEmpty();
  GuildStanceDataManager::LoadIfEmpty();
  GuildInitialItemStacksDataManager::LoadIfEmpty();
  GuildAchievementDataManager::LoadIfEmpty();
  NickNameDataManager::LoadIfEmpty();
}

void UnionScene::unloadMasters() {
  if (const auto table = GuildAchievementDataManager::Instance()) table->Reset();
  if (const auto table = GuildInitialItemStacksDataManager::Instance()) table->Reset();
  if (const auto table = GuildStanceDataManager::Instance()) table->Reset();
  if (const auto table = GuildScoutStanceDataManager::Instance()) table->Reset();
  if (std::exchange(m_isLoadLanguage, false))
    if (const auto table = LanguageDataManager::Instance()) table->Reset();
  if (std::exchange(m_isLoadNgword, false))
    if (const auto table = NgWordDataManager::Instance()) table->Reset();
}

// Clearing the read flag makes the lobby's INIT ask for the union again instead of showing the
// cached one.
void UnionScene::GoToUnionTop() {
  m_nextState = State::UNION_LOBBY;
  m_lobbyDataReadFlag = false;
}

// Both states show the same panel. The request goes out at once, and OnStep holds the change of
// state until it ends, so the old screen stays up meanwhile and the member panel starts with the
// reply in place.
void UnionScene::GoToUnionMember(std::optional<int> guild_id) {
  m_nextState = guild_id ? State::UNION_OTHER_MEMBER : State::UNION_MEMBER;
  Messenger().GetGuildUsers(guild_id);
}

void UnionScene::GoToUnionTrophyRoom(std::optional<int> guild_id) {
  m_nextState = State::UNION_TROPHY;
  // The club's own union is the one its record names now: the cached union may be one it has just left.
  const auto user = GameStateManager::mUserData.mValue();
  // A record with guild_id 0 belongs to no union and so matches nothing. With a record of 12, an
  // id of 12 is sent as no id, while 15 is sent as it stands.
  const bool is_own = !guild_id || (user && user->guild_id != 0 && user->guild_id == *guild_id);
  Messenger().GetGuildAchievements(is_own ? std::nullopt : guild_id);
}

void UnionScene::GoToUnionCupInfo() { m_nextState = State::UNION_CUP_INFO; }

void UnionScene::GoToUnionCupHistory() {
  m_nextState = State::UNION_CUP_HISTORY;
  const auto& own = Messenger().mGuild();
  // m_lastTimeCup is set when the lobby opens. Without it, or without a cached union, the history
  // opens with no request sent.
  if (m_lastTimeCup && own) Messenger().GetGuildCupResults(own->guild_id, m_lastTimeCup->id);
}

// The helper windows open over the lobby in the helpers' scene: the club's own helper, or the union's helpers.
void UnionScene::ClickUnionPlayer() {
  RentalPlayer::SceneLoad();
  Sound::PlayDecideSE();
  m_nextState = State::UNION_PLAYER;
}

void UnionScene::ClickUnionRental() {
  RentalPlayer::SceneLoad();
  Sound::PlayDecideSE();
  m_nextState = State::UNION_RENTAL;
}

// Once the helpers' scene has loaded it is shown over the lobby with its window; the lobby comes back when it closes.
void UnionScene::procUnionRental() {
  if (m_internalState == InternalState::INIT) {
    // Stays in INIT and asks again each frame until the scene that the click began to load is
    // there.
    if (!RentalPlayer::IsLoaded()) return;
    if (!RentalPlayer::IsActive()) {
      RentalPlayer::SceneSetActive(true);
      const auto window =
          m_nowState == State::UNION_PLAYER ? RentalPlayer::WINDOW::HELPER : RentalPlayer::WINDOW::GUILD;
      if (const Ref<RentalPlayer> rental = RentalPlayer::GetScene()) rental->Init(window, true);
    }
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::MAIN) {
    // There is no TERM branch, as the lobby panel was never taken down. The lobby's INIT then
    // fetches the union again and runs Init on that same panel.
    if (!RentalPlayer::IsActive()) m_nextState = State::UNION_LOBBY;
  }
}

// The union cup's information pages of the running cup over the lobby; the return button leads back to it.
void UnionScene::procUnionCupInfo() {
  if (m_internalState == InternalState::INIT) {
    startFadeIn();
    // The view is made on the first visit and kept for later ones. TERM only calls its Exit; the
    // node is destroyed in the scene's own exit.
    if (!m_unionCupInfo) {
      const Ref<Node> view =
          platform::Instantiate(PANEL_TEMPLATES[static_cast<int>(Panel::CUP_INFO)], e_panelRoot ? e_panelRoot : node());
      m_unionCupInfo = view ? view->Get<UnionCupInfo>() : nullptr;
    }
    if (m_unionCupInfo) {
      m_unionCupInfo->node()->SetActive(true);
      // Passes -1 when no running cup's schedule is known.
      m_unionCupInfo->Init(Messenger().mCurrentGuildCupScheduleId().value_or(-1),
                           Bind([this] { OnButtonClickReturn(); }));
    }
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::TERM) {
    startFadeOut();
    if (m_unionCupInfo) m_unionCupInfo->Exit();
  }
}

// Follows the notice that the player has meanwhile joined a union. The cached answer predates
// that, so the lobby has to ask anew.
void UnionScene::callbackBelongDialog() {
  m_nextState = State::UNION_LOBBY;
  m_lobbyDataReadFlag = false;
}

bool UnionScene::IsPreviousCup() const { return m_lastTimeCup || m_beforeLastCup; }

// m_isFaded pairs the fades: a fade in runs only after a fade out of this scene, and the reverse.
// Procs can therefore call either one freely, as a repeated call does nothing and returns false.
bool UnionScene::startFadeIn() {
  if (!m_isFaded) return false;
  m_isFaded = false;
  Fade(Fader::Type::FADE_IN);
  return true;
}

bool UnionScene::startFadeOut() {
  if (m_isFaded) return false;
  m_isFaded = true;
  Fade(Fader::Type::FADE_OUT);
  return true;
}

void UnionScene::setReturnHandler() {
  const auto menu = MenuCommon::Instance();
  // The cup history looks after the return button itself, through TakeReturnButton, so its handler
  // must not be overwritten here.
  if (!menu || m_nowState == State::UNION_CUP_HISTORY) return;
  // Relies on the order of State: the values up to and including FREE_TOP get no handler from the
  // scene. Adding or moving a state there changes what its return button does.
  if (m_nowState <= State::FREE_TOP || m_nowState == State::UNION_LOBBY)
    return menu->SetOnButtonClickReturnCallback(nullptr);
  menu->SetOnButtonClickReturnCallback(Bind([this] { OnButtonClickReturn(); }));
}

void UnionScene::OnStep() {
  if (m_internalState == InternalState::NUM) return;
  // The device's back button is served before the waits below, so it also works during a fade or a
  // request. In the lobby it needs the panel to exist and not be reloading.
  if ((m_internalState == InternalState::INIT || m_internalState == InternalState::MAIN) &&
      m_nowState != State::UNION_CUP_HISTORY) {
    const auto lobby = m_panels[static_cast<int>(Panel::LOBBY)].As<UnionClient::UnionLobby>();
    if (m_nowState != State::UNION_LOBBY || (lobby && !lobby->IsReloading()))
      BackButtonManager::Instance()->BackButtonProc(node());
  }
  // The gate that the procs rely on: past this line no request is in flight, so mStatusCode and
  // the caches hold the last reply. A proc that sends a request in INIT is next called after that
  // request has ended.
  if (IsFading() || Messenger().IsConnect()) return;
  if (Messenger().mMasterDownload()) return Messenger().MasterDownload();
  // Only MAIN can be left this way. A target set during INIT waits until the state reaches MAIN.
  if (m_nextState != m_nowState && m_internalState == InternalState::MAIN) m_internalState = InternalState::TERM;
  stateProc();
  // Compared again after the proc, since a TERM step may pick another target, as the lobby does
  // for a dismissed player. A proc that sets both TERM and a new target during INIT is switched in
  // this same frame, without its TERM step being run.
  if (m_nextState != m_nowState && m_internalState == InternalState::TERM) {
    m_prevState = m_nowState;
    m_internalState = InternalState::INIT;
    m_nowState = m_nextState;
    setReturnHandler();
  }
}

void UnionScene::stateProc() {
  switch (m_nowState) {
    case State::CMN_IDLE:
      return procIdle();
    case State::CMN_USER_UNION_CHECK:
      return procUserUnionCheck();
    case State::CMN_UNION_FIRED_NOTICE:
      return procFiredNotice();
    case State::CMN_UNION_OFFER_CHECK:
      return procOfferCheck();
    case State::FREE_TOP:
      return procFreeTop();
    case State::FREE_SEARCH:
    case State::UNION_SCOUT:
      if (m_internalState == InternalState::INIT) {
        // Replaces the state that OnStep recorded, so m_prevState is the lobby whichever state was
        // left.
        if (m_nowState == State::UNION_SCOUT) m_prevState = State::UNION_LOBBY;
        keptPanelInit(Panel::SEARCH_MENU);
      } else if (m_internalState == InternalState::TERM) {
        keptPanelTerm(Panel::SEARCH_MENU);
      }
      return;
    case State::FREE_OFFER:
      if (m_internalState == InternalState::INIT) {
        // With a wish already published there is no form to show, and the state goes on to MAIN
        // without a panel.
        if (!Messenger().mGuildScoutUser()) {
          if (const auto panel = showPanel(Panel::FREE_OFFER_SET))
            BackButtonManager::Instance()->AddList(panel->node());
          SetMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
        }
        m_prevState = State::FREE_TOP;
        startFadeIn();
        m_internalState = InternalState::MAIN;
      } else if (m_internalState == InternalState::TERM) {
        // The node must leave the back button's list before defaultTerm destroys it.
        if (const auto panel = GetPanel(Panel::FREE_OFFER_SET))
          BackButtonManager::Instance()->DeleteList(panel->node());
        defaultTerm(Panel::FREE_OFFER_SET);
      }
      return;
    case State::FREE_OFFER_LIST:
      if (m_internalState == InternalState::INIT) {
        // The top shows the footer; the invitations of the wish show without it, as the wish itself does.
        SetMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
        // Without a published wish no panel is shown. The fade in below then does the work that
        // keptPanelInit would have done; otherwise it has no effect.
        if (Messenger().mGuildScoutUser()) keptPanelInit(Panel::FREE_OFFER_LIST);
        m_prevState = State::FREE_TOP;
        m_internalState = InternalState::MAIN;
        startFadeIn();
      } else if (m_internalState == InternalState::TERM) {
        keptPanelTerm(Panel::FREE_OFFER_LIST);
      }
      return;
    case State::FREE_OFFER_CANCEL:
      return procPanel(Panel::FREE_OFFER_SET);
    case State::FREE_MAKE:
      if (m_internalState == InternalState::INIT) {
        if (const auto panel = showPanel(Panel::FREE_MAKE)) BackButtonManager::Instance()->AddList(panel->node());
        startFadeIn();
        m_internalState = InternalState::MAIN;
      } else if (m_internalState == InternalState::TERM) {
        if (const auto panel = GetPanel(Panel::FREE_MAKE)) BackButtonManager::Instance()->DeleteList(panel->node());
        defaultTerm(Panel::FREE_MAKE);
      }
      return;
    case State::UNION_LOBBY:
      return procUnionLobby();
    case State::UNION_INFO:
      return procPanel(Panel::INFO);
    case State::UNION_MEMBER:
    case State::UNION_OTHER_MEMBER:
      return procPanel(Panel::MEMBER, true);
    case State::UNION_TROPHY:
      return procUnionTrophy();
    case State::UNION_CUP_INFO:
      return procUnionCupInfo();
    case State::UNION_CUP_HISTORY:
      return procPanel(Panel::CUP_HISTORY, true);
    case State::UNION_PLAYER:
    case State::UNION_RENTAL:
      return procUnionRental();
    case State::UNION_END:
    case State::NUM:
      // Never entered.
      if (m_internalState == InternalState::INIT) m_nextState = State::UNION_LOBBY;
      m_internalState = InternalState::TERM;
      return;
  }
}

void UnionScene::procIdle() {
  // Idle has to reach MAIN, because OnStep leaves a state only from there.
  if (m_internalState == InternalState::INIT) m_internalState = InternalState::MAIN;
}

void UnionScene::procUserUnionCheck() {
  if (m_internalState == InternalState::INIT) {
    Messenger().GetGuild();
    m_internalState = InternalState::MAIN;
    return;
  }
  if (m_internalState != InternalState::MAIN) return;
  if (Messenger().mStatusCode() == Network::StatusCode::SUCCESS) {
    // The union has just been fetched, so the lobby need not ask again, and its check for a
    // dismissal is switched off for this entry. Other statuses than the two handled here leave the
    // target unchanged.
    m_lobbyDataReadFlag = true;
    m_lobbyDischageFlag = false;
    m_nextState = State::UNION_LOBBY;
  } else if (Messenger().mNotBelong()) {
    m_nextState = State::CMN_UNION_OFFER_CHECK;
  }
}

void UnionScene::procFiredNotice() {
  switch (m_internalState) {
    case InternalState::INIT:
      startFadeIn();
      // -1 means not answered yet. The result is static, so the dialog's callback holds no
      // reference to the scene.
      s_dialogResult = -1;
      DialogManager::GetInstance()->CallAppliDialogBase(
          Utility::StringFormat(TextDataManager::Change("MSG_ERROR_33"),
                                static_cast<int>(Network::StatusCode::GUILD_NOT_BELONG)),
          BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int result) { s_dialogResult = result; });
      m_internalState = InternalState::MAIN;
      return;
    case InternalState::MAIN:
      // The target is still this state, so no switch follows yet. TERM runs on the next frame and
      // names the target itself.
      if (s_dialogResult == 0) m_internalState = InternalState::TERM;
      return;
    case InternalState::TERM:
      startFadeOut();
      m_nextState = State::CMN_UNION_OFFER_CHECK;
      // The lobby panel may still be standing, because the lobby's TERM leaves it up when it turns
      // to this notice.
      destroyPanel(Panel::LOBBY);
      return;
    case InternalState::NUM:
      return;
  }
}

void UnionScene::procOfferCheck() {
  if (m_internalState == InternalState::INIT) {
    const auto type = GameConstantDataManager::GetConstantData("GUILD_USER_PROPOSAL_TYPE_SCOUT");
    // Falls back to type 2 when the constant is missing from the table.
    Messenger().GetGuildUserProposals(type ? type->intValue : 2);
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::MAIN) {
    // Goes on whatever the reply was. procFreeTop looks at the status code next and tells the
    // player if a union has been joined meanwhile.
    m_nextState = State::FREE_TOP;
  }
}

void UnionScene::procFreeTop() {
  if (m_internalState == InternalState::INIT) {
    SetMenuType(MenuCommon::MENU_TYPE::OTHER);
    if (Messenger().mStatusCode() == Network::StatusCode::GUILD_ALREADY_BELONGS)
      DialogManager::GetInstance()->CallAppliDialogBase(UnionClient::JoinedMeanwhileText("MSG_GUILD_D_GUILDSCOUT7"),
                                                        BaseDialog::ButtonType::Ok,
                                                        Bind([this](Ref<Dialog>, int) { callbackBelongDialog(); }));
    startFadeIn();
    showPanel(Panel::FREE_TOP);
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::TERM) {
    defaultTerm(Panel::FREE_TOP);
  }
}

void UnionScene::procUnionLobby() {
  if (m_internalState == InternalState::INIT) {
    // The first pass only sends the request and stays in INIT; the second finds the flag set and
    // reads the reply. m_lobbyDischageFlag marks that the lobby itself asked, so a refusal left
    // from an earlier request is not taken for a dismissal.
    if (!m_lobbyDataReadFlag) {
      Messenger().GetGuild();
      m_lobbyDataReadFlag = true;
      m_lobbyDischageFlag = true;
      return;  // The answer is read on the first frame that no request holds.
    }
    if (m_lobbyDischageFlag && Messenger().mStatusCode() == Network::StatusCode::GUILD_NOT_BELONG) {
      m_nextState = State::CMN_UNION_FIRED_NOTICE;
      // Setting TERM here makes OnStep switch at once, so the lobby is neither shown nor faded
      // out.
      m_internalState = InternalState::TERM;
      m_lobbyDischageFlag = false;
      return;
    }
    SetMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    startFadeIn();
    m_lastTimeCup = GuildCupSchedulesDataManager::GetLastTimeData(OwnDivision());
    m_beforeLastCup = GuildCupSchedulesDataManager::GetBeforeLastData(OwnDivision());
    showPanel(Panel::LOBBY);
    // Cleared for the next entry, which will fetch the union afresh.
    m_lobbyDataReadFlag = false;
    m_lobbyDischageFlag = false;
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::TERM) {
    // The helper windows open over the lobby, so it is neither faded out nor destroyed. This comes
    // before the dismissal check, which is therefore skipped on the way to them.
    if (m_nextState == State::UNION_PLAYER || m_nextState == State::UNION_RENTAL) return;
    // Whatever screen was chosen, a last reply saying that the player is no longer in the union
    // leads to the notice instead.
    if (Messenger().mStatusCode() == Network::StatusCode::GUILD_NOT_BELONG) {
      m_nextState = State::CMN_UNION_FIRED_NOTICE;
      return;
    }
    defaultTerm(Panel::LOBBY);
  }
}

void UnionScene::procUnionTrophy() {
  if (m_internalState == InternalState::INIT) {
    startFadeIn();
    // SetData follows the Init made by showPanel. IsMyGuildData depends on the latest log or
    // trophy request, so it is read before another one can be sent.
    if (const auto panel = showPanel(Panel::TROPHY).As<UnionTrophyRoom>())
      panel->SetData(Messenger().mGuildGetAchievements(), Messenger().mGuildAchievementStatuses(),
                     Messenger().IsMyGuildData());
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::TERM) {
    defaultTerm(Panel::TROPHY);
  }
}

void UnionScene::procPanel(Panel panel, bool /*wait_for_messenger*/) {
  // The frame loop has already waited for the messenger before any proc runs.
  if (m_internalState == InternalState::INIT) {
    // The cup screens keep the menu type that was set before them.
    if (m_nowState != State::UNION_CUP_INFO && m_nowState != State::UNION_CUP_HISTORY)
      SetMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    startFadeIn();
    showPanel(panel);
    m_internalState = InternalState::MAIN;
  } else if (m_internalState == InternalState::TERM) {
    defaultTerm(panel);
  }
}

void UnionScene::keptPanelInit(Panel panel) {
  startFadeIn();
  const Ref<UnionPanel> kept = GetPanel(panel);
  // A kept panel is reactivated without Init, which would start it anew. A panel still in its slot
  // but no longer kept goes through showPanel and is initialised again.
  if (kept && kept->IsKeptForReturn()) {
    kept->node()->SetActive(true);
    kept->ReopenAfterReturn();
  } else {
    showPanel(panel);
  }
  m_internalState = InternalState::MAIN;
}

void UnionScene::keptPanelTerm(Panel panel) {
  startFadeOut();
  const Ref<UnionPanel> kept = GetPanel(panel);
  // Hiding leaves the slot filled, which is how keptPanelInit finds the panel later.
  if (kept && kept->IsKeptForReturn())
    kept->node()->SetActive(false);
  else
    destroyPanel(panel);
}

void UnionScene::defaultTerm(Panel panel) {
  startFadeOut();
  destroyPanel(panel);
}

// Init runs on each call, for a reused panel as well as a new one. Callers must allow for null,
// returned when the template carries no UnionPanel; the stray node is then destroyed.
Ref<UnionPanel> UnionScene::showPanel(Panel panel) {
  Ref<UnionPanel>& slot = m_panels[static_cast<int>(panel)];
  if (!slot) {
    const char* path = PANEL_TEMPLATES[static_cast<int>(panel)];
    const Ref<Node> object = platform::Instantiate(path, e_panelRoot ? e_panelRoot : node());
    slot = object->Get<UnionPanel>();
    if (!slot) {
      object->Destroy();
      return nullptr;
    }
  }
  slot->node()->SetActive(true);
  slot->Init(Ref<UnionScene>(this));
  return slot;
}

// Does nothing harmful to an empty slot, so exit can go through its whole list. Clearing the slot
// makes the next showPanel build a new panel.
void UnionScene::destroyPanel(Panel panel) {
  Ref<UnionPanel>& slot = m_panels[static_cast<int>(panel)];
  if (slot && slot->node()) slot->node()->Destroy();
  slot = nullptr;
}
