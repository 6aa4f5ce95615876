#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "api/command.h"
#include "api/network_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/region_tables.h"
#include "server/handlers/cup_grades.h"
#include "tests/support/server_test.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// A seasoned club in the sample cups: the Harbour Shield (normal, 1) takes entries for an hour and plays from then,
// the rivals have played a round of it, and the Rising Stars Cup (regulation, 1, for rising clubs) and the Harbour Open
// (regulation, 3, for every deck) run beside it.
class CupServerTest : public RivalsServerTest {
 protected:
  CupServerTest() { harness::LoadSampleTables(); }

  // The main deck saved again as the cup's deck.
  StatusCode Enter(int cup_type, int schedule) {
    const Json deck = Post(Command::GetUserTeam)["user_teams"].At(size_t{0});
    std::string body = R"({"deck_num": 1, "deck_type": )" + std::to_string(cup_type == 2 ? 3 : 2) +
                       R"(, "cup_type": )" + std::to_string(cup_type) + R"(, "target_schedule_value": )" +
                       std::to_string(schedule);
    for (const auto& [key, value] : deck.members()) {
      if ((key.starts_with("user_footballer_id") || key == "formation_id") && !value.IsNull())
        body += ", \"" + key + "\": " + value.Dump();
    }
    const auto [status, reply] = Send(Command::SaveUserTeam, body + "}");
    last_entry = reply;
    return status;
  }
  Json last_entry;  // The reply of the last entry.
  // Draws an opponent and plays the match to that score; the opponent's user id.
  int Play(int user_score, int opponent_score) {
    const Json drawn = Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})");
    const std::string key = drawn["transaction_key"].Dump();
    const std::string score =
        R"(, "user_score": )" + std::to_string(user_score) + R"(, "opponent_score": )" + std::to_string(opponent_score);
    EXPECT_EQ(StatusOf(Command::StartCupMatch, R"({"transaction_key": )" + key + score + "}"), StatusCode::SUCCESS);
    const Json saved = Post(Command::SaveCupMatch, R"({"transaction_key": )" + key + score +
                                                       R"(, "user_possession": 6, "opponent_possession": 4})");
    EXPECT_EQ(saved["current_cup_result"]["cup_type"].AsInt(), 1);
    last_drawn = drawn;
    last_saved = saved;
    return drawn["opponent"]["other_user"]["user_id"].AsInt();
  }
  Json last_drawn;  // The reply that drew the last opponent, with its standing then.
  Json last_saved;  // The last match's save reply.
  Json Ranking(int phase_id, int page, int own_rank, int schedule = 1) {
    return Post(Command::GetCupRankUsers, R"({"cup_type": 1, "target_schedule_value": )" + std::to_string(schedule) +
                                              R"(, "target_phase_id": )" + std::to_string(phase_id) + R"(, "page": )" +
                                              std::to_string(page) + R"(, "own_rank": )" + std::to_string(own_rank) +
                                              "}");
  }
  static const Json* RowOf(const Json& ranking, int user_id) {
    for (const Json& row : ranking["cup_rankings"].items())
      if (row["other_user"]["user_id"].AsInt() == user_id) return &row;
    return nullptr;
  }
};

TEST_F(CupServerTest, TheOpenCupsAreListedAndEnteringOneKindWithdrawsTheOther) {
  const Json open = Post(Command::GetPossibilityCup);
  for (const char* key : {"current_cups", "cup_schedule_ids", "regulation_cup_schedule_ids",
                          "challenge_cup_schedule_id", "beginner_cup_schedule_id", "finished_cup_results",
                          "get_campaign_items", "cup_all_play_campaign_award_world_cup_groups"})
    EXPECT_TRUE(open.Has(key)) << key;
  EXPECT_EQ(open["cup_schedule_ids"].Dump(), "[1,6]");
  EXPECT_EQ(open["regulation_cup_schedule_ids"].Dump(), "[1,3]");
  EXPECT_EQ(open["challenge_cup_schedule_id"].AsInt(), 1);
  ASSERT_EQ(open["current_cups"].size(), 1u) << "only the running challenge cup";
  EXPECT_EQ(open["current_cups"].At(size_t{0})["cup_type"].AsInt(), 3);

  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  ASSERT_EQ(last_entry["get_campaign_items"].size(), 1u) << "the Harbour Shield's entry campaign";
  EXPECT_EQ(last_entry["get_campaign_items"].At(size_t{0})["cup_campaign_type"].AsInt(), 1);
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  EXPECT_TRUE(last_entry["get_campaign_items"].items().empty()) << "once";
  Json cups = Post(Command::GetPossibilityCup)["current_cups"];
  EXPECT_EQ(cups.At(size_t{0})["target_phase_id"].AsInt(), 11) << "the first phase";
  // The seasoned club breaks the rising clubs' rule, so the normal entry stays.
  EXPECT_EQ(Enter(2, 1), StatusCode::CUP_REGULATION_VIOLATION);
  EXPECT_EQ(Post(Command::GetPossibilityCup)["current_cups"].At(size_t{0})["cup_type"].AsInt(), 1);
  ASSERT_EQ(Enter(2, 3), StatusCode::SUCCESS) << "a cup open to every deck";
  cups = Post(Command::GetPossibilityCup)["current_cups"];
  ASSERT_EQ(cups.size(), 2u);
  EXPECT_EQ(cups.At(size_t{0})["cup_type"].AsInt(), 2) << "one entry for both kinds";
  EXPECT_EQ(Post(Command::GetUserTeam)["user_teams"].At(size_t{0})["cup_deck_flag"].AsInt(), 0);
}

// A cup takes new entries only in its entry period: a refused entry, or a move of the entry to a closed cup, leaves the
// entry where it was. The deck of a held entry may still change.
TEST_F(CupServerTest, AnEntryOutsideTheCupsEntriesIsRefusedAndChangesNothing) {
  const struct {
    int type, schedule;
    StatusCode status;
  } refused[] = {{1, 4, StatusCode::CUP_ENTRY_OUT_OF_PERIOD},  // closed forty days ago
                 {1, 3, StatusCode::CUP_ENTRY_OUT_OF_PERIOD},  // opens in twenty days
                 {2, 2, StatusCode::CUP_ENTRY_OUT_OF_PERIOD},
                 {1, 99, StatusCode::CUP_SCHEDULE_NOT_FOUND},
                 {2, 99, StatusCode::CUP_SCHEDULE_NOT_FOUND}};
  for (const auto& cup : refused)
    EXPECT_EQ(Enter(cup.type, cup.schedule), cup.status) << cup.type << " " << cup.schedule;
  EXPECT_EQ(Post(Command::GetUserTeam)["cup_type"].AsInt(), 0) << "no entry taken";

  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  EXPECT_EQ(Enter(2, 3), StatusCode::CUP_ENTRY_OUT_OF_PERIOD) << "the Harbour Open's entries closed with the Shield's";
  const Json team = Post(Command::GetUserTeam);
  EXPECT_EQ(team["cup_type"].AsInt(), 1);
  EXPECT_EQ(team["target_schedule_value"].AsInt(), 1);
  EXPECT_EQ(team["user_teams"].At(size_t{0})["cup_deck_flag"].AsInt(), 1);
  EXPECT_EQ(Enter(1, 1), StatusCode::SUCCESS) << "the entered deck is saved again";
}

