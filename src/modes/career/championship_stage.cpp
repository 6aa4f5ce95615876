// The two stages of the victory ceremony: the trophy and the medals, then the medals, the confetti and the board.
#include "modes/career/championship_stage.h"

#include <algorithm>
#include <utility>

#include "avatar/ambient_light_manager.h"
#include "avatar/club_info_client.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "avatar/uniform_item_set.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_data.h"
#include "model/team_define.h"
#include "model/team_manager.h"
#include "modes/career/championship_controller.h"
#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/guild.h"

REGISTER_COMPONENT(Championship_00_Scene);
REGISTER_COMPONENT(Championship_01_Scene);

namespace {

constexpr const char* kHand = "PlayerAvatar/root/Upperbody/chest/R_shoulder/R_uparm/R_forearm/R_hand";
constexpr const char* kChest = "PlayerAvatar/root/Upperbody/chest";
constexpr const char* kTexturePath = "Scene/Championship/texture/";
// The share of a frame that the footballers take as they stand, on the real clock.
constexpr double kStandSecondsPerFrame = 0.02;

void SetText(const Ref<Node>& node, const std::string& text) {
  if (!node) return;
  if (const auto label = node->Get<platform::Text>() ? node->Get<platform::Text>()
                                                     : node->GetInChildren<platform::Text>(platform::Include::Inactive))
    label->SetText(text);
}

// The master footballer at a place of the deck: its keeper for place 0, its field slot p - 1 for place p.
int MasterIdAt(const std::shared_ptr<TeamData>& deck, int place) {
  if (!deck) return 0;
  const int64_t owned_id =
      place == 0 ? deck->goalKeeper : deck->fieldPlayers.at(static_cast<size_t>(std::clamp(place, 1, 10) - 1));
  const auto& owned = GameStateManager::mOwnedFootballerData.mValue();
  const auto found = owned.find(owned_id);
  return found != owned.end() && found->second ? found->second->footballer_id : 0;
}

// The master footballer whom the 3D team of the club's last match shows at a place: its keeper for place 0, its field
// footballer at the place's index for the others, where place 10, past the ten field footballers, shows field
// footballer 0. None without that team, and an unknown id stands as a faceless figure in the club's kit.
int TeamMasterIdAt(const Ref<Team>& team, int place) {
  if (!team) return 0;
  const Ref<Player> shown =
      place == 0
          ? Ref<Player>(team->GetGoalKeeperData())
          : Ref<Player>(team->GetFieldPlayerData(place >= TeamDefine::FIELD_PLAYER_NUM || place < 0 ? 0 : place));
  return shown ? shown->m_PcFootballerID : 0;
}

}  // namespace

// The stages' shared work.

void ChampionshipStage::SetActive(bool active) { node()->SetActive(active); }

void ChampionshipStage::initialize() {
  m_term = false;
  m_time = 0;
  // A stage made ready while hidden raises its stadium when it is shown, so that the stage before keeps its own.
  if (m_pendingStadium >= 0) buildStadium(std::exchange(m_pendingStadium, -1));
  setShadows();
}

// The stands cast soft shadows on the pitch, once each, from when both they and the stadium are there.
void ChampionshipStage::setShadows() {
  PlaneShadow::changeLight();
  PlaneShadow::setReceiver("Field 1");
  for (size_t i = 0; i < ChampionshipStage::PLAYER_NUM; ++i) {
    const Ref<Node> stand = standNode(i);
    if (stand && stand->active() && !stand->GetInChildren<PlaneShadow>(platform::Include::Inactive))
      PlaneShadow::setCaster(stand);
  }
}

Ref<Node> ChampionshipStage::standNode(size_t i) const {
  if (m_isGuild) return i < eGuildPlayers.size() && eGuildPlayers[i] ? eGuildPlayers[i]->node() : nullptr;
  return i < ePlayers.size() && ePlayers[i] ? ePlayers[i]->node() : nullptr;
}

// No time passes while a picture is being shared.
float ChampionshipStage::stepTime() {
  const float delta = IsPause ? 0.f : platform::Time::Delta();
  m_time += delta;
  return delta;
}

void ChampionshipStage::allPause(bool is_pause) {
  for (size_t i = 0; i < PLAYER_NUM; ++i) {
    const Ref<Node> stand = standNode(i);
    if (!stand) continue;
    for (const auto& animator : stand->GetAllInChildren<platform::Animator>(platform::Include::Inactive))
      animator->speed = is_pause ? 0.f : 1.f;
  }
  for (const auto& tween : node()->GetAllInChildren<platform::Tween>(platform::Include::Inactive))
    tween->SetEnabled(!is_pause);
  for (const auto& particles : node()->GetAllInChildren<platform::ParticleEmitter>(platform::Include::Inactive))
    particles->SetEnabled(!is_pause);
}

