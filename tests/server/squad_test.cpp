/*
 * Moves, sells, renames and protects a club's footballers through the client's own messages and
 * checks both the replies and what the server holds afterwards. Squad fetches the club and
 * refreshes the decks kept in the fixture; Free and InDeck choose reserves from that, and Page
 * reads the club house. A footballer has two ids: his own, for moving and saving him, and the
 * master's footballer_id, which a sale names. Where the messages cannot show or set something, the
 * tests use the server's control commands.
 */
#include <algorithm>

#include <fmt/format.h>

#include "api/command.h"
#include "core/user_data.h"
#include "formation/team_messages.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/sort/player_sort_setting.h"
#include "model/team_data.h"
#include "shop/item_messages.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/open_dialog.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace Network {
namespace {

using enum StatusCode;
using Footballer = std::shared_ptr<OwnedFootballerData>;

class SquadServerTest : public ServerTest {
 protected:
  SquadServerTest() {
    harness::LoadSampleTables();
    // The reply is kept because its user data is the club's record from before a test changes
    // anything.
    login = LogInToSeasonedClub();
  }

  // Fetches the squad and, as a side effect, replaces the stored decks, which is why decks is
  // mutable. It returns a value, and GoogleTest's ASSERT macros work only in void functions, hence
  // the EXPECT.
  std::vector<Footballer> Squad() const {
    const auto team = Call<MessageGetUserTeam>(TakeSuccess, std::nullopt, std::nullopt);
    EXPECT_TRUE(team->mIsSuccess);
    decks = team->mUserTeams;
    std::vector<Footballer> squad;
    for (const auto& [id, footballer] : team->mUserFootballers) squad.push_back(footballer);
    return squad;
  }

  // Looks at the decks of the last Squad call. Before the first one the list is empty, and
  // everybody would seem to be outside a deck.
  bool InDeck(int64_t id) const {
    return std::ranges::any_of(decks, [&](const auto& deck) { return deck->IsPlayerInTeam(id); });
  }

  // Reserves outside every deck, as the lists may pick them.
  std::vector<Footballer> Free(bool protected_too = false) const {
    std::vector<Footballer> free;
    // The loop evaluates Squad once, before its first round, so the decks are already filled when
    // InDeck reads them.
    for (const Footballer& footballer : Squad()) {
      if (!InDeck(footballer->id) && (protected_too || !footballer->IsProtect())) free.push_back(footballer);
    }
    return free;
  }

  // Pages count from 0. A size of 0 asks for the counts alone, and a large one such as 300 brings
  // the club house in one reply.
  static std::shared_ptr<MessageGetUserFootballerStocks> Page(const PlayerSort::SettingData& setting, int page,
                                                              int size = 30) {
    return Call<MessageGetUserFootballerStocks>(TakeResult, StockQuery::FromSetting(setting, size, page));
  }

