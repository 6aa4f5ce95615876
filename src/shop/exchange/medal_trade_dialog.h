#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/exchange_records.h"
#include "core/award_item.h"
#include "core/scene_base.h"
#include "platform/base/date_time.h"
#include "shop/shop_base.h"

struct ExchangeProductData;
namespace Network {
class Message;
}

// What the medal and ticket exchanges share: their screen under the menu's header, the opening, the rows shown once
// laid out, and the message after an exchange.
class ExchangeSceneBase : public SceneBaseInMenuCommon {
 public:
  void init() override;
  void terminate() override;
  void OnStep() override;

 protected:
  virtual Ref<ShopBase> Exchange() const { return nullptr; }

  COMPONENT(ExchangeSceneBase)
};

struct ExchangeScreen {
  // Notes when the club last looked, for the new offers' badge, starts the music and, on a screen of its own, hides
  // what only a dialog has.
  static void Open(ShopBase& dialog, platform::DateTime& last_opened, const Ref<Node>& close);
  static void ShowLaidOutRows(const std::vector<Ref<ButtonItem>>& rows);
  // How often the club has taken the offer `id`, from its counts, each of which names its offer by `offer`; 0 for none.
  template <class Count>
  static int TimesTaken(const std::vector<Count>& counts, int Count::* offer, int id) {
    int taken = 0;
    for (const Count& entry : counts) {
      if (entry.*offer == id) taken = entry.now_exchange_count;
    }
    return taken;
  }
  // The words after an exchange: the plain key, or the box key for a delivery into the present box, whatever its
  // cause (a copy of a footballer the club holds, a full squad or item stock).
  static std::string DoneText(const std::optional<std::vector<ExchangeResult>>& results, const char* box_key,
                              const char* plain_key, const std::string& name, int count);
  static void ShowDone(const std::optional<std::vector<ExchangeResult>>& results, const char* box_key,
                       const char* plain_key, const std::string& name, int count, std::function<void()> closed);
};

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
  void ShowExchangeCounts(int medals);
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

class MedalTradeScene : public ExchangeSceneBase {
 public:
  void OnWake() override;

 private:
  Ref<ShopBase> Exchange() const override { return eMedalTradeDialog; }

  Ref<MedalTradeDialog> eMedalTradeDialog;

  COMPONENT(MedalTradeScene, FIELDS(eMedalTradeDialog))
};
