// A whole UI frame against the least that any frame costs. The gallery should stay within three times the floor and
// 40 draw calls.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "platform/scene/layout.h"
#include "platform/ui/image.h"
#include "tools/harness/headless.h"

namespace {

using namespace platform;

void Floor(benchmark::State& state) {
  harness::PrepareHeadless();
  constexpr char kLayers[] = R"(<canvas><box repeat="3" anchor="fill" color="info/0.5"/></canvas>)";
  RunFrames(state, BuildTemplate(kLayers, "Floor")->Clone());
}

// The picture behind most screens, alone: what every such frame pays before its own layers.
void Backdrop(benchmark::State& state) {
  harness::PrepareHeadless();
  constexpr char kLayers[] = R"(<canvas><backdrop/></canvas>)";
  RunFrames(state, BuildTemplate(kLayers, "Backdrop")->Clone());
}

void Gallery(benchmark::State& state) {
  harness::PrepareHeadless();
  RunFrames(state, Instantiate("Stages/Gallery"));
}

// The gallery under a fade to black that darkens on every frame, as when the screen changes.
void GalleryUnderAFade(benchmark::State& state) {
  harness::PrepareHeadless();
  const Ref<Node> gallery = Instantiate("Stages/Gallery");
  const Ref<Node> fade =
      BuildTemplate(R"(<canvas order="1000"><box anchor="fill" color="black/0"/></canvas>)", "Fade")->Clone();
  const Ref<Image> veil = fade->GetInChildren<Image>();
  int frame = 0;
  RunChangingFrames(state, [&] { veil->SetAlpha(static_cast<float>(++frame % 50) / 100); });
  fade->DestroyNow();
  gallery->DestroyNow();
}

FRAME_BENCHMARK(Floor);
FRAME_BENCHMARK(Backdrop);
FRAME_BENCHMARK(Gallery);
FRAME_BENCHMARK(GalleryUnderAFade);

}  // namespace
