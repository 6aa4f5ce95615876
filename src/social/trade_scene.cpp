#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/edit_team_data.h"
#include "model/team_manager.h"
#include "social/canvas_friend.h"
#include "social/canvas_trade.h"
#include "social/friend_image_window.h"
#include "social/trade.h"
#include "social/trade_messages.h"
#include "social/trade_records.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(TradeScene);

void TradeScene::OnWake() { RegisterScene(SceneName::TRADE); }

void TradeScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  Sound::Play(Sound::BGM::ID_000, true);
  if (mOpenType == OPEN_TYPE::FROM_OTHER_SCENE)
    MenuCommon::Instance()->SetOnButtonClickReturnCallback([this] { BackToScene(); });
  NickNameDataManager::LoadIfEmpty();
  // Back from a club's information opened over it, the screen is as it was left; opened for the first time from
  // there, as from a club house reached through the club's information, it reads the trade as ever.
  if (GameStateManager::mIsClubInformation && m_isGetTradeEnded) return;
  MaxFootballerDataManager::LoadIfEmpty();
  e_CanvasFriend->node()->SetActive(false);
  e_CanvasTrade->SetActive(false);
  m_isGetTradeEnded = false;
  m_state = State::GET_TRADE_START;
}

void TradeScene::OnStep() {
  if (m_state == State::GET_TRADE_START) {
    m_state = State::NONE;
    Network::Send<Network::MessageGetTrade>(Bind(&TradeScene::OnGetTrade));
  }
  if (mOpenType == OPEN_TYPE::FROM_TOP) return BackButtonManager::Instance()->BackButtonProc(node());
  // The back key does what the header's return does: from a trade window opened on the friend list that is the way
  // back to the list, which the friend list sets, and otherwise the way back to the screen before.
  BackButtonManager::Instance()->BackButtonProc(node(), [] {
    if (!DialogManager::GetInstance()->IsExistDialogAll()) MenuCommon::Instance()->OnButtonClickReturn();
  });
}

namespace {

// Every trade reply brings the club's footballers as they now stand.
void TakeFootballers(const Network::MessageGetTrade& reply) {
  GameStateManager::OwnedFootballerDataReSetup(reply.mUserFootballers);
  if (TeamManager::IsExistInstance()) {
    const auto manager = TeamManager::GetInstance();
    if (manager->mEditTeam) {
      manager->mEditTeam->Reload();
      manager->RemovePlayerReserves(manager->mEditTeam->mReserves, true);
    }
  }
}

}  // namespace

bool TradeScene::OnGetTrade(Network::Message& message) {
  m_isGetTradeEnded = true;
  if (!message.mIsSuccess) return false;
  const auto& reply = *message.As<Network::MessageGetTrade>();
  TakeFootballers(reply);
  const int tickets = TradeUtil::CalcItemTotalNum(reply.mUserItemStacks);
  const std::optional<int> news_club = std::exchange(sClubOfNews, std::nullopt);
  std::shared_ptr<TradeNotify> news_end = std::exchange(sEndOfNews, nullptr);
  if (reply.mTrade) {
    e_CanvasTrade->Open(tickets, reply.mTradeNotify, reply.mTrade);
    return true;
  }
  e_CanvasFriend->Init(FriendList::CanvasFriend::Mode::TRADE, reply.mTradeNotify);
  e_CanvasFriend->SetFriendList(reply.mFriends);
  e_CanvasFriend->SetCanvasTrade(e_CanvasTrade);
  // News of a trade that is over: the window with its club tells it, as its Trade button on the list would.
  if (news_club) {
    const auto club = std::ranges::find_if(reply.mFriends, [&](const std::shared_ptr<Friend>& entry) {
      return entry && entry->other_user && entry->other_user->user_id == *news_club;
    });
    if (club != reply.mFriends.end()) {
      e_CanvasFriend->TradeFriendship((*club)->other_user, std::move(news_end));
    } else {
      m_endOfNews = std::move(news_end);
      Network::Send<Network::MessageGetTrade>(Bind(&TradeScene::OnNewsOfPastFriend), *news_club);
    }
  }
  return true;
}

// The trade with a club that has since ended the friendship: no trade with it can start, so no window opens on it, and
// the list of clubs tells what its window would have told, once.
bool TradeScene::OnNewsOfPastFriend(Network::Message& message) {
  // A club trading with another now is asked in vain: its news waits in the inbox until that trade is over.
  if (message.mStatusCode == Network::StatusCode::TRADE_ALREADY_OTHER_USER) return true;
  if (!message.mIsSuccess) return false;
  const auto& reply = *message.As<Network::MessageGetTrade>();
  TakeFootballers(reply);
  TradeUtil::DispNotify(reply.mTradeNotify ? reply.mTradeNotify : std::exchange(m_endOfNews, nullptr));
  return true;
}

void TradeScene::Reload() {
  MaxFootballerDataManager::LoadIfEmpty();
  e_CanvasFriend->node()->SetActive(true);
  e_CanvasTrade->SetActive(false);
  if (mOpenType == OPEN_TYPE::FROM_OTHER_SCENE)
    MenuCommon::Instance()->SetOnButtonClickReturnCallback([this] { BackToScene(); });
}

void TradeScene::BackToScene() { SceneChanger::Instance()->GotoPrevScene(); }

void TradeScene::exit() {
  mOpenType = OPEN_TYPE::FROM_TOP;
  if (!GameStateManager::mIsClubInformation) {
    m_isGetTradeEnded = false;
    FriendList::FriendImageWindow::ClearImageCache();
    e_CanvasFriend->Uninit();
    e_CanvasTrade->Close();
    // The max footballers go with the scene; a later screen reads them back when it looks one up.
    if (MaxFootballerDataManager::Instance()) MaxFootballerDataManager::Instance()->Reset();
  }
  SceneBaseInMenuCommon::exit();
}
