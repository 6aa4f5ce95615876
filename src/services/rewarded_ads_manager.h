#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "services/ad_type.h"

namespace Network {
class Message;
}

// Offers a video for a small reward. The server grants it and counts the views.
class RewardedAdsManager : public platform::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr bool TEST_MODE = false;
  static constexpr const char* PLACEMENT_ID = "rewardedVideo";

  static Ref<RewardedAdsManager> mInstance();
  // Within its limit and past its interval: screens show their button only then.
  bool IsActive(AD_TYPE type) const;
  // The callback runs when the reward dialog has closed, and on no other path. `failed` runs instead when the advert
  // is not on offer, cannot be shown, or its view was not counted, so that a caller never waits for nothing.
  void ShowAd(AD_TYPE type, Callback callback, Callback failed = nullptr);

  void OnWake() override;

 private:
  void ReportWatch();
  bool OnReported(Network::Message& message);

  static inline Ref<RewardedAdsManager> m_instance;

  Callback m_callback;
  Callback m_failed;
  AD_TYPE m_adType = AD_TYPE::NONE;
  std::string m_watchTime;
};
