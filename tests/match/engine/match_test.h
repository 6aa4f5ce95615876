#pragma once

#include <memory>
#include <string>

#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"
#include "tools/harness/sample_match.h"

// A match between two equal sample clubs, with seeded dice.
class MatchTest : public GameTest {
 protected:
  static constexpr int kClub = 25;

  MatchTest() {
    harness::LoadSampleTables();
    match_ = std::make_unique<harness::SampleMatch>(kClub, kClub);
    match_->m_PlayerTeam->SumTheTotal();
    match_->m_OpposingTeam->SumTheTotal();
    GameRandom::SetSeed(1);
  }

  static void SetConstant(const char* name, const std::string& value) {
    const auto row = MatchConstantDataManager::Get(name);
    row->value = value;
    row->AfterSetup();
  }

  // The user's attack along that pattern, as the first chance of a new match.
  FinishPattern& Attack(int pattern) {
    match_->ResetMatch();
    match_->SetUpChances();
    match_->BeginHalf();
    FinishPattern& chance = *match_->m_Chances[0];
    chance.m_FinishPatternID = pattern;
    chance.m_WhenItHappend = 7;
    chance.m_TheGoalKeeperID = match_->m_OpposingTeam->GetGoalKeeperMemberID();
    chance.Resolve(*match_);
    return chance;
  }

  // The team manager's two teams take the sample footballers, for a match object.
  void LendBothTeams() {
    GameStateManager::mInstance();
    TeamManager::GetInstance();
    Step(4);
    harness::LendTeam(users(), TeamManager::FindPlayerTeam());
    harness::LendTeam(opponents(),
                      TeamManager::InstantiateNPCTeam(NpcClubDataManager::Get(kClub), opponents().mFormationID));
  }

  Team& users() const { return *match_->m_PlayerTeam; }
  Team& opponents() const { return *match_->m_OpposingTeam; }
  GameResult& result() const { return *match_->m_GameResult; }

  std::unique_ptr<harness::SampleMatch> match_;
};
