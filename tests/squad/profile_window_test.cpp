/*
 * Checks the profile window from opening to closing: what each display type shows, how protection
 * is switched, and how it hides and returns around the rename, allocation and skill item windows.
 * The fixture makes one squad footballer and collects what the window hands its opener, which is
 * the player after a change and null otherwise. Requests meet prepared replies, and tests look at
 * the result after WaitForTransport. The second fixture adds skill balls and a spoit. The rules at
 * the end are plain functions and need no fixture.
 */
#include <memory>

#include <fmt/format.h>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/base/json.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "squad/profile/growth/spilit_dialog.h"
#include "squad/profile/player_edit_window.h"
#include "squad/profile/profile_image.h"
#include "squad/profile/profile_widgets.h"
#include "squad/profile/profile_window.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "training/allocate_window.h"
#include "training/select_skill_ball_window.h"
#include "training/skill_ball_dialog.h"

namespace {

using Type = ProfileWindow::Type;

class ProfileWindowTest : public GameTest {
 protected:
  ProfileWindowTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    GameStateManager::SetUserId(1);
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    const auto master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.IsGoalKeeper(); });
    owned = std::make_shared<OwnedFootballerData>(7, 1, OwnedFootballerType::Pc, master->id);
    owned->level = 10;
    owned->limit_break = 1;
    owned->SetupMyTeam(0);
    // The session and the fixture hold the same record, so a test that edits owned, for example to
    // fill a skill slot, changes what the session has.
    GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{{owned->id, owned}});
    const auto avatar = owned->CreateAvatar(Node::Create("Squad"), nullptr, false, 0);
    player = avatar->node()->Get<Player>();
    player->SetParameter(owned);
    player->mHisTeam = Node::Create("Team")->Add<Team>();
  }

  Ref<ProfileWindow> Open(Type type) {
    const auto window = ProfileWindow::InstantiateProfileWindow();
    window->node()->SetActive(true);
    // The callback only records the answer and leaves the window alone, so a test can close the
    // same window several times and see what each close reports.
    window->Init(player, [this](const Ref<Player>& changed) { answers.push_back(changed); }, type);
    Step(2);
    return window;
  }
  // A button counts as shown only if its parents are active too. A node that doesn't exist counts
  // as not shown, so a wrong name looks the same as a hidden button.
  static bool Shown(const Ref<ProfileWindow>& window, const char* name) {
    const Ref<Node> node = window->node()->FindDeep(name);
    return node && node->IsActiveInTree();
  }

  std::shared_ptr<OwnedFootballerData> owned;
  Ref<Player> player;
  std::vector<Ref<Player>> answers;
};

TEST_F(ProfileWindowTest, TheDisplayTypeDecidesTheButtonsAndTheDecks) {
  struct Case {
    Type type;
    bool growth, decks, protect;
  };
  // The three columns vary on their own: the club house allows growth but shows no decks, a sale
  // shows decks but allows no growth. Only the opposing team lacks all three.
  for (const Case& c : {Case{Type::DEFAULT, true, true, true}, Case{Type::CLUBHOUSE, true, false, true},
                        Case{Type::SELL, false, true, true}, Case{Type::FRIEND, false, false, true},
                        Case{Type::AWARD, false, false, true}, Case{Type::OPPOSING_TEAM, false, false, false}}) {
    const auto window = Open(c.type);
    EXPECT_EQ(Shown(window, "Allocate"), c.growth) << static_cast<int>(c.type);
    EXPECT_EQ(Shown(window, "Awaken"), c.growth) << static_cast<int>(c.type);
    EXPECT_EQ(Shown(window, "Decks"), c.decks) << static_cast<int>(c.type);
    // A new window holds no record for an opponent, so it offers no protection.
    EXPECT_EQ(Shown(window, "Protect"), c.protect) << static_cast<int>(c.type);
    // Each window is removed and a frame stepped before the next type opens, so that no two are
    // alive together.
    ProfileWindow::DeleteProfileWindow(window);
    Step();
  }
}

