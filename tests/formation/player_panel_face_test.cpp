#include <gtest/gtest.h>

#include "avatar/render_player.h"
#include "formation/player_panel.h"
#include "model/field_player.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/ui/raw_image.h"
#include "tests/avatar/avatar_test_base.h"

namespace {

using platform::Node;

class PlayerPanelFaceTest : public AvatarTestBase {
 protected:
  // A card's face for a footballer of the sample look, whose avatar plays `motion` halfway through, as a match may
  // have left it.
  std::shared_ptr<platform::Texture> FaceOf(const char* motion) {
    const auto avatar = Built();
    AvatarController::setUpMotion(AvatarController::getMatchMotionData()->Get<platform::ClipPlayer>(),
                                  avatar->GetAnimation());
    if (motion) {
      avatar->GetAnimation()->Play(motion);
      avatar->GetAnimation()->State(motion)->SetNormalizedTime(0.5f);
      Step(2);
    }
    const Ref<FieldPlayer> player = Node::Create("Footballer")->Add<FieldPlayer>();
    player->AvatarCtrl(avatar);
    const Ref<PlayerPanel> panel = platform::Instantiate("Scene/Formation/PlayerCard")->Get<PlayerPanel>();
    panel->SetPlayer(player, PlayerPanelBase::Category::Field, true);
    Step(30);
    return panel->eFaceImage->texture;
  }
};

TEST_F(PlayerPanelFaceTest, ACardShowsHisFaceWhateverPoseTheMatchLeftHimIn) {
  const auto standing = FaceOf(nullptr);
  ASSERT_TRUE(standing);
  for (const char* motion : {"JumpB", "SlidingRight", "Ready"}) {
    const auto face = FaceOf(motion);
    ASSERT_TRUE(face) << motion;
    EXPECT_TRUE(face->pixels() == standing->pixels()) << motion;
  }
}

// A match clears every portrait still waiting as it starts; a card shown again afterwards asks for its face anew.
TEST_F(PlayerPanelFaceTest, ACardWhoseRequestWasClearedAsksAgainWhenItShows) {
  const auto avatar = Built();
  const Ref<FieldPlayer> player = Node::Create("Footballer")->Add<FieldPlayer>();
  player->AvatarCtrl(avatar);
  const Ref<PlayerPanel> panel = platform::Instantiate("Scene/Formation/PlayerCard")->Get<PlayerPanel>();
  panel->SetPlayer(player, PlayerPanelBase::Category::Bench, true);
  RenderPlayer::GetInstance()->ClearRequest();
  Step(30);
  EXPECT_FALSE(panel->eFaceImage->texture) << "the request is gone";
  panel->node()->SetActive(false);
  panel->node()->SetActive(true);
  Step(30);
  EXPECT_TRUE(panel->eFaceImage->texture);
}

}  // namespace
