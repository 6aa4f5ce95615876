#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "core/scene_base.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"

class CampaignTelopScroll;
class LockButton;
class Player;
class StudyAbroadExpWindow;
class StudyAbroadPlayerData;
class TrainingPlayerDetail;
class TrainingPlayerPanelList;
class TrainingSettingPanel;
struct OwnedFootballerData;
struct UserAbroad;
struct UserItemStack;
namespace Network {
class Message;
}

// Study abroad: a slot for each footballer away, locked until the club's level opens it, free, counting down to his
// return, or over and waiting for him; the picked footballer with a choice of three courses and what each costs,
// takes and gives; and the list of footballers to pick from. Tickets short of the cost lead to the shop, an advert ends
// a stay at once, and a footballer taken back comes with a report of what he gained.
class StudyAbroadScene : public SceneBaseInMenuCommon {
 public:
  enum AbroadType { INVALID = -1, TRIAL, STANDARD, ELITE, NUM };
  enum MyCampaignType { TIME_REDUCTION, EXP_UP, TICKET_CNT };
  enum class State {
    INIT,
    ABROADSTATUS_INIT,
    ABROADSTATUS_WAIT,
    ABROADSTATUS_BUILD,
    ABROADSTATUS_BUILD2,
    ABROADSTATUS,
    ABROADSTATUS_GET_WAIT,
    MASTER_CHECK,
    MASTER_CHECK_WAIT,
    ABROAD_DATASEND,
    PLAYERDATA_INIT,
    PLAYERDATA,
    BUYTICKET,
    BUYTICKETAFTER,
    PLAYERLIST_INIT,
    PLAYERLIST,
    SHOW_AD_INIT,
    SHOW_AD_WAIT,
    END
  };

  static constexpr int ABROAD_PASS_ID = 41;
  static constexpr int ABROAD_DATA_DISP_NUM = 3;
  static constexpr int SETTING_LINE_USETICKET = 0, SETTING_LINE_TIME = 1, SETTING_LINE_EXP = 2,
                       SETTING_LINE_HAVETICKET = 3;
  static constexpr const char* RELEASE_LEVEL_SLOT_NUM_KEY = "ABROAD_RELEASE_LEVEL_SLOT_NUM";
  static constexpr const char* CAMPAIGN_TARGET_TRAINING_ID_KEY = "ABROAD_CAMPAIGN_TARGET_TRAINING_ID";
  static constexpr std::array<const char*, 4> m_studyabroad_campaign_list = {
      "CAMPAIGN_TYPE_ABROAD_TIME_REDUCTION", "CAMPAIGN_TYPE_ABROAD_EXP_UP", "CAMPAIGN_TYPE_ABROAD_TICKET_CNT_CHANGE",
      "CAMPAIGN_TYPE_ABROAD_TELOP"};
  static constexpr std::array<const char*, 1> m_stadyabroad_comment_list = {"MSG_STUDYABROAD_T_INFOMATION"};

  // The course's name; empty for any other value.
  static std::string abroadTypeToString(int type);
  // The minutes of a course after a cut of `cut` minutes: never below 0.
  static int CutMinutes(int minutes, int cut);

  void ClickBackButton() { m_is_back = true; }
  void ClickStartButton();
  void ClickHelpButton() { m_is_help = true; }
  void ClickItemButton();
  void clickButtonEvent(const Ref<Player>& player);
  void itemShopClose();
  // The arrows page through the slots, three at a time.
  void ClickLeftArrow() { ShowSlotPage(m_SlotPage - 1); }
  void ClickRightArrow() { ShowSlotPage(m_SlotPage + 1); }
  int SlotPage() const { return m_SlotPage; }

  State state() const { return m_state; }
  int SlotNum() const { return m_AbroadSlotNum; }
  int Minutes() const { return m_AbroadTime; }
  int Exp() const { return m_AbroadGetExp; }

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnStep() override;
  void init() override;
  void exit() override;
  void OnClockTurn() override { m_clockTurned = true; }

  Ref<CampaignTelopScroll> e_Telop;
  Ref<platform::Text> e_TitleText, e_StartText, e_ShopText;
  Ref<LockButton> e_StartButton;
  Ref<Node> e_SlotContainer, e_LeftArrow, e_RightArrow, e_SlotTemplate;
  Ref<TrainingPlayerPanelList> e_PlayerList;
  Ref<TrainingPlayerDetail> e_Detail;
  Ref<TrainingSettingPanel> e_Setting;
  Ref<StudyAbroadExpWindow> e_ExpWindow;

