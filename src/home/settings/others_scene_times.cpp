// The part of the day in which notifications may arrive. Any two times will do: it may run over midnight.
#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "home/settings/others_scene.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"

namespace {

using ListTime = OthersScene::ListTime;

// The clock hour that row 0 stands for.
constexpr int kFirstHour = 9;
constexpr int kMinuteStep = 5;
// The labels' keys are numbered: the hours from midnight, then the minutes.
constexpr int kFirstHourKey = 8;
// The hours take keys 8 to 31, so the minutes go on at 32 and end at 43.
constexpr int kFirstMinuteKey = 32;

std::string Label(int number) {
  return TextDataManager::Change(Utility::StringFormat("MSG_SETTING_B_TIME_{0:D2}", number));
}

// Row 0 is 9 o'clock, key 17; row 15 is midnight, key 08.
std::string HourLabel(int index) { return Label(kFirstHourKey + ListTime{.hour = index}.ClockHour()); }

std::string MinuteLabel(int index) { return Label(kFirstMinuteKey + index); }

// The lists show three rows at once: the chosen row comes to the top, but no lower a row than the third from the end,
// so that the view is never left short.
constexpr int kLastTopHour = OthersScene::HOUR_ALL - 3;
constexpr int kLastTopMinute = OthersScene::MINUTE_ALL - 3;

void Choose(platform::ScrollView& list, platform::Toggle& row, int index, int last_top) {
  row.SetOnSilently(true);
  const Ref<Node> content = list.content;
  // The sizes read below can be relied on only after the layout has been rebuilt.
  platform::RebuildLayout(content);
  const auto column = row.node()->parent()->Get<platform::LinearLayout>();
  const float step = row.node()->size().y + (column ? column->gap : 0);
  // With rows 80 high and a gap of 10, row 23 of the hours is held at 21 and gives 21 * 90 = 1890,
  // which leaves rows 21 to 23 in view.
  const float top = static_cast<float>(std::min(index, last_top)) * step;
  content->SetAnchoredPosition({0, std::min(content->size().y, top)});
  // A list still gliding would otherwise drift away from the row.
  list.StopMovement();
}

}  // namespace

// A value that the lists lack shows as 0.
ListTime ListTime::FromClock(int hour, int minute) {
  // 0 here is midnight, which is row 15, not row 0.
  if (hour < 0 || hour >= HOUR_ALL) hour = 0;
  // 55 passes as row 11; 7 is no multiple of 5 and 60 would be row 12, so both become 0.
  if (minute < 0 || minute % kMinuteStep != 0 || minute / kMinuteStep >= MINUTE_ALL) minute = 0;
  // HOUR_ALL is added first because 8 - 9 is negative and % would keep the sign: 8 becomes row 23,
  // 9 becomes row 0.
  return {(hour + HOUR_ALL - kFirstHour) % HOUR_ALL, minute / kMinuteStep};
}

// Undoes the shift in FromClock: row 15 gives 24 % 24 = 0.
int ListTime::ClockHour() const { return (hour + kFirstHour) % HOUR_ALL; }

int ListTime::ClockMinute() const { return minute * kMinuteStep; }

std::string ListTime::Text() const {
  return Utility::StringFormat(TextDataManager::Change("MSG_SETTING_T_TIME_45"), HourLabel(hour), MinuteLabel(minute));
}

void OthersScene::LabelTimeLists() {
  for (int i = 0; i < HOUR_ALL; ++i)
    e_HourToggles.at(i)->node()->GetInChildren<platform::Text>()->SetText(HourLabel(i));
  for (int i = 0; i < MINUTE_ALL; ++i)
    e_MinuteToggles.at(i)->node()->GetInChildren<platform::Text>()->SetText(MinuteLabel(i));
}

