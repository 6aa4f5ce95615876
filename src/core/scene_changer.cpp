#include "core/scene_changer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>

#include "api/message.h"
#include "avatar/avatar_define.h"
#include "core/debug.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/scene_base.h"
#include "core/singleton.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/data_base_check.h"
#include "model/team_manager.h"
#include "platform/app.h"
#include "platform/base/log.h"
#include "platform/base/memory.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

using platform::Guard;
using platform::Scenes;
using enum SceneChanger::SceneName;

namespace {

constexpr SceneName REMOVE_SCENE_START = TOP;
// What pictures made for drawing stay after a scene change: those of the screen left, which the black before the next
// drew last a few frames ago, and those of the next. Older ones belong to screens left earlier, or parked.
constexpr std::int64_t kUndrawnFramesKept = 30;
// The frames after a screen covered whole with no switch that what it drew is kept for.
constexpr std::int64_t kCoveredFramesKept = 3;

// Always unloaded when left.
constexpr SceneName DeletePermitScene[] = {RETURN_TO_TITLE,
                                           FRIENDLY_MATCH,
                                           DAILY_TRAINING,
                                           COACHING,
                                           STUDY_ABROAD,
                                           STOCKYARD,
                                           PLAYER_SELL_LIST,
                                           PLAYER_LIST,
                                           ITEM_SHOP,
                                           MEDAL_TRADE,
                                           UNION,
                                           UNION_CUP_TOP_MENU,
                                           UNION_CUP_USER_MENU,
                                           UNION_CUP_REWARD,
                                           FRIEND,
                                           INVITE,
                                           TRADE,
                                           OTHERS,
                                           EXCHANGE_TICKETS,
                                           JUST_MEET,
                                           FREE_KICK,
                                           HARD_CHASER,
                                           CAREER,
                                           LEAGUE_SITUATION,
                                           CAREER_RAID,
                                           LEAGUE_RESULT,
                                           LEAGUE_RANKING,
                                           USER_BOX,
                                           ITEM,
                                           RENTAL_PLAYER,
                                           INITIAL_REGISTRATION,
                                           CHAMPIONSHIP_CONTROLLER,
                                           CHAMPIONSHIP_00,
                                           CHAMPIONSHIP_01,
                                           LOGIN_BONUS,
                                           ARENA_LEAGUE,
                                           ARENA_OPPONENT_LIST,
                                           ARENA_RANKING,
                                           ARENA_REWARD,
                                           ARENA_SCOUT,
                                           ARENA_MATCH_HISTORY,
                                           CAREER_BLANK};
// Costly to build, so unloaded only on the way to one of the above or of DeletePermitNextScene.
constexpr SceneName DeleteForbidScene[] = {SCOUT, MATCH, CUP};
constexpr SceneName DeletePermitNextScene[] = {SCOUT, CUP, TOP, TITLE};
// A screen from which the player mostly goes on to another, which is loaded and has its pictures made once the screen
// has come, while he reads it: the league's list and standing, the friendlies' list, the cup, the union cup's match
// menu, the arena's menu, whose promotion match starts there, and its opponents lead to the match screen, whose layout
// and screen-sized backdrop outlast the fade-out of the tap that leads there on a busy machine. It goes again if he
// goes elsewhere, unless that screen leads there too. The friends' list starts no match: its rows ask for friendships
// and trades. Each leads to a match of its own kind, which its tap sets only as it leads on: the screen made ahead
// names its pictures for that kind, whichever kind the last match was, since the arena's backdrop is its own.
using GameMode = GameStateManager::GameMode;
struct WayOnTo {
  SceneName from, to;
  GameMode mode;
};
constexpr WayOnTo kWaysOn[] = {{CAREER, MATCH, GameMode::Career},
                               {LEAGUE_SITUATION, MATCH, GameMode::Career},
                               {FRIENDLY_MATCH, MATCH, GameMode::FriendlyMatch},
                               {CUP, MATCH, GameMode::Cup},
                               {UNION_CUP_USER_MENU, MATCH, GameMode::Guild},
                               {ARENA_LEAGUE, MATCH, GameMode::Arena},
                               {ARENA_OPPONENT_LIST, MATCH, GameMode::Arena}};
const WayOnTo* WayFrom(SceneName from) {
  const auto way = std::ranges::find(kWaysOn, from, &WayOnTo::from);
  return way == std::end(kWaysOn) ? nullptr : &*way;
}
SceneName WayOn(SceneName from) {
  const WayOnTo* way = WayFrom(from);
  return way ? way->to : INVALID;
}
// Entering one of these puts the 3D players back in their menu poses.
constexpr SceneName m_ResetPositionSceneNameTBL[] = {TOP,
                                                     CUP,
                                                     FRIENDLY_MATCH,
                                                     DAILY_TRAINING,
                                                     COACHING,
                                                     STUDY_ABROAD,
                                                     FORMATION,
                                                     STOCKYARD,
                                                     PLAYER_SELL_LIST,
                                                     PLAYER_LIST,
                                                     SCOUT,
                                                     ITEM_SHOP,
                                                     MEDAL_TRADE,
                                                     FRIEND,
                                                     INVITE,
                                                     TRADE,
                                                     OTHERS,
                                                     CAREER,
                                                     LEAGUE_SITUATION,
                                                     CAREER_RAID,
                                                     LEAGUE_RESULT,
                                                     LEAGUE_RANKING,
                                                     USER_BOX,
                                                     ITEM,
                                                     RENTAL_PLAYER,
                                                     LOGIN_BONUS,
                                                     ADVERTISE_2D,
                                                     RETURN_TO_TITLE,
                                                     UNION,
                                                     UNION_CUP_TOP_MENU,
                                                     UNION_CUP_USER_MENU,
                                                     UNION_CUP_REWARD,
                                                     ARENA_LEAGUE,
                                                     ARENA_OPPONENT_LIST,
                                                     ARENA_RANKING,
                                                     ARENA_REWARD,
                                                     ARENA_SCOUT,
                                                     ARENA_MATCH_HISTORY};

bool IsAmong(SceneName scene, std::span<const SceneName> scenes) { return std::ranges::count(scenes, scene) > 0; }

// The keep list never unloads these: they stay parked until their owners delete them.
bool IsNotDeleteScene(SceneName scene) {
  return scene == TOP || scene == TITLE || scene == FORMATION ||
         (scene >= CTOC_COUNTER && scene <= PERFORMANCE_VICTORY_POSE) ||
         (scene >= SCOUT_DIRECTOR_CONTROLLER && scene <= SCOUT_DIRECTOR_2D);
}

bool IsLoadable(SceneName scene) { return scene > APP_ROOT && scene < _TERM; }

int IndexOf(SceneName scene) { return static_cast<int>(scene); }

platform::Wait FadeEnd() {
  return platform::While([] { return Fader::Instance()->IsFade(); });
}

// The pictures that a new scene shows are decoded behind the black, and not in the first frame of the fade that would
// wait for them. A picture that never settles does not hold the scene back for long. The frame that goes on comes as
// the workers are done, and not at the next of the pace.
platform::Wait PicturesMade() {
  constexpr float kLongestWait = 1;
  return platform::Until([until = platform::Time::RealNow() + kLongestWait] {
    if (!platform::Texture::AnyInMaking() || platform::Time::RealNow() >= until) return true;
    platform::Texture::WhenMade(&platform::App::Wake);
    return false;
  });
}

// For each scene, the pictures that the screen showed as it was last left: its own, and those of the layers that every
// screen shares, such as the header's emblem and tickets, which a screen without the header, as the league's result,
// lets go of. Held by others, as the backdrop that most screens share, or by the scene if it stays loaded.
std::array<std::vector<std::weak_ptr<platform::Texture>>, SceneChanger::SCENE_NAME_MAX>& ShownBefore() {
  static std::array<std::vector<std::weak_ptr<platform::Texture>>, SceneChanger::SCENE_NAME_MAX> shown;
  return shown;
}

// Whether a scene's node shows once the scene is active: it and those above it are switched on, up to its root or its
// controller, which stays switched off while the scene is parked.
bool ShowsOnceActive(const Ref<Node>& node, const Ref<Node>& controller) {
  for (Ref<Node> at = node; at && at != controller && at->parent(); at = at->parent()) {
    if (!at->active()) return false;
  }
  return true;
}

// The pictures that a scene's images show once it is active, as its backdrop, are made ready on worker threads: an SVG
// picture that gave back its pixels while the scene was parked, or while no screen drew it, would otherwise be made
// again on the game's thread by the first frame to draw it, behind the black or in the first frame of the fade-in.
void MakeItsPicturesReady(int scene, const Ref<Node>& controller) {
  for (const std::shared_ptr<Node>& root : std::vector(platform::Lifecycle::Roots())) {
    if (root->IsDestroyed() || root->scene() != scene) continue;
    for (const Ref<platform::Image>& image : root->GetAllInChildren<platform::Image>(platform::Include::Inactive)) {
      if (ShowsOnceActive(image->node(), controller)) image->MakePictureReadyAside();
    }
    for (const Ref<platform::RawImage>& image :
         root->GetAllInChildren<platform::RawImage>(platform::Include::Inactive)) {
      if (ShowsOnceActive(image->node(), controller)) image->MakePictureReadyAside();
    }
  }
}

// Pictures listed once each. Those that have gone leave the list, which a scene deleted again and again, such as the
// reveal's, adds to with its pictures made new for each visit.
class PictureList {
 public:
  explicit PictureList(std::vector<std::weak_ptr<platform::Texture>>& list) : list_(list) {
    std::erase_if(list_, [](const std::weak_ptr<platform::Texture>& listed) { return listed.expired(); });
    for (const std::weak_ptr<platform::Texture>& listed : list_) {
      if (const std::shared_ptr<platform::Texture> picture = listed.lock()) seen_.insert(picture.get());
    }
  }
  void Note(const std::shared_ptr<platform::Texture>& picture) {
    if (picture && seen_.insert(picture.get()).second) list_.push_back(picture);
  }

