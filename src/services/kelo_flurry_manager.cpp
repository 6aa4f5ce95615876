/*
 * Maps menu positions, cups and phases to named analytics events and hands them to the shared
 * FlurryManager. Most of the mapping is by position: a list of events is given in the order of the
 * screen's entries, and LogOneOf picks one or sends nothing. Cups are sorted by type first, and
 * then, for the normal cup, by step. Reordering a list here changes which event a button reports.
 */
#include "services/kelo_flurry_manager.h"

#include <initializer_list>

#include "api/cup_define.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "services/flurry_manager.h"

namespace {

using enum KeloFlurryEvents;

// `events` belong to the values from `first` on.
void LogOneOf(int value, int first, std::initializer_list<KeloFlurryEvents> events) {
  // With first 1 and seven events, value 3 gives index 2, the third event, and value 8 gives index
  // 7, which is out of range. The lower bound is tested first, so the index is never negative.
  if (value >= first && value - first < std::ssize(events)) KeloFlurryManager::LogEvent(events.begin()[value - first]);
}

// The regulation cup has one event whatever its step. The normal cup counts its steps from 1, and
// other types send nothing.
void LogForCup(int cupType, int cupStep, KeloFlurryEvents regulation, std::initializer_list<KeloFlurryEvents> steps) {
  if (CUP_TYPE{cupType} == CUP_TYPE::REGULATION_CUP) KeloFlurryManager::LogEvent(regulation);
  if (CUP_TYPE{cupType} == CUP_TYPE::NORMAL_CUP) LogOneOf(cupStep, 1, steps);
}

}  // namespace

void KeloFlurryManager::Create() { Halvane::FlurryManager::Create(); }

// The status that comes back is ignored, so a dropped event goes unnoticed by the caller.
void KeloFlurryManager::LogEvent(KeloFlurryEvents event) {
  Halvane::FlurryManager::instance()->LogEvent(platform::EnumLabel(event));
}

void KeloFlurryManager::LogEvent(KeloFlurryEvents event, const Halvane::FlurryParameters& parameters) {
  Halvane::FlurryManager::instance()->LogEvent(platform::EnumLabel(event), parameters);
}

void KeloFlurryManager::FlurryLogEventFooterMenuButton(int footer) {
  LogOneOf(footer, 1, {Competitions, Training, ScoutV2_0, ShopV2_0, MyTeam, Options, Community});
}

void KeloFlurryManager::FlurryLogEventGameSubMenu(int index) {
  LogOneOf(index, 0, {CareerMode, KeloFlurryEvents::Arena, KPXCup, FriendlyMatch, KeloFlurryEvents::UnionCup});
}

void KeloFlurryManager::FlurryLogEventTrainingSubMenu(int index) {
  LogOneOf(index, 0, {DailyTraining, UseMyCoaches, TrainingCamp});
}

void KeloFlurryManager::FlurryLogEventTeamSubMenu(int index) {
  LogOneOf(index, 0, {SquadManagement, Clubhouse, MyItems, SellPlayers, ClubProfile, PlayerList});
}

void KeloFlurryManager::FlurryLogEventScoutSubMenu(int index) {
  // Counts from 1, while the shop's own menu below counts from 0 and lists the same three events
  // in another order.
  LogOneOf(index, 1, {ShopV2_0, MedalExchangeV2_0, TicketExchangeV2_0});
}

void KeloFlurryManager::FlurryLogEventShopSubMenu(int index) {
  LogOneOf(index, 0, {MedalExchangeV2_0, TicketExchangeV2_0, ShopV2_0});
}

void KeloFlurryManager::FlurryLogEventCommunitySubMenu(int index) {
  LogOneOf(index, 0, {Friends, MentorSystem, BasisV2_0, ForumV2_0, DatabaseV2_0});
}

void KeloFlurryManager::FlurryLogEventOthersSubMenu(int index) {
  LogOneOf(index, 0, {Settings, DataMigration, Help, Support, Enquete});
}

void KeloFlurryManager::FlurryLogEventUnion() { LogEvent(ClubUnionV2_0); }

void KeloFlurryManager::FlurryLogEventTopBanner(int banner_id) {
  Halvane::FlurryParameters parameters = {{"banner_id", std::to_string(banner_id)}};
  // Without user data the event still goes out, with the banner's id alone.
  if (const auto user = GameStateManager::mUserData.mValue()) {
    parameters.emplace_back("club_level", std::to_string(user->level));
    parameters.emplace_back("total_login_day", std::to_string(user->total_login_day));
  }
  LogEvent(TopBannerV2_0, parameters);
}

void KeloFlurryManager::FlurryLogCup(int cupType, int cupStep, bool isOpen) {
  // Handled ahead of the others because its events depend on isOpen and not on the step.
  if (CUP_TYPE{cupType} == CUP_TYPE::CHALLENGE_CUP) {
    LogEvent(isOpen ? ChallengeCup_Ongoing : ChallengeCup_info);
  } else if (isOpen) {
    // A normal cup at step 2 reports "Continental Phase (Ongoing)" when open and the
    // pre-registration label of the same phase when not.
    LogForCup(cupType, cupStep, SpecialRulesCup_Ongoing,
              {GroupPhase_Ongoing, ContinentalPhase_Ongoing, GlobalPhase_Ongoing});
  } else {
    LogForCup(cupType, cupStep, SpecialRulesCup_Pre_registrationperiod,
              {GroupPhase_Pre_registrationperiod, ContinentalPhase_Pre_registrationperiod,
               GlobalPhase_Pre_registrationperiod});
  }
}

void KeloFlurryManager::FlurryLogEventMatchMenu(int cupType, int cupStep) {
  LogForCup(cupType, cupStep, SRC_MatchMenuScreen, {GrP_MatchMenuScreen, CP_MatchMenuScreen, GlP_MatchMenuScreen});
}

void KeloFlurryManager::FlurryLogEventPhase(int phase, int cupType, int cupStep) {
  if (CUP_TYPE{cupType} == CUP_TYPE::REGULATION_CUP)
    LogOneOf(phase, 1, {SRC_Stage1, SRC_Stage2, SRC_Stage3, SRC_Stage4});
  // The regulation cup has been dealt with above; from here on just the normal cup is left, whose
  // stages depend on the step.
  if (CUP_TYPE{cupType} != CUP_TYPE::NORMAL_CUP) return;
  if (CUP_STEP{cupStep} == CUP_STEP::IN_COUNTRY) LogOneOf(phase, 1, {GrP_Stage1, GrP_Stage2, GrP_Stage3, GrP_Stage4});
  // This step and the next have two stages each, so phase 3 sends nothing here, although it is
  // valid for the country step.
  if (CUP_STEP{cupStep} == CUP_STEP::CONTINENT) LogOneOf(phase, 1, {CP_Stage1, CP_Stage2});
  if (CUP_STEP{cupStep} == CUP_STEP::WORLD) LogOneOf(phase, 1, {GlP_Stage1, GlP_Stage2});
}
