// One footballer or item stack of an offer, in a column of the trade window. It shows its own copy of the footballer,
// so that a name given in his profile reaches the row without touching the window's lists.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace PlayerAvatar {
class AvatarController;
}
class CanvasTrade;
class Player;
class TradePlayerInfo;
struct OtherUser;
struct OwnedFootballerData;
struct UserTradeItem;

class TradeConditionPanel : public platform::Component {
 public:
  void SetCanvasTrade(const Ref<CanvasTrade>& canvas_trade) { m_canvasTrade = canvas_trade; }
  // A second footballer, or any after an item, is ignored unless `reload`.
  void SetTradeCondition(const std::shared_ptr<TradePlayerInfo>& trade_player_info,
                         const std::shared_ptr<OtherUser>& other_user, bool reload);
  void SetTradeCondition(const std::shared_ptr<UserTradeItem>& trade_item);
  const std::shared_ptr<TradePlayerInfo>& GetTradePlayer() const { return m_tradePlayerInfo; }
  const std::shared_ptr<UserTradeItem>& GetTradeItem() const { return m_tradeItem; }
  void SetVisibleCancelButton(bool is_visible);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClickProfile();
  void OnClickCancel();
  void updateProfileButton();
  void fillPlayer();

  Ref<platform::Button> e_ButtonProfile;
  Ref<Node> e_ObjCancelButton, e_ObjPlayerInfo, e_ObjPlayerFlag, e_ObjPlayerPosition, e_ObjPlayerSpecialty,
      e_ObjPlayerRarity;
  Ref<platform::Text> e_TextPlayerLevel, e_TextPlayerLevelValue, e_TextPlayerLevelLimit, e_TextPlayerNameAndYear,
      e_TextPlayerParameter, e_TextPlayerAwake;
  Ref<Node> e_ObjItemInfo, e_ObjItemFrame, e_ObjItemImage;
  Ref<platform::Text> e_TextItemName, e_TextItemNum;

  Ref<CanvasTrade> m_canvasTrade;
  std::shared_ptr<UserTradeItem> m_tradeItem;
  std::shared_ptr<TradePlayerInfo> m_tradePlayerInfo;
  Ref<Player> m_player;
  Ref<PlayerAvatar::AvatarController> m_avatar;
  int m_profileType = 0;  // A ProfileWindow::Type.
  std::shared_ptr<OwnedFootballerData> m_tradeOwnedFootballerData;

  COMPONENT(TradeConditionPanel,
            OPTIONAL(e_ButtonProfile, e_ObjCancelButton, e_ObjPlayerInfo, e_ObjPlayerFlag, e_ObjPlayerPosition,
                     e_ObjPlayerSpecialty, e_ObjPlayerRarity, e_TextPlayerLevel, e_TextPlayerLevelValue,
                     e_TextPlayerLevelLimit, e_TextPlayerNameAndYear, e_TextPlayerParameter, e_TextPlayerAwake,
                     e_ObjItemInfo, e_ObjItemFrame, e_ObjItemImage, e_TextItemName, e_TextItemNum),
            HANDLERS(OnClickProfile, OnClickCancel))
};
