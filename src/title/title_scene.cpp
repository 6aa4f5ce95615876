// The title's life cycle, and the states that lead up to its idle screen.
#include "title/title_scene.h"

#include <utility>

#include "api/message.h"
#include "api/network_define.h"
#include "avatar/avatar_generator.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/start_game_info.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/language.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/text_data.h"
#include "model/team_manager.h"
#include "platform/app.h"
#include "platform/base/files.h"
#include "platform/base/start_times.h"
#include "platform/render/compositor.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "services/kelo_flurry_manager.h"
#include "services/tracking_manager.h"
#include "services/web_contact_manager.h"
#include "shop/in_app_purchase_manager.h"
#include "title/agreement_window.h"
#include "title/device_change_view.h"
#include "title/login_bonus_scene.h"
#include "title/nationality_window.h"
#include "title/refund_window.h"
#include "title/sns_select.h"
#include "title/title_dialogs.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/custom_text.h"
#include "ui/controls/localize.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

REGISTER_COMPONENT(TitleScene);

namespace {

constexpr int kFramesOfLoadingAfterRegistration = 15;

bool HasChosenLanguage() { return SaveDataManager::Data()->m_LanguageID() != DataBase::Language::Kind; }

void CloseLoadingImage(bool fade) {
  if (NowLoadingImage::IsShown()) NowLoadingImage::Instance()->Disable(fade);
}

}  // namespace

void TitleScene::OnWake() {
  KeloFlurryManager::Create();
  InAppPurchaseManager::GetInstance();
  m_startGameData = std::make_shared<StartGameInfo>();
  for (const Ref<Node>& part : {e_Title, e_CanvasObj, e_CanvasObjFirstTime, e_LogoObjAllData, e_LogoObjORVELL,
                                e_LoginDeviceChangeView->node(), e_Language}) {
    part->SetActive(false);
  }
  HideWindows();
  e_LoginDeviceChangeViewObject->SetActive(true);
  SetDefaultTitleBg();
  RegisterScene(SceneName::TITLE);
}

void TitleScene::OnStart() { TrackingServices::TrackingManager::sInstance()->Init(); }

void TitleScene::init() {
  PlayerAvatar::AvatarGenerator::Instance()->GenerateEnable(false);
  if (IsOpeningEnd) return ResumeAfterRegistration();
  if (GameStateManager::mIsExistInstance()) TakeOverFromSession();
  // The logo covers the screen from its first frame, and the loading background would only keep that frame waiting for
  // its picture.
  if (m_state == State::LOGO_HV) e_Initialize->SetActive(false);
  if (m_isReset && (m_state == State::CHANGE_LANGUAGE || m_state == State::TITLE || m_state == State::AFTER_NEWS_BTN))
    CleanUpAfterSession();
  e_DivisionObj->SetActive(!GameStateManager::DISABLE_DIVISION_FLG);
}

void TitleScene::ResumeAfterRegistration() {
  const Ref<AsyncAssetBundleDownload> download = AsyncAssetBundleDownload::GetInstance();
  m_startAfterState = StartAfterState::ASSET_DOWNLOADING;
  download->SetTutorialStateAll();
  if (download->IsDownloadFailNow()) download->ErrorMessageDialog();
  ShowLoadingImage();
  m_step = AssetDownloadStep::START;
  m_assetWaitFrame = kFramesOfLoadingAfterRegistration;
}

// A title that is made anew after a session skips the logo: the save file, the sounds and the tables are there.
void TitleScene::TakeOverFromSession() {
  const Ref<GameStateManager> game = GameStateManager::GetInstance();
  if (game->mIsBackToTitle || game->mIsChangeRegion) {
    m_isGetUrlRedirect = true;
    m_animCon = e_AnimCon;
    MarkLoadersFinished();
  }
  if (std::exchange(game->mIsBackToTitle, false)) {
    ResetState(std::exchange(game->mIsMaintenance, false) ? State::AFTER_NEWS_BTN : State::TITLE, game->m_IsCashDelete);
  } else if (std::exchange(game->mIsChangeRegion, false)) {
    ResetState(State::CHANGE_LANGUAGE, true);
  }
  SetTitleBg();
}

