#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/union_cup_records.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/driver.h"
#include "ui/controls/lock_base.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/cup/union_cup_history.h"
#include "union/cup/union_cup_ranking.h"
#include "union/cup/union_cup_ranking_view.h"
#include "union/cup/union_cup_scenes.h"
#include "union/cup/union_cup_situation.h"
#include "union/guild.h"
#include "union/union_messenger.h"
#include "union/union_scene.h"

namespace {

using UnionCup::UnionCupSituation;

constexpr int kOwnGuild = 7;

std::string Text(const char* key) { return TextDataManager::Change(key); }

std::shared_ptr<Guild> MakeGuild(int id, const std::string& name) {
  auto guild = std::make_shared<Guild>();
  guild->guild_id = id;
  guild->guild_name = name;
  guild->master_club_name = name + " Leader";
  guild->master_short_club_name = "LDR";
  guild->nationality_id = 1;
  return guild;
}

std::shared_ptr<GuildCupMember> Member(std::optional<int> rank, const std::string& club, std::optional<int> best) {
  auto member = std::make_shared<GuildCupMember>();
  member->user = std::make_shared<OtherUser>();
  member->user->club_name = club;
  member->user->short_club_name = club.substr(0, 3);
  member->in_guild_ranking = rank;
  member->week_max_point = best;
  return member;
}

std::shared_ptr<GuildCupResult> Result(std::optional<int> rank, std::optional<int> total) {
  auto result = std::make_shared<GuildCupResult>();
  result->guild_ranking = rank;
  result->total_guild_get_point = total;
  return result;
}

bool Shown(const Ref<Node>& node) { return node && node->IsActiveInTree(); }
bool Shown(const Ref<platform::Text>& text) { return text && text->node()->IsActiveInTree(); }

class UnionCupStandingsTest : public GameTest {
 protected:
  UnionCupStandingsTest() {
    InstallSampleContent({"emblem_guild"});
    SignInSampleUser(1);
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::mUserData.mValue()->guild_id = kOwnGuild;
    canvas = platform::BuildTemplate("<canvas/>", "test.xml")->Clone();
    canvas->SetActive(true);
    cup->mMessanger = std::make_shared<UnionCup::Messanger>();
  }
  ~UnionCupStandingsTest() override { UnionClient::UnionMessenger::DestroyInstance(); }

  Ref<UnionCupSituation> Situation() {
    const Ref<Node> view = platform::Instantiate("Scene/UnionCup/UnionCupSituation", canvas);
    view->FillParent();
    driver.Step(1);
    return view->Get<UnionCupSituation>();
  }
  // The member rows that the list shows, in order.
  static std::vector<std::string> Rows(const Ref<UnionCupSituation>& situation) {
    std::vector<std::string> rows;
    for (const auto& panel :
         situation->eUnionCupSituationRanking->eLayout->GetAllInChildren<UnionCup::UnionCupMemberPanel>())
      rows.push_back(panel->eRankingText->node()->IsActiveInTree()
                         ? panel->eRankingText->text() + " " + panel->eClubNameText->text()
                         : panel->eClubNameText->text());
    return rows;
  }