 private:
  std::vector<std::weak_ptr<platform::Texture>>& list_;
  std::unordered_set<const platform::Texture*> seen_;
};

// Adds the pictures that a scene's images show once it is active.
void NotePicturesShown(std::vector<std::weak_ptr<platform::Texture>>& list, int scene, const Ref<Node>& controller) {
  PictureList shown(list);
  for (const std::shared_ptr<Node>& root : std::vector(platform::Lifecycle::Roots())) {
    if (root->IsDestroyed() || root->scene() != scene) continue;
    for (const Ref<platform::Image>& image : root->GetAllInChildren<platform::Image>(platform::Include::Inactive)) {
      if (image->sprite && ShowsOnceActive(image->node(), controller)) shown.Note(image->sprite->texture);
    }
    for (const Ref<platform::RawImage>& image :
         root->GetAllInChildren<platform::RawImage>(platform::Include::Inactive)) {
      if (ShowsOnceActive(image->node(), controller)) shown.Note(image->texture);
    }
  }
}

// The pictures of every image on the screen now, whichever scene or shared layer it belongs to. A parked scene, whose
// controller at its root is switched off, shows none: the home's and the match screen's, such as their backdrops as
// large as the window, were made again for every screen that came back, which did not show them, while the one left
// still showed its own.
std::vector<std::weak_ptr<platform::Texture>> PicturesOnTheScreen() {
  std::vector<std::weak_ptr<platform::Texture>> list;
  PictureList shown(list);
  for (const std::shared_ptr<Node>& root : std::vector(platform::Lifecycle::Roots())) {
    if (root->IsDestroyed() || !root->active()) continue;
    for (const Ref<platform::Image>& image : root->GetAllInChildren<platform::Image>()) {
      if (image->enabled() && image->sprite) shown.Note(image->sprite->texture);
    }
    for (const Ref<platform::RawImage>& image : root->GetAllInChildren<platform::RawImage>()) {
      if (image->enabled()) shown.Note(image->texture);
    }
  }
  return list;
}

// One of the scenes that show a match's chances, and its footballers in them.
bool IsChanceScene(SceneName scene) {
  return scene >= SceneName::CTOC_COUNTER && scene <= SceneName::PERFORMANCE_VICTORY_POSE;
}

// A chance's scene shows the match's footballers, whom its director switches on only once it has begun to show. Each
// picture that they wear and that gave back its pixels while no scene drew it, such as a hair that the last chance did
// not show, is made on a worker thread behind the black of the change, and not by the first frames that show him.
void MakeTheFootballersReady() {
  if (TeamManager::IsExistInstance()) platform::Renderer::MakePicturesReadyAside(*TeamManager::GetInstance()->node());
}

// Between two chances of a match, its footballers' kits stay on the graphics card: composed again and sent to the card
// for each chance that shows them once more, they would lengthen the black between the chances.
void KeepTheFootballersKits() {
  if (!TeamManager::IsExistInstance()) return;
  const Ref<Node> teams = TeamManager::GetInstance()->node();
  for (const Ref<platform::SkinnedRenderer>& renderer :
       teams->GetAllInChildren<platform::SkinnedRenderer>(platform::Include::Inactive)) {
    for (const std::shared_ptr<platform::Material>& material : renderer->materials) {
      if (!material || material->shader().name != PlayerAvatar::AvatarDefine::BODY_SHADER_NAME) continue;
      if (const std::shared_ptr<platform::Texture> kit = material->MainTexture()) kit->KeepDrawn();
    }
  }
}

// Once the scene left is gone, a press waits for the one that is coming, and reaches it once it has come to rest if it
// was made on it, as it faded in: on a slow machine the fade-in can last seconds, through which a player taps on. One
// made on the scene left or on the black is for none (Input::NewView). A question asked meanwhile, such as a failed
// request's, takes its answer at once.
bool PressesWaitForTheScene() {
  return !DialogManager::IsExistInstance() || !DialogManager::GetInstance()->IsExistDialogAll();
}

// A request that fails while the screen changes, such as one that a scene sends ahead as the screen left fades out or
// one of its init behind the black, asks the player once the screen that comes shows whole, over it, and not over a
// screen half faded, or over the black, beneath which the next screen would then fade in: until then its failure
// waits, with neither a resend nor a question. The way back to the title holds none: it leaves every screen that a
// request was for, and the title holds what fails behind its own logo.
class FailuresHeldWhileTheScreenChanges {
 public:
  explicit FailuresHeldWhileTheScreenChanges(bool hold) : held_(hold) {
    if (held_) Network::Message::HoldFailures(true);
  }
  FailuresHeldWhileTheScreenChanges(const FailuresHeldWhileTheScreenChanges&) = delete;
  FailuresHeldWhileTheScreenChanges& operator=(const FailuresHeldWhileTheScreenChanges&) = delete;
  ~FailuresHeldWhileTheScreenChanges() { End(); }
  void End() {
    if (std::exchange(held_, false)) Network::Message::HoldFailures(false);
  }

