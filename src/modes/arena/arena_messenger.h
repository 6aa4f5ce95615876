#pragma once

#include <functional>
#include <memory>

#include "api/command_forward.h"
#include "api/status_code.h"
#include "modes/arena/arena_records.h"

namespace Network {
class Message;
}

namespace Arena {

// The arena's gateway to the server: one request at a time, the last good reply of each kind kept for whoever reads
// it, the arena information and opponents handed on to the arena's state, then the caller called back. Callers test
// IsConnect before sending.
class Messenger {
 public:
  using CallbackAfterMessage = std::function<void(Network::Message& message)>;

  // True while a request is in flight and no error dialog is open; an open error dialog ends the request.
  bool IsConnect();
  void Reset() { m_connect = false; }

  void GetArenaInfo(CallbackAfterMessage callback);
  void GetArenaMatchOpponents(int league_type, int arena_ranking_schedules_id, CallbackAfterMessage callback);
  // The league type and ranking period sent are those of the cached opponent data.
  void SelectArenaMatchOpponent(int opponent_type, int opponent_id, CallbackAfterMessage callback,
                                CallbackAfterMessage callback_error_dialog);
  void GetArenaRanking(CallbackAfterMessage callback);
  void SaveArenaInfoAlreadyRead(int already_read_type, int target_id, CallbackAfterMessage callback);
  void GetArenaPracticeMatchOpponents(int arena_ranking_schedules_id, int max_rarity, int max_total_rarity,
                                      int max_total_weight, CallbackAfterMessage callback);
  void GetArenaGachaInfo(int gacha_id, CallbackAfterMessage callback, CallbackAfterMessage callback_error);
  void PlayArenaGacha(int gacha_id, bool is_more_than_once, CallbackAfterMessage callback,
                      CallbackAfterMessage callback_error);
  void GetArenaMatchResultHistories(CallbackAfterMessage callback, CallbackAfterMessage callback_error);

  Network::Command mCommand{};
  Network::StatusCode mStatusCode = static_cast<Network::StatusCode>(-1);
  int m_arenaScoutScheduleId = -1;  // The lottery schedule that the lottery screen works on.

  std::shared_ptr<ResponseArenaInfo> mResponseArenaInfo;
  std::shared_ptr<ResponseArenaMatchOpponents> mResponseArenaMatchOpponents;
  std::shared_ptr<ResponseArenaMatchOpponent> mResponseArenaMatchOpponent;
  std::shared_ptr<ArenaRankingData> mArenaRankingData;
  std::shared_ptr<ResponseArenaPracticeMatchOpponents> mResponseArenaPracticeMatchOpponents;
  std::shared_ptr<ArenaGachaInfoData> mGachaInfoData;
  std::shared_ptr<ArenaPlayGachaData> mPlayGachaData;
  std::shared_ptr<ArenaMatchResultHistories> mMatchResultHistories;

 private:
  // The request is in flight from here on.
  void Sent(Network::Command command);
  // Clears the flag and stores the status; false for a message of another command.
  bool Handled(Network::Message& message, Network::Command command);
  static void Call(CallbackAfterMessage& slot, Network::Message& message);

  bool m_connect = false;
  CallbackAfterMessage m_callbackAfterGetArenaInfo;
  CallbackAfterMessage m_callbackAfterGetArenaMatchOpponents;
  CallbackAfterMessage m_callbackAfterSelectArenaMatchOpponent;
  CallbackAfterMessage m_callbackAfterGetArenaRanking;
  CallbackAfterMessage m_callbackAfterSaveArenaInfoAlreadyRead;
  CallbackAfterMessage m_callbackAfterGetArenaPracticeMatchOpponents;
  CallbackAfterMessage m_callbackAfterGetArenaGachaInfo;
  CallbackAfterMessage m_callbackAfterPlayArenaGacha;
  CallbackAfterMessage m_callbackAfterGetArenaMatchResultHistories;
  CallbackAfterMessage m_callbackErrorDialogAfterGetArenaMatchOpponents;
  CallbackAfterMessage m_callbackErrorDialogAfterGetArenaGachaInfo;
  CallbackAfterMessage m_callbackErrorDialogAfterPlayArenaGacha;
  CallbackAfterMessage m_callbackErrorDialogAfterGetArenaMatchResultHistories;
};

}  // namespace Arena
