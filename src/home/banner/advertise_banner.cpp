/*
 * Builds an advert carousel from table rows and turns its pages by timer or swipe. Init filters
 * and sorts the rows, clones a banner for each one that has a picture and an indicator for each
 * page, and wires the banners' callbacks back to the manager. Update then drives the states: INIT
 * waits for a laid-out width, NORMAL counts down to the next turn, and SCROLL slides the view and
 * returns to NORMAL. Banners report swipes and drags through the callbacks but follow their links
 * themselves, and Exit destroys the clones.
 */
#include "home/banner/advertise_banner.h"

#include <algorithm>
#include <cmath>

#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/scene_changer.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/tables/campaign_tables.h"
#include "platform/device/device.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/controls/animation_controler.h"

REGISTER_COMPONENT(AdvertiseBanner);
REGISTER_COMPONENT(AdvertiseBannerPage);
REGISTER_COMPONENT(AdvertiseBannerArrow);

// ---- A banner

void AdvertiseBanner::SetBannerType(EBANNER_TYPE type, std::string url, std::string scene_name, int target_value) {
  m_type = type;
  m_url = std::move(url);
  m_sceneName = std::move(scene_name);
  m_target_value = target_value;
}

float AdvertiseBanner::PointerX(const platform::PointerEvent& event) const {
  const auto local = platform::ScreenToLocal(*node(), event.position);
  // A point that cannot be converted falls back to its raw screen x.
  return local ? local->x : event.position.x;
}

void AdvertiseBanner::OnBeginDrag(const platform::PointerEvent& event) {
  m_IsDragging = true;
  // Makes the manager hold its auto-scroll for as long as the finger is down.
  if (m_callbackIsDragging) m_callbackIsDragging(true);
  m_dragStartPosition = PointerX(event);
}

// Ends the drag first and then decides whether it was a swipe, so the hold on auto-scroll is
// lifted even for a short move.
void AdvertiseBanner::OnEndDrag(const platform::PointerEvent& event) {
  m_IsDragging = false;
  if (m_callbackIsDragging) m_callbackIsDragging(false);
  const float moved = PointerX(event) - m_dragStartPosition;
  // Starting at 300 and ending at 240 gives -60, which passes a least distance of 50 and asks for
  // the right-hand page. A move of exactly 50 counts; 49 leaves the page as it is.
  if (std::abs(moved) < e_ScrollDistance) return;
  // A finger moving left brings the page on the right.
  if (m_callbackScrollStart) m_callbackScrollStart(moved <= 0);
  // Blocks taps on this banner until the manager clears the flag at the end of a scroll.
  m_IsScrolling = true;
}

void AdvertiseBanner::OnPointerClick(const platform::PointerEvent&) {
  // A release that belongs to a swipe, or a tap while the page is sliding, must not open a link.
  if (m_IsScrolling || m_IsDragging) return;
  // Gives the page a full interval again, even when the banner leads nowhere.
  if (m_callbackResetBannerTimer) m_callbackResetBannerTimer();
  switch (m_type) {
    case EBANNER_TYPE::NONE:
      return;
    case EBANNER_TYPE::WEB_URL:
      platform::Device::OpenUrl(m_url);
      return;
    case EBANNER_TYPE::SCENE:
      return ChangeScene();
    case EBANNER_TYPE::SCOUT_TOP:
    case EBANNER_TYPE::SCOUT_MENU:
      return SceneChangeScout(m_type, m_target_value);
    case EBANNER_TYPE::SHOP_KPXPOINT:
    case EBANNER_TYPE::SHOP_ITEM:
    case EBANNER_TYPE::SHOP_UNIFORM:
    case EBANNER_TYPE::SHOP_EMBLEM:
      return SceneChangeShop(m_type, m_target_value);
  }
}

// Resolves the stored name to a scene and silently does nothing for an unknown name or a feature
// still locked for the user.
void AdvertiseBanner::ChangeScene() const {
  const SceneName scene = SceneChanger::SceneNameIndexOf(m_sceneName);
  if (scene == SceneName::INVALID) return;
  if (scene == SceneName::CUP && KeloUtility::IsLockedCup()) return;
  if (scene == SceneName::STUDY_ABROAD && KeloUtility::IsLockedAbroad()) return;
  if ((scene == SceneName::UNION || scene == SceneName::UNION_CUP_TOP_MENU) && KeloUtility::IsLockedUnion()) return;
  SceneChanger::Instance()->SceneChange(scene, true);
}

