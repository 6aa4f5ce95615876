/*
 * Runs the home screen's banner carousel from the choice of rows to the tap. TopBannerManager's
 * build filters and sorts the rows, loads their pictures over several frames and turns them into
 * entries for the scroll list. TopBannerScrollController puts an entry on a TopBanner view
 * whenever the list asks, and the view reports touches back through the callbacks stored in its
 * entry. Timed turns and arrow taps both run through Turn and share m_turnTask, m_changeTime and
 * m_currentContentIndex. After a build has been started, Clear has to run before Create starts
 * another.
 */
#include "home/top_banner.h"

#include "home/web/web_view_dialog.h"
#include "platform/scene/tween.h"

#include <algorithm>
#include <limits>

#include "avatar/assistant_image.h"
#include "avatar/avatar_controller.h"
#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/unlock_content_stage_manager.h"
#include "home/menu_common.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/device/device.h"
#include "platform/scene/bundle.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/kelo_flurry_manager.h"
#include "title/tutorial_manager.h"
#include "ui/controls/center_on_child.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(TopBanner);
REGISTER_COMPONENT(TopBannerScrollController);
REGISTER_COMPONENT(TopBannerManager);

namespace {

constexpr std::string_view EXTERNAL_URL_SCHEME = "external://";

void Tell(const std::string& text_key) {
  DialogManager::mInstance()->CallAppliDialogBase(TextDataManager::Change(text_key), BaseDialog::ButtonType::Ok,
                                                  nullptr);
}

// Scenes that have a button in the common menu go through that button's handler; the rest are
// changed to directly. For the union cup the scene it was entered from is recorded before the
// change starts.
void GoTo(SceneName scene) {
  using Game = MenuCommon::SUBMENU_GAME_PANELS;
  using Training = MenuCommon::SUBMENU_TRAINING_PANELS;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (scene == SceneName::CUP) return menu->OnButtonClickGame(Game::CUP);
  if (scene == SceneName::CAREER) return menu->OnButtonClickGame(Game::CAREER);
  if (scene == SceneName::ARENA_LEAGUE) return menu->OnButtonClickGame(Game::ARENA);
  if (scene == SceneName::DAILY_TRAINING) return menu->OnButtonClickTraining(Training::DAILY);
  if (scene == SceneName::STUDY_ABROAD) return menu->OnButtonClickTraining(Training::ABROAD);
  if (scene == SceneName::UNION_CUP_TOP_MENU) {
    UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
    return UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  }
  SceneChanger::Instance()->SceneChange(scene, true);
}

// A limit_level of 0 means no limit. Otherwise it is the highest level that still sees the banner:
// with 20, a player at level 20 sees it and one at level 21 does not.
bool IsOnShow(const TopBannerData& banner) {
  return banner.IsOkRegionGroup() &&
         (banner.limit_level == 0 || GameStateManager::mUserData.mValue()->level <= banner.limit_level) &&
         GameStateManager::IsWithinTheTime(banner.time_zone_type, banner.start_at, banner.end_at);
}

// The copy goes under the pattern's own parent and is switched on explicitly, so the pattern
// itself can stay hidden.
Ref<Node> ShowCopy(const Ref<Node>& pattern) {
  const Ref<Node> copy = pattern->Clone(pattern->parent());
  copy->SetActive(true);
  return copy;
}

}  // namespace

void TopBanner::OnEnable() {
  if (e_LightTween) StartTask(SweepLight());
}

// The sheen stays hidden through the delay, then travels from one banner width left of its rest
// position to one width right: -600 to 600 on a banner 600 wide. The tween's handle tests false
// once the tween is over, which ends the wait.
Task TopBanner::SweepLight() {
  e_LightTween->SetActive(false);
  co_await platform::Seconds(e_DelayLight);
  const float width = node()->size().x;
  e_LightTween->SetAnchoredPosition({-width, 0});
  e_LightTween->SetActive(true);
  const Ref<platform::Tween> sweep = platform::Tween::Start(e_LightTween, platform::TweenKind::Anchored, {width, 0, 0},
                                                            {.seconds = 0.6f, .ease = platform::Ease::InOutSine});
  co_await platform::While([sweep] { return static_cast<bool>(sweep); });
  e_LightTween->SetActive(false);
}