  harness::Driver driver;
  Ref<Node> canvas;
  const Ref<UnionCupDataManager> cup = UnionCupDataManager::GetInstance();
};

// The record: the rank's number beside its icon from 4 on, the split of the total, the participation mark from the
// threshold on, and the owner's buttons only for the user's own union with an owner.
TEST_F(UnionCupStandingsTest, TheRecordShowsTheRankThePointsAndTheOwnersButtons) {
  const auto schedule = GuildCupSchedulesDataManager::Get(3);
  ASSERT_TRUE(schedule);
  const int threshold = schedule->condition_join_award;
  const Ref<UnionCupSituation> situation = Situation();
  const auto& score = situation->eUnionCupSituationScore;
  const auto own = MakeGuild(kOwnGuild, "Harbour Union");
  struct Case {
    std::optional<int> rank, total;
    bool rank_number, mark;
  };
  for (const Case& c :
       {Case{2, threshold - 1, false, false}, Case{12, threshold, true, true}, Case{3, std::nullopt, false, false}}) {
    auto result = Result(c.rank, c.total);
    result->guild_cup_members = {Member(1, "Ashby Town", 40), Member(2, "Brook FC", 25)};
    const Ref<UnionClient::UnionCupHistory> no_history;
    situation->Init(no_history, own, 3, result);
    EXPECT_TRUE(Shown(score->eRecoad));
    EXPECT_EQ(Shown(score->eRankingText), c.rank_number) << *c.rank;
    if (c.rank_number) EXPECT_EQ(score->eRankingText->text(), "12th");
    EXPECT_EQ(score->mRank(), *c.rank);
    EXPECT_EQ(Shown(score->eClearTelopImage), c.mark) << c.total.value_or(-1);
    const int total = c.total.value_or(0);
    EXPECT_EQ(score->eTotalPointDetailText->text(),
              Utility::StringFormat(Text("MSG_GUILD_T_GUILDCUPPOINT_DETAIL"), 65, total - 65));
  }
  EXPECT_EQ(situation->eUnionCupSituationInfo->eGuildNameText->text(), "Harbour Union");

  // The user's own union with an owner, another union, and any union without an owner.
  situation->Init(Ref<UnionClient::UnionCupHistory>(), own, 3, Result(1, 10));
  EXPECT_TRUE(Shown(score->eUnionRankingButton.button));
  EXPECT_TRUE(Shown(score->eCupInfoButton.button));
  situation->Init(Ref<UnionClient::UnionCupHistory>(), MakeGuild(9, "Red Quarter"), 3, Result(1, 10));
  EXPECT_FALSE(Shown(score->eUnionRankingButton.button));
  situation->Init(own, 3, Result(1, 10));
  EXPECT_FALSE(Shown(score->eUnionRankingButton.button));
  EXPECT_FALSE(Shown(score->eCupInfoButton.button));

  // Without a result: the form without record.
  situation->Init(own, 3, nullptr);
  EXPECT_FALSE(Shown(score->eRecoad));
  EXPECT_TRUE(Shown(score->eNotRecoadText));
  EXPECT_FALSE(Shown(score->eClearTelopImage));
}

// Members with a rank are listed by it, a rank of 0 among them with its number; those without one get no row, and the
// result's own list is put in that order.
TEST_F(UnionCupStandingsTest, TheMembersAreListedByTheirRankInTheUnion) {
  const Ref<UnionCupSituation> situation = Situation();
  auto result = Result(1, 300);
  result->guild_cup_members = {Member(3, "Cole", 30), Member(std::nullopt, "Dale", 90), Member(1, "Ashby", 50),
                               Member(0, "Eden", 5),  Member(2, "Brook", 40),           nullptr};
  situation->Init(MakeGuild(9, "Red Quarter"), 3, result);
  driver.Step(1);
  EXPECT_EQ(Rows(situation), (std::vector<std::string>{"Ashby", "Brook", "Cole", "0th Eden"}));
  EXPECT_EQ(result->guild_cup_members[0]->user->club_name, "Ashby");
  EXPECT_EQ(result->guild_cup_members[3]->user->club_name, "Dale");
  EXPECT_FALSE(Shown(situation->eUnionCupSituationRanking->eNotRecoadText));

  // Nobody ranked: the empty line of another union's or a past cup's standing, and the top menu's own.
  result->guild_cup_members = {Member(std::nullopt, "Dale", 90)};
  situation->Init(MakeGuild(9, "Red Quarter"), 3, result);
  EXPECT_TRUE(Rows(situation).empty());
  EXPECT_EQ(situation->eUnionCupSituationRanking->eNotRecoadText->text(), Text("MSG_GUILD_T_NO_JOIN_GAME"));
  const Ref<Node> top = Node::Create("TopMenu");
  situation->Init(top->Add<UnionCup::GuildCupTopMenuScene>(), MakeGuild(kOwnGuild, "Harbour Union"), 3, result);
  EXPECT_EQ(situation->eUnionCupSituationRanking->eNotRecoadText->text(), Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));
}

