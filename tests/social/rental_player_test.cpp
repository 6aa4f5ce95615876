#include "social/rental_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/text_data.h"
#include "model/cup_helper.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/base/json_mapper.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "social/rental_drag_panel.h"
#include "social/rental_messages.h"
#include "social/rental_panels.h"
#include "tests/stages/sample_avatars.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"
#include "union/guild.h"

namespace {

using Network::StatusCode;
using platform::Json;
using RentalPlayerSetting::PlayerPanel;
using WINDOW = RentalPlayer::WINDOW;
using STATE = RentalPlayer::STATE;
using Result = BaseDialog::Result;

// The helper screen over a club of twenty footballers, with its deck built.
class RentalPlayerTest : public GameTest {
 protected:
  RentalPlayerTest() {
    harness::LoadSampleTables();
    InstallAvatarBundles();
    int id = 0;
    for (const int master : {53, 54, 55, 56, 69, 70, 71, 72, 86, 87, 99, 47, 5, 21, 35, 8, 24, 38, 9, 10}) {
      const auto owned = std::make_shared<OwnedFootballerData>(++id, 1, OwnedFootballerType::Pc, master);
      owned->other_uniform_number = -1;
      owned->SetupMyTeam(20);
      squad_[owned->id] = owned;
    }
    for (int i = 0; i < 10; ++i) deck_->fieldPlayers[i] = i + 1;
    for (int i = 0; i < 7; ++i) deck_->subPlayers[i] = i + 12;
    deck_->goalKeeper = 11;
    deck_->deck_num = deck_->main_deck_flag = deck_->formation_id = 1;
    deck_->m_isUser = true;
    deck_->WorkToParam();
    const auto kit = NpcClubDataManager::Get(1);
    user_->user_id = 1;
    user_->level = 10;
    user_->language_id = 1;
    user_->content_status = 6;
    user_->field_uniform_items = kit->field_uniform->ToItemSet();
    user_->keeper_uniform_items = kit->keeper_uniform->ToItemSet();
    user_->UpdateWorkUniform();
    GameStateManager::GetInstance();
    GameStateManager::mUserData.mValue() = user_;
    GameStateManager::mTeamData.mValue() = {deck_};
    GameStateManager::mOwnedFootballerData.mValue() = squad_;
    TeamManager::GetInstance()->LoadDefaultPlayerTeam();
    Step(60);
  }
  ~RentalPlayerTest() override {
    if (RentalPlayer::IsActive()) RentalPlayer::GetScene()->Close();
    Step(3);
    GameStateManager::mUserData.mValue(nullptr);
  }

