/*
 * Sends the arena's requests and turns their replies into stored data and callbacks. A request
 * method puts its callback in a slot, raises the in-flight flag through Sent and gives
 * Network::Send two handlers. The reply handler passes Handled first, then stores what the reply
 * carries, and only then runs the callback through Call, so a callback can read the new data from
 * the messenger or from ArenaDataManager. The other handler lowers the flag and, for the requests
 * that take an error callback, runs that one. The flag, mCommand and mStatusCode are shared by all
 * requests, so they describe the latest one only.
 */
#include "modes/arena/arena_messenger.h"

#include "api/command.h"
#include "core/scene_changer.h"
#include "masterdata/scene_define.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_messages.h"
#include "modes/arena/arena_utility.h"
#include "ui/dialog_manager.h"

namespace Arena {

using Network::Command;
using Network::Message;
using Network::StatusCode;

namespace {

// The messenger lives as long as the arena's state, for the whole run, so its handlers capture it as it is.
template <class F>
F Bind(F callback) {
  return callback;
}

}  // namespace

// Asking can change the answer: when an error dialog is open the flag is lowered for good, not
// just hidden. After the dialog is closed the result stays false until the next Sent, so the user
// can try again even if no handler has lowered the flag.
bool Messenger::IsConnect() {
  if (m_connect && DialogManager::GetInstance()->IsExistErrorDialog()) m_connect = false;
  return m_connect;
}

// Runs before Network::Send in the request methods, so that the flag is already up when a handler
// lowers it.
void Messenger::Sent(Command command) {
  m_connect = true;
  mCommand = command;
}

// The flag falls before the command is compared, so a message of another command also ends the
// wait. The status is stored only for a matching command, and before success is looked at, so
// mStatusCode holds failures as well.
bool Messenger::Handled(Message& message, Command command) {
  m_connect = false;
  if (message.mCommand != command) return false;
  mStatusCode = message.mStatusCode;
  return true;
}

// Empties the slot before running the callback. The callback may start the same request again,
// which fills the slot anew; clearing it afterwards would wipe out that new callback. It also
// means a stored callback runs once at most, and an empty slot is passed over.
void Messenger::Call(CallbackAfterMessage& slot, Message& message) {
  if (!slot) return;
  auto callback = std::move(slot);
  slot = nullptr;
  callback(message);
}

void Messenger::GetArenaInfo(CallbackAfterMessage callback) {
  m_callbackAfterGetArenaInfo = std::move(callback);
  Sent(Command::GetArenaInfo);
  // The check list entry of the league scene goes out with the request, whichever scene is asking.
  // The lookup uses at, so the scene's number must have an entry.
  const auto& tables = SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::ARENA_LEAGUE));
  Network::Send<Network::MessageGetArenaInfo>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::GetArenaInfo)) return false;
        // A failed reply leaves the earlier arena information, ticket and opponents as they were.
        // The callback below runs either way, so it has to look at mIsSuccess itself.
        if (message.mIsSuccess) {
          const auto reply = message.As<Network::MessageGetArenaInfo>();
          mResponseArenaInfo = reply->m_ArenaInfo;
          const auto arena = ArenaDataManager::Instance();
          arena->SetArenaTicket(mResponseArenaInfo->m_ArenaTicket);
          arena->SetCachedOpponentData(mResponseArenaInfo->m_CachedOpponentData);
        }
        Call(m_callbackAfterGetArenaInfo, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message&, StatusCode status) {
        m_connect = false;
        // Maintenance met from the home screen leaves the user there.
        return status == StatusCode::ARENA_MAINTENANCE && SceneChanger::Instance()->GetNowScene() == SceneName::TOP;
      }),
      tables);
}

// The reply brings the ticket along with the opponents, and both are handed to ArenaDataManager
// before the callback runs, so a screen opened from the callback finds them there.
void Messenger::GetArenaMatchOpponents(int league_type, int arena_ranking_schedules_id, CallbackAfterMessage callback) {
  m_callbackAfterGetArenaMatchOpponents = std::move(callback);
  Sent(Command::GetArenaMatchOpponents);
  Network::Send<Network::MessageGetArenaMatchOpponents>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::GetArenaMatchOpponents)) return false;
        if (message.mIsSuccess) {
          mResponseArenaMatchOpponents = message.As<Network::MessageGetArenaMatchOpponents>()->m_ArenaMatchOpponents;
          const auto arena = ArenaDataManager::Instance();
          arena->SetArenaTicket(mResponseArenaMatchOpponents->m_ArenaTicket);
          arena->SetCachedOpponentData(mResponseArenaMatchOpponents->m_CachedOpponentData);
        }
        Call(m_callbackAfterGetArenaMatchOpponents, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message&, StatusCode) {
        m_connect = false;
        // The ranking period ended meanwhile: the arena is entered anew.
        if (mStatusCode == StatusCode::ARENA_RANKING_MATCH_EXPIRED) ArenaUtility::SceneChangeArenaLeague();
        return false;
      }),
      league_type, arena_ranking_schedules_id);
}

