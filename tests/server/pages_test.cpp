// The web pages that the game opens, in the language that it asks for.

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "api/command.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/ui/page.h"
#include "tests/support/server_test.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class PagesTest : public ServerTest {
 protected:
  static std::string Page(const std::string& path, const std::string& languages = {}) {
    platform::HttpHeaders headers;
    if (!languages.empty()) headers.emplace_back("Accept-Language", languages);
    const auto response =
        platform::HttpTransfer({.url = platform::Settings::Get("api_url") + "pages/" + path, .headers = headers})
            .Wait();
    EXPECT_EQ(response.status, 200) << path;
    return response.body;
  }
  // The words as a reader reads them: a space that keeps a date together is a space.
  static std::string Read(const std::string& path, const std::string& languages = {}) {
    return platform::Replace(Page(path, languages), "\u00A0", " ");
  }
};

TEST_F(PagesTest, APageIsInTheLanguageOfTheGameThatAsks) {
  EXPECT_THAT(Read("news?language_id=8"),
              AllOf(HasSubstr("Actus du club"), HasSubstr("15/05/2030"), HasSubstr("basics?language_id=8")));
  EXPECT_THAT(Read("schedule?language_id=8"),
              AllOf(HasSubstr("Calendrier"), HasSubstr("<th>Campagne</th>"),
                    HasSubstr("De nouvelles stars au recrutement"), Not(HasSubstr("New stars in the scout"))));
  // English where the game asks for it, for a language without pages, and where it does not say.
  for (const char* query : {"?language_id=2", "?language_id=3", ""}) {
    EXPECT_THAT(Read(std::string("news") + query), AllOf(HasSubstr("Club news"), HasSubstr("15 May 2030")));
  }
  // A new player's game names no language before he has a region: its page view's language holds, and the address's
  // wins over it.
  EXPECT_THAT(Read("news?language_id=null", "fr-FR, en;q=0.5"),
              AllOf(HasSubstr("Actus du club"), HasSubstr("basics?language_id=null")));
  EXPECT_THAT(Read("news?language_id=null", "de"), HasSubstr("Club news"));
  EXPECT_THAT(Read("news?language_id=2", "fr"), HasSubstr("Club news"));
}

// A page's links into the game are left out for a club that the first hour's lesson leads and for a visitor with no
// club, on every page that has one: Today's events offered "Play a match" in the middle of the lesson's road.
TEST_F(PagesTest, APagesLinksIntoTheGameAreOfferedOnlyToAClubThatMayFollowThem) {
  for (const char* page : {"news", "events"}) {
    for (const char* language : {"?language_id=2", "?language_id=8"}) {
      const std::string path = std::string(page) + language;
      EXPECT_THAT(Read(path), HasSubstr("://career")) << path;
      EXPECT_THAT(Read(path + "&lesson=1"), Not(HasSubstr("://career"))) << path;
      EXPECT_THAT(Read(path + "&visitor=1"), Not(HasSubstr("://career"))) << path;
    }
  }
}

// The news tells each reader what comes first and links the basics, which need no club: a club in the middle of the
// first hour's lesson was shown neither the club's version nor the visitor's.
TEST_F(PagesTest, TheNewsTellsAClubInTheLessonAndAVisitorWhatComesFirst) {
  struct Case {
    const char* query;
    const char* told;
  };
  for (const Case& c : {Case{"?language_id=2&lesson=1", "Finish your first league"},
                        Case{"?language_id=8&lesson=1", "Terminez votre première ligue"},
                        Case{"?language_id=2&visitor=1", "Register your club"},
                        Case{"?language_id=8&visitor=1", "Inscrivez votre club"}}) {
    const std::string page = Read(std::string("news") + c.query);
    EXPECT_THAT(page, AllOf(HasSubstr(c.told), HasSubstr("href=\"basics?"), Not(HasSubstr("://achievement")),
                            Not(HasSubstr("{"))))
        << c.query;
  }
  EXPECT_THAT(Read("news?language_id=2"), Not(HasSubstr("Finish your first league")));
}

