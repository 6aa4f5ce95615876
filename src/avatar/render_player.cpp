/*
 * Takes pictures of avatars on request: requests wait in m_list, OnLateStep takes them from the
 * front, and m_que holds the one in hand. A picture is taken within the frame by TakeAtOnce or
 * over several frames by a task, Serve or TakeOnceWarm. Either way the avatar is borrowed: BackUp
 * records its place, Pose moves it into the box, Shoot copies what the camera drew, and Finish
 * gives the avatar back before Hand delivers the picture. BackUp has to run before Pose, since
 * Pose and Restore both read its record.
 */
#include "avatar/render_player.h"

#include <algorithm>
#include <utility>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_object.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/layout.h"

using platform::Camera;
using platform::NextFrame;
using platform::Texture;
using PlayerAvatar::AvatarController;

REGISTER_COMPONENT(RenderPlayer);

Ref<RenderPlayer> RenderPlayer::GetInstance() {
  // OnWake of the new instance sets m_instance, and the next line relies on that having happened
  // by the time this returns.
  if (!m_instance) platform::Instantiate("Common/GUI/RenderPlayer/RenderPlayerManager");
  m_instance->node()->SetActive(true);
  return m_instance;
}

void RenderPlayer::OnWake() {
  // A second copy removes itself, so the first keeps its queue and its pictures.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  // Avatars of any scene pass through its box, so it must not go with the scene that happened to ask first.
  node()->KeepAcrossScenes();
  for (const Ref<Camera>& camera : node()->GetAllInChildren<Camera>()) camera->SetEnabled(false);
  // It is only ever advanced by hand, or it would go on posing an avatar that has been given back.
  if (eAnimator) eAnimator->SetEnabled(false);
}

std::string RenderPlayer::GetDefaultMotionTag(CameraType type) {
  switch (type) {
    case CameraType::DEFAULT:
    case CameraType::FORMATION_PANEL:
      return ANIMATOR_STAND_B;
    case CameraType::PROFILE_PANEL:
      return ANIMATOR_STAND_A;
    case CameraType::SCOUT_RESULT:
    case CameraType::TRANING:
    case CameraType::ABROAD:
      return ANIMATOR_STAND_G;
    case CameraType::CUP_AWARD1:
    case CameraType::CUP_AWARD2:
    case CameraType::ICON:
      return ANIMATOR_STATUS_STAND_C;
    case CameraType::SHOP_ICON:
      return ANIMATOR_STAND_H;
    // CUT, TOP_BANNER and ALL end here.
    default:
      return {};
  }
}

uint32_t RenderPlayer::RenderRequest(const Ref<AvatarController>& avatar, std::shared_ptr<RenderSetting> setting,
                                     SetImageCallBack callback, bool useTextureHolder, Priority priority) {
  // Refusing these here lets the later steps dereference the setting and call the callback without
  // checking.
  if (!avatar || !setting || !callback) return REQUEST_HANDLE_NULL;
  // Zero stands for no request, so a counter that wraps from 4294967295 to 0 is stepped once more,
  // to 1.
  if (++s_requestHandle == REQUEST_HANDLE_NULL) ++s_requestHandle;
  // Of two TOP requests the later one is served first, but neither interrupts the request already
  // in m_que.
  m_list.insert(priority == Priority::TOP ? m_list.begin() : m_list.end(),
                {avatar, std::move(setting), std::move(callback), useTextureHolder, m_requestTag, s_requestHandle});
  return s_requestHandle;
}

bool RenderPlayer::IsPending(uint32_t handle) const {
  if (handle == REQUEST_HANDLE_NULL) return false;
  if (m_que && m_que->m_RequestHandle == handle) return true;
  return std::ranges::any_of(m_list, [handle](const RenderQue& request) { return request.m_RequestHandle == handle; });
}

void RenderPlayer::RemoveRequests(const std::function<bool(const RenderQue&)>& matches) {
  std::erase_if(m_list, matches);
  if (!m_que || !matches(*m_que)) return;
  // A stopped task does not get to Hand, so Finish is called here to give the avatar back.
  // Stopping comes first, or the task could go on with an avatar that has already left the box.
  m_task.Stop();
  Finish();
}

