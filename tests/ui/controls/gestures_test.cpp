/*
 * Plays one finger over controls built from small markup scenes and checks what they make of a
 * press, a drag or a flick. The fixture feeds platform input and steps the driver after each
 * event, so a control meets the gesture frame by frame; log components or the control's own
 * getters then give the outcome. The finger's place is carried from Down through Move to Up, so a
 * gesture starts with Down. The drag and click switches are static and outlive a scene, so a test
 * that turns one off also turns it back on.
 */
#include <string>
#include <utility>
#include <vector>

#include "model/field_player.h"
#include "tests/support/ui_test.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/controls/drag_base.h"
#include "ui/controls/flick.h"
#include "ui/controls/long_press.h"
#include "ui/controls/page_scroll_rect.h"
#include "ui/controls/player_panel_base.h"
#include "ui/controls/press_panel.h"
#include "ui/controls/rental_drag_and_drop.h"

namespace {

using platform::Input;
using platform::Time;

constexpr Vec2 kCenter{667, 375};

// Each call appends a word and a space, so a press reported twice reads "click click " and fails
// the comparison.
class PressLog : public platform::Component, public IPressReciver {
 public:
  void OnLongPress(const Ref<PressPanel>&) override { heard += "long "; }
  void OnClick(const Ref<PressPanel>&) override { heard += "click "; }
  std::string heard;
};

class ProfileLog : public DragPanelBase {
 public:
  void ClickProfile(const Ref<PlayerPanelBase>&) override { ++profiles; }
  int profiles = 0;
};

REGISTER_COMPONENT(PressLog);
REGISTER_COMPONENT(ProfileLog);

class Gestures : public UiTest {
 protected:
  // Starts from the centre wherever the last gesture ended, and gives the press a frame of its own
  // before any move.
  void Down() {
    Input::FeedDown(0, at_ = kCenter);
    driver.Step();
  }
  // Cuts the way into equal parts, one a frame: {60, 0} over four frames moves 15 at a time. The
  // parts add up in at_, so a zero way keeps the finger still while the frames pass.
  void Move(Vec2 way, int frames = 4) {
    for (int frame = 0; frame < frames; ++frame) {
      Input::FeedMove(0, at_ += way / static_cast<float>(frames));
      driver.Step();
    }
  }
  // Lets go where the last move ended, so the release adds no distance.
  void Up() {
    Input::FeedUp(0, at_);
    driver.Step();
  }

 private:
  Vec2 at_{0};
};

TEST_F(Gestures, AHeldButtonRepeatsEverFasterWhileGameTimeStandsStill) {
  Show("<repeat-button/>");
  Time::SetScale(0);
  std::vector<float> times;
  // Game time stands at scale 0, so the calls are stamped with real time.
  Get<LongPress>("Button")->onLongPress.Add([&] { times.push_back(Time::RealNow()); });
  Down();
  driver.Wait(1.1f);
  Up();
  driver.Wait(1);
  // Each gap is 0.8 of the one before, down to a floor of 0.1: after 0.1024 would come 0.08192.
  // Seven calls make the six gaps, and a button that went on repeating in the second after its
  // release would break that count.
  const std::vector<float> gaps = {0.25f, 0.2f, 0.16f, 0.128f, 0.1024f, 0.1f};
  ASSERT_EQ(times.size(), gaps.size() + 1);
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 0.018f);
}

TEST_F(Gestures, APressIsShortLongOrNeither) {
  Show(R"(<panel name="Card" size="300 300"><PressLog/><PressPanel ReciverObject="."/></panel>)");
  // The distance is covered in one frame and then held. Twenty away spoils a click but still
  // allows a long press; forty spoils the long press too.
  const struct {
    float away, seconds;
    const char* heard;
  } cases[] = {{0, 0.05f, "click "}, {0, 0.3f, "long "}, {20, 0, ""}, {40, 0.3f, ""}, {20, 0.3f, "long "}};
  for (const auto& press : cases) {
    Down();
    Move({press.away, 0}, 1);
    driver.Wait(press.seconds);
    Up();
    // The exchange empties the log, so the next case starts with nothing heard.
    EXPECT_EQ(std::exchange(Get<PressLog>("Card")->heard, ""), press.heard) << press.away << " " << press.seconds;
  }
}

TEST_F(Gestures, APanelHiddenUnderTheFingerLeavesNothingHeld) {
  Show(R"(<scroll-area size="300 300"><panel name="Card" size="300 300"><PressPanel/><ButtonFilter/>
            <node name="PressBlack" active="false"/></panel></scroll-area>)");
  const auto view = Get<platform::ScrollView>("Scroll");
  const Ref<Node> card = Named("Card"), overlay = card->Find("PressBlack");
  Down(), Move({0, 60});
  EXPECT_TRUE(view->IsDragging() && overlay->active());
  // The card goes while the finger is down but the scroll area around it stays, so the release
  // must still end the area's drag.
  card->SetActive(false);
  Up();
  EXPECT_FALSE(view->IsDragging());
  EXPECT_FALSE(overlay->active());
}

