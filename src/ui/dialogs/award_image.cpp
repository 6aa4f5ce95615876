/*
 * Shows one award as a large picture or as a small icon. An item needs no portrait, while a
 * footballer goes through CreatePortraitAvatar and RequestPortrait of the base class, and his
 * picture comes back later in SetFaceImage. The large view holds a footballer back in temp_param
 * while its node is inactive; the icon asks for the portrait straight away.
 */
#include "ui/dialogs/award_image.h"

#include "api/json_helper.h"
#include "core/game_common_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/ui/raw_image.h"

REGISTER_COMPONENT(AwardImage);
REGISTER_COMPONENT(AwardIcon);

namespace {

bool IsOfType(const AwardItem& award, std::string_view constant) {
  return award.target_type == GameConstantDataManager::Get(constant)->intValue;
}

bool IsPlayer(const AwardItem& award) {
  return IsOfType(award, "TARGET_TYPE_PC_FOOTBALLER") || IsOfType(award, "TARGET_TYPE_MAX_FOOTBALLER");
}

}  // namespace

AwardImage::ITEM_PARAM::ITEM_PARAM(std::string_view json, bool is_list) {
  if (!is_list) {
    target_type = JsonUtility::getIntValue(json, "target_type");
    target_value = JsonUtility::getIntValue(json, "target_value");
    cnt = JsonUtility::getIntValue(json, "cnt");
    return;
  }
  const auto list = platform::Json::Parse(json);
  AwardItem first;
  // Read into a separate item, so that a failed read leaves *this at its defaults.
  if (list && list->IsArray() && list->size() > 0 && JsonHelper::FromJson(list->At(0), first)) *this = first;
}

void AwardImage::SetParam(const ITEM_PARAM& param) {
  if (IsFootballer(param)) SetFootBaller(param);
  if (TargetTypeOf(param) == TARGET_TYPE::ITEM) SetItem(param);
}

void AwardImage::SetFootBaller(const ITEM_PARAM& param) {
  // A portrait still on its way for the earlier award would otherwise replace the new picture.
  DropPendingAward();
  if (node()->IsActiveInTree()) {
    StartTask(CreateAvatarImage(AwardFootballerId(param)));
  } else {
    // OnStep tries again with this copy until the node is active in the tree.
    temp_param = param;
  }
}

void AwardImage::SetItem(const ITEM_PARAM& param) {
  DropPendingAward();
  Get<platform::RawImage>()->SetEnabled(GameCommonManager::SetItemImage(node(), param.target_value, true));
}

void AwardImage::SetPos(int x, int y) {
  node()->SetAnchoredPosition(Vec2(x, y));
  node()->SetLocalScale(Vec3(1));
}

void AwardImage::OnStep() {
  // The copy is needed because SetFootBaller resets temp_param, which would end the life of the
  // object its parameter refers to.
  if (temp_param) SetParam(ITEM_PARAM(*temp_param));
}

Task AwardImage::CreateAvatarImage(int footballer_id) {
  CreatePortraitAvatar(footballer_id);
  co_await platform::NextFrame();
  RequestPortrait(m_renderMotion, m_cameraType, m_renderSize);
}

void AwardImage::SetFaceImage(const std::shared_ptr<platform::Texture>& texture) {
  const Ref<platform::RawImage> image = Get<platform::RawImage>();
  image->texture = texture;
  image->SetEnabled(true);
  // Goes back to the position stored by OnWake, so one given to SetPos lasts only until a portrait
  // arrives.
  node()->SetAnchoredPosition(m_originalPos);
}

// Covers the three stages a footballer can be in: held for visibility, waiting a frame in
// CreateAvatarImage, or waiting for his picture.
void AwardImage::DropPendingAward() {
  temp_param.reset();
  StopAllTasks();
  DropPortrait();
}

void AwardIcon::SetParam(const AwardItem& award) {
  m_awardItem = award;
  if (IsOfType(award, "TARGET_TYPE_ITEM")) SetItem(award.target_value);
  if (IsPlayer(award)) SetPlayer(AwardFootballerId(award));
}

std::shared_ptr<platform::Texture> AwardIcon::PictureOf(const AwardItem& award) {
  return IsOfType(award, "TARGET_TYPE_ITEM") ? LoadItemPicture(award.target_value) : nullptr;
}

void AwardIcon::SetItem(int item_id) {
  // An unknown id leaves the icon and its panel as they are.
  if (!ItemDataManager::Get(item_id)) return;
  DropPortrait();
  if (const auto picture = LoadItemPicture(item_id)) SetFaceImage(picture);
  SetPanel(e_ItemPanelTexture);
}

void AwardIcon::SetPlayer(int footballer_id) {
  SetPanel(e_PlayerPanelTexture);
  CreatePortraitAvatar(footballer_id);
  RequestPortrait(RenderPlayer::ANIMATOR_STATUS_STAND_A, m_cameraType, m_renderSize);
}

void AwardIcon::SetColor(float r, float g, float b, float a) { eIcon->color = {r, g, b, a}; }

void AwardIcon::OnButtonClick() {
  if (!m_awardItem) return;
  if (IsOfType(*m_awardItem, "TARGET_TYPE_ITEM")) OpenItem(*m_awardItem, nullptr);
  if (IsPlayer(*m_awardItem)) OpenProfile(*m_awardItem, nullptr);
}

void AwardIcon::SetFaceImage(const std::shared_ptr<platform::Texture>& texture) {
  eIcon->texture = texture;
  SetEnable(true);
}

void AwardIcon::SetPanel(const std::shared_ptr<platform::Texture>& texture) {
  // The panel image and its textures are optional fields, so an icon without them skips this.
  if (e_PanelImage && texture) e_PanelImage->texture = texture;
}
