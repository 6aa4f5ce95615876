#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/array_element_counter.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/base/fields.h"
#include "platform/scene/ref.h"

namespace Network {
class Message;
}

namespace TutorialData {

namespace Define {

// In the order of progress. The value is the flag's bit, the label the name of its row in "tutorials".
ENUM(EventFlag, FLAG_0 LABEL("TUTORIAL_STATUS_START"), FLAG_1 LABEL("TUTORIAL_STATUS_CREATE_DUMMY_USER"),
     FLAG_5 LABEL("TUTORIAL_STATUS_SAVE_USE_AGREEMENT"), FLAG_11 LABEL("TUTORIAL_STATUS_SIGN_UP"),
     FLAG_110 LABEL("TUTORIAL_STATUS_ADVERTISE_DEMO_OPEN"), FLAG_120 LABEL("TUTORIAL_STATUS_PLAY_GACHA_1"),
     FLAG_140 LABEL("TUTORIAL_STATUS_SAVE_USER_TEAM_1"), FLAG_155 LABEL("TUTORIAL_STATUS_SAVE_CAREER_MATCH_1"),
     FLAG_160 LABEL("TUTORIAL_STATUS_MATCH_1_END"), FLAG_200 LABEL("TUTORIAL_STATUS_SAVE_USER_TEAM_2"),
     FLAG_210 LABEL("TUTORIAL_STATUS_SAVE_CAREER_MATCH_2"), FLAG_220 LABEL("TUTORIAL_STATUS_MATCH_2_END"),
     FLAG_245 LABEL("TUTORIAL_STATUS_SAVE_CAREER_MATCH_3"), FLAG_250 LABEL("TUTORIAL_STATUS_LEAGUE_1_BONUS_GET"),
     FLAG_260 LABEL("TUTORIAL_STATUS_JUNIOR_AREA_BONUS_GET"), FLAG_280 LABEL("TUTORIAL_STATUS_FRIEND_MATCH_OPEN"),
     FLAG_290 LABEL("TUTORIAL_STATUS_DAILY_TRAINING_OPEN"), FLAG_300 LABEL("TUTORIAL_STATUS_FOOTER_TEAM_BUTTON_OPEN"),
     FLAG_310 LABEL("TUTORIAL_STATUS_SHOP_OPEN"), FLAG_320 LABEL("TUTORIAL_STATUS_EXCHANGE_MEDAL_OPEN"),
     FLAG_330 LABEL("TUTORIAL_STATUS_TRADE_OPEN"), FLAG_340 LABEL("TUTORIAL_STATUS_CAREER_RAID_OPEN"),
     FLAG_350 LABEL("TUTORIAL_STATUS_CHAT_OPEN"), FLAG_360 LABEL("TUTORIAL_STATUS_IAP_SHOP_OPEN"),
     FLAG_370 LABEL("TUTORIAL_STATUS_TEACHER_CANDIDATE_OPEN"), FLAG_380 LABEL("TUTORIAL_STATUS_MARKET_OPEN"),
     FLAG_390 LABEL("TUTORIAL_STATUS_MATCH_3_END"), FLAG_400 LABEL("TUTORIAL_STATUS_RECEIVE_ACHIEVEMENT_AWARD"),
     FLAG_406 LABEL("TUTORIAL_STATUS_PLAY_GACHA_2"), FLAG_410 LABEL("TUTORIAL_STATUS_SAVE_DAILY_TRAINING"),
     FLAG_420 LABEL("TUTORIAL_STATUS_DAILY_TRAINING_DESCRIPTION"), FLAG_423 LABEL("TUTORIAL_STATUS_USE_COACH"),
     FLAG_426 LABEL("TUTORIAL_STATUS_COACH_DESCRIPTION"), FLAG_430 LABEL("TUTORIAL_STATUS_ASSISTANT_OPEN"),
     FLAG_440 LABEL("TUTORIAL_STATUS_COMPULSORY_END"), FLAG_1005 LABEL("TUTORIAL_STATUS_FORMATION_END"),
     FLAG_1010 LABEL("TUTORIAL_STATUS_ENTIRE_TRAINING_OPEN"),
     FLAG_1015 LABEL("TUTORIAL_STATUS_INDIVIDUAL_TRAINING_OPEN"), FLAG_1020 LABEL("TUTORIAL_STATUS_SENIOR_AREA_END"),
     FLAG_1030 LABEL("TUTORIAL_STATUS_ENTIRE_TRAINING_DESCRIPTION"), FLAG_3010 LABEL("TUTORIAL_STATUS_CUP_HELPER_OPEN"),
     FLAG_3020 LABEL("TUTORIAL_STATUS_CUP_OPEN"), FLAG_3030 LABEL("TUTORIAL_STATUS_GUILD_CUP_OPEN"),
     FLAG_3040 LABEL("TUTORIAL_STATUS_ABROAD_TRAINING_OPEN"), FLAG_3050 LABEL("TUTORIAL_STATUS_GUILD_OPEN"),
     FLAG_3055 LABEL("TUTORIAL_STATUS_CAREER_EVENT_OPEN"), FLAG_3060 LABEL("TUTORIAL_STATUS_EXCELLENCE_AREA_END"),
     FLAG_4010 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_START"),
     FLAG_5010 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_1_1_END"),
     FLAG_5020 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_1_2_END"),
     FLAG_5030 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_1_3_END"),
     FLAG_5040 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_1_4_END"),
     FLAG_5050 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_PHASE_1_END"),
     FLAG_5110 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_2_1_END"),
     FLAG_5120 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_2_2_END"),
     FLAG_5130 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_2_3_END"),
     FLAG_5140 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_MATCH_2_4_END"),
     FLAG_5150 LABEL("TUTORIAL_STATUS_TUTORIAL_CUP_PHASE_2_END"),
     FLAG_6000 LABEL("TUTORIAL_STATUS_TUTORIAL_AWARD_RECEIVE"),
     FLAG_6005 LABEL("TUTORIAL_STATUS_BEGINNERS_CUP_PHASE_2_END"), FLAG_6008 LABEL("TUTORIAL_STATUS_CUP_DESCRIPTION"),
     FLAG_6010 LABEL("TUTORIAL_STATUS_COMPLETE"), V260_TUTORIAL_STATUS_START LABEL("V260_TUTORIAL_STATUS_START"),
     V260_TUTORIAL_STATUS_CREATE_DUMMY_USER LABEL("V260_TUTORIAL_STATUS_CREATE_DUMMY_USER"),
     V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT LABEL("V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT"),
     V260_TUTORIAL_STATUS_SIGN_UP LABEL("V260_TUTORIAL_STATUS_SIGN_UP"),
     V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED LABEL("V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED"),
     V260_TUTORIAL_STATUS_PLAY_GACHA LABEL("V260_TUTORIAL_STATUS_PLAY_GACHA"),
     V260_TUTORIAL_STATUS_SAVE_USER_TEAM LABEL("V260_TUTORIAL_STATUS_SAVE_USER_TEAM"),
     V260_TUTORIAL_STATUS_MATCH_END LABEL("V260_TUTORIAL_STATUS_MATCH_END"),
     V260_TUTORIAL_STATUS_COMPLETE LABEL("V260_TUTORIAL_STATUS_COMPLETE"), All);

// The one-topic lessons that the player has seen.
ENUM(FirstFlag, COMMENT_000 LABEL("member_edit_guide_end"), COMMENT_001 LABEL("studying_abroad_guide_end"),
     COMMENT_002 LABEL("guild_guide_end"), COMMENT_003 LABEL("guildcup_guide_end"),
     COMMENT_004 LABEL("clubhouse_guide_end"), COMMENT_005 LABEL("cup_summary_guide_end"),
     COMMENT_006 LABEL("use_coach_end"), COMMENT_007 LABEL("coach_description_end"),
     COMMENT_008 LABEL("special_area_end"), COMMENT_009 LABEL("game_summary_guide_end"),
     COMMENT_010 LABEL("member_edit_role_guide_end"), COMMENT_011 LABEL("member_edit_setting_role_guide_end"),
     COMMENT_012 LABEL("career_guide_end"), COMMENT_013 LABEL("arena_class_guide_end"),
     COMMENT_014 LABEL("arena_ranking_guide_end"), All);

// The page group of each one-topic lesson, by FirstFlag.
inline constexpr SimpleTutorial::Define::SimpleTutorialGroup FirstFlagGroupID[] = {
    SimpleTutorial::Define::SimpleTutorialGroup::STARTING_MEMBER_EDIT_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::STUDYING_ABROAD_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::CLUB_UNION_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::UNION_CUP_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::CLUB_HOUSE_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::CUP_SUMMARY_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::USE_COARCH_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::COARCH_DESCRIPTION_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::SPECIAL_AREA_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::GAME_SUMMARY_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::NONE,
    SimpleTutorial::Define::SimpleTutorialGroup::NONE,
    SimpleTutorial::Define::SimpleTutorialGroup::NONE,
    SimpleTutorial::Define::SimpleTutorialGroup::ARENA_CLASS_MATCH_GUIDE,
    SimpleTutorial::Define::SimpleTutorialGroup::ARENA_RANKING_GUIDE,
};

inline constexpr const char* V260_TUTORIAL_STATUS_START = "V260_TUTORIAL_STATUS_START";
inline constexpr const char* V260_TUTORIAL_STATUS_CREATE_DUMMY_USER = "V260_TUTORIAL_STATUS_CREATE_DUMMY_USER";
inline constexpr const char* V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT = "V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT";
inline constexpr const char* V260_TUTORIAL_STATUS_SIGN_UP = "V260_TUTORIAL_STATUS_SIGN_UP";
inline constexpr const char* V260_TUTORIAL_STATUS_PLAY_GACHA = "V260_TUTORIAL_STATUS_PLAY_GACHA";
inline constexpr const char* V260_TUTORIAL_STATUS_SAVE_USER_TEAM = "V260_TUTORIAL_STATUS_SAVE_USER_TEAM";
inline constexpr const char* V260_TUTORIAL_STATUS_MATCH_END = "V260_TUTORIAL_STATUS_MATCH_END";
inline constexpr const char* V260_TUTORIAL_STATUS_COMPLETE = "V260_TUTORIAL_STATUS_COMPLETE";

}  // namespace Define

// The status number by which the server knows a flag; -1 when "tutorials" has no row for it.
int ToID(Define::EventFlag flag);

// The player's progress through the tutorials. The server is the authority: it holds the event flags as one status,
// which stands for all flags up to its own. Unknown labels and indexes read as not set, and setting them does nothing.
class EventData : public ArrayElementCounter {
 public:
  using Callback = std::function<void(Network::Message&)>;
  static constexpr int BITFIELD_SIZE = 32;