// A campaign is listed once, by the game's days, which begin at the log-in hour: the log-in window's notice that
// announces it over the same days is not a campaign of its own, on today's events as on the schedule.
TEST_F(PagesTest, ACampaignAndTheNoticeThatAnnouncesItAreListedOnce) {
  for (const char* path : {"schedule", "events"}) {
    const std::string page = Read(path);
    EXPECT_THAT(page, AllOf(HasSubstr("<tr><td>Career wins bring double Club Money!</td><td>13 May</td><td>19 May"
                                      "</td></tr>"),
                            Not(HasSubstr("Double Club Money week"))))
        << page;
    // The scout's notice announces no campaign of the list: it runs as long as the new stars that its banner shows.
    EXPECT_THAT(page, HasSubstr("<tr><td>New stars in the scout</td><td>12 May</td><td>13 Jul</td></tr>")) << page;
  }
}

// A page is dated, and a cup's hours are shown, in the time of the region of the game that asks, as the game shows
// them; a link to another page keeps the region. The news is dated by the game's day, which begins at the log-in hour.
TEST_F(PagesTest, DatesAreInTheRegionsTime) {
  server.Control("clock 2030-05-16 02:00:00");
  EXPECT_THAT(Read("news?language_id=2&region_id=4"),
              AllOf(HasSubstr("16 May 2030"), HasSubstr("basics?language_id=2&region_id=4")));
  EXPECT_THAT(Read("news?language_id=2&region_id=2"), HasSubstr("15 May 2030"));
  // 02:00 in the region is still the day before's game day, and 04:00 begins the next.
  EXPECT_THAT(Read("news?language_id=2&region_id=1"), HasSubstr("15 May 2030"));
  server.Control("clock 2030-05-16 04:00:00");
  EXPECT_THAT(Read("news?language_id=2&region_id=1"), HasSubstr("16 May 2030"));
  // A game without a region, as before the sign-up, dates by the region that its sign-up offers it, its address's:
  // the day that it reads then is the day its club keeps after the sign-up. At 06:00 UTC it is 01:00 in the Americas,
  // still the game's day before, and 06:00 in Europe.
  server.Control("clock 2030-05-16 06:00:00");
  const std::map<std::string, std::string> regions{{"GB", "1"}, {"US", "2"}, {"NG", "3"}, {"JP", "4"}};
  const std::string offered = regions.at(Post(Network::Command::GetIpCountry)["country_code"].AsString());
  const std::string club = Read("news?language_id=2&region_id=" + offered);
  for (const char* query : {"region_id=null", "region_id=0", "region_id=99"}) {
    const std::string visitor = Read(std::string("news?language_id=2&") + query);
    for (const char* day : {"15 May 2030", "16 May 2030"}) {
      EXPECT_EQ(platform::Contains(visitor, day), platform::Contains(club, day)) << query << " " << day;
    }
  }
  EXPECT_THAT(Read("news?language_id=2&region_id=2"), HasSubstr("15 May 2030"));
  EXPECT_THAT(Read("news?language_id=2&region_id=1"), HasSubstr("16 May 2030"));
  // The Harbour Shield's entries, written in UTC, close an hour after the first start, at 13:00 UTC.
  EXPECT_THAT(Read("cup_info/1/1/1/1?region_id=4"), HasSubstr("22:00"));
  EXPECT_THAT(Read("cup_info/1/1/1/1?region_id=1"), HasSubstr("13:00"));
}

// A page writes its date in the form of the game's own dates in its language, as the screens around it do.
TEST_F(PagesTest, APageIsDatedAsTheGamesScreensAre) {
  server.Control("clock 2030-01-16 12:00:00");
  EXPECT_THAT(Read("news?language_id=2&region_id=1"), AllOf(HasSubstr("16 Jan 2030"), Not(HasSubstr("January"))));
  EXPECT_THAT(Read("news?language_id=8&region_id=1"), HasSubstr("16/01/2030"));
}

