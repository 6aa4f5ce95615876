// One row of the list of rewards for friends who play on the social network: the reward, how many friends it needs,
// and whether it was received.
#pragma once

#include "core/award_item.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace FriendList {

class CanvasFriend;

class SnsAwardImageWindow : public platform::Component {
 public:
  void SetCanvasFriend(const Ref<CanvasFriend>& owner) {
    if (!m_canvasFriend) m_canvasFriend = owner;
  }
  void SetSnsAwardItemData(const AwardItem& award, int friends_needed, bool received);
  void DestroyTexture();

 private:
  Ref<Node> e_ItemIcon, e_ItemGetCheck, e_Position, e_RareStar;
  Ref<platform::Text> e_TextItemName, e_TextItemNameSub, e_TextItemHuman;
  Ref<CanvasFriend> m_canvasFriend;

  COMPONENT(SnsAwardImageWindow, OPTIONAL(e_ItemIcon, e_ItemGetCheck, e_Position, e_RareStar, e_TextItemName,
                                          e_TextItemNameSub, e_TextItemHuman))
};

}  // namespace FriendList
