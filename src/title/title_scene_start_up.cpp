// The start-up chain, one step a frame: log-in, master data, nationality and terms. The master check before the title
// screen runs the same steps without the log-in.
#include <numeric>

#include "api/account_messages.h"
#include "api/master_messages.h"
#include "api/network_define.h"
#include "api/network_manager.h"
#include "api/start_up_messages.h"
#include "avatar/assistant_image.h"
#include "chat/chat_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/start_game_info.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "title/agreement_window.h"
#include "title/nationality_window.h"
#include "title/refund_window.h"
#include "title/title_dialogs.h"
#include "title/title_scene.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

using Network::Send;

// A state that is not listed waits for a reply.
void TitleScene::afterStartProc() {
  using enum StartAfterState;
  // This is a reference, so a case moves the chain on by plain assignment. The helpers write
  // `m_startAfterState` themselves, and a case that assigns nothing runs again on the next frame.
  StartAfterState& state = m_startAfterState;
  switch (state) {
    case ANIM_WAIT:
      if (m_animCon && m_animCon->m_IsFinish) state = CHANGE_DOWNLOAD_MODE;
      break;
    case CHANGE_DOWNLOAD_MODE:
      // With at least one table file on the device, tables are fetched one by one. With none, the
      // whole set of packs is fetched. ConfirmDownload and SetUpMasters both depend on this
      // choice.
      m_masterDownloadMode =
          GameTotalDataManager::mInstance()->AnyFileExists() ? MasterDownloadMode::EACH : MasterDownloadMode::ALL;
      // Once the redirect is known, a second run of the chain skips that request.
      state = m_isGetUrlRedirect ? GET_APPLICATION_STATUS : GET_URL_REDIRECT;
      break;
    case GET_URL_REDIRECT:
      // The wait state is set before the request goes out. The next frame then lands in the
      // default case and cannot send the request twice.
      state = WAIT_GET_URL_REDIRECT;
      return SendUrlRedirect();
    case GET_APPLICATION_STATUS:
      state = WAIT_GET_APPLICATION_STATUS;
      Send<Network::MessageGetApplicationStatus>(Bind(&TitleScene::callbackMessage));
      break;
    case LOGIN:
      return SendLogin();
    case SUCCESS_LOGIN:
      return BeginSession();
    case AFTER_LOGIN:
      return NoteFirstBoot();
    case GET_MASTER_PACKS:
      // The request names the bundles on the device, and the loaders forget those that they find damaged.
      if (isMasterLoading()) break;
      return RequestMasters();
    case SET_UP_MASTER_INIT:
      return CheckMasters();
    case SET_UP_MASTER_CONFIRM_WAIT:
      return ConfirmDownload();
    case SET_UP_MASTER_INIT_WAIT:
      return SetUpMasters();
    case SET_UP_MASTER_WAIT:
      // SetUpMasters sets `m_isSetupMaster` just before it starts the work. A success is accepted
      // only while that flag is up.
      if (m_isSetupMaster && GameTotalDataManager::mInstance()->IsSetupSuccess()) FinishMasters();
      break;
    case SET_UP_USER:
      return FinishMasters();
    case OWNER_NOT_FOUND:
      // Choosing a nationality needs just the region and nationality tables, so only these two are
      // asked for. The state moves on at once, but StepRegionMasters does nothing until
      // `m_isSetupRegions` is set.
      state = SET_UP_REGION_MASTER_INIT;
      Send<Network::MessageGetMasterVersions>(
          Bind(&TitleScene::callbackMessageMasterBefore_Nationality),
          std::vector{RegionDataManager::GetDatabaseName(), NationalityDataManager::GetDatabaseName()}, false);
      break;
    case SET_UP_REGION_MASTER_INIT:
    case SET_UP_REGION_MASTER_INIT_WAIT:
    case SET_UP_REGION_MASTER_WAIT:
      return StepRegionMasters();
    case NATIONALITY:
      if (e_Nationality->node()->active()) break;
      // CLOSE is the result that carries the chain on, now to the full set of tables. Any other
      // result gives up and goes back to the title.
      return e_Nationality->mResult == NationalityWindow::RESULT::CLOSE ? RequestMasters() : ReturnToTitleScreen();
    case CREATE_DUMMY_USER:
      state = WAIT_CREATE_DUMMY_USER;
      Send<Network::MessageCreateDummyUser>(Bind(&TitleScene::callbackMessage));
      break;
    case AGREEMENT_RENEW:
    case AGREEMENT:
      return StepAgreement();
    case GAME_CENTER_LOGIN_WAIT:
      return StepGameCenterLogin();
    case REFUND:
      // CheckAgreement opened this window. The chain rests here until the player has closed it.
      if (!e_RefundWindow->node()->active()) state = ADD_BENCH_INIT;
      break;
    case ADD_BENCH_INIT:
      return BeginBenchFill();
    case ADD_BENCH_TEAM:
      return FillBench(false);
    case GET_USER_ITEM_STACKS_RETRY:
      return CheckAssetDownload();
    case ASSET_DOWNLOADING:
      return StepAssetDownload();
    case INITIALIZE_TEAM_START_WAIT:
      NowLoadingImage::Instance()->SetProgressActive(false);
      // Having no downloader counts as finished, since there is then nothing to wait for.
      if (!AsyncAssetBundleDownload::IsExistInstance() || AsyncAssetBundleDownload::GetInstance()->IsLoadEnd())
        state = DELIVER_HELD_PURCHASES;
      break;
    case DELIVER_HELD_PURCHASES:
      state = DELIVER_HELD_PURCHASES_WAIT;
      m_heldPurchases = StartTask(DeliverHeldPurchases());
      break;
    case INITIALIZE_TEAM:
      return HandOver();
    default:
      break;
  }
}

