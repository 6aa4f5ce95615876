/*
 * Declares the ticket exchange, where offers are paid for with tickets instead of medals.
 * ExchangeTicketsScene hands its dialog to ExchangeSceneBase, which opens and closes it along with
 * the screen. Inside the dialog, a tab reports an item id and an offer's button reports the offer
 * itself, each through a callback. The choice then stays in the dialog's fields while its count,
 * question and result windows come and go.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/exchange_records.h"
#include "core/award_item.h"
#include "platform/base/date_time.h"
#include "shop/button_item.h"
#include "shop/exchange/medal_trade_dialog.h"
#include "shop/shop_base.h"

// Only named here, as this header uses it through references and shared pointers alone; code that
// looks inside an offer needs its full definition.
struct ExchangeTicketsData;
class LabelToggle;
namespace Network {
class Message;
}
namespace platform {
class ToggleGroup;
}

// One ticket's tab: the latest end among its running offers, which it counts down to.
struct ExchangeTicketsMenuData {
  // Explicit, so that an offer is not turned into a tab's data by an implicit conversion.
  explicit ExchangeTicketsMenuData(const ExchangeTicketsData& offer);

  int Id = 0;
  int ExchangeTicketItemId = 0;
  int StackCnt = 0;
  int TimeZoneType = 0;
  std::string StartAt, EndAt;
  platform::TimeSpan RemainingTime;
  int Seq = 0;
};

// The tabs of the ticket exchange, one for each kind of ticket that pays for a running offer: the tickets held, the
// ticket's icon and its countdown.
class PossessionExchangeTicketsItem : public platform::Component {
 public:
  static constexpr float REMAINING_TIME_UPDATE_INTERVAL = 1.0f;

  void SetParam(const ExchangeTicketsMenuData& data, const Ref<platform::ToggleGroup>& group,
                std::function<void(int)> on_select);
  void OnValueChange(bool is_on);
  void SelectToggle();
  int ItemId() const { return m_ItemId; }

  // The countdown follows the component's enabling: a tab that is hidden and shown again stops and
  // then starts it once more, so starting has to work repeatedly.
  void OnEnable() override { startUpdateRemainingTime(); }
  void OnDisable() override { stopUpdateRemainingTime(); }

 private:
  void startUpdateRemainingTime();
  void stopUpdateRemainingTime();
  Task UpdateRemainingTime();
  void ShowCountdown(bool shown);

  Ref<RemainingTime> e_remainingTime;
  Ref<Node> e_onRemainingTimeBgObj, e_offRemainingTimeBgObj, e_onBgObj, e_offBgObj;
  Ref<platform::Text> e_ticketNam;
  Ref<platform::RawImage> e_costIcon;
  Ref<platform::Toggle> e_toggle;
  Ref<LabelToggle> e_labelToggle;
  int m_ItemId = 0;
  std::function<void(int)> m_onSelectCallback;
  // Empty from construction, so a tab that has no data yet can be told from one that has.
  std::optional<ExchangeTicketsMenuData> m_menuData;
  platform::TaskHandle m_updateRemainTime;

  // Parts under OPTIONAL may be absent from a layout and need a null test before use.
  COMPONENT(PossessionExchangeTicketsItem, FIELDS(e_remainingTime, e_ticketNam, e_costIcon, e_toggle),
            OPTIONAL(e_onRemainingTimeBgObj, e_offRemainingTimeBgObj, e_onBgObj, e_offBgObj, e_labelToggle),
            HANDLERS(OnValueChange))
};

// An offer of the ticket exchange, and the preview of its count dialog, with the icon of the ticket it costs.
class ExchangeButtonItem : public ButtonItem {
 public:
  void SetParamTicketData(const std::shared_ptr<ExchangeTicketsData>& offer);
  void SetParamExchangeCount(int count);
  int GetExchangeTicketId() const;
  // Holds one callback at a time: a second call replaces the first. Its signature fits
  // ExchangeTicketsDialog::OnButtonClick.
  void SetButtonClickCallBack(std::function<void(const std::shared_ptr<ExchangeTicketsData>&)> callback) {
    m_buttonClickCallback = std::move(callback);
  }
  void Init();
  void OnButtonClick() override;

  void OnStep() override;

 private:
  Ref<platform::RawImage> e_costIcon;
  std::function<void(const std::shared_ptr<ExchangeTicketsData>&)> m_buttonClickCallback;
  // Shared ownership keeps the offer alive for as long as this button refers to it, even if other
  // holders let go.
  std::shared_ptr<ExchangeTicketsData> m_exchangeTicketsData;
  int m_exchangeCount = 0;

  COMPONENT(ExchangeButtonItem, OPTIONAL(e_costIcon), HANDLERS(OnButtonClick))
};

// The ticket exchange: a tab for each kind of ticket, and a sideways row of the selected ticket's offers.
class ExchangeTicketsDialog : public ShopBase {
 public:
  // The same steps as MedalTradeDialog::State, except that ExchangeTicket stands last in place of
  // Medal.
  MEMBER_ENUM(State, None, Init, SizeSet, BackupEnable, Network, ExchangeTicket);

  void Init() override;
  void OnButtonClick(const std::shared_ptr<ExchangeTicketsData>& offer);
  void OnButtonClickShop();
  void onSelectMenuToggle(int item_id);
  bool CallbackMessage(Network::Message& message);
  void CampaignInit();

  State mState = State::None;
  // Starts at -1, which differs from the 0 that a tab's ItemId() gives before it is set.
  int m_selectExchangeItemId = -1;

  void OnStep() override;
  void OnDestroy() override;

 private:
  void updateUserStackTicket();
  void updateExchangeButtonItemList(int item_id);
  void ShowExchangeCounts();
  Ref<PossessionExchangeTicketsItem> AddObjectTicktItem();
  void ItemPurchaseSelectDialog();
  void ItemPurchaseDialog();
  void ItemLowTicketDialog(const std::string& ticket_name);
  void AfterMessage();
  std::string TicketName() const;

  Ref<Node> e_TicketItemTemplate;
  Ref<platform::Text> e_InfoText;
  Ref<platform::ScrollView> e_ticketScrollRect;
  Ref<platform::ToggleGroup> e_ToggleGroup;
  std::shared_ptr<ExchangeTicketsData> m_exchangeTicketsData;
  int mTotalPurchase = 0;
  int mPurchaseNum = 0;
  std::string mSelectItemName;
  int m_ticketId = 0;
  std::vector<UserExchangeTickets> m_UserExchangeTicketsList;
  // Absent and empty lists read alike in the closing message: MedalTradeDialog::WentToTheBox
  // answers false for both.
  std::optional<std::vector<ExchangeResult>> mExchangeResults;
  std::vector<Ref<PossessionExchangeTicketsItem>> m_PossessionTicketItemList;

  COMPONENT(ExchangeTicketsDialog, FIELDS(e_TicketItemTemplate, e_InfoText, e_ticketScrollRect, e_ToggleGroup),
            HANDLERS(OnButtonClickShop))
};

// Opening, closing and the back key come from ExchangeSceneBase; this class has only to supply the
// dialog through Exchange().
class ExchangeTicketsScene : public ExchangeSceneBase {
 public:
  void OnWake() override;

 private:
  Ref<ShopBase> Exchange() const override { return eExchangeTicketsDialog; }

  Ref<ExchangeTicketsDialog> eExchangeTicketsDialog;

  COMPONENT(ExchangeTicketsScene, FIELDS(eExchangeTicketsDialog))
};
