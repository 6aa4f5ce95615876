// The ceremony that closes a union cup, opened over prepared results: which places open with the victory ceremony,
// what the board shows, the order of the rewards that the taps bring, and the way out, which is taken once.
#include "union/cup/union_cup_reward.h"

#include <gtest/gtest.h>

#include <string>

#include "api/status_code.h"
#include "api/union_cup_records.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/championship_controller.h"
#include "platform/base/enum.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/driver.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/guild.h"

namespace {

using harness::Target;
using platform::World;
using SceneName = SceneChanger::SceneName;
using State = UnionCupReward::STATE;
using Panel = UnionCupReward::LAST_RANK_STATE;

class UnionCupRewardTest : public GameTest {
 protected:
  UnionCupRewardTest() {
    InstallSampleContent({"item", "emblem", "language"});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SignInSampleUser(1);
    MenuCommon::Instance();
    auto guild = std::make_shared<Guild>();
    guild->guild_id = 7;
    guild->guild_name = "Northern Lights";
    messenger().mGuild = guild;
    messenger().mStatusCode = Network::StatusCode::SUCCESS;
    messenger().mCurrentGuildCupScheduleId.reset();
  }

  UnionCup::Messanger& messenger() { return *UnionCupDataManager::GetInstance()->mMessanger; }

  // A result of the schedule whose row names the cup, for the union ranked `ranked_guild_id`.
  std::shared_ptr<FinishedGuildCupResult> Result(int rank, int ranked_guild_id = 7) {
    auto result = std::make_shared<FinishedGuildCupResult>();
    result->guild_cup_schedule_id = GuildCupSchedulesDataManager::AllData().front()->id;
    result->ranking_guild_id = ranked_guild_id;
    result->guild_ranking = rank;
    result->in_guild_ranking = 2;
    return result;
  }

  void Present(std::shared_ptr<FinishedGuildCupResult> result) {
    messenger().mFinishedGuildCupResult = std::move(result);
    const auto changer = SceneChanger::Instance();
    ASSERT_TRUE(changer->SceneLoad(SceneName::UNION_CUP_REWARD));
    ASSERT_TRUE(driver.StepUntil([&] { return changer->IsLoaded(SceneName::UNION_CUP_REWARD); }, 5));
    changer->SceneSetActive(SceneName::UNION_CUP_REWARD, true);
    driver.Step(2);
  }

  static Ref<UnionCupReward> Scene() { return World::Find<UnionCupReward>(); }
  bool WaitFor(Panel state) {
    return driver.StepUntil([&] { return Scene() && Scene()->LastRankState() == state; }, 5);
  }
  // A node by its name, or by a path from the first node of that name.
  static std::string Shown(const std::string& path) {
    const size_t slash = path.find('/');
    Ref<Node> node = Scene()->node()->FindDeep(path.substr(0, slash));
    if (node && slash != std::string::npos) node = node->Find(path.substr(slash + 1));
    if (!node || !node->active()) return "(hidden)";
    const auto text = node->Get<platform::Text>();
    return text ? text->text() : "(shown)";
  }
  // The board fades and the scene is gone.
  bool Left() {
    return driver.StepUntil([] { return !SceneChanger::Instance()->IsLoaded(SceneName::UNION_CUP_REWARD); }, 3);
  }
  void Tap() {
    driver.Tap(Target::Path("LastRank/Tap"));
    driver.Step(2);
  }

  harness::Driver driver;
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
};

// One union prize (and a missing one, passed over), no individual awards and two participation awards.
TEST_F(UnionCupRewardTest, AUnionLeftSeesTheBoardAloneAndEachRewardInTurnThenLeavesOnce) {
  auto result = Result(2, 9);
  result->guild_award_items = {nullptr, std::make_shared<AwardGuildItem>(AwardGuildItem{1, 2})};
  result->join_award_items = {std::make_shared<AwardItem>(AwardItem{2, 4, 20}),
                              std::make_shared<AwardItem>(AwardItem{2, 2, 5})};
  messenger().mStatusCode = Network::StatusCode::GUILD_NOT_BELONG;
  Present(result);
  ASSERT_TRUE(Scene());
  EXPECT_NE(Scene()->NowState(), State::CHAMPIONSHIP) << "no victory ceremony for a union the user has left";
  EXPECT_FALSE(SceneChanger::Instance()->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER));
  ASSERT_TRUE(WaitFor(Panel::WAIT));
  EXPECT_EQ(Shown("Union"), "(hidden)") << "the union's line is for its members";
  EXPECT_EQ(Shown("RankNum"), "(hidden)");
  EXPECT_EQ(Shown("ImageRank"), "(shown)");
  EXPECT_EQ(Shown("InUnion"), TextDataManager::Change("MSG_GUILDCUP_T_GUILDMEMBERRANK") + "2nd");
  EXPECT_EQ(Shown("Kamifubuki"), "(shown)");
  EXPECT_NE(Shown("TapHint"), "(hidden)") << "the board alone says that a tap goes on";