 private:
  bool held_;
};

}  // namespace

bool SceneChanger::SceneObject::IsLoadSceneEnd() const {
  return IsLoading && Async && Async->progress >= LOAD_END_PROGRESS;
}

Ref<SceneChanger> SceneChanger::Instance() {
  if (!s_instance) {
    s_instance = Node::Create("SceneChangerObject")->Add<SceneChanger>();
    CommonObject::Attach(s_instance->node());
  }
  return s_instance;
}

const std::vector<std::string>& SceneChanger::SCENE_NAME_TBL() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> labels;
    for (int index = 0; index < SCENE_NAME_MAX; ++index) labels.push_back(platform::EnumLabel(SceneName(index)));
    return labels;
  }();
  return names;
}

SceneName SceneChanger::SceneNameIndexOf(std::string_view text) {
  const auto found = std::ranges::find(SCENE_NAME_TBL(), text);
  return found == SCENE_NAME_TBL().end() ? INVALID : SceneName(found - SCENE_NAME_TBL().begin());
}

const std::string& SceneChanger::GetSceneString(SceneName scene) { return SCENE_NAME_TBL().at(IndexOf(scene)); }

void SceneChanger::OnWake() { Initialize(); }

void SceneChanger::Initialize() {
  m_wayOn = INVALID;
  m_prevSceneList.clear();
  m_prevCameFromPrev.clear();
  m_nowCameFromPrev = false;
  KeepSceneInit();
  m_nowScene = SceneName(Scenes::Active());
}

