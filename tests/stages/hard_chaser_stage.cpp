// The hard chaser's chase without a game around it, for its preview's buttons.

#include "avatar/avatar_controller.h"
#include "avatar/plane_shadow.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "minigame/hard_chaser_scene.h"
#include "minigame/minigame_cast.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/clip_player.h"
#include "tests/stages/sample_avatars.h"

namespace {

using PlayerAvatar::AvatarController;

// Installs the hard chaser's bundle, puts a sample footballer on each place and gives every rig its controller.
class HardChaserStage : public platform::Component {
 public:
  // Works in two passes: first the footballers, each with a new avatar, then the rigs, which only
  // get a controller.
  void OnStart() override {
    const std::string bundle(HardChaserPlayer::ANIME_PATH);
    // The bundle is packed into the cache before either loop, because both hand its name on to
    // Animate.
    platform::WriteFile(
        Utility::GetCachePath() + bundle + AssetBundleLoader::EXTENSION_SAVE,
        platform::Bundle::Pack(platform::Bundle::ReadFolder(platform::SourceFolder() / "content/bundles" / bundle)));
    int look = 0;
    for (const Ref<HardChaserPlayer>& player : e_Players) {
      if (!player) continue;
      const bool keeper = player->e_PositionType == HardChaserPlayer::PositionType::GOALKEEPER;
      // Keepers wear kit 2 and the rest alternate by the parity of `look`, which counts the
      // avatars made, keepers included. A field player, a keeper and a field player get looks 0,
      // 1, 2 and kits 0, 2, 0. An empty slot uses up no look.
      const int kit = keeper ? 2 : look % 2;
      const Ref<AvatarController> avatar =
          AvatarController::Create(SampleAvatar(look++, keeper ? 1 : 9, kit), true, false);
      avatar->node()->SetParent(player->node());
      const Ref<platform::ClipPlayer> clips = avatar->GetAnimation();
      AvatarController::setUpMotion(AvatarController::getMatchMotionData()->Get<platform::ClipPlayer>(), clips);
      MiniGameCast::Animate(player->node(), clips, bundle, player->e_AnimationName);
      PlaneShadow::setCaster(avatar->node());
    }
    // Rigs and controllers pair up by index, and the shorter list ends the loop. An empty rig is
    // skipped but still uses up its controller name, so later pairs keep their places.
    for (size_t index = 0; index < e_Rigs.size() && index < e_Controllers.size(); ++index) {
      if (e_Rigs[index]) MiniGameCast::Animate(e_Rigs[index]->node(), nullptr, bundle, e_Controllers[index]);
    }
  }

  std::vector<Ref<HardChaserPlayer>> e_Players;
  std::vector<Ref<platform::Animator>> e_Rigs;
  std::vector<std::string> e_Controllers;

  COMPONENT(HardChaserStage, FIELDS(e_Players, e_Rigs, e_Controllers))
};

}  // namespace

REGISTER_COMPONENT(HardChaserStage);
