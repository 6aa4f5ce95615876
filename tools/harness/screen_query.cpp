#include "tools/harness/screen_query.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "model/player.h"
#include "platform/base/text.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layer.h"
#include "platform/ui/debug_gui.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/lock_look.h"
#include "platform/ui/mask.h"
#include "platform/ui/page_view.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/scrim.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/controls/center_on_child.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/player_panel_base.h"

namespace harness {
namespace {

using namespace platform;
using Nodes = std::vector<Ref<Node>>;

// Shares of a rectangle to try, for a target whose middle is covered.
constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}};

template <class Test>
void Collect(Node& node, const Test& test, Nodes& found) {
  if (!node.active()) return;
  if (test(node) && std::ranges::count(found, Ref<Node>(&node)) == 0) found.push_back(&node);
  for (const auto& child : node.raw_children()) Collect(*child, test, found);
}

template <class Test>
Nodes CollectFrom(const Nodes& starts, const Test& test) {
  Nodes found;
  for (const Ref<Node>& start : starts) Collect(*start, test, found);
  return found;
}

Nodes ActiveChildren(const Ref<Node>& node) {
  const Ref<ScrollView> view = node->Get<ScrollView>();
  Nodes children = (view && view->content ? view->content : node)->Children();
  std::erase_if(children, [](const Ref<Node>& child) { return !child->active(); });
  return children;
}

Nodes FindByPath(const std::string& path) {
  Nodes matches;
  bool first = true;
  for (const std::string& step : Split(path, '/', false)) {
    Nodes below = first ? World::Roots() : Nodes(), numbered;
    int index = -1;
    if (!TryParse(step, index)) index = -1;
    for (const Ref<Node>& match : matches) {
      std::ranges::copy(match->Children(), std::back_inserter(below));
      const Nodes children = ActiveChildren(match);
      if (index >= 0 && index < std::ssize(children)) numbered.push_back(children[index]);
    }
    matches = CollectFrom(below, [&](Node& node) {
      return node.name == step || (node.name.starts_with(step) && Replace(node.name, "(Clone)", "") == step);
    });
    if (matches.empty()) matches = numbered;
    first = false;
  }
  return matches;
}

std::string OnOneLine(const std::string& text) { return Join(Split(Replace(text, "\n", " "), ' ', false), " "); }

// A web page's words count as its node's text, while the page is shown.
std::string TextOf(const Node& node) {
  const Ref<Text> label = node.Get<Text>();
  if (label) return label->enabled() && label->color.a > 0 ? OnOneLine(label->PlainText()) : "";
  const Ref<platform::PageView> page = node.Get<platform::PageView>();
  return page && page->enabled() && !page->IsLoading() ? OnOneLine(page->PlainText()) : "";
}

std::optional<Rect> OnScreen(const Node& node) {
  const std::optional<Rect> rect = VisibleScreenRect(node);
  if (!rect) return std::nullopt;
  const Rect shown = Rect::FromCorners(glm::max(rect->min(), Vec2(0)), glm::min(rect->max(), Screen::Size()));
  return shown.width >= 1 && shown.height >= 1 ? std::optional(shown) : std::nullopt;
}

