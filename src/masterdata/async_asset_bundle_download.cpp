/*
 * Drives the bundle loader through the download stages as a state machine that is stepped once a
 * frame. DLStart records the stage asked for in m_prerequisite and, if the state allows, makes it
 * the running stage in m_progress; from then on WaitStep calls the loader each frame until
 * callbackAssetBundle gets a result. During INITIAL_REGISTRATION the run stays in the background:
 * success ends it without any setup, and a failure is kept until ErrorMessageDialog is called. For
 * the other stages success leads to SetupData, which puts new pictures and sounds to use, and
 * failure opens a dialog at once.
 */
#include "masterdata/async_asset_bundle_download.h"

#include <algorithm>

#include "api/status_code.h"
#include "avatar/avatar_generator.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/save_data_manager.h"
#include "core/singleton.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

REGISTER_COMPONENT(AsyncAssetBundleDownload);

namespace {

// Initial items with these ids add no bundles to the start list.
constexpr int DUMMY_ITEMS[] = {141, 143, 151};

std::string SoundBundle() { return AssetBundleData::GetAssetFileName(AssetBundleData::ASSET_TYPE::SOUND); }

}  // namespace

// It hangs under the common root, since its run goes on from the title into the registration.
Ref<AsyncAssetBundleDownload> AsyncAssetBundleDownload::GetInstance() {
  if (!m_instance) {
    m_instance =
        platform::Instantiate("Common/AssetBundleLoader/AsyncAssetBundleDownload")->Get<AsyncAssetBundleDownload>();
    CommonObject::Attach(m_instance->node());
  }
  return m_instance;
}

void AsyncAssetBundleDownload::InstanceDestroy() {
  if (m_instance) std::exchange(m_instance, nullptr)->node()->Destroy();
}

void AsyncAssetBundleDownload::OnStart() {
  // A DLStart that came before this has already moved the state on, and its run must not be reset.
  if (m_nowState == STATE::NONE) m_nowState = STATE::IDLE;
}

void AsyncAssetBundleDownload::DLStart(Stage prerequisite, ItemStackList initial_items) {
  m_initialItems = std::move(initial_items);
  // The cached names were built from the previous initial items.
  m_requiredAssetBundlesAtStart.reset();
  m_prerequisite = prerequisite;
  const bool idle = m_nowState == STATE::IDLE;
  // A later stage starts from IDLE or NONE, the same stage only from IDLE, and an earlier one not
  // at all. A completed run ends in NONE, so asking for its stage again does nothing.
  if (m_progress < prerequisite ? idle || m_nowState == STATE::NONE : m_progress == prerequisite && idle) {
    m_progress = prerequisite;
    StartStep();
  }
}

void AsyncAssetBundleDownload::OnLateStep() {
  switch (m_nowState) {
    case STATE::IDLE:
    case STATE::NONE:
      // A request made while nothing runs is dropped, or it would pause the next run.
      m_pauseRequest = false;
      break;
    case STATE::START:
      StartStep();
      break;
    case STATE::WAIT:
      WaitStep();
      break;
    case STATE::QUIT:
      QuitStep();
      break;
    case STATE::PAUSE:
      PauseStep();
      break;
  }
  m_oldState = m_nowState;
}

void AsyncAssetBundleDownload::StartStep() {
  platform::Device::SetKeepAwake(true);
  AssetBundleLoader::mInstance()->ResetDownloadPercent();
  // Set before Check, which can report within the call when nothing needs downloading; the
  // callback's new state would otherwise be overwritten.
  m_nowState = STATE::WAIT;
  if (m_progress == Stage::NONE) return;
  m_result = DownloadResult::SUCCESS;
  m_isFail = false;
  if (m_progress != Stage::INITIAL_REGISTRATION) m_isSetup = m_isDialog = false;
  Check(true);
}

void AsyncAssetBundleDownload::WaitStep() {
  if (m_isFail) return;
  if (m_pauseRequest) {
    m_nowState = STATE::PAUSE;
  } else if (m_progress != Stage::NONE) {
    // The loader returns at once while a file is under way. After a file has arrived it only moves
    // its position on, so this call is what begins the next download.
    Check(false);
  }
}

