#include "minigame/minigame_cast.h"

#include "avatar/avatar_controller.h"
#include "home/advertise/advertise_base.h"
#include "platform/base/random.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/node.h"

namespace MiniGameCast {

Ref<platform::ClipPlayer> Cast(const Ref<Node>& place, int position, bool keeper) {
  if (!place) return nullptr;
  Ref<AdvertisePlayerSetting> setting = place->Get<AdvertisePlayerSetting>();
  if (!setting) setting = place->Add<AdvertisePlayerSetting>();
  setting->e_PositionIndex = position;
  setting->SetPlayer(0, nullptr, !keeper, -1);
  const Ref<Node> player = setting->Player();
  if (!player) return nullptr;
  // The setting stops his own clips for a pose animator; here his clips move him.
  const Ref<platform::ClipPlayer> clips = player->GetInChildren<platform::ClipPlayer>(platform::Include::Inactive);
  if (!clips) return nullptr;
  clips->SetEnabled(true);
  if (const Ref<Node> motions = PlayerAvatar::AvatarController::getMatchMotionData()) {
    const Ref<Node> copy = motions->Clone();
    PlayerAvatar::AvatarController::setUpMotion(copy->Get<platform::ClipPlayer>(), clips);
    copy->DestroyNow();
  }
  return clips;
}

void Release(const Ref<Node>& place) {
  if (const auto setting = place ? place->Get<AdvertisePlayerSetting>() : nullptr) setting->ReleasePlayer();
}

void Play(const Ref<platform::ClipPlayer>& clips, std::string_view motion, float fade) {
  if (clips && clips->Clip(motion)) clips->CrossFade(motion, fade);
}

std::pair<int, int> TwoPositions() {
  const int first = platform::Random::Range(0, 10);
  int second = first;
  while (second == first) second = platform::Random::Range(0, 10);
  return {first, second};
}

}  // namespace MiniGameCast