TEST_F(CupServerTest, MatchesMoveBothClubsAndADecidedPhaseIsAnnouncedAndPaidOnce) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})"), StatusCode::NOT_PHASE_OPEN)
      << "entries are still open";
  server.Control("clock +2h");
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 2, "target_schedule_value": 1})"),
            StatusCode::CUP_USER_NOT_JOINED);
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 9})"),
            StatusCode::CUP_SCHEDULE_NOT_FOUND);
  const Json info = Post(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})");
  EXPECT_EQ(info["current_cup_result"]["target_phase_id"].AsInt(), 11);
  EXPECT_EQ(info["current_cup_result"]["phase_1_win"].AsInt(), 0);
  EXPECT_TRUE(info["current_cup_result"]["phase_2_win"].IsNull()) << "a phase not reached";
  EXPECT_EQ(info["current_cup_result"]["phase_1_ranking"].AsInt(), 0) << "no place before a match";
  EXPECT_EQ(Ranking(11, 1, 1)["is_own_rank"].AsInt(), 0) << "a club without a place is not in the ranking";

  const Json before = Ranking(11, 1, 0);
  const int rival = Play(3, 0);
  const Json after_first = Ranking(11, 1, 0);
  const Json* rival_before = RowOf(after_first, rival);
  const int rival_lost = rival_before ? (*rival_before)["other_result"]["lose_count"].AsInt() : -1;
  Play(2, 1);
  EXPECT_TRUE(last_saved["get_campaign_items"].items().empty()) << "two matches: no campaign yet";
  // A draw counts for the opponent too: one more draw, one more point, its goal difference unchanged.
  const int drew_with = Play(1, 1);
  // The third match reaches the three-match campaign, granted with it: its result tells it, as it pays it.
  ASSERT_EQ(last_saved["get_campaign_items"].size(), 1u) << "three matches played, two of them won";
  EXPECT_EQ(last_saved["get_campaign_items"].At(size_t{0})["cup_campaign_type"].AsInt(), 3);
  EXPECT_EQ(last_saved["get_campaign_items"].At(size_t{0})["achieve_hurdle"].AsInt(), 3);
  const Json& then = last_drawn["other_result"];
  const Json table = Ranking(11, 1, 0);
  const Json* drew_row = RowOf(table, drew_with);
  ASSERT_NE(drew_row, nullptr);
  const Json& now = (*drew_row)["other_result"];
  EXPECT_EQ(now["draw_count"].AsInt(), then["draw_count"].AsInt() + 1);
  EXPECT_EQ(now["win_count"].AsInt(), then["win_count"].AsInt());
  EXPECT_EQ(now["lose_count"].AsInt(), then["lose_count"].AsInt());
  EXPECT_EQ(now["score_diff"].AsInt(), then["score_diff"].AsInt());
  const Json own = Ranking(11, 1, 1);
  EXPECT_EQ(own["is_own_rank"].AsInt(), 1);
  EXPECT_EQ(own["ranking_total_page"].AsInt(), 1) << "the club's table is its country's, six clubs";
  EXPECT_EQ(own["cup_result"]["phase_1_win"].AsInt(), 2);
  EXPECT_EQ(own["cup_result"]["phase_1_draw"].AsInt(), 1);
  EXPECT_GE(rival_lost, 1) << "the opponent's standing moved too";
  EXPECT_EQ(before["cup_rankings"].size(), 4u) << "four of the five rivals played the set-up's round, one rested";
  // A cup of one table pages it, 20 clubs a page: the 36 rivals of the challenge cup's first round.
  const Json challenge = Post(Command::GetCupRankUsers, R"({"cup_type": 3, "target_schedule_value": 1, "page": 1})");
  EXPECT_EQ(challenge["cup_rankings"].size(), 20u);
  EXPECT_EQ(challenge["ranking_total_page"].AsInt(), 2);

  const Json stats =
      Post(Command::GetUserCupStats, R"({"cup_type": 1, "target_schedule_value": 1, "target_phase_id": 11})");
  ASSERT_EQ(stats["cup_stats"].size(), 3u);
  EXPECT_EQ(stats["cup_stats"].At(size_t{0})["user_score"].AsInt(), 3);
  EXPECT_EQ(stats["cup_stats"].At(size_t{0})["user_possession"].AsInt(), 6);
  EXPECT_EQ(StatusOf(Command::GetUserCupStats, R"({"cup_type": 1, "target_schedule_value": 1, "target_phase_id": 12})"),
            StatusCode::CUP_NOT_STATS);

  const std::string money = server.Control("user free_money");
  EXPECT_EQ(server.Control("cup-decide"), "37");
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})"),
            StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN);
  const Json announced = Post(Command::GetPossibilityCup);
  ASSERT_EQ(announced["finished_cup_results"].size(), 1u);
  const Json result = announced["finished_cup_results"].At(size_t{0});
  EXPECT_EQ(result["target_phase_id"].AsInt(), 11);
  EXPECT_GT(result["phase_ranking"].AsInt(), 0);
  EXPECT_GT(result["cup_phase_award_items"].size(), 0u);
  // The hub announces it too, for a game that the save's answer never reached.
  ASSERT_EQ(announced["get_campaign_items"].size(), 1u);
  EXPECT_EQ(announced["get_campaign_items"].At(size_t{0})["achieve_hurdle"].AsInt(), 3);
  EXPECT_TRUE(Post(Command::GetPossibilityCup)["get_campaign_items"].items().empty()) << "announced once";
  EXPECT_TRUE(Post(Command::GetPossibilityCup)["finished_cup_results"].items().empty()) << "announced once";
  // The first four of each country's table go on: four of the club's country and the pairs of Spain, Germany and
  // France, which played each other; a rival alone in its country has met nobody and goes no further.
  EXPECT_GE(Ranking(11, 1, 0)["cup_rankings"].size(), 5u);
  EXPECT_EQ(server.Control("cup-decide"), "10") << "the second phase, of those that went on";
  EXPECT_TRUE(Post(Command::GetPossibilityCup)["finished_cup_results"].size() == 1u) << "the first phase not again";
  EXPECT_EQ(server.Control("user free_money"), money) << "the awards are items, the money is untouched";
  const Json after = Post(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})")["current_cup_result"];
  EXPECT_EQ(after["phase_1_result_viewed"].AsInt(), 1) << "seen once sent";
}

// The regions of the clubs of a ranking page, or of the opponents drawn, by their nationalities.
std::vector<int> RegionsOf(const std::vector<int>& nationalities) {
  std::vector<int> regions;
  for (const int id : nationalities) {
    const auto row = NationalityDataManager::Get(id);
    regions.push_back(row ? row->region_id : 0);
  }
  std::ranges::sort(regions);
  regions.erase(std::unique(regions.begin(), regions.end()), regions.end());
  return regions;
}