TEST_F(ProfileWindowTest, ProtectionSwitchesOnlyAfterTheReplyAndTheOpenerGetsTheFootballer) {
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);
  window->OnClickClose();
  ASSERT_EQ(answers.size(), 1u);
  // Nothing has changed yet, so the opener gets null, which tells it that there is nothing to
  // refresh.
  EXPECT_FALSE(answers.back());

  // The refused request asks for protection, but the record must stay as it was until a success
  // arrives. The close after it still reports no change.
  replies.AddStatus(Network::StatusCode::USER_FOOTBALLER_NOT_FOUND);
  window->OnClickProtectButton();
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["other_protect"].AsInt(), 1);
  // Protection travels alone, so switching it can't overwrite the footballer's name.
  EXPECT_FALSE(replies.sent.back().body.Find("other_user_footballer_name"));
  EXPECT_FALSE(window->ownedPlayerData()->IsProtect());
  window->OnClickClose();
  EXPECT_FALSE(answers.back());

  replies.Add(R"({"user_footballers": []})");
  window->OnClickProtectButton();
  WaitForTransport();
  EXPECT_TRUE(window->ownedPlayerData()->IsProtect());
  window->OnClickClose();
  // From the first successful switch on, closing hands over the footballer, so the opener knows
  // that it has something to redraw.
  EXPECT_EQ(answers.back(), player);
}

// The footballer on the screen behind may be rebuilt while his profile is open: the window asks by his record.
TEST_F(ProfileWindowTest, AProtectionOutlivesTheFootballerOnTheScreenBehind) {
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);
  // Destroys the node at once and not at the end of the frame, so the player is certainly gone by
  // the time of the click. The id in the request can then come only from the window's record.
  player->node()->DestroyNow();
  replies.Add(R"({"user_footballers": []})");
  window->OnClickProtectButton();
  WaitForTransport();
  ASSERT_FALSE(replies.sent.empty());
  EXPECT_EQ(replies.sent.back().body["user_footballer_id"].AsInt(), owned->id);
  EXPECT_TRUE(window->ownedPlayerData()->IsProtect());
}

// Every opener deletes the window from inside its callback.
TEST_F(ProfileWindowTest, AnOpenerMayDeleteTheWindowFromItsCallback) {
  const auto window = ProfileWindow::InstantiateProfileWindow();
  window->node()->SetActive(true);
  // The lambda holds its own Ref to the window. Deleting from here destroys the window while its
  // close handler is still running, so the handler must not rely on the window after the call.
  window->Init(player, [window](const Ref<Player>&) { ProfileWindow::DeleteProfileWindow(window); }, Type::DEFAULT);
  Step(2);
  window->OnClickClose();
  Step();
  EXPECT_FALSE(window);
}

// A reward's window, opened for a footballer or a reward it cannot show, deletes itself on its close and then tells
// the opener once.
TEST_F(ProfileWindowTest, ARewardsWindowDeletesItselfOnItsCloseAndThenTellsTheOpener) {
  // Type 1 is a footballer that can be shown and 99 is a reward that can't. Both have to close in
  // the same way.
  for (const int target_type : {1, 99}) {
    SCOPED_TRACE(target_type);
    int closed = 0;
    ASSERT_TRUE(ProfileWindow::OpenReward(target_type, player->m_PcFootballerID, 1, Type::AWARD, false, nullptr,
                                          nullptr, [&closed] { ++closed; }));
    Step(2);
    const auto windows = platform::World::FindAll<ProfileWindow>();
    // The opening call hands back no window, so the test looks for it in the world and makes sure
    // that there is exactly one.
    ASSERT_EQ(windows.size(), 1u);
    const Ref<ProfileWindow> window = windows.front();
    EXPECT_EQ(closed, 0);
    window->OnClickClose();
    Step();
    EXPECT_FALSE(window);
    // The caller passed no window-deleting callback, so the window has to go by itself, and the
    // count shows that the close is told once and not twice.
    EXPECT_EQ(closed, 1);
  }
}