  void Open(WINDOW window) {
    // The lending window reads the club as the server holds it before it is built.
    if (window == WINDOW::HELPER) replies.Add(FriendSetting(0, {}, {0, 0, 0, 0, 0}, std::nullopt));
    RentalPlayer::SceneLoad();
    // The scene loads in the background, in real time.
    for (int frame = 0; frame < 2000 && !RentalPlayer::IsLoaded(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    ASSERT_TRUE(RentalPlayer::IsLoaded());
    RentalPlayer::SceneSetActive(true);
    scene = RentalPlayer::GetScene();
    ASSERT_TRUE(scene);
    scene->Init(window, false);
    Settle();
  }
  void Settle() {
    for (int frame = 0; frame < 10; ++frame) {
      WaitForTransport();
      Step();
    }
  }
  // A friend's helper: club `user_id`, lending master footballer 205, in the kit of the sample club `kit` when given.
  static Json Helper(int user_id, int kit = 0) {
    OtherUser club;
    club.user_id = user_id;
    if (const auto sample = kit ? NpcClubDataManager::Get(kit) : nullptr) {
      club.field_uniform_items = std::make_shared<FieldUniformItems>();
      club.keeper_uniform_items = std::make_shared<KeeperUniformItems>();
      static_cast<UniformItems&>(*club.field_uniform_items) = *sample->field_uniform->ToItemSet();
      static_cast<UniformItems&>(*club.keeper_uniform_items) = *sample->keeper_uniform->ToItemSet();
      club.emblem_item_id = 1;
    }
    club.club_name = "Club " + std::to_string(user_id);
    club.played_at = "2030-05-10 10:0" + std::to_string(9 - user_id % 10) + ":00";
    club.language_id = 1;
    OwnedFootballerData lent(500 + user_id, user_id, OwnedFootballerType::Pc, 205);
    lent.SetupMyTeam(10);
    CupHelper helper;
    helper.other_user = std::make_shared<OtherUser>(club);
    helper.user_footballer = std::make_shared<OwnedFootballerData>(lent);
    helper.footballer_type = OwnedFootballerType::Pc;
    helper.footballer_id = 205;
    return platform::ToJson(helper);
  }
  // The friend setting with these helpers and places.
  static Json FriendSetting(int mode, std::vector<int> lenders, std::array<int, 5> places, std::optional<int> limit) {
    Json reply = Json::Object();
    reply["manual_mode"] = Json(mode);
    for (int place = 0; place < 5; ++place)
      reply["cup_helper_user_id_" + std::to_string(place + 1)] = Json(places[place]);
    Json helpers = Json::Array();
    for (const int lender : lenders) helpers.Add(Helper(lender));
    reply["helpers"] = helpers;
    if (limit) reply["max_rental_select_friend"] = Json(*limit);
    return reply;
  }
  std::vector<int> Places() const { return scene->rental_list(); }
  std::vector<int> Marks() const {
    std::vector<int> marks;
    for (int i = 0; i < scene->CandidateCount(); ++i) marks.push_back(scene->CandidateCard(i)->mRental());
    return marks;
  }
  int IndexOfLender(int lender) const {
    for (int i = 0; i < scene->CandidateCount(); ++i)
      if (scene->CandidateCard(i)->m_Helper->UserID() == lender) return i;
    return -1;
  }
  void Answer(Result result) {
    ASSERT_TRUE(OpenDialog());
    AnswerDialog(result);
    Settle();
  }

  PreparedReplies replies;
  std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
  std::shared_ptr<TeamData> deck_ = std::make_shared<TeamData>();
  OwnedFootballerMap squad_;
  Ref<RentalPlayer> scene;
};

// Lending reads nothing but the club itself: each owned footballer is a candidate once, and the choice is sent as the
// owned id of the club's own kind, never a footballer of another kind with the same master id.
TEST_F(RentalPlayerTest, TheLendingWindowListsTheSquadAndSavesTheOwnedFootballerOfTheRightKind) {
  auto npc = std::make_shared<OwnedFootballerData>(0, 1, OwnedFootballerType::Npc, 55);
  npc->SetupMyTeam(1);
  GameStateManager::mOwnedFootballerData.mValue()[0] = npc;  // First in the map's order.
  Open(WINDOW::HELPER);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].path, "get_user_cup_helper_setting");
  replies.sent.clear();
  EXPECT_EQ(scene->state(), STATE::IDLE);
  EXPECT_EQ(scene->CandidateCount(), 20);
  EXPECT_EQ(Places(), std::vector<int>{0});

  const int index = [&] {
    for (int i = 0; i < scene->CandidateCount(); ++i)
      if (scene->CandidateCard(i)->m_Helper->footballer_id == 55) return i;
    return -1;
  }();
  ASSERT_GE(index, 0);
  scene->RentalOn(index, 0);
  EXPECT_EQ(Places(), std::vector<int>{55});
  EXPECT_TRUE(scene->IsEdit());
  scene->ClickOk();
  Settle();
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_HELPER_D_GUILDHELPER2"));
  replies.Add("{}");
  Answer(Result::Yes);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].body["cup_helper_user_footballer_id"].AsInt(), 3) << "the owned Pc footballer";
  EXPECT_FALSE(RentalPlayer::IsActive());
}

// A team whose building was cut off half-way (the screen that built it gone) is built again by the lending window,
// which waits for it behind the circle; the back key leaves the window while it waits, and takes the circle away.
TEST_F(RentalPlayerTest, TheLendingWindowBuildsATeamLeftHalfBuiltAndTheBackKeyLeavesWhileItWaits) {
  const auto manager = TeamManager::GetInstance();
  const auto cut_off = [&] {
    manager->StartTask(manager->LoadPlayerTeam());
    Step(3);
    manager->StopAllTasks();
    Step();
    ASSERT_FALSE(TeamManager::FindPlayerTeam()->TeamSetUp);
  };
  const auto circle = [] { return GameStateManager::GetInstance()->IsActiveLoadingCircle(); };
  cut_off();
  Open(WINDOW::HELPER);
  for (int frame = 0; frame < 300 && circle(); ++frame) Step();
  EXPECT_FALSE(circle());
  EXPECT_TRUE(TeamManager::FindPlayerTeam()->TeamSetUp);
  EXPECT_EQ(scene->CandidateCount(), 20);
  scene->ClickClose();
  Step(3);
  ASSERT_FALSE(RentalPlayer::IsActive());

  cut_off();
  Open(WINDOW::HELPER);
  ASSERT_TRUE(circle()) << "still building the team";
  platform::Input::FeedKey(platform::Key::Back);
  Step(3);
  EXPECT_FALSE(RentalPlayer::IsActive());
  EXPECT_FALSE(circle());
}