std::vector<int> NationalitiesOf(const Json& ranking) {
  std::vector<int> ids;
  for (const Json& row : ranking["cup_rankings"].items()) ids.push_back(row["other_user"]["nationality_id"].AsInt());
  return ids;
}

// The in-country cup is played among the clubs of the club's country, which the phase groups of their hometowns
// gather: every opponent drawn and every club of its table is of the United Kingdom, as in the past in-country cup
// that the set-up played out with the club's hometown as it saved it.
// A cup's opponent comes as the club sees him: a friend is drawn as a friend, so that his result offers no request.

// A club that entered in time but comes to the cup only once its first phase has been decided for the others played
// no match in it: it hears that it is out, and no longer that the cup is not being played while its round runs.
TEST_F(CupServerTest, AClubThatComesOnlyAfterItsFirstPhaseWasDecidedHearsThatItIsOut) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +3d");
  EXPECT_NE(server.Control("cup-decide 1 1"), "0") << "the others' first phase is decided";
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})"),
            StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN);
  const Json announced = Post(Command::GetPossibilityCup);
  ASSERT_EQ(announced["finished_cup_results"].size(), 1u);
  const Json result = announced["finished_cup_results"].At(size_t{0});
  EXPECT_EQ(result["target_phase_id"].AsInt(), 11);
  EXPECT_EQ(result["phase_ranking"].AsInt(), 0) << "no match, no place";
  EXPECT_EQ(StatusOf(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})"),
            StatusCode::CUP_NOT_OPEN)
      << "no match of the second round for a club that is out";
}

// A second club set up on the same server plays its past cup against rivals whose tables were decided for the first
// club: in each phase it takes the place that its record gives it among the clubs that played, where it came after
// them all whatever its points, and the places and records of the others stay as they were, where the rivals played
// their rounds again among themselves.
TEST_F(CupServerTest, ALaterClubInAPastCupIsPlacedByItsRecord) {
  const auto points = [](const Json& row) {
    const Json& figures = row["other_result"];
    return std::pair(3 * figures["win_count"].AsInt() + figures["draw_count"].AsInt(), figures["score_diff"].AsInt());
  };
  // Each club's place and record in each phase.
  const auto places = [&] {
    std::map<std::pair<int, int>, std::vector<int>> placed;
    for (int phase_id = 41; phase_id <= 44; ++phase_id) {
      const Json table = Ranking(phase_id, 1, 1, 4);
      for (const Json& row : table["cup_rankings"].items()) {
        const Json& figures = row["other_result"];
        placed[{phase_id, row["other_user"]["user_id"].AsInt()}] = {
            figures["ranking"].AsInt(), figures["win_count"].AsInt(), figures["draw_count"].AsInt(),
            figures["lose_count"].AsInt(), figures["score_diff"].AsInt()};
      }
    }
    return placed;
  };
  const auto before = places();
  NetworkManager::mInstance()->mUUID = "second device";
  const int second = LogInToSeasonedClub()->mUserData->user_id;
  int phases = 0;
  for (int phase_id = 41; phase_id <= 44; ++phase_id) {
    const Json table = Ranking(phase_id, 1, 1, 4);
    const Json* own = RowOf(table, second);
    if (!own) break;
    ++phases;
    int ahead = 0, level = 0;
    for (const Json& row : table["cup_rankings"].items()) {
      const Json& figures = row["other_result"];
      if (row["other_user"]["user_id"].AsInt() == second ||
          figures["win_count"].AsInt() + figures["draw_count"].AsInt() + figures["lose_count"].AsInt() == 0)
        continue;
      if (points(row) > points(*own)) ++ahead;
      if (points(row) == points(*own)) ++level;
    }
    // A club that shares its place with one placed before stands beside it by its record.
    const auto& rows = table["cup_rankings"].items();
    for (size_t k = 1; k < rows.size(); ++k) {
      if (rows[k]["other_result"]["ranking"].AsInt() == rows[k - 1]["other_result"]["ranking"].AsInt())
        EXPECT_GE(points(rows[k - 1]), points(rows[k])) << "phase " << phase_id << ", row " << k;
    }
    const int place = (*own)["other_result"]["ranking"].AsInt();
    EXPECT_GT(place, ahead) << "phase " << phase_id << ": " << table.Dump().substr(0, 900);
    EXPECT_LE(place, ahead + level + 1) << "phase " << phase_id << ": " << table.Dump().substr(0, 900);
  }
  EXPECT_GE(phases, 1);
  auto after = places();
  std::erase_if(after, [&](const auto& entry) { return entry.first.second == second; });
  EXPECT_EQ(after, before) << "the first club's tables keep their places and records";
}
TEST_F(CupServerTest, AFriendIsDrawnAsAFriend) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  const auto draw = [&] {
    return Post(Command::GetCupMatchOpponent,
                R"({"cup_type": 1, "target_schedule_value": 1})")["opponent"]["other_user"];
  };
  // Each club drawn becomes a friend, until one drawn is a friend already.
  std::set<int> friends;
  for (int i = 0; i < 40; ++i) {
    const Json drawn = draw();
    const int id = drawn["user_id"].AsInt();
    if (friends.contains(id)) {
      EXPECT_EQ(drawn["friendship"].AsInt(), 3) << "club " << id << " drawn again, a friend";
      return;
    }
    EXPECT_EQ(drawn["friendship"].AsInt(), 0) << "club " << id << ", not yet a friend";
    ASSERT_EQ(As(std::to_string(id), "ProposeFriendships user_id=@newest"), 0);
    ASSERT_EQ(StatusOf(Command::AcceptFriendshipProposals, R"({"friend_chat_room_no": "room_)" + std::to_string(id) +
                                                               R"(", "user_id": )" + std::to_string(id) + "}"),
              StatusCode::SUCCESS);
    friends.insert(id);
  }
  ADD_FAILURE() << "no club drawn twice";
}

TEST_F(CupServerTest, TheInCountryCupIsPlayedAmongTheClubsOfTheClubsCountry) {
  const Json past = Ranking(41, 1, 1, 4);
  EXPECT_EQ(past["cup_rankings"].size(), 6u) << "the club and the five rivals of the United Kingdom";
  EXPECT_EQ(NationalitiesOf(past), std::vector<int>(past["cup_rankings"].size(), 1));

  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  // Before the club's first match its group has played only among itself: each win is a defeat of a club of the
  // same table, and the goal differences add up to nothing.
  int wins = 0, defeats = 0, difference = 0;
  const Json before = Ranking(11, 1, 0);
  for (const Json& row : before["cup_rankings"].items()) {
    wins += row["other_result"]["win_count"].AsInt();
    defeats += row["other_result"]["lose_count"].AsInt();
    difference += row["other_result"]["score_diff"].AsInt();
  }
  EXPECT_GT(wins, 0);
  EXPECT_EQ(wins, defeats);
  EXPECT_EQ(difference, 0);
  std::vector<int> met;
  for (int match = 0; match < 4; ++match) {
    Play(1, 0);
    met.push_back(last_drawn["opponent"]["other_user"]["nationality_id"].AsInt());
  }
  EXPECT_EQ(met, std::vector<int>(4, 1));
  const Json table = Ranking(11, 1, 0);
  EXPECT_GE(table["cup_rankings"].size(), 5u) << "the club and the four it met";
  EXPECT_LE(table["cup_rankings"].size(), 6u);
  EXPECT_EQ(NationalitiesOf(table), std::vector<int>(table["cup_rankings"].size(), 1));
}

