#include "platform/render/picture_sheet.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/render/render_texture.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Each place repeats the edge of its picture once around it, so that filtering never reaches a neighbour.
constexpr int kPadding = 1;
constexpr int kCell = PictureSheet::kLargestSide + 2 * kPadding;
constexpr int kColumns = 8, kRows = 4;
constexpr int kMostPages = 2;

}  // namespace

struct PictureSheet::State {
  struct Entry {
    std::uint64_t revision = 0;
    int page = 0;
    int cell = 0;
    std::int64_t last_frame = 0;
  };
  struct Cell {
    const Texture* picture = nullptr;
  };

  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<std::vector<Cell>> cells;
  std::map<const Texture*, Entry> entries;

  // A free cell, or else the one drawn longest ago, unless that was this frame or the last.
  std::optional<std::pair<int, int>> FreeCell() {
    for (size_t page = 0; page < cells.size(); ++page) {
      for (size_t cell = 0; cell < cells[page].size(); ++cell) {
        if (!cells[page][cell].picture) return std::pair(int(page), int(cell));
      }
    }
    if (std::ssize(pages) < kMostPages) {
      auto texture = std::make_shared<Texture>(kCell * kColumns, kCell * kRows);
      texture->name = "picture sheet";
      pages.push_back(std::move(texture));
      cells.emplace_back(kColumns * kRows);
      return std::pair(int(pages.size()) - 1, 0);
    }
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.last_frame; });
    if (oldest == entries.end() || oldest->second.last_frame >= Time::Frame() - 1) return std::nullopt;
    const std::pair cell(oldest->second.page, oldest->second.cell);
    entries.erase(oldest);
    return cell;
  }

  // Only the cell's pixels are made and given to the page, which keeps its own on the card alone once it has been
  // drawn: no copy of the page is read back, nor held in memory, nor given to the card again whole.
  void Copy(const Texture& picture, Texture& page, int cell) {
    const int width = picture.width(), height = picture.height();
    const int padded_width = width + 2 * kPadding, padded_height = height + 2 * kPadding;
    std::vector<Pixel> padded(static_cast<size_t>(padded_width) * padded_height);
    for (int y = -kPadding; y < height + kPadding; ++y) {
      for (int x = -kPadding; x < width + kPadding; ++x) {
        const Pixel from = picture.pixels()[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
        padded[(y + kPadding) * padded_width + x + kPadding] = from;
      }
    }
    page.Replace(cell % kColumns * kCell, cell / kColumns * kCell, padded_width, padded_height, std::move(padded));
  }
};

PictureSheet& PictureSheet::Shared() {
  static PictureSheet& sheet = *new PictureSheet;
  return sheet;
}

PictureSheet::PictureSheet() : state_(std::make_unique<State>()) {}

PictureSheet::~PictureSheet() = default;

std::optional<PictureSheet::Place> PictureSheet::Find(const Texture& picture, const Rect& uv) {
  if (picture.width() > kLargestSide || picture.height() > kLargestSide || picture.repeat || picture.mipmaps ||
      dynamic_cast<const RenderTexture*>(&picture) || std::min(uv.x, uv.x + uv.width) < 0 ||
      std::min(uv.y, uv.y + uv.height) < 0 || std::max(uv.x, uv.x + uv.width) > 1 ||
      std::max(uv.y, uv.y + uv.height) > 1) {
    return std::nullopt;
  }
  State& state = *state_;
  auto found = state.entries.find(&picture);
  if (found != state.entries.end() && found->second.revision != picture.revision()) {
    state.Copy(picture, *state.pages[found->second.page], found->second.cell);
    found->second.revision = picture.revision();
  }
  if (found == state.entries.end()) {
    const auto cell = state.FreeCell();
    if (!cell) return std::nullopt;
    // A picture destroyed since may have left its entry behind.
    if (const Texture* before = state.cells[cell->first][cell->second].picture) state.entries.erase(before);
    state.Copy(picture, *state.pages[cell->first], cell->second);
    state.cells[cell->first][cell->second].picture = &picture;
    found = state.entries.emplace(&picture, State::Entry{picture.revision(), cell->first, cell->second}).first;
  }
  State::Entry& entry = found->second;
  entry.last_frame = Time::Frame();
  const Texture& page = *state.pages[entry.page];
  const Vec2 page_size = page.size();
  const Vec2 corner(entry.cell % kColumns * kCell + kPadding, entry.cell / kColumns * kCell + kPadding);
  const Vec2 size = picture.size();
  return Place{&page,
               Rect::FromCorners((corner + uv.min() * size) / page_size, (corner + uv.max() * size) / page_size)};
}

}  // namespace platform