// A cup's pages: its phases with their windows, and its awards by place for the grade and phase asked for.
TEST_F(PagesTest, ACupsPagesListItsPhasesAndItsAwardsByPlace) {
  const std::string schedule = Read("cup_info/1/1/1/1");
  EXPECT_THAT(schedule, AllOf(HasSubstr("Harbour Shield"), HasSubstr("<th>Phase</th>"), HasSubstr("Group round")));
  EXPECT_THAT(Read("cup_info/1/1/1/1?language_id=8"), HasSubstr("Calendrier"));
  const std::string awards = Read("cup_awards/1/1/1/1");
  EXPECT_THAT(awards, AllOf(HasSubstr("Harbour Shield"), HasSubstr("<tr><td>1</td><td>")));
  EXPECT_THAT(Read("cup_awards/1/999/1/1"), HasSubstr("This cup is over."));
  // A beginner cup's two rounds in their hours of the day, and its awards.
  EXPECT_THAT(Read("cup_info/5/1/1/1?region_id=1"),
              AllOf(HasSubstr("Rookie Cup"), HasSubstr("Rookie groups"), HasSubstr("15 May 12:00 – 15 May 15:00"),
                    HasSubstr("Rookie final"), Not(HasSubstr("This cup is over."))));
  EXPECT_THAT(Read("cup_awards/5/1/1/1"), AllOf(HasSubstr("Rookie Cup"), HasSubstr("<tr><td>1</td><td>")));
  // The cups' campaigns tell what is on in them; cup matches bring no club money, so none promises more of it.
  EXPECT_THAT(Read("cup_campaigns"), AllOf(HasSubstr("The Harbour Shield takes entries"), Not(HasSubstr("Money"))));
}

// A union cup's pages: its seven play days, the unions' podium prizes with the participation award, and the members'
// own and week-total awards, in the language asked for.
TEST_F(PagesTest, AUnionCupsPagesListItsDaysItsPrizesAndItsAwards) {
  EXPECT_THAT(Read("guild_cup_info/2?region_id=1"),
              AllOf(HasSubstr("<h1>Union Cup</h1>"), HasSubstr("<tr><td>1</td><td>16 May 06:00</td><td>16 May 23:00"),
                    HasSubstr("<tr><td>7</td><td>22 May 06:00</td><td>22 May 23:00"),
                    HasSubstr("Club Money: 3,000 for a win, 1,500 for a draw and\n800 for a defeat")));
  EXPECT_THAT(Read("guild_cup_info/2?language_id=8"),
              AllOf(HasSubstr("Coupe des unions"), HasSubstr("Journée"), HasSubstr("3\u202f000 pour une victoire")));
  EXPECT_THAT(Read("guild_cup_prizes/2"),
              AllOf(HasSubstr("<tr><td>1</td><td>Union Star ×1, Union Stripes Shirt ×1</td></tr>"),
                    HasSubstr("<tr><td>3</td><td>Union Oak ×1</td></tr>"), HasSubstr("<tr><td>100</td><td>")));
  EXPECT_THAT(Read("guild_cup_awards/2"),
              AllOf(HasSubstr("<tr><td>300</td><td>Medals ×10</td></tr>"), HasSubstr("<tr><td>1</td><td>")));
  EXPECT_THAT(Read("guild_cup_awards/999"), HasSubstr("This cup is over."));
}

// A date and its hour stay on one line in a page's narrow columns, as wide as the page view of Today's events.
TEST_F(PagesTest, ADateIsNeverBrokenOverTwoLines) {
  for (const char* path : {"events", "schedule", "guild_cup_info/2", "cup_info/5/1/1/1"}) {
    const std::string text = platform::Page(Page(path), {824, 600}, nullptr).PlainText();
    EXPECT_THAT(text, AllOf(HasSubstr(" May"), Not(ContainsRegex("[0-9]\n(May|Jun|Jul)")),
                            Not(ContainsRegex("(May|Jun|Jul)\n[0-9][0-9]:"))))
        << path << ":\n"
        << text;
  }
}

}  // namespace
