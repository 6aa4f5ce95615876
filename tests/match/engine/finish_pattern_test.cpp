/*
 * Plays single attacks and checks who is cast, how each duel is decided and what is logged. The
 * Chances tests run on the fixture's own tables and either repeat an attack many times or force
 * luck out with constants and match flags. The Duels tests replace the tables with a handful of
 * rows, so that margins, energy and fired skills can be worked out by hand. Attack plays one
 * chance from a fresh score and fresh energy and leaves it in the match as chance 0, so settings
 * must be made before the call and results read before the next one.
 */
#include "match/engine/finish_pattern.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "masterdata/tables/skill_tables.h"
#include "match/engine/finish_pattern_data.h"
#include "platform/base/json_mapper.h"
#include "tests/match/engine/match_test.h"
#include "tests/support/tables.h"

namespace {

using Result = FinishPattern::Result;
using ShotType = FinishPattern::ShotType;
using Role = FinishPattern::PlayerRole;
using TeamRole = Team::TeamRole;

// The patterns an attack may start with, 0 to 44. Numbers such as 101 and 102 are reached through
// fouls.
constexpr int kPatterns = 45;

using Chances = MatchTest;

TEST_F(Chances, EveryPatternIsPlayedByDifferentFootballersOfTheRightSides) {
  for (int pattern = 0; pattern < kPatterns; ++pattern) {
    SCOPED_TRACE(pattern);
    std::set<Result> outcomes;
    // The outcome depends on luck, so one attack proves little. Sixty give each casting many tries
    // and let at least two different outcomes show up.
    for (int i = 0; i < 60; ++i) {
      const FinishPattern& chance = Attack(pattern);
      outcomes.insert(chance.m_LevelOfSuccess);
      std::set<int> cast;
      for (int role = 1; role < FinishPattern::kRoles; ++role) {
        const Ref<Player> player = chance.GetPlayerData(chance.GetPlayerRoleID(Role(role)));
        // A pattern does not use all the roles, and an unused one has no player.
        if (!player) continue;
        // The insertion fails when the footballer already holds another role in this chance.
        ASSERT_TRUE(cast.insert(player->mMemberID).second) << "role " << role;
        // Below 8 the even roles attack, from 8 on it is role 8 and the odd ones. So 4 and 6
        // attack while 5, 7 and 10 defend.
        const bool attacks = role < 8 ? role % 2 == 0 : role == 8 || role % 2 == 1;
        ASSERT_EQ(player->mHisTeam, attacks ? chance.OffenseTeam() : chance.DefenseTeam()) << "role " << role;
      }
      ASSERT_TRUE(chance.Shooter() || chance.Shooter_PK());
      // A foul may have switched to another pattern and an interception may have swapped the
      // sides, so the mirror flag is compared with the starting pattern's row just when neither
      // happened.
      if (chance.m_FinishPatternID == pattern && !chance.Interceptor()) {
        ASSERT_EQ(chance.m_ReverseFlag, FinishPatternsDataManager::Get(pattern)->reverser_flag != 0);
      }
    }
    EXPECT_GE(outcomes.size(), 2u);

    // With both flags set the attack must score, whatever the pattern: one goal from one shot.
    match_->mIsYaocho = match_->mIsNoneSkill = true;
    Attack(pattern);
    EXPECT_EQ(std::pair(result().playerTeamScore, result().playerStats.mShootCount), std::pair(1, 1));
    // Cleared again so that the next pattern is played with luck and skills.
    match_->mIsYaocho = match_->mIsNoneSkill = false;
  }
}

TEST_F(Chances, AnUnknownPatternIsPlayedAsACounter) {
  match_->mIsNoneSkill = true;
  // 101 is a pattern that fouls lead to, but asking for it as a start falls back to pattern 0.
  EXPECT_EQ(Attack(101).m_FinishPatternID, 0);
}

TEST_F(Chances, FoulsGiveTheirKickToTheDecksTaker) {
  match_->mIsNoneSkill = true;
  // Limits this high make each of the fouls below certain, so no seed is needed.
  for (const char* name : {"MIN_FAUL_RATE", "SIDE_FOUL_THRESHOLD", "NEAR_FOUL_THRESHOLD", "SHORT_PASS_FOUL_THRESHOLD",
                           "FARSIDE_VOLLEY_FOUL_THRESHOLD", "SIDECHANGE_ATTACK_FOUL_THRESHOLD"}) {
    SetConstant(name, "100000");
  }
  // Different slots for the takers, so that a kick given to the wrong role shows up as a wrong
  // member id.
  users().SetupRole(1, 2, 3, 4, 5, 11);
  const auto taker = [&](TeamRole role) { return users().GetRolePlayerMemberID(role); };

  for (const int pattern : {5, 6, 7, 8}) {
    const FinishPattern& chance = Attack(pattern);
    EXPECT_EQ(chance.m_FinishPatternID, 101);
    EXPECT_EQ(chance.m_ShooterID, taker(TeamRole::LongFreeKick));
    // The log names as the culprit the defender who faced the last passer when play was stopped.
    EXPECT_EQ(chance.m_ChanceResultLog.m_FKFoul, chance.m_LastPasserOpponentInFoulSceneID);
    // The mirror flag of the open play must not carry over into the free kick.
    EXPECT_FALSE(chance.m_ReverseFlag);
  }
  // The share decides between the two takers. At 1 the short one shoots, and a negative share lies
  // below any draw, so the long one does.
  for (const auto& [ratio, second] : {std::pair{"1", false}, {"-1", true}}) {
    SetConstant("SHORTRANGE_FK_SELECT_RATIO", ratio);
    const FinishPattern& chance = Attack(13);
    EXPECT_EQ(chance.m_FinishPatternID, 102);
    EXPECT_EQ(chance.m_IsSecondKickersShot, second);
    EXPECT_EQ(chance.m_ChanceResultLog.m_Shooter, taker(second ? TeamRole::LongFreeKick : TeamRole::ShortFreeKick));
  }
  for (const int pattern : {11, 12, 43, 44}) {
    const FinishPattern& chance = Attack(pattern);
    EXPECT_EQ(chance.m_LevelOfSuccess, Result::Fouled);
    // This deck gives its penalties to its own keeper.
    EXPECT_EQ(chance.m_Shooter_PKID, users().GetGoalKeeperMemberID());
    EXPECT_NE(chance.m_ChanceResultLog.m_PKFoul, 0);
    // The shooter of the open play can still be looked up after the penalty has been taken.
    EXPECT_TRUE(chance.PreviousShooter());
    // The kick is logged apart from the open play before it: its taker and keeper in their own fields.
    const auto& log = chance.m_ChanceResultLog;
    EXPECT_EQ(std::tuple(log.m_ShooterPK, log.m_GKPK, log.m_GK),
              std::tuple(chance.m_Shooter_PKID, chance.m_TheGoalKeeperID, 0));
    // The score is compared with a bool, so it must be 1 after a goal and 0 otherwise.
    EXPECT_EQ(result().playerTeamScore, chance.m_Result_PK == Result::Goaled);
  }
  for (const int pattern : {27, 28}) {
    const FinishPattern& chance = Attack(pattern);
    // In an indirect free kick the taker passes, so he is found as the last passer and not as the
    // shooter.
    EXPECT_EQ(chance.m_LastPasserID, taker(TeamRole::ShortFreeKick));
    EXPECT_TRUE(chance.m_Result_IndirectFK == Result::Goaled || chance.m_Result_IndirectFK == Result::ShotSaved);
    EXPECT_EQ(result().playerStats.mSetPlayCount, 1);
  }
  EXPECT_EQ(Attack(23).m_LastPasserID, taker(TeamRole::LeftCornerKick));
  EXPECT_EQ(Attack(26).m_LastPasserID, taker(TeamRole::RightCornerKick));

  // Both free kick roles name slot 2. One man can't stand there twice, so a second footballer has
  // to be cast beside him.
  users().SetupRole(1, 2, 2, 0, 0, 0);
  const FinishPattern& alone = Attack(14);
  EXPECT_TRUE(alone.m_IsOnlyOneFreeKicker);
  EXPECT_NE(alone.m_ShooterID, alone.m_SecondFreeKickerID);
  EXPECT_TRUE(alone.Shooter() && alone.SecondFreeKicker());
}

// The share is cut to whole hundredths as written: at 0.7 a draw of 70 still gives the short kick, 71 the long one.
TEST_F(Chances, TheTwoFreeKickTakersSplitTheDrawAtTheWrittenShare) {
  match_->mIsNoneSkill = true;
  SetConstant("MIN_FAUL_RATE", "100000");
  SetConstant("NEAR_FOUL_THRESHOLD", "100000");
  users().SetupRole(1, 2, 3, 4, 5, 11);
  // Whether the long taker shoots, for the draw of that seed.
  const auto long_kick = [&](int seed, const char* share) {
    SetConstant("SHORTRANGE_FK_SELECT_RATIO", share);
    // Seeded right before the attack, so the same seed gives the same draw whatever the share is.
    GameRandom::SetSeed(seed);
    const FinishPattern& chance = Attack(14);
    // An attack that did not end in this kick gives no value. That equals neither true nor false,
    // so the search below passes over such seeds.
    return chance.m_FinishPatternID == 102 ? std::optional(chance.m_IsSecondKickersShot) : std::nullopt;
  };
  // Shares half way between hundredths cut the same whether they are read as float or as double.
  const struct {
    const char* below;
    const char* above;
    bool long_at_share;
  } draws[] = {{"0.695", "0.705", false}, {"0.705", "0.715", true}};  // A draw of 70, then of 71.
  // The draw itself can't be read, so it is pinned between two shares. If 0.695, cut to 69, gives
  // the long kick and 0.705, cut to 70, the short one, the draw was 70. At 0.7 it must then still
  // be the short kick. A 0.7 held as float is slightly less than 0.7, and cutting a hundred times
  // that could give 69.
  for (const auto& draw : draws) {
    SCOPED_TRACE(draw.below);
    bool found = false;
    for (int seed = 1; seed < 3000 && !found; ++seed) {
      if (long_kick(seed, draw.below) != true || long_kick(seed, draw.above) != false) continue;
      found = true;
      EXPECT_EQ(long_kick(seed, "0.7"), draw.long_at_share) << "seed " << seed;
    }
    // Without this a search that found no seed would pass without having compared anything.
    EXPECT_TRUE(found);
  }
}

// A deck without one of the two takers: the kick's own rows cast its shooter, and the taker it has stands by.
TEST_F(Chances, AFreeKickMissingATakerCastsItsShooterAndLogsTheOneStandingBy) {
  match_->mIsNoneSkill = true;
  SetConstant("MIN_FAUL_RATE", "100000");
  SetConstant("NEAR_FOUL_THRESHOLD", "100000");
  // A slot of -1 leaves the role empty. Each share sends the kick to exactly that empty role, so
  // the shooter has to come from elsewhere.
  const struct {
    int fk_short, fk_long;
    const char* share;
    bool second;
  } decks[] = {{-1, 3, "1", false}, {2, -1, "-1", true}};
  for (const auto& deck : decks) {
    SCOPED_TRACE(deck.share);
    users().SetupRole(1, deck.fk_short, deck.fk_long, 4, 5, 11);
    SetConstant("SHORTRANGE_FK_SELECT_RATIO", deck.share);
    const FinishPattern& chance = Attack(14);
    ASSERT_EQ(chance.m_FinishPatternID, 102);
    const int stand_by = users().GetRolePlayerMemberID(deck.second ? TeamRole::ShortFreeKick : TeamRole::LongFreeKick);
    // An id of 0 means nobody, and the comparisons below would then prove nothing.
    ASSERT_NE(stand_by, 0);
    EXPECT_EQ(chance.m_IsSecondKickersShot, deck.second);
    EXPECT_EQ(chance.m_WhichTypeOfShot, deck.second ? ShotType::FreeKick : ShotType::ShortRangeFK);
    // The two takers have fixed fields: the short one is in m_ShooterID and the long one in
    // m_SecondFreeKickerID, whoever shoots. The log, in contrast, names the one who really took
    // the kick.
    const int kicker = deck.second ? chance.m_SecondFreeKickerID : chance.m_ShooterID;
    EXPECT_EQ(deck.second ? chance.m_ShooterID : chance.m_SecondFreeKickerID, stand_by);
    EXPECT_NE(kicker, 0);
    EXPECT_NE(kicker, stand_by);
    // The flag is for one man holding both roles, not for a role left empty.
    EXPECT_FALSE(chance.m_IsOnlyOneFreeKicker);
    EXPECT_EQ(chance.m_ChanceResultLog.m_Shooter, kicker);
    EXPECT_THAT(chance.m_ChanceResultLog.m_OffencePlayer, testing::Contains(stand_by));
  }
}

TEST_F(Chances, ARecordRestoresTheChance) {
  // Four rounds of all 45 patterns, 180 attacks, so that luck brings up various skills and
  // outcomes.
  for (int i = 0; i < 4 * kPatterns; ++i) {
    const FinishPattern& chance = Attack(i % kPatterns);
    const platform::Json sent = platform::ToJson(chance.GetFinishPatternData());
    FinishPattern restored;
    ASSERT_TRUE(restored.LoadFinishPatternData(platform::FromJson<FinishPatternData>(sent)));
    // Comparing the JSON covers all the fields that are written; the checks after it look at the
    // state rebuilt from them.
    ASSERT_EQ(platform::ToJson(restored.GetFinishPatternData()), sent);
    ASSERT_EQ(restored.m_SkillEmitData, chance.m_SkillEmitData);
    ASSERT_EQ(restored.m_PlayerSelections, chance.m_PlayerSelections);
    ASSERT_EQ(restored.m_ShooterID, chance.m_ShooterID);
  }
}

TEST_F(Chances, AMalformedRecordChangesNothing) {
  // A copy, because the chance it comes from belongs to the match.
  const FinishPatternData sound = Attack(5).GetFinishPatternData();
  // One selection too few, a part that is no number, a part that is empty, and a skill list that
  // is longer than it may be.
  const std::function<void(FinishPatternData&)> faults[] = {
      [](auto& record) { record.player_selections.pop_back(); },
      [](auto& record) { record.player_selections[2] = "12,x"; },
      [](auto& record) { record.player_selections[2] = "12,"; },
      [](auto& record) { record.skill_emit_data->push_back(1); },
      [](auto& record) { record.skill_emit_member_id->push_back(1); },
  };
  for (const auto& spoil : faults) {
    FinishPatternData record = sound;
    spoil(record);
    FinishPattern chance;
    EXPECT_FALSE(chance.LoadFinishPatternData(record));
    // Still the value of a fresh chance, so a record must be checked before anything is taken from
    // it.
    EXPECT_EQ(chance.m_WhenItHappend, 0);
  }
}

// Without luck: everybody has speed 50, every keeper saving 50, and every footballer the skills 1 to 3, which always
// fire where an emitter lets them. Only the counter (two duels and a shot) has rows.
class Duels : public MatchTest {
 protected:
  // Holds for the values given in SetUp. Change the total or the fifties there and this number has
  // to follow.
  static constexpr int kCost = 11;  // (600 - 50) / 50.

