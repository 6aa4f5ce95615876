/*
 * Runs the scene in which the club lends one of its footballers and chooses helpers of friends or
 * union members to borrow. Step drives a state machine whose phases are INIT, MAIN and TERM, and
 * it stands still while a request runs. Click handlers mostly set m_next_state; Work then reads
 * from the server, asks, saves or builds the window. m_rental_list holds the ids to save,
 * m_rental_panel the cards of those places, and m_helpers or m_rentals the candidates. The scene
 * must be active before Init is called, because OnEnable resets window and state.
 */
#include "social/rental_player.h"

#include <algorithm>
#include <cmath>

#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/cup_helper.h"
#include "model/player.h"
#include "model/sort/player_sort_setting.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "social/rental_drag_panel.h"
#include "social/rental_messages.h"
#include "social/rental_panels.h"
#include "squad/profile/profile_window.h"
#include "squad/sort/sort_manager.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/guild.h"

REGISTER_COMPONENT(RentalPlayer);
REGISTER_COMPONENT(RentalTutorial);

using RentalPlayerSetting::HelperPanel;
using RentalPlayerSetting::PlayerPanel;
using RentalPlayerSetting::RentalPanel;
using STATE = RentalPlayer::STATE;
using WINDOW = RentalPlayer::WINDOW;
using PHASE = RentalPlayer::INTERNAL_STATE;

namespace {

constexpr SceneName kScene = SceneName::RENTAL_PLAYER;
constexpr int kYes = static_cast<int>(BaseDialog::Result::Yes);

std::string T(const char* key) { return TextDataManager::Change(key); }

const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

int ConstantOr(const char* name, int fallback) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? row->intValue : fallback;
}

// The friends' and members' places hold the five stored ids at least.
int PlaceCount() { return std::max(ConstantOr("MAX_RENTAL_SELECT_FRIEND", 5), 5); }

// The toggle is set silently so that putting a tab right does not come back as a click and start a
// switch in SwitchTo. The label is then updated by hand.
void SetToggle(const Ref<platform::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetOnSilently(on);
  if (toggle) {
    if (const auto label = toggle->node()->Get<LabelToggle>()) label->UpdateView();
  }
}

}  // namespace

// Opening and closing

void RentalPlayer::RaiseAbove(const Ref<Node>& window) const {
  // Lifts the window's canvas to one above this scene's when its order is equal or lower: with 10
  // here, a window at 10 or 4 goes to 11 and one at 15 stays. Without a canvas on either side
  // nothing changes.
  const auto mine = node()->Get<platform::Canvas>();
  const auto theirs = window ? window->GetInChildren<platform::Canvas>(platform::Include::Inactive) : nullptr;
  if (mine && theirs && theirs->order <= mine->order) theirs->order = mine->order + 1;
}

// mExclusion is set from here until the profile closes, which keeps a second profile or the sort
// window from opening meanwhile. A null player or a window that could not be made returns before
// it is set, so the scene is not left locked.
void RentalPlayer::OpenProfile(const Ref<Player>& player, bool own,
                               std::function<void(const Ref<Player>& changed)> closed) {
  if (mExclusion) return;
  // The profile stands over the helpers' window, and so do the windows that it opens, such as his skills.
  const Ref<ProfileWindow> window = player ? ProfileWindow::InstantiateProfileWindow(node()) : nullptr;
  if (!window) return;
  mExclusion = true;
  Sound::PlayDecideSE();
  window->node()->SetActive(true);
  window->Init(
      player,
      [scene = Ref<RentalPlayer>(this), window, closed = std::move(closed)](const Ref<Player>& changed) {
        // The lock is released before the caller's callback, and the profile is deleted last,
        // after the callback has had the changed footballer. The scene is tested because it may be
        // gone when the profile closes.
        if (scene) scene->mExclusion = false;
        if (closed) closed(changed);
        ProfileWindow::DeleteProfileWindow(window);
      },
      own ? ProfileWindow::Type::RENTAL : ProfileWindow::Type::FRIEND);
}

void RentalPlayer::SceneLoad() {
  const auto changer = SceneChanger::Instance();
  if (!changer->GetScene(kScene)) changer->SceneLoad(kScene);
}

bool RentalPlayer::IsLoaded() { return SceneChanger::Instance()->IsLoaded(kScene); }

void RentalPlayer::SceneSetActive(bool active) {
  if (active) m_actived = true;
  SceneChanger::Instance()->SceneSetActive(kScene, active);
}

Ref<RentalPlayer> RentalPlayer::GetScene() {
  const Ref<Node> scene = SceneChanger::IsInstance() ? SceneChanger::Instance()->GetScene(kScene) : nullptr;
  return scene ? scene->Get<RentalPlayer>() : nullptr;
}

bool RentalPlayer::IsActive() { return SceneChanger::IsInstance() && SceneChanger::Instance()->IsActive(kScene); }

// Lasts as long as the window is open. Init comes after the activation, since OnEnable puts the
// state back to IDLE and the window to HELPER and would undo an earlier choice. After one more
// frame it waits until the scene is inactive again and then calls closed.
Task RentalPlayer::Open(WINDOW window, std::function<void()> closed) {
  SceneLoad();
  co_await platform::While([] { return !IsLoaded(); });
  SceneSetActive(true);
  if (const auto scene = GetScene()) scene->Init(window, false);
  co_await platform::NextFrame();
  co_await platform::While([] { return IsActive(); });
  if (closed) closed();
}

void RentalPlayer::CallBackDialogCommon(Ref<Dialog>, int result) { m_dialog_result = result; }

void RentalPlayer::OnWake() {
  // A scene that went another way, with the title, left no opening behind.
  m_actived = false;
  RegisterScene(kScene);
  m_rentalIconText = T("MSG_HELPER_T_HELPERSETTING");
  platform::SetText(e_EmptyText.e_Text, T("MSG_SORT_NOT_FOUND_02"));
  platform::SetShown(e_EmptyText.e_Object, false);
}

