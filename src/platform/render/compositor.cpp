#include "platform/render/compositor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/render/atlas.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_pass.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layer.h"
#include "platform/ui/debug_gui.h"

namespace platform {
namespace {

std::vector<Camera*> CamerasByDepth(bool into_textures) {
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::Live()) {
    if ((camera->target != nullptr) == into_textures) cameras.push_back(camera);
  }
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

glm::ivec4 ViewportPixels(const Rect& rect) { return glm::ivec4(glm::round(Vec4(rect.min(), rect.size()))); }

void SetViewport(const Rect& rect) {
  const glm::ivec4 pixels = ViewportPixels(rect);
  glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
}

// The most of the opaque boxes of the canvases drawn later that an earlier one goes round, the largest first.
constexpr size_t kMostCoveredAfter = 16;

// Whether the last screen drawn was hidden whole, and the cameras that have drawn since, with the renderers enabled
// when they last did.
struct Hidden {
  bool screen = false;
  // The screen's canvases are being recorded while the black hides them.
  bool recording = false;
  struct Drawn {
    Ref<Camera> camera;
    std::weak_ptr<RenderTexture> target;
    std::uint64_t enablings = 0;
  };
  std::vector<Drawn> drawn;
};
Hidden& hidden() {
  static Hidden state;
  return state;
}

// Whether it has drawn under the cover what it would draw now.
bool DrawnUnderCover(const Camera& camera) {
  return std::ranges::any_of(hidden().drawn, [&camera](const Hidden::Drawn& drawn) {
    return drawn.camera == &camera && drawn.target.lock() == camera.target && drawn.enablings == Renderer::Enablings();
  });
}

void DrawsUnderCover(Camera& camera) {
  std::erase_if(hidden().drawn, [&camera](const Hidden::Drawn& drawn) { return drawn.camera == &camera; });
  hidden().drawn.push_back({&camera, camera.target, Renderer::Enablings()});
}

// Whether the cameras under the black of the frame being drawn still have kinds of drawing to build, and how many
// renderers had been enabled when it began.
struct Warmth {
  std::int64_t frame = -1;
  bool unsettled = false;
  std::uint64_t enablings = 0;
};
Warmth& warmth() {
  static Warmth state;
  return state;
}
Warmth& WarmthNow() {
  Warmth& state = warmth();
  if (state.frame != Time::Frame()) state = {Time::Frame(), false, Renderer::Enablings()};
  return state;
}

// Under the black, a camera first draws one of each kind of drawing that nothing has drawn yet, a few a frame, so that
// no frame stalls while the renderer builds them. Whether it has done so this frame, which leaves its whole picture
// for a later one.
bool WarmsUnderCover(Camera& camera) {
  bool warmed = false;
  Guard("a camera", [&] { warmed = camera.Warm(); });
  WarmthNow().unsettled |= warmed;
  return warmed;
}

// The kinds of drawing that the game is known to draw, which the first frames to draw them would stall for: one line
// each, the target's kind first, "screen" for the screen's. What is built ahead leaves the list.
constexpr std::string_view kKindsFile = "Common/DrawingKinds.txt";
// What a frame may have worked before it builds kinds ahead.
constexpr double kQuietSeconds = 0.01;
struct Ahead {
  std::vector<std::string> left;
  // The frame that last asked for them.
  std::int64_t asked = -1;
  // The kind of the target that the screen is drawn into, as it was last.
  std::optional<int> screen;
  // A small target for each kind of smoothing that a texture is drawn with.
  std::map<int, std::unique_ptr<RenderTexture>> targets;
  // What is left, while the thread that the context is lent to builds them.
  std::shared_ptr<std::vector<std::string>> lent;
};
std::vector<std::string> ShippedKinds() {
  std::vector<std::string> kinds;
  std::istringstream lines(Resources::Read(kKindsFile).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') kinds.push_back(line);
  }
  return kinds;
}
// Read once, on the first call: the thread that the context is lent to asks for it while the game's thread does.
Ahead& ahead() {
  static auto* const state = new Ahead{.left = ShippedKinds()};
  return *state;
}

// Builds the kind of a line, with the warming or without one, into the bound target when it is the screen's, or else
// into a small target of the line's kind, or the screen's: the window's own only while it is bound.
bool BuildLine(const std::string& line, SceneWarming* warming, bool screen_bound) {
  const size_t space = line.find(' ');
  const std::string target = line.substr(0, space);
  const std::string_view words = std::string_view(line).substr(space == std::string::npos ? line.size() : space);
  const auto build = [&] { return BuildSceneKind(words, warming) || DrawList::BuildKind(words, warming); };
  const std::optional<int> screen = ahead().screen;
  if (target == "screen" && (screen_bound || (screen && *screen < 0 && BoundTargetKind() == *screen))) return build();
  const int samples = target == "screen" ? screen.value_or(-1) : std::atoi(target.c_str());
  if (samples < 0 || samples > 16) return false;
  std::unique_ptr<RenderTexture>& texture = ahead().targets[samples];
  if (!texture) texture = std::make_unique<RenderTexture>(4, 4, std::max(samples, 1));
  const RenderTexture::Scope scope(*texture);
  return build();
}

// Builds a few of the kinds that are left, while the screen's target is bound.
void BuildAheadNow() {
  // A frame that has worked already would be slow with a kind that costs a frame's worth.
  if (Time::SinceFrameStart() > kQuietSeconds) return;

  Ahead& state = ahead();
  SceneWarming warming(SceneWarming::kFrameSeconds);
  for (auto line = state.left.begin(); line != state.left.end() && !warming.left();) {
    // A line that names no kind here is passed over for good.
    if (BuildLine(*line, &warming, true) || !warming.left()) {
      line = state.left.erase(line);
    } else {
      ++line;
    }
  }
}

void ClearScreen(Pixel color = {0, 0, 0, 255}) {
  glViewport(0, 0, Screen::Width(), Screen::Height());
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

std::vector<Compositor::Pass> Compositor::Record(const Camera* texture_camera) {
  struct Recording {
    bool was;
    explicit Recording(bool hides) : was(std::exchange(hidden().recording, hides)) {}
    ~Recording() { hidden().recording = was; }
  } const recording(!texture_camera && hidden().screen);
  const auto record = [texture_camera] {
    const std::vector<CanvasLayer> layers = CanvasLayer::Collect();
    // Growing would copy every list recorded so far.
    std::vector<Pass> passes;
    passes.reserve(layers.size() + 1);
    for (const CanvasLayer& layer : layers) {
      const Canvas& root = layer.root();
      const Camera* camera = root.camera.get();
      if ((camera && camera->target ? camera : nullptr) != texture_camera) continue;
      passes.push_back({camera, root.Viewport(), root.SurfaceToClipSpace(), root.world_space, layer.Paint()});
    }
    if (!texture_camera) {
      const Vec2 size = Screen::Size();
      passes.push_back({nullptr, {0, 0, size.x, size.y}, PixelsToClipSpace(size), false, DebugGui::Paint()});
    }
    return passes;
  };
  std::vector<Pass> passes = record();
  if (!Atlas::Shared().overflowed()) return passes;
  Atlas::Shared().Clear();
  return record();
}

void Compositor::Submit(std::span<const Pass> passes, const Camera* camera) {
  // The screen's own canvases are drawn last, one after another: what the opaque boxes of the later ones hide, an
  // earlier one need not fill, nor copy.
  std::vector<std::vector<glm::ivec4>> covered(passes.size());
  if (!camera) {
    std::vector<glm::ivec4> later;
    const auto area = [](const glm::ivec4& rect) { return std::int64_t(rect.z) * rect.w; };
    for (size_t at = passes.size(); at-- > 0;) {
      const Pass& pass = passes[at];
      if (pass.camera) continue;
      covered[at] = later;
      if (pass.depth_test) continue;
      for (const glm::ivec4& rect : pass.list.OpaqueRects(pass.to_clip_space, ViewportPixels(pass.viewport))) {
        later.insert(std::ranges::upper_bound(later, area(rect), std::greater{}, area), rect);
      }
      if (later.size() > kMostCoveredAfter) later.resize(kMostCoveredAfter);
    }
  }
  for (size_t at = 0; at < passes.size(); ++at) {
    const Pass& pass = passes[at];
    if (pass.camera != camera) continue;
    SetViewport(pass.viewport);
    pass.list.Submit(pass.to_clip_space, pass.depth_test, covered[at]);
  }
}

// What is hidden is not drawn at all: under a black fade, a screen may show pictures whose decoding is not done.
std::optional<size_t> Compositor::LastCovering(std::span<const Pass> passes) {
  const Vec2 size = Screen::Size();
  for (size_t at = passes.size(); at-- > 0;) {
    const Pass& pass = passes[at];
    if (pass.camera || pass.depth_test) continue;
    if (glm::any(glm::greaterThan(pass.viewport.min(), Vec2(0))) || glm::any(glm::lessThan(pass.viewport.max(), size)))
      continue;
    if (pass.list.CoversAll(pass.to_clip_space)) return at;
  }
  return std::nullopt;
}

std::optional<Pixel> Compositor::PlainColor(std::span<const Pass> shown, bool covered, bool cameras) {
  if (!covered) {
    if (cameras || !std::ranges::all_of(shown, [](const Pass& pass) { return pass.list.empty(); })) return std::nullopt;
    return Pixel{0, 0, 0, 255};
  }
  if (std::ranges::any_of(shown.subspan(1), [](const Pass& pass) { return !pass.list.empty(); })) return std::nullopt;
  return shown.front().list.PlainColor(shown.front().to_clip_space);
}

bool Compositor::ShowsACamerasPicture(std::span<const Pass> passes) {
  return std::ranges::any_of(CamerasByDepth(true), [passes](const Camera* camera) {
    return std::ranges::any_of(passes, [camera](const Pass& pass) { return pass.list.Uses(*camera->target); });
  });
}

// Under a black that hides the whole screen no texture shows either. A camera still draws there, once and again
// whenever renderers have been enabled since, so that what its picture needs is made behind the black, and then waits
// for the screen to show, which draws it first. Before that it warms, over as many frames as that takes. So does a
// camera that draws on the screen, under the black.
void Compositor::DrawTextures() {
  gl::EnsureContext();
  Hidden& state = hidden();
  WarmthNow();
  if (!state.screen) state.drawn.clear();
  for (Camera* camera : CamerasByDepth(true)) {
    if (state.screen && DrawnUnderCover(*camera)) continue;
    if (state.screen && WarmsUnderCover(*camera)) continue;
    if (!state.screen) {
      Guard("a camera", [camera] { DrawTexture(*camera); });
      continue;
    }
    // Its picture under the black is not seen: the first frame to show draws it again.
    DrawsUnderCover(*camera);
    const OnePixelDrawing one_pixel;
    Guard("a camera", [camera] { DrawTexture(*camera); });
  }
}

void Compositor::DrawTexture(Camera& camera) {
  const RenderTexture::Scope scope(*camera.target);
  gl::FreeReleased();
  camera.Draw();
  Submit(Record(&camera), &camera);
}

void Compositor::DrawScreen() {
  last_passes_.reset();
  DrawScreenIfChanged();
}

void Compositor::WarmHidden(std::span<const Pass> hidden, std::span<const Pass> shown) {
  // What the frame shows comes first: when it builds kinds of its own, warming waits for a later frame.
  for (const Pass& pass : shown) {
    if (pass.camera) continue;
    SetViewport(pass.viewport);
    if (pass.list.Novel(pass.to_clip_space, pass.depth_test)) {
      WarmthNow().unsettled = true;
      return;
    }
  }
  const SceneWarming warming(SceneWarming::kFrameSeconds);
  for (const Pass& pass : hidden) {
    SetViewport(pass.viewport);
    Guard("a canvas", [&pass] { pass.list.Warm(pass.to_clip_space, pass.depth_test); });
  }
  WarmthNow().unsettled |= warming.drew() || warming.left();
}

bool Compositor::DrawScreenIfChanged() {
  gl::EnsureContext();
  // Freed even on a still screen, which may follow a scene that let go of much.
  gl::FreeReleased();
  WarmthNow();
  ahead().screen = BoundTargetKind();
  const bool asked = ahead().asked >= Time::Frame() - 1 && !ahead().left.empty();
  const std::vector<Camera*> cameras = CamerasByDepth(false);
  std::vector<Pass> passes = Record(nullptr);
  const auto same = [](const Pass& a, const Pass& b) { return a.viewport == b.viewport && a.list.SameAs(b.list); };
  if (cameras.empty() && last_passes_ && std::ranges::equal(passes, *last_passes_, same)) {
    if (asked) Guard("building ahead", BuildAheadNow);
    return false;
  }

  std::optional<size_t> covering = LastCovering(passes);
  // Only a black that hides every picture drawn into a texture lets their cameras wait: a view above an opaque
  // background of the screen's own shows its camera's picture as it changes.
  const auto hides_pictures = [&] {
    return covering && !ShowsACamerasPicture(std::span<const Pass>(passes).subspan(*covering));
  };
  if (!hides_pictures() && std::exchange(hidden().screen, false)) {
    // The first frame to show again draws the cameras into textures that waited under the black. Their canvases may
    // have filled the shared atlas afresh, which the screen's lists would no longer match.
    DrawTextures();
    passes = Record(nullptr);
    covering = LastCovering(passes);
  }
  hidden().screen = hides_pictures();
  const std::span<const Pass> shown = std::span(passes).subspan(covering.value_or(0));
  // A screen of one colour is cleared to it, which costs the renderer much less than a polygon over every pixel.
  const std::optional<Pixel> plain = PlainColor(shown, covering.has_value(), !cameras.empty());
  same_plain_ = plain && last_plain_ == plain;
  last_plain_ = plain;

  // A pass that covers the screen hides the clear's black as well, which would only cost the renderer a pass over
  // every pixel, and a wait before a copy.
  if (!covering) ClearScreen();
  // What a clear stands for builds nothing.
  if (covering) WarmHidden(std::span<const Pass>(passes).first(*covering), plain ? std::span<const Pass>() : shown);
  for (Camera* camera : cameras) {
    if (covering && (!hidden().screen || DrawnUnderCover(*camera))) continue;
    if (covering && WarmsUnderCover(*camera)) continue;
    if (covering) DrawsUnderCover(*camera);
    // Under the black, only what its picture needs is made.
    std::optional<OnePixelDrawing> one_pixel;
    if (covering) one_pixel.emplace();
    Guard("a camera", [camera] { camera->Draw(); });
    if (!covering) Submit(shown, camera);
  }
  // After the warming and the cameras, whose pixel under the cover it clears as well.
  if (plain && covering) {
    ClearScreen(*plain);
  } else {
    Submit(shown, nullptr);
  }
  if (asked) Guard("building ahead", BuildAheadNow);
  // A still screen under which warming has built kinds, or left some, is drawn again until it has built them all.
  const bool still = cameras.empty() && !WarmthNow().unsettled;
  last_passes_ = still ? std::optional(std::move(passes)) : std::nullopt;
  return true;
}

bool Compositor::BuildAhead() {
  ahead().asked = Time::Frame();
  return !ahead().left.empty() || ahead().lent;
}

bool Compositor::BuildAheadUndrawn(bool go_on) {
  Ahead& state = ahead();
  if (state.lent) {
    if (!go_on) Window::AskBack();
    if (Window::Lent()) return true;
    state.left = std::move(*std::exchange(state.lent, nullptr));
    return false;
  }
  // Where the screen is drawn is known once it has been.
  if (!go_on || state.left.empty() || !state.screen) return false;
  auto lines = std::make_shared<std::vector<std::string>>(std::exchange(state.left, {}));
  const bool lent = Window::Lend([lines] {
    if (lines->empty()) return false;
    BuildLine(lines->front(), nullptr, false);

    lines->erase(lines->begin());
    return !lines->empty();
  });
  if (!lent) {
    state.left = std::move(*lines);
    return false;
  }
  state.lent = std::move(lines);
  return true;
}

std::vector<std::string> Compositor::DrawnKinds() {
  Window::TakeBack();
  std::vector<DrawnKind> kinds = DrawnSceneKinds();
  for (DrawnKind& kind : DrawList::DrawnKinds()) kinds.push_back(std::move(kind));
  std::ranges::sort(kinds, {}, &DrawnKind::order);
  const std::optional<int> screen = ahead().screen;
  std::vector<std::string> lines;
  for (const DrawnKind& kind : kinds) {
    const size_t space = kind.line.find(' ');
    const bool on_screen = screen && kind.line.substr(0, space) == std::to_string(*screen);
    lines.push_back(on_screen ? "screen" + kind.line.substr(space) : kind.line);
  }
  return lines;
}

void Compositor::ForgetDrawnKinds() {
  Window::TakeBack();
  Ahead& state = ahead();
  state.lent = nullptr;
  state.left = ShippedKinds();
  state.asked = -1;
  state.screen.reset();
  DrawList::ForgetDrawnKinds();
  ForgetDrawnSceneKinds();
}

bool Compositor::RecordsHidden() { return hidden().recording; }

bool Compositor::Warming(std::int64_t since) {
  const Warmth& last = warmth();
  return last.frame == Time::Frame() - 1 &&
         (last.frame < since || last.unsettled || Renderer::Enablings() != last.enablings);
}

}  // namespace platform
