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
  static Versions GetUserBoxSceneMasterVersions() { return VersionsOf(GetUserBoxSceneMasterCheckList()); }
  static Names GetCareerSceneMasterCheckList();
  static Versions GetCareerSceneMasterVersions() { return VersionsOf(GetCareerSceneMasterCheckList()); }
  static Names GetCupSceneMasterCheckList();
  static Versions GetCupSceneMasterVersions() { return VersionsOf(GetCupSceneMasterCheckList()); }
  static Names GetGuildEventSceneMasterCheckList();
  static Versions GetGuildEventSceneMasterVersions() { return VersionsOf(GetGuildEventSceneMasterCheckList()); }
  static Names GetFriendlyMatchSceneMasterCheckList();
  static Versions GetFriendlyMatchSceneMasterVersions() { return VersionsOf(GetFriendlyMatchSceneMasterCheckList()); }
  static Names GetDailyTrainingSceneMasterCheckList();
  static Versions GetDailyTrainingSceneMasterVersions() { return VersionsOf(GetDailyTrainingSceneMasterCheckList()); }
  static Names GetCoachingSceneMasterCheckList();
  static Versions GetCoachingSceneMasterVersions() { return VersionsOf(GetCoachingSceneMasterCheckList()); }
  static Names GetStudyAbroadSceneMasterCheckList();
  static Versions GetStudyAbroadSceneMasterVersions() { return VersionsOf(GetStudyAbroadSceneMasterCheckList()); }
  static Names GetFormationSceneMasterCheckList();
  static Versions GetFormationSceneMasterVersions() { return VersionsOf(GetFormationSceneMasterCheckList()); }
  static Names GetStockyardSceneMasterCheckList();
  static Versions GetStockyardSceneMasterVersions() { return VersionsOf(GetStockyardSceneMasterCheckList()); }
  static Names GetItemSceneMasterCheckList();
  static Versions GetItemSceneMasterVersions() { return VersionsOf(GetItemSceneMasterCheckList()); }
  static Names GetPlayerSellListSceneMasterCheckList();
  static Versions GetPlayerSellListSceneMasterVersions() { return VersionsOf(GetPlayerSellListSceneMasterCheckList()); }
  static Names GetPlayerListSceneMasterCheckList();
  static Versions GetPlayerListSceneMasterVersions() { return VersionsOf(GetPlayerListSceneMasterCheckList()); }
  static Names GetScoutSceneMasterCheckList();
  static Versions GetScoutSceneMasterVersions() { return VersionsOf(GetScoutSceneMasterCheckList()); }
  static Names GetItemShopSceneMasterCheckList();
  static Versions GetItemShopSceneMasterVersions() { return VersionsOf(GetItemShopSceneMasterCheckList()); }
  static Names GetMedalTradeSceneMasterCheckList();
  static Versions GetMedalTradeSceneMasterVersions() { return VersionsOf(GetMedalTradeSceneMasterCheckList()); }
  static Names GetExchangeTicketsSceneMasterCheckList();
  static Versions GetExchangeTickesSceneMasterVersions() {
    return VersionsOf(GetExchangeTicketsSceneMasterCheckList());
  }
  static Names GetGuildSceneMasterCheckList();
  static Versions GetGuildSceneMasterVersions() { return VersionsOf(GetGuildSceneMasterCheckList()); }
  static Names GetFriendSceneMasterCheckList();
  static Versions GetFriendSceneMasterVersions() { return VersionsOf(GetFriendSceneMasterCheckList()); }
  static Names GetArenaSceneMasterCheckList();
  static Versions GetArenaSceneMasterVersions() { return VersionsOf(GetArenaSceneMasterCheckList()); }
  static Names GetInviteSceneMasterCheckList();
  static Versions GetInviteSceneMasterVersions() { return VersionsOf(GetInviteSceneMasterCheckList()); }
  static Names GetTradeSceneMasterCheckList();
  static Versions GetTradeSceneMasterVersions() { return VersionsOf(GetTradeSceneMasterCheckList()); }
  static Names GetOtherSceneMasterCheckList();
  static Versions GetOtherSceneMasterVersions() { return VersionsOf(GetOtherSceneMasterCheckList()); }
  static Names GetHelpWindowMasterCheckList();
  static Versions GetHelpWindowMasterVersions() { return VersionsOf(GetHelpWindowMasterCheckList()); }
  static Names GetTopSceneMasterCheckList();
  static Versions GetTopSceneMasterVersions() { return VersionsOf(GetTopSceneMasterCheckList()); }
  static Versions GetMessageStartDailyTrainingMasterVersions() {
    return VersionsOf({"daily_training_schedules", "daily_training_games", "campaign_schedules"});
  }
  static Versions GetMessageUseCoachMasterVersions() { return VersionsOf({"coaches"}); }
};

// The same for windows that open without a scene change.
class OtherMasterDefine {
 public:
  enum MASTER_NAME { CLUB_INFORMATION };

  static const std::vector<SceneDefine::Names>& m_MasterCheckList();
  static SceneDefine::Names GetClubInformationSceneMasterCheckList();
  static SceneDefine::Versions GetClubInformationSceneMasterVersions();
};
