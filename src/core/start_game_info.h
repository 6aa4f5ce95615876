/*
 * Bundles records for one hand-over; as it mostly holds shared pointers, copying it shares the
 * records behind them, and the single pointers start out null.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/session_types.h"

struct LoginBonusAll;
struct UserBadges;
struct UserData;

// What the title gathers from its replies for GameStateManager::StartGame.
struct StartGameInfo {
  std::shared_ptr<UserData> mUserData;
  std::shared_ptr<LoginBonusAll> mLoginBonusAll;
  std::shared_ptr<UserBadges> mUserBadges;
  TeamDataList mTeamDataList;
  OwnedFootballerMap mOwnedFootballers;
  std::vector<int> mFormations;
  EntryCupList mEntryCups;
  AdStatusList mAdStatuses;
};
