/*
 * Turns a label's stored text or key into measured and drawn glyphs. text() picks the words,
 * Shaped() shapes them, and the measures and Layout() lay the result out for a TextFrame, again
 * only when the words, style or frame differ from the last ones. SameTextSize ties labels
 * together: Layout() asks the group for its Fit(), which asks its labels for OwnFit() or
 * FitWithin(). The translator and the layout counter are shared by all labels.
 */
#include "platform/ui/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/painter.h"
#include "platform/render/text_layout.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

std::function<std::string(const std::string&)> translate;
std::int64_t layout_count = 0;

TextLayout LayOut(const ShapedText& text, const TextFrame& frame) {
  ++layout_count;
  return {text, frame};
}

// "{0}", "{1:N0}" or "{0#one|many}": a placeholder of a content text that its caller never filled.
bool HasUnfilledPlaceholder(std::string_view text) {
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    size_t at = open + 1;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // At least one digit must follow the brace, so "{name}" is passed over, as is a "{0" that ends
    // the text.
    if (at == open + 1 || at >= text.size()) continue;
    if (text[at] == '}' || ((text[at] == ':' || text[at] == '#') && text.find('}', at) != text.npos)) return true;
  }
  return false;
}

std::atomic<bool> unfilled_placeholders_are_errors = false;

// Said once for each text.
void TellUnfilledPlaceholder(const std::string& text) {
  static std::set<std::string> told;
  // The size is tested before inserting, so the set stops growing at 64 texts and later ones go
  // unlogged.
  if (told.size() >= 64 || !told.insert(text).second) return;
  const std::string message = "a text is shown with a placeholder unfilled: " + text;
  if (unfilled_placeholders_are_errors) {
    LogError(message);
  } else {
    LogWarning(message);
  }
}

}  // namespace

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(SameTextSize);

// Each result is kept with what it was worked out from, so no setter has to remember to discard it.
struct Text::Cache {
  std::string translated_key, translation;
  std::int64_t translated_frame = -1;

  std::string source;
  std::optional<ShapedText> shaped;
  std::optional<float> natural_width, word_width;
  std::optional<TextFrame> measured_frame, drawn_frame, own_frame, narrowed_frame;
  float own_fit = 1, narrowed_fit = 1;
  float measured_height = 0, measured_width = 0;
  TextLayout drawn;
};

Text::Text() : cache_(std::make_unique<Cache>()) { hit_target = false; }

Text::~Text() = default;

void Text::SetTranslator(std::function<std::string(const std::string&)> translator) {
  translate = std::move(translator);
}

void Text::TellUnfilledPlaceholdersAsErrors(bool errors) { unfilled_placeholders_are_errors = errors; }

bool Text::LooksLikeKey(std::string_view text) {
  return !text.empty() && text[0] >= 'A' && text[0] <= 'Z' && text.find('_') != text.npos &&
         text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == text.npos;
}

// A text_ that looks like a key counts as one only until SetText marks it literal, so a typed
// "LIKE_THIS" is shown as it stands.
const std::string& Text::key() const { return key_.empty() && !literal_ && LooksLikeKey(text_) ? text_ : key_; }

// Keys are looked up once a frame, since the language can change and tables can arrive while a label is shown.
const std::string& Text::text() const {
  const std::string& wanted = key();
  if (wanted.empty()) return text_;
  if (!translate) return wanted;
  // Looking up again does not force new shaping: Shaped() compares the words themselves, so an
  // unchanged translation keeps its measures.
  if (cache_->translated_frame != Time::Frame() || cache_->translated_key != wanted) {
    cache_->translation = translate(wanted);
    cache_->translated_key = wanted;
    cache_->translated_frame = Time::Frame();
  }
  return cache_->translation;
}

void Text::SetText(std::string text) {
  text_ = std::move(text);
  key_.clear();
  literal_ = true;
}

void Text::SetKey(std::string key) {
  // Going through SetText empties text_ and marks it literal, so setting an empty key leaves an
  // empty label rather than the former text. It also clears key_, so the new key has to be stored
  // afterwards.
  SetText({});
  key_ = std::move(key);
}

std::string Text::PlainText() const {
  return rich ? ShapedText::StripTags(text()) : ShapedText::StripWholeMarks(text());
}

// The floor of 1 also keeps OwnFit() and FitWithin() from dividing by zero.
TextStyle Text::Style() const { return {std::max(1.0f, font_size), weight, italic, rich, upper_case, letter_spacing}; }

Text::Cache& Text::Shaped() const {
  Cache& cache = *cache_;
  const std::string& source = text();
  // The frames do not record words or style, so all of them must be dropped here; a result kept by
  // frame alone would otherwise be returned for the former text. A new result added to the cache
  // needs its reset here too.
  if (!cache.shaped || cache.shaped->style != Style() || cache.source != source) {
    if (cache.source != source && HasUnfilledPlaceholder(source)) TellUnfilledPlaceholder(source);
    cache.source = source;
    cache.shaped.emplace(source, Style());
    cache.natural_width.reset();
    cache.word_width.reset();
    cache.measured_frame.reset();
    cache.drawn_frame.reset();
    cache.own_frame.reset();
    cache.narrowed_frame.reset();
  }
  return cache;
}