void SceneChanger::SceneReset() {
  for (int index = IndexOf(REMOVE_SCENE_START); index < SCENE_NAME_MAX; ++index) DeleteScene(SceneName(index));
  Initialize();
}

const SceneChanger::SceneObject& SceneChanger::Peek(SceneName scene) const {
  static const SceneObject kEmpty;
  return scene >= APP_ROOT && scene < _TERM ? m_sceneObject[IndexOf(scene)] : kEmpty;
}

SceneChanger::SceneObject& SceneChanger::Slot(SceneName scene) { return m_sceneObject.at(IndexOf(scene)); }

void SceneChanger::SetSceneObject(SceneName scene, const Ref<SceneBase>& controller) {
  SceneObject& slot = Slot(scene);
  if (slot.SceneBase && slot.SceneBase != controller) Debug::BreakOrThrow("SetSceneObject different SceneBase");
  slot.SceneBase = controller;
  if (slot.IsLoadingCancel) controller->SetActive(false);
}

Ref<Node> SceneChanger::GetScene(SceneName scene) const {
  const Ref<SceneBase>& controller = Peek(scene).SceneBase;
  return controller ? controller->node() : nullptr;
}

Ref<SceneBase> SceneChanger::ShownController() const {
  if (m_isSceneChanging) return nullptr;
  const Ref<SceneBase>& controller = Peek(m_nowScene).SceneBase;
  return controller && controller->IsActiveScene() ? controller : nullptr;
}

bool SceneChanger::SceneLoad(SceneName scene) {
  if (!IsLoadable(scene) || IsLoading(scene) || IsLoaded(scene)) return false;
  SceneObject& slot = Slot(scene);
  if (slot.SceneBase) {
    slot.IsLoaded = true;
    return false;
  }
  if (!Scenes::Exists(IndexOf(scene))) {
    platform::LogWarning("the scene " + GetSceneString(scene) + " has no layout");
    return false;
  }
  slot.IsLoading = true;
  StartTask(LoadTask(scene));
  return true;
}

Task SceneChanger::LoadTask(SceneName scene) {
  SceneObject& slot = Slot(scene);
  const auto load = slot.Async = Scenes::Load(IndexOf(scene));
  load->allow_activation = false;
  while (!load->done) {
    if (slot.IsLoadSceneEnd()) load->allow_activation = true;
    co_await platform::NextFrame();
  }
  // The slot has another load, or none, when the scene was deleted the moment it appeared.
  co_await platform::Until([&] { return slot.SceneBase || slot.IsLoadingCancel || slot.Async != load; });
  if (slot.Async != load) co_return;
  slot.IsLoading = false;
  slot.IsLoaded = true;
  if (slot.IsLoadingCancel && !DeleteScene(scene)) {
    slot.Reset();
    Scenes::Unload(IndexOf(scene));
  }
}