void TitleScene::SendUrlRedirect() {
  Send<Network::MessageGetURLRedirect>(1, SaveDataManager::Data()->region_id, Bind(&TitleScene::callbackMessage));
}

// The reply's footballers are mapped against their table, which may still be decoding.
void TitleScene::SendLogin() {
  // While this holds, the state stays LOGIN and the test is repeated each frame. The loading
  // circle follows the same value, so it goes off in the very frame that sends the request.
  const bool must_wait = isMasterLoading() && !GameTotalDataManager::mInstance()->IsLoginStart();
  GameStateManager::GetInstance()->SetLoadingCircle(must_wait, true);
  if (must_wait) return;
  m_startAfterState = StartAfterState::WAIT_LOGIN;
  Send<Network::MessageLogin>(Bind(&TitleScene::callbackMessage));
}

void TitleScene::BeginSession() {
  // `mUserData` must be filled before the chain reaches SUCCESS_LOGIN, because its fields are read
  // here straight away.
  const auto& user = m_startGameData->mUserData;
  SaveData& save = *SaveDataManager::Data();
  GameStateManager::SetUserId(user->user_id);
  save.division_id = user->division_id;
  // A device whose save file was lost, or that got its club by a social account, has never been asked.
  if (save.region_id == 0) save.region_id = user->region_id;
  // Saving comes after the division and the region are filled in, so that both reach the save
  // file.
  SaveDataManager::Save();
  NetworkManager::mInstance()->StartSession(m_sessionId);
  ChatManager::Instance()->Connect();
  AssistantImage::SetAssistantId(user, 0);
  m_startAfterState = StartAfterState::AFTER_LOGIN;
}

void TitleScene::NoteFirstBoot() {
  using enum TutorialData::Define::EventFlag;
  // A user still at one of these two early stages is not yet marked as saved. Any other status
  // sets `first_boot_saved` and writes it out.
  const int status = m_startGameData->mUserData->v260_tutorial_status;
  if (status != TutorialData::ToID(V260_TUTORIAL_STATUS_CREATE_DUMMY_USER) &&
      status != TutorialData::ToID(V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT)) {
    SaveDataManager::Data()->first_boot_saved = true;
    SaveDataManager::Save();
  }
  m_startAfterState = StartAfterState::GET_MASTER_PACKS;
}

void TitleScene::RequestMasters() {
  // An earlier attempt's list must not let the chain run on while this request is in flight.
  m_hasMasterVersion = false;
  // The state moves on before the reply is in. CheckMasters holds the chain there until
  // `m_hasMasterVersion` is set again.
  m_startAfterState = StartAfterState::SET_UP_MASTER_INIT;
  if (Network::NetworkDefine::IsUsePackMasterServer()) {
    Send<Network::MessageGetMasterPacks>(Bind(&TitleScene::callbackMessage), false);
  } else {
    // No table names are given here, unlike the request for the region tables, which lists two.
    Send<Network::MessageGetMasterVersions>(Bind(&TitleScene::callbackMessage), std::nullopt, false);
  }
}