  // Her lines show her one cue, the next-page mark, in the board's hint's place.
  Tap();
  EXPECT_EQ(Scene()->LastRankState(), Panel::COMMENT);
  EXPECT_NE(Shown("Secretary_Window/Text").find("2nd"), std::string::npos) << Shown("Secretary_Window/Text");
  EXPECT_EQ(Shown("Secretary_Window/ButtonDown"), "(shown)");
  EXPECT_EQ(Shown("TapHint"), "(hidden)");
  Tap();
  EXPECT_EQ(Scene()->LastRankState(), Panel::GET);
  EXPECT_EQ(Shown("Secretary_Window/ButtonDown"), "(shown)");
  // The union's placing prize, the player's own and the join prize share one line: it names the cup, where it
  // credited every prize to the week's points, which only reach their own week-total awards.
  EXPECT_EQ(Shown("Secretary_Window/ItemText"), "The union cup has earned us Union Crest ×2!");
  EXPECT_EQ(Shown("Secretary_Window/Text"), "(hidden)");
  Tap();
  EXPECT_EQ(Shown("Secretary_Window/ItemText"), "The union cup has earned us Medals ×20!");
  EXPECT_EQ(Shown("ItemFrame/Count"), "×20");
  Tap();
  EXPECT_NE(Shown("Secretary_Window/ItemText").find("×5"), std::string::npos);

  // The last tap leaves; the taps and back keys after it find the way out under way.
  const Ref<UnionCupReward> scene = Scene();
  for (int tap = 0; tap < 3; ++tap) scene->ClickLastResultButton();
  EXPECT_EQ(scene->LastRankState(), Panel::MAX);
  driver.Back();
  EXPECT_TRUE(Left());
  EXPECT_TRUE(dialogs->IsExistDialogAll()) << "the way out tells that the user is in no union";
}

TEST_F(UnionCupRewardTest, APlaceOffThePodiumWithoutPraiseGoesFromTheBoardStraightToTheFirstReward) {
  auto result = Result(5);
  result->individual_award_items = {std::make_shared<AwardItem>(AwardItem{2, 2, 30}), nullptr,
                                    std::make_shared<AwardItem>(AwardItem{2, 2, 10})};
  Present(result);
  ASSERT_TRUE(WaitFor(Panel::WAIT));
  EXPECT_FALSE(SceneChanger::Instance()->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER));
  EXPECT_EQ(Shown("RankNum"), "5");
  EXPECT_EQ(Shown("RankSuffix"), "th");
  EXPECT_EQ(Shown("Rank"), "(hidden)");
  EXPECT_EQ(Shown("Kamifubuki"), "(hidden)") << "no confetti below the podium";
  EXPECT_EQ(Shown("UnionName"), "Northern Lights");

  ASSERT_EQ(GuildCupPraiseTextsDataManager::GetRankData(5), nullptr);
  Tap();
  EXPECT_EQ(Scene()->LastRankState(), Panel::GET);
  EXPECT_NE(Shown("Secretary_Window/ItemText").find("×30"), std::string::npos);
  // A missing award ends the rewards there.
  Tap();
  EXPECT_TRUE(Left());
}

TEST_F(UnionCupRewardTest, APodiumPlaceOfTheUnionOpensWithTheVictoryCeremonyAndTheBoardFollowsItsEnd) {
  UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::UNION;
  Present(Result(1));
  ASSERT_TRUE(driver.StepUntil([&] { return Scene()->NowState() == State::CHAMPIONSHIP; }, 10));
  EXPECT_EQ(Scene()->ChampionshipState(), UnionCupReward::CHAMPIONSHIP_STATE::START);
  EXPECT_EQ(Shown("LastRank"), "(hidden)");
  ASSERT_TRUE(
      driver.StepUntil([&] { return SceneChanger::Instance()->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER); }, 10));
  ASSERT_TRUE(driver.StepUntil([&] { return World::Find<ChampionshipController>() != nullptr; }, 10));
  driver.Step(2);
  const Ref<ChampionshipController> ceremony = World::Find<ChampionshipController>();
  EXPECT_EQ(ceremony->Part(), ChampionshipController::PART::A) << "the trophy part is the winners'";
  EXPECT_EQ(ceremony->Ranking(), 1);
  EXPECT_EQ(ceremony->StadiumId(), UnionCupReward::STADIUM_ID);

  Scene()->ChampionshipEndCallback();
  ASSERT_TRUE(WaitFor(Panel::WAIT));
  EXPECT_FALSE(SceneChanger::Instance()->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER));
  EXPECT_EQ(MenuCommon::Instance()->GetMenuType(), MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  EXPECT_FALSE(Fader::Instance()->IsFade());
  EXPECT_EQ(Shown("ImageRank"), "(shown)");
  EXPECT_EQ(Shown("Kamifubuki"), "(shown)");
  EXPECT_EQ(Shown("UnionName"), "Northern Lights");
  UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
}

