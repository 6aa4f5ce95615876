#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/date_time.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

struct ExchangeMedalData;
struct ExchangeProductData;
struct ExchangeTicketsData;
struct OwnedFootballerData;
class ButtonItem;
class ExchangeButtonItem;
class LockButton;
class RemainingTime;

enum class ExchangeDialogButtonType { SystemNotSet = -1, ChangeClose, Close, Kind };
enum class ExchangeTicketsExchangeDialogButtonType { SystemNotSet = -1, ChangeClose, Close, Kind };

// How many times to exchange one offer: a preview of the prize, the count with minus, plus and typing, the price, what
// the club holds and what it keeps after, and the offer's countdown when it ends soon. It answers Change or Close.
// The medal and ticket exchanges each have their own kind of it, which differ in their currency and texts.
class ExchangeCountDialog : public Dialog {
 public:
  MEMBER_ENUM(Result, Change, Close, Kind);
  MEMBER_ENUM(Status, None, In, Normal, Out);
  static constexpr int INIT_INPUT_NUM = 1;
  static constexpr float UPDATE_TIME = 1.0f;
  static constexpr int kMostAtOnce = 999;

  int GetTotal() const;
  int GetInputValue() const { return mInputNumber; }
  std::string GetName() const;
  int GetMaximum() const { return mInputNumberMax; }

  void OnButtonClickChange();
  void OnButtonClickClose();
  void OnButtonClickLeft();
  void OnButtonClickRight();
  void OnButtonClickPlayerPanel();
  void InputEndEdit();
  void InputValueChange() {}
  Ref<Node> GetButton(Result result) const;

  void OnStart() override;
  void OnStep() override;

 protected:
  // The texts that differ between the two exchanges.
  struct Keys {
    const char *player, *emblem, *uniform, *item;                     // Titles by prize.
    const char *change_rate, *possession, *change_after;              // Labels.
    const char *prize_info, *rate_number, *have_number, *have_after;  // Amounts.
    const char *exchange_num, *player_power;
    const char* item_over;  // No room for the prize beside what the club holds; {0} the prize.
  };
  virtual const Keys& keys() const = 0;
  // The currency that the club holds, and what it says when that does not pay for one exchange.
  virtual int64_t Held() const = 0;
  virtual std::string ShortageText() const = 0;
  // The prize's footballer or item as this exchange shows it.
  virtual int PrizeId(int id, bool footballer) const = 0;
  // The preview row shows the offer as if `count` exchanges were done; where none can be made (`CannotExchange`), as
  // it stands, in the list's words.
  virtual void ShowPreview(int count) = 0;
  virtual Ref<ButtonItem> Preview() const = 0;

  void Fill(int button_type, const std::shared_ptr<const ExchangeProductData>& offer, int now_exchange_count);

  std::shared_ptr<const ExchangeProductData> m_offer;
  int mNowExchangeCount = 0;
  // No exchange of the offer fits beside the items the club holds.
  bool m_noRoom = false;
  // And the club holds all it may keep of a prize.
  bool m_heldAll = false;
  // What the club holds of the currency does not pay for one exchange.
  bool m_cannotPay = false;
  bool CannotExchange() const { return m_noRoom || m_cannotPay; }

 private:
  void SetButtonType(int type);
  void UpdateButtonType() { SetButtonTypeProcess(m_buttonType); }
  void SetButtonTypeProcess(int type);
  void SetDisableInputField();
  void SetInputFieldParam(const std::string& defaultParam, const std::string& placeHolder);
  std::string GetInputText() const;
  void SetResult(int result);
  std::string Description() const;
  std::string NoRoomText() const;
  // Why the exchange cannot be made, if it cannot.
  std::string WhyNotText() const;
  // Whether one exchange fits; `held_all` is set when the club holds all it may keep of a prize.
  bool HasRoomForOne(const ExchangeProductData& offer, bool* held_all = nullptr) const;
  void UpdateText();
  // The preview as the count chosen would leave the offer.
  void ShowChosenPreview() { ShowPreview(CannotExchange() ? mNowExchangeCount : mInputNumber + mNowExchangeCount); }
  void UpdateStepLocks();
  void InputLimitText();
  void SetPlayerParam(const std::shared_ptr<OwnedFootballerData>& footballer, int level);
  void SetMessage(const std::string& message_item, const std::string& consumption, int64_t consumptionNum,
                  const std::string& possession, int64_t possessionNum, const std::string& afterUse,
                  int64_t afterUseNum, const std::string& itemsText, int64_t itemsNum);
  // The count beside the stepper, and in the field too unless it came from it.
  void ShowCount(bool in_field = true);
  void updateTimeLimit();

