#pragma once

#include <memory>
#include <string>

#include "squad/panel_info.h"
#include "ui/controls/player_face_panel.h"

class LongShortClick;
class SellListManager;

// The information block of a sell panel: whether he may be sold and why not, and the limit-break item he leaves.
class PlayerSellPanelInfo : public PanelInfo {
 public:
  void SetPlayerParams(const Ref<Player>& player) override;
  bool CheckCanSell(const Ref<Player>& player) const;
  void updateFrontText(bool disp, bool ngDisp);
  void ChoiceUpdate(bool disp);
  void ChoiceEntry() { ChoiceUpdate(true); }
  void ChoiceReset() { ChoiceUpdate(false); }
  bool CanSell() const { return m_canSell; }

  // The club house's footballers are in no deck. True from the start, so that a late wake-up keeps the screen's value.
  bool mIsStockyard = true;
  bool m_IsShowMask = true;
  Ref<Node> eSpilitValidImage, eSpilitInvalidImage;
  Ref<platform::Text> eSpilitName;

 protected:
  std::shared_ptr<OwnedFootballerData> getOwnedFootballerData(const Ref<Player>& player) const override;

 private:
  std::shared_ptr<OwnedFootballerData> m_playerData;
  bool m_canSell = false;

  COMPONENT(PlayerSellPanelInfo, OPTIONAL(m_IsShowMask, eSpilitValidImage, eSpilitInvalidImage, eSpilitName))
};

// A footballer in a selling list, in its confirmation and under the finger.
class PlayerSellPanel : public PlayerFacePanel {
 public:
  void SetPlayer(const Ref<Player>& player, Category category, bool isDisp) override;
  void SetPlayerOnly(const Ref<Player>& player, Category category);
  void SetDispPlayerParams();
  void SetAddInfo(const Ref<SellListManager>& manager, bool isStockyard);
  void ChoiceEntry();
  // Takes him out of the box, and out of the pick.
  void ChoiceReset();
  void OnClickCancelBtn() { ChoiceReset(); }
  void updateIndexText(bool disp, const std::string& text) override;
  void setPanelActive(bool active) override;
  bool IsInSellBox() const { return m_isInSellBox; }
  bool CanSell() const { return eInfo && eInfo->CanSell(); }
  void SetIsSellCheckDialog(bool shown) { m_isSellCheckDialog = shown; }
  bool GetIsSellCheckDialog() const { return m_isSellCheckDialog; }

  Ref<PlayerSellPanelInfo> eInfo;
  Ref<LongShortClick> eClickControl;

 private:
  void ShowInBox();

  bool m_isInSellBox = false;
  Ref<SellListManager> m_manager;
  bool m_isSellCheckDialog = false;

  COMPONENT(PlayerSellPanel, OPTIONAL(eInfo, eClickControl), HANDLERS(OnClickCancelBtn))
};
