/*
 * Drives the tutorial from its stored progress up to what the player sees: flags and their saves,
 * button locks, the mask and button overlays, the guide dialogs and the formation lesson. Progress
 * lives in the save data, while the user record holds the numbers that go to the server, and the
 * fixture gives each test access to both. Tests that save queue a prepared reply first, then wait
 * for the transport before they read the outcome. Tests of overlays and dialogs step frames
 * instead, because layout, fades and removal take effect as frames pass.
 */
#include <gmock/gmock.h>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/scene/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "title/formation_tutorial.h"
#include "title/simple_tutorial_dialog.h"
#include "title/simple_tutorial_manager.h"
#include "title/tutorial_manager.h"
#include "title/tutorial_overlays.h"
#include "tools/harness/content.h"
#include "ui/dialog.h"
#include "ui/dialog_manager.h"

using Flag = TutorialData::Define::EventFlag;
using Mode = SimpleTutorialManager::Mode;
using TopButtons = TutorialManager::TopButtons;

namespace {

// A successful save that brings nothing new. It is queued before the call that sends, so that the
// reply is there when the request goes out.
constexpr const char* kSaved = R"({"get_items": [], "get_awards": [], "user_teams": [], "user_footballers": []})";

// The user record is shared with GameStateManager, not copied: a test can read in it what a save
// wrote, or change it to move the tutorial on.
class TutorialTest : public GameTest {
 protected:
  TutorialTest() {
    harness::LoadSampleTables();
    user->v260_tutorial_status = TutorialData::ToID(Flag::V260_TUTORIAL_STATUS_SIGN_UP);
    GameStateManager::mUserData.mValue(user);
  }
  TutorialData::EventData& Progress() { return *SaveDataManager::Data()->m_TutorialEventData; }
  static int Id(Flag flag) { return TutorialData::ToID(flag); }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
};

TEST_F(TutorialTest, AStatusStandsForEveryFlagUpToItsOwn) {
  // Statuses are cumulative: receiving one sets its own bit and all the lower ones, and the
  // furthest one reached is the id to send.
  TutorialData::EventData& progress = Progress();
  EXPECT_EQ(progress.GetSendEventId(), Id(Flag::FLAG_0)) << "with no flag, the first step is due";

  progress.ReceiveUserSaveData(Id(Flag::V260_TUTORIAL_STATUS_SIGN_UP));
  for (int bit = 0; bit <= 65; ++bit) EXPECT_TRUE(progress.GetEventFlag(bit)) << bit;
  EXPECT_FALSE(progress.GetEventFlag(Flag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED));
  EXPECT_EQ(progress.GetSendEventId(), Id(Flag::V260_TUTORIAL_STATUS_SIGN_UP));

  // An id that belongs to no step clears the progress instead of leaving the old flags. The three
  // words hold 96 bits, so bit 70 is bit 6 of the last word.
  for (const int unknown : {0, 9999}) {
    progress.ReceiveUserSaveData(unknown);
    EXPECT_EQ(progress.m_EventFlag, std::vector<uint32_t>(3, 0)) << unknown;
  }

  progress.SetEventFlag(70);
  // Bit 71 would fit into the third word, yet it is refused because no step has it. Unknown
  // numbers and names are ignored on writing and read as not set.
  progress.SetEventFlag(71);
  progress.SetEventFlag("NO_SUCH_STEP");
  EXPECT_TRUE(progress.GetEventFlag(70));
  EXPECT_FALSE(progress.GetEventFlag(71) || progress.GetEventFlag(-1) || progress.GetEventFlag("NO_SUCH_STEP"));
  progress.ResetEventFlag(Flag::V260_TUTORIAL_STATUS_COMPLETE);
  EXPECT_FALSE(progress.GetEventFlag(70));
}

TEST_F(TutorialTest, FirstTimeFlagsTravelAsOneNumber) {
  PreparedReplies replies;
  TutorialData::EventData& progress = Progress();
  progress.SetFirstFlag("no_such_guide");
  progress.SetFirstFlagNoSave("member_edit_guide_end");
  EXPECT_TRUE(replies.sent.empty()) << "neither an unknown label nor a local change sends anything";

  // Drops the flag that was set locally above, which would otherwise be part of the number sent
  // below.
  progress.FirstFlagResetAll();
  replies.Add(kSaved);
  progress.SetFirstFlag("arena_ranking_guide_end");
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u);
  // 16384 is 1 << 14, the flag's own bit. The request carries the first-time flags alone, without
  // the tutorial status.
  EXPECT_EQ(replies.sent[0].body["game_status"].AsInt(), 16384);
  EXPECT_FALSE(replies.sent[0].body.Has("v260_tutorial_status"));
  EXPECT_EQ(user->game_status, 16384);
  EXPECT_TRUE(progress.IsEndSendUserSaveData() && progress.IsMessageSuccess());