void AdvertiseBanner::SceneChangeScout(EBANNER_TYPE type, int target_value) {
  (type == EBANNER_TYPE::SCOUT_TOP ? GameStateManager::mGachaScrollScheduleId
                                   : GameStateManager::mGachaJumpScheduleId) = target_value;
  SceneChanger::Instance()->SceneChange(SceneName::SCOUT, true);
}

// SceneChange takes no shop target, so the tab and item travel in GameStateManager's static fields
// and have to be written before it is called. A type other than the first three opens the emblem
// tab.
void AdvertiseBanner::SceneChangeShop(EBANNER_TYPE type, int target_value) {
  GameStateManager::mShopDrawType = type == EBANNER_TYPE::SHOP_KPXPOINT  ? ItemShopDrawType::KELO_POINT
                                    : type == EBANNER_TYPE::SHOP_ITEM    ? ItemShopDrawType::ITEM
                                    : type == EBANNER_TYPE::SHOP_UNIFORM ? ItemShopDrawType::UNIFORM
                                                                         : ItemShopDrawType::EMBLEM;
  GameStateManager::mShopItemId = target_value;
  SceneChanger::Instance()->SceneChange(SceneName::ITEM_SHOP, true);
}

// ---- A page indicator

void AdvertiseBannerPage::OnStart() {
  m_image = node()->Get<platform::Image>();
  // Applies a Switch that came before the image was fetched; until then only m_isOn was recorded.
  Switch(m_isOn);
}

void AdvertiseBannerPage::Switch(bool is_on) {
  m_isOn = is_on;
  if (!m_image) return;
  m_image->sprite = is_on ? e_OnImage : e_OffImage;
  // Without pictures the dot shows the theme's colours.
  if (!m_image->sprite) m_image->color = Color::Named(is_on ? "action" : "line");
}

// ---- The carousel

bool AdvertiseBannerManager::campainCheck(int campaign_type, int campaign_target_value) {
  // Type 0 ties the banner to no campaign, so it passes without a look at the schedule.
  return campaign_type == 0 || CampaignSchedulesDataManager::IsCampainForBanner(campaign_type, campaign_target_value);
}

bool AdvertiseBannerManager::campainCheck(const BannerTypesData& row) {
  switch (static_cast<EBANNER_TYPE>(row.type)) {
    case EBANNER_TYPE::WEB_URL:
    case EBANNER_TYPE::SCOUT_TOP:
    case EBANNER_TYPE::SCOUT_MENU:
    case EBANNER_TYPE::SHOP_KPXPOINT:
    case EBANNER_TYPE::SHOP_ITEM:
    case EBANNER_TYPE::SHOP_UNIFORM:
    case EBANNER_TYPE::SHOP_EMBLEM:
      return campainCheck(row.campaign_type, row.campaign_target_value);
    case EBANNER_TYPE::SCENE:
      return campainCheckScene(row);
    case EBANNER_TYPE::NONE:
      return false;
  }
  // Reached when the row's number matches no enumerator; such a row gets no banner.
  return false;
}

// A scene banner needs a name that resolves as well as a running campaign, so one with an unknown
// name never reaches the carousel.
bool AdvertiseBannerManager::campainCheckScene(const BannerTypesData& row) {
  return SceneChanger::SceneNameIndexOf(row.scene_name) != SceneName::INVALID &&
         campainCheck(row.campaign_type, row.campaign_target_value);
}

