#include <gtest/gtest.h>

#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/choice_nick_name_window.h"
#include "tests/support/tables.h"
#include "tests/support/ui_test.h"

namespace {

class ChoiceNickNameWindowTest : public UiTest {};

// Titles come as plates and greetings as plain rows in one opening; a title that the table lacks still takes its row.
TEST_F(ChoiceNickNameWindowTest, TitleRowsShowTheirPlateBesidePlainRows) {
  SetTable<NickNameDataManager>("id,text,icon_type\n3,Local Heroes,0");
  SetTable<TextDataManager>("id,text_key,text\n1,MSG_CLUBINFO_T_TITLENAME,<{0}>");
  Show(R"(<include id="Choice" src="Common/Window/ChoiceWindow">
            <ChoiceNickNameWindow replaces="ChoiceWindow" e_ObjChoicePanel="Common/Window/NickNameChoicePanel"/>
          </include>)");
  const Ref<ChoiceNickNameWindow> window = Get<ChoiceNickNameWindow>("Choice");
  ASSERT_TRUE(window);
  const Ref<Node> list = window->node()->FindDeep("List");
  ASSERT_TRUE(list);
  // The greeting list of one row shrinks the list; the titles that follow fit it again to their rows.
  window->OpenWindow();
  window->Add("Hello");
  const float one_row = list->size().y;
  window->Select(0);
  window->OpenWindow();
  window->Add(3);
  window->Add(99);
  EXPECT_GT(list->size().y, one_row) << "two title rows are shown in a list fitted to one";
  window->Add("We play to win.");
  driver.Step(2);
  const auto rows = window->node()->GetAllInChildren<ChoiceNickNamePanel>();
  ASSERT_EQ(rows.size(), 3u);
  const auto plate = rows[0]->node()->Find("plate");
  ASSERT_TRUE(plate);
  EXPECT_TRUE(plate->active());
  EXPECT_EQ(plate->FindDeep("name")->Get<platform::Text>()->text(), "<Local Heroes>");
  EXPECT_FALSE(rows[1]->node()->Find("plate")->active()) << "an unknown title keeps the row as it comes";
  EXPECT_FALSE(rows[2]->node()->Find("plate")->active());
  EXPECT_EQ(rows[2]->node()->Find("name")->Get<platform::Text>()->text(), "We play to win.");

  window->Select(2);
  EXPECT_TRUE(window->IsEnd());
  EXPECT_EQ(window->GetSelectedIndex(), 2);
}

}  // namespace
