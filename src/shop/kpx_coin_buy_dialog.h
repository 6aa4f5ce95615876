#pragma once

#include <optional>
#include <string>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

// Confirms a finished purchase of premium coins: the product, the coins bought and the free coins that came with them.
class KpxCoinBuyDialog : public Dialog {
 public:
  MEMBER_ENUM(RESULT, Ok, Kind);
  MEMBER_ENUM(BUTTON_TYPE, SystemNotSet = -1, Ok);
  MEMBER_ENUM(STATUS, None, In, Normal, Out);

  // Nothing changes without all three.
  void SetMessage(const std::optional<std::string>& text, const std::optional<std::string>& kpx_coin,
                  const std::optional<std::string>& free_coin);
  void SetButtonType(BUTTON_TYPE type);
  void UpdateButtonType() { SetButtonType(m_buttonType); }
  // Throws for any result but Ok.
  Ref<Node> GetButton(RESULT id) const;
  void SetResult(RESULT result);
  void OnButtonClickOk();

  void OnStart() override;
  void OnStep() override;

  BUTTON_TYPE m_buttonType = BUTTON_TYPE::SystemNotSet;
  RESULT m_result = RESULT::Kind;
  STATUS state = STATUS::None;
  std::string m_bonusItems;  // The items other than coins that came with the purchase, named ("" for none).

 private:
  Ref<Node> e_ButtonOk;
  Ref<platform::Text> e_Text, e_KpxText, e_KpxNumText, e_FreeText, e_FreeNumText, e_SubText, e_OkText;

  COMPONENT(KpxCoinBuyDialog,
            OPTIONAL(e_ButtonOk, e_Text, e_KpxText, e_KpxNumText, e_FreeText, e_FreeNumText, e_SubText, e_OkText),
            HANDLERS(OnButtonClickOk))
};
