#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "platform/ui/forward.h"

class CampaignTelopScroll;
class CoachingExpWindow;
class CoachingItemList;
class LockButton;
class Player;
class TrainingPlayerDetail;
class TrainingPlayerPanelList;
struct ItemStack;
struct OwnedFootballerData;
struct UserTicket;
namespace Network {
class Message;
}

// Coaching: pick a footballer, pick up to ten of the club's coach items, see what they give and cost, and start. The
// server spends the items and the money and answers with the footballer's new record, which a level-up report shows.
// Three canvases take turns: the footballer list, the picked footballer with his coach slots, and the coach items.
class CoachingScene : public SceneBaseInMenuCommon {
 public:
  static constexpr int USE_COACH_ITEM_MAX = 10;

  enum class State {
    INIT,
    PLAYERDATA_INIT,
    PLAYERDATA,
    MASTER_CHECK,
    MASTER_CHECK_WAIT,
    COACHING_STARTCHECK,
    COACHINGRESULT_INIT,
    PLAYERLIST_INIT,
    PLAYERLIST,
    COACHLIST_INIT,
    COACHLIST_GET,
    COACHLIST,
    END
  };

  // One ticket for each coach item of the slots, counted, in the order of its first slot.
  static std::vector<UserTicket> TicketsOf(const std::array<int, USE_COACH_ITEM_MAX>& slots);

  void SetSelectedCoach(const std::vector<int>* item_ids);
  void CalcCoachExp();
  bool GetCoachExpParam(int64_t& player_id, int& money, int& exp);
  void clickButtonEvent(const Ref<Player>& player);
  void clickButtonEvent_CoachList() { m_is_coach_ok = true; }
  void ClickBackButton() { m_is_back = true; }
  void ClickStartButton();
  void ClickHelpButton() { m_is_help = true; }
  void ClickCoachSettingButton();
  // A slot asks for coaches as the choose button does, while that button is there, and for a footballer while none
  // is picked.
  void ClickCoachSlot();

  State state() const { return m_state; }
  const std::array<int, USE_COACH_ITEM_MAX>& Slots() const { return m_UseCoachItemList; }
  int CoachNum() const { return m_UseCoachNum; }
  int UseCoachMoney() const { return m_UseCoach_Money; }
  int UseCoachExp() const { return m_UseCoach_Exp; }
  bool UseCoachMaxLevelFlag() const { return m_UseCoachMaxLevelFlag; }

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnStep() override;
  void init() override;
  void exit() override;

  Ref<CampaignTelopScroll> e_CampaignTelopScroll;
  Ref<platform::Text> e_CampaignSceneTitle;
  int64_t e_PlayerId = 0;
  Ref<TrainingPlayerPanelList> e_PlayerList;
  Ref<TrainingPlayerDetail> e_DataScript;
  Ref<Node> e_CoachPanel;
  Ref<CoachingItemList> e_CoachList;
  Ref<CoachingExpWindow> e_ExpWindow;
  Ref<platform::Text> e_CoachListText, e_CoachNumText, e_TapCoachSelect;
  Ref<LockButton> e_LockStartButton;
  Ref<platform::Text> e_LockStartText;

 private:
  void StepInit();
  void StepPlayerDataInit();
  void StepPlayerData();
  void StepMasterCheckWait();
  void StepPlayerList();
  void StepCoachListGet();
  void StepCoachList();
  void StartCoaching();
  void SendUseCoach();
  bool CallbackMessageUseCoach(Network::Message& message);
  void OnReportEnd();
  void TellUnansweredCoaching();
  void SendMasterCheck();
  bool CallbackMasterCheck(Network::Message& message);
  void SendAgain();
  void SendItemStacks();
  bool CallbackItemStacks(Network::Message& message);
  void ShowOnly(const Ref<Node>& canvas);
  void ShowPickedFootballer();
  void DropFootballer();
  void LockStartButton();
  void CoachExpSet();
  void SelectedCoachDisp();
  void ClearSlots();
  void OpenProfile();
  void Ask(const std::string& key, int button_type, std::function<void(int)> answer);

  Ref<Node> m_CanvasListObj, m_CanvasDetailObj, m_CanvasCoachObj;
  State m_state = State::INIT;
  bool m_is_back = false, m_is_start = false, m_is_help = false, m_is_coach = false;
  bool m_is_player_select = false;
  bool m_is_coach_ok = false;
  bool m_is_maxlevel_dialog = false;
  bool m_is_message_use_coach = false;
  bool m_is_request_result_start = false;
  bool m_is_request_item = false;
  bool m_is_message_get_user_itemstack = false;
  int64_t m_old_PlayerId = 0;
  int m_UseCoach_Money = 0;
  int m_UseCoach_Exp = 0;
  bool m_UseCoachMaxLevelFlag = false;
  std::array<int, USE_COACH_ITEM_MAX> m_UseCoachItemList{};
  int m_UseCoachNum = 0;
  std::vector<std::shared_ptr<ItemStack>> m_Items;
  Ref<Player> m_PlayerData;
  std::shared_ptr<OwnedFootballerData> m_Result_OwnedFootballerData;
  bool m_is_master_check = false;
  bool m_is_master_setup = false;
  bool m_is_master_check_after_not_match = false;

  COMPONENT(CoachingScene,
            FIELDS(e_PlayerList, e_DataScript, e_CoachPanel, e_CoachList, e_ExpWindow, e_LockStartButton),
            OPTIONAL(e_CampaignTelopScroll, e_CampaignSceneTitle, e_CoachListText, e_CoachNumText, e_TapCoachSelect,
                     e_LockStartText),
            HANDLERS(ClickBackButton, ClickStartButton, ClickHelpButton, ClickCoachSettingButton, ClickCoachSlot))
};
