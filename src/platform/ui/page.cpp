/*
 * Lays out an HTML page once with litehtml and turns what the library draws into a list of marks,
 * each a rectangle and a function that paints it. The constructor parses, lays out and draws in
 * that order, while the library calls back into the container for fonts, widths and pictures.
 * Later frames replay the marks without asking the library again, and plain text and links start
 * from the marks that carry a word. The library counts y downwards and the page upwards, so places
 * are flipped on the way in and out.
 */
#include "platform/ui/page.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "platform/render/painter.h"
#include "platform/render/text_layout.h"

namespace platform {
namespace {

constexpr int kDefaultFontSize = 20;
constexpr int kLargestFontSize = 200;

// Made on first use and never deleted, so it stays valid for a page that is destroyed late, as the
// program ends. A style sheet that cannot be read counts as an empty one.
litehtml::context& DefaultStyles() {
  static litehtml::context* const styles = [] {
    auto* made = new litehtml::context;
    made->load_master_stylesheet(Resources::Read("Common/page.css").value_or("").c_str());
    return made;
  }();
  return *styles;
}

// Flips the box: one whose top is at 30 with a height of 20 becomes a rectangle from -50 up to
// -30.
Rect ToRect(const litehtml::position& box) {
  return {float(box.x), float(-box.y - box.height), float(box.width), float(box.height)};
}

Color ToColor(litehtml::web_color color) { return Color::FromBytes(color.red, color.green, color.blue, color.alpha); }

}  // namespace

// Serves the HTML library, and keeps what it draws as a list of marks that is replayed each frame.
class Page::Container final : public litehtml::document_container {
 public:
  struct Face {
    TextStyle style;
    bool underlined;
  };
  // `word` is filled for text alone. Boxes, borders and pictures leave it empty, and `PlainText`
  // and `Links` pass over them by that.
  struct Mark {
    Rect rect;
    std::function<void(Painter&)> draw;
    std::string word = {};
  };

  Vec2 view_size{0};
  FindPicture find_picture;
  // A font's handle is its place here plus one, so the first face has handle 1 and 0 is never
  // given out. Faces are not removed while the page lives, as that would shift the handles after
  // them.
  std::deque<Face> faces;
  std::vector<Mark> marks;
  litehtml::document::ptr document;

  // The document hands its fonts back while it is destroyed.
  ~Container() { document.reset(); }

  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style, unsigned decoration,
                                 litehtml::font_metrics* metrics) override {
    const float em = static_cast<float>(std::clamp(size, 1, kLargestFontSize));
    // A weight of 400 or less gives 0, 700 gives 3, and 800 or more gives 4.
    faces.push_back(
        {{em, static_cast<FontWeight>(std::clamp(weight / 100 - 4, 0, 4)), style == litehtml::fontStyleItalic},
         (decoration & litehtml::font_decoration_underline) != 0});
    metrics->ascent = static_cast<int>(std::lround(em * Font::kAscent));
    metrics->descent = static_cast<int>(std::lround(em * Font::kDescent));
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = static_cast<int>(em / 2);
    // Has spaces drawn like words, so that they become marks too and reach the plain text and the
    // text of links.
    metrics->draw_spaces = true;
    return faces.size();
  }

