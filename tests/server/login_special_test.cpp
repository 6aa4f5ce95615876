#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/command.h"
#include "api/login_bonus_records.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "tests/support/server_test.h"

namespace {

using LoginSpecialTest = ServerTest;

// Each day of play moves the club on by one day of the campaign, and the day's reward is granted with it; the
// campaign's own dates do not move.
TEST_F(LoginSpecialTest, EachDayOfPlayIsTheCampaignsNextDay) {
  ASSERT_TRUE(LogInToSeasonedClub());
  const int money = std::stoi(server.Control("user game_point"));
  std::vector<int> days;
  std::vector<std::string> dates;
  for (int visit = 0; visit < 3; ++visit) {
    server.Control("clock +1d");
    const auto login = LogIn();
    ASSERT_TRUE(login && login->mLoginBonusAll && login->mLoginBonusAll->mSpecial);
    const auto& specials = login->mLoginBonusAll->mSpecial->login_specials;
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0].login_items_all_days.size(), 7u);
    EXPECT_EQ(specials[0].next_day, specials[0].login_day + 1);
    // The window names a day's first reward alone, in its cell and in its words, so each day brings one.
    for (const auto& rewards : specials[0].login_items_all_days) EXPECT_EQ(rewards.size(), 1u);
    days.push_back(specials[0].login_day);
    dates.push_back(specials[0].start_at + " to " + specials[0].end_at);
  }
  EXPECT_EQ(days, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dates, std::vector<std::string>(3, dates[0])) << "the campaign's dates stay put from day to day";
  EXPECT_GT(std::stoi(server.Control("user game_point")), money) << "day 1 gave club money";

  // The same day, once the game has gone on from the log-in: nothing more.
  EXPECT_EQ(StatusOf(Network::Command::GetBadge), Network::StatusCode::SUCCESS);
  const auto again = LogIn();
  ASSERT_TRUE(again && again->mLoginBonusAll);
  EXPECT_TRUE(!again->mLoginBonusAll->mSpecial || again->mLoginBonusAll->mSpecial->login_specials.empty());
}

// A game closed before it showed what the day's log-in granted hears of it at its next log-in of the day, as it was,
// and it is granted once; once the game has gone on past the log-in's own requests, a later log-in tells nothing more.
TEST_F(LoginSpecialTest, ADaysBonusesAreToldAgainUntilTheGameGoesOnFromThem) {
  ASSERT_TRUE(LogInToSeasonedClub());
  EXPECT_EQ(StatusOf(Network::Command::GetBadge), Network::StatusCode::SUCCESS);
  server.Control("clock +1d");
  const int money = std::stoi(server.Control("user game_point"));
  const auto first = LogIn();
  ASSERT_TRUE(first && first->mLoginBonusAll && first->mLoginBonusAll->mNormal && first->mLoginBonusAll->mSpecial);
  const int granted = std::stoi(server.Control("user game_point"));
  EXPECT_GT(granted, money);
  // The log-in's own sequence reads the items before the bonuses show; the game is closed there.
  EXPECT_EQ(StatusOf(Network::Command::GetUserItemStacks), Network::StatusCode::SUCCESS);
  // A log-in made again in play, for a session that ran out, is no start: it tells nothing again, and keeps them.
  const auto again = Call<Network::MessageLogin>(TakeResult, std::optional<int>(0));
  ASSERT_TRUE(again && again->mIsSuccess && again->mLoginBonusAll);
  EXPECT_FALSE(again->mLoginBonusAll->mNormal);
  EXPECT_FALSE(again->mLoginBonusAll->mSpecial && !again->mLoginBonusAll->mSpecial->login_specials.empty());
  NetworkManager::mInstance()->StartSession(again->mSessionId);
  const auto told = LogIn();
  ASSERT_TRUE(told && told->mLoginBonusAll && told->mLoginBonusAll->IsTodayFirstPlay());
  ASSERT_TRUE(told->mLoginBonusAll->mNormal && told->mLoginBonusAll->mSpecial);
  EXPECT_EQ(told->mLoginBonusAll->mNormal->get_login_bonus_day, first->mLoginBonusAll->mNormal->get_login_bonus_day);
  ASSERT_EQ(told->mLoginBonusAll->mSpecial->login_specials.size(), 1u);
  EXPECT_EQ(told->mLoginBonusAll->mSpecial->login_specials[0].login_day,
            first->mLoginBonusAll->mSpecial->login_specials[0].login_day);
  EXPECT_EQ(std::stoi(server.Control("user game_point")), granted) << "told again, not granted again";

  EXPECT_EQ(StatusOf(Network::Command::GetBadge), Network::StatusCode::SUCCESS);
  const auto later = LogIn();
  ASSERT_TRUE(later && later->mLoginBonusAll);
  EXPECT_FALSE(later->mLoginBonusAll->IsTodayFirstPlay());
  EXPECT_FALSE(later->mLoginBonusAll->mSpecial && !later->mLoginBonusAll->mSpecial->login_specials.empty());
  EXPECT_EQ(std::stoi(server.Control("user game_point")), granted);
}