  void SetUp() override {
    // A factor of 1 takes the luck out of the duels, so the powers can be calculated exactly.
    SetConstant("PLAY_RANDOM_FACTOR", "1");
    // Skill row 101 has logic 1, 201 logic 2 and 301 logic 3. Emitters refer to the logic, players
    // to the row.
    SetTable<SkillDataManager>(
        "id,skill_id,level,possibility,skill_logic_id\n101,1,1,100,1\n201,2,1,100,2\n301,3,1,100,3");
    // Just a header: the table is empty and no tactics skill takes part unless a test adds one.
    SetTable<TacticsSkillDataManager>("id");
    // Ids and steps are the same, so an emitter names its step directly.
    SetTable<SkillEmitPositionsDataManager>(
        "id,finish_pattern_cutscene_id,skill_emit_step\n1,1,1\n2,1,2\n3,1,3\n4,1,4\n5,1,5\n6,1,6");
    SetEmitters("");
    SetWeights(1, 1, 1);
    for (Team* team : {&users(), &opponents()}) {
      team->mFormationID = 1;
      for (const auto& player : team->Players()) player->SetSkill(101, 201, 301, 0, 0);
      // Called after the empty table is in place, so that the team drops the tactics skills it had
      // before.
      team->UpdateActiveTacticsSkillList();
      team->GetGoalKeeperData()->mSaving = 50;
      team->GetGoalKeeperData()->mSavingBonus = 0;
      for (int slot = 0; slot < TeamDefine::FIELD_PLAYER_NUM; ++slot) {
        FieldPlayer& player = *team->GetFieldPlayerData(slot);
        // Bonuses left over from the deck would shift the powers away from 50.
        player.Reset_Bonus();
        player.mSpeed = player.mStamina = 50;
        player.mTotal = 600;
        player.mPositionType = {};
      }
    }
  }