void TitleScene::CheckMasters() {
  using enum StartAfterState;
  // A table whose file turns out damaged loses its version, by which it is fetched again.
  if (!m_hasMasterVersion || isMasterLoading()) return;
  // Creating a user starts a fresh save record, but the tables on the device are still good.
  if (SaveDataManager::Data()->mMasterVersions().empty()) {
    // These are the versions that FinishMasters copied after the last set-up. Putting them back
    // before the check below lets it see what the device already holds.
    for (const auto& [name, version] : mSetupedMasterVersions) SaveDataManager::SetMasterVersion(name, version);
  }
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::mInstance();
  // The list is replaced by what the check returns, and ConfirmDownload later adds up the sizes of
  // just those tables.
  mMasterVersionSizes = masters->CheckUpdateAll(mMasterVersionSizes, true);
  // Set-up is skipped only if no table needs an update, no asset bundle bytes are due and the
  // table files exist.
  if (mMasterVersionSizes.empty() && mAssetbundleSize < 1 && masters->FileExists()) {
    m_startAfterState = SET_UP_USER;
  } else {
    // A player who has already agreed to a download is not asked again until the consent is
    // dropped, as StepAgreement does on a refusal.
    m_startAfterState = m_isConsentDownload ? SET_UP_MASTER_INIT_WAIT : SET_UP_MASTER_CONFIRM_WAIT;
  }
}

// Gives a size in megabytes with one decimal, using whole numbers only and rounding up to the next
// tenth. 1572864 bytes give 15 tenths, "1.5", and one byte more gives "1.6". A single byte shows
// as "0.1", so a small download never reads as zero. The decimal mark follows the current number
// format.
std::string TitleScene::MegabytesText(int64_t bytes) {
  constexpr int64_t kMegabyte = 1 << 20;
  const int64_t tenths = (bytes * 10 + kMegabyte - 1) / kMegabyte;
  return std::to_string(tenths / 10) + platform::CurrentNumberMarks().point + std::to_string(tenths % 10);
}

void TitleScene::ConfirmDownload() {
  // The state does not change when the question opens, so this check also keeps a second one from
  // opening over it on the next frame.
  if (m_isBehindLogo || DialogManager::mInstance()->IsExistBaseDialog()) return;
  int64_t bytes = mAssetbundleSize;
  if (m_masterDownloadMode == MasterDownloadMode::ALL) {
    // Starting from `bytes` keeps the asset bundle size in the total and makes the sum run in 64
    // bits.
    bytes = std::accumulate(mMasterPackSizeList.begin(), mMasterPackSizeList.end(), bytes);
  } else {
    for (const auto& [table, size] : mMasterVersionSizes) bytes += size;
  }

  // Both texts are needed for the question. If either is absent, the text table is emptied and set
  // up again before they are looked up.
  if (!TextDataManager::ContainsId("MSG_TITLE_D_RES_DL_CONFIRM") ||
      !TextDataManager::ContainsId("MSG_TITLE_B_DOWNLOAD")) {
    TextDataManager::Instance()->Clear();
    TextDataManager::Instance()->LocalSetup();
  }
  // The answer arrives in a later frame, so the callback moves the chain on itself. A yes is
  // remembered in `m_isConsentDownload`.
  const auto answered = Bind([this](bool yes) {
    if (!yes) return ReturnToTitleScreen();
    m_isConsentDownload = true;
    m_startAfterState = StartAfterState::SET_UP_MASTER_INIT_WAIT;
  });
  TitleDialogs::Ask(Utility::StringFormat(TextDataManager::Change("MSG_TITLE_D_RES_DL_CONFIRM"), MegabytesText(bytes)),
                    answered, BaseDialog::ButtonType::YesNoClose, TextDataManager::Change("MSG_TITLE_B_DOWNLOAD"));
}

void TitleScene::SetUpMasters() {
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::mInstance();
  // Preparation() is called only when the version list is in and no table is loading. While it
  // returns true, the state stays as it is and the next frame tries again.
  if (!m_hasMasterVersion || isMasterLoading() || masters->Preparation()) return;
  // Table by table, SetupAll must get no pack addresses. Only in ALL mode is the list from the
  // reply passed on.
  if (m_masterDownloadMode == MasterDownloadMode::EACH) mMasterPackUrlList.clear();
  m_isSetupMaster = true;
  m_startAfterState = StartAfterState::SET_UP_MASTER_WAIT;
  masters->SetupAll(mVersionsList, false, mMasterPackUrlList);
}

void TitleScene::FinishMasters() {
  // This has to come before `m_isSetupMaster` is cleared. If the flag fell first,
  // SET_UP_MASTER_WAIT would never call here again and the chain would stop.
  if (isMasterLoading()) return;
  m_isSetupMaster = false;
  // The packs are fetched once, however often the chain comes back here.
  m_masterDownloadMode = MasterDownloadMode::EACH;
  mSetupedMasterVersions = SaveDataManager::Data()->mMasterVersions();
  Network::NetworkDefine::SetupTimeOutValue();
  if (m_state == State::MST_DOWNLOAD) {
    // The value is carried across ResetState by hand, so a start asked for during the master check
    // still counts afterwards.
    const bool start_asked = m_isStartAsked;
    ResetState(State::AFTER_NEWS_BTN, false);
    m_isStartAsked = start_asked;
  } else if (m_startGameData->mUserData) {
    // A known user goes on to the terms. Without a user record, one has to be created first.
    CheckAgreement();
  } else {
    m_startAfterState = StartAfterState::CREATE_DUMMY_USER;
  }
}