void AsyncAssetBundleDownload::QuitStep() {
  m_nowState = STATE::NONE;
  if (m_prerequisite != Stage::NONE || m_progress != Stage::NONE) return;
  m_progress = Stage::START;
  StartStep();
}

void AsyncAssetBundleDownload::PauseStep() {
  // Taking the request back makes the steps below run once, however many frames the state lasts.
  if (!std::exchange(m_pauseRequest, false)) return;
  platform::Texture::FreeUnused();
  node()->SetActive(false);
}

void AsyncAssetBundleDownload::Check(bool is_start) {
  AssetBundleLoader::mInstance()->CheckAssetBundles(
      Bind(&AsyncAssetBundleDownload::callbackAssetBundle), is_start,
      m_progress == Stage::START ? AssetBundleLoader::NameList(requiredAssetBundlesAtStart()) : std::nullopt);
}

const std::vector<std::string>& AsyncAssetBundleDownload::requiredAssetBundlesAtStart() {
  // The loader receives the list anew each frame but keeps its position in it, so names and order
  // must stay the same throughout a run.
  if (m_requiredAssetBundlesAtStart) return *m_requiredAssetBundlesAtStart;
  std::vector<std::string> names = {SoundBundle()};
  for (const auto& more :
       {initialItemBundles(), PlayerAvatar::AvatarGenerator::AssetBundlesForInitialClubCustomization()}) {
    for (const std::string& name : more) {
      if (!name.empty() && !std::ranges::count(names, name)) names.push_back(name);
    }
  }
  return m_requiredAssetBundlesAtStart.emplace(std::move(names));
}

std::vector<std::string> AsyncAssetBundleDownload::initialItemBundles() const {
  ItemDataManager::LoadIfEmpty();
  std::vector<std::string> icons, textures;
  for (const auto& stack : m_initialItems) {
    const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
    if (!item || std::ranges::count(DUMMY_ITEMS, item->id)) continue;
    if (item->category != ItemCategoryId::AVATAR && item->category != ItemCategoryId::EMBLEM) continue;
    icons.push_back(item->AssetBundleFilename());
    textures.push_back(item->TextureAssetBundleFilename());
  }
  // All icons come before all textures: two items give icon, icon, texture, texture, and the
  // loader fetches them in that order.
  icons.insert(icons.end(), textures.begin(), textures.end());
  return icons;
}

void AsyncAssetBundleDownload::callbackAssetBundle(DownloadResult result) {
  if (IsDestroyed()) return;
  // The loader reports at the end of a run or on a failure, not after each file, so the device
  // stays awake between files.
  platform::Device::SetKeepAwake(false);
  const bool in_background = m_prerequisite == Stage::INITIAL_REGISTRATION;
  if (result == DownloadResult::SUCCESS) {
    if (IsAllAssetDl() && in_background) m_nowState = STATE::QUIT;
    // WaitStep goes on checking while SetupData runs, so success is reported again each frame;
    // m_isSetup keeps the setup from starting twice.
    if (IsAllAssetDl() && !in_background && !m_isSetup) StartTask(SetupData());
    return;
  }
  m_result = result;
  if (in_background) {
    // Stops the checks in WaitStep, which would otherwise try the failed file again on the next
    // frame.
    m_isFail = true;
    return;
  }
  m_nowState = STATE::IDLE;
  if (m_isDialog) return;
  result == DownloadResult::FAIL_NETWORK ? OfferRetry() : ShowWriteFailure(Bind([this] { m_isFail = true; }));
}

// Shows the failure kept from a background run. After SUCCESS no dialog opens.
void AsyncAssetBundleDownload::ErrorMessageDialog() {
  if (m_isDialog) return;
  if (m_result == DownloadResult::FAIL_WRITE) ShowWriteFailure([] { GameStateManager::GotoTitle(false, false); });
  if (m_result == DownloadResult::FAIL_NETWORK) OfferRetry();
}

