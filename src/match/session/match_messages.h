/*
 * Requests that start, save, give up or replay a match, with typed fields for what each reply
 * brings. A caller builds a message from a match report, master versions and a line-up, and reads
 * the public fields once its callback runs; the shared base writes the common keys, and Read
 * overrides map the reply. Five starts and five saves come in pairs: a device-computed class with
 * a protected constructor taking a Command, and a server-computed class derived from it that adds
 * the simulated match. A transaction key links the steps: most messages take one, while the friend
 * and arena starts get theirs from the reply.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/career_records.h"
#include "api/cup_records.h"
#include "api/message.h"
#include "api/union_cup_records.h"
#include "api/week_total_point_award.h"
#include "core/award_item.h"
#include "core/item_stack.h"
#include "core/other_user.h"
#include "core/reply_records.h"
#include "match/engine/game_result_data.h"
#include "match/engine/match_records.h"
#include "match/session/match_request_data.h"
#include "model/owned_footballer_data.h"
#include "model/regulation_check.h"
#include "model/team_data.h"
#include "platform/base/ordered_map.h"

// A forward declaration is enough because this header only takes the simulation by const
// reference; code that calls Of or MasterVersionsOf with a real match needs the full definition.
class MatchSimulation;

namespace Network {

// The sixteen figures of a match report, in the order in which they travel.
struct MatchStatistics {
  // Takes the match by const reference and returns the report as a separate object, so one report
  // can be built once and passed to a start and later to the matching save.
  static MatchStatistics Of(const MatchSimulation& match);

  // The numbers start at 0, so a report that was never filled looks like a real 0-0 match with no
  // shots; nothing in the type tells the two apart.
  int userScore = 0;
  int opponentScore = 0;
  // An empty list is not the same as None: a side that scored nothing can still hold a present,
  // empty list, and only an unset optional drops the key.
  std::optional<std::vector<ScorerFootballer>> userScorerFootballers;  // None: the key is left out.
  std::optional<std::vector<ScorerFootballer>> opponentScorerFootballers;
  int userFormation = 0;
  int opponentFormation = 0;
  int userPossession = 0;
  int opponentPossession = 0;
  int userSkill = 0;
  int opponentSkill = 0;
  int userShoot = 0;
  int opponentShoot = 0;
  int userSetPlay = 0;
  int opponentSetPlay = 0;
  // Absence is treated differently here than for the scorers above: there the key disappears, here
  // the key stays and carries null. Keep the two cases apart when changing how the report is
  // written.
  RatingList userRatingFootballers;  // None is sent as null.
  RatingList opponentRatingFootballers;
};

// The master tables whose versions the server checks. None is sent as null.
using MasterVersions = std::optional<platform::OrderedMap<std::string, int>>;
// The result is optional as a whole, so a caller must be ready for None as well as for a map. The
// same value is handed to the start and save constructors as checkMasterVersions.
MasterVersions MasterVersionsOf(const MatchSimulation& match);

using Footballers = std::vector<std::shared_ptr<OwnedFootballerData>>;
using RegulationChecks = std::vector<std::shared_ptr<RegulationCheck>>;

// What every match request shares: how the report and the line-up are written, and the replies it lets through.
class MatchMessage : public Message {
 protected:
  using Message::Message;

  // Takes the whole report at once, so that every request carrying one lists its figures under the
  // same keys and in the same order. Change the order here and in the struct together.
  void WriteStatistics(const MatchStatistics& statistics);
  void WriteMasterVersions(const MasterVersions& versions);
  // The prefix is a parameter so that a second set of members can go into the same request under
  // other keys; with the default, two calls would produce the same key names. It is a string_view,
  // so the text behind it must stay alive for the whole call, which a literal does.
  void WriteMembers(const std::optional<MatchRequestData>& lineup, std::string_view prefix = "user_footballer_id");
  void WriteFormationAndMembers(const std::optional<MatchRequestData>& lineup);
  void WriteFullLineup(const std::optional<MatchRequestData>& lineup);
  // Takes two line-ups that may each be None independently, so four combinations can arrive: both,
  // either one alone, or neither.
  void WriteCupServerLineup(const std::optional<MatchRequestData>& lineup,
                            const std::optional<MatchRequestData>& cup_lineup);
  // Only a flag of 1 is written, with the scores.
  void WriteSurrender(int flag, int user_score, int opponent_score);

  // Replies with these statuses are mapped too, and the request still ends failed.
  std::vector<StatusCode> m_mappedFailures;
  // This is where the status code meets m_mappedFailures. That list starts empty, so by default no
  // failure status gets the special handling; a derived constructor has to add the ones whose
  // reply body is still worth reading. A class that overrides this again, as MessageSaveArenaMatch
  // does, replaces this behaviour unless it calls it.
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;

  // "result_drop_items", with the "is_new_footballer" that the record leaves out.
  static bool GetDropItems(const Json& data, std::shared_ptr<GetItem>& drop, bool with_new_flag);
  // "match_result_data", for the server-computed variants.
  static bool GetGameResult(const Json& data, std::shared_ptr<GameResultData>& result);
};

// Starts, computed on the device.

class MessageStartCareerMatch : public MatchMessage {
 public:
  // The device-computed form, which takes no Command. The class declares no Read and no reply
  // fields, so a caller learns little beyond the outcome passed to the callback. An unset
  // mainDeckNum is distinct from deck 0.
  MessageStartCareerMatch(Callback callback, std::string transactionKey, int leagueId, std::optional<int> mainDeckNum,
                          const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
                          const std::optional<MatchRequestData>& matchRequest);

 protected:
  // For the server twin, which needs the same keys under another Command. The full_lineup flag
  // picks how matchRequest is written, so that both forms share one body and their common keys
  // cannot drift apart.
  MessageStartCareerMatch(Command command, Callback callback, std::string transactionKey, int leagueId,
                          std::optional<int> mainDeckNum, const MatchStatistics& statistics,
                          const MasterVersions& checkMasterVersions,
                          const std::optional<MatchRequestData>& matchRequest, bool full_lineup);
};

// Same shape as the career start, keyed by careerRaidId instead of leagueId. Both ids are plain
// ints, so the compiler will not notice one being passed for the other.
class MessageStartCareerRaidMatch : public MatchMessage {
 public:
  MessageStartCareerRaidMatch(Callback callback, std::string transactionKey, int careerRaidId,
                              std::optional<int> mainDeckNum, const MatchStatistics& statistics,
                              const MasterVersions& checkMasterVersions,
                              const std::optional<MatchRequestData>& matchRequest);

  // Three separate amounts, one for each outcome, because the start reply arrives before the match
  // result is saved. They stay 0 until Read maps a reply, so 0 can mean either no award or no
  // reply yet.
  int mAwardWinFootballerExp = 0;
  int mAwardLoseFootballerExp = 0;
  int mAwardDrawFootballerExp = 0;

 protected:
  // Reached by MessageStartCareerRaidMatchServer; full_lineup plays the same part as in the career
  // start.
  MessageStartCareerRaidMatch(Command command, Callback callback, std::string transactionKey, int careerRaidId,
                              std::optional<int> mainDeckNum, const MatchStatistics& statistics,
                              const MasterVersions& checkMasterVersions,
                              const std::optional<MatchRequestData>& matchRequest, bool full_lineup);
  bool Read(const Json& data) override;
};

class MessageStartCupMatch : public MatchMessage {
 public:
  // The schedule value and the phase are optional, so a cup without one passes None rather than 0.
  // useFriendIds has two kinds of nothing: None, and a present list with no ids in it.
  MessageStartCupMatch(Callback callback, int cupType, std::optional<int> targetScheduleValue,
                       std::optional<int> targetPhaseId, std::string transactionKey, const MatchStatistics& statistics,
                       const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest,
                       std::optional<std::vector<int>> useFriendIds);

  // Starts empty, so an empty list alone does not show whether a check took place.
  RegulationChecks mRegulationCheck;

 protected:
  // Without the cup line-up, the device-computed form; with it, the server-computed one.
  MessageStartCupMatch(Command command, Callback callback, int cupType, std::optional<int> targetScheduleValue,
                       std::optional<int> targetPhaseId, std::string transactionKey, const MatchStatistics& statistics,
                       const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest,
                       const std::optional<MatchRequestData>* cupMatchRequest,
                       std::optional<std::vector<int>> useFriendIds);
  // Protected rather than private so that the server twin can call it from its own Read; otherwise
  // the regulation checks would have to be mapped twice.
  bool Read(const Json& data) override;
};

class MessageStartGuildCupMatch : public MatchMessage {
 public:
  // deckNum enters only here: neither the protected constructor nor the server twin takes one. It
  // also stands last, after useFriendIds, and not next to the other int, nowPlayDay.
  MessageStartGuildCupMatch(Callback callback, int nowPlayDay, std::string transactionKey,
                            const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
                            const std::optional<MatchRequestData>& matchRequest,
                            std::optional<std::vector<int>> useFriendIds, int deckNum);

 protected:
  // Unlike the career and raid starts, this has no full_lineup flag, so the Command is the only
  // argument that sets one form apart from the other.
  MessageStartGuildCupMatch(Command command, Callback callback, int nowPlayDay, std::string transactionKey,
                            const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
                            const std::optional<MatchRequestData>& matchRequest,
                            std::optional<std::vector<int>> useFriendIds);
};

// The lightest start: no report, no master versions and no transaction key go in. Only the
// opponent and the line-up are supplied.
class MessageStartFriendMatch : public MatchMessage {
 public:
  MessageStartFriendMatch(Callback callback, int opponentId, const std::optional<MatchRequestData>& matchRequest);

  // Comes out of the reply, since the constructor takes no key. It is empty until Read has run,
  // and MessageSaveFriendMatch needs a transaction key, so the save has to wait for this reply.
  std::string mTransactionKey;

 protected:
  MessageStartFriendMatch(Command command, Callback callback, int opponentId,
                          const std::optional<MatchRequestData>& matchRequest);
  bool Read(const Json& data) override;
};

// Has no server twin, which is why there is no constructor taking a Command and why Read can be
// private.
class MessageStartArenaMatch : public MatchMessage {
 public:
  // The last six arguments are all int64_t and the four after errorCallback are all int, so a
  // swapped pair compiles without complaint and sends the wrong role or id. Check the order at
  // each call: captain, short and long free kick, left and right corner, penalty. This constructor
  // also takes a separate callback for the error dialog.
  MessageStartArenaMatch(Callback callback, CallbackErrorDialog errorCallback, int leagueType, int targetScheduleValue,
                         int arenaClassId, int deckNum, const MatchStatistics& statistics,
                         const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest,
                         int64_t roleCaptainNum, int64_t roleKickerFkShortNum, int64_t roleKickerFkLongNum,
                         int64_t roleKickerCkLeftNum, int64_t roleKickerCkRightNum, int64_t roleKickerPkNum);

  // A method despite its field-like name; it gives read access to the private m_leagueType, so a
  // reply handler can ask which league type the message was built for.
  int m_LeagueType() const { return m_leagueType; }

  // The key for the later MessageSaveArenaMatch, empty until the reply is mapped. As with the
  // friend start, it is not an argument here.
  std::string m_TransactionKey;
  int m_FieldEffectId = 0;
  RegulationChecks mRegulationCheck;

 private:
  bool Read(const Json& data) override;
  // Has no default value, unlike the public fields above, so every constructor of this class must
  // set it before m_LeagueType is called.
  int m_leagueType;
};

// Saves and commits, computed on the device.

class MessageSaveDummyCareerMatch : public MatchMessage {
 public:
  // leagueId, opponentType and opponentId are three ints in a row and can be swapped unnoticed.
  // experiences may be None, which is distinct from a present list with no entries.
  MessageSaveDummyCareerMatch(Callback callback, std::string transactionKey, int leagueId, int opponentType,
                              int opponentId, const MatchStatistics& statistics,
                              const std::optional<std::vector<Experience>>& experiences,
                              const MasterVersions& checkMasterVersions,
                              const std::optional<MatchRequestData>& matchRequest);

  // Starts empty and is filled from the reply, as are the footballers below; read both only after
  // the callback.
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;
  Footballers mUserFootballers;

 protected:
  // Adds the Command and the full_lineup flag for MessageSaveDummyCareerMatchServer and otherwise
  // repeats the public arguments in the same order, so a new argument has to be added to both
  // constructors and to the twin.
  MessageSaveDummyCareerMatch(Command command, Callback callback, std::string transactionKey, int leagueId,
                              int opponentType, int opponentId, const MatchStatistics& statistics,
                              const std::optional<std::vector<Experience>>& experiences,
                              const MasterVersions& checkMasterVersions,
                              const std::optional<MatchRequestData>& matchRequest, bool full_lineup);
  bool Read(const Json& data) override;
};

// The raid counterpart of the career class above, with the same two reply lists but no opponent
// arguments: careerRaidId alone stands where league, opponent type and opponent id do there.
class MessageSaveDummyRaidMatch : public MatchMessage {
 public:
  MessageSaveDummyRaidMatch(Callback callback, std::string transactionKey, int careerRaidId,
                            const MatchStatistics& statistics,
                            const std::optional<std::vector<Experience>>& experiences,
                            const MasterVersions& checkMasterVersions,
                            const std::optional<MatchRequestData>& matchRequest);

  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;
  Footballers mUserFootballers;

 protected:
  MessageSaveDummyRaidMatch(Command command, Callback callback, std::string transactionKey, int careerRaidId,
                            const MatchStatistics& statistics,
                            const std::optional<std::vector<Experience>>& experiences,
                            const MasterVersions& checkMasterVersions,
                            const std::optional<MatchRequestData>& matchRequest, bool full_lineup);
  bool Read(const Json& data) override;
};

// Carries no match report, line-up or experience, only the key, the league and the surrender
// figures. The bulk of the class is the reply: results, rankings, drops and awards.
class MessageSaveCareerMatch : public MatchMessage {
 public:
  // The scores are sent only with a surrender flag of 1.
  MessageSaveCareerMatch(Callback callback, std::string transactionKey, int leagueId, int surrenderFlag,
                         int surrenderUserScore, int surrenderOpponentScore);

  // The single objects here, such as this result, the next opponent and the raid, are null
  // pointers until Read sets them, so test each one before use; the lists are merely empty.
  std::shared_ptr<UserCareerLeagueResult> mUserCareerLeagueResult;
  std::vector<std::shared_ptr<LeagueRanking>> mLeagueRankings;
  std::shared_ptr<OtherUser> mNextMatchUser;
  std::shared_ptr<GetItem> mResultDropItems;
  std::vector<std::shared_ptr<GetItem>> mResultCampaignDropItems;
  std::vector<std::shared_ptr<ResultCareerAward>> mResultLeagueAwards;
  std::vector<std::shared_ptr<ResultCareerAward>> mResultAreaAwards;
  std::shared_ptr<UserCareerRaidResult> mAppearRaid;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  Footballers mUserFootballers;
  // None and an empty list are different states here, unlike the plain vectors above.
  std::optional<std::vector<int>> mFormationIds;  // Also put into the session.

 private:
  // Does more than fill this object: the formation ids also reach the session, so mapping a reply
  // changes state that outlives the message.
  bool Read(const Json& data) override;
};

class MessageSaveCareerRaidMatch : public MatchMessage {
 public:
  // The form for a match played to its end. The overload below adds the surrender figures; three
  // more ints are required there, so the two calls cannot be confused.
  MessageSaveCareerRaidMatch(Callback callback, std::string transactionKey, int careerRaidId);
  // Follows the rule of WriteSurrender: with flag 0 and scores 2 and 1 none of the three is
  // written, while with flag 1 and scores 0 and 3 the flag and both scores go out.
  MessageSaveCareerRaidMatch(Callback callback, std::string transactionKey, int careerRaidId, int surrenderFlag,
                             int surrenderUserScore, int surrenderOpponentScore);

  // Optional, so that having no current area can be told from an area whose id is 0. The normal
  // and event areas are independent of each other.
  std::optional<int> mCurrentNormalAreaId;
  std::optional<int> mCurrentEventAreaId;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenNormalAreas;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenEventAreas;
  std::shared_ptr<GetItem> mResultDropItems;
  std::vector<std::shared_ptr<GetItem>> mResultCampaignDropItems;
  std::vector<std::shared_ptr<ResultBonusItem>> mResultRaidAwards;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  Footballers mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

// Unlike the career and raid saves above, this one sends the whole report itself, together with
// rented helpers and experience, and it has a server twin.
class MessageSaveCupMatch : public MatchMessage {
 public:
  // Here the key comes before cupType, whereas MessageStartCupMatch puts it after the phase.
  // helpers and experiences may each be None.
  MessageSaveCupMatch(Callback callback, std::string transactionKey, int cupType,
                      std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
                      const MatchStatistics& statistics, const std::optional<std::vector<RentedHelper>>& helpers,
                      const std::optional<std::vector<Experience>>& experiences,
                      const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest);

  Footballers mUserFootballers;
  std::vector<std::shared_ptr<GetCampaignItem>> mGetCampaignItems;
  std::shared_ptr<CupResult> mCurrentCupResult;
  std::shared_ptr<GetItem> mResultDropItems;
  RegulationChecks mRegulationCheck;

 protected:
  // cupMatchRequest is a pointer to an optional and so has three states: a null pointer selects
  // the device-computed form, a pointer to None selects the server form without a cup line-up, and
  // a pointer to a value selects the server form with one. Testing only whether a line-up exists
  // would merge the first two.
  MessageSaveCupMatch(Command command, Callback callback, std::string transactionKey, int cupType,
                      std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
                      const MatchStatistics& statistics, const std::optional<std::vector<RentedHelper>>& helpers,
                      const std::optional<std::vector<Experience>>& experiences,
                      const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest,
                      const std::optional<MatchRequestData>* cupMatchRequest);
  bool Read(const Json& data) override;
};

// Combines the report, helpers and experience of the cup save with a play day in place of cup
// type, schedule and phase.
class MessageSaveGuildCupMatch : public MatchMessage {
 public:
  MessageSaveGuildCupMatch(Callback callback, std::string transactionKey, int nowPlayDay,
                           const MatchStatistics& statistics, const std::optional<std::vector<RentedHelper>>& helpers,
                           const std::optional<std::vector<Experience>>& experiences,
                           const MasterVersions& checkMasterVersions,
                           const std::optional<MatchRequestData>& matchRequest);

  Footballers mUserFootballers;
  std::vector<std::shared_ptr<GetItem>> mGetItems;
  // The only optional list among these reply fields: None means no list was set, which a caller
  // can tell from a list without awards. Check it before iterating.
  std::optional<std::vector<std::shared_ptr<WeekTotalPointAward>>> mWeekTotalPointAwards;
  std::shared_ptr<ResultGetPoint> mResultGetPoint;
  std::shared_ptr<UserGuildCupResult> mUserGuildCupResult;
  std::shared_ptr<GuildCupResult> mGuildCupResult;

 protected:
  // Has a full_lineup flag although the protected constructor of the guild cup start does not, so
  // the two argument lists should not be copied from one another.
  MessageSaveGuildCupMatch(Command command, Callback callback, std::string transactionKey, int nowPlayDay,
                           const MatchStatistics& statistics, const std::optional<std::vector<RentedHelper>>& helpers,
                           const std::optional<std::vector<Experience>>& experiences,
                           const MasterVersions& checkMasterVersions,
                           const std::optional<MatchRequestData>& matchRequest, bool full_lineup);
  bool Read(const Json& data) override;
};

// Like the friend start, this takes no master versions, so the constructor offers no way to supply
// them for a friend match.
class MessageSaveFriendMatch : public MatchMessage {
 public:
  MessageSaveFriendMatch(Callback callback, std::string transactionKey, int opponentId,
                         const MatchStatistics& statistics, const std::optional<std::vector<Experience>>& experiences,
                         const std::optional<MatchRequestData>& matchRequest);

  Footballers mUserFootballers;
  std::shared_ptr<GetItem> mResultDropItems;

 protected:
  MessageSaveFriendMatch(Command command, Callback callback, std::string transactionKey, int opponentId,
                         const MatchStatistics& statistics, const std::optional<std::vector<Experience>>& experiences,
                         const std::optional<MatchRequestData>& matchRequest, bool full_lineup);
  bool Read(const Json& data) override;
};

class MessageSaveArenaMatch : public MatchMessage {
 public:
  // The transaction key is fourth here, after three ints, and not directly behind the callback as
  // in the other saves.
  MessageSaveArenaMatch(Callback callback, int leagueType, int targetScheduleValue, int arenaClassId,
                        std::string transactionKey, const MatchStatistics& statistics,
                        const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest);

  Footballers mUserFootballers;
  // Public and 0 at first, while the arena start keeps its league type private behind an accessor.
  // The point and streak counters below start at 0 too, so they mean nothing before a reply is
  // mapped.
  int mLeagueType = 0;
  int mGetPoint = 0;
  int mLeaguePoint = 0;
  int mStreakCount = 0;
  std::vector<std::shared_ptr<AwardItem>> mResultAwards;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  RegulationChecks mRegulationCheck;

 private:
  // Replaces the version in MatchMessage for this class alone. It is private, yet still runs,
  // because the call arrives through the virtual method of the base. Changes made to the shared
  // version do not reach arena saves unless this one calls it.
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
  bool Read(const Json& data) override;
};

// Computed on the server: the twin's keys with the full line-up, and the twin's reply with the match.

class MessageStartCareerMatchServer : public MessageStartCareerMatch {
 public:
  MessageStartCareerMatchServer(Callback callback, std::string transactionKey, int leagueId,
                                std::optional<int> mainDeckNum, const MatchStatistics& statistics,
                                const MasterVersions& checkMasterVersions,
                                const std::optional<MatchRequestData>& matchRequest);
  // Null until a reply has been mapped. GetGameResult in MatchMessage is the shared reader for
  // this object, and each server-computed class holds its own pointer under this same name.
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  // The device-computed base declares no Read of its own, so the match data is all this class adds
  // to the mapping.
  bool Read(const Json& data) override;
};

class MessageStartCareerRaidMatchServer : public MessageStartCareerRaidMatch {
 public:
  MessageStartCareerRaidMatchServer(Callback callback, std::string transactionKey, int careerRaidId,
                                    std::optional<int> mainDeckNum, const MatchStatistics& statistics,
                                    const MasterVersions& checkMasterVersions,
                                    const std::optional<MatchRequestData>& matchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  // Hides the Read of the raid start from virtual dispatch. The base version has to be called from
  // here, or the three experience amounts would stay 0 even after a good reply.
  bool Read(const Json& data) override;
};

class MessageStartCupMatchServer : public MessageStartCupMatch {
 public:
  // Takes the cup line-up by reference, while the base wants a pointer: it is the address that
  // selects the server-computed form, even when cupMatchRequest itself is None. matchRequest
  // remains the ordinary line-up, and since both have the same type, their order matters.
  MessageStartCupMatchServer(Callback callback, int cupType, std::optional<int> targetScheduleValue,
                             std::optional<int> targetPhaseId, std::string transactionKey,
                             const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
                             const std::optional<MatchRequestData>& matchRequest,
                             const std::optional<MatchRequestData>& cupMatchRequest,
                             std::optional<std::vector<int>> useFriendIds);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  bool Read(const Json& data) override;
};

class MessageStartGuildCupMatchServer : public MessageStartGuildCupMatch {
 public:
  // Takes no deckNum, unlike the public constructor of its base.
  MessageStartGuildCupMatchServer(Callback callback, int nowPlayDay, std::string transactionKey,
                                  const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
                                  const std::optional<MatchRequestData>& matchRequest,
                                  std::optional<std::vector<int>> useFriendIds);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  bool Read(const Json& data) override;
};

class MessageStartFriendMatchServer : public MessageStartFriendMatch {
 public:
  MessageStartFriendMatchServer(Callback callback, int opponentId, const std::optional<MatchRequestData>& matchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  // The inherited mTransactionKey depends on the base Read being run as well; without it a later
  // save would have an empty key.
  bool Read(const Json& data) override;
};

class MessageSaveDummyCareerMatchServer : public MessageSaveDummyCareerMatch {
 public:
  MessageSaveDummyCareerMatchServer(Callback callback, std::string transactionKey, int leagueId, int opponentType,
                                    int opponentId, const MatchStatistics& statistics,
                                    const std::optional<std::vector<Experience>>& experiences,
                                    const MasterVersions& checkMasterVersions,
                                    const std::optional<MatchRequestData>& matchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  // The base Read fills the item stacks and footballers, so both mappings are needed for a
  // complete reply.
  bool Read(const Json& data) override;
};

class MessageSaveDummyRaidMatchServer : public MessageSaveDummyRaidMatch {
 public:
  MessageSaveDummyRaidMatchServer(Callback callback, std::string transactionKey, int careerRaidId,
                                  const MatchStatistics& statistics,
                                  const std::optional<std::vector<Experience>>& experiences,
                                  const MasterVersions& checkMasterVersions,
                                  const std::optional<MatchRequestData>& matchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveCupMatchServer : public MessageSaveCupMatch {
 public:
  // As in the cup start, the second line-up is what sets this apart from the device-computed save;
  // the remaining arguments match the base one for one.
  MessageSaveCupMatchServer(Callback callback, std::string transactionKey, int cupType,
                            std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
                            const MatchStatistics& statistics, const std::optional<std::vector<RentedHelper>>& helpers,
                            const std::optional<std::vector<Experience>>& experiences,
                            const MasterVersions& checkMasterVersions,
                            const std::optional<MatchRequestData>& matchRequest,
                            const std::optional<MatchRequestData>& cupMatchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  // Five inherited reply fields, from the footballers to the regulation checks, still rely on the
  // base mapping.
  bool Read(const Json& data) override;
};

class MessageSaveGuildCupMatchServer : public MessageSaveGuildCupMatch {
 public:
  MessageSaveGuildCupMatchServer(Callback callback, std::string transactionKey, int nowPlayDay,
                                 const MatchStatistics& statistics,
                                 const std::optional<std::vector<RentedHelper>>& helpers,
                                 const std::optional<std::vector<Experience>>& experiences,
                                 const MasterVersions& checkMasterVersions,
                                 const std::optional<MatchRequestData>& matchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveFriendMatchServer : public MessageSaveFriendMatch {
 public:
  MessageSaveFriendMatchServer(Callback callback, std::string transactionKey, int opponentId,
                               const MatchStatistics& statistics,
                               const std::optional<std::vector<Experience>>& experiences,
                               const std::optional<MatchRequestData>& matchRequest);
  std::shared_ptr<GameResultData> m_GameResultData;

 private:
  bool Read(const Json& data) override;
};

// Giving up, retiring and replaying.

class MessageGiveUpCupMatch : public MatchMessage {
 public:
  MessageGiveUpCupMatch(Callback callback, std::string transactionKey);

  std::vector<std::shared_ptr<GetCampaignItem>> mGetCampaignItems;
  std::shared_ptr<CupResult> mCurrentCupResult;
  std::shared_ptr<GetItem> mResultDropItems;

 private:
  bool Read(const Json& data) override;
};

// Sends no arguments of its own and adds no reply fields or Read, so the outcome given to the
// callback is all there is to act on.
class MessageRetireArenaMatch : public MatchMessage {
 public:
  // Explicit because a constructor with a single argument would otherwise let a bare Callback turn
  // into this request unnoticed.
  explicit MessageRetireArenaMatch(Callback callback);
};

class MessageUseRematchCareerMatch : public MatchMessage {
 public:
  MessageUseRematchCareerMatch(Callback callback, std::string transactionKey, int leagueId);
  // Separate from the key passed to the constructor: this one belongs to the reply and is empty
  // until Read runs.
  std::string mTransactionKey;

 private:
  bool Read(const Json& data) override;
};

// The raid form of the career rematch, with careerRaidId in place of leagueId and the same reply
// field.
class MessageUseRematchRaidMatch : public MatchMessage {
 public:
  MessageUseRematchRaidMatch(Callback callback, std::string transactionKey, int careerRaidId);
  std::string mTransactionKey;

 private:
  bool Read(const Json& data) override;
};

// Differs from the two rematches above: it is addressed by play day instead of a transaction key,
// and it returns cup results instead of a key. Both result pointers are null until the reply is
// mapped.
class MessageUseRematchGuildCup : public MatchMessage {
 public:
  MessageUseRematchGuildCup(Callback callback, int nowPlayDay);
  std::shared_ptr<UserGuildCupResult> mCurrentUserGuildCupResult;
  std::shared_ptr<GuildCupResult> mCurrentGuildCupResult;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
