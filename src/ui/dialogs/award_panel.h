/*
 * Declares a row that shows one award at a time and can be filled again with SetParam. The
 * portrait of a footballer is requested apart from that, through CreateAvatarImage.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/forward.h"
#include "ui/dialogs/award_view.h"

class NickNamePanel;

// One row of the award dialog: a footballer, an item or a nickname.
class AwardPanel : public AwardView {
 public:
  using ITEM_PARAM = AwardParam;

  // The sub info may be null. Otherwise its m_Cnt is overwritten with the award's cnt, which the
  // caller sees too.
  void SetParam(const ITEM_PARAM& param, std::shared_ptr<AwardSubInfo> sub_info);
  void SetAnimation(const std::string& trigger);
  void CreateAvatarImage(int footballer_id);
  void OnButtonClick();

 private:
  void ShowFootballer(const ITEM_PARAM& param);
  void ShowItem(const ITEM_PARAM& param);
  void ShowNickName(const ITEM_PARAM& param);
  // Receives a footballer's portrait from the base class; ShowItem also calls it directly with an
  // item's picture.
  void SetFaceImage(const std::shared_ptr<platform::Texture>& texture) override;

  Ref<platform::RawImage> eIconImage, eImageFrame;
  Ref<Node> eIconFlag, eIconPosition, eIconSpecialty, eIconRare, eNewIcon;
  std::shared_ptr<platform::Texture> e_PlayerBaseTexture, e_ItemBaseTexture;
  // The item and its count; the footballer; his level; the caption of a nickname.
  Ref<platform::Text> eTextShort1, eTextShort2, eTextShort3, eTextShort4;
  Ref<NickNamePanel> eNickNamePanel;
  Ref<platform::Button> e_PanelButton;
  // Empty until the first SetParam; a tap does nothing before that.
  std::optional<ITEM_PARAM> m_itemParam;
  // Shared with the caller and passed on to whatever the tap opens.
  std::shared_ptr<AwardSubInfo> m_subInfo;

  COMPONENT(AwardPanel,
            FIELDS(eIconImage, eImageFrame, eIconFlag, eIconPosition, eIconSpecialty, eIconRare, eNewIcon,
                   e_PlayerBaseTexture, e_ItemBaseTexture, eTextShort1, eTextShort2, eTextShort3, eTextShort4,
                   eNickNamePanel, e_PanelButton),
            HANDLERS(OnButtonClick))
};
