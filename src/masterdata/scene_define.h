#pragma once

#include <string>
#include <vector>

#include "masterdata/master_version.h"

// What each scene needs: the tables to check with the server before it opens, and its frame rate.
class SceneDefine {
 public:
  using Names = std::vector<std::string>;
  using Versions = std::vector<MasterVersion>;

  static constexpr int SAFE_FRAME_RATE_BASE = 20;

  // By scene: its tables, or none.
  static const std::vector<Names>& m_MasterCheckList();
  // By scene: its frame rate, or -1 for the user's own setting.
  static const std::vector<int>& m_SafeFrameRateList();

  // The versions that are loaded now.
  static Versions VersionsOf(const Names& names);

  static Names GetUserBoxSceneMasterCheckList();
  static Names GetCareerSceneMasterCheckList();
  static Names GetCupSceneMasterCheckList();
  static Names GetGuildEventSceneMasterCheckList();
  static Names GetFriendlyMatchSceneMasterCheckList();
  static Names GetDailyTrainingSceneMasterCheckList();
  static Names GetCoachingSceneMasterCheckList();
  static Names GetStudyAbroadSceneMasterCheckList();
  static Names GetFormationSceneMasterCheckList();
  static Names GetStockyardSceneMasterCheckList();
  static Names GetItemSceneMasterCheckList();
  static Names GetPlayerSellListSceneMasterCheckList();
  static Names GetPlayerListSceneMasterCheckList();
  static Names GetScoutSceneMasterCheckList();
  static Names GetItemShopSceneMasterCheckList();
  // What a purchase in the shop tells the server about the shop's tables.
  static Versions GetItemShopSceneMasterVersions() { return VersionsOf(GetItemShopSceneMasterCheckList()); }
  static Names GetMedalTradeSceneMasterCheckList();
  static Names GetExchangeTicketsSceneMasterCheckList();
  static Names GetGuildSceneMasterCheckList();
  static Names GetFriendSceneMasterCheckList();
  static Names GetArenaSceneMasterCheckList();
  static Names GetInviteSceneMasterCheckList();
  static Names GetTradeSceneMasterCheckList();
  static Names GetOtherSceneMasterCheckList();
  static Names GetTopSceneMasterCheckList();
  static Versions GetMessageUseCoachMasterVersions() { return VersionsOf({"coaches"}); }
  static Versions GetMessageStartDailyTrainingMasterVersions() {
    return VersionsOf({"daily_training_schedules", "daily_training_games"});
  }
};

// The same for windows that open without a scene change.
class OtherMasterDefine {
 public:
  enum MASTER_NAME { CLUB_INFORMATION };

  static const std::vector<SceneDefine::Names>& m_MasterCheckList();
  static SceneDefine::Names GetClubInformationSceneMasterCheckList();
  static SceneDefine::Versions GetClubInformationSceneMasterVersions();
};
