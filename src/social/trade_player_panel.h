// The footballers that the trade's picker lists: a panel for each, which says whether he may be offered and why not,
// and the lists of the squad, the club house and the present box that hold the panels.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace PlayerAvatar {
class AvatarController;
}
class CanvasTrade;
class CanvasTradePlayerSelect;
class Player;
struct OwnedFootballerData;
struct UserBox;
struct UserBoxTradeFootballer;

class TradePlayerPanel : public platform::Component {
 public:
  // Why a footballer may not be offered; the first rule that matches gives it.
  enum class REASON { NON, SPECIALITY, MINE, RARITY, ABROAD, DECK, SELECTED, SELECT, PROTECT };
  using Callback =
      std::function<void(const std::shared_ptr<OwnedFootballerData>& owned, const std::shared_ptr<UserBox>& box)>;
  using Owneds = std::vector<std::shared_ptr<OwnedFootballerData>>;
  using Boxes = std::vector<UserBoxTradeFootballer>;

  void SetCanvasTrade(const Ref<CanvasTrade>& canvas_trade) { m_canvasTrade = canvas_trade; }
  // `type` is a ProfileWindow::Type.
  void SetPlayer(const std::shared_ptr<OwnedFootballerData>& player, const Owneds* select_owneds,
                 const Boxes* select_boxes, int type, Callback callback, const std::shared_ptr<UserBox>& box);
  bool IsTrade(REASON& reason, const Owneds* select_owneds, const Boxes* select_boxes) const;
  REASON reason() const { return m_reason; }
  // The text that the information button shows for this reason.
  std::string ReasonText() const;
  void Clear(bool is_owned);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClickPanel();
  void OnClickYes();
  void OnClickInfo();
  void fill();
  void showButtons();
  void makeAvatar(bool built);

  Ref<Node> eImageFlag, eImagePosition, eImageSpeciality, eImageRarity;
  Ref<platform::Text> eTextLevel, eTextLevelNum, eTextLimit, eTextPlayer, eTextParameter, eTextAwake, eTextYesBtn;
  Ref<Node> eButtonYes, eButtonInfo;

  bool m_avatarLoad = false;
  std::shared_ptr<OwnedFootballerData> m_owned;
  Ref<Player> m_player;
  Ref<PlayerAvatar::AvatarController> m_avatar;
  std::vector<int> m_decklist;
  std::shared_ptr<UserBox> m_box;
  int m_profileType = 0;
  REASON m_reason = REASON::NON;
  Callback m_callback;
  Ref<CanvasTrade> m_canvasTrade;
  Owneds m_selectOwneds;
  Boxes m_selectBoxes;

  COMPONENT(TradePlayerPanel,
            OPTIONAL(eImageFlag, eImagePosition, eImageSpeciality, eImageRarity, eTextLevel, eTextLevelNum, eTextLimit,
                     eTextPlayer, eTextParameter, eTextAwake, eTextYesBtn, eButtonYes, eButtonInfo),
            HANDLERS(OnClickPanel, OnClickYes, OnClickInfo))
};

// A grid of footballer panels made from a template panel.
class TradeListBase : public platform::Component {
 public:
  void Clear() { clear(); }

  Ref<CanvasTradePlayerSelect> eCanvasTradePlayerSelect;
  Ref<platform::ScrollView> eScrollRect;
  Ref<Node> eLayout, eScrollbar;
  Ref<platform::Text> eTextTitle, eTextCount;
  Ref<Node> eTradePlayerPanel;

 protected:
  void clear();
  void scroll_set();
  // Makes one panel for a footballer; `box` for a present-box footballer.
  void addPanel(const std::shared_ptr<OwnedFootballerData>& player, const TradePlayerPanel::Owneds* owneds,
                const TradePlayerPanel::Boxes* boxes, int type, const std::shared_ptr<UserBox>& box);
  void setCount(const std::string& text, bool yellow);
  // Hands the chosen footballer to the trade window and closes the picker.
  void onChoose(const std::shared_ptr<OwnedFootballerData>& owned, const std::shared_ptr<UserBox>& box);

  std::vector<Ref<TradePlayerPanel>> m_panels;
  Ref<CanvasTrade> m_canvasTrade;
  bool m_isReserve = true;

  COMPONENT(TradeListBase, FIELDS(eTradePlayerPanel, eLayout),
            OPTIONAL(eCanvasTradePlayerSelect, eScrollRect, eScrollbar, eTextTitle, eTextCount))
};

class TradeListReserve : public TradeListBase {
 public:
  void SetReserve(const Ref<CanvasTrade>& canvas_trade, const TradePlayerPanel::Owneds& players,
                  const TradePlayerPanel::Owneds& selects, bool is_filtering);

  COMPONENT(TradeListReserve)
};

class TradeListClubHouse : public TradeListBase {
 public:
  void SetClubHouse(const Ref<CanvasTrade>& canvas_trade, const TradePlayerPanel::Owneds& players,
                    const TradePlayerPanel::Owneds& selects, int total, bool is_filtering);
  void SetPresentBox(const Ref<CanvasTrade>& canvas_trade, const TradePlayerPanel::Owneds& players,
                     const TradePlayerPanel::Boxes& selects, int total,
                     const std::vector<std::shared_ptr<UserBox>>& boxes);
  void OnClickArrowL();
  void OnClickArrowR();

  // The page bar and its parts.
  Ref<Node> ePage, eArrowL, eArrowR;
  Ref<platform::Text> ePageNow, ePageMax;

  COMPONENT(TradeListClubHouse, OPTIONAL(ePage, eArrowL, eArrowR, ePageNow, ePageMax),
            HANDLERS(OnClickArrowL, OnClickArrowR))
};
