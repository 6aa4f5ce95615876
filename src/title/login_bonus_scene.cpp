#include "title/login_bonus_scene.h"

#include <algorithm>
#include <utility>

#include "api/login_bonus_records.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "home/menu_common.h"
#include "home/top_scene.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "platform/ui/input.h"
#include "title/login_bonus_notices.h"
#include "title/login_bonus_window.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(LoginBonusScene);

namespace {

using BONUS = Login::LoginBonusWindow::BONUS;

void Fade(Fader::Type type) {
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(type, Fader::DEFAULT_FADE_TIME);
}

// The bonus that the login bonus window shows in a step of its own.
BONUS KindOf(LoginBonusScene::STATE state) {
  using enum LoginBonusScene::STATE;
  return state == LOGIN_COMEBACK ? BONUS::COMEBACK : state == LOGIN_CONTINUES ? BONUS::CONTINUES : BONUS::NORMAL;
}

}  // namespace

bool LoginBonusScene::IsTodayFirstPlay() const { return mLoginBonusAll && mLoginBonusAll->mTodayFirstPlay; }

void LoginBonusScene::OnWake() { RegisterScene(SceneName::LOGIN_BONUS); }

void LoginBonusScene::SetActive(bool active) {
  SceneBase::SetActive(active);
  HideWindows();
  if (std::exchange(m_left, false)) ClearWindows();
  if (active) return BeginVisit();
  if (std::exchange(m_actived, false)) BackButtonManager::Instance()->DeleteList(node());
}