// A club of any country that a player can choose, from any of its home towns, meets clubs of its own country in the
// in-country cup: where too few rivals play, the country's own clubs of the cup make up a group of the club and five
// of its country, and play their matches as the phase's time brings them. No search for clubs finds them.
TEST_F(CupServerTest, EveryCountryThatAPlayerCanChooseHasAGroupOfItsOwnInTheInCountryCup) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +1d");
  const auto names = [&](Command command, const std::string& body, const char* list) {
    std::vector<std::string> found;
    const Json reply = Post(command, body);
    for (const Json& club : reply[list].items())
      found.push_back(club.Has("other_user") ? club["other_user"]["club_name"].AsString()
                                             : club["club_name"].AsString());
    return found;
  };
  std::set<std::string> country_clubs;
  for (const auto& row : catalog::Catalog({}).Rows("country_clubs")) country_clubs.insert(row.at("club_name"));
  const auto choosable = NationalityDataManager::MakeChoiceList();
  ASSERT_EQ(choosable.size(), 32u);
  for (const auto& nationality : choosable) {
    const int country = nationality->id;
    int towns = 0, met = 0;
    for (const auto& town : HometownDataManager::Where([&](const HometownData& row) {
           return row.GetNationalityData() && row.GetNationalityData()->id == country;
         })) {
      ++towns;
      SCOPED_TRACE(nationality->name + ", " + town->name);
      server.Control("user hometown_id " + std::to_string(town->id));
      server.Control("user nationality_id " + std::to_string(country));
      const auto [status, drawn] = Send(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})");
      ASSERT_EQ(status, StatusCode::SUCCESS);
      EXPECT_EQ(drawn["opponent"]["other_user"]["nationality_id"].AsInt(), country);
      const Json table = Ranking(11, 1, 0);
      EXPECT_GE(table["cup_rankings"].size(), 4u) << "the clubs of the country that have played their match of the day";
      EXPECT_EQ(NationalitiesOf(table), std::vector<int>(table["cup_rankings"].size(), country));
      for (const Json& row : table["cup_rankings"].items())
        met += country_clubs.contains(row["other_user"]["club_name"].AsString()) ? 1 : 0;
    }
    EXPECT_GT(towns, 0) << nationality->name;
    if (country != 1) EXPECT_GT(met, 0) << nationality->name << ": the country's own clubs of the cup";
    // The searches by nationality find the country's rivals alone.
    const std::string by_country = R"({"cnt": 20, "type": 4, "value": ")" + std::to_string(country) + "\"";
    for (const std::string& name :
         names(Command::GetFriendCandidates, by_country + R"(, "own_nationality": 0})", "friend_candidates"))
      EXPECT_FALSE(country_clubs.contains(name)) << name;
    for (const std::string& name : names(Command::GetTeacherCandidates, by_country + "}", "teacher_candidates"))
      EXPECT_FALSE(country_clubs.contains(name)) << name;
  }
}

// A continent stage is played among the clubs of the continent: a club of Harwick meets European clubs, and once it
// lives in Haneul, the clubs of Asia and Oceania.
TEST_F(CupServerTest, AContinentStageIsPlayedAmongTheClubsOfTheContinent) {
  ASSERT_EQ(Enter(1, 6), StatusCode::SUCCESS);
  server.Control("clock +3d");
  const auto draw = [this](int count) {
    std::vector<int> met;
    for (int match = 0; match < count; ++match) {
      const Json drawn = Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 6})");
      const std::string key =
          R"({"transaction_key": )" + drawn["transaction_key"].Dump() + R"(, "user_score": 1, "opponent_score": 0})";
      EXPECT_EQ(StatusOf(Command::StartCupMatch, key), StatusCode::SUCCESS);
      EXPECT_EQ(StatusOf(Command::SaveCupMatch, key), StatusCode::SUCCESS);
      met.push_back(drawn["opponent"]["other_user"]["nationality_id"].AsInt());
    }
    return met;
  };
  EXPECT_EQ(RegionsOf(draw(2)), std::vector{1});
  EXPECT_EQ(RegionsOf(NationalitiesOf(Ranking(61, 1, 0, 6))), std::vector{1});
  server.Control("user hometown_id 77");
  server.Control("user nationality_id 31");
  EXPECT_EQ(RegionsOf(draw(2)), std::vector{4});
  const Json asia = Ranking(61, 1, 0, 6);
  EXPECT_EQ(RegionsOf(NationalitiesOf(asia)), std::vector{4});
  EXPECT_EQ(asia["cup_rankings"].size(), 3u)
      << "the club and the two rivals of Asia and Oceania, Aozora and Coral Point";
}

// The Lighthouse Challenge runs for the whole day with five matches: at noon the rivals have played half of them, by
// the evening four, and never more than the day has brought.
TEST_F(CupServerTest, TheRivalsPlayTheMatchesThatThePhasesTimeBrings) {
  const auto games = [this] {
    const Json ranking = Post(Command::GetCupRankUsers, R"({"cup_type": 3, "target_schedule_value": 1, "page": 1})");
    std::vector<int> played;
    for (const Json& row : ranking["cup_rankings"].items()) {
      const Json& figures = row["other_result"];
      played.push_back(figures["win_count"].AsInt() + figures["draw_count"].AsInt() + figures["lose_count"].AsInt());
    }
    return played;
  };
  const std::vector<int> noon = games();
  ASSERT_FALSE(noon.empty());
  EXPECT_EQ(*std::ranges::max_element(noon), 2);
  EXPECT_GE(std::ranges::count(noon, 2), static_cast<long>(noon.size()) - 1) << "at most one waits for a partner";
  server.Control("clock +11h");
  const std::vector<int> evening = games();
  EXPECT_EQ(*std::ranges::max_element(evening), 4);
  EXPECT_GE(std::ranges::count(evening, 4), static_cast<long>(evening.size()) - 1);
  EXPECT_EQ(games(), evening) << "nothing more until the time brings it";
}