void TitleScene::CleanUpAfterSession() {
  const Ref<GameStateManager> game = GameStateManager::GetInstance();
  SceneChanger::Instance()->SceneReset();
  if (!game->mTitleScene) game->mTitleScene = node();
  if (MenuCommon::IsInstance()) {
    MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
    MenuCommon::Instance()->SetCurrentFooterMenu(MenuCommon::FOOTER_MENUS::TOP);
  }
  m_isReset = false;
  m_isDelete = std::exchange(game->m_IsCashDelete, false);
  if (TeamManager::IsExistInstance()) TeamManager::DestroyManager();

  if (!m_isDelete) {
    SetTitleBg();
  } else {
    AssetBundleLoader::UnLoadCurrentAssetBundle();
    if (m_state == State::CHANGE_LANGUAGE) {
      MenuCommon::InstanceClear();
      ForgetTablesInMemory();
    } else if (m_state == State::TITLE) {
      platform::DeleteFilesByExtension(Utility::GetCachePath(), AssetBundleLoader::EXTENSION_SAVE);
    }
  }
  Sound::Play(Sound::BGM::ID_000, true);
}

void TitleScene::SetActive(bool active) {
  SceneBase::SetActive(active);
  if (!active && std::exchange(s_isLoadingDisable, false)) CloseLoadingImage(true);
  if (std::exchange(m_isActive, active) == active) return;
  if (active) {
    BackButtonManager::Instance()->AddList(node(), false);
  } else {
    BackButtonManager::Instance()->DeleteList(node());
  }
}

void TitleScene::exit() {
  SceneBase::exit();
  CloseLoadingImage(false);
  PlayerAvatar::AvatarGenerator::Instance()->GenerateEnable(true);
}

void TitleScene::terminate() {
  if (m_isBehindLogo) LiftLogo();
  SceneBase::terminate();
  GameStateManager::GetInstance()->mTitleScene = nullptr;
}

void TitleScene::ResetState(State state, bool isDelete) {
  m_startGameData = std::make_shared<StartGameInfo>();
  m_hasMasterVersion = m_isSetupMaster = m_isSetupRegions = false;
  m_isPushStartButton = m_isMaintenance = m_isStartGameCenterLogin = false;
  GameStateManager::GetInstance()->m_IsCashDelete = m_isDelete = isDelete;
  m_isReset = true;
  // The title is set up again: the news that it shows again, or leaves out, is the one that the log-in follows.
  LoginBonusScene::mNewsReadAtTitle = false;
  // A start that an error ended, a maintenance or a failed request, leaves its delivery for the next start.
  m_heldPurchases.Stop();
  ClearSubStates();

  // A Start kept while the title got ready waits through its check for new data (and the news's requests, which
  // follow the check's end), but not through a failure or a new way back to the title.
  if (state != State::MST_DOWNLOAD) m_isStartAsked = false;
  switch (state) {
    case State::CHANGE_LANGUAGE:
      m_changeLanguageState = ChangeLanguageState::INIT;
      m_loadingState = LoadingState::INIT;
      m_loadingSoundProc = LoadingSoundProc::EXIT;
      m_loadingBootProc = LoadingBootProc::INIT;
      m_loadingMasterProc = LoadingMasterProc::INIT;
      e_Initialize->SetActive(true);
      e_Title->SetActive(false);
      break;
    case State::MST_DOWNLOAD:
    case State::AFTER_NEWS_BTN:
      if (state == State::MST_DOWNLOAD) m_startAfterState = StartAfterState::CHANGE_DOWNLOAD_MODE;
      if (state == State::AFTER_NEWS_BTN) m_newsAfterState = NewsAfterState::GET_URL_REDIRECT;
      m_newUrl.clear();
      m_isMaintenance = true;
      ShowTitleScreen();
      break;
    case State::TITLE:
    case State::AFTER_RE_DOWNLOAD_BTN:
      MarkLoadersFinished();
      ShowTitleScreen();
      break;
    default:
      return;
  }
  m_state = state;
  m_step = AssetDownloadStep::START;
}