void RentalPlayer::OnEnable() {
  // The state starts as IDLE in MAIN, not in INIT. From MAIN, Step can leave at once for the read
  // that Init requests, while INIT would first build the HELPER window from data not read yet.
  // With m_inited false, the IDLE that follows the read does the build.
  m_now_state = m_next_state = STATE::IDLE;
  m_internal_state = PHASE::MAIN;
  m_window = m_req_window = WINDOW::HELPER;
  m_rental_list.clear();
  m_inited = false;
  m_edited = false;
  // m_addList tells whether this node is in the back-button list, so a second OnEnable does not
  // add it twice. SetActive(false) takes it out by the same flag.
  if (!std::exchange(m_addList, true)) BackButtonManager::Instance()->AddList(node());
  platform::SetText(e_AutoToggleText, T(m_manual_mode != 0 ? "MSG_COMMON_B_AUTO" : "MSG_HELPER_B_PLAYERSPACE2"));
  platform::SetText(e_TabHelperText, T("MSG_HELPER_B_DISPATCHPLAYER"));
  platform::SetText(e_TabFriendText, T("MSG_HELPER_B_FRIENDPLAYER"));
  platform::SetText(e_TabGuildText, T("MSG_HELPER_B_UNIONPLAYER"));
  platform::SetText(e_HelperListTitle, T("MSG_HELPER_T_LISTNAME02"));
  platform::SetText(e_RentalListTitle, T("MSG_HELPER_T_LISTNAME03"));
  for (const auto& text : e_CoverTexts) platform::SetText(text, T("MSG_GUILD_T_PLAYERSPACE6"));
  if (e_TabGuild) e_TabGuild->node()->SetActive(!GameStateManager::DISABLE_UNION_FLG);
  m_messanger = std::make_shared<RentalPlayerSetting::Messanger>();
  platform::SetShown(e_Canvas, false);
  if (e_DragPanel) {
    e_DragPanel->InitLink();
    e_DragPanel->Bind(this);
  }
  m_baseImages = e_BaseImages;
  for (size_t place = 0; place < m_baseImages.size() && place < PlayerPanel::MEMBER.size(); ++place) {
    if (!m_baseImages[place]) continue;
    m_baseImages[place]->texture = platform::Texture::Load(PlayerPanel::MEMBER[place]);
    m_baseImages[place]->node()->SetActive(false);
  }
}

void RentalPlayer::OnStart() {
  mExclusion = true;
  // Remembers whether a union uniform was set before this scene started. If one was, init_guild
  // leaves it alone and Close keeps it; if not, init_guild may set the one that came with the
  // read, and Close clears it.
  m_already_set_union_uniform = GameStateManager::GetInstance()->mFieldGuildUniform() != nullptr;
}

void RentalPlayer::SetActive(bool active) {
  if (active) return SceneBase::SetActive(true);
  // DeleteScene at the end may release the last owner of this object, while members are still in
  // use up to that call, so the object is held until the function returns.
  const auto keep_alive = shared_from_this();
  node()->SetActive(false);
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ClearRequest();
  ClearPanels();
  for (const auto& image : m_baseImages)
    if (image) image->texture = nullptr;
  for (const auto* text :
       {&e_CountText, &e_WindowTitle, &e_HelperPlaceTitle, &e_RentalPlaceTitle, &e_AutoToggleText, &e_TabHelperText,
        &e_TabFriendText, &e_TabGuildText, &e_InfoText, &e_HelperListTitle, &e_RentalListTitle})
    platform::SetText(*text, "");
  for (const auto& text : e_CoverTexts) platform::SetText(text, "");
  if (std::exchange(m_addList, false)) BackButtonManager::Instance()->DeleteList(node());
  // A window left before it showed takes its circle with it.
  if (std::exchange(m_showsCircle, false)) GameStateManager::GetInstance()->SetLoadingCircle(false);
  if (std::exchange(m_actived, false)) SceneChanger::Instance()->DeleteScene(kScene);
}

// Starts with the server read and builds nothing itself. Making m_req_window equal to m_window
// says that no switch is pending; the build comes when the state is back in IDLE.
void RentalPlayer::Init(WINDOW window, bool /*team_create*/) {
  m_window = window;
  set_window(m_window);
  m_req_window = m_window;
  for (const auto& tab : {e_TabHelper, e_TabFriend, e_TabGuild})
    if (tab) tab->SetInteractable(true);
  m_edited = false;
  m_next_state = FetchStateOf(window);
}

STATE RentalPlayer::FetchStateOf(WINDOW window) {
  switch (window) {
    case WINDOW::FRIEND:
      return STATE::GET_FRIEND_SETTING;
    case WINDOW::GUILD:
      return STATE::GET_GUILD_SETTING;
    default:
      return STATE::GET_HELPER_FOOTBALLER;
  }
}

void RentalPlayer::Close() {
  if (!m_already_set_union_uniform) GameStateManager::GetInstance()->ClearGuildUniform();
  SceneSetActive(false);
}

// The steps

bool RentalPlayer::IsConnect() const { return m_messanger && m_messanger->IsConnect(); }

void RentalPlayer::OnStep() { Step(); }

// A requested change is taken up when the present state is in MAIN: the phase becomes TERM, Work
// runs once for it, and the new state then stands in INIT for the next call. For example, IDLE in
// MAIN with GET_FRIEND_SETTING requested runs Work as IDLE in TERM and ends as GET_FRIEND_SETTING
// in INIT. A request made during INIT waits until MAIN is reached.
void RentalPlayer::Step() {
  if (Fader::IsInstance() && Fader::Instance()->IsFade()) return;
  // This wait is what lets the request states send in INIT and look at the status in MAIN, because
  // their first MAIN comes after the reply. An error dialog must also be gone before the state
  // reacts to the failure.
  if (IsConnect() || DialogManager::GetInstance()->IsExistErrorDialog()) return;
  if (m_now_state != m_next_state && m_internal_state == PHASE::MAIN) m_internal_state = PHASE::TERM;
  Work();
  if (m_next_state != m_now_state && m_internal_state == PHASE::TERM) {
    m_now_state = m_next_state;
    m_internal_state = PHASE::INIT;
  }
}