void LoginBonusScene::BeginVisit() {
  m_fade = false;
  m_bonusId = m_specialBonusId = 0;
  m_nextSceneFromWebview.reset();
  m_newsReadAtTitle = std::exchange(mStartFollowsNews, false);
  if (const auto link = std::exchange(mLinkFromTitle, std::nullopt)) {
    m_nextSceneFromWebview = link->scene;
    m_newsReadAtTitle = true;
    if (link->opens_training) TopScene::mTraningOpen = true;
    if (link->opens_achievements) TopScene::mAchievementOpen = true;
  }
  m_internalState = INTERNAL_STATE::INIT;
  m_nowState = STATE::IDLE;
  m_nowState = m_nextState = m_prevState = ChooseStep();
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();
  if (MenuCommon::Instance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  BackButtonManager::Instance()->AddList(node());
  m_actived = true;
  // The first window appears under the scene change's own fade.
  if (m_nowState != STATE::TERM) InitStep();
}

std::vector<std::shared_ptr<platform::Texture>> LoginBonusScene::PicturesItWillShow() {
  // The first step, as BeginVisit takes it: the title's news, or a link of it, has had its page read.
  const bool news_read = mStartFollowsNews || mLinkFromTitle.has_value();
  Step first = NextStep(STATE::IDLE, 0, 0, news_read);
  // With no campaign due the campaigns' step passes on at once (PassOn), and the next step's window is the first.
  if (first.state == STATE::CAMPAIGN && !eCampaignWindow->IsDue())
    first = NextStep(first.state, first.bonus_id, first.special_bonus_id, news_read);
  std::vector<std::shared_ptr<platform::Texture>> pictures;
  if (first.state == STATE::LOGIN_COMEBACK || first.state == STATE::LOGIN_CONTINUES ||
      first.state == STATE::LOGIN_NORMAL) {
    pictures = eLoginBonusWindow->PicturesItWillShow(KindOf(first.state), first.bonus_id);
  }
  if (first.state == STATE::CAMPAIGN) pictures = {eCampaignWindow->NextPicture()};
  if (first.state == STATE::TODAY_CUP) pictures = {Login::CupWindow::TitlePicture(Login::CupWindow::Held())};
  std::erase(pictures, nullptr);
  return pictures;
}

std::shared_ptr<platform::Texture> LoginBonusScene::LoadLanguageTexture(const std::string& name) {
  const std::string bundle = AssetBundleData::GetLoginBonusAssetFileName(AssetBundleData::LOGIN_BONUS::LANGUAGE);
  if (!AssetBundleLoader::mInstance() || !AssetBundleLoader::IsExistFile(bundle)) return nullptr;
  return DataBase::LoadPicture(bundle, name);
}

bool LoginBonusScene::IsTodayCup() const { return eCupWindow && Login::CupWindow::IsNotice(); }

bool LoginBonusScene::IsTouched() {
  return platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Began;
}

void LoginBonusScene::OnStep() {
  if (!m_actived || (Fader::IsInstance() && Fader::Instance()->IsFade())) return;
  if (m_nowState != m_nextState && m_internalState == INTERNAL_STATE::TERM) {
    LeaveStep(m_nowState);
    m_prevState = std::exchange(m_nowState, m_nextState);
    m_internalState = INTERNAL_STATE::INIT;
  }
  if (m_internalState == INTERNAL_STATE::INIT) return m_nowState == STATE::TERM ? Leave() : InitStep();
  if (m_internalState == INTERNAL_STATE::MAIN && m_nowState != STATE::TERM) MainStep();
}

LoginBonusScene::STATE LoginBonusScene::ChooseStep() {
  const Step next = NextStep(m_nowState, m_bonusId, m_specialBonusId, m_newsReadAtTitle);
  if (next.state == STATE::CAMPAIGN && m_nowState <= STATE::LOGIN_SPECIAL) SaveDataManager::RemoveCampaignOutOfPeriod();
  m_bonusId = next.bonus_id;
  m_specialBonusId = next.special_bonus_id;
  return next.state;
}

LoginBonusScene::Step LoginBonusScene::NextStep(STATE now, int bonus_id, int special_bonus_id, bool news_read) const {
  const LoginBonusAll* all = mLoginBonusAll.get();
  const auto& streaks = all && all->mContinue ? all->mContinue->login_continues : std::vector<LoginBonusContinue>{};
  const auto& specials = all && all->mSpecial ? all->mSpecial->login_specials : std::vector<LoginBonusSpecial>{};
  const auto has_days = [&](int index) {
    return index < std::ssize(specials) && !specials[index].login_items_all_days.empty();
  };
  const bool window = static_cast<bool>(eLoginBonusWindow);
  if (now == STATE::IDLE && window && all && all->mComeback && !all->mComeback->login_comeback_items.empty()) {
    return {STATE::LOGIN_COMEBACK, 0, special_bonus_id};
  }
  if (now <= STATE::LOGIN_COMEBACK && window && !streaks.empty()) {
    return {STATE::LOGIN_CONTINUES, 0, special_bonus_id};
  }
  if (now == STATE::LOGIN_CONTINUES && window && bonus_id + 1 < std::ssize(streaks)) {
    return {STATE::LOGIN_CONTINUES, bonus_id + 1, special_bonus_id};
  }
  if (now < STATE::LOGIN_NORMAL && window && all && all->mNormal)
    return {STATE::LOGIN_NORMAL, bonus_id, special_bonus_id};
  if (now <= STATE::LOGIN_NORMAL && window && has_days(0)) {
    return {STATE::LOGIN_SPECIAL, bonus_id, 0};
  }
  if (now == STATE::LOGIN_SPECIAL && window && has_days(special_bonus_id + 1)) {
    return {STATE::LOGIN_SPECIAL, bonus_id, special_bonus_id + 1};
  }
  if (now <= STATE::LOGIN_SPECIAL && eCampaignWindow) return {STATE::CAMPAIGN, 0, special_bonus_id};
  if (now == STATE::CAMPAIGN && eCampaignWindow && eCampaignWindow->IsDue()) {
    return {STATE::CAMPAIGN, bonus_id, special_bonus_id};
  }
  if (now < STATE::NEWS && eNewsWindow && !news_read) return {STATE::NEWS, 0, special_bonus_id};
  if (now <= STATE::NEWS && IsTodayCup() && !SaveDataManager::Data()->m_LoginCupNotice) {
    return {STATE::TODAY_CUP, 0, special_bonus_id};
  }
  return {STATE::TERM, bonus_id, special_bonus_id};
}

void LoginBonusScene::FadeIn() {
  if (std::exchange(m_fade, true)) Fade(Fader::Type::FADE_IN);
}

void LoginBonusScene::InitStep() {
  m_internalState = INTERNAL_STATE::MAIN;
  // Each window is tapped away anywhere: a tap made on the black before it, or as it comes, was for the one before.
  // The campaign of login days and the news are dialogs, which come so by themselves.
  using enum STATE;
  if (m_nowState == LOGIN_COMEBACK || m_nowState == LOGIN_CONTINUES || m_nowState == LOGIN_NORMAL ||
      m_nowState == CAMPAIGN || m_nowState == TODAY_CUP) {
    platform::Input::CameInFront({node()}, platform::Input::kSettling, true);
  }
  switch (m_nowState) {
    case STATE::LOGIN_COMEBACK:
    case STATE::LOGIN_CONTINUES:
    case STATE::LOGIN_NORMAL:
      return ShowBonus();
    case STATE::LOGIN_SPECIAL: {
      HideWindows();
      FadeIn();
      const auto& specials = mLoginBonusAll->mSpecial->login_specials;
      if (m_specialBonusId < std::ssize(specials) && !DialogManager::mInstance()->IsExistSpecialBonusDialog()) {
        DialogManager::mInstance()->CallSpecialBonusDialog(specials[m_specialBonusId], nullptr);
      }
      return;
    }
    case STATE::CAMPAIGN:
      HideWindows();
      eCampaignWindow->node()->SetActive(true);
      if (eCampaignWindow->Init()) return FadeIn();
      eCampaignWindow->node()->SetActive(false);
      return PassOn();
    case STATE::NEWS:
      HideWindows();
      eNewsWindow->OpenNews();
      eNewsWindow->node()->SetActive(true);
      return FadeIn();
    case STATE::TODAY_CUP:
      HideWindows();
      eCupWindow->Init();
      eCupWindow->node()->SetActive(true);
      if (eImageBlack) eImageBlack->SetActive(false);
      return FadeIn();
    default:
      return;
  }
}

// A step with nothing to show hands over to the next in the same frame, so that the window that shows comes under the
// fade that was to bring this one: the scene change's own as the visit begins. Waiting a frame let that fade begin over
// the bare backdrop, and the news opened over it once it had ended, beneath the log-in's error that the player was
// answering.
void LoginBonusScene::PassOn() {
  m_nextState = ChooseStep();
  m_internalState = INTERNAL_STATE::TERM;
  // The visit's end leaves the scene, which waits for the change into it to end.
  if (m_nextState == STATE::TERM) return;
  LeaveStep(m_nowState);
  m_prevState = std::exchange(m_nowState, m_nextState);
  m_internalState = INTERNAL_STATE::INIT;
  InitStep();
}

void LoginBonusScene::MainStep() {
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  switch (m_nowState) {
    case STATE::LOGIN_COMEBACK:
    case STATE::LOGIN_CONTINUES:
    case STATE::LOGIN_NORMAL:
      if (eLoginBonusWindow->IsClickAreaSecretary()) return FinishBonus();
      return BackButtonManager::Instance()->BackButtonProc(node(), [this] { FinishBonus(); });
    case STATE::LOGIN_SPECIAL:
    case STATE::NEWS:
      if (dialogs->IsExistSpecialBonusDialog() || dialogs->IsExistWebViewDialog()) return;
      return FinishBonus();
    case STATE::CAMPAIGN:
    case STATE::TODAY_CUP:
      if (IsTouched()) return FinishBonus();
      return BackButtonManager::Instance()->BackButtonProc(node(), [this] { FinishBonus(); });
    default:
      return;
  }
}

void LoginBonusScene::LeaveStep(STATE state) {
  if (state == STATE::CAMPAIGN) {
    SaveDataManager::Data()->m_CampaignAssetUpdate = false;
    SaveDataManager::Save();
  }
}

void LoginBonusScene::ShowBonus() {
  const BONUS kind = KindOf(m_nowState);
  HideWindows();
  eLoginBonusWindow->node()->SetActive(true);
  eLoginBonusWindow->InitBonus(kind, m_bonusId, false);
  eLoginBonusWindow->ClearClickAreaSecretary();
  if (kind != BONUS::CONTINUES || m_prevState != STATE::LOGIN_CONTINUES) FadeIn();
  if (kind == BONUS::NORMAL) {
    std::ranges::fill(SaveDataManager::Data()->m_FooterMenu, 0);
    SaveDataManager::Save();
  }
}

void LoginBonusScene::FinishBonus() {
  m_nextState = ChooseStep();
  if (m_nextState == m_nowState) {
    // One streak bonus or campaign replaces the other without a fade; another special follows a fade-out.
    if (m_nowState == STATE::LOGIN_CONTINUES) eLoginBonusWindow->ScreenOff(BONUS::CONTINUES);
    if (m_nowState == STATE::LOGIN_SPECIAL && m_fade) Fade(Fader::Type::FADE_OUT);
    m_prevState = m_nowState;
    m_internalState = INTERNAL_STATE::INIT;
    return;
  }
  m_internalState = INTERNAL_STATE::TERM;
  if (m_nextState != STATE::TERM && m_fade) Fade(Fader::Type::FADE_OUT);
  // The campaign's screen-wide picture is made while the window before fades out, and not behind the black after it.
  if (m_nextState == STATE::CAMPAIGN && eCampaignWindow) eCampaignWindow->MakeNextPictureReady();
}

// The last window, such as the cup's notice, stays while the scene change fades it out, as that fade-out stands for the
// step's own, and goes with the others, the black cover coming in its place, once the black hides it as the scene is
// left: hidden at once, it left the bare black for as long as the fade-out, which then faded nothing, and the player
// saw a third of a second of black after his tap.
void LoginBonusScene::Leave() {
  m_left = true;
  mLoginBonusAll = nullptr;
  m_internalState = INTERNAL_STATE::MAIN;

  const SceneName next = m_nextSceneFromWebview.value_or(SceneName::TOP);
  if (next == SceneName::UNION_CUP_TOP_MENU) {
    UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
    return UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  }
  if (next == SceneName::CUP) GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  // Refused while the change into this scene is still ending: try again in the next frame.
  if (!SceneChanger::Instance()->SceneChange(next, true)) m_internalState = INTERNAL_STATE::INIT;
}

void LoginBonusScene::ClearWindows() {
  if (eLoginBonusWindow) eLoginBonusWindow->Clear();
  if (eCampaignWindow) eCampaignWindow->Clear();
  if (eCupWindow) eCupWindow->Clear();
  if (eImageBlack) eImageBlack->SetActive(true);
}

void LoginBonusScene::HideWindows() {
  if (eLoginBonusWindow && eLoginBonusWindow->node()->active()) {
    eLoginBonusWindow->Exit();
    eLoginBonusWindow->node()->SetActive(false);
  }
  if (eCupWindow && eCupWindow->node()->active()) {
    eCupWindow->Exit();
    eCupWindow->node()->SetActive(false);
  }
  for (const Ref<Node>& window :
       {eCampaignWindow ? eCampaignWindow->node() : Ref<Node>(), eNewsWindow ? eNewsWindow->node() : Ref<Node>(),
        eEventWindow ? eEventWindow->node() : Ref<Node>()}) {
    if (window) window->SetActive(false);
  }
}

ANSWER(GameHooks::HeldLoginBonus, std::shared_ptr<LoginBonusAll>) { return LoginBonusScene::mLoginBonusAll; }
ANSWER(GameHooks::HasLoginBonusContents, bool) { return LoginBonusScene::IsContents(); }
HOOK(GameHooks::OnHoldLoginBonus, const std::shared_ptr<LoginBonusAll>& bonus) {
  LoginBonusScene::mLoginBonusAll = bonus;
}
HOOK(GameHooks::OnShowLoginBonus, const std::shared_ptr<LoginBonusAll>& bonus, const CurrentCupList& cups) {
  LoginBonusScene::mLoginBonusAll = bonus;
  LoginBonusScene::mEntryCups = cups;
  LoginBonusScene::mStartFollowsNews = std::exchange(LoginBonusScene::mNewsReadAtTitle, false);
}