// The footballers of the 3D team that played the club's last match stand, in the club's own kit.
void ChampionshipStage::buildPlayers(int ranking, const PosArray& pos_array, int stadium_id,
                                     std::function<void()> then) {
  m_isGuild = false;
  for (const auto& stand : eGuildPlayers) {
    if (stand) stand->node()->SetActive(false);
  }
  const auto user = GameStateManager::mUserData.mValue();
  const Ref<Team> team = TeamManager::FindPlayerTeam();
  const UniformItemSet field = user && user->field_uniform_items ? *user->field_uniform_items : UniformItemSet{};
  const UniformItemSet keeper = user && user->keeper_uniform_items ? *user->keeper_uniform_items : UniformItemSet{};
  const Ref<ChampionshipStage> self = this;
  startStanding(
      ranking, pos_array, stadium_id,
      [self, team, field, keeper](size_t i, int place) -> Stood {
        const auto stand = self && i < self->ePlayers.size() ? self->ePlayers[i] : nullptr;
        if (!stand) return {};
        stand->node()->SetActive(true);
        stand->Init(field, keeper, TeamMasterIdAt(team, place), place != 0);
        return {stand->node(), stand->GetPlayer()};
      },
      std::move(then));
}

// The deck's keeper stands for place 0 and its field slot p - 1 for place p, in the union's kit; no deck, no one.
void ChampionshipStage::buildGuildPlayers(int ranking, const PosArray& pos_array, int stadium_id, int deck_num,
                                          const FieldGuildUniformItems& field, const KeeperGuildUniformItems& keeper,
                                          std::function<void()> then) {
  m_isGuild = true;
  for (const auto& stand : ePlayers) {
    if (stand) stand->node()->SetActive(false);
  }
  const auto deck = GameStateManager::GetTeamData(deck_num);
  const Ref<ChampionshipStage> self = this;
  startStanding(
      ranking, pos_array, stadium_id,
      [self, deck, field, keeper](size_t i, int place) -> Stood {
        const auto stand = self && i < self->eGuildPlayers.size() ? self->eGuildPlayers[i] : nullptr;
        if (!stand) return {};
        stand->node()->SetActive(static_cast<bool>(deck));
        if (!deck) return {};
        stand->Init(&field, &keeper, MasterIdAt(deck, place), place != 0, -1, true);
        return {stand->node(), stand->GetPlayer()};
      },
      std::move(then));
}

void ChampionshipStage::startStanding(int ranking, const PosArray& pos_array, int stadium_id, StandBuilder build,
                                      std::function<void()> then) {
  m_standing = false;
  Task task = standPlayers(ranking, pos_array, stadium_id, std::move(build), std::move(then));
  if (node()->IsActiveInTree() || !m_buildHost)
    StartTask(std::move(task));
  else
    m_buildHost->StartTask(std::move(task));
}

Task ChampionshipStage::standPlayers(int ranking, PosArray pos_array, int stadium_id, StandBuilder build,
                                     std::function<void()> then) {
  std::vector<Ref<platform::Animator>> waiting;
  bool stadium_built = false;
  bool built_one = false;
  double slice_start = platform::Clock::MonotonicSeconds();
  // A host may run this for a hidden stage, which can go before the build ends.
  const Ref<ChampionshipStage> self = this;
  for (size_t i = 0; i < pos_array.size(); ++i) {
    // The stadium's first drawing is the dearest part, so it has a frame of its own after the view's first, and the
    // footballers after it are lit as they will be. They stand as many to a frame as its share allows: the black
    // lasts a few frames on a quick machine, and no frame stalls on a slow one.
    if (built_one && (!stadium_built || platform::Clock::MonotonicSeconds() - slice_start > kStandSecondsPerFrame)) {
      co_await platform::NextFrame();
      if (!self) co_return;
      if (!std::exchange(stadium_built, true)) {
        buildStadium(stadium_id);
        co_await platform::NextFrame();
        if (!self) co_return;
      }
      slice_start = platform::Clock::MonotonicSeconds();
    }
    const int place = pos_array[i];
    m_positions[i] = place;
    const auto [stand, player] = build(i, place);
    if (!stand) continue;
    built_one = true;
    poseStand(i, stand, player, ranking);
    // His kit is composed on a worker thread while the others stand: the first frame that drew the eleven composed
    // their kits on the game's thread, a tenth of a second behind the loading sign.
    platform::Renderer::MakePicturesReadyAside(*stand);
    for (const auto& animator : stand->GetAllInChildren<platform::Animator>(platform::Include::Inactive)) {
      animator->speed = 0.f;
      waiting.push_back(animator);
    }
  }
  for (const auto& animator : waiting) {
    if (animator) animator->speed = IsPause ? 0.f : 1.f;
  }
  if (!stadium_built) {
    buildStadium(stadium_id);
  } else if (node()->IsActiveInTree()) {
    setShadows();
  }
  if (then) then();
  m_standing = true;
}