void RentalPlayer::Ask(const char* key) {
  // -1 means no answer yet. It is set before the dialog opens so that an old answer is not taken
  // for the new one; the confirm states wait for it to change.
  m_dialog_result = -1;
  DialogManager::GetInstance()->CallAppliDialogBase(Utility::StringFormat(T(key)), BaseDialog::ButtonType::YesNoClose,
                                                    &RentalPlayer::CallBackDialogCommon, true, {}, false,
                                                    platform::TextAlign::Top);
}

void RentalPlayer::Work() {
  const bool success = m_messanger && m_messanger->mStatusCode() == Network::StatusCode::SUCCESS;
  const auto place = [this](int i) { return i < std::ssize(m_rental_list) ? m_rental_list[i] : 0; };
  // A successful read has the window rebuilt. A failed one puts the tab back to m_window and
  // withdraws the requested window, so that the old window stays and SwitchTo accepts another tab.
  const auto after_read = [&] {
    if (success) {
      m_inited = false;
    } else {
      m_req_window = m_window;
      set_window(m_window);
    }
    m_next_state = STATE::IDLE;
  };
  const auto after_save = [&] {
    if (success) return Close();
    m_inited = false;
    m_next_state = STATE::IDLE;
  };
  switch (m_now_state) {
    case STATE::IDLE:
      if (m_internal_state == PHASE::INIT) {
        mExclusion = false;
        // While the team is not ready the phase stays INIT and this block runs again at the next
        // step, with the circle showing. m_showsCircle records that, so SetActive(false) can take
        // the circle down if the scene closes during the wait.
        GameStateManager::GetInstance()->SetLoadingCircle(true);
        m_showsCircle = true;
        // The cards are the team's footballers; the back key leaves while the team is built.
        if (!TeamManager::GetInstance()->EnsurePlayerTeam()) {
          BackButtonManager::Instance()->BackButtonProc(node(), [this] { ClickClose(); });
          return;
        }
        platform::Texture::FreeUnused();
        if (!m_inited) {
          // NUM builds the current window again; otherwise a pending switch is completed here,
          // once its data has come. Going from HELPER to FRIEND, init_window gets FRIEND and makes
          // it m_window. After a failed save the two are equal, so NUM is passed.
          init_window(m_req_window == m_window ? WINDOW::NUM : m_req_window, true);
          m_inited = true;
        }
        platform::SetShown(e_Canvas, true);
        m_internal_state = PHASE::MAIN;
      } else if (m_internal_state == PHASE::MAIN) {
        GameStateManager::GetInstance()->SetLoadingCircle(false);
        m_showsCircle = false;
        RefreshFrame();
        BackButtonManager::Instance()->BackButtonProc(node(), [this] { ClickClose(); });
      } else {
        mExclusion = false;
      }
      return;
    case STATE::GET_HELPER_FOOTBALLER:
      // The window is built from the squad and the club's record as the server holds them now: another club may have
      // taken the lent footballer in a trade since the game last heard, and any reply of the club's session brings
      // both. The friends' setting is the window's own read; a failed one builds from what the game holds.
      if (m_internal_state == PHASE::INIT) {
        m_messanger->GetUserCupHelperSetting();
        m_internal_state = PHASE::MAIN;
      } else if (m_internal_state == PHASE::MAIN) {
        m_inited = false;
        m_next_state = STATE::IDLE;
      }
      return;
    case STATE::SAVE_HELPER_FOOTBALLER:
      if (m_internal_state == PHASE::INIT) {
        // The place holds a master id: the first owned footballer of the club's own kind with it goes.
        int owned = 0;
        // owned stays 0 when the place is empty or nothing matches, and 0 is then sent. The search
        // takes the first matching record in the map's order, which is also the one that
        // init_helper lists for this master id.
        for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue()) {
          if (footballer && footballer->footballer_type == OwnedFootballerType::Pc && place(0) != 0 &&
              footballer->footballer_id == place(0)) {
            owned = static_cast<int>(static_cast<uint32_t>(footballer->id));
            break;
          }
        }
        m_messanger->SaveUserCupHelperFootballer(owned);
        m_internal_state = PHASE::MAIN;
      } else if (m_internal_state == PHASE::MAIN) {
        // The footballer chosen has left the club since the window was built: its reply brought the squad and the
        // record as they are, and the window is built again from them, for another choice.
        if (m_messanger->mStatusCode() == Network::StatusCode::USER_FOOTBALLER_NOT_FOUND) {
          m_inited = false;
          m_next_state = STATE::IDLE;
          return;
        }
        Close();
      }
      return;
    case STATE::GET_FRIEND_SETTING:
    case STATE::GET_GUILD_SETTING:
    case STATE::SAVE_FRIEND_SETTING:
    case STATE::SAVE_GUILD_SETTING: {
      const bool guild = m_now_state == STATE::GET_GUILD_SETTING || m_now_state == STATE::SAVE_GUILD_SETTING;
      const bool read = m_now_state == STATE::GET_FRIEND_SETTING || m_now_state == STATE::GET_GUILD_SETTING;
      if (m_internal_state == PHASE::INIT) {
        if (read && guild) {
          // Dropping m_inited before the reply means that the window is rebuilt even when the
          // union read fails. A failed friends' read leaves a window that was already built as it
          // is.
          m_inited = false;
          m_dialog_result = -1;
          m_messanger->GetUserGuildCupHelperSetting();
        } else if (read) {
          m_messanger->GetUserCupHelperSetting();
        } else if (guild) {
          m_messanger->SaveUserGuildCupHelperSetting(m_manual_mode, place(0), place(1), place(2), place(3), place(4));
        } else {
          m_messanger->SaveUserCupHelperSetting(m_manual_mode, place(0), place(1), place(2), place(3), place(4));
        }
        m_internal_state = PHASE::MAIN;
      } else if (m_internal_state == PHASE::MAIN) {
        read ? after_read() : after_save();
      }
      return;
    }
    case STATE::SAVE_CONFIRM:
    case STATE::SWITCH_CONFIRM:
    case STATE::CLOSE_CONFIRM:
      // The dialog is opened once, in INIT, and MAIN then does nothing until there is an answer.
      // Any answer other than Yes counts as a no.
      if (m_internal_state == PHASE::INIT) {
        Ask(m_now_state == STATE::SAVE_CONFIRM     ? "MSG_HELPER_D_GUILDHELPER2"
            : m_now_state == STATE::SWITCH_CONFIRM ? "MSG_HELPER_D_GUILDHELPER3"
                                                   : "MSG_HELPER_D_GUILDHELPER4");
        m_internal_state = PHASE::MAIN;
      } else if (m_internal_state == PHASE::MAIN && m_dialog_result != -1) {
        const bool yes = m_dialog_result == kYes;
        m_dialog_result = -1;
        if (m_now_state == STATE::SAVE_CONFIRM) {
          m_next_state = !yes                         ? STATE::IDLE
                         : m_window == WINDOW::GUILD  ? STATE::SAVE_GUILD_SETTING
                         : m_window == WINDOW::FRIEND ? STATE::SAVE_FRIEND_SETTING
                                                      : STATE::SAVE_HELPER_FOOTBALLER;
        } else if (m_now_state == STATE::SWITCH_CONFIRM) {
          if (yes) {
            m_edited = false;
            m_next_state = m_request_state;
          } else {
            // Staying keeps the edits, since m_inited is still true and IDLE builds nothing.
            // m_req_window must equal m_window again, or SwitchTo would take the switch for
            // pending and ignore later tabs.
            set_window(m_window);
            m_next_state = STATE::IDLE;
            m_request_state = STATE::IDLE;
            m_req_window = m_window;
          }
        } else if (yes) {
          Close();
        } else {
          m_next_state = STATE::IDLE;
        }
      }
      return;
    default:
      return;
  }
}