// The ranking: a row for each union in the server's order, the user's own in its own look, the number beside the icon
// from 4 on, an entry without its union left out; a short list fills the view without scrolling, a long one scrolls
// with its bar. A row opens its union's standing over the ranking, or says that the union is gone.
TEST_F(UnionCupStandingsTest, TheRankingListsTheUnionsAndScrollsOnlyWhenLong) {
  auto& messenger = *cup->mMessanger;
  const auto row = [](int rank, std::shared_ptr<Guild> guild) {
    auto ranking = std::make_shared<GuildRanking>();
    ranking->ranking = rank;
    ranking->guild = std::move(guild);
    ranking->total_guild_get_point = 1000 - rank;
    return ranking;
  };
  messenger.mGuildRankings = {
      {row(3, MakeGuild(9, "Red Quarter")), row(4, MakeGuild(kOwnGuild, "Harbour Union")), row(5, nullptr)}};
  messenger.mRankingGuildCupScheduleId = 3;
  const Ref<Node> view = platform::Instantiate(UnionCup::UnionCupRanking::kTemplate, canvas);
  const auto ranking = view->Get<UnionCup::UnionCupRanking>();
  bool back = false;
  ranking->Init([&back] { back = true; }, true);
  driver.Step(2);
  EXPECT_EQ(ranking->eTelopText->text(), GuildCupSchedulesDataManager::Get(3)->name);
  const auto& list = ranking->eRankingListUnion;
  const auto panels = list->eLayout->GetAllInChildren<UnionCup::UnionRankPanel>();
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_FALSE(Shown(panels[0]->eRankText));
  EXPECT_TRUE(Shown(panels[1]->eRankText));
  EXPECT_EQ(panels[1]->eRankText->text(), "4th");
  EXPECT_TRUE(panels[1]->node()->name.starts_with(list->eMyGuildRankPanel->name));
  EXPECT_TRUE(panels[0]->node()->name.starts_with(list->eGuildRankPanel->name));
  EXPECT_FALSE(list->eScrollRect->vertical);
  EXPECT_FALSE(Shown(list->eScrollbar));

  // A union that is gone: its notice, and the row can be tapped again; a union found opens its standing.
  {
    PreparedReplies replies;
    replies.AddStatus(Network::StatusCode::GUILD_NOT_FOUND);
    panels[0]->ClickProfile();
    driver.Step(4);
    EXPECT_EQ(DialogText(), Text("MSG_GUILDCUP_D_UNIONNOTFOUND"));
    AnswerDialog();
    driver.Step(2);
    replies.Add(R"({"guild_cup_result": {"master_user_id": 1, "master_club_name": "", "master_short_club_name": "",
        "master_nationality_id": 1, "participants": 0, "guild_ranking": 3, "total_guild_get_point": 997,
        "guild_cup_members": []}})");
    panels[0]->ClickProfile();
    driver.Step(4);
    ASSERT_EQ(replies.sent.size(), 2u);
    EXPECT_EQ(replies.sent[1].body["guild_id"].AsInt(), 9);
    EXPECT_EQ(replies.sent[1].body["guild_cup_schedule_id"].AsInt(), 3);
    const auto other = canvas->GetInChildren<UnionCup::OtherUnionInfo>();
    ASSERT_TRUE(other);
    EXPECT_FALSE(view->IsActiveInTree());
    const auto standing = other->node()->GetInChildren<UnionCupSituation>();
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->eUnionCupSituationInfo->eGuildNameText->text(), "Red Quarter");
    EXPECT_FALSE(Shown(standing->eUnionCupSituationScore->eUnionRankingButton.button));
    other->BackToScene();
    driver.Step(1);
    EXPECT_TRUE(view->IsActiveInTree());
    EXPECT_FALSE(canvas->GetInChildren<UnionCup::OtherUnionInfo>(platform::Include::Inactive));
  }

  // Twenty rows of 100.6 with gaps of 10.9 are 20 x 100 + 21 x 10 high, and scroll.
  auto grid = list->eLayout->Get<platform::GridLayout>();
  grid->cell.y = 100.6f;
  grid->gap.y = 10.9f;
  messenger.mGuildRankings->clear();
  for (int i = 1; i <= 20; ++i) messenger.mGuildRankings->push_back(row(i, MakeGuild(100 + i, "Union")));
  ranking->RegeneratePanels();
  driver.Step(1);
  EXPECT_EQ(list->mPanelCount(), 20);
  EXPECT_TRUE(list->eScrollRect->vertical);
  EXPECT_TRUE(Shown(list->eScrollbar));
  EXPECT_GE(list->eLayout->size().y, 2210.f);

  // No ranking: its line.
  messenger.mGuildRankings.reset();
  ranking->RegeneratePanels();
  EXPECT_EQ(list->mPanelCount(), 0);
  EXPECT_TRUE(Shown(list->eNonRecordText));
  ranking->OnClickBackButton();
  EXPECT_TRUE(back);
}

