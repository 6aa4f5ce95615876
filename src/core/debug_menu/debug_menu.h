/*
 * Answers questions about developer switches with fixed values: false for a switch, zero for a
 * number or a time. The setters take their arguments and drop them, so a value that was set cannot
 * be read back. Callers can therefore keep their calls without conditions of their own. Only the
 * static fields at the end hold real, writable values.
 */
#pragma once

#include <string_view>

// The developers' switches. This configuration keeps none, so every one reads as off.
class DebugMenu {
 public:
  // Values count up from 0, so CupChampionship is 33. GachaFootballer is then set to 36, which
  // leaves 34 and 35 without a name, and the count goes on from there to 98 for the last switch. A
  // name put in the middle shifts each one after it, up to the next explicit number.
  enum class ParamName {
    Performance,
    Revision,
    Asset,
    Account,
    Timer,
    ApiList,
    ApiError,
    ReservePlayerAdd,
    UUID,
    RegulationCheck,
    ZipDlUseDebug,
    ZipDlUseThread,
    SaveDataReset,
    LanguageDataReset,
    DailyTrainingGame,
    CompulsoryNoticesTelopTest,
    RevisionRD,
    SceneName,
    DebugStringEnable,
    DeviceNationality,
    DisableOpenButton,
    BottomOpen,
    OutputDebugLog,
    FinishPattern0,
    FinishPattern1,
    FinishPattern2,
    FinishPattern3,
    FinishPattern4,
    IsSimulation,
    DebugEnergyEnable,
    DebugStadiumID,
    ConfirmationClubLevelUp,
    ConfirmationStadiumLevelUp,
    CupChampionship,
    GachaFootballer = 36,
    GachaItem,
    UseShadowParam,
    ShadowStrength,
    ShadowBias,
    ShadowNormalBias,
    ShadowDistance,
    ActiveFolder,
    ChatError,
    ReadWriteTimeOut,
    OpenStreamTimeOut,
    TutorialEvent,
    TutorialEventP1,
    TutorialEventP8,
    TutorialFirst,
    BlackListTest,
    ApiUrlInfo,
    WebViewUrlInfo,
    MinigameGrade,
    ApiTimeoutNotice,
    ApiTimeout,
    ContinuousScoutTest,
    UnTradeableReason,
    AdvertiseOff,
    KeepSceneOff,
    PrintMemory,
    ResetMemory,
    FadeTime,
    TitleErrorRetry,
    ReturnToTitle,
    AutoPlay,
    BatteryCheck,
    ScenePreLoadOff,
    MemoryDisp,
    PlayerScaleCut,
    UseDummyAvatar,
    UseIrregularBody,
    OutputDebugLogFile,
    CommunicationDisconnect,
    CommunicationError,
    CommunicationErrorCode,
    AssetDlSplitSaveTest,
    AsyncAssetDlInfo,
    AssetDownLoadFailReason,
    OpeningDemoAllDL,
    FirstMasterPacks,
    LINEPostMessage,
    TwitterPostMessage,
    FacebookPostMessage,
    AutoPlayMatch,
    ConfirmPlayerProfile,
    ArenaLeagueUICheck,
    ValidateAssetBundles,
    Division,
    RematchTicket,
    Invite,
    Union,
    OptionOthers,
    YoungProtect,
    ShowSaveData,
    ReveiewPrompt,
    MaxTeamPowerInMemory,
    MaxTeamPowerInSaveData,
    NameMax
  };
  static constexpr int m_paramNameMax = 99;
  // NameMax is one past the highest value, not the number of names, because of the gap. Adding a
  // switch after GachaFootballer without raising m_paramNameMax stops the build here.
  static_assert(static_cast<int>(ParamName::NameMax) == m_paramNameMax);

  static bool IsDebugEnable(ParamName) { return false; }
  // Takes a name as text and never compares it with the enum, so a misspelt name also reads as off
  // and gives no error.
  static bool IsDebugEnable(std::string_view /*name*/) { return false; }
  static void SetDebugEnable(std::string_view /*name*/, bool /*enable*/) {}
  static void TimeMeasurementReset() {}
  static void TimeMeasurement() {}
  // The nationality overlay uses this as an index into its table of names, where 0 is the first
  // entry.
  static int GetDebugNationNo() { return 0; }
  static void SetDebugNationNo(int) {}
  static int GetDebugLangNo() { return 0; }
  static void SetDebugLangNo(int) {}
  static int GetDebugPlayDailyTraining() { return 0; }
  static void SetDebugPlayDailyTraining(int) {}
  static float SceneChangeTime() { return 0; }
  static void SceneChangeTime(float) {}

  // These count only while their switches are on.
  static inline int carrer_stadium_id = 4;
  // Being static inline, these have one instance for the whole program although they are defined
  // in a header, so a write from one source file is seen by the others.
  static inline int cup_trophy_ranking = 0;
  static inline float shadow_strength = 1;
  static inline float shadow_bias = 0;
  static inline float shadow_normal_bias = 0;
  static inline float shadow_distance = 15;
};
