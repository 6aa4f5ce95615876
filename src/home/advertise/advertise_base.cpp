/*
 * Runs one 3D demo scene from wake to tear-down: it clones set pieces out of local bundles, puts a
 * footballer on each position object and plays the root animation. WakeUp hides the root and sets
 * INIT, Init starts the SetUp coroutine, SetUp ends in WAIT, and StartSceneAnimation takes WAIT to
 * PLAY. WakeUp also clears the part list and saves the fog, so it has to run before Init and
 * OnStart. Each AdvertisePlayerSetting owns the figure it places and gives it up in ReleasePlayer,
 * which OnDestroy calls together with restoring fog and light.
 */
#include "home/advertise/advertise_base.h"

#include "avatar/avatar_controller.h"
#include "avatar/stadium_manager.h"
#include "avatar/uniform_item_set.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/pc_footballer_data.h"
#include "model/team_define.h"
#include "model/team_manager.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/clip_player.h"

REGISTER_COMPONENT(AdvertiseAnimationControler);
REGISTER_COMPONENT(AdvertisePlayerSetting);
REGISTER_COMPONENT(AdvertiseScene01);
REGISTER_COMPONENT(AdvertiseScene02);
REGISTER_COMPONENT(AdvertiseScene03);
REGISTER_COMPONENT(AdvertiseScene04);
REGISTER_COMPONENT(AdvertiseScene05);
REGISTER_COMPONENT(AdvertiseScene06);
REGISTER_COMPONENT(AdvertiseScene07);

namespace {

using PlayerAvatar::AvatarController;
using Slot = AdvertiseDemoData::PC_FOOTBALLER;

// Bounds both the shirt numbers and the field slots: valid field positions are 0 to 9.
constexpr int kFieldPositions = 10;

// Null stands for an empty name or a file that is not there; callers take it as nothing to load
// and carry on.
std::shared_ptr<platform::Bundle> LocalBundle(const std::string& name) {
  if (name.empty() || !AssetBundleLoader::IsExistFile(name)) return nullptr;
  return AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(name);
}

FogManager::FogSetting CurrentFog() {
  const platform::Environment& air = platform::Environment::Current();
  return {.IsEnable = air.fog,
          .Color = air.fog_color,
          .Density = air.fog_density,
          .Mode = air.fog_mode,
          .StartDistance = air.fog_start,
          .EndDistance = air.fog_end};
}

void ApplyFog(const FogManager::FogSetting& fog) {
  if (const Ref<FogManager> manager = FogManager::GetInstance()) manager->SetFogSetting(fog);
}

}  // namespace

// ---- The timing flags

void AdvertiseAnimationControler::OnWake() {
  // Both flags are only ever raised by the animation, so waking is the one place that lowers them.
  m_isChangeSceneTiming = false;
  m_isEndAnimation = false;
}

// ---- One footballer

int AdvertisePlayerSetting::DefaultUniformNumber(bool is_fieldplayer, int position) {
  if (!is_fieldplayer) return 1;
  // Position 0 wears 2 and position 9 wears 11; -1 or 10 has no usual number and gives -1.
  return position >= 0 && position < kFieldPositions ? position + 2 : -1;
}

