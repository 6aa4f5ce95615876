/*
 * Checks the career's award lists from their stored JSON text to the dialog on screen. MissionRows
 * parses a league's or area's text into sorted rows, MissionAwardPanel words the condition and the
 * prize of a row, and MissionAwardDialog stacks the rows and scrolls when they no longer fit. The
 * tests take these stages one at a time, and the click on an AreaObject joins the reading to the
 * opening. The last two tests cover neighbours of the dialog: the box with a fixed number of
 * mission lines, and the choice of the footballer shown for a prize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/area_object.h"
#include "modes/career/career_list.h"
#include "modes/career/league_texts.h"
#include "modes/career/mission_award.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

namespace {

using Param = MissionAwardPanel::MISSION_PARAM;

// Loads the sample tables before anything else, since texts, item names and footballers are looked
// up there.
class MissionAwardTest : public GameTest {
 protected:
  MissionAwardTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
  }

  // Builds expected strings from the same table the code reads, so a reworded text does not break
  // these tests.
  static std::string Text(const char* key) { return TextDataManager::Change(key); }

  // Opens the dialog with the given number of identical rows and returns the one found in the
  // world. The result pointer is written when the dialog is answered, so it must outlive the
  // dialog; until then it keeps the caller's value.
  static Ref<MissionAwardDialog> Open(size_t rows, int* result = nullptr) {
    std::vector<Param> params(rows, Param{.evaluation_type = 1, .condition_type = 2, .condition_value = 3});
    DialogManager::GetInstance()->CallMissionAwardDialog(params, [result](Ref<Dialog>, int answer) {
      if (result) *result = answer;
    });
    return platform::World::Find<MissionAwardDialog>();
  }
};

TEST_F(MissionAwardTest, MissionsComeInStarOrderWithTheirClearMarksThenThePrizesForEntering) {
  // The stars cleared are bits, the lowest for star 1: 5 is binary 101, so stars 1 and 3 are
  // cleared and star 2 is not.
  AreaParam league{.mId = 1, .mClear = 5, .mPanelType = AreaParam::PanelType::LEAGUE};
  league.mAwardItems = R"([
      {"league_evaluation_type":3,"condition_type":1,"condition_value":1,"league_award_items":[{"target_type":2,"target_value":2,"cnt":3}]},
      {"league_evaluation_type":1,"condition_type":2,"condition_value":2,"league_award_items":[]},
      {"league_evaluation_type":2,"condition_type":3,"condition_value":9,"league_award_items":[]}])";
  league.mEntryAwardItems =
      R"([{"target_type":2,"target_value":2,"cnt":1},{"target_type":2,"target_value":2,"cnt":2}])";
  // Starts out as true so that the check below proves MissionRows writes the flag on success too,
  // not just on failure.
  bool broken = true;
  const auto rows = MissionRows(league, &broken);
  EXPECT_FALSE(broken);
  ASSERT_EQ(rows.size(), 5u);
  const std::vector<int> types = {rows[0].evaluation_type, rows[1].evaluation_type, rows[2].evaluation_type,
                                  rows[3].evaluation_type, rows[4].evaluation_type};
  // The stars are sorted out of the text's order 3, 1, 2, while the two entry prizes of type 0
  // follow them instead of sorting to the front.
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_TRUE(rows[0].is_clear);
  EXPECT_FALSE(rows[1].is_clear);
  EXPECT_TRUE(rows[2].is_clear);
  EXPECT_FALSE(rows[0].award_item.has_value());
  ASSERT_TRUE(rows[2].award_item.has_value());
  EXPECT_EQ(rows[2].award_item->cnt, 3);
  // The entry prizes keep their order from the text: count 1 in row 3, count 2 in row 4.
  EXPECT_EQ(rows[4].award_item->cnt, 2);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].is_last, i == rows.size() - 1);

  // An area cleared everywhere marks every star; two rows of one star light only the first.
  AreaParam area{.mId = 1, .mClear = -1, .mIsArea = true, .mPanelType = AreaParam::PanelType::AREA};
  area.mAwardItems =
      R"([{"area_evaluation_type":1,"area_award_items":[]},{"area_evaluation_type":1,"area_award_items":[]},
                         {"area_evaluation_type":3,"area_award_items":[]}])";
  const auto stars = MissionRows(area);
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_TRUE(stars[0].is_clear);
  EXPECT_FALSE(stars[1].is_clear);
  EXPECT_TRUE(stars[2].is_clear);
  EXPECT_TRUE(stars[2].is_area);
}

TEST_F(MissionAwardTest, AnAwardThatIsNoMissionStopsTheReadingAndOpensNoDialog) {
  AreaParam league{.mId = 1, .mClear = 1, .mPanelType = AreaParam::PanelType::LEAGUE};
  // The second entry is a bare number. Reading stops there, keeps the row before it and reports
  // the break through the flag.
  league.mAwardItems =
      R"([{"league_evaluation_type":2,"condition_type":1,"condition_value":1,"league_award_items":[]}, 7])";
  bool broken = false;
  const auto rows = MissionRows(league, &broken);
  EXPECT_TRUE(broken);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].is_last);  // As read, without the later steps.

  const Ref<Node> strip = Node::Create("AreaObject");
  const auto object = strip->Add<AreaObject>();
  // The first text is an object where a list is expected; the second is a list whose entry lacks
  // its condition and its prizes. Neither may open a dialog.
  for (const char* text : {R"({"league_evaluation_type":1})", R"([{"league_evaluation_type":1}])"}) {
    league.mAwardItems = std::string(text);
    object->SetParam(&league);
    object->OnClickButtonMission();
    Step();
    EXPECT_FALSE(platform::World::Find<MissionAwardDialog>()) << text;
  }
  // No text at all is a separate case from text that cannot be read, and has to be just as quiet.
  league.mAwardItems.reset();
  object->SetParam(&league);
  object->OnClickButtonMission();
  Step();
  EXPECT_FALSE(platform::World::Find<MissionAwardDialog>());
  // Text that is no JSON adds no rows, and without rows no dialog opens.
  league.mAwardItems = std::string("not json");
  object->SetParam(&league);
  object->OnClickButtonMission();
  Step();
  EXPECT_FALSE(platform::World::Find<MissionAwardDialog>());
}

TEST_F(MissionAwardTest, EachRowSaysWhatItsMissionAsksAndWhatItGives) {
  // An area's first star asks for every league won, its third for every third star.
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 1, .is_area = true}),
            Text("MSG_AREA_T_AWARDCONDITIONS3"));
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 3, .is_area = true}),
            Text("MSG_AREA_T_AWARDCONDITIONS1"));
  // Condition type 1 asks for a rank. The number is joined with the unit for that rank, so 2 takes
  // the RANK02 text and 1 the RANK01 text.
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 1, .condition_type = 1, .condition_value = 2}),
            "Finish no lower than 2" + Text("MSG_COMMON_T_RANK02_UNIT"));
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 1, .condition_type = 1, .condition_value = 1}),
            "Finish 1" + Text("MSG_COMMON_T_RANK01_UNIT"))
      << "nothing is above the top";
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 2, .condition_type = 2, .condition_value = 2}),
            "Win 2 matches");
  // No defeat at all reads as such.
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 3, .condition_type = 6, .condition_value = 0}),
            "Finish without a defeat");
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 3, .condition_type = 6, .condition_value = 2}),
            "Finish with 2 or fewer defeats");
  // An unknown condition or star gives an empty text instead of an error, so a row can still be
  // built from data that this code does not know.
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 2, .condition_type = 7, .condition_value = 2}), "");
  EXPECT_EQ(MissionAwardPanel::ConditionText({.evaluation_type = 5}), "");

  const auto item = ItemDataManager::Get(2);
  ASSERT_TRUE(item);
  // The three values are the kind of target, its id and the count: item 2, three times.
  EXPECT_EQ(MissionAwardPanel::GetAwardItemName(AwardItem{2, 2, 3}), item->name + " ×3");
  // An id missing from the tables, a kind without a name and no prize at all each give an empty
  // name; the name must not be taken for granted.
  EXPECT_EQ(MissionAwardPanel::GetAwardItemName(AwardItem{2, 999999, 3}), "");
  EXPECT_EQ(MissionAwardPanel::GetAwardItemName(AwardItem{4, 1, 1}), "");
  EXPECT_EQ(MissionAwardPanel::GetAwardItemName(std::nullopt), "");
  EXPECT_EQ(MissionAwardPanel::GetAwardItemName(AwardItem{1, 999999, 1}), "");
}

TEST_F(MissionAwardTest, APrizeForEnteringShowsNoStarAndAMissionItsStarOnlyWhenCleared) {
  // An empty dialog can be opened this way. That no dialog appears without rows, as tested above,
  // is therefore decided before this call.
  const auto dialog = Open(0);
  ASSERT_TRUE(dialog);
  dialog->AddParam({.evaluation_type = 0, .award_item = AwardItem{2, 2, 1}});
  dialog->AddParam({.evaluation_type = 2, .is_clear = false, .condition_type = 2, .condition_value = 4});
  dialog->AddParam({.evaluation_type = 3, .is_clear = true, .condition_type = 2, .condition_value = 4});
  const auto& rows = dialog->Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Looks at the node's own flag and not at its parents, so a Star may count as active inside a
  // hidden Frame.
  const auto shown = [&](size_t row, const char* path) { return rows[row]->FindDeep(path)->active(); };
  EXPECT_FALSE(shown(0, "Frame"));
  // The heading belongs to the entry prize in row 0; the mission in row 1 has it switched off and
  // shows its frame instead.
  EXPECT_TRUE(shown(0, "Heading"));
  EXPECT_EQ(rows[0]->FindDeep("Condition")->Get<platform::Text>()->text(), Text("MSG_LEAGUE_T_AWARDCONDITIONS7"));
  EXPECT_TRUE(shown(1, "Frame"));
  EXPECT_FALSE(shown(1, "Star"));
  EXPECT_FALSE(shown(1, "Heading"));
  EXPECT_TRUE(shown(2, "Star"));
  EXPECT_EQ(rows[2]->FindDeep("Condition")->Get<platform::Text>()->text(), "Win 4 matches");
  // The rows stack downwards in the order added.
  EXPECT_GT(rows[0]->local_position().y, rows[1]->local_position().y);
}

TEST_F(MissionAwardTest, FourRowsFitFiveScrollAndOkWorksFromTheFrameAfterOpening) {
  auto dialog = Open(4);
  ASSERT_TRUE(dialog);
  // Four is the most that fits: scrolling and the bar are both off here, and both come on with the
  // fifth row.
  EXPECT_FALSE(dialog->node()->FindDeep("List")->Get<platform::ScrollView>()->vertical);
  EXPECT_FALSE(dialog->node()->FindDeep("List")->Find("Bar")->active());
  // The first dialog must be gone before the second opens, since Open returns whichever dialog of
  // this type the world finds. The step lets the removal take effect.
  dialog->node()->Destroy();
  DialogManager::GetInstance()->DestroyDialog(DialogKind::MissionAward);
  Step();

  // Ok answers with 0, so -1 can stand for not answered yet.
  int result = -1;
  dialog = Open(5, &result);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->node()->FindDeep("List")->Get<platform::ScrollView>()->vertical);
  EXPECT_TRUE(dialog->node()->FindDeep("List")->Find("Bar")->active());
  // Kind names no button of the dialog, and asking for it throws instead of returning null.
  EXPECT_THROW(dialog->GetButton(MissionAwardDialog::Result::Kind), std::runtime_error);
  // A press in the opening frame is ignored: the result is still -1 after the step. Once the state
  // is Normal, the same call answers the dialog.
  dialog->OnButtonClickOk();  // In the frame that opens it.
  Step();
  EXPECT_EQ(result, -1);
  ASSERT_EQ(dialog->State(), MissionAwardDialog::Status::Normal);
  dialog->OnButtonClickOk();
  Step();
  EXPECT_EQ(result, 0);
}

TEST_F(MissionAwardTest, TheMissionBoxFillsOnlyTheLinesItIsGiven) {
  // The panel finds its texts and icons by the ids listed in its attributes, so the template needs
  // no layout file. The old texts show later which lines were written.
  const Ref<Node> box = platform::BuildTemplate(R"(<canvas>
      <MissionPanel eMissionText="#T1 #T2 #T3" eMissionIcon="#I1 #I2 #I3" eIconTexture="a b"/>
      <text id="T1" text="old"/><text id="T2" text="old"/><text id="T3" text="old"/>
      <raw-image id="I1"/><raw-image id="I2"/><raw-image id="I3"/></canvas>)",
                                                "missions.xml")
                            ->Clone();
  const auto panel = box->Get<MissionPanel>();
  std::vector<Ref<platform::Text>> texts;
  for (const char* name : {"T1", "T2", "T3"}) texts.push_back(box->FindDeep(name)->Get<platform::Text>());
  const std::vector<MissionPanel::MissionData> two = {{"a", true}, {"b", false}};
  // Two entries for three lines: the third keeps its old text, as the panel does not clear what it
  // has no data for.
  panel->SetMissionData(&two);
  EXPECT_EQ(texts[0]->text(), "a");
  EXPECT_EQ(texts[1]->text(), "b");
  EXPECT_EQ(texts[2]->text(), "old");
  const std::vector<MissionPanel::MissionData> five = {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}};
  // Five entries for three lines: the surplus is dropped, and no line beyond the third is touched.
  panel->SetMissionData(&five);
  EXPECT_EQ(texts[2]->text(), "3");
  // A null list changes nothing, so the first line still reads "1" from the call before.
  panel->SetMissionData(nullptr);
  EXPECT_EQ(texts[0]->text(), "1");
}

TEST_F(MissionAwardTest, APrizeShowsTheFootballerOfAReadyTrainedOneAndAnUnknownOneAsHeIs) {
  // The table has to be loaded before First can find a row in it.
  MaxFootballerDataManager::LoadIfEmpty();
  const auto max = MaxFootballerDataManager::First([](const MaxFootballerData&) { return true; });
  ASSERT_TRUE(max);
  // With the flag true the id is that of a trained footballer. It is first turned into the
  // footballer behind it and then into that one's substitute.
  EXPECT_EQ(CareerDetailPanel::exchangeSubstituteFootballer(max->id, true),
            SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true));
  // An id without a row comes back unchanged, so the caller has an id to go on with.
  EXPECT_EQ(CareerDetailPanel::exchangeSubstituteFootballer(999999, true), 999999);
  // With the flag false the id already names the footballer, so the first lookup is skipped and
  // the substitute is the same as above.
  EXPECT_EQ(CareerDetailPanel::exchangeSubstituteFootballer(max->pc_footballer_id, false),
            SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true));
}

}  // namespace
