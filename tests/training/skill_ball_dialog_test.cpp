/*
 * Drives the skill ball dialogs as a player would: it opens them through the dialog manager, lets
 * frames pass, presses slots, rows or the back key, and reads what the callback reports. One form
 * shows a footballer's five skill slots for an item, another lists footballers to choose from, and
 * a separate window scrolls through the items themselves. The fixture lays a few known skills,
 * balls and items over the sample tables, and its callbacks collect results in shared members. A
 * dialog has to be answered before the next is opened, since the tests find it by its type in the
 * world.
 */
#include "training/skill_ball_dialog.h"

#include <fmt/format.h>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "tools/harness/driver.h"
#include "training/select_skill_ball_window.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = SkillBallDialog::ButtonType;
using Result = SkillBallDialog::Result;
using Record = std::shared_ptr<OwnedFootballerData>;

// Item ids that the fixture's ball and item tables share; the name says which kind of skill the
// ball carries.
constexpr int kNormalBall = 901, kSetplayBall = 902, kTacticsBall = 903, kPassiveBall = 904;
constexpr int kEraser = 941, kSpoit = 942;

// Holds the sample footballer's master row and what the dialog's callback last reported. The
// answers pile up over several dialogs until a test clears them.
class SkillBallDialogTest : public GameTest {
 protected:
  SkillBallDialogTest() {
    // The sample tables come first, because the small tables set further down replace some of
    // them.
    harness::LoadSampleTables();
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::GetInstance();
    // Silver stars, which a list that draws every star gold would show wrongly.
    master = PcFootballerDataManager::First(
        [](const PcFootballerData& row) { return !row.IsGoalKeeper() && row.rarity_id == 3; });
    // Two families of field skills, a set play, a tactic and a passive; a ball of each kind for him.
    SetTable<SkillDataManager>(
        "id,skill_id,level,skill_logic_id,skill_type,name\n"
        "11,11,1,1,1,Dribble\n21,21,1,2,1,Long Shot\n31,31,1,3,1,Knuckleball\n41,41,1,4,1,High Press");
    // Passive skills have a table of their own, so the passive ball's primary id 51 is looked up
    // here and not among the field skills.
    SetTable<PassiveSkillDataManager>("id,passive_skill_pattern_id,gain,name\n51,5,110,Fresh Legs");
    // The ball types are 1 for field skills, 2 for set plays, 3 for passives and 4 for tactics.
    // The last placeholder is split over two literals, which the compiler joins before the format
    // is read.
    SetTable<SkillBallDataManager>(fmt::format(
        "id,item_id,skill_primary_id,footballer_id,skill_ball_type\n1,{},21,{},1\n2,{},31,{},2\n3,{},41,{},4\n4,{},51,{"
        "},3",
        kNormalBall, master->id, kSetplayBall, master->id, kTacticsBall, master->id, kPassiveBall, master->id));
    // The category sets the items apart: 11 for balls, 10 for the eraser and 12 for the extractor.
    SetTable<ItemDataManager>(
        fmt::format("id,name,category\n{},Long Shot Ball,11\n{},Knuckle Ball,11\n{},Press Ball,11\n"
                    "{},Legs Ball,11\n{},Skill Eraser,10\n{},Skill Extractor,12",
                    kNormalBall, kSetplayBall, kTacticsBall, kPassiveBall, kEraser, kSpoit));
  }

  // Makes a footballer who knows only Dribble, in his first slot. The other slots are cleared
  // explicitly so that each test can fill just what it needs, and the id tells several records of
  // the same master apart.
  Record Footballer(int64_t id = 7) const {
    auto record = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, master->id);
    record->level = 1;
    record->SetupMyTeam(0);
    record->skill_id1 = 11;
    record->skill_id2 = record->skill_id3 = record->setplay_skill_id = 0;
    record->passive_skill_id = 0;
    return record;
  }

  // Opens the slot form for one footballer and item and returns it, or null if none appeared. The
  // chosen slot is read inside the callback, while the dialog is still at hand.
  Ref<SkillBallDialog> Slots(const Record& record, int item_id) {
    DialogManager::GetInstance()->CallSkillBallUseSkill(ButtonType::SkillClose, record, item_id,
                                                        [this](Ref<Dialog> dialog, int result) {
                                                          answers.push_back(result);
                                                          chosen = dialog.As<SkillBallDialog>()->GetSelectId();
                                                        });
    // The dialog needs some frames to open before its slots can be examined or pressed.
    Step(12);
    return platform::World::Find<SkillBallDialog>();
  }
  // The order is the panel's: three logic slots, then the set-play slot, then the passive slot.
  static std::vector<bool> Pressable(const Ref<SkillBallDialog>& dialog) {
    std::vector<bool> pressable;
    for (const auto& slot : dialog->eItemUseSkillBallSkillPanel) pressable.push_back(slot->IsButtonEnabled());
    return pressable;
  }

  std::shared_ptr<const PcFootballerData> master;
  std::vector<int> answers;
  // Starts at -1, which is no slot, so a callback that never came cannot pass for a choice of slot
  // 0.
  int chosen = -1;
};

