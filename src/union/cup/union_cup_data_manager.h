#pragma once

#include "core/scene_changer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/command_forward.h"
#include "api/status_code.h"
#include "core/singleton.h"
#include "core/uniform_items.h"
#include "platform/base/date_time.h"
#include "platform/scene/task.h"

struct Guild;
struct GuildCupSchedulesData;
struct GuildCupMember;
struct GuildRanking;
struct FinishedGuildCupResult;
struct DailyGetPoint;
struct GetItem;
struct GuildHelper;
struct OwnedFootballerData;
struct GuildCupResult;
struct Opponent;
struct ResultGetPoint;
struct UserGuildCupResult;
struct WeekTotalPointAward;
namespace Network {
class Message;
class MessageSaveGuildCupMatch;
}  // namespace Network

namespace UnionCup {

// Wraps the union cup's requests and keeps their replies.
class Messanger {
 public:
  // True while a request is in flight, also while a dialog offers to send it again. A request that an error takes
  // to the title or the top reaches no reply: leaving the screen for it ends the wait.
  bool IsConnect() const { return m_connect; }
  // The request ends without a reply, so that the screen waiting for it takes it as refused.
  void Abandon() {
    if (!std::exchange(m_connect, false)) return;
    mStatusCode = Network::StatusCode::CLIENT_NETWORK_TIMEOUT;
  }
  // Empties the union's caches and the results.
  void init();

  // The user's union, or another by its id; without one the caches are emptied first. The cup's tables are checked
  // with it, and a newer set is set up while MasterDownload is called each frame.
  void GetGuild(std::optional<int> guild_id);
  bool callbackGetGuild(Network::Message& message);
  void MasterDownload();
  // The requests. The form with a callback hands the reply to it, which hands it on to callbackGetGuildCupInfo.
  void GetGuildCupInfo(std::function<bool(Network::Message&)> callback = nullptr);
  bool callbackGetGuildCupInfo(Network::Message& message);
  void GetGuildCupMatchOpponent();
  void UseRematchGuildCup();
  void GetGuildCupRanks(int schedule_id);
  void GetGuildCupResults(int guild_id, int schedule_id, std::function<bool(bool)> after);

  // Matches recorded on the present play day: the highest slot that holds points.
  int GetMatchCount() const;
  // The day's point record of the previous or the current result; day 0 is the present play day.
  std::shared_ptr<DailyGetPoint> getCurrentSchedulePoints(bool prev, int day) const;
  int GetGuildCupTodayMaxScore() const;
  // The sum of a day's match points; 0 without the day.
  static int sumOneDayScore(const std::shared_ptr<DailyGetPoint>& points);
  static int GetTotalDailyGetPoint(const std::shared_ptr<DailyGetPoint>& points) { return sumOneDayScore(points); }
  void ResetWeekTotalPointAwards() { mWeekTotalPointAwards.reset(); }
  bool callbackGetGuildCupHelpers(Network::Message& message);
  platform::TimeSpan GetLimitTime(int schedule_id, bool last) const;
  void SearchMineGuildCupMember();

  void OpenGuildNotBelongErrorDialog();
  void OpenNotJoinErrorDialog();
  void OpenCupNotOpenErrorDialog();
  void OpenDayNotMatchErrorDialog();

  // The day of that schedule's cup, 1 to 7, or 0 outside it; and whether it is between two days.
  int GetGuildCupDay(int schedule_id) const;
  bool GetGuildCupInterval(int schedule_id) const;

  // Draws another opponent for the present play day. `after` gets whether the new one arrived, and answers whether it
  // told the user about a refusal itself.
  void ChangeGuildCupMatchOpponent(std::function<bool(bool)> after);

  // Takes the reply of a union-cup save or give-up: its items, week-total awards and points, and the user's and the
  // union's results. The user's result before it becomes the previous one.
  void SetUnionCupResult(const Network::MessageSaveGuildCupMatch* message);
  // The user's points of a play day before the last result and now.
  int GetPrevGetPoint(int day) const;
  int GetCurrentGetPoint(int day) const;

  // Setting the user's result keeps the one before it.
  void SetCurrentUserGuildCupResult(std::shared_ptr<UserGuildCupResult> result);
  const std::shared_ptr<UserGuildCupResult>& mCurrentUserGuildCupResult() const { return m_currentUserGuildCupResult; }
  const std::shared_ptr<UserGuildCupResult>& mPrevUserGuildCupResult() const { return m_prevUserGuildCupResult; }