bool SceneChanger::IsLoading(SceneName scene) const { return Peek(scene).IsLoading; }

bool SceneChanger::IsLoaded(SceneName scene) const { return Peek(scene).IsLoaded; }

bool SceneChanger::IsLoadingCancel(SceneName scene) const { return Peek(scene).IsLoadingCancel; }

bool SceneChanger::LoadingCancel(SceneName scene) {
  if (!IsLoading(scene)) return false;
  Slot(scene).IsLoadingCancel = true;
  return true;
}

bool SceneChanger::IsActive(SceneName scene) const {
  const Ref<SceneBase>& controller = Peek(scene).SceneBase;
  return controller && controller->IsActiveScene();
}

void SceneChanger::SceneSetActive(SceneName scene, bool active) {
  if (IsLoaded(scene) && Peek(scene).SceneBase) Peek(scene).SceneBase->SetActive(active);
}

bool SceneChanger::SceneChange(SceneName scene, bool is_prev_set) {
  return SceneChange(scene, is_prev_set, Fader::DEFAULT_FADE_TIME, Fader::DEFAULT_FADE_TIME, true);
}

bool SceneChanger::SceneChange(SceneName scene, bool is_prev_set, float fade_out_time, float fade_in_time,
                               bool is_fade) {
  return StartSwitch({scene, is_prev_set, fade_out_time, fade_in_time, is_fade});
}

bool SceneChanger::StartSwitch(const Switch& request) {
  const SceneName scene = request.scene;
  if (m_isSceneChanging || !IsLoadable(scene)) return false;
  if (!GetScene(scene) && !Scenes::Exists(IndexOf(scene))) {
    platform::LogWarning("the scene " + GetSceneString(scene) + " has no layout");
    return false;
  }
  GameCommonManager::SetFrameRateScene(scene);
  if (DataBaseCheck::IsFailed() && scene != TITLE && scene != RETURN_TO_TITLE) return false;
  m_isSceneChanging = true;
  m_nextScene = scene;
  StartTask(SwitchTask(request));
  return true;
}

void SceneChanger::GotoPrevScene() {
  const SceneName previous = PrevSceneName();
  if (previous == INVALID) return;
  const bool came_from_prev = m_prevCameFromPrev.back();
  m_prevSceneList.pop_back();
  m_prevCameFromPrev.pop_back();
  if (!StartSwitch({previous, false, Fader::DEFAULT_FADE_TIME, Fader::DEFAULT_FADE_TIME, true, came_from_prev})) {
    m_prevSceneList.push_back(previous);
    m_prevCameFromPrev.push_back(came_from_prev);
  }
}

bool SceneChanger::ReturnToTitle() {
  HoldActiveScenes();
  if (!m_isSceneChanging) return m_nowScene != TITLE && SceneChange(RETURN_TO_TITLE, true);
  m_isReturnPending = m_nextScene != TITLE && m_nextScene != RETURN_TO_TITLE;
  return m_isReturnPending;
}

SceneName SceneChanger::PrevSceneName() const { return m_prevSceneList.empty() ? INVALID : m_prevSceneList.back(); }