  // Shapes the text just as `draw_text` does; a width measured in another way would leave gaps or
  // overlaps between words.
  int text_width(const char* text, litehtml::uint_ptr font) override {
    return static_cast<int>(std::lround(ShapedText(text, faces.at(font - 1).style).Width()));
  }

  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override {
    const Face& face = faces.at(font - 1);
    const Rect rect = ToRect(box);
    // The baseline lies below the middle of the box by half of what the ascent has over the
    // descent, which centres the line in it. Rounding puts it on a whole unit.
    const Vec2 start(rect.x, std::round(rect.center().y - face.style.size * (Font::kAscent - Font::kDescent) / 2));
    // The text is shaped once, here, and the mark keeps the result, so that a frame only has to
    // place the glyphs.
    const auto draw = [start, shaped = ShapedText(text, face.style), ink = ToColor(color)](Painter& painter) {
      thread_local std::vector<Painter::GlyphAt> glyphs;
      glyphs.clear();
      Vec2 pen = start;
      for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        glyphs.push_back({glyph.font, glyph.id, pen + glyph.offset, glyph.size, ink});
        pen.x += glyph.advance;
      }
      painter.Glyphs(glyphs);
    };
    marks.push_back({rect, draw, text});
    if (face.underlined) AddBox({rect.x, start.y - 4, rect.width, 1}, 0, color);
  }

  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    AddBox(ToRect(marker.pos), marker.marker_type == litehtml::list_style_type_square ? 0 : marker.pos.width,
           marker.color);
  }

  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override {
    const float radius = static_cast<float>(background.border_radius.top_left_x);
    const Rect area = ToRect(background.clip_box);
    AddBox(area, radius, background.color);
    // A picture that has not arrived leaves just the colour, and the page must be laid out again
    // to show it. The mark holds a share of the texture, which therefore lives as long as the
    // mark.
    const auto picture = background.image.empty() ? nullptr : find_picture(background.image);
    if (!picture) return;
    const Rect rect = ToRect(
        {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
    marks.push_back({area, [=](Painter& painter) {
                       // Clipping changes the painter's context, which must be put back or the
                       // marks after this one would be clipped as well.
                       const Painter::Context saved = painter.context;
                       painter.ClipTo(area, radius);
                       painter.Picture(rect, *picture, {0, 0, 1, 1}, Color::White());
                       painter.context = saved;
                     }});
  }

  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override {
    const auto width = [](const litehtml::border& side) {
      // None and hidden come first among the styles, so a side with either counts as having no
      // width.
      return side.style > litehtml::border_style_hidden ? static_cast<float>(side.width) : 0;
    };
    const Rect rect = ToRect(box);
    const float top = width(borders.top), right = width(borders.right);
    // A rounded border is one stroke around the box, with the width and colour of the top side
    // standing for all four.
    if (const float radius = static_cast<float>(borders.radius.top_left_x); radius > 0 && top > 0) {
      marks.push_back({rect, [=, ink = ToColor(borders.top.color)](Painter& painter) {
                         painter.StrokeBox(rect, radius, top, ink);
                       }});
      return;
    }
    AddBox({rect.x, rect.max().y - top, rect.width, top}, 0, borders.top.color);
    AddBox({rect.x, rect.y, rect.width, width(borders.bottom)}, 0, borders.bottom.color);
    AddBox({rect.x, rect.y, width(borders.left), rect.height}, 0, borders.left.color);
    AddBox({rect.max().x - right, rect.y, right, rect.height}, 0, borders.right.color);
  }

  // Asked during layout, so this is where a picture is often first looked for. Until it is there
  // it takes up no room unless the page gives its size.
  void get_image_size(const char* address, const char*, litehtml::size& size) override {
    const auto picture = *address ? find_picture(address) : nullptr;
    size.width = picture ? picture->width() : 0;
    size.height = picture ? picture->height() : 0;
  }

  void get_client_rect(litehtml::position& client) const override {
    client = {0, 0, static_cast<int>(view_size.x), static_cast<int>(view_size.y)};
  }

  void get_media_features(litehtml::media_features& media) const override {
    media = {};
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(view_size.x);
    media.height = media.device_height = static_cast<int>(view_size.y);
  }

  std::string resolve_color(const std::string& name) const override {
    const auto color = Color::Parse(name);
    // Seven characters hold a # and six digits; whatever follows them is cut off. An unknown name
    // gives an empty string.
    return color ? color->ToHex().substr(0, 7) : "";
  }

  // 12 points make 16 pixels; the division drops fractions, so 10 points make 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return kDefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Nothing to do for these: pictures are asked for by size, links by place, and style sheets must be in the page.
  void delete_font(litehtml::uint_ptr) override {}
  void load_image(const char*, const char*, bool) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void import_css(std::string&, const std::string&, std::string&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    // Null leaves the library to make its own element for the tag.
    return nullptr;
  }

 private:
  void AddBox(const Rect& rect, float radius, litehtml::web_color color) {
    if (color.alpha == 0 || rect.width <= 0 || rect.height <= 0) return;
    marks.push_back({rect, [=](Painter& painter) { painter.FillBox(rect, radius, ToColor(color)); }});
  }
};

Page::Page(const std::string& html, Vec2 view_size, FindPicture find_picture)
    : container_(std::make_unique<Container>()) {
  // The view's size and the picture finder must be in place before the document is made, since the
  // library calls back for them while it parses and lays out.
  container_->view_size = view_size;
  container_->find_picture = std::move(find_picture);
  container_->document = litehtml::document::createFromUTF8(html.c_str(), container_.get(), &DefaultStyles());
  container_->document->render(std::max(static_cast<int>(view_size.x), 1));
  // Without a clip everything is drawn, also what lies below the view, so scrolling needs no new
  // marks.
  container_->document->draw(0, 0, 0, nullptr);
}

// Defined here, where `Container` is a complete type, as its `unique_ptr` needs to delete it.
Page::~Page() = default;

Vec2 Page::view_size() const { return container_->view_size; }

float Page::Height() const { return static_cast<float>(container_->document->height()); }

// Words that lie apart are parted by a space, and a word that lies wholly below the one before it starts a line. A
// space that keeps its words together is read as any other.
std::string Page::PlainText() const {
  std::string text;
  const Rect* last = nullptr;
  for (const Container::Mark& mark : container_->marks) {
    if (mark.word.empty()) continue;
    // With y up, a word starts a line when its top is no higher than the bottom of the last: after
    // one from -50 to -30, a top at -50 or below.
    if (last && mark.rect.max().y <= last->min().y) {
      while (!text.empty() && text.back() == ' ') text.pop_back();
      text += '\n';
    } else if (last && mark.rect.x != last->max().x && !text.empty() && text.back() != ' ') {
      text += ' ';
    }
    text += Replace(mark.word, "\u00A0", " ");
    last = &mark.rect;
  }
  return text;
}

// Neighbouring words with the same target form one link, and a word without a target ends it, so a
// later link to the same place is listed anew. The first linked word differs from the empty
// `previous`, so `links` has an entry before its text is added to.
std::vector<Page::Link> Page::Links() const {
  std::vector<Link> links;
  std::string previous;
  for (const Container::Mark& mark : container_->marks) {
    if (mark.word.empty()) continue;
    const std::string target = LinkAt(mark.rect.center());
    if (!target.empty() && target != previous) links.push_back({"", target, mark.rect});
    if (!target.empty()) links.back().text += mark.word;
    previous = target;
  }
  return links;
}

std::string Page::LinkAt(Vec2 point) const {
  const int x = static_cast<int>(point.x), y = static_cast<int>(-point.y);
  litehtml::element::ptr element = container_->document->root();
  if (element) element = element->get_element_by_point(x, y, x, y);
  // The element hit is often a piece of text or an image inside the link, so the search climbs
  // until some ancestor has an address.
  for (; element; element = element->parent()) {
    if (const char* target = element->get_attr("href")) return target;
  }
  return {};
}

void Page::Draw(Painter& painter) const {
  // Marks are painted in the order they were recorded, which keeps backgrounds beneath their
  // words.
  for (const Container::Mark& mark : container_->marks) {
    if (!painter.IsClipped(mark.rect)) mark.draw(painter);
  }
}

}  // namespace platform