void Messenger::SelectArenaMatchOpponent(int opponent_type, int opponent_id, CallbackAfterMessage callback,
                                         CallbackAfterMessage callback_error_dialog) {
  m_callbackAfterSelectArenaMatchOpponent = std::move(callback);
  // The error callback of this request lives in the slot named after GetArenaMatchOpponents, which
  // takes no error callback of its own. The two therefore do not compete for it.
  m_callbackErrorDialogAfterGetArenaMatchOpponents = std::move(callback_error_dialog);
  Sent(Command::SelectArenaMatchOpponent);
  // League type and ranking period are read from the cache at the time of sending. The reply
  // handler fetches the manager again when it replaces that cache.
  const auto arena = ArenaDataManager::Instance();
  Network::Send<Network::MessageSelectArenaMatchOpponent>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::SelectArenaMatchOpponent)) return false;
        const auto reply = message.As<Network::MessageSelectArenaMatchOpponent>();
        // Two failures count as kept because their replies also carry opponent data: the switch of
        // league after an expired ranking match, and an updated team shadow. With any other
        // failure the stored reply and the cached opponents stay unchanged.
        const bool kept = message.mIsSuccess ||
                          message.mStatusCode == StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE ||
                          message.mStatusCode == StatusCode::ARENA_UPDATED_USER_TEAM_SHADOW;
        if (kept) {
          // The reply may come without opponent data. The cache is then set to null rather than
          // left with the opponents from before the choice.
          mResponseArenaMatchOpponent = reply->m_ArenaMatchOpponent;
          ArenaDataManager::Instance()->SetCachedOpponentData(
              mResponseArenaMatchOpponent ? mResponseArenaMatchOpponent->m_CachedOpponentData : nullptr);
        }
        Call(m_callbackAfterSelectArenaMatchOpponent, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message& message, StatusCode) {
        m_connect = false;
        Call(m_callbackErrorDialogAfterGetArenaMatchOpponents, message);
        return false;
      }),
      arena->GetCachedLeagueType(), arena->GetCachedArenaRankingID(), opponent_type, opponent_id);
}

void Messenger::GetArenaRanking(CallbackAfterMessage callback) {
  m_callbackAfterGetArenaRanking = std::move(callback);
  Sent(Command::GetArenaRanking);
  Network::Send<Network::MessageGetArenaRanking>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::GetArenaRanking)) return false;
        // A failure keeps the last ranking received, and the callback still runs, so data being
        // present does not prove that this request succeeded.
        if (message.mIsSuccess) mArenaRankingData = message.As<Network::MessageGetArenaRanking>()->m_ArenaRankingData;
        Call(m_callbackAfterGetArenaRanking, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message&, StatusCode) {
        m_connect = false;
        return false;
      }));
}

// Nothing from the reply is stored; the callback is the only result. The type arrives as a plain
// int and is cast without a range check, so callers must pass a value of AlreadyReadType.
void Messenger::SaveArenaInfoAlreadyRead(int already_read_type, int target_id, CallbackAfterMessage callback) {
  m_callbackAfterSaveArenaInfoAlreadyRead = std::move(callback);
  Sent(Command::SaveArenaInfoAlreadyRead);
  Network::Send<Network::MessageSaveArenaInfoAlreadyRead>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::SaveArenaInfoAlreadyRead)) return false;
        Call(m_callbackAfterSaveArenaInfoAlreadyRead, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message&, StatusCode) {
        m_connect = false;
        return false;
      }),
      static_cast<Network::MessageSaveArenaInfoAlreadyRead::AlreadyReadType>(already_read_type), target_id);
}

// The four numbers go to the server as given, in this order. Unlike the league and ranking
// request, the reply updates only the cached opponents and leaves the arena ticket alone.
void Messenger::GetArenaPracticeMatchOpponents(int arena_ranking_schedules_id, int max_rarity, int max_total_rarity,
                                               int max_total_weight, CallbackAfterMessage callback) {
  m_callbackAfterGetArenaPracticeMatchOpponents = std::move(callback);
  Sent(Command::GetArenaPracticeMatchOpponents);
  Network::Send<Network::MessageGetArenaPracticeMatchOpponents>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::GetArenaPracticeMatchOpponents)) return false;
        if (message.mIsSuccess) {
          mResponseArenaPracticeMatchOpponents =
              message.As<Network::MessageGetArenaPracticeMatchOpponents>()->m_ArenaMatchOpponents;
          ArenaDataManager::Instance()->SetCachedOpponentData(
              mResponseArenaPracticeMatchOpponents->m_cachedOpponentData);
        }
        Call(m_callbackAfterGetArenaPracticeMatchOpponents, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message&, StatusCode) {
        m_connect = false;
        return false;
      }),
      arena_ranking_schedules_id, max_rarity, max_total_rarity, max_total_weight);
}

