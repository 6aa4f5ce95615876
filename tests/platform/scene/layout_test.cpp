#include "platform/scene/layout.h"

#include <gmock/gmock.h>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

ENUM(ProbeSide, UpperLeft, Middle = 5);

struct ProbeRow {
  int cost = 0;
  Ref<Node> icon;
  RECORD(ProbeRow, FIELDS(cost, icon))
};

class LayoutProbe : public Component {
 public:
  std::string caption;
  ProbeSide side = ProbeSide::Middle;
  std::vector<Ref<Node>> cells;
  std::vector<ProbeRow> rows;
  Event<> on_click;
  int tab = 0;
  void OnTab(int index) { tab = index; }
  COMPONENT(LayoutProbe, FIELDS(caption, side, cells, rows, on_click), HANDLERS(OnTab))
};
REGISTER_COMPONENT(LayoutProbe);

class StrictProbe : public LayoutProbe {
  Ref<Node> needed;
  COMPONENT(StrictProbe, FIELDS(needed))
};
REGISTER_COMPONENT(StrictProbe);

using Layout = WorldTest;

TEST_F(Layout, DefinesStylesSlotsRepeatsAndReferencesWorkTogether) {
  const Ref<Node> root = BuildTemplate(R"xml(
    <node size="400 200">
      <style name="cornered" anchor="top-right" margin="8"/>
      <define tag="card" params="title=Untitled">
        <node size="100 50">
          <node id="label"><LayoutProbe caption="$title"/></node>
          <node name="Body"><slot/></node>
        </node>
      </define>
      <LayoutProbe cells="#cell*"><rows cost="3" icon="#cell1"/><rows cost="4" icon="#card/label"/></LayoutProbe>
      <card id="card" style="cornered" title="Hello" label.side="upper-left" label.on-click="#cell0.OnTab(2)">
        <node repeat="2" id="cell{i}" name="Cell{02i+1}"/>
      </card>
    </node>)xml",
                                       "Test.xml")
                             ->Clone();
  const Ref<LayoutProbe> probe = root->Get<LayoutProbe>(), label = root->Find("card/label")->Get<LayoutProbe>();
  EXPECT_EQ(root->Find("card")->Position(), Vec3(192, 92, 0));
  EXPECT_EQ(std::pair(label->caption, label->side), std::pair(std::string("Hello"), ProbeSide::UpperLeft));
  ASSERT_EQ(probe->cells.size(), 2u);
  EXPECT_EQ(probe->cells[1]->Path(), "Test(Clone)/card/Body/Cell02");
  EXPECT_TRUE(probe->rows.at(0).icon == probe->cells[1] && probe->rows.at(1).cost == 4);
  label->on_click.Invoke();
  EXPECT_EQ(probe->tab, 2);
}

TEST_F(Layout, BrokenLayoutsGiveFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"<node name=>", "Bad.xml:2: bad XML"},
      {"<gadget/>", "Bad.xml:2: unknown tag <gadget>"},
      {"<Gadget/>", "Bad.xml:2: unknown component <Gadget>"},
      {"<LayoutProbe colour='red'/>", "Bad.xml:2: colour: unknown field"},
      {"<LayoutProbe side='sideways'/>", "Bad.xml:2: side: 'sideways' is not a value"},
      {"<LayoutProbe on-click='LayoutProbe.OnNothing'/>", "Bad.xml:2: on-click: unknown handler"},
      {"<LayoutProbe cells='#nobody'/>", "Bad.xml:2: cells: there is no node or template '#nobody'"},
      {"<node><StrictProbe caption='inherited'/></node>", "Bad.xml:2: StrictProbe.needed is not bound"},
      {"<include src='Nowhere'/>", "Bad.xml:2: there is no layout 'Nowhere'"},
      {"<include src='LayoutTest/_Cycle'/>", "_Cycle.xml:1: <include LayoutTest/_Cycle> is part of a cycle"},
      {"<node repeat='100000000'/>", "Bad.xml:2: the layout makes more than 20000 nodes"},
      {"<node repeat='99999999999999999999'/>", "Bad.xml:2: the layout makes more than 20000 nodes"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { BuildTemplate(std::string("<node>\n") + line + "\n</node>", "Bad.xml"); },
                testing::ThrowsMessage<LayoutError>(testing::HasSubstr(reason)));
  }
  // Defines that each use the one before twice.
  std::string doubling = "<define tag='d0'><node/></define>";
  for (int i = 1; i <= 30; ++i) {
    const std::string before = "<d" + std::to_string(i - 1) + "/>";
    doubling += "<define tag='d" + std::to_string(i) + "'><node>" + before + before + "</node></define>";
  }
  EXPECT_THAT(
      [&] { BuildTemplate("<node>\n" + doubling + "<d30/>\n</node>", "Bad.xml"); },
      testing::ThrowsMessage<LayoutError>(testing::HasSubstr("Bad.xml:2: the layout makes more than 20000 nodes")));
  // Defines that each are the one before, and tags in tags, nested deeper than a downloaded file may nest them.
  std::string chain = "<define tag='c0'><node/></define>";
  for (int i = 1; i < 1000; ++i) {
    chain += "<define tag='c" + std::to_string(i) + "'><c" + std::to_string(i - 1) + "/></define>";
  }
  EXPECT_THAT([&] { BuildTemplate("<node>\n" + chain + "<c999/>\n</node>", "Bad.xml"); },
              testing::ThrowsMessage<LayoutError>(testing::HasSubstr("defines and includes nest more than 40 deep")));
  std::string nested;
  for (int i = 0; i < 1000; ++i) nested = "<node>" + nested + "</node>";
  EXPECT_THAT([&] { BuildTemplate("<node>\n" + nested + "\n</node>", "Bad.xml"); },
              testing::ThrowsMessage<LayoutError>(testing::HasSubstr("Bad.xml:2: the tags nest more than 100 deep")));
}

}  // namespace
}  // namespace platform