// Tabs and buttons

void RentalPlayer::set_window(WINDOW window) {
  if (window == WINDOW::NUM || static_cast<int>(window) < 0) return;
  SetToggle(e_TabHelper, window == WINDOW::HELPER);
  SetToggle(e_TabFriend, window == WINDOW::FRIEND);
  SetToggle(e_TabGuild, window == WINDOW::GUILD);
}

void RentalPlayer::SwitchTo(WINDOW window, bool on) {
  // The window's value is the index here, so the order of the tabs has to follow HELPER, FRIEND
  // and GUILD in the enum, and NUM must not be passed.
  const Ref<platform::Toggle> tabs[] = {e_TabHelper, e_TabFriend, e_TabGuild};
  const Ref<platform::Toggle>& tab = tabs[static_cast<int>(window)];
  // The union tab has a lock of its own, while lending and friends share the cup's. A locked tab
  // shows its unlock condition and the toggles go back to the current window without a read.
  const bool locked = window == WINDOW::GUILD ? KeloUtility::IsLockedUnion() : KeloUtility::IsLockedCup();
  if (on && locked) {
    const auto stage = window == WINDOW::GUILD ? UnlockContentStageManager::UnlockStage::STAGE_5
                                               : UnlockContentStageManager::UnlockStage::FINAL;
    DialogManager::GetInstance()->CallAppliDialogBase(
        UnlockContentStageManager::GetUnlockConditionText(stage).value_or(""), BaseDialog::ButtonType::Ok, nullptr);
    set_window(m_window);
    return;
  }
  // A tab going off is ignored. A switch starts when the tab is not the current window and no
  // other switch is pending, which is what m_window == m_req_window tells.
  if (on && window != m_window && m_window == m_req_window) {
    if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ClearRequest();
    m_req_window = window;
    if (m_edited) {
      m_request_state = FetchStateOf(window);
      m_next_state = STATE::SWITCH_CONFIRM;
    } else {
      m_next_state = FetchStateOf(window);
    }
    Sound::PlayDecideSE();
  }
  if (tab) {
    if (const auto label = tab->node()->Get<LabelToggle>()) label->UpdateView();
  }
}

void RentalPlayer::ClickHelper(bool on) { SwitchTo(WINDOW::HELPER, on); }
void RentalPlayer::ClickFriend(bool on) { SwitchTo(WINDOW::FRIEND, on); }
void RentalPlayer::ClickGuild(bool on) { SwitchTo(WINDOW::GUILD, on); }

void RentalPlayer::ClickOk() {
  if (m_now_state != STATE::IDLE) return;
  m_next_state = STATE::SAVE_CONFIRM;
  Sound::PlayDecideSE();
}

void RentalPlayer::ClickClose() {
  if (m_now_state != STATE::IDLE) return;
  Sound::PlayCancelSE();
  if (m_edited) {
    m_next_state = STATE::CLOSE_CONFIRM;
  } else {
    Close();
  }
}

void RentalPlayer::ClickAuto(bool /*on*/) {
  if (m_inited) {
    // The mode flips from its own value, not from the toggle's argument: 0 is automatic, shown as
    // on, and 1 is manual. The rebuild with build false keeps both m_edited and the borrowed ids
    // in m_rental_list, so going to automatic and back brings the same places.
    m_manual_mode = m_manual_mode == 0 ? 1 : 0;
    m_edited = true;
    platform::SetText(e_AutoToggleText, T(m_manual_mode != 0 ? "MSG_COMMON_B_AUTO" : "MSG_HELPER_B_PLAYERSPACE2"));
    if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ClearRequest();
    init_window(WINDOW::NUM, false);
    RefreshFrame();
    Sound::PlayDecideSE();
  }
  if (e_AutoToggleLabel) e_AutoToggleLabel->UpdateView();
}

void RentalPlayer::ClickSort() {
  if (mExclusion) return;
  StartTask(SortTask());
}