float Text::PreferredWidth() const {
  Cache& cache = Shaped();
  if (!cache.natural_width)
    cache.natural_width = std::ceil(LayOut(*cache.shaped, {.size = Vec2(kUnlimited)}).bounds.width);
  return *cache.natural_width;
}

float Text::MinimumWidth() const {
  // A text kept to one line breaks no word for want of room: it shrinks and is cut short instead, and gives way.
  if (!wrap) return keep_width ? std::ceil(PreferredWidth()) : 0;
  Cache& cache = Shaped();
  if (!cache.word_width) {
    // With a font size of 20 and a smallest size of 12 the scale is 0.6, so a widest word of 100
    // units asks for 60.
    const float scale = shrink && min_font_size < font_size ? std::max(min_font_size, 1.0f) / font_size : 1;
    cache.word_width = std::ceil(cache.shaped->WidestWord() * scale);
  }
  return *cache.word_width;
}

float Text::PreferredHeight(float width) const {
  // A width that the text already fits in is replaced by an unlimited one, so different ample
  // widths share one measurement instead of causing a layout each.
  const bool wraps = wrap && width > 0 && width < PreferredWidth();
  Cache& cache = Shaped();
  const TextFrame frame{.size = {wraps ? width : kUnlimited, kUnlimited}, .line_spacing = line_spacing, .wrap = wraps};
  if (cache.measured_frame != frame) {
    cache.measured_frame = frame;
    const TextLayout laid = LayOut(*cache.shaped, frame);
    cache.measured_height = std::ceil(laid.bounds.height);
    // A word split for want of room takes all of it.
    cache.measured_width = laid.split_word ? width : std::ceil(laid.bounds.width);
  }
  return cache.measured_height;
}

float Text::WidestLine(float width) const {
  // Called for what it leaves in the cache: measured_width belongs to the last width measured, so
  // it must be read straight after this.
  PreferredHeight(width);
  return Shaped().measured_width;
}

float Text::WidthOf(std::string_view other) const { return ShapedText(other, Style()).Width(); }

TextFrame Text::Frame() const {
  const Vec2 size = rect().size();
  const int place = static_cast<int>(align);
  // A label that was given no width is only a place to put text.
  const bool bounded = size.x > 0;
  return {.size = size,
          .alignment = Vec2(place % 3, place / 3) / 2.0f,
          .line_spacing = line_spacing,
          .wrap = wrap && bounded,
          .smallest_size = shrink && bounded ? min_font_size : 0,
          .truncate = truncate,
          .ellipsis = ellipsis && bounded};
}

// Leaves the size group out on purpose. Layout() asks the group, and the group asks this method,
// so going through Layout() here would recurse without end. It has its own cache slot because a
// grouped label's drawn frame can carry a size limit that this one lacks.
float Text::OwnFit() const {
  Cache& cache = Shaped();
  const TextFrame frame = Frame();
  if (cache.own_frame != frame) {
    cache.own_frame = frame;
    const TextLayout own = LayOut(*cache.shaped, frame);
    cache.own_fit = own.glyphs.empty() ? 1 : own.font_size / Style().size;
  }
  return cache.own_fit;
}

float Text::FitWithin(float width) const {
  TextFrame frame = Frame();
  if (width >= frame.size.x) return OwnFit();
  // Only the width changes; wrapping and shrinking stay as Frame() chose them for the full
  // rectangle. At least 1 is kept, since the room taken off at the sides can exceed the label's
  // width.
  frame.size.x = std::max(width, 1.0f);
  Cache& cache = Shaped();
  if (cache.narrowed_frame != frame) {
    cache.narrowed_frame = frame;
    const TextLayout narrowed = LayOut(*cache.shaped, frame);
    cache.narrowed_fit = narrowed.glyphs.empty() ? 1 : narrowed.font_size / Style().size;
  }
  return cache.narrowed_fit;
}

const TextLayout& Text::Layout() const {
  Cache& cache = Shaped();
  TextFrame frame = Frame();
  if (const SameTextSize* group = size_group_.get()) {
    // Whole sizes, as a label shrinks by.
    if (const float fit = group->Fit(); fit < 1)
      frame.largest_size = std::max(1.0f, std::floor(Style().size * fit + 0.01f));
  }
  if (cache.drawn_frame != frame) {
    cache.drawn_frame = frame;
    cache.drawn = LayOut(*cache.shaped, frame);
  }
  return cache.drawn;
}

// Layout positions count from the rectangle's left edge and its greatest y. Adding this gives node
// coordinates, and ByteNearest() subtracts it to go the other way.
Vec2 Text::Origin() const { return {rect().x, rect().max().y}; }

bool Text::IsCut() const { return Layout().cut || Layout().split_word; }

