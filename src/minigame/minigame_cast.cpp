#include "minigame/minigame_cast.h"

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "home/advertise/advertise_base.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/training_tables.h"
#include "platform/base/random.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/node.h"

namespace MiniGameCast {

Ref<platform::ClipPlayer> Cast(const Ref<Node>& place, const Casting& who, bool keeper) {
  if (!place) return nullptr;
  Ref<AdvertisePlayerSetting> setting = place->Get<AdvertisePlayerSetting>();
  if (!setting) setting = place->Add<AdvertisePlayerSetting>();
  setting->e_PositionIndex = who.position;
  setting->SetPlayer(who.pc_footballer_id, who.uniform, !keeper, who.uniform_number);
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

std::shared_ptr<DailyTrainingAdvertisesData> Campaign() {
  const auto type = GameConstantDataManager::GetConstantData("CAMPAIGN_TYPE_DAILY_TIE_UP_HURDLE");
  const auto schedule = type ? CampaignSchedulesDataManager::GetSchduleData(type->intValue) : nullptr;
  return schedule ? DailyTrainingAdvertisesDataManager::GetGameSettingData(schedule->target_value) : nullptr;
}

Casting FromCampaign(const DailyTrainingAdvertisesData* campaign, bool keeper, int slot, int own_position) {
  const int index = campaign ? campaign->GetFootBallerDataIndex(keeper, slot) : -1;
  if (index < 0) return {.position = own_position};
  const Footballers& footballer = campaign->pc_footballers.at(static_cast<size_t>(index));
  const PlayerAvatarType type = keeper ? PlayerAvatarType::GoalKeeper : PlayerAvatarType::FieldPlayer;
  auto uniform = std::make_shared<UniformAvatarInfomation>(type);
  AdvertiseDemoDataManager::SettingUniformAvatarInfomation(uniform, footballer, type);
  return {.pc_footballer_id = footballer.pc_footballer_id, .position = own_position, .uniform = std::move(uniform)};
}

}  // namespace MiniGameCast
