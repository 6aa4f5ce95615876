/*
 * Scrolls lists built from markup and checks that the few panels they keep show the right entries
 * in the right places. The entries are plain numbers, so a misplaced panel shows at once. A test
 * fills a list through the fixture, moves the content directly or by simulated input, steps the
 * driver so that layout and recycling can run, and then compares panels with entries. The grid
 * checks read the shared grid member, which has to be set first.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/ui_test.h"
#include "ui/controls/dynamic_scroll_list.h"
#include "ui/controls/scroll_contents_grid_view_control.h"
#include "ui/controls/scroll_grid_view_control.h"
#include "ui/controls/scroll_view_control.h"
#include "ui/controls/whole_cell_row.h"

namespace {

// Nothing is drawn; the tests read Content straight from the cell.
class NumberCell : public platform::Component, public IContentPanel<int> {
 public:
  void UpdateView() override {}
};

class NumberGrid : public ScrollContentsGridViewControl<int, NumberCell> {
  // Compares the numbers, not the pointers, so Delete can be given a fresh copy of an entry and
  // still find it.
  bool ConetntEqual(const ContentPtr& a, const ContentPtr& b) const override { return *a == *b; }
};

class NumberLine : public DynamicScrollItemController {
  // Contents of one entry or none are declined, which sends the list to the start number given
  // below.
  bool GetItemContent(const Contents& contents) override { return contents.size() > 1; }
  // The tag records which number an item was last given, and Shown reads it back.
  void OnUpdateItem(int item_no, const Ref<Node>& item) override { item->tag = std::to_string(item_no); }
  int GetStartItemNoForUncreatedList() override { return 3; }
};

REGISTER_COMPONENT(NumberGrid);
REGISTER_COMPONENT(NumberLine);

class Lists : public UiTest {
 protected:
  Ref<Node> Content() const { return Named("Content"); }
  // Sets the position outright, without a drag, so one frame can jump over many rows.
  void ScrollTo(float y) {
    Content()->SetAnchoredPosition({0, y});
    driver.Step();
  }

  // Four columns, 150 from row to row, and a pool of 20.
  void FillGrid(int count) {
    // Twenty panels are five rows, just enough for the 500 high view: scrolled to 140, it still
    // touches row 0, which ends at 150, and already reaches row 4, which begins at 610.
    Show(R"(<scroll-grid size="600 500" columns="4" cell-height="140" gap="10" padding="10" movement="clamped">
              <NumberGrid eContentPanel="./Viewport/Content" eScrollBar="./Bar" eLimitCount="20"/></scroll-grid>)");
    grid = Get<NumberGrid>("Scroll");
    // A cell is handed over for every number, even beyond the limit of 20; the grid keeps the
    // entry but no further panel.
    for (int number = 0; number < count; ++number) {
      const Ref<NumberCell> cell = Node::Create("Cell")->Add<NumberCell>();
      cell->Content = std::make_shared<int>(number);
      grid->AddPanel(cell);
    }
    driver.Step();
  }

  // Every entry that reaches into the view must be on a panel, in its own place.
  void ExpectNoGaps() {
    const float top = Content()->anchored_position().y;
    for (int index = 0; index < grid->Count(); ++index) {
      // The division drops the remainder, so entries 4 to 7 share row 1 at 10 + 150 = 160.
      const float y = 10 + 150 * static_cast<float>(index / 4);
      if (y + 140 <= top || y >= top + 500) continue;
      // Panels count from the start of the pool and entries from the start of the list: with
      // FirstIndex at 32, entry 34 is on panel 2.
      const Ref<NumberCell> cell = grid->GetPanel(index - grid->FirstIndex());
      ASSERT_TRUE(cell) << index << " at " << top;
      // This compares pointers, so the panel must hold the list's own entry and not an equal
      // number. A failed ASSERT leaves this helper, not the test that called it.
      ASSERT_EQ(cell->Content, grid->Get(index));
      ASSERT_EQ(cell->node()->OffsetMax().y, -y) << index;
      ASSERT_EQ(cell->node()->SiblingIndex(), index - grid->FirstIndex());
    }
  }

  // The settings are spliced into the tag as further attributes. Items are 100 long in a view of
  // 350.
  Ref<DynamicScrollList> ShowLine(const std::string& settings, int count, int start) {
    Show(R"(<line-list size="350 350"><line-content item="./Item" )" + settings +
         R"(><NumberLine/><node name="Item" size="100 100"/></line-content></line-list>)");
    const Ref<DynamicScrollList> list = Get<DynamicScrollList>("Content");
    list->Create(DynamicScrollItemController::Contents(count), start);
    return list;
  }

  // One character stands for each pooled item, in pool order, with "-" for an inactive one. This
  // stays readable because the item numbers here have one digit.
  std::string Shown() const {
    std::string shown;
    for (const Ref<Node>& item : Get<DynamicScrollList>("Content")->ScrollItemList())
      shown += item->active() ? item->tag : "-";
    return shown;
  }

  Ref<NumberGrid> grid;
};

TEST_F(Lists, ARecyclingGridShowsNoGapsAtAnyPaceInEitherDirection) {
  FillGrid(50);
  EXPECT_EQ(Content()->ChildCount(), 20);
  // Fifty entries make 13 rows: 10 + 13 * 140 + 12 * 10 + 10 = 1960.
  EXPECT_EQ(Content()->size().y, 1960) << "no spacing after the last row";
  // The paces are less than a row, a little more than three rows, and the whole way in one frame.
  for (const float pace : {37.f, 490.f, 1470.f}) {
    for (float y = 0; y <= 1470; y += pace) ScrollTo(y), ExpectNoGaps();
    for (float y = 1470; y >= 0; y -= pace) ScrollTo(y), ExpectNoGaps();
  }
  ScrollTo(1470);
  // The pool's five rows are now rows 8 to 12. The rows above are stood in for by padding, 10 + 8
  // * 150 = 1210, so the content keeps its height. Entries 32 to 49 fill 18 panels, which leaves
  // panel 18 empty.
  EXPECT_EQ(grid->FirstIndex(), 32);
  EXPECT_EQ(grid->mLayout()->padding.top, 1210);
  EXPECT_EQ(grid->mLayout()->padding.bottom, 10);
  EXPECT_FALSE(grid->GetPanel(18)->Content);

  grid->Add(std::make_shared<int>(50));
  ExpectNoGaps();
  grid->Reset();
  driver.Step();
  // Just the top and bottom padding of 10 remain.
  EXPECT_EQ(Content()->size().y, 20);
  EXPECT_EQ(Content()->ChildCount(), 0);
  EXPECT_FALSE(Named("Bar")->active());
}

TEST_F(Lists, DeletingBeforeInsideAndAfterThePoolKeepsItInLine) {
  FillGrid(50);
  ScrollTo(700);
  for (int round = 0; grid->Count() > 0; ++round) {
    // The rounds take in turn the first entry, one inside the pool and the last. The minimum below
    // keeps the index valid as the list shrinks: with one entry left, FirstIndex() + 1 is already
    // past the end.
    const int places[] = {0, grid->FirstIndex() + 1, grid->Count() - 1};
    grid->Delete(std::make_shared<int>(*grid->Get(std::min(places[round % 3], grid->Count() - 1))));
    driver.Step(2);
    ASSERT_EQ(grid->Count(), 49 - round);
    ASSERT_EQ(Content()->ChildCount(), std::min(grid->Count(), 20));
    ExpectNoGaps();
  }
}

TEST_F(Lists, ANewPanelRefillsThePoolAfterAForcedDeletion) {
  FillGrid(50);
  for (const float y : {0.f, 700.f, 1470.f}) {
    ScrollTo(y);
    grid->DeletePanel(grid->GetPanel(5), true);
    const Ref<NumberCell> cell = Node::Create("Cell")->Add<NumberCell>();
    cell->Content = std::make_shared<int>(99);
    grid->AddPanel(cell);
    driver.Step(2);
    EXPECT_TRUE(grid->IsPanelLimitOver());
    EXPECT_EQ(grid->GetPanel(19)->Content, grid->Get(grid->FirstIndex() + 19));
    ExpectNoGaps();
  }
}

TEST_F(Lists, SortingTakesOnlyAListOfTheSameLengthAndReturnsToTheStart) {
  FillGrid(50);
  ScrollTo(700);
  std::vector<std::shared_ptr<int>> reversed;
  // Stops before index 0, so the list has 49 entries and is refused.
  for (int index = 49; index > 0; --index) reversed.push_back(grid->Get(index));
  grid->SetSortList(reversed);
  EXPECT_EQ(*grid->Get(0), 0);
  // The refused list changed nothing, so Get(0) is still the missing entry and completes the
  // fifty.
  reversed.push_back(grid->Get(0));
  grid->SetSortList(reversed);
  driver.Step();
  EXPECT_EQ(*grid->GetPanel(0)->Content, 49);
  ExpectNoGaps();
}

TEST_F(Lists, APlainGridGrowsByRowsAndCountsOnlyFullOnesForItsBar) {
  Show(
      R"(<node name="Item" active="false"/><item-grid size="300 150" columns="3" cell-height="100" gap="10" padding="5"/>)");
  const auto list = Get<ScrollGridViewControl>("Scroll");
  // The second round shows that Reset drops the old items: ten of them would make four rows, not
  // two.
  for (int round = 0; round < 2; ++round) {
    list->Reset();
    for (int i = 0; i < 5; ++i) list->AddObjectPrefab(Named("Item"));
    driver.Step(2);
    // A gap is counted after the last row too: 5 + 2 * 110 + 5 = 230.
    EXPECT_EQ(Content()->size().y, 230);
    EXPECT_FALSE(Named("Bar")->active());
  }
  // Nine lies beyond the five items, so the list stops at its end, 230 - 150 = 80.
  list->SetInitPosition(9);
  EXPECT_EQ(Content()->anchored_position().y, 80);
  // The sixth item completes the second row, and now the bar shows.
  list->AddObjectPrefab(Named("Item"));
  driver.Step(2);
  EXPECT_TRUE(Named("Bar")->active());
}

TEST_F(Lists, ALineRecyclesOpensAtItsStartAndClosesUp) {
  const auto list = ShowLine("", 10, 0);
  EXPECT_EQ(Content()->size().y, 1000);
  ScrollTo(201);
  // At 201 items 0 and 1 are out of view, yet the pool starts at 1: one item is kept ready above.
  EXPECT_EQ(Shown(), "123456");
  EXPECT_EQ(list->ScrollItemList().back()->anchored_position().y, -600);

  list->Create(DynamicScrollItemController::Contents(10), 7);
  EXPECT_EQ(Content()->anchored_position().y, 600);
  // The pool has six items but the list ends at 9, so the last is inactive.
  EXPECT_EQ(Shown(), "56789-");

  list->Create(DynamicScrollItemController::Contents(1), 0);
  EXPECT_EQ(Shown(), "234567") << "declined contents go to the controller's start";
  // Item 3 starts at 300 and now ends at 550. Slide moves the items after it down, so the second
  // one after it goes from 500 to 650.
  list->ScrollItemList()[1]->SetHeight(250);
  list->Slide(list->ScrollItemList()[1]);
  EXPECT_EQ(list->ScrollItemList()[3]->anchored_position().y, -650);
}

TEST_F(Lists, ALineWrapsOrRunsOutAndASidewaysOneHonoursItsStart) {
  ShowLine(R"(eMoveType="infinite")", 8, 0);
  ScrollTo(-50);
  EXPECT_EQ(Shown(), "701234");
  ShowLine(R"(eMoveType="unlimited")", 8, 0);
  ScrollTo(650);
  // Without wrapping, the places after item 7 stay blank.
  EXPECT_EQ(Shown(), "567---");
  // Three items make a pool of three, so no item appears twice.
  ShowLine(R"(eMoveType="infinite")", 3, 0);
  for (const float y : {900.f, -900.f}) {
    ScrollTo(y);
    EXPECT_EQ(Shown(), "012");
  }
  ShowLine(R"(eDirection="horizontal" anchor="fill-left")", 10, 4);
  EXPECT_EQ(Content()->anchored_position().x, -400);
}

TEST_F(Lists, AHandLaidListPlacesItsItemsAndSettlesOnOne) {
  Show(R"(<node name="Item" size="80 100" active="false"/><scroll-area size="300 300">
          <ScrollViewControl Content="./Viewport/Content" ContentsPrefab="../Item" AddHeaderFooter="true"
                             ObjectSizeScroll="true"/></scroll-area>)");
  const auto list = Get<ScrollViewControl>("Scroll");
  EXPECT_EQ(list->GetItemObject(2)->local_position().y, -350);
  EXPECT_EQ(Content()->size().y, 1250);
  // The throw is set directly, and the wait gives the list time to slow down and settle. Item 2
  // lies at -350 and items are 100 high, so a scroll of 300 puts item 3, at 450, in the middle of
  // the 300 high view.
  Get<platform::ScrollView>("Scroll")->velocity.y = 640;
  driver.Wait(5);
  EXPECT_EQ(list->GetCenterItemNo(), 3);
  EXPECT_EQ(Content()->anchored_position().y, 300);
  list->DeleteObject(list->GetItemObject(1));
  EXPECT_EQ(list->GetItemObject(1)->local_position().y, -200);
  EXPECT_EQ(Content()->size().y, 1150);
}

// A sideways row on a pool of nine panels, fitted to whole cells as the item box's is (three of 224 with gaps of 16 in
// 720): moved by hand far along it, while its panels are handed on from one end to the other, it comes to rest on
// whole cells, each showing its own entry, and at its end too; filled afresh as it comes to rest, it stays at its
// start.
TEST_F(Lists, ASidewaysRecycledRowMovedByHandRestsOnWholeCellsToItsEnd) {
  Show(R"(<scroll-frame name="Row" size="720 320" horizontal="true" vertical="false">
            <NumberGrid eContentPanel="./Viewport/Content" eVertical="false" eLimitCount="9"/>
            <node name="Viewport" anchor="fill"><Mask/>
              <grid name="Content" anchor="left" size="232 320" rows="1" cell="216 304" gap="16 0" padding="8 8"
                    fit="none"><WholeCellRow/></grid></node></scroll-frame>)");
  grid = Get<NumberGrid>("Row");
  std::vector<std::shared_ptr<int>> numbers;
  for (int number = 0; number < 30; ++number) {
    numbers.push_back(std::make_shared<int>(number));
    // Once the nine panels exist, further numbers go in as entries alone, without a cell.
    if (grid->IsPanelLimitOver()) {
      grid->Add(numbers.back());
      continue;
    }
    const Ref<NumberCell> cell = Node::Create("Cell")->Add<NumberCell>();
    cell->Content = numbers.back();
    grid->AddPanel(cell);
  }
  driver.Step(2);
  // The content moves left as the row advances, so the sign is turned to give the length passed.
  const auto hidden = [&] { return -Content()->anchored_position().x; };
  // The row rests with a whole number of cells before the view, and the three in it wholly inside it.
  const auto expect_whole = [&](const std::string& after) {
    SCOPED_TRACE(after);
    // The remainder is signed and taken from the nearest multiple of 224 + 16 = 240, so a row
    // resting at 239.98 is off by -0.02 and not by 239.98.
    EXPECT_NEAR(std::remainder(hidden(), 240.0f), 0, 0.05) << hidden();
    const platform::Rect view = platform::ScreenRect(*Named("Row"));
    const int first = static_cast<int>(std::lround(hidden() / 240));
    for (int index = first; index < first + 3; ++index) {
      const Ref<NumberCell> cell = grid->GetPanel(index - grid->FirstIndex());
      ASSERT_TRUE(cell) << index;
      EXPECT_EQ(cell->Content, grid->Get(index));
      const platform::Rect shown = platform::ScreenRect(*cell->node());
      // The three cells begin at 8, 248 and 488; the last ends at 712, which leaves 8 of the 720.
      EXPECT_NEAR(shown.x - view.x, 8 + 240 * (index - first), 0.05) << index;
      EXPECT_NEAR(shown.width, 224, 0.05);
    }
  };
  float was = 0;
  for (int drag = 0; drag < 4; ++drag) {
    driver.DragBy(Target::Path("Row"), {-500, 0});
    driver.Wait(1);
    expect_whole("drag " + std::to_string(drag));
    // On whole cells, more than 300 means at least two cells of 240 for a drag of 500.
    EXPECT_GT(hidden(), was + 300);
    was = hidden();
  }
  EXPECT_GT(grid->FirstIndex(), 5) << "the pool has been handed on";
  driver.Swipe(Target::Path("Row"), {-300, 0});
  driver.Wait(3);
  expect_whole("flick");
  EXPECT_GT(hidden(), was);

  // The mouse is put over the row before the wheel turns.
  platform::Input::FeedMove(platform::Input::kMouse, platform::ScreenRect(*Named("Row")).center());
  for (int notch = 0; notch < 40; ++notch) {
    platform::Input::FeedWheel({0, -1});
    driver.Step();
  }
  // The last three of the 30 entries fill the view, so 27 cells lie before it.
  EXPECT_NEAR(hidden(), 27 * 240, 0.05) << "at its end";
  expect_whole("wheel to the end");

  // There is no wait after this drag, so the new order arrives before the row has been given time
  // to rest, and the settling must not carry it away from 0.
  driver.DragBy(Target::Path("Row"), {400, 0});
  std::ranges::reverse(numbers);
  grid->SetSortList(numbers);
  driver.Wait(1);
  EXPECT_EQ(hidden(), 0);
  expect_whole("filled afresh");
  EXPECT_EQ(*grid->GetPanel(0)->Content, 29);
}
}  // namespace