  progress.FirstFlagResetAll();
  progress.ReceiveFirstFlagData(16384);
  // Unlike the tutorial status, this number is a plain bit set: 16384 sets bit 14 and leaves bits
  // 0 to 13 clear.
  for (int bit = 0; bit < 15; ++bit) EXPECT_EQ(progress.GetFirstFlag(bit), bit == 14) << bit;
}

TEST_F(TutorialTest, TheSaveReportsItsRealResultAndCallsOnlyLiveOwners) {
  PreparedReplies replies;
  TutorialData::EventData& progress = Progress();
  progress.SetEventFlag(Flag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED);
  int calls = 0;
  replies.AddStatus(Network::StatusCode::INVALID_TUTORIAL_STATUS);
  ASSERT_TRUE(progress.SendUserSaveData([&](Network::Message&) { ++calls; }));
  // The user record takes the new status before any reply has come, and the refusal below does not
  // hold back the callback: it runs for a failed save too, so callers have to ask
  // IsMessageSuccess.
  EXPECT_EQ(user->v260_tutorial_status, Id(Flag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED)) << "shown at once";
  EXPECT_FALSE(progress.IsEndSendUserSaveData());
  WaitForTransport();
  DialogManager::GetInstance()->AllClose();
  EXPECT_TRUE(progress.IsEndSendUserSaveData());
  EXPECT_FALSE(progress.IsMessageSuccess());
  EXPECT_EQ(calls, 1);

  // A callback without an owner stays, and hears the first-time save too.
  replies.Add(kSaved);
  progress.SetFirstFlag(0);
  WaitForTransport();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(progress.IsMessageSuccess());

  // One whose owner is gone is dropped.
  const Ref<Node> owner = Node::Create("Owner");
  replies.Add(kSaved);
  progress.SendUserSaveData([&](Network::Message&) { ++calls; }, owner);
  // The owner goes after the request was sent but before its reply is handled, which is the moment
  // when a callback could reach a dead object.
  owner->DestroyNow();
  WaitForTransport();
  // For the count to stay at 2, the earlier callback without an owner must not run again either,
  // although it heard the save before this one.
  EXPECT_EQ(calls, 2);
}

TEST_F(TutorialTest, TheLockTableFollowsTheFurthestRowReached) {
  const Ref<TutorialManager> tutorial = TutorialManager::GetInstance();
  // Lists the indices of the buttons that may be pressed: a zero in the table means free, any
  // other value locked. The table is fetched on each call, since it changes with the progress.
  const auto free_buttons = [&] {
    std::vector<int> free;
    const auto& mask = tutorial->GetButtonDisableValue();
    for (size_t i = 0; i < mask.size(); ++i)
      if (mask[i] == 0) free.push_back(int(i));
    return free;
  };
  Progress().EventFlagResetAll();
  EXPECT_TRUE(free_buttons().empty() && tutorial->IsButtonDisable());
  // Flags are added here without clearing the earlier ones, so each check shows that the furthest
  // flag alone picks the row. A later row can lock again what an earlier one freed: the scout
  // button is free after this step and locked two steps on.
  Progress().SetEventFlag(Flag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED);
  EXPECT_THAT(free_buttons(), testing::ElementsAre(int(TopButtons::SCOUT)));
  Progress().SetEventFlag(Flag::V260_TUTORIAL_STATUS_PLAY_GACHA);
  Progress().SetEventFlag(Flag::V260_TUTORIAL_STATUS_SAVE_USER_TEAM);
  EXPECT_TRUE(free_buttons().empty());
  Progress().SetEventFlag(Flag::V260_TUTORIAL_STATUS_COMPLETE);
  EXPECT_EQ(free_buttons().size(), 19u);
  EXPECT_FALSE(tutorial->IsButtonDisable());
}