  // The attacker's weight at each step; the other side's is 1.
  static void SetWeights(float pass, float contact, float shot) {
    // Step 1 sets role 4 against 5, step 2 role 6 against 7, and step 3 role 6 against the keeper,
    // who counts saving and not speed. A weight of 1.5 turns speed 50 into a power of 75.
    SetTable<FinishPatternPlayerSelectionManager>(fmt::format(
        "id,attack_step,player_role,position_role_group1,position_role_group2,ability_speed,ability_saving\n"
        "1,1,4,99,-1,{},0\n2,1,5,99,-1,1,0\n3,2,6,99,-1,{},0\n4,2,7,99,-1,1,0\n5,3,6,99,-1,{},0\n6,3,1,99,-1,0,1",
        pass, contact, shot));
  }

  // Each line: id, logic, position (the emit step), type, intensity, priority, then the named columns.
  static void SetEmitters(const std::string& lines, const std::string& columns = "") {
    std::string csv =
        "group1_CB,group1_GK,possibility_scale,id,skill_logic_id,skill_emit_position_id,prop_type,intensity,"
        "vs_keeper_priority" +
        columns;
    std::istringstream stream(lines);
    // Entries are split at white space, so several fit in one string and none may contain a space.
    // An empty string leaves just the header, and no skill fires. An entry needs one value for
    // each extra column.
    for (std::string line; stream >> line;) csv += "\n1,1,100," + line;
    SetTable<SkillEmittersDataManager>(csv);
  }
};

TEST_F(Duels, MarginsCarryOverAndTiesGoToTheDefence) {
  // Each margin is attack minus defence plus the margin before. In the second case 75 - 50 = 25,
  // then 50 + 25 - 50 = 25, then 25 + 25 - 50 = 0, and a shot with margin 0 is saved. The third
  // loses the pass by 25 and still scores, as 100 - 25 - 50 = 25.
  const struct {
    float pass, contact, shot;
    std::array<int, 3> margins;
    Result outcome;
  } cases[] = {
      {1, 1, 1, {0, 0, 0}, Result::ShotFailed},
      {1.5f, 1, 0.5f, {25, 25, 0}, Result::ShotSaved},
      {0.5f, 2, 1, {-25, 25, 25}, Result::Goaled},
  };
  for (const auto& [pass, contact, shot, margins, outcome] : cases) {
    SetWeights(pass, contact, shot);
    const FinishPattern& chance = Attack(0);
    EXPECT_EQ((std::array{chance.m_degreesOfSuccess[1], chance.m_degreesOfSuccess[2], chance.m_degreesOfSuccess[3]}),
              margins);
    EXPECT_EQ(chance.m_LevelOfSuccess, outcome);
  }
  // The scorer paid for the contact, for winning it, for the shot, for beating the keeper and for the goal.
  const FinishPattern& goal = *match_->m_Chances[0];
  EXPECT_EQ(goal.GetPlayerData(goal.m_ShooterID)->mEnergy, 100 - 5 * kCost);
  // The passer lost his duel and paid nothing for it.
  EXPECT_EQ(goal.GetPlayerData(goal.m_LastPasserID)->mEnergy, 100);
  EXPECT_EQ(result().playerTeamScoredPlayer[0], goal.m_ShooterID);
  EXPECT_EQ(result().playerTeamScoredTime[0], 7);
}

TEST_F(Duels, ACounterIsBoostedByTheAttackersFormation) {
  SetConstant("5_BACK_COUNTER_ATTACK_BOOSTER", "150");
  SetConstant("X_X_1_1_COUNTER_ATTACK_BOOSTER", "200");
  // The size of the real last line. Given as the five-back number it makes this deck count as one,
  // and 0 makes sure that it does not.
  const auto last_line = users().RoleSlots(Team::Roles::LastLine).size();
  // Boosters multiply: 50 becomes 75 with five at the back, 100 with formation 9, and 50 * 1.5 * 2
  // = 150 when both apply.
  for (const auto& [five_back, formation, power] :
       {std::tuple{false, 1, 50}, {true, 1, 75}, {false, 9, 100}, {true, 27, 150}}) {
    SetConstant("5_BACK_LAST_LINE_NUMBER", std::to_string(five_back ? last_line : 0));
    users().mFormationID = formation;
    const FinishPattern::SuccessRateLog pass = Attack(0).m_SuccessRateLog[1];
    EXPECT_EQ(std::pair(pass.m_AttackPower, pass.m_DefensePower), std::pair(power, 50)) << formation;
  }
}

TEST_F(Duels, TheBestRankedSkillIsTriedFirstAndItsSequenceBreaksATie) {
  // Priority comes first, then intensity, then the sequence, where the higher number wins. The
  // third case has intensity 6 beating two fives despite sequence 0, and in the fourth priority 1
  // wins with an intensity of just 1.
  const struct {
    std::string emitters;
    int seq1, seq2, fired;
  } cases[] = {
      {"1,1,1,0,5,0 2,2,1,0,5,0", 1, 5, 2},
      {"1,1,1,0,5,0 2,2,1,0,5,0", 5, 1, 1},
      {"1,1,1,0,5,0 2,2,1,0,5,0 3,3,1,0,6,0", 5, 1, 3},
      {"1,1,1,0,5,0 2,2,1,0,5,0 3,3,1,0,1,1", 5, 1, 3},
  };
  for (const auto& [emitters, seq1, seq2, fired] : cases) {
    SetEmitters(emitters);
    SetTable<SkillLogicIdDataManager>(fmt::format("id,seq\n1,{}\n2,{}\n3,0", seq1, seq2));
    const auto& skill = Attack(0).m_SkillEmitData[1];
    ASSERT_TRUE(skill) << emitters;
    EXPECT_EQ(skill->skill_logic_id, fired) << emitters << " with " << seq1 << ", " << seq2;
  }
}

TEST_F(Duels, ATeamMateWhoseSkillFiresTakesTheRole) {
  SetEmitters("1,1,1,2,5,0,1", ",group2_CB");
  // All the others get a skill for which there is no emitter, so the mate's is the one that can
  // fire.
  for (const auto& player : users().Players()) player->SetSkill(201, 0, 0, 0, 0);
  FieldPlayer& mate = *users().GetFieldPlayerData(4);
  mate.SetSkill(101, 0, 0, 0, 0);
  // So slow that he would not be picked for his speed; the skill has to be the reason.
  mate.mSpeed = 10;
  EXPECT_NE(Attack(0).m_LastPasserID, mate.mMemberID);

  // Row 1 casts the passer. Its second group was -1, and opening it lets a team mate step in for
  // his skill.
  FinishPatternPlayerSelectionManager::Get(1)->position_role_group2 = 99;
  const FinishPattern& chance = Attack(0);
  EXPECT_EQ(chance.m_LastPasserID, mate.mMemberID);
  // Speed 10 plus the skill's intensity of 5 against 50, so he takes the role even though he loses
  // the duel.
  EXPECT_EQ(chance.m_degreesOfSuccess[1], 10 + 5 - 50);
  EXPECT_EQ(chance.m_ChanceResultLog.m_UseSkill, std::vector{mate.mMemberID});
}

TEST_F(Duels, ABlockUndoesASkillThatLeadsToAShotWithItsFollowUp) {
  const std::string columns = ",prop_lead_to_shot,prop_continuous_to,prop_continuous_from";
  // Emitter 1 fires at the pass and continues to emitter 2 at step 5, which points back to it.
  const std::string chain = "1,1,1,2,5,0,1,2,0 2,1,5,1,5,1,0,0,1";
  SetWeights(1, 0.5f, 0.5f);
  SetEmitters(chain, columns);
  const FinishPattern& carried = Attack(0);
  // The contact is lost, but a skill that leads to a shot carries the attack past it.
  EXPECT_LT(carried.m_degreesOfSuccess[2], 0);
  EXPECT_EQ(carried.m_LevelOfSuccess, Result::Goaled);
  // The follow-up belongs to the passer who started the chain, not to the man who shoots.
  EXPECT_EQ(carried.m_SkillEmitMemberIDArray[5], carried.m_LastPasserID);

  // The added emitter is a block at step 4, the defender's turn in the second duel.
  SetEmitters(chain + " 3,2,4,3,1,0,0,0,0", columns);
  const FinishPattern& blocked = Attack(0);
  EXPECT_EQ(blocked.m_LevelOfSuccess, Result::ShotFailed);
  EXPECT_FALSE(blocked.m_SkillEmitData[1] || blocked.m_SkillEmitData[5]);
  // Without the skill's 5 the pass is a plain 50 against 50 again. The energy it cost is given
  // back, and the log keeps just the blocker.
  EXPECT_EQ(blocked.m_degreesOfSuccess[1], 0);
  EXPECT_EQ(blocked.GetPlayerData(blocked.m_LastPasserID)->mEnergy, 100);
  EXPECT_EQ(blocked.m_ChanceResultLog.m_UseSkill, std::vector{blocked.m_ShooterOpponentID});
}

TEST_F(Duels, AKeeperAnswersOnlyAShotOfLowerPriority) {
  SetWeights(1, 2, 0.1f);
  // Equal priorities of 2 leave the keeper without an answer and the shot goes in, but at 0
  // against 0 he may still save.
  for (const auto& [shot, save, outcome] :
       {std::tuple{1, 2, Result::ShotSaved}, {2, 2, Result::Goaled}, {0, 0, Result::ShotSaved}}) {
    SetEmitters(fmt::format("1,1,5,1,5,{} 2,2,6,4,5,{}", shot, save));
    EXPECT_EQ(Attack(0).m_LevelOfSuccess, outcome) << shot << " against " << save;
  }
}

TEST_F(Duels, AnUnbreakableKeeperPaysNothingAndEnergyStopsAtOne) {
  // Far more than a full energy of 100, so the loss must stop at the lower limit of 1.
  SetConstant("DAMAGE_BY_SKILLS", "500");
  SetWeights(1, 2, 0.1f);
  const std::string columns = ",prop_give_damage,prop_avoid_damage", saved_shot = "1,1,5,1,5,0,1,0 2,2,6,4,5,1,0,0";
  SetEmitters(saved_shot, columns);
  Attack(0);
  EXPECT_EQ(opponents().GetGoalKeeperData()->mEnergy, 1);

  // The same damaging shot, with a third emitter at the keeper's step that avoids damage. It is
  // recorded in a slot of its own, beside the save.
  SetEmitters(saved_shot + " 3,3,6,4,0,0,0,1", columns);
  EXPECT_TRUE(Attack(0).m_SkillEmitData[FinishPattern::Unbreakable]);
  EXPECT_EQ(opponents().GetGoalKeeperData()->mEnergy, 100);
}

TEST_F(Duels, TacticsSkillsAndTirednessChangeWhetherASkillFires) {
  SetEmitters("1,1,1,2,5,0");
  EXPECT_TRUE(Attack(0).m_SkillEmitData[1]);

  FinishPatternPlayerSelectionManager::Get(1)->energy_flag = 1;
  // An attack renews the energy, so tiredness can't be set up beforehand. A copy of the finished
  // chance is stripped of its skills, the passer is tired out, and the copy is resolved again.
  FinishPattern tired = *match_->m_Chances[0];
  tired.m_SkillEmitData = {};
  tired.GetPlayerData(tired.m_LastPasserID)->mEnergy = 5;
  tired.Resolve(*match_);
  EXPECT_FALSE(tired.m_SkillEmitData[1]);

  // The opponent's counter-attack defence takes 100 from the other side's ratios.
  SetTable<TacticsSkillDataManager>(
      "id,skill_primary_id,trigger_tactics_type,trigger_attack_turn_type,target_team_type,effect_type,gain\n1,3,1,2,2,"
      "2,100");
  // The team keeps a list of its active tactics skills, so it must be refreshed after the table
  // changes. A gain of 100 then uses up the skill's whole possibility of 100.
  opponents().UpdateActiveTacticsSkillList();
  EXPECT_FALSE(Attack(0).m_SkillEmitData[1]);
}

TEST_F(Duels, AnInterceptionHandsTheChanceOverOnce) {
  SetWeights(1, 2, 2);
  // Fires at step 2 for the defending side. The interceptor then starts the new attack as its last
  // passer, against the user's keeper.
  SetEmitters("1,1,2,5,5,0,1", ",prop_intercept");
  const FinishPattern& chance = Attack(0);
  EXPECT_FALSE(chance.m_IsPlayerTeamOffence);
  EXPECT_EQ(chance.m_LastPasserID, chance.m_InterceptorID);
  EXPECT_EQ(chance.m_ChanceResultLog.m_UseSkillIntercept, chance.m_InterceptorID);
  EXPECT_EQ(chance.m_TheGoalKeeperID, users().GetGoalKeeperMemberID());
  EXPECT_EQ(result().opposingTeamScore, 1);

  // There is no cutscene 999, so the chance ends before the new attack can begin.
  FinishPatternCutScenesDataManager::Get(1)->cutscene_id_after_intercept = 999;
  EXPECT_EQ(Attack(0).m_LevelOfSuccess, Result::InitiateFailed);
  // A counter that has no rows must not hand the ball back and forth.
  FinishPatternCutScenesDataManager::Get(1)->cutscene_id_after_intercept = 2;
  EXPECT_EQ(Attack(0).m_LevelOfSuccess, Result::ShotFailed);
}

TEST_F(Duels, MissingRowsLoseTheDuel) {
  SetTable<KeeperShotDamageLevelsDataManager>("id");
  // Starts at 1 because the counter is the one pattern with rows. The others lose their duels for
  // want of a cast, and pattern 3 differs in that it ends as a save.
  for (int pattern = 1; pattern < kPatterns; ++pattern) {
    EXPECT_EQ(Attack(pattern).m_LevelOfSuccess, pattern == 3 ? Result::ShotSaved : Result::ShotFailed) << pattern;
  }
}

}  // namespace