// The shade of a chosen candidate lies over its texts only, so that the mark on its card, the lent footballer's chip,
// stays as bright as it is drawn.
TEST_F(RentalPlayerTest, TheShadeOfTheLentCandidateLeavesItsMarkUncovered) {
  user_->helper_pc_footballer_id = 55;
  Open(WINDOW::HELPER);
  // The candidate's entry: its card, its texts and its shade.
  Ref<PlayerPanel> card;
  for (int i = 0; i < scene->CandidateCount(); ++i)
    if (scene->CandidateCard(i)->m_Helper->footballer_id == 55) card = scene->CandidateCard(i);
  ASSERT_TRUE(card);
  Ref<Node> entry = card->node();
  while (entry && !entry->Find("Chosen")) entry = entry->parent();
  ASSERT_TRUE(entry);
  const Ref<Node> shade = entry->FindDeep("Chosen");
  const Ref<Node> mark = entry->FindDeep("Lent");
  ASSERT_TRUE(shade && mark);
  ASSERT_TRUE(shade->IsActiveInTree());
  ASSERT_TRUE(mark->IsActiveInTree());
  const auto left = [](const Ref<Node>& node) { return node->ToWorld({node->LocalRect().x, 0, 0}).x; };
  const auto right = [](const Ref<Node>& node) { return node->ToWorld({node->LocalRect().max().x, 0, 0}).x; };
  EXPECT_LE(right(mark), left(shade)) << "the shade begins where the card ends";
}

TEST_F(RentalPlayerTest, AFailedLendingSaveClosesAfterItsErrorDialog) {
  Open(WINDOW::HELPER);
  scene->ClickOk();
  Settle();
  replies.AddStatus(StatusCode::USER_FOOTBALLER_NOT_FOUND);
  Answer(Result::Yes);
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  for (const auto& dialog : platform::World::FindAll<Dialog>()) dialog->Finish(0);
  Settle();
  EXPECT_FALSE(RentalPlayer::IsActive());
}

// The footballer lent has left the club since the window was built, as in a trade that the other club concluded: the
// refusal brings the squad and the record as they are, the window says so and is built again from them for another
// choice, where the game went back to the title.
TEST_F(RentalPlayerTest, ALentFootballerWhoHasLeftIsToldAndTheWindowShowsTheClubAsItIs) {
  user_->helper_pc_footballer_id = 53;
  Open(WINDOW::HELPER);
  ASSERT_EQ(Places(), std::vector<int>{53});
  scene->ClickOk();
  Settle();
  Json refused = *Json::Parse(R"({"common": {}})");
  UserData record = *user_;
  record.helper_pc_footballer_id = 0;
  refused["common"]["user"] = platform::ToJson(record);
  refused["common"]["user_footballers"] = Json::Array();
  for (const auto& [id, footballer] : squad_)
    if (footballer->footballer_id != 53) refused["common"]["user_footballers"].Add(platform::ToJson(*footballer));
  replies.Add(refused, StatusCode::USER_FOOTBALLER_NOT_FOUND);
  Answer(Result::Yes);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_HELPER_D_LENTGONE"));
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistErrorDialog());
  Answer(Result::Ok);
  ASSERT_TRUE(RentalPlayer::IsActive());
  EXPECT_FALSE(GameStateManager::GetInstance()->mIsBackToTitle);
  EXPECT_EQ(Places(), std::vector<int>{0}) << "the record as the refusal brought it";
  EXPECT_FALSE(scene->IsEdit());
}