// Every match among the rivals is one match for both sides, with one score: at every look through a phase, each
// table's wins are its defeats, its draws come in pairs and its goal differences add up to nothing, in the in-country
// cup, the regulation cups and the challenge cup alike.
TEST_F(CupServerTest, EachTableCountsEveryMatchOnceForBothSidesAtEveryLook) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  const auto check = [this](int type, int schedule, const std::string& when) {
    int wins = 0, defeats = 0, draws = 0, difference = 0, pages = 1;
    for (int page = 1; page <= pages; ++page) {
      const auto [status, ranking] =
          Send(Command::GetCupRankUsers, R"({"cup_type": )" + std::to_string(type) + R"(, "target_schedule_value": )" +
                                             std::to_string(schedule) + R"(, "page": )" + std::to_string(page) + "}");
      if (status != StatusCode::SUCCESS) return;
      pages = ranking["ranking_total_page"].AsInt();
      for (const Json& row : ranking["cup_rankings"].items()) {
        wins += row["other_result"]["win_count"].AsInt();
        defeats += row["other_result"]["lose_count"].AsInt();
        draws += row["other_result"]["draw_count"].AsInt();
        difference += row["other_result"]["score_diff"].AsInt();
      }
    }
    const std::string cup = "cup " + std::to_string(type) + "/" + std::to_string(schedule) + " " + when;
    EXPECT_EQ(wins, defeats) << cup;
    EXPECT_EQ(draws % 2, 0) << cup;
    EXPECT_EQ(difference, 0) << cup;
  };
  // Looks a few hours apart, and jumps of a day and more, over which several rounds are played at one look.
  int hour = 0;
  for (const int step : {2, 3, 16, 30, 48}) {
    server.Control("clock +" + std::to_string(step) + "h");
    hour += step;
    const std::string when = "after " + std::to_string(hour) + "h";
    check(1, 1, when);
    check(2, 1, when);
    check(2, 3, when);
    check(3, 1, when);
  }
}

// A club that comes to the Lantern Continental without a grade from its series starts at the stage's lowest, F.
TEST_F(CupServerTest, AContinentCupIsEnteredAtTheGradeThatTheSeriesGaveOrItsLowest) {
  ASSERT_EQ(Enter(1, 6), StatusCode::SUCCESS) << "its entries are open";
  const Json cups = Post(Command::GetPossibilityCup)["current_cups"];
  ASSERT_GE(cups.size(), 1u);
  EXPECT_EQ(cups.At(size_t{0})["target_schedule_value"].AsInt(), 6);
  EXPECT_EQ(cups.At(size_t{0})["rank_group"].AsInt(), 7);
  const Json table = Ranking(61, 1, 0, 6);
  EXPECT_EQ(table["cup_result"]["target_rank_group"].AsInt(), 7);
}

// The in-country final of the sample (upper 3, lower 6) sends places 1-3 to grade S, 4-6 to A and the rest to F; the
// continent groups (upper 8, lower 15) move a grade up for places 1-8 and down from place 15, within S to F.
TEST(CupGrades, APlaceMovesTheGradeByTheLinesOfItsPhase) {
  using server::cup_grades::After;
  using server::cup_grades::Passage;
  EXPECT_EQ(Passage(1, 3, 6), 1);
  EXPECT_EQ(Passage(3, 3, 6), 1);
  EXPECT_EQ(Passage(4, 3, 6), 2);
  EXPECT_EQ(Passage(6, 3, 6), 2);
  EXPECT_EQ(Passage(7, 3, 6), 7);
  EXPECT_EQ(Passage(7, 3, 0), 7) << "no second line";
  struct Case {
    int world_cup_type, phase_number, upper, lower, grade, ranking, after;
  };
  for (const Case& c :
       {Case{2, 1, 8, 15, 4, 8, 3}, Case{2, 1, 8, 15, 4, 9, 4}, Case{2, 1, 8, 15, 4, 15, 5}, Case{2, 1, 8, 15, 1, 1, 1},
        Case{2, 1, 8, 15, 7, 20, 7}, Case{2, 1, 8, 15, 0, 3, 6}, Case{3, 1, 8, 15, 7, 20, 8}, Case{2, 2, 4, 8, 4, 1, 4},
        Case{2, 1, 8, 15, 4, 0, 4}, Case{1, 1, 8, 0, 0, 1, 0}, Case{2, 1, 0, 15, 4, 20, 4}})
    EXPECT_EQ(After(c.world_cup_type, c.phase_number, c.upper, c.lower, c.grade, c.ranking), c.after)
        << c.world_cup_type << " phase " << c.phase_number << " grade " << c.grade << " place " << c.ranking;
}

// The Harbour series played through with the content's own dates, the clock moved on without making the content
// again: won in-country rounds carry the club to the Tidewater Trophy at grade S, its last place in the continent
// groups (up to 2 up, from 4 down) takes it down to A, which it keeps into the Meridian Crown, where winning its groups
// takes it up to S again. Playing every match of a round, and playing in every stage, reach their campaigns once.
TEST_F(CupServerTest, TheGradesOfASeriesAreCarriedFromStageToStageByPlace) {
  // The campaigns that the matches reached, as their results told them, and their types.
  std::vector<Json> reached;
  std::vector<int> campaigns;
  const auto play = [&](int schedule, int user_score, int opponent_score) {
    const std::string cup = R"({"cup_type": 1, "target_schedule_value": )" + std::to_string(schedule) + "}";
    const Json drawn = Post(Command::GetCupMatchOpponent, cup);
    const std::string key = R"({"transaction_key": )" + drawn["transaction_key"].Dump() + R"(, "user_score": )" +
                            std::to_string(user_score) + R"(, "opponent_score": )" + std::to_string(opponent_score);
    ASSERT_EQ(StatusOf(Command::StartCupMatch, key + "}"), StatusCode::SUCCESS);
    const Json saved = Post(Command::SaveCupMatch, key + "}");
    ASSERT_EQ(saved["current_cup_result"]["target_schedule_value"].AsInt(), schedule);
    for (const Json& item : saved["get_campaign_items"].items()) {
      reached.push_back(item);
      campaigns.push_back(item["cup_campaign_type"].AsInt());
    }
  };
  // Decides the club's round and reads its announcement.
  const auto decide = [&](int phase_id) {
    server.Control("cup-decide");
    const Json announced = Post(Command::GetPossibilityCup);
    EXPECT_EQ(announced["finished_cup_results"].size(), 1u) << phase_id;
    return announced["finished_cup_results"].size() == 1u
               ? announced["finished_cup_results"].At(size_t{0})["phase_ranking"].AsInt()
               : -1;
  };
  const auto entry = [this] { return Post(Command::GetPossibilityCup)["current_cups"].At(size_t{0}); };

  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  EXPECT_EQ(Post(Command::GetPossibilityCup)["cup_all_play_campaign_award_world_cup_groups"].Dump(), "[1]")
      << "the Harbour series crowns a club that plays all its stages";
  server.Control("clock +2h");
  for (const auto& [phase_id, days] : {std::pair(11, 0), std::pair(12, 3), std::pair(13, 2), std::pair(14, 2)}) {
    if (days > 0) server.Control("clock +" + std::to_string(days) + "d");
    for (int match = 0; match < 5; ++match) play(1, 4, 0);
    EXPECT_EQ(decide(phase_id), 1) << "five wins head round " << phase_id;
  }
  EXPECT_EQ(std::ranges::count(campaigns, 5), 4) << "every match of each of the four rounds";
  Json held = entry();
  EXPECT_EQ(held["target_schedule_value"].AsInt(), 2) << "the in-country winner goes on to the continent";
  EXPECT_EQ(held["target_phase_id"].AsInt(), 21);
  EXPECT_EQ(held["rank_group"].AsInt(), 1) << "grade S";

  server.Control("clock +7d");
  for (int match = 0; match < 5; ++match) play(2, 0, 3);
  // The draw prefers the clubs met least, and the continent's table holds more than five, so the club met five, once
  // each; nobody else has played yet.
  EXPECT_EQ(decide(21), 6) << "last of the six that have played";
  server.Control("clock +3d");
  held = entry();
  EXPECT_EQ(held["target_phase_id"].AsInt(), 22);
  EXPECT_EQ(held["rank_group"].AsInt(), 2) << "down to A";
  play(2, 1, 1);
  EXPECT_GT(decide(22), 0);
  held = entry();
  EXPECT_EQ(held["target_schedule_value"].AsInt(), 3) << "the continent final goes on to the world";
  EXPECT_EQ(held["rank_group"].AsInt(), 2) << "at the grade it had";

  server.Control("clock +5d");
  for (int match = 0; match < 5; ++match) play(3, 4, 0);
  EXPECT_EQ(decide(31), 1);
  server.Control("clock +3d");
  held = entry();
  EXPECT_EQ(held["target_phase_id"].AsInt(), 32);
  EXPECT_EQ(held["rank_group"].AsInt(), 1) << "up to S";
  EXPECT_EQ(std::ranges::count(campaigns, 4), 0);
  play(3, 2, 0);
  play(3, 2, 0);
  const auto all_stages =
      std::ranges::find_if(reached, [](const Json& item) { return item["cup_campaign_type"].AsInt() == 4; });
  ASSERT_NE(all_stages, reached.end()) << "every stage of the series played";
  EXPECT_EQ((*all_stages)["achieve_hurdle"].AsInt(), 3);
  EXPECT_EQ((*all_stages)["award_items"].size(), 1u);
  EXPECT_EQ(std::ranges::count(campaigns, 4), 1) << "once";
}