// A save replaces the session's records; the window then works on the new one.
TEST_F(ProfileWindowTest, AProtectionAfterARenameReachesTheSessionsNewRecord) {
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);
  auto renamed = std::make_shared<OwnedFootballerData>(*owned);
  renamed->other_user_footballer_name = "Rocky";
  // Puts a different object under the same id, as a save does. From here on owned is a record that
  // the session no longer holds.
  GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{{renamed->id, renamed}});
  // Makes the window pick up the session's new record. Without this the protection would land on
  // the old object, which the last check rules out.
  window->EndPlayerEdit();
  replies.Add(R"({"user_footballers": []})");
  window->OnClickProtectButton();
  WaitForTransport();
  EXPECT_TRUE(GameStateManager::mOwnedFootballerData.mValue().get(owned->id)->IsProtect());
  EXPECT_FALSE(owned->IsProtect());
}

TEST_F(ProfileWindowTest, ASpoitOnAnEmptySlotSendsNothingAndARefusalClosesTheChoice) {
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);
  const auto spoit = ItemDataManager::GetItemFromCategoryID(ItemCategoryId::SKILL_SPOIT, 0);
  const auto ball = SkillBallDataManager::AllData().front();
  ASSERT_TRUE(spoit && ball);
  const Ref<Node> choice = Node::Create("Choice");
  // Hidden, as it would be while an item is being used, so that its being active later shows that
  // the window brought it back.
  choice->SetActive(false);
  // Slots are counted from 0 here. Slot 0 holds no ball yet, so there is nothing to take out and
  // no request is made.
  window->onUseSkillItem(spoit, spoit->id, 0, choice);
  WaitForTransport();
  EXPECT_TRUE(replies.sent.empty());
  EXPECT_TRUE(choice->active()) << "back to the choice";

  // Slot 0 of the call is the record's first ball field. With a ball in it the same call does send
  // a request, which the prepared status then refuses.
  owned->skill_ball_item_id1 = ball->item_id;
  replies.AddStatus(Network::StatusCode::INVALID_SKILL_SLOT_STATE);
  window->onUseSkillItem(spoit, spoit->id, 0, choice);
  WaitForTransport();
  Step(2);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent.back().path, "use_item_footballer_del_skill");
  // Either state will do: the node may be gone already or only marked for destruction. What must
  // not happen is a choice left alive but hidden.
  EXPECT_TRUE(!choice || choice->IsBeingDestroyed()) << "a failed request leaves no hidden choice behind";
}

TEST_F(ProfileWindowTest, TheRenameWindowOutlivingItsProfileLeavesItAlone) {
  const auto window = Open(Type::DEFAULT);
  window->OnClickPlayerEditButton();
  Step(2);
  ASSERT_FALSE(window->node()->active()) << "hidden while the rename window is up";
  // At the end of a session the profile windows go first.
  window->node()->Destroy();
  PlayerEditWindow::DeletePlayerEditWindow();
  EXPECT_FALSE(window && window->node()->active()) << "a dying profile is not shown again";
  Step(2);
  EXPECT_FALSE(window);
  // The search includes inactive nodes, so a rename window that was merely hidden would be found
  // as well.
  EXPECT_TRUE(platform::World::FindAll<PlayerEditWindow>(platform::Include::Inactive).empty());
}

TEST_F(ProfileWindowTest, ARewardThatCannotBeShownStillAnswersItsOpener) {
  const auto window = ProfileWindow::InstantiateProfileWindow();
  window->node()->SetActive(true);
  // Kind 99 matches no reward that the window can show, so there is no player to hand over. The
  // opener is still called, with null, or it would wait for an answer that never comes.
  window->Init(
      99, 1, 1, [this](const Ref<Player>& changed) { answers.push_back(changed); }, Type::AWARD, false, nullptr,
      nullptr);
  Step(2);
  window->OnClickClose();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers.back());
}

