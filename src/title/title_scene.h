#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kept_text.h"
#include "core/scene_base.h"
#include "platform/base/ordered_map.h"
#include "platform/ui/forward.h"

class AgreementWindow;
class AnimationControler;
class CustomText;
class DeviceChangeView;
class ImageLocalize;
class NationalityWindow;
class RefundWindow;
class SNSDeviceSelect;
struct StartGameInfo;
struct TeamData;

namespace Network {
class Message;
class MessageGetApplicationStatus;
class MessageGetURLRedirect;
class MessageCreateDummyUser;
class MessageLogin;
class MessageSaveUser;
class MessageSignUp;
struct Versions;
}  // namespace Network

// The title screen and the start-up chain behind it.
class TitleScene : public SceneBase {
 public:
  MEMBER_ENUM(State, LOGO_HV, CHANGE_LANGUAGE, LOADING, LANGUAGE, MST_DOWNLOAD, TITLE, START_DETECTING_PROMO_ITEMS,
              DETECTING_PROMO_ITEMS, AFTER_START_BTN, AFTER_NEWS_BTN, AFTER_RE_DOWNLOAD_BTN, AFTER_SUPPORT_BTN,
              AFTER_DEVICE_CHANGE_BTN, AFTER_DIVISION_CHANGE_BTN);

  static constexpr float LOGO_FADE_TIME = 1;
  // How long past its time the logo may stand for the kinds of drawing that are built behind it.
  static constexpr float LONGEST_BUILDING_TIME = 5;
  static constexpr float LOGO_FADEIN_TIME = 0.25f;
  static constexpr float LOGO_FADEOUT_TIME = 0.25f;
  static constexpr const char* TITLE_BG_PATH_BASE = "Common/Bg/TitleBG_{0}";
  static constexpr int GAME_CENTER_LOGIN_START_COUNT = 150;
  // How long the bench was in clubs of older versions.
  static constexpr int BENCH_V260_COUNT = 5;

  void ResetState(State state, bool isDelete);
  void initTitleStatus();
  void SetStartGameData(const Network::MessageSignUp& reply);
  void UpdateStartGameData(const Network::MessageSaveUser& reply);
  void devicePasswordChange();

  // Rounded up to a tenth.
  static std::string MegabytesText(int64_t bytes);
  // Falls back to English where the game has no texts in the device's language.
  static void UseDeviceLanguage();

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void init() override;
  void exit() override;
  void terminate() override;
  void SetActive(bool active) override;

  // The registration has finished, and the title is only the loading screen on the way into the game.
  static inline bool IsOpeningEnd = false;
  // The loading image closes when the scene goes inactive.
  static inline bool s_isLoadingDisable = false;
  // The server's addresses have come in this run; they outlast the scene.
  static inline bool m_isGetUrlRedirect = false;

 private:
  // OVER: the logo has faded out in front of a start-up chain that runs behind it.
  enum class LogoState { INIT, FADE_IN, WAIT, FADE_OUT, OVER };
  enum class LoadingState { INIT, WAIT, EXIT };
  enum class SaveDataLoadingState { INIT, SAVE_CHECK_WAIT, EXIT };
  enum class LoadingSoundProc { INIT, WAIT, EXIT };
  enum class LoadingBootProc { INIT, EXIT };
  enum class LoadingMasterProc { INIT, BOOT_EXIT, DECODE_WAIT, EXIT };
  enum class ChangeLanguageState { INIT, WAIT, EXIT };
  enum class NewsAfterState {
    GET_URL_REDIRECT,
    WAIT_GET_URL_REDIRECT,
    GET_MASTER_VERSIONS,
    WAIT_GET_MASTER_VERSIONS,
    WEBVIEW,
    NOTHING
  };
  enum class DeviceAfterState {
    GET_URL_REDIRECT,
    WAIT_GET_URL_REDIRECT,
    GET_APPLICATION_STATUS,
    WAIT_GET_APPLICATION_STATUS,
    DEVICE_CHANGE,
    NOTHING
  };
  enum class DivisionAfterState { GET_URL_REDIRECT, WAIT_GET_URL_REDIRECT, DIVISION_CHANGE, NOTHING };
  enum class StartAfterState {
    ANIM_WAIT,
    CHANGE_DOWNLOAD_MODE,
    GET_URL_REDIRECT,
    WAIT_GET_URL_REDIRECT,
    GET_APPLICATION_STATUS,
    WAIT_GET_APPLICATION_STATUS,
    LOGIN,
    WAIT_LOGIN,
    SUCCESS_LOGIN,
    AFTER_LOGIN,
    GET_MASTER_PACKS,
    SET_UP_MASTER_INIT,
    SET_UP_MASTER_CONFIRM_WAIT,
    SET_UP_MASTER_INIT_WAIT,
    SET_UP_MASTER_WAIT,
    SET_UP_USER,
    OWNER_NOT_FOUND,
    SET_UP_REGION_MASTER_INIT,
    SET_UP_REGION_MASTER_INIT_WAIT,
    SET_UP_REGION_MASTER_WAIT,
    GET_USER_ITEM_STACKS_RETRY,
    GET_USER_ITEM_STACKS_WAIT,
    ASSET_DOWNLOADING,
    CREATE_DUMMY_USER,
    WAIT_CREATE_DUMMY_USER,
    INITIALIZE_TEAM_START_WAIT,
    DELIVER_HELD_PURCHASES,
    DELIVER_HELD_PURCHASES_WAIT,
    INITIALIZE_TEAM,
    NATIONALITY,
    AGREEMENT_RENEW,
    AGREEMENT,
    AGREEMENT_SAVE_WAIT,
    GAME_CENTER_LOGIN_WAIT,
    NOTHING,
    ADD_BENCH_INIT,
    ADD_BENCH_INIT_WAIT,
    ADD_BENCH_FIRST_TEAM_WAIT,
    ADD_BENCH_TEAM,
    ADD_BENCH_TEAM_WAIT,
    REFUND
  };
  enum class AssetDownloadStep { START, WAIT, QUIT, NONE };
  // Zip packs on a first install, table by table afterwards.
  enum class MasterDownloadMode { ALL, EACH };