// Checks the handed-in objects, the children and both templates before it changes anything. The
// lists are appended to, so Exit has to come before a second Init.
bool AdvertiseBannerManager::Init() {
  if (!e_Banner || !e_BannerAnim || !e_BannerAnimCtrl) return false;
  const Ref<Node> page_root = e_Banner->Find("BannerPageRoot");
  const Ref<Node> image_root = e_Banner->Find("BannerImageRoot");
  const Ref<Node> view = image_root ? image_root->Find("View") : nullptr;
  const Ref<Node> banner_template = platform::FindTemplate(BANNER_RESOURCE);
  const Ref<Node> page_template = platform::FindTemplate(BANNER_PAGE_RESOURCE);
  if (!page_root || !image_root || !image_root->has_rect() || !view || !view->has_rect() ||
      !view->Get<platform::RowLayout>() || !banner_template || !page_template) {
    return false;
  }
  m_bunnerPageRoot = page_root;
  m_bunnerImageRoot = image_root;
  m_view = view;

  auto rows = BannerTypesDataManager::Where([](const auto& row) { return campainCheck(row); });
  std::ranges::sort(rows, {}, [](const auto& row) { return row->seq; });
  for (const auto& row : rows) {
    const auto picture = row->LoadIcon();
    // Rows without a picture are left out here, so the page count below rests on banners that
    // exist.
    if (!picture) continue;
    const Ref<Node> object = banner_template->Clone(m_view);
    const Ref<AdvertiseBanner> banner = object->Get<AdvertiseBanner>();
    if (!banner) {
      object->Destroy();
      continue;
    }
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(Vec3(1));
    if (const Ref<platform::Image> image = object->Get<platform::Image>()) {
      // Taken from the template's own sprite, so that the new picture keeps the template's scale.
      const float per_unit = image->sprite ? image->sprite->pixels_per_unit : DEFAULT_PIXELS_PER_UNIT;
      image->sprite = platform::Sprite::Create(
          picture, {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())}, object->pivot(),
          per_unit);
    }
    banner->SetBannerType(static_cast<EBANNER_TYPE>(row->type), row->url, row->scene_name, row->campaign_target_value);
    // The callbacks hold this manager's address. Exit destroys the banners before the manager
    // goes, and copying is deleted, so the address stays good.
    banner->SetScrollStartCallback([this](bool is_right) { ScrollStart(is_right); });
    banner->SetIsDraggingCallback([this](bool dragging) { SetDragging(dragging); });
    banner->SetResetBannerTimerCallback([this] { ResetBannerTimer(); });
    m_bannerObject.push_back(object);
    m_advertiseBanner.push_back(banner);
  }

  m_bannerNum = static_cast<int>(m_advertiseBanner.size());
  m_bannerSpace = m_view->Get<platform::RowLayout>()->gap;
  m_autoScrollTimer = e_BannerAutoScrollInterval;
  // No page has this index, so the first StepNormal is sure to refresh the indicators.
  m_bannerIndexPrev = -1;
  m_bannerIndex = 0;
  // Rounds up: 5 banners give (5 + 2 - 1) / 2 = 3 pages, and 0 banners give 0.
  m_bannerIndexMax = (m_bannerNum + BANNER_NUM - 1) / BANNER_NUM;
  m_isDragging = false;
  ShowArrows(m_bannerNum > BANNER_NUM);

  for (int page = 0; page < m_bannerIndexMax; ++page) {
    const Ref<Node> object = page_template->Clone(m_bunnerPageRoot);
    const Ref<AdvertiseBannerPage> indicator = object ? object->Get<AdvertiseBannerPage>() : nullptr;
    if (!indicator) return false;
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(Vec3(1));
    m_bannerPageObject.push_back(object);
    m_advertiseBannerPage.push_back(indicator);
  }
  // Auto-scroll goes to the left, so from page 0 it wraps to the end first: three pages run 0, 2,
  // 1, 0.
  m_isRight = false;
  m_isAutoScroll = true;
  m_state = STATE::INIT;
  return true;
}

void AdvertiseBannerManager::ShowArrows(bool visible) {
  for (const Ref<Node>& arrow : {e_ArrorwL, e_ArrorwR}) {
    if (!arrow) continue;
    if (const auto marker = arrow->Get<AdvertiseBannerArrow>()) {
      marker->SetVisible(visible);
    } else {
      arrow->SetActive(visible);
    }
  }
}

void AdvertiseBannerManager::In() {
  // Cleared before the trigger, so the end of an earlier animation is not taken for the end of
  // this one. The pointers are used unchecked, so Init must have succeeded.
  e_BannerAnimCtrl->m_IsFinish = false;
  e_BannerAnim->SetTrigger("in");
  ResetBannerTimer();
}

void AdvertiseBannerManager::Out() {
  e_BannerAnimCtrl->m_IsFinish = false;
  e_BannerAnim->SetTrigger("out");
}

void AdvertiseBannerManager::SetActive(bool active) {
  if (e_Banner) e_Banner->SetActive(active);
}

void AdvertiseBannerManager::SetDragging(bool dragging) {
  m_isDragging = dragging;
  // Runs at both the start and the end of a drag, so a full interval follows the release.
  ResetBannerTimer();
}

void AdvertiseBannerManager::ShowPage(int page) {
  for (int index = 0; index < std::ssize(m_advertiseBannerPage); ++index)
    if (m_advertiseBannerPage[index]) m_advertiseBannerPage[index]->Switch(index == page);
}

void AdvertiseBannerManager::Update() {
  switch (m_state) {
    case STATE::INIT:
      return StepInit();
    case STATE::NORMAL:
      return StepNormal();
    case STATE::SCROLL:
      return StepScroll();
    case STATE::NONE:
      return;
  }
}

