#include "avatar/render_player.h"

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/render/scene_pass.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/avatar/avatar_test_base.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

namespace {

using Setting = RenderPlayer::RenderSetting;

class RenderPlayerTest : public AvatarTestBase {
 protected:
  uint32_t Request(const Ref<AvatarController>& avatar, char mark, bool keep = false,
                   RenderPlayer::Priority priority = RenderPlayer::Priority::LAST) {
    const auto receive = [this, mark](std::shared_ptr<platform::Texture> picture) {
      order += mark;
      pictures.push_back(picture);
    };
    return RenderPlayer::GetInstance()->RenderRequest(avatar, std::make_shared<Setting>(setting), receive, keep,
                                                      priority);
  }

  // The first portrait of a kind waits, a frame at least, for the renderer to build what it draws: it is taken in a
  // frame of its own after that. The renderer keeps what it built for the whole run, so an earlier test may have built
  // it already: then the portrait comes at once, and draws no kind new to the run.
  void BuildWhatPortraitsDraw(const Ref<AvatarController>& avatar) {
    const size_t kinds = platform::DrawnSceneKinds().size();
    Request(avatar, 'w');
    Step();
    if (order.empty()) {
      for (int frame = 0; frame < 30 && order.empty(); ++frame) Step();
      EXPECT_GT(platform::DrawnSceneKinds().size(), kinds);
    } else {
      EXPECT_EQ(platform::DrawnSceneKinds().size(), kinds);
    }
    ASSERT_EQ(order, "w");
    EXPECT_EQ(pictures[0]->size(), Vec2(64));
    order.clear();
    pictures.clear();
  }