  std::shared_ptr<MessageLogin> login;
  mutable std::vector<std::shared_ptr<TeamData>> decks;
};

TEST_F(SquadServerTest, TheSampleClubHasFreeReservesAProtectedOneAnUnsellableOneAndOverAPage) {
  const auto free = Free(true);
  // The other tests pick their footballers out of this club without making them first, so a change
  // to the sample content that breaks them shows here by name.
  ASSERT_GE(free.size(), 3u);
  EXPECT_TRUE(std::ranges::any_of(free, &OwnedFootballerData::IsProtect));
  EXPECT_TRUE(std::ranges::any_of(free, [](const Footballer& f) { return f->pcData->other_can_sell != 1; }));
  PlayerSort::SettingData setting;
  const auto counts = Page(setting, 0, 0);
  ASSERT_TRUE(counts->mIsSuccess);
  EXPECT_TRUE(counts->mUserFootballerStocks.empty());
  // More than 30 means that a first page of the default size is full and a second one exists.
  EXPECT_GT(counts->mTotalCount, 30);
}

TEST_F(SquadServerTest, TheClubHouseIsSortedFilteredAndPagedByTheServer) {
  PlayerSort::SettingData setting;
  setting.mType = PlayerSort::Define::SortType::Lv;
  setting.mRole = PlayerSort::Define::SortRole::Down;
  const auto first = Page(setting, 0);
  const auto second = Page(setting, 1);
  ASSERT_TRUE(first->mIsSuccess && second->mIsSuccess);
  ASSERT_EQ(first->mUserFootballerStocks.size(), 30u);
  // The second page holds the rest: of 45 footballers it would have 15. This holds for up to 60 in
  // all.
  EXPECT_EQ(static_cast<int>(second->mUserFootballerStocks.size()), first->mTotalCount - 30);
  // The pages are joined before the check, so a wrong order across the border between them is
  // found too.
  auto levels = first->mUserFootballerStocks;
  levels.insert(levels.end(), second->mUserFootballerStocks.begin(), second->mUserFootballerStocks.end());
  // std::greater asks for falling levels and lets equal ones stand side by side.
  EXPECT_TRUE(std::ranges::is_sorted(levels, std::greater{}, &OwnedFootballerData::level));

  setting.mDefault = false;
  setting.mUniqueFilter = PlayerSort::Define::UniqueFilter::Rare;
  // The rarity is taken from a footballer on the list, so at least one is sure to match.
  setting.mFilterType = levels.front()->commonData->rarity_id;
  const auto rare = Page(setting, 0);
  ASSERT_TRUE(rare->mIsSuccess);
  EXPECT_GT(rare->m_FilterCount, 0);
  // m_FilterCount counts those who match, mTotalCount the whole club house; the filter must leave
  // somebody out for the loop below to mean anything.
  EXPECT_LT(rare->m_FilterCount, rare->mTotalCount);
  for (const Footballer& footballer : rare->mUserFootballerStocks)
    EXPECT_EQ(footballer->commonData->rarity_id, setting.mFilterType);

  setting.mFilterType = 7;  // Nobody in the club house is that rare: a success that finds nobody.
  setting.mKeeper = true;
  const auto none = Page(setting, 0);
  // Asking for a page that matches nobody is a success, unlike bringing back the last match, which
  // answers FILTER_RESULT_NOT_FOUND.
  EXPECT_TRUE(none->mIsSuccess);
  EXPECT_EQ(none->m_FilterCount, 0);
  EXPECT_EQ(StatusOf(Command::GetUserFootballerStocks, R"({"sort_type": 26})"), INVALID_REQUEST_PARAMETER);
}

TEST_F(SquadServerTest, FootballersMoveToTheClubHouseAndBackButNoDeckMember) {
  // Free also fills the decks, from which the starting goalkeeper is taken further down.
  const auto free = Free(true);
  const int id = static_cast<int>(free.front()->id);
  const auto sent = Call<MessageSendUserFootballerStocks>(TakeResult, std::vector{id});
  ASSERT_TRUE(sent->mIsSuccess);
  EXPECT_FALSE(std::ranges::any_of(sent->mUserFootballers, [&](const Footballer& f) { return f->id == id; }));
  // The reply carries the whole squad after the move, so it has to agree with a fresh fetch.
  EXPECT_EQ(sent->mUserFootballers.size(), Squad().size());

  const int starter = static_cast<int>(decks.front()->goalKeeper);
  EXPECT_EQ(Call<MessageSendUserFootballerStocks>(TakeResult, std::vector{starter})->mStatusCode,
            CANNOT_SEND_STOCK_ON_DECK);

  PlayerSort::SettingData setting;
  // The message takes a stock query besides the ids, because its reply also brings a page of the
  // club house.
  const auto received =
      Call<MessageReceiveUserFootballerStocks>(TakeResult, std::vector{id}, StockQuery::FromSetting(setting, 30, 0));
  ASSERT_TRUE(received->mIsSuccess);
  EXPECT_TRUE(std::ranges::any_of(Squad(), [&](const Footballer& f) { return f->id == id; }));

  // Taking out the last one who matches still answers with the page.
  const auto whole = Page(setting, 0, 300);
  // The lambda is called on the spot and gives a null pointer when no goalkeeper is found, which
  // the ASSERT below turns into a failure.
  const Footballer keeper = [&] {
    for (const Footballer& f : whole->mUserFootballerStocks)
      if (f->commonData->IsGoalKeeper()) return f;
    return Footballer();
  }();
  ASSERT_TRUE(keeper);
  setting.mDefault = false;
  setting.mUniqueFilter = PlayerSort::Define::UniqueFilter::Country;
  setting.mFilterType = keeper->commonData->nationality_id;
  setting.mKeeper = true;
  const int matching = Page(setting, 0)->m_FilterCount;
  // Taking him out empties the filter only if he is the one match. With two goalkeepers of his
  // nationality this part is passed over; the next test brings the case about by itself.
  if (matching == 1) {
    const auto emptied = Call<MessageReceiveUserFootballerStocks>(TakeResult, std::vector{static_cast<int>(keeper->id)},
                                                                  StockQuery::FromSetting(setting, 30, 0));
    EXPECT_EQ(emptied->mStatusCode, FILTER_RESULT_NOT_FOUND);
    EXPECT_EQ(emptied->m_FilterCount, 0);
    EXPECT_GT(emptied->mTotalCount, 0);
  }
}

TEST_F(SquadServerTest, BringingBackTheLastMatchOfAPositionFilterReportsNothingFound) {
  PlayerSort::SettingData keepers;
  keepers.mDefault = false;
  keepers.mKeeper = true;
  const auto page = Page(keepers, 0, 300);
  ASSERT_FALSE(page->mUserFootballerStocks.empty());
  const PlayerSort::SettingData all;
  // Starts at 1 to leave one goalkeeper behind. These moves ask for an unfiltered page, which
  // still has others to show.
  for (size_t i = 1; i < page->mUserFootballerStocks.size(); ++i) {
    const int id = static_cast<int>(page->mUserFootballerStocks[i]->id);
    ASSERT_TRUE(
        Call<MessageReceiveUserFootballerStocks>(TakeResult, std::vector{id}, StockQuery::FromSetting(all, 30, 0))
            ->mIsSuccess);
  }
  const int last = static_cast<int>(page->mUserFootballerStocks.front()->id);
  // Now the query is the filtered one, and the footballer brought back was its last match. The
  // status says so, the count is 0, and the total shows that the club house itself is not empty.
  const auto emptied =
      Call<MessageReceiveUserFootballerStocks>(TakeResult, std::vector{last}, StockQuery::FromSetting(keepers, 30, 0));
  EXPECT_EQ(emptied->mStatusCode, FILTER_RESULT_NOT_FOUND);
  EXPECT_EQ(emptied->m_FilterCount, 0);
  EXPECT_GT(emptied->mTotalCount, 0);
}

TEST_F(SquadServerTest, AFullSquadTakesNobodyBack) {
  // At level 1 the squad is full at 60, which a few grants can reach.
  server.Control("user level 1");
  // The squad is fetched again before each grant, so an id that adds nobody just leads on to the
  // next one. The bound of 400 ends the loop if the ids run out.
  int next = 1;
  while (Squad().size() < 60u && next < 400) server.Control(fmt::format("grant 1 {} 1", next++));
  // Without a full squad the refusal below would prove nothing.
  ASSERT_EQ(Squad().size(), 60u);
  PlayerSort::SettingData setting;
  const auto stock = Page(setting, 0);
  ASSERT_FALSE(stock->mUserFootballerStocks.empty());
  const int id = static_cast<int>(stock->mUserFootballerStocks.front()->id);
  EXPECT_EQ(
      Call<MessageReceiveUserFootballerStocks>(TakeResult, std::vector{id}, StockQuery::FromSetting(setting, 30, 0))
          ->mStatusCode,
      TOO_MANY_USER_FOOTBALLERS);
}

TEST_F(SquadServerTest, SellingRemovesOneCopyAndCreditsMoneyAndMedals) {
  const auto free = Free();
  const auto sellable = std::ranges::find_if(free, [](const Footballer& f) { return f->pcData->other_can_sell == 1; });
  ASSERT_NE(sellable, free.end());
  // The sale names footballer_id but the reply is searched by id, so both are needed from this one
  // footballer.
  const Footballer sold = *sellable;
  const int money = login->mUserData->game_point;
  const int medals = login->mUserData->medal;
  // In a SellItem the 2 stands for a footballer, followed by his master id and the number of
  // copies.
  const auto sale = Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, sold->footballer_id, 1}});
  ASSERT_TRUE(sale->mIsSuccess) << platform::EnumName(sale->mStatusCode);
  EXPECT_FALSE(std::ranges::any_of(sale->mUserFootballers, [&](const Footballer& f) { return f->id == sold->id; }));
  EXPECT_GT(sale->mUserData->game_point, money);
  // The medals are exact, taken from his master row; for the money the test asks only that it
  // grew.
  EXPECT_EQ(sale->mUserData->medal, medals + sold->pcData->other_sell_medal);
  EXPECT_FALSE(sale->mUserTeams.empty());

  // The protected are left out by default, so they have to be asked for here.
  const auto reserves = Free(true);
  const auto guarded = std::ranges::find_if(reserves, &OwnedFootballerData::IsProtect);
  EXPECT_EQ(Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, (*guarded)->footballer_id, 1}})->mStatusCode,
            ITEM_CANNOT_SELL);
  // Squad comes first because it refreshes the decks. A deck holds the footballer's own id, so he
  // is looked up to find the master id that the sale needs.
  const auto squad = Squad();
  const auto keeper = std::ranges::find(squad, decks.front()->goalKeeper, &OwnedFootballerData::id);
  EXPECT_EQ(Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, (*keeper)->footballer_id, 1}})->mStatusCode,
            ITEM_CANNOT_SELL);
  EXPECT_EQ(StatusOf(Command::SellItem, R"({"sell_items": "not json"})"), INVALID_REQUEST_PARAMETER);
}

