/*
 * Exercises the squad screens' shared parts on small hand-built scenes: the multiple pick, the
 * sell box, the pager and its grid, the reserve icon, dragging and the flag pulse. Most tests make
 * footballers through the fixture, which publishes them in the global game state, then call the
 * controls' handlers and step frames. Tests that reach the server queue their replies before the
 * call and wait for the transport before checking.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/field_player.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/layout.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "squad/clubhouse/stockyard.h"
#include "squad/long_short_selection_manager.h"
#include "squad/panel_effect_manage.h"
#include "squad/sell/player_sell_panel.h"
#include "squad/sell/sell_list_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/controls/player_panel_base.h"
#include "ui/controls/press_panel.h"
#include "ui/controls/scroll_player_grid_view_control.h"

namespace {

class SquadListsTest : public GameTest {
 protected:
  SquadListsTest() { harness::LoadSampleTables(); }

  // A footballer's object and a panel that shows him.
  Ref<PlayerPanelBase> Panel(int64_t owned_id, int master = 53, int level = 1) {
    auto owned = std::make_shared<OwnedFootballerData>(owned_id, 1, OwnedFootballerType::Pc, master);
    owned->level = level;
    owned->SetupCommon();
    squad[owned_id] = owned;
    GameStateManager::mOwnedFootballerData.mValue(squad);
    const Ref<FieldPlayer> player = Node::Create("Footballer")->Add<FieldPlayer>();
    player->SetParameter(owned);
    const Ref<PlayerPanelBase> panel = Node::Create("Panel")->Add<PlayerPanelBase>();
    panel->mPlayer = player;
    return panel;
  }

  OwnedFootballerMap squad;
};

TEST_F(SquadListsTest, APickIsFullAtItsLimitsAndKeepsItsOrderById) {
  const Ref<LongShortSelectionManager> pick = Node::Create("Pick")->Add<LongShortSelectionManager>();
  EXPECT_TRUE(pick->isFull());
  EXPECT_TRUE(pick->isCannotSelectFromStart()) << "unlinked counts as full";

  // The arguments are the capacity, the number already held and the most that can be picked. Here
  // 98 + 2 reaches 100, so the pick is full long before its own limit of 10.
  pick->InitLink(100, 98, 10);
  EXPECT_EQ(LongShortClick::mSelectionMgr, pick);
  const auto a = Panel(1), b = Panel(2), c = Panel(3);
  pick->addPanel(a);
  EXPECT_FALSE(pick->isFull());
  pick->addPanel(b);
  EXPECT_TRUE(pick->isFull()) << "98 held and 2 picked fill 100";

  // Linking again changes the limits but keeps a and b. With c the count is 3, so this time the
  // pick limit fills it, while 0 + 3 stays far below 100.
  pick->InitLink(100, 0, 3);
  pick->addPanel(c);
  pick->addPanel(c);
  EXPECT_EQ(pick->SelectedCount(), 3) << "a footballer is picked once";
  EXPECT_TRUE(pick->isFull());
  // Removing b from a, b, c closes the gap: c moves from index 2 to 1, and an absent footballer
  // gets the count, 2, as his index.
  pick->delPanel(b);
  EXPECT_EQ(pick->getPanelIndex(a), 0);
  EXPECT_EQ(pick->getPanelIndex(c), 1);
  EXPECT_EQ(pick->getPanelIndex(b), 2) << "an unpicked footballer stands past the end";

  // A page change destroys the objects; the pick still knows him by his owned id.
  a->mPlayer->node()->DestroyNow();
  const auto again = Panel(1);
  EXPECT_TRUE(pick->containsPlayer(again->mPlayer));

  pick->node()->DestroyNow();
  EXPECT_FALSE(LongShortClick::mSelectionMgr) << "a destroyed manager leaves no link";
}

TEST_F(SquadListsTest, TheSellBoxHoldsEachFootballerOnceAndPricesWhatItHolds) {
  const Ref<Node> screen = Node::Create("Screen");
  const Ref<SellListManager> box = screen->Add<SellListManager>();
  const auto first = Panel(1, 53, 5), second = Panel(2, 54, 1);
  box->AddPanelInfo(first);
  box->AddPanelInfo(first);
  box->AddPanelInfo(second);
  ASSERT_EQ(box->PlayerCount(), 2);
  // Recomputes a price from the footballer's master data plus his level bonus, so the test holds
  // whatever prices the sample tables contain.
  const auto price = [](const std::shared_ptr<OwnedFootballerData>& owned) {
    return owned->pcData->other_sell_price + SellListManager::GetLevelBonus(*owned);
  };
  EXPECT_EQ(box->AfterMoney(), price(squad.at(1)) + price(squad.at(2)));
  EXPECT_EQ(box->AfterMedal(), squad.at(1)->pcData->other_sell_medal + squad.at(2)->pcData->other_sell_medal);

  OwnedFootballerData unknown_level(9, 1, OwnedFootballerType::Pc, 53);
  unknown_level.level = 1;
  unknown_level.SetupCommon();
  // The level is changed only after SetupCommon has run with a level of 1, so the bonus lookup
  // alone meets the unknown level.
  unknown_level.level = 999;
  EXPECT_EQ(SellListManager::GetLevelBonus(unknown_level), 0) << "a missing level row is no bonus";

  box->DeletePanelInfo(first);
  EXPECT_EQ(box->PlayerCount(), 1);
  EXPECT_FALSE(box->IsInBoxPlayer(first->mPlayer));
  box->Reset();
  EXPECT_EQ(box->PlayerCount(), 0);
  EXPECT_EQ(box->AfterMoney(), 0);
}

TEST_F(SquadListsTest, TakingAFootballerOutOfTheBoxAlsoTakesHimOutOfThePick) {
  const Ref<Node> screen = Node::Create("Screen");
  const Ref<SellListManager> box = screen->Add<SellListManager>();
  const Ref<LongShortSelectionManager> pick = screen->Add<LongShortSelectionManager>();
  // This link is how the box reaches the pick; the cancel below is called on the panel and has to
  // clear both.
  box->eSelectionManager = pick;
  pick->InitLink(10, 0, 10);

  const auto footballer = Panel(4);
  const Ref<PlayerSellPanel> panel = Node::Create("SellPanel")->Add<PlayerSellPanel>();
  panel->SetAddInfo(box, false);
  // The panel shares the player of the footballer made above, and the same panel then goes into
  // the pick and the box, so all three refer to one footballer.
  panel->mPlayer = footballer->mPlayer;
  pick->addPanel(panel);
  box->AddPanelInfo(panel);
  panel->ChoiceEntry();
  ASSERT_TRUE(box->IsInBoxPlayer(panel->mPlayer));

  panel->OnClickCancelBtn();
  EXPECT_FALSE(panel->IsInSellBox());
  EXPECT_FALSE(box->IsInBoxPlayer(panel->mPlayer));
  EXPECT_FALSE(pick->containsPlayer(panel->mPlayer));
}

TEST_F(SquadListsTest, PagesCountFromTheFilteredTotalAndAShrinkingTotalPullsThePageBack) {
  const Ref<PageManager> pages = Node::Create("Pages")->Add<PageManager>();
  // Pages count from 0, so -1 can't be mistaken for a page that was asked for.
  int asked = -1;
  pages->Init(
      false, 21,
      [&asked](int page) -> Task {
        asked = page;
        co_return;
      },
      10);
  EXPECT_EQ(pages->MaxPage(), 2);
  // The result is the zero-based last page at 10 a page: 10 footballers still fit on page 0, 11
  // need page 1, and a total of 0 still leaves page 0 rather than -1.
  for (const auto& [total, last] : {std::pair{0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}})
    EXPECT_EQ(pages->LastPageOf(total), last) << total;
  pages->OnClickPrevPage();
  EXPECT_EQ(asked, -1) << "page 1 has no page before it";
  pages->OnClickNextPage();
  pages->OnClickNextPage();
  // With 21 footballers the last page is 2, so this third step forward has nowhere to go and the
  // page stays at 2.
  pages->OnClickNextPage();
  EXPECT_EQ(pages->CurrentPage(), 2);
  EXPECT_EQ(asked, 2);
  // 15 footballers fill pages 0 and 1 only, so the current page 2 no longer exists and the pager
  // falls back to 1.
  pages->ChangeTotal(15);
  EXPECT_EQ(pages->CurrentPage(), 1);

  // A page with its footballers: only within the pages, and with none it just turns.
  pages->StartTask(pages->SetPageData(3, {}));
  EXPECT_EQ(pages->CurrentPage(), 1) << "there is no fourth page";
  pages->StartTask(pages->SetPageData(0, {}));
  EXPECT_EQ(pages->CurrentPage(), 0);

  const Ref<PageManager> fixed = Node::Create("Fixed")->Add<PageManager>();
  fixed->Init(false, 50, nullptr, 0);
  fixed->ChangeTotal(500);
  EXPECT_EQ(fixed->MaxPage(), 0) << "a page size of 0 keeps one page";
}

TEST_F(SquadListsTest, AStagedPageFillShowsOnePanelAFrameInOrderAndKeepsTheRestAsData) {
  // The grid's pool is 3 panels while the test's page holds 5 footballers, so the fill has to cope
  // with more data than panels.
  const Ref<Node> root = platform::BuildTemplate(R"(<canvas>
      <footballer-card id="StockCard" stock="true" active="false">
        <StockPanel ePanelCategory="ScrollList" eInfo="./Panel" eFaceImage="./Panel/Face/Picture"/>
      </footballer-card>
      <player-grid id="Grid" anchor="top-left" size="800 500" columns="2" cell-height="216" pool="3"/>
      <node name="Pages">
        <PageManager ePanelManager="."/>
        <StockyardPanelManager ePlayerPanel="#StockCard" eScroll="#Grid"/>
      </node>
    </canvas>)",
                                                 "staged.xml")
                             ->Clone();
  const Ref<PageManager> pages = root->FindDeep("Pages")->Get<PageManager>();
  const Ref<ScrollPlayerGridViewControl> grid = root->FindDeep("Grid")->Get<ScrollPlayerGridViewControl>();
  // 12 footballers at 5 a page give pages 0 to 2, which makes page 1, filled below, a valid one.
  pages->Init(false, 12, nullptr, 5);
  std::vector<Ref<Player>> page;
  for (int id = 1; id <= 5; ++id) page.push_back(Panel(id)->mPlayer);

  pages->StartTask(pages->SetPageData(1, page));
  EXPECT_EQ(pages->CurrentPage(), 1);
  const auto pool = grid->FullList();
  ASSERT_EQ(pool.size(), 3u) << "the pool's size of panels, the rest as data";
  EXPECT_EQ(grid->mLength(), 5);
  const auto shown = [&pool] {
    return std::ranges::count_if(pool, [](const auto& panel) { return panel->node()->active(); });
  };
  // The first panel is already active when StartTask returns; each later frame adds one more until
  // the pool of 3 is used up.
  EXPECT_EQ(shown(), 1);
  Step(1);
  EXPECT_EQ(shown(), 2);
  Step(1);
  EXPECT_EQ(shown(), 3);
  // Panel i must show footballer i of the page, so the staging may delay panels but not reorder
  // them.
  for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->mPlayer, page[i]) << i;
}

TEST_F(SquadListsTest, TheReserveIconTakesDropsWhileTheSquadHasRoomAndSaysSo) {
  const Ref<Node> root = platform::BuildTemplate(R"(<canvas>
      <strip name="Reserve">
        <ReservePanel eLabel="#Caption" eArrowObject="#Arrow" m_img="#Icon" eOffSprite="icon:user-times"/>
        <icon id="Icon" icon="users"/>
        <text id="Caption" style="small one-line"/>
        <icon id="Arrow" icon="arrow-circle-left"/>
      </strip>
    </canvas>)",
                                                 "reserve.xml")
                             ->Clone();
  const Ref<ReservePanel> icon = root->FindDeep("Reserve")->Get<ReservePanel>();
  const Ref<platform::Text> caption = root->FindDeep("Caption")->Get<platform::Text>();
  const Ref<platform::Image> picture = root->FindDeep("Icon")->Get<platform::Image>();
  // The sprite from the template is the open look; it is remembered here because the full state
  // swaps it and the end of the test expects it back.
  const auto open = picture->sprite;
  ASSERT_TRUE(open);
  auto user = std::make_shared<UserData>();
  user->level = 1;
  GameStateManager::mUserData.mValue(user);
  // Capacity comes from the club level table for the user's level, so the user has to be published
  // before the icon is initialised.
  const int capacity = ClubLevelDataManager::Get(1)->footballer_cnt_max;
  ASSERT_GT(capacity, 1);
  OwnedFootballerMap full;
  // Stops one short of capacity, so exactly one place is free; the entry added later under the id
  // equal to capacity takes it.
  for (int id = 1; id < capacity; ++id)
    full[id] = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, 53);
  GameStateManager::mOwnedFootballerData.mValue(full);

  icon->Init();
  EXPECT_TRUE(icon->mActionEnable());
  EXPECT_TRUE(root->FindDeep("Arrow")->active());
  EXPECT_EQ(caption->text(), "Drop one here");
  EXPECT_EQ(picture->sprite, open);

  full[capacity] = std::make_shared<OwnedFootballerData>(capacity, 1, OwnedFootballerType::Pc, 53);
  GameStateManager::mOwnedFootballerData.mValue(full);
  // The new squad is published first and the icon is then told to refresh, so it counts the
  // footballers that are there now.
  icon->ChangePanel();
  EXPECT_FALSE(icon->mActionEnable());
  EXPECT_FALSE(root->FindDeep("Arrow")->active());
  EXPECT_EQ(caption->text(), "The squad is full");
  ASSERT_TRUE(picture->sprite);
  EXPECT_EQ(picture->sprite->name, "icon:user-times");

  full.erase(capacity);
  GameStateManager::mOwnedFootballerData.mValue(full);
  icon->ChangePanel();
  EXPECT_EQ(picture->sprite, open) << "room again brings the open look back";
}

TEST_F(SquadListsTest, ADragForgetsItsPanelAtItsEndSoTheNextDropMovesTheNextFootballer) {
  const Ref<DragStockPanel> drag = Node::Create("DragLayer")->Add<DragStockPanel>();
  // Only the player is taken from the fixture's panel; the drag itself needs a StockPanel, which
  // is created here.
  const auto card = [this](int64_t id) {
    const Ref<StockPanel> panel = Node::Create("Card")->Add<StockPanel>();
    panel->mPlayer = Panel(id)->mPlayer;
    return panel;
  };
  const Ref<StockPanel> first = card(1), second = card(2);
  drag->SetDragPanel(first);
  EXPECT_EQ(drag->mDragPanel(), first);
  drag->EndDrag(true);
  // The ended drag must leave no valid panel behind, or the next drop could still act on the first
  // footballer.
  EXPECT_FALSE(drag->IsSetValidDragPanel());
  drag->SetDragPanel(second);
  EXPECT_EQ(drag->mDragPanel(), second);
}

TEST_F(SquadListsTest, OnlyAFootballerWhoHasMovedShrinksIntoTheReserveIcon) {
  const Ref<Node> screen = Node::Create("Stockyard");
  const Ref<PageManager> pages = screen->Add<PageManager>();
  const Ref<Stockyard> stockyard = screen->Add<Stockyard>();
  stockyard->ePageManager = pages;
  pages->ePanelManager = screen->Add<StockyardPanelManager>();
  // The page size comes from the stockyard, so the pager and the requests divide the footballers
  // into the same pages.
  pages->Init(false, 10, nullptr, stockyard->PageSize());
  const Ref<Node> strip = Node::Create("Strip", screen);
  const Ref<ReservePanel> icon = Node::Create("Reserve", strip)->Add<ReservePanel>();
  icon->eStockyard = stockyard;
  auto user = std::make_shared<UserData>();
  user->level = 1;
  GameStateManager::mUserData.mValue(user);
  const Ref<StockPanel> card = Node::Create("Card", screen)->Add<StockPanel>();
  card->mPlayer = Panel(1)->mPlayer;
  icon->Init();
  std::vector<bool> undone;
  icon->SetAfterAction([&undone](bool reset) { undone.push_back(reset); });
  // Counted once the strip is set up, so any later difference is the shrinking copy, which is
  // added beside the icon.
  const int before = strip->ChildCount();

  PreparedReplies replies;
  // The first attempt is answered with a refusal, so the card must stay and the after-action
  // callback gets true, meaning the move is undone.
  replies.AddStatus(Network::StatusCode::TOO_MANY_USER_FOOTBALLERS);
  icon->IconAction(card, nullptr);
  WaitForTransport();
  Step(2);
  EXPECT_EQ(strip->ChildCount(), before) << "a refused move shows no erase";
  // Two bodies are queued for the second attempt: a stock page, then the squad with its teams.
  replies.Add(R"({"user_footballer_stocks": [], "total_count": 0, "filter_count": 0})");
  replies.Add(R"({"user_footballers": [], "user_teams": []})");
  icon->IconAction(card, nullptr);
  WaitForTransport();
  // A single step, because the copy is temporary and has to be counted while it is still in the
  // strip.
  Step(1);
  EXPECT_EQ(strip->ChildCount(), before + 1) << "the copy that shrinks away";
  EXPECT_EQ(undone, (std::vector<bool>{true, false}));
}

TEST_F(SquadListsTest, APageThatCameBackEmptyPastTheEndFetchesTheLastPageThatMatches) {
  const Ref<Node> screen = Node::Create("Stockyard");
  const Ref<PageManager> pages = screen->Add<PageManager>();
  const Ref<Stockyard> stockyard = screen->Add<Stockyard>();
  stockyard->ePageManager = pages;
  const int size = stockyard->PageSize();
  ASSERT_GT(size, 0);
  // Three full pages make page 2 the last one, so the pager can stand there before the sale
  // shrinks the list.
  pages->Init(false, 3 * size, nullptr, size);
  pages->CurrentPage(2);
  // A sale under a filter: the page asked for is past the end of what still matches.
  PreparedReplies replies;
  // size + 1 matches need two pages, so the last page is 1. The pager has to follow filter_count
  // here, not the total_count of 90.
  const std::string reply =
      R"({"user_footballer_stocks": [], "total_count": 90, "filter_count": )" + std::to_string(size + 1) + "}";
  // Queued twice because two requests are expected: one for the page asked for, at offset 2 *
  // size, and one for the last page that still matches, at offset size.
  replies.Add(reply);
  replies.Add(reply);
  stockyard->GetPlayerList(2);
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(replies.sent[0].body["offset"].AsInt(), 2 * size);
  EXPECT_EQ(replies.sent[1].body["offset"].AsInt(), size);
  EXPECT_EQ(pages->CurrentPage(), 1);
}

}  // namespace

namespace {

TEST_F(SquadListsTest, TheFlagPulseStartsOnceAndStopsAtNothing) {
  const Ref<PanelEffectManage> clock = Node::Create("Effects")->Add<PanelEffectManage>();
  EXPECT_EQ(PanelEffectManage::Current(), clock);
  EXPECT_EQ(clock->mFriendEffFrame(), 0) << "no animator, no time";
  EXPECT_FALSE(clock->GetPositionFrame(5));
  clock->StartNationalityFlagEffect();
  // A few frames are enough for the alpha to leave 0, which gives the second start a value it
  // would visibly reset.
  Step(4);
  const float rising = clock->mNationalityFlagAlphaColor;
  EXPECT_GT(rising, 0);
  clock->StartNationalityFlagEffect();
  EXPECT_EQ(clock->mNationalityFlagAlphaColor, rising) << "a second start does not restart the pulse";
  StepSeconds(PanelEffectManage::FLAG_PULSE_SECONDS);
  EXPECT_LT(clock->mNationalityFlagAlphaColor, 1) << "it comes back down";
  // Stopping has to bring the alpha back to 0 from wherever the pulse stands, not freeze it there.
  clock->StopNationalityFlagEffect();
  Step(2);
  EXPECT_EQ(clock->mNationalityFlagAlphaColor, 0);
}

}  // namespace
