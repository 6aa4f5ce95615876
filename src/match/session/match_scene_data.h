#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/owned_footballer_data.h"

struct AwardItem;
struct GetCampaignItem;
struct GetItem;
struct OpponentData;
struct OtherUser;
struct ResultGetPoint;
struct UserCareerLeagueResult;
struct UserData;
struct UserItemStack;
struct WeekTotalPointAward;

// What the screens before, during and after a match hand to each other. Each road into a match overwrites what it
// owns; a reader reads only what its mode writes. A list that has been shown is set to none.
class MatchSceneData {
 public:
  struct MatchUserData {
    // From a user record; nothing without one.
    void Set(const std::shared_ptr<UserData>& user);

    std::string m_TeamName;
    std::string m_NickName;
    int m_NickNameId = 0;
    std::string m_UnionName;
    int m_Lv = 0;
    int m_Div = 0;
    int m_EmblemId = 0;
    int m_NationalityId = 0;
  };

  // A club's standing in its league, cup or arena.
  struct MatchResult {
    void SetMatchResult(const UserCareerLeagueResult& result);

    int m_LeagueStepNum = 0;
    int m_LeagueStepMax = 0;
    int m_Rank = 0;
    int m_Point = 0;
    int m_AdvantagePoint = 0;  // The goal difference.
    int m_Win = 0;
    int m_Lose = 0;
    int m_Draw = 0;
  };

  struct MatchData {
    std::shared_ptr<MatchUserData> m_UserData = std::make_shared<MatchUserData>();
    std::shared_ptr<MatchResult> m_Result = std::make_shared<MatchResult>();
  };

  static MatchSceneData* GetInstance() {
    static MatchSceneData m_Instance;
    return &m_Instance;
  }

  void ResetArenaResultPlayAward() { mArenaResultPlayAward.reset(); }
  void ResetGuildCupGetItems() { mGuildCupGetItems.reset(); }

  std::shared_ptr<MatchData> m_PlayerMatchData = std::make_shared<MatchData>();
  std::shared_ptr<MatchData> m_OpponentMatchData = std::make_shared<MatchData>();
  std::shared_ptr<OpponentData> m_FriendlyMatchOpponentData;
  std::shared_ptr<OtherUser> m_OpponentOtherUser;  // None for raid bosses.

  // What the save or the give-up returned.
  std::shared_ptr<UserData> mNewUserData;
  std::optional<OwnedFootballerMap> mUser_footballers;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStack;
  std::optional<std::vector<std::shared_ptr<GetCampaignItem>>> mGetCampaignItems;
  std::optional<std::vector<std::shared_ptr<GetItem>>> mGuildCupGetItems;
  std::optional<std::vector<std::shared_ptr<WeekTotalPointAward>>> mGuildCupWeekTotalPointAwards;
  std::shared_ptr<ResultGetPoint> mGuildCupResultGetPoint;
  std::optional<std::vector<std::shared_ptr<AwardItem>>> mArenaResultPlayAward;
  int mGetArenaLeaguePoint = 0;
  int mArenaStreakCount = 0;
};
