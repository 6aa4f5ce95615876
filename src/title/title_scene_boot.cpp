// What is loaded behind the logo: the save file, the sounds and the tables that the title needs.
#include "core/debug.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/master_save_load_async.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/base/files.h"
#include "platform/base/start_times.h"
#include "services/vexmo_manager.h"
#include "title/title_dialogs.h"
#include "title/title_scene.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

using DataBase::Language;
using platform::NextFrame;

namespace {

// A table's file name follows the saved language; this reads another language's file.
template <class Read>
void InLanguage(Language language, Read read) {
  SaveData& save = *SaveDataManager::Data();
  const Language chosen = save.m_LanguageID();
  const Language old = save.m_OldLanguageID();
  save.m_LanguageID(language);
  read();
  save.m_LanguageID(chosen);
  save.m_OldLanguageID(old);
}

template <class Table>
void LoadOrUseBuiltIn() {
  if (!Table::LoadIfEmpty()) Table::Instance()->LocalSetup();
}

template <class Table>
void LoadInAnyLanguage() {
  LoadOrUseBuiltIn<Table>();
  if (!Table::IsSetup()) InLanguage(Language::Kind, [] { Table::Instance()->LocalSetup(); });
}

}  // namespace

void TitleScene::UseDeviceLanguage() {
  for (const Language language : {GameCommonManager::GetOsLanguageParam().m_saveLanguage, Language::EN}) {
    SaveDataManager::Data()->m_LanguageID(language);
    TextDataManager::Instance()->Clear();
    TextDataManager::Instance()->LocalSetup();
    if (TextDataManager::IsSetup()) return;
  }
}

Task TitleScene::LoadInBackground() {
  StartTask(LoadingSoundProcMain());
  saveCheckProc();
  co_await platform::Until([this] { return m_saveDataLoadingState == SaveDataLoadingState::EXIT; });
  co_await loadingMasterProc();
}

void TitleScene::saveCheckProc() {
  SaveDataManager::GetInstance();
  if (SaveDataManager::Load()) {
    SaveDataManager::Data()->CheckMemberInstance();
    m_saveDataLoadingState = SaveDataLoadingState::EXIT;
    return;
  }

  SaveDataManager::DeleteFile();
  SaveDataManager::Data(std::make_shared<SaveData>());
  SaveDataManager::Data()->InitialSetup();
  if (!LanguageDataManager::IsSetup()) LanguageDataManager::Instance()->LocalSetup();
  UseDeviceLanguage();
  m_saveDataLoadingState = SaveDataLoadingState::SAVE_CHECK_WAIT;
  TitleDialogs::Tell(TextDataManager::Change("MSG_ERR_D_BREAKDATA"), Bind([this] {
                       m_saveDataLoadingState = SaveDataLoadingState::EXIT;
                       TextDataManager::Instance()->Reset();
                       LanguageDataManager::Instance()->Reset();
                     }));
}

Task TitleScene::LoadingSoundProcMain() {
  m_loadingSoundProc = LoadingSoundProc::WAIT;
  const Ref<Sound> sound = Sound::GetInstance();
  const std::string name = AssetBundleData::GetAssetFileName(AssetBundleData::ASSET_TYPE::SOUND);
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::Clone();
  if (const auto bundle = AssetBundleLoader::IsExistFile(name) ? loader->LoadAssetBundleFromLocal(name) : nullptr) {
    co_await sound->SetupSound(bundle);
  } else {
    co_await sound->SetupLocalSound();
  }
  loader->UnLoadAssetBundle();
  loader->node()->Destroy();
  m_loadingSoundProc = LoadingSoundProc::EXIT;
  platform::StartTimes::Mark("sounds");
}

Task TitleScene::loadingMasterProc() {
  const bool log_was_writable = Debug::m_LogFileIsWritable.exchange(false);
  MasterSaveLoadAsync::GetInstance();
  GameTotalDataManager::GetInstance()->InitAllManager();
  co_await NextFrame();

  LanguageDataManager::Instance()->LocalSetup();
  localDBSetUp();
  // The title shows its texts from its first frame on: a damaged save file has had them let go, to be read again here.
  StartTask(LoadingBootProcMain());
  co_await NextFrame();
  co_await ReadTableFiles();
  Debug::m_LogFileIsWritable = log_was_writable;
}

// Each table's file of the current language, and the version that it holds in the save record (none without a file),
// by which the check for new data fetches only what the device lacks.
Task TitleScene::ReadTableFiles() {
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::GetInstance();
  const auto is_busy = [masters] { return masters->Preparation(); };
  masters->LoadBinaryBoot();
  co_await NextFrame();
  masters->DecodeBootOfMulti();
  co_await platform::While(is_busy);

  m_loadingMasterProc = LoadingMasterProc::BOOT_EXIT;
  platform::StartTimes::Mark("boot tables");
  masters->LoadBinaryNotBoot();
  co_await NextFrame();
  masters->DecodeNotBootOfMulti();
  m_loadingMasterProc = LoadingMasterProc::DECODE_WAIT;
  co_await platform::While(is_busy);
  m_loadingMasterProc = LoadingMasterProc::EXIT;
  platform::StartTimes::Mark("tables");
}