// The entry is stored even when it has no row, so ContentIndex follows the list while Id gives 0.
// The pictures and texts are then left as they were.
void TopBanner::UpdateView(const TopBannerContentHolder& entry) {
  m_entry = entry;
  m_data = entry.m_Data;
  if (!m_data) return;
  e_Text->SetText(m_data->text);
  e_BackgroundImage->texture = entry.m_Background;
  // While the lesson leaves a banner's tap dead it is drawn so, as the shortcuts beside it; the carousel still turns.
  if (const auto tile = node()->GetInChildren<platform::Button>(platform::Include::Inactive))
    tile->SetInteractable(!TutorialManager::GetInstance()->IsButtonDisable());
  ShowOverlay(entry.m_Texture);
  ShowCountdown();
}

int TopBanner::Id() const { return m_data ? m_data->id : 0; }

// Two images share the overlay's place and at most one is active. The other loses its texture too,
// because a recycled view may still hold the picture of the entry it showed before. A row of type
// NONE shows neither, even if a picture is passed.
void TopBanner::ShowOverlay(const std::shared_ptr<platform::Texture>& picture) {
  using enum TopBannerData::DisplayType;
  const bool shown = picture && m_data->display_type != NONE;
  const bool assistant = m_data->display_type == ASSISTANT;
  e_Image->texture = shown && !assistant ? picture : nullptr;
  e_AssistantImage->texture = shown && assistant ? picture : nullptr;
  e_Image->color = e_AssistantImage->color = Color::White();
  e_Image->node()->SetActive(shown && !assistant);
  e_AssistantImage->node()->SetActive(shown && assistant);
}

void TopBanner::ShowCountdown() {
  // Reset before the early return, so that a banner without a countdown is also checked again only
  // after another second.
  m_sinceRefresh = 0;
  // The window that decides whether the countdown is visible is separate from end_at, the moment
  // it counts down to.
  const bool applies = m_data->IsDisplayCountdown() &&
                       GameStateManager::IsWithinTheTime(m_data->time_zone_type, m_data->countdown_display_start_at,
                                                         m_data->countdown_display_end_at);
  e_Countdown->SetActive(applies);
  if (!applies) return;
  e_Time->SetText(RemainingTime::GetString(RemainingTime::RemainingType::DETAIL_MINUTE, m_data->time_zone_type,
                                           m_data->end_at, TextDataManager::Change("MSG_REMAININGTIME_T_MINUTES_LEFT"),
                                           TextDataManager::Change("MSG_REMAININGTIME_T_TIMES_LEFT"),
                                           TextDataManager::Change("MSG_REMAININGTIME_T_DAYS_LEFT")));
}

// Refreshes about once a second instead of every frame. The same check makes the countdown appear
// or vanish when its window opens or closes while the banner is on screen.
void TopBanner::OnStep() {
  m_sinceRefresh += platform::Time::Delta();
  if (m_data && m_sinceRefresh >= 1) ShowCountdown();
}

void TopBanner::OnClick() {
  if (m_entry.m_OnClick && m_data) m_entry.m_OnClick(m_data);
}

void TopBanner::OnPointerDown() {
  if (m_entry.m_OnPointerDown) m_entry.m_OnPointerDown();
}

void TopBanner::OnPointerUp() {
  if (m_entry.m_OnPointerUp) m_entry.m_OnPointerUp();
}

// The entries arrive wrapped in std::any and are unpacked into a local list first. One element of
// another type makes the call fail with m_contents unchanged, since the pointer form of any_cast
// gives null instead of throwing.
bool TopBannerScrollController::GetItemContent(const Contents& item_contents) {
  std::vector<TopBannerContentHolder> entries;
  entries.reserve(item_contents.size());
  for (const std::any& content : item_contents) {
    const auto* entry = std::any_cast<TopBannerContentHolder>(&content);
    if (!entry) return false;
    entries.push_back(*entry);
  }
  m_contents = std::move(entries);
  return true;
}

