/*
 * Builds layouts from strings and checks what the cloned templates hold, or the text of the
 * LayoutError that stops the build. The probe components are the targets that the layouts fill, so
 * that fields, references, rows and handlers can be read back from them. Failing layouts are put
 * on the second line of Bad.xml, which lets the expected messages pin the reported place too. The
 * later cases are short as text but would grow past a limit on nodes, memory or nesting.
 */
#include "platform/scene/layout.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/memory.h"
#include "platform/base/resources.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

// Layouts write the values in lower case with hyphens: UpperLeft is "upper-left".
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

// A build fails when a layout leaves the Ref below unset; the fields inherited from LayoutProbe
// can be set here too.
class StrictProbe : public LayoutProbe {
  Ref<Node> needed;
  COMPONENT(StrictProbe, FIELDS(needed))
};
REGISTER_COMPONENT(StrictProbe);

using Layout = WorldTest;

// A model of a hundred nodes, as a loader of another kind of file makes it.
const bool kCrowdLoader = AddTemplateLoader(".crowd", [](std::string_view, std::string_view) {
  // Makes 101 nodes whatever the file holds, so that a single include tag can weigh far more than
  // its text.
  const Ref<Node> root = CreateTemplate("Crowd");
  for (int i = 0; i < 100; ++i) Node::Create("Member", root);
  return root;
});

TEST_F(Layout, DefinesStylesSlotsRepeatsAndReferencesWorkTogether) {
  // The first LayoutProbe refers to cells and a label that come later in the text, so references
  // must be resolved after those nodes are made. From outside the define, its label is reached
  // through the id of the use, as #card/label.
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
  // Half the parent's size less the margin: 400 / 2 - 8 = 192 and 200 / 2 - 8 = 92.
  EXPECT_EQ(root->Find("card")->Position(), Vec3(192, 92, 0));
  EXPECT_EQ(std::pair(label->caption, label->side), std::pair(std::string("Hello"), ProbeSide::UpperLeft));
  ASSERT_EQ(probe->cells.size(), 2u);
  // For i = 1 the id is cell1 but the name Cell02, since {02i+1} pads i + 1 to two digits. The
  // slot leaves no node of its own in the path.
  EXPECT_EQ(probe->cells[1]->Path(), "Test(Clone)/card/Body/Cell02");
  EXPECT_TRUE(probe->rows.at(0).icon == probe->cells[1] && probe->rows.at(1).cost == 4);
  // The handler names cell0, which has no LayoutProbe, so the call goes up through Body and card
  // to the one on the root.
  label->on_click.Invoke();
  EXPECT_EQ(probe->tab, 2);
}

