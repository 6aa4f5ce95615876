/*
 * Names the events of the game's screens and declares the calls that report them. Each enum entry
 * pairs an identifier for the code with a label for the service, and LogEvent sends the label.
 * Renaming an identifier therefore leaves the reports as they are, while editing a label makes the
 * service receive a different event. The screen calls take plain numbers from the menus; some
 * count from 0 and others from 1, so the base of each must match its caller.
 */
#pragma once

#include "platform/base/enum.h"
#include "services/flurry_agent.h"

// The labels are the names that the analytics service receives.
// clang-format off
ENUM(KeloFlurryEvents,
     Competitions LABEL("Competitions"),
     Training LABEL("Training"),
     MyTeam LABEL("My Team"),
     Scout_Shop LABEL("Scout/Shop"),
     ScoutV2_0 LABEL("Scout v2.0"),
     ShopV2_0 LABEL("Shop v2.0"),
     Community LABEL("Community"),
     Options LABEL("Options"),
     TopBannerV2_0 LABEL("Top Banner v2.0"),
     ClubUnionV2_0 LABEL("Club Union v2.0"),
     Arena LABEL("Arena"),
     CareerMode LABEL("Career Mode"),
     KPXCup LABEL("KPX Cup"),
     UnionCup LABEL("Union Cup"),
     FriendlyMatch LABEL("Friendly match"),
     DailyTraining LABEL("Daily Training"),
     UseMyCoaches LABEL("Use my coaches"),
     TeamTraining LABEL("Team Training"),
     IndividualTraining LABEL("Individual Training"),
     TrainingCamp LABEL("Training Camp"),
     SquadManagement LABEL("Squad Management"),
     Clubhouse LABEL("Clubhouse"),
     MyItems LABEL("My Items"),
     SellPlayers LABEL("Sell Players"),
     ClubProfile LABEL("Club Profile"),
     PlayerList LABEL("Player List"),
     Scout LABEL("Scout"),
     Shop LABEL("Shop"),
     MedalExchange LABEL("Medal Exchange"),
     MedalExchangeV2_0 LABEL("Medal Exchange v2.0"),
     TicketExchangeV2_0 LABEL("Ticket Exchange v2.0"),
     ClubUnion LABEL("Club Union"),
     Friends LABEL("Friends"),
     MentorSystem LABEL("Mentor System"),
     PlayerTransfer LABEL("Player Transfer"),
     BasisV2_0 LABEL("Basis v2.0"),
     ForumV2_0 LABEL("FORUM v2.0"),
     DatabaseV2_0 LABEL("Database v2.0"),
     Help LABEL("Help"),
     DataMigration LABEL("Data Migration"),
     Support LABEL("Support"),
     Settings LABEL("Settings"),
     Enquete LABEL("Feedback & Newsletter"),
     WorldTour LABEL("World Tour"),
     Events LABEL("Events"),
     TutorialCup_Ongoing LABEL("Tutorial Cup (Ongoing)"),
     BeginnersCup_Pre_registrationperiod LABEL("Beginner's Cup (Pre-registration period)"),
     BeginnersCup_Ongoing LABEL("Beginner's Cup (Ongoing)"),
     GroupPhase_Pre_registrationperiod LABEL("Group Phase (Pre-registration period)"),
     GroupPhase_Ongoing LABEL("Group Phase (Ongoing)"),
     ContinentalPhase_Pre_registrationperiod LABEL("Continental Phase (Pre-registration period)"),
     ContinentalPhase_Ongoing LABEL("Continental Phase (Ongoing)"),
     GlobalPhase_Pre_registrationperiod LABEL("Global Phase (Pre-registration period)"),
     GlobalPhase_Ongoing LABEL("Global Phase (Ongoing)"),
     SpecialRulesCup_Pre_registrationperiod LABEL("Special Rules Cup (Pre-registration period)"),
     SpecialRulesCup_Ongoing LABEL("Special Rules Cup (Ongoing)"),
     ChallengeCup_info LABEL("Challenge Cup (info)"),
     ChallengeCup_Ongoing LABEL("Challenge Cup (Ongoing)"),
     TC_Stage1 LABEL("[TC]Stage 1"),
     TC_Stage2 LABEL("[TC]Stage 2"),
     BC_Stage1 LABEL("[BC]Stage 1"),
     BC_Stage2 LABEL("[BC]Stage 2"),
     GrP_Stage1 LABEL("[GrP]Stage 1"),
     GrP_Stage2 LABEL("[GrP]Stage 2"),
     GrP_Stage3 LABEL("[GrP]Stage 3"),
     GrP_Stage4 LABEL("[GrP]Stage 4"),
     CP_Stage1 LABEL("[CP]Stage 1"),
     CP_Stage2 LABEL("[CP]Stage 2"),
     GlP_Stage1 LABEL("[GlP]Stage 1"),
     GlP_Stage2 LABEL("[GlP]Stage 2"),
     SRC_Stage1 LABEL("[SRC]Stage 1"),
     SRC_Stage2 LABEL("[SRC]Stage 2"),
     SRC_Stage3 LABEL("[SRC]Stage 3"),
     SRC_Stage4 LABEL("[SRC]Stage 4"),
     TC_MatchMenuScreen LABEL("[TC]Match Menu Screen"),
     BC_MatchMenuScreen LABEL("[BC]Match Menu Screen"),
     GrP_MatchMenuScreen LABEL("[GrP]Match Menu Screen"),
     CP_MatchMenuScreen LABEL("[CP]Match Menu Screen"),
     GlP_MatchMenuScreen LABEL("[GlP]Match Menu Screen"),
     SRC_MatchMenuScreen LABEL("[SRC]Match Menu Screen"),
     TC_VSMenu LABEL("[TC]VS Menu"),
     BC_VSMenu LABEL("[BC]VS Menu"),
     GrP_VSMenu LABEL("[GrP]VS Menu"),
     CP_VSMenu LABEL("[CP]VS Menu"),
     GlP_VSMenu LABEL("[GlP]VS Menu"),
     SRC_VSMenu LABEL("[SRC]VS Menu"));