  // The screen, in title_scene.cpp.
  void ResumeAfterRegistration();
  void TakeOverFromSession();
  void CleanUpAfterSession();
  void StepLogo();
  void StepLoading();
  void BeginBehindLogo();
  void StepLogoInFront();
  void LiftLogo();
  void StepLanguage();
  void StepTitle();
  void ShowTitleScreen();
  void ShowCanvas();
  void HideWindows();
  // The start-up chain is running and waits on no answer of the player's.
  bool IsChainRunningAlone() const;
  void RefreshTitleTexts();
  void SetDefaultTitleBg();
  void SetTitleBg();
  void ReturnToTitleScreen();
  void ClearSubStates();

  // The buttons, in title_scene_buttons.cpp.
  bool isButtonClickCancel() const;
  // The title shows its buttons while it still reads its tables or checks for new data, before its news opens.
  bool IsGettingReady() const;
  bool AcceptButton();
  void OnButtonClickStart();
  // What Start does, also for a link of the news that leads into the game.
  void BeginStart();
  void OnButtonClickNews();
  void OnButtonClickReDownLoad();
  void OnButtonClickSupport();
  void OnButtonClickDeviceChange();
  void OnButtonClickDivisionChange();
  void refundSupport();
  void CallbackCloseWindow(bool result);
  void CallbackCloseButtonChangeDomainWindow() { CallbackCloseWindow(true); }
  void DetectPromoItems();
  void StepNews();
  void UpdateNewsUrl();
  void AskForResolution();
  void StepDeviceChange();
  void deviceChange();
  void StepDivisionChange();

  // The loaders, in title_scene_boot.cpp.
  Task LoadInBackground();
  void saveCheckProc();
  Task LoadingSoundProcMain();
  Task loadingMasterProc();
  Task ReadTableFiles();
  Task TakeClubLanguage();
  Task LoadingBootProcMain();
  static void localDBSetUp();
  static void ClearDownloadedData();
  static void ForgetTablesInMemory();
  void StepChangeLanguage();
  bool isMasterLoading() const;
  void MarkLoadersFinished();

  // The start-up chain, in title_scene_start_up.cpp.
  void afterStartProc();
  void SendUrlRedirect();
  void SendLogin();
  void BeginSession();
  void NoteFirstBoot();
  void RequestMasters();
  void CheckMasters();
  void ConfirmDownload();
  void SetUpMasters();
  void FinishMasters();
  void StepRegionMasters();
  void OpenNationality();
  int RequiredAgreement() const;
  void CheckAgreement();
  void OpenAgreement(StartAfterState state);
  void StepAgreement();
  void StepGameCenterLogin();

  // Its replies, in title_scene_replies.cpp.
  bool callbackMessage(Network::Message& message);
  bool callbackMessageMasterBefore_Nationality(Network::Message& message);
  bool TakeFailure(Network::Message& message);
  void TakeUrlRedirect(const Network::MessageGetURLRedirect& reply);
  void TakeApplicationStatus(const Network::MessageGetApplicationStatus& reply);
  void TakeMasterVersions(Network::Message& message);
  void WarnAndTakeLogin(const std::shared_ptr<Network::MessageLogin>& reply);
  // Tells of each match that the log-in settled, from the `next`, and then takes the log-in.
  void TellLeftMatchesAndTakeLogin(const std::shared_ptr<Network::MessageLogin>& reply);
  void TellLeftMatches(const std::shared_ptr<Network::MessageLogin>& reply,
                       const std::shared_ptr<const std::vector<KeptText>>& texts, size_t next);
  void TakeLogin(const Network::MessageLogin& reply);
  void TakeDummyUser(const Network::MessageCreateDummyUser& reply);
  void TakeSavedAgreement();
  void ShowFatalError(int code);

