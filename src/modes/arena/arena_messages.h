/*
 * Declares one class per arena request. A constructor takes the callbacks and the request's
 * arguments, which most classes also keep as public fields. The reply ends up in a shared pointer
 * that the callback's owner can read afterwards. Handlers that need the success flag or the status
 * code override CallbackNetworkContent; those that need only the body override Read. The two
 * requests that just tell the server something declare neither and hold no reply.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "modes/arena/arena_records.h"

// The arena's requests. All but deleting the opponents go through the arena's messenger, which keeps their replies.
namespace Network {

class MessageGetArenaInfo : public Message {
 public:
  MessageGetArenaInfo(Callback callback, CallbackErrorDialog error, std::vector<std::string> version_list);

  // Null until a reply has been handled. It is set even if the reply was refused or could not be
  // read to the end, so its presence alone does not mean success.
  std::shared_ptr<Arena::ResponseArenaInfo> m_ArenaInfo;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

class MessageGetArenaMatchOpponents : public Message {
 public:
  MessageGetArenaMatchOpponents(Callback callback, CallbackErrorDialog error, int league_type,
                                int arena_ranking_schedules_id);

  int m_LeagueType = 0;
  int m_ArenaRankingSchedulesId = 0;
  std::shared_ptr<Arena::ResponseArenaMatchOpponents> m_ArenaMatchOpponents;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

// A reply of 307 or 303 is read as well: it carries the server's opponent state.
class MessageSelectArenaMatchOpponent : public Message {
 public:
  MessageSelectArenaMatchOpponent(Callback callback, CallbackErrorDialog error, int league_type,
                                  int arena_ranking_schedules_id, int opponent_type, int opponent_id);

  int m_LeagueType = 0;
  int m_ArenaRankingSchedulesId = 0;
  int m_OpponentType = 0;
  int m_OpponentId = 0;
  // Can be filled although the request failed, so an error path may use it after a null check.
  std::shared_ptr<Arena::ResponseArenaMatchOpponent> m_ArenaMatchOpponent;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

// Gives up the drawn opponents.
class MessageDeleteArenaOpponents : public Message {
 public:
  explicit MessageDeleteArenaOpponents(Callback callback);
};

class MessageGetArenaRanking : public Message {
 public:
  MessageGetArenaRanking(Callback callback, CallbackErrorDialog error);

  std::shared_ptr<ArenaRankingData> m_ArenaRankingData;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveArenaInfoAlreadyRead : public Message {
 public:
  // Sent to the server as 1, 2 and 3.
  MEMBER_ENUM(AlreadyReadType, RankingAwards = 1, RankingEntryAwards, ArenaScoutInfo);

  MessageSaveArenaInfoAlreadyRead(Callback callback, CallbackErrorDialog error, AlreadyReadType type, int target_id);

  // The empty braces give 0, which is none of the named types; the constructor replaces it.
  AlreadyReadType m_AlreadyReadType{};
  int m_TargetId = 0;
};

class MessageGetArenaPracticeMatchOpponents : public Message {
 public:
  MessageGetArenaPracticeMatchOpponents(Callback callback, CallbackErrorDialog error, int arena_ranking_schedules_id,
                                        int max_rarity, int max_total_rarity, int max_total_weight);

  int m_Arena_ranking_schedules_id = 0;
  int m_MaxRarity = 0;
  int m_MaxTotalRarity = 0;
  int m_MaxTotalWeight = 0;
  // Replaced at the start of each read, before the opponents are known to be readable.
  std::shared_ptr<Arena::ResponseArenaPracticeMatchOpponents> m_ArenaMatchOpponents;

 private:
  bool Read(const Json& data) override;
};

// A reply of 314 is read as well: it names the schedule now in force.
class MessageGetArenaGachaInfo : public Message {
 public:
  MessageGetArenaGachaInfo(Callback callback, CallbackErrorDialog error, int gacha_schedule_id);

  // The schedule that was asked for. The one named by the reply is in mGachaInfo and can differ
  // after a mismatch.
  int m_gachaScheduleId = 0;
  std::shared_ptr<ArenaGachaInfoData> mGachaInfo;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

// A reply of 314 or 317 is read as well.
class MessagePlayArenaGacha : public Message {
 public:
  MessagePlayArenaGacha(Callback callback, CallbackErrorDialog error, int gacha_id, bool is_more_than_once);

  int m_gachaId = 0;
  // An int, not a bool, because it is sent as 0 or 1.
  int m_isMoreThanOnce = 0;
  // Created with the message, unlike the other replies, since the handler writes into it without a
  // null check. Being non-null therefore does not show that a reply has come.
  std::shared_ptr<ArenaPlayGachaData> m_playGachaResult = std::make_shared<ArenaPlayGachaData>();

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

class MessageGetArenaMatchResultHistories : public Message {
 public:
  MessageGetArenaMatchResultHistories(Callback callback, CallbackErrorDialog error);

  // Set only by a reply that was read successfully, so it never holds a half-read record. The
  // single histories inside may still be null or incomplete.
  std::shared_ptr<ArenaMatchResultHistories> mMatchResultHistories;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
