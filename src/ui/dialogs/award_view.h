#pragma once

#include <memory>

#include "avatar/render_player.h"
#include "platform/base/hooks.h"
#include "ui/dialogs/award_param.h"

// The master id of a footballer award. The value of a ready-trained one names a row of "max_footballers".
int AwardFootballerId(const AwardItem& award);

// What the components that show an award share: its picture, and the details that a tap opens.
// What a tap on an award shows: a footballer's profile, or an item's detail. The squad and the shop answer.
using OpenAwardProfile = Answer<struct AwardProfile, void, const AwardItem&, const std::shared_ptr<AwardSubInfo>&>;
using OpenAwardItem = Answer<struct AwardItemDetail, void, const AwardItem&, const std::shared_ptr<AwardSubInfo>&>;

class AwardView : public platform::Component {
 public:
  void OnDestroy() override { DropPortrait(); }

 protected:
  // The item's icon, or else its full picture. Null when it has neither.
  static std::shared_ptr<platform::Texture> LoadItemPicture(int item_id);
  static void OpenProfile(const AwardItem& award, const std::shared_ptr<AwardSubInfo>& sub_info);
  static void OpenItem(const AwardItem& award, const std::shared_ptr<AwardSubInfo>& sub_info);

  // Builds the model for a portrait, in place of any that is still waiting for its own.
  void CreatePortraitAvatar(int footballer_id);
  // The picture arrives in SetFaceImage, a few frames later.
  void RequestPortrait(const std::string& motion, RenderPlayer::CameraType camera, RenderPlayer::ResolutionSize size);
  void DropPortrait();
  virtual void SetFaceImage(const std::shared_ptr<platform::Texture>& texture) = 0;

 private:
  Ref<PlayerAvatar::AvatarController> m_avatar;
  uint32_t m_request = RenderPlayer::REQUEST_HANDLE_NULL;
};