void OthersScene::LoadTimes() {
  const auto save = SaveDataManager::Data();
  // Overwrites the draft, so edits that have not been stored are lost.
  m_times = {ListTime::FromClock(save->m_LocalNotificationStartHour, save->m_LocalNotificationStartMinute),
             ListTime::FromClock(save->m_LocalNotificationEndHour, save->m_LocalNotificationEndMinute)};
  e_TimeTextListAndroid.at(kStart)->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_SETTINGS_T_TIME_START_01"), m_times[kStart].Text()));
  e_TimeTextListAndroid.at(kEnd)->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_SETTINGS_T_TIME_END_01"), m_times[kEnd].Text()));
}

void OthersScene::ShowTimes() {
  for (const WindowEnd end : {kStart, kEnd}) e_DialogTimeTextList.at(end)->SetText(m_times[end].Text());
}

ListTime& OthersScene::EditedTime() { return m_times[e_Toggle.at(NOTIFICATION_START)->is_on() ? kStart : kEnd]; }

void OthersScene::OpenTimeDialog(WindowEnd end) {
  e_TimeSetting->SetActive(true);
  e_BgBlack->SetActive(true);
  BackButtonManager::Instance()->AddList(e_TimeSetting);
  // The toggle comes first: OnClickTimeToggle returns if it is off, and EditedTime reads it.
  // m_times is not loaded here, as CloseTimeDialog has done so already.
  e_Toggle.at(end == kStart ? NOTIFICATION_START : NOTIFICATION_END)->SetOnSilently(true);
  OnClickTimeToggle(end);
}

void OthersScene::OnClickTimeToggle(int end) {
  if (!e_Toggle.at(end == kStart ? NOTIFICATION_START : NOTIFICATION_END)->is_on()) return;
  Sound::PlayDecideSE();
  e_DialogDescription->SetKey(end == kStart ? "MSG_SETTING_T_TIME_04" : "MSG_SETTING_T_TIME_05");
  // Both lists move to the time that is now being edited; the draft of the other one stays in
  // m_times.
  Choose(*e_HourWindowScrollRect, *e_HourToggles.at(EditedTime().hour), EditedTime().hour, kLastTopHour);
  Choose(*e_MinuteWindowScrollRect, *e_MinuteToggles.at(EditedTime().minute), EditedTime().minute, kLastTopMinute);
  ShowTimes();
}

void OthersScene::OnClickChangeTimeHour(int index) {
  // A call for a row that is off changes nothing.
  if (e_HourToggles.at(index)->is_on()) EditedTime().hour = index;
  ShowTimes();
}

void OthersScene::OnClickChangeTimeMinute(int index) {
  if (e_MinuteToggles.at(index)->is_on()) EditedTime().minute = index;
  ShowTimes();
}

void OthersScene::OnClickOkForNotificationSetting() {
  const auto save = SaveDataManager::Data();
  bool changed = false;
  // Rows are compared, not clock values, so a saved value that the lists lack is kept unless the
  // player picks another row: a saved minute of 7 reads as row 0 and stays 7 when row 0 is left
  // chosen.
  const auto store = [&](const ListTime& time, int& hour, int& minute) {
    const ListTime saved = ListTime::FromClock(hour, minute);
    if (time.hour != saved.hour) hour = time.ClockHour();
    if (time.minute != saved.minute) minute = time.ClockMinute();
    changed |= time.hour != saved.hour || time.minute != saved.minute;
  };
  store(m_times[kStart], save->m_LocalNotificationStartHour, save->m_LocalNotificationStartMinute);
  store(m_times[kEnd], save->m_LocalNotificationEndHour, save->m_LocalNotificationEndMinute);
  if (changed) {
    SaveDataManager::Save();
    GameStateManager::LocalNotificationRegist(GameStateManager::mUserData.mValue());
  }
  Sound::PlayDecideSE();
  // Only after storing, since closing refills m_times and the page's labels from the save.
  CloseTimeDialog();
}

void OthersScene::OnClickClose() {
  Sound::PlayCancelSE();
  CloseTimeDialog();
}

// Also reached from SetActive, when the window need not have been opened.
void OthersScene::CloseTimeDialog() {
  e_TimeSetting->SetActive(false);
  e_BgBlack->SetActive(false);
  BackButtonManager::Instance()->DeleteList(e_TimeSetting);
  LoadTimes();
}