TEST_F(SkillBallDialogTest, OnlyTheSlotsThatTheItemMayActOnCanBePressed) {
  // His passive carries the id of the ball that set it, while Dribble has none. That difference is
  // why the extractor opens the fifth slot and leaves the first shut.
  const Record spoited = Footballer();
  spoited->passive_skill_id = 51;
  spoited->passive_skill_ball_item_id = kPassiveBall;
  const Record tactician = Footballer();
  // High Press is the very skill that the tactics ball teaches.
  tactician->skill_id2 = 41;
  const std::string refused = TextDataManager::Change("MSG_ERROR_LEVEL_DEFICTIT_SKILLBALL");
  const std::string tactics = TextDataManager::Change("MSG_ERROR_LEVEL_DEFICTIT_SKILLBALL_TACTICS");
  const struct {
    const char* name;
    Record record;
    int item_id;
    std::vector<bool> pressable;
    std::string message;  // Empty: the guide to the choice.
  } cases[] = {
      {"a ball of a new family goes into any logic slot",
       Footballer(),
       kNormalBall,
       {true, true, true, false, false},
       ""},
      {"a set-play ball goes into the set-play slot",
       Footballer(),
       kSetplayBall,
       {false, false, false, true, false},
       ""},
      {"a tactic he knows goes nowhere", tactician, kTacticsBall, {false, false, false, false, false}, tactics},
      {"a spoit takes out only what a ball set", spoited, kSpoit, {false, false, false, false, true}, ""},
      {"an eraser has no slot here", Footballer(), kEraser, {false, false, false, false, false}, refused},
  };
  for (const auto& c : cases) {
    const auto dialog = Slots(c.record, c.item_id);
    ASSERT_TRUE(dialog) << c.name;
    EXPECT_EQ(Pressable(dialog), c.pressable) << c.name;
    const std::string message = dialog->eMessageInfoText->text();
    // The guide's wording is left open here; it only has to differ from both refusals.
    if (c.message.empty()) {
      EXPECT_NE(message, refused) << c.name;
      EXPECT_NE(message, tactics) << c.name;
    } else {
      EXPECT_EQ(message, c.message) << c.name;
    }
    // Each dialog is closed within its own case, so the search by type in the next one cannot find
    // this one.
    dialog->OnButtonClickClose();
    Step(12);
  }
  // Five cases, five answers: closing reports exactly once, even where no slot could be pressed.
  EXPECT_EQ(answers, std::vector<int>(5, static_cast<int>(Result::Close)));
}

TEST_F(SkillBallDialogTest, AChosenSlotIsReportedAndTheDialogGoes) {
  const auto dialog = Slots(Footballer(), kSetplayBall);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->State(), SkillBallDialog::Status::Normal);
  // Index 3 is the set-play slot, the only one a set-play ball opens.
  dialog->eItemUseSkillBallSkillPanel[3]->OnButtonClick();
  Step(12);
  EXPECT_EQ(answers, std::vector<int>{static_cast<int>(Result::Skill)});
  EXPECT_EQ(chosen, 3);
  EXPECT_FALSE(DialogManager::GetInstance()->IsExisSkillBallDialog());
  // The reference still answers after the dialog has gone. Asking for a button that this form
  // lacks throws instead of giving null.
  EXPECT_THROW(dialog->GetButton(Result::Kind), std::runtime_error);
}

// The three records differ only in their ids, so the row count and the later choice of id 8 depend
// on the list alone.
TEST_F(SkillBallDialogTest, TheListShowsRowsOnlyForTheFootballerAndSkillTypesAndTheBackKeyClosesOnlyWithACloseButton) {
  const std::vector<Record> records = {Footballer(7), Footballer(8), Footballer(9)};
  const struct {
    ButtonType type;
    int rows;
    bool with_skills;
    bool back_closes;
  } cases[] = {{ButtonType::SkillClose, 3, true, true},
               {ButtonType::FootballerClose, 3, false, true},
               {ButtonType::Close, 0, false, true},
               {ButtonType::Kind, 0, false, false}};
  harness::Driver driver;
  for (const auto& c : cases) {
    answers.clear();
    DialogManager::GetInstance()->CallSkillBallUseFootballer(
        c.type, "Title", records, kSpoit, [this](Ref<Dialog>, int result) { answers.push_back(result); });
    Step(12);
    const auto dialog = platform::World::Find<SkillBallDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->RowCount(), c.rows) << platform::EnumName(c.type);
    if (c.rows > 0) {
      // The cast succeeds only for rows that show skills; the plain footballer form builds rows of
      // another type, for which it gives null.
      EXPECT_EQ(static_cast<bool>(dialog->RowAt(0).As<ItemUseSkillBallPanel>()), c.with_skills);
      const float height = dialog->RowAt(0)->node()->size().y;
      // Three rows fit the window exactly, and they are stacked downwards without gaps: the third
      // starts two row heights below the first.
      EXPECT_FLOAT_EQ(dialog->eScrollWindow->size().y, 3 * height);
      EXPECT_FLOAT_EQ(dialog->RowAt(2)->node()->anchored_position().y, -2 * height);
    }
    driver.Back();
    Step(12);
    EXPECT_EQ(!answers.empty(), c.back_closes) << platform::EnumName(c.type);
    // The Kind form ignores the back key, so it is answered by choosing footballer 8; otherwise it
    // would stay open behind the next dialog.
    if (answers.empty()) {
      dialog->OnButtonClickFootballer(8);
      Step(12);
    }
  }
  // A footballer chosen from the list is handed on with his record.
  answers.clear();
  DialogManager::GetInstance()->CallSkillBallUseFootballer(
      ButtonType::SkillClose, "Title", records, kSpoit, [this](Ref<Dialog> dialog, int result) {
        answers.push_back(result);
        // This check sits in the callback and would be skipped if that never ran; the check of the
        // answers at the end proves that it did.
        EXPECT_EQ(dialog.As<SkillBallDialog>()->GetOwnedFootballerData()->id, 8);
      });
  Step(12);
  // Row 1 is the second record, the one with id 8.
  platform::World::Find<SkillBallDialog>()->RowAt(1)->OnButtonClickOk();
  Step(12);
  EXPECT_EQ(answers, std::vector<int>{static_cast<int>(Result::Footballer)});
}

