/*
 * Puts footballers on the places of a mini-game and gives back the handles that move them. A
 * Casting, built by FromCampaign or from a bare position, goes into Cast, which dresses the player
 * and returns his clips. Animate can then hand him over to a state controller driven by Trigger
 * and Restart, while Play serves a player still moved by his clips. Cast and Animate return null
 * when something they need is missing, and the helpers that take their results accept null, so a
 * scene can chain the calls without tests of its own.
 */
#include "minigame/minigame_cast.h"

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "home/advertise/advertise_base.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/training_tables.h"
#include "model/footballer_position_type.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "platform/scene/physics.h"

namespace MiniGameCast {

Ref<platform::ClipPlayer> Cast(const Ref<Node>& place, const Casting& who, bool keeper) {
  if (!place) return nullptr;
  Ref<AdvertisePlayerSetting> setting = place->Get<AdvertisePlayerSetting>();
  if (!setting) setting = place->Add<AdvertisePlayerSetting>();
  setting->e_PositionIndex = who.position;
  // Without a campaign's kit he is one of the club's and wears its kit for his side, the keeper the keeper's, as in its
  // matches: the plain kit that stood in for both dressed the shooter and the keeper alike.
  std::shared_ptr<UniformAvatarInfomation> kit = who.uniform;
  if (!kit) {
    const auto user = GameStateManager::mUserData.mValue();
    const auto own =
        user ? user->UniformFor(keeper ? FootballerPositionType::GK : FootballerPositionType::FW) : nullptr;
    // He wears a copy, so that changes to his kit do not reach the one the user data holds;
    // without a user or a kit, null is passed on.
    if (own) kit = own->Clone();
  }
  // The flag is turned round: SetPlayer gets true for a field player.
  setting->SetPlayer(who.pc_footballer_id, kit, !keeper, who.uniform_number);
  const Ref<Node> player = setting->Player();
  if (!player) return nullptr;
  // A copy of a match footballer brings his body along; in a mini-game he has none, so that the ball never meets it.
  if (const auto body = player->Get<platform::KinematicBody>()) body->RemoveNow();
  if (const auto body = player->Get<platform::RigidBody>()) body->RemoveNow();
  // The setting stops his own clips for a pose animator; here his clips move him.
  const Ref<platform::ClipPlayer> clips = player->GetInChildren<platform::ClipPlayer>(platform::Include::Inactive);
  // Inactive nodes were searched too, so null means that he has no clips at all.
  if (!clips) return nullptr;
  clips->SetEnabled(true);
  if (const Ref<Node> motions = PlayerAvatar::AvatarController::getMatchMotionData()) {
    // The match's motion node itself is left alone: setUpMotion works on a copy, which is
    // destroyed as soon as his clips are set up.
    const Ref<Node> copy = motions->Clone();
    PlayerAvatar::AvatarController::setUpMotion(copy->Get<platform::ClipPlayer>(), clips);
    copy->DestroyNow();
  }
  return clips;
}

void Release(const Ref<Node>& place) {
  if (const auto setting = place ? place->Get<AdvertisePlayerSetting>() : nullptr) setting->ReleasePlayer();
}

Ref<platform::Animator> Animate(const Ref<Node>& place, const Ref<platform::ClipPlayer>& clips,
                                const std::string& bundle, std::string_view controller) {
  if (!place || controller.empty() || !AssetBundleLoader::mInstance() || !AssetBundleLoader::IsExistFile(bundle))
    return nullptr;
  const auto loaded = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(bundle);
  const auto states = loaded ? loaded->LoadController(controller) : nullptr;
  if (!states) return nullptr;
  const Ref<platform::Animator> animator = place->GetOrAdd<platform::Animator>();
  animator->SetController(states);
  animator->Rebind();
  // His clips go off last, so that each return above leaves them moving him.
  if (clips) clips->SetEnabled(false);
  return animator;
}

void Trigger(const Ref<platform::Animator>& animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void Restart(const Ref<platform::Animator>& animator, std::span<const std::string_view> triggers,
             std::string_view first) {
  if (!animator) return;
  // A trigger still set could carry him straight out of the first state again.
  for (const std::string_view trigger : triggers) animator->ResetTrigger(trigger);
  if (animator->HasState(first)) animator->Play(first, 0.f);
}

void Play(const Ref<platform::ClipPlayer>& clips, std::string_view motion, float fade) {
  if (clips && clips->Clip(motion)) clips->CrossFade(motion, fade);
}

std::pair<int, int> TwoPositions() {
  const int first = platform::Random::Range(0, 10);
  // Starting equal forces the first draw; with 4 drawn, then 4 and 7, the result is {4, 7}.
  int second = first;
  while (second == first) second = platform::Random::Range(0, 10);
  return {first, second};
}

std::shared_ptr<DailyTrainingAdvertisesData> Campaign() {
  // The constant gives the campaign type, the type its schedule, and the schedule's target_value
  // the game setting; a gap in the chain ends in null.
  const auto type = GameConstantDataManager::GetConstantData("CAMPAIGN_TYPE_DAILY_TIE_UP_HURDLE");
  const auto schedule = type ? CampaignSchedulesDataManager::GetSchduleData(type->intValue) : nullptr;
  return schedule ? DailyTrainingAdvertisesDataManager::GetGameSettingData(schedule->target_value) : nullptr;
}

Casting FromCampaign(const DailyTrainingAdvertisesData* campaign, bool keeper, int slot, int own_position) {
  const int index = campaign ? campaign->GetFootBallerDataIndex(keeper, slot) : -1;
  // No campaign and an unfilled slot end alike: the id stays 0 and the uniform null, from which
  // Cast picks the club's kit.
  if (index < 0) return {.position = own_position};
  const Footballers& footballer = campaign->pc_footballers.at(static_cast<size_t>(index));
  const PlayerAvatarType type = keeper ? PlayerAvatarType::GoalKeeper : PlayerAvatarType::FieldPlayer;
  auto uniform = std::make_shared<UniformAvatarInfomation>(type);
  AdvertiseDemoDataManager::SettingUniformAvatarInfomation(uniform, footballer, type);
  return {.pc_footballer_id = footballer.pc_footballer_id, .position = own_position, .uniform = std::move(uniform)};
}

}  // namespace MiniGameCast

namespace MiniGameBall {

void SetLook(const Ref<Node>& ball, std::shared_ptr<platform::Material>& own,
             const std::shared_ptr<platform::Material>& look) {
  const auto renderer = ball ? ball->GetInChildren<platform::MeshRenderer>() : nullptr;
  if (!renderer || renderer->materials.empty()) return;
  // Taken only while `own` is empty, because later the slot may hold a look: a first call with
  // gold stores the base material, and a call with null then brings it back. Each ball needs an
  // `own` kept for it alone.
  if (!own) own = renderer->materials.front();
  renderer->materials.front() = look ? look : own;
}

}  // namespace MiniGameBall
