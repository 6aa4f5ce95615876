#include "union/cup/union_cup_data_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "match/session/match_messages.h"
#include "match/session/match_scene_data.h"
#include "model/team_hooks.h"
#include "union/cup/union_cup_messages.h"
#include "union/union_messenger.h"

namespace {

constexpr std::array<const char*, 6> kWinBonusByLevelDifference = {
    "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_0", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_1", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_2",
    "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_3", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_4", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_5"};

// A missing constant counts as 0.
int ConstantOrZero(const char* name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

}  // namespace

int UnionCupDataManager::GetGuildCupDay() {
  if (mMessanger) mGuildCupDay = mMessanger->GetGuildCupDay(mMessanger->mCurrentGuildCupScheduleId.value_or(0));
  return mGuildCupDay;
}

int UnionCupDataManager::GetNextGuildCupDay() {
  if (!mMessanger) return 0;
  return GetGuildCupDay() + 1;
}

void UnionCupDataManager::GoToUnionCupSceneFromMenu() { NotBuilt("union cup", kShowNotice); }

int UnionCupDataManager::GetWinLvBonus(int player_lv, int opponent_lv) const {
  const int unit = ConstantOrZero("GUILD_CUP_MATCH_LEVEL_DIFF_UNIT");
  if (unit == 0) return 0;
  const int max = ConstantOrZero("GUILD_CUP_MATCH_LEVEL_DIFF_MAX");
  const int difference = opponent_lv - player_lv;
  const int base = difference < 0 ? 0 : std::min(difference, max);
  const int step = static_cast<int>(std::ceil(static_cast<float>(base) / static_cast<float>(unit)));
  const int index = std::clamp(step, 0, static_cast<int>(kWinBonusByLevelDifference.size()) - 1);
  return ConstantOrZero(kWinBonusByLevelDifference[index]);
}

void UnionCupDataManager::UpdateChangeOpponent() {
  mOpponent = mMessanger->mOpponent;
  mOpponentWeekMaxPoint = mMessanger->mOpponentWeekMaxPoint;
  const bool in_a_union = mOpponent && mOpponent->other_user && mOpponent->other_user->guild_id != 0;
  mOpponentGuildRanking = in_a_union ? mMessanger->mOpponentGuildRanking : std::nullopt;
  MatchSceneData::GetInstance()->m_OpponentOtherUser = mOpponent ? mOpponent->other_user : nullptr;
}

void UnionCup::Messanger::ChangeGuildCupMatchOpponent(std::function<bool(bool)> after) {
  mMessageAfter = std::move(after);
  const auto user = GameStateManager::mUserData.mValue();
  mPreUnionPenant = user ? user->guild_point : 0;
  const auto union_cup = UnionCupDataManager::GetInstance();
  Network::Send<Network::MessageChangeGuildCupMatchOpponent>(
      [this](Network::Message& message) { return callbackChangeGuildCupMatchOpponent(message); },
      GetGuildCupDay(mCurrentGuildCupScheduleId.value_or(0)), union_cup->mTransactionKey);
}

// A refusal that neither this nor the follow-up answers gets the standard error dialog. The follow-up learns only
// whether a new opponent came, so that a refusal handled here is never taken for one.
bool UnionCup::Messanger::callbackChangeGuildCupMatchOpponent(Network::Message& message) {
  using Network::StatusCode;
  mStatusCode = message.mStatusCode;
  bool handled = false;
  if (message.mIsSuccess) {
    const auto reply = message.As<Network::MessageChangeGuildCupMatchOpponent>();
    if (reply->mOpponent) mOpponent = reply->mOpponent;
    mOpponentGuildRanking = reply->mOpponentGuildRanking;
    mOpponentWeekMaxPoint = reply->mOpponentWeekMaxPoint;
    handled = true;
  } else if (message.mStatusCode == StatusCode::GUILD_NOT_BELONG) {
    mNotBelong = true;
    handled = true;
  } else if (message.mStatusCode == StatusCode::GUILD_CUP_NOT_JOIN) {
    handled = true;
  }
  const auto after = mMessageAfter;
  const bool told = after && after(message.mIsSuccess);
  return handled || told;
}

int UnionCup::Messanger::GetGuildCupDay(int schedule_id) const {
  return UnionClient::UnionMessenger::GetGuildCupDay(schedule_id);
}

bool UnionCup::Messanger::GetGuildCupInterval(int schedule_id) const {
  return UnionClient::UnionMessenger::GetGuildCupInterval(schedule_id);
}

void UnionCup::Messanger::SetCurrentUserGuildCupResult(std::shared_ptr<UserGuildCupResult> result) {
  m_prevUserGuildCupResult = std::move(m_currentUserGuildCupResult);
  m_currentUserGuildCupResult = std::move(result);
}

void UnionCup::Messanger::SetUnionCupResult(const Network::MessageSaveGuildCupMatch* message) {
  if (!message) return;
  mGetItems = message->mGetItems;
  mWeekTotalPointAwards = message->mWeekTotalPointAwards;
  mResultGetPoint = message->mResultGetPoint;
  SetCurrentUserGuildCupResult(message->mUserGuildCupResult);
  mCurrentGuildCupResult = message->mGuildCupResult;
}

namespace {

int DayPoints(const std::shared_ptr<UserGuildCupResult>& result, int day) {
  const auto points = result ? result->GetPoints(day) : nullptr;
  return points ? points->Sum() : 0;
}

}  // namespace

int UnionCup::Messanger::GetPrevGetPoint(int day) const { return DayPoints(m_prevUserGuildCupResult, day); }

int UnionCup::Messanger::GetCurrentGetPoint(int day) const { return DayPoints(m_currentUserGuildCupResult, day); }

ANSWER(GameHooks::NextUnionCupDayText, std::string, const std::string& format) {
  const auto cup = UnionCupDataManager::GetInstance();
  const int day = cup->GetNextGuildCupDay();
  const auto schedule = GuildCupSchedulesDataManager::Get(cup->mMessanger->mCurrentGuildCupScheduleId.value_or(0));
  if (!schedule) return Utility::StringFormat(format, day, "", "");
  const platform::DateTime start = schedule->GetDateTime(day, true, true);
  return Utility::StringFormat(format, day, start.ToString(GameCommonManager::GetYMD()),
                               start.ToString(GameCommonManager::GetHMS(true)));
}

ANSWER(TeamHooks::UnionCupOpponentUniforms, TeamHooks::UnionUniforms) {
  const Ref<UnionCupDataManager> cup = UnionCupDataManager::GetInstance();
  return {cup->mOpponentFieldGuildUniformItems, cup->mOpponentKeeperGuildUniformItems};
}