 private:
  void StepInit();
  void StepAbroadStatusInit();
  bool SlotsReady() const;
  void StepBuild2();
  void StepAbroadStatus();
  void StepMasterCheckWait();
  void StepDataSend();
  void StepPlayerDataInit();
  void StepPlayerData();
  void StepBuyTicketAfter();
  void StepPlayerList();
  void StepShowAd();
  void ShowSlotPage(int page);

  void BuidCampaignList();
  // A campaign has begun or ended while the slots or the course choice rest: its ticker and figures follow.
  void FollowCampaigns();
  void AbroadDataTextUpdate();
  void AbroadRateButtonUpdate();
  void MakePlayerList();
  void SetPushNotification(const std::vector<std::shared_ptr<UserAbroad>>& stays);
  void ShowOnly(const Ref<Node>& canvas);
  void ClearSlots();
  void DisableSlots();
  void ConfirmStart();
  // The start question's words for the course figures as they stand.
  std::string StartQuestion() const;
  // The start question, open over the course choice, follows the figures that a campaign's start or end changed: it
  // asks again for the figures as they stand, and gives way to the ticket dialog once the tickets no longer suffice.
  void FollowStartQuestion();
  void OpenTicketDialog();
  void OpenShop();
  void OpenProfile();
  void Ask(const std::string& message, int button_type, std::function<void(int)> answer);
  void TakeTickets(const std::vector<std::shared_ptr<UserItemStack>>& stacks);
  void SendAbroadTraining();
  bool OnAbroadTraining(Network::Message& message);
  bool OnUseAbroadTicket(Network::Message& message);
  bool OnAbroadFootballer(Network::Message& message);
  bool OnMasterCheck(Network::Message& message);
  void ShowResult();
  void OnReportEnd();
  void SendReturn(int slot_index);
  void AskAgainForAnUnansweredReturn();
  Ref<StudyAbroadPlayerData> Slot(int index) const;

  Ref<Node> m_CanvasListObj, m_CanvasDetailObj, m_CanvasSelectObj;
  std::vector<Ref<StudyAbroadPlayerData>> m_AbroadPlayerList;
  int m_AbroadSlotNum = 0;
  bool m_slotsMade = false;

  int64_t e_PlayerId = 0;
  Ref<Player> m_PlayerData;
  int m_SelectSlot = 0;
  int m_AbroadRateSelect = -1;

  std::array<int, NUM> m_abroadIdArray{};
  int m_AbroadTicketNum = 0, m_AbroadGetExp = 0, m_AbroadTime = 0;
  int m_AbroadTimeShort = 0, m_AbroadExpMultiplier = 1, m_AbroadCampaignTicketNum = 0;
  int m_AbroadExpCampaignCoefficient = 1;

  std::vector<std::shared_ptr<UserAbroad>> mUserAbroadData;
  int mUserItemStock = 0;
  std::shared_ptr<OwnedFootballerData> m_Result_OwnedFootballerData;
  SaveData::AbroadReturn m_return;  // The return being reported: the slot's course and the footballer before it.
  bool m_askedAgain = false;        // The return was asked for again, its first answer having never come.

  std::vector<Ref<Player>> m_PlayerList, m_addedPlayerList;
  int m_PlayerMakeAdd = 0, m_PlayerMakeCnt = 0;

  State m_state = State::INIT;
  bool m_is_back = false, m_is_start = false, m_is_help = false, m_is_item = false, m_is_player_select = false,
       m_is_rate = false, m_is_open_item_shop_in_abroadstatus = false;
  bool m_is_message_getabroadtraining = false, m_is_getabroadtraining_end = false, m_is_message_useabroadticket = false,
       m_is_abroadstart_send = false, m_is_master_check = false, m_is_master_setup = false;
  std::string m_ticketDialogMsg;
  Ref<Node> m_startQuestion;  // The start question while it is open.
  bool m_is_first_loop_end = false;
  bool m_clockTurned = false;
  int m_SlotPage = 0;

  COMPONENT(StudyAbroadScene, FIELDS(e_SlotContainer, e_SlotTemplate, e_PlayerList, e_Detail, e_Setting, e_StartButton),
            OPTIONAL(e_Telop, e_TitleText, e_StartText, e_ShopText, e_LeftArrow, e_RightArrow, e_ExpWindow),
            HANDLERS(ClickBackButton, ClickStartButton, ClickHelpButton, ClickItemButton, ClickLeftArrow,
                     ClickRightArrow))
};
