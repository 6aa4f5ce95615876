/*
 * Joins two halves of the settings page in one component: the plain choices, and the time window
 * with its own draft. e_Toggle serves both, indexed by toggleType. LoadTimes fills the draft
 * m_times from the save, the list handlers change it, and OnClickOkForNotificationSetting writes
 * it back. CloseTimeDialog reloads it in either case.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/common_param.h"
#include "core/scene_base.h"
#include "platform/ui/forward.h"

class ClubInfoDesignSelectWindow;
class SNSLamp;

// The settings. Each is saved as it is changed; the language, the resolution and the division take effect at the title.
class OthersScene : public SceneBaseInMenuCommon {
 public:
  // The order of e_Toggle.
  enum toggleType {
    // OnButtonClickOption is called with the same numbers, so an entry added in the middle shifts
    // the later ones there too.
    BGM_ON,
    BGM_OFF,
    SE_ON,
    SE_OFF,
    FPS_60,
    FPS_30,
    RESOLUTION_H,
    RESOLUTION_N,
    COM_ANDROID_ON,
    COM_ANDROID_OFF,
    SECRETARY_ON,
    SECRETARY_OFF,
    // These two say which time the window edits; see EditedTime.
    NOTIFICATION_START,
    NOTIFICATION_END
  };

  // A time of day as positions in the two lists. The hours run from 9 o'clock round to 8, the minutes in fives.
  struct ListTime {
    static ListTime FromClock(int hour, int minute);
    int ClockHour() const;
    int ClockMinute() const;
    std::string Text() const;

    // Rows, not clock values: hour runs from 0 to 23 and minute from 0 to 11.
    int hour = 0;
    int minute = 0;
  };

  static constexpr int HOUR_ALL = 24;
  // 12 rows of five minutes make up the hour.
  static constexpr int MINUTE_ALL = 12;

  void init() override;
  void SetActive(bool active) override;
  void OnWake() override;
  void OnStart() override;
  void OnStep() override;

 private:
  // Unscoped, so that its values index m_times and the text lists directly.
  enum WindowEnd { kStart, kEnd };

  void ShowSavedChoices();
  void ShowResolution();
  void OnButtonClickOption(int type);
  void SetMusic(bool on);
  void SetEffects(bool on);
  void SetFrameRate(int rate);
  void AskForResolution(CommonParam::RESOLUTION resolution);
  void SetNotifications(bool on);
  void SetCampaignSecretary(bool on);
  void OnButtonClickLanguage();
  void AskForLanguage(int language_id);
  void OnButtonClickDivision();
  void OnButtonClickNotification();
  void OnButtonClickSecretarySelect();
  void OnClickCloseSecretaryWindow();

  // The receive window, in others_scene_times.cpp.
  void LabelTimeLists();
  void LoadTimes();
  void ShowTimes();
  // Picks by the toggle on each call, so the reference is not to be kept across a change of the
  // toggle.
  ListTime& EditedTime();
  void OpenTimeDialog(WindowEnd end);
  void CloseTimeDialog();
  void OnClickTimeSettingStart() { OpenTimeDialog(kStart); }
  void OnClickTimeSettingEnd() { OpenTimeDialog(kEnd); }
  // kStart means the start, any other number the end.
  void OnClickTimeToggle(int end);
  void OnClickChangeTimeHour(int index);
  void OnClickChangeTimeMinute(int index);
  void OnClickOkForNotificationSetting();
  void OnClickClose();

  Ref<Node> e_TimeSetting, e_BgBlack, e_DivElement, e_SNSElement;
  Ref<platform::ScrollView> e_ScrollRect, e_HourWindowScrollRect, e_MinuteWindowScrollRect;
  Ref<ClubInfoDesignSelectWindow> e_SecretarySelect;
  Ref<SNSLamp> e_SNSLamp;
  // LabelTimeLists needs at least 24 hour toggles and 12 minute toggles, as at() throws beyond the
  // end.
  std::vector<Ref<platform::Toggle>> e_Toggle, e_HourToggles, e_MinuteToggles;
  std::vector<Ref<platform::Text>> e_TimeTextListAndroid, e_DialogTimeTextList;  // Both by WindowEnd.
  Ref<platform::Text> e_DialogDescription;

  std::array<ListTime, 2> m_times;  // By WindowEnd, as they are being edited.
  // Set when a resolution choice was turned down; OnStep clears it.
  bool m_isCancelResolution = false;

  COMPONENT(OthersScene,
            FIELDS(e_TimeSetting, e_BgBlack, e_DivElement, e_SNSElement, e_ScrollRect, e_HourWindowScrollRect,
                   e_MinuteWindowScrollRect, e_SNSLamp, e_Toggle, e_HourToggles, e_MinuteToggles, e_TimeTextListAndroid,
                   e_DialogTimeTextList, e_DialogDescription),
            OPTIONAL(e_SecretarySelect),
            HANDLERS(OnButtonClickOption, OnButtonClickLanguage, OnButtonClickDivision, OnButtonClickNotification,
                     OnButtonClickSecretarySelect, OnClickCloseSecretaryWindow, OnClickTimeSettingStart,
                     OnClickTimeSettingEnd, OnClickTimeToggle, OnClickChangeTimeHour, OnClickChangeTimeMinute,
                     OnClickOkForNotificationSetting, OnClickClose))
};