// Whether a mask, or the screen's edge, hides some of a shown text's letters: a name that runs out of a row's view at
// its side, or out of a panel that does not scroll. A line of a list that scrolls up and down, half in view at the
// list's top or bottom, is only scrolled, also where the screen's edge runs through its part out of view; a carousel
// that brings one card to its middle, or a strip that runs on past the screen's sides, shows its neighbours in part on
// purpose; and a ticker runs through its window.
bool IsMaskedInPart(const Node& node) {
  const Ref<Text> label = node.Get<Text>();
  if (!label || TextOf(node).empty() || !OnScreen(node)) return false;
  const Ref<Canvas> root = Canvas::RootOf(node);
  const Rect drawn = label->DrawnRect();
  const Vec2 a = LocalToScreen(node, drawn.min()), b = LocalToScreen(node, drawn.max());
  Vec2 ink_min = glm::min(a, b), ink_max = glm::max(a, b);
  const Rect screen = root->Viewport();
  Vec2 min = screen.min(), max = screen.max();
  bool masks_apply = true, peeks = false;
  for (const Node* above = node.raw_parent(); above && above != root->raw_node()->raw_parent();
       above = above->raw_parent()) {
    if (const Ref<ScrollView> view = above->Get<ScrollView>(); view && view->horizontal && view->content) {
      const Node* viewport = view->viewport ? view->viewport.get() : above;
      // So does one padded at its ends for its first and last cards to come to its middle.
      const Ref<LayoutGroup> layout = view->content->Get<LayoutGroup>();
      const bool glides = layout && std::min(layout->padding.left, layout->padding.right) >= viewport->size().x / 4;
      peeks |=
          glides || view->content->Get<CenterOnChild>() || !(EnabledOn<Mask>(*viewport) || EnabledOn<Mask>(*above));
    }
    if (masks_apply && EnabledOn<Mask>(*above)) {
      const Ref<ScrollView> view = above->Get<ScrollView>() ? above->Get<ScrollView>()
                                   : above->raw_parent()    ? above->raw_parent()->Get<ScrollView>()
                                                            : nullptr;
      // A one-line text that neither shrinks nor ends in dots, in a window that does not scroll, runs through it.
      if (!view && !label->wrap && !label->shrink && !label->ellipsis && !label->truncate) return false;
      const Rect clip = ScreenRect(*above);
      min.x = std::max(min.x, clip.x);
      max.x = std::min(max.x, clip.max().x);
      if (!view || !view->vertical) {
        min.y = std::max(min.y, clip.y);
        max.y = std::min(max.y, clip.max().y);
      } else {
        // What the list has scrolled out of its view is not cut, even where it also runs past the screen's edge:
        // only the part of the letters within the view is judged.
        ink_min.y = std::max(ink_min.y, clip.y);
        ink_max.y = std::min(ink_max.y, clip.max().y);
      }
    }
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) masks_apply &= canvas->order == 0;
  }
  constexpr float kSlack = 1;
  const bool cut_x = ink_min.x < min.x - kSlack || ink_max.x > max.x + kSlack;
  return (cut_x && !peeks) || ink_min.y < min.y - kSlack || ink_max.y > max.y + kSlack;
}

// Exact matches put those that only contain the text out of the running.
Nodes PreferExact(Nodes nodes, const Target& target) {
  const auto differs = [&](const Ref<Node>& node) { return !EqualsIgnoreCase(TextOf(*node), OnOneLine(*target.text)); };
  if (target.text && !std::ranges::all_of(nodes, differs)) std::erase_if(nodes, differs);
  return nodes;
}

Nodes FindAll(const Target& target) {
  if (target.point) return {};
  const Nodes scope = target.path.empty() ? World::Roots() : FindByPath(target.path);
  if (!target.text) return scope;
  const std::string wanted = OnOneLine(*target.text);
  return CollectFrom(scope, [&](Node& node) {
    const Ref<Text> label = node.Get<Text>();
    if (!label) return node.Get<platform::PageView>() && Contains(TextOf(node), wanted);
    return (label->upper_case ? ContainsIgnoreCase : Contains)(TextOf(node), wanted);
  });
}

// What a touch on that node goes to.
Ref<Node> Receiver(const Ref<Node>& node) {
  Ref<Node> nearest;
  for (PointerAction action : {PointerAction::Click, PointerAction::Down, PointerAction::Drag}) {
    const Ref<Node> handler = PointerDispatcher::FindHandler(node, action);
    if (handler && (!nearest || handler->IsInside(nearest))) nearest = handler;
  }
  return nearest;
}

// Labels take no hits themselves, so what lies right behind one counts as well.
bool Reaches(const Ref<Node>& hit, const Ref<Node>& node) {
  const Ref<Node> receiver = Receiver(node);
  if (!hit) return !receiver;
  if (Receiver(hit) == receiver) return hit->IsInside(receiver ? receiver : node) || node->IsInside(hit);
  // A control inside the target is part of it, unless the target answers touches itself.
  return hit->IsInside(node) && receiver != node;
}

// Whether the hit is on something that is drawn before the node, as the backdrop of a "tap anywhere" screen is.
bool LiesBehind(const Ref<Node>& hit, const Ref<Node>& node) {
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  if (!hit || Receiver(node) || hit->GetInParents<Canvas>() != canvas) return false;
  return CollectFrom({canvas->node()}, [&](Node& each) { return hit == &each || node == &each; }).front() == hit;
}

// What a touch would land on, as the pointer dispatcher finds it, for queries that change nothing on the screen: its
// layers are collected once, where each of the dispatcher's hit tests collects them anew.
class HitTester {
 public:
  Ref<Node> NodeAt(Vec2 screen_point) const {
    std::vector<Ref<Graphic>> hits;
    for (auto layer = layers_.rbegin(); layer != layers_.rend() && hits.empty(); ++layer) {
      layer->HitTest(screen_point, hits);
    }
    return hits.empty() ? nullptr : hits.front()->node();
  }

