#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace PlayerAvatar {
class AvatarController;
}

// One reward with its count: an item's icon, a formation's diagram, or a footballer's portrait, which arrives a few
// frames later.
class LeagueItemFrame : public platform::Component {
 public:
  void SetData(int target_type, int target_id, int count);

  Ref<platform::RawImage> eItemImage;
  Ref<platform::Text> eItemNumText;

 private:
  void RequestPortrait(int footballer_id);
  void OnPortrait(std::shared_ptr<platform::Texture> texture);
  void ShowPicture(std::shared_ptr<platform::Texture> texture);
  void DropAvatar();

  Ref<PlayerAvatar::AvatarController> m_avatar;

  COMPONENT(LeagueItemFrame, FIELDS(eItemImage, eItemNumText))
};
