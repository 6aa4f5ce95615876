// The friend list window's requests: the friendship lists, the club search and the friendly match's opponent.

#include <utility>

#include "api/network_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "match/session/match_scene_data.h"
#include "model/edit_team_data.h"
#include "model/opponent_data.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "social/canvas_friend.h"
#include "social/canvas_trade.h"
#include "social/club_information.h"
#include "social/friend_image_window.h"
#include "social/friend_messages.h"
#include "social/trade.h"
#include "social/trade_messages.h"
#include "ui/dialog_manager.h"

namespace FriendList {
namespace {

// The first list asked for ahead, with its reply once it has come, and the window that takes it once it has begun.
struct FirstList {
  std::shared_ptr<Network::Message> request;
  bool came = false;
  Ref<CanvasFriend> taker;
  FriendImageWindow::Pictures pictures;
};
FirstList& Ahead() {
  static FirstList ahead;
  return ahead;
}

// Both screens open on the friendship lists, the friendlies' with every club on them, unless the list stays as it was
// over a club's information.
HOOK(GameHooks::OnSwitchBegins, SceneName scene) {
  if ((scene == SceneName::FRIEND || scene == SceneName::FRIENDLY_MATCH) && !GameStateManager::mIsClubInformation)
    CanvasFriend::AskFirstListAhead();
}

// A switch cut short by the way back to the title leaves no list for the next visit.
HOOK(GameHooks::OnGotoTitle) { Ahead() = {}; }

void Append(CanvasFriend::List& list, const std::vector<std::shared_ptr<Friend>>& friends) {
  for (const auto& entry : friends) {
    if (entry && entry->other_user) list.push_back(entry->other_user);
  }
}

// The rows' emblems and flags are made as the list comes, behind the black of the change, and not by the first frame
// that shows them: at the size that the rows of the screen that is coming draw them at, whose layout is in by then, or
// those of another friend list, which are alike.
FriendImageWindow::Pictures PicturesOf(Network::MessageGetFriendships& reply) {
  CanvasFriend::List clubs;
  for (const auto* part : {&reply.mFriends, &reply.mInviting, &reply.mInvited}) Append(clubs, *part);
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const Ref<Node> coming = changer ? changer->GetScene(changer->GetNextScene()) : nullptr;
  Ref<CanvasFriend> window = coming ? coming->GetInChildren<CanvasFriend>(platform::Include::Inactive) : nullptr;
  if (!window) window = platform::World::Find<CanvasFriend>(platform::Include::Inactive);
  return window ? window->ReadyPicturesOf(clubs) : FriendImageWindow::ReadyPicturesOf(clubs, nullptr, nullptr);
}

}  // namespace

FriendImageWindow::Pictures CanvasFriend::ReadyPicturesOf(const List& clubs) const {
  return FriendImageWindow::ReadyPicturesOf(clubs, e_UserWindow, e_ViewObject);
}

void CanvasFriend::AskFirstListAhead() {
  FirstList& ahead = Ahead();
  // One on its way already is taken as it comes; the transport carries one request at a time.
  if (ahead.request && !ahead.came) return;
  ahead = {};
  if (NetworkManager::GetInstance()->m_ProcessCount() > 0) return;
  ahead.request = Network::Send<Network::MessageGetFriendships>(
      [](Network::Message& message) {
        FirstList& ahead = Ahead();
        if (ahead.request.get() != &message) return message.mIsSuccess;
        ahead.came = true;
        if (message.mIsSuccess) ahead.pictures = PicturesOf(*message.As<Network::MessageGetFriendships>());
        const Ref<CanvasFriend> taker = ahead.taker;
        if (!taker) return message.mIsSuccess;
        FriendImageWindow::TakePictures(std::exchange(ahead, {}).pictures);
        return taker->OnFriendships(message);
      },
      0, std::string());
}

// The window opens on the list asked for ahead, as it would have asked for it itself.
void CanvasFriend::TakeFirstListAhead() {
  FirstList& ahead = Ahead();
  if (!ahead.request) return;
  m_state = m_state == State::GET_ONE_SIDE_LIST_START ? State::GET_ONE_SIDE_LIST_WAIT : State::GET_FRIEND_LIST_WAIT;
  if (!ahead.came) {
    ahead.taker = this;
    return;
  }
  FirstList taken = std::exchange(ahead, {});
  FriendImageWindow::TakePictures(std::move(taken.pictures));
  OnFriendships(*taken.request);
}

// A window that goes before its list has come takes none of it later.
void CanvasFriend::ForgetFirstListAhead() {
  if (Ahead().taker == this) Ahead() = {};
}

void CanvasFriend::SendFriendships() {
  Network::Send<Network::MessageGetFriendships>(Bind(&CanvasFriend::OnFriendships), 0, std::string());
}

bool CanvasFriend::OnFriendships(Network::Message& message) {
  List list;
  if (message.mIsSuccess) {
    const auto& reply = *message.As<Network::MessageGetFriendships>();
    if (m_state == State::GET_FRIEND_LIST_WAIT) {
      Append(list, reply.mFriends);
      if (m_mode == Mode::FRIENDLY_MATCH) {
        Append(list, reply.mInviting);
        Append(list, reply.mInvited);
      }
    } else if (m_state == State::GET_ONE_SIDE_LIST_WAIT) {
      Append(list, reply.mInviting);
      Append(list, reply.mInvited);
    }
  }
  setUserInfoListOrigin(list, false);
  m_state = State::NONE;
  return message.mIsSuccess;
}

void CanvasFriend::SendCandidates() {
  Network::Send<Network::MessageGetFriendCandidates>(
      Bind(&CanvasFriend::OnCandidates), GameConstantDataManager::Get("SEARCH_FRIEND_LIST_NUMBER")->intValue,
      static_cast<int>(m_searchSetting.m_Type), m_searchSetting.m_Value, 0);
}

bool CanvasFriend::OnCandidates(Network::Message& message) {
  List list;
  if (message.mIsSuccess) list = message.As<Network::MessageGetFriendCandidates>()->mFriendCandidates;
  setUserInfoListOrigin(list, false);
  m_state = State::NONE;
  return message.mIsSuccess;
}

void CanvasFriend::SendFriendMatchOpponent() {
  Network::Send<Network::MessageGetFriendMatchOpponent>(m_targetUser->user_id,
                                                        Bind(&CanvasFriend::OnFriendMatchOpponent));
}

// The match screen takes the opponent from the hand-over record.
bool CanvasFriend::OnFriendMatchOpponent(Network::Message& message) {
  m_state = State::NONE;
  if (!message.mIsSuccess) return false;
  const auto& opponent = message.As<Network::MessageGetFriendMatchOpponent>()->mOpponent;
  GameStateManager::mGameMode = GameStateManager::GameMode::FriendlyMatch;
  GameStateManager::mIsFriendlyMatchType = m_currentToggleType == FRIENDLY_MATCH
                                               ? GameStateManager::FriendlyMatchType::Friend
                                               : GameStateManager::FriendlyMatchType::Free;
  MatchSceneData* data = MatchSceneData::GetInstance();
  data->m_FriendlyMatchOpponentData = std::make_shared<OpponentData>(opponent->other_user->GetConvertUserData(),
                                                                     opponent->user_team, opponent->user_footballers);
  data->m_OpponentOtherUser = opponent->other_user;
  SceneChanger::Instance()->SceneChange(SceneName::MATCH, true);
  return true;
}

}  // namespace FriendList