void AsyncAssetBundleDownload::OfferRetry() {
  m_nowState = m_oldState = STATE::IDLE;
  m_isDialog = true;
  DialogManager::mInstance()->CallAppliDialogError(
      TextDataManager::Change("MSG_TIMEOUT_D_AGAIN"), BaseDialog::ButtonType::Ok, true,
      Bind([this](Ref<Dialog>, int) { restart(); }), Network::StatusCode::SUCCESS, true,
      TextDataManager::Change("MSG_COMMON_B_RETRY"));
}

void AsyncAssetBundleDownload::ShowWriteFailure(std::function<void()> closed) {
  m_isDialog = true;
  const auto on_close = Bind([this, closed](Ref<Dialog>, int) {
    m_nowState = STATE::IDLE;
    closed();
  });
  DialogManager::mInstance()->CallAppliDialogError(TextDataManager::Change("MSG_ASSET_D_NOSHORTAGE"),
                                                   BaseDialog::ButtonType::Ok, true, on_close,
                                                   Network::StatusCode::SUCCESS);
}

// The position is reset first: the start step may begin a download, whose version is recorded by that position.
void AsyncAssetBundleDownload::restart() {
  m_oldState = STATE::IDLE;
  // The retry runs the stage last asked for, which DLStart may have changed since the failed run
  // began.
  m_progress = m_prerequisite;
  m_isDialog = false;
  AssetBundleLoader::mInstance()->Index = 0;
  StartStep();
}

void AsyncAssetBundleDownload::Reset() {
  m_result = DownloadResult::SUCCESS;
  m_isSetup = m_isFail = m_isDialog = false;
  m_nowState = m_oldState = STATE::NONE;
  // A download that went on would be recorded for the first record.
  Abort();
  AssetBundleLoader::mInstance()->Index = 0;
  AssetBundleLoader::mInstance()->ResetDownloadPercent();
}

// Turns the background run into a foreground one without restarting it. If it is still waiting,
// its success now leads to SetupData.
void AsyncAssetBundleDownload::SetTutorialStateAll() {
  if (m_progress != Stage::INITIAL_REGISTRATION || m_prerequisite == Stage::COMPLETE) return;
  m_progress = m_prerequisite = Stage::COMPLETE;
  m_isSetup = false;
}

// The loader reports nothing for an aborted file. In WAIT the next check would ask for that file
// again, so Reset also sets the state to NONE.
void AsyncAssetBundleDownload::Abort() { AssetBundleLoader::mInstance()->Abort(); }

Task AsyncAssetBundleDownload::SetupData() {
  m_isSetup = true;
  // While this flag is set, the loader fetches every language-dependent bundle again, so it is
  // cleared only once the run has succeeded.
  if (std::exchange(SaveDataManager::Data()->m_ChangeLanguage, false)) SaveDataManager::Save();
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  if (std::exchange(loader->mIsDownloadLoadingBg, false)) {
    NowLoadingImage::Instance()->SettingBgTexure();
    co_await platform::NextFrame();
  }
  // The loaded mark is cleared only when a new sound bundle has arrived, which makes the step
  // below load it; playback of the old sounds stops first.
  if (std::exchange(loader->mIsDownloadSound, false) && std::exchange(Sound::mIsSoundLoad, false)) {
    Sound::StopBgm();
    Sound::StopJingle();
    Sound::StopSe();
  }
  std::shared_ptr<platform::Bundle> sounds;
  if (!Sound::mIsSoundLoad) co_await loader->LoadAssetBundleOffThread(SoundBundle(), &sounds);
  // Null when the sounds are already loaded or the bundle can't be read; the run still completes.
  if (sounds) {
    Sound::GetInstance()->DeleteAssetsSound();
    co_await Sound::GetInstance()->SetupSound(sounds);
    loader->UnLoadAssetBundle();
  }
  platform::Texture::FreeUnused();
  co_await platform::NextFrame();
  m_nowState = STATE::QUIT;
}