float Text::DrawnFontSize() const { return Layout().glyphs.empty() ? Style().size : Layout().font_size; }

Rect Text::DrawnRect() const {
  const Rect& bounds = Layout().bounds;
  return {bounds.x + Origin().x, bounds.y + Origin().y, bounds.width, bounds.height};
}

Rect Text::CaretRect(std::size_t byte) const {
  const Rect caret = Layout().CaretAt(byte);
  return Rect::FromCorners(caret.min() + Origin(), caret.max() + Origin());
}

std::size_t Text::ByteNearest(Vec2 local_point) const { return Layout().ByteNearest(local_point - Origin()); }

std::int64_t Text::LayoutCount() { return layout_count; }

void Text::Draw(Painter& painter) const {
  if (color.a <= 0) return;
  const TextLayout& layout = Layout();
  const Vec2 origin = Origin();
  // The label's alpha is applied once, here, which is why the ink below takes the label's colour
  // at alpha 1. With a tint alpha of 0.8 and a colour alpha of 0.5, glyphs are drawn at 0.4.
  // Glyphs with a colour of their own, and the outline, fade along with the rest.
  const Color tint = Tint(), faded = tint.WithAlpha(tint.a * Clamp01(color.a));
  // All outlines are drawn before any fill, so the outline of one line cannot cover the letters of
  // another.
  for (const bool outlining : {true, false}) {
    if (outlining && outline <= 0) continue;
    for (const TextLayout::Line& line : layout.lines) {
      if (painter.IsClipped({origin.x + line.left, origin.y + line.baseline, line.width, line.size}, line.size))
        continue;
      // Kept between calls so that its storage is reused; it must be cleared for each line.
      thread_local std::vector<Painter::GlyphAt> glyphs;
      glyphs.clear();
      for (size_t i = line.first_glyph; i < line.end_glyph; ++i) {
        const TextLayout::Glyph& glyph = layout.glyphs[i];
        const Color ink = outlining ? outline_color : glyph.color.value_or(color.WithAlpha(1));
        glyphs.push_back({glyph.font, glyph.id, origin + glyph.pen + glyph.offset, glyph.size, ink * faded});
      }
      painter.Glyphs(glyphs, outlining ? outline : 0);
    }
  }
}

void SameTextSize::OnEnable() { Gather(); }

void SameTextSize::OnDisable() { Release(); }

void SameTextSize::OnChildrenChanged() {
  // Changes beneath an inactive node are left alone, since OnEnable() gathers afresh.
  if (node()->IsActiveInTree()) Gather();
}

void SameTextSize::Gather() {
  // Labels that have left the children must lose their pointer to this group before the list is
  // rebuilt.
  Release();
  for (const Ref<Node>& child : node()->Children()) {
    // Hidden labels join as well. Fit() checks on each call which are active, so one switched on
    // later counts without gathering again.
    const Ref<Text> label = child->GetInChildren<Text>(Include::Inactive);
    if (!label) continue;
    label->size_group_ = this;
    labels_.push_back({child, label});
  }
}

void SameTextSize::Release() {
  for (const Label& label : labels_) {
    // Another group may have claimed the label since, and its claim must stay.
    if (label.text && label.text->size_group_ == this) label.text->size_group_ = nullptr;
  }
  labels_.clear();
}

// The label's width less what its rectangle lies within `room` of its tab's sides, measured on the screen, where both
// stand at the same scale.
float SameTextSize::FitOf(const Label& label) const {
  const Text& text = *label.text;
  const Rect own = text.rect(), tab = label.tab->LocalRect();
  const float left = text.node()->ToWorld(Vec3(own.x, 0, 0)).x, right = text.node()->ToWorld(Vec3(own.max().x, 0, 0)).x;
  const float tab_left = label.tab->ToWorld(Vec3(tab.x, 0, 0)).x;
  const float tab_right = label.tab->ToWorld(Vec3(tab.max().x, 0, 0)).x;
  // A label without width, or one that is mirrored or scaled to nothing on the screen, gives no
  // usable scale to divide by.
  if (right - left <= 0 || own.width <= 0) return text.OwnFit();
  const float scale = (right - left) / own.width;
  // Each side loses only what its margin lacks. For a label 100 wide at scale 2 with a room of 4,
  // 8 are needed on the screen: a left margin of 2 loses 6 and a right margin of 20 loses nothing,
  // so the text must fit within 100 - 6 / 2 = 97.
  const float lost =
      std::max(0.0f, room * scale - (left - tab_left)) + std::max(0.0f, room * scale - (tab_right - right));
  return text.FitWithin(own.width - lost / scale);
}

float SameTextSize::Fit() const {
  // Starting at 1 means that a group can only shrink its labels, and that one with nothing on show
  // changes nothing.
  float fit = 1;
  for (const Label& label : labels_) {
    if (label.text && label.tab && label.text->node()->IsActiveInTree() && !label.text->PlainText().empty())
      fit = std::min(fit, FitOf(label));
  }
  return fit;
}

}  // namespace platform