  EventData() { SaveArrayLength(); }

  static int GetEventFlagOffset(const std::string& label);
  bool GetEventFlag(int index) const;
  bool GetEventFlag(Define::EventFlag flag) const { return GetEventFlag(static_cast<int>(flag)); }
  bool GetEventFlag(const std::string& label) const { return GetEventFlag(GetEventFlagOffset(label)); }
  void SetEventFlag(int index);
  void SetEventFlag(Define::EventFlag flag) { SetEventFlag(static_cast<int>(flag)); }
  void SetEventFlag(const std::string& label) { SetEventFlag(GetEventFlagOffset(label)); }
  void ResetEventFlag(int index);
  void ResetEventFlag(Define::EventFlag flag) { ResetEventFlag(static_cast<int>(flag)); }
  void ResetEventFlag(const std::string& label) { ResetEventFlag(GetEventFlagOffset(label)); }
  void EventFlagResetAll();
  // The status of the furthest flag that is set, or of the first one; -1 when "tutorials" lacks it.
  int GetSendEventId() const;
  // False when there is nothing to send. The callback stays for later saves until it is reset; with an owner it is
  // dropped, never called, once the owner is destroyed.
  bool SendUserSaveData(Callback callback, Ref<platform::Object> owner = nullptr);
  bool IsEndSendUserSaveData() const { return !m_is_message_send_now; }
  // Whether the last save that came back succeeded.
  bool IsMessageSuccess() const { return m_is_message_success; }
  void ReceiveUserSaveData(int status_id);