Task RentalPlayer::SortTask() {
  mExclusion = true;
  auto& saved = SaveDataManager::Data()->m_PlayerSortSettingRental;
  if (!saved) saved = std::make_shared<PlayerSort::SettingData>();
  if (!mSortSetting) mSortSetting = std::make_shared<PlayerSort::SettingData>();
  Sound::PlayDecideSE();
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  co_await platform::NextFrame();
  mSortSetting->CopyFrom(saved);
  const Ref<PlayerSort::SortManager> window = PlayerSort::SortManager::InstantiateSort();
  // Without a window the callback would not come, so the circle and the lock taken above are
  // released before leaving.
  if (!window) {
    GameStateManager::GetInstance()->SetLoadingCircle(false, true);
    mExclusion = false;
    co_return;
  }
  RaiseAbove(window->node());
  // The callback and this coroutine share the flag: the callback sets it, and the wait below ends
  // before the lock is released. A null result saves nothing and leaves the list as it is.
  const auto closed = std::make_shared<bool>(false);
  window->Init(mSortSetting, Bind([this, window, closed](const PlayerSort::SettingPtr& result) {
                 *closed = true;
                 if (result) {
                   mSortSetting->CopyFrom(result);
                   SaveDataManager::Data()->m_PlayerSortSettingRental->CopyFrom(mSortSetting);
                   SaveDataManager::Save();
                   // The rebuild follows the save because init_helper copies the sort setting from
                   // the save data again.
                   if (IsHelperWindow()) init_helper(false);
                 }
                 if (window) window->node()->Destroy();
               }));
  co_await platform::NextFrame();
  co_await platform::While([closed] { return !*closed; });
  mExclusion = false;
}

// Building the windows

void RentalPlayer::ClearPanels() {
  // The place cards were cloned under their cells and go with them, so m_setting_list and
  // m_rental_panel are merely emptied. m_rental_list is left alone, because a rebuild without
  // setup fills the borrowing places from it again.
  for (const auto& panel : m_helpers)
    if (panel) panel->node()->Destroy();
  for (const auto& panel : m_rentals)
    if (panel) panel->node()->Destroy();
  for (const auto& cell : m_setting_layout)
    if (cell) cell->Destroy();
  m_helpers.clear();
  m_rentals.clear();
  m_setting_layout.clear();
  m_setting_list.clear();
  m_rental_panel.clear();
}

// NUM keeps the current window. With build true the titles, the areas and, for borrowing, the mode
// and ids are taken afresh; with false, as after a change of mode, just the lists and places are
// redone.
void RentalPlayer::init_window(WINDOW window, bool build) {
  if (window != WINDOW::NUM) {
    m_window = window;
    set_window(m_window);
    m_req_window = m_window;
  }
  // A build from the server's setting shows no edit.
  if (build) m_edited = false;
  switch (m_window) {
    case WINDOW::FRIEND:
      init_friend(build);
      break;
    case WINDOW::GUILD:
      init_guild(build);
      break;
    default:
      init_helper(build);
      break;
  }
  platform::SetShown(e_SortButton, m_window == WINDOW::HELPER);
  platform::SetShown(e_HelperListTitle, m_window == WINDOW::HELPER);
  platform::SetShown(e_RentalListTitle, m_window != WINDOW::HELPER);
  platform::SetShown(e_AutoToggle, m_window != WINDOW::HELPER);
  ShowDragHelp();
}

// The drag hint and the release area show only where cards can be dragged: onto the lent footballer's place, or
// onto the chosen places while the club chooses them itself.
void RentalPlayer::ShowDragHelp() {
  const bool manual = m_window != WINDOW::HELPER && m_manual_mode != 0;
  platform::SetShown(e_DragHint, m_window == WINDOW::HELPER || manual);
  if (e_DragPanel) platform::SetShown(e_DragPanel->eReleaseArea, manual);
}

int RentalPlayer::CandidateCount() const {
  return m_window == WINDOW::HELPER ? static_cast<int>(m_helpers.size()) : static_cast<int>(m_rentals.size());
}

// Lets the edit methods treat m_helpers and m_rentals as one list. The index is the one that an
// entry gets in its Init and that a place keeps in m_Index. Out of range, or without an entry, it
// gives null, so callers test the result.
Ref<PlayerPanel> RentalPlayer::CandidateCard(int index) const {
  if (index < 0 || index >= CandidateCount()) return nullptr;
  return m_window == WINDOW::HELPER ? (m_helpers[index] ? m_helpers[index]->GetPlayerPanel() : nullptr)
                                    : (m_rentals[index] ? m_rentals[index]->GetPlayerPanel() : nullptr);
}

void RentalPlayer::init_helper(bool setup) {
  ClearPanels();
  const auto& saved = SaveDataManager::Data()->m_PlayerSortSettingRental;
  if (!mSortSetting) mSortSetting = std::make_shared<PlayerSort::SettingData>();
  if (saved) mSortSetting->CopyFrom(saved);
  const std::vector<Ref<Node>> sorted = TeamManager::IsExistInstance()
                                            ? TeamManager::GetInstance()->Sort(*mSortSetting, false)
                                            : std::vector<Ref<Node>>{};
  platform::SetShown(e_EmptyText.e_Object, sorted.empty());
  if (setup) {
    platform::SetText(e_WindowTitle, T("MSG_HELPER_T_DISPATCHPLAYER"));
    platform::SetText(e_HelperPlaceTitle, T("MSG_HELPER_T_LISTNAME01"));
    platform::SetShown(e_HelperPlaceTitle, true);
    platform::SetShown(e_RentalPlaceTitle, false);
    platform::SetShown(e_ListArea, true);
    platform::SetShown(e_InfoWindow, false);
    platform::SetShown(e_RentalPlaceArea, false);
    platform::SetShown(e_HelperPlaceArea, true);
    platform::SetShown(e_Cover, false);
    platform::SetShown(e_FriendLimitText, false);
  }
  platform::SetShown(e_FilterMarker, mSortSetting->IsFiltering());

  if (RenderPlayer::IsExistInstance()) {
    // Requests left over from the previous list are removed before the tag is opened for the new
    // entries, so that a re-sort does not pile them up. EndRequestTag closes the tag once the
    // entries are made.
    RenderPlayer::GetInstance()->RemoveRequest(RenderPlayer::RequestTag::HelperSortList);
    RenderPlayer::GetInstance()->BeginRequestTag(RenderPlayer::RequestTag::HelperSortList);
  }
  const auto& owned = GameStateManager::mOwnedFootballerData.mValue();
  for (const Ref<Node>& object : sorted) {
    const auto player = object ? object->Get<Player>() : nullptr;
    if (!player || player->IsHelper()) continue;
    std::shared_ptr<OwnedFootballerData> mine;
    for (const auto& [id, footballer] : owned) {
      if (footballer && footballer->footballer_type == OwnedFootballerType::Pc &&
          footballer->footballer_id == player->MasterFootballerID()) {
        mine = footballer;
        break;
      }
    }
    // A place stores a master id, which several owned footballers can share, so just the first
    // record with it gets an entry. With records 10 and 11 both of master id 500, 11 is skipped,
    // and saving 500 finds record 10 again.
    if (!mine || mine->id != player->m_OwnedFootballerID) continue;
    const Ref<Node> entry = e_HelperPanelTemplate->Clone(e_ListGrid->node());
    entry->SetActive(true);
    const auto panel = entry->Get<HelperPanel>();
    panel->eRentalPlayer = this;
    m_helpers.push_back(panel);
    panel->Init(static_cast<int>(m_helpers.size()) - 1, mine);
  }
  SizeList(static_cast<int>(m_helpers.size()));
  WriteHelperCount(static_cast<int>(sorted.size()));
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->EndRequestTag();
  RefreshMarks();

  const auto& user = User();
  m_rental_list = {user ? user->helper_pc_footballer_id : 0};
  BuildPlaces();
  for (const auto& panel : m_helpers) panel->ImageRefresh();
}