  std::vector<std::shared_ptr<GetItem>> mGetItems;
  std::optional<std::vector<std::shared_ptr<WeekTotalPointAward>>> mWeekTotalPointAwards;
  std::shared_ptr<ResultGetPoint> mResultGetPoint;
  std::shared_ptr<Guild> mGuild;  // The user's union, or none.
  int mGuildInvitingCount = 0;
  bool mMasterDownload = false;  // A set-up of the tables that GetGuild started is running.
  std::shared_ptr<GuildCupResult> mCurrentGuildCupResult;
  std::optional<int> mCurrentGuildCupScheduleId;
  // The status of the last reply handled: BEFORE_SEND from a request until its reply, through the common error
  // handling's retries.
  Network::StatusCode mStatusCode = Network::StatusCode::BEFORE_SEND;
  bool mNotBelong = false;
  std::shared_ptr<FinishedGuildCupResult> mFinishedGuildCupResult;
  std::shared_ptr<GuildCupMember> mMineGuildCupMember;
  std::optional<std::vector<std::shared_ptr<GuildRanking>>> mGuildRankings;
  std::shared_ptr<GuildCupResult> mGuildCupResult;  // Another union's, last asked for.
  int mRankingGuildCupScheduleId = 0;
  std::string mTransactionKey;
  Network::Command mCommand{};
  std::shared_ptr<Opponent> mOpponent;
  std::optional<int> mOpponentGuildRanking;
  std::optional<int> mOpponentWeekMaxPoint;
  int mPreUnionPenant = 0;  // The union points before the last change of opponent.
  // The helpers' reply: the union's lent footballers and both unions' kits.
  std::vector<std::shared_ptr<GuildHelper>> mHelpers;
  std::shared_ptr<FieldGuildUniformItems> mOpponentFieldGuildUniformItems, mFieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> mOpponentKeeperGuildUniformItems, mKeeperGuildUniformItems;
  // Kept for the records' sake: no reply fills them yet.
  std::vector<int> mPastGuildCupScheduleIds;
  std::optional<int> mOpponentTodayPoint, mOpponentWeekMaxGetDay, mOpponentWeekTotalPoint;
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  std::function<bool(bool)> mMessageAfter;

 private:
  bool callbackChangeGuildCupMatchOpponent(Network::Message& message);
  bool callbackGetGuildCupMatchOpponent(Network::Message& message);
  bool callbackUseRematchGuildCup(Network::Message& message);
  bool callbackGetGuildCupRanks(Network::Message& message);
  bool callbackGetGuildCupResults(Network::Message& message);
  void Sent(Network::Command command);
  bool Finish(Network::Message& message, bool handled);

  bool m_connect = false;

  std::shared_ptr<UserGuildCupResult> m_currentUserGuildCupResult, m_prevUserGuildCupResult;
};

}  // namespace UnionCup

class UnionCupDataManager : public KeloSingletonBehaviour<UnionCupDataManager> {
 public:
  using CallBackSceneChange = std::function<void()>;

  // The way in from a menu: the tables, the cup's information, then the ceremony, the cup's first screen or a word.
  void GoToUnionCupSceneFromMenu();
  // The way out of the ceremony, once.
  void GoToUnionCupSceneFromResult();
  // The match against the drawn opponent.
  void GoToMatch();
  // A cup is under way: its schedule row exists.
  bool isInsession() const;

  // The footballers of the awards, the secretary's words and the nicknames are loaded while it is enabled.
  void OnEnable() override;
  // Deactivated, it frees those tables again.
  void SetActive(bool active);

  // Where the union cup's first screen returns to.
  SceneName mUnionCupTopMenuFromScene = SceneName::TOP;

  static Ref<UnionCupDataManager> GetInstance() { return Instance(); }
  // Tells without making one.
  static bool HasInstance() { return IsInstance(); }

  // The day after the present one, or 0 without a messenger.
  int GetNextGuildCupDay();

  // The bonus that a win brings against a club of that level.
  int GetWinLvBonus(int user_level, int opponent_level) const;
  // Takes the opponent that the messenger has drawn in place of the last one.
  void UpdateChangeOpponent();
  // 1 to 7 on a day of the cup, 0 outside it, taken afresh from the messenger's schedule into `mGuildCupDay`.
  int GetGuildCupDay();

  bool mGoToMatch = false;
  std::string mTransactionKey;
  int mGuildCupDay = 0;  // The day being played.
  std::shared_ptr<Opponent> mOpponent;
  std::shared_ptr<GuildCupSchedulesData> mSchedule;
  int mMatchCount = 0;
  std::optional<int> mWeekMaxPoint, mOpponentWeekMaxPoint;
  std::optional<int> mGuildRanking, mOpponentGuildRanking;
  bool mFinishMatch = false;
  std::shared_ptr<FieldGuildUniformItems> mFieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> mKeeperGuildUniformItems;
  std::shared_ptr<FieldGuildUniformItems> mOpponentFieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> mOpponentKeeperGuildUniformItems;
  std::shared_ptr<UnionCup::Messanger> mMessanger = std::make_shared<UnionCup::Messanger>();

 private:
  bool callbackMessageMasterCheck(Network::Message& message);
  bool callbackGetUnionCupInfo(Network::Message& message);
  platform::Task askInfoAfterMasterSetup();
  platform::Task awardSceneLoadWaiting();

  platform::TaskHandle m_masterWait;
  bool m_waitAward = false;
};