TEST_F(TutorialTest, TheMaskLeavesOneRectangleOpen) {
  const Ref<TutorialManager> tutorial = TutorialManager::GetInstance();
  // Four panels surround the opening. Left and Right take the full height, Up and Down only the
  // opening's width. An empty opening in the middle of a 1600 by 1000 screen gives sides of 800
  // and halves of 500.
  const Ref<SpotSquare> mask = tutorial->SetMaskClear(0, 0, 0, 0);
  ASSERT_TRUE(mask && tutorial->IsSetMask());
  Step(1);
  const auto size = [&](const char* name) { return mask->node()->Find(name)->size(); };
  EXPECT_EQ(size("Left"), Vec2(800, 1000));
  EXPECT_EQ(size("Right"), Vec2(800, 1000));
  EXPECT_EQ(size("Up"), Vec2(0, 500));
  EXPECT_EQ(size("Down"), Vec2(0, 500));
  EXPECT_EQ(mask->node()->Find("Left")->Get<platform::Image>()->color.a, 0);

  // Centred on -700 and 400 wide, the opening runs from -900 to -500. Left would be negative and
  // stops at 0, and Right covers -500 to 800, so 1300. Up and Down keep the full width of 400,
  // though 100 of it lies off the screen. The sizes are read through the first reference, so the
  // same overlay has to be moved.
  tutorial->SetMask(-700, 0, 400, 1200);  // Past the left, upper and lower edges.
  Step(1);
  EXPECT_EQ(size("Left"), Vec2(0, 1000));
  EXPECT_EQ(size("Right"), Vec2(1300, 1000));
  EXPECT_EQ(size("Up"), Vec2(400, 0));
  EXPECT_EQ(size("Down"), Vec2(400, 0));

  tutorial->EndMask();
  // Ending a mask that has already ended must do nothing.
  tutorial->EndMask();
  EXPECT_FALSE(tutorial->IsSetMask());
}

TEST_F(TutorialTest, BothOverlaysFadeTheirDarknessInAndOut) {
  const Ref<TutorialManager> tutorial = TutorialManager::GetInstance();
  const Ref<SpotSquare> mask = tutorial->SetMaskClear(0, 0, 100, 100);
  // The button overlay needs something to hold before its panel can be fetched; a copy of a mask
  // panel serves.
  ASSERT_TRUE(tutorial->SetMaskObject(tutorial->CloneObject(mask->node()->Find("Left"), false)));
  const Ref<ButtonPanel> buttons = tutorial->GetButtonObj()->Get<ButtonPanel>();
  // The two overlays keep their darkness in different images, so this picks the one to read by
  // comparing addresses.
  const auto darkness = [&](TutorialFade& overlay) {
    return &overlay == buttons.get() ? tutorial->GetButtonObj()->FindDeep("Panel")->Get<platform::Image>()->color.a
                                     : mask->node()->Find("Left")->Get<platform::Image>()->color.a;
  };
  mask->SetSpotPosition(0, 0, 100, 100, false);  // The clear variant would hold the panels at nothing.
  for (TutorialFade* overlay : {static_cast<TutorialFade*>(buttons.get()), static_cast<TutorialFade*>(mask.get())}) {
    SCOPED_TRACE(overlay == buttons.get() ? "buttons" : "mask");
    overlay->StartAlphaFade(0.3f);  // Any other darkness comes at once.
    EXPECT_FLOAT_EQ(darkness(*overlay), 0.3f);
    EXPECT_EQ(overlay->fade_type(), TutorialFade::FadeType::NONE);

    overlay->StartAlphaFade(TutorialFade::FADEBLACK_VAL);  // The layer's own fades in from nothing.
    EXPECT_FLOAT_EQ(darkness(*overlay), 0);
    Step(3);
    // Three frames bring 0.15, so 0.05 a frame. The fade out below stands at 0.5 after two frames,
    // which at the same rate means that it began at 0.6. Twenty frames are then more than enough
    // either way, and the exact comparisons show that a fade stops on its end value without
    // passing it.
    EXPECT_NEAR(darkness(*overlay), 0.15f, 1e-5);
    overlay->StartAlphaFade(TutorialFade::FADEBLACK_VAL);  // A running fade goes on.
    EXPECT_NEAR(darkness(*overlay), 0.15f, 1e-5);
    Step(20);
    EXPECT_EQ(darkness(*overlay), TutorialFade::FADEBLACK_VAL);
    EXPECT_EQ(overlay->fade_type(), TutorialFade::FadeType::NONE);

    overlay->SetAlphaFade(TutorialFade::FadeType::CLEAR);  // Out from where it stands.
    Step(2);
    EXPECT_NEAR(darkness(*overlay), 0.5f, 1e-5);
    Step(20);
    EXPECT_EQ(darkness(*overlay), 0);
    EXPECT_EQ(overlay->fade_type(), TutorialFade::FadeType::NONE);
  }
  tutorial->EndButton();
  tutorial->EndMask();
}