TEST_F(Gestures, OnlyATapOpensAProfileAndAResumeEndsADrag) {
  Show(R"(<panel name="Card" size="300 300"><PlayerPanelBase/><DragAndDrop/></panel>
          <node name="Layer" size="9 9"><ProfileLog/></node>)");
  const auto layer = Get<ProfileLog>("Layer");
  layer->InitLink();
  // The count runs on through the loop, so the tap comes last: the sideways and the upward drag
  // leave it at 0, and the tap makes it 1.
  for (const Vec2& way : {Vec2(60, 0), Vec2(0, 60), Vec2(0, 0)}) {
    Down();
    Move(way);
    EXPECT_EQ(layer->IsSetDragPanel(), way.x != 0);
    Up();
    EXPECT_EQ(layer->profiles, way == Vec2(0) ? 1 : 0);
  }

  // Hidden in mid-drag, the panel still takes the next tap.
  Down(), Move({60, 0});
  Named("Card")->SetActive(false);
  Up();
  Named("Card")->SetActive(true);
  Down(), Up();
  EXPECT_EQ(layer->profiles, 2);
  Down(), Move({60, 0}), Up();

  // The switch is static, so StateBack has to follow before a drag can work again.
  DragAndDrop::mDraggable(false);
  Down(), Move({60, 0});
  EXPECT_FALSE(layer->node()->active());
  Up();
  DragAndDrop::StateBack();
  Down(), Move({60, 0});
  // The layer follows the finger: 667 + 60 puts it at x 727.
  EXPECT_EQ(Vec2(layer->node()->Position()), kCenter + Vec2(60, 0));
  // The finger is still down, so it is the pause and resume that put the layer away, not a
  // release.
  platform::World::Pause(true);
  platform::World::Pause(false);
  EXPECT_FALSE(layer->node()->active());
}

TEST_F(Gestures, APageTurnsForALongDragOrAQuickFlick) {
  Show(R"(<pager size="900 300" ePageNum="3" ePageContents="#p*"><page id="p{i}" repeat="3"/></pager>)");
  // Each case starts on the page the last one left. Over 40 frames 280 is too short and 340 turns
  // the page; over 8 frames 130 is too short and 200 is enough. The two drags of 500 pull beyond
  // the first and the last page, which stay.
  const struct {
    float way;
    int frames, page;
  } cases[] = {{500, 40, 0}, {-280, 40, 0}, {-340, 40, 1}, {-130, 8, 1}, {-200, 8, 2}, {-500, 8, 2}, {200, 8, 1}};
  for (const auto& drag : cases) {
    Down(), Move({drag.way, 0}, drag.frames), Up();
    // The page has to settle before its centre is measured and before the next press.
    driver.Wait(0.6f);
    EXPECT_EQ(Get<PageScrollRect>("Pager")->GetCurrentPage(), drag.page) << drag.way;
    EXPECT_NEAR(Named("Content")->Child(drag.page)->Position().x, kCenter.x, 0.5f);
  }
}

TEST_F(Gestures, AFlickStaysReadableUntilTheNextPressAndAPauseClearsIt) {
  Show(R"(<node name="Pad"><Flick/></node>)");
  const auto flick = Get<Flick>("Pad");
  // It comes far enough only in its last frame.
  Down(), Move({160, 0}), Up();
  driver.Step(5);
  EXPECT_TRUE(flick->IsFlicked() && flick->IsSwiped());
  EXPECT_NEAR(flick->GetFlickDistance(), 160, 0.01f);
  EXPECT_NEAR(flick->GetFlickAngle(), 90, 0.01f);
  EXPECT_EQ(flick->GetLocus().size(), 4);
  // The 100 is the circle's full width, so a point 49 from the press lies within its radius of 50
  // and one at 51 does not. The release, 160 along, is not what is measured.
  EXPECT_TRUE(flick->IsPickupCircle({kCenter + Vec2(49, 0), 0}, 100));
  EXPECT_FALSE(flick->IsPickupCircle({kCenter + Vec2(51, 0), 0}, 100));

  Down();
  EXPECT_EQ(flick->GetDeltaDistance(), 0);
  EXPECT_TRUE(flick->IsTouching() && !flick->IsFlicking());
  Time::SetScale(0);
  driver.Step();
  // Time runs again before the finger moves, so it is the single frame at scale 0 that makes the
  // following 200 count for nothing.
  Time::SetScale(1);
  Move({200, 0}), Up();
  EXPECT_FALSE(flick->IsTouched() || flick->IsFlicked());
}

// A press of ten frames that passes the flick's range in its fifth: the swipe is timed from the press, the flick from
// that frame, and both powers are their distances a second. The flick's figures outlast Init.
TEST_F(Gestures, AFlicksPowerAndTimeRunFromTheFrameItCameFarEnough) {
  Show(R"(<node name="Pad"><Flick/></node>)");
  const auto flick = Get<Flick>("Pad");
  constexpr float kFrame = harness::Driver::kFrameSeconds;
  // The finger goes 30 a frame and has come 150 by the fifth, which leaves five of the ten frames
  // to the flick and makes its power twice the swipe's.
  Down(), Move({0, 300}, 10);
  EXPECT_TRUE(flick->IsSwiping() && flick->IsFlicking());
  Up();
  ASSERT_TRUE(flick->IsFlicked());
  EXPECT_NEAR(flick->GetSwipeTime(), 10 * kFrame, 1e-4f);
  EXPECT_NEAR(flick->GetSwipePower(), 300 / (10 * kFrame), 1);
  EXPECT_NEAR(flick->GetFlickTime(), 5 * kFrame, 1e-4f);
  EXPECT_NEAR(flick->GetFlickPower(), 300 / (5 * kFrame), 1);
  EXPECT_NEAR(glm::distance(flick->GetFlickStartPosition(), Vec3(kCenter, 0)), 0, 0.01f);
  // This is the way covered, not a place on the screen.
  EXPECT_NEAR(glm::distance(flick->GetFlickPosition(), Vec3(0, 300, 0)), 0, 0.01f);
  // Angles are measured from straight up: 0 here, 90 for a drag to the right.
  EXPECT_NEAR(flick->GetFlickAngleRaw(), 0, 0.01f);

  // Init clears the swipe's power and the flick's start position, while the flick's power can
  // still be read.
  flick->Init();
  EXPECT_EQ(flick->GetSwipePower(), 0);
  EXPECT_NEAR(flick->GetFlickPower(), 300 / (5 * kFrame), 1);
  EXPECT_EQ(flick->GetFlickStartPosition(), Vec3(0));
}

}  // namespace

