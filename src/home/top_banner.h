#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class CenterOnChild;
struct TopBannerData;

// One banner of the home screen's carousel.
class TopBanner : public platform::Component {
 public:
  void UpdateView(std::shared_ptr<TopBannerData> data);
  void OnClick();
  void OnEnable() override;
  void OnStep() override;

  float e_DelayLight = 1.5f;

 private:
  Task SweepLight();
  void ShowOverlay();
  void ShowCountdown();
  void FollowLink() const;

  Ref<platform::Text> e_Text, e_Time;
  Ref<Node> e_Countdown;
  Ref<platform::RawImage> e_Image, e_AssistantImage, e_BackgroundImage;
  Ref<Node> e_LightTween;  // A sheen that crosses the banner once it is shown.

  std::shared_ptr<TopBannerData> m_data;
  float m_sinceRefresh = 0;

  COMPONENT(TopBanner, FIELDS(e_Text, e_Time, e_Countdown, e_Image, e_AssistantImage, e_BackgroundImage),
            OPTIONAL(e_LightTween, e_DelayLight), HANDLERS(OnClick))
};

// The carousel of running banners. It moves on by itself while no finger is on it.
class TopBannerManager : public platform::Component {
 public:
  // Does nothing until the next Clear.
  void Create();
  void Clear();

  void OnCenter(Ref<Node> view);
  void onPointerDown() { m_isPointerDown = true; }
  void onPointerUp() { m_isPointerDown = false; }
  void OnStep() override;

 private:
  Ref<Node> e_BannerObject, e_LightObject;
  Ref<Node> e_Arrows;  // Shown while there is more than one banner.
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<CenterOnChild> e_CenterOnChild;
  float e_BaneerAutoChangeTime = 5;

  std::vector<Ref<Node>> m_views, m_lightImages;
  size_t m_currentContentIndex = 0;
  float m_changeTime = 0;
  bool m_isPointerDown = false;
  bool m_isCreated = false;

  COMPONENT(TopBannerManager,
            FIELDS(e_BannerObject, e_LightObject, e_ScrollRect, e_CenterOnChild, e_BaneerAutoChangeTime),
            OPTIONAL(e_Arrows), HANDLERS(OnCenter, onPointerDown, onPointerUp))
};