  static int GetFirstFlagOffset(const std::string& label);
  bool GetFirstFlag(int index) const;
  bool GetFirstFlag(const std::string& label) const { return GetFirstFlag(GetFirstFlagOffset(label)); }
  // Also writes the save file and sends the flags.
  void SetFirstFlag(int index);
  void SetFirstFlag(const std::string& label) { SetFirstFlag(GetFirstFlagOffset(label)); }
  void SetFirstFlagNoSave(int index);
  void SetFirstFlagNoSave(const std::string& label) { SetFirstFlagNoSave(GetFirstFlagOffset(label)); }
  void ResetFirstFlag(int index);
  void ResetFirstFlag(const std::string& label) { ResetFirstFlag(GetFirstFlagOffset(label)); }
  void FirstFlagResetAll();
  void SendFirstFlagData();
  void ReceiveFirstFlagData(int64_t flags);

  void SetCallback(Callback callback, Ref<platform::Object> owner = nullptr);
  void ResetCallBack() { SetCallback(nullptr); }

  std::vector<uint32_t> m_EventFlag = std::vector<uint32_t>(3);
  std::vector<uint32_t> m_FirstFlag = std::vector<uint32_t>(1);

 private:
  void ListMembers(Members& members) override;
  void Send(std::optional<int> status, std::optional<int64_t> game_status);
  void OnSaved(Network::Message& message);

  Callback m_callback;
  Ref<platform::Object> m_callbackOwner;
  bool m_hasCallbackOwner = false;
  bool m_is_message_success = false;
  bool m_is_message_send_now = false;

  RECORD(EventData, FIELDS(m_EventFlag, m_FirstFlag))
};

}  // namespace TutorialData
