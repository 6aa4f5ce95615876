/*
 * Declares the requests of the career mode, one class each, with the reply's values as public
 * members. A scene passes the constructor's arguments to Network::Send; once the reply has gone
 * through Read, the callback narrows the Message with As to reach the fields. They are meant to be
 * used only when mIsSuccess is set, since otherwise they may hold defaults or a partly read reply.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/career_records.h"
#include "api/message.h"

// Only shared pointers to these types are held here, so declarations are enough; the .cpp includes
// the full types to build them from the reply.
struct OtherUser;
struct TeamData;
struct OwnedFootballerData;

namespace Network {

// On success it also replaces the session's formations, if the reply lists them.
class MessageGetCareerStats : public Message {
 public:
  explicit MessageGetCareerStats(Callback callback, std::vector<std::string> version_list = {});

  // This and the three fields below go to CareerDataManager::SetCareerStatusResonse in this order.
  std::optional<int> mCurrentNormalAreaId;
  std::optional<int> mCurrentEventAreaId;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenNormalAreas;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenEventAreas;
  // Read does not test this for null, unlike the teams of the match requests, so its users have
  // to.
  std::shared_ptr<UserCareerRaidResult> mChallengeRaid;

 private:
  bool Read(const Json& data) override;
};

class MessageGetAreaStats : public Message {
 public:
  MessageGetAreaStats(Callback callback, int areaId);

  int m_areaId = 0;
  std::optional<int> mCurrentLeagueId;
  std::vector<std::shared_ptr<UserCareerLeague>> mLeagues;

 private:
  bool Read(const Json& data) override;
};

// The standing in a league; also for a league that is not entered.
class MessageGetLeagueStats : public Message {
 public:
  MessageGetLeagueStats(Callback callback, int league_id);

  int LeagueID() const { return m_leagueId; }

  int m_leagueId = 0;
  std::shared_ptr<UserCareerLeagueResult> mUserCareerLeagueResult;
  std::vector<std::shared_ptr<LeagueRanking>> mLeagueRankings;
  std::shared_ptr<OtherUser> mNextMatchUser;  // Null once the league is over.

 protected:
  // For requests whose reply begins with the standing. The id is sent and stored here, so LeagueID
  // works for the derived class too.
  MessageGetLeagueStats(Command command, Callback callback, int league_id, std::vector<std::string> version_list)
      : Message(command, std::move(callback), nullptr, std::move(version_list)) {
    m_leagueId = league_id;
    Param("league_id", league_id);
  }
  // Protected so that MessageSaveEntryLeague can read the standing before its badges.
  bool Read(const Json& data) override;
};

// The same reply as the league's standing, and the badges, which replace the session's (null clears them).
class MessageSaveEntryLeague : public MessageGetLeagueStats {
 public:
  MessageSaveEntryLeague(Callback callback, int league_id, std::vector<std::string> version_list = {});

 private:
  bool Read(const Json& data) override;
};

// Has no Read of its own, so the reply adds no fields; the callback has the success flag and the
// id of the league.
class MessageRetireLeague : public Message {
 public:
  MessageRetireLeague(Callback callback, int league_id);

  int m_leagueId = 0;
};

class MessageGetCareerMatchOpponent : public Message {
 public:
  MessageGetCareerMatchOpponent(Callback callback, int league_id);

  int m_leagueId = 0;
  std::string mTransactionKey;
  // Not null once Read has succeeded, and the same holds for the team below.
  std::shared_ptr<OtherUser> mOtherUser;
  std::shared_ptr<TeamData> mUserTeam;
  // AfterSetup has already run on each of these when Read succeeds.
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  int mParamCorrectionSeed = 0;

 private:
  bool Read(const Json& data) override;
};

// Unlike the league match it brings no other user and no footballers, but a team and the numbers
// that set the boss club's strength.
class MessageGetCareerRaidMatchOpponent : public Message {
 public:
  MessageGetCareerRaidMatchOpponent(Callback callback, int raid_id);

  int m_careerRaidId = 0;
  std::shared_ptr<TeamData> mUserTeam;
  std::string mTransactionKey;
  int mClubPower = 0;
  int mSkill1Level = 0;
  int mSkill2Level = 0;
  int mSkill3Level = 0;
  int mSetplaySkillLevel = 0;
  int mParamCorrectionSeed = 0;

 private:
  bool Read(const Json& data) override;
};

// The reply's fields keep the names and types they have in MessageGetCareerStats, because
// ReadAreas fills both classes by member name.
class MessageRetireRaid : public Message {
 public:
  MessageRetireRaid(Callback callback, int raid_id);

  int m_careerRaidId = 0;
  std::optional<int> mCurrentNormalAreaId;
  std::optional<int> mCurrentEventAreaId;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenNormalAreas;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenEventAreas;

 private:
  bool Read(const Json& data) override;
};

// One page of the raid log. Each argument is sent only when it has a value.
class MessageGetUserCareerRaidResults : public Message {
 public:
  MessageGetUserCareerRaidResults(Callback callback, std::optional<int> user_id, std::optional<int> career_area_id,
                                  std::optional<int> career_league_id, std::optional<int> limit,
                                  std::optional<int> offset);

  std::optional<int> m_userId;
  std::optional<int> m_careerAreaId;
  std::optional<int> m_careerLeagueId;
  std::optional<int> m_limit;
  std::optional<int> m_offset;
  std::vector<std::shared_ptr<UserCareerRaidResult>> mUserCareerRaidResults;
  // Read from its own key, not counted from the list above, which holds just the page that was
  // asked for.
  int mTotalCount = 0;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
