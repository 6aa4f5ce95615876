/*
 * Builds teams from a deck, a squad of owned footballers and a user, and checks what the built
 * team makes of them: totals, captaincy, skills, shirt numbers and changes of places. The first
 * fixture builds a team directly, and tests alter its deck or squad before they build. The second
 * publishes user and decks in the shared game state and has TeamManager load the team over several
 * frames, for reloads, deck switches, helpers, opponents and kits. Expected ids follow from the
 * order in which the first fixture signs its footballers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/cup_helper.h"
#include "model/goal_keeper.h"
#include "model/opponent_data.h"
#include "model/passive_skill.h"
#include "model/player_parameter.h"
#include "model/team_builder.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"
#include "tests/stages/sample_avatars.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"

namespace {

using Side = TeamDefine::TEAM;
using Ids = std::vector<int64_t>;

// These are owned ids, handed out in order of signing, so masters 99 and 47 at places 11 and 12 of
// the constructor's list have to be keepers. As a captain's number, 11 means the keeper too.
constexpr int kKeeper = 11;
constexpr int kBenchKeeper = 12;

// A club whose owned ids are 1 to 10 on the field, 11 in goal, 12 to 18 on the bench and 19 and 20 in reserve.
class TeamTest : public GameTest {
 protected:
  TeamTest() {
    harness::LoadSampleTables();
    // The position in this list becomes the owned id. Inserting or moving a master shifts the ids
    // on which the deck and most expectations rest.
    for (const int master : {53, 54, 55, 56, 69, 70, 71, 72, 86, 87, 99, 47, 5, 21, 35, 8, 24, 38, 9, 10}) Sign(master);
    for (int i = 0; i < 10; ++i) deck_->fieldPlayers[i] = i + 1;
    for (int i = 0; i < 7; ++i) deck_->subPlayers[i] = i + 12;
    deck_->goalKeeper = kKeeper;
    deck_->deck_num = deck_->main_deck_flag = deck_->formation_id = 1;
    // The captain is named by his slot counted from 1, not by his owned id; in this deck the two
    // happen to agree.
    deck_->role_captain_num = 5;
    deck_->m_isUser = true;
    // Copies the places set above into the deck's named fields, so it comes after the last of
    // them.
    deck_->WorkToParam();

    const auto kit = NpcClubDataManager::Get(1);
    user_->user_id = 1;
    user_->field_uniform_items = kit->field_uniform->ToItemSet();
    user_->keeper_uniform_items = kit->keeper_uniform->ToItemSet();
    user_->UpdateWorkUniform();
  }

  // The id is the size of the squad plus one, which is free only while nobody has been erased:
  // with 3 gone from 20, the next man would replace number 20. A uniform number of -1 means that
  // he has chosen none.
  std::shared_ptr<OwnedFootballerData> Sign(int master) {
    const auto owned = std::make_shared<OwnedFootballerData>(squad_.size() + 1, 1, OwnedFootballerType::Pc, master);
    owned->other_uniform_number = -1;
    owned->SetupMyTeam(20);
    return squad_[owned->id] = owned;
  }
  // Reads deck and squad at the time of the call, so a test makes its changes first. Each call
  // gives a new team.
  Ref<Team> Build(Side side = Side::PLAYER) {
    return BuildTeam(std::make_shared<OpponentData>(user_, deck_, squad_), side);
  }

  // Keeps the order of the list, so comparing two results checks the places as well as the people.
  // The list must hold no empty reference.
  static Ids IdsOf(const Team::PlayerList& players) {
    Ids ids;
    for (const Ref<Player>& player : players) ids.push_back(player->m_OwnedFootballerID);
    return ids;
  }

  const std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
  const std::shared_ptr<TeamData> deck_ = std::make_shared<TeamData>();
  OwnedFootballerMap squad_;
};

TEST_F(TeamTest, ADecksPowerIsTheSumOfItsBuiltTeam) {
  EXPECT_EQ(FieldPlayer::GetBonusPoint(80, 3, 1.5f), 12);
  squad_.at(1)->passive_skill_id = 93;  // Strengthens a back four.
  // No captain, a field player and the keeper.
  for (const int captain : {0, 5, kKeeper}) {
    deck_->role_captain_num = captain;
    const Ref<Team> team = Build();
    // A null opponent is accepted. The skills come first, so that their boost is in place when the
    // totals are summed.
    team->ApplyPassiveSkills(nullptr);
    team->SumTheTotal();
    int param = 0, bonus = 0, boost = 0;
    EXPECT_EQ(Team::GetPower(deck_, squad_.values(), param, bonus, boost, true), team->mTotalParameter) << captain;
    EXPECT_EQ(bonus, team->mTotalBonus);
    EXPECT_GT(boost, 0);
  }
  // A deck whose keeper is not in the squad has no power at all. The three outputs share one
  // variable because their values do not matter here, and the last build has only to get through
  // without him.
  squad_.erase(kKeeper);
  int part = 0;
  EXPECT_EQ(Team::GetPower(deck_, squad_.values(), part, part, part, true), 0);
  Build()->SumTheTotal();
}

// The others share the captain's bonus at "CAPTAINCY_FACTOR_FOR_OTHERS", 0.5 in the sample tables.
TEST_F(TeamTest, TheCaptainsBonusIsSharedByTheOthersAtTheirFactor) {
  for (const int captain : {5, kKeeper}) {
    deck_->role_captain_num = captain;
    const Ref<Team> team = Build();
    team->SumTheTotal();
    const Ref<Player> chosen = team->GetRolePlayerData(Team::TeamRole::Captain);
    ASSERT_TRUE(chosen);
    const int own = chosen->CalcCaptaincyBonusForCaptain();
    // With a bonus of 1 the others' half would be cut to 0 and look like no bonus at all.
    ASSERT_GT(own, 1) << captain;
    for (const Ref<Player>& player : team->PlayersOnThePitch())
      EXPECT_EQ(player->mCaptaincyBonus, player == chosen ? own : own / 2) << captain;
  }
  deck_->role_captain_num = 0;
  const Ref<Team> team = Build();
  team->SumTheTotal();
  for (const Ref<Player>& player : team->PlayersOnThePitch()) EXPECT_EQ(player->mCaptaincyBonus, 0);
}

TEST_F(TeamTest, ARecordsCaptaincyGrowsWithItsLevelUpToTheLevelCapWithoutLimitBreaks) {
  // Rarity 3 reaches level 60 without a limit break, and that is the cap the bonus is measured
  // against; level 70 needs one.
  SetTable<FootballerLevelDataManager>("id,rarity_id,level,limit_break_number\n1,3,1,0\n2,3,60,0\n3,3,70,1\n4,4,1,0");
  const auto captain = std::make_shared<OwnedFootballerData>();
  captain->commonData = std::make_shared<CommonFootballerData>();
  captain->commonData->rarity_id = 3;
  captain->commonData->talent_captaincy = 15;
  // The bonus is 15 times level over 60, cut to a whole number: 7.5 gives 7 at level 30 and 14.75
  // gives 14 at level 59. Beyond 60 it stays at 15.
  for (const auto& [level, bonus] : {std::pair{30, 7}, {59, 14}, {60, 15}, {70, 15}}) {
    captain->level = level;
    EXPECT_EQ(Team::CalcCaptaincyBonusForCaptainForTopScene(captain), bonus) << level;
  }
  captain->commonData->rarity_id = 4;  // capped at level 1
  EXPECT_EQ(Team::CalcCaptaincyBonusForCaptainForTopScene(captain), 15);
  EXPECT_EQ(Team::CalcCaptaincyBonusForCaptainForTopScene(nullptr), 0);
}

TEST_F(TeamTest, AKeepersCaptaincyBonusGoesWholeToHisFirstBestAbilityUpToTheCap) {
  using V = GoalKeeperValues;
  // In captaincy order: toughness, saving, jump, positioning, reaction, coaching.
  constexpr std::array kValues = {&V::mToughness,   &V::mSaving,   &V::mJump,
                                  &V::mPositioning, &V::mReaction, &V::mCoarching};
  // Runs parallel to the list of values: one index stands for the same ability in both, and in the
  // chosen column of the cases.
  constexpr std::array kBonuses = {&V::mToughnessBonus,   &V::mSavingBonus,   &V::mJumpBonus,
                                   &V::mPositioningBonus, &V::mReactionBonus, &V::mCoarchingBonus};
  const Ref<GoalKeeper> keeper = Build()->GetGoalKeeperData();
  ASSERT_TRUE(keeper);
  // With the skill's boost removed and the field effect at 100, the best ability is decided by the
  // values the cases set.
  keeper->mPassiveSkill->Unboost();
  keeper->SetFieldEffectRate(100);
  // Read from the table, so the cases at and above the cap follow it if the sample value changes.
  const int cap = GameConstantDataManager::Get("GK_MAX_TACTICAL_BONUS")->intValue;
  struct Case {
    std::array<int, 6> values;
    int bonus;
    int chosen;  // -1 for none.
    int given;
  };
  const Case cases[] = {
      {{60, 60, 50, 55, 40, 60}, 7, 0, 7},          // of equals the first in captaincy order
      {{40, 41, 50, 55, 40, 70}, cap + 5, 5, cap},  // no more than the cap
      {{40, 41, 50, 55, 40, 30}, 0, -1, 0},         // no bonus, no change
  };
  for (const Case& c : cases) {
    // Takes back what the build or the previous case handed out before the values are overwritten.
    keeper->CancelBonusCaptaincy();
    for (size_t i = 0; i < kValues.size(); ++i) {
      (*keeper).*kValues[i] = c.values[i];
      (*keeper).*kBonuses[i] = 0;
    }
    // Handed out twice without a cancel in between, it replaces rather than adds.
    for (int twice = 0; twice < 2; ++twice) keeper->SetBonusCaptaincy(c.bonus);
    for (size_t i = 0; i < kBonuses.size(); ++i)
      EXPECT_EQ((*keeper).*kBonuses[i], static_cast<int>(i) == c.chosen ? c.given : 0) << c.bonus << "/" << i;
    keeper->CancelBonusCaptaincy();
    for (const auto bonus : kBonuses) EXPECT_EQ((*keeper).*bonus, 0);
  }

  for (const auto& [bonus, fits] : {std::pair{cap - 1, cap - 1}, {cap, cap}, {cap + 1, cap}})
    EXPECT_EQ(GoalKeeper::GetApplyCaptaincyBonus(bonus), fits);
  EXPECT_FALSE(GoalKeeper::IsCaptaincyBonusIsCoachingForTopScene(squad_.at(kKeeper), 0));
}

TEST_F(TeamTest, ShirtNumbersGoToTheFirstToChooseThemAndTheRestTakeTheSmallestFree) {
  squad_.at(kKeeper)->other_uniform_number = 10;
  squad_.at(1)->other_uniform_number = 1;
  squad_.at(4)->other_uniform_number = 10;  // Chosen by the keeper before him.
  deck_->subPlayers[5] = 999;               // A helper: never his own choice.
  deck_->subPlayers[6] = 0;
  // The numbering is given only the deck, so the choices of the footballers have to be found in
  // the game state. The squad is copied, hence published after the changes above.
  GameStateManager::mOwnedFootballerData.mValue() = squad_;
  const Ref<Team> team = Node::Create("Numbers")->Add<Team>();
  team->InitFieldAndSubUniformNumber(deck_, false);
  // Keeper, the ten field slots, the seven seats.
  const std::vector<int> expected = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, -1};
  for (int index = 0; index < std::ssize(expected); ++index)
    EXPECT_EQ(team->GetUniformNumberInit(index, false, false), expected[index]) << index;
  EXPECT_EQ(team->GetUniformNumberInit(18, true, false), 1) << "past the list";
}

TEST_F(TeamTest, PassiveSkillsNeedTheirConditionAndDoNotPileUp) {
  squad_.at(9)->passive_skill_id = 11;   // +4 for forwards in formation 1.
  squad_.at(10)->passive_skill_id = 42;  // +24 for himself, off the bench when behind.
  squad_.at(1)->passive_skill_id = 111;  // -4 for the forwards of a front three.
  const Ref<Team> home = Build();
  // The home team is already built and keeps formation 1; only the away team gets the front three
  // that the third skill looks for.
  deck_->formation_id = 6;
  const Ref<Team> away = Build(Side::OPPOSE);
  // Applying twice must give the same as once, 104 and not 108. The two skills in force are 11 and
  // 111, since 42 waits for its man to come off the bench.
  for (int twice = 0; twice < 2; ++twice) home->ApplyPassiveSkills(away);
  EXPECT_EQ(home->GetFieldPlayerData(9)->BoostGain(), 104);
  EXPECT_EQ(away->GetFieldPlayerData(9)->BoostGain(), 96);
  EXPECT_EQ(home->EnabledPassiveSkillList.size(), 2u);
  EXPECT_TRUE(away->EnabledPassiveSkillList.empty());

  // Home is behind by 0 to 1 and nobody is listed for the first half, so the forward counts as a
  // substitute. His own +24 takes the place of the +4: 124, not 128.
  home->ApplyPassiveSkills(away, Team::HalfTime{0, 1, {}, {}});
  EXPECT_EQ(home->GetFieldPlayerData(9)->BoostGain(), 124);
  EXPECT_EQ(away->GetFieldPlayerData(9)->BoostGain(), 96) << "his side leads";
  home->ApplyPassiveSkills(away, Team::HalfTime{0, 1, {{1, 10}}, {}});
  EXPECT_EQ(home->GetFieldPlayerData(9)->BoostGain(), 104) << "he played the first half";
}

TEST_F(TeamTest, NationalityBoostsAndFieldEffectsAddAsPoints) {
  squad_.at(1)->skill_id3 = 7301;  // Three from Asia or Oceania gain 8.
  const Ref<Team> team = Build();
  // Leaves two footballers from the region, one short of the three needed. The keeper is made the
  // third below, which shows that he is counted too.
  for (const Ref<Player>& player : team->Players()) player->mNationalityID = player->m_OwnedFootballerID <= 2 ? 30 : 1;
  team->ApplyPassiveSkills(nullptr);
  EXPECT_FALSE(team->GetFieldPlayerData(1)->IsBoosted());
  team->GetGoalKeeperData()->mNationalityID = 31;
  team->ApplyPassiveSkills(nullptr);
  TeamManager::ApplyFieldEffectToPlayers(team, deck_, 2);  // A back three.
  EXPECT_EQ(team->GetFieldPlayerData(1)->BoostGain(), 108);
  TeamManager::ApplyFieldEffectToPlayers(team, deck_, 3);  // A back four.
  // Slot 1 has 8 from the skill and 10 from the field effect. Slot 2, outside the region, has the
  // 10 alone. Going from one effect to the other replaces it, so no cancel is needed in between.
  EXPECT_EQ(team->GetFieldPlayerData(1)->BoostGain(), 118);
  EXPECT_EQ(team->GetFieldPlayerData(2)->BoostGain(), 110);
}

TEST_F(TeamTest, EqualTacticsSkillsFoldIntoOne) {
  using enum TacticsSkillData::TriggerTacticsType;
  squad_.at(1)->skill_id3 = squad_.at(2)->skill_id3 = 5001;
  const Ref<Team> team = Build();
  // The list is still empty here, as it is SumTheTotal that collects the tactics skills.
  EXPECT_TRUE(team->FindActiveTacticsSkillList(COUNTER, true, true).empty());
  team->SumTheTotal();
  EXPECT_EQ(team->FindActiveTacticsSkillList(COUNTER, true, true).size(), 1u);
  EXPECT_TRUE(team->FindActiveTacticsSkillList(INVALID, true, true).empty());
  EXPECT_TRUE(team->EditTacticsSkillList.at(0)->duplicate);

  // The flag is lowered by hand, so what is read afterwards comes from the changes below. Two
  // field players trading slots leave the skills on the pitch as they were.
  team->IsUpdatedTacticsSkill = false;
  team->ChangePlayer(team->GetFieldPlayerData(0), team->GetFieldPlayerData(1), false);
  team->SumTheTotal();
  EXPECT_FALSE(team->IsUpdatedTacticsSkill);
  // Slot 0 now holds footballer 2, one of the two with skill 5001. Sending him to the bench
  // changes the set of skills and raises the flag.
  team->ChangePlayer(team->GetFieldPlayerData(0), team->GetSubPlayerData(1), false);
  team->SumTheTotal();
  EXPECT_TRUE(team->IsUpdatedTacticsSkill);
}

TEST_F(TeamTest, MovesKeepEverybodyInExactlyOneSlot) {
  const Ref<Team> team = Build();
  const Ids before = IdsOf(team->Players());
  // Three refused changes: an outfield man into goal, the bench keeper into the field, and the
  // keeper for a field player. The list must come back in the very same order.
  team->ChangePlayer(team->GetGoalKeeperData(), team->GetSubPlayerData(1), false);
  team->ChangePlayer(team->GetSubPlayerData(0), team->GetFieldPlayerData(3), false);
  team->ChangePlayer(team->GetFieldPlayerData(3), team->GetGoalKeeperData(), false);
  EXPECT_EQ(IdsOf(team->Players()), before) << "keepers and field players do not mix on the pitch";

  const Ref<FieldPlayer> captain = team->GetFieldPlayerData(4);
  team->ChangePlayer(captain, team->GetSubPlayerData(2), false);
  // The bonus goes with a place on the pitch, and the captain's role passes to the man who comes
  // on.
  EXPECT_EQ(captain->mBonusTotal, 0);
  EXPECT_GT(team->GetFieldPlayerData(4)->mBonusTotal, 0);
  EXPECT_EQ(team->GetFieldPlayerData(4)->mTeamRoleIds, std::vector{0});
  team->ChangePlayer(team->GetSubPlayerData(0), team->GetGoalKeeperData(), false);
  EXPECT_EQ(team->GetGoalKeeperData()->m_OwnedFootballerID, kBenchKeeper);

  const Ref<Player> last = team->GetSubPlayerData(6);
  // A null second player sends the first to the reserves, and a null first player brings the
  // second back to the free seat. Position 16 is the seventh seat and 17 the first reserve place
  // behind it.
  team->ChangePlayer(last, nullptr, false);
  EXPECT_EQ(team->GetBenchCount(), 6);
  EXPECT_EQ(last->mPositionID, 17);
  team->ChangePlayer(nullptr, last, false);
  EXPECT_EQ(team->GetReserveNum(), 0);
  EXPECT_EQ(last->mPositionID, 16);
}

TEST_F(TeamTest, ComputerClubsStandInFittingSlotsAndReachTheirPower) {
  for (const auto& club : NpcClubDataManager::AllData()) {
    const Ref<Team> team = BuildTeam(club, Side::OPPOSE);
    for (int i = 0; i < 10; ++i) EXPECT_GT(team->GetFieldPlayerData(i)->Aptitude(), 25) << club->id << "/" << i;
  }
  const auto club = NpcClubDataManager::Get(9);
  const auto fitted = [&](int power, int seed) {
    Player::Correction correction{.FootballerIDKeeper = club->pc_footballer_id_keeper, .ClubPower = power};
    for (int i = 0; i < 10; ++i) correction.FootballerID[i] = club->GetPlayerId(i);
    // Works the club's power into the correction, so it has to run before the team is built with
    // it.
    NpcParamCorrection().SetNpcParamCorrection(correction, club->formation_id, seed);
    const Ref<Team> team = BuildTeam(club, Side::OPPOSE, correction);
    // The keeper contributes his total as the first entry, the field players their single
    // abilities. Together they must add up to the power exactly.
    std::vector<int> values = {team->GetGoalKeeperData()->OrgTotal()};
    for (int i = 0; i < 10; ++i)
      std::ranges::copy(team->GetFieldPlayerData(i)->BoostedAbilities(), back_inserter(values));
    return values;
  };
  for (const int power : {4500, 5600, 8000}) {
    const std::vector<int> values = fitted(power, 3);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), power);
  }
  EXPECT_EQ(fitted(4500, 3), fitted(4500, 3));
  // The seed decides how the power is spread: the same one repeats the spread, another changes it
  // while the sum stays.
  EXPECT_NE(fitted(4500, 3), fitted(4500, 4));
  EXPECT_EQ(fitted(-1, 1).front(), 6) << "a power out of reach ends at the bounds";
}

TEST_F(TeamTest, AHiddenOpponentShowsNothingOfThePreviousFootballer) {
  using enum PlayerParameter::StatusParameter;
  const Ref<Player> player = Build()->GetFieldPlayerData(0);
  // The texts outlive the call, so the open display comes first and fills them; the hidden one
  // must then overwrite or clear what it left.
  PlayerParameter::GetPlayerParameters(player, false);
  EXPECT_EQ(PlayerParameter::Text(Defense), std::to_string(squad_.at(1)->dynamicData->defense));
  EXPECT_NE(PlayerParameter::Text(DefenseBonus), "");
  GameConstantDataManager::Get("DRAW_OPPPSING_STATUS")->intValue = 0;
  PlayerParameter::GetPlayerParameters(player, true);
  for (const auto status : {Level, Defense, Mental})
    EXPECT_EQ(PlayerParameter::Text(status), TextDataManager::Change("MSG_PLAYERSTATUS_T_QUESTION_02"));
  EXPECT_EQ(PlayerParameter::Text(DefenseBonus), "");
  // Hiding concerns the texts alone: a copy of the player still has his real defence, and is still
  // a field player.
  EXPECT_EQ(std::dynamic_pointer_cast<FieldPlayer>(player->Clone())->Defense(), squad_.at(1)->dynamicData->defense);
}

class TeamManagerTest : public TeamTest {
 protected:
  // The base fixture has already filled the user and the deck. The squad is not published yet, so
  // that tests can still change it before they load.
  TeamManagerTest() {
    InstallAvatarBundles();
    GameStateManager::GetInstance();
    GameStateManager::mUserData.mValue() = user_;
    GameStateManager::mTeamData.mValue() = {deck_};
  }

  // Publishes the squad as it is now, then steps 60 frames because the loading is spread over
  // several. Calling it again after a change to the squad makes a reload.
  Ref<Team> Load() {
    GameStateManager::mOwnedFootballerData.mValue() = squad_;
    TeamManager::GetInstance()->LoadDefaultPlayerTeam();
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_TRUE(TeamManager::FindPlayerTeam()->TeamSetUp);
    return TeamManager::FindPlayerTeam();
  }
};

TEST_F(TeamManagerTest, AReloadKeepsTheObjectsAndResizesTheReservesBothWays) {
  squad_.at(3)->other_uniform_number = squad_.at(9)->other_uniform_number = 1;
  const Ref<Team> team = Load();
  EXPECT_EQ(IdsOf(team->ReservePlayers()), (Ids{19, 20}));
  std::set<int> numbers;
  for (const Ref<Player>& member : team->Members()) numbers.insert(member->AvatarCtrl()->mInfomation()->uniformNumber);
  // Footballers 3 and 9 both chose 1, yet the 18 members wear 18 different numbers, and 3, who
  // comes first, keeps his choice. The id is written as int64_t to ask by owned id.
  EXPECT_EQ(numbers.size(), 18u);
  EXPECT_EQ(team->GetUniformNumber(int64_t{3}), 1);

  const Ref<Node> striker = team->mFieldPlayers[9];
  Sign(11);
  // Started without a single step, so this load is still under way when Load starts the next. The
  // reserves must not appear twice.
  TeamManager::GetInstance()->LoadDefaultPlayerTeam();  // Overlaps with the next load.
  EXPECT_EQ(IdsOf(Load()->ReservePlayers()), (Ids{19, 20, 21}));
  EXPECT_EQ(team->mFieldPlayers[9], striker);
  EXPECT_TRUE(striker);
  // Without the three reserves the team's node has 18 children left: eleven on the pitch and seven
  // on the bench.
  for (const int64_t id : {19, 20, 21}) squad_.erase(id);
  EXPECT_EQ(Load()->node()->ChildCount(), 18);
}

TEST_F(TeamManagerTest, QueriesTellWhoIsTradedAbroadProtectedOrSellable) {
  // The flag belongs to the master row and not to the owned record, so it is cleared for the whole
  // squad before one man gets it.
  for (const auto& owned : squad_.values()) owned->pcData->other_can_sell = 0;
  squad_.at(1)->other_trade = 1;
  squad_.at(2)->other_abroad = 1;
  squad_.at(3)->other_protect = 1;
  squad_.at(4)->pcData->other_can_sell = 1;
  const Ref<Team> team = Load();
  const auto answers = [](const Ref<Player>& player) {
    EXPECT_EQ(TeamManager::IsTrading(player, true), TeamManager::IsTrading(player));
    return std::vector{TeamManager::IsTrading(player), TeamManager::IsStudyingAbroad(player),
                       TeamManager::IsProtect(player), TeamManager::IsCanSell(player)};
  };
  // Slots 0 to 3 answer yes to one question each, their own, and slot 4 to none.
  for (int slot = 0; slot < 5; ++slot)
    EXPECT_EQ(answers(team->GetFieldPlayerData(slot)), (std::vector{slot == 0, slot == 1, slot == 2, slot == 3}));
  EXPECT_EQ(answers(nullptr), std::vector(4, false));
  EXPECT_FALSE(TeamManager::IsTrading(int64_t{999}) || TeamManager::IsStudyingAbroad(int64_t{999}));
}

TEST_F(TeamManagerTest, HelpersTakeTheFirstSeats) {
  const auto helper = std::make_shared<CupHelper>();
  helper->user_footballer = std::make_shared<OwnedFootballerData>(500, 2, OwnedFootballerType::Pc, 300);
  helper->user_footballer->SetupHelper(1);
  Node::Create("Game")->Add<TheGame>()->m_CupHelpers = {helper};
  // The helper takes a seat without adding one: the others move along, and 18, who had the last
  // seat, becomes the first reserve.
  const Ref<Team> team = Load();
  EXPECT_EQ(IdsOf(team->SubstitutePlayers()), (Ids{500, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(IdsOf(team->ReservePlayers()), (Ids{18, 19, 20}));
  EXPECT_EQ(team->GetFriendPlayerNum(), 1);
}

TEST_F(TeamManagerTest, DecksSwitchInPlaceAndEditsStayInTheWorkingCopy) {
  const auto second = deck_->Clone();
  second->deck_num = 2;
  second->main_deck_flag = 0;
  // Uses the same squad in other places: 19 and 15 come into the field, the keepers trade places,
  // and five seats stay empty.
  second->fieldPlayers = {2, 1, 19, 4, 5, 6, 7, 8, 15, 10};
  second->goalKeeper = kBenchKeeper;
  second->subPlayers = {20, kKeeper};
  second->WorkToParam();
  GameStateManager::mTeamData.mValue().push_back(second);
  const Ref<Team> team = Load();
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  EditTeamData& edit = *manager->mEditTeam;
  for (const auto& deck : {second, deck_, second}) {
    edit.ChangeCurrentDeck(deck->deck_num);
    manager->SwitchPlayerTeam();
    EXPECT_TRUE(team->UpdateTeamData());
    EXPECT_EQ(edit.m_CurrentTeamData()->PlayersOnThePitch(), deck->PlayersOnThePitch());
    EXPECT_EQ(edit.m_CurrentTeamData()->subPlayers, deck->subPlayers);
    // Whoever the chosen deck does not seat becomes a reserve, so the team has all 20 whichever
    // deck is shown.
    EXPECT_EQ(team->Players().size(), 20u);
  }

  // The captain moves from slot 4 to slot 0 and keeps his role, so his number, counted from 1,
  // goes from 5 to 1. UpdateTeamData writes that to the working copy, and the stored deck still
  // says 5.
  team->ChangePlayer(team->GetFieldPlayerData(0), team->GetFieldPlayerData(4), true);
  team->UpdateTeamData();
  EXPECT_EQ(edit.m_CurrentTeamData()->role_captain_num, 1);
  EXPECT_EQ(second->role_captain_num, 5);
  edit.ChangeCurrentDeck(1);
  EXPECT_EQ(manager->GetNewMainDeckNum(), 2) << "unsaved edits hold the deck";
  // Footballer 11 keeps goal in the first deck and sits on the bench in the second; both are
  // reported, so a seat on the bench counts as well.
  EXPECT_EQ(TeamManager::CheckStartingMemberPlayer(int64_t{kKeeper}), (std::vector{1, 2}));
}

TEST_F(TeamManagerTest, AnOpponentInTheSameShirtWearsTheAwayKit) {
  Load();
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  const Ref<TheGame> game = Node::Create("Game")->Add<TheGame>();
  // Runs the setup task frame by frame until it ends, for at most 60 frames, and returns the shirt
  // texture of the first field player.
  const auto build = [&](const Ref<Team>& team) {
    const platform::TaskHandle task = manager->StartTask(manager->InitOpposingTeam(game));
    for (int frame = 0; task && frame < 60; ++frame) Step();
    EXPECT_TRUE(team->TeamSetUp && team->IsExistPlayerScript() && team->GetRolePlayerData(Team::TeamRole::Captain));
    return team->GetFieldPlayerData(0)->AvatarCtrl()->mInfomation()->bodyTextureArray;
  };
  // Both opponents would come in the user's own colours: one is built from this very user, the
  // other is the club whose kit he was given.
  const auto from_deck = build(TeamManager::InstantiateOpposingTeam(
      std::make_shared<OpponentData>(user_, deck_, squad_), OpponentType::UserTeam));
  EXPECT_EQ(manager->mOpposingTeam->GetBenchCount(), 7);
  manager->DestroyOpposingTeam();
  const auto from_club = build(TeamManager::InstantiateNPCTeam(NpcClubDataManager::Get(1), 1));
  const PlayerAvatar::BodyPixels home = TeamManager::FastCreateUserUniformTexture(user_->field_uniform_items, true);
  // Compares the addresses of the textures and not their pixels.
  EXPECT_NE(&*home, &*from_deck);
  EXPECT_NE(&*home, &*from_club);

  TeamManager::DestroyManager();
  // The players are looked for one frame after the manager is destroyed, when none may be left.
  Step();
  EXPECT_FALSE(platform::World::Find<Player>());
}

TEST_F(TeamManagerTest, ASingleAvatarShowsTheMasterFootballer) {
  // No team is loaded here: the avatar gets its skills and total from the owned record alone, and
  // its number from the argument.
  const auto avatar = squad_.at(9)->CreateAvatar(Node::Create("Stand"), nullptr, false, 10);
  EXPECT_EQ(avatar->mInfomation()->uniformNumber, 10);
  EXPECT_EQ(avatar->Get<FieldPlayer>()->GetSkillDataIDList()[0], squad_.at(9)->commonData->skill_id1);
  EXPECT_EQ(avatar->Get<FieldPlayer>()->mTotal, squad_.at(9)->GetTotal());
}

}  // namespace
