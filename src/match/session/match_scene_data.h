#pragma once

#include <memory>
#include <string>

// What the screens before, during and after a match hand to each other.
class MatchSceneData {
 public:
  struct MatchUserData {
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

  std::shared_ptr<MatchData> m_PlayerMatchData = std::make_shared<MatchData>();
  std::shared_ptr<MatchData> m_OpponentMatchData = std::make_shared<MatchData>();
};