// The five stored friends fill the five places in order; a limit of two makes the first two filled places play.
TEST_F(RentalPlayerTest, TheFriendWindowShowsTheStoredPlacesAndOnlyTheFirstFilledOnesWithinTheLimitPlay) {
  replies.Add(FriendSetting(1, {7, 8, 9, 6}, {0, 7, 8, 9, 6}, 2));
  Open(WINDOW::FRIEND);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(Places(), (std::vector<int>{0, 7, 8, 9, 6}));
  ASSERT_EQ(scene->rental_panels().size(), 5u);
  EXPECT_FALSE(scene->rental_panels()[0]->m_Helper);
  std::vector<bool> playing;
  for (const auto& place : scene->rental_panels()) {
    if (!place->m_Helper) continue;
    playing.push_back(place->node()->FindDeep("Glow")->active());
    EXPECT_NE(place->node()->FindDeep("Glow")->active(), place->node()->FindDeep("Grey")->active());
  }
  EXPECT_EQ(playing, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Marks()[IndexOfLender(8)], 3) << "a candidate is marked with its place";

  // An occupied place refuses a candidate; a swap exchanges two places and their marks.
  scene->RentalOn(IndexOfLender(6), 1);
  EXPECT_EQ(Places(), (std::vector<int>{0, 7, 8, 9, 6}));
  scene->RentalSwap(IndexOfLender(7), 4, false);
  EXPECT_EQ(Places(), (std::vector<int>{0, 6, 8, 9, 7}));
  EXPECT_EQ(Marks()[IndexOfLender(7)], 5);
  EXPECT_EQ(Marks()[IndexOfLender(6)], 2);
  scene->RentalOff(IndexOfLender(8), true);
  EXPECT_EQ(Places(), (std::vector<int>{0, 6, 0, 9, 7}));
  EXPECT_FALSE(scene->GetRentalPlayerPanel(2)->m_Helper);
  EXPECT_FALSE(scene->GetRentalPlayerPanel(5)) << "no sixth place";
}

// A friend's helper is drawn in his own club's kit, on his card and so in the profile opened from it, where he wore the
// user's shirt and emblem.
TEST_F(RentalPlayerTest, AFriendsHelperWearsHisOwnClubsKit) {
  // Footballer 205 keeps goal.
  const auto theirs = NpcClubDataManager::Get(2)->keeper_uniform;
  ASSERT_NE(theirs->shirt_id, user_->keeper_uniform->shirt_id);
  Json reply = FriendSetting(1, {}, {7, 0, 0, 0, 0}, std::nullopt);
  Json helpers = Json::Array();
  helpers.Add(Helper(7, 2));
  reply["helpers"] = helpers;
  replies.Add(reply);
  Open(WINDOW::FRIEND);
  const int index = IndexOfLender(7);
  ASSERT_GE(index, 0);
  const Ref<Player> figure = scene->CandidateCard(index)->GetPlayer();
  ASSERT_TRUE(figure);
  const auto avatar = figure->node()->Get<PlayerAvatar::AvatarController>();
  ASSERT_TRUE(avatar);
  const auto kit = avatar->mInfomation()->GetUniformAvatarInfomation();
  EXPECT_EQ(kit->shirt_id, theirs->shirt_id);
  EXPECT_EQ(kit->pants_id, theirs->pants_id);
}

// The automatic choice covers the places and keeps their ids; switching back shows them again.
TEST_F(RentalPlayerTest, TheAutomaticChoiceCoversThePlacesButKeepsThem) {
  replies.Add(FriendSetting(1, {7, 8}, {7, 0, 0, 0, 8}, std::nullopt));
  Open(WINDOW::FRIEND);
  const Ref<Node> cover = scene->node()->FindDeep("Cover");
  EXPECT_FALSE(cover->active());
  scene->ClickAuto(true);
  Step(2);
  EXPECT_TRUE(scene->isAuto());
  EXPECT_TRUE(cover->active());
  EXPECT_TRUE(scene->rental_panels().empty());
  EXPECT_EQ(Places(), (std::vector<int>{7, 0, 0, 0, 8}));
  scene->ClickAuto(false);
  Step(2);
  EXPECT_FALSE(cover->active());
  EXPECT_EQ(scene->rental_panels().size(), 5u);
  EXPECT_TRUE(scene->rental_panels()[4]->m_Helper);

  // Saved: the mode and the five places, the sixth never.
  scene->ClickOk();
  Settle();
  replies.Add("{}");
  Answer(Result::Yes);
  const Json& body = replies.sent.back().body;
  EXPECT_EQ(body["manual_mode"].AsInt(), 1);
  EXPECT_EQ(body["cup_helper_user_id_1"].AsInt(), 7);
  EXPECT_EQ(body["cup_helper_user_id_5"].AsInt(), 8);
  EXPECT_FALSE(RentalPlayer::IsActive());
}