Task SceneChanger::SwitchTask(Switch request) {
  FailuresHeldWhileTheScreenChanges failures_held(request.scene != RETURN_TO_TITLE && request.scene != TITLE);
  // What the player aims at from now on may be gone before his finger comes down.
  platform::Input::NoteSightLeaving(FaderBase::Curtains());
  if (IsLoadable(m_nowScene) && m_nowScene != request.scene)
    ShownBefore().at(IndexOf(m_nowScene)) = PicturesOnTheScreen();
  ForgetTheWayOnNotTaken(request.scene);
  SceneLoad(request.scene);
  if (request.is_fade) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, request.fade_out_time);
  // A scene loaded again takes a while to have its layout in, and under load a screen-wide picture takes longer to
  // make than the fade-out lasts; a parked one sets what the shared layers show, such as the header, only in its init
  // behind the black. What the screen showed as it was last left and that is still held, such as the backdrop that
  // most screens share and the header's emblem, is made at once, at the size that it was drawn at last.
  for (const std::weak_ptr<platform::Texture>& shown : ShownBefore().at(IndexOf(request.scene))) {
    if (const std::shared_ptr<platform::Texture> picture = shown.lock()) picture->MakeReadyAside();
  }
  Guard("beginning a switch", [&] { GameHooks::OnSwitchBegins::Run(request.scene); });
  // What the scene that comes shows is made while the one left fades out, as soon as its layout is in; the pictures
  // that its init will set are held until it has set them. They are named from the frame after the request, once the
  // tap that asked for the scene has set what it reads, such as the kind of match, which the taps set after asking:
  // named at the request, a scene loaded already made the pictures of the match before.
  bool readied = false;
  const std::int64_t asked_in = platform::Time::Frame();
  std::vector<std::shared_ptr<platform::Texture>> to_come;
  const auto ready_its_pictures = [&](bool now) {
    if (readied || !IsLoaded(request.scene) || (!now && platform::Time::Frame() == asked_in)) return;
    readied = true;
    MakeItsPicturesReady(IndexOf(request.scene), GetScene(request.scene));
    if (const Ref<SceneBase> controller = Peek(request.scene).SceneBase) {
      Guard("naming a scene's pictures", [&] { to_come = controller->PicturesItWillShow(); });
    }
    for (const std::shared_ptr<platform::Texture>& picture : to_come) {
      if (picture) picture->MakeReadyAside();
    }
  };
  co_await platform::While([&] {
    ready_its_pictures(false);
    return Fader::Instance()->IsFade();
  });
  // A menu scene that enters itself again keeps its place on the back key's stack, under the windows still open over
  // it: it neither leaves the stack on its way out nor jumps to its top on its way in.
  BackButtonManager::Instance()->mIsAddBackButton =
      request.scene != m_nowScene || BackButtonManager::Instance()->GetActiveObjectCount() == 0;
  ExitActiveScenes();
  platform::Input::HoldPressesWhile(&PressesWaitForTheScene);
  co_await AwaitLoad(request.scene);
  ready_its_pictures(true);

  // A return to the title has cleared the session, without which no other scene can start.
  if (!m_isReturnPending) {
    co_await StartController(request.scene);
    Slot(request.scene).PicturesAhead.clear();
    MakeCurrent(request);
  }
  const bool cut_short = m_isReturnPending;
  // The cup scene fades in by itself.
  if (!cut_short && request.scene != CUP) {
    if (request.is_fade) {
      co_await PicturesMade();
      // A scene that has faded itself in meanwhile, as the title does with its logo, is not turned black again.
      if (Fader::Instance()->GetState() != FaderState::FADE_NONE)
        Fader::Instance()->FadeStart(Fader::Type::FADE_IN, request.fade_in_time);
    }
    // From here on the scene that has come is on the screen, whole once it has faded in.
    platform::Input::NewView(Fader::Instance()->IsFade() ? request.fade_in_time : 0);
    co_await FadeEnd();
  } else if (!cut_short) {
    platform::Input::NewView();
  }

  platform::Input::HoldPressesWhile(nullptr);
  m_isSceneChanging = false;
  if (!cut_short && !m_isReturnPending) ReadyTheWayOn(request.scene);
  if (std::exchange(m_isReturnPending, false)) {
    SceneChange(RETURN_TO_TITLE, true, cut_short ? Fader::FADE_NO_TIME : Fader::DEFAULT_FADE_TIME,
                Fader::DEFAULT_FADE_TIME, true);
  }
  // Once the way back to the title, if any, has taken over the hold.
  failures_held.End();
}

// A controller that throws must not end the switch, or every later one would be refused; hence the guards below.
void SceneChanger::ExitActiveScenes() {
  for (const SceneObject& slot : m_sceneObject) {
    const Ref<SceneBase> controller = slot.SceneBase;
    if (!controller || !controller->IsActiveScene()) continue;
    Guard("leaving a scene", [&] { controller->exit(); });
    if (controller) Guard("parking a scene", [&] { controller->SetActive(false); });
    if (controller) controller->SetEnabled(true);
  }
}

// The session that the scenes read is gone once a return to the title is decided: their controllers step no more,
// while their pictures stay on the screen for the fade. Parking them enables them again for their next visit.
void SceneChanger::HoldActiveScenes() {
  for (size_t index = 0; index < m_sceneObject.size(); ++index) {
    const Ref<SceneBase> controller = m_sceneObject[index].SceneBase;
    if (controller && controller->IsActiveScene() && SceneName(index) != TITLE) controller->SetEnabled(false);
  }
}

void SceneChanger::OnCoverComing() {
  if (std::exchange(m_isCovered, true)) return;
  // The match's team stands out of sight beneath the cover, and its kits leave the card before the screen that
  // covers it builds its own footballers: the frames that drew the team last may be as late as the one before the
  // cover, and would keep them there until the cover had shown for half a second.
  if (TeamManager::IsExistInstance()) platform::Renderer::GiveBackPictures(*TeamManager::GetInstance()->node());
  // Its canvases at their roots, below which every canvas is drawn with them. The root scene's are those of what every
  // screen shares, such as the fader, and of nodes made outside any scene.
  const int scene = IndexOf(m_nowScene);
  for (const std::shared_ptr<Node>& root : std::vector(platform::Lifecycle::Roots())) {
    if (scene <= IndexOf(APP_ROOT) || root->IsDestroyed() || root->scene() != scene) continue;
    for (const Ref<platform::Canvas>& canvas : root->GetAllInChildren<platform::Canvas>(platform::Include::Inactive)) {
      if (!canvas->enabled() || platform::Canvas::RootOf(*canvas->node()) != canvas) continue;
      canvas->SetEnabled(false);
      m_covered.push_back(canvas);
    }
  }
}