// A row's stars are drawn in the colour of the footballer's rarity, as the star pictures of every other list draw
// them, in both forms of the list.
TEST_F(SkillBallDialogTest, ARowsStarsTakeTheColourOfTheFootballersRarity) {
  for (const ButtonType type : {ButtonType::SkillClose, ButtonType::FootballerClose}) {
    DialogManager::GetInstance()->CallSkillBallUseFootballer(type, "Title", {Footballer(7)}, kSpoit,
                                                             [](Ref<Dialog>, int) {});
    Step(12);
    const auto dialog = platform::World::Find<SkillBallDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->RowCount(), 1);
    const auto& stars = dialog->RowAt(0)->eRareStar;
    // The row may hold more star pictures than the rarity needs; only the first three, for rarity
    // 3, are compared.
    ASSERT_GE(static_cast<int>(stars.size()), master->rarity_id);
    const platform::Color expected = platform::Color::Named(GameCommonManager::RarityColour(master->rarity_id));
    for (int i = 0; i < master->rarity_id; ++i) {
      const auto icon = stars[size_t(i)]->Get<platform::Graphic>();
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->color, expected) << platform::EnumName(type) << " star " << i;
    }
    // Choosing the only footballer ends this form before the other one opens.
    dialog->OnButtonClickFootballer(7);
    Step(12);
  }
}

}  // namespace

namespace {

// The arrows say on which sides more items lie beyond the view; a short list has none.
TEST_F(SkillBallDialogTest, TheSelectionWindowsArrowsShowWhereMoreItemsLie) {
  // Reads the left arrow first and the right one second.
  const auto shown = [](const Ref<SelectSkillBallWindow>& window) {
    return std::pair(window->eScrollArrows[0]->active(), window->eScrollArrows[1]->active());
  };
  const Ref<SelectSkillBallWindow> short_list = SelectSkillBallWindow::Create();
  short_list->AppendItem(kNormalBall);
  short_list->Open();
  Step(3);
  EXPECT_EQ(shown(short_list), std::pair(false, false));
  short_list->Close();

  const Ref<SelectSkillBallWindow> window = SelectSkillBallWindow::Create();
  // Six items are wider than the view, so there is something to scroll to; the single item above
  // is not.
  window->AppendItem(std::vector<int>{kNormalBall, kSetplayBall, kTacticsBall, kPassiveBall, kSpoit, kEraser});
  window->Open();
  Step(3);
  ASSERT_EQ(window->ItemCount(), 6);
  EXPECT_EQ(shown(window), std::pair(false, true)) << "at the start";
  // The arrows are brought up to date as frames pass, so each move of the scroll is followed by a
  // step.
  window->eScrollArea->SetNormalizedX(0.5f);
  Step(2);
  EXPECT_EQ(shown(window), std::pair(true, true)) << "in between";
  window->eScrollArea->SetNormalizedX(1);
  Step(2);
  EXPECT_EQ(shown(window), std::pair(true, false)) << "at the end";

  std::vector<int> picked;
  window->OnSelectEvent.Add([&](Ref<SelectSkillBallWindow>, int item_id) { picked.push_back(item_id); });
  bool closed = false;
  window->OnCloseEvent.Add([&](Ref<SelectSkillBallWindow>) { closed = true; });
  // The second button belongs to the second item appended, the set-play ball. The pick and, below,
  // the closing are reported within the call, with no frame in between.
  window->Buttons()[1]->eButtonItem->Get<platform::Button>()->Click();
  EXPECT_EQ(picked, std::vector<int>{kSetplayBall});
  window->Close();
  EXPECT_TRUE(closed);
}

}  // namespace