void RenderPlayer::RemoveRequest(RequestTag tag) {
  RemoveRequests([tag](const RenderQue& request) { return request.m_RequestTag == tag; });
}

void RenderPlayer::RemoveRequest(uint32_t handle) {
  RemoveRequests([handle](const RenderQue& request) { return request.m_RequestHandle == handle; });
}

void RenderPlayer::ClearRequest() {
  RemoveRequests([](const RenderQue&) { return true; });
}

void RenderPlayer::ResetTextureBackUp() {
  ClearRequest();
  // The holders let go before FreeUnused runs; a picture that a caller still shares stays alive
  // through that caller.
  m_texture_manager.clear();
  Texture::FreeUnused();
}

// Tried until it works: the first request may come before the bundle has been downloaded.
void RenderPlayer::LoadDefaultController() {
  if (m_defaultAnimationController || !eAnimator) return;
  const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(ASSET_BUNDLE_PATH);
  if (bundle) m_defaultAnimationController = bundle->LoadController(ANIMATOR_NAME);
}

void RenderPlayer::OnLateStep() {
  if (m_que && !m_task) Finish();  // Its task ended with an error.
  // The box, the animator and the cameras are shared, so nothing new starts while a request is in
  // hand.
  if (m_que) return;
  // A screen of footballers asks for many pictures at once: those that can be taken at once are, several in a frame,
  // rather than each over frames of its own.
  const double until = platform::Clock::MonotonicSeconds() + kSecondsAtOnce;
  int taken = 0;
  while (!m_list.empty()) {
    // Taken off the list before it is served, because its callback may queue or remove requests
    // and so change the front.
    const RenderQue request = std::move(m_list.front());
    m_list.pop_front();
    // A kept picture needs no shot and leaves the avatar alone, so it does not count towards
    // kMostAtOnce.
    if (const auto held = FindHeld(request)) {
      request.mCB(held);
    } else {
      LoadDefaultController();
      if (!TakeAtOnce(request)) {
        // TakeAtOnce returns false in two cases. Either it has not begun, and Serve is started
        // here, or it has posed the avatar and started TakeOnceWarm, and then m_task is set and
        // must not be replaced.
        m_que = request;
        if (!m_task) m_task = StartTask(Serve(request));
        return;
      }
      ++taken;
    }
    // Tested after the work, so at least one request is dealt with even if it alone uses up the 12
    // ms. At 5 ms a picture the third ends at 15 ms and stops the loop; at 1 ms the fourth stops
    // it by count.
    if (platform::Clock::MonotonicSeconds() >= until || taken >= kMostAtOnce) return;
  }
  node()->SetActive(false);
  Texture::FreeUnused();
}

bool RenderPlayer::TakeAtOnce(const RenderQue& request) {
  const Ref<AvatarController> avatar = request.mAvatar;
  if (!avatar || !eAnimator) return false;
  // A model that is still being built, or a motion that only the model's own clips know, takes its frames.
  if (avatar->Model() && !avatar->IsBuiltModel()) return false;
  const RenderSetting& setting = *request.mSetting;
  // The controller is set before HasState, which can only answer for the controller in use.
  eAnimator->SetController(setting.mAnimationController ? setting.mAnimationController : m_defaultAnimationController);
  if (!eAnimator->HasState(setting.mMotion)) return false;
  // Set before the avatar is touched, because Finish reads the avatar from m_que.
  m_que = request;
  avatar->Generate(false, AvatarController::AccessFlag::RenderPlayer);
  std::shared_ptr<Texture> picture;
  // Without a built model or a fitting camera the picture stays null, and Hand then ends the
  // request without a callback.
  if (avatar->Model() && avatar->IsBuiltModel() && (m_camera = SelectCamera(request))) {
    BackUp(*avatar);
    Pose(*avatar, setting);
    m_camera->SetEnabled(true);
    eAnimator->Advance(0);
    // A picture with kinds of drawing that the renderer has not built yet would stall this frame: those are built
    // first, a few a frame, and the picture is taken once they are.
    if (m_camera->Warm()) {
      // Until that task ends, the avatar stays in the box and the camera stays on; Finish undoes
      // both if the request is removed meanwhile.
      m_task = StartTask(TakeOnceWarm(request));
      return false;
    }
    picture = Shoot();
  }
  Hand(request, std::move(picture));
  return true;
}

