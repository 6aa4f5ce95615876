#pragma once

#include "core/scene_changer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/status_code.h"
#include "core/singleton.h"
#include "core/uniform_items.h"

struct Guild;
struct GuildCupSchedulesData;
struct GetItem;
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
  std::shared_ptr<GuildCupResult> mCurrentGuildCupResult;
  std::optional<int> mCurrentGuildCupScheduleId;
  Network::StatusCode mStatusCode = Network::StatusCode::NON;
  bool mNotBelong = false;
  std::shared_ptr<Opponent> mOpponent;
  std::optional<int> mOpponentGuildRanking;
  std::optional<int> mOpponentWeekMaxPoint;
  int mPreUnionPenant = 0;  // The union points before the last change of opponent.
  std::function<bool(bool)> mMessageAfter;

 private:
  bool callbackChangeGuildCupMatchOpponent(Network::Message& message);

  std::shared_ptr<UserGuildCupResult> m_currentUserGuildCupResult, m_prevUserGuildCupResult;
};

}  // namespace UnionCup

class UnionCupDataManager : public KeloSingletonBehaviour<UnionCupDataManager> {
 public:
  void GoToUnionCupSceneFromMenu();

  // Where the union cup's first screen returns to.
  SceneName mUnionCupTopMenuFromScene = SceneName::TOP;

  static Ref<UnionCupDataManager> GetInstance() { return Instance(); }

  // The day after the present one, or 0 without a messenger.
  int GetNextGuildCupDay();

  // The bonus that a win brings against a club of that level.
  int GetWinLvBonus(int user_level, int opponent_level) const;
  // Takes the opponent that the messenger has drawn in place of the last one.
  void UpdateChangeOpponent();
  // 1 to 7 on a day of the cup, 0 outside it, taken afresh from the messenger's schedule into `mGuildCupDay`.
  int GetGuildCupDay();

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
};
