#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/forward.h"
#include "ui/dialogs/award_view.h"

// The large picture of a prize, on a node with a raw image. A footballer is not photographed before it is visible.
class AwardImage : public AwardView {
 public:
  struct ITEM_PARAM : AwardItem {
    ITEM_PARAM() = default;
    ITEM_PARAM(const AwardItem& award) : AwardItem(award) {}  // NOLINT
    // From one award, or from the first of a list. All zero when the text holds none.
    ITEM_PARAM(std::string_view json, bool is_list);
  };

  static bool IsFootballer(const ITEM_PARAM& param) { return IsFootballerAward(param); }

  void SetParam(const ITEM_PARAM& param);
  void SetFootBaller(const ITEM_PARAM& param);
  void SetItem(const ITEM_PARAM& param);
  void SetPos(int x, int y);
  // How a footballer is photographed; set before the award.
  void SetCameraType(RenderPlayer::CameraType type) { m_cameraType = type; }
  void SetRenderMotion(std::string motion) { m_renderMotion = std::move(motion); }
  void SetRenderSize(RenderPlayer::ResolutionSize size) { m_renderSize = size; }

  void OnWake() override { m_originalPos = node()->anchored_position(); }
  void OnStep() override;

 private:
  Task CreateAvatarImage(int footballer_id);
  void SetFaceImage(const std::shared_ptr<platform::Texture>& texture) override;
  void DropPendingAward();

  RenderPlayer::CameraType m_cameraType = RenderPlayer::CameraType::FORMATION_PANEL;
  std::string m_renderMotion = RenderPlayer::ANIMATOR_STAND_H;
  RenderPlayer::ResolutionSize m_renderSize = RenderPlayer::ResolutionSize::SIZE_256;
  Vec2 m_originalPos{0};
  std::optional<ITEM_PARAM> temp_param;

  COMPONENT(AwardImage, FIELDS(m_cameraType, m_renderMotion, m_renderSize))
};

// The small icon of a reward. A tap opens the item's details or the footballer's profile.
class AwardIcon : public AwardView {
 public:
  using SubInfo = AwardSubInfo;

  void SetParam(const AwardItem& award);
  // The picture that SetParam shows for an item; null for a footballer, whose portrait is drawn.
  static std::shared_ptr<platform::Texture> PictureOf(const AwardItem& award);
  void SetItem(int item_id);
  void SetPlayer(int footballer_id);
  void SetColor(float r, float g, float b, float a);
  void SetEnable(bool enable) { node()->SetActive(enable); }
  void OnButtonClick();

 private:
  void SetFaceImage(const std::shared_ptr<platform::Texture>& texture) override;
  void SetPanel(const std::shared_ptr<platform::Texture>& texture);

  Ref<platform::RawImage> eIcon, e_PanelImage;
  std::shared_ptr<platform::Texture> e_ItemPanelTexture, e_PlayerPanelTexture;
  RenderPlayer::CameraType m_cameraType = RenderPlayer::CameraType::ICON;
  RenderPlayer::ResolutionSize m_renderSize = RenderPlayer::ResolutionSize::SIZE_256;  // Of a footballer's picture.
  std::optional<AwardItem> m_awardItem;

  COMPONENT(AwardIcon, FIELDS(eIcon, m_cameraType),
            OPTIONAL(e_PanelImage, e_ItemPanelTexture, e_PlayerPanelTexture, m_renderSize), HANDLERS(OnButtonClick))
};