TEST_F(TutorialTest, ACopiedButtonPressesTheOriginal) {
  const Ref<Node> canvas =
      platform::BuildTemplate(R"(<canvas><button id="Go" anchor="bottom-right" size="200 80" margin="40"/></canvas>)",
                              "test.xml")
          ->Clone();
  // Lets the layout place the button first, as the copy takes its position and size from the
  // original.
  Step(2);
  const Ref<Node> original = canvas->FindDeep("Go");
  int presses = 0;
  original->Get<platform::Button>()->on_click.Add([&] { ++presses; });
  const Ref<TutorialManager> tutorial = TutorialManager::GetInstance();
  const Ref<Node> copy = tutorial->SetButton(original, false);
  ASSERT_TRUE(copy && tutorial->IsSetButton());
  Step(2);
  // Compared in world space, because the copy has another parent and its local position says
  // nothing. Half a unit is allowed for rounding.
  EXPECT_NEAR(glm::distance(copy->ToWorld(Vec3(copy->LocalRect().center(), 0)),
                            original->ToWorld(Vec3(original->LocalRect().center(), 0))),
              0, 0.5);
  EXPECT_EQ(copy->size(), original->size());
  copy->Get<platform::Button>()->Click();
  EXPECT_EQ(presses, 1);
  tutorial->EndButton();
  tutorial->EndButton();
  EXPECT_FALSE(tutorial->IsSetButton());
  // IsSetButton turns false at once, but the node itself goes with the next frame, and only then
  // does the reference read as empty.
  Step(1);
  EXPECT_FALSE(copy);
}

// A guide that has been closed can still be found in the world until it is removed, so those on
// their way out are passed over.
Ref<SimpleTutorialDialog> OpenGuide() {
  const auto dialogs = platform::World::FindAll<SimpleTutorialDialog>();
  for (const auto& dialog : dialogs)
    if (!dialog->node()->IsBeingDestroyed()) return dialog;
  return nullptr;
}