// The Rookie Cup is for clubs that have just begun: a club of level 15 or lower is offered it, enters it with its
// cup deck and plays its group round among eleven rivals from noon; the first four go on to the final round, played in
// the hours after, and the others are out.
class BeginnerCupTest : public CupServerTest {
 protected:
  BeginnerCupTest() { server.Control("user level 10"); }
  void Play(int user_score, int opponent_score) {
    const Json drawn = Post(Command::GetCupMatchOpponent, R"({"cup_type": 5, "target_schedule_value": 1})");
    const std::string key = R"({"transaction_key": )" + drawn["transaction_key"].Dump() + R"(, "user_score": )" +
                            std::to_string(user_score) + R"(, "opponent_score": )" + std::to_string(opponent_score);
    ASSERT_EQ(StatusOf(Command::StartCupMatch, key + "}"), StatusCode::SUCCESS);
    ASSERT_EQ(Post(Command::SaveCupMatch, key + "}")["current_cup_result"]["cup_type"].AsInt(), 5);
  }
  Json Info() {
    return Post(Command::GetCupInfo, R"({"cup_type": 5, "target_schedule_value": 1})")["current_cup_result"];
  }
  // Decides the round and reads its announcement: the place.
  int Decide() {
    server.Control("cup-decide 5 1");
    const Json finished = Post(Command::GetPossibilityCup)["finished_cup_results"];
    EXPECT_EQ(finished.size(), 1u);
    return finished.size() == 1u ? finished.At(size_t{0})["phase_ranking"].AsInt() : -1;
  }
};

// Cups open at level 10, and the Rookie Cup is for the clubs that have just come to them: it is offered and entered
// from that level to the rookies' last, 15, and neither after it; below 10 the cups are locked.
TEST_F(BeginnerCupTest, ItIsOpenFromTheLevelThatOpensTheCupsToTheRookiesLast) {
  const struct {
    int level;
    bool offered;
    StatusCode entry;
  } cases[] = {
      {9, true, StatusCode::CUP_NOT_OPEN},
      {10, true, StatusCode::SUCCESS},
      {13, true, StatusCode::SUCCESS},
      {15, true, StatusCode::SUCCESS},
      {16, false, StatusCode::CUP_SCHEDULE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    server.Control("user level " + std::to_string(c.level));
    EXPECT_EQ(Post(Command::GetPossibilityCup)["beginner_cup_schedule_id"].IsNull(), !c.offered);
    EXPECT_EQ(Enter(5, 1), c.entry);
    if (c.entry == StatusCode::SUCCESS)
      ASSERT_EQ(StatusOf(Command::CancelCupEntry, R"({"cup_type": 5, "target_schedule_value": 1})"),
                StatusCode::SUCCESS);
  }
}

TEST_F(BeginnerCupTest, ANewClubEntersItAndTheFirstFourGoOnToTheFinalRound) {
  const Json open = Post(Command::GetPossibilityCup);
  ASSERT_EQ(open["beginner_cup_schedule_id"].AsInt(), 1);
  ASSERT_EQ(Enter(5, 1), StatusCode::SUCCESS);
  const Json cups = Post(Command::GetPossibilityCup)["current_cups"];
  ASSERT_GE(cups.size(), 1u);
  EXPECT_EQ(cups.At(size_t{0})["cup_type"].AsInt(), 5);
  EXPECT_EQ(cups.At(size_t{0})["target_phase_id"].AsInt(), 11);
  EXPECT_EQ(Post(Command::GetUserTeam)["user_teams"].At(size_t{0})["cup_deck_flag"].AsInt(), 1) << "the cup deck";
  EXPECT_EQ(Info()["target_phase_id"].AsInt(), 11);
  for (int match = 0; match < 3; ++match) Play(3, 0);
  EXPECT_EQ(StatusOf(Command::GetCupMatchOpponent, R"({"cup_type": 5, "target_schedule_value": 1})"),
            StatusCode::CUP_NOT_OPEN)
      << "three matches a round";
  const Json ranking = Post(Command::GetCupRankUsers, R"({"cup_type": 5, "target_schedule_value": 1, "page": 1})");
  EXPECT_EQ(ranking["cup_rankings"].size(), 4u) << "the club and the three rivals it met have places";
  EXPECT_EQ(Decide(), 1);
  server.Control("clock +3h");
  const Json final_round = Info();
  EXPECT_EQ(final_round["target_phase_id"].AsInt(), 12) << "the final round, in its hours";
  EXPECT_EQ(final_round["phase_1_ranking"].AsInt(), 1);
  Play(1, 0);
  EXPECT_EQ(Decide(), 1) << "only the four that went on play the final";
  EXPECT_EQ(Post(Command::GetUserCupResults)["cup_results"].size(), 4u) << "the past records keep the other cups";
}

TEST_F(BeginnerCupTest, AClubBelowTheFirstRoundsLineIsOut) {
  EXPECT_EQ(Post(Command::GetPossibilityCup)["beginner_cup_schedule_id"].AsInt(), 1);
  ASSERT_EQ(Enter(5, 1), StatusCode::SUCCESS);
  Info();
  for (int match = 0; match < 3; ++match) Play(0, 5);
  // By two o'clock the rivals have played two of their three matches.
  server.Control("clock +2h");
  const Json ranking = Post(Command::GetCupRankUsers, R"({"cup_type": 5, "target_schedule_value": 1, "page": 1})");
  EXPECT_EQ(ranking["cup_rankings"].size(), 12u) << "the field of twelve";
  EXPECT_GT(Decide(), 4);
  server.Control("clock +2h");
  const Json out = Info();
  EXPECT_EQ(out["target_phase_id"].AsInt(), 11) << "no final round";
  EXPECT_TRUE(out["phase_2_ranking"].IsNull());
  EXPECT_EQ(out["phase_1_result_viewed"].AsInt(), 1) << "seen, so the game counts the club out";
  EXPECT_EQ(StatusOf(Command::GetCupMatchOpponent, R"({"cup_type": 5, "target_schedule_value": 1})"),
            StatusCode::CUP_NOT_OPEN);
  server.Control("user level 30");
  EXPECT_EQ(Post(Command::GetPossibilityCup)["beginner_cup_schedule_id"].AsInt(), 1) << "kept for its entrant";
}

// The Rookie Cup is played afresh each day: once the day is over its rounds are decided as they stood and announced,
// the entry lapses, and a club that enters the next day meets a new field rather than the decided table.
TEST_F(BeginnerCupTest, ItsRoundsEndWithTheDayAndTheNextDayStartsAfresh) {
  ASSERT_EQ(Enter(5, 1), StatusCode::SUCCESS);
  Info();
  for (int match = 0; match < 3; ++match) Play(2, 0);
  server.Control("clock 2030-05-15 23:30:00");
  EXPECT_EQ(Post(Command::GetPossibilityCup)["finished_cup_results"].size(), 1u) << "the first round, decided";
  EXPECT_EQ(Info()["target_phase_id"].AsInt(), 12) << "the final under way in the evening";
  server.Control("clock +1h");
  const Json next_day = Post(Command::GetPossibilityCup);
  ASSERT_EQ(next_day["finished_cup_results"].size(), 1u) << "the final, decided with the day";
  EXPECT_EQ(next_day["finished_cup_results"].At(size_t{0})["target_phase_id"].AsInt(), 12);
  for (const Json& cup : next_day["current_cups"].items()) EXPECT_NE(cup["cup_type"].AsInt(), 5) << "the entry lapsed";
  EXPECT_EQ(next_day["beginner_cup_schedule_id"].AsInt(), 1);

  ASSERT_EQ(Enter(5, 1), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 5, "target_schedule_value": 1})"), StatusCode::NOT_PHASE_OPEN)
      << "the day's first round is played from noon";
  server.Control("clock +12h");
  const Json fresh = Info();
  EXPECT_EQ(fresh["target_phase_id"].AsInt(), 11);
  EXPECT_EQ(fresh["phase_1_win"].AsInt(), 0) << "a new table";
  Play(1, 0);
  EXPECT_EQ(Info()["phase_1_win"].AsInt(), 1);
}