  Setting setting{.mMotion = "StandB", .mCameraType = RenderPlayer::CameraType::FORMATION_PANEL};
  std::string order;
  std::vector<std::shared_ptr<platform::Texture>> pictures;
};

// A screen of cards asks for many portraits at once: those that the renderer can pose come in the frame of their
// dispatch, and the others over four frames.
TEST_F(RenderPlayerTest, APortraitComesAtOnceOrOverFrames) {
  const auto avatar = Built();
  const int scene = avatar->node()->scene();
  BuildWhatPortraitsDraw(avatar);
  Request(avatar, 'a');
  EXPECT_TRUE(RenderPlayer::HasPendingRequests());
  Step();
  ASSERT_EQ(order, "a");
  EXPECT_FALSE(RenderPlayer::HasPendingRequests());
  EXPECT_EQ(pictures[0]->size(), Vec2(64));
  EXPECT_EQ(pictures[0]->GetPixel(0, 63).a, 0);
  EXPECT_EQ(pictures[0]->GetPixel(32, 40).a, 1);
  const auto red = [&](int x) { return pictures[0]->GetPixel(x, 0).r > 2 * pictures[0]->GetPixel(x, 0).b; };
  EXPECT_TRUE(red(16) || red(48)) << "his red shirt at his shoulders";
  EXPECT_TRUE(avatar->IsBuiltModel());
  EXPECT_FALSE(avatar->node()->parent());
  EXPECT_EQ(avatar->node()->scene(), scene);
  Step();
  EXPECT_FALSE(platform::World::Find<RenderPlayer>()) << "it rests while it has no work";

  // A motion that only the model's own clips could play takes its frames.
  setting.mMotion = "OwnClip";
  Request(avatar, 'b');
  Step(3);
  EXPECT_EQ(order, "a");
  Step();
  EXPECT_EQ(order, "ab");
}

// However little time has passed, as in a driven run where time stands still within a frame, a frame takes only so
// many portraits; the rest come in the frames after.
// A screen of cards shows their faces from its first frame: its fade-in waits behind the black until the portraits
// that it asked for are taken, and then fades in its own time.
TEST_F(RenderPlayerTest, AFadeInWaitsBehindTheBlackForTheFacesAskedFor) {
  const auto avatar = Built();
  BuildWhatPortraitsDraw(avatar);
  const Ref<Fader> fader = Fader::Instance();
  const Ref<platform::Image> black = fader->node()->GetInChildren<platform::Image>(platform::Include::Inactive);
  const auto covered = [&] { return black->node()->IsActiveInTree() && black->color.a >= 1; };
  fader->FadeStart(Fader::Type::FADE_OUT, Fader::FADE_NO_TIME, true);
  Step();
  setting.mMotion = "OwnClip";  // Taken over frames of its own.
  Request(avatar, 'a');
  fader->FadeStart(Fader::Type::FADE_IN, kFrame, true);
  int frames = 0;
  for (; order.empty() && frames < 30; ++frames) {
    Step();
    if (order.empty()) EXPECT_TRUE(covered()) << "frame " << frames;
  }
  ASSERT_EQ(order, "a");
  EXPECT_GT(frames, 1);
  Step(3);
  EXPECT_FALSE(covered());
  EXPECT_EQ(fader->GetState(), FaderState::FADE_NONE);
}

// A screen built under the loading overlay, as the deck at half-time is, asks for its faces as it lets the overlay go:
// the overlay stays while they are taken, also when its own fade-in was still running, and then fades away over the
// screen, which never turns black on the way.
TEST_F(RenderPlayerTest, TheLoadingOverlayStaysWhileTheFacesAreTakenAndFadesAwayOverTheScreen) {
  const auto avatar = Built();
  BuildWhatPortraitsDraw(avatar);
  const Ref<Fader> fader = Fader::Instance();
  const Ref<platform::Image> black = fader->node()->GetInChildren<platform::Image>(platform::Include::Inactive);
  const auto shade = [&] { return black->node()->IsActiveInTree() ? black->color.a : 0.f; };
  const Ref<NowLoadingImage> overlay = NowLoadingImage::Instance();
  fader->FadeStart(Fader::Type::FADE_OUT, Fader::FADE_NO_TIME, true);
  Step();
  overlay->Enable();
  fader->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, true);
  Step(2);
  setting.mMotion = "OwnClip";  // Taken over frames of its own.
  Request(avatar, 'a');
  overlay->Disable(true);
  const Ref<Node> canvas = overlay->node()->GetInChildren<platform::Canvas>()->node();
  const auto seen = [&] { return NowLoadingImage::IsShown() ? platform::CanvasGroup::AlphaOf(*canvas) : 0.f; };
  int face_at = -1, fading_at = -1;
  float last = shade();
  for (int frame = 0; frame < 120 && (NowLoadingImage::IsShown() || fader->IsFade()); ++frame) {
    Step();
    if (face_at < 0 && !order.empty()) face_at = frame;
    if (fading_at < 0 && seen() > 0 && seen() < 1) fading_at = frame;
    EXPECT_LE(shade(), last) << "the screen darkened again behind the overlay, at frame " << frame;
    last = shade();
  }
  EXPECT_EQ(order, "a");
  ASSERT_GE(face_at, 0);
  ASSERT_GE(fading_at, 0) << "the overlay fades away";
  EXPECT_LT(face_at, fading_at) << "the faces are taken while the overlay shows";
  EXPECT_FALSE(NowLoadingImage::IsShown());
  EXPECT_EQ(fader->GetState(), FaderState::FADE_NONE);
}

TEST_F(RenderPlayerTest, AFrameTakesAFewPortraitsAtMost) {
  platform::Clock::UseVirtualTime(0);
  const auto avatar = Built();
  BuildWhatPortraitsDraw(avatar);
  for (const char mark : std::string("abcdef")) Request(avatar, mark);
  Step();
  EXPECT_EQ(order, "abcd");
  Step();
  EXPECT_EQ(order, "abcdef");
  platform::Clock::UseSystemTime();
}

TEST_F(RenderPlayerTest, OnlyEqualKeptRequestsShareAPicture) {
  const auto avatar = AvatarController::Create(SampleAvatar(1, 7, 0), false, false);
  Request(avatar, 'a', true);
  Request(avatar, 'b', true);
  Request(avatar, 'c');
  setting.mMotion = "StatusStandB";
  Request(avatar, 'd', true);
  Step(60);
  ASSERT_EQ(order, "abcd");
  EXPECT_EQ(pictures[0], pictures[1]);
  EXPECT_NE(pictures[0], pictures[2]);
  EXPECT_TRUE(pictures[0]->pixels() == pictures[2]->pixels());
  EXPECT_FALSE(pictures[0]->pixels() == pictures[3]->pixels());
  EXPECT_FALSE(avatar->Model()) << "it was made for the pictures alone";
}

