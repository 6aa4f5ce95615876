/*
 * Declares the carousel's parts and the way they are tied together. The manager owns the cloned
 * banners and page indicators and is a plain class, so it moves only when its host calls Update. A
 * banner knows nothing of the manager: it reports through three callbacks, and the manager answers
 * by setting its scrolling flag.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

class AnimationControler;
struct BannerTypesData;
namespace platform {
class Animator;
class Image;
class Sprite;
}  // namespace platform

// What an advert banner leads to when it is tapped.
ENUM(EBANNER_TYPE, NONE, WEB_URL, SCENE, SCOUT_TOP, SCOUT_MENU, SHOP_KPXPOINT, SHOP_ITEM, SHOP_UNIFORM, SHOP_EMBLEM);

// One banner of the carousel: a swipe turns the page, a tap follows its link.
class AdvertiseBanner : public platform::Component,
                        public platform::BeginDragHandler,
                        public platform::DragHandler,
                        public platform::EndDragHandler,
                        public platform::PointerClickHandler {
 public:
  using CallbackScrollStart = std::function<void(bool is_right)>;
  using CallbackIsDragging = std::function<void(bool is_dragging)>;
  using CallbackResetBannerTimer = std::function<void()>;

  // Only the fields that the type calls for are read later: url for WEB_URL, scene_name for SCENE,
  // target_value for the scout and shop types.
  void SetBannerType(EBANNER_TYPE type, std::string url, std::string scene_name, int target_value);
  // Each of the three callbacks may be left unset; the banner tests them before calling.
  void SetScrollStartCallback(CallbackScrollStart callback) { m_callbackScrollStart = std::move(callback); }
  void SetIsDraggingCallback(CallbackIsDragging callback) { m_callbackIsDragging = std::move(callback); }
  void SetResetBannerTimerCallback(CallbackResetBannerTimer callback) {
    m_callbackResetBannerTimer = std::move(callback);
  }
  void SetIsScrolling(bool scrolling) { m_IsScrolling = scrolling; }
  EBANNER_TYPE Type() const { return m_type; }

  void OnBeginDrag(const platform::PointerEvent& event) override;
  // The view does not follow the finger; only the distance between start and end counts.
  void OnDrag(const platform::PointerEvent&) override {}
  void OnEndDrag(const platform::PointerEvent& event) override;
  void OnPointerClick(const platform::PointerEvent& event) override;

  static void SceneChangeScout(EBANNER_TYPE type, int target_value);
  static void SceneChangeShop(EBANNER_TYPE type, int target_value);

  // Least sideways movement that turns the page; a shorter drag changes nothing.
  float e_ScrollDistance = 50;

 private:
  // In the canvas's units, so that the least distance does not depend on the screen.
  float PointerX(const platform::PointerEvent& event) const;
  void ChangeScene() const;

  EBANNER_TYPE m_type = EBANNER_TYPE::NONE;
  std::string m_url;
  std::string m_sceneName;
  int m_target_value = 0;
  bool m_IsDragging = false;
  bool m_IsScrolling = false;
  // Written by OnBeginDrag and only meaningful until the matching OnEndDrag.
  float m_dragStartPosition = 0;
  CallbackScrollStart m_callbackScrollStart;
  CallbackIsDragging m_callbackIsDragging;
  CallbackResetBannerTimer m_callbackResetBannerTimer;

  COMPONENT(AdvertiseBanner, OPTIONAL(e_ScrollDistance))
};

// One page indicator.
class AdvertiseBannerPage : public platform::Component {
 public:
  void Switch(bool is_on);
  void OnStart() override;

 private:
  // Null until OnStart has run, and after it if the node has no image.
  Ref<platform::Image> m_image;
  std::shared_ptr<platform::Sprite> e_OnImage;
  std::shared_ptr<platform::Sprite> e_OffImage;
  // Keeps the wanted state while there is no image to show it on.
  bool m_isOn = false;

  COMPONENT(AdvertiseBannerPage, OPTIONAL(e_OnImage, e_OffImage))
};

class AdvertiseBannerArrow : public platform::Component {
 public:
  void SetVisible(bool visible) { node()->SetActive(visible); }

 private:
  COMPONENT(AdvertiseBannerArrow)
};

// A carousel of advert banners, two to a page, from the "banner_types" table: it turns its pages by itself and by a
// swipe, and marks the page shown. Its host hands it the objects, calls Init, and steps it every frame.
class AdvertiseBannerManager {
 public:
  // StepInit's page width counts two banners with a literal 2, so a change here needs one there.
  static constexpr int BANNER_NUM = 2;
  // Used only when the banner template's image has no sprite to take the value from.
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;
  static constexpr const char* BANNER_RESOURCE = "Common/MenuCommon/Banner";
  static constexpr const char* BANNER_PAGE_RESOURCE = "Common/MenuCommon/BannerPage";
  // NONE is idle, both before Init and after Exit; only NORMAL accepts a new scroll.
  MEMBER_ENUM(STATE, NONE, INIT, NORMAL, SCROLL);

  AdvertiseBannerManager() = default;
  // The banners' callbacks point at this very object, so a copy would leave them calling the first
  // one.
  AdvertiseBannerManager(const AdvertiseBannerManager&) = delete;
  AdvertiseBannerManager& operator=(const AdvertiseBannerManager&) = delete;
  ~AdvertiseBannerManager() { Exit(); }

  // False, with nothing undone, when an object, a child or a resource is missing.
  bool Init();
  void In();
  void Out();
  void SetActive(bool active);
  void Update();
  void Exit();

  // Moves one page and wraps at either end; true brings the page on the right.
  void ScrollStart(bool is_right);
  void SetDragging(bool dragging);
  void ResetBannerTimer() { m_autoScrollTimer = e_BannerAutoScrollInterval; }

  static bool campainCheck(const BannerTypesData& row);
  static bool campainCheck(int campaign_type, int campaign_target_value);
  static bool campainCheckScene(const BannerTypesData& row);

  STATE State() const { return m_state; }
  int BannerIndex() const { return m_bannerIndex; }
  int BannerIndexMax() const { return m_bannerIndexMax; }
  int BannerNum() const { return m_bannerNum; }
  const std::vector<Ref<AdvertiseBanner>>& Banners() const { return m_advertiseBanner; }

  // How long a page rests before auto-scroll turns it.
  float e_BannerAutoScrollInterval = 5;
  // Time for a step of one page; a wrap takes a multiple of it.
  float e_BannerAutoScrollTime = 0.2f;
  // This and the two animation members below must be set before Init, which fails without them;
  // the arrows may stay null.
  Ref<Node> e_Banner;
  Ref<platform::Animator> e_BannerAnim;
  Ref<AnimationControler> e_BannerAnimCtrl;
  Ref<Node> e_ArrorwL, e_ArrorwR;

 private:
  void ShowPage(int page);
  void StepInit();
  void StepNormal();
  void StepScroll();
  void SetScrolling(bool scrolling);
  void ShowArrows(bool visible);

  Ref<Node> m_bunnerPageRoot, m_bunnerImageRoot, m_view;
  // Runs parallel to m_advertiseBanner: the same index is the same banner, so both are filled and
  // cleared together.
  std::vector<Ref<Node>> m_bannerObject;
  std::vector<Ref<AdvertiseBanner>> m_advertiseBanner;
  std::vector<Ref<Node>> m_bannerPageObject;
  std::vector<Ref<AdvertiseBannerPage>> m_advertiseBannerPage;
  int m_bannerNum = 0;
  float m_bannerSpace = 0;
  float m_bannerWidth = 0;
  float m_bannerScrollWidth = 0;
  // The page being scrolled to, set as soon as a scroll starts, while m_bannerIndexPrev is the
  // page the indicators last showed.
  int m_bannerIndex = 0;
  int m_bannerIndexPrev = -1;
  int m_bannerIndexMax = 0;
  // Both ends of the running scroll, fixed at its start so that each step is worked out from them
  // and errors do not add up.
  float m_oldPosX = 0, m_nextPosX = 0;
  bool m_isDragging = false;
  bool m_isAutoScroll = false;
  bool m_isRight = false;
  // Duration of the present scroll, worked out anew by each ScrollStart.
  float m_BannerAutoScrollTime = 0;
  // Counts down in NORMAL only, and not during a drag; below zero it starts a scroll.
  float m_autoScrollTimer = 0;
  float m_startTime = 0;
  STATE m_state = STATE::NONE;
};