void TitleScene::initTitleStatus() { ResetState(State::TITLE, false); }

// A failure can end the start-up chain at any step, so this takes down whatever a step may have put up.
void TitleScene::ShowTitleScreen() {
  IsOpeningEnd = false;
  if (m_isActive) {
    CloseLoadingImage(false);
    GameStateManager::GetInstance()->SetLoadingCircle(false);
  }
  HideWindows();
  e_Initialize->SetActive(false);
  e_Title->SetActive(true);
  ShowCanvas();
}

void TitleScene::ShowCanvas() {
  e_CanvasObj->SetActive(!m_isFirstTime);
  e_CanvasObjFirstTime->SetActive(m_isFirstTime);
}

void TitleScene::HideWindows() {
  for (const Ref<Node>& window : {e_Nationality->node(), e_AgreementWindow->node(), e_RefundWindow->node()})
    window->SetActive(false);
}

void TitleScene::ClearSubStates() {
  m_startAfterState = StartAfterState::NOTHING;
  m_newsAfterState = NewsAfterState::NOTHING;
  m_deviceAfterState = DeviceAfterState::NOTHING;
  m_divisionAfterState = DivisionAfterState::NOTHING;
}

void TitleScene::ReturnToTitleScreen() {
  m_state = State::TITLE;
  m_isStartAsked = false;
  ClearSubStates();
}

bool TitleScene::IsChainRunningAlone() const {
  switch (m_state) {
    case State::LOADING:
    case State::MST_DOWNLOAD:
    case State::AFTER_START_BTN:
    case State::AFTER_NEWS_BTN:
      break;
    default:
      return false;
  }
  if (DialogManager::mInstance()->IsExistDialogAll()) return false;
  return !e_Nationality->node()->active() && !e_AgreementWindow->node()->active() && !e_RefundWindow->node()->active();
}

void TitleScene::OnStep() {
  if (!TrackingServices::TrackingManager::sInstance()->IsInited()) return;
  // Its steps wait for the next frame each, and must not go at the slow rate of a menu.
  if (IsChainRunningAlone()) platform::App::Hurry();
  if (m_isBehindLogo) StepLogoInFront();
  switch (m_state) {
    case State::LOGO_HV:
      StepLogo();
      return BeginBehindLogo();
    case State::CHANGE_LANGUAGE:
      return StepChangeLanguage();
    case State::LOADING:
      return StepLoading();
    case State::LANGUAGE:
      return StepLanguage();
    case State::TITLE:
      return StepTitle();
    case State::START_DETECTING_PROMO_ITEMS:
      return DetectPromoItems();
    case State::DETECTING_PROMO_ITEMS:
      return;
    case State::MST_DOWNLOAD:
    case State::AFTER_START_BTN:
      return afterStartProc();
    case State::AFTER_NEWS_BTN:
      return StepNews();
    case State::AFTER_RE_DOWNLOAD_BTN:
      if (GameTotalDataManager::mInstance()->Preparation()) return;
      ClearDownloadedData();
      return ReturnToTitleScreen();
    case State::AFTER_SUPPORT_BTN:
      ReturnToTitleScreen();
      return WebContactManager::GetInstance(this)->ShowChoiceDialog(true);
    case State::AFTER_DEVICE_CHANGE_BTN:
      return StepDeviceChange();
    case State::AFTER_DIVISION_CHANGE_BTN:
      return StepDivisionChange();
  }
}