TEST_F(TutorialTest, AGuideOpensByItselfOnlyOnce) {
  // The rows stand against their seq order on purpose. Both belong to group 4, the one this mode
  // shows, which gives pages 0 and 1.
  SetTable<SimpleTutorialsDataManager>("id,group,seq,text\n1,4,2,Second\n2,4,1,First");
  PreparedReplies replies;
  std::vector<Mode> heard;
  ASSERT_TRUE(SimpleTutorialManager::CheckShow(Mode::StartingMember, [&](Mode mode) { heard.push_back(mode); }));
  Step(2);
  const Ref<SimpleTutorialDialog> guide = OpenGuide();
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->PageNum(), 0);
  guide->OnClickButtonNext();
  guide->OnClickButtonNext();
  EXPECT_EQ(guide->PageNum(), 1) << "the last page does not advance";
  replies.Add(kSaved);
  guide->OnClickButtonOK();
  // A second OK must neither call back nor save again: one entry in heard and one request are
  // expected.
  guide->OnClickButtonOK();
  WaitForTransport();
  EXPECT_THAT(heard, testing::ElementsAre(Mode::StartingMember));
  EXPECT_TRUE(SimpleTutorialManager::IsEnable(Mode::StartingMember));
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].body["game_status"].AsInt(), 1);

  // False means that the guide was seen before and nothing opens, so no callback is needed.
  EXPECT_FALSE(SimpleTutorialManager::CheckShow(Mode::StartingMember, nullptr));
  Step(2);
  EXPECT_FALSE(OpenGuide());
  ASSERT_TRUE(SaveDataManager::Load());
  EXPECT_TRUE(SimpleTutorialManager::IsEnable(Mode::StartingMember)) << "the save file keeps it";
}

TEST_F(TutorialTest, AGuideWithoutPagesClosesAtOnceAndStillCounts) {
  SetTable<SimpleTutorialsDataManager>("id,group,seq,text\n1,4,1,First");
  PreparedReplies replies;
  replies.Add(kSaved);
  int result = 0;
  DialogManager::GetInstance()->CallSimpleTutorialDialog(SimpleTutorial::Define::SimpleTutorialGroup::CUP_SUMMARY_GUIDE,
                                                         [&](Ref<Dialog>, int r) { result = r; });
  // The answer comes within the call itself, before any frame has passed, so a caller must be
  // ready for its callback to run that early.
  EXPECT_EQ(result, -1);
  bool heard = false;
  EXPECT_TRUE(SimpleTutorialManager::CheckShow(Mode::Cup, [&](Mode) { heard = true; }));
  WaitForTransport();
  EXPECT_TRUE(heard && SimpleTutorialManager::IsEnable(Mode::Cup));

  heard = false;
  SimpleTutorialManager::Show(Mode::MAX, [&](Mode) { heard = true; });
  // True does not promise a callback: this mode has no flag name and no guide, so nothing opens
  // and nothing is heard.
  EXPECT_TRUE(SimpleTutorialManager::CheckShow(Mode::MAX, [&](Mode) { heard = true; }));
  Step(2);
  EXPECT_FALSE(heard || OpenGuide());
  EXPECT_EQ(SimpleTutorialManager::ToFlagName(Mode::MAX), "");
  EXPECT_EQ(SimpleTutorialManager::ToFlagName(Mode::SpecialArea), "special_area_end");
}

// A formation screen without bench players (or without its menu) cannot hold the drag: the lesson tells its line,
// skips the drag and waits for kick-off instead of failing.
TEST_F(TutorialTest, AFormationLessonWithoutABenchSkipsTheDrag) {
  const auto lesson = StartingOrderTutorial::Create({});
  ASSERT_TRUE(lesson);
  // Update returns true once the lesson is over. The first call already moves on to the waiting
  // step, while the secretary's dialog is still open.
  EXPECT_FALSE(lesson->Update());
  EXPECT_TRUE(lesson->IsCurrent(&StartingOrderTutorial::wait));
  EXPECT_EQ(lesson->BenchPlayerIndex(), -1);
  const auto secretary = platform::World::FindAll<Dialog>();
  ASSERT_FALSE(secretary.empty()) << "the secretary tells the lesson first";
  secretary.front()->Finish(0);
  Step(2);
  EXPECT_FALSE(lesson->Update());
  EXPECT_TRUE(lesson->IsCurrent(&StartingOrderTutorial::wait)) << "it waits for kick-off";
  EXPECT_TRUE(lesson->IsTutorial());

  // The lesson reads the shared user record, so changing the status here is enough to end it. From
  // then on Create gives no lesson at all.
  user->v260_tutorial_status = Id(Flag::V260_TUTORIAL_STATUS_MATCH_END);
  EXPECT_TRUE(lesson->Update()) << "over once the first match has ended";
  EXPECT_FALSE(StartingOrderTutorial::Create({}));
}

}  // namespace
