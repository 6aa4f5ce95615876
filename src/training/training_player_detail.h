#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "avatar/render_player.h"
#include "platform/ui/forward.h"
#include "ui/controls/profile_info.h"

class Player;
namespace PlayerAvatar {
class AvatarController;
}

// The footballer picked on a training screen: name, level, awakening and a picture of his figure, with a button to
// pick another and one for his profile. The host reads each button once per press.
class TrainingPlayerDetail : public ProfileInfo {
 public:
  void SetPlayerParams(const Ref<Player>& player) override;
  void PlayerDataInit(int64_t playerid);
  void CreateAvatarImage(int footballer_id, int uniform_no);
  void SetFaceImage(std::shared_ptr<platform::Texture> texture);
  Ref<PlayerAvatar::AvatarController> GetAvatar();
  virtual void SetDisable();
  virtual void SetNoPlayer();
  void ClickSelectButton();
  void ClickProfileButton();
  // Opens his profile window; once it closes, the footballer it leaves is shown here.
  void OpenProfile(const Ref<Player>& player);
  bool GetSelectButton() { return std::exchange(m_isSelect, false); }
  bool GetProfileButton() { return std::exchange(m_isProfile, false); }
  int64_t PlayerId() const { return m_PlayerId; }
  const Ref<Player>& PlayerData() const { return m_playerData; }

  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Ref<platform::Text> e_Lv, e_Awake, e_NowExp, e_NextExp, e_PlayerSelectText, e_TapPlayerSelect;
  Ref<Node> e_ExpGuage, e_NoDataScreen, e_PlayerDataObj;
  Ref<platform::RawImage> e_PlayerImage;
  std::string m_renderMotion = RenderPlayer::ANIMATOR_STATUS_STAND_A;
  RenderPlayer::CameraType m_renderCameraType = RenderPlayer::CameraType::TRANING;

 protected:
  void SetName() override;
  void DropAvatar();

  int64_t m_PlayerId = 0;
  bool m_isSelect = false;
  bool m_isProfile = false;
  Ref<PlayerAvatar::AvatarController> m_avatar;
  Ref<Player> m_playerData;
  uint32_t m_request = RenderPlayer::REQUEST_HANDLE_NULL;

  COMPONENT(TrainingPlayerDetail,
            OPTIONAL(e_Lv, e_Awake, e_NowExp, e_NextExp, e_PlayerSelectText, e_TapPlayerSelect, e_ExpGuage,
                     e_NoDataScreen, e_PlayerDataObj, e_PlayerImage),
            HANDLERS(ClickSelectButton, ClickProfileButton))
};
