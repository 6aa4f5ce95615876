#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;

// Who a footballer is: name, rarity stars, position badge, rarity-type icon and flag. The base of the profile header
// and of the list panels' information blocks. Every part may be missing from a layout.
class ProfileInfo : public platform::Component {
 public:
  virtual void SetPlayerParams(const Ref<Player>& player);
  // The name a user gave him, where the viewer may see it, else the master name.
  static std::string ShownName(const Player& player);
  // "MSG_COMMON_T_PLAYERNAME" with the year set off by a space, as every footballer name reads.
  static std::string NameText(const std::string& name, const std::string& playing_year);

  void OnDestroy() override;

 protected:
  virtual void SetRare();
  virtual void SetPosition();
  virtual void SetName();
  virtual void SetRarityType();
  virtual void SetNationality();

  Ref<Player> m_player;
  Ref<Node> ePosition, eSpeciality;
  Ref<platform::Text> eNameText;
  Ref<Node> eRareIcon, eNationalityFlag;

  COMPONENT(ProfileInfo, OPTIONAL(ePosition, eSpeciality, eNameText, eRareIcon, eNationalityFlag))
};
