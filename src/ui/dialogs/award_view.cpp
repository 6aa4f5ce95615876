/*
 * Gives the award views their pictures and passes taps on to whoever answers OpenAwardProfile and
 * OpenAwardItem. A portrait takes two calls in order: CreatePortraitAvatar builds the model, then
 * RequestPortrait has it rendered. Each view holds one model and one request at most, and
 * DropPortrait ends both.
 */
#include "ui/dialogs/award_view.h"

#include "avatar/avatar_controller.h"
#include "core/sound.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"

int AwardFootballerId(const AwardItem& award) {
  if (TargetTypeOf(award) != TARGET_TYPE::STATUS_FOOTBALLER) return award.target_value;
  MaxFootballerDataManager::FailSafeAllData();
  const auto row = MaxFootballerDataManager::Get(award.target_value);
  // With a row whose pc_footballer_id is 1203, a target_value of 7 gives 1203; without a row it
  // stays 7.
  return row ? row->pc_footballer_id : award.target_value;
}

std::shared_ptr<platform::Texture> AwardView::LoadItemPicture(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  if (!item) return nullptr;
  const auto icon = item->LoadIcon();
  return icon ? icon : item->LoadTexture();
}

void AwardView::OpenProfile(const AwardItem& award, const std::shared_ptr<AwardSubInfo>& sub_info) {
  OpenAwardProfile::Ask(award, sub_info);
}

void AwardView::OpenItem(const AwardItem& award, const std::shared_ptr<AwardSubInfo>& sub_info) {
  OpenAwardItem::Ask(award, sub_info);
}

void AwardView::CreatePortraitAvatar(int footballer_id) {
  DropPortrait();
  m_avatar = PlayerAvatar::AvatarController::CreateForPortrait(footballer_id, node());
}

void AwardView::RequestPortrait(const std::string& motion, RenderPlayer::CameraType camera,
                                RenderPlayer::ResolutionSize size) {
  // Without a model nothing is requested, and SetFaceImage is not called.
  if (!m_avatar) return;
  const auto setting = std::make_shared<RenderPlayer::RenderSetting>(RenderPlayer::RenderSetting{
      .mMotion = motion, .mMotionNormalizedTime = 0.5f, .mCameraType = camera, .mSize = size});
  m_request = RenderPlayer::mInstance()->RenderRequest(m_avatar, setting,
                                                       Bind([this](const std::shared_ptr<platform::Texture>& texture) {
                                                         // Cleared first, because this request is finished
                                                         // and DropPortrait must not remove it. An override
                                                         // of SetFaceImage must not start a new portrait, as
                                                         // the DropPortrait after it would discard that one.
                                                         m_request = RenderPlayer::REQUEST_HANDLE_NULL;
                                                         SetFaceImage(texture);
                                                         DropPortrait();
                                                       }));
}

void AwardView::DropPortrait() {
  // This also runs from OnDestroy, when the render player may no longer exist.
  if (m_request != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance()) {
    RenderPlayer::mInstance()->RemoveRequest(m_request);
  }
  // With the handle and the model both reset, a second call does nothing.
  m_request = RenderPlayer::REQUEST_HANDLE_NULL;
  if (!m_avatar) return;
  m_avatar->CleanAvatar();
  m_avatar->node()->Destroy();
  m_avatar = nullptr;
}