// The club's language, which the log-in reply has just put in the save record, is not the one whose tables are in
// memory: its own files are read instead, as after a change in the settings, and what it lacks is fetched next.
Task TitleScene::TakeClubLanguage() {
  m_loadingMasterProc = LoadingMasterProc::INIT;
  SaveDataManager::Data()->m_ChangeLanguage = true;
  SaveDataManager::Save();
  ForgetTablesInMemory();
  co_await NextFrame();
  co_await ReadTableFiles();
}

Task TitleScene::LoadingBootProcMain() {
  e_Initialize->SetActive(false);
  e_Title->SetActive(true);
  co_await NextFrame();
  VexmoManager::RegisterPUSH(nullptr);
  co_await NextFrame();
  m_isFirstTime = !SaveDataManager::Data()->first_boot_saved;
  m_animCon = m_isFirstTime ? e_AnimConFirstTime : e_AnimCon;
  co_await NextFrame();

  // By now the master task has read the downloaded texts, if there are any.
  if (!TextDataManager::IsSetup()) TextDataManager::Instance()->LocalSetup();
  RefreshTitleTexts();
  ShowCanvas();
  GameStateManager::GetInstance()->mTitleScene = node();
  DialogManager::GetInstance();
  m_loadingBootProc = LoadingBootProc::EXIT;
  platform::StartTimes::Mark("title texts");

  co_await platform::Until([] { return Sound::mIsSoundLoad; });
  Sound::Play(Sound::BGM::ID_000, true);
}

void TitleScene::localDBSetUp() {
  if (!TextDataManager::LoadIfEmpty())
    InLanguage(SaveDataManager::Data()->m_OldLanguageID(), [] { TextDataManager::LoadIfEmpty(); });
  LoadInAnyLanguage<TextDataManager>();
  LoadOrUseBuiltIn<GameConstantDataManager>();
  LoadOrUseBuiltIn<DivisionDataManager>();
  LoadInAnyLanguage<NationalityDataManager>();
  LoadOrUseBuiltIn<RegionGroupDataManager>();
  LoadInAnyLanguage<RegionDataManager>();
  if (SaveDataManager::Data()->first_boot_saved) LoadOrUseBuiltIn<WebViewUrlDataManager>();
  LoadOrUseBuiltIn<TutorialsDataManager>();
  AssistantDataManager::LoadIfEmpty();
  AssistantTextsDataManager::LoadIfEmpty();
  TipsDataManager::LoadIfEmpty();
  CampaignSchedulesDataManager::LoadIfEmpty();
}

// A new language keeps what is downloaded. Each language's tables have files of their own: the loading that follows
// reads the new language's, and the check for new data fetches only those that it lacks or holds in an older version,
// with the pictures that differ by language (the save file's mark of a language change).
void TitleScene::ForgetTablesInMemory() {
  AssetBundleLoader::mInstance()->Abort();
  AsyncAssetBundleDownload::InstanceDestroy();
  GameTotalDataManager::mInstance()->ClearAll();
  LanguageDataManager::Instance()->LocalSetup();
  localDBSetUp();
}

void TitleScene::ClearDownloadedData() {
  AssetBundleLoader::mInstance()->Abort();
  // It would take the bundles for fetched.
  AsyncAssetBundleDownload::InstanceDestroy();
  GameTotalDataManager::mInstance()->ClearAll();
  const std::string cache = Utility::GetCachePath();
  for (const std::string& file : platform::ListFiles(cache)) platform::DeleteFile(cache + file);
  LanguageDataManager::Instance()->LocalSetup();
  localDBSetUp();
  SaveDataManager::ClearBundleVersion();
  SaveDataManager::Save();
}

void TitleScene::StepChangeLanguage() {
  const Ref<NowLoadingImage> loading = NowLoadingImage::Instance();
  if (m_changeLanguageState == ChangeLanguageState::INIT) {
    loading->SettingBgTexure();
    loading->SetProgressActive(false);
    loading->Enable();
    m_changeLanguageState = ChangeLanguageState::WAIT;
    StartTask(loadingMasterProc());
  } else if (!isMasterLoading()) {
    loading->Disable(true);
    m_state = State::LOADING;
    m_changeLanguageState = ChangeLanguageState::EXIT;
  }
}

bool TitleScene::isMasterLoading() const {
  return m_loadingBootProc != LoadingBootProc::EXIT || m_loadingMasterProc != LoadingMasterProc::EXIT ||
         m_loadingSoundProc != LoadingSoundProc::EXIT;
}

void TitleScene::MarkLoadersFinished() {
  m_loadingState = LoadingState::EXIT;
  m_loadingSoundProc = LoadingSoundProc::EXIT;
  m_loadingBootProc = LoadingBootProc::EXIT;
  m_loadingMasterProc = LoadingMasterProc::EXIT;
}