// A sale names only the master footballer: of two copies the fresh one goes and the trained one stays.
TEST_F(SquadServerTest, SellingADuplicateKeepsTheTrainedCopy) {
  const auto free = Free();
  // Level above 1 makes him the trained copy, to be told from the one signed next.
  const auto trained = std::ranges::find_if(
      free, [](const Footballer& f) { return f->pcData->other_can_sell == 1 && f->level > 1 && !f->IsTrade(); });
  ASSERT_NE(trained, free.end());
  const Footballer kept = *trained;
  // The command answers with the new copy's own id as text. Both copies share footballer_id, so
  // the checks below can tell them apart only by id.
  const int64_t fresh = std::stoll(server.Control(fmt::format("sign newest {} 1", kept->footballer_id)));
  const auto sale = Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, kept->footballer_id, 1}});
  ASSERT_TRUE(sale->mIsSuccess) << platform::EnumName(sale->mStatusCode);
  EXPECT_TRUE(std::ranges::any_of(sale->mUserFootballers, [&](const Footballer& f) { return f->id == kept->id; }));
  EXPECT_FALSE(std::ranges::any_of(sale->mUserFootballers, [&](const Footballer& f) { return f->id == fresh; }));
}

// A release is whole or not at all: its lost reply's resend pays nothing more, and after a kill of the server and a
// start on the same home the footballer is still gone and the money and the item he left behind are there once. (A
// later "squad-fill" signs a new copy of him, as it signs anyone the club does not hold.)
TEST_F(SquadServerTest, AReleaseHoldsAcrossALostReplyAndAKillOfTheServer) {
  // Fills the squad before anything is counted, so that the same command at the end has just the
  // released footballer to replace.
  server.Control("squad-fill");
  const auto free = Free();
  const auto chosen = std::ranges::find_if(
      free, [](const Footballer& f) { return f->pcData->other_can_sell == 1 && !f->IsTrade() && f->level == 1; });
  ASSERT_NE(chosen, free.end());
  const Footballer sold = *chosen;
  // Count and money are read by control commands, apart from the messages whose lost reply is
  // being tested.
  const int held = std::stoi(server.Control("footballers"));
  const int money = std::stoi(server.Control("user game_point"));

  server.Control("lose-reply sell_item");
  const auto sale = Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, sold->footballer_id, 1}});
  ASSERT_TRUE(sale->mIsSuccess) << platform::EnumName(sale->mStatusCode);
  // The client sent the request twice, yet its caller saw one successful sale.
  EXPECT_EQ(server.Control("count sell_item"), "2");
  std::vector<std::pair<int, int>> items;  // Each item that the release brought, with the count held after it.
  const int paid = sale->mUserData->game_point - money;
  ASSERT_GT(paid, 0);
  for (const auto& got : sale->mGetItems) {
    // Only what went straight to the club's items has a count to compare. It is read after the
    // sale, so the restart must bring back exactly this number.
    if (got->get_result == static_cast<int>(GetItem::SendType::POSSESSION_ITEM))
      items.emplace_back(got->target_value, std::stoi(server.Control(fmt::format("item {}", got->target_value))));
  }
  ASSERT_FALSE(items.empty()) << "he leaves his limit-break item behind";

  server.Stop();
  server.Start();
  // Hides the fixture's login, which still describes the club before the release.
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  EXPECT_FALSE(login->mOwnedFootballers.contains(sold->id));
  EXPECT_EQ(server.Control("footballers"), std::to_string(held - 1));
  // The price is in there once: a resend that was paid again would show money + 2 * paid.
  EXPECT_EQ(login->mUserData->game_point, money + paid);
  for (const auto& [item, count] : items)
    EXPECT_EQ(server.Control(fmt::format("item {}", item)), std::to_string(count));

  server.Control("squad-fill");
  EXPECT_EQ(server.Control("footballers"), std::to_string(held));
  const auto again = LogIn();
  // He is back as the same master footballer under a new id, so it is a new signing and not the
  // released copy returned.
  EXPECT_TRUE(std::ranges::any_of(again->mOwnedFootballers.values(), [&](const Footballer& f) {
    return f->footballer_id == sold->footballer_id && f->id != sold->id;
  }));
}

