#include <gtest/gtest.h>

#include <string>

#include "api/command.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;

class LockedModesTest : public RivalsServerTest {
 protected:
  LockedModesTest() { harness::LoadSampleTables(); }

  // The main deck saved again as the deck of the Harbour Shield, whose entries are open.
  std::string CupEntry() {
    std::string body = R"({"deck_num": 1, "deck_type": 2, "cup_type": 1, "target_schedule_value": 1)";
    const platform::Json deck = Post(Command::GetUserTeam)["user_teams"].At(size_t{0});
    for (const auto& [key, value] : deck.members()) {
      if ((key.starts_with("user_footballer_id") || key == "formation_id") && !value.IsNull())
        body += ", \"" + key + "\": " + value.Dump();
    }
    return body + "}";
  }
  void SetLevel(int level) { server.Control("user level " + std::to_string(level)); }
};

// A game that skips its own locks is refused the play of a mode below the club level that opens it (arena 5, union 8,
// cups 10), and the same request goes through from that level. What the home and the hubs read of a locked mode still
// answers.
TEST_F(LockedModesTest, AModeBelowItsLevelRefusesWhatPlaysItAndKeepsItsReads) {
  const std::string seasoned = server.Control("user level");
  server.Control("union-wish newest");
  server.Control("union-invite brightcombe");  // Northern Lights (1) invites the club.
  Post(Command::GetGuildCandidates, R"({"type": 1, "value": "0", "search_flg": 0, "own_nationality": 0})");
  SetLevel(7);
  EXPECT_EQ(StatusOf(Command::GuildSignUp, Founding("Kelo Union")), StatusCode::REQUIREMENTS);

  struct Case {
    int level;  // The level that opens the mode.
    Command command;
    std::string parameters;
    StatusCode refused;
  };
  const Case cases[] = {
      {5, Command::GetArenaMatchOpponents, R"({"league_type": 1, "arena_ranking_schedules_id": 0})",
       StatusCode::REQUIREMENTS_NOT_ACHIEVED},
      {5, Command::GetArenaPracticeMatchOpponents,
       R"({"arena_ranking_schedules_id": 0, "max_rarity": 0, "max_total_rarity": 0, "max_total_weight": 0})",
       StatusCode::REQUIREMENTS_NOT_ACHIEVED},
      {5, Command::SelectArenaMatchOpponent,
       R"({"league_type": 4, "arena_ranking_schedules_id": 0, "opponent_type": 2, "opponent_id": 999999})",
       StatusCode::REQUIREMENTS_NOT_ACHIEVED},
      {5, Command::StartArenaLeagueMatch, R"({"league_type": 4, "deck_num": 101})",
       StatusCode::REQUIREMENTS_NOT_ACHIEVED},
      {5, Command::PlayArenaGacha, R"({"arena_gacha_schedule_id": 1, "is_more_than_once": 0})",
       StatusCode::REQUIREMENTS_NOT_ACHIEVED},
      {8, Command::ProposeGuildJoins, R"({"guild_id": 2})", StatusCode::REQUIREMENTS},
      {8, Command::GuildScoutConditionSetting, R"({"guild_stance_id": 1})", StatusCode::REQUIREMENTS},
      {8, Command::AcceptGuildScoutProposals, R"({"guild_id": 1})", StatusCode::REQUIREMENTS},
      {10, Command::SaveUserTeam, CupEntry(), StatusCode::CUP_NOT_OPEN},
      {10, Command::GetCupMatchOpponent, R"({"cup_type": 3, "target_schedule_value": 1})", StatusCode::CUP_NOT_OPEN},
  };
  for (const Case& c : cases) {
    const std::string& name = platform::EnumLabel(c.command);
    SetLevel(c.level - 1);
    EXPECT_EQ(StatusOf(c.command, c.parameters), c.refused) << name << " below level " << c.level;
    SetLevel(c.level);
    EXPECT_NE(StatusOf(c.command, c.parameters), c.refused) << name << " at level " << c.level;
  }
  EXPECT_EQ(server.Control("club newest guild_id"), "1") << "the invitation taken up at level 8";
  EXPECT_EQ(Post(Command::GetUserTeam)["cup_type"].AsInt(), 1) << "the entry taken at level 10";

  SetLevel(1);
  for (const Command read : {Command::GetArenaInfo, Command::GetPossibilityCup, Command::GetBadge,
                             Command::GetAbroadTraining, Command::GetGuild})
    EXPECT_EQ(StatusOf(read), StatusCode::SUCCESS) << platform::EnumLabel(read);
  SetLevel(platform::ParseInt(seasoned));
}

}  // namespace