// The stand's animator poses him from now on: his own clips stand still. He smiles, with his medal on.
void ChampionshipStage::poseStand(size_t i, const Ref<Node>& stand, const Ref<Player>& player, int ranking) {
  for (const auto& clips : stand->GetAllInChildren<platform::ClipPlayer>(platform::Include::Inactive))
    clips->SetEnabled(false);
  if (const auto animator = stand->Get<platform::Animator>()) animator->Rebind();
  if (player) player->MakeFaceLook(PlayerAvatar::AvatarDefine::FaceLookType::SMILE, 0, 0);
  if (i < eMedal.size()) {
    attach(eMedal[i], stand, kChest, eMedalPosRot);
    setTexture(eMedal[i], ranking);
  }
}

void ChampionshipStage::buildStadium(int stadium_id) {
  if (!node()->IsActiveInTree()) {
    m_pendingStadium = stadium_id;
    return;
  }
  int stadium = stadium_id;
  StadiumManager::InstantiateStadium(stadium);
  if (const auto fog = FogManager::GetInstance()) fog->SetFogFromStadiumID(stadium);
  if (const auto light = AmbientLightManager::GetInstance()) light->SetAmbientLightFromStadiumID(stadium);
  if (node()->IsActiveInTree()) setShadows();
}

// Puts the object on the bone, at the bone's place, and then at the pose's.
void ChampionshipStage::attach(const Ref<Node>& object, const Ref<Node>& player, const char* bone,
                               const ChampPosRotData& pose) const {
  if (!object || !player) return;
  const Ref<Node> target =
      player->FindDeep("PlayerAvatar") ? player->FindDeep("PlayerAvatar")->parent()->Find(bone) : nullptr;
  if (!target) {
    object->SetActive(false);
    return;
  }
  object->SetParent(target);
  object->SetLocalPosition(pose.position);
  object->SetLocalEuler(pose.rotation);
  object->SetActive(true);
}

// Gold, silver or bronze by the place.
void ChampionshipStage::setTexture(const Ref<Node>& object, int ranking) {
  if (!object) return;
  const size_t index = static_cast<size_t>(std::clamp(ranking, 1, 3) - 1);
  const auto texture =
      platform::Texture::Load(std::string(kTexturePath) + ChampionshipController::TROPHY_MEDAL_TEX_NAME[index]);
  for (const auto& renderer : object->GetAllInChildren<platform::MeshRenderer>(platform::Include::Inactive)) {
    if (const auto material = renderer->OwnMaterial(); material && texture) material->SetMainTexture(texture);
  }
}

// Part A.

void Championship_00_Scene::OnWake() {
  RegisterScene(SceneName::CHAMPIONSHIP_00);
  ActivateScene(false, false);
}

void Championship_00_Scene::OnEnable() {
  initialize();
  m_state = STATE::INIT;
}

void Championship_00_Scene::InitChamp(int ranking, const PosArray& pos_array, int stadium_id) {
  buildPlayers(ranking, pos_array, stadium_id, [this, ranking] { setTrophy(ranking); });
}

void Championship_00_Scene::InitChampGuild(int ranking, const PosArray& pos_array, int stadium_id,
                                           const FieldGuildUniformItems& field_guild_uniform,
                                           const KeeperGuildUniformItems& keeper_guild_uniform) {
  buildGuildPlayers(ranking, pos_array, stadium_id, 1, field_guild_uniform, keeper_guild_uniform,
                    [this, ranking] { setTrophy(ranking); });
}

// The winners' captain lifts it; second and third get none.
void Championship_00_Scene::setTrophy(int ranking) {
  if (!eTrophy) return;
  const Ref<Node> captain = standNode(0);
  if (ranking != 1 || !captain || !captain->active()) {
    eTrophy->SetActive(false);
    return;
  }
  attach(eTrophy, captain, kHand, eTrophyPosRot);
  setTexture(eTrophy, 1);
}

void Championship_00_Scene::End() {
  m_state = m_state == STATE::IDLE || m_state == STATE::INIT ? STATE::IDLE : STATE::TERM;
}