// The footballer whom the club lends to its friends and union stays lent while a copy of him is left, and once the
// last copy is sold the club lends no one, where its information went on showing the man it had sold.
TEST_F(SquadServerTest, SellingTheLentFootballerEmptiesTheLentPlaceOnceNoCopyIsLeft) {
  const auto free = Free();
  const auto chosen = std::ranges::find_if(free, [](const Footballer& f) {
    return f->pcData->other_can_sell == 1 && !f->IsTrade() && f->footballer_type == OwnedFootballerType::Pc;
  });
  ASSERT_NE(chosen, free.end());
  const int lent = (*chosen)->footballer_id;
  // The field holds a master id, not the id of one copy, which is why another copy can keep the
  // place filled.
  server.Control(fmt::format("user helper_pc_footballer_id {}", lent));
  // A second copy makes two sales possible: the first leaves one behind, the second leaves none.
  server.Control(fmt::format("sign newest {} 1", lent));
  const auto sell = [&] { return Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, lent, 1}}); };
  const auto first = sell();
  ASSERT_TRUE(first->mIsSuccess) << platform::EnumName(first->mStatusCode);
  EXPECT_EQ(first->mUserData->helper_pc_footballer_id, lent) << "a copy of him is still the club's";
  const auto second = sell();
  ASSERT_TRUE(second->mIsSuccess) << platform::EnumName(second->mStatusCode);
  EXPECT_EQ(second->mUserData->helper_pc_footballer_id, 0);
  // The server's own record is read as well, so the change is not just in the reply.
  EXPECT_EQ(server.Control("user helper_pc_footballer_id"), "0");
}