// An index outside the stored entries is ignored. The view may sit on the item itself or below it,
// and inactive children are searched as well.
void TopBannerScrollController::OnUpdateItem(int item_no, const Ref<Node>& item) {
  if (item_no < 0 || item_no >= std::ssize(m_contents)) return;
  Ref<TopBanner> banner = item->Get<TopBanner>();
  if (!banner) banner = item->GetInChildren<TopBanner>(platform::Include::Inactive);
  if (banner) banner->UpdateView(m_contents[item_no]);
}

// A tap during the lesson, or on a banner without a link, is dropped without sound or log.
void TopBannerManager::onClickBanner(const std::shared_ptr<TopBannerData>& banner) {
  if (TutorialManager::GetInstance()->IsButtonDisable() || !banner || banner->link.empty()) return;
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventTopBanner(banner->id);
  // The rows were filtered when the carousel was built, so a banner can run out while it is still
  // shown. Its tap has been logged by then, but ends in a message instead of the link.
  if (!GameStateManager::IsBeforeTime(banner->time_zone_type, banner->end_at)) return Tell("MSG_TOP_ERROR_BANNER");
  FollowLink(*banner);
}

// The link's form decides: an external prefix leaves the app, a web address opens the web dialog,
// and anything else is looked up as a scene name. A link that matches none of these does nothing.
void TopBannerManager::FollowLink(const TopBannerData& banner) const {
  const std::string& link = banner.link;
  if (link.starts_with(EXTERNAL_URL_SCHEME)) {
    std::string url = link;
    for (size_t at; (at = url.find(EXTERNAL_URL_SCHEME)) != std::string::npos;)
      url.erase(at, EXTERNAL_URL_SCHEME.size());
    platform::Device::OpenUrl(url);
  } else if (link.starts_with("https://") || link.starts_with("<url>")) {
    DialogManager::mInstance()->CallWebViewDialog(
        WebViewDialog::ButtonType::Close, TextDataManager::Change("MSG_WEBNEWS_T_TITLE_TOP"), "",
        WebViewUrlData::ExpandLink(link), false, true, [](Ref<Dialog>, int) {});
  } else if (const SceneName scene = SceneChanger::SceneNameIndexOf(link); scene != SceneName::INVALID) {
    const UnlockContentStageManager::UnlockStage stage{banner.unlock_content_id};
    UnlockContentStageManager::IsLocked(stage) ? Tell("MSG_TOP_BANNER_D_LOCKED") : GoTo(scene);
  }
}

// Inactive children are left out because Clear and Build only switch old views off and leave them
// under the parent.
std::vector<Ref<TopBanner>> TopBannerManager::Views() const {
  std::vector<Ref<TopBanner>> views;
  for (const Ref<Node>& child : e_BannerParent->Children()) {
    if (!child->active()) continue;
    if (const auto view = child->Get<TopBanner>()) views.push_back(view);
  }
  return views;
}

void TopBannerManager::Create() {
  // Runs on each call, even one that starts no build.
  TopBannerDataManager::LoadIfEmpty();
  // Not before the manager has started: the build is its task.
  if (!IsLive() || std::exchange(m_isCreated, true)) return;
  m_buildTask = StartTask(Build());
}

// The tasks stop first, so that none resumes on views, dots or an avatar removed below. The
// picture caches are kept, which lets the next build skip what is already loaded.
void TopBannerManager::Clear() {
  m_buildTask.Stop();
  m_autoAdvanceTask.Stop();
  m_turnTask.Stop();
  DestroyFootballer();
  for (const Ref<TopBanner>& view : Views()) view->node()->SetActive(false);
  for (const Ref<Node>& light : std::exchange(m_lightImages, {})) light->Destroy();
  if (e_Arrows) e_Arrows->SetActive(false);
  m_isBannerDisplay = m_isCreated = m_isPointerDown = false;
}

// m_isCreated stays set here, so being disabled does not by itself allow a new build.
void TopBannerManager::OnDisable() {
  DestroyFootballer();
  m_isBannerDisplay = false;
}