void SceneChanger::OnCoverShown() {
  OnCoverComing();
  StartTask(LetGoOfWhatTheCoveredScreenDrew());
}

void SceneChanger::OnCoverGoing() {
  if (m_isCovered) GetReady(m_nowScene);
}

void SceneChanger::OnCoverGone() {
  if (!m_isCovered) return;
  Uncover();
  m_uncoveredAt = platform::Time::RealNow();
  GetReady(m_nowScene);
}

void SceneChanger::Uncover() {
  m_isCovered = false;
  for (const Ref<platform::Component>& canvas : std::exchange(m_covered, {})) {
    if (canvas) canvas->SetEnabled(true);
  }
}

bool SceneChanger::IsUncovered() const {
  constexpr double kLongestWait = 1;
  if (m_isCovered) return false;
  return !platform::Texture::AnyInMaking() || platform::Time::RealNow() - m_uncoveredAt >= kLongestWait;
}

void SceneChanger::GetReady(SceneName scene) {
  if (!IsLoadable(scene)) return;
  SceneLoad(scene);
  if (IsLoading(scene) || IsLoaded(scene)) StartTask(ReadyItsPictures(scene));
}

Task SceneChanger::ReadyItsPictures(SceneName scene, std::optional<int> mode) {
  co_await platform::While([this, scene] { return IsLoading(scene); });
  if (!IsLoaded(scene)) co_return;
  MakeItsPicturesReady(IndexOf(scene), GetScene(scene));
  const Ref<SceneBase> controller = Peek(scene).SceneBase;
  if (!controller) co_return;
  std::vector<std::shared_ptr<platform::Texture>> named;
  // A screen made ahead for a way on names what it will show in the kind of match that the way leads to.
  const GameMode kept = GameStateManager::mGameMode;
  if (mode) GameStateManager::mGameMode = GameMode(*mode);
  Guard("naming a scene's pictures", [&] { named = controller->PicturesItWillShow(); });
  GameStateManager::mGameMode = kept;
  for (const std::shared_ptr<platform::Texture>& picture : named) {
    if (picture) picture->MakeReadyAside();
  }
  Slot(scene).PicturesAhead = std::move(named);
}

void SceneChanger::ReadyTheWayOn(SceneName from) {
  const WayOnTo* way = WayFrom(from);
  if (!way || IsLoading(way->to) || IsLoaded(way->to) || !SceneLoad(way->to)) return;
  m_wayOn = way->to;
  StartTask(ReadyItsPictures(way->to, static_cast<int>(way->mode)));
}

// What was loaded ahead for a way on that the player has not taken holds no memory beyond the screens that lead there.
void SceneChanger::ForgetTheWayOnNotTaken(SceneName taken) {
  if (m_wayOn == INVALID || WayOn(taken) == m_wayOn) return;
  const SceneName way_on = std::exchange(m_wayOn, INVALID);
  if (way_on == taken || way_on == m_nowScene) return;
  if (!LoadingCancel(way_on)) DeleteScene(way_on);
}

Task SceneChanger::AwaitLoad(SceneName scene) {
  // Asking again covers a scene that was cancelled or deleted during the fade.
  while (!m_isReturnPending) {
    SceneLoad(scene);
    if (IsLoaded(scene)) co_return;
    co_await platform::NextFrame();
  }
}

Task SceneChanger::StartController(SceneName scene) {
  const Ref<SceneBase> controller = Peek(scene).SceneBase;
  controller->StartHearingClock();
  Guard("initialising a scene", [&] { controller->init(); });
  // Whatever the scene's kind, the next one is added again.
  BackButtonManager::Instance()->mIsAddBackButton = true;
  Guard("activating a scene", [&] { controller->SetActive(true); });
  Guard("starting a scene", [&] { controller->afterInit(); });
  // A scene that waits for a reply, such as its first list, shows as it stands once that request has failed: the
  // failure asks the player only over a screen that shows whole, and the reply comes once he has answered.
  co_await platform::Until([&] {
    bool ready = true;
    if (controller && !m_isReturnPending) Guard("waiting for a scene", [&] { ready = controller->waitInit(); });
    return ready || Network::Message::OnlyHeldFailuresAwaited();
  });
}