TEST_F(RenderPlayerTest, PrioritiesAndTagsShapeTheQueue) {
  const auto avatar = Built();
  Request(avatar, 'a');
  Request(avatar, 'b');
  Step();
  RenderPlayer::GetInstance()->BeginRequestTag(RenderPlayer::RequestTag::Formation);
  Request(avatar, 'x');
  RenderPlayer::GetInstance()->EndRequestTag();
  Request(avatar, 'c', false, RenderPlayer::Priority::TOP);
  RenderPlayer::GetInstance()->RemoveRequest(RenderPlayer::RequestTag::Formation);
  RenderPlayer::GetInstance()->RemoveRequest(Request(nullptr, 'y'));
  Step(20);
  EXPECT_EQ(order, "acb");
}

TEST_F(RenderPlayerTest, CancellingAtAnyFramePutsTheAvatarBack) {
  const auto avatar = Built();
  setting.mMotion = "OwnClip";
  const Ref<Node> bench = Node::Create("Bench"), body = avatar->node();
  body->SetParent(bench);
  Node::Create("Neighbour", bench);
  body->SetLocalPosition({1, 2, 3});
  avatar->SetVisible(false);
  for (int frames = 0; frames <= 3; ++frames) {
    // A picture taken over frames may be given up at any of them.
    const uint32_t handle = Request(avatar, 'a');
    Step(frames);
    RenderPlayer::GetInstance()->RemoveRequest(handle);
    EXPECT_EQ(bench->Child(0), body);
    EXPECT_EQ(body->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(avatar->IsVisible());
    EXPECT_TRUE(avatar->IsClean(AvatarController::AccessFlag::RenderPlayer));
    EXPECT_EQ(body->FindDeep("pack")->layer, 0);
    Step(6);
  }
  EXPECT_EQ(order, "");
}

TEST_F(RenderPlayerTest, ARequestThatCannotBeServedDoesNotBlockTheNext) {
  const auto without_model = AvatarController::Create(SampleAvatar(1, 7, 0), false, false);
  RemoveBundle("motion_legacy_common");
  Request(without_model, 'x');
  Step(3);
  InstallAvatarBundles();

  const auto orphan = Built(), without_camera = Built();
  const Ref<Node> screen = Node::Create("Screen");
  orphan->node()->SetParent(screen);
  without_camera->mInfomation()->mBodySize = 7;
  // Its picture takes frames, and its screen goes meanwhile.
  setting.mMotion = "OwnClip";
  Request(orphan, 'y');
  setting.mMotion = "StandB";
  Request(without_camera, 'z');
  Request(without_model, 'a');
  Step(2);
  screen->Destroy();
  Step(30);
  EXPECT_EQ(order, "a");
  EXPECT_FALSE(orphan) << "it went with its screen";
}

// A reward's face portrait, as the login campaigns and the career show it, leaves room above the tallest hair at every
// body size: the picture's top rows show only the backdrop.
TEST_F(RenderPlayerTest, AFacePortraitLeavesRoomAboveTheTallestHair) {
  setting = {.mMotion = "StatusStandA",
             .mMotionNormalizedTime = 0.5f,
             .mCameraType = RenderPlayer::CameraType::ICON,
             .mSize = RenderPlayer::ResolutionSize::SIZE_128};
  for (const int hair : {4, 6}) {
    for (const int size : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "hair " << hair << ", body size " << size);
      const auto look = SampleAvatar(1, 7, 0);
      look->hairMesh = hair;
      look->mBodySize = size;
      const auto avatar = AvatarController::Create(look, true, false);
      Request(avatar, 'p');
      for (int frame = 0; frame < 30 && pictures.empty(); ++frame) Step();
      ASSERT_EQ(pictures.size(), 1u);
      const platform::Texture& picture = *pictures[0];
      int highest = -1;
      for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
          if (picture.GetPixel(x, y).a > 0) highest = y;
        }
      }
      EXPECT_GT(highest, 96) << "his head is in the picture";
      EXPECT_LE(highest, 127 - 6) << "room above his hair";
      pictures.clear();
      order.clear();
      avatar->node()->Destroy();
      Step();
    }
  }
}

}  // namespace