TEST_F(ProfileWindowTest, TheLimitBreakFetchesTheItemStacksOncePerWindow) {
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);
  // One reply is queued for two clicks. The second click has to use the stacks already fetched,
  // and the count of one request at the end confirms it.
  replies.Add(R"({"items": []})");
  window->OnClickSpilitButton();
  WaitForTransport();
  Step();
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent.back().body["category"].AsInt(), 30);
  ASSERT_TRUE(platform::World::Find<SpilitDialog>());
  EXPECT_FALSE(platform::World::Find<SpilitDialog>()->CanBreak());  // He holds no item.
  // The first dialog has to be gone before the second click, or the last lookup would find it and
  // prove nothing about reopening.
  SpilitDialog::Dismiss();
  Step();
  window->OnClickSpilitButton();
  Step();
  EXPECT_EQ(replies.sent.size(), 1u);
  EXPECT_TRUE(platform::World::Find<SpilitDialog>());
}

TEST_F(ProfileWindowTest, TheAllocationHidesTheProfileUntilItClosesAndEachSavedAssignmentCountsAsAChange) {
  const auto window = Open(Type::DEFAULT);
  window->OnClickAllocatableButton();
  EXPECT_FALSE(window->node()->active()) << "the allocation window opens over it";
  AllocateWindow::DeleteAllocateWindow();
  Step(2);
  // Shown again by hand, so that the next part starts from a visible profile and its hiding can be
  // seen.
  window->node()->SetActive(true);

  const Ref<AllocateWindow> allocation = Node::Create("Allocation")->Add<AllocateWindow>();
  window->OpenAllocation(allocation, true);
  EXPECT_FALSE(window->node()->active());
  EXPECT_EQ(allocation->mPlayer, player);
  EXPECT_TRUE(allocation->mIsAuto);
  // Plays the part of a saved assignment. Saving marks the profile as changed, but only closing
  // the allocation brings it back, because several assignments may be saved in one visit.
  allocation->mEndCallback(player);
  EXPECT_FALSE(window->node()->active()) << "it stays hidden while the allocation is open";
  EXPECT_TRUE(window->changed());
  allocation->Close();
  EXPECT_TRUE(window->node()->active());

  // A fresh window, because the first one already counts as changed and could no longer show that
  // cancelling leaves the mark off.
  const auto cancelled = Open(Type::DEFAULT);
  const Ref<AllocateWindow> other = Node::Create("Other")->Add<AllocateWindow>();
  cancelled->OpenAllocation(other, false);
  other->Close();
  EXPECT_TRUE(cancelled->node()->active());
  EXPECT_FALSE(cancelled->changed()) << "a cancelled allocation changed nothing";

  // This window was not opened through a profile, and the deletion has to find it all the same.
  const Ref<AllocateWindow> left = Node::Create("Left")->Add<AllocateWindow>();
  AllocateWindow::DeleteAllocateWindow();
  Step(2);
  EXPECT_FALSE(left) << "the end of a session takes it away";
}

TEST_F(ProfileWindowTest, TheExperienceGaugeFillsItsShareAndStaysEmptyWithoutAMaximum) {
  const Ref<ExGauge> gauge = Node::Create("Gauge")->Add<ExGauge>();
  gauge->eGauge = Node::Create("Fill")->Add<platform::Image>();
  // The fill is point / max held between 0 and 1: 5 of 10 gives 0.5, 20 of 10 stops at 1 and -3
  // gives 0. A maximum of 0 leaves the gauge empty, with no division by it.
  for (const auto& [point, max, fill] :
       {std::tuple{5, 0, 0.f}, {0, 0, 0.f}, {5, 10, 0.5f}, {20, 10, 1.f}, {-3, 10, 0.f}}) {
    gauge->SetPoint(point, max);
    EXPECT_FLOAT_EQ(gauge->eGauge->fill_amount, fill) << point << " of " << max;
  }
}