namespace FriendList {

// The trade with the chosen club: its running trade if there is one, else a new offer, with the user's tickets.
void CanvasFriend::SendGetTrade() {
  Network::Send<Network::MessageGetTrade>(Bind(&CanvasFriend::OnGetTrade),
                                          m_targetUser ? std::optional(m_targetUser->user_id) : std::nullopt);
}

bool CanvasFriend::OnGetTrade(Network::Message& message) {
  using Network::StatusCode;
  m_state = State::NONE;
  const std::shared_ptr<TradeNotify> told_end = std::exchange(m_toldEnd, nullptr);
  const auto reply = message.As<Network::MessageGetTrade>();
  if (!reply) return false;
  const auto show = [](const std::string& text, Dialog::Callback closed = nullptr) {
    DialogManager::GetInstance()->CallAppliDialogBase(text, BaseDialog::ButtonType::Ok, std::move(closed));
  };
  if (message.mIsSuccess) {
    GameStateManager::OwnedFootballerDataReSetup(reply->mUserFootballers);
    // The deck's reserves keep only the footballers that the club still has.
    if (const auto manager = TeamManager::IsExistInstance() ? TeamManager::GetInstance() : nullptr;
        manager && manager->mEditTeam) {
      manager->mEditTeam->Reload();
      manager->RemovePlayerReserves(manager->mEditTeam->mReserves, true);
    }
    if (!m_canvasTrade) return true;
    const int tickets = TradeUtil::CalcItemTotalNum(reply->mUserItemStacks);
    node()->SetActive(false);
    MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { ReturnFromTrade(); }));
    if (reply->mTrade) {
      m_canvasTrade->Open(tickets, reply->mTradeNotify, reply->mTrade);
    } else {
      m_canvasTrade->Open(tickets, reply->mTradeNotify ? reply->mTradeNotify : told_end, m_targetUser);
    }
    return true;
  }
  const std::string club_name = m_targetUser ? m_targetUser->club_name : std::string();
  if (message.mStatusCode == StatusCode::TRADE_ALREADY_OTHER_USER) {
    show(Utility::StringFormat(TextDataManager::Change("MSG_TRADE_D_TRADEFAIL"), club_name));
    return true;
  }
  // Another edition: the error, and the way home.
  if (message.mStatusCode == StatusCode::PUBLISHER_NOT_MATCH) {
    DialogManager::GetInstance()->CallAppliDialogError(
        Utility::StringFormat(TextDataManager::Change("MSG_ERROR_81"), static_cast<int>(message.mStatusCode)),
        BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) {
          ClubInformation::Close();
          SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
        },
        message.mStatusCode);
    return true;
  }
  return false;
}

void CanvasFriend::ReturnFromTrade() {
  if (m_canvasTrade) m_canvasTrade->Close();
  node()->SetActive(true);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  if (const Ref<TradeScene> scene = node()->Root()->Get<TradeScene>()) scene->Reload();
}

}  // namespace FriendList
