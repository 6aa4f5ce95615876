#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/controls/dynamic_scroll_list.h"

class CenterOnChild;
struct TopBannerData;
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Texture;
struct AnimatorController;
}  // namespace platform

// One entry of the carousel: a banner row with its pictures and what its view does when touched. A short list
// repeats its rows.
struct TopBannerContentHolder {
  int m_ContentIndex = 0;
  std::shared_ptr<TopBannerData> m_Data;
  std::shared_ptr<platform::Texture> m_Background;
  std::shared_ptr<platform::Texture> m_Texture;
  std::function<void(const std::shared_ptr<TopBannerData>&)> m_OnClick;
  std::function<void()> m_OnPointerDown, m_OnPointerUp;
};

// One banner view of the home screen's carousel; the recycling list shows one entry after another on it.
class TopBanner : public platform::Component {
 public:
  void UpdateView(const TopBannerContentHolder& entry);
  int Id() const;
  int ContentIndex() const { return m_entry.m_ContentIndex; }
  void OnClick();
  void OnPointerDown();
  void OnPointerUp();
  void OnEnable() override;
  void OnStep() override;

  float e_DelayLight = 1.5f;

 private:
  Task SweepLight();
  void ShowOverlay(const std::shared_ptr<platform::Texture>& picture);
  void ShowCountdown();

  Ref<platform::Text> e_Text, e_Time;
  Ref<Node> e_Countdown;
  Ref<platform::RawImage> e_Image, e_AssistantImage, e_BackgroundImage;
  Ref<Node> e_LightTween;  // A sheen that crosses the banner once it is shown.

  TopBannerContentHolder m_entry;
  std::shared_ptr<TopBannerData> m_data;
  float m_sinceRefresh = 0;

  COMPONENT(TopBanner, FIELDS(e_Text, e_Time, e_Countdown, e_Image, e_AssistantImage, e_BackgroundImage),
            OPTIONAL(e_LightTween, e_DelayLight), HANDLERS(OnClick, OnPointerDown, OnPointerUp))
};

// Beside the carousel's recycling list: keeps the entries and shows one on a view when the list asks.
class TopBannerScrollController : public DynamicScrollItemController {
 public:
  bool GetItemContent(const Contents& item_contents) override;
  void OnUpdateItem(int item_no, const Ref<Node>& item) override;

 private:
  std::vector<TopBannerContentHolder> m_contents;

  COMPONENT(TopBannerScrollController)
};

// The carousel of running banners. It moves on by itself while no finger is on it.
class TopBannerManager : public platform::Component {
 public:
  // Does nothing until the next Clear.
  void Create();
  void Clear();

  void OnCenter(Ref<Node> view);
  void onClickBanner(const std::shared_ptr<TopBannerData>& banner);
  void onPointerDown();
  void onPointerUp();
  // -1 turns back to the banner before, 1 on to the next.
  void OnClickArrow(int step);
  void OnDisable() override;

  static constexpr int UNIFORM_NUMBER = 10;

  // For tests: the entries of the last build and the cached overlays.
  const std::vector<TopBannerContentHolder>& Entries() const { return m_contentHolder; }
  size_t CurrentEntry() const { return m_currentContentIndex; }
  bool IsBannerDisplay() const { return m_isBannerDisplay; }

 private:
  Task Build();
  Task AutoAdvance();
  Task Turn(int step);
  void FollowLink(const TopBannerData& banner) const;
  // The views under the carousel's content that show an entry now.
  std::vector<Ref<TopBanner>> Views() const;
  void LoadBackgrounds();
  Task LoadOverlay(std::shared_ptr<TopBannerData> row);
  Task RenderFootballer(std::shared_ptr<TopBannerData> row);
  void LightDot(int dot);
  void LightDotOf(const TopBannerContentHolder& entry);
  void DestroyFootballer();
  Ref<Node> e_BannerParent, e_LightObject;
  Ref<Node> e_Arrows;  // Shown while there is more than one banner.
  Ref<DynamicScrollList> e_ScrollList;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<CenterOnChild> e_CenterOnChild;
  float e_BaneerAutoChangeTime = 5;
  int e_ScrollMinItem = 1;
  std::string e_PlayerRuntimeAnimationName = "ScoutPickup";
  std::string e_PlayerMotionName = "Stand";
  float e_CaptureRotationY = 0;

  std::vector<Ref<Node>> m_lightImages;
  std::vector<std::shared_ptr<TopBannerData>> m_bannerDataList;
  std::vector<TopBannerContentHolder> m_contentHolder;
  std::map<int, std::shared_ptr<platform::Texture>> m_textureCache;
  std::map<std::string, std::shared_ptr<platform::Texture>> m_backgroundCache;
  std::shared_ptr<platform::AnimatorController> m_runtimeAnimationControllerCache;
  Ref<PlayerAvatar::AvatarController> m_CreatingFootballerObject;
  platform::TaskHandle m_buildTask, m_autoAdvanceTask, m_turnTask;
  size_t m_currentContentIndex = 0;
  float m_changeTime = 0;
  bool m_isBannerDisplay = false;
  bool m_isPointerDown = false;
  bool m_isCreated = false;
  // The turn that runs is the carousel's own, not an arrow's.
  bool m_turnIsAutomatic = false;

  COMPONENT(TopBannerManager,
            FIELDS(e_BannerParent, e_LightObject, e_ScrollList, e_ScrollRect, e_CenterOnChild, e_BaneerAutoChangeTime),
            OPTIONAL(e_Arrows, e_ScrollMinItem, e_PlayerRuntimeAnimationName, e_PlayerMotionName, e_CaptureRotationY),
            HANDLERS(OnCenter, OnClickArrow))
};
