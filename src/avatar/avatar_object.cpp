/*
 * Builds one avatar's skinned mesh from body, head and hair models in seven steps, then repaints
 * its kit, number or expression on the finished mesh. Setup supplies the description and makes the
 * object READY; BuildModel runs the steps in one go, while BuildModelAsync spreads them over
 * frames. Both keep the step reached in a BuildWork, so a build begun in slices can be finished at
 * once. The face-look setters need the head's material slot, which PaintFace fills in, and then a
 * successful SetFaceLookMaterial.
 */
#include "avatar/avatar_object.h"

#include <iterator>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/clip_player.h"

namespace PlayerAvatar {
namespace {

using platform::SkinnedRenderer;

// The time after which a slice gives the frame back. It is checked between steps, so one long step
// can overrun it.
constexpr double kSliceSeconds = 0.05;

Ref<SkinnedRenderer> RendererOf(const Ref<Node>& model) {
  return model ? model->GetInChildren<SkinnedRenderer>(platform::Include::Inactive) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(PlayerAvatar::AvatarObject);

// The description is shared, not copied, so later changes to it are what UpdateUniform paints.
// Until one arrives the state is NONE and both build calls return at once.
void AvatarObject::Setup(const std::shared_ptr<AvatarInfomation>& info) {
  if (!info) return;
  m_avatarInfo = info;
  m_modelId = AvatarGenerator::ModelId(*info);
  // Body mesh 21 is unique, since 21 % 10 is 1, and 20 is not. FindBody may still clear this.
  m_useOriginalBody = info->IsUniqueBodyModel();
  m_animation = Get<platform::ClipPlayer>();
  m_buildState = BuildState::READY;
}

void AvatarObject::CopyAvatarData(const Ref<AvatarObject>& source, const std::shared_ptr<AvatarInfomation>& info) {
  if (!source) return;
  Setup(info);
  m_visible = source->m_visible;
  // Must follow Setup, which leaves the state READY; a copy of a finished model would otherwise be
  // open to a second build.
  m_buildState = source->m_buildState;
}

void AvatarObject::BuildModel() {
  if (m_buildState != BuildState::READY && m_buildState != BuildState::BUILDING) return;
  // Stopped before its work is taken away: BuildInSlices dereferences m_buildAsyncWork after each
  // pause and must not wake to find it empty.
  AvatarGenerator::Instance()->StopAsyncCoroutine(m_buildAsync);
  // A sliced build goes on from its step; without one, a new BuildWork starts at step 1.
  BuildWork work = m_buildAsyncWork.value_or(BuildWork());
  m_buildAsyncWork.reset();
  m_buildState = BuildState::BUILDING;
  while (work.step > 0) RunStep(work);
  m_buildState = BuildState::BUILT;
}

void AvatarObject::BuildModelAsync() {
  if (m_buildState != BuildState::READY) return;
  m_buildState = BuildState::BUILDING;
  m_buildAsyncWork = BuildWork();
  RequestStartAsyncCoroutine(AvatarGenerator::Instance());
}

void AvatarObject::RequestStartAsyncCoroutine(const Ref<AvatarGenerator>& generator) {
  // Needs waiting work and no handle yet, so that two coroutines never run the same work.
  if (m_buildAsyncWork && !m_buildAsync) m_buildAsync = generator->StartAsyncCoroutine(BuildInSlices());
}

Task AvatarObject::BuildInSlices() {
  double slice_start = platform::Clock::MonotonicSeconds();
  while (m_buildAsyncWork->step > 0) {
    RunStep(*m_buildAsyncWork);
    // With steps of 0.03 s, the first ends at 0.03 and the loop goes on; the second ends at 0.06,
    // over the limit, and the build waits for the next frame.
    if (platform::Clock::MonotonicSeconds() - slice_start <= kSliceSeconds) continue;
    co_await platform::NextFrame();
    // The object may have been destroyed during the wait, so this comes before the work is touched
    // again.
    if (IsDestroyed()) co_return;
    slice_start = platform::Clock::MonotonicSeconds();
  }
  m_buildAsyncWork.reset();
  m_buildState = BuildState::BUILT;
}

// A step that cannot go on ends the build, so that the queue behind it moves.
void AvatarObject::RunStep(BuildWork& work) {
  // Order matters: Merge needs what the three Find steps found, and the face and hair steps need
  // the material indices in its result.
  static constexpr void (AvatarObject::* kSteps[])(BuildWork&) = {
      &AvatarObject::FindHair,  &AvatarObject::FindHead,  &AvatarObject::FindBody, &AvatarObject::Merge,
      &AvatarObject::PaintBody, &AvatarObject::PaintFace, &AvatarObject::PaintHair};
  const auto step = kSteps[work.step - 1];
  // Advanced before the step runs, so that a step can end the build by writing 0, as FindBody
  // does. Step 7 is the last and leaves 0 by itself.
  work.step = work.step < std::ssize(kSteps) ? work.step + 1 : 0;
  if (!platform::Guard("an avatar's build", [&] { (this->*step)(work); })) work.step = 0;
}

void AvatarObject::FindHair(BuildWork& work) {
  m_packRenderer = RendererOf(node());
  if (!m_avatarInfo->m_dummyPlayer) {
    work.hairRenderer = RendererOf(AvatarGenerator::Instance()->LoadHairModel(m_avatarInfo->hairMesh));
  }
  // Hair and head are replaced together: a dummy player, whose hair is not looked up, or one
  // missing model puts both on the dummy.
  work.useDummyModel = !work.hairRenderer;
}

void AvatarObject::FindHead(BuildWork& work) {
  if (work.useDummyModel) return;
  work.headRenderer = RendererOf(AvatarGenerator::Instance()->LoadHeadModel(m_avatarInfo->headMesh));
  work.useDummyModel = !work.headRenderer;
}

void AvatarObject::FindBody(BuildWork& work) {
  const Ref<AvatarGenerator> generator = AvatarGenerator::Instance();
  Ref<Node> model = generator->LoadBodyModel(m_avatarInfo->bodyMesh, m_avatarInfo->playerType);
  if (!model) {
    model = generator->LoadBodyModel(AvatarGenerator::NORMAL_BODY_MODEL_ID, m_avatarInfo->playerType);
    // The normal body has no texture of its own, so it needs the kit even where it stands in for a unique one.
    m_useOriginalBody = false;
  }
  work.bodyRenderer = RendererOf(model);
  if (work.bodyRenderer) return;
  // With no body at all the mesh is cleared, which makes WearsKit false although the build still
  // ends as BUILT.
  if (m_packRenderer) m_packRenderer->mesh = nullptr;
  work.step = 0;
}

void AvatarObject::Merge(BuildWork& work) {
  if (work.useDummyModel) {
    work.hairRenderer = RendererOf(AvatarGenerator::HairDummyModel());
    work.headRenderer = RendererOf(AvatarGenerator::HeadDummyModel());
  }
  // Hidden until the last step has given it its textures.
  m_packRenderer->SetEnabled(false);
  work.result = AvatarGenerator::Instance()->MergeMesh(m_packRenderer, work.bodyRenderer, work.headRenderer,
                                                       work.hairRenderer, m_useOriginalBody);
}

void AvatarObject::PaintBody(BuildWork& work) {
  if (m_useOriginalBody) return;
  // The dummy loads no skin, so the atlas gets m_skinTex as it stands, null if none was loaded
  // before.
  if (!work.useDummyModel) m_skinTex = AvatarGenerator::Instance()->LoadSkinTexture(*m_avatarInfo);
  m_numberTex = AvatarGenerator::LoadNumberTexture(*m_avatarInfo, false);
  ComposeAtlas();
}

void AvatarObject::PaintFace(BuildWork& work) {
  const auto face = work.useDummyModel ? AvatarGenerator::FaceDummyTexture()
                                       : AvatarGenerator::Instance()->LoadFaceTexture(*m_avatarInfo);
  if (face) face->mipmaps = true;
  // While this index is still -1, SetFaceLookMaterial does nothing.
  mHeadMaterialIndex = work.result.headMaterialTop;
  m_packRenderer->OwnMaterial(mHeadMaterialIndex)->SetMainTexture(face);
}

void AvatarObject::PaintHair(BuildWork& work) {
  const auto hair = work.useDummyModel ? AvatarGenerator::HairDummyTexture()
                                       : AvatarGenerator::Instance()->LoadHairTexture(*m_avatarInfo);
  const auto material = m_packRenderer->OwnMaterial(work.result.hairMaterialTop);
  material->SetMainTexture(hair);
  material->SetTexture("_EmissionMap", hair);
  // Uses m_visible, not true, so that an avatar hidden before or during the build stays hidden.
  m_packRenderer->SetEnabled(m_visible);
}

// Reuses the skin and number textures already held, so a change of kit only remakes the atlas.
// Material 0 is the body's.
void AvatarObject::ComposeAtlas() {
  m_bodyAtrasTex = AvatarGenerator::Instance()->CreateAtlasBodyTexture(m_skinTex, m_numberTex, *m_avatarInfo);
  m_packRenderer->OwnMaterial(0)->SetMainTexture(m_bodyAtrasTex);
}

void AvatarObject::Visible(bool visible) {
  m_visible = visible;
  if (m_packRenderer) m_packRenderer->SetEnabled(visible);
}

// IsBuilt alone is not enough, as a build that ended early is BUILT too; the mesh check covers the
// case where FindBody found no body.
bool AvatarObject::WearsKit() const {
  return IsBuilt() && !m_useOriginalBody && m_packRenderer && m_packRenderer->mesh;
}

void AvatarObject::UpdateUniform() {
  if (WearsKit()) ComposeAtlas();
}

void AvatarObject::UpdateUniformNumber(int number) {
  if (WearsKit()) {
    m_numberTex = AvatarGenerator::LoadNumberTexture(*m_avatarInfo, false);
    ComposeAtlas();
  } else if (m_avatarInfo) {
    m_avatarInfo->uniformNumber = number;
  }
}

Ref<SkinnedRenderer> AvatarObject::FaceLookRenderer() {
  if (!m_packRenderer) m_packRenderer = RendererOf(node());
  return m_packRenderer;
}

void AvatarObject::SetFaceLookMaterial(std::shared_ptr<platform::Material> material) {
  // Works once: a face-look material already in place is kept.
  if (mHeadMaterialIndex < 0 || mFaceLookMat || !FaceLookRenderer()) return;
  if (!material) material = AvatarGenerator::FaceLookMaterial();
  // Fetched before the slot is overwritten, because its texture and colour are carried over to the
  // new material.
  const std::shared_ptr<platform::Material> plain = m_packRenderer->OwnMaterial(mHeadMaterialIndex);
  if (!material || plain->shader().name != AvatarDefine::HEAD_SHADER_NAME) return;
  m_packRenderer->materials[mHeadMaterialIndex] = material;
  mFaceLookMat = m_packRenderer->OwnMaterial(mHeadMaterialIndex);
  mFaceLookMat->SetMainTexture(plain->MainTexture());
  mFaceLookMat->SetColor(plain->color());
}

std::shared_ptr<platform::Material> AvatarObject::FaceLookSlot() {
  return mFaceLookMat && FaceLookRenderer() ? m_packRenderer->OwnMaterial(mHeadMaterialIndex) : nullptr;
}

void AvatarObject::SetFaceLookTexture(AvatarDefine::FaceLookType type,
                                      const std::optional<AvatarGenerator::FaceLookTextures>& textures) {
  const auto face = FaceLookSlot();
  if (!face) return;
  const Ref<AvatarGenerator> generator = AvatarGenerator::Instance();
  // Given textures win over the type. Element 0 goes to the eyes and element 1 to the mouth.
  const auto& pair = textures                                    ? *textures
                     : type == AvatarDefine::FaceLookType::SMILE ? generator->FaceLookTextureSmile()
                                                                 : generator->FaceLookTextureSad();
  face->SetTexture(SHADER_DISTORTION_TEXTURE_NAME_E, pair[0]);
  face->SetTexture(SHADER_DISTORTION_TEXTURE_NAME_M, pair[1]);
}

void AvatarObject::SetFaceLookOffset(float eye_x, float eye_y, float mouth_x, float mouth_y) {
  const auto face = FaceLookSlot();
  if (!face) return;
  face->SetTextureOffset(SHADER_DISTORTION_TEXTURE_NAME_E, {eye_x, eye_y});
  face->SetTextureOffset(SHADER_DISTORTION_TEXTURE_NAME_M, {mouth_x, mouth_y});
}

void AvatarObject::SetFaceLookDistortion(float eye_ratio, float mouth_ratio) {
  const auto face = FaceLookSlot();
  if (!face) return;
  face->SetFloat(SHADER_DISTORTION_RATIO_NAME_E, eye_ratio);
  face->SetFloat(SHADER_DISTORTION_RATIO_NAME_M, mouth_ratio);
}

}  // namespace PlayerAvatar
