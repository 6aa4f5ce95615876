// The control commands that set a club up for a journey.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/text.h"
#include "server/club/accounts.h"
#include "server/club/computer_clubs.h"
#include "server/club/starter_club.h"
#include "server/handler.h"

namespace server {
namespace {

constexpr int kEnglish = 2;
constexpr int kClubLevel = 20;
constexpr int kSquadLevel = 10;
constexpr int kLowestRarity = 4;
constexpr int kScouted = 40;
constexpr int kOfEachItem = 20;

void Register(Club& club) {
  UserData& user = club.user;
  const auto hometown = HometownDataManager::First([](const HometownData& town) {
    const auto nationality = town.GetNationalityData();
    return nationality && nationality->choice_flag == 1;
  });
  const auto region = hometown ? RegionDataManager::Get(hometown->GetNationalityData()->region_id) : nullptr;
  if (!region) throw std::runtime_error("the content has no hometown in a region");
  user.club_name = "Harbour Rovers";
  user.short_club_name = "HBR";
  user.hometown_id = hometown->id;
  user.nationality_id = hometown->GetNationalityData()->id;
  user.region_id = region->id;
  user.language_id = kEnglish;
  club.db.Run("UPDATE accounts SET use_agreement = ? WHERE id = ?", region->use_agreement_version, club.account_id);
  club.ReachTutorialStep("V260_TUTORIAL_STATUS_COMPLETE");
  // Every one-topic guide has been seen, and every feature announced.
  user.game_status = (1 << 15) - 1;
  user.content_status = 6;
}

// How far apart two footballers' aptitudes for the roles are.
int Difference(const CommonFootballerData& a, const CommonFootballerData& b) {
  constexpr int kRoles = 18;
  int sum = 0;
  for (int role = 0; role < kRoles; ++role) sum += std::abs(a.GetPositionBonus(role) - b.GetPositionBonus(role));
  return sum;
}

// Each of the eleven makes way for a better footballer who plays as he does.
void UpgradeEleven(Club& club) {
  const auto upgrade = [&](int64_t& slot, int rarity) {
    const OwnedFootballerData old = club.Footballer(slot);
    const auto better = ComputerClubs::ClubsFootballers([&](const PcFootballerData& row) {
      return row.rarity_id == rarity && row.position_id == old.pcData->position_id && !club.OwnsFootballer(row.id);
    });
    if (better.empty()) return;
    const auto alike = std::ranges::min(better, {}, [&](const auto& row) { return Difference(*row, *old.pcData); });
    OwnedFootballerData signing = club.AddFootballer(alike->id, kSquadLevel);
    signing.other_uniform_number = club.FootballerCount(Place::Squad);
    club.Store(signing);
    slot = signing.id;
  };
  TeamData deck = club.MainDeck();
  upgrade(deck.goalKeeper, kLowestRarity + 1);
  for (int slot = 0; slot < TeamDefine::FIELD_PLAYER_NUM; ++slot)
    upgrade(deck.fieldPlayers[slot], kLowestRarity + slot % 3);
  deck.WorkToParam();
  club.Store(deck);
}

// An even spread over the table, so that every rarity and position turns up.
void ScoutFootballers(Club& club) {
  const auto unowned =
      ComputerClubs::ClubsFootballers([&](const PcFootballerData& row) { return !club.OwnsFootballer(row.id); });
  const size_t count = std::min<size_t>(kScouted, unowned.size());
  for (size_t i = 0; i < count; ++i) {
    const bool to_squad = i % 8 == 7 && club.FootballerCount(Place::Squad) < club.Capacity(Place::Squad);
    club.AddFootballer(unowned[i * unowned.size() / count]->id, 1 + i % kSquadLevel,
                       to_squad ? Place::Squad : Place::ClubHouse);
  }
}

// Every item, formation and title, and the points that a club of some seasons holds.
void CollectEverything(Club& club) {
  for (const auto& item : ItemDataManager::AllData()) {
    if (item->category >= ItemCategoryId::POINT_CLUB_MONEY && item->category <= ItemCategoryId::POINT_UNION) continue;
    const int missing = std::min(kOfEachItem, item->max_stack) - club.ItemCount(item->id);
    if (missing > 0) club.GrantItem(item->id, missing);
  }
  for (const auto& formation : FormationDataManager::AllData()) {
    club.Grant(AwardItem{Constant("TARGET_TYPE_FORMATION"), formation->id, 1});
  }
  for (const auto& title : NickNameDataManager::AllData())
    club.Grant(AwardItem{Constant("TARGET_TYPE_TITLE"), title->id, 1});
  club.user.game_point = std::min(500'000, Constant("MAX_GAME_POINT"));
  club.user.free_money = std::min(5'000, Constant("MAX_MONEY"));
  club.user.medal = std::min(800, Constant("MAX_MEDAL"));
  club.user.guild_point = std::min(200, Constant("MAX_GUILD_POINT"));
}

// The next unknown device that logs in gets this club, which speaks the language that the device chose, or the one
// given, as a club brought from another device does. The answer is its transfer id.
CONTROL("seasoned-club", "[LANGUAGE_ID]") {
  const int account = Accounts::Create(control.db, std::nullopt);
  Club club(control.db, Club::Create(control.db, account, Accounts::ActiveDivision(control.db, account)));
  Register(club);
  if (control.words.empty())
    Accounts::SpeakDevicesLanguage(control.db, account);
  else
    SpeakLanguage(club, control.Number(0));
  club.MakeCurrent();
  GiveStarterItems(club);
  GiveStarterTeam(club);
  while (club.user.level < std::min(kClubLevel, ClubLevelDataManager::LevelMax())) {
    club.AddSupporters(std::max(ClubLevelDataManager::Get(club.user.level)->supporter_cnt, 1));
  }
  club.AddSupporters(ClubLevelDataManager::Get(club.user.level)->supporter_cnt / 3);
  UpgradeEleven(club);
  ScoutFootballers(club);
  CollectEverything(club);
  club.user.total_login_day = 40;
  club.user.played_at = DateText(Now().AddDays(-1));
  // The modes that set up the club's past read it back, its hometown among the rest, with the clubs it meets.
  club.Save();
  OnSeasonedClub::Run(club);
  club.Save();
  control.answer = std::to_string(club.user.invitation_id);
}

CONTROL("grant", "TARGET_TYPE TARGET_VALUE COUNT") {
  Club club = Club::Newest(control.db);
  control.answer =
      std::to_string(club.Grant(AwardItem{control.Number(0), control.Number(1), control.Number(2)}).get_result);
  club.Save();
}

// Reads or sets a field of the user record: "user free_money 0". Match points are kept by the seconds until they are
// full, from which every later load works them out again, so setting the points sets those seconds to match.
CONTROL("user", "FIELD [VALUE]") {
  Club club = Club::Newest(control.db);
  const platform::Value user = platform::ValueOf(club.user);
  const platform::Field* field = user.record().Find(control.Word(0));
  if (!field) throw std::runtime_error("the user record has no such field");
  if (control.words.size() > 1 && control.Word(0) == "language_id") {
    SpeakLanguage(club, control.Number(1));
    club.Save();
  } else if (control.words.size() > 1) {
    user[*field].Parse(platform::Join(std::vector(control.words.begin() + 1, control.words.end()), " "));
    if (control.Word(0) == "match_point") {
      club.user.seconds_to_recover_match_point = std::max(club.user.match_point_max() - club.user.match_point, 0) *
                                                 std::max(Constant("RECOVERY_TIME_MATCH_POINT"), 1);
    }
    club.Save();
  }
  control.answer = user[*field].Print();
}

// Reads or sets a field of one of the newest club's footballers by his owned id: "footballer 12 ability_speed 3".
CONTROL("footballer", "ID FIELD [VALUE]") {
  Club club = Club::Newest(control.db);
  OwnedFootballerData footballer = club.Footballer(std::stoll(control.Word(0)));
  const platform::Value record = platform::ValueOf(footballer);
  const platform::Field* field = record.record().Find(control.Word(1));
  if (!field) throw std::runtime_error("the footballer record has no such field");
  if (control.words.size() > 2) {
    record[*field].Parse(control.Word(2));
    club.Store(footballer);
  }
  control.answer = record[*field].Print();
}

// How many footballers the newest club owns, in its squad and in the club house together.
CONTROL("footballers", "") {
  const Club club = Club::Newest(control.db);
  control.answer = std::to_string(club.FootballerCount(Place::Squad) + club.FootballerCount(Place::ClubHouse));
}

// The name of the footballer that the newest club's main deck keeps in a place: 0 the keeper, 1 to 10 the field, 11 on
// the bench; "-" for an empty place.
CONTROL("deck-place", "PLACE") {
  const Club club = Club::Newest(control.db);
  const TeamData deck = club.MainDeck();
  const int place = static_cast<int>(control.Number(0));
  const int bench = place - 1 - static_cast<int>(deck.fieldPlayers.size());
  if (place < 0 || bench >= static_cast<int>(deck.subPlayers.size())) throw std::runtime_error("no such place");
  const int64_t id = place == 0  ? deck.goalKeeper
                     : bench < 0 ? deck.fieldPlayers.at(place - 1)
                                 : deck.subPlayers.at(bench);
  const auto master = id ? PcFootballerDataManager::Get(club.Footballer(id).footballer_id) : nullptr;
  control.answer = master ? master->name : "-";
}

// The newest club as one from before the bench grew: every deck's last two bench places empty, and no footballer
// outside the decks to fill them with, in the squad or the club house, so that the next start asks the server for them;
// "old-bench 2" keeps the squad's first two reserves ("reserves" lists them).
CONTROL("old-bench", "[KEEP]") {
  constexpr size_t kOldBenchPlaces = 5;
  Club club = Club::Newest(control.db);
  for (TeamData deck : club.Decks()) {
    std::fill(deck.subPlayers.begin() + kOldBenchPlaces, deck.subPlayers.end(), 0);
    deck.WorkToParam();
    club.Store(deck);
  }
  int keep = control.words.empty() ? 0 : control.Number(0);
  for (const Place place : {Place::Squad, Place::ClubHouse}) {
    for (const OwnedFootballerData& footballer : club.Footballers(place)) {
      if (club.IsInDeck(footballer.id)) continue;
      if (place == Place::Squad && keep > 0) {
        --keep;
        continue;
      }
      club.RemoveFootballer(footballer.id);
    }
  }
  control.answer = std::to_string(club.FootballerCount(Place::Squad));
}

// The newest club's footballers in its squad that no deck fields or benches, by owned id: "reserves" answers "19 20".
CONTROL("reserves", "") {
  const Club club = Club::Newest(control.db);
  std::vector<std::string> ids;
  for (const OwnedFootballerData& footballer : club.Footballers(Place::Squad))
    if (!club.IsInDeck(footballer.id)) ids.push_back(std::to_string(footballer.id));
  control.answer = platform::Join(ids, " ");
}

CONTROL("notice", "NOTICE_TYPE [CLUB NAME]") {
  UserNotice notice;
  notice.notice_type = control.Number(0);
  notice.target_club_name = platform::Join(std::vector(control.words.begin() + 1, control.words.end()), " ");
  Club::Newest(control.db).AddNotice(notice);
}

// Many notices of one type at once, for the figures that have a ceiling.
CONTROL("notices", "COUNT NOTICE_TYPE") {
  UserNotice notice;
  notice.notice_type = control.Number(1);
  Club club = Club::Newest(control.db);
  for (int i = 0; i < control.Number(0); ++i) club.AddNotice(notice);
}

}  // namespace
}  // namespace server
