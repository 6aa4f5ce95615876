#pragma once

#include <memory>
#include <string>

#include "masterdata/tables/constant_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "model/team.h"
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

  // The team manager's two teams take the sample footballers, for the match object.
  static void Lend(const Team& from, const Ref<Team>& to) {
    to->mGoalKeeper = from.mGoalKeeper;
    to->mFieldPlayers = from.mFieldPlayers;
    to->mFormationID = from.mFormationID;
    to->mRoleIndex = from.mRoleIndex;
    for (const auto& player : to->Players()) player->mHisTeam = to;
  }

  Team& users() const { return *match_->m_PlayerTeam; }
  Team& opponents() const { return *match_->m_OpposingTeam; }
  GameResult& result() const { return *match_->m_GameResult; }

  std::unique_ptr<harness::SampleMatch> match_;
};