 private:
  std::vector<CanvasLayer> layers_ = CanvasLayer::Collect();
};

Aim AimAtNode(const Ref<Node>& node, AimFor purpose, const HitTester& tester) {
  const std::optional<Rect> rect = OnScreen(*node);
  if (!rect) return {.obstacle = node->Path() + " is hidden"};
  if (purpose == AimFor::Hover) return {rect->center()};
  if (IsDisabled(node)) return {.obstacle = node->Path() + " is disabled"};
  if (!PointerDispatcher::IsEnabled()) return {.obstacle = "touches are switched off"};
  for (Vec2 spot : kSpots) {
    const Vec2 position = rect->min() + rect->size() * spot;
    const Ref<Node> hit = tester.NodeAt(position);
    if (Input::WouldBeAimedAtWhatWent(position) || Input::WouldMeetWhatCameInFrontTooSoon(position)) continue;
    if (Reaches(hit, node) || LiesBehind(hit, node)) return {position};
  }
  const auto spot_at = [&](Vec2 spot) { return rect->min() + rect->size() * spot; };
  if (std::ranges::any_of(kSpots, [&](Vec2 spot) { return Input::WouldBeAimedAtWhatWent(spot_at(spot)); })) {
    return {.obstacle = node->Path() + " has just come where another control was", .passing = true};
  }
  if (std::ranges::any_of(kSpots, [&](Vec2 spot) { return Input::WouldMeetWhatCameInFrontTooSoon(spot_at(spot)); })) {
    return {.obstacle = node->Path() + " has only just come into sight", .passing = true};
  }
  const Ref<Node> cover = tester.NodeAt(rect->center());
  return {.obstacle = node->Path() + (cover ? " is covered by " + cover->Path() : " takes no touches")};
}

// On a web page, the link that reads so, where a finger follows it.
std::optional<Vec2> AimAtLink(const Ref<Node>& node, const std::string& text, const HitTester& tester) {
  const Ref<PageView> page = node->Get<PageView>();
  const std::optional<Rect> shown = page ? OnScreen(*node) : std::nullopt;
  if (!shown) return std::nullopt;
  for (const Page::Link& link : page->Links()) {
    if (!Contains(OnOneLine(link.text), OnOneLine(text))) continue;
    const Vec2 place = LocalToScreen(*node, link.rect.center());
    if (shown->Contains(place) && Reaches(tester.NodeAt(place), node)) return place;
  }
  return std::nullopt;
}

std::string DescribeState(const Ref<Node>& node, const HitTester& tester) {
  if (Receiver(node) != node) return "";
  std::string state = node->Get<ScrollView>() ? "scroll" : node->Get<InputField>() ? "input" : "tap";
  if (const Ref<Toggle> toggle = node->Get<Toggle>()) state += toggle->is_on() ? ", on" : ", off";
  if (IsDisabled(node)) return " [" + state + ", disabled]";
  return " [" + state +
         (node->Get<ScrollView>() || AimAtNode(node, AimFor::Press, tester).position ? "]" : ", covered]");
}

std::string DescribeTree(const Ref<Node>& node, int depth, const HitTester& tester) {
  if (!node->active()) return "";
  const std::optional<Rect> rect = OnScreen(*node);
  const std::string text = rect ? TextOf(*node) : "", state = rect ? DescribeState(node, tester) : "";
  // Rows and columns without a name of their own say nothing, and paths may skip them.
  const bool listed = !text.empty() || !state.empty() || (!node->name.empty() && !std::islower(node->name[0] & 0x7F));
  std::string below;
  for (const Ref<Node>& child : node->Children()) below += DescribeTree(child, depth + listed, tester);
  if (!listed || (text.empty() && state.empty() && below.empty())) return below;
  std::string line = std::string(depth, ' ') + node->name + (text.empty() ? "" : " \"" + text + "\"") + state;
  if (!text.empty() && node->Get<Text>() && (node->Get<Text>()->IsCut() || IsMaskedInPart(*node))) line += " [cut]";
  if (const Ref<Text> label = node->Get<Text>(); !text.empty() && label && label->DrawnFontSize() < label->font_size)
    line += fmt::format(" [shrunk {:.0f}/{:.0f}]", label->DrawnFontSize(), label->font_size);
  if (rect) {
    line += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", rect->x, Screen::Size().y - rect->max().y, rect->width,
                        rect->height);
  }
  return line + "\n" + below;
}

}  // namespace