// Does nothing when no avatar is held, so Clear, OnDisable and the end of a render can each call
// it whatever the state. A render task still waiting notices that its avatar is gone and stops
// waiting.
void TopBannerManager::DestroyFootballer() {
  if (!m_CreatingFootballerObject) return;
  m_CreatingFootballerObject->CleanAvatar();
  m_CreatingFootballerObject->node()->Destroy();
  m_CreatingFootballerObject = nullptr;
}

// Over several frames: the rows that run now, their backgrounds and overlays (kept for the next build), then the views.
Task TopBannerManager::Build() {
  // Holds back arrow taps while the entries are being replaced; it is set again only near the end
  // of the build.
  m_isBannerDisplay = false;
  m_autoAdvanceTask.Stop();
  // Turn keeps an index into m_contentHolder across frames, so it must not outlive the list it was
  // worked out from.
  m_turnTask.Stop();
  for (const Ref<Node>& light : std::exchange(m_lightImages, {})) light->Destroy();
  for (const Ref<TopBanner>& view : Views()) view->node()->SetActive(false);
  auto rows = TopBannerDataManager::Where(IsOnShow);
  if (rows.empty()) co_return;
  // Overlays are cached by row id and dropped once their row no longer runs. Backgrounds are
  // cached by image name and are not trimmed here.
  std::erase_if(m_textureCache, [&](const auto& cached) {
    return std::ranges::none_of(rows, [&](const auto& row) { return row->id == cached.first; });
  });
  // The sort is stable, so rows with the same seq keep the order in which the data manager
  // returned them.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->seq; });
  m_bannerDataList = {rows.begin(), rows.end()};

  const bool footballers = std::ranges::any_of(
      m_bannerDataList, [](const auto& row) { return row->display_type == TopBannerData::DisplayType::FOOTBALLER; });
  // The animation controller is needed only for footballer overlays and is loaded once. If its
  // bundle is not there the cache stays empty, and RenderFootballer leaves those rows without an
  // overlay.
  if (footballers && !m_runtimeAnimationControllerCache) {
    const std::string name = AssetBundleData::GetScoutAssetFileName(AssetBundleData::SCOUT::ANIMATOR);
    if (const auto bundle = AssetBundleLoader::IsExistFile(name)
                                ? AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(name)
                                : nullptr) {
      m_runtimeAnimationControllerCache = bundle->LoadController(e_PlayerRuntimeAnimationName);
    }
  }
  co_await platform::NextFrame();
  LoadBackgrounds();
  co_await platform::NextFrame();
  for (const auto& row : m_bannerDataList) {
    // Overlays are loaded one after another, as m_CreatingFootballerObject has room for a single
    // avatar.
    if (!m_textureCache.contains(row->id)) co_await LoadOverlay(row);
  }

  m_contentHolder.clear();
  // Repeats whole rounds of the rows until the list is long enough. With 2 rows and
  // e_ScrollMinItem at 5 the rounds give 2, 4 and then 6 entries, so entry 3 shows row 1 again. A
  // single row is never repeated.
  do {
    for (const auto& row : m_bannerDataList) {
      const auto background = m_backgroundCache.find(row->image);
      const auto overlay = m_textureCache.find(row->id);
      m_contentHolder.push_back({.m_ContentIndex = static_cast<int>(m_contentHolder.size()),
                                 .m_Data = row,
                                 .m_Background = background == m_backgroundCache.end() ? nullptr : background->second,
                                 .m_Texture = overlay == m_textureCache.end() ? nullptr : overlay->second,
                                 .m_OnClick = Bind(&TopBannerManager::onClickBanner),
                                 .m_OnPointerDown = Bind(&TopBannerManager::onPointerDown),
                                 .m_OnPointerUp = Bind(&TopBannerManager::onPointerUp)});
    }
  } while (m_bannerDataList.size() > 1 && std::ssize(m_contentHolder) < e_ScrollMinItem);

  e_ScrollList->Create(DynamicScrollItemController::Contents(m_contentHolder.begin(), m_contentHolder.end()), 0);
  const bool several = m_contentHolder.size() > 1;
  if (e_Arrows) e_Arrows->SetActive(several);
  // One dot for each row, not for each entry: repeated entries share a dot, which LightDotOf
  // finds. The copies must exist before LightDot, which ignores an index beyond them.
  for (size_t dot = 0; dot < m_bannerDataList.size(); ++dot) m_lightImages.push_back(ShowCopy(e_LightObject));
  LightDot(0);
  // The carousel comes in once it is whole.
  if (const auto group = node()->Get<platform::CanvasGroup>()) {
    group->alpha = 0;
    platform::Tween::Alpha(node(), 1, {.seconds = 0.35f, .ease = platform::Ease::OutQuad});
  }
  m_isBannerDisplay = true;
  m_changeTime = 0;
  e_CenterOnChild->Stop();
  m_currentContentIndex = 0;
  // The layout is brought up to date before the view of entry 0 is looked up and centred.
  platform::RebuildLayout(node());
  for (const Ref<TopBanner>& view : Views()) {
    if (view->ContentIndex() == 0) e_CenterOnChild->CenterOn(view->node());
  }
  // A single entry can neither be dragged nor turn by itself.
  e_ScrollRect->SetEnabled(several);
  if (several) m_autoAdvanceTask = StartTask(AutoAdvance());
}