// A skill item is chosen from the training screens' list, then a slot; the profile asks where it must.
class ProfileSkillItemTest : public ProfileWindowTest {
 protected:
  ProfileSkillItemTest() {
    mine = SkillBallDataManager::First([](const SkillBallData& row) { return row.footballer_id != 0; });
    // Looked up after the first ball, because it is chosen by differing from that ball's
    // footballer. The check on the first ball keeps the lambda from reading through a null
    // pointer.
    other = SkillBallDataManager::First(
        [this](const SkillBallData& row) { return mine && row.footballer_id != mine->footballer_id; });
    spoit = ItemDataManager::GetItemFromCategoryID(ItemCategoryId::SKILL_SPOIT, 0);
    // He is the footballer that the one ball is for, and the other ball's skill sits in his second slot.
    owned->footballer_id = mine->footballer_id;
    owned->skill_ball_item_id2 = other->item_id;
  }
  // Builds one stack as JSON text for a reply. fmt prints a doubled brace as a single one, so the
  // outer pair becomes the object's own braces and the three inner pairs take the arguments.
  static std::string Stack(int item_id, ItemCategoryId category, int count) {
    return fmt::format(R"({{"item_id": {}, "category": {}, "cnt": {}}})", item_id, static_cast<int>(category), count);
  }
  // Stands in for the item list, hidden as it is while a slot is being chosen. A test can then
  // tell from its being active that the profile returned to it.
  static Ref<Node> List() {
    const Ref<Node> list = Node::Create("List");
    list->SetActive(false);
    return list;
  }

  std::shared_ptr<SkillBallData> mine, other;
  std::shared_ptr<ItemData> spoit;
};

TEST_F(ProfileSkillItemTest, TheListOffersHeldSpoitsFirstThenHisOwnBallsAndItsCloseBringsTheProfileBack) {
  ASSERT_TRUE(mine && other && spoit);
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);

  const Ref<SelectSkillBallWindow> list = SelectSkillBallWindow::Create();
  ASSERT_TRUE(list);
  list->node()->SetActive(false);
  // The reply names the spoit last and the list must show it first, so the order can't simply be
  // the reply's. The other ball is in stock three times and is still left out, since it is for a
  // different footballer.
  replies.Add(R"({"items": [)" + Stack(mine->item_id, ItemCategoryId::SKILL_BALL, 2) + ", " +
              Stack(other->item_id, ItemCategoryId::SKILL_BALL, 3) + ", " +
              Stack(spoit->id, ItemCategoryId::SKILL_SPOIT, 1) + "]}");
  window->OpenSkillItemSelection(list);
  EXPECT_FALSE(window->node()->active());
  EXPECT_TRUE(list->node()->active());
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent.back().path, "get_user_item_stacks");
  std::vector<int> listed;
  for (const auto& button : list->Buttons()) listed.push_back(button->GetItemId());
  EXPECT_EQ(listed, (std::vector<int>{spoit->id, mine->item_id})) << "another's ball is not his";
  EXPECT_FALSE(list->eInfomationText->node()->active());
  list->Close();
  EXPECT_TRUE(window->node()->active());

  // With no ball in his slots a spoit has nothing to do, and a spent ball is gone: the list says so.
  owned->skill_ball_item_id2 = 0;
  const Ref<SelectSkillBallWindow> empty = SelectSkillBallWindow::Create();
  replies.Add(R"({"items": [)" + Stack(mine->item_id, ItemCategoryId::SKILL_BALL, 0) + ", " +
              Stack(spoit->id, ItemCategoryId::SKILL_SPOIT, 1) + "]}");
  window->OpenSkillItemSelection(empty);
  WaitForTransport();
  EXPECT_EQ(empty->ItemCount(), 0);
  // With nothing to list, the information text takes the place of the item area. In the filled
  // list above it was the other way round.
  EXPECT_TRUE(empty->eInfomationText->node()->active());
  EXPECT_FALSE(empty->eItemRoot->active());
}

