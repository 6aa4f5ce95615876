#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Tells a player about paid coins that can be refunded, and switches itself off when that is dealt with.
class RefundWindow : public platform::Component {
 public:
  void SetInit(int refund_state, int refund_amount, std::string refund_uuid_hash);

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 private:
  void OnButtonClickClose();
  void OnButtonClickOk();
  void OnButtonClickCancel();

  Ref<platform::Text> eRefundText, eYexText, eNoText;
  Ref<Node> eCanvas, eYes, eNo;
  std::string m_refundUuidHash;

  COMPONENT(RefundWindow, FIELDS(eRefundText, eCanvas, eYexText, eNoText, eYes, eNo),
            HANDLERS(OnButtonClickClose, OnButtonClickOk, OnButtonClickCancel))
};
