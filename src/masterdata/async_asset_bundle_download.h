/*
 * Exposes a background bundle check as small flags that callers poll. The flags combine the stage
 * asked for, the stage reached, the current and old step state and the failure mark, which the one
 * shared component holds. IsExistInstance looks at the stored reference directly, so it can be
 * asked without going through GetInstance.
 */
#pragma once

#include <string>
#include <vector>

#include "core/session_types.h"
#include "masterdata/asset_bundle_loader.h"

// Drives the loader's check runs behind the title and registration screens: first what a new player needs at once, then
// the rest. It must have started, so it is created a frame before DLStart.
class AsyncAssetBundleDownload : public platform::Component {
 public:
  MEMBER_ENUM(STATE, IDLE, START, WAIT, QUIT, PAUSE, NONE);
  // The order counts: stages are compared with > and >=, so a value put in between changes
  // IsRequiredPredownload and IsPastRequest.
  MEMBER_ENUM(TUTORIAL_DOWNLOAD_PROGRESS, NONE, START, INITIAL_REGISTRATION, COMPLETE);
  using Stage = TUTORIAL_DOWNLOAD_PROGRESS;

  static Ref<AsyncAssetBundleDownload> GetInstance();
  static Ref<AsyncAssetBundleDownload> mInstance() { return GetInstance(); }
  static bool IsExistInstance() { return static_cast<bool>(m_instance); }
  static void InstanceDestroy();
  void Nop() {}

  void DLStart(Stage prerequisite, ItemStackList initial_items);
  void restart();
  void Reset();
  void SetTutorialStateAll();
  void Abort();
  // Shows the last failure, unless it has been shown.
  void ErrorMessageDialog();

  bool IsLoading() const { return m_nowState == STATE::WAIT && m_oldState == STATE::WAIT; }
  // The state is NONE from the beginning, so this also reads true before the first start.
  bool IsLoadEnd() const { return IsPastRequest() || m_nowState == STATE::NONE; }
  bool IsDownloadFail() const { return !IsPastRequest() && m_isFail; }
  bool IsAllDownloadFail() const { return IsRequiredPredownload() && m_isFail; }
  bool IsDownloadFailNow() const { return m_isFail; }
  bool IsDlStateStart() const { return m_prerequisite == Stage::START || m_progress == Stage::START; }
  bool IsRequiredPredownload() const { return m_prerequisite >= Stage::INITIAL_REGISTRATION; }
  Stage GetTutorialState() const { return m_progress; }
  // A pause that is requested but not yet in force counts too.
  bool IsPause() const { return m_pauseRequest || m_nowState == STATE::PAUSE; }
  bool IsErrorDialog() const { return m_isDialog; }
  bool IsAllAssetDl() const { return AssetBundleLoader::mInstance()->IsAllAssetDl(); }

  void OnStart() override;
  void OnLateStep() override;

 private:
  using DownloadResult = AssetBundleLoader::DownloadResult;

  // With START requested and INITIAL_REGISTRATION reached this is true, which ends the load for
  // callers and hides a later failure from IsDownloadFail. With INITIAL_REGISTRATION requested it
  // is false whatever is reached, so IsLoadEnd then depends on the state being NONE.
  bool IsPastRequest() const { return !IsRequiredPredownload() && m_progress > m_prerequisite; }
  const std::vector<std::string>& requiredAssetBundlesAtStart();
  std::vector<std::string> initialItemBundles() const;
  void StartStep();
  void WaitStep();
  void QuitStep();
  void PauseStep();
  void Check(bool is_start);
  void callbackAssetBundle(DownloadResult result);
  void OfferRetry();
  void ShowWriteFailure(std::function<void()> closed);
  Task SetupData();

  static inline Ref<AsyncAssetBundleDownload> m_instance;

  STATE m_nowState = STATE::NONE;
  STATE m_oldState = STATE::NONE;
  Stage m_progress = Stage::NONE;
  Stage m_prerequisite = Stage::NONE;
  DownloadResult m_result = DownloadResult::SUCCESS;
  bool m_isSetup = false;
  bool m_isFail = false;
  bool m_isDialog = false;
  bool m_pauseRequest = false;
  ItemStackList m_initialItems;
  AssetBundleLoader::NameList m_requiredAssetBundlesAtStart;

  COMPONENT(AsyncAssetBundleDownload)
};
