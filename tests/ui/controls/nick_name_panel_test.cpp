#include <gtest/gtest.h>

#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/resources.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "tests/support/tables.h"
#include "tests/support/ui_test.h"
#include "ui/controls/nick_name_panel.h"

namespace {

using Alignment = NickNamePanel::NickNameAlignment;

class NickNamePanelTest : public UiTest {
 protected:
  NickNamePanelTest() {
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_CLUBINFO_T_TITLENAME,{0}\n2,MSG_COMMON_T_HYPHEN,-");
    SetTable<NickNameDataManager>("id,text,icon_type\n1,Hero,1\n2,Keepers of the Old Harbour Ground,1\n3,Hero,9");
  }

  // A 400-wide plate with a 32-wide icon and a gap of 8 before the text.
  Ref<NickNamePanel> Plate(bool shrink) {
    Show(std::string(R"(<node id="Plate" size="400 36">
                          <NickNamePanel eNameText="#name" eIconImage="#icon" ePadding="8"/>
                          <raw-image id="icon" size="32 32" active="false"/>
                          <text id="name" size="400 36" font-size="24" shrink=")") +
         (shrink ? "true" : "false") + R"("/>
                        </node>)");
    return Get<NickNamePanel>("Plate");
  }
  float X(const std::string& name) const { return Named(name)->anchored_position().x; }
  float Width(const std::string& name) const { return Named(name)->size().x; }

  const std::map<std::string, std::string> icons_ = {
      {"Scene/Arena/Sprite/ArenaNicknameIcon01.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32"/></svg>)"}};
  const platform::Resources::Extra extra_{icons_};
};

// A text that fits keeps its box, which is placed by its own width; the icon stands just before the text itself.
TEST_F(NickNamePanelTest, TheTextKeepsItsBoxAndTheIconStandsBeforeTheText) {
  const Ref<NickNamePanel> plate = Plate(false);
  const auto hero = NickNameDataManager::Get(1);
  const float text = [&] {
    plate->SetData(hero);
    return Named("name")->Get<platform::Text>()->PreferredWidth();
  }();
  ASSERT_GT(text, 0);
  struct Case {
    Alignment alignment;
    bool ignore_image;
    float text_x, icon_x;
  };
  for (const auto& [alignment, ignore_image, text_x, icon_x] : {
           Case{Alignment::LEFT, false, -200 + 40, -200},
           Case{Alignment::LEFT, true, -200, -240},
           Case{Alignment::CENTER, false, 20 - 200, 20 - text / 2 - 40},
           Case{Alignment::CENTER, true, -200, -text / 2 - 40},
           Case{Alignment::RIGHT, false, 200 - 400, 200 - text - 40},
       }) {
    plate->Init(hero, ignore_image, alignment);
    EXPECT_EQ(Width("name"), 400) << platform::EnumName(alignment);
    EXPECT_FLOAT_EQ(X("name"), text_x) << platform::EnumName(alignment) << ignore_image;
    EXPECT_FLOAT_EQ(X("icon"), icon_x) << platform::EnumName(alignment) << ignore_image;
  }
  EXPECT_EQ(Named("name")->Get<platform::Text>()->align, platform::TextAlign::Right);
}

// A long text on a plate that shrinks is narrowed to the plate less the icon and its gap, even with the icon ignored; a
// kind without an icon counts neither, and a kind with one after it counts the gap again.
TEST_F(NickNamePanelTest, ALongTextLeavesRoomForTheIcon) {
  const Ref<NickNamePanel> plate = Plate(true);
  plate->Init(NickNameDataManager::Get(2), true, Alignment::CENTER);
  EXPECT_EQ(Width("name"), 360);
  EXPECT_FLOAT_EQ(X("name"), -180);

  plate->Init(NickNameDataManager::Get(3), false, Alignment::LEFT);
  EXPECT_FALSE(Named("icon")->active());
  EXPECT_FLOAT_EQ(X("name"), -200);

  plate->Init(NickNameDataManager::Get(1), false, Alignment::LEFT);
  EXPECT_TRUE(Named("icon")->active());
  EXPECT_FLOAT_EQ(X("name"), -200 + 40);
}

}  // namespace
