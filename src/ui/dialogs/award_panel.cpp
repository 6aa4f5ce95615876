/*
 * Fills one row of the award dialog and answers a tap on it. SetParam stores the award, switches
 * on the parts that its type uses, and then hands over to one of three Show methods for the texts
 * and pictures. A footballer's portrait is separate: CreateAvatarImage asks for it, and it arrives
 * in SetFaceImage. A tap uses the stored award and the sub info shared with the caller.
 */
#include "ui/dialogs/award_panel.h"

#include "core/game_common_manager.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/nick_name_panel.h"

REGISTER_COMPONENT(AwardPanel);

using platform::Format;

void AwardPanel::SetParam(const ITEM_PARAM& param, std::shared_ptr<AwardSubInfo> sub_info) {
  m_itemParam = param;
  m_subInfo = std::move(sub_info);
  if (m_subInfo) m_subInfo->m_Cnt = param.cnt;

  const bool is_footballer = IsFootballerAward(param);
  const bool is_item = TargetTypeOf(param) == TARGET_TYPE::ITEM;
  const bool is_nickname = TargetTypeOf(param) == TARGET_TYPE::NICKNAMES;
  // The parts are switched before the Show methods run, because those can change single parts
  // again. A panel that is reused gets back a specialty icon that ShowFootballer hid for the
  // footballer before.
  for (const Ref<Node>& part :
       {eIconFlag, eIconPosition, eIconSpecialty, eIconRare, eTextShort2->node(), eTextShort3->node()}) {
    part->SetActive(is_footballer);
  }
  for (const Ref<Node>& part : {eImageFrame->node(), eIconImage->node(), eTextShort1->node()}) part->SetActive(is_item);
  for (const Ref<Node>& part : {eNickNamePanel->node(), eTextShort4->node()}) part->SetActive(is_nickname);
  eNewIcon->SetActive((is_footballer || is_item) && param.is_new_footballer != 0);
  // Matches OnButtonClick: a footballer opens with or without sub info, an item only with it, a
  // nickname not at all.
  e_PanelButton->SetEnabled(is_footballer || (is_item && m_subInfo));

  if (is_footballer) ShowFootballer(param);
  if (is_item) ShowItem(param);
  if (is_nickname) ShowNickName(param);
}

void AwardPanel::ShowFootballer(const ITEM_PARAM& param) {
  const auto footballer = PcFootballerDataManager::Get(AwardFootballerId(param));
  if (!footballer) return;
  // False means that there is no image to show for this specialty, so the icon is hidden.
  if (!GameCommonManager::SetRarityShortImage(eIconSpecialty, footballer->other_pc_footballers_specialty_id)) {
    eIconSpecialty->SetActive(false);
  }
  GameCommonManager::SetPositionImage(eIconPosition, footballer->position_id);
  GameCommonManager::SetRareStarImage(eIconRare, footballer->rarity_id);
  GameCommonManager::SetNationalityImage(eIconFlag, footballer->nationality_id, true);
  eImageFrame->texture = e_PlayerBaseTexture;
  // Without a playing year the plain name is used, since the format text expects both values.
  eTextShort2->SetText(footballer->playing_year.empty() ? footballer->name
                                                        : Format(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"),
                                                                 footballer->name, footballer->playing_year));
  // For a footballer cnt holds the level, not a quantity.
  eTextShort3->SetText(TextDataManager::Change("MSG_COMMON_T_LEVEL") +
                       Format(TextDataManager::Change("MSG_TEAMTRAINING__RESULT_T_LVNUM"), param.cnt));
}

void AwardPanel::ShowItem(const ITEM_PARAM& param) {
  const auto item = ItemDataManager::Get(param.target_value);
  if (!item) return;
  if (const auto picture = LoadItemPicture(param.target_value)) SetFaceImage(picture);
  eImageFrame->texture = e_ItemBaseTexture;
  eTextShort1->SetText(Format(TextDataManager::Change("MSG_TEAMTRAINING__RESULT_T_ITEM"), item->name) +
                       Format(TextDataManager::Change("MSG_TEAMTRAINING__RESULT_T_ITEMNUM"), param.cnt));
}

void AwardPanel::ShowNickName(const ITEM_PARAM& param) {
  eNickNamePanel->Init(NickNameDataManager::Get(param.target_value));
  eTextShort4->SetText(TextDataManager::Change("MSG_COMMON_T_NICKNAME"));
}

void AwardPanel::SetAnimation(const std::string& trigger) {
  // The animator is optional; a row without one ignores the trigger.
  if (const auto animator = Get<platform::Animator>()) animator->SetTrigger(trigger);
}

void AwardPanel::CreateAvatarImage(int footballer_id) {
  // SetParam does not start the portrait, so a caller that wants one passes the footballer's id
  // here.
  CreatePortraitAvatar(footballer_id);
  RequestPortrait(RenderPlayer::ANIMATOR_STAND_H, RenderPlayer::CameraType::ICON,
                  RenderPlayer::ResolutionSize::SIZE_128);
}

void AwardPanel::SetFaceImage(const std::shared_ptr<platform::Texture>& texture) {
  eIconImage->texture = texture;
  // SetParam hides this image for a footballer, so it appears only once there is a picture.
  eIconImage->node()->SetActive(true);
}

void AwardPanel::OnButtonClick() {
  if (!m_itemParam) return;
  // Written again because the sub info can be shared between rows. With counts 3 and 5 on one
  // object, the second SetParam leaves 5 in it, and a tap on the first row must put 3 back.
  if (m_subInfo) m_subInfo->m_Cnt = m_itemParam->cnt;
  if (IsFootballerAward(*m_itemParam)) OpenProfile(*m_itemParam, m_subInfo);
  if (m_subInfo && TargetTypeOf(*m_itemParam) == TARGET_TYPE::ITEM) OpenItem(*m_itemParam, m_subInfo);
}