void RenderPlayer::Hand(const RenderQue& request, std::shared_ptr<Texture> picture) {
  // Finished first, so that the callback is free to queue or remove requests.
  Finish();
  // Finish may just have destroyed the avatar, when its former parent was gone; the picture is
  // then dropped.
  if (!picture || !request.mAvatar || request.mAvatar->node()->IsBeingDestroyed()) return;
  // The setting is copied by value, so a caller who later changes his shared setting does not
  // alter what this picture is matched against.
  if (request.mUseTextureHolder) m_texture_manager.push_back({picture, request.mAvatar, *request.mSetting});
  request.mCB(picture);
}

std::shared_ptr<Texture> RenderPlayer::FindHeld(const RenderQue& request) const {
  if (!request.mUseTextureHolder || !request.mAvatar) return nullptr;
  const auto held = std::ranges::find_if(m_texture_manager, [&](const TextureHolder& holder) {
    // Every field of the setting has to agree: a SIZE_64 picture does not serve a SIZE_128
    // request, and two animation controllers are equal only if they are the same object.
    return holder.mAvatar == request.mAvatar && holder.mSetting.Equal(request.mSetting);
  });
  return held == m_texture_manager.end() ? nullptr : held->texture;
}

Task RenderPlayer::TakeOnceWarm(RenderQue request) {
  // Waits before asking, since TakeAtOnce has already called Warm in this frame.
  do {
    co_await NextFrame();
  } while (request.mAvatar && m_camera && m_camera->Warm());
  std::shared_ptr<Texture> picture;
  // The avatar or the camera may have gone during the wait; Hand still runs, so that m_que is
  // cleared.
  if (request.mAvatar && m_camera) {
    eAnimator->Advance(0);
    picture = Shoot();
  }
  Hand(request, std::move(picture));
}

// Takes the request by value, because the coroutine outlives the local variable in OnLateStep that
// it was started with.
Task RenderPlayer::Serve(RenderQue request) {
  std::shared_ptr<Texture> picture;
  if (request.mAvatar) co_await TakePicture(request, &picture);
  // TakePicture can leave early at several points. Each leaves the picture null, and this call
  // then still gives the avatar back.
  Hand(request, std::move(picture));
}

Task RenderPlayer::TakePicture(RenderQue request, std::shared_ptr<Texture>* picture) {
  const Ref<AvatarController> avatar = request.mAvatar;
  avatar->Generate(true, AvatarController::AccessFlag::RenderPlayer);
  // The wait also ends when the avatar or its model disappears, so the next line has to tell that
  // from success.
  co_await platform::While([&] { return avatar && avatar->Model() && !avatar->IsBuiltModel(); });
  if (!avatar || !avatar->Model()) co_return;
  BackUp(*avatar);
  const bool animated = Pose(*avatar, *request.mSetting);
  co_await NextFrame();

  if (!avatar || !(m_camera = SelectCamera(request))) co_return;
  m_camera->SetEnabled(true);
  co_await NextFrame();
  // Kinds of drawing that the renderer has not built yet are built first, a few a frame, so that the picture does not
  // stall its frame.
  while (avatar && m_camera && m_camera->Warm()) co_await NextFrame();

  if (!avatar || !m_camera) co_return;
  // The last word on the pose, after the model's own clip player.
  if (animated) eAnimator->Advance(0);
  *picture = Shoot();
  co_await NextFrame();
}

std::shared_ptr<Texture> RenderPlayer::Shoot() {
  m_camera->Render();
  // The render texture is shared by all requests of its resolution, so without a copy the next
  // shot would draw over this picture.
  std::shared_ptr<Texture> picture = m_camera->target->Copy();
  m_camera->SetEnabled(false);
  return picture;
}

Ref<Camera> RenderPlayer::SelectCamera(const RenderQue& request) {
  const RenderSetting& setting = *request.mSetting;
  // ALL is the one value above TOP_BANNER; it falls back to DEFAULT instead of being used as an
  // index.
  const auto type =
      static_cast<size_t>(setting.mCameraType > CameraType::TOP_BANNER ? CameraType::DEFAULT : setting.mCameraType);
  const auto size = setting.mUseBodySize ? static_cast<size_t>(PlayerAvatar::AvatarDefine::ModelSize::Medium)
                                         : static_cast<size_t>(request.mAvatar->mInfomation()->mBodySize);
  const auto resolution = static_cast<size_t>(setting.mSize);
  // The lists are filled from the template and may be shorter than the enums; a missing entry
  // means no picture.
  if (type >= eCameraList.size() || size >= eCameraList[type].e_CameraList.size() ||
      resolution >= eRenderTexture.size()) {
    return nullptr;
  }
  const Ref<Camera> camera = eCameraList[type].e_CameraList[size];
  camera->target = eRenderTexture[resolution];
  return camera;
}