std::string Target::Describe() const {
  if (point) return fmt::format("{},{}", point->x, point->y);
  return text ? "\"" + *text + "\"" + (path.empty() ? "" : " in " + path) : path;
}

std::vector<Ref<Node>> FindActive(const Target& target) { return PreferExact(FindAll(target), target); }

std::vector<Ref<Node>> FindVisible(const Target& target) {
  Nodes nodes = FindAll(target);
  // A node that only holds others, or stands in the 3D world, has no area of its own.
  std::erase_if(nodes, [](const Ref<Node>& node) {
    return node->GetInParents<Canvas>() && CollectFrom({node}, [](Node& part) { return OnScreen(part); }).empty();
  });
  return PreferExact(nodes, target);
}

Aim AimAt(const Target& target, AimFor purpose) {
  if (target.point) return {Vec2(target.point->x, Screen::Size().y - target.point->y)};
  Nodes nodes = FindVisible(target);
  // A developer's overlay lies above everything, outside the tree: its buttons are found by their text.
  if (nodes.empty() && target.text && target.path.empty()) {
    for (const DebugGui::Pressable& button : DebugGui::Buttons()) {
      if (button.text == *target.text) return {Vec2(button.rect.center().x, Screen::Size().y - button.rect.center().y)};
    }
  }
  if (nodes.empty()) {
    return {.obstacle = target.Describe() + (FindAll(target).empty() ? " is not on the screen" : " is hidden")};
  }
  // A title may read the same as the button that is meant.
  const auto answers = [](const Ref<Node>& node) { return static_cast<bool>(Receiver(node)); };
  std::ranges::stable_partition(nodes, answers);
  const HitTester tester;
  Aim first;
  for (const Ref<Node>& node : nodes) {
    if (target.text && purpose == AimFor::Press && answers(node) != answers(nodes.front())) break;
    if (const auto link = target.text ? AimAtLink(node, *target.text, tester) : std::nullopt) {
      // A link on a page that has only just come is waited for too, as a player waits to see it.
      if (Input::WouldBeAimedAtWhatWent(*link) || Input::WouldMeetWhatCameInFrontTooSoon(*link))
        return {.obstacle = node->Path() + " has only just come into sight", .passing = true};
      return {link};
    }
    const Aim aim = AimAtNode(node, purpose, tester);
    // One that has just come is waited for, as a player waits to see it, and not passed over for the next.
    if (aim.position || aim.passing) return aim;
    if (first.obstacle.empty()) first = aim;
  }
  return first;
}

bool IsDisabled(const Ref<Node>& node) {
  const Ref<Control> control = node->GetInParents<Control>();
  if (!control || control->CanInteract()) return false;
  const Ref<Node> receiver = Receiver(node);
  return !receiver || control->node()->IsInside(receiver);
}

bool IsDim(const Ref<Node>& node) {
  const Ref<Control> control = node->GetInParents<Control>();
  // A figure among controls, no control itself, shows their locked look with them.
  if (!control) {
    const Ref<LockLook> look = node->GetInParents<LockLook>();
    return look && look->ShowsLocked() && look->disabled_tint != Color::White();
  }
  // A lock greys the control's graphics whether or not it still answers, as a locked button that explains itself does.
  if (const Ref<LockBase> lock = control->node()->GetInParents<LockBase>(); lock && lock->mLocked()) return true;
  // A disabled tint of white shows nothing.
  return control->ShowsDisabled() && control->disabled_tint != Color::White();
}

std::vector<Painted> PaintedNow() {
  std::vector<Painted> painted;
  for (const CanvasLayer& layer : CanvasLayer::Collect()) {
    for (const CanvasLayer::Painted& each : layer.Graphics()) {
      const float alpha = each.opacity * each.graphic->color.a * each.graphic->Tint().a;
      if (alpha > 0) painted.push_back({each.graphic, alpha});
    }
  }
  return painted;
}

bool IsShaded(const Ref<Node>& node) { return Scrim::Over(*node); }

bool IsDrawn(const Ref<Node>& node) {
  const Ref<Graphic> graphic = node->Get<Graphic>();
  return !graphic || (graphic->enabled() && graphic->color.a > 0);
}

bool IsCut(const Ref<Node>& node) {
  return std::ranges::any_of(node->GetAllInChildren<Text>(),
                             [](const Ref<Text>& text) { return text->IsCut() || IsMaskedInPart(*text->node()); });
}

