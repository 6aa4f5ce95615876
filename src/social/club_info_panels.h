#pragma once

#include "platform/scene/component.h"

namespace platform {
class Button;
class RawImage;
class Text;
}  // namespace platform

// A club's name and emblem.
class ClubBasicInfoPanel : public platform::Component {
 public:
  void SetClubName(const std::string& name);
  void SetEmblem(int item_id);
  void SetEmblemButtonEnabled(bool enabled);

 private:
  Ref<platform::Text> eClubName;
  Ref<platform::RawImage> eEmblem;
  Ref<platform::Button> eEmblemButton;

  COMPONENT(ClubBasicInfoPanel, FIELDS(eClubName, eEmblem, eEmblemButton))
};

// The user's own secretary and kit parts.
class ClubMyInfoPanel : public platform::Component {
 public:
  void SetSecretary(int item_id);
  void SetShirt(int item_id) { ShowIcon(eShirt, item_id); }
  void SetPants(int item_id) { ShowIcon(ePants, item_id); }
  void SetSocks(int item_id) { ShowIcon(eSocks, item_id); }
  void SetGkShirt(int item_id) { ShowIcon(eGkShirt, item_id); }
  void SetGkPants(int item_id) { ShowIcon(eGkPants, item_id); }
  void SetGkSocks(int item_id) { ShowIcon(eGkSocks, item_id); }

 private:
  static void ShowIcon(const Ref<platform::RawImage>& image, int item_id);

  Ref<platform::RawImage> eSecretary, eShirt, ePants, eSocks, eGkShirt, eGkPants, eGkSocks;

  COMPONENT(ClubMyInfoPanel, FIELDS(eSecretary, eShirt, ePants, eSocks, eGkShirt, eGkPants, eGkSocks))
};
