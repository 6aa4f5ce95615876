#pragma once

#include <array>

#include "platform/base/date_time.h"
#include "training/training_player_detail.h"

class LockButton;

// One study-abroad slot: locked until the club's level opens it, free, away with a footballer and a countdown to his
// return, or over and waiting for him to be taken back. Its three buttons set flags that the screen reads.
class StudyAbroadPlayerData : public TrainingPlayerDetail {
 public:
  enum class Status { NoSelect, Selected, Result, Lock };
  // The courses, as the screen numbers them.
  enum AbroadType { INVALID = -1, TRIAL, STANDARD, ELITE };
  static constexpr std::array<const char*, 3> m_unlockLevelKey = {
      "ABROAD_RELEASE_LEVEL_SLOT_1", "ABROAD_RELEASE_LEVEL_SLOT_2", "ABROAD_RELEASE_LEVEL_SLOT_3"};

  // The club level that opens a slot; slots past the third are always open.
  static int GetUnlockLevel(int slotno);

  void SlotSetup(int slotno);
  void PlayerDataInit(const Ref<Player>& player, platform::DateTime endtime, int abroadType, bool ad_available,
                      const std::string& typestr);
  void PlayerDataReset();
  void ChangeDispType();
  void SetAdButtonState(bool is_active);
  int CalcAbroadTime() const;
  void SetAbroadTimeText();
  void ClickSettingButton();
  void ClickResultButton();
  void ClickAdButton();
  bool GetSettingButton() { return std::exchange(m_is_setting, false); }
  bool GetResultButton() { return std::exchange(m_is_result, false); }
  bool GetAdButton() { return std::exchange(m_is_ad, false); }
  bool IsPlayer() const { return static_cast<bool>(m_playerData); }
  const Ref<Player>& GetPlayerParams() const { return m_playerData; }
  bool IsSlotStatusLock() const { return e_Status == Status::Lock; }
  int AbroadType() const { return m_abroadType; }

  void SetPlayerParams(const Ref<Player>& player) override;
  void SetDisable() override;
  void SetNoPlayer() override;
  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

  int e_SlotNo = -1;
  Status e_Status = Status::NoSelect;
  platform::DateTime e_EndTime;
  float e_AbroadTimeSec = 0;

  Ref<platform::Text> e_CourseText, e_ReturnText, e_AvailableText, e_SettingText, e_ResultText;
  Ref<LockButton> e_SettingButton;
  Ref<Node> e_ResultButton, e_CountDown, e_TitleBlue, e_TitleBlack, e_NoPlayerCover, e_AdButton;
  // Shown over the cover while the slot waits for a club level.
  Ref<Node> e_LockMark;

 protected:
  void SetName() override;

 private:
  int m_abroadType = INVALID;
  bool m_AdAvailable = false;
  bool m_is_setting = false, m_is_result = false, m_is_ad = false;
  // The parameter labels' visibility, kept while the advert button covers them.
  std::array<bool, 5> m_visible{};
  bool m_adShown = false;

  COMPONENT(StudyAbroadPlayerData,
            OPTIONAL(e_CourseText, e_ReturnText, e_AvailableText, e_SettingText, e_ResultText, e_SettingButton,
                     e_ResultButton, e_CountDown, e_TitleBlue, e_TitleBlack, e_NoPlayerCover, e_AdButton, e_LockMark),
            HANDLERS(ClickSettingButton, ClickResultButton, ClickAdButton))
};
