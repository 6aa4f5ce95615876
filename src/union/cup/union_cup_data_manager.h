#pragma once

#include "core/scene_changer.h"

#include <memory>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "core/uniform_items.h"

struct GuildCupSchedulesData;
struct Opponent;

namespace UnionCup {

// Wraps the union cup's requests and keeps their replies.
class Messanger {
 public:
  // The day of that schedule's cup, 1 to 7, or 0 outside it; and whether it is between two days.
  int GetGuildCupDay(int schedule_id) const;
  bool GetGuildCupInterval(int schedule_id) const;

  std::optional<int> mCurrentGuildCupScheduleId;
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