bool IsShrunk(const Ref<Node>& node) {
  return std::ranges::any_of(node->GetAllInChildren<Text>(), [](const Ref<Text>& text) {
    return !text->text().empty() && text->DrawnFontSize() < text->font_size;
  });
}

bool IsWrapped(const Ref<Node>& node) {
  return std::ranges::any_of(node->GetAllInChildren<Text>(), [](const Ref<Text>& text) {
    // A second line starts at least one line's height below the first.
    return !text->text().empty() && text->DrawnRect().height > 1.5f * text->DrawnFontSize();
  });
}

bool Overlap(const Target& one, const Target& other) {
  const auto meet = [](const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
  };
  for (const Ref<Node>& first : FindVisible(one)) {
    const std::optional<Rect> a = OnScreen(*first);
    for (const Ref<Node>& second : a ? FindVisible(other) : Nodes()) {
      const std::optional<Rect> b = OnScreen(*second);
      if (b && meet(*a, *b)) return true;
    }
  }
  return false;
}

std::vector<Vec2> TouchablePlaces() {
  std::vector<Vec2> places;
  const HitTester tester;
  for (const Ref<Node>& node : CollectFrom(World::Roots(), [](Node& each) { return Receiver(&each) == &each; })) {
    if (const Aim aim = AimAtNode(node, AimFor::Press, tester); aim.position) places.push_back(*aim.position);
  }
  return places;
}

std::vector<std::string> ShownScenes() {
  std::vector<std::string> names;
  for (const Ref<Node>& root : World::Roots()) {
    if (!root->active() || !Scenes::IsLoaded(root->scene())) continue;
    if (root->ChildCount() > 0 && ActiveChildren(root).empty()) continue;
    const std::string name = std::filesystem::path(Scenes::PathOf(root->scene())).filename();
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

std::vector<std::string> CutTexts() {
  std::vector<std::string> cut;
  for (const Ref<Node>& node : CollectFrom(World::Roots(), [](Node& each) {
         const Ref<Text> label = each.Get<Text>();
         return label && !TextOf(each).empty() && OnScreen(each) && (label->IsCut() || IsMaskedInPart(each));
       })) {
    cut.push_back(node->Path() + " \"" + TextOf(*node) + "\"");
  }
  return cut;
}

std::optional<std::string> FindRawKey() {
  for (const Ref<Text>& label : World::FindAll<Text>()) {
    if (!label->enabled() || !Contains(label->text(), "MSG_") || !OnScreen(*label->node())) continue;
    return "\"" + label->text() + "\" at " + label->node()->Path();
  }
  return std::nullopt;
}

namespace {

// A portrait shows its footballer's head in its upper part: of the picture's top two fifths, some is drawn.
bool ShowsAHead(const Texture& picture) {
  const std::vector<Pixel>& pixels = picture.pixels();
  const int width = picture.width(), height = picture.height();
  int drawn = 0, counted = 0;
  for (int y = height * 3 / 5; y < height; ++y) {  // Rows run from the bottom up.
    for (int x = width / 4; x < width * 3 / 4; ++x, ++counted) drawn += pixels[y * width + x].a > 128;
  }
  return counted > 0 && drawn * 20 >= counted;
}

}  // namespace

std::vector<std::string> PlaceholderPortraits() {
  std::vector<std::string> found;
  for (const Ref<PlayerPanelBase>& panel : World::FindAll<PlayerPanelBase>()) {
    if (!panel->enabled() || !panel->mPlayer || !OnScreen(*panel->node())) continue;
    const auto face = panel->ShownFace();
    if (!face) continue;
    const std::string who = panel->mPlayer->mName + " at " + panel->node()->Path();
    if (!*face) {
      found.push_back(who + " shows the stand-in face");
    } else if (!ShowsAHead(**face)) {
      found.push_back(who + " shows no head");
    }
  }
  return found;
}

std::string DescribeScreen() {
  std::string description = "scenes: " + Join(ShownScenes(), ", ") + "\n";
  const HitTester tester;
  for (const Ref<Node>& root : World::Roots()) description += DescribeTree(root, 0, tester);
  for (const DebugGui::Pressable& button : DebugGui::Buttons()) {
    description += fmt::format("overlay button \"{}\" [tap] {:.0f},{:.0f} {:.0f}x{:.0f}\n", button.text, button.rect.x,
                               button.rect.y, button.rect.width, button.rect.height);
  }
  for (const std::string& portrait : PlaceholderPortraits()) description += "placeholder portrait: " + portrait + "\n";
  return description;
}

}  // namespace harness
