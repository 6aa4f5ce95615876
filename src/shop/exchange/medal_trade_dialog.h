#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/exchange_records.h"
#include "core/award_item.h"
#include "core/scene_base.h"
#include "shop/shop_base.h"

struct ExchangeProductData;
namespace Network {
class Message;
}

// The medal exchange: the offers that the club may see in a sideways row, each for a count of medals. A tap opens the
// count, a confirmation and the exchange, and a message tells whether a prize went to the present box.
class MedalTradeDialog : public ShopBase {
 public:
  MEMBER_ENUM(State, None, Init, SizeSet, BackupEnable, Network, Medal);
  MEMBER_ENUM(Exchange_Result, NONE, PLAYER_RESERVE, PLAYER_STOCK_YARD, PLAYER_OVER_USER_BOX, PLAYER_USER_BOX, ITEM,
              ITEM_OVER_USER_BOX, OMAKE_USER_BOX, POINT_ADD);

  void Init() override;
  void OnButtonClickMedal(const std::shared_ptr<const ExchangeMedalData>& offer) override { OnButtonClick(offer); }
  void OnButtonClick(const std::shared_ptr<const ExchangeMedalData>& offer);
  void OnButtonClickPlayerRelease();
  bool CallbackMessage(Network::Message& message);
  // An offer with a rematch ticket among its prizes, while rematches are off.
  static bool IsSkipItem(const ExchangeProductData& offer);
  // Whether a result delivered into the present box.
  static bool WentToTheBox(const std::optional<std::vector<ExchangeResult>>& results);

  State mState = State::None;

  void OnStep() override;

 private:
  void CampaignInit();
  void SetParam();
  void ItemPurchaseSelectDialog();
  void ItemPurchaseDialog();
  void ItemLowMedalDialog();
  void AfterMessage();
  static int Medals();

  Ref<Node> eButtonItem, eCanvasExchangePlayer, eCanvasExchangeItem;
  Ref<platform::Text> eTextPossessionMedal, eTextMedalNumber, eTextPlayerRelease, e_InfoText;
  std::shared_ptr<const ExchangeMedalData> mExchangeMedalData;
  int mTotalPurchase = 0;
  int mPurchaseNum = 0;
  std::string mSelectItemName;
  std::vector<UserExchangeMedal> mUserExchangeMedals;
  std::optional<std::vector<ExchangeResult>> mExchangeResults;

  COMPONENT(MedalTradeDialog, FIELDS(eTextPossessionMedal, eTextMedalNumber, eTextPlayerRelease, e_InfoText),
            OPTIONAL(eButtonItem, eCanvasExchangePlayer, eCanvasExchangeItem), HANDLERS(OnButtonClickPlayerRelease))
};

class MedalTradeScene : public SceneBaseInMenuCommon {
 public:
  void OnWake() override;
  void init() override;
  void terminate() override;
  void OnStep() override;

 private:
  Ref<MedalTradeDialog> eMedalTradeDialog;

  COMPONENT(MedalTradeScene, FIELDS(eMedalTradeDialog))
};