void AdvertiseBannerManager::StepInit() {
  ShowPage(m_bannerIndex);
  // The empty test has to come first, as front() on an empty vector is undefined. With nothing to
  // show the carousel rests in NONE.
  if (m_advertiseBanner.empty() || !m_bannerObject.front() || !m_bannerObject.front()->has_rect()) {
    m_state = STATE::NONE;
    return;
  }
  const float width = m_bannerObject.front()->size().x;
  // Stays in INIT, so the next Update looks again.
  if (width == 0) return;  // Not laid out yet.
  m_bannerWidth = width;
  // One page is two banners and two gaps: width 300 and gap 10 give 620.
  m_bannerScrollWidth = 2 * width + 2 * m_bannerSpace;
  m_state = STATE::NORMAL;
}

void AdvertiseBannerManager::StepNormal() {
  const auto view_width = static_cast<int>(m_view->size().x);
  // The page comes from where the view stands, not from m_bannerIndex: at x -1240 in a view 600
  // wide, 1240 / 600 gives page 2. A width of 0 counts as page 0 and avoids the division.
  const int page = view_width == 0 ? 0 : static_cast<int>(std::abs(m_view->anchored_position().x)) / view_width;
  if (page != m_bannerIndexPrev) {
    ShowPage(page);
    m_bannerIndexPrev = page;
  }
  if (m_isDragging || !m_isAutoScroll) return;
  m_autoScrollTimer -= platform::Time::Delta();
  if (m_autoScrollTimer < 0) ScrollStart(m_isRight);
}

void AdvertiseBannerManager::ScrollStart(bool is_right) {
  // A swipe during a running scroll, or before the widths are known, is dropped.
  if (m_state != STATE::NORMAL) return;
  const int last = std::max(0, m_bannerIndexMax - 1);
  const bool wraps = is_right ? m_bannerIndex >= last : m_bannerIndex <= 0;
  // With three pages last is 2: going right from 2 wraps to 0, going left from 0 wraps to 2, and
  // other steps move by one.
  m_bannerIndex = wraps ? (is_right ? 0 : last) : m_bannerIndex + (is_right ? 1 : -1);
  m_oldPosX = m_view->anchored_position().x;
  // Pages lie to the right, so the view moves to negative x: page 2 at 620 per page is -1240.
  m_nextPosX = -(static_cast<float>(m_bannerIndex) * m_bannerScrollWidth);
  m_startTime = platform::Time::SinceSceneLoad();
  // A wrap crosses last pages, so it gets that many times the time and keeps the usual speed: 0.2
  // * 2 = 0.4. A single page gives 0, which StepScroll treats as done at once.
  m_BannerAutoScrollTime = e_BannerAutoScrollTime * (wraps ? static_cast<float>(last) : 1.f);
  m_state = STATE::SCROLL;
  SetScrolling(true);
}

void AdvertiseBannerManager::StepScroll() {
  const float passed = platform::Time::SinceSceneLoad() - m_startTime;
  // Avoids dividing by a zero duration.
  const float t = m_BannerAutoScrollTime > 0 ? passed / m_BannerAutoScrollTime : 1;
  const Vec2 at = m_view->anchored_position();
  // Moves in a straight line: halfway from 0 to -620 is -310. The clamp stops a late frame from
  // overshooting.
  m_view->SetAnchoredPosition({m_oldPosX + (m_nextPosX - m_oldPosX) * platform::Clamp01(t), at.y});
  if (t < 1) return;
  m_state = STATE::NORMAL;
  // The interval starts over when the scroll ends, so the time spent sliding does not shorten the
  // page's stay.
  m_autoScrollTimer = e_BannerAutoScrollInterval;
  SetScrolling(false);
}

void AdvertiseBannerManager::SetScrolling(bool scrolling) {
  for (const Ref<AdvertiseBanner>& banner : m_advertiseBanner)
    if (banner) banner->SetIsScrolling(scrolling);
}

// Destroys the clones and empties the lists, so a repeated call, such as the destructor's, finds
// nothing to do. NONE turns later Updates into no-ops.
void AdvertiseBannerManager::Exit() {
  for (const Ref<Node>& object : m_bannerObject)
    if (object) object->Destroy();
  m_bannerObject.clear();
  m_advertiseBanner.clear();
  for (const Ref<Node>& object : m_bannerPageObject)
    if (object) object->Destroy();
  m_bannerPageObject.clear();
  m_advertiseBannerPage.clear();
  m_state = STATE::NONE;
}