void RentalPlayer::WriteHelperCount(int listed) {
  const auto& user = User();
  const bool filtering = mSortSetting && mSortSetting->IsFiltering();
  int total = 0;
  // Under a filter the count compares the list with all owned footballers, such as 12 of 80, and
  // turns gold. Without one it compares with the maximum of the club's level, or 0 when that level
  // has no row.
  if (filtering) {
    total = static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size());
  } else if (user) {
    const auto level = ClubLevelDataManager::Get(user->level);
    total = level ? level->footballer_cnt_max : 0;
  }
  if (!e_CountText) return;
  e_CountText->SetText(Utility::StringFormat(T("MSG_HELPER_T_UNIONMEMBERNUM"), listed, total));
  e_CountText->color = filtering ? platform::Color::Named("gold") : platform::Color::Named("text");
}

void RentalPlayer::TakeSetting(int manual_mode, const std::array<int, 5>& ids) {
  m_manual_mode = manual_mode;
  // The zeros come first and PlaceCount gives at least five, so the five ids fit: a constant of 3
  // still makes five places. Earlier edits are lost here, which is why this runs on a setup alone.
  m_rental_list.assign(PlaceCount(), 0);
  std::ranges::copy(ids, m_rental_list.begin());
}

void RentalPlayer::ShowBorrowing(const char* title, const char* places_title, int shown, int total, const char* guide) {
  platform::SetText(e_WindowTitle, T(title));
  platform::SetShown(e_HelperPlaceTitle, false);
  platform::SetText(e_RentalPlaceTitle, T(places_title));
  platform::SetShown(e_RentalPlaceTitle, true);
  if (e_CountText) {
    e_CountText->SetText(Utility::StringFormat(T("MSG_HELPER_T_UNIONMEMBERNUM"), shown, total));
    e_CountText->color = platform::Color::Named("text");
  }
  platform::SetShown(e_ListArea, true);
  platform::SetShown(e_InfoWindow, m_manual_mode == 0);
  platform::SetText(e_InfoText, T(guide));
  platform::SetShown(e_RentalPlaceArea, true);
  platform::SetShown(e_HelperPlaceArea, false);
  SetToggle(e_AutoToggle, m_manual_mode == 0);
  platform::SetShown(e_Cover, m_manual_mode == 0);
  // Hidden by default. init_friend shows it again after this call when there is a limit, so the
  // order of the two matters.
  platform::SetShown(e_FriendLimitText, false);
  platform::SetShown(e_FilterMarker, false);
}

Ref<RentalPanel> RentalPlayer::AddRentalEntry() {
  const Ref<Node> entry = e_RentalPanelTemplate->Clone(e_ListGrid->node());
  entry->SetActive(true);
  const auto panel = entry->Get<RentalPanel>();
  panel->eRentalPlayer = this;
  m_rentals.push_back(panel);
  return panel;
}

void RentalPlayer::init_friend(bool setup) {
  ClearPanels();
  platform::SetShown(e_EmptyText.e_Object, false);
  const auto& user = User();
  const auto* helpers = m_messanger->mFriendHelpers();
  if (setup) {
    TakeSetting(m_messanger->mFriendManualMode(), m_messanger->mFriendHelperUserIds());
    int shown = 0, total = user ? user->friend_count : 0;
    if (helpers) {
      shown = static_cast<int>(helpers->size());
      const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
      total = level ? level->friend_cnt_max : 0;
    }
    ShowBorrowing("MSG_HELPER_T_FRIENDPLAYER", "MSG_HELPER_T_LISTNAME05", shown, total, "MSG_HELPER_T_AUTOGUID02");
    const auto limit = m_messanger->mMaxRentalSelectFriend();
    platform::SetShown(e_FriendLimitText, limit.has_value());
    if (limit)
      platform::SetText(e_FriendLimitText, Utility::StringFormat(T("MSG_HELPER_T_MAX_RENTAL_SELECT_FRIEND"), *limit));
  }
  if (helpers) {
    for (const auto& helper : *helpers) {
      if (helper->user_footballer) helper->user_footballer->user_id = helper->UserID();
      // The object of a member call is evaluated before its arguments since C++17, so
      // AddRentalEntry has already added the entry when the size is read, and the first index is
      // 0.
      AddRentalEntry()->Init(static_cast<int>(m_rentals.size()) - 1, helper);
    }
    SizeList(static_cast<int>(m_rentals.size()));
    e_ListGrid->SetEnabled(false);
    e_ListGrid->SetEnabled(true);
  } else {
    SizeList(0);
  }
  // In automatic mode no places are built and m_rental_panel stays empty, so no entry is marked as
  // chosen. m_rental_list still carries the ids for a save or a return to manual. The effect works
  // on the place cards and therefore follows them.
  if (m_manual_mode != 0) {
    BuildPlaces();
    UpdateFriendEffect();
  }
  for (const auto& panel : m_rentals) panel->ImageRefresh();
}

