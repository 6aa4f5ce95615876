/*
 * Builds two requests and unpacks their replies into members that callers read afterwards. The
 * first fetches achievement lists and progress values, clearing both members before it reads, so
 * nothing from an earlier reply is left over. The second sends one achievement id with an optional
 * name, then takes award results, teams and footballers from the reply.
 */
#include "achievement/achievement_messages.h"
#include "api/command.h"

namespace Network {

MessageGetUserAchievements::MessageGetUserAchievements(Callback callback)
    : Message(Command::GetUserAchievements, std::move(callback)) {}

bool MessageGetUserAchievements::Read(const Json& data) {
  m_getAchievements.clear();
  m_achievementStatuses.clear();
  if (!data.Has("get_achievements")) return false;
  if (const Json& lists = data["get_achievements"]; !lists.IsNull()) {
    if (!lists.IsArray() || lists.size() > kMostLists) return false;
    // Sized to four however many lists arrive: with two sent, indices 2 and 3 still exist and are
    // empty. A null value skips this and leaves no lists at all.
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
  // Null counts as a valid reply without progress, while a missing key fails even though the lists
  // above are already stored.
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
  return GetOptionalListData(data, "award_results", mAwardResults) && GetOptionalUserTeams(data, mUserTeams) &&
         GetOptionalOwnedFootballers(data, mUserFootballers);
}

}  // namespace Network
