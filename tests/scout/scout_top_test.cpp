/*
 * Builds small trees of nodes in memory, puts the scout screen's widgets on them, and checks the
 * texts, visibility, animation states and positions that result. The panel button tests step the
 * game by hand, while the list and card tests lay their trees out from markup and find the parts
 * by name. Most expected texts and records come from the sample tables, so these are loaded before
 * a card is filled. The list tests also feed drags and wheel turns, then step enough frames for
 * the list to come to rest before reading which lottery stands at the mark. Several tests fill the
 * same card more than once, so that anything left over from the previous filling shows up as a
 * failure.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <tuple>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scout/scout_pages.h"
#include "scout/scout_result_cards.h"
#include "scout/scout_scene.h"
#include "scout/scout_scroller.h"
#include "tests/support/game_test.h"
#include "tests/support/ui_test.h"
#include "tools/harness/content.h"

namespace {

using platform::Animator;
using platform::AnimatorController;
using platform::Node;

// A button that is told where the list's content is, as the lottery list tells its own.
template <class Base>
struct Probe : Base {
  // The base depends on the template parameter, so the member is reached through this; an
  // unqualified name would not be looked up in the base.
  void SetContent(const Ref<Node>& content) { this->m_scrollLayoutRect = content; }
};

// The lottery list's panel buttons light the one nearest the centre, measured sideways against the list's content.
class PanelButtonTest : public GameTest {
 protected:
  // The index of the lit button is read through the class and not through a button, so it outlives
  // a test's buttons. Without the reset, one test would start with the button that an earlier test
  // had lit.
  PanelButtonTest() {
    content_ = Node::Create("Content");
    content_->SetAnchoredPosition({0, 0});
    Scout::PanelButton::ResetTracking();
  }

  // A button whose layout rectangle stands at x; it runs its steps from the moment it is made.
  template <class Button>
  Ref<Probe<Button>> Make(int index, float x, bool with_content = true) {
    // The button is a child of the content, so moving the content carries it along and its offset
    // from the centre is the sum of both positions.
    const Ref<Node> node = Node::Create("Button", content_);
    node->SetAnchoredPosition({x, 0});
    const auto button = node->Add<Probe<Button>>();
    button->eEffectAnimator = node->Add<Animator>();
    // The controller needs the three states that the tests read back by name. Idle is the default,
    // so a button that nobody has lit or dimmed reports Idle.
    button->eEffectAnimator->SetController(AnimatorController::Parse(
        R"(<animator default="Idle"><state name="Idle" trigger="IDLE"/><state name="In" trigger="IN"/>
           <state name="Out" trigger="OUT"/></animator>)",
        "highlight.anim"));
    button->Init();
    // The index is given after Init, so the value that the test asks for is the one that stays.
    button->m_Index = index;
    if (with_content) button->SetContent(content_);
    return button;
  }

  static std::string State(const Ref<Scout::PanelButton>& button) { return button->eEffectAnimator->StateName(); }

  Ref<Node> content_;
};

TEST_F(PanelButtonTest, TheHistoryButtonLightsAloneAndGivesWayOnlyToANearerButton) {
  const auto history = Make<Scout::HistoryButton>(Scout::PanelButton::INDEX_HISTORIES, 0);
  Step(2);
  EXPECT_EQ(Scout::PanelButton::CurrentIndex(), Scout::PanelButton::INDEX_HISTORIES);
  EXPECT_EQ(State(history), "In");

  // As near as the history button: the first candidate of a frame stays, so nothing changes.
  const auto level = Make<Scout::TopButton>(0, 0);
  // Both buttons now stand at 0, a tie. The later button must be strictly nearer to take over, so
  // the history button keeps the light.
  Step(2);
  EXPECT_EQ(Scout::PanelButton::CurrentIndex(), Scout::PanelButton::INDEX_HISTORIES);

  // The content slides so that the lottery stands nearer the centre than the history button.
  history->node()->SetAnchoredPosition({300, 0});
  // With the content at 260 the history button stands at 300 + 260 = 560 and the lottery at -280 +
  // 260 = -20, so the lottery wins by 20 against 560. Were the content's offset taken away instead
  // of added, the distances would be 40 and 540 and the history button would stay lit.
  level->node()->SetAnchoredPosition({-280, 0});
  content_->SetAnchoredPosition({260, 0});
  Step(2);
  EXPECT_EQ(Scout::PanelButton::CurrentIndex(), 0);
  EXPECT_EQ(State(history), "Out");
  // The tracked index moves to the lottery, but its own animator is not triggered. The history
  // button differs in this: it plays both its In and its Out by itself.
  EXPECT_EQ(State(level), "Idle") << "the list lights its own rows";
}

TEST_F(PanelButtonTest, WithoutTheListsContentNothingIsPromotedAndLockRestoresWhatWasThere) {
  const auto history = Make<Scout::HistoryButton>(Scout::PanelButton::INDEX_HISTORIES, 0, false);
  Step(3);
  // The button stands exactly at the centre, so its position would win at once; what holds it back
  // is the missing content to measure against.
  EXPECT_EQ(Scout::PanelButton::CurrentIndex(), Scout::PanelButton::INDEX_NOTHING);
  EXPECT_EQ(State(history), "Idle");

  const Ref<Node> mark = Node::Create("Locked", history->node());
  history->eLockImage = mark;
  mark->SetActive(false);
  // The argument says whether the button is enabled, not whether to lock it: true leaves the mark
  // hidden and false shows it.
  history->Lock(true);
  EXPECT_FALSE(mark->active()) << "enabled: nothing to lock";
  history->Lock(false);
  EXPECT_TRUE(mark->active());
  history->Unlock();
  EXPECT_FALSE(mark->active());

  // A lottery's badges go while it is locked, and come back as they were.
  const auto lottery = Make<Scout::TopButton>(0, 0, false);
  lottery->eObjectNotice = Node::Create("Notice", lottery->node());
  lottery->eObjectNumber = Node::Create("Number", lottery->node());
  lottery->eObjectDayFree = Node::Create("Free", lottery->node());
  lottery->setEnableNoticeBadge();
  // One badge is switched on and one off before the lock, so that the unlock has two different
  // states to restore. An unlock that simply showed every badge would fail on the day-free one.
  lottery->setDisableDayFreeBadge();
  lottery->Lock(false);
  EXPECT_FALSE(lottery->eObjectNotice->active());
  EXPECT_FALSE(lottery->eObjectNumber->active()) << "no count on a locked lottery";
  lottery->Unlock();
  EXPECT_TRUE(lottery->eObjectNotice->active());
  EXPECT_TRUE(lottery->eObjectNumber->active());
  EXPECT_FALSE(lottery->eObjectDayFree->active());
}

// The history button's set-up names it and explains it; it measures itself only when it has a picture.
TEST_F(PanelButtonTest, TheHistoryButtonIsSetUpByItsPictureAndReturnsItsWidth) {
  harness::LoadSampleTables();
  const auto history = Make<Scout::HistoryButton>(Scout::PanelButton::INDEX_HISTORIES, 0);
  history->eTextScoutTitle = Node::Create("Title", history->node())->Add<platform::Text>();
  history->eTextExplanation = Node::Create("Explanation", history->node())->Add<platform::Text>();
  history->eThemeImage = Node::Create("Picture", history->node())->Add<platform::RawImage>();
  history->eLayoutRect = Node::Create("Rect", history->node());
  history->eLayoutRect->SetSizeDelta({220, 56});
  // A wrong index is planted here so that the check below proves that Init puts the history index
  // back.
  history->m_Index = 5;
  // Without a picture the width returned is 0, yet the index and both texts are still set.
  EXPECT_EQ(history->Init(nullptr), 0);
  EXPECT_EQ(history->m_Index, Scout::PanelButton::INDEX_HISTORIES);
  EXPECT_EQ(history->eTextScoutTitle->text(), TextDataManager::Change("MSG_GACHAMENU_T_BADGE08"));
  EXPECT_EQ(history->eTextExplanation->text(), TextDataManager::Change("MSG_GACHAHISTORY_T_INFO"));
  const auto picture = std::make_shared<platform::Texture>(4, 4);
  // The 220 is the width of the layout rectangle sized above, not that of the picture, which is 4
  // by 4.
  EXPECT_EQ(history->Init(picture), 220);
  EXPECT_EQ(history->eThemeImage->texture, picture);
  history->clear();
  EXPECT_EQ(history->eTextExplanation->text(), "");
}

// The count badge reads the bare count, or for a step-up lottery its own text whatever the count.
TEST_F(PanelButtonTest, TheCountBadgeReadsTheCountOrThatAStepCanBeDrawn) {
  harness::LoadSampleTables();
  const auto lottery = Make<Scout::TopButton>(0, 0, false);
  lottery->eObjectNumber = Node::Create("Number", lottery->node());
  lottery->eTextNumber = lottery->eObjectNumber->Add<platform::Text>();
  // Each row is a schedule id, a count and whether the badge should show. The same schedule comes
  // with 3, 42 and 0, so a text that followed the count where it should not, or a badge that
  // ignored it, would be noticed.
  for (const auto& [schedule, count, shown] :
       {std::tuple{10, 3, true}, {12, 3, true}, {12, 42, true}, {12, 0, false}}) {
    Scout::ScoutContentHolder content;
    content.m_ScheduleData = GachaSchedulesDataManager::Get(schedule);
    content.m_StepData = GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule, 1);
    content.m_Count = count;
    lottery->UpdateView(content);
    const std::string& text = lottery->eTextNumber->text();
    // The expected text is chosen from the schedule's own step number, so the check follows the
    // table and no schedule id is tied to a kind of lottery here.
    if (content.m_ScheduleData->step_num > GachaStepsData::PLANE_STEP) {
      EXPECT_EQ(text, "Step-up ready");
      EXPECT_EQ(text.find(std::to_string(count)), std::string::npos) << "the count reads as steps: " << text;
    } else {
      EXPECT_EQ(text, std::to_string(count));
    }
    // A count of 0 hides the badge, but its text is written all the same, as the checks above read
    // it before visibility is considered.
    EXPECT_EQ(lottery->eObjectNumber->active(), shown) << schedule << " at " << count;
  }
}

// The vertical list: rows go by their places in the list, whatever their lotteries' indexes.
class ScoutScrollerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The numbers here carry the expected positions below: rows are 100 high and the mark is 150
    // below the top of the list. The arrows stand outside the list, so they are handed to the
    // scroller separately.
    Show(R"(<node size="500 400"><line-list anchor="fill" bar="false" content="./Viewport/Content">
      <line-content item="./Row" eMoveType="UNLIMITED" eScrollItemCount="6">
        <Scout.ScoutScrollItemController/>
        <ScoutScroller e_ItemBase="./Row" e_CenterTransform="../Centre" e_ScrollList="."/>
        <node name="Row" anchor="fill-top" height="100"><node name="Button" anchor="fill"><Scout.TopButton/></node></node>
      </line-content>
      <node name="Centre" anchor="top" pos="0 -150" size="0 0"/>
    </line-list></node>
    <node name="Up"/><node name="Down"/>)");
    scroller = Get<ScoutScroller>("Content");
    scroller->SetArrow(Named("Up"), Named("Down"));
  }

  // Lotteries 0, 2, 3 and 5 have rows; 1 and 4 lack their master rows.
  void Fill() {
    // All four rows share one blank schedule and one blank step; they differ in their index alone,
    // which is what the tests read back.
    const auto schedule = std::make_shared<GachaSchedulesData>();
    const auto step = std::make_shared<GachaStepsData>();
    DynamicScrollItemController::Contents contents;
    for (const int index : {0, 2, 3, 5})
      contents.emplace_back(
          Scout::ScoutContentHolder{.m_Index = index, .m_ScheduleData = schedule, .m_StepData = step});
    Get<DynamicScrollList>("Content")->Create(contents);
    // The bounds take the number of rows, 4. Counting up to the highest index, 5, would let the
    // content run on past the last row.
    scroller->UpdateBounds(4);
  }

  // Steps one frame first, because the scroller holds the content in bounds and picks its nearest
  // row as frames run. The result is the lottery's index, not the row's place, and -99 stands for
  // no row, an index that Fill gives to none.
  int Centred() {
    driver.Step(1);
    const Ref<Node> close = scroller->GetCloseChild();
    return close ? close->GetInChildren<Scout::TopButton>()->m_Index : -99;
  }

  Ref<ScoutScroller> scroller;
};

TEST_F(ScoutScrollerTest, ARowComesToTheCentreByItsPlaceAndTheContentStaysBetweenTheFirstAndTheLast) {
  harness::LoadSampleTables();
  EXPECT_FALSE(scroller->GetCloseChild()) << "no rows";
  // The content here holds a plain int instead of a lottery's holder, and the controller answers
  // with no row for it.
  EXPECT_FALSE(Get<Scout::ScoutScrollItemController>("Content")->GetItemContent({std::any(3)}));
  Fill();
  // The middle of the row at place i lies 100 * i + 50 below the content's top, so it meets the
  // mark when the content is at 100 * i - 100: -100 for the first row and 200 for the last, at
  // place 3.
  EXPECT_FLOAT_EQ(scroller->MinY(), -100) << "the first row's middle stands at the mark, 150 below the top";
  EXPECT_FLOAT_EQ(scroller->MaxY(), 200);

  // ScrollTo takes a place. Place 2 holds lottery 3; were the 2 read as a lottery's index, lottery
  // 2 would come to the mark instead.
  scroller->ScrollTo(2, false);
  EXPECT_EQ(Centred(), 3) << "the third row shows lottery 3";
  EXPECT_TRUE(Named("Up")->active());
  EXPECT_TRUE(Named("Down")->active());

  scroller->ScrollTo(3, true);
  EXPECT_TRUE(scroller->IsAnimation());
  driver.Step(60);
  EXPECT_FALSE(scroller->IsAnimation()) << "it snaps once it is near";
  // The position is the exact resting value and not merely close to it, which is why the animation
  // has to end in a snap.
  EXPECT_FLOAT_EQ(Named("Content")->anchored_position().y, 200);
  EXPECT_EQ(Centred(), 5);
  EXPECT_FALSE(Named("Down")->active()) << "nothing below the last";

  Named("Content")->SetAnchoredPosition({0, 5000});
  // Centred must run before the position is read, since the frame it steps is the one that pulls
  // the content back from 5000 to 200.
  EXPECT_EQ(Centred(), 5) << "pulled past the end, it is held at the last row";
  EXPECT_FLOAT_EQ(Named("Content")->anchored_position().y, 200);
  Named("Content")->SetAnchoredPosition({0, -5000});
  EXPECT_EQ(Centred(), 0);
  EXPECT_FALSE(Named("Up")->active());

  // A drag that stops between rows settles on the nearer one.
  driver.DragBy(Target::Path("Scroll"), {0, -170});
  driver.Step(90);
  // Resting positions are -100, 0, 100 and 200, so the remainder is 0 on a row and not between
  // two. The start, -100, would pass this check too, so the next line makes sure that the drag
  // moved the list.
  EXPECT_EQ(std::fmod(Named("Content")->anchored_position().y, 100.f), 0) << "on a row";
  EXPECT_GT(Named("Content")->anchored_position().y, -100) << "after the first";
}

// The row at the mark is the lottery the page shows beside the list: the wheel brings the rows there one a notch and
// rests on each, wherever over the list it is turned, and goes no further than the last.
TEST_F(ScoutScrollerTest, EachNotchOfTheWheelBringsTheNextRowToTheMark) {
  harness::LoadSampleTables();
  Fill();
  scroller->ScrollTo(0, false);
  const auto turn = [&](Vec2 at, float notches) {
    // The pointer is moved before the wheel is fed, so that the turn counts for whatever lies
    // under the new position. The frames that follow give the list time to settle on a row.
    platform::Input::FeedMove(platform::Input::kMouse, at);
    platform::Input::FeedWheel({0, notches});
    driver.Step(60);
    return Centred();
  };
  const platform::Rect list = platform::ScreenRect(*Named("Scroll"));
  // Both points are worked out once, before any turn, and stay fixed on the screen while the rows
  // move beneath them.
  const Vec2 row = platform::ScreenRect(*Named("Content")->Children().front()).center();
  // Below every row once the last stands at the mark.
  const bool top_is_min = std::abs(row.y - list.min().y) < std::abs(row.y - list.max().y);
  // With the last row at the mark, the rows end about 200 below the top, and this point is close
  // to the foot, where nothing but the list itself can receive the wheel.
  const Vec2 low = {list.center().x, top_is_min ? list.max().y - 20 : list.min().y + 20};
  // A negative notch goes down the list: from place 0 to place 1, which shows lottery 2.
  EXPECT_EQ(turn(row, -1), 2);
  EXPECT_FLOAT_EQ(Named("Content")->anchored_position().y, 0) << "on the second row";
  EXPECT_EQ(turn(row, -0.5f), 2) << "half a notch waits for the other half";
  EXPECT_EQ(turn(row, -0.5f), 3);
  EXPECT_EQ(turn(low, -1), 5) << "turned over the foot of the list";
  EXPECT_EQ(turn(low, -3), 5) << "held at the last";
  EXPECT_FLOAT_EQ(Named("Content")->anchored_position().y, 200);
  EXPECT_FALSE(Named("Down")->active());
  // The three notches turned past the end were dropped and not saved up, so two notches back lead
  // from place 3 to place 1, lottery 2.
  EXPECT_EQ(turn(low, 2), 2);
  EXPECT_FLOAT_EQ(Named("Content")->anchored_position().y, 0);
}

}  // namespace

namespace {

// The cards of the list of every result: what shows while a retry waits, and what an item never offers.
class ResultCardsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    harness::LoadSampleTables();
    Show(
        R"(<node name="Footballer"><Scout.ElevenFootballer eTextName="./Name" eTextPayee="./Payee" eButtonRelease="./Release"/>
              <text name="Name"/><text name="Payee"/><node name="Release"/></node>
            <node name="Item"><Scout.ElevenItem eTextName="./Name" eTextPayee="./Payee" eButtonRelease="./Release"/>
              <text name="Name"/><text name="Payee"/><node name="Release"/></node>)");
  }

  // Both cards name their parts alike, so a part is searched for under its own card and not in the
  // whole tree.
  Ref<Node> Part(const std::string& card, const std::string& part) const { return Named(card)->Find(part); }
};

TEST_F(ResultCardsTest, TheDestinationAndTheReleaseShowOnlyWhileTheDrawIsTheClubsAndNeverForAnItem) {
  // The destination is read from the constants, and the footballer is handed over as one that went
  // to the squad. The release flag is then the one argument that changes between the two fillings.
  const int squad = GameConstantDataManager::Get("ADD_FOOTBALLER_TO_USER_FOOTBALLER")->intValue;
  const auto footballer = Get<Scout::ElevenFootballer>("Footballer");
  const auto record = std::make_shared<OwnedFootballerData>(
      0, 0, OwnedFootballerType::Pc, PcFootballerDataManager::First([](const auto&) { return true; })->id);
  record->SetupMyTeam(1);
  for (const bool release : {true, false}) {
    SCOPED_TRACE(release);
    footballer->Init(record, 1, squad, release, 4);
    EXPECT_EQ(Part("Footballer", "Payee")->active(), release);
    EXPECT_EQ(Part("Footballer", "Release")->active(), release);
    EXPECT_FALSE(Part("Footballer", "Name")->Get<platform::Text>()->text().empty());
  }

  const auto item = Get<Scout::ElevenItem>("Item");
  // The release flag is passed as true on purpose: the button must stay hidden because this is an
  // item, not because the caller said so.
  item->Init(ItemDataManager::First([](const auto&) { return true; }), 3,
             GameConstantDataManager::Get("ADD_ITEM_TO_PRESENT_BOX1")->intValue, true, 2);
  EXPECT_FALSE(Part("Item", "Release")->active()) << "an item is not released from the list";
  EXPECT_NE(Part("Item", "Name")->Get<platform::Text>()->text().find("3"), std::string::npos);

  // The card still shows the footballer from the loop, so Init has to wipe the name when there is
  // no record; merely returning early would leave the old one.
  footballer->Init(nullptr, 1, squad, true, 6);
  EXPECT_TRUE(Part("Footballer", "Name")->Get<platform::Text>()->text().empty()) << "no record, an empty card";
}

}  // namespace

namespace {

// A history card's cost lines: the currency first, then the own ticket, then the ticket, each on the next free line.
class HistoryCostTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    harness::LoadSampleTables();
    Show(R"(<node name="Card"><Scout.HistoryItem eObjectCost="./L0 ./L1 ./L2" eTextCostName="./L0/N ./L1/N ./L2/N"
                eTextCostNum="./L0/C ./L1/C ./L2/C" eTextItem="./Item" eTextScoutName="./Lottery" eTextAt="./At"/>
              <text name="Item"/><text name="Lottery"/><text name="At"/>
              <node name="L0"><text name="N"/><text name="C"/></node><node name="L1"><text name="N"/><text name="C"/></node>
              <node name="L2"><text name="N"/><text name="C"/></node></node>)");
  }

  // A hidden line reads as a dash, so one string compares both the texts and the visibility of a
  // line. The name and the count are separate texts, joined here by a space.
  std::string Line(int i) const {
    const Ref<Node> line = Named("Card")->Find("L" + std::to_string(i));
    if (!line->active()) return "-";
    return line->Find("N")->Get<platform::Text>()->text() + " " + line->Find("C")->Get<platform::Text>()->text();
  }
  std::string Lines() const { return Line(0) + "|" + Line(1) + "|" + Line(2); }
};

TEST_F(HistoryCostTest, LinesFollowTheOrderOfPaymentAndTheRestAreHidden) {
  const int ticket = ItemDataManager::First([](const auto& item) { return item.name == "Scout Ticket"; })->id;
  const auto card = Get<Scout::HistoryItem>("Card");
  // The cost type is medals in every record, so a value of 0 is what means that no medals were
  // paid. The own ticket counts 1 and the other ticket 2, so the number tells which of the two a
  // line came from even though both are the same item.
  const auto record = [&](int cost_value, int own_ticket, int bought_ticket) {
    auto entry = std::make_shared<GachaHistory>();
    entry->cost_type = ScoutScene::CostTypeMedal();
    entry->cost_value = cost_value;
    entry->myticket1_item_id = own_ticket;
    entry->myticket1_value = own_ticket ? 1 : 0;
    entry->ticket1_item_id = bought_ticket;
    entry->ticket1_value = bought_ticket ? 2 : 0;
    entry->cnt = 3;
    entry->created = "2030-05-15 12:00:00";
    return entry;
  };
  const std::string medals = ScoutScene::GetCostItemData(ScoutScene::ItemCategoryMedal())->name;
  // In the second case the medals and the own ticket are missing, so the ticket moves up to the
  // first line and leaves no gap. The last two cases follow on the same card, so the lines shown
  // before must be hidden again.
  const struct {
    std::shared_ptr<GachaHistory> entry;
    std::string lines;
  } cases[] = {
      {record(300, ticket, 0), medals + " ×300|Scout Ticket ×1|-"},
      {record(0, 0, ticket), "Scout Ticket ×2|-|-"},
      {record(0, 0, 0), "-|-|-"},
      {nullptr, "-|-|-"},
  };
  for (const auto& [entry, lines] : cases) {
    SCOPED_TRACE(lines);
    card->Init(entry, nullptr, ItemDataManager::Get(ticket));
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Named("Lottery")->Get<platform::Text>()->text(), "???") << "a missing lottery is unknown";
  }
  // The card was last filled without a record, so the item's name is known from the table but the
  // count is not; the records above would have given 3.
  EXPECT_EQ(Named("Item")->Get<platform::Text>()->text(), "Scout Ticket ×???") << "no record, no count";
  card->SetActive(false);
  EXPECT_EQ(Named("At")->Get<platform::Text>()->text(), "");
}

}  // namespace

namespace {

// The status beside a pick-up: a footballer's name and his skill lines, or the item alone on the first line.
class DetailStatusTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    harness::LoadSampleTables();
    Show(
        R"(<node name="Status"><Scout.ScoutDetailStatus ePlayerInfo="./Player" eTextName="./Player/Name" eTextSkillTitle="./Title"
                eTextSkill="./S1 ./S2 ./S3" eTextSetPlaySkill="./SetPlay" eTextPassiveSkill="./Passive"/>
              <node name="Player"><text name="Name"/></node><text name="Title"/><text name="S1"/><text name="S2"/>
              <text name="S3"/><text name="SetPlay"/><text name="Passive"/></node>)");
  }

  // Gives a dash for a hidden line, which keeps it apart from a line that is shown but empty.
  std::string Line(const std::string& name) const {
    const Ref<Node> line = Named(name);
    return line->active() ? line->Get<platform::Text>()->text() : "-";
  }
};

TEST_F(DetailStatusTest, AFootballerShowsHisSkillsAndAnItemOnlyItsName) {
  const auto status = Get<Scout::ScoutDetailStatus>("Status");
  // The row is picked for having a first skill, so the first line is certain to have a name to
  // show.
  const auto skilled = PcFootballerDataManager::First([](const auto& row) { return row.skill_id1 > 0; });
  const PickupUnits footballer{.target_type = ScoutScene::TargetTypePcFootballer(), .target_value = skilled->id};
  status->Init(&footballer);
  EXPECT_TRUE(Named("Player")->active());
  EXPECT_NE(Line("Name").find(skilled->name), std::string::npos);
  EXPECT_EQ(Line("S1"), SkillDataManager::Get(skilled->skill_id1)->name);
  // Compares two conditions, so the check holds whichever footballer the table yields: the second
  // line is hidden exactly when the second skill's id is 0.
  EXPECT_EQ(Line("S2") == "-", skilled->skill_id2 == 0) << "a footballer without a second skill hides its line";

  const auto item = ItemDataManager::First([](const auto&) { return true; });
  const PickupUnits prize{.target_type = ScoutScene::TargetTypeItem(), .target_value = item->id};
  // The same status showed a footballer just before, so his skill lines must be hidden and the
  // first one overwritten. The item's name goes there because the name text belongs to the player
  // part, which is now off.
  status->Init(&prize);
  EXPECT_FALSE(Named("Player")->active());
  EXPECT_EQ(Line("S1"), item->name);
  for (const char* hidden : {"S2", "S3", "SetPlay", "Passive"}) EXPECT_EQ(Line(hidden), "-") << hidden;

  status->SetActive(false);
  EXPECT_EQ(Named("Title")->Get<platform::Text>()->text(), "");
}

}  // namespace

namespace {

// A candidate card reads one level or count when the range is a single value, else the range.
class CandidateCardTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    harness::LoadSampleTables();
    Show(
        R"(<node name="Footballer"><Scout.CandidateFootballer eTextName="./Name" eTextLevel="./Level" eTextTotal="./Total"/>
              <text name="Name"/><text name="Level"/><text name="Total"/></node>
            <node name="Item"><Scout.CandidateItem eTextName="./ItemName"/><text name="ItemName"/></node>)");
  }

  // Searches the whole tree by name, which is why the item's text is called ItemName and not Name
  // like the footballer's.
  std::string TextOf(const std::string& name) const { return Named(name)->Get<platform::Text>()->text(); }
};

TEST_F(CandidateCardTest, ASingleValueReadsAloneAndARangeReadsBothEnds) {
  const auto footballer = std::make_shared<OwnedFootballerData>(
      0, 0, OwnedFootballerType::Pc, PcFootballerDataManager::First([](const auto&) { return true; })->id);
  footballer->SetupMyTeam(1);
  const auto card = Get<Scout::CandidateFootballer>("Footballer");
  // The second filling goes from a range to a single value on the same card, so the upper end must
  // disappear: 30 and 30 read as one level.
  for (const auto& [low, high, text] : {std::tuple{1, 5, "Lv 1 to 5"}, std::tuple{30, 30, "Lv 30"}}) {
    card->Init(footballer, low, high);
    EXPECT_EQ(TextOf("Level"), text);
    EXPECT_FALSE(TextOf("Total").empty());
  }
  card->Init(nullptr, 1, 1);
  EXPECT_EQ(TextOf("Name"), "") << "no footballer, an empty card";

  // The item is looked up by name because the expected texts below spell that name out.
  const auto item = ItemDataManager::First([](const auto& row) { return row.name == "Scout Ticket"; });
  const auto shown = Get<Scout::CandidateItem>("Item");
  for (const auto& [low, high, text] :
       {std::tuple{1, 3, "Scout Ticket ×1 to 3"}, std::tuple{2, 2, "Scout Ticket ×2"}}) {
    shown->Init(item, low, high);
    EXPECT_EQ(TextOf("ItemName"), text);
  }
}

}  // namespace
