#pragma once

#include <optional>
#include <string>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

ENUM(ItemBuyDialogButtonType, SystemNotSet = -1, YesNoClose, YesNo, OkClose, Ok, Kind);

// Confirms a purchase of the shop before it is made, and reports it after: what the offer gives, and its price.
class ItemBuyDialog : public Dialog {
 public:
  MEMBER_ENUM(RESULT, Yes, No, Ok, Close, Kind);
  using BUTTON_TYPE = ItemBuyDialogButtonType;
  MEMBER_ENUM(STATUS, None, In, Normal, Out);

  // The purchase type is the offer's cost type. Nothing changes without all three texts.
  void SetMessage(const std::optional<std::string>& title, const std::optional<std::string>& sub_title,
                  const std::optional<std::string>& list, const std::string& money, int purchase_type);
  void SetButtonType(BUTTON_TYPE type);
  Ref<Node> GetButton(RESULT result) const;

  void OnButtonClickYes() { Press(RESULT::Yes, true); }
  void OnButtonClickNo() { Press(RESULT::No, true); }
  void OnButtonClickOk() { Press(RESULT::Ok, true); }
  void OnButtonClickClose() { Press(RESULT::Close, false); }

  void OnStart() override;
  void OnStep() override;

  BUTTON_TYPE m_buttonType = BUTTON_TYPE::SystemNotSet;
  RESULT m_result = RESULT::Kind;
  STATUS state = STATUS::None;

 private:
  void Press(RESULT result, bool decide);

  Ref<Node> e_ButtonYes, e_ButtonNo, e_ButtonOk, e_ButtonClose, e_MoneyBase, e_ScrollBar, e_ScrollRectTransform;
  Ref<platform::Text> e_TitleText, e_SubTitleText, e_ListText, e_MoneyTitleText, e_MoneyText, e_YesText, e_NoText,
      e_OkText;

  COMPONENT(ItemBuyDialog,
            OPTIONAL(e_ButtonYes, e_ButtonNo, e_ButtonOk, e_ButtonClose, e_MoneyBase, e_ScrollBar,
                     e_ScrollRectTransform, e_TitleText, e_SubTitleText, e_ListText, e_MoneyTitleText, e_MoneyText,
                     e_YesText, e_NoText, e_OkText),
            HANDLERS(OnButtonClickYes, OnButtonClickNo, OnButtonClickOk, OnButtonClickClose))
};
