/*
 * Has the avatar of the panel's footballer rendered and shows the result in eFaceImage. SetPlayer
 * leads to RequestFaceImage, which puts the layout's sprite back and then files a request, or sets
 * m_faceRequest for OnEnable to take up if the panel is inactive. The renderer answers through
 * SetFaceImage. A non-null m_requestHandle marks a request still unanswered, and m_exchange marks
 * a picture that came by a swap and needs no rendering.
 */
#include "ui/controls/player_face_panel.h"

#include "avatar/avatar_controller.h"
#include "model/player.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

REGISTER_COMPONENT(PlayerFacePanel);

std::shared_ptr<RenderPlayer::RenderSetting> PlayerFacePanel::GetRenderSetting() {
  if (!s_renderSetting) {
    s_renderSetting = std::make_shared<RenderPlayer::RenderSetting>(
        RenderPlayer::RenderSetting{.mMotion = RenderPlayer::ANIMATOR_STAND_B,
                                    .mMotionNormalizedTime = 0,
                                    .mCameraType = RenderPlayer::CameraType::FORMATION_PANEL,
                                    .mSize = RenderPlayer::ResolutionSize::SIZE_128});
  }
  return s_renderSetting;
}

void PlayerFacePanel::awake() { KeepLayoutFace(); }

// A panel can be given its footballer before it first shows, so the layout's picture is kept by whatever changes it
// first.
void PlayerFacePanel::KeepLayoutFace() {
  // Only the first call may record, since a later one would take a rendered face for the layout's.
  // Without a face image nothing is marked as kept, so a later call can still do it.
  if (m_layoutFaceKept || !eFaceImage) return;
  m_sprite = eFaceImage->sprite;
  m_layoutFaceSize = eFaceImage->node()->size();
  m_layoutFaceKept = true;
}

void PlayerFacePanel::SetPlayer(const Ref<Player>& player, Category category, bool isDisp) {
  PlayerPanelBase::SetPlayer(player, category, isDisp);
  // ExchangeViewPlayer in the base class also arrives here, with category Invalid, and m_exchange
  // then decides whether a render is needed.
  if (category != Category::Drag && mPlayer) RequestFaceImage();
}

void PlayerFacePanel::RequestFaceImage() {
  // After a swap the panel already holds the right picture, so it is neither reset nor rendered.
  // The flag is cleared below and serves for one call only.
  if (!m_exchange) {
    ResetImage();
    const auto avatar = mPlayer ? mPlayer->AvatarCtrl() : nullptr;
    if (avatar && node()->IsActiveInTree()) {
      m_requestHandle =
          RenderPlayer::GetInstance()->RenderRequest(avatar, GetRenderSetting(), Bind(&PlayerFacePanel::SetFaceImage));
    } else if (avatar) {
      m_faceRequest = true;  // Rendered once the panel shows.
    }
  }
  if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL) m_faceRequest = false;
  m_exchange = false;
}

void PlayerFacePanel::ShowFace(const std::shared_ptr<platform::Texture>& texture) {
  if (!eFaceImage || !texture) return;
  KeepLayoutFace();
  eFaceImage->sprite = platform::Sprite::Create(texture);
  eFaceImage->node()->SetSize({NON_MASK_FACE_SIZE, NON_MASK_FACE_SIZE});
}

void PlayerFacePanel::SetFaceImage(std::shared_ptr<platform::Texture> texture) {
  if (!mPlayer || !eFaceImage) return;
  m_faceImage = std::move(texture);
  ShowFace(m_faceImage);
  m_faceRequest = false;
  // The request has been answered. A handle left here would look like a dropped request to
  // OnEnable and cause another render.
  m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
}

void PlayerFacePanel::ResetImage() {
  if (eFaceImage) {
    KeepLayoutFace();
    eFaceImage->sprite = m_sprite;
    eFaceImage->node()->SetSize(m_layoutFaceSize);
  }
  // A pending request is withdrawn before its handle is forgotten, or its late answer would put
  // the former footballer's face on the panel.
  if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance())
    RenderPlayer::GetInstance()->RemoveRequest(m_requestHandle);
  m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
  m_faceRequest = false;
  m_exchange = false;
  m_faceImage = nullptr;
}

std::optional<std::shared_ptr<platform::Texture>> PlayerFacePanel::ShownFace() const {
  if (!eFaceImage) return std::nullopt;
  return m_faceImage;
}

void PlayerFacePanel::OnEnable() {
  // Also when the renderer dropped the request unanswered, as a match does with every one as it starts.
  const bool dropped = m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance() &&
                       !RenderPlayer::GetInstance()->IsPending(m_requestHandle);
  if (m_faceRequest || dropped) RequestFaceImage();
}

Ref<PlayerPanelBase> PlayerFacePanel::Clone() {
  const Ref<PlayerPanelBase> copy = PlayerPanelBase::Clone();
  const auto face = copy ? copy.As<PlayerFacePanel>() : nullptr;
  if (face && face->eFaceImage && m_faceImage) {
    // The copy receives the finished texture, so it can show the face without a request of its
    // own.
    face->m_faceImage = m_faceImage;
    face->ShowFace(m_faceImage);
  }
  return copy;
}

void PlayerFacePanel::CopyFaceImage(const Ref<PlayerPanelBase>& panel) {
  const auto face = panel ? panel.As<PlayerFacePanel>() : nullptr;
  if (!face || !face->eFaceImage || !eFaceImage) return;
  KeepLayoutFace();
  // Only the look is copied. m_faceImage stays as it was, so ShownFace does not report the copied
  // picture.
  eFaceImage->sprite = face->eFaceImage->sprite;
  eFaceImage->node()->SetSize(face->eFaceImage->node()->size());
}

void PlayerFacePanel::ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) {
  if (!other) return;
  const auto face = other.As<PlayerFacePanel>();
  if (face && face->ePanelCategory == ePanelCategory && face->eFaceImage && eFaceImage) {
    // Both panels must record their own layout before the swap, or each could keep the other's
    // face as its own.
    KeepLayoutFace();
    face->KeepLayoutFace();
    std::swap(eFaceImage->sprite, face->eFaceImage->sprite);
    std::swap(m_faceImage, face->m_faceImage);
    // Sizes travel with the sprites, because a layout sprite and a rendered face may differ in
    // size.
    const Vec2 size = eFaceImage->node()->size();
    eFaceImage->node()->SetSize(face->eFaceImage->node()->size());
    face->eFaceImage->node()->SetSize(size);
    // A panel that still awaits an answer, or that received no picture, gets no flag, so its next
    // RequestFaceImage renders for the new footballer.
    m_exchange = m_requestHandle == RenderPlayer::REQUEST_HANDLE_NULL && m_faceImage;
    face->m_exchange = face->m_requestHandle == RenderPlayer::REQUEST_HANDLE_NULL && face->m_faceImage;
  }
  // This comes last because it calls SetPlayer on the base panels, which may lead to
  // RequestFaceImage and use up the flags set above.
  PlayerPanelBase::ExchangeViewPlayer(other);
}

void PlayerFacePanel::OnDestroy() {
  // The pending callback is bound to this panel, so the request must not outlive it.
  if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance())
    RenderPlayer::GetInstance()->RemoveRequest(m_requestHandle);
  s_renderSetting = nullptr;
  m_faceImage = nullptr;
  m_sprite = nullptr;
  PlayerPanelBase::OnDestroy();
}
