#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/array_element_counter.h"
#include "core/award_item.h"
#include "core/common_param.h"
#include "core/kept_text.h"
#include "platform/base/date_time.h"
#include "platform/base/fields.h"
#include "platform/base/ordered_map.h"

namespace DataBase {
enum class Language : int32_t;
}
namespace PlayerSort {
class SettingData;
}
namespace TutorialData {
class EventData;
}

// The age confirmation in the form that the publisher's other games share.
struct HalvaneCommonLibYoungProtectData {
  static constexpr int VERSION = 1;
  static constexpr const char* DATE_FORMAT = "yyyyMMdd";
  static constexpr const char* PARENT_AGREE = "1";
  static constexpr const char* PARENT_DISAGREE = "0";
  static constexpr const char* ADAULT = "A";
  static constexpr const char* CHILD = "B";

  std::string age;
  std::string adate;
  std::string pagree;
  std::string pdate;

  RECORD(HalvaneCommonLibYoungProtectData, FIELDS(age, adate, pagree, pdate))
};

// What this device remembers. The field names are the keys of "game.sav", so their misspellings stay.
class SaveData : public ArrayElementCounter {
 public:
  enum class SECRETARY_MSG { CUP_OPENING, UNION_BELONG, UNION_OPENING, TRAINING_CAMPAIGN, ACHIEVEMENT_NOT_CLEAR, MAX };
  enum class TUTORIAL_CUP_SCORE { WIN, DRAW, LOSE, GOAL_DIFF, MAX };
  enum class FOOTER_MENUS { GAME, TRAINING, TEAM, SCOUT, COMMUNITY, NUM };

  struct CareerClearInfo {
    int id = 0;  // The career area; 0 in a free slot.
    std::string date_str;
    bool is_clear_1 = false;
    RECORD(CareerClearInfo, FIELDS(id, date_str, is_clear_1))
  };

  struct MasterVersion {
    std::string key;
    int version = 0;
    RECORD(MasterVersion, FIELDS(key, version))
  };

  struct CareerNewLeague {
    int m_AreaId = 0;
    std::vector<int> m_LeagueIds;
    RECORD(CareerNewLeague, FIELDS(m_AreaId, m_LeagueIds))
  };

  // What a footballer was before a request that makes him grow, kept on the device until its answer comes: when the
  // game closes first, what he gained is reported the next time the game sees him.
  struct FootballerKept {
    int64_t user_footballer_id = 0;  // 0: none kept.
    int footballer_id = 0;
    std::string name;
    int level = 0;
    int level_experience = 0;
    int64_t experience = 0;
    int limit_break = 0;
    RECORD(FootballerKept,
           FIELDS(user_footballer_id, footballer_id, name, level, level_experience, experience, limit_break))
  };

  // A footballer asked back from abroad: the next visit asks again and reports the return as it would have been.
  struct AbroadReturn {
    int abroad_slot = 0;  // 0: none waits.
    int course = -1;      // As the slot showed it: trial, standard or elite.
    FootballerKept before;
    RECORD(AbroadReturn, FIELDS(abroad_slot, course, before))
  };

  struct YoungProtect {
    static constexpr int YOUNG_AGE = 20;

    void SetBirth(int year, int month, int age);
    void SetParentAgree(bool agree);

    bool mHasAgeConfirm = false;
    bool mHasParentConfirm = false;
    bool mIsAdault = false;
    int mAgeYear = 0;
    int mAgeMonth = 0;
    HalvaneCommonLibYoungProtectData mHalvaneCommonLib;
    RECORD(YoungProtect, FIELDS(mHasAgeConfirm, mHasParentConfirm, mIsAdault, mAgeYear, mAgeMonth, mHalvaneCommonLib))
  };

  using MasterVersionMap = platform::OrderedMap<std::string, int>;
  using SortSetting = std::shared_ptr<PlayerSort::SettingData>;

  static constexpr int CAREER_INFO_NUM = 10;
  static constexpr int VERSION = 3;

  SaveData();

  // Back to the defaults, but for the few fields that outlive a user.
  void Clear();
  SaveData& InitialSetup();
  // InitialSetup that keeps the language, the region, the nationality and the resolution.
  void CreateUserInit();
  void CheckMemberInstance();
  // Fills the stored mirrors from the working members; AfterSetup goes the other way and applies the settings.
  void Serialize();
  void AfterSetup();
  std::string ToString() const;

