#include "achievement/achievement_messages.h"

#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"

namespace Network {
namespace {

// A list that may be null; every element must map.
template <class T>
bool ReadOptionalList(const Json& data, std::string_view key, std::optional<std::vector<T>>& list) {
  list.reset();
  if (!data.Has(key)) return false;
  if (data[key].IsNull()) return true;
  std::vector<T> read;
  if (!JsonUtility::GetData(data, key, read)) return false;
  list = std::move(read);
  return true;
}

}  // namespace

bool MessageGetUserAchievements::Read(const Json& data) {
  m_getAchievements.clear();
  m_achievementStatuses.clear();
  if (!data.Has("get_achievements")) return false;
  if (const Json& lists = data["get_achievements"]; !lists.IsNull()) {
    if (!lists.IsArray() || lists.size() > kMostLists) return false;
    m_getAchievements.resize(kMostLists);
    for (size_t i = 0; i < lists.size(); ++i) {
      if (!lists.At(i).IsArray()) continue;
      // An achievement that does not map is left out, and the rest stands.
      for (const Json& element : lists.At(i).items()) {
        GetAchievement achievement;
        if (element.IsObject() && JsonHelper::FromJson(element, achievement))
          m_getAchievements[i].push_back(achievement);
      }
    }
  }
  if (!data.Has("achievement_statuses")) return false;
  if (data["achievement_statuses"].IsNull()) return true;
  return GetData(data, "achievement_statuses", m_achievementStatuses);
}

MessageReceiveAchievementAward::MessageReceiveAchievementAward(Callback callback, int achievement_id,
                                                               std::optional<std::string> external_name)
    : Message(Command::ReceiveAchievementAward, std::move(callback)),
      m_achievementId(achievement_id),
      m_externalName(std::move(external_name)) {
  Param("achievement_id", achievement_id);
  Param("external_name", m_externalName);
}

bool MessageReceiveAchievementAward::Read(const Json& data) {
  std::optional<std::vector<TeamData>> teams;
  std::optional<std::vector<OwnedFootballerData>> footballers;
  if (!ReadOptionalList(data, "award_results", mAwardResults) || !ReadOptionalList(data, "user_teams", teams) ||
      !ReadOptionalList(data, "user_footballers", footballers)) {
    return false;
  }
  mUserTeams.reset();
  if (teams) {
    mUserTeams.emplace();
    for (TeamData& team : *teams) {
      auto shared = std::make_shared<TeamData>(std::move(team));
      shared->SetIsUser(true);
      mUserTeams->push_back(std::move(shared));
    }
  }
  mUserFootballers.reset();
  if (footballers) {
    mUserFootballers.emplace();
    for (OwnedFootballerData& footballer : *footballers) {
      auto shared = std::make_shared<OwnedFootballerData>(std::move(footballer));
      shared->user_id = GameStateManager::mUserId;
      shared->AfterSetup();
      mUserFootballers->push_back(std::move(shared));
    }
  }
  return true;
}

}  // namespace Network