// A club that enters after the day's first round is over waits for the next day's.
TEST_F(BeginnerCupTest, AClubEnteringAfterTheFirstRoundWaitsForTheNextDay) {
  server.Control("clock +4h");
  ASSERT_EQ(Enter(5, 1), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::GetCupInfo, R"({"cup_type": 5, "target_schedule_value": 1})"), StatusCode::CUP_NOT_OPEN);
  server.Control("clock +22h");
  EXPECT_EQ(Info()["target_phase_id"].AsInt(), 11);
}

TEST_F(CupServerTest, ASeasonedClubIsNotOfferedTheBeginnerCup) {
  EXPECT_TRUE(Post(Command::GetPossibilityCup)["beginner_cup_schedule_id"].IsNull());
  // Nor may it enter it by naming it.
  EXPECT_EQ(Enter(5, 1), StatusCode::CUP_SCHEDULE_NOT_FOUND);
  const Json cups = Post(Command::GetPossibilityCup)["current_cups"];
  for (const Json& cup : cups.items()) EXPECT_NE(cup["cup_type"].AsInt(), 5);
}

// A phase has five matches: two opponents drawn for the last of them are not both played, however the game kicks
// them off.
TEST_F(CupServerTest, OpponentsDrawnSideBySidePlayNoMoreThanThePhasesMatches) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  for (int match = 0; match < 4; ++match) Play(1, 0);
  const auto draw = [&] {
    return Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})")["transaction_key"]
        .Dump();
  };
  const std::string first = draw(), second = draw();
  const std::string score = R"(, "user_score": 1, "opponent_score": 0})";
  EXPECT_EQ(StatusOf(Command::StartCupMatch, R"({"transaction_key": )" + first + score), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::StartCupMatch, R"({"transaction_key": )" + second + score), StatusCode::CUP_NOT_OPEN);
  EXPECT_EQ(StatusOf(Command::SaveCupMatch, R"({"transaction_key": )" + first + score), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveCupMatch, R"({"transaction_key": )" + second + score),
            StatusCode::INVALID_TRANSACTION_STATE);
  const Json info = Post(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})")["current_cup_result"];
  EXPECT_EQ(info["phase_1_win"].AsInt(), 5);
}

// An opponent drawn before the phase was decided is not played after it: the decided table keeps the result it was
// decided with, and the key is neither kicked off nor saved into it.
TEST_F(CupServerTest, AMatchDrawnBeforeItsPhaseWasDecidedIsNotPlayedAfterIt) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  Play(1, 0);
  const std::string key =
      Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})")["transaction_key"].Dump();
  const std::string points = server.Control("user match_point");
  ASSERT_NE(server.Control("cup-decide"), "0");
  const std::string match = R"({"transaction_key": )" + key + R"(, "user_score": 9, "opponent_score": 0})";
  EXPECT_EQ(StatusOf(Command::StartCupMatch, match), StatusCode::CUP_NOT_OPEN);
  EXPECT_EQ(StatusOf(Command::SaveCupMatch, match), StatusCode::INVALID_TRANSACTION_STATE);
  EXPECT_EQ(server.Control("user match_point"), points);
  const Json stats =
      Post(Command::GetUserCupStats, R"({"cup_type": 1, "target_schedule_value": 1, "target_phase_id": 11})");
  EXPECT_EQ(stats["cup_stats"].size(), 1u);
}

