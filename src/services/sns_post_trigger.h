#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace platform {
class CanvasGroup;
}

// The share button. Its screen decides when it is visible.
class SNSPostTrigger : public platform::Component {
 public:
  using PostCallback = std::function<void(bool is_start)>;
  static constexpr const char* SNS_POST_TRIGGER_RESOURCES_PATH = "Common/SNSPost/SNSPostTrigger";

  // Asks first, and again after each post that was given up.
  static void PostCaptureImage();

  void OnPostCaptureClicked();
  bool IsActive() const;
  void IsActive(bool active);
  void SetPostCallback(PostCallback callback) { mPostCallback = std::move(callback); }

 private:
  void SetCapturing(bool capturing);

  Ref<platform::CanvasGroup> ePostCaptureButton;
  std::string ePostDescTextId;
  PostCallback mPostCallback;
  bool m_isCapturing = false;

  COMPONENT(SNSPostTrigger, FIELDS(ePostCaptureButton, ePostDescTextId), HANDLERS(OnPostCaptureClicked))
};

// Marks the place in a window where a share button is to be made.
class SNSPostTriggerAnchor : public platform::Component {
 public:
  // The button at the first anchor under `root`, made on the first call. Empty without an anchor.
  static Ref<SNSPostTrigger> AttachPostTrigger(const Ref<Node>& root);

 private:
  Ref<Node> eTriggerTemplate;

  COMPONENT(SNSPostTriggerAnchor, OPTIONAL(eTriggerTemplate))
};
