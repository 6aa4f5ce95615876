#include "server/club/starter_club.h"
#include "server/club/computer_clubs.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "server/content.h"
#include "server/framework/environment.h"
#include "server/framework/refusal.h"

namespace server {
namespace {

constexpr int kStarterReserves = 2;

// The values of the game constants PREFIX1, PREFIX2 and so on.
std::vector<int> NumberedConstants(const std::string& prefix) {
  std::vector<int> values;
  while (const auto row = GameConstantDataManager::GetConstantData(prefix + std::to_string(values.size() + 1))) {
    values.push_back(row->intValue);
  }
  return values;
}

int GiveOne(Club& club, int item_id) {
  if (club.ItemCount(item_id) == 0) club.GrantItem(item_id, 1);
  return item_id;
}

void GiveRange(Club& club, std::string_view first_name, std::string_view last_name) {
  const int first = Constant(first_name);
  const int last = Constant(last_name);
  for (const auto& item : ItemDataManager::AllData()) {
    if (item->id >= first && item->id <= last) GiveOne(club, item->id);
  }
}

void WearFirstKit(Club& club, const std::string& prefix, UniformItemSet& kit) {
  kit.shirt_item_id = GiveOne(club, Constant(prefix + "_SHIRT_ITEM_ID"));
  kit.pants_item_id = GiveOne(club, Constant(prefix + "_PANTS_ITEM_ID"));
  kit.socks_item_id = GiveOne(club, Constant(prefix + "_SOCKS_ITEM_ID"));
  kit.shoes_item_id = GiveOne(club, Constant(prefix + "_SHOES_ITEM_ID"));
  kit.gloves_item_id = GiveOne(club, Constant(prefix + "_GLOVES_ITEM_ID"));
}

// He wears the next shirt number.
int64_t Sign(Club& club, int footballer_id) {
  OwnedFootballerData signing = club.AddFootballer(footballer_id);
  signing.other_uniform_number = club.FootballerCount(Place::Squad);
  club.Store(signing);
  return signing.id;
}

// A skill ball that the first of the starters can learn from, so that a new club meets skill balls at once.
void GiveFirstSkillBall(Club& club, int footballer_id) {
  for (const auto& ball : SkillBallDataManager::AllData()) {
    if (ball->footballer_id == footballer_id && ball->IsNormalSkillBall()) {
      club.GrantItem(ball->item_id, 1);
      return;
    }
  }
}

TeamData SignFirstDeck(Club& club) {
  const std::vector<int> squad = NumberedConstants("INIT_PC_FOOTBALLER_ID_");
  TeamData deck;
  deck.deck_num = TeamDefine::MIN_BASIC_DECK_NUM;
  deck.deck_name = FirstDeckName(club.user.language_id);
  // A cup flag names the deck a cup was entered with: a new club has entered none.
  deck.main_deck_flag = deck.guild_cup_deck_flag = 1;
  deck.formation_id = Constant("INIT_FORMATION_ID_1");
  deck.goalKeeper = Sign(club, squad.at(TeamDefine::FIELD_PLAYER_NUM));
  for (size_t slot = 0; slot < deck.fieldPlayers.size(); ++slot) deck.fieldPlayers[slot] = Sign(club, squad.at(slot));
  for (size_t slot = 0; slot < deck.subPlayers.size(); ++slot) {
    deck.subPlayers[slot] = Sign(club, squad.at(TeamDefine::ROLE_GK_POSITION_ID + slot));
  }
  deck.WorkToParam();
  GiveFirstSkillBall(club, squad.at(0));
  return deck;
}

void AssignRoles(const Club& club, TeamData& deck) {
  const auto best_at = [&](int CommonFootballerData::* talent) {
    const auto value = [&](int64_t id) { return (*club.Footballer(id).commonData).*talent; };
    return std::ranges::max_element(deck.fieldPlayers, {}, value) - deck.fieldPlayers.begin() + 1;
  };
  deck.role_kicker_fk_short_num = deck.role_kicker_ck_left_num = deck.role_kicker_ck_right_num =
      best_at(&CommonFootballerData::ability_kick_accuracy);
  deck.role_kicker_fk_long_num = best_at(&CommonFootballerData::ability_kick_power);
  deck.role_kicker_pk_num = best_at(&CommonFootballerData::ability_finish);
  deck.role_captain_num = best_at(&CommonFootballerData::talent_captaincy);
}

// May he take a place on the deck's bench? One already in it, offered in a trade or away studying abroad may not.
bool MayStandIn(const TeamData& deck, const OwnedFootballerData& footballer) {
  return !deck.IsPlayerInTeam(footballer.id) && !footballer.IsTrade() && !footballer.IsAbroad();
}

// A footballer of the lowest rarity whom the club does not hold, a midfielder and a defender by turns.
void SignLowest(Club& club, int turn) {
  const auto position = turn % 2 == 0 ? FootballerPositionType::MF : FootballerPositionType::DF;
  const auto candidates = ComputerClubs::ClubsFootballers([&](const PcFootballerData& footballer) {
    return footballer.position_id == position && !club.OwnsFootballer(footballer.id);
  });
  Require(!candidates.empty(), StatusCode::TOO_MANY_USER_FOOTBALLERS);
  Sign(club, std::ranges::min(candidates, {}, &PcFootballerData::rarity_id)->id);
}

}  // namespace

void GiveStarterItems(Club& club) {
  UserData& user = club.user;
  GiveRange(club, "INIT_KIT_ITEM_ID_FIRST", "INIT_KIT_ITEM_ID_LAST");
  GiveRange(club, "INIT_EMBLEM_ITEM_ID", "INIT_EMBLEM_ITEM_ID_LAST");
  GiveRange(club, "INIT_ASSISTANT_ITEM_ID", "INIT_ASSISTANT_ITEM_ID_LAST");
  WearFirstKit(club, "INIT_FIELD", *user.field_uniform_items);
  WearFirstKit(club, "INIT_KEEPER", *user.keeper_uniform_items);
  user.emblem_item_id = Constant("INIT_EMBLEM_ITEM_ID");
  const auto region = RegionDataManager::Get(user.region_id);
  user.assistant_item_id = GiveOne(club, region ? region->assistant_item_id : Constant("INIT_ASSISTANT_ITEM_ID"));
}

std::string FirstDeckName(int language_id) { return TextIn(language_id, "MSG_FORMATION_T_FIRST_DECK_NAME"); }

std::string ArenaDeckName(int language_id) { return TextIn(language_id, "MSG_ARENA_T_FORMATION_DEFAULT_NAME_01"); }

void SpeakLanguage(Club& club, int language_id) {
  if (language_id == club.user.language_id) return;
  const int spoken = club.user.language_id;
  club.user.language_id = language_id;
  for (TeamData deck : club.Decks()) {
    const bool arena = deck.deck_num >= TeamDefine::MIN_ARENA_DECK_NUM;
    // Arena decks were once all given the bare English "Arena".
    const bool given = arena ? deck.deck_name == ArenaDeckName(spoken) || deck.deck_name == "Arena"
                             : deck.deck_name == FirstDeckName(spoken);
    if (!given) continue;
    deck.deck_name = arena ? ArenaDeckName(language_id) : FirstDeckName(language_id);
    club.Store(deck);
  }
}

void GiveStarterTeam(Club& club) {
  TeamData deck = SignFirstDeck(club);
  AssignRoles(club, deck);
  club.Store(deck);
  TopUpReserves(club, kStarterReserves);
  // A club lends a footballer of its own from the start: its first field player, until it chooses another.
  club.user.helper_pc_footballer_id = club.Footballer(deck.fieldPlayers[0]).footballer_id;
  for (const int formation : NumberedConstants("INIT_FORMATION_ID_")) {
    club.Grant(AwardItem{Constant("TARGET_TYPE_FORMATION"), formation, 1});
  }
  UserData& user = club.user;
  user.club_phrase_id = ClubPhraseDataManager::AllData().at(0)->id;
  user.nickname_id = NickNameDataManager::AllData().at(0)->id;
  club.Grant(AwardItem{Constant("TARGET_TYPE_TITLE"), *user.nickname_id, 1});
  user.game_point += Constant("INIT_GAME_POINT");
  user.free_money += Constant("INIT_FREE_MONEY");
  // What its level opens is open from the start, rather than announced as new on the first visit home.
  int stage = 1;
  for (const auto& row : UnlockContentDataManager::MakeList()) {
    if (row->club_level <= user.level && row->total_team_power < 1) stage = std::max(stage, row->id);
  }
  user.content_status = std::max(user.content_status, stage);
}

void TopUpReserves(Club& club, int count) {
  const TeamData deck = club.MainDeck();
  auto held = std::ranges::count_if(
      club.Footballers(), [&](const OwnedFootballerData& footballer) { return MayStandIn(deck, footballer); });
  for (; held < count; ++held) SignLowest(club, held);
}

size_t CompleteBench(const Club& club, TeamData& deck, std::span<const int64_t> last) {
  std::vector<int64_t> reserves;
  for (const OwnedFootballerData& footballer : club.Footballers(Place::Squad)) {
    if (MayStandIn(deck, footballer)) reserves.push_back(footballer.id);
  }
  std::ranges::stable_partition(reserves, [&](int64_t id) { return !std::ranges::count(last, id); });
  std::ranges::stable_partition(deck.subPlayers, [](int64_t id) { return id != 0; });
  auto next = reserves.begin();
  for (int64_t& place : deck.subPlayers) {
    if (place == 0 && next != reserves.end()) place = *next++;
  }
  return static_cast<size_t>(std::ranges::count(deck.subPlayers, 0));
}

void FillFirstBench(Club& club) {
  const std::vector<TeamData> decks = club.Decks();
  Require(!decks.empty(), StatusCode::USER_CLUB_NOT_FOUND);
  TeamData deck = decks.front();
  size_t empty = CompleteBench(club, deck, {});
  // Footballers in the club house are the club's own reserves: they come back to the squad before anybody is signed,
  // so that a club that sends its reserves there is given nobody for them.
  for (const OwnedFootballerData& footballer : club.Footballers(Place::ClubHouse)) {
    if (empty == 0 || club.FootballerCount(Place::Squad) >= club.Capacity(Place::Squad)) break;
    if (!MayStandIn(deck, footballer)) continue;
    club.Move(footballer.id, Place::Squad);
    --empty;
  }
  for (size_t signed_up = 0; signed_up < empty; ++signed_up) SignLowest(club, static_cast<int>(signed_up));
  CompleteBench(club, deck, {});
  if (deck.subPlayers != decks.front().subPlayers) {
    deck.WorkToParam();
    club.Store(deck);
  }
}

}  // namespace server