// Tries the master record for a non-zero id, or a copy of the user's own team player for id 0, and
// falls back to a dummy when either fails.
void AdvertisePlayerSetting::SetPlayer(int _id, const std::shared_ptr<UniformAvatarInfomation>& uniform,
                                       bool is_fieldplayer, int _uniform_number) {
  // A figure already in place is only reset to its pose; the new id, uniform and number are
  // ignored until ReleasePlayer has run.
  if (m_Player) return InitPlayerSetting();
  // From here on kit is never null, so the texture calls and CreateDummy can use it unchecked.
  const auto kit = uniform ? uniform : std::make_shared<UniformAvatarInfomation>();
  if (_id != 0) {
    if (const auto master = PcFootballerDataManager::GetPcFootBaller(_id)) {
      m_name = master->name;
      const auto pixels = TeamManager::FastCreateUserUniformTexture(kit->ToItemSet(), is_fieldplayer);
      const int number =
          _uniform_number == -1 ? DefaultUniformNumber(is_fieldplayer, e_PositionIndex) : _uniform_number;
      m_avatar = TeamManager::CreateAvatarCommon(number, master->GetPersonAvatarInfomation(), kit, pixels, node(), true,
                                                 false);
      if (m_avatar) {
        m_Player = m_avatar->node();
        m_Player->name = m_name;
      }
    }
  } else if (const Ref<Team> team = TeamManager::FindPlayerTeam()) {
    Ref<::Player> source;
    if (is_fieldplayer) {
      // The correction is written back to the component, so an index out of range stays 0 for
      // later readers too.
      if (e_PositionIndex < 0 || e_PositionIndex >= TeamDefine::FIELD_PLAYER_NUM) e_PositionIndex = 0;
      source = team->GetFieldPlayerData(e_PositionIndex);
    } else {
      source = team->GetGoalKeeperData();
    }
    if (source && source->node()) {
      // The team's player is copied, not moved, so the team keeps its own node. m_avatar stays
      // null on this path, which is how ReleasePlayer knows to destroy the node directly.
      m_Player = AvatarController::CopyAvatar(source->node());
      if (m_Player) m_Player->SetParent(node());
    }
  }
  // Reached for an unknown id, a failed avatar, no team, no source node or a failed copy.
  if (!m_Player) CreateDummy(kit, is_fieldplayer);
  InitPlayerSetting();
}

void AdvertisePlayerSetting::CreateDummy(const std::shared_ptr<UniformAvatarInfomation>& uniform, bool is_fieldplayer) {
  // The caller shares this uniform, so the player type is changed on a clone.
  const auto kit = uniform->Clone();
  kit->player_type = is_fieldplayer ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
  m_avatar = AvatarController::CreateDummy(
      kit, TeamManager::FastCreateUserUniformTexture(uniform->ToItemSet(), is_fieldplayer));
  // Without a dummy m_Player stays null, InitPlayerSetting returns at once and the position stays
  // empty.
  if (!m_avatar) return;
  m_Player = m_avatar->node();
  m_Player->SetParent(node());
  m_Player->name = "DummyPlayer";
}

// Puts the figure at the origin of its position object. It sets absolute values, so running it
// again on the same figure does no harm.
void AdvertisePlayerSetting::InitPlayerSetting() {
  if (!m_Player) return;
  for (const auto& renderer : m_Player->GetAllInChildren<platform::SkinnedRenderer>(platform::Include::Inactive))
    renderer->SetEnabled(true);
  m_Player->SetParent(node());
  m_Player->SetLocalPosition(Vec3(0));
  m_Player->SetLocalRotation(Quat(1, 0, 0, 0));
  m_Player->SetLocalScale(Vec3(1));
  // The pose animator of this object moves him from now on: his own clips stand still.
  m_pre_animator = m_Player->GetInChildren<platform::ClipPlayer>(platform::Include::Inactive);
  if (m_pre_animator) m_pre_animator->SetEnabled(false);
  // The rebind follows the parenting because the animator has to find the bones of the hierarchy
  // as it now stands.
  if (const auto animator = node()->Get<platform::Animator>()) animator->Rebind();
  m_Player->SetActive(true);
}

// Undoes SetPlayer and leaves m_Player null, so that a second call does nothing and a later
// SetPlayer builds afresh.
void AdvertisePlayerSetting::ReleasePlayer() {
  if (!m_Player) return;
  if (m_pre_animator) m_pre_animator->SetEnabled(true);
  m_pre_animator = nullptr;
  // When m_avatar is set, m_Player is its node, so only one branch may destroy it. The avatar is
  // cleaned while its node still exists.
  if (m_avatar) {
    m_avatar->CleanAvatar(AvatarController::AccessFlag::Normal);
    m_avatar->node()->Destroy();
    m_avatar = nullptr;
  } else {
    m_Player->Destroy();
  }
  m_Player = nullptr;
  if (const auto animator = node() ? node()->Get<platform::Animator>() : nullptr) animator->Rebind();
}