void Championship_00_Scene::OnStep() {
  if (!IsStanding()) return;
  stepTime();
  switch (m_state) {
    case STATE::INIT:
      m_state = STATE::MAIN;
      break;
    case STATE::MAIN:
      if (IsPause || m_time < eTotalTime) break;
      if (mExitCallback) mExitCallback();
      Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0.25f, false);
      m_state = STATE::FADE;
      break;
    case STATE::FADE:
      if (Fader::Instance()->IsFade()) break;
      allPause(true);
      m_state = STATE::TERM;
      // In the frame whose black ends the fade, so that part B comes in the next one, not frames of black later.
      [[fallthrough]];
    case STATE::TERM:
      m_term = true;
      m_state = STATE::IDLE;
      break;
    default:
      break;
  }
}

// Part B.

void Championship_01_Scene::OnWake() {
  RegisterScene(SceneName::CHAMPIONSHIP_01);
  ActivateScene(false, false);
}

void Championship_01_Scene::OnEnable() {
  initialize();
  m_state = STATE::INIT;
}

void Championship_01_Scene::EnterNow() {
  if (m_state == STATE::INIT && IsStanding()) enter();
}

void Championship_01_Scene::enter() {
  if (IsPause) return;
  if (mEnterCallback) mEnterCallback();
  m_state = STATE::MAIN;
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0.25f, false);
}

void Championship_01_Scene::SetActive(bool active) {
  const bool was_active = node()->active();
  ChampionshipStage::SetActive(active);
  if (was_active && !active && m_term) StadiumManager::DestroyStadium();
}

void Championship_01_Scene::InitChamp(int ranking, const PosArray& pos_array, int stadium_id,
                                      const std::string& cup_name) {
  buildPlayers(ranking, pos_array, stadium_id, nullptr);
  setConfetti(ranking);
  const auto user = GameStateManager::mUserData.mValue();
  SetText(eCupNameObj, Utility::StringFormat(TextDataManager::Change("MSG_CUP3D_T_06"), cup_name));
  SetText(eClubNameObj,
          Utility::StringFormat(TextDataManager::Change("MSG_CUP3D_T_05"), user ? user->club_name : std::string()));
  if (eEmblemObj && user && user->emblem_item_id)
    GameCommonManager::SetEmblemItemImage(eEmblemObj, *user->emblem_item_id, true);
  if (eBoardObj) eBoardObj->SetActive(false);
}

// The board names the union as it is, with its emblem when it has one.
void Championship_01_Scene::InitChampGuild(int ranking, const PosArray& pos_array, int stadium_id,
                                           const std::string& cup_name,
                                           const FieldGuildUniformItems& field_guild_uniform,
                                           const KeeperGuildUniformItems& keeper_guild_uniform) {
  buildGuildPlayers(ranking, pos_array, stadium_id, GameStateManager::GetCurrentMainDeckNum(), field_guild_uniform,
                    keeper_guild_uniform, nullptr);
  setConfetti(ranking);
  const auto guild = UnionCupDataManager::GetInstance()->mMessanger->mGuild;
  SetText(eCupNameObj, cup_name);
  SetText(eClubNameObj, guild ? guild->guild_name : std::string());
  if (guild && eEmblemObj) {
    const auto emblem = GuildItemsDataManager::Get(guild->guild_emblem_guild_item_id);
    const auto texture = emblem ? emblem->LoadImage() : nullptr;
    eEmblemObj->SetActive(texture && GameCommonManager::ChangeImage(eEmblemObj, texture, true));
  }
  if (eBoardObj) eBoardObj->SetActive(false);
}

void Championship_01_Scene::setConfetti(int ranking) {
  for (const auto& confetti : eConfetti) {
    if (confetti) confetti->SetActive(ranking == 1);
  }
}

void Championship_01_Scene::End() {
  m_state = m_state == STATE::IDLE || m_state == STATE::INIT ? STATE::IDLE : STATE::TERM;
}

void Championship_01_Scene::OnStep() {
  if (!IsStanding()) return;
  stepTime();
  switch (m_state) {
    case STATE::INIT:
      enter();
      break;
    case STATE::MAIN:
      if (m_time >= eBoardInTime && eBoardObj && !eBoardObj->active()) {
        eBoardObj->SetActive(true);
        for (const auto& confetti : eConfetti) {
          if (!confetti || !confetti->active()) continue;
          for (const auto& particles : confetti->GetAllInChildren<platform::ParticleEmitter>()) particles->Play();
        }
      }
      if (m_time >= eTotalTime) m_state = STATE::TERM;
      break;
    case STATE::TERM:
      m_term = true;
      m_state = STATE::IDLE;
      break;
    default:
      break;
  }
}
