#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/graphic.h"

// What a player could see and touch right now.
namespace harness {

// Something on the screen.
struct Target {
  // A label that reads so. Where none does, one that contains the text.
  static Target Text(std::string text) { return {.text = std::move(text)}; }
  // Names of nodes from the outside in, such as "Footer/Team". Levels between them and "(Clone)" may be left out, and
  // a number picks one of the active children (of a scroll view's content), from 0.
  static Target Path(std::string path) { return {.path = std::move(path)}; }
  // Pixels from the top left, as in a picture.
  static Target Point(Vec2 point) { return {.point = point}; }

  std::string Describe() const;

  // With both, the text is looked for inside the path.
  std::optional<std::string> text;
  std::string path;
  std::optional<Vec2> point;
};

// A picture of the frame being drawn, with how opaque it is drawn there (its groups, its colour and its tint).
struct Painted {
  Ref<platform::Graphic> graphic;
  float alpha;
};
// Back to front, as the window paints them: call it while a frame is drawn, as `App::StepDrawn` or a step's `draw`
// does, since what the frame ends with (its end-of-frame work, what it destroys) comes after its picture.
std::vector<Painted> PaintedNow();

// Where a finger can go, or else why there is no such place.
struct Aim {
  std::optional<Vec2> position;
  std::string obstacle;
  // The obstacle goes by itself in a moment: the control has just come where another was.
  bool passing = false;
};

enum class AimFor { Press, Hover };

// Both in tree order. Active nodes may be scrolled away, off the screen or faded out.
std::vector<Ref<Node>> FindActive(const Target& target);
std::vector<Ref<Node>> FindVisible(const Target& target);
// At the first match that can be reached.
Aim AimAt(const Target& target, AimFor purpose = AimFor::Press);
bool IsDisabled(const Ref<Node>& node);
// Whether its own picture is drawn, not faded out to nothing, as a photo is once it comes in. True for a node that has
// no picture of its own.
bool IsDrawn(const Ref<Node>& node);
// Its control shows the disabled look.
bool IsDim(const Ref<Node>& node);
// A shade that shows is painted over it, as a question's or a window's is over the screen beneath.
bool IsShaded(const Ref<Node>& node);
// A text of the node or below it that does not fit its place, as the tree's "[cut]" marks it.
bool IsCut(const Ref<Node>& node);
// A text of the node or below it drawn smaller than its size so that it fits, as the tree's "[shrunk]" marks it.
bool IsShrunk(const Ref<Node>& node);
// A text of the node or below it drawn on more than one line, as a tab's name broken under itself.
bool IsWrapped(const Ref<Node>& node);
// Whether a visible match of the one lies on the screen over a part of a visible match of the other, as a talk that
// hides the button it names.
bool Overlap(const Target& one, const Target& other);
// A place on each thing that would answer a tap or a drag.
std::vector<Vec2> TouchablePlaces();

std::vector<std::string> ShownScenes();
// The footballers' panels on the screen whose portrait is missing, still the stand-in, or shows no head.
std::vector<std::string> PlaceholderPortraits();
// The visible texts that are cut, as the tree's "[cut]" marks them, each with its node's path.
std::vector<std::string> CutTexts();
// A visible text that shows a text key, with its node's path.
std::optional<std::string> FindRawKey();
// The visible nodes that show a text or take touches, with the named nodes that hold them.
std::string DescribeScreen();

}  // namespace harness