void RenderPlayer::BackUp(const AvatarController& avatar) {
  const Ref<Node> body = avatar.node(), model = avatar.Model()->node();
  // Needs a model. The values are local ones, so they are right again only once Restore has put
  // the body back under the recorded parent.
  m_backup = {.mParent = body->parent(),
              .mWasRoot = !body->parent(),
              .mSiblingIndex = body->SiblingIndex(),
              .mChild = model,
              .mPosition = body->local_position(),
              .mInPosition = model->local_position(),
              .mScale = body->local_scale(),
              .mRotate = body->local_rotation(),
              .mVisible = avatar.IsVisible(),
              .mLayer = body->layer};
  if (!m_backup->mWasRoot) return;
  m_backup->mParent = Node::Create("StandIn", body);
  m_backup->mParent->SetParent(nullptr);
}

bool RenderPlayer::Pose(AvatarController& avatar, const RenderSetting& setting) {
  const Ref<Node> body = avatar.node();
  body->SetParent(eBox);
  body->SetLocalPosition(Vec3(0));
  body->SetLocalEuler({0, 180, 0});
  body->SetLocalScale(Vec3(1));
  avatar.SetVisible(true);
  Utility::SetLayerRecursively(body, platform::LayerOf(LAYER_NAME));
  m_backup->mChild->SetLocalPosition(Vec3(0));

  if (eAnimator) {
    eAnimator->SetController(setting.mAnimationController ? setting.mAnimationController
                                                          : m_defaultAnimationController);
    if (eAnimator->HasState(setting.mMotion)) {
      eAnimator->Rebind();
      eAnimator->Play(setting.mMotion, setting.mMotionNormalizedTime);
      return true;
    }
  }
  // The shared animator does not know the motion, so the model's own clips are tried. Returning
  // false keeps TakePicture from advancing the animator over them.
  const Ref<platform::ClipPlayer> clips = avatar.GetAnimation();
  if (const auto state = clips ? clips->State(setting.mMotion) : nullptr) {
    clips->Play(setting.mMotion);
    state->SetNormalizedTime(setting.mMotionNormalizedTime);
  }
  return false;
}

void RenderPlayer::Restore(AvatarController& avatar) {
  const AvatarBackUp& was = *m_backup;
  const Ref<Node> body = avatar.node();
  avatar.StopAnimation();
  avatar.SetVisible(was.mVisible);
  if (was.mChild) was.mChild->SetLocalPosition(was.mInPosition);
  // The parent comes first: the sibling index counts among its children, and the position, scale
  // and rotation that follow are relative to it.
  body->SetParent(was.mParent);
  if (was.mParent) body->SetSiblingIndex(was.mSiblingIndex);
  body->SetLocalPosition(was.mPosition);
  body->SetLocalScale(was.mScale);
  body->SetLocalRotation(was.mRotate);
  Utility::SetLayerRecursively(body, was.mLayer);
  // It would have gone with its parent, had it been there.
  if (!was.mParent) return body->Destroy();
  if (was.mWasRoot) body->SetParent(nullptr);
}

void RenderPlayer::Finish() {
  // Needs a request in m_que. The avatar is read out first, as the reset drops the request.
  const Ref<AvatarController> avatar = m_que->mAvatar;
  m_que.reset();
  if (m_camera) m_camera->SetEnabled(false);
  // A request that ended before BackUp has no record and nothing to put back, but CleanAvatar
  // still runs for it.
  if (avatar && m_backup) Restore(*avatar);
  if (avatar) avatar->CleanAvatar(AvatarController::AccessFlag::RenderPlayer);
  if (m_backup && m_backup->mWasRoot && m_backup->mParent) m_backup->mParent->Destroy();
  m_backup.reset();
}