// Edits are asked about before a tab or the close button drops them; No keeps them and the tab on show.
TEST_F(RentalPlayerTest, LeavingAnEditedWindowAsksFirst) {
  replies.Add(FriendSetting(1, {7, 8}, {7, 0, 0, 0, 0}, std::nullopt));
  Open(WINDOW::FRIEND);
  scene->RentalOn(IndexOfLender(8), 1);
  ASSERT_TRUE(scene->IsEdit());
  scene->ClickHelper(true);
  Settle();
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_HELPER_D_GUILDHELPER3"));
  Answer(Result::No);
  EXPECT_EQ(scene->window(), WINDOW::FRIEND);
  EXPECT_TRUE(scene->node()->FindDeep("TabFriend")->GetInChildren<platform::Toggle>()->is_on());
  EXPECT_EQ(Places(), (std::vector<int>{7, 8, 0, 0, 0}));
  EXPECT_TRUE(scene->IsEdit());

  scene->ClickClose();
  Settle();
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_HELPER_D_GUILDHELPER4"));
  Answer(Result::No);
  EXPECT_TRUE(RentalPlayer::IsActive());

  replies.Add(FriendSetting(1, {7, 8}, {7, 0, 0, 0, 0}, std::nullopt));
  scene->ClickHelper(true);
  Settle();
  Answer(Result::Yes);
  EXPECT_EQ(scene->window(), WINDOW::HELPER);
  EXPECT_FALSE(scene->IsEdit());
}

// A failed save shows the last read again, unedited, and stays open.
TEST_F(RentalPlayerTest, AFailedFriendSaveRebuildsTheLastRead) {
  replies.Add(FriendSetting(1, {7, 8}, {7, 0, 0, 0, 0}, std::nullopt));
  Open(WINDOW::FRIEND);
  scene->RentalOn(IndexOfLender(8), 2);
  scene->ClickOk();
  Settle();
  replies.AddStatus(StatusCode::INCONSISTENT);
  Answer(Result::Yes);
  for (const auto& dialog : platform::World::FindAll<Dialog>()) dialog->Finish(0);
  Settle();
  EXPECT_TRUE(RentalPlayer::IsActive());
  EXPECT_EQ(Places(), (std::vector<int>{7, 0, 0, 0, 0}));
  EXPECT_FALSE(scene->IsEdit());
}

// Outside a union the union tab says so, and the window on show stays.
TEST_F(RentalPlayerTest, TheUnionTabOfAClubWithoutAUnionSaysSoAndGoesBack) {
  Open(WINDOW::HELPER);
  replies.AddStatus(StatusCode::GUILD_NOT_BELONG);
  scene->ClickGuild(true);
  Settle();
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_HELPER_D_GUILDHELPER5"));
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistErrorDialog());
  Answer(Result::Ok);
  EXPECT_EQ(scene->window(), WINDOW::HELPER);
  EXPECT_TRUE(scene->node()->FindDeep("TabHelper")->GetInChildren<platform::Toggle>()->is_on());
  EXPECT_EQ(scene->CandidateCount(), 20);
}

// A union member's footballer comes without its owner's id: the place and the save take the lender's.
TEST_F(RentalPlayerTest, AUnionMemberChosenByHandIsSavedAsItsLender) {
  Json setting = FriendSetting(1, {}, {0, 0, 0, 0, 0}, std::nullopt);
  Json member = Helper(7);
  member["user_footballer"]["user_id"] = Json(0);
  setting["helpers"].Add(member);
  setting["guild"] = platform::ToJson(Guild{});
  replies.Add(setting);
  Open(WINDOW::GUILD);
  ASSERT_EQ(scene->CandidateCount(), 1);
  scene->RentalOn(0, 2);
  EXPECT_EQ(Places(), (std::vector<int>{0, 0, 7, 0, 0}));
  scene->ClickOk();
  Settle();
  replies.Add("{}");
  Answer(Result::Yes);
  EXPECT_EQ(replies.sent.back().body["cup_helper_user_id_3"].AsInt(), 7);
}