void RentalPlayer::init_guild(bool setup) {
  ClearPanels();
  platform::SetShown(e_EmptyText.e_Object, false);
  const auto* helpers = m_messanger->mGuildHelpers();
  if (setup) {
    TakeSetting(m_messanger->mGuildManualMode(), m_messanger->mGuildHelperUserIds());
    const auto& guild = m_messanger->mGuild();
    // A uniform that was set before the scene started is not overwritten. Otherwise the field and
    // keeper items are taken over separately, each when present, and Close clears them later.
    if (!m_already_set_union_uniform && guild) {
      if (guild->field_guild_uniform_items)
        GameStateManager::GetInstance()->UpdateGuildUniform(guild->field_guild_uniform_items);
      if (guild->keeper_guild_uniform_items)
        GameStateManager::GetInstance()->UpdateGuildUniform(guild->keeper_guild_uniform_items);
    }
    ShowBorrowing("MSG_HELPER_T_UNIONPLAYER", "MSG_HELPER_T_LISTNAME04",
                  helpers ? static_cast<int>(helpers->size()) : 0, ConstantOr("MAX_GUILD_USER", 0),
                  "MSG_HELPER_T_AUTOGUID_02");
  }
  // As for friends, a member's footballer carries its lender's id, which a place keeps and the save sends.
  if (helpers) {
    for (const auto& helper : *helpers) {
      if (helper && helper->user_footballer && helper->other_user)
        helper->user_footballer->user_id = helper->other_user->user_id;
      AddRentalEntry()->Init(static_cast<int>(m_rentals.size()) - 1, helper);
    }
  }
  SizeList(static_cast<int>(m_rentals.size()));
  if (helpers) {
    e_ListGrid->SetEnabled(false);
    e_ListGrid->SetEnabled(true);
  }
  if (m_manual_mode != 0) BuildPlaces();
  for (const auto& panel : m_rentals) panel->ImageRefresh();
}

void RentalPlayer::BuildPlaces() {
  const bool helper = m_window == WINDOW::HELPER;
  const Ref<platform::GridLayout>& grid = helper ? e_HelperPlaceGrid : e_RentalPlaceGrid;
  // Makes one card for each entry in order, so that m_rental_list[no] and m_rental_panel[no] are
  // the same place. RentalOff, RentalSwap and RefreshMarks depend on that.
  for (int no = 0; no < std::ssize(m_rental_list); ++no) {
    const int value = m_rental_list[no];
    const Ref<Node> cell = e_PlaceCellTemplate->Clone(grid->node());
    cell->SetActive(true);
    m_setting_layout.push_back(cell);
    const Ref<Node> object = e_PlacePanelTemplate->Clone(cell);
    object->SetActive(true);
    m_setting_list.push_back(object);
    const auto panel = object->GetInChildren<PlayerPanel>(platform::Include::Inactive);
    panel->SetRentalPlayer(this, m_window == WINDOW::GUILD);
    panel->m_Index = -1;
    panel->m_Helper = nullptr;
    for (int i = 0; i < CandidateCount(); ++i) {
      const auto card = CandidateCard(i);
      const auto& h = card ? card->m_Helper : nullptr;
      if (!h || value == 0) continue;
      // The stored value is a master id while lending and the lender's user id while borrowing:
      // 500 means footballer 500 in the one and user 500 in the other. An empty place matches
      // nothing and keeps m_Index at -1 and a null helper.
      if (helper ? h->footballer_id == value : h->UserID() == value) {
        panel->m_Index = i;
        panel->m_Helper = h;
        break;
      }
    }
    // A filter can keep the lent footballer out of the list. His card is then made from the owned
    // records, so the place still shows him, and m_Index stays -1 because no entry belongs to it.
    if (helper && panel->m_Index < 0 && value != 0) {
      for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue()) {
        if (footballer && footballer->footballer_type == OwnedFootballerType::Pc &&
            footballer->footballer_id == value) {
          panel->m_Helper = RentalPlayerSetting::OwnHelper(footballer);
          break;
        }
      }
    }
    panel->m_ReserveIndex = no;
    panel->UpdateParam();
    panel->SetPlayer(panel->mPlayer, PlayerPanelBase::Category::Reserve, true);
    m_rental_panel.push_back(panel);
  }
}

void RentalPlayer::SizeList(int panels) {
  if (!e_ListGrid || !e_ListScroll) return;
  const int columns = std::max(e_ListGrid->columns, 1);
  // Rounds up so that a partly filled row counts: 7 panels in 3 columns give (7 + 2) / 3 = 3 rows,
  // and no panels give 0. The lower bound of one column above prevents a division by zero.
  const int rows = (panels + columns - 1) / columns;
  const float cell = std::floor(e_ListGrid->cell.y);
  const float gap = std::floor(e_ListGrid->gap.y);
  // There is one gap fewer than there are rows, and the lower bound keeps an empty list from
  // subtracting one. With 3 rows of 100, gaps of 10 and padding of 5 at each end, the height is 10
  // + 300 + 20 = 330, which scrolls in a view of 320 but not in one of 330.
  const float height = e_ListGrid->padding.top + e_ListGrid->padding.bottom + rows * cell + std::max(rows - 1, 0) * gap;
  const float view = e_ListScroll->node()->size().y;
  // The list scrolls only when it is higher than its view; the layout places the content at its top.
  const bool scrolls = view < height;
  e_ListScroll->vertical = scrolls;
  platform::SetShown(e_ListScrollBar, scrolls);
  if (!scrolls) e_ListScroll->SetNormalizedY(1);
}

// Edits

void RentalPlayer::RentalOn(int index, int no) {
  if (m_rental_list.empty() || no < 0 || no >= std::ssize(m_rental_list) || index < 0 || index >= CandidateCount())
    return;
  const auto card = CandidateCard(index);
  if (!card || !card->m_Helper || !card->m_Helper->user_footballer) return;
  if (m_window == WINDOW::HELPER) {
    m_rental_list[no] = card->m_Helper->user_footballer->footballer_id;
    card->mRental(1);
  } else {
    // A borrowing place must be empty, so one in use has to be freed by RentalOff first, while the
    // lending place is simply overwritten. Marks count from 1: place 2 gives the card 3, and 0
    // means not chosen. The place's own card is not changed here.
    if (m_rental_list[no] != 0) return;
    m_rental_list[no] = card->m_Helper->user_footballer->user_id;
    card->mRental(no + 1);
  }
  m_edited = true;
}