TEST_F(SquadServerTest, AFootballersNameNumberAndProtectionAreSavedAndAbsentKeysKeepTheirValues) {
  const auto free = Free();
  const auto renamable = std::ranges::find_if(free, [](const Footballer& f) { return f->pcData->other_can_rename; });
  ASSERT_NE(renamable, free.end());
  const Footballer footballer = *renamable;
  // The arguments are name, number and protection; std::nullopt leaves a key out of the request.
  const auto renamed = Call<MessageSaveUserFootballer>(TakeResult, footballer->id, "Jo Blaze", 7, std::nullopt);
  ASSERT_TRUE(renamed->mIsSuccess);
  // Sends the protection alone. The name and number checked below come from the request before, so
  // a server that reset absent keys would fail here.
  const auto protect = Call<MessageSaveUserFootballer>(TakeResult, footballer->id, std::nullopt, std::nullopt, 1);
  const auto saved = std::ranges::find(protect->mUserFootballers, footballer->id, &OwnedFootballerData::id);
  ASSERT_NE(saved, protect->mUserFootballers.end());
  EXPECT_EQ((*saved)->other_user_footballer_name, "Jo Blaze");
  EXPECT_EQ((*saved)->other_uniform_number, 7);
  EXPECT_TRUE((*saved)->IsProtect());
  EXPECT_EQ(protect->mUserFootballers.size(), Squad().size());

  // An empty name and -1 are sent as values and clear the fields, which is not the same as leaving
  // the keys out.
  const auto cleared = Call<MessageSaveUserFootballer>(TakeResult, footballer->id, "", -1, std::nullopt);
  const auto back = std::ranges::find(cleared->mUserFootballers, footballer->id, &OwnedFootballerData::id);
  EXPECT_EQ((*back)->other_user_footballer_name, "");
  EXPECT_EQ((*back)->other_uniform_number, -1);
  EXPECT_FALSE(
      Call<MessageSaveUserFootballer>(TakeResult, footballer->id, std::nullopt, 100, std::nullopt)->mIsSuccess);
  // No footballer of the club has this id, so the refusal is about him and not about the number,
  // which would be allowed.
  EXPECT_EQ(Call<MessageSaveUserFootballer>(TakeResult, 999999, std::nullopt, 5, std::nullopt)->mStatusCode,
            USER_FOOTBALLER_NOT_FOUND);
}

