#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/graphic.h"

namespace platform {

ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

class TextLayout;
struct TextStyle;
struct TextFrame;
class SameTextSize;

// A label. Its measures are right at once after any change, and are only worked out again after one.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  // In a layout, `key="..."`, or a `text` that is written LIKE_A_KEY, shows what the translator gives for it.
  static void SetTranslator(std::function<std::string(const std::string& key)> translator);
  static bool LooksLikeKey(std::string_view text);
  // A text shown with a placeholder that its caller never filled ("The skill of {0}") is logged: as an error where the
  // tests and journeys ask for it, so that they fail on the screen that shows one, else as a warning, since a name that
  // another club typed may read "FC {1}" as well, and the game's own watchers take an error for a fault.
  static void TellUnfilledPlaceholdersAsErrors(bool errors);

  // With its tags, and translated if the layout gave a key.
  const std::string& text() const;
  // Shown as it is, never translated.
  void SetText(std::string text);
  // As a player reads it: without tags.
  std::string PlainText() const;
  // Empty unless the text comes from a key.
  const std::string& key() const;
  void SetKey(std::string key);

  float font_size = 20;
  FontWeight weight = FontWeight::Regular;
  bool italic = false;
  bool upper_case = false;
  // Reads the tags b, i, size and color.
  bool rich = true;
  TextAlign align = TextAlign::Left;
  float line_spacing = 1;
  float letter_spacing = 0;

  // What is done, in this order, with a text that does not fit. With none of them it sticks out.
  bool wrap = true;
  bool shrink = false;
  float min_font_size = 12;
  bool truncate = false;
  bool ellipsis = false;
  // A one-line text that keeps its whole width in a row rather than give way to its neighbours, as a chip's word.
  bool keep_width = false;

  float outline = 0;
  Color outline_color = Color::Black();

  // At the full font size: of the longest line without wrapping, and of all lines at a width.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  float PreferredHeight() const { return PreferredHeight(rect().width); }
  // At the full font size: of its widest line at a width, narrower than it where its lines break short of it.
  float WidestLine(float width) const;
  // Of its widest word, at the smallest size that it may shrink to: a layout that gives it less splits a word. 0 for a
  // text kept to one line, which never splits one.
  float MinimumWidth() const;
  // Of another text, or of one character, in this label's style. Spaces count.
  float WidthOf(std::string_view other) const;

  // As it is drawn in the node's rectangle: some of it left out, or a word broken across lines.
  bool IsCut() const;
  // The size that it is drawn at: smaller than its font size where it shrinks to fit, or where another label of its
  // `SameTextSize` does.
  float DrawnFontSize() const;
  // The share of its font size that it would be drawn at on its own: below 1 where it shrinks to fit.
  float OwnFit() const;
  // The same in no more than `width` of its rectangle's width.
  float FitWithin(float width) const;
  // In the node's coordinates: where its lines are drawn, which may reach outside its rectangle.
  Rect DrawnRect() const;

  // In the node's coordinates: a rectangle of no width and the line's height before the character at a byte offset.
  Rect CaretRect(std::size_t byte) const;
  std::size_t ByteNearest(Vec2 local_point) const;

  // How often any label has been laid out.
  static std::int64_t LayoutCount();

  void Draw(Painter& painter) const override;

 private:
  struct Cache;

  friend class SameTextSize;

  TextStyle Style() const;
  TextFrame Frame() const;
  Cache& Shaped() const;
  const TextLayout& Layout() const;
  Vec2 Origin() const;

  std::string text_;
  std::string key_;
  bool literal_ = false;
  std::unique_ptr<Cache> cache_;
  Ref<SameTextSize> size_group_;

  COMPONENT(Text,
            FIELDS(text_, key_, font_size, weight, italic, upper_case, rich, align, line_spacing, letter_spacing, wrap,
                   shrink, min_font_size, truncate, ellipsis, keep_width, outline, outline_color),
            DERIVED(literal_))
};

// Draws the labels of its node's children at one size: the first label beneath each, as the names of a row of tabs,
// shrinks no less than the one that shrinks most to fit, so that none reads smaller than the others. Each keeps `room`
// from the sides of its child, the tab that it names, however little margin its own rectangle has there: a name that
// reaches its tab's edges reads as cut, so they shrink together rather than touch them.
class SameTextSize : public Component {
 public:
  float room = 4;

  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override;

  // The largest share of their font sizes at which every label on show fits, with its room.
  float Fit() const;

 private:
  struct Label {
    Ref<Node> tab;
    Ref<Text> text;
  };

  void Gather();
  void Release();
  float FitOf(const Label& label) const;

  std::vector<Label> labels_;

  COMPONENT(SameTextSize, OPTIONAL(room))
};

}  // namespace platform