// Moves on to the next entry after a while without a finger on the carousel.
Task TopBannerManager::AutoAdvance() {
  while (true) {
    co_await platform::While([this] { return !m_isBannerDisplay; });
    // Adds up frame times until they pass e_BaneerAutoChangeTime, 5 seconds by default. While a
    // finger is down the count is held at 0, so the whole wait starts over after the release.
    while (m_changeTime <= e_BaneerAutoChangeTime) {
      m_changeTime = m_isPointerDown ? 0 : m_changeTime + platform::Time::Delta();
      co_await platform::NextFrame();
    }
    m_changeTime = 0;
    if (m_isPointerDown || m_contentHolder.empty()) continue;
    m_turnTask = StartTask(Turn(1));
    m_turnIsAutomatic = true;
    // Waits for the turn to finish, so the next interval does not run alongside it.
    co_await m_turnTask;
  }
}

// The arrows at the carousel's sides turn it a banner back or on, in the lesson too, where it turns as by a swipe. A
// turn that the carousel has begun by itself has only nudged it, unseen, until it snaps: a tap then takes its place,
// so that the carousel turns one banner from the one the player sees, the way the arrow points.
void TopBannerManager::OnClickArrow(int step) {
  if (!m_isBannerDisplay || m_contentHolder.size() < 2) return;
  if (m_turnTask.IsRunning()) {
    if (!m_turnIsAutomatic) return;
    m_turnTask.Stop();
  }
  m_changeTime = 0;
  m_turnIsAutomatic = false;
  m_turnTask = StartTask(Turn(step < 0 ? -1 : 1));
}

Task TopBannerManager::Turn(int step) {
  const auto count = static_cast<int>(m_contentHolder.size());
  if (count == 0) co_return;
  // Adding count keeps the sum from going negative, as % would then give a negative result. With 6
  // entries, back from 0 is (0 - 1 + 6) % 6 = 5, and on from 5 is (5 + 1 + 6) % 6 = 0.
  const int next = (static_cast<int>(m_currentContentIndex) + step + count) % count;
  // Of the views showing that entry, the nearest one on that side of the centre.
  const auto nearest_on_the_side = [this, step, next] {
    const Ref<Node> centre = e_CenterOnChild->GetCloseTransform();
    const float from = centre ? centre->local_position().x : 0;
    Ref<TopBanner> found;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<TopBanner>& view : Views()) {
      if (view->ContentIndex() != next) continue;
      // Distance measured in the direction of the turn: positive on the wanted side, zero or
      // negative elsewhere. With the centre at 0 and step 1, a view at 300 gives 300 and one at
      // -300 gives -300.
      const float way = (view->node()->local_position().x - from) * static_cast<float>(step);
      // Views on the wrong side rank at about half the float maximum, so any view on the right
      // side beats them. The quarter limit in the returned flag tells the two groups apart.
      const float rank = way > 0 ? way : std::numeric_limits<float>::max() / 2 - way;
      if (!found || rank < nearest) found = view, nearest = rank;
    }
    return std::pair{found, nearest < std::numeric_limits<float>::max() / 4};
  };
  // A nudge lets the list bring in the view that comes next before it is looked for. The list makes the view before
  // the first only once it has moved past its own edge, a few points away from the centred banner; the nudge grows
  // until then, and the snap that follows takes the carousel where it goes all the same.
  auto [found, on_the_side] = std::pair{Ref<TopBanner>(), false};
  // The nudge doubles from 0.1 to 25.6, which makes at most nine tries of one frame each and 51.1
  // points of movement in all. The loop ends as soon as a view on the wanted side turns up.
  for (float nudge = 0.1f; nudge < 30 && !on_the_side; nudge *= 2) {
    e_BannerParent->SetAnchoredPosition(e_BannerParent->anchored_position() -
                                        Vec2(nudge * static_cast<float>(step), 0));
    co_await platform::NextFrame();
    std::tie(found, on_the_side) = nearest_on_the_side();
  }
  // If the tries run out, a view of the entry on the other side is still accepted. With no view at
  // all, the index and the dot stay as they are.
  if (found) {
    m_currentContentIndex = static_cast<size_t>(next);
    e_CenterOnChild->CenterOn(found->node());
    LightDotOf(m_contentHolder[next]);
  }
  m_changeTime = 0;
}