  Ref<Node> eButtonChange, eButtonClose, eButtonLeft, eButtonRight, eInputField, eBaseItems, ePosition, eRareStar,
      eSpecialityIcon, eFlag, e_TimeBase, ePlayerBase;
  Ref<LockButton> eLockButtonChange, mLockButtonLeft, mLockButtonRight;
  Ref<platform::Text> eButtonLeftText, eButtonRightText, eMessageItemText, eTextTitle, eTextConsumption,
      eTextConsumptionNumber, eTextPossession, eTextPossessionNumber, eTextAfterUse, eTextAfterUseNumber, eTextItems,
      eTextItemsNumber, eTextButton, eName, eLv, eLimit, eTotalNum, mInputNumberText;
  Ref<platform::InputField> mInput;

 protected:
  // The preview row: a medal offer's button, or a ticket offer's.
  Ref<ButtonItem> eButtonItem;

 private:
  Ref<RemainingTime> e_RemainTime;

  int mInputNumber = 1;
  int mInputNumberMax = 1;
  int64_t mItemNum = -1;
  bool m_isTimeLimit = false;
  float m_updateTime = 0;
  platform::DateTime m_endTime;
  int m_buttonType = -1;
  int mResult = 2;
  Status state = Status::None;
  std::string m_labelConsumption, m_labelPossession, m_labelAfter, m_labelItems;

  COMPONENT(ExchangeCountDialog,
            FIELDS(eButtonChange, eButtonClose, eButtonLeft, eButtonRight, eInputField, eMessageItemText, eTextTitle,
                   eTextConsumption, eTextConsumptionNumber, eTextPossession, eTextPossessionNumber, eTextAfterUse,
                   eTextAfterUseNumber, eTextItems, eTextItemsNumber, eTextButton, eBaseItems),
            OPTIONAL(e_TimeBase, e_RemainTime, eLockButtonChange, eButtonLeftText, eButtonRightText, ePosition,
                     eRareStar, eSpecialityIcon, eName, eFlag, eLv, eLimit, eTotalNum, ePlayerBase, mInputNumberText,
                     eButtonItem),
            HANDLERS(OnButtonClickChange, OnButtonClickClose, OnButtonClickLeft, OnButtonClickRight,
                     OnButtonClickPlayerPanel, InputEndEdit, InputValueChange))
};

// The medal exchange's count.
class ExchangeDialog : public ExchangeCountDialog {
 public:
  using ButtonType = ExchangeDialogButtonType;

  void SetParameterExchangeItem(ButtonType type, const std::shared_ptr<ExchangeMedalData>& exchangeMedalData,
                                int now_exchange_count);

 protected:
  const Keys& keys() const override;
  int64_t Held() const override;
  std::string ShortageText() const override;
  int PrizeId(int id, bool footballer) const override;
  void ShowPreview(int count) override;
  Ref<ButtonItem> Preview() const override { return eButtonItem; }

 private:
  std::shared_ptr<ExchangeMedalData> mExchangeMedalData;

  COMPONENT(ExchangeDialog)
};

// The ticket exchange's count, paid in the offer's ticket.
class ExchangeTicketsExchangeDialog : public ExchangeCountDialog {
 public:
  using ButtonType = ExchangeTicketsExchangeDialogButtonType;

  void SetParameterExchangeItem(ButtonType type, const std::shared_ptr<ExchangeTicketsData>& exchange_tickets_data,
                                int now_exchange_count);
  int GetTicketId() const;

 protected:
  const Keys& keys() const override;
  int64_t Held() const override;
  std::string ShortageText() const override;
  int PrizeId(int id, bool /*footballer*/) const override { return id; }
  void ShowPreview(int count) override;
  Ref<ButtonItem> Preview() const override;

 private:
  Ref<ExchangeButtonItem> ExchangeButton() const;

  std::shared_ptr<ExchangeTicketsData> m_exchangeTicketsData;

  COMPONENT(ExchangeTicketsExchangeDialog)
};
