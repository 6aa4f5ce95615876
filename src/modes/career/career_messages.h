#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "core/other_user.h"
#include "modes/career/career_records.h"

namespace Network {

// On success it also replaces the session's formations, if the reply lists them.
class MessageGetCareerStats : public Message {
 public:
  explicit MessageGetCareerStats(Callback callback, std::vector<std::string> version_list = {})
      : Message(Command::GetCareerStats, std::move(callback), nullptr, std::move(version_list)) {}

  std::optional<int> mCurrentNormalAreaId;
  std::optional<int> mCurrentEventAreaId;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenNormalAreas;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenEventAreas;
  std::shared_ptr<UserCareerRaidResult> mChallengeRaid;

 private:
  bool Read(const Json& data) override;
};

// The leagues of one area, and the one being played.
class MessageGetAreaStats : public Message {
 public:
  MessageGetAreaStats(Callback callback, int area_id) : Message(Command::GetAreaStats, std::move(callback)) {
    Param("area_id", area_id);
  }

  std::optional<int> mCurrentLeagueId;
  std::vector<std::shared_ptr<UserCareerLeague>> mLeagues;

 private:
  bool Read(const Json& data) override;
};

// The standing and the table of one league, and the next opponent in it.
class MessageGetLeagueStats : public Message {
 public:
  MessageGetLeagueStats(Callback callback, int league_id) : Message(Command::GetLeagueStats, std::move(callback)) {
    Param("league_id", league_id);
  }

  std::shared_ptr<UserCareerLeagueResult> mUserCareerLeagueResult;
  std::vector<std::shared_ptr<LeagueRanking>> mLeagueRankings;
  std::shared_ptr<OtherUser> mNextMatchUser;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
