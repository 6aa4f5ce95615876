#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/achievement_records.h"
#include "api/message.h"
#include "core/award_item.h"
#include "core/session_types.h"

namespace Network {

// The club's achievements: up to four lists (milestones, daily, events, then any others of which only the claimed
// count) and the progress towards each.
class MessageGetUserAchievements : public Message {
 public:
  static constexpr size_t kMostLists = 4;

  explicit MessageGetUserAchievements(Callback callback);

  const std::vector<std::vector<GetAchievement>>& mGetAchievements() const { return m_getAchievements; }
  const std::vector<AchievementStatus>& mAchievementStatuses() const { return m_achievementStatuses; }

 private:
  bool Read(const Json& data) override;

  std::vector<std::vector<GetAchievement>> m_getAchievements;
  std::vector<AchievementStatus> m_achievementStatuses;
};

// Claims an achievement's award. The game service's name of the achievement goes with it when it has been told.
class MessageReceiveAchievementAward : public Message {
 public:
  MessageReceiveAchievementAward(Callback callback, int achievement_id, std::optional<std::string> external_name);

  const int m_achievementId;
  const std::optional<std::string> m_externalName;
  // Each is empty when the reply held null.
  std::optional<std::vector<GetItem>> mAwardResults;
  std::optional<TeamDataList> mUserTeams;
  std::optional<std::vector<std::shared_ptr<OwnedFootballerData>>> mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
