/*
 * Runs one study-abroad slot from its status. SlotSetup makes it locked or free, PlayerDataInit
 * puts a footballer in, and OnStep follows the clock until his stay is over; after a change of
 * status ChangeDispType redraws the slot. A click takes the global button lock and raises a flag,
 * which the scene reads and clears before it releases the lock.
 */
#include "training/study_abroad_player_data.h"

#include <cmath>
#include <utility>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/player.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "services/rewarded_ads_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/profile_info.h"
#include "ui/controls/remaining_time.h"

REGISTER_COMPONENT(StudyAbroadPlayerData);

namespace {

using platform::SetText;

void Show(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void Show(const Ref<platform::Text>& part, bool shown) {
  if (part) part->node()->SetActive(shown);
}

// The lock stays taken after the click, until the scene has read the flag. A click that cannot get
// it is dropped, so two slots cannot both be pressed at once.
bool TakeLock() { return ButtonExclusiveControl::GetInstance()->Lock(ButtonExclusiveControl::Layer::Global); }

}  // namespace

int StudyAbroadPlayerData::GetUnlockLevel(int slotno) {
  // A slot without a key, or a key without a constant, gives level 0. SlotSetup locks a slot when
  // the user's level is below this, so 0 leaves it open for a user of level 0 or more.
  if (slotno < 0 || slotno >= static_cast<int>(m_unlockLevelKey.size())) return 0;
  const auto row = GameConstantDataManager::GetConstantData(m_unlockLevelKey[size_t(slotno)]);
  return row ? row->intValue : 0;
}

void StudyAbroadPlayerData::OnWake() {
  TrainingPlayerDetail::OnWake();
  SetText(e_SettingText, TextDataManager::Change("MSG_STUDYABROAD_B_SETTING"));
  SetText(e_ResultText, TextDataManager::Change("MSG_STUDYABROAD_B_RESULT"));
  SetText(e_ReturnText, TextDataManager::Change("MSG_STUDYABROAD_T_COMEBACK"));
  SetText(e_AvailableText, TextDataManager::Change("MSG_STUDYABROAD_T_BEABLE"));
}

void StudyAbroadPlayerData::OnEnable() {
  TrainingPlayerDetail::OnEnable();
  // Presses left from an earlier showing are dropped, or the scene would act on them at its next
  // step.
  m_is_setting = m_is_result = m_is_ad = false;
  m_renderCameraType = RenderPlayer::CameraType::ABROAD;
  m_renderMotion = "StatusStandB";
}

void StudyAbroadPlayerData::SetDisable() {
  TrainingPlayerDetail::SetDisable();
  m_is_setting = m_is_result = m_is_ad = false;
}

// Fills the slot with a footballer and takes off the cover that SetNoPlayer put on. The advert
// mark is cleared before SetAdButtonState(true), because that method records and hides the labels
// only when the mark goes from false to true.
void StudyAbroadPlayerData::SetPlayerParams(const Ref<Player>& player) {
  TrainingPlayerDetail::SetPlayerParams(player);
  Show(e_NoPlayerCover, false);
  // The slots are filled again with every reply of the screen: the labels that this footballer shows stay under the
  // advert button while it is up, and come back with it down.
  if (std::exchange(m_adShown, false)) SetAdButtonState(true);
}

void StudyAbroadPlayerData::SetNoPlayer() {
  TrainingPlayerDetail::SetNoPlayer();
  // IsPlayer reads this pointer, so clearing it also keeps OnStep from turning an empty slot into
  // a finished stay.
  m_playerData = nullptr;
  Show(e_NoPlayerCover, true);
}

void StudyAbroadPlayerData::SetName() {
  if (!eNameText || !m_player) return;
  // A name the user gave him goes before his own; an empty one counts as not given.
  const std::string& name = m_player->mUserFootballerName.empty() ? m_player->mName : m_player->mUserFootballerName;
  eNameText->SetText(ProfileInfo::NameText(name, m_player->mPlayingYear));
}

void StudyAbroadPlayerData::SlotSetup(int slotno) {
  e_SlotNo = slotno;
  node()->SetActive(true);
  const auto& user = GameStateManager::mUserData.mValue();
  // Without user data the level counts as 0, which locks a slot that needs level 1 or more.
  const int level = user ? user->level : 0;
  e_Status = level < GetUnlockLevel(slotno) ? Status::Lock : Status::NoSelect;
  ChangeDispType();
}

void StudyAbroadPlayerData::PlayerDataInit(const Ref<Player>& player, platform::DateTime endtime, int abroadType,
                                           bool ad_available, const std::string& typestr) {
  m_playerData = player;
  m_abroadType = abroadType;
  m_AdAvailable = ad_available;
  m_PlayerId = player ? player->m_OwnedFootballerID : 0;
  if (m_PlayerId < 1) {
    e_Status = Status::NoSelect;
  } else {
    SetPlayerParams(player);
    SetText(e_CourseText, typestr);
    e_EndTime = endtime;
    e_AbroadTimeSec = static_cast<float>(CalcAbroadTime());
    SetAbroadTimeText();
    // A stay that ended before the slot was filled has 0 seconds left and goes straight to Result,
    // without showing a countdown.
    e_Status = e_AbroadTimeSec > 0 ? Status::Selected : Status::Result;
  }
  ChangeDispType();
}

void StudyAbroadPlayerData::PlayerDataReset() {
  SetNoPlayer();
  e_Status = Status::NoSelect;
  ChangeDispType();
}

// Hides the parts that depend on the status and then shows those of the current one, so nothing
// from the previous status remains.
void StudyAbroadPlayerData::ChangeDispType() {
  for (const Ref<platform::Text>& text : {e_CourseText, e_ReturnText, e_AvailableText}) Show(text, false);
  Show(e_SettingButton ? e_SettingButton->node() : Ref<Node>(), false);
  Show(e_ResultButton, false);
  Show(e_CountDown, false);
  bool blue = true;
  bool advert = false;
  switch (e_Status) {
    case Status::NoSelect:
      SetNoPlayer();
      Show(e_AvailableText, true);
      Show(e_SettingButton ? e_SettingButton->node() : Ref<Node>(), true);
      if (e_SettingButton) e_SettingButton->mLocked(false);
      break;
    case Status::Selected: {
      Show(e_CourseText, true);
      Show(e_CountDown, true);
      const auto ads = RewardedAdsManager::mInstance();
      // The advert needs the stay's own permission and a manager that reports this kind of advert
      // as active.
      advert = m_AdAvailable && ads && ads->IsActive(AD_TYPE::ABROAD);
      break;
    }
    case Status::Result:
      Show(e_ReturnText, true);
      Show(e_ResultButton, true);
      break;
    case Status::Lock:
      SetNoPlayer();
      blue = false;
      // The course label doubles as the notice of the level that opens the slot.
      SetText(e_CourseText,
              Utility::StringFormat(TextDataManager::Change("MSG_STUDYABROAD_T_OPENLEVEL"), GetUnlockLevel(e_SlotNo)));
      Show(e_CourseText, true);
      Show(e_SettingButton ? e_SettingButton->node() : Ref<Node>(), true);
      if (e_SettingButton) e_SettingButton->mLocked(true);
      break;
  }
  Show(e_TitleBlue, blue);
  Show(e_TitleBlack, !blue);
  Show(e_LockMark, e_Status == Status::Lock);
  SetAdButtonState(advert);
}

// Swaps five labels for the advert button and back. Visibility is recorded only on the change to
// shown: a second call with true would otherwise record the hidden labels and they would stay
// hidden afterwards.
void StudyAbroadPlayerData::SetAdButtonState(bool is_active) {
  const std::array<Ref<Node>, 5> labels = {ePosition, eSpeciality, eNameText ? eNameText->node() : Ref<Node>(),
                                           eRareIcon, e_Awake ? e_Awake->node() : Ref<Node>()};
  if (is_active && !m_adShown) {
    for (size_t i = 0; i < labels.size(); ++i) {
      m_visible[i] = labels[i] && labels[i]->active();
      Show(labels[i], false);
    }
  } else if (!is_active && m_adShown) {
    for (size_t i = 0; i < labels.size(); ++i) Show(labels[i], m_visible[i]);
  }
  m_adShown = is_active;
  Show(e_AdButton, is_active);
}

int StudyAbroadPlayerData::CalcAbroadTime() const {
  // Whole seconds, cut down and not below 0: 90.7 seconds left give 90, and an end 5 seconds ago
  // gives 0.
  const double seconds = (e_EndTime - GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC)).TotalSeconds();
  return seconds > 0 ? static_cast<int>(std::trunc(seconds)) : 0;
}