// A ceremony scene that holds no controller would never call back: the board comes in its place, in view.
TEST_F(UnionCupRewardTest, ACeremonyWithoutItsControllerGoesOnToTheBoard) {
  const auto changer = SceneChanger::Instance();
  ASSERT_TRUE(changer->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER));
  ASSERT_TRUE(driver.StepUntil([&] { return changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER); }, 10));
  changer->GetScene(SceneName::CHAMPIONSHIP_CONTROLLER)->Get<ChampionshipController>()->RemoveNow();
  Present(Result(3));
  ASSERT_TRUE(WaitFor(Panel::WAIT));
  EXPECT_EQ(Scene()->ChampionshipState(), UnionCupReward::CHAMPIONSHIP_STATE::MAX);
  EXPECT_FALSE(Fader::Instance()->IsFade());
  EXPECT_EQ(Shown("ImageRank"), "(shown)");
}

// Over a screen without the menu, such as the log-in bonus, the victory ceremony is passed over and the board comes.
TEST_F(UnionCupRewardTest, WithoutTheMenuAPodiumPlaceGoesStraightToTheBoard) {
  MenuCommon::Instance()->node()->DestroyNow();
  ASSERT_FALSE(MenuCommon::IsInstance());
  Present(Result(2));
  ASSERT_TRUE(WaitFor(Panel::WAIT));
  EXPECT_FALSE(SceneChanger::Instance()->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER));
  EXPECT_FALSE(Fader::Instance()->IsFade());
  EXPECT_EQ(Shown("UnionName"), "Northern Lights");
}

// Entered from the spent log-in bonus, a refusal of the way in or of the way out of the ceremony leads home on its OK;
// anywhere else the refusal is told and the screen stays. A club that has left its union is told on the way out with
// the common error of that status.
struct Refusal {
  bool from_bonus;
  bool way_out;
  Network::StatusCode status;
};

class UnionCupRefusalTest : public UnionCupRewardTest, public testing::WithParamInterface<Refusal> {};

TEST_P(UnionCupRefusalTest, LeadsHomeOnItsOkOnlyFromTheLogInBonus) {
  const Refusal refusal = GetParam();
  const auto changer = SceneChanger::Instance();
  const Ref<UnionCupDataManager> cup = UnionCupDataManager::GetInstance();
  const SceneName from = refusal.from_bonus ? SceneName::LOGIN_BONUS : SceneName::UNION_CUP_USER_MENU;
  ASSERT_TRUE(changer->SceneChange(from, true));
  FinishSwitch();
  // The log-in bonus that has handed over to the union cup shows nothing more and goes nowhere of its own.
  if (refusal.from_bonus) changer->SceneSetActive(from, false);
  driver.Step(2);
  ASSERT_EQ(changer->GetNowScene(), from);
  ASSERT_FALSE(changer->IsSceneChanging());
  cup->mUnionCupTopMenuFromScene = SceneName::TOP;
  const bool not_in_union = refusal.status == Network::StatusCode::GUILD_NOT_BELONG;
  std::string told =
      TextDataManager::Change(not_in_union ? "MSG_GUILDCUP_D_GUILDCUPBEFORE1" : "MSG_GUILDCUP_D_GUILDCUPBEFORE4");
  if (refusal.way_out) {
    messenger().mStatusCode = refusal.status;
    Present(Result(5));
    ASSERT_TRUE(WaitFor(Panel::WAIT));
    Scene()->ClickLastResultButton();
    ASSERT_TRUE(Left());
    if (not_in_union) told = Utility::StringFormat(TextDataManager::Change("MSG_ERROR_33"), "54");
  } else {
    PreparedReplies replies;
    replies.Add(R"({"versions": []})");
    replies.AddStatus(refusal.status);
    cup->GoToUnionCupSceneFromMenu();
    WaitForTransport();
    ASSERT_EQ(replies.sent.size(), 2u);
    EXPECT_EQ(replies.sent[1].path, "get_guild_cup_info");
  }
  driver.Step(2);
  EXPECT_EQ(DialogText(), told);
  EXPECT_FALSE(changer->IsSceneChanging()) << "the refusal is told first";
  AnswerDialog();
  driver.Step(2);
  // The home screen's own requests are not this test's: it ends as the change to it begins.
  EXPECT_EQ(changer->IsSceneChanging(), refusal.from_bonus);
}

INSTANTIATE_TEST_SUITE_P(WaysInAndOut, UnionCupRefusalTest,
                         testing::Values(Refusal{true, false, Network::StatusCode::GUILD_NOT_BELONG},
                                         Refusal{true, false, Network::StatusCode::GUILD_CUP_NOT_JOIN},
                                         Refusal{true, true, Network::StatusCode::GUILD_NOT_BELONG},
                                         Refusal{true, true, Network::StatusCode::GUILD_CUP_NOT_JOIN},
                                         Refusal{false, false, Network::StatusCode::GUILD_NOT_BELONG},
                                         Refusal{false, true, Network::StatusCode::GUILD_CUP_NOT_JOIN}));

}  // namespace
