#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_records.h"
#include "api/message.h"
#include "core/cup_info_all.h"
#include "core/session_types.h"
#include "model/cup_helper.h"
#include "model/opponent_data.h"

namespace Network {

class MessageGetPossibilityCup : public Message {
 public:
  explicit MessageGetPossibilityCup(Callback callback, std::vector<std::string> version_list = {});

  CurrentCupList mCurrentCups;
  std::vector<int> mCupScheduleIds;
  std::vector<int> mRegulationCupScheduleIds;
  std::optional<int> mChallengeCupScheduleId;
  std::optional<int> mBeginnerCupScheduleId;
  std::vector<std::shared_ptr<FinishedCupResult>> mFinishedCupResult;
  std::vector<std::shared_ptr<GetCampaignItem>> mGetCampaignItems;
  std::vector<int> mCupAllPlayCampaignAwardWorldCupGroups;

  // The cups open and entered, as the session keeps them.
  PossibilityCupInfo Possibility() const;

  // The campaigns that a match's answer brought, which its result, or the next start after a close, tells: the
  // announcement of each that the cup then makes is left out, once, as the player has been told of it.
  static void NoteCampaignsToldOnTheDevice(const std::vector<std::shared_ptr<GetCampaignItem>>& items);

 private:
  bool Read(const Json& data) override;
};

// The user's standing in one cup. Refusals: 124, 125, 126, 129, 209.
class MessageGetCupInfo : public Message {
 public:
  MessageGetCupInfo(Callback callback, int cup_type, int target_schedule_value,
                    std::vector<std::string> version_list = {});

  int m_cupType = 0;
  int m_targetScheduleValue = 0;
  std::shared_ptr<CupResult> mCurrentCupResult;

 private:
  bool Read(const Json& data) override;
};

// Draws the opponent of the next cup match, with its standing and the key that the match start sends back. A reply
// without the opponent's club, deck or standing fails, as no match could be set up from it.
class MessageGetCupMatchOpponent : public Message {
 public:
  MessageGetCupMatchOpponent(Callback callback, int cup_type, std::optional<int> target_schedule_value,
                             std::optional<int> target_phase_id);

  int m_cupType = 0;
  std::optional<int> m_targetScheduleValue, m_targetPhaseId;
  std::shared_ptr<Opponent> mOpponent;
  std::shared_ptr<OtherResult> mOtherResult;
  std::string mTransactionKey;

 private:
  bool Read(const Json& data) override;
};

// One page of a cup phase's ranking; `ownRank` asks for the page that holds the user.
class MessageGetCupRankUsers : public Message {
 public:
  MessageGetCupRankUsers(Callback callback, int cup_type, std::optional<int> target_schedule_value,
                         std::optional<int> target_phase_id, int page, bool ownRank);

  int m_cupType = 0;
  std::optional<int> m_targetScheduleValue, m_targetPhaseId;
  int m_page = 0;
  int m_ownRank = 0;
  std::shared_ptr<CupResult> mCupResult;
  // None when the server sent no rankings, which the screens answer otherwise than an empty page.
  std::optional<std::vector<std::shared_ptr<CupRanking>>> mCupRankings;
  int mRankingTotalPage = 0;
  int mPage = 0;
  int mIsOwnRank = 0;

 private:
  bool Read(const Json& data) override;
};

// The cups that the user has played, newest first. Refusal: 127 when there are none.
class MessageGetUserCupResults : public Message {
 public:
  explicit MessageGetUserCupResults(Callback callback, CallbackErrorDialog callbackErrorDialog = nullptr);

  std::vector<std::shared_ptr<CupResult>> mCupResults;

 private:
  bool Read(const Json& data) override;
};

// The helpers that friends lend for a cup or friendly match. A helper from a club of another language loses the name
// that his owner gave him.
class MessageGetCupHelpers : public Message {
 public:
  MessageGetCupHelpers(Callback callback, int cup_type, std::optional<int> target_schedule_value,
                       std::optional<int> target_phase_id, std::optional<int> limit, std::string transaction_key);

  std::vector<std::shared_ptr<CupHelper>> mHelpers;

 private:
  bool Read(const Json& data) override;
};

// The statistics of the matches that the user played in a cup phase.
class MessageGetUserCupStats : public Message {
 public:
  MessageGetUserCupStats(Callback callback, int cupType, std::optional<int> cupScheduleId,
                         std::optional<int> cupPhaseId);

  int m_cupType = 0;
  std::optional<int> m_targetScheduleValue, m_targetPhaseId;
  std::vector<std::shared_ptr<CupStats>> mCupStats;

 private:
  bool Read(const Json& data) override;
};

// Withdraws from a cup; the decks come back with their new flags.
class MessageCancelCupEntry : public Message {
 public:
  MessageCancelCupEntry(Callback callback, int cup_type, std::optional<int> target_schedule_value);

  std::vector<std::shared_ptr<TeamData>> mUserTeams;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