void TitleScene::StepLogo() {
  const Ref<Fader> fader = Fader::Instance();
  switch (m_logoState) {
    case LogoState::INIT:
      platform::StartTimes::Mark("title");
      Network::NetworkDefine::Setup();
      // Two still pictures on black: their first frame is quick to build, and waiting for it behind the black would
      // only hold the whole start up.
      fader->FadeInAtOnce(LOGO_FADEIN_TIME);
      platform::StartTimes::BeginWait("logo fade-in", LOGO_FADEIN_TIME);
      e_LogoObjAllData->SetActive(true);
      e_LogoObjORVELL->SetActive(true);
      m_logoState = LogoState::FADE_IN;
      break;
    case LogoState::FADE_IN:
      if (fader->IsFade()) break;
      platform::StartTimes::EndWait("logo fade-in");
      platform::StartTimes::BeginWait("logo", LOGO_FADE_TIME);
      // On the real clock: the frame that starts the loading is a slow one, and must not shorten the logo's time.
      m_logoUntil = platform::Time::RealNow() + LOGO_FADE_TIME;
      m_buildingUntil = m_logoUntil + LONGEST_BUILDING_TIME;
      m_logoState = LogoState::WAIT;
      // The loading comes once the logo stands still, where its slow frames do not show, rather than making the
      // fade-in's frames jerk.
      StartTask(LoadInBackground());
      break;
    case LogoState::WAIT: {
      const bool standing = platform::Time::RealNow() < m_logoUntil;
      if (standing) platform::App::FrameAt(m_logoUntil);
      if (!standing && std::exchange(m_logoUntil, -1) >= 0) platform::StartTimes::EndWait("logo");
      const bool held = standing || m_saveDataLoadingState != SaveDataLoadingState::EXIT;
      // While the logo stands still a slow frame does not show, and the first 3D views will not have to stall one.
      // Then the kinds of drawing that the game draws are built on a thread of their own, which has the drawing
      // context meanwhile, so that no screen stalls a frame for them: on a first start, when each costs the renderer
      // a frame's worth or more, the logo stands for them a few seconds at the most.
      const bool warming = platform::RenderTexture::WarmUp();
      const bool building =
          !warming && platform::Compositor::BuildAheadUndrawn(held || platform::Time::RealNow() < m_buildingUntil);
      if (!building && held) platform::Compositor::BuildAhead();
      if (warming || building || held) break;
      fader->FadeStart(Fader::Type::FADE_OUT, LOGO_FADEOUT_TIME);
      platform::StartTimes::BeginWait("logo fade-out", LOGO_FADEOUT_TIME);
      m_logoState = LogoState::FADE_OUT;
      break;
    }
    case LogoState::FADE_OUT:
      if (fader->IsFade()) break;
      platform::StartTimes::EndWait("logo fade-out");
      // The screen is black, and the title's fade-in begins in this frame.
      if (m_isBehindLogo) {
        m_logoState = LogoState::OVER;
      } else {
        m_state = State::LOADING;
      }
      return StepLoading();
    case LogoState::OVER:
      break;
  }
}

// A returning player's check for new data needs no answer of the player's while it goes well, so it runs while the
// logo shows. Whatever it has to ask or tell waits until the title has faded in, and comes then in the same order.
void TitleScene::BeginBehindLogo() {
  if (m_state != State::LOGO_HV || m_saveDataLoadingState != SaveDataLoadingState::EXIT ||
      m_loadingBootProc != LoadingBootProc::EXIT || !HasChosenLanguage()) {
    return;
  }
  m_isBehindLogo = true;
  Network::Message::HoldFailures(true);
  DialogManager::mInstance()->HideRequestMark(true);
  ResetState(State::MST_DOWNLOAD, false);
}

void TitleScene::StepLogoInFront() { m_logoState == LogoState::OVER ? StepLoading() : StepLogo(); }

void TitleScene::LiftLogo() {
  m_isBehindLogo = false;
  if (const Ref<DialogManager> dialogs = DialogManager::mInstance()) dialogs->HideRequestMark(false);
  Network::Message::HoldFailures(false);
}

