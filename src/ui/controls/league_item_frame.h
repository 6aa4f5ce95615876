#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace PlayerAvatar {
class AvatarController;
}

// One reward with its count: an item's icon, a formation's diagram, or a footballer's portrait, which arrives a few
// frames later; where the frame has room for it, the reward's name too, so that a list of prizes says in words what
// it gives.
class LeagueItemFrame : public platform::Component {
 public:
  void SetData(int target_type, int target_id, int count);
  // The picture that SetData shows for an item or a formation; null for a footballer, whose portrait is drawn.
  static std::shared_ptr<platform::Texture> Picture(int target_type, int target_id);

  Ref<platform::RawImage> eItemImage;
  Ref<platform::Text> eItemNumText;
  Ref<platform::Text> eItemNameText;

 private:
  void RequestPortrait(int footballer_id);
  void OnPortrait(std::shared_ptr<platform::Texture> texture);
  void ShowPicture(std::shared_ptr<platform::Texture> texture);
  void DropAvatar();
  void ShowName(const std::string& name);

  Ref<PlayerAvatar::AvatarController> m_avatar;

  COMPONENT(LeagueItemFrame, FIELDS(eItemImage, eItemNumText), OPTIONAL(eItemNameText))
};