TEST_F(CupServerTest, PastCupsAreRecordedAndAMatchLeftOpenIsLostAtTheNextLogIn) {
  const Json past = Post(Command::GetUserCupResults);
  ASSERT_EQ(past["cup_results"].size(), 4u) << "a normal, a regulation and two challenge cups";
  EXPECT_EQ(past["cup_results"].At(size_t{0})["cup_type"].AsInt(), 1);
  EXPECT_GT(past["cup_results"].At(size_t{0})["phase_1_ranking"].AsInt(), 0);
  const Json past_table = Ranking(41, 1, 1, 4);
  EXPECT_EQ(past_table["is_own_rank"].AsInt(), 1)
      << "a past phase keeps its table: " << past_table.Dump().substr(0, 600);
  // Every club of a past phase played it as a phase is played, never more than its five matches, and its result is
  // one that the club has seen.
  for (const Json& row : past_table["cup_rankings"].items()) {
    const Json& figures = row["other_result"];
    EXPECT_LE(figures["win_count"].AsInt() + figures["draw_count"].AsInt() + figures["lose_count"].AsInt(), 5)
        << row.Dump();
  }
  EXPECT_EQ(past["cup_results"].At(size_t{0})["phase_1_result_viewed"].AsInt(), 1);

  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  const Json drawn = Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})");
  ASSERT_EQ(StatusOf(Command::StartCupMatch, R"({"transaction_key": )" + drawn["transaction_key"].Dump() +
                                                 R"(, "user_score": 2, "opponent_score": 2})"),
            StatusCode::SUCCESS);
  const auto login = LogIn();
  ASSERT_EQ(login->mLeftMatches.size(), 1u) << "the log-in tells of the match";
  EXPECT_EQ(login->mLeftMatches[0].mode, "cup");
  EXPECT_EQ(std::tuple(*login->mLeftMatches[0].left_user_score, login->mLeftMatches[0].user_score,
                       login->mLeftMatches[0].opponent_score, login->mLeftMatches[0].given_up),
            std::tuple(2, 2, 3, 1));
  const Json info = Post(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})")["current_cup_result"];
  EXPECT_EQ(info["phase_1_lose"].AsInt(), 1) << "given up, one goal behind";
  EXPECT_EQ(StatusOf(Command::SaveCupMatch, R"({"transaction_key": )" + drawn["transaction_key"].Dump() +
                                                R"(, "user_score": 5, "opponent_score": 0})"),
            StatusCode::TRANSACTION_ALREADY_COMMITTED);

  // Left behind, the club loses by a goal more, as a give-up at half time would have it.
  const Json behind = Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})");
  ASSERT_EQ(StatusOf(Command::StartCupMatch, R"({"transaction_key": )" + behind["transaction_key"].Dump() +
                                                 R"(, "user_score": 0, "opponent_score": 2})"),
            StatusCode::SUCCESS);
  const auto again = LogIn();
  ASSERT_EQ(again->mLeftMatches.size(), 1u);
  EXPECT_EQ(std::tuple(*again->mLeftMatches[0].left_opponent_score, again->mLeftMatches[0].user_score,
                       again->mLeftMatches[0].opponent_score),
            std::tuple(2, 0, 3));
}

// A result that maintenance refused, on the device's path or at the server's half time, is void: no loss at the next
// log-in, the kick-off's match points back, and the next draw plays as any other.
class CupMaintenanceTest : public CupServerTest {
 protected:
  Json Result() {
    return Post(Command::GetCupInfo, R"({"cup_type": 1, "target_schedule_value": 1})")["current_cup_result"];
  }
  int Points() {
    const Json user = Post(Command::GetBadge, R"({"max_team_power":"null"})")["common"]["user"];
    return user["match_point"].AsInt() + user["match_point_over_flow"].AsInt();
  }
  // A started match and its report, which the save sends.
  std::string Kick(Command start, const std::string& report = "") {
    const Json drawn = Post(Command::GetCupMatchOpponent, R"({"cup_type": 1, "target_schedule_value": 1})");
    const std::string match = R"({"cup_type": 1, "target_schedule_value": 1, "transaction_key": )" +
                              drawn["transaction_key"].Dump() + R"(, "user_score": 0, "opponent_score": 0, )" + report +
                              MainDeckLineUp() + "}";
    EXPECT_EQ(StatusOf(start, match), StatusCode::SUCCESS);
    return match;
  }
  void RefuseTheResult(Command start, Command save, const std::string& path) {
    ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
    server.Control("clock +2h");
    const int before = Points();
    const std::string match = Kick(start);
    EXPECT_LT(Points(), before) << "the kick-off is paid";
    server.Control("maintenance-for " + path);
    EXPECT_EQ(StatusOf(save, match), StatusCode::MAINTENANCE);
    LogIn();
    const Json result = Result();
    EXPECT_EQ(result["phase_1_win"].AsInt() + result["phase_1_draw"].AsInt() + result["phase_1_lose"].AsInt(), 0)
        << "nothing counted: " << result.Dump();
    EXPECT_EQ(Points(), before);
    EXPECT_EQ(StatusOf(save, match), StatusCode::TRANSACTION_ALREADY_COMMITTED) << "the refused match is void";
    EXPECT_EQ(server.Control("match-outcome " + Json::Parse(match)->At("transaction_key").AsString()), "void");
    Play(1, 0);
    EXPECT_EQ(Result()["phase_1_win"].AsInt(), 1);
  }
};

TEST_F(CupMaintenanceTest, AResultRefusedOnTheDevicesPathIsVoidAndItsMatchPointsComeBack) {
  RefuseTheResult(Command::StartCupMatch, Command::SaveCupMatch, "save_cup_match");
}

TEST_F(CupMaintenanceTest, AHalfTimeRefusedOnTheServersPathIsVoidAndItsMatchPointsComeBack) {
  RefuseTheResult(Command::StartCupMatchServer, Command::SaveCupMatchServer, "save_cup_match_server");
}

// The forfeit report of a give-up at half time rates nobody: refused, it is the defeat that the club chose all the
// same.
TEST_F(CupMaintenanceTest, AGiveUpThatMaintenanceRefusedIsStillTheDefeatItWas) {
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +2h");
  const int before = Points();
  const std::string match = Kick(Command::StartCupMatch, R"("user_rating_footballers": [], )");
  server.Control("maintenance-for save_cup_match");
  EXPECT_EQ(StatusOf(Command::SaveCupMatch, match), StatusCode::MAINTENANCE);
  LogIn();
  EXPECT_EQ(Result()["phase_1_lose"].AsInt(), 1);
  EXPECT_LT(Points(), before);
}

// A cup match is reported once, by its save, and counts once towards the goals that count matches; the forfeit report
// of one given up at half time counts for none.
TEST_F(CupMaintenanceTest, ACupMatchCountsOnceTowardsTheMatchGoalsAndAGiveUpNot) {
  constexpr int kThreeMatchesToday = 102;
  ASSERT_EQ(Enter(1, 1), StatusCode::SUCCESS);
  server.Control("clock +1d");
  ASSERT_EQ(AchievementValue(kThreeMatchesToday), 0);
  ASSERT_EQ(StatusOf(Command::SaveCupMatch, Kick(Command::StartCupMatch)), StatusCode::SUCCESS);
  EXPECT_EQ(AchievementValue(kThreeMatchesToday), 1);
  const std::string given_up = Kick(Command::StartCupMatch, R"("user_rating_footballers": [], )");
  ASSERT_EQ(StatusOf(Command::SaveCupMatch, given_up), StatusCode::SUCCESS);
  EXPECT_EQ(AchievementValue(kThreeMatchesToday), 1);
}

}  // namespace
