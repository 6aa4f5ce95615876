#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/controls/icon_panel.h"

class LockButton;
class LongShortSelectionManager;
class Player;
class SellBoxPanel;
class SellCheckWindow;
class Stockyard;
struct OwnedFootballerData;
struct SellItem;
namespace Network {
class Message;
}

// A footballer in the sell box. The box keeps a copy of his object, since a page of the club house may go.
struct SellEntry {
  int64_t owned_id = 0;
  int footballer_id = 0;
  std::shared_ptr<Player> player;
};

// The sell box: the footballers picked for sale, with a preview of the money and medals that they bring.
class SellListManager : public platform::Component {
 public:
  // The line types of a sale.
  MEMBER_ENUM(ItemType, NONE, ITEM, DECK_MEMBER);
  using SellResultCallback = std::function<void(bool result)>;

  void Reset();
  // A footballer who is in the box already is not added again.
  void AddPanelInfo(const Ref<PlayerPanelBase>& panel);
  void DeletePanelInfo(const Ref<PlayerPanelBase>& panel);
  void RemovePlayerInList(int64_t owned_id);
  bool IsInBoxPlayer(const Ref<Player>& player) const;
  bool IsInBox(int64_t owned_id) const;
  void CheckBtn();
  void CalculateSell();
  static int GetLevelBonus(const OwnedFootballerData& footballer);
  void OnClickSellBtn(SellResultCallback cb);
  std::shared_ptr<OwnedFootballerData> OwnedRecord(int64_t owned_id) const;

  int PlayerCount() const { return static_cast<int>(m_sellPlayers.size()); }
  int64_t AfterMoney() const { return m_after_money; }
  int64_t AfterMedal() const { return m_after_medal; }
  void AfterMoney(int64_t money);
  void AfterMedal(int64_t medal);

  void OnWake() override;

  Ref<platform::Text> eMoneyCount, eMedalCount;
  Ref<SellCheckWindow> eCheckWindow;
  Ref<SellBoxPanel> eIconPanel;
  Ref<Node> eSellBtn;
  Ref<Stockyard> eStockyard;
  Ref<LongShortSelectionManager> eSelectionManager;

 private:
  void Refresh();

  Ref<LockButton> m_lockBtn;
  std::vector<SellEntry> m_sellPlayers;
  int64_t m_after_money = 0;
  int64_t m_after_medal = 0;

  COMPONENT(SellListManager, FIELDS(eCheckWindow),
            OPTIONAL(eMoneyCount, eMedalCount, eIconPanel, eSellBtn, eStockyard, eSelectionManager))
};

// The confirmation of a sale: the footballers, the totals, a warning past the caps, and the request.
class SellCheckWindow : public platform::Component {
 public:
  void Init(const std::vector<SellEntry>& players, int64_t money, int64_t medal,
            SellListManager::SellResultCallback callback);
  // Answers true at once when a sale that brings this much stays within the caps; else asks, and answers the reply.
  static void ConfirmWithinCaps(int64_t money, int64_t medal, std::function<void(bool send)> answer);
  void OnClickSellBtn();
  void OnClickCancelBtn();
  void SendMessage();
  void Reset();
  void SetTouchFilter(bool shown);
  const std::vector<SellItem>& Lines() const;

  void OnEnable() override;
  void OnStep() override;

  Ref<Node> eTouchFilter;
  Ref<platform::Text> eInfomationText, eMoneyLabel, eMoneyCount, eMedalLabel, eMedalCount;
  // One row for each footballer: his name and level.
  Ref<Node> eRows, eRowTemplate;
  SellListManager::ItemType eItemType = SellListManager::ItemType::DECK_MEMBER;
  std::vector<Ref<Node>> eSpilitImages;

 private:
  bool OnSold(Network::Message& message);
  void Close();

  SellListManager::SellResultCallback m_callback;
  std::vector<SellItem> m_sellList;
  std::vector<SellEntry> m_sellPlayers;
  std::vector<Ref<Node>> m_rows;
  float m_tallestRows = -1;  // The list's height in the layout, the most its rows take.
  int64_t m_after_money = 0;
  int64_t m_after_medal = 0;
  bool m_registered = false;

  COMPONENT(SellCheckWindow, FIELDS(eRows, eRowTemplate),
            OPTIONAL(eTouchFilter, eInfomationText, eMoneyLabel, eMoneyCount, eMedalLabel, eMedalCount, eItemType,
                     eSpilitImages),
            HANDLERS(OnClickSellBtn, OnClickCancelBtn))
};

// The sell box's icon: how many are in it, and a drop of a sell panel puts one in.
class SellBoxPanel : public IconPanel {
 public:
  static constexpr int SELL_MAX_COUNT = 10;

  void IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>& drag) override;
  void ChangePanel() override;
  Ref<Node> Clone(const Ref<Node>& obj) override;
  using IconPanel::Clone;

  Ref<Node> eArrowObject;
  Ref<platform::Text> ePlayerCount;
  Ref<SellListManager> eSellList;

 protected:
  void awake() override { node()->SetActive(true); }

 private:
  void setPlayerCountLabel(int count, bool over);

  COMPONENT(SellBoxPanel, OPTIONAL(eArrowObject, ePlayerCount, eSellList))
};