void TitleScene::StepLoading() {
  switch (m_loadingState) {
    case LoadingState::INIT:
      m_loadingState = LoadingState::WAIT;
      [[fallthrough]];
    case LoadingState::WAIT:
      if (m_loadingBootProc != LoadingBootProc::EXIT || m_loadingMasterProc == LoadingMasterProc::INIT) break;
      e_LogoObjAllData->SetActive(false);
      e_LogoObjORVELL->SetActive(false);
      if (HasChosenLanguage()) SetTitleBg();
      Fader::Instance()->FadeStart(Fader::Type::FADE_IN, LOGO_FADEIN_TIME);
      platform::StartTimes::BeginWait("title fade-in", LOGO_FADEIN_TIME);
      m_loadingState = LoadingState::EXIT;
      break;
    case LoadingState::EXIT:
      if (Fader::Instance()->IsFade()) break;
      platform::StartTimes::EndWait("title fade-in");
      if (m_isBehindLogo) return LiftLogo();
      if (HasChosenLanguage()) return ResetState(State::MST_DOWNLOAD, false);
      m_state = State::LANGUAGE;
      e_Language->SetActive(true);
      e_Title->SetActive(true);
      break;
  }
}

void TitleScene::StepLanguage() {
  if (BackButtonManager::Instance()->IsBackKey(node())) platform::App::Quit();
  if (e_Language->active()) return;
  SetTitleBg();
  TextDataManager::Instance()->LocalSetup();
  RefreshTitleTexts();
  ResetState(State::MST_DOWNLOAD, false);
}

void TitleScene::StepTitle() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] {
    if (!isButtonClickCancel() && !DialogManager::mInstance()->IsExistDialogAll())
      TitleDialogs::AskToQuit(BaseDialog::ButtonType::YesNoClose);
  });
  // It must have started by the time the chain gives it work.
  AsyncAssetBundleDownload::GetInstance()->Nop();
  if (m_isStartAsked && !isButtonClickCancel() && !DialogManager::mInstance()->IsExistDialogAll()) {
    m_isStartAsked = false;
    LoginBonusScene::mLinkFromTitle.reset();
    BeginStart();
  }
}

void TitleScene::RefreshTitleTexts() {
  for (const Ref<CustomText>& text : eTitleTextList) {
    text->ClearLanguage();
    text->TextUpdate();
  }
}

void TitleScene::SetDefaultTitleBg() {
  const std::string path = Utility::StringFormat(TITLE_BG_PATH_BASE, GetStringValue(Network::PUBLISHER::ORVELL));
  if (const auto sprite = platform::Sprite::Load(path)) e_TitleBgImage->sprite = sprite;
}

void TitleScene::SetTitleBg() {
  SetDefaultTitleBg();
  const auto save = SaveDataManager::Data();
  const auto campaign = save && CampaignSchedulesDataManager::LoadIfEmpty()
                            ? CampaignSchedulesDataManager::GetDataOpeningTitle(save->division_id)
                            : nullptr;
  e_TitleBgImageLocalize->node()->SetActive(
      campaign && e_TitleBgImageLocalize->LoadTexture(campaign->image, campaign->assetbundle_no));
}

ANSWER(GameHooks::IsTitleOpeningEnd, bool) { return TitleScene::IsOpeningEnd; }

HOOK(GameHooks::ResetTitleScene, const Ref<Node>& node, GameHooks::TitleReset reset, bool is_delete) {
  using enum GameHooks::TitleReset;
  const Ref<TitleScene> title = node->Get<TitleScene>();
  if (!title) return;
  const auto state = reset == AfterNews        ? TitleScene::State::AFTER_NEWS_BTN
                     : reset == ChangeLanguage ? TitleScene::State::CHANGE_LANGUAGE
                                               : TitleScene::State::TITLE;
  title->ResetState(state, is_delete);
}

HOOK(GameHooks::OnErrorAtTitle, bool is_maintenance) {
  if (const Ref<TitleScene> title = platform::World::Find<TitleScene>()) {
    title->ResetState(is_maintenance ? TitleScene::State::AFTER_NEWS_BTN : TitleScene::State::TITLE, false);
    if (MenuCommon::IsInstance()) MenuCommon::InstanceClear();
  }
}