// A helper without his footballer, or a club level without its row, leaves an empty card or a count of 0.
TEST_F(RentalPlayerTest, MissingRecordsLeaveEmptyCardsAndZeroCounts) {
  Json reply = FriendSetting(1, {7}, {0, 0, 0, 0, 0}, std::nullopt);
  Json bare = Helper(8);
  bare["user_footballer"] = Json();
  reply["helpers"].Add(bare);
  user_->level = 999;
  replies.Add(reply);
  Open(WINDOW::FRIEND);
  ASSERT_EQ(scene->CandidateCount(), 2);
  const int empty = IndexOfLender(8);
  EXPECT_FALSE(scene->CandidateCard(empty)->mPlayer);
  scene->RentalOn(empty, 0);
  EXPECT_EQ(Places(), (std::vector<int>{0, 0, 0, 0, 0})) << "a card without a footballer cannot be chosen";
  EXPECT_EQ(scene->node()->FindDeep("ListCount")->Get<platform::Text>()->text(), "2 / 0");
}

// With cups still locked the borrowing tab tells how to unlock them and stays off.
TEST_F(RentalPlayerTest, ALockedTabTellsItsConditionAndStaysOff) {
  Open(WINDOW::HELPER);
  replies.sent.clear();
  user_->content_status = 1;
  scene->ClickFriend(true);
  Settle();
  EXPECT_EQ(DialogText(),
            UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::FINAL));
  EXPECT_TRUE(replies.sent.empty());
  Answer(Result::Ok);
  EXPECT_EQ(scene->window(), WINDOW::HELPER);
  EXPECT_FALSE(scene->node()->FindDeep("TabFriend")->GetInChildren<platform::Toggle>()->is_on());
}

// What a drop would mean: two candidates never meet, and the release area counts only strictly inside.
TEST_F(RentalPlayerTest, TheDragLayerRefusesCandidateOnCandidateAndReleasesOnlyInsideItsArea) {
  replies.Add(FriendSetting(1, {7, 8}, {7, 0, 0, 0, 0}, std::nullopt));
  Open(WINDOW::FRIEND);
  const auto layer = scene->node()->FindDeep("DragLayer")->Get<RentalPlayerSetting::DragPanel>();
  const auto candidate = scene->CandidateCard(IndexOfLender(8));
  layer->SetDragPanel(candidate);
  EXPECT_FALSE(layer->CheckDispChangeWindow(scene->CandidateCard(IndexOfLender(7))));
  EXPECT_TRUE(layer->CheckDispChangeWindow(scene->GetRentalPlayerPanel(1))) << "an empty place";
  layer->Reset();
  layer->SetDragPanel(scene->CandidateCard(IndexOfLender(7)));
  EXPECT_FALSE(layer->CheckDispChangeWindow(scene->GetRentalPlayerPanel(1))) << "already chosen";
  layer->Reset();

  // A steep gesture downwards scrolls only a list that can scroll; one upwards, towards the places above the list, a
  // sideways one, or one on a place, carries the card.
  platform::PointerEvent steep, sideways, upwards;
  steep.delta = {2, -9};
  sideways.delta = {9, 9};
  upwards.delta = {2, 9};
  const auto list = scene->node()->FindDeep("List")->Get<platform::ScrollView>();
  ASSERT_TRUE(list);
  list->vertical = false;  // As the list is when every helper fits.
  EXPECT_FALSE(layer->IsRouteToParent(steep, candidate->node()));
  list->vertical = true;
  EXPECT_TRUE(layer->IsRouteToParent(steep, candidate->node()));
  EXPECT_FALSE(layer->IsRouteToParent(upwards, candidate->node())) << "carried up to the places";
  EXPECT_FALSE(layer->IsRouteToParent(sideways, candidate->node())) << "exactly diagonal drags";
  EXPECT_FALSE(layer->IsRouteToParent(steep, scene->GetRentalPlayerPanel(1)->node()));
  list->vertical = false;

  const Ref<Node> area = layer->eReleaseArea;
  const Vec2 size = area->size();
  Vec2 centre = area->local_position();
  for (Ref<Node> above = area->parent(); above && !above->Get<platform::Canvas>(); above = above->parent())
    centre += Vec2(above->local_position());
  Vec2 base(0);
  for (Ref<Node> above = layer->node()->parent(); above && !above->Get<platform::Canvas>(); above = above->parent())
    base += Vec2(above->local_position());
  const auto at = [&](Vec2 place) { layer->node()->SetLocalPosition({place - base, 0}); };
  at(centre);
  EXPECT_TRUE(layer->IsInReleaseArea());
  at(centre + Vec2(size.x / 2, 0));
  EXPECT_FALSE(layer->IsInReleaseArea()) << "the border is outside";
  at(centre + Vec2(size.x / 2 - 1, size.y / 2 - 1));
  EXPECT_TRUE(layer->IsInReleaseArea());
}

}  // namespace