void SceneChanger::MakeCurrent(const Switch& request) {
  if (request.is_prev_set && request.scene != m_nowScene) {
    if (m_prevSceneList.size() >= PREV_SCENE_LIST_NUM) {
      m_prevSceneList.erase(m_prevSceneList.begin());
      m_prevCameFromPrev.erase(m_prevCameFromPrev.begin());
      // The oldest kept leads back to nothing any more.
      m_prevCameFromPrev.front() = false;
    }
    m_prevSceneList.push_back(m_nowScene);
    m_prevCameFromPrev.push_back(m_nowCameFromPrev);
    m_nowCameFromPrev = true;
  } else if (request.scene != m_nowScene) {
    m_nowCameFromPrev = request.back_to_came_from_prev.value_or(false);
  }
  if (request.scene == MATCH) Guard("clearing the top scene", [] { GameHooks::OnMatchSceneComing::Run(); });
  // A screen left under a cover, as on a return to the title from a ceremony, has its canvases for its next visit.
  Uncover();
  const bool unload = IsDeleteScene(request.scene, m_nowScene);
  if (unload) DeleteScene(m_nowScene);
  m_nowScene = request.scene;
  if (!unload) KeepSceneCheck(request.scene);
  Guard("resetting the players", [this] { ResetPositionPlayerObject(); });
  // The scene left is destroyed at the end of this frame, and only then are its pictures no one's.
  platform::World::Post([chance = IsChanceScene(request.scene)] {
    AssetBundleLoader::ForgetUnusedTextures();
    platform::Texture::FreeUnused();
    if (chance) KeepTheFootballersKits();
    platform::Texture::LetGoOfUndrawn(kUndrawnFramesKept);
    if (chance) MakeTheFootballersReady();
    platform::RenderTexture::LetGoOfUnneededSmoothing();
    platform::Memory::ReturnFree();
  });
  StartTask(LetGoOfWhatTheLeftScreenDrew());
}

// The screen left, parked or going, was drawn up to the change, so what its pictures made for drawing, such as its
// backdrop's size and veil, outlasts the change's clean-up: it goes once the screen that came has rested long enough.
Task SceneChanger::LetGoOfWhatTheLeftScreenDrew() {
  for (std::int64_t frame = 0; frame <= kUndrawnFramesKept; ++frame) co_await platform::NextFrame();
  platform::Texture::LetGoOfUndrawn(kUndrawnFramesKept, /*at_change=*/false);
  platform::Memory::ReturnFree();
}

// What the screen under a cover drew up to the frame that hid it goes a few frames later, once no list of those frames
// may still draw it: a ceremony reaches its peak of memory while its eleven are built, within a second of its loading
// sign, which under load is a few frames.
Task SceneChanger::LetGoOfWhatTheCoveredScreenDrew() {
  for (std::int64_t frame = 0; frame <= kCoveredFramesKept; ++frame) co_await platform::NextFrame();
  platform::Texture::LetGoOfUndrawn(kCoveredFramesKept, /*at_change=*/false);
  platform::Memory::ReturnFree();
}

bool SceneChanger::IsDeleteScene(SceneName next, SceneName current) const {
  if (next == current || next == INVALID || current == INVALID) return false;
  if (GameStateManager::mIsClubInformation) {
    if (current == STOCKYARD) return true;
    if (next == FORMATION) return false;
  }
  if (IsAmong(current, DeletePermitScene)) return true;
  if (IsAmong(current, DeleteForbidScene) &&
      (IsAmong(next, DeletePermitNextScene) || IsAmong(next, DeletePermitScene))) {
    return true;
  }
  return m_nowScene == TITLE && (next == TOP || next == SCOUT || next == LOGIN_BONUS);
}

bool SceneChanger::DeleteScene(SceneName scene) {
  const Ref<SceneBase> controller = Peek(scene).SceneBase;
  if (!controller) return false;
  NotePicturesShown(ShownBefore().at(IndexOf(scene)), IndexOf(scene), GetScene(scene));
  // This one overrides DestroyScene, and unloads itself once its set-up has ended.
  const bool unloads_itself = scene == ADVERTISE_2D;
  Guard("deleting a scene", [&] {
    if (!unloads_itself && controller->IsActiveScene()) controller->SetActive(false);
    // A cut-scene may have deleted itself just now.
    if (controller) controller->DestroyScene();
  });
  Slot(scene).Reset();
  if (!unloads_itself) Scenes::Unload(IndexOf(scene));
  return true;
}

void SceneChanger::KeepSceneInit() { m_keepSceneList.clear(); }

void SceneChanger::KeepSceneCheck(SceneName scene) {
  if (IsNotDeleteScene(scene)) return;
  std::erase(m_keepSceneList, scene);
  m_keepSceneList.push_back(scene);
  if (m_keepSceneList.size() <= KEEP_SCENE_LIST_NUM) return;
  const SceneName oldest = m_keepSceneList.front();
  m_keepSceneList.erase(m_keepSceneList.begin());
  DeleteScene(oldest);
}

void SceneChanger::ResetPositionPlayerObject() {
  if (IsAmong(m_nowScene, m_ResetPositionSceneNameTBL)) TeamManager::ReadyForNormalScene();
}