// The history: a tab without its cup is locked; the tab already chosen asks for nothing, a switch asks once, and a
// cup whose result the server does not find shows the form without record, never the cup shown before.
TEST_F(UnionCupStandingsTest, TheHistorysTabsAskOnceAndAMissingResultShowsNoRecord) {
  const Ref<Node> root = Node::Create("Guild");
  const Ref<UnionScene> scene = root->Add<UnionScene>();
  const Ref<Node> view = platform::Instantiate("Scene/Union/UnionCupHistory", canvas);
  const auto history = view->Get<UnionClient::UnionCupHistory>();
  const auto guild = MakeGuild(kOwnGuild, "Harbour Union");
  const auto last = GuildCupSchedulesDataManager::Get(3);
  const auto before = GuildCupSchedulesDataManager::Get(4);
  ASSERT_TRUE(last && before);
  history->Init(scene, guild, 3, Result(2, 500), last, nullptr);
  driver.Step(2);
  const auto locked = [&](const char* tab) { return view->FindDeep(tab)->Get<LockToggle>()->mLocked(); };
  EXPECT_FALSE(locked("LastTime"));
  EXPECT_TRUE(locked("BeforeLast"));

  history->Init(scene, guild, 3, Result(2, 500), last, before);
  driver.Step(2);
  const auto situation = view->GetInChildren<UnionCupSituation>();
  ASSERT_TRUE(situation);
  EXPECT_TRUE(Shown(situation->eUnionCupSituationScore->eRecoad));
  PreparedReplies replies;
  history->OnClickLastTime();
  EXPECT_TRUE(replies.sent.empty());

  // The cup before: found, then the last cup again, which the server no longer has.
  replies.Add(R"({"guild_cup_result": {"master_user_id": 1, "master_club_name": "", "master_short_club_name": "",
      "master_nationality_id": 1, "participants": 1, "guild_ranking": 5, "total_guild_get_point": 120,
      "guild_cup_members": []}})");
  view->FindDeep("BeforeLast")->Get<platform::Toggle>()->SetOn(true);
  driver.Step(4);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].body["guild_cup_schedule_id"].AsInt(), 4);
  EXPECT_EQ(history->mMode(), UnionClient::UnionCupHistory::MODE::BEFORE_LAST);
  EXPECT_EQ(situation->mScheduleId(), 4);
  EXPECT_EQ(situation->eUnionCupSituationScore->mRank(), 5);

  replies.AddStatus(Network::StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND);
  view->FindDeep("LastTime")->Get<platform::Toggle>()->SetOn(true);
  driver.Step(4);
  EXPECT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(situation->mScheduleId(), 3);
  EXPECT_FALSE(Shown(situation->eUnionCupSituationScore->eRecoad));
  EXPECT_TRUE(Shown(situation->eUnionCupSituationScore->eNotRecoadText));
}

}  // namespace