// clang-format on

// Turns a screen's button or cup into one named event. An argument that names none sends nothing.
class KeloFlurryManager {
 public:
  // Starts the session early. Without it, the first logged event creates the manager.
  static void Create();
  // Sends no parameter list at all, as opposed to an empty one.
  static void LogEvent(KeloFlurryEvents event);
  // Passes a list even when it is empty. The pairs keep their order, and numbers must be turned
  // into text beforehand.
  static void LogEvent(KeloFlurryEvents event, const Halvane::FlurryParameters& parameters);

  // Takes 1 to 7, from Competitions to Community. For example, 5 reports "My Team".
  static void FlurryLogEventFooterMenuButton(int footer);
  // Takes 0 to 4, from the career mode to the union cup; 2 reports "KPX Cup".
  static void FlurryLogEventGameSubMenu(int index);
  // Takes 0 to 2: daily training, own coaches, training camp. Team and individual training have
  // labels but no position here.
  static void FlurryLogEventTrainingSubMenu(int index);
  // Takes 0 to 5, from squad management to the player list.
  static void FlurryLogEventTeamSubMenu(int index);
  // Takes 1 to 3: shop, medal exchange, ticket exchange. A 0 sends nothing.
  static void FlurryLogEventScoutSubMenu(int index);
  // By the shop's tab kinds: 0 the medal exchange, 1 the ticket exchange, 2 the shop.
  static void FlurryLogEventShopSubMenu(int index);
  // Takes 0 to 4, from friends to the database; 1 reports "Mentor System".
  static void FlurryLogEventCommunitySubMenu(int index);
  // Takes 0 to 4, from settings to the enquete, which the service receives as "Feedback &
  // Newsletter".
  static void FlurryLogEventOthersSubMenu(int index);
  // Has a single target, so it needs no index and always reports "Club Union v2.0".
  static void FlurryLogEventUnion();
  // Any banner id is accepted and sent as text. The player's club level and total login days go
  // with it when user data is loaded.
  static void FlurryLogEventTopBanner(int banner_id);
  // cupType and cupStep are the numeric values of the cup enums. isOpen chooses between the
  // ongoing event and the one for the time before; the challenge cup has an info event in that
  // place.
  static void FlurryLogCup(int cupType, int cupStep, bool isOpen);
  // Phases count from 1. The regulation cup and the normal cup's country step have four stages,
  // the continent and world steps two. The challenge cup reports no phase.
  static void FlurryLogEventPhase(int phase, int cupType, int cupStep);
  // The cup menu's next match was asked for.
  static void FlurryLogEventMatchMenu(int cupType, int cupStep);
};