// Gathers the bundles that still have a missing image, each number once, then takes all the
// pictures wanted from one bundle before the next. Rows with bundles 3, 5 and 3 load in the order
// 3, 3, 5. A picture that fails to load is not cached, so the next build tries it again.
void TopBannerManager::LoadBackgrounds() {
  std::vector<int> bundles;
  for (const auto& row : m_bannerDataList) {
    if (!m_backgroundCache.contains(row->image) && std::ranges::count(bundles, row->assetbundle_no) == 0)
      bundles.push_back(row->assetbundle_no);
  }
  for (const int number : bundles) {
    for (const auto& row : m_bannerDataList) {
      if (row->assetbundle_no != number || m_backgroundCache.contains(row->image)) continue;
      if (auto picture = DataBase::LoadPicture("top_banner{0}", number, row->image))
        m_backgroundCache[row->image] = std::move(picture);
    }
  }
}

// The row is taken by value so that this coroutine keeps it alive across its waits. Types without
// a branch here get no overlay, and the frame given up after a load spreads the work out.
Task TopBannerManager::LoadOverlay(std::shared_ptr<TopBannerData> row) {
  using enum TopBannerData::DisplayType;
  const int target = row->display_target_id;
  if (row->display_type == ITEM) {
    if (const auto item = ItemDataManager::Get(target)) {
      m_textureCache[row->id] = item->LoadIcon();
      co_await platform::NextFrame();
    }
  } else if (row->display_type == ASSISTANT) {
    const auto assistant = AssistantDataManager::Get(target);
    if (!assistant) co_return;
    m_textureCache[row->id] = AssistantImage::LoadPicture(assistant->item_id);
    co_await platform::NextFrame();
  } else if (row->display_type == FOOTBALLER) {
    co_await RenderFootballer(row);
  }
}