void StudyAbroadPlayerData::SetAbroadTimeText() {
  if (!e_CountDown) return;
  const Ref<Node> text = e_CountDown->FindDeep("Text2");
  if (const auto label = text ? text->Get<platform::Text>() : nullptr)
    label->SetText(RemainingTime::GetString(RemainingTime::RemainingType::DETAIL_DAY_2,
                                            static_cast<int>(std::ceil(e_AbroadTimeSec))));
}

void StudyAbroadPlayerData::OnStep() {
  if (e_AbroadTimeSec > 0) {
    // The time is taken from the clock at each step and not counted down, so a pause cannot make
    // it drift. The frame time pushes it below 0 at the end: 0 whole seconds less 0.016 is -0.016,
    // which ends the stay.
    e_AbroadTimeSec = static_cast<float>(CalcAbroadTime()) - platform::Time::RealDelta();
    if (e_AbroadTimeSec < 0) {
      e_AbroadTimeSec = 0;
      e_Status = Status::Result;
      ChangeDispType();
    }
    SetAbroadTimeText();
  } else if (IsPlayer() && e_Status != Status::Result && e_Status != Status::NoSelect && m_PlayerId > 0) {
    // Reached when the time is already 0 while the slot still shows a stay, as after the scene
    // sets it to 0 for a watched advert.
    e_Status = Status::Result;
    ChangeDispType();
  }
}

// Raises a flag and does no more; GetSettingButton hands it over once and clears it, so one press
// gives one action.
void StudyAbroadPlayerData::ClickSettingButton() {
  if (!TakeLock()) return;
  m_is_setting = true;
  Sound::PlayDecideSE();
}

void StudyAbroadPlayerData::ClickResultButton() {
  if (!TakeLock()) return;
  m_is_result = true;
  Sound::PlayDecideSE();
}

void StudyAbroadPlayerData::ClickAdButton() {
  if (!TakeLock()) return;
  m_is_ad = true;
  Sound::PlayDecideSE();
}