// ---- The demo scene

void AdvertiseBase::OnWake() { WakeUp(m_sceneName); }

void AdvertiseBase::WakeUp(SceneName scene) {
  m_sceneName = scene;
  // Must be read before OnStart applies the scene's own fog, or OnDestroy would put back the wrong
  // one.
  e_BackUpFogSetting = CurrentFog();
  m_isFogSetting = false;
  m_isLoadFinish = false;
  m_state = STATE::INIT;
  m_parts.clear();
  m_AdvertiseAnimationControler = e_RootAnimation ? e_RootAnimation->Get<AdvertiseAnimationControler>() : nullptr;
  if (!m_AdvertiseAnimationControler || m_sceneName == SceneName::INVALID) {
    m_state = STATE::INVALID;
    return;
  }
  // Keeps the demo out of sight until StartSceneAnimation.
  e_RootAnimation->SetActive(false);
  RegisterScene(m_sceneName);
}

void AdvertiseBase::OnStart() {
  if (e_FogSetting.IsEnable) {
    ApplyFog(e_FogSetting);
    // Tells OnDestroy that there is a change to take back; without it the fog is left alone.
    m_isFogSetting = true;
  }
  if (!e_HasAmbientLight) return;
  if (const Ref<AmbientLightManager> light = AmbientLightManager::GetInstance()) {
    light->SetAmbientLightSetting(e_AmbientLightSetting);
  }
}

void AdvertiseBase::Init(const std::array<Footballers, kPlayerSlots>& players) {
  // Kept as a member copy because SetUp reads it over several frames, after the caller's array may
  // be gone.
  m_player = players;
  StartTask(SetUp());
}

// Clones the listed templates under the root, so they are shown and hidden with it. Missing
// bundles, empty names and missing templates are skipped one by one.
void AdvertiseBase::LoadParts() {
  for (const AssetParam& part : e_Parts) {
    const auto bundle = LocalBundle(part.e_AssetName);
    if (!bundle) continue;
    for (const std::string& name : part.e_ObjectNames) {
      if (name.empty()) continue;
      StadiumManager::DestroyStadium();
      const Ref<Node> model = bundle->LoadTemplate(name);
      if (!model) continue;
      const Ref<Node> object = model->Clone(e_RootAnimation);
      object->SetLocalPosition(Vec3(0));
      object->SetLocalRotation(Quat(1, 0, 0, 0));
      m_parts.push_back(object);
    }
    // Takes no bundle as argument but works on the loader's current one, so it runs before the
    // next part is loaded.
    AssetBundleLoader::UnLoadCurrentAssetBundle();
  }
}

Task AdvertiseBase::SetUp() {
  LoadParts();
  if (TeamManager::IsExistInstance()) {
    co_await platform::Until([] {
      // Id 0 copies a model from the team, so the models must be finished first. The wait also
      // ends when the manager disappears, since it could otherwise never finish.
      return !TeamManager::IsExistInstance() || TeamManager::GetInstance()->IsTeamManagerSettingFinishWithModel();
    });
  }
  // Field players first, then the keepers, counted together.
  int created = 0;
  for (const bool field : {true, false}) {
    for (const Ref<AdvertisePlayerSetting>& setting : field ? e_FieldPlayers : e_GKs) {
      if (!setting) continue;
      const int position = setting->e_PositionIndex;
      const Footballers& chosen = m_player.at(field ? FieldSlot(position) : KeeperSlot(position));
      const PlayerAvatarType type = field ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
      auto uniform = std::make_shared<UniformAvatarInfomation>(type);
      // With id 0 the uniform keeps its defaults; SetPlayer then needs it only for a dummy.
      if (chosen.pc_footballer_id != 0) AdvertiseDemoDataManager::SettingUniformAvatarInfomation(uniform, chosen, type);
      setting->SetPlayer(chosen.pc_footballer_id, uniform, field, -1);
      setting->node()->SetActive(false);
      // Spreads the building over frames. With 4 per frame and eleven settings the batches are 4,
      // 4 and 3; zero or a negative value counts as 1.
      if (++created >= std::max(1, mPlayerCreateCountPerFrame)) {
        created = 0;
        co_await platform::NextFrame();
      }
    }
  }
  // Nothing suspends between here and the end, so a check made once a frame finds WAIT only after
  // GiveAnimators has run.
  m_isLoadFinish = true;
  m_state = STATE::WAIT;
  GiveAnimators();
}

