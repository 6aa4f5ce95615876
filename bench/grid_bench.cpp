// A recycling grid while it scrolls. 2,000 entries should cost no more than 1.2 times what 200 do.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/frames.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "tools/harness/headless.h"
#include "ui/controls/scroll_contents_grid_view_control.h"

namespace {

using namespace platform;

class Cell : public Component, public IContentPanel<int> {
 public:
  void UpdateView() override { node()->GetInChildren<Text>()->SetText(Content ? std::to_string(*Content) : ""); }
};

class RunningGrid : public ScrollContentsGridViewControl<int, Cell> {
  void OnStep() override {
    // The offset grows by 40 units a frame, and Repeat wraps it at `range`, so the scroll starts
    // again from the top and a run of any length keeps moving.
    constexpr float kUnitsAFrame = 40;
    // The content can move by its own height less the height of the view. At four columns of 190
    // units, 2,000 entries make 500 rows, about 95,000 units before any spacing.
    const float range = eContentPanel->size().y - node()->size().y;
    eContentPanel->SetAnchoredPosition({0, Repeat(eContentPanel->anchored_position().y + kUnitsAFrame, range)});
  }
};

void Grid(benchmark::State& state) {
  harness::PrepareHeadless();
  constexpr char kScreen[] = R"(<canvas><scroll-grid anchor="fill" columns="4" cell-height="190"/></canvas>)";
  const Ref<Node> screen = BuildTemplate(kScreen, "Grid")->Clone();
  const Ref<Node> cell = BuildTemplate(R"(<panel><text style="figure"/></panel>)", "Cell");
  // The screen is switched off until the grid has its content panel and its limit, both of which
  // are set before it is switched on again.
  screen->SetActive(false);
  const Ref<RunningGrid> grid = screen->Child(0)->Add<RunningGrid>();
  grid->eContentPanel = screen->FindDeep("Content");
  grid->eLimitCount = 20;
  screen->SetActive(true);
  for (int entry = 0; entry < state.range(0); ++entry) {
    const Ref<Cell> panel = cell->Clone(grid->eContentPanel)->Add<Cell>();
    panel->Content = std::make_shared<int>(entry);
    grid->AddPanel(panel);
  }
  RunFrames(state, screen);
}

BENCHMARK(Grid)->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
