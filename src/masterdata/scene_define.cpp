/*
 * Supplies fixed data per scene: a frame rate, and the names of the master tables listed for it.
 * Small builder functions compose the name lists, mostly by adding to a shared base set, and the
 * scene-indexed tables are filled on first use and then stay as they are. VersionsOf turns a list
 * of names into name and version pairs and reads the versions afresh at each call, so only the
 * names are cached. A new builder reaches the indexed table only once it is entered in kLists.
 */
#include "masterdata/scene_define.h"

#include <algorithm>
#include <utility>

#include "core/scene_changer.h"
#include "masterdata/manager_base.h"

namespace {

using Names = SceneDefine::Names;

// Puts the 32 shared names first and the scene's own after them. Nothing removes duplicates, so a
// name passed in should not be in the base set already: VersionsOf would report it twice. A name
// added to the base set reaches every list built through here, but not the arena, top or club
// information lists, which are written out in full.
Names StandardSetAnd(const Names& more) {
  Names names = {"regions",
                 "region_groups",
                 "game_constants",
                 "ng_words",
                 "text_resources",
                 "substitute_footballers",
                 "substitute_items",
                 "assetbundles",
                 "tutorials",
                 "nationalities",
                 "campaign_schedules",
                 "career_areas",
                 "career_raids",
                 "help_menus",
                 "help_texts",
                 "footballer_levels",
                 "pc_footballers",
                 "max_footballers",
                 "rarities",
                 "pc_footballer_specialties",
                 "skills",
                 "cup_schedules",
                 "cup_phases",
                 "guild_cup_schedules",
                 "items",
                 "assistants",
                 "assistant_texts",
                 "shop_items",
                 "iap_shop_items",
                 "ability_allocations",
                 "limit_breaks",
                 "limit_break_items"};
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

}  // namespace

// One rate per scene, indexed by the scene's integer value. Scenes outside the ranges below keep
// SAFE_FRAME_RATE_BASE, and those inside get -1, so a caller must treat -1 as a marker and not as
// a rate.
const std::vector<int>& SceneDefine::m_SafeFrameRateList() {
  using enum SceneName;
  // Both ends of a pair are included, and a pair with equal ends covers a single scene. The ranges
  // follow the numeric order of SceneName, so a scene inserted between two ends joins that range
  // without any change here, and moving an end changes which scenes are covered.
  static constexpr std::pair<SceneName, SceneName> kAtUsersRate[] = {{JUST_MEET, HARD_CHASER},
                                                                     {ADVERTISE01, ADVERTISE07},
                                                                     {CTOC_COUNTER, PERFORMANCE_VICTORY_POSE},
                                                                     {INITIAL_REGISTRATION, INITIAL_REGISTRATION},
                                                                     {CHAMPIONSHIP_00, CHAMPIONSHIP_01},
                                                                     {CAREER_BLANK, CAREER_BLANK}};
  // A function-local static is initialised once, on the first call, even when several threads
  // arrive together; later calls return the same vector.
  static const std::vector<int> rates = [] {
    std::vector<int> list(SceneChanger::SCENE_NAME_MAX, SAFE_FRAME_RATE_BASE);
    for (const auto& [first, last] : kAtUsersRate) {
      // std::fill stops before its end iterator, hence the + 1: a range from 4 to 6 fills indices
      // 4, 5 and 6. The first scene must not come after the last, and the last must be below
      // SCENE_NAME_MAX.
      std::fill(list.begin() + static_cast<int>(first), list.begin() + static_cast<int>(last) + 1, -1);
    }
    return list;
  }();
  return rates;
}

// Name lists indexed by the scene's integer value. A scene without an entry in kLists has an empty
// list, which looks the same as a scene that needs no tables.
const std::vector<Names>& SceneDefine::m_MasterCheckList() {
  using enum SceneName;
  // Holds function pointers rather than lists, so that the table can be constexpr while the
  // vectors of names are made at run time. The order of the entries does not matter, but if a
  // scene were entered twice the later entry would replace the earlier one.
  static constexpr std::pair<SceneName, Names (*)()> kLists[] = {
      {USER_BOX, GetUserBoxSceneMasterCheckList},
      {CAREER, GetCareerSceneMasterCheckList},
      {CUP, GetCupSceneMasterCheckList},
      {UNION_CUP_TOP_MENU, GetGuildEventSceneMasterCheckList},
      {FRIENDLY_MATCH, GetFriendlyMatchSceneMasterCheckList},
      {DAILY_TRAINING, GetDailyTrainingSceneMasterCheckList},
      {COACHING, GetCoachingSceneMasterCheckList},
      {STUDY_ABROAD, GetStudyAbroadSceneMasterCheckList},
      {FORMATION, GetFormationSceneMasterCheckList},
      {STOCKYARD, GetStockyardSceneMasterCheckList},
      {ITEM, GetItemSceneMasterCheckList},
      {PLAYER_SELL_LIST, GetPlayerSellListSceneMasterCheckList},
      {PLAYER_LIST, GetPlayerListSceneMasterCheckList},
      {SCOUT, GetScoutSceneMasterCheckList},
      {ITEM_SHOP, GetItemShopSceneMasterCheckList},
      {MEDAL_TRADE, GetMedalTradeSceneMasterCheckList},
      {EXCHANGE_TICKETS, GetExchangeTicketsSceneMasterCheckList},
      {UNION, GetGuildSceneMasterCheckList},
      {FRIEND, GetFriendSceneMasterCheckList},
      {ARENA_LEAGUE, GetArenaSceneMasterCheckList},
      {INVITE, GetInviteSceneMasterCheckList},
      {TRADE, GetTradeSceneMasterCheckList},
      {OTHERS, GetOtherSceneMasterCheckList}};
  static const std::vector<Names> lists = [] {
    // Sized for every scene up front, so the assignments below can go straight to an index in any
    // order.
    std::vector<Names> by_scene(SceneChanger::SCENE_NAME_MAX);
    for (const auto& [scene, names] : kLists) by_scene[static_cast<int>(scene)] = names();
    return by_scene;
  }();
  return lists;
}

// Keeps the order and the length of the names. With items at version 7 and no table called x, the
// names items and x give (items, 7) and (x, 0). The version is read from the manager and not from
// the rows, so a table whose cache was read for its version alone still reports it.
SceneDefine::Versions SceneDefine::VersionsOf(const Names& names) {
  Versions versions;
  for (const std::string& name : names) {
    const DataBase::IManagerBase* table = DataBase::IManagerBase::Find(name);
    // An unknown name stays in the result with version 0 instead of being dropped. A known table
    // whose version was forgotten after a failed load or save also reports 0, so the two cases
    // cannot be told apart here.
    versions.push_back({name, table ? table->MasterVersion() : 0});
  }
  return versions;
}

Names SceneDefine::GetUserBoxSceneMasterCheckList() { return StandardSetAnd({"present_reasons"}); }

// The base set already brings career_areas and career_raids, so only the remaining career tables
// are named, along with those for matches. The match tables recur in the cup, guild event,
// friendly match and formation lists; a new one has to be added to each list that needs it.
Names SceneDefine::GetCareerSceneMasterCheckList() {
  return StandardSetAnd({"web_view_urls",
                         "club_levels",
                         "club_phrases",
                         "match_constants",
                         "match_stats",
                         "match_stats_results",
                         "match_stats_coach_results",
                         "team_tactics",
                         "tips",
                         "finish_pattern_player_selections",
                         "finish_pattern_cutscenes",
                         "finish_patterns",
                         "skill_emit_positions",
                         "skill_emitters",
                         "skill_logics",
                         "keeper_shot_damage_levels",
                         "formations",
                         "position_bonuses",
                         "career_modes",
                         "career_leagues",
                         "npc_clubs",
                         "regulations",
                         "nicknames",
                         "field_effects",
                         "field_effect_conditions"});
}

// The longest list, with 44 names on top of the base 32, or 76 in all. The plain cup's schedules
// and phases come from the base set, so only its awards and praise texts appear here, while the
// regulation, challenge and beginner cups name their schedules too.
Names SceneDefine::GetCupSceneMasterCheckList() {
  return StandardSetAnd({"areas",
                         "hometowns",
                         "club_levels",
                         "club_phrases",
                         "formations",
                         "npc_clubs",
                         "languages",
                         "nicknames",
                         "web_view_urls",
                         "cup_awards",
                         "cup_praise_texts",
                         "regulation_cup_schedules",
                         "regulation_cup_phases",
                         "regulation_cup_awards",
                         "regulation_cup_praise_texts",
                         "challenge_cup_schedules",
                         "challenge_cup_awards",
                         "challenge_cup_praise_texts",
                         "beginner_cup_schedules",
                         "beginner_cup_phases",
                         "beginner_cup_awards",
                         "beginner_cup_praise_texts",
                         "match_constants",
                         "position_bonuses",
                         "team_tactics",
                         "divisions",
                         "regulations",
                         "phases",
                         "phase_groups",
                         "experience_tickets",
                         "finish_pattern_player_selections",
                         "skill_emit_positions",
                         "skill_emitters",
                         "finish_pattern_cutscenes",
                         "finish_patterns",
                         "skill_logics",
                         "client_edition_groups",
                         "tips",
                         "match_stats",
                         "match_stats_results",
                         "match_stats_coach_results",
                         "keeper_shot_damage_levels",
                         "field_effects",
                         "field_effect_conditions"});
}

// Registered under UNION_CUP_TOP_MENU. It contains every name of the guild scene's list and adds
// the match tables and the guild cup's praise texts; guild_cup_schedules comes from the base set.
Names SceneDefine::GetGuildEventSceneMasterCheckList() {
  return StandardSetAnd({"areas",
                         "hometowns",
                         "club_levels",
                         "club_phrases",
                         "formations",
                         "languages",
                         "nicknames",
                         "web_view_urls",
                         "match_constants",
                         "position_bonuses",
                         "team_tactics",
                         "phases",
                         "phase_groups",
                         "guild_items",
                         "guild_initial_item_stacks",
                         "guild_achievements",
                         "guild_stance",
                         "guild_scout_stances",
                         "guild_cup_praise_texts",
                         "finish_pattern_player_selections",
                         "skill_emit_positions",
                         "skill_emitters",
                         "finish_pattern_cutscenes",
                         "finish_patterns",
                         "skill_logics",
                         "tips",
                         "match_stats",
                         "match_stats_results",
                         "match_stats_coach_results",
                         "keeper_shot_damage_levels",
                         "field_effects",
                         "field_effect_conditions"});
}

// Unlike the other lists with match tables, this one names neither tips, club_levels nor
// keeper_shot_damage_levels.
Names SceneDefine::GetFriendlyMatchSceneMasterCheckList() {
  return StandardSetAnd({"client_edition_groups",
                         "divisions",
                         "areas",
                         "hometowns",
                         "phases",
                         "phase_groups",
                         "match_constants",
                         "match_stats",
                         "match_stats_results",
                         "match_stats_coach_results",
                         "team_tactics",
                         "finish_pattern_player_selections",
                         "finish_pattern_cutscenes",
                         "finish_patterns",
                         "skill_emit_positions",
                         "skill_emitters",
                         "skill_logics",
                         "formations",
                         "position_bonuses",
                         "regulations",
                         "friendly_matches",
                         "nicknames",
                         "achievements",
                         "external_achievements",
                         "present_reasons",
                         "field_effects",
                         "field_effect_conditions"});
}

Names SceneDefine::GetDailyTrainingSceneMasterCheckList() {
  return StandardSetAnd(
      {"club_levels", "daily_training_schedules", "daily_training_games", "daily_training_advertises"});
}

Names SceneDefine::GetCoachingSceneMasterCheckList() {
  return StandardSetAnd({"areas", "coaches", "experience_tickets"});
}

Names SceneDefine::GetStudyAbroadSceneMasterCheckList() {
  return StandardSetAnd({"areas", "club_levels", "abroad_trainings", "experience_tickets"});
}

// Carries the match tables as well as the formation ones. Of the regulation cup it takes the
// schedules and phases, but not the awards or praise texts that the cup list has.
Names SceneDefine::GetFormationSceneMasterCheckList() {
  return StandardSetAnd({"club_levels",
                         "formations",
                         "npc_clubs",
                         "regulation_cup_schedules",
                         "regulation_cup_phases",
                         "match_constants",
                         "position_bonuses",
                         "team_tactics",
                         "career_leagues",
                         "regulations",
                         "finish_pattern_player_selections",
                         "skill_emit_positions",
                         "skill_emitters",
                         "finish_pattern_cutscenes",
                         "finish_patterns",
                         "skill_logics",
                         "tips",
                         "match_stats",
                         "match_stats_results",
                         "match_stats_coach_results",
                         "keeper_shot_damage_levels",
                         "field_effects",
                         "field_effect_conditions"});
}

// The same four additions as the two player lists below, in another order. The order changes only
// the sequence in which VersionsOf reports them.
Names SceneDefine::GetStockyardSceneMasterCheckList() {
  return StandardSetAnd({"club_levels", "team_tactics", "formations", "position_bonuses"});
}

Names SceneDefine::GetItemSceneMasterCheckList() { return StandardSetAnd({"experience_tickets"}); }

// Equal to the player list's set, but built separately, so a change to one does not reach the
// other.
Names SceneDefine::GetPlayerSellListSceneMasterCheckList() {
  return StandardSetAnd({"club_levels", "formations", "position_bonuses", "team_tactics"});
}

Names SceneDefine::GetPlayerListSceneMasterCheckList() {
  return StandardSetAnd({"club_levels", "formations", "position_bonuses", "team_tactics"});
}

// The three gacha tables are named in no other list here, so this is the only scene list that
// reports their versions.
Names SceneDefine::GetScoutSceneMasterCheckList() {
  return StandardSetAnd(
      {"formations", "gacha_schedules", "gacha_steps", "gacha_units", "position_bonuses", "team_tactics", "coaches"});
}

// shop_items and iap_shop_items are in the base set already; only the additions, banners and
// exchange tables are named here.
Names SceneDefine::GetItemShopSceneMasterCheckList() {
  return StandardSetAnd({"coaches", "experience_tickets", "iap_shop_item_additions", "shop_banners", "exchange_medals",
                         "exchange_tickets"});
}

// Holds the same tables as the exchange ticket list, with the last two swapped. All four additions
// are also in the item shop's list.
Names SceneDefine::GetMedalTradeSceneMasterCheckList() {
  return StandardSetAnd({"coaches", "experience_tickets", "exchange_medals", "exchange_tickets"});
}

Names SceneDefine::GetExchangeTicketsSceneMasterCheckList() {
  return StandardSetAnd({"coaches", "experience_tickets", "exchange_tickets", "exchange_medals"});
}

// All 14 additions also appear in the guild event list, so a guild table added for both scenes
// must be written in both places.
Names SceneDefine::GetGuildSceneMasterCheckList() {
  return StandardSetAnd({"areas", "hometowns", "club_levels", "club_phrases", "languages", "nicknames", "web_view_urls",
                         "phases", "phase_groups", "guild_items", "guild_initial_item_stacks", "guild_achievements",
                         "guild_stance", "guild_scout_stances"});
}

Names SceneDefine::GetFriendSceneMasterCheckList() {
  return StandardSetAnd({"client_edition_groups", "divisions", "areas", "hometowns", "club_levels", "club_phrases",
                         "nicknames", "present_reasons"});
}

// Written out in full because it leaves out part of the base set, which StandardSetAnd cannot do.
// It keeps 21 of those 32 names, without ng_words, the career, assistant, shop and limit break
// tables, guild_cup_schedules or ability_allocations, and adds 11 of its own. A name added to the
// base set must be added here by hand if the arena needs it.
Names SceneDefine::GetArenaSceneMasterCheckList() {
  return {"regions",
          "region_groups",
          "game_constants",
          "text_resources",
          "substitute_footballers",
          "substitute_items",
          "assetbundles",
          "tutorials",
          "simple_tutorials",
          "nationalities",
          "campaign_schedules",
          "help_menus",
          "help_texts",
          "footballer_levels",
          "pc_footballers",
          "max_footballers",
          "rarities",
          "pc_footballer_specialties",
          "skills",
          "cup_schedules",
          "cup_phases",
          "items",
          "nicknames",
          "arena_classes",
          "arena_class_awards",
          "arena_formation_layouts",
          "arena_npc_clubs",
          "arena_ranking_schedules",
          "arena_ranking_awards",
          "arena_banner_types",
          "field_effects",
          "field_effect_conditions"};
}

Names SceneDefine::GetInviteSceneMasterCheckList() {
  return StandardSetAnd({"teacher_awards", "nicknames", "web_view_urls", "hometowns", "club_phrases"});
}

// The friend list's eight additions plus the two field effect tables.
Names SceneDefine::GetTradeSceneMasterCheckList() {
  return StandardSetAnd({"client_edition_groups", "divisions", "areas", "hometowns", "club_levels", "club_phrases",
                         "nicknames", "present_reasons", "field_effects", "field_effect_conditions"});
}

// Serves only the OTHERS scene. It is not a fallback: a scene missing from kLists gets an empty
// list, not this one.
Names SceneDefine::GetOtherSceneMasterCheckList() { return StandardSetAnd({"nicknames"}); }

// Has no entry in kLists, so it is reached by calling it directly. It also skips the base set,
// apart from naming the two assistant tables itself.
Names SceneDefine::GetTopSceneMasterCheckList() {
  return {"assistants", "assistant_texts", "simple_tutorials", "top_banners", "unlock_contents"};
}

// Indexed by position and not by SceneName, unlike the table of the same name in SceneDefine. Its
// single list is at index 0, and a further one should go after it so that this index keeps its
// meaning.
const std::vector<Names>& OtherMasterDefine::m_MasterCheckList() {
  static const std::vector<Names> lists = {GetClubInformationSceneMasterCheckList()};
  return lists;
}

// A self-contained list of 21 names, 11 of them shared with the base set. Changes to the base set
// do not reach it.
Names OtherMasterDefine::GetClubInformationSceneMasterCheckList() {
  return {"game_constants",     "text_resources",      "assetbundles", "nationalities",
          "club_phrases",       "help_menus",          "help_texts",   "footballer_levels",
          "pc_footballers",     "max_footballers",     "rarities",     "skills",
          "guild_stance",       "guild_scout_stances", "guild_items",  "guild_initial_item_stacks",
          "guild_achievements", "nicknames",           "achievements", "external_achievements",
          "exchange_medals"};
}

// Builds the names and looks up each manager again at every call, so the result shows the versions
// held at that moment and is not updated afterwards.
SceneDefine::Versions OtherMasterDefine::GetClubInformationSceneMasterVersions() {
  return SceneDefine::VersionsOf(GetClubInformationSceneMasterCheckList());
}