void AdvertiseBase::GiveAnimators() {
  const auto bundle = LocalBundle(ADVERTISE_ANIMATION_ASSET_NAME);
  if (!bundle) return;
  for (const auto* list : {&e_FieldPlayers, &e_GKs}) {
    for (const Ref<AdvertisePlayerSetting>& setting : *list) {
      if (!setting || setting->e_AnimationName.empty()) continue;
      const auto animator = setting->node()->GetOrAdd<platform::Animator>();
      // An animator that already has a controller keeps it.
      if (animator->controller()) continue;
      if (auto controller = bundle->LoadController(setting->e_AnimationName)) {
        animator->SetController(std::move(controller));
        animator->Rebind();
      }
    }
  }
}

size_t AdvertiseBase::FieldSlot(int position) {
  // Slots run opposite to positions: 0 gives 9, 3 gives 6 and 9 gives 0. Positions -1 and 10 also
  // give 0.
  return position >= 0 && position < kFieldPositions ? static_cast<size_t>(9 - position) : 0;
}

size_t AdvertiseBase::KeeperSlot(int position) {
  // The position does not choose between keepers: 0 to 10 all give ID_KEEPER, while -1 or 11 gives
  // slot 0.
  return position >= 0 && position <= kFieldPositions ? static_cast<size_t>(Slot::ID_KEEPER) : 0;
}

bool AdvertiseBase::StartSceneAnimation() {
  // Refuses a call before the set-up is done as well as a second start.
  if (m_state != STATE::WAIT) return false;
  m_state = STATE::PLAY;
  ObjectSetActive(true);
  return true;
}

bool AdvertiseBase::IsChangeSceneTiming() const {
  return m_AdvertiseAnimationControler && m_AdvertiseAnimationControler->IsChangeSceneTiming();
}

bool AdvertiseBase::IsEndAnimation() const {
  return m_AdvertiseAnimationControler && m_AdvertiseAnimationControler->IsEndAnimation();
}

void AdvertiseBase::ObjectSetActive(bool active) {
  if (e_RootAnimation) e_RootAnimation->SetActive(active);
  for (const auto* list : {&e_FieldPlayers, &e_GKs}) {
    for (const Ref<AdvertisePlayerSetting>& setting : *list)
      if (setting) setting->node()->SetActive(active);
  }
}

void AdvertiseBase::OnDestroy() {
  if (m_isFogSetting) ApplyFog(e_BackUpFogSetting);
  // Runs even if this scene set no ambient light of its own.
  if (const Ref<AmbientLightManager> light = AmbientLightManager::GetInstance()) light->SetDefault();
  for (const auto* list : {&e_FieldPlayers, &e_GKs}) {
    for (const Ref<AdvertisePlayerSetting>& setting : *list)
      if (setting) setting->ReleasePlayer();
  }
  for (const Ref<Node>& part : m_parts)
    if (part) part->Destroy();
  m_parts.clear();
  // Comes last, once the figures and parts that used the textures have been destroyed.
  platform::Texture::FreeUnused();
}
