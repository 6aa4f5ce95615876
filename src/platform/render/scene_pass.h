#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Camera;
class Texture;

// Draws the renderers that a camera sees into the bound framebuffer and viewport. It leaves depth testing, culling and
// blending off.
void DrawScene(const Camera& camera);

// A software renderer builds the machine code for each kind of drawing at the first drawing of that kind: for its
// program, the target's samples, the blending and how each picture that it reads is sampled. A scene that shows many
// new kinds at once can stall that frame for the better part of a second. While a SceneWarming lives, DrawScene draws
// only what is of a kind that nothing has drawn yet, onto one pixel in a corner of the target, while the next one is
// likely to fit in what is left of the frame's budget (after one drawing at least in each frame, unless the frame had
// worked that long already), so that behind a black screen the kinds are built a few a frame.
class SceneWarming {
 public:
  // What warming spends of a frame unless told otherwise: about one kind of drawing when the renderer builds them.
  static constexpr double kFrameSeconds = 0.03;

  // The budget is the frame's: the first warming of a frame sets it for all of them.
  explicit SceneWarming(double budget_seconds);
  ~SceneWarming();
  SceneWarming(const SceneWarming&) = delete;
  SceneWarming& operator=(const SceneWarming&) = delete;

  // Whether a drawing of a new kind was left for a later frame.
  bool left() const { return left_; }
  // Whether it drew anything.
  bool drew() const { return drew_; }

  // The innermost warming alive; null when there is none.
  static SceneWarming* Current();
  // Whether one more drawing of a new kind fits in the frame's budget, by what the last ones cost. Once one does not,
  // the warming has left some.
  bool Fits();

 private:
  SceneWarming* outer_;
  bool left_ = false;
  bool drew_ = false;
};

// While one lives, every drawing reaches one pixel in the lower left corner of its target at most, and a smoothed
// target is not resolved into its texture: what the drawings need is made (their pictures sent, their kinds built)
// while the renderer's threads fill next to nothing. For a picture that is drawn under a black to be ready, and drawn
// again before it shows.
class OnePixelDrawing {
 public:
  OnePixelDrawing();
  ~OnePixelDrawing();
  OnePixelDrawing(const OnePixelDrawing&) = delete;
  OnePixelDrawing& operator=(const OnePixelDrawing&) = delete;

  static bool On();
  // Turns the scissor test on around that one pixel, while warming or drawing so; otherwise off.
  static void Scissor(bool warming = false);

 private:
  bool outer_;
};

// What tells kinds of drawing apart besides the program and its state: the framebuffer bound for drawing, by its
// samples (the window's own apart from those of textures), and how a picture is sampled, which its size matters to as
// well (-1 for a unit that the program does not read).
int BoundTargetKind();
int SamplingKind(const Texture* texture);
// A small picture of that sampling kind, kept for good.
std::shared_ptr<Texture> PictureSampledAs(int kind);

// A kind of drawing as Compositor::BuildAhead names it: one line of words, the target's kind first, and when it was
// first drawn among all kinds, in a count of its own.
struct DrawnKind {
  std::int64_t order;
  std::string line;
  bool operator==(const DrawnKind&) const = default;
};
// The next number of that count.
std::int64_t NextKindDrawn();
// The kinds that DrawScene has drawn in this run, in the order first drawn.
std::vector<DrawnKind> DrawnSceneKinds();
// Builds the kind that such a line names after its target, drawn into the bound target, touching no pixel: if the
// warming fits it, or without one at all. Returns whether it is built, now or before; false as well for words that
// name no kind.
bool BuildSceneKind(std::string_view words, SceneWarming* warming);
// Forgets the kinds that DrawScene has drawn, and what warming has spent and learnt of their cost
// (Compositor::ForgetDrawnKinds).
void ForgetDrawnSceneKinds();

}  // namespace platform