namespace {

// The helper cards' handler: only a card that holds a footballer is dragged or tapped, under switches of its own.
TEST_F(Gestures, AHelperCardMovesOnlyWithItsFootballerAndItsOwnSwitches) {
  Show(R"(<panel name="Card" size="300 300"><PlayerPanelBase/><RentalPlayerSetting.DragAndDrop/></panel>
          <node name="Figure"><FieldPlayer/></node>
          <node name="Layer" size="9 9"><ProfileLog/></node>)");
  const auto layer = Get<ProfileLog>("Layer");
  const auto card = Get<PlayerPanelBase>("Card");
  layer->InitLink();
  Down(), Move({60, 0});
  EXPECT_FALSE(layer->IsSetDragPanel()) << "an empty card stays";
  Up();
  Down(), Up();
  EXPECT_EQ(layer->profiles, 0);

  card->mPlayer = Get<Player>("Figure");
  struct Case {
    Vec2 way;
    bool dragged;
  };
  // Of these ways, the ones at least as far sideways as upward are dragged: 40 by 40 counts, 30 by
  // 60 does not. None of them passes for a tap.
  for (const Case& c : {Case{{60, 0}, true}, Case{{40, 40}, true}, Case{{30, 60}, false}}) {
    Down(), Move(c.way);
    EXPECT_EQ(layer->IsSetDragPanel(), c.dragged) << c.way.x << "," << c.way.y;
    Up();
    EXPECT_EQ(layer->profiles, 0) << c.way.x << "," << c.way.y;
  }
  Down(), Up();
  EXPECT_EQ(layer->profiles, 1);
  RentalPlayerSetting::DragAndDrop::mDraggable(false);
  Down(), Move({60, 0});
  EXPECT_FALSE(layer->IsSetDragPanel());
  Up();
  RentalPlayerSetting::DragAndDrop::StateBackDraggable();
  EXPECT_TRUE(RentalPlayerSetting::DragAndDrop::mDraggable());
  // This switch is static as well; left off, it would also silence taps in tests that run later in
  // the same process.
  RentalPlayerSetting::DragAndDrop::mClickable = false;
  const int before = layer->profiles;
  Down(), Up();
  EXPECT_EQ(layer->profiles, before) << "taps are off";
  RentalPlayerSetting::DragAndDrop::mClickable = true;
}

}  // namespace