TEST_F(SquadServerTest, AnOwnNameIsRefusedWhenTheMasterForbidsItOrItIsForbiddenOrBlank) {
  const auto free = Free();
  const auto fixed = std::ranges::find_if(free, [](const Footballer& f) { return !f->pcData->other_can_rename; });
  const auto renamable = std::ranges::find_if(free, [](const Footballer& f) { return f->pcData->other_can_rename; });
  ASSERT_NE(fixed, free.end());
  ASSERT_NE(renamable, free.end());
  const auto status = [this](const Footballer& footballer, const std::string& name) {
    // Each refusal's error dialog is read before the next request.
    if (OpenDialog()) AnswerDialog();
    return StatusOf(
        Command::SaveUserFootballer,
        fmt::format(R"({{"user_footballer_id": {}, "other_user_footballer_name": "{}"}})", footballer->id, name));
  };
  EXPECT_EQ(status(*fixed, "Jo Blaze"), INVALID_REQUEST_PARAMETER);
  // Even the empty name, which clears the field for a footballer who may be renamed, is refused
  // for one who may not.
  EXPECT_EQ(status(*fixed, ""), INVALID_REQUEST_PARAMETER);
  EXPECT_EQ(status(*renamable, "Big idiot"), INVALID_REQUEST_PARAMETER);
  EXPECT_EQ(status(*renamable, "admin"), INVALID_REQUEST_PARAMETER);
  // Underscores alone count as a blank name.
  EXPECT_EQ(status(*renamable, "__"), INVALID_REQUEST_PARAMETER);
  // The same name that was refused for the other footballer is accepted here, so that refusal came
  // from his master row and not from the name.
  EXPECT_EQ(status(*renamable, "Jo Blaze"), SUCCESS);
  const auto squad = Squad();
  const auto kept = std::ranges::find(squad, (*fixed)->id, &OwnedFootballerData::id);
  // Compared with the copy fetched before the requests, to show that the refused ones left nothing
  // behind.
  EXPECT_EQ((*kept)->other_user_footballer_name, (*fixed)->other_user_footballer_name);
  // A number alone is still saved for a footballer who keeps his master's name.
  EXPECT_TRUE(Call<MessageSaveUserFootballer>(TakeResult, (*fixed)->id, std::nullopt, 9, std::nullopt)->mIsSuccess);
}

}  // namespace
}  // namespace Network