void Messenger::GetArenaGachaInfo(int gacha_id, CallbackAfterMessage callback, CallbackAfterMessage callback_error) {
  m_callbackAfterGetArenaGachaInfo = std::move(callback);
  m_callbackErrorDialogAfterGetArenaGachaInfo = std::move(callback_error);
  // Dropped before sending, so that a reader never takes the information of an earlier lottery for
  // that of this one. It stays null until a reply fills it.
  mGachaInfoData = nullptr;
  Sent(Command::GetArenaGachaInfo);
  Network::Send<Network::MessageGetArenaGachaInfo>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::GetArenaGachaInfo)) return false;
        const auto reply = message.As<Network::MessageGetArenaGachaInfo>();
        if (message.mIsSuccess) {
          mGachaInfoData = reply->mGachaInfo;
        } else if (message.mStatusCode == StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH) {
          // When the schedule does not match, the reply may hold information to use instead. The
          // normal callback runs in this case too, with mIsSuccess false and mGachaInfoData
          // possibly still null, so it must test both.
          if (reply->mGachaInfo) mGachaInfoData = reply->mGachaInfo;
        } else {
          // Other failures skip the normal callback, which stays in its slot until the next
          // request of this kind replaces it.
          return false;
        }
        Call(m_callbackAfterGetArenaGachaInfo, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message& message, StatusCode) {
        m_connect = false;
        Call(m_callbackErrorDialogAfterGetArenaGachaInfo, message);
        return false;
      }),
      gacha_id);
}

void Messenger::PlayArenaGacha(int gacha_id, bool is_more_than_once, CallbackAfterMessage callback,
                               CallbackAfterMessage callback_error) {
  m_callbackAfterPlayArenaGacha = std::move(callback);
  m_callbackErrorDialogAfterPlayArenaGacha = std::move(callback_error);
  // The previous draw's result is dropped first, so a callback that finds null knows that this
  // draw brought none.
  mPlayGachaData = nullptr;
  Sent(Command::PlayArenaGacha);
  Network::Send<Network::MessagePlayArenaGacha>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::PlayArenaGacha)) return false;
        const auto reply = message.As<Network::MessagePlayArenaGacha>();
        if (message.mIsSuccess) {
          mPlayGachaData = reply->m_playGachaResult;
        } else if (message.mStatusCode == StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH) {
          if (reply->m_playGachaResult) mPlayGachaData = reply->m_playGachaResult;
        } else if (message.mStatusCode != StatusCode::ARENA_GACHA_EXPIRED) {
          // Three outcomes go on to the normal callback: success, a schedule that does not match,
          // and an expired lottery. The expired case stores nothing, so the callback sees a null
          // result and has to go by the status code. Every other failure stops here.
          return false;
        }
        Call(m_callbackAfterPlayArenaGacha, message);
        return message.mIsSuccess;
      }),
      Bind([this](Message& message, StatusCode) {
        m_connect = false;
        Call(m_callbackErrorDialogAfterPlayArenaGacha, message);
        return false;
      }),
      gacha_id, is_more_than_once);
}

void Messenger::GetArenaMatchResultHistories(CallbackAfterMessage callback, CallbackAfterMessage callback_error) {
  m_callbackAfterGetArenaMatchResultHistories = std::move(callback);
  m_callbackErrorDialogAfterGetArenaMatchResultHistories = std::move(callback_error);
  mMatchResultHistories = nullptr;
  Sent(Command::GetArenaMatchResultHistories);
  Network::Send<Network::MessageGetArenaMatchResultHistories>(
      Bind([this](Message& message) {
        if (!Handled(message, Command::GetArenaMatchResultHistories)) return false;
        // Stricter than the lottery requests: the normal callback runs on success alone, so it may
        // rely on mIsSuccess. After a failure mMatchResultHistories stays null, as it was cleared
        // before sending.
        if (!message.mIsSuccess) return false;
        mMatchResultHistories = message.As<Network::MessageGetArenaMatchResultHistories>()->mMatchResultHistories;
        Call(m_callbackAfterGetArenaMatchResultHistories, message);
        return true;
      }),
      Bind([this](Message& message, StatusCode) {
        m_connect = false;
        Call(m_callbackErrorDialogAfterGetArenaMatchResultHistories, message);
        return false;
      }));
}

}  // namespace Arena
