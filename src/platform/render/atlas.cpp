/*
 * Packs the coverage of glyphs, box corners, composed lines and composed boxes into one square
 * texture. Glyph and Corner rasterise on the first request and cache the cell by key; Line and Box
 * assemble theirs from the coverage those two keep, by way of Composed. New cells go through
 * Insert, which finds room on shelves and queues an upload, and Bind later drains that queue into
 * the texture. Only the queue and the clear flag are shared with Bind under uploads_mutex_. Clear
 * forgets all cells, so no cell pointer or reference may be used after it.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/render/gl.h"

namespace platform {
namespace {

// Side of the fully covered patch at the texture's origin; Atlas::kSolid, two texels in, is its
// middle.
constexpr int kSolidPatch = 4;
// Empty texels between cells, so that filtering never reaches a neighbour.
constexpr int kGap = 2;
constexpr int kShelfStep = 8;
// Lines asked for once and not again are forgotten past this many.
constexpr size_t kMostLines = 4096;
// Composed cells that no frame drew for this many are let go of when room is wanted. The lists recorded in the last
// few frames, which may not yet be drawn, read none of them.
constexpr std::int64_t kResting = 30;

// Rounds to quarters and caps the result to fit its bits in a key. 12.3 gives 49, which stands for
// 12.25; negative values give 0.
std::uint64_t Quarters(float value, std::uint64_t limit) {
  return std::min<std::uint64_t>(std::lround(std::max(value, 0.0f) * 4), limit);
}

// Fills a square whose rows run from the bottom up, with the box's own corner at 0. Radius 8
// without border or blur gives margin 1 and reach 10, so 11 texels a side.
Coverage RasterizeCorner(int radius, float border, int blur) {
  const int margin = blur + 1;
  const int reach = std::max(radius, static_cast<int>(std::ceil(border))) + blur + 2;
  Coverage corner{margin + reach, margin + reach, -margin, -margin, {}};
  const auto inside = [blur](float distance) {
    // Without blur the edge is a ramp one pixel wide, so a texel centred on it gets half coverage.
    return blur > 0 ? 1 - glm::smoothstep<float>(-blur, blur, distance) : std::clamp(0.5f - distance, 0.0f, 1.0f);
  };
  for (int y = -margin; y < reach; ++y) {
    for (int x = -margin; x < reach; ++x) {
      // Counted from the arc's centre towards the corner. Where both parts are negative, the
      // length is 0 and the min term gives the distance to the nearer straight edge instead.
      const Vec2 from_centre = Vec2(radius) - Vec2(x + 0.5f, y + 0.5f);
      const float distance =
          glm::length(glm::max(from_centre, 0.0f)) + std::min(std::max(from_centre.x, from_centre.y), 0.0f) - radius;
      // Taking away the same shape shrunk by `border` leaves only the frame.
      const float value = inside(distance) - (border > 0 ? inside(distance + border) : 0);
      corner.values.push_back(static_cast<std::uint8_t>(value * 255 + 0.5f));
    }
  }
  return corner;
}

}  // namespace

[[maybe_unused]] const bool atlas_counted =
    (Memory::AddCounter([](std::vector<Memory::Holding>& holdings) { Atlas::Shared().Count(holdings); }), true);

void Atlas::Count(std::vector<Memory::Holding>& holdings) {
  Memory::Holding in_memory{.kind = "glyph atlas in memory"}, on_card{.kind = "glyph atlas on the card"};
  Memory::Holding glyphs{.kind = "coverage kept for composed lines and boxes"};
  for (const std::vector<std::uint8_t>& coverage : coverages_) glyphs.Add("glyph or corner", coverage.size());
  {
    const std::lock_guard lock(uploads_mutex_);
    for (const Upload& upload : uploads_) in_memory.Add("cell", upload.values.size());
  }
  // The texture exists only after the first Bind, at one byte a texel.
  if (handle_) on_card.Add("coverage", static_cast<std::size_t>(kSize) * kSize);
  holdings.push_back(std::move(in_memory));
  holdings.push_back(std::move(on_card));
  holdings.push_back(std::move(glyphs));
}

// Building the atlas makes no GL call, so this needs no drawing context; Bind does.
Atlas& Atlas::Shared() {
  static Atlas atlas;
  return atlas;
}

Atlas::Atlas() { Clear(); }

// Keeps handle_, so the next Bind empties the same texture instead of making another.
void Atlas::Clear() {
  glyphs_.clear();
  corners_.clear();
  coverages_.clear();
  lines_.clear();
  overflowed_ = false;
  // One shelf with its first 6 columns taken, so no cell lands on the solid patch. It also means
  // that shelves_ is never empty, which Place relies on.
  shelves_ = {{0, kShelfStep, kSolidPatch + kGap}};
  const std::lock_guard lock(uploads_mutex_);
  // Replaces whatever was still queued, since those cells no longer exist.
  uploads_ = {{0, 0, kSolidPatch, kSolidPatch, std::vector<std::uint8_t>(kSolidPatch * kSolidPatch, 255)}};
  clear_on_card_ = true;
}

// The reference holds until Clear: entries are not erased singly, and an unordered_map does not
// move its elements when it grows.
const Atlas::Cell& Atlas::Glyph(const Font& font, unsigned glyph, float size, float shift, float outline) {
  const std::uint64_t sizes = Quarters(size, 0xFFF), shifts = Quarters(shift, 3), outlines = Quarters(outline, 0xFF);
  // The caps given to Quarters keep outline, shift and size within their bits, so none spills into
  // its neighbour.
  const std::uint64_t key = std::uint64_t(font.id()) << 56 | outlines << 48 | shifts << 44 | sizes << 32 | glyph;
  const auto [entry, added] = glyphs_.try_emplace(key);
  if (added) {
    // Drawn from the rounded values, so the cell suits every request that shares its key.
    Coverage coverage = font.Rasterize(glyph, sizes / 4.0f, shifts / 4.0f, outlines / 4.0f);
    Cell& cell = entry->second = Insert(coverage);
    // A glyph without texels or room keeps an entry of width 0, and is not rasterised again until
    // Clear.
    if (cell.width > 0) {
      cell.coverage = static_cast<int>(coverages_.size());
      coverages_.push_back(std::move(coverage.values));
    }
  }
  return entry->second;
}

// The caller puts the key in line_key_ first. Asked for at frames 10, 10 and 11, a line gives null
// twice and is composed at the third request.
template <class Compose>
const Atlas::Cell* Atlas::Composed(std::int64_t frame, Compose compose) {
  // Frames that count again from 0 leave every cell as if drawn now.
  if (frame < now_) {
    for (auto& [key, line] : lines_) line.last_drawn = std::min(line.last_drawn, frame);
  }
  now_ = frame;
  if (const auto found = lines_.find(std::string_view(line_key_)); found != lines_.end()) {
    ComposedLine& line = found->second;
    if (!line.composed) {
      if (line.first_asked == frame) return nullptr;
      line.composed = true;
      // Drawn now, so that making room for it lets go of other cells alone.
      line.last_drawn = frame;
      if (const std::optional<Coverage> coverage = compose()) line.cell = Insert(*coverage);
    }
    // Entries whose composing failed are refreshed too, so a line still in use keeps giving null
    // instead of being composed again at each request.
    line.last_drawn = frame;
    return line.cell.width > 0 ? &line.cell : nullptr;
  }
  // Composed entries stay, so the map can outgrow the limit by them; a forgotten line starts over
  // as if never asked for.
  if (lines_.size() >= kMostLines) std::erase_if(lines_, [](const auto& entry) { return !entry.second.composed; });
  lines_.emplace(line_key_, ComposedLine{frame, frame});
  return nullptr;
}

const Atlas::Cell* Atlas::Line(std::span<const Placed> glyphs, std::int64_t frame) {
  // A cell's place tells its glyph from every other in the atlas as it stands.
  line_key_.clear();
  for (const Placed& placed : glyphs) {
    const int numbers[] = {placed.glyph->x, placed.glyph->y, placed.at.x, placed.at.y};
    line_key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  }
  return Composed(frame, [&]() -> std::optional<Coverage> {
    // The bounds start inside out, so there must be at least one glyph. Glyphs at x 3, 5 wide, and
    // x 9, 4 wide, give 3 to 13, a cell 10 wide.
    glm::ivec2 low(INT32_MAX), high(INT32_MIN);
    for (const Placed& placed : glyphs) {
      low = glm::min(low, placed.at);
      high = glm::max(high, placed.at + glm::ivec2(placed.glyph->width, placed.glyph->height));
    }
    Coverage composed{high.x - low.x, high.y - low.y, low.x, low.y, {}};
    composed.values.assign(static_cast<size_t>(composed.width) * composed.height, 0);
    for (const Placed& placed : glyphs) {
      const Cell& glyph = *placed.glyph;
      // Each glyph needs kept coverage: an empty cell's index of -1 makes this throw.
      const std::vector<std::uint8_t>& values = coverages_.at(glyph.coverage);
      for (int row = 0; row < glyph.height; ++row) {
        const std::uint8_t* from = &values[static_cast<size_t>(row) * glyph.width];
        std::uint8_t* to =
            &composed.values[static_cast<size_t>(placed.at.y - low.y + row) * composed.width + placed.at.x - low.x];
        for (int column = 0; column < glyph.width; ++column) {
          if (from[column] == 0) continue;
          if (to[column] != 0) return std::nullopt;
          to[column] = from[column];
        }
      }
    }
    return composed;
  });
}

const Atlas::Cell* Atlas::Box(const Cell& corner, glm::ivec2 size, glm::ivec2 reach, glm::ivec2 part, bool filled,
                              std::int64_t frame) {
  // The limits on `reach` keep reads inside the corner's texels and its mirrored copies from
  // overlapping. The last test matches Place's limit on width, so too wide a part gives null here
  // without setting overflowed_.
  if (corner.coverage < 0 || glm::any(glm::lessThan(reach, glm::ivec2(1))) ||
      glm::any(glm::greaterThan(reach, glm::ivec2(corner.width, corner.height))) ||
      glm::any(glm::lessThan(size, 2 * reach)) || glm::any(glm::lessThan(part, glm::ivec2(1))) ||
      glm::any(glm::greaterThan(part, size)) || part.x + 2 * kGap > kSize) {
    return nullptr;
  }
  // A line's key is a whole number of its glyphs' four numbers; a box's is one more.
  line_key_.clear();
  // The corner's place stands for its radius, border and blur.
  const int numbers[] = {corner.x, corner.y, size.x, size.y, reach.x, reach.y, part.x, part.y, filled, 0, 0, 0, 0};
  line_key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  return Composed(frame, [&]() -> std::optional<Coverage> {
    const std::vector<std::uint8_t>& values = coverages_.at(corner.coverage);
    // The corner's texel that a column or row of the box reads, or -1 in its middle.
    const auto from = [](int at, int length, int reach) {
      // With length 20 and reach 6, 3 reads texel 3, 10 lies in the middle, and 17 reads texel 2,
      // mirrored.
      return at < reach ? at : at >= length - reach ? length - 1 - at : -1;
    };
    Coverage box{part.x, part.y, 0, 0, std::vector<std::uint8_t>(static_cast<size_t>(part.x) * part.y)};
    for (int row = 0; row < part.y; ++row) {
      const int y = from(row, size.y, reach.y);
      for (int column = 0; column < part.x; ++column) {
        const int x = from(column, size.x, reach.x);
        // The straight edges stretch the corner's innermost texels, which are alike from `reach` - 1 on.
        box.values[static_cast<size_t>(row) * part.x + column] =
            x < 0 && y < 0
                ? (filled ? 255 : 0)
                : values[static_cast<size_t>(y < 0 ? reach.y - 1 : y) * corner.width + (x < 0 ? reach.x - 1 : x)];
      }
    }
    return box;
  });
}

const Atlas::Cell& Atlas::Corner(int radius, float border, int blur) {
  const std::uint64_t borders = Quarters(border, 0xFFFF);
  // Radius lies from bit 32 up, blur from bit 16, and the border's quarters below.
  const auto [entry, added] = corners_.try_emplace(std::uint64_t(radius) << 32 | std::uint64_t(blur) << 16 | borders);
  if (added) {
    Coverage corner = RasterizeCorner(radius, borders / 4.0f, blur);
    Cell& cell = entry->second = Insert(corner);
    if (cell.width > 0) {
      // The last row is the innermost one.
      const std::uint8_t* row = &corner.values[(corner.height - 1) * corner.width];
      cell.inner = row[corner.width - 1];
      // Walks back from the inner end: a row of 0, 128, 255, 255 gives `inner` 255 and
      // `steady_from` 2.
      cell.steady_from = corner.width;
      while (cell.steady_from > 0 && row[cell.steady_from - 1] == cell.inner) --cell.steady_from;
      // Kept for the boxes composed from it.
      cell.coverage = static_cast<int>(coverages_.size());
      coverages_.push_back(std::move(corner.values));
    }
  }
  return entry->second;
}

Atlas::Cell Atlas::Insert(const Coverage& coverage) {
  if (coverage.values.empty()) return {};
  Cell cell{0, 0, coverage.width, coverage.height, coverage.left, coverage.bottom};
  // Resting cells are let go of only after a first try finds no room. If the second fails too,
  // overflowed_ stays set until Clear.
  if (!Place(coverage.width, coverage.height, cell) &&
      !(LetGoOfResting() && Place(coverage.width, coverage.height, cell))) {
    overflowed_ = true;
    return {};
  }
  const std::lock_guard lock(uploads_mutex_);
  uploads_.push_back({cell.x, cell.y, cell.width, cell.height, coverage.values});
  return cell;
}

bool Atlas::Place(int cell_width, int cell_height, Cell& cell) {
  const int width = cell_width + kGap;
  // Rounded up to whole shelf steps so that cells of similar height share shelves: 13 texels and
  // the gap make 15, hence 16.
  const int height = (cell_height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (width + kGap > kSize) return false;
  // The narrowest room let go of that fits, then the end of a shelf, then a new shelf.
  Shelf* best = nullptr;
  std::pair<int, int>* best_span = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height != height) continue;
    for (std::pair<int, int>& span : shelf.free) {
      // Among spans equally narrow, the first found wins.
      if (span.second >= width && (!best_span || span.second < best_span->second)) best = &shelf, best_span = &span;
    }
  }
  if (best_span) {
    cell.x = best_span->first;
    // Taken from the span's left: a cell 10 wide uses 12 of a span of 20 and leaves 8.
    best_span->first += width;
    best_span->second -= width;
    if (best_span->second == 0) best->free.erase(best->free.begin() + (best_span - best->free.data()));
    // Half the gap lies below the cell. Free finds the shelf by this same offset, so the two must
    // change together.
    cell.y = best->y + kGap / 2;
    return true;
  }
  auto shelf =
      std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + width <= kSize; });
  if (shelf == shelves_.end()) {
    // Shelves are stacked upwards and stay until Clear, so the last one marks the top.
    const int top = shelves_.back().y + shelves_.back().height;
    if (top + height > kSize) return false;
    shelf = shelves_.insert(shelves_.end(), {top, height, kGap});
  }
  cell.x = shelf->used;
  cell.y = shelf->y + kGap / 2;
  shelf->used += width;
  return true;
}

bool Atlas::LetGoOfResting() {
  bool freed = false;
  std::erase_if(lines_, [&](const auto& entry) {
    const ComposedLine& line = entry.second;
    // At frame 100 a cell last drawn at 70 goes and one drawn at 71 stays. Lines not yet composed
    // hold no room and are passed over.
    if (!line.composed || line.last_drawn > now_ - kResting) return false;
    // Entries without a cell are dropped as well, but free no room.
    if (line.cell.width > 0) Free(line.cell), freed = true;
    return true;
  });
  return freed;
}

void Atlas::Free(const Cell& cell) {
  const auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.y + kGap / 2 == cell.y; });
  if (shelf == shelves_.end()) return;
  // Its texels go back to empty, so that a smaller cell in its room has empty texels around it.
  {
    const std::lock_guard lock(uploads_mutex_);
    // Queued ahead of any cell that takes this room later. Bind keeps the order; the other way
    // round, these zeros would wipe the new cell.
    uploads_.push_back({cell.x, cell.y, cell.width, cell.height,
                        std::vector<std::uint8_t>(static_cast<size_t>(cell.width) * cell.height, 0)});
  }
  std::pair<int, int> span{cell.x, cell.width + kGap};
  std::vector<std::pair<int, int>>& free = shelf->free;
  // Joined with the room on either side that was let go of before.
  for (auto other = free.begin(); other != free.end();) {
    // Letting go of 12 texels at 10, between spans of 8 at 2 and 6 at 22, leaves one span of 26 at
    // 2.
    if (other->first + other->second == span.first || span.first + span.second == other->first) {
      span = {std::min(span.first, other->first), span.second + other->second};
      other = free.erase(other);
    } else {
      ++other;
    }
  }
  // Room that reaches the shelf's end goes back to the unused part, where a cell of any fitting
  // width can take it.
  if (span.first + span.second == shelf->used) {
    shelf->used = span.first;
  } else {
    free.push_back(span);
  }
}

// Needs a current drawing context, and leaves the texture bound to unit 0.
void Atlas::Bind() {
  glActiveTexture(GL_TEXTURE0);
  if (!handle_) {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSize, kSize);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  glBindTexture(GL_TEXTURE_2D, handle_);
  std::vector<Upload> uploads;
  bool clear = false;
  {
    const std::lock_guard lock(uploads_mutex_);
    // Taken out under the lock, so that the GL calls below run without holding up Insert.
    uploads.swap(uploads_);
    clear = std::exchange(clear_on_card_, false);
  }
  if (!clear && uploads.empty()) return;
  // Rows of single bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (clear) {
    // Band by band, which needs no copy of the whole texture in memory.
    constexpr int kBand = 64;
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSize) * kBand, 0);
    // The texture's 2048 rows make exactly 32 bands, so the last one does not overrun it.
    for (int y = 0; y < kSize; y += kBand)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, kSize, kBand, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  }
  for (const Upload& upload : uploads) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.width, upload.height, GL_RED, GL_UNSIGNED_BYTE,
                    upload.values.data());
  }
  // Back to GL's initial value for other uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace platform
