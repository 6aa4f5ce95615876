/*
 * Checks how the server saves decks, moves their main and cup flags, and refuses line-ups that
 * break its rules. Most tests read the main deck with GetUserTeam, let SaveAs turn it into a
 * request body with a few keys replaced, post that as SaveUserTeam and read the decks again. Free
 * supplies footballers from outside the decks for the line-ups that need a newcomer. Saves last
 * for the rest of a test, and SaveAs starts from the deck as stored at that moment, so the order
 * of the saves matters. After a refusal that opens a dialog, the dialog is answered before the
 * test goes on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "api/command.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/pc_footballer_data.h"
#include "tests/support/open_dialog.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class DecksTest : public ServerTest {
 protected:
  DecksTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  Json Decks() { return Post(Command::GetUserTeam)["user_teams"]; }
  // The result points into `decks` and is null when the number is not there. The list must outlive
  // the pointer, so a caller that passes a temporary has to use or copy the deck within the same
  // statement.
  static const Json* Find(const Json& decks, int deck_num) {
    for (const Json& deck : decks.items())
      if (deck["deck_num"].AsInt() == deck_num) return &deck;
    return nullptr;
  }
  // The main deck's line-up, saved as another deck number; later keys of `extra` take the place of its own.
  std::string SaveAs(int deck_num, const std::string& extra = "") {
    // Deck 1 must exist, as the result of Find is not checked here.
    const Json main = *Find(Decks(), 1);
    std::string body = "{\"deck_num\": " + std::to_string(deck_num);
    for (const char* key : {"formation_id", "user_footballer_id_keeper", "role_captain_num"})
      body += ", \"" + std::string(key) + "\": " + main[key].Dump();
    // Ten field slots and the keeper make the eleven; these keys are sent even when their value is
    // null.
    for (int slot = 1; slot <= 10; ++slot) {
      const std::string key = "user_footballer_id" + std::to_string(slot);
      body += ", \"" + key + "\": " + main[key].Dump();
    }
    // Unlike the field slots, an empty bench slot is left out of the request altogether.
    for (int slot = 1; slot <= 7; ++slot) {
      const std::string key = "user_footballer_id_bench" + std::to_string(slot);
      if (!main[key].IsNull()) body += ", \"" + key + "\": " + main[key].Dump();
    }
    // The text of `extra` goes in just before the closing brace, so it must begin with a comma, as
    // in `, "deck_type": 1`.
    return body + extra + "}";
  }
  // The normal and regulation entries that the cups list; the challenge cup that runs is always there besides.
  size_t DeckEntries() {
    size_t count = 0;
    const Json cups = Post(Command::GetPossibilityCup)["current_cups"];
    // Type 3 is the challenge cup, which would otherwise add one to each count.
    for (const Json& cup : cups.items()) count += cup["cup_type"].AsInt() != 3 ? 1 : 0;
    return count;
  }
  // The id of a footballer of the squad who is in no deck, a keeper or not.
  int64_t Free(bool keeper) {
    // Decks and squad come from the same reply, so both describe the same moment.
    const Json team = Post(Command::GetUserTeam);
    std::set<int64_t> used;
    for (const Json& deck : team["user_teams"].items()) {
      // The shared prefix catches the keeper, field and bench keys alike, so a footballer on the
      // bench of any deck counts as used too.
      for (const auto& [key, value] : deck.members())
        if (key.starts_with("user_footballer_id") && !value.IsNull()) used.insert(value.AsInt64());
    }
    for (const Json& footballer : team["user_footballers"].items()) {
      const int64_t id = footballer["id"].AsInt64();
      // A footballer without a master row counts as a field player, not as a keeper.
      const auto master = PcFootballerDataManager::Get(footballer["footballer_id"].AsInt());
      const bool is_keeper = master && master->IsGoalKeeper();
      if (!used.contains(id) && is_keeper == keeper) return id;
    }
    // Zero stands for nobody found; a test that depends on a find should check for it before
    // building a request.
    return 0;
  }
};

TEST_F(DecksTest, TheTeamListsEveryDeckFootballerAndFormation) {
  const Json reply = Post(Command::GetUserTeam, "{\"deck_type\": 4}");
  EXPECT_EQ(reply["user_teams"].size(), 1u);
  // A full deck is a keeper, ten in the field and seven on the bench, 18 in all, so more than 18
  // means that the list goes beyond one deck.
  EXPECT_GT(reply["user_footballers"].size(), 18u);
  EXPECT_EQ(reply["formation_ids"].size(), 38u);
  EXPECT_EQ(reply["cup_type"].AsInt(), 0);
  EXPECT_TRUE(reply["target_schedule_value"].IsNull());
}

TEST_F(DecksTest, ASaveCreatesADeckAndKeepsFlagsUnlessATypeMovesThem) {
  // No deck_type is sent here, so the new deck is stored but the main flag stays with deck 1.
  ASSERT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(2, ", \"deck_name\": \"Reserves\"")), StatusCode::SUCCESS);
  Json decks = Decks();
  ASSERT_NE(Find(decks, 2), nullptr);
  EXPECT_EQ((*Find(decks, 2))["deck_name"].AsString(), "Reserves");
  EXPECT_EQ((*Find(decks, 2))["main_deck_flag"].AsInt(), 0);
  EXPECT_EQ((*Find(decks, 1))["main_deck_flag"].AsInt(), 1);

  // With deck_type 1 the same save also makes deck 2 the main deck, and deck 1 loses the flag.
  ASSERT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(2, ", \"deck_type\": 1")), StatusCode::SUCCESS);
  decks = Decks();
  EXPECT_EQ((*Find(decks, 2))["main_deck_flag"].AsInt(), 1);
  EXPECT_EQ((*Find(decks, 1))["main_deck_flag"].AsInt(), 0);
  EXPECT_EQ((*Find(decks, 2))["deck_name"].AsString(), "Reserves") << "a save without a name keeps it";

  // Four reasons to refuse: a deck number too high, a footballer the club does not have, a
  // formation beyond the 38 listed, and a name of 17 characters.
  for (const std::string& refused :
       {SaveAs(6), SaveAs(3, ", \"user_footballer_id1\": 999999"), SaveAs(3, ", \"formation_id\": 39"),
        SaveAs(3, ", \"deck_name\": \"" + std::string(17, 'x') + "\"")}) {
    EXPECT_NE(StatusOf(Command::SaveUserTeam, refused), StatusCode::SUCCESS) << refused;
    // The refusal leaves an error dialog open, which has to be answered before the next request is
    // tried.
    AnswerDialog();
    Step();
  }
  // Three of the refused saves named deck 3, so its absence shows that a refusal creates nothing.
  EXPECT_EQ(Find(Decks(), 3), nullptr);
}

TEST_F(DecksTest, ASetPieceWithoutItsTakerIsSavedWithout) {
  // A taker of -1 means none and reads back as null, while 9 is kept as given. The -2 further down
  // is refused, so -1 is the one negative number with a meaning here.
  ASSERT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"role_kicker_fk_long_num\": -1, \"role_kicker_pk_num\": 9")),
            StatusCode::SUCCESS);
  const Json main = *Find(Decks(), 1);
  EXPECT_TRUE(main["role_kicker_fk_long_num"].IsNull());
  EXPECT_EQ(main["role_kicker_pk_num"].AsInt(), 9);
  EXPECT_NE(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"role_kicker_fk_long_num\": -2")), StatusCode::SUCCESS);
  AnswerDialog();
}

TEST_F(DecksTest, ACupEntryFlagsItsDeckUntilItIsCancelled) {
  EXPECT_EQ((*Find(Decks(), 1))["cup_deck_flag"].AsInt(), 0) << "a new club has entered no cup";
  // A cup is entered by saving a deck with deck_type 2 together with the cup's type and schedule
  // value.
  ASSERT_EQ(
      StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"deck_type\": 2, \"cup_type\": 1, \"target_schedule_value\": 1")),
      StatusCode::SUCCESS);
  const Json team = Post(Command::GetUserTeam);
  EXPECT_EQ((*Find(team["user_teams"], 1))["cup_deck_flag"].AsInt(), 1);
  EXPECT_EQ(team["cup_type"].AsInt(), 1);
  EXPECT_EQ(team["target_schedule_value"].AsInt(), 1);
  EXPECT_EQ(DeckEntries(), 1u);

  ASSERT_EQ(StatusOf(Command::CancelCupEntry, "{\"cup_type\": 1, \"target_schedule_value\": 1}"), StatusCode::SUCCESS);
  EXPECT_EQ((*Find(Decks(), 1))["cup_deck_flag"].AsInt(), 0);
  EXPECT_EQ(Post(Command::GetUserTeam)["cup_type"].AsInt(), 0);
  // The challenge cup, type 3, cannot be cancelled this way.
  EXPECT_NE(StatusOf(Command::CancelCupEntry, "{\"cup_type\": 3}"), StatusCode::SUCCESS);
  AnswerDialog();
}

TEST_F(DecksTest, TheGoalTakesOnlyAKeeperAndTheFieldNone) {
  const Json main = *Find(Decks(), 1);
  const std::string keeper = main["user_footballer_id_keeper"].Dump();
  const std::string field = main["user_footballer_id1"].Dump();
  // The keeper and the first field player trade places in a single request, so nobody is listed
  // twice and only the positions can be at fault.
  const std::string swapped = ", \"user_footballer_id_keeper\": " + field + ", \"user_footballer_id1\": " + keeper;
  const std::string spare_keeper = std::to_string(Free(true));
  ASSERT_NE(spare_keeper, "0") << "the sample club has a keeper outside its decks";
  // Three wrong line-ups: the swap, a second keeper in the field, and a field player in goal.
  for (const std::string& refused : {SaveAs(1, swapped), SaveAs(1, ", \"user_footballer_id1\": " + spare_keeper),
                                     SaveAs(1, ", \"user_footballer_id_keeper\": " + std::to_string(Free(false)))}) {
    EXPECT_EQ(StatusOf(Command::SaveUserTeam, refused), StatusCode::INVALID_REQUEST_PARAMETER) << refused;
    AnswerDialog();
    Step();
  }
  EXPECT_EQ((*Find(Decks(), 1))["user_footballer_id_keeper"].Dump(), keeper) << "the deck is as it was";
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"user_footballer_id_bench7\": " + spare_keeper)),
            StatusCode::SUCCESS)
      << "a keeper may wait on the bench";
  // SaveAs now reads a deck with the spare keeper in bench slot 7. Both keys are replaced
  // together, so each keeper still appears once.
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"user_footballer_id_keeper\": " + spare_keeper +
                                                          ", \"user_footballer_id_bench7\": " + keeper)),
            StatusCode::SUCCESS)
      << "the keepers may change places";
}

TEST_F(DecksTest, AFootballerInTheClubHouseCannotJoinADeck) {
  // Chosen from outside the decks, so that sending him to the club house touches no line-up.
  const int64_t reserve = Free(false);
  ASSERT_EQ(StatusOf(Command::SendUserFootballerStocks, "{\"user_footballer_ids\": [" + std::to_string(reserve) + "]}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"user_footballer_id_bench7\": " + std::to_string(reserve))),
            StatusCode::CANNOT_TEAM_SAVE_ON_CLUBHOUSE);
}

// A footballer away studying abroad plays no match: no deck takes him until he is back.
TEST_F(DecksTest, AFootballerStudyingAbroadCannotJoinADeck) {
  const std::string away = std::to_string(Free(false));
  ASSERT_EQ(StatusOf(Command::UseAbroadTicket,
                     "{\"user_footballer_id\": " + away +
                         ", \"abroad_slot\": 1, \"abroad_training_id\": 1, \"master_versions\": []}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"user_footballer_id_bench7\": " + away)),
            StatusCode::CANNOT_TEAM_SAVE_ON_ABROAD);
  // SaveAs reads the stored deck again, which the refused save left without him.
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1)), StatusCode::SUCCESS) << "the deck without him is saved";
}

// A footballer offered in a running trade may change clubs at any moment: no deck takes him while it runs.
TEST_F(DecksTest, AFootballerHeldByATradeCannotJoinADeck) {
  const std::string offered = std::to_string(Free(false));
  // Sets the trade mark directly, so the test needs no second club to trade with.
  server.Control("footballer " + offered + " other_trade 1");
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"user_footballer_id_bench7\": " + offered)),
            StatusCode::CANNOT_TEAM_SAVE_ON_TRADE);
  server.Control("footballer " + offered + " other_trade 0");
  EXPECT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, ", \"user_footballer_id_bench7\": " + offered)),
            StatusCode::SUCCESS)
      << "once the trade is over he may join";
}

TEST_F(DecksTest, ReSavingAnEnteredDeckKeepsItsEntryWhateverCupItCarries) {
  const std::string entry = ", \"deck_type\": 2, \"cup_type\": 1, \"target_schedule_value\": 1";
  ASSERT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, entry)), StatusCode::SUCCESS);
  // Same cup with another schedule, another kind of cup, and no cup at all: after each save the
  // entry must still be type 1 with schedule 1.
  for (const char* stale :
       {", \"deck_type\": 2, \"cup_type\": 1, \"target_schedule_value\": 9",
        ", \"deck_type\": 2, \"cup_type\": 2, \"target_schedule_value\": 9", ", \"deck_type\": 2, \"cup_type\": 0"}) {
    ASSERT_EQ(StatusOf(Command::SaveUserTeam, SaveAs(1, stale)), StatusCode::SUCCESS) << stale;
    const Json team = Post(Command::GetUserTeam);
    EXPECT_EQ(team["cup_type"].AsInt(), 1) << stale;
    EXPECT_EQ(team["target_schedule_value"].AsInt(), 1) << stale;
    EXPECT_EQ(DeckEntries(), 1u) << stale;
  }

  // Another deck is not yet entered: it takes the cup it names, and only one of its own kind.
  EXPECT_EQ(
      StatusOf(Command::SaveUserTeam, SaveAs(2, ", \"deck_type\": 2, \"cup_type\": 2, \"target_schedule_value\": 9")),
      StatusCode::INVALID_REQUEST_PARAMETER);
  AnswerDialog();
  Step();
  ASSERT_EQ(
      StatusOf(Command::SaveUserTeam, SaveAs(2, ", \"deck_type\": 2, \"cup_type\": 1, \"target_schedule_value\": 6")),
      StatusCode::SUCCESS);
  const Json team = Post(Command::GetUserTeam);
  // Deck 2's entry takes the place of deck 1's: the schedule goes from 1 to 6 and the cup flag
  // moves with it.
  EXPECT_EQ(team["target_schedule_value"].AsInt(), 6);
  EXPECT_EQ((*Find(team["user_teams"], 1))["cup_deck_flag"].AsInt(), 0);
  EXPECT_EQ((*Find(team["user_teams"], 2))["cup_deck_flag"].AsInt(), 1);
}

}  // namespace