// The footballer is built in the banner's kit, photographed once and let go.
Task TopBannerManager::RenderFootballer(std::shared_ptr<TopBannerData> row) {
  const auto master = PcFootballerDataManager::GetPcFootBaller(row->display_target_id);
  // Without the controller, the footballer or a kit nothing is cached, and the banner appears
  // without an overlay.
  if (!m_runtimeAnimationControllerCache || !master || !row->mUniform) co_return;
  const auto kit = row->mUniform->ToItemSet();
  const auto atlas = GameStateManager::AtlasBodyTex(
      std::vector{kit->pants_item_id, kit->shirt_item_id, kit->socks_item_id, kit->shoes_item_id, -1});
  const auto player = std::make_shared<PlayerAvatarInfomation>();
  player->number = UNIFORM_NUMBER;
  if (const auto person = master->GetPersonAvatarInfomation()) {
    // A copy, so that the body size set for the picture does not change the footballer's own data.
    // The uniform is cloned below for the same reason, before the kit is applied to it.
    player->person = std::make_shared<PersonAvatarInfomation>(*person);
    player->person->body_size = 2;
  }
  player->uniform = row->mUniform->Clone();
  kit->SetupUniform(player->uniform);
  const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
  info->SetInfomation(player, atlas);
  // Held in the member so that Clear and OnDisable can remove the avatar while this task waits.
  // The local reference below lets the waits see that it has gone.
  m_CreatingFootballerObject = PlayerAvatar::AvatarController::Create(info, true, true);
  if (!m_CreatingFootballerObject) co_return;
  const Ref<PlayerAvatar::AvatarController> avatar = m_CreatingFootballerObject;
  co_await platform::Until([avatar] { return !avatar || avatar->IsBuiltModel(); });
  if (!avatar) co_return;
  // The model is turned before the render request, so the picture shows it at the configured
  // angle.
  if (avatar->node()->ChildCount() > 0) avatar->node()->Child(0)->SetLocalEuler({0, e_CaptureRotationY, 0});

  const auto setting = std::make_shared<RenderPlayer::RenderSetting>();
  setting->mMotion = e_PlayerMotionName;
  setting->mUseBodySize = true;
  setting->mCameraType = RenderPlayer::CameraType::TOP_BANNER;
  setting->mSize = RenderPlayer::ResolutionSize::SIZE_256;
  setting->mAnimationController = m_runtimeAnimationControllerCache;
  // The picture may come after this task has been given up.
  const auto picture = std::make_shared<std::optional<std::shared_ptr<platform::Texture>>>();
  const uint32_t handle = RenderPlayer::GetInstance()->RenderRequest(
      avatar, setting, [picture](std::shared_ptr<platform::Texture> texture) { *picture = std::move(texture); });
  // A null handle means no request is pending, so waiting for its answer is skipped.
  if (handle != RenderPlayer::REQUEST_HANDLE_NULL) {
    co_await platform::Until([picture, avatar] { return picture->has_value() || !avatar; });
  }
  if (picture->has_value()) m_textureCache[row->id] = **picture;
  // Frees the single avatar place for the next footballer row.
  DestroyFootballer();
}

// An index out of range leaves the dots as they are. Each dot needs a child named "On", which is
// active on the chosen dot alone.
void TopBannerManager::LightDot(int dot) {
  if (dot < 0 || dot >= std::ssize(m_lightImages)) return;
  for (int i = 0; i < std::ssize(m_lightImages); ++i) m_lightImages[i]->Find("On")->SetActive(i == dot);
}

// Matches by row id because entry indexes run past the dots when rows repeat: with 2 rows, entry 3
// belongs to row 1 and lights dot 1.
void TopBannerManager::LightDotOf(const TopBannerContentHolder& entry) {
  const auto found =
      std::ranges::find_if(m_bannerDataList, [&](const auto& row) { return row->id == entry.m_Data->id; });
  if (found != m_bannerDataList.end()) LightDot(static_cast<int>(found - m_bannerDataList.begin()));
}

void TopBannerManager::onPointerDown() {
  m_isPointerDown = true;
  m_changeTime = 0;
}

// The release that ends a drag leaves m_isPointerDown set, as the carousel is still moving.
// OnCenter clears it once a view is centred, and until then the automatic turn stays held back.
void TopBannerManager::onPointerUp() {
  m_changeTime = 0;
  if (!e_CenterOnChild->IsDrag()) m_isPointerDown = false;
}

// Brings the index and the dot in line with the centred view, which also covers swipes that never
// went through Turn. The timer restarts only if a touch was still being held open.
void TopBannerManager::OnCenter(Ref<Node> view) {
  Ref<TopBanner> banner = view ? view->Get<TopBanner>() : nullptr;
  if (view && !banner) banner = view->GetInChildren<TopBanner>();
  if (!banner) return;
  if (std::exchange(m_isPointerDown, false)) m_changeTime = 0;
  m_currentContentIndex = static_cast<size_t>(banner->ContentIndex());
  if (m_currentContentIndex < m_contentHolder.size()) LightDotOf(m_contentHolder[m_currentContentIndex]);
}
