#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "api/week_total_point_award.h"
#include "core/award_item.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/scene/match_scene.h"
#include "match/scene/result_window_manager.h"
#include "match/session/match_scene_data.h"
#include "model/opponent_data.h"
#include "model/owned_footballer_data.h"
#include "model/team.h"
#include "modes/arena/arena_data_manager.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/pictures_named.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/driver.h"
#include "ui/dialog_kind.h"
#include "ui/dialogs/award_dialog.h"

// The awards after Next: one dialog at a time, each closed before the next, and then the way back to the mode.
class MatchSceneTest : public GameTest {
 protected:
  using SendType = GetItem::SendType;

  MatchSceneTest() {
    InstallSampleContent({});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SignInSampleUser(1);
    scene = Node::Create("Match")->Add<MatchScene>();
  }

  // A finished match of that kind, with a drop (none for NONE) and a union-point gain over the last user record.
  GameResult& Finished(MatchScene::Type type, SendType drop, int pennants = 0) {
    game = Node::Create("TheGame")->Add<TheGame>();
    scene->m_type = type;
    scene->m_dropShown = false;
    scene->m_arenaResultStep = MatchScene::ArenaResultStep::NONE;
    GameResult& result = *game->m_GameResult;
    if (drop != SendType::NONE) {
      result.mDropItem = std::make_shared<GetItem>();
      result.mDropItem->get_result = static_cast<int>(drop);
      result.mDropItem->target_type = 4;
      result.mDropItem->target_value = 11;
      result.mDropItem->cnt = 1;
    }
    auto user = std::make_shared<UserData>(*GameStateManager::mUserData.mValue());
    user->guild_point += pennants;
    GameStateManager::mUserData.mValue(user);
    return result;
  }

  // The message of the award dialog that is open, which is then closed; empty when none is open.
  std::string NextAward() {
    driver.Step(2);
    for (const Ref<AwardDialog>& dialog : platform::World::FindAll<AwardDialog>()) {
      if (dialog->node()->IsBeingDestroyed()) continue;
      const std::string message = dialog->mTitleText;
      dialog->Finish(0);
      driver.Step(2);
      return message;
    }
    return "";
  }
  static std::string Text(const char* key) { return TextDataManager::Change(key); }
  bool Left() const { return !platform::World::Find<TheGame>(); }
  // The screen before a match of that kind, on its own layout.
  static void ShowBefore(const Ref<MatchScene>& shown, MatchScene::Type type) {
    shown->m_type = type;
    shown->m_menuType = MatchScene::MenuType::Before;
    shown->settingMenu();
  }

  // Both clubs' emblems and flags, and the backdrop.
  static std::vector<Ref<Node>> ClubPictures(const Ref<MatchScene>& shown) {
    const auto& common = shown->eCommonData;
    return {common.m_Player.m_Emblem, common.m_Player.m_Flag, common.m_Opponent.m_Emblem, common.m_Opponent.m_Flag,
            shown->eBackground ? shown->eBackground->node() : nullptr};
  }

  harness::Driver driver;
  Ref<MatchScene> scene;
  Ref<TheGame> game;
};

// The result window on its own: what it keeps of the hand-over for the awards after Next.
class ResultWindowTest : public GameTest {
 protected:
  ResultWindowTest() {
    InstallSampleContent({});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SignInSampleUser(1);
    game = Node::Create("TheGame")->Add<TheGame>();
    const Ref<Node> node = Node::Create("Result");
    node->SetActive(false);  // Opened by hand once its score labels are there.
    window = node->Add<ResultWindowManager>();
    window->ePlayerPoint = Node::Create("PlayerPoint")->Add<platform::Text>();
    window->eOpponentPoint = Node::Create("OpponentPoint")->Add<platform::Text>();
  }
  void Open(bool from_statistics) {
    window->bGoStatus = from_statistics;
    window->Open();
    driver.Step(2);
  }
  bool FriendEnabled() const { return window->mFriendEnabled; }

  harness::Driver driver;
  Ref<TheGame> game;
  Ref<ResultWindowManager> window;
};

