/*
 * Shows a page in one of three page views inside a sliding dialog, and turns the page's in-app
 * links into changes of scene. CallWebViewDialog prepares the dialog while it is inactive, then
 * Open activates it and OnStart loads the page. OnStep carries the state from In through Normal
 * and Out to None, and hands the result to the opener at the end. Buttons and links all close
 * through SetResult, which starts the slide out.
 */
#include "home/web/web_view_dialog.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "api/network_define.h"
#include "core/common_param.h"
#include "core/game_state_manager.h"
#include "home/menu_common.h"
#include "home/top_scene.h"
#include "platform/base/text.h"
#include "platform/render/screen.h"
#include "platform/scene/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/page_view.h"
#include "platform/ui/text.h"
#include "title/login_bonus_scene.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(WebViewDialog);
REGISTER_DIALOG_KIND(WebView, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace {

// The two flags tell apart the links that share the TOP scene, by what the home is to open there.
struct SchemeInfo {
  std::string_view m_Scheme;
  SceneName m_Scene;
  bool opens_training = false;
  bool opens_achievements = false;
};

// Paths are compared whole, so "guild" does not catch "guild_cup" and the order of the rows does
// not matter.
constexpr SchemeInfo SCHEME[] = {{"career", SceneName::CAREER},
                                 {"cup", SceneName::CUP},
                                 {"guild_cup", SceneName::UNION_CUP_TOP_MENU},
                                 {"guild", SceneName::UNION},
                                 {"daily_training", SceneName::DAILY_TRAINING},
                                 {"training", SceneName::TOP, true, false},
                                 {"achievement", SceneName::TOP, false, true}};

void GoTo(SceneName scene) {
  switch (scene) {
    case SceneName::CAREER:
      return MenuCommon::Instance()->OnButtonClickGame(MenuCommon::SUBMENU_GAME_PANELS::CAREER);
    case SceneName::CUP:
      return MenuCommon::Instance()->OnButtonClickGame(MenuCommon::SUBMENU_GAME_PANELS::CUP);
    case SceneName::DAILY_TRAINING:
      return MenuCommon::Instance()->OnButtonClickTraining(MenuCommon::SUBMENU_TRAINING_PANELS::DAILY);
    case SceneName::UNION_CUP_TOP_MENU:
      UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
      return UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
    // UNION and TOP have no menu handler above and change scene directly.
    default:
      SceneChanger::Instance()->SceneChange(scene, true);
  }
}

void Follow(const SchemeInfo& link) {
  const SceneName now = SceneChanger::Instance()->GetNowScene();
  // The title shows the news before the log-in, when there is no club to go anywhere with: the title starts the game
  // as its Start button does, and the log-in's sequence follows the link.
  if (now == SceneName::TITLE) {
    LoginBonusScene::mLinkFromTitle = {link.m_Scene, link.opens_training, link.opens_achievements};
    return;
  }
  if (now == SceneName::LOGIN_BONUS) {
    const Ref<Node> scene = SceneChanger::Instance()->GetScene(now);
    // Only the scene is handed over here; the flags are set below, as they are for the other
    // scenes.
    if (scene) scene->Get<LoginBonusScene>()->SetSceneNameFromWebview(link.m_Scene);
  } else if (now != link.m_Scene) {
    GoTo(link.m_Scene);
  }
  // Kept for the home screen, which may not be loaded yet: a link in the log-in's news is followed from the bonus.
  if (link.opens_training) TopScene::mTraningOpen = true;
  if (link.opens_achievements) TopScene::mAchievementOpen = true;
}

}  // namespace

Ref<Node> DialogManager::CallWebViewDialog(WebViewDialog::ButtonType buttonType, const std::string& title,
                                           const std::string& btn_text, const std::string& url, bool isSecretary,
                                           bool is_news, Dialog::Callback callback) {
  // With no address there is no dialog: the caller gets null and `callback` is never called.
  if (url.empty()) return nullptr;
  const auto dialog = CreateDialog<WebViewDialog>(CallType::WebView, "Common/GUI/WebViewDialog");
  // SetParam must come before Open, which activates the dialog; after that SetParam would throw.
  dialog->SetParam(title, btn_text, buttonType, isSecretary, is_news);
  dialog->Open(url);
  return StartDialog(CallType::WebView, dialog, std::move(callback));
}

void WebViewDialog::RequireInactive() const {
  if (node()->active()) throw std::runtime_error("WebViewDialog must be inactive until Open()-ed");
}

void WebViewDialog::SetParam(const std::string& title, const std::string& btn_text, ButtonType buttonType,
                             bool isSecretary, bool is_news) {
  RequireInactive();
  eTitleText->SetText(title);
  eBtnText->SetText(btn_text);
  SetButtonType(buttonType);
  // News wins over the secretary when both are asked for, and the secretary is then hidden as
  // well.
  mWebView = is_news ? e_NewsWebView : isSecretary ? eSecretaryWebView : eWebView;
  for (const auto& view : {eWebView, eSecretaryWebView, e_NewsWebView}) {
    view->node()->SetActive(view == mWebView);
    view->SetShownTitle(is_news ? std::string() : title);
  }
  e_TitlePouup->SetActive(!is_news);
  eSecretary->SetActive(mWebView == eSecretaryWebView);
}

void WebViewDialog::Open(const std::string& url) {
  RequireInactive();
  // Stored before the node goes active, because OnStart loads the page from it.
  mUrl = url;
  node()->SetActive(true);
}

void WebViewDialog::SetButtonType(ButtonType type) {
  mButtonType = type;
  UpdateButtonType();
}

void WebViewDialog::UpdateButtonType() {
  // SystemNotSet shows neither button, and the back key then does nothing either, as OnStep lets
  // it act only while the close button is active.
  eButtonClose->SetActive(mButtonType == ButtonType::Close || mButtonType == ButtonType::UpClose);
  eButtonUp->SetActive(mButtonType == ButtonType::UpClose);
}

void WebViewDialog::OnStart() {
  Dialog::OnStart();
  node()->name = "WebViewDialog";
  m_AnimCtrl = Get<AnimationControler>();
  // A dialog told to close before its start stays in Out: it loads no page and does not go back to
  // In.
  if (state == Status::Out) return;
  // Cleared before In is entered, so that OnStep waits for this slide and not for an earlier end.
  m_AnimCtrl->m_IsFinish = false;
  state = Status::In;
  PlaceWebView();
  if (mWebView) mWebView->Load(mUrl);
}

platform::PageView::Margins WebViewDialog::ScreenMargins(Vec2 screen, Vec2 frame, Vec2 low, Vec2 high) {
  // The smaller ratio keeps the whole layout on the screen, and `around` is what remains beside
  // it. On 3000 x 1500 pixels s is 2, so a 1334 x 750 frame leaves 166 pixels on either side and
  // none above or below. With low (100, 50) and high (-100, -50) the margins are 366 left and
  // right, 100 top and bottom.
  const float s = std::min(screen.x / CommonParam::GAME_SCREEN_WIDTH, screen.y / CommonParam::GAME_SCREEN_HEIGHT);
  const Vec2 around = (screen - s * frame) / 2.0f;
  return {.left = platform::ToInt(around.x + s * low.x),
          .top = platform::ToInt(around.y - s * high.y),
          .right = platform::ToInt(around.x - s * high.x),
          .bottom = platform::ToInt(around.y + s * low.y)};
}

// The page's corners are read from its place in the layout, which the dialog's slide moves, so the margins follow
// the slide and stay once it rests.
void WebViewDialog::PlaceWebView() {
  const Ref<platform::Canvas> canvas = platform::Canvas::RootOf(*node());
  if (!mWebView || !canvas) return;
  // The rectangles are in screen pixels; dividing by the canvas scale gives the layout units that
  // ScreenMargins takes.
  const float s = canvas->ScaleFactor();
  const platform::Rect frame = platform::ScreenRect(*node()), page = platform::ScreenRect(*mWebView->node());
  mWebView->SetScreenMargins(ScreenMargins(platform::Screen::Size(), node()->size(), (page.min() - frame.min()) / s,
                                           (page.max() - frame.max()) / s));
}

void WebViewDialog::OnStep() {
  // No state advances while the page's node is inactive, so a dialog hidden by Close does not
  // report a result.
  if (!IsOpen()) return;
  PlaceWebView();
  if (state == Status::In && m_AnimCtrl->m_IsFinish) {
    state = Status::Normal;
  } else if (state == Status::Normal) {
    // The back key is heard only at rest, not during either slide.
    OnBackKey([this] {
      if (eButtonClose->active()) OnButtonClickClose();
    });
  } else if (state == Status::Out && m_AnimCtrl->m_IsFinish) {
    // Leaving Out before Finish makes sure that a later step does not finish the dialog again.
    state = Status::None;
    if (mWebView) mWebView->SetEnabled(false);
    Finish(static_cast<int>(mResult));
  }
}

void WebViewDialog::SetResult(Result result) {
  // The first result stands: a second press during the slide out changes nothing.
  if (state == Status::Out) return;
  // The slide in left this true; uncleared, the next step would take the slide out as done. The
  // controller is fetched here because m_AnimCtrl is filled only in OnStart, and a close may come
  // before it.
  Get<AnimationControler>()->m_IsFinish = false;
  state = Status::Out;
  mResult = result;
  // The page goes with its window as it slides out, and is let go only when the window has gone; a link tapped on it
  // meanwhile leads nowhere.
  Get<platform::Animator>()->SetTrigger("Out");
}

bool WebViewDialog::IsOpen() const { return mWebView && mWebView->node()->IsActiveInTree(); }

// Hides the dialog at once, with no slide and no result; `visibility` only says whether the page
// view stays enabled.
void WebViewDialog::Close(bool visibility) {
  node()->SetActive(false);
  if (mWebView) mWebView->SetEnabled(visibility);
}

// CloseSceneChange comes from links and has no button, so asking for it throws.
Ref<Node> WebViewDialog::GetButton(Result result) const {
  if (result == Result::Up) return eButtonUp;
  if (result == Result::Close) return eButtonClose;
  throw std::runtime_error("wrong button idnt=" + platform::EnumName(result));
}

void WebViewDialog::OnButtonClickClose() {
  Sound::PlayCancelSE();
  SetResult(Result::Close);
}

void WebViewDialog::OnButtonClickUp() {
  Sound::PlayDecideSE();
  SetResult(Result::Up);
}

void WebViewDialog::CloseSceneChangeFromScheme() {
  Sound::PlayDecideSE();
  SetResult(Result::CloseSceneChange);
}

// Searches the same table as TriggerOpenURL, so both agree on which links lead somewhere. `path`
// comes without the scheme prefix.
bool WebViewDialog::FollowsLink(std::string_view path) {
  return std::ranges::find(SCHEME, path, &SchemeInfo::m_Scheme) != std::end(SCHEME);
}

void WebViewDialog::TriggerOpenURL(const std::string& host) {
  // Cutting the scheme and "://" leaves the bare path, such as "cup", to look up.
  const std::string path = platform::Replace(host, GetStringValue(Network::APP_URL_SCHEME::ORVELL) + "://", "");
  const auto link = std::ranges::find(SCHEME, path, &SchemeInfo::m_Scheme);
  if (state == Status::Out) return;
  if (link != std::end(SCHEME)) {
    // Elsewhere than in the game or on the title the link is not followed, yet the dialog still
    // closes with CloseSceneChange.
    if (GameStateManager::IsInGame() || SceneChanger::Instance()->GetNowScene() == SceneName::TITLE) Follow(*link);
    CloseSceneChangeFromScheme();
  }
  // Reached for an unknown link too, which leaves the dialog open.
  if (const Ref<TopScene> top = TopScene::Instance()) top->ResetSecretaryArrow();
}