TEST_F(ProfileSkillItemTest, ABallGoesAtOnceToAnEmptySlotButAsksBeforeOverwritingAndASpoitAlwaysAsks) {
  ASSERT_TRUE(mine && other && spoit);
  PreparedReplies replies;
  const auto window = Open(Type::DEFAULT);
  const int skill = static_cast<int>(SkillBallDialog::Result::Skill);

  // Backing out of the slot choice returns to the list.
  const Ref<Node> list = List();
  // Closing the slot choice is not a choice of slot 0, although that number is passed along. It
  // sends nothing and shows the list again.
  window->OnSkillSlotChosen(mine->item_id, static_cast<int>(SkillBallDialog::Result::Close), 0, list);
  EXPECT_TRUE(list->active());

  // The slot argument counts from 0 and the record's fields from 1, so slot 0 is skill_id1, slot 2
  // below is skill_id3 and slot 1 is skill_ball_item_id2.
  owned->skill_id1 = 0;
  const Ref<Node> first = List();
  replies.Add(R"({"user_footballers": [], "user_teams": []})");
  window->OnSkillSlotChosen(mine->item_id, skill, 0, first);
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u) << "an empty slot takes the ball without a question";
  EXPECT_EQ(replies.sent.back().path, "use_item_footballer_give_skill");
  // The request has already gone out, so the dialog open now can't be the question about
  // overwriting. It is answered here so that the next one is read on its own.
  EXPECT_EQ(DialogText().find("already holds"), std::string::npos);
  AnswerDialog();
  Step(2);

  // Any skill in the slot is enough to bring up the question. Refusing it leaves the request count
  // at 1.
  owned->skill_id3 = 7;
  const Ref<Node> second = List();
  window->OnSkillSlotChosen(mine->item_id, skill, 2, second);
  Step(2);
  EXPECT_NE(DialogText().find("already holds"), std::string::npos) << DialogText();
  AnswerDialog(BaseDialog::Result::No);
  Step(2);
  EXPECT_EQ(replies.sent.size(), 1u);
  EXPECT_TRUE(second->active()) << "a refusal goes back to the list";

  owned->skill_ball_item_id2 = other->item_id;
  window->OnSkillSlotChosen(spoit->id, skill, 1, second);
  Step(2);
  // With an empty name the search below would look for text that names no skill, so the name is
  // checked first.
  ASSERT_FALSE(other->SkillName().empty());
  EXPECT_NE(DialogText().find("Take " + other->SkillName() + " out"), std::string::npos)
      << "the question names the skill that comes out: " << DialogText();
  // Here the teams are null where the earlier reply had an empty list. Both have to be accepted as
  // a success.
  replies.Add(R"({"user_footballers": [], "user_teams": null})");
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(replies.sent.back().path, "use_item_footballer_del_skill");
  EXPECT_EQ(replies.sent.back().body["item_id"].AsInt(), spoit->id);
}

TEST(ProfileRules, AptitudesFallIntoBandsOfTen) {
  // Each band ends on a multiple of ten, so 10 is still band 0 and 11 begins band 1. Anything
  // below 1 falls into band 0, and band 4 takes everything from 41 up, so 99 doesn't run past the
  // last band.
  for (const auto& [aptitude, band] :
       {std::pair{-3, 0}, {0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {40, 3}, {41, 4}, {50, 4}, {99, 4}}) {
    EXPECT_EQ(HeatMapViewer::Band(aptitude), band) << aptitude;
  }
}

TEST(ProfileRules, UniformNumbersAreClampedOrCleared) {
  // Numbers are held between 1 and 99 and lose their leading zeros: 0 and -5 become 1, 100 becomes
  // 99, 007 becomes 7. Text that is no number clears the field. So does 99999999999, which doesn't
  // fit a 32-bit int and is therefore cleared and not cut to 99.
  for (const auto& [typed, shown] : {std::pair{"0", "1"},
                                     {"100", "99"},
                                     {"007", "7"},
                                     {"-", ""},
                                     {"", ""},
                                     {"-5", "1"},
                                     {"42", "42"},
                                     {"99999999999", ""},
                                     {"x", ""}}) {
    EXPECT_EQ(PlayerEditWindow::NormalisedNumber(typed), shown) << typed;
  }
}

}  // namespace