  // Its end, in title_scene_hand_over.cpp.
  void BeginBenchFill();
  void FillBench(bool may_ask_for_footballers);
  std::vector<int64_t> ReservesFor(const TeamData& deck) const;
  void NextDeck();
  void CheckAssetDownload();
  bool OnItemStacks(Network::Message& message);
  void StepAssetDownload();
  static void ShowLoadingImage();
  void FinishAssetDownload();
  void HandOver();
  platform::Task DeliverHeldPurchases();

  Ref<Node> e_Language;
  Ref<NationalityWindow> e_Nationality;
  Ref<AgreementWindow> e_AgreementWindow;
  Ref<RefundWindow> e_RefundWindow;
  Ref<DeviceChangeView> e_LoginDeviceChangeView;
  Ref<Node> e_LoginDeviceChangeViewObject;
  Ref<platform::Image> e_TitleBgImage;
  Ref<ImageLocalize> e_TitleBgImageLocalize;
  std::vector<Ref<CustomText>> eTitleTextList;
  Ref<Node> e_Initialize, e_Title, e_CanvasObj, e_CanvasObjFirstTime, e_LogoObjAllData, e_LogoObjORVELL, e_DivisionObj;
  Ref<AnimationControler> e_AnimCon, e_AnimConFirstTime, m_animCon;
  Ref<SNSDeviceSelect> e_SNSDeviceSelect;

  State m_state = State::LOGO_HV;
  LogoState m_logoState = LogoState::INIT;
  // The check for new data has begun while the logo and the fades still stand in front of the title.
  bool m_isBehindLogo = false;
  // When the logo has stood for its time, on the real clock; negative once it has.
  float m_logoUntil = 0;
  float m_buildingUntil = 0;
  LoadingState m_loadingState = LoadingState::INIT;
  SaveDataLoadingState m_saveDataLoadingState = SaveDataLoadingState::INIT;
  LoadingSoundProc m_loadingSoundProc = LoadingSoundProc::INIT;
  LoadingBootProc m_loadingBootProc = LoadingBootProc::INIT;
  LoadingMasterProc m_loadingMasterProc = LoadingMasterProc::INIT;
  ChangeLanguageState m_changeLanguageState = ChangeLanguageState::INIT;
  StartAfterState m_startAfterState = StartAfterState::NOTHING;
  platform::TaskHandle m_heldPurchases;  // The log-in's delivery of what the store held at the start.
  NewsAfterState m_newsAfterState = NewsAfterState::NOTHING;
  DeviceAfterState m_deviceAfterState = DeviceAfterState::NOTHING;
  DivisionAfterState m_divisionAfterState = DivisionAfterState::NOTHING;
  bool m_isFirstTime = false;
  std::string m_newUrl;
  bool m_isMaintenance = false;
  bool m_isPushStartButton = false;
  // Start was tapped while the title got ready: the game starts once it is.
  bool m_isStartAsked = false;
  bool m_isReset = false;
  bool m_isDelete = false;
  bool m_isActive = false;
  AssetDownloadStep m_step = AssetDownloadStep::START;
  int m_assetWaitFrame = 0;

  std::string m_sessionId;
  std::shared_ptr<StartGameInfo> m_startGameData;
  int m_useAgreement = 0;  // The version of the terms that the server has on record.
  MasterDownloadMode m_masterDownloadMode = MasterDownloadMode::EACH;
  std::vector<std::shared_ptr<Network::Versions>> mVersionsList;
  std::vector<std::string> mMasterPackUrlList;
  std::vector<int> mMasterPackSizeList;
  platform::OrderedMap<std::shared_ptr<Network::Versions>, int> mMasterVersionSizes;
  int mAssetbundleSize = 0;
  platform::OrderedMap<std::string, int> mSetupedMasterVersions;
  bool m_hasMasterVersion = false;
  bool m_isSetupMaster = false;
  bool m_isSetupRegions = false;
  bool m_isConsentDownload = false;
  bool m_isStartGameCenterLogin = false;
  int m_gameCenterLoginCount = 0;
  int m_nowDeckCount = 0;  // From 1.
  int m_itemStackTries = 0;
  int m_refundAmount = 0;
  int m_refundState = 0;
  std::string m_refundUuidHash;

  COMPONENT(TitleScene,
            FIELDS(e_Language, e_Nationality, e_AgreementWindow, e_RefundWindow, e_LoginDeviceChangeView,
                   e_LoginDeviceChangeViewObject, e_TitleBgImage, e_TitleBgImageLocalize, eTitleTextList, e_Initialize,
                   e_Title, e_CanvasObj, e_CanvasObjFirstTime, e_AnimCon, e_AnimConFirstTime, e_LogoObjAllData,
                   e_LogoObjORVELL, e_DivisionObj, e_SNSDeviceSelect),
            HANDLERS(OnButtonClickStart, OnButtonClickNews, OnButtonClickReDownLoad, OnButtonClickSupport,
                     OnButtonClickDeviceChange, OnButtonClickDivisionChange, refundSupport,
                     CallbackCloseButtonChangeDomainWindow))
};