// A day that begins while the game plays, found as its session ran out: the log-in made again grants nothing, and the
// request it resends sends the game home for the day's bonuses, which the home's own log-in grants and tells. A game
// closed before it went home hears of them at its next start, granted then: nothing was granted without a word.
TEST_F(LoginSpecialTest, ADayFoundByALogInMadeAgainIsGrantedByTheNextLogInOfItsOwn) {
  ASSERT_TRUE(LogInToSeasonedClub());
  EXPECT_EQ(StatusOf(Network::Command::GetBadge), Network::StatusCode::SUCCESS);
  server.Control("clock +1d");
  const int money = std::stoi(server.Control("user game_point"));
  const auto again = Call<Network::MessageLogin>(TakeResult, std::optional<int>(0));
  ASSERT_TRUE(again && again->mIsSuccess && again->mLoginBonusAll);
  EXPECT_FALSE(again->mLoginBonusAll->mNormal);
  EXPECT_FALSE(again->mLoginBonusAll->mSpecial && !again->mLoginBonusAll->mSpecial->login_specials.empty());
  EXPECT_EQ(std::stoi(server.Control("user game_point")), money) << "nothing granted that the game would not show";
  NetworkManager::mInstance()->StartSession(again->mSessionId);
  GameStateManager::mUnreceivedLoginBonus = false;
  EXPECT_EQ(StatusOf(Network::Command::GetBadge), Network::StatusCode::SUCCESS);
  EXPECT_TRUE(GameStateManager::mUnreceivedLoginBonus) << "the resent request's reply sends the game home for them";

  const auto start = LogIn();
  ASSERT_TRUE(start && start->mLoginBonusAll && start->mLoginBonusAll->IsTodayFirstPlay());
  ASSERT_TRUE(start->mLoginBonusAll->mNormal && start->mLoginBonusAll->mSpecial);
  EXPECT_EQ(start->mLoginBonusAll->mSpecial->login_specials.size(), 1u);
  EXPECT_GT(std::stoi(server.Control("user game_point")), money);
}

// The campaign speaks the club's language.
TEST_F(LoginSpecialTest, TheCampaignIsNamedInTheClubsLanguage) {
  ASSERT_TRUE(LogInToSeasonedClub());
  for (const auto& [language, name] : {std::pair{"2", "Opening Week"}, {"8", "Semaine d'ouverture"}}) {
    server.Control(std::string("user language_id ") + language);
    server.Control("clock +1d");
    const auto login = LogIn();
    ASSERT_TRUE(login && login->mLoginBonusAll && login->mLoginBonusAll->mSpecial);
    ASSERT_EQ(login->mLoginBonusAll->mSpecial->login_specials.size(), 1u);
    EXPECT_EQ(login->mLoginBonusAll->mSpecial->login_specials[0].name, name);
  }
}

}  // namespace