void TitleScene::StepRegionMasters() {
  using enum StartAfterState;
  // Three states share this method, and each call takes at most one step: cancel the running work,
  // start the set-up once Preparation() is over, then open the window on success.
  if (!m_isSetupRegions) return;
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::mInstance();
  if (m_startAfterState == SET_UP_REGION_MASTER_INIT) {
    masters->WorkngCancelNotBootOfMulti();
    m_startAfterState = SET_UP_REGION_MASTER_INIT_WAIT;
  } else if (m_startAfterState == SET_UP_REGION_MASTER_INIT_WAIT && !masters->Preparation()) {
    m_startAfterState = SET_UP_REGION_MASTER_WAIT;
    masters->SetupAll(mVersionsList, true);
  } else if (m_startAfterState == SET_UP_REGION_MASTER_WAIT && masters->IsSetupSuccess()) {
    // With the flag down, these states do nothing until a new request for the region tables sets
    // it again.
    m_isSetupRegions = false;
    OpenNationality();
  }
}

void TitleScene::OpenNationality() {
  m_startAfterState = StartAfterState::NATIONALITY;
  e_Nationality->node()->SetActive(true);
  e_Nationality->SetInit();
}

// For an unknown region this returns the version already accepted, so CheckAgreement finds no
// difference and asks nothing. If the region needs version 5 and the user accepted 4, the two
// differ and the terms are shown.
int TitleScene::RequiredAgreement() const {
  const auto region = RegionDataManager::Get(SaveDataManager::Data()->region_id);
  return region ? region->use_agreement_version : m_useAgreement;
}

void TitleScene::CheckAgreement() {
  // Any difference opens the terms, whether the region's version is higher or lower.
  if (RequiredAgreement() != m_useAgreement) return OpenAgreement(StartAfterState::AGREEMENT_RENEW);
  NetworkManager::mInstance()->StartSession(m_sessionId);
  // Only an amount above zero opens the refund window. Zero or less goes straight on to filling
  // the bench.
  m_startAfterState = m_refundAmount > 0 ? StartAfterState::REFUND : StartAfterState::ADD_BENCH_INIT;
  if (m_refundAmount <= 0) return;
  e_RefundWindow->node()->SetActive(true);
  e_RefundWindow->SetInit(m_refundState, m_refundAmount, m_refundUuidHash);
}

void TitleScene::OpenAgreement(StartAfterState state) {
  // StepAgreement later reads this state to tell a new user from a renewal.
  m_startAfterState = state;
  e_AgreementWindow->node()->SetActive(true);
  e_AgreementWindow->SetInit();
}

void TitleScene::StepAgreement() {
  if (e_AgreementWindow->node()->active()) return;
  const bool is_new_user = m_startAfterState == StartAfterState::AGREEMENT;
  if (e_AgreementWindow->mResult != AgreementWindow::RESULT::OK) {
    // A new user who refuses chooses the nationality afresh next time. A renewal leaves that
    // choice alone.
    if (is_new_user) e_Nationality->mSelectNationalityID = 0;
    m_isConsentDownload = false;
    return ReturnToTitleScreen();
  }
  if (is_new_user) {
    m_isStartGameCenterLogin = true;
    // The count limits how many frames StepGameCenterLogin may wait, so a log-in that does not end
    // cannot hold up the chain.
    m_gameCenterLoginCount = GAME_CENTER_LOGIN_START_COUNT;
  }
  // Taking over the required version makes the next CheckAgreement find both equal, so the terms
  // do not open again.
  m_useAgreement = RequiredAgreement();
  m_startAfterState = StartAfterState::AGREEMENT_SAVE_WAIT;
  Send<Network::MessageSaveUseAgreement>(Bind(&TitleScene::callbackMessage));
}

void TitleScene::StepGameCenterLogin() {
  // The count goes down first, on every call, whatever the flag says. From 2, two frames wait (1
  // and 0) and the third goes on at -1. If the flag falls earlier, the wait ends at once, and the
  // circle is turned off in that same call.
  const bool waits = --m_gameCenterLoginCount >= 0 && m_isStartGameCenterLogin;
  GameStateManager::GetInstance()->SetLoadingCircle(waits);
  if (!waits) m_startAfterState = StartAfterState::SET_UP_MASTER_INIT;
}