  DataBase::Language m_LanguageID() const { return m_languageID; }
  void m_LanguageID(DataBase::Language language);
  DataBase::Language m_OldLanguageID() const { return m_oldLanguageID; }
  void m_OldLanguageID(DataBase::Language language) { m_oldLanguageID = language; }

  // These four are safe on any thread.
  void SetMasterVersion(const std::string& name, int version);
  int GetMasterVersion(const std::string& name) const;
  MasterVersionMap mMasterVersions() const;
  void mMasterVersions(MasterVersionMap versions);

  int m_Version = 0;
  bool m_EnableBgm = true;
  bool m_SeEnable = true;
  std::string m_TwitterAccessToken;
  std::string m_TwitterAccount;
  std::string m_TwitterPassword;
  std::string m_FacebookAccount;
  std::string m_FacebookPassword;
  bool m_MakeUserData = false;
  bool m_FirstBootKpiSaved = false;
  int m_TutorialAssetBundleVersion = 0;
  int m_FrameRate = CommonParam::DEFAULT_FRAME_RATE;
  CommonParam::RESOLUTION m_Resolution = CommonParam::RESOLUTION::NORMAL_SPEC;
  int m_LocalNotificationFlag = 0;  // 0 not chosen yet, 1 on, 2 off.
  int m_LocalNotificationStartHour = 0;
  int m_LocalNotificationStartMinute = 0;
  int m_LocalNotificationEndHour = 0;
  int m_LocalNotificationEndMinute = 0;
  int m_NotificationAgreement = 0;
  std::string m_WebViewUrls;
  DataBase::Language m_languageID{};
  DataBase::Language m_oldLanguageID{};
  bool m_ChangeLanguage = false;
  int m_AgreementDataVersion = -1;
  int career_select_type = 0;
  int career_select_normal_area = 0;
  int career_select_event_area = 0;
  int m_Challenge_cup_main_deck_num = 0;
  int m_Cup_main_deck_num = 0;
  int m_Regulation_cup_main_deck_num = 0;
  int m_Regist_deck_num_cup_schedule_id = 0;
  SortSetting m_PlayerSortSettingFormation;
  SortSetting m_PlayerSortSettingClubHouse;
  SortSetting m_PlayerSortSettingPlayerList;
  SortSetting m_PlayerSortSettingSellList;
  SortSetting m_PlayerSortSettingIndividualTraining;
  SortSetting m_PlayerSortSettingRental;
  SortSetting m_PlayerSortSettingTrade;
  int m_GuildId = 0;
  std::string m_GuildName;
  std::string m_FiredGuildName;
  int m_EntryCupType = 0;
  int m_EntryTargetScheduleValue = 0;
  int m_CupLastPhaseId = 0;
  bool m_IsLostEntryCup = false;
  // Times are game times, written by Utility::ToDateText.
  std::string m_UnionLastPlayed;
  std::string m_ArenaLastPlayed;
  std::string m_CareerLastPlayed;
  std::string m_DailyTrainingLastPlayed;
  std::vector<CareerClearInfo> m_CareerClearData;
  std::vector<std::string> m_SecretaryNaviLastViewed;  // By SECRETARY_MSG.
  std::string m_EventAreaLastPlayed;
  std::string m_DailTrainingLastVisited;
  std::string m_EntireTrainingLastVisited;
  std::string m_IndividualTraininLastVisited;
  std::string m_AbroadLastVisited;
  bool m_DispFormationExplain = true;
  std::shared_ptr<TutorialData::EventData> m_TutorialEventData;
  std::vector<int> m_TutorialCupScore;  // By TUTORIAL_CUP_SCORE.
  bool m_CampaignAssetUpdate = true;
  bool m_IsCampaignSecretary = true;
  bool first_boot_saved = false;
  bool first_packboot_saved = false;
  std::string m_LonelinessGroupRoomId;
  int division_id = 0;
  int region_id = 0;
  int nationality_id = 0;
  int m_HometownId = 0;
  int m_ReviewVersion = 3;
  bool m_AlreadyReviewed = false;
  bool m_RejectedReview = false;
  bool m_SelectedSupport = false;
  int m_RarePlayerScoutNum = 0;
  std::vector<int> m_FooterMenu;  // By FOOTER_MENUS.
  bool m_LoginCupNotice = false;
  bool m_ScoutUseTicket = true;
  bool m_IsExternalAchievementLogin = false;
  YoungProtect mYoungProtect;
  int m_SentMaxTeamPower = 0;
  // Store purchases whose receipt went to the server while no answer has come back yet: if the game closes before it
  // comes, the player was never told what he bought, and the purchase's next delivery tells him.
  std::vector<std::string> m_UntoldPurchases;
  // Store purchases that the server credited while the player was buying them, by transaction, with their product,
  // until the thank-you has shown: if the game closes first, the next start tells him what had arrived.
  std::map<std::string, std::string> m_UnthankedPurchases;
  AbroadReturn m_AbroadReturn;
  FootballerKept m_CoachedFootballer;  // A footballer sent to his coaches.
  // Scout draws, exchanges, shop purchases and skill balls sent while no answer has come back yet: if the game closes
  // before it comes, the player never saw what he got, and the next start tells him from the club's records.
  struct UnansweredDeal {
    int command = 0;      // The request's command.
    std::string sent_at;  // The game's clock (UTC) when it was first sent.
    std::string args;     // What the request asked for, as sent.
    // Kept from notes written before `later_records` was: when a later deal whose records are of the same kind was
    // sent (UTC). Empty in the notes written since.
    std::string until;
    // A deal that keeps no record of its own on the server (the arena lottery's draw) keeps its answer here, as it
    // came, until its reveal has shown it; empty before the answer.
    std::string answer;
    // How many records of this deal's kind the answers that came after its sending made: the newest records, which
    // come before its own.
    int later_records = 0;
    // Its answer came, and the records that it made are counted in the earlier notes' `later_records`.
    bool counted = false;
    RECORD(UnansweredDeal, FIELDS(command, sent_at, args, until, answer), OPTIONAL(later_records, counted))
  };
  std::vector<UnansweredDeal> m_UnansweredDeals;
  // What a match's save made of the club and its footballers, kept until the result screen has reported their
  // level-ups, and the items and cup campaigns that it brought, kept until the result has shown them: when the game
  // closes first, the next start reports them as the result would have.
  struct MatchGrowth {
    int club_level = 0;                  // Before the match; 0: no level-up kept.
    std::vector<FootballerKept> before;  // Those of the save's footballers whose level rose.
    std::string campaign_items;          // The save's campaign items, as the reply gave them; empty: none.
    std::vector<AwardItem> items;        // What the save granted, as the result's Match Rewards show it.
    RECORD(MatchGrowth, FIELDS(club_level, before, campaign_items, items))
  };
  MatchGrowth m_UnreportedMatchGrowth;
  // A trade that the player concluded whose answer has not come yet: if the game closes first, the player never saw
  // that it was made, and the next start asks the server whether it still runs and tells him. Trade id 0: none.
  struct TradeDecision {
    int trade_id = 0;
    std::string club_name;  // The other club's, for the telling.
    // Not the player's decision but the other club's, which the trade waits for: a game closed before the club's
    // answer is told it at the next start, unless a trade window has told it first.
    bool awaits_other = false;
    int club_id = 0;
    RECORD(TradeDecision, FIELDS(trade_id, club_name, awaits_other, club_id))
  };
  TradeDecision m_UnansweredTradeDecision;
  // What the notes above were read to have brought, once each note is forgotten, in the same save, and what the log-in
  // said of the matches left before their end, until the message
  // that tells it has been in sight: a game closed while that message comes in tells it at the next start, and what
  // has been seen is told no more. In the order they were read, each as what makes its text, which reads in the
  // language of the start that tells it.
  struct Untold {
    std::vector<std::string> purchases;  // Purchases told by an older game, as the lines it read: told as they stand.
    // Deals, what each brought: told together under one heading.
    std::vector<KeptText> deal_texts;
    // Trades and skills: a message each, told after the deals.
    std::vector<KeptText> alone_texts;
    // Matches left before their end, which the log-in's reply settles and names once: a message each.
    std::vector<KeptText> left_match_texts;
    // The same as an older game kept them, as they read: taken into the lists above as they stand when the save is
    // read, and empty since.
    std::vector<std::string> deals;
    std::vector<std::string> alone;
    std::vector<std::string> left_matches;
    // Purchases that a recovery delivered, and those that the server had credited while the game could not tell them,
    // by product, kept as the server's answer comes, before the store uses them up: told together, in the language
    // that the player reads as they are told.
    std::vector<std::string> delivered;
    std::vector<std::string> credited_earlier;
    void AfterSetup();
    RECORD(Untold, FIELDS(purchases, deals, alone),
           OPTIONAL(left_matches, delivered, credited_earlier, deal_texts, alone_texts, left_match_texts))
  };
  Untold m_Untold;
  // Cup campaigns that a match's answer brought, which its result or the next start tells: the cup's next
  // announcement of each is left out, once.
  std::vector<std::string> m_CampaignsToldOnTheDevice;

