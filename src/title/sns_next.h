#pragma once

#include "title/sns_connector.h"

// The link as an object of its own: it brings its mask, runs once and goes.
class SNSNext : public SnsLink {
 public:
  static void CreateInstance();
  static Ref<SNSNext> Instance();
  static bool IsInstance() { return static_cast<bool>(m_instance); }
  static void DeleteInstance();

 private:
  void ShowMask(bool shown) override;
  void OnFinished() override { DeleteInstance(); }
  const char* SuccessKey() const override { return "MSG_SNS_DCHANGE_D_04"; }

  static inline Ref<Node> m_maskCanvas;
  static inline Ref<SNSNext> m_instance;
};
