/*
 * Builds, claims, copies and animates the model of one footballer. The description is filled
 * first, Generate turns it into a model under this node, and the animation, uniform and face calls
 * then pass through to that model. Claims are bits in m_GenerateFlag, and CleanAvatar destroys the
 * model once the last bit is cleared. Face looks are decoded from the footballer's row and may
 * grow over several frames in a task. The static motion functions hand the match clips to the
 * players of both teams, so the teams must exist before LoadMotion2 runs.
 */
#include "avatar/avatar_controller.h"

#include <cmath>
#include <string>
#include <utility>

#include "avatar/avatar_generator.h"
#include "avatar/avatar_object.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/footballer_tables.h"
#include "match/engine/the_game.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "platform/scene/world.h"

namespace PlayerAvatar {
namespace {

using platform::ClipPlayer;

constexpr float SHADER_DISTORTION_RATIO_MAX = 0.2f;
constexpr float DISTORTION_TEXTURE_SIZE = 64;
constexpr int DISTORTION_OFFSET_LEVEL_DEF = 4;
constexpr int DISTORTION_LEVEL_ADD_E = 4;
constexpr int DISTORTION_LEVEL_MAG_E = 9;
constexpr int DISTORTION_LEVEL_ADD_M = 4;
constexpr int DISTORTION_LEVEL_MAG_M = 8;

struct Distortion {
  Vec2 offset{0};
  float ratio = 0;
};

// A code's three digits are the shift across, the shift upwards and the strength.
Distortion Decode(int code, int add, int magnitude) {
  // A digit of 4 means no shift. Code 625 gives levels 2 and -2, so the offset is 2/64 across and
  // -2/64 upwards.
  const Vec2 levels(code / 100 - DISTORTION_OFFSET_LEVEL_DEF, code / 10 % 10 - DISTORTION_OFFSET_LEVEL_DEF);
  // A last digit of 0 turns the distortion off; the others start from a raised base. For the eyes,
  // 5 gives (5 + 4) * 9 = 81, and a ratio of 81 * 0.2 / 100 = 0.162.
  const int strength = code % 10 == 0 ? 0 : (code % 10 + add) * magnitude;
  return {levels / DISTORTION_TEXTURE_SIZE, static_cast<float>(strength) * SHADER_DISTORTION_RATIO_MAX / 100};
}

// Medium, and a number outside the enum, keep the scale of 1.
float ScaleOf(int body_size) {
  const auto size = static_cast<AvatarDefine::ModelSize>(body_size);
  if (size == AvatarDefine::ModelSize::Large) return AvatarDefine::LARGE_PLAYER_SIZE;
  return size == AvatarDefine::ModelSize::Small ? AvatarDefine::SMALL_PLAYER_SIZE : 1;
}

// Clips are found by label, so F_Walk, G_Walk and C_Walk all lead to the clip "Walk".
std::string_view ClipName(std::optional<AnimationId> id) { return id ? platform::EnumLabel(*id) : std::string_view(); }

}  // namespace

REGISTER_COMPONENT(PlayerAvatar::AvatarController);

Ref<AvatarController> AvatarController::Create(const std::shared_ptr<AvatarInfomation>& info, bool isGenerate,
                                               bool isAsync) {
  const Ref<AvatarController> controller = Node::Create("Avatar")->Add<AvatarController>();
  controller->mInfomation(info);
  if (isGenerate) controller->Generate(isAsync, AccessFlag::Normal);
  return controller;
}

Ref<AvatarController> AvatarController::CreateForPortrait(int footballer_id, const Ref<Node>& parent) {
  constexpr int kFallbackFootballer = 1;
  auto footballer = PcFootballerDataManager::Get(footballer_id);
  if (!footballer) footballer = PcFootballerDataManager::Get(kFallbackFootballer);
  if (!footballer) return nullptr;
  const auto info = std::make_shared<AvatarInfomation>();
  info->SetInfomation(footballer->GetPersonAvatarInfomation());
  info->SetInfomation(std::make_shared<UniformAvatarInfomation>(), footballer->position_id);
  info->uniformNumber = UsualShirtNumber(footballer->position_id, info->uniformNumber);
  // The description must be complete by now, because Create copies it and later changes to info
  // would not reach the avatar.
  const Ref<AvatarController> avatar = Create(info, true, false);
  avatar->node()->SetParent(parent);
  // This needs the model that Create has just generated; without one there is no clip player and
  // the call does nothing.
  avatar->PlayAnimation(AnimationId::F_Halfspeed);
  avatar->node()->name = footballer->name;
  avatar->SetVisible(false);
  avatar->node()->SetLocalPosition({0, -1000, 0});
  return avatar;
}

Ref<AvatarController> AvatarController::CreateDummy(const std::shared_ptr<UniformAvatarInfomation>& uniform,
                                                    BodyPixels pixels) {
  const auto info = std::make_shared<AvatarInfomation>();
  info->SetInfomationDummy();
  info->SetInfomation(uniform, std::move(pixels));
  return Create(info, true, false);
}

// Each controller keeps its own description object for life, so the contents are copied and a
// later change to the copy leaves the source as it was.
void AvatarController::OnCopiedFrom(const Component& source) {
  mInfomation(static_cast<const AvatarController&>(source).m_infomation);
}

Ref<Node> AvatarController::CopyAvatar(const Ref<Node>& source) {
  if (!source) return nullptr;
  const Ref<AvatarController> original = source->Get<AvatarController>();
  // The source is built before cloning, so that the clone does not start from a model still
  // waiting to be built.
  if (original) original->ForceBuiltModel();
  const Ref<Node> copy = source->Clone();
  if (const Ref<AvatarController> controller = copy->Get<AvatarController>(); original && controller) {
    // The copy's controller has to find its own model among the cloned children. Inactive ones
    // count too, since Generate switches the model off under an inactive node.
    controller->m_avatar = copy->GetInChildren<AvatarObject>(platform::Include::Inactive);
    if (!controller->m_avatar) return copy;
    controller->m_avatar->CopyAvatarData(original->m_avatar, controller->m_infomation);
    // Claimed, or a portrait of the copy would take its model away.
    controller->m_GenerateFlag = static_cast<int>(AccessFlag::Normal);
  }
  return copy;
}

// A Normal call always replaces the model, even one the portrait service is using. If a screen
// holds claim 1 and the portrait service adds 2, the flag is 3 and the model is kept. The screen's
// CleanAvatar then leaves 2, and only the service's own call brings the flag to 0 and destroys the
// model.
void AvatarController::Generate(bool isAsync, AccessFlag access) {
  // Tested before the new bit is set; afterwards the flag would never be 0 and a first portrait
  // would get no model.
  const bool borrows = access == AccessFlag::RenderPlayer && m_GenerateFlag != 0;
  m_GenerateFlag |= static_cast<int>(access);
  if (borrows) return;
  DestroyModel();
  m_avatar = AvatarGenerator::Instance()->Generate(m_infomation, isAsync);
  // The claim stays set even when no model came back, which is why IsClean looks at the model as
  // well.
  if (!m_avatar) return;
  const Ref<Node> model = m_avatar->node();
  model->name = NAME_AVATAR;
  model->SetParent(node());
  model->SetLocalScale(Vec3(ScaleOf(m_infomation->mBodySize)));
  Utility::SetLayerRecursively(model, node()->layer);
  if (!node()->active()) model->SetActive(false);
}

// It leaves the tree at once, so that a search for its name or bones in this frame finds its successor's.
void AvatarController::DestroyModel() {
  if (!m_avatar) return;
  // Emptying m_avatar first also lets a running AnimateFaceLook end at its next check, unless
  // Generate has set a new model by then.
  const Ref<Node> model = std::exchange(m_avatar, nullptr)->node();
  model->SetActive(false);
  model->SetParent(nullptr);
  model->Destroy();
}

void AvatarController::CleanAvatar(AccessFlag access) {
  m_GenerateFlag &= ~static_cast<int>(access);
  if (m_GenerateFlag == 0) DestroyModel();
}

// True as well when somebody else still holds the model but this claim is not set.
bool AvatarController::IsClean(AccessFlag access) const {
  return !(m_GenerateFlag & static_cast<int>(access)) || !m_avatar;
}

bool AvatarController::IsBuiltModel() const { return m_avatar && m_avatar->IsBuilt(); }

void AvatarController::ForceBuiltModel() {
  if (m_avatar) m_avatar->BuildModel();
}

bool AvatarController::IsVisible() const { return m_avatar && m_avatar->Visible(); }

void AvatarController::SetVisible(bool visible) {
  if (m_avatar) m_avatar->Visible(visible);
}

void AvatarController::UpdateUniform(const std::shared_ptr<UniformAvatarInfomation>& uniform, BodyPixels pixels) {
  // The description changes even without a model, so that a later Generate uses the new kit.
  m_infomation->SetInfomation(uniform, std::move(pixels));
  if (m_avatar) m_avatar->UpdateUniform();
}

void AvatarController::UpdateUniformNumber(int number) {
  m_infomation->uniformNumber = number;
  if (m_avatar) m_avatar->UpdateUniformNumber(number);
}

Ref<ClipPlayer> AvatarController::GetAnimation() const { return m_avatar ? m_avatar->Animation() : nullptr; }

std::shared_ptr<platform::ClipState> AvatarController::GetAnimationState(AnimationId id) const {
  return GetAnimation() ? GetAnimation()->State(ClipName(id)) : nullptr;
}

bool AvatarController::IsPlayingAnimation(std::optional<AnimationId> id) const {
  return GetAnimation() && GetAnimation()->IsPlaying(ClipName(id));
}

void AvatarController::PlayAnimation(std::optional<AnimationId> id, StopMode mode) {
  if (GetAnimation()) GetAnimation()->Play(ClipName(id), mode);
}

void AvatarController::CrossFadeAnimation(AnimationId id, bool isPlayBackwords, float fadeLength, StopMode mode) {
  const auto state = GetAnimationState(id);
  if (!state) return;
  // Taking the absolute value first makes the direction depend on the argument alone; a second
  // backwards call does not turn the clip forwards again.
  state->speed = isPlayBackwords ? -std::abs(state->speed) : std::abs(state->speed);
  GetAnimation()->CrossFade(ClipName(id), fadeLength, mode);
}

void AvatarController::StopAnimation(std::optional<AnimationId> id) {
  if (GetAnimation()) GetAnimation()->Stop(ClipName(id));
}

void AvatarController::SetFaceLook(AvatarDefine::FaceLookType type, const std::shared_ptr<CommonFootballerData>& row,
                                   float wait_time, float anim_duration) {
  if (!m_avatar) return;
  // An earlier look that is still growing must stop first, or it would go on writing its own
  // ratios over the new ones.
  m_faceLookTask.Stop();
  m_avatar->SetFaceLookMaterial();
  // Zero ratios are enough for the normal face, so no texture or offset is set.
  if (type == AvatarDefine::FaceLookType::NORMAL) return m_avatar->SetFaceLookDistortion(0, 0);
  m_avatar->SetFaceLookTexture(type);
  // Without a row both stay at zero, and the chosen texture is set without any distortion.
  Distortion eye, mouth;
  if (row) {
    const bool smile = type == AvatarDefine::FaceLookType::SMILE;
    eye = Decode(smile ? row->face_param_smile_eye : row->face_param_sad_eye, DISTORTION_LEVEL_ADD_E,
                 DISTORTION_LEVEL_MAG_E);
    mouth = Decode(smile ? row->face_param_smile_mouth : row->face_param_sad_mouth, DISTORTION_LEVEL_ADD_M,
                   DISTORTION_LEVEL_MAG_M);
  }
  m_avatar->SetFaceLookOffset(eye.offset.x, eye.offset.y, mouth.offset.x, mouth.offset.y);
  if (wait_time == 0 && anim_duration == 0) return m_avatar->SetFaceLookDistortion(eye.ratio, mouth.ratio);
  m_faceLookTask = StartTask(AnimateFaceLook(eye.ratio, mouth.ratio, wait_time, anim_duration));
}

// The ratios grow in a straight line: with a duration of 0.5 s and frames of 0.125 s, the
// fractions are 0.25, 0.5, 0.75 and 1. A duration of 0 reaches the full look in the first step
// after the wait.
Task AvatarController::AnimateFaceLook(float eye_ratio, float mouth_ratio, float wait_time, float duration) {
  if (wait_time > 0) co_await platform::Seconds(wait_time);
  for (float elapsed = 0, fraction = 0; fraction < 1 && m_avatar;) {
    elapsed += platform::Time::Delta();
    fraction = duration > 0 ? platform::Clamp01(elapsed / duration) : 1;
    m_avatar->SetFaceLookDistortion(eye_ratio * fraction, mouth_ratio * fraction);
    co_await platform::NextFrame();
  }
}

Ref<Node> AvatarController::getMatchMotionData() {
  const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(std::string(LEGACY_ASSETBUNDLE));
  return bundle ? bundle->LoadTemplate(LEGACY_MODEL_MOTION) : nullptr;
}

void AvatarController::LoadMotion2() {
  const Ref<Node> motions = getMatchMotionData();
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  // Nothing is cloned unless both the motions and a running match are there.
  if (!motions || !game) return;
  const Ref<Node> copy = motions->Clone();
  m_animetionData = copy->Get<ClipPlayer>();
  const auto teach = [](const Ref<Node>& member) {
    if (const Ref<Player> player = member ? member->Get<Player>() : nullptr)
      setUpMotion(m_animetionData, player->GetAnimation());
  };
  for (const auto& team : {game->m_PlayerTeam, game->m_OpposingTeam}) {
    if (!team) continue;
    for (const auto& member : team->mFieldPlayers) teach(member);
    // The opponent never brings anybody on.
    if (team == game->m_PlayerTeam) {
      for (const auto& member : team->mSubPlayers) teach(member);
    }
    teach(team->mGoalKeeper);
  }
  // The clone serves only as the source while the clips are handed out.
  copy->Destroy();
}

void AvatarController::setUpMotion(const Ref<ClipPlayer>& source, const Ref<ClipPlayer>& target) {
  if (!source || !target) return;
  // Kind comes last in the enum and serves as the count, so new ids belong before it. Labels that
  // the source lacks are skipped, and a shared label is simply added again under the same name.
  for (int id = 0; id < static_cast<int>(AnimationId::Kind); ++id) {
    const std::string& label = platform::EnumLabel(static_cast<AnimationId>(id));
    if (auto clip = source->Clip(label)) target->AddClip(std::move(clip), label);
  }
}

void AvatarController::DestroyMotion() {
  if (m_animetionData) m_animetionData->node()->Destroy();
  m_animetionData = nullptr;
  platform::Texture::FreeUnused();
}

}  // namespace PlayerAvatar
