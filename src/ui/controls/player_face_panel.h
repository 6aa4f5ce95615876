#pragma once

#include <cstdint>
#include <memory>

#include "avatar/render_player.h"
#include "ui/controls/player_panel_base.h"

namespace platform {
class Sprite;
}

// A panel that shows the footballer's face, rendered from his avatar. Until the picture comes it shows the sprite that
// the face image had in the layout.
class PlayerFacePanel : public PlayerPanelBase {
 public:
  static constexpr float NON_MASK_FACE_SIZE = 103;

  // Made on first use, and dropped whenever a face panel goes, so that the next request makes it again.
  static std::shared_ptr<RenderPlayer::RenderSetting> GetRenderSetting();

  void SetPlayer(const Ref<Player>& player, Category category, bool isDisp) override;
  Ref<PlayerPanelBase> Clone() override;
  // Faces change panels with their footballers, without being rendered again.
  void ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) override;
  virtual void RequestFaceImage();
  virtual void SetFaceImage(std::shared_ptr<platform::Texture> texture);
  virtual void Reset() { ResetImage(); }
  void ResetImage();
  void CopyFaceImage(const Ref<PlayerPanelBase>& panel);
  bool mExchangeFace() const { return m_exchange; }
  std::optional<std::shared_ptr<platform::Texture>> ShownFace() const override;

  void OnEnable() override;
  void OnDestroy() override;

  Ref<platform::Image> eFrameImage;
  Ref<platform::Image> eFaceImage;

 protected:
  void awake() override;
  void ShowFace(const std::shared_ptr<platform::Texture>& texture);

  // Derived panels that defer a request set this; it is made when the panel becomes active.
  bool m_faceRequest = false;

 private:
  static inline std::shared_ptr<RenderPlayer::RenderSetting> s_renderSetting;

  void KeepLayoutFace();

  // The face image's own sprite and size in the layout, shown until the picture comes.
  std::shared_ptr<platform::Sprite> m_sprite;
  Vec2 m_layoutFaceSize;
  bool m_layoutFaceKept = false;
  std::shared_ptr<platform::Texture> m_faceImage;
  bool m_exchange = false;
  uint32_t m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;

  COMPONENT(PlayerFacePanel, OPTIONAL(eFrameImage, eFaceImage))
};