namespace {

using SendType = GetItem::SendType;
using Type = MatchScene::Type;

TEST_F(MatchSceneTest, TheDropsMessageFollowsWhereItWentAndPennantsAloneReadAsEarned) {
  GameStateManager::mGameMode = GameStateManager::GameMode::FriendlyMatch;
  const std::pair<SendType, const char*> cases[] = {
      {SendType::STOCK_YARD, "MSG_RESULT_D_GETAWARD2"},
      {SendType::PRESENT_BOX_FOR_STOCK_YARD_OVER, "MSG_RESULT_D_GETAWARD3"},
      {SendType::PRESENT_BOX_FOR_DUPLICATION_PLAYER, "MSG_RESULT_D_GETAWARD3"},
      {SendType::PRESENT_BOX_FOR_POSSESSION_ITEM_OVER, "MSG_RESULT_D_GETAWARD3"},
      {SendType::PRESENT_BOX_FOR_BONUS_ITEM, "MSG_RESULT_D_GETAWARD3"},
      {SendType::PLAYER_FRAME, "MSG_RESULT_D_GETAWARD1"},
      {SendType::POSSESSION_ITEM, "MSG_RESULT_D_GETAWARD1"},
  };
  for (const auto& [drop, key] : cases) {
    Finished(Type::FRIENDLY_MATCH, drop);
    scene->GoToDropWindow();
    EXPECT_EQ(NextAward(), Text(key)) << static_cast<int>(drop);
    EXPECT_EQ(NextAward(), "") << "one dialog only";
    EXPECT_TRUE(Left()) << "the match is over once the awards are closed";
  }

  // Pennants without a drop are listed once: the dialog's close leads on, not to the same dialog again.
  Finished(Type::FRIENDLY_MATCH, SendType::NONE, 5);
  scene->GoToDropWindow();
  EXPECT_EQ(NextAward(), Text("MSG_RESULT_D_GETAWARD1"));
  EXPECT_EQ(NextAward(), "");
  EXPECT_TRUE(Left());
}

TEST_F(MatchSceneTest, ARaidShowsItsDropBeforeItsBossAwardsAndUnionItemsComeLast) {
  GameStateManager::mGameMode = GameStateManager::GameMode::Career;
  GameStateManager::mIsCareerMatchType = GameStateManager::CareerMatchType::Raid;
  GameResult& result = Finished(Type::CAREER_RAID, SendType::STOCK_YARD, 3);
  result.mRaidAwards = {AwardItem{4, 12, 2}};
  auto item = std::make_shared<GetItem>();
  item->target_type = 4;
  item->target_value = 13;
  item->cnt = 1;
  MatchSceneData::GetInstance()->mGuildCupGetItems = std::vector{item};

  scene->GoToDropWindow();
  EXPECT_EQ(NextAward(), Text("MSG_RESULT_D_GETAWARD2"));
  EXPECT_EQ(NextAward(), Text("MSG_MATCH_RESULT_T_RAIDAWARD_02"));
  EXPECT_EQ(NextAward(), Text("MSG_RESULT_D_GETAWARD1"));
  EXPECT_FALSE(MatchSceneData::GetInstance()->mGuildCupGetItems);
  EXPECT_EQ(NextAward(), "");
  EXPECT_TRUE(Left());
  GameStateManager::mIsCareerMatchType = GameStateManager::CareerMatchType::Official;
}

TEST_F(MatchSceneTest, AnArenaMatchShowsItsPlayAwardsOnlyWhereItsKindGivesThem) {
  GameStateManager::mGameMode = GameStateManager::GameMode::Arena;
  using ArenaType = GameStateManager::ArenaMatchType;
  // No arena class is known, so a league match skips its points and goes on to the awards.
  Arena::ArenaDataManager::Instance()->mResponseArenaInfo.reset();
  const std::pair<ArenaType, bool> cases[] = {{ArenaType::League, true},
                                              {ArenaType::Ranking, true},
                                              {ArenaType::Practice, false},
                                              {ArenaType::Promotion, false}};
  // The way back into the arena asks for the tables' versions and the arena's state; a refusal that only tells ends it
  // there.
  PreparedReplies replies;
  for (const auto& [kind, awarded] : cases) {
    replies.Add(R"({"versions": []})");
    replies.AddStatus(Network::StatusCode::ARENA_RANKING_MATCH_EXPIRED);
    GameStateManager::mArenaMatchType = kind;
    GameResult& result = Finished(Type::ARENA_LEAGUE, SendType::NONE);
    result.playerTeamScore = 0;
    result.opposingTeamScore = 1;  // A lost promotion match plays no promotion.
    MatchSceneData::GetInstance()->mArenaResultPlayAward =
        std::vector{std::make_shared<AwardItem>(AwardItem{4, 11, 1})};
    scene->GoToDropWindow();
    EXPECT_EQ(NextAward(), awarded ? Text("MSG_RESULT_D_GETAWARD1") : "") << static_cast<int>(kind);
    EXPECT_EQ(NextAward(), "");
    EXPECT_TRUE(Left()) << static_cast<int>(kind);
    WaitForTransport();
    driver.Step(2);
    WaitForTransport();
    for (const Ref<Dialog>& dialog : platform::World::FindAll<Dialog>())
      if (dialog->CallType() == DialogKind::Error) dialog->Finish(0);
    driver.Step(2);
  }
  GameStateManager::mArenaMatchType = ArenaType::None;
}

TEST_F(MatchSceneTest, WithoutAMatchThereAreNoAwards) {
  GameStateManager::mGameMode = GameStateManager::GameMode::FriendlyMatch;
  Finished(Type::FRIENDLY_MATCH, SendType::STOCK_YARD);
  game->node()->DestroyNow();
  scene->GoToDropWindow();
  EXPECT_EQ(NextAward(), "");
}

TEST_F(ResultWindowTest, ComingBackFromTheStatisticsKeepsTheUnionCupItemsForTheAwards) {
  MatchSceneData& data = *MatchSceneData::GetInstance();
  const auto hand_over = [&data] {
    data.mGuildCupGetItems = std::vector{std::make_shared<GetItem>()};
    data.mGuildCupWeekTotalPointAwards = std::vector{std::make_shared<WeekTotalPointAward>()};
  };
  GameStateManager::mGameMode = GameStateManager::GameMode::Guild;
  hand_over();
  Open(true);
  EXPECT_TRUE(data.mGuildCupGetItems);
  EXPECT_TRUE(data.mGuildCupWeekTotalPointAwards);

  // A first opening that reports no level-ups and shows no campaign items lets them go, as the mode has none.
  GameStateManager::mGameMode = GameStateManager::GameMode::FriendlyMatch;
  hand_over();
  Open(false);
  EXPECT_FALSE(data.mGuildCupGetItems);
  EXPECT_FALSE(data.mGuildCupWeekTotalPointAwards);
}

// An arena computer club plays as another club's eleven, yet a friend request cannot reach it: only a real club's
// result offers one.
TEST_F(ResultWindowTest, AnArenaComputerClubOffersNoFriendRequest) {
  GameStateManager::mGameMode = GameStateManager::GameMode::Arena;
  GameStateManager::mArenaMatchType = GameStateManager::ArenaMatchType::League;
  const Ref<Team> opposing = Node::Create("Opposing")->Add<Team>();
  opposing->SetSource(std::make_shared<OpponentData>(), OpponentType::UserTeam);
  game->m_OpposingTeam = opposing;
  for (const OwnedFootballerType kind : {OwnedFootballerType::Npc, OwnedFootballerType::Pc}) {
    auto footballer = std::make_shared<OwnedFootballerData>();
    footballer->footballer_type = kind;
    auto opponent = std::make_shared<Opponent>();
    opponent->other_user = std::make_shared<OtherUser>();
    opponent->user_team = std::make_shared<TeamData>();
    opponent->user_footballers = {footballer};
    Arena::ArenaDataManager::Instance()->SetOpponent(opponent);
    Open(false);
    EXPECT_EQ(FriendEnabled(), kind == OwnedFootballerType::Pc) << static_cast<int>(kind);
  }
  Arena::ArenaDataManager::Instance()->SetOpponent(nullptr);
  GameStateManager::mArenaMatchType = GameStateManager::ArenaMatchType::None;
}

// Before a league match the points stand where the record below them starts: no empty union title pushes them on.
TEST_F(MatchSceneTest, ALeagueMatchsPointsLineUpWithTheRecordUnderThem) {
  scene->node()->Destroy();
  driver.Step(1);
  const Ref<MatchScene> shown = platform::Instantiate("Scenes/Match")->Get<MatchScene>();
  ASSERT_TRUE(shown);
  driver.Step(2);
  MatchSceneData::MatchResult& standing = *MatchSceneData::GetInstance()->m_PlayerMatchData->m_Result;
  standing = {.m_Rank = 1, .m_Point = 3, .m_Win = 1};
  shown->node()->SetActive(true);
  ShowBefore(shown, MatchScene::Type::CAREER_OFFICIAL);
  driver.Step(2);
  const auto left = [&](const char* name) { return platform::ScreenRect(*shown->node()->FindDeep(name)).x; };
  EXPECT_EQ(left("PPoint"), left("PScore"));
  EXPECT_EQ(left("OPoint"), left("OScore"));
  standing = {};
}

// A cup match shows both clubs' standings in the phase: the club's from its cup standing, which the save of the match
// brings up to date, and the opponent's as the draw reported it.
TEST_F(MatchSceneTest, ACupMatchShowsBothClubsStandingsInThePhase) {
  scene->node()->Destroy();
  driver.Step(1);
  const Ref<MatchScene> shown = platform::Instantiate("Scenes/Match")->Get<MatchScene>();
  ASSERT_TRUE(shown);
  driver.Step(2);
  const auto& cup = GameStateManager::mCurrentCupData;
  const auto kept_mode = GameStateManager::mGameMode;
  GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
  auto standing = std::make_shared<CupResult>();
  standing->cup_type = static_cast<int>(CUP_TYPE::CHALLENGE_CUP);
  standing->phase_1_ranking = 3;
  standing->phase_1_win = 2;
  standing->phase_1_draw = 1;
  standing->phase_1_lose = 0;
  standing->phase_1_point = 7;
  cup->mCurrentResult = standing;
  cup->mOpponentResult = std::make_shared<OtherResult>(5, 1, 0, 2, -3);
  shown->node()->SetActive(true);
  ShowBefore(shown, MatchScene::Type::CUP);
  shown->RefreshStandings();
  driver.Step(2);
  const auto text = [&](const char* name) {
    const auto node = shown->node()->FindDeep(name);
    const auto label = node ? node->Get<platform::Text>() : nullptr;
    return label ? label->text() : std::string("(none)");
  };
  EXPECT_EQ(text("PPoint"), "7 pts");
  EXPECT_EQ(text("PScore"), "2 W · 1 D · 0 L");
  EXPECT_EQ(text("OPoint"), "3 pts");
  EXPECT_EQ(text("OScore"), "1 W · 0 D · 2 L");
  cup->mCurrentResult = std::make_shared<CupResult>();
  cup->mOpponentResult = nullptr;
  GameStateManager::mGameMode = kept_mode;
}

// Before its init the match screen names every picture that its init and its enabling set: both clubs' emblems and
// flags and its backdrop, the arena's its own, so that the switch to it has them decoded while the screen left fades
// out and not behind the black after that fade.
TEST_F(MatchSceneTest, BeforeItsInitTheScreenNamesEveryPictureThatItSets) {
  scene->node()->Destroy();
  driver.Step(1);
  const auto kept_mode = GameStateManager::mGameMode;
  auto rival = std::make_shared<UserData>(*GameStateManager::mUserData.mValue());
  for (const auto& nation : NationalityDataManager::AllData())
    if (nation->id != rival->nationality_id) rival->nationality_id = nation->id;
  MatchSceneData::GetInstance()->m_FriendlyMatchOpponentData = std::make_shared<OpponentData>();
  MatchSceneData::GetInstance()->m_FriendlyMatchOpponentData->user = rival;
  for (const auto mode : {GameStateManager::GameMode::FriendlyMatch, GameStateManager::GameMode::Arena}) {
    GameStateManager::mGameMode = mode;
    const Ref<MatchScene> shown = platform::Instantiate("Scenes/Match")->Get<MatchScene>();
    ASSERT_TRUE(shown);
    driver.Step(2);
    const std::set<const platform::Texture*> before = PicturesUnder(shown->node());
    const std::vector<std::shared_ptr<platform::Texture>> named = shown->PicturesItWillShow();
    shown->init();
    shown->node()->SetActive(true);
    EXPECT_THAT(SetAndNotNamed(shown->node(), before, named), testing::IsEmpty())
        << "set and not named, in mode " << static_cast<int>(mode);
    for (const Ref<Node>& part : ClubPictures(shown)) {
      ASSERT_TRUE(part);
      EXPECT_TRUE(IsNamed(named, PicturesUnder(part).empty() ? nullptr : *PicturesUnder(part).begin()))
          << part->name << " in mode " << static_cast<int>(mode);
    }
    shown->exit();
    shown->node()->SetActive(false);
    shown->node()->Destroy();
    driver.Step(1);
  }
  MatchSceneData::GetInstance()->m_FriendlyMatchOpponentData = nullptr;
  GameStateManager::mGameMode = kept_mode;
}

}  // namespace

// After the match both clubs' scorer boxes are the same height, so "No goals" stands level on both sides.
TEST_F(MatchSceneTest, BothScorerBoxesOfTheResultEndAtOneHeight) {
  scene->node()->Destroy();
  driver.Step(1);
  const Ref<MatchScene> shown = platform::Instantiate("Scenes/Match")->Get<MatchScene>();
  ASSERT_TRUE(shown);
  shown->node()->SetActive(true);
  const Ref<Node> result = shown->node()->FindDeep("ResultWindow");
  ASSERT_TRUE(result);
  for (Ref<Node> node = result; node && node != shown->node(); node = node->parent()) node->SetActive(true);
  driver.Step(2);
  const auto box = [&](const char* name) { return platform::ScreenRect(*shown->node()->FindDeep(name)->parent()); };
  EXPECT_EQ(box("PlayerNoGoal").y, box("OpponentNoGoal").y);
  EXPECT_EQ(box("PlayerNoGoal").height, box("OpponentNoGoal").height);
}
