#include "platform/ui/auto_layout.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "tests/support/expected_errors.h"
#include "tests/support/ui_test.h"

namespace platform {
namespace {

class AutoLayoutTest : public UiTest {
 protected:
  // From the parent's top left corner: x, y, width, height.
  std::vector<float> Place(const std::string& name) const {
    const Ref<Node> node = Named(name);
    return {node->OffsetMin().x, -node->OffsetMax().y, node->size().x, node->size().y};
  }
};

using Numbers = std::vector<float>;

TEST_F(AutoLayoutTest, RowKeepsGivenSizesAndSharesTheRest) {
  Show(R"(<row size="500 100" padding="10" gap="20">
            <box id="a" size="80 40"/><box id="hidden" width="50" active="false"/><box id="b" flex="1"/>
            <box id="c" flex="2" height="20"/><box id="back" anchor="fill"/>
          </row>)");
  EXPECT_EQ(Place("a"), (Numbers{10, 30, 80, 40}));
  EXPECT_EQ(Place("b"), (Numbers{110, 10, 120, 80}));
  EXPECT_EQ(Place("c"), (Numbers{250, 40, 240, 20}));
  EXPECT_EQ(Named("back")->size(), Vec2(500, 100));

  Named("a")->SetWidth(140);
  driver.Step();
  EXPECT_EQ(Place("b"), (Numbers{170, 10, 100, 80}));
}

TEST_F(AutoLayoutTest, ColumnFollowsItsTextAlsoInACopy) {
  Show(R"(<card id="card" width="200"><text id="text" text="Short"/></card>)");
  const float one_line = Named("card")->size().y;
  const Ref<Node> copy = Named("card")->Clone(root);
  copy->GetInChildren<Text>()->SetText("A sentence that cannot possibly fit on one line");
  RebuildLayout(copy);
  EXPECT_GT(copy->size().y, one_line + 40);
  copy->GetInChildren<Text>()->SetText("Short");
  driver.Step();
  EXPECT_EQ(copy->size(), Vec2(200, one_line));
}

// A content text whose caller left a placeholder unfilled is an error, so that a journey over that screen fails on it;
// braces that hold no placeholder, and a filled text, are not.
TEST_F(AutoLayoutTest, ATextShownWithAPlaceholderUnfilledIsAnError) {
  Show(R"(<card id="card" width="400"><text id="text" text="Rooms {a} and {}"/></card>)");
  for (const std::string unfilled : {"The skill of {0} has been taken out.", "{1:N0} × Energy Drink",
                                     "{0} {0#footballer has|footballers have} been released."}) {
    const ExpectedError error("a text is shown with a placeholder unfilled: " + unfilled);
    Get<Text>("text")->SetText(unfilled);
    driver.Step();
  }
  Get<Text>("text")->SetText("The skill of Late Arrival Lv.3 has been taken out.");
  driver.Step();
}

// Outside the tests the same text is only a warning: another club's name may read "FC {1}", and the game's own watchers
// take an error for a fault (the log-in bonus closes on one).
TEST_F(AutoLayoutTest, TheGameOnlyWarnsOfATextThatReadsLikeAPlaceholder) {
  Show(R"(<card id="card" width="400"><text id="text" text="Harwick"/></card>)");
  std::vector<LogLevel> heard;
  const LogListener listener([&heard](LogLevel level, std::string_view message) {
    if (message.find("FC {1}") != message.npos) heard.push_back(level);
  });
  Text::TellUnfilledPlaceholdersAsErrors(false);
  Get<Text>("text")->SetText("FC {1}");
  driver.Step();
  Text::TellUnfilledPlaceholdersAsErrors(true);
  EXPECT_EQ(heard, std::vector<LogLevel>{LogLevel::Warning});
}

TEST_F(AutoLayoutTest, CrowdedRowNarrowsItsTextsOnly) {
  Show(
      R"(<row size="150 40" gap="0"><text id="text" text="A name that is far too long"/><box id="box" width="50"/></row>)");
  EXPECT_LE(Named("text")->size().x, 100);
  EXPECT_EQ(Place("box"), (Numbers{Named("text")->size().x, 0, 50, 40}));
}

// A name that wraps is as wide as its widest line, so that the chip after it stands by its words rather than at the
// edge of the room that they left; a text that takes the rest of its row keeps it, and what follows stays at the end.
TEST_F(AutoLayoutTest, AWrappedTextIsAsWideAsItsWidestLine) {
  Show(R"(<column size="300 200" gap="0">
            <row id="row" width="300" gap="8" stretch="false"><text id="name" text="Internationale Supérieure"/>
              <text id="chip" text="Nouveau" wrap="false" keep-width="true"/></row>
            <row width="300" gap="8" stretch="false"><text id="rest" flex="1" text="Internationale Supérieure"/>
              <text id="end" text="Nouveau" wrap="false" keep-width="true"/></row>
          </column>)");
  const Ref<Text> name = Get<Text>("name");
  const float room = 300 - 8 - Named("chip")->size().x, width = Named("name")->size().x;
  ASSERT_GT(name->PreferredWidth(), room) << "the name wraps";
  EXPECT_LT(width, room - 20);
  EXPECT_EQ(name->PreferredHeight(width), name->PreferredHeight(room)) << "on the same lines";
  EXPECT_FALSE(name->IsCut());
  EXPECT_EQ(Place("chip")[0], width + 8);
  EXPECT_EQ(Named("rest")->size().x, room);
  EXPECT_EQ(Place("end")[0], room + 8);
}

// A short word keeps its width, at the smallest size that it may shrink to, and the long text gives way instead.
TEST_F(AutoLayoutTest, CrowdedRowBreaksNoWord) {
  Show(R"(<row size="200 40" gap="0"><text id="or" text="ou" shrink="true"/>
            <text id="long" text="Recrutement gratuit jusqu'au 16/05" wrap="false" ellipsis="true"/></row>)");
  const Ref<Text> word = Get<Text>("or");
  EXPECT_GE(Named("or")->size().x, std::ceil(word->PreferredWidth() * word->min_font_size / word->font_size));
  EXPECT_FALSE(word->IsCut());
  EXPECT_TRUE(Get<Text>("long")->IsCut());
}

// A text kept to one line never splits its word: however long the word, it gives way and is cut short instead of
// pushing what follows it out of the row.
TEST_F(AutoLayoutTest, CrowdedRowCutsAOneLineWordShort) {
  Show(R"(<row size="200 40" gap="0"><text id="name" text="WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW" wrap="false"
            shrink="true" ellipsis="true"/><box id="box" width="50"/></row>)");
  EXPECT_EQ(Place("box"), (Numbers{150, 0, 50, 40}));
  EXPECT_TRUE(Get<Text>("name")->IsCut());
}

// A chip's word keeps its width beside a long name, which gives way alone.
TEST_F(AutoLayoutTest, CrowdedRowKeepsAWordThatKeepsItsWidth) {
  Show(R"(<row size="200 40" gap="0"><text id="name" text="Vallées du Nord et du Sud" wrap="false" shrink="true"
            ellipsis="true"/><text id="chip" text="En cours" wrap="false" shrink="true" ellipsis="true"
            keep-width="true"/></row>)");
  EXPECT_FALSE(Get<Text>("chip")->IsCut());
  EXPECT_EQ(Named("chip")->size().x, std::ceil(Get<Text>("chip")->PreferredWidth()));
  EXPECT_TRUE(Get<Text>("name")->IsCut());
}

TEST_F(AutoLayoutTest, GridFollowsPaddingAndOrderButKeepsAHeightFromCode) {
  Show(R"(<grid id="grid" width="320" columns="3" cell="0 50" gap="10"><box id="cell{i}" repeat="4"/></grid>)");
  EXPECT_EQ(Named("grid")->size().y, 110);
  Named("grid")->SetHeight(900);
  Get<GridLayout>("grid")->padding.top = 60;
  Named("cell0")->MoveToFront();
  driver.Step();
  EXPECT_EQ(Named("grid")->size().y, 900);
  EXPECT_EQ(Place("cell3"), (Numbers{220, 60, 100, 50}));
  EXPECT_EQ(Place("cell0"), (Numbers{0, 120, 100, 50}));
}

// A centred grid may centre a last row that is not full as a row of its own, and keeps it in its column otherwise.
TEST_F(AutoLayoutTest, GridAlignsAShortLastRowOnlyWhenAsked) {
  Show(R"(<column width="320" gap="0">
            <grid id="asked" width="320" columns="3" cell="100 50" gap="10" align="top" align-last-row="true">
              <box id="a{i}" repeat="5"/></grid>
            <grid id="one" width="320" columns="3" cell="100 50" gap="10" align="top" align-last-row="true">
              <box id="b0"/></grid>
            <grid id="plain" width="320" columns="3" cell="100 50" gap="10" align="top"><box id="c0"/></grid>
          </column>)");
  EXPECT_EQ(Place("a2"), (Numbers{220, 0, 100, 50}));
  EXPECT_EQ(Place("a3"), (Numbers{55, 60, 100, 50}));
  EXPECT_EQ(Place("a4"), (Numbers{165, 60, 100, 50}));
  EXPECT_EQ(Place("b0")[0], 110) << "one card, in the middle";
  EXPECT_EQ(Place("c0")[0], 0);
}

// The names of a row of tabs read at one size: the one that a name too long for its tab shrinks to, whichever tab it
// is in. A hidden tab has no say, and a name made short again gives them all their own size back.
TEST_F(AutoLayoutTest, TheLabelsOfOneRowAreDrawnAtOneSize) {
  Show(R"(<row id="tabs" width="300" equal="true"><SameTextSize/>
            <node id="a" height="56"><text id="ta" anchor="fill" font-size="14" wrap="false" min-font-size="9"
                                            text="First team"/></node>
            <node id="b" height="56"><text id="tb" anchor="fill" font-size="14" wrap="false" min-font-size="9"
                                            text="Deck 2"/></node>
            <node id="c" height="56" active="false"><text id="tc" anchor="fill" font-size="14" wrap="false"
                                                           min-font-size="9" text="A name far too long"/></node>
          </row>)");
  const auto sizes = [&] { return Numbers{Get<Text>("ta")->DrawnFontSize(), Get<Text>("tb")->DrawnFontSize()}; };
  EXPECT_EQ(sizes(), (Numbers{14, 14}));
  Named("tabs")->SetWidth(140);
  driver.Step();
  const float shrunk = Get<Text>("ta")->DrawnFontSize();
  EXPECT_LT(shrunk, 14);
  EXPECT_EQ(sizes(), (Numbers{shrunk, shrunk}));
  EXPECT_FALSE(Get<Text>("ta")->IsCut());
  Named("c")->SetActive(true);
  driver.Step();
  EXPECT_LT(Get<Text>("tb")->DrawnFontSize(), shrunk);
  EXPECT_EQ(Get<Text>("tb")->DrawnFontSize(), Get<Text>("tc")->DrawnFontSize());
  Named("c")->SetActive(false);
  Get<Text>("ta")->SetText("Deck 1");
  driver.Step();
  EXPECT_EQ(sizes(), (Numbers{14, 14}));
}

// A name whose label reaches almost to its tab's sides, as in a strip of five narrow tabs, keeps its room from them:
// the names shrink together rather than run edge to edge, and a tab with room to spare keeps its own size.
TEST_F(AutoLayoutTest, TheNamesOfARowOfTabsKeepRoomFromTheirSides) {
  Show(R"(<row id="tabs" width="132" gap="4" equal="true"><SameTextSize/>
            <node id="a" height="56"><text id="ta" anchor="fill" margin="4 1" align="center" font-size="14" wrap="false"
                                            min-font-size="9" text="Équipe A"/></node>
            <node id="b" height="56"><text id="tb" anchor="fill" margin="4 1" align="center" font-size="14" wrap="false"
                                            min-font-size="9" text="Équipe 2"/></node>
          </row>)");
  const auto room = [&](const char* id) {
    const Text& text = *Get<Text>(id);
    const Rect drawn = text.DrawnRect(), own = text.node()->LocalRect();
    return std::min(drawn.x - own.x, own.max().x - drawn.max().x) + 1;
  };
  EXPECT_GE(room("ta"), 3.5f);
  EXPECT_GE(room("tb"), 3.5f);
  EXPECT_LT(Get<Text>("ta")->DrawnFontSize(), 14);
  EXPECT_EQ(Get<Text>("ta")->DrawnFontSize(), Get<Text>("tb")->DrawnFontSize());
  Named("tabs")->SetWidth(300);
  driver.Step();
  EXPECT_EQ(Get<Text>("ta")->DrawnFontSize(), 14);
}

TEST_F(AutoLayoutTest, AQuietFrameLaysNothingOut) {
  driver.Stage("Gallery");
  for (const char* page : {"Footer/Team", "Footer/Controls", "Footer/Lists", "Footer/Motion"}) {
    driver.Tap(Target::Path(page));
    const int64_t groups = LayoutCount(), texts = Text::LayoutCount();
    driver.Step(5);
    EXPECT_EQ(LayoutCount(), groups) << page;
    EXPECT_EQ(Text::LayoutCount(), texts) << page;
  }
}

}  // namespace
}  // namespace platform