TEST_F(Layout, BrokenLayoutsGiveFileLineAndReason) {
  // Lower-case names are looked up as tags, capitalised ones as components. The last repeat does
  // not fit in 64 bits and must still hit the node limit instead of wrapping to a small number.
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
  // d0 makes 1 node and each later define 1 plus twice the one before, so d14 would already make
  // 32767. Thirty levels stay below the nesting limit of 40, which leaves the node limit to stop
  // it.
  for (int i = 1; i <= 30; ++i) {
    const std::string before = "<d" + std::to_string(i - 1) + "/>";
    doubling += "<define tag='d" + std::to_string(i) + "'><node>" + before + before + "</node></define>";
  }
  EXPECT_THAT(
      [&] { BuildTemplate("<node>\n" + doubling + "<d30/>\n</node>", "Bad.xml"); },
      testing::ThrowsMessage<LayoutError>(testing::HasSubstr("Bad.xml:2: the layout makes more than 20000 nodes")));
  // Defines that each are the one before, and tags in tags, nested deeper than a downloaded file may nest them.
  std::string chain = "<define tag='c0'><node/></define>";
  // c999 comes to a single node, so the node limit cannot stop this one; the depth of the defines
  // must.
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

// Each screen's template is built once from its file: the files that it read, its own and those it includes, are let go
// once it is built, and read again for the next screen that includes them.
TEST_F(Layout, TheFilesOfABuiltTemplateAreNotKept) {
  const auto files_held = [] {
    std::size_t count = 0;
    for (const Memory::Holding& holding : Memory::Count(SIZE_MAX))
      if (holding.kind == "layout files read") count += holding.count;
    return count;
  };
  const std::map<std::string, std::string> files = {
      {"LayoutTest/Header.xml",
       R"xml(<node params="title"><node name="Title"><LayoutProbe caption="$title"/></node></node>)xml"},
      {"LayoutTest/First.xml", R"xml(<node><include src="LayoutTest/Header" title="One"/></node>)xml"},
      {"LayoutTest/Second.xml", R"xml(<node><include src="LayoutTest/Header" title="Two"/></node>)xml"}};
  const Resources::Extra screens(files);
  const Ref<Node> first = Instantiate("LayoutTest/First");
  EXPECT_EQ(files_held(), 0u);
  const Ref<Node> second = Instantiate("LayoutTest/Second");
  EXPECT_EQ(files_held(), 0u);
  EXPECT_EQ(first->Find("Header/Title")->Get<LayoutProbe>()->caption, "One");
  EXPECT_EQ(second->Find("Header/Title")->Get<LayoutProbe>()->caption, "Two");
  // Second has since given Header another title; One shows that a parameter stays with its own
  // include.
  EXPECT_EQ(Instantiate("LayoutTest/First")->Find("Header/Title")->Get<LayoutProbe>()->caption, "One");
}

TEST_F(Layout, LayoutsThatGrowFarBeyondTheirTextFailAsBroken) {
  // The first definition, then `count` more that are each made from the one before: {0} is its number, {1} the last.
  const auto chain = [](std::string text, const std::string& each, int count) {
    for (int i = 1; i <= count; ++i) text += fmt::format(fmt::runtime(each), i, i - 1);
    return text;
  };
  const std::string memory = "Bad.xml:2: the layout takes more than 64 MB to make";
  std::string open, close;
  // Ten definitions of 30 tags each come to 300 nested nodes, past 200, while the tags written
  // inside one another stay under 100 and the defines under 40.
  for (int i = 0; i < 30; ++i) open += "<node>", close += "</node>";
  const std::map<std::string, std::string> files = {{"LayoutTest/Crowd.crowd", ""}};
  const Resources::Extra crowd(files);
  // The first four cases make only a few nodes, so the memory limit has to catch them. Styles and
  // text double 30 times: one x would become 2^30 characters, reaching 64 MB at the 26th doubling.
  // Rows and slots multiply instead, 20000 x 20000 = 400 million. The crowd fails by nodes, 300 x
  // 101 = 30300.
  const std::pair<std::string, std::string> cases[] = {
      {chain("<style name='s0' caption='x'/>", "<style name='s{0}' style='s{1} s{1}'/>", 30) +
           "<node><LayoutProbe style='s30'/></node>",
       memory},
      {chain("<define tag='p0' params='t'><node><LayoutProbe caption='$t'/></node></define>",
             "<define tag='p{0}' params='t'><p{1} t='$t$t'/></define>", 30) +
           "<p30 t='x'/>",
       memory},
      {"<LayoutProbe><rows repeat='20000'><cost repeat='20000'/></rows></LayoutProbe>", memory},
      // Slots that make nothing, repeated inside slots.
      {"<define tag='e0'><node><slot repeat='20000'/></node></define>"
       "<define tag='e1'><e0><slot repeat='20000'/></e0></define><e1/>",
       memory},
      {"<include src='LayoutTest/Crowd' repeat='300'/>", "Bad.xml:2: the layout makes more than 20000 nodes"},
      {chain("<define tag='n0'><node/></define>", "<define tag='n{0}'>" + open + "<n{1}/>" + close + "</define>", 10) +
           "<n10/>",
       "Bad.xml:2: the nodes nest more than 200 deep"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { BuildTemplate("<node>\n" + line + "\n</node>", "Bad.xml"); },
                testing::ThrowsMessage<LayoutError>(testing::HasSubstr(reason)))
        << line.substr(0, 80);
  }
}

}  // namespace
}  // namespace platform