  // Working members, stored through the mirrors below.
  std::vector<platform::DateTime> m_AbroadEndList;
  std::vector<int> m_CampaignDisplayedList;
  std::vector<CareerNewLeague> m_CareerNewLeageList;
  platform::DateTime m_MedalTradeLastOpenedUtcTime;
  platform::DateTime m_ExchangeTicketLastOpenedUtcTime;

 private:
  void ListMembers(Members& members) override;
  std::vector<SortSetting*> SortSettings();

  MasterVersionMap m_masterVersions;

  std::vector<int64_t> m_abroadEndList;
  std::string m_strAssetbundleVer;
  std::string m_strAssetbundleId;
  std::string m_MedalTradeLastOpenedUtcTimeStr = "0";
  std::string m_ExchangeTicketLastOpenedUtcTimeStr = "0";
  std::vector<MasterVersion> m_saveMasterVersions;
  std::vector<int> m_displayedCampaignScheduleIds;
  std::vector<CareerNewLeague> m_CareerNewLeages;

  RECORD(SaveData,
         FIELDS(m_Version, m_EnableBgm, m_SeEnable, m_TwitterAccessToken, m_TwitterAccount, m_TwitterPassword,
                m_FacebookAccount, m_FacebookPassword, m_MakeUserData, m_FirstBootKpiSaved,
                m_TutorialAssetBundleVersion, m_FrameRate, m_Resolution, m_LocalNotificationFlag,
                m_LocalNotificationStartHour, m_LocalNotificationStartMinute, m_LocalNotificationEndHour,
                m_LocalNotificationEndMinute, m_NotificationAgreement, m_abroadEndList, m_WebViewUrls, m_languageID,
                m_oldLanguageID, m_ChangeLanguage, m_strAssetbundleVer, m_strAssetbundleId, m_AgreementDataVersion,
                career_select_type, career_select_normal_area, career_select_event_area, m_Challenge_cup_main_deck_num,
                m_Cup_main_deck_num, m_Regulation_cup_main_deck_num, m_Regist_deck_num_cup_schedule_id,
                m_PlayerSortSettingFormation, m_PlayerSortSettingClubHouse, m_PlayerSortSettingPlayerList,
                m_PlayerSortSettingSellList, m_PlayerSortSettingIndividualTraining, m_PlayerSortSettingRental,
                m_PlayerSortSettingTrade, m_GuildId, m_GuildName, m_FiredGuildName, m_EntryCupType,
                m_EntryTargetScheduleValue, m_CupLastPhaseId, m_IsLostEntryCup, m_UnionLastPlayed, m_ArenaLastPlayed,
                m_CareerLastPlayed, m_DailyTrainingLastPlayed, m_CareerClearData, m_SecretaryNaviLastViewed,
                m_EventAreaLastPlayed, m_DailTrainingLastVisited, m_EntireTrainingLastVisited,
                m_IndividualTraininLastVisited, m_AbroadLastVisited, m_DispFormationExplain, m_TutorialEventData,
                m_TutorialCupScore, m_CampaignAssetUpdate, m_IsCampaignSecretary, first_boot_saved,
                first_packboot_saved, m_LonelinessGroupRoomId, division_id, region_id, nationality_id, m_HometownId,
                m_ReviewVersion, m_AlreadyReviewed, m_RejectedReview, m_SelectedSupport, m_RarePlayerScoutNum,
                m_FooterMenu, m_LoginCupNotice, m_ScoutUseTicket, m_IsExternalAchievementLogin,
                m_MedalTradeLastOpenedUtcTimeStr, m_ExchangeTicketLastOpenedUtcTimeStr, m_saveMasterVersions,
                m_displayedCampaignScheduleIds, m_CareerNewLeages, mYoungProtect, m_SentMaxTeamPower, m_UntoldPurchases,
                m_UnthankedPurchases, m_AbroadReturn, m_CoachedFootballer, m_UnansweredDeals, m_UnreportedMatchGrowth,
                m_CampaignsToldOnTheDevice, m_UnansweredTradeDecision, m_Untold))
};