void RentalPlayer::RentalOff(int index, bool panel_update) {
  if (m_rental_list.empty() || index < 0 || index >= CandidateCount()) return;
  const auto card = CandidateCard(index);
  if (m_window == WINDOW::HELPER) {
    m_rental_list[0] = 0;
  } else {
    // The place is found by the lender's id, not by its number. A card without a helper gives 0,
    // which can match just a place that is already empty, so no chosen lender is lost.
    const int lender = card && card->m_Helper ? card->m_Helper->UserID() : 0;
    const auto found = std::ranges::find(m_rental_list, lender);
    if (found != m_rental_list.end()) {
      *found = 0;
      const int no = static_cast<int>(found - m_rental_list.begin());
      if (panel_update) {
        if (const auto place = GetRentalPlayerPanel(no)) {
          place->m_Index = -1;
          place->m_Helper = nullptr;
          place->UpdateParam();
        }
      }
    }
  }
  if (card) card->mRental(0);
  m_edited = true;
}

// Moves a chosen candidate to place no and gives its old place to whoever was there. With {7, 0,
// 9, 0, 0}, lender 7 and no 2, the list becomes {9, 0, 7, 0, 0} and marks 1 and 3 change over;
// with no 1 it becomes {0, 7, 9, 0, 0}.
void RentalPlayer::RentalSwap(int index, int no, bool panel_update) {
  if (m_window == WINDOW::HELPER || m_rental_list.empty() || no < 0 || no >= std::ssize(m_rental_list) || index < 0 ||
      index >= CandidateCount())
    return;
  const auto card = CandidateCard(index);
  const int lender = card && card->m_Helper ? card->m_Helper->UserID() : 0;
  const auto found = std::ranges::find(m_rental_list, lender);
  if (lender == 0 || found == m_rental_list.end()) return;
  const int from = static_cast<int>(found - m_rental_list.begin());
  const int other = m_rental_list[no];
  std::swap(m_rental_list[from], m_rental_list[no]);
  // Marks are exchanged when the target was in use. After a move to an empty place the card keeps
  // its old mark until RefreshMarks works it out from the place cards.
  if (other != 0) {
    for (int i = 0; i < CandidateCount(); ++i) {
      const auto o = CandidateCard(i);
      if (o && o->m_Helper && o->m_Helper->UserID() == other) {
        const int mark = card->mRental();
        card->mRental(o->mRental());
        o->mRental(mark);
        break;
      }
    }
  }
  if (panel_update) {
    for (const int place : {from, no})
      if (const auto panel = GetRentalPlayerPanel(place)) panel->UpdateParam();
  }
  m_edited = true;
}

bool RentalPlayer::IsRentalListFindID(int user_id, int footballer_id) const {
  if (m_rental_list.empty()) return false;
  if (m_window == WINDOW::HELPER) return m_rental_list[0] == footballer_id;
  return std::ranges::find(m_rental_list, user_id) != m_rental_list.end();
}

Ref<PlayerPanel> RentalPlayer::GetRentalPlayerPanel(int rental_id) const {
  if (rental_id < 0 || rental_id >= std::ssize(m_rental_panel)) return nullptr;
  return m_rental_panel[rental_id];
}

void RentalPlayer::UpdateFriendEffect() {
  const auto limit = m_messanger ? m_messanger->mMaxRentalSelectFriend() : std::nullopt;
  if (!limit) return;
  int counted = 0;
  for (const auto& place : m_rental_panel) {
    if (!place || !place->m_Helper) continue;
    // Empty places do not count towards the limit. With a limit of 2 and places holding A,
    // nothing, B and C, the call passes true for A and B and false for C.
    place->SetFriendEffect(counted < *limit);
    ++counted;
  }
}

void RentalPlayer::ReinitializeHelper() {
  if (m_window == WINDOW::HELPER) init_helper(false);
}

// Works the marks out from the place cards, not from the marks that RentalOn, RentalOff and
// RentalSwap set, and runs at each IDLE step through RefreshFrame. An entry gets the number of the
// first place with the same footballer or lender, counted from 1, or 0. SetDisable gets true for
// an entry that is chosen.
void RentalPlayer::RefreshMarks() {
  const bool helper = m_window == WINDOW::HELPER;
  for (int i = 0; i < CandidateCount(); ++i) {
    const auto card = CandidateCard(i);
    if (!card) continue;
    int mark = 0;
    for (int no = 0; no < std::ssize(m_rental_panel) && card->m_Helper; ++no) {
      const auto& shown = m_rental_panel[no] ? m_rental_panel[no]->m_Helper : nullptr;
      if (!shown) continue;
      if (helper ? shown->footballer_id == card->m_Helper->footballer_id
                 : shown->UserID() == card->m_Helper->UserID()) {
        mark = no + 1;
        break;
      }
    }
    // In the lending window the one place marks its footballer with the helper text.
    if (helper && mark == 0 && !m_rental_list.empty() && m_rental_panel.empty() && card->m_Helper &&
        card->m_Helper->footballer_id == m_rental_list[0])
      mark = 1;
    card->mRental(helper ? std::min(mark, 1) : mark);
    if (helper) {
      card->UpdateRental(m_rentalIconText);
      m_helpers[i]->SetDisable(mark != 0);
    } else {
      card->UpdateRental();
      m_rentals[i]->SetDisable(mark != 0);
    }
  }
}

void RentalPlayer::RefreshFrame() {
  RefreshMarks();
  ShowDragHelp();
  // The rest belongs to borrowing. While lending, the guide and the cover must stay hidden as
  // init_helper left them, whatever mode an earlier window left in m_manual_mode.
  if (m_window == WINDOW::HELPER) return;
  platform::SetText(e_AutoToggleText, T(m_manual_mode != 0 ? "MSG_COMMON_B_AUTO" : "MSG_HELPER_B_PLAYERSPACE2"));
  platform::SetShown(e_InfoWindow, m_manual_mode == 0);
  platform::SetShown(e_Cover, m_manual_mode == 0);
}
