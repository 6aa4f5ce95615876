#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_records.h"
#include "api/message.h"
#include "core/session_types.h"
#include "model/cup_helper.h"

namespace Network {

class MessageGetPossibilityCup : public Message {
 public:
  explicit MessageGetPossibilityCup(Callback callback, std::vector<std::string> version_list = {})
      : Message(Command::GetPossibilityCup, callback, nullptr, std::move(version_list)) {}

  CurrentCupList mCurrentCups;
  std::vector<int> mCupScheduleIds;
  std::vector<int> mRegulationCupScheduleIds;
  std::optional<int> mChallengeCupScheduleId;
  std::optional<int> mBeginnerCupScheduleId;
  std::vector<std::shared_ptr<FinishedCupResult>> mFinishedCupResult;
  std::vector<std::shared_ptr<GetCampaignItem>> mGetCampaignItems;
  std::vector<int> mCupAllPlayCampaignAwardWorldCupGroups;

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
