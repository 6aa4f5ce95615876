#include "platform/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/base/thread_pool.h"
#include "platform/render/gl.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr int kLargestSide = 8192;
constexpr float kLargestSvgSide = 4096;
// A drawing this large or larger on the screen, asked for at one scale twice running, is made at exactly that scale, so
// that its texels meet the pixels one to one: sharper, and copied, not drawn, where it is opaque.
constexpr float kExactSizeFrom = 256;
// An SVG picture is rasterised at this many sizes for each doubling.
constexpr float kSvgSizesPerOctave = 4;
// While a picture zooms, a size at hand this many times larger or smaller than the one asked for is drawn in its place,
// scaled, rather than a size made for a scale that the next frame leaves.
constexpr float kZoomStandIn = 1.5f;
// The scale of a turning picture, as its drawing reads it from the turning transform, wavers in its last bits from one
// frame to the next: scales this close, relative to their size, are one.
constexpr float kSameScale = 4e-6f;
constexpr const char* kExtensions[] = {".png", ".svg", ".jpg"};
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The machine is shared with the rest of the game's work.
constexpr int kDecodingThreads = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::atomic<std::uint64_t> last_revision = 0;
std::mutex loaded_mutex;
std::map<std::string, std::shared_ptr<Texture>, std::less<>> loaded;
// Whether drawing has asked for sizes of SVG pictures to be made since AwaitSizesInMaking last looked.
std::atomic<bool> sizes_asked = false;
// The last frame that drew a large picture whose size it waits a frame to tell.
std::atomic<std::int64_t> size_to_tell_in = -1;
// How often AwaitSizesInMaking has waited. With the frame, it tells a round of drawing: a size asked for in a round is
// drawn from the next, so that every list of a frame draws the same picture whatever the worker's pace.
std::atomic<std::int64_t> awaited = 0;

std::pair<std::int64_t, std::int64_t> DrawingRound() { return {Time::Frame(), awaited.load()}; }

// The bit of a texture's sampling that says its smaller sizes are on the card.
constexpr int kMipmapped = 4;

size_t PixelCount(int width, int height) {
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    throw std::runtime_error("A texture cannot be " + std::to_string(width) + " x " + std::to_string(height));
  }
  return static_cast<size_t>(width) * height;
}

// Uploads sizes 1 and on of the bound texture, each averaging squares of two by two of the one before (at an odd edge,
// the last row or column counts twice).
void UploadSmallerSizes(const std::vector<Pixel>& full, int width, int height) {
  std::vector<Pixel> above, level;
  const std::vector<Pixel>* source = &full;
  for (int index = 1; width > 1 || height > 1; ++index) {
    const int next_width = std::max(width / 2, 1), next_height = std::max(height / 2, 1);
    level.resize(static_cast<size_t>(next_width) * next_height);
    for (int y = 0; y < next_height; ++y) {
      const Pixel* lower = source->data() + static_cast<size_t>(std::min(2 * y, height - 1)) * width;
      const Pixel* upper = source->data() + static_cast<size_t>(std::min(2 * y + 1, height - 1)) * width;
      for (int x = 0; x < next_width; ++x) {
        const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
        const auto average = [&](std::uint8_t Pixel::* channel) {
          return static_cast<std::uint8_t>(
              (lower[left].*channel + lower[right].*channel + upper[left].*channel + upper[right].*channel + 2) / 4);
        };
        level[static_cast<size_t>(y) * next_width + x] = {average(&Pixel::r), average(&Pixel::g), average(&Pixel::b),
                                                          average(&Pixel::a)};
      }
    }
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, next_width, next_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    std::swap(above, level);
    source = &above;
    width = next_width;
    height = next_height;
  }
}

Stream Reader(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// While it lives, the bound read framebuffer reads a texture. One framebuffer serves every such read.
class Reading {
 public:
  explicit Reading(unsigned texture) {
    static const GLuint framebuffer = [] {
      GLuint made = 0;
      glGenFramebuffers(1, &made);
      return made;
    }();
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous_);
  }

 private:
  GLint previous_ = 0;
};

// A drawing whose size is not a whole number of pixels has its right column and its bottom row only partly covered.
// When the rest is opaque, those are made opaque too, so that the picture is, and is drawn as, opaque.
void SealCutEdges(std::vector<Pixel>& pixels, int width, int height) {
  const auto at = [&](int x, int row_from_bottom) -> Pixel& { return pixels[size_t(row_from_bottom) * width + x]; };
  for (int row = 1; row < height; ++row) {
    for (int x = 0; x + 1 < width; ++x) {
      if (at(x, row).a != 255) return;
    }
  }
  const auto covered = [](const Pixel& pixel) { return pixel.a > 0; };
  for (int row = 0; row < height; ++row) {
    if (!covered(at(width - 1, row))) return;
  }
  for (int x = 0; x < width; ++x) {
    if (!covered(at(x, 0))) return;
  }
  for (int row = 0; row < height; ++row) at(width - 1, row).a = 255;
  for (int x = 0; x < width; ++x) at(x, 0).a = 255;
}

// `drawing` is set for a rasterised SVG.
// How much of a decoded picture is copied before its pages go back to the system.
constexpr std::size_t kPagesGivenBackAtOnce = 256 * 1024;

std::shared_ptr<Texture> FromSurface(SDL_Surface* decoded, bool drawing = false) {
  Surface rgba(decoded, SDL_FreeSurface);
  if (!rgba || rgba->w < 1 || rgba->h < 1 || std::max(rgba->w, rgba->h) > kLargestSide) return nullptr;
  // Most pictures come in this order already; the others are converted, and only one copy is held besides ours.
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
  }
  // Ours holds the rows from the bottom up, so it takes the decoded ones from the last, and the pages of those taken
  // go back to the system a few at a time: a picture as large as the screen is held about once while it is copied,
  // not twice, and ours is not filled with zeros first.
  std::vector<Pixel> pixels;
  pixels.reserve(PixelCount(rgba->w, rgba->h));
  auto* const decoded_rows = static_cast<char*>(rgba->pixels);
  std::size_t taken_from = static_cast<std::size_t>(rgba->h) * rgba->pitch;
  for (int row = rgba->h - 1; row >= 0; --row) {
    const std::size_t at = static_cast<std::size_t>(row) * rgba->pitch;
    const auto* first = reinterpret_cast<const Pixel*>(decoded_rows + at);
    pixels.insert(pixels.end(), first, first + rgba->w);
    if (taken_from - at >= kPagesGivenBackAtOnce || row == 0) {
      Memory::GiveBackPages(decoded_rows + at, taken_from - at);
      taken_from = at;
    }
  }
  if (drawing) SealCutEdges(pixels, rgba->w, rgba->h);
  return std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
}

struct Size {
  int width = 0;
  int height = 0;
};

uint32_t BigEndian32(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// A length in pixels, as the rasteriser reads a plain number or one in "px".
std::optional<float> PixelLength(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string_view unit(end, text.data() + text.size() - end);
  if (error != std::errc() || !(value > 0) || (!unit.empty() && unit != "px")) return std::nullopt;
  return value;
}

// The width and height attributes of an SVG's root, in whole pixels.
std::optional<Size> SvgSize(std::string_view bytes) {
  const size_t start = bytes.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view tag = bytes.substr(start + 4, bytes.find('>', start) - start - 4);
  std::optional<float> width, height;
  while (true) {
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos || equals + 1 >= tag.size()) break;
    const std::string_view name = tag.substr(0, equals).substr(tag.substr(0, equals).find_last_of(" \t\r\n") + 1);
    const char quote = tag[equals + 1];
    const size_t close = tag.find(quote, equals + 2);
    if ((quote != '"' && quote != '\'') || close == std::string_view::npos) return std::nullopt;
    const std::string_view value = tag.substr(equals + 2, close - equals - 2);
    if (name == "width") width = PixelLength(value);
    if (name == "height") height = PixelLength(value);
    tag.remove_prefix(close + 1);
  }
  if (!width || !height) return std::nullopt;
  // A side beyond the largest stays beyond it, rather than beyond what a whole number holds.
  const auto whole = [](float length) {
    return length > kLargestSide ? kLargestSide + 1 : static_cast<int>(std::ceil(length));
  };
  return Size{whole(*width), whole(*height)};
}

std::optional<Size> PngSize(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{static_cast<int>(BigEndian32(bytes.substr(16))), static_cast<int>(BigEndian32(bytes.substr(20)))};
}

// A picture's header may claim far more pixels than its bytes hold, and the image library asks for all of their memory
// before it reads any. While a thread decodes a picture, it gets none of the library's memory beyond what the largest
// texture takes, so such a picture fails as damaged instead.
thread_local bool decoding_picture = false;
constexpr size_t kMostPictureBytes = size_t{kLargestSide} * kLargestSide * sizeof(Pixel) + (64 << 10);
SDL_malloc_func library_malloc = nullptr;
SDL_calloc_func library_calloc = nullptr;
SDL_realloc_func library_realloc = nullptr;

// While a thread rasterises a drawing, the memory that the library is given comes cleared. Its rasteriser strokes the
// last dash of a closed outline from points whose directions it never worked out, so whatever that memory held before
// (another picture's, a moment earlier) could send the dash across the picture as a thin line, differently each time.
// Cleared, such a dash keeps to its outline.
thread_local bool rasterising = false;

bool Fits(size_t count, size_t size) { return !decoding_picture || size == 0 || count <= kMostPictureBytes / size; }
void* Cleared(void* memory, size_t from) {
  if (rasterising && memory) {
    const size_t usable = malloc_usable_size(memory);
    if (usable > from) std::memset(static_cast<char*>(memory) + from, 0, usable - from);
  }
  return memory;
}
void* CappedMalloc(size_t size) { return Fits(1, size) ? Cleared(library_malloc(size), 0) : nullptr; }
void* CappedCalloc(size_t count, size_t size) { return Fits(count, size) ? library_calloc(count, size) : nullptr; }
void* CappedRealloc(void* memory, size_t size) {
  if (!Fits(1, size)) return nullptr;
  const size_t kept = rasterising && memory ? malloc_usable_size(memory) : 0;
  return Cleared(library_realloc(memory, size), kept);
}

// Each function hands on to the library's own, so memory from before the change is freed as it was allocated.
void CapLibraryMemory() {
  SDL_free_func library_free = nullptr;
  SDL_GetMemoryFunctions(&library_malloc, &library_calloc, &library_realloc, &library_free);
  if (SDL_SetMemoryFunctions(CappedMalloc, CappedCalloc, CappedRealloc, library_free) != 0) {
    throw std::runtime_error(std::string("The image library's memory cannot be capped: ") + SDL_GetError());
  }
}

// Whether a PNG picture has a chunk that claims more bytes than follow it, or ends without its last chunk. The image
// library reads on past the end without noticing, and would spend minutes on a chunk of nothing that claims gigabytes.
bool IsCutShort(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature)) return false;
  constexpr size_t kFraming = 12;  // The length, the type and the checksum.
  for (size_t at = kPngSignature.size(); bytes.size() - at >= kFraming;) {
    const uint32_t length = BigEndian32(bytes.substr(at));
    if (length > bytes.size() - at - kFraming) return true;
    if (bytes.substr(at + 4, 4) == "IEND") return false;
    at += kFraming + length;
  }
  return true;
}

// The image library shares one description of each pixel order among its pictures (a paletted or grey picture has its
// own), counted and listed under a lock of its own that the race checker does not see: one made on a thread and read
// on another reads as a race there. Those that decoding makes are RGBA (PNG with alpha, grey with alpha, paletted with
// translucency, SVG, and every picture once converted), RGB (PNG without alpha, JPEG) and ARGB (CMYK JPEG). They are
// made as the program starts, before any of its threads can make or decode a picture, and kept.
void KeepPixelFormats() {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
    if (!SDL_AllocFormat(format)) throw std::runtime_error(std::string("No pixel format: ") + SDL_GetError());
  }
}

// Also before any thread: the library's memory functions are plain variables, read by every thread that allocates.
[[maybe_unused]] const bool library_prepared = (CapLibraryMemory(), KeepPixelFormats(), true);

// The surface that `load` decodes, with the image library's memory capped.
template <class Load>
SDL_Surface* DecodeSurface(Load load, bool drawing) {
  const bool outer = std::exchange(decoding_picture, true);
  const bool outer_drawing = std::exchange(rasterising, drawing);
  SDL_Surface* surface = load();
  decoding_picture = outer;
  rasterising = outer_drawing;
  return surface;
}

// A PNG, JPEG or SVG picture at its own size. Null when it is damaged.
SDL_Surface* DecodePicture(std::string_view bytes, bool is_svg) {
  const Stream stream = Reader(bytes);
  if (!stream || IsCutShort(bytes)) return nullptr;
  return DecodeSurface([&] { return is_svg ? IMG_LoadSVG_RW(stream.get()) : IMG_Load_RW(stream.get(), 0); }, is_svg);
}

ThreadPool& Decoders() {
  static ThreadPool& pool = []() -> ThreadPool& {
    // The image library loads its decoders on first use, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return *new ThreadPool(kDecodingThreads);
  }();
  return pool;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Color Pixel::ToColor() const { return Color::FromBytes(r, g, b, a); }

Texture::Texture(int width, int height, Pixel fill)
    : Texture(width, height, std::vector<Pixel>(PixelCount(width, height), fill)) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels) : width_(width), height_(height) {
  if (pixels.size() != PixelCount(width, height)) throw std::runtime_error("The pixels do not fill the texture");
  pixels_ = std::move(pixels);
  MarkChanged();
}

Texture::Texture(int width, int height, Unfilled) : width_(width), height_(height) {
  PixelCount(width, height);
  MarkChanged();
}

Texture::~Texture() { gl::Release(gl::ObjectKind::kTexture, handle_); }

std::shared_ptr<Texture> Texture::Composed(int width, int height, std::function<std::vector<Pixel>()> compose) {
  auto texture = std::shared_ptr<Texture>(new Texture(width, height, Unfilled{}));
  texture->compose_ = std::move(compose);
  texture->given_back_ = true;
  return texture;
}

namespace {

// Work on a picture that the workers and the frame that needs it share: whoever comes to it first makes it, once, so
// that a frame never waits behind the pictures queued before it, which on a busy machine are seconds of work.
template <class Result>
struct SharedMaking {
  explicit SharedMaking(std::function<Result()> given) : make(std::move(given)) {}

  // Hands the making to the workers; one let go of before a worker came to it is not made.
  static void MakeAside(const std::shared_ptr<SharedMaking>& making) {
    Decoders().Run([wanting = std::weak_ptr(making)] {
      if (const std::shared_ptr<SharedMaking> making = wanting.lock()) making->MakeUnlessBegun();
    });
  }
  bool IsDone() {
    const std::lock_guard lock(mutex);
    return done;
  }
  // Made here when no worker has begun it, else once the worker that has is done. From then on the result is the
  // awaiting thread's alone, which may take it: nothing else writes it.
  Result& Await() {
    MakeUnlessBegun();
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
    return result;
  }

  // Made by the first to come to it alone. One that fails is logged, and is made as an empty result.
  void MakeUnlessBegun() {
    if (claimed.exchange(true)) return;
    Result made;
    try {
      made = std::exchange(make, nullptr)();
    } catch (const std::exception& error) {
      LogError(std::string("A picture could not be made: ") + error.what());
    } catch (...) {
      LogError("A picture could not be made");
    }
    const std::lock_guard lock(mutex);
    result = std::move(made);
    done = true;
    finished.notify_all();
  }

  std::function<Result()> make;
  std::atomic<bool> claimed = false;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  // Empty when the picture proved damaged or could not be made.
  Result result;
};

}  // namespace

// Pixels made off the drawing thread.
struct Texture::Decoding : SharedMaking<std::vector<Pixel>> {
  using SharedMaking::SharedMaking;
};

// A size of an SVG picture that a worker thread is rasterising, or the frame that needs it at once if it comes to it
// first.
struct Texture::SizeInMaking : SharedMaking<std::shared_ptr<Texture>> {
  using SharedMaking::SharedMaking;

  std::pair<std::int64_t, std::int64_t> asked_in = DrawingRound();
  // The last frame that asked for it.
  std::int64_t wanted_in = Time::Frame();

  // Made, and asked for in an earlier round than this.
  bool IsReady() { return asked_in != DrawingRound() && IsDone(); }
};

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  const std::lock_guard lock(loaded_mutex);
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  for (const char* extension : kExtensions) {
    auto bytes = Resources::Read(std::string(path) + extension);
    if (auto texture = bytes ? DecodeInBackground(std::move(*bytes)) : nullptr) {
      texture->name = path.substr(path.rfind('/') + 1);
      // Only a file of the game's own is there to be read again: one that a bundle lends to its layouts while they are
      // built is gone with them, and a picture of it keeps its pixels.
      if (texture->svg_.empty() && Resources::Find(std::string(path) + extension)) {
        texture->file_ = std::string(path) + extension;
      }
      return loaded[std::string(path)] = texture;
    }
  }
  return nullptr;
}

std::vector<std::shared_ptr<Texture>> Texture::LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<Texture>> textures;
  for (std::filesystem::path file : Resources::List(folder)) {
    if (file.parent_path() / "" != std::filesystem::path(folder) / "") continue;
    if (std::ranges::count(kExtensions, file.extension().string()) == 0) continue;
    if (auto texture = Load(file.replace_extension().string())) textures.push_back(std::move(texture));
  }
  return textures;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  const Stream stream = Reader(bytes);
  if (!stream) return nullptr;
  const bool is_svg = !IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get());
  if (is_svg && bytes.find("<svg") == std::string_view::npos) return nullptr;
  auto texture = FromSurface(DecodePicture(bytes, is_svg), is_svg);
  if (!texture) return nullptr;
  if (is_svg) texture->svg_ = bytes;
  texture->mipmaps = !is_svg;
  return texture;
}

std::shared_ptr<Texture> Texture::DecodeInBackground(std::string bytes) {
  const std::optional<Size> size = PngSize(bytes) ? PngSize(bytes) : SvgSize(bytes);
  if (!size || size->width < 1 || size->height < 1 || std::max(size->width, size->height) > kLargestSide) {
    return Decode(bytes);
  }
  const bool is_svg = !bytes.starts_with(kPngSignature);
  auto texture = std::shared_ptr<Texture>(new Texture(size->width, size->height, Unfilled{}));
  texture->made_in_ = Time::Frame();
  texture->mipmaps = !is_svg;
  if (is_svg) texture->svg_ = bytes;
  // One let go of before a worker came to it, as an SVG picture made ahead at the size that a screen will draw it at
  // lets go of its own, is not decoded.
  texture->decoding_ = std::make_shared<Decoding>([bytes = std::move(bytes), is_svg, size = *size] {
    const std::shared_ptr<Texture> decoded = FromSurface(DecodePicture(bytes, is_svg), is_svg);
    return decoded && decoded->width_ == size.width && decoded->height_ == size.height ? std::move(decoded->pixels_)
                                                                                       : std::vector<Pixel>();
  });
  Decoding::MakeAside(texture->decoding_);
  return texture;
}

void Texture::FetchPixels() const {
  AwaitDecoding();
  bool pieces_on_their_way = false;
  {
    const std::lock_guard lock(pieces_mutex_);
    pieces_on_their_way = !pieces_.empty();
  }
  if (pieces_on_their_way) Bind();
  if (!std::exchange(pixels_on_card_, false)) return;
  pixels_.resize(PixelCount(width_, height_));
  gl::EnsureContext();
  const Reading reading(handle_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

void Texture::CopyInto(const glm::ivec4& from, glm::ivec2 to) const {
  Bind();
  const Reading reading(handle_);
  glBlitFramebuffer(from.x, from.y, from.x + from.z, from.y + from.w, to.x, to.y, to.x + from.z, to.y + from.w,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool Texture::ReadyToBind() const {
  if (given_back_) return false;
  return !decoding_ || decoding_->IsDone();
}

void Texture::WillBeDrawnAt(float scale) const {
  if (!(last_scale_ > 0) && scale > 0 && std::isfinite(scale)) coming_scale_ = scale;
}

bool Texture::MakeReadyAside() const {
  // An SVG picture that no frame has drawn is made at the size that the screen about to show it will draw it at, and
  // its own size, which it began to decode as it was loaded, is let go unless that is the size wanted: the first frame
  // found only its own size, which it drew while it rasterised the one wanted on a worker, and the black of a change
  // waited for that, a fifth of a second for a screen-wide backdrop on a busy machine.
  if (!svg_.empty() && !(last_scale_ > 0) && coming_scale_ > 0 && own_size_in_ < 0) {
    const Texture* sized = MakeSized(coming_scale_, false, /*ahead=*/true);
    if (sized != this) {
      if (!given_back_ && !changed_on_card_ && uploaded_revision_ == 0) GiveBackOwnSize();
      return sized && sized->ReadyToBind();
    }
  }
  // An SVG picture is drawn at the size that it was drawn at last, which is made aside as drawing in time makes it; its
  // own pixels are made again only where that is its own size, not to stand in for another.
  if (!svg_.empty() && last_scale_ > 0) {
    const Texture* sized = MakeSized(last_scale_, false);
    if (!sized) return false;
    if (sized != this) return sized->ReadyToBind();
  }
  if (std::exchange(given_back_, false)) {
    decoding_ = std::make_shared<Decoding>(Remaker());
    // Waited for where the sizes in making are, as a journey's picture is.
    sizes_asked = true;
    Decoding::MakeAside(decoding_);
  }
  return ReadyToBind();
}

void Texture::AwaitDecoding() const {
  // Pixels given back are made again here as a worker makes them, so that a making that fails is logged alike.
  if (std::exchange(given_back_, false)) decoding_ = std::make_shared<Decoding>(Remaker());
  if (!decoding_) return;
  // Not begun by a worker, it is made here: what the workers have queued before it is no wait of this frame's.
  std::vector<Pixel> made = std::move(std::exchange(decoding_, nullptr)->Await());
  if (made.size() == PixelCount(width_, height_)) {
    pixels_ = std::move(made);
  } else {
    pixels_.assign(PixelCount(width_, height_), Pixel{});
    LogError("The picture \"" + name + "\" is damaged");
  }
}

void Texture::FreeUnused() {
  const std::lock_guard lock(loaded_mutex);
  std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Texture::KeepDrawn() const {
  if (own_size_in_ >= 0) own_size_in_ = Time::Frame();
}

void Texture::GiveBack() const {
  if ((!file_.empty() || compose_ || !svg_.empty()) && !given_back_ && !changed_on_card_ &&
      uploaded_revision_ == revision_ && !decoding_ && typeid(*this) == typeid(Texture)) {
    GiveBackOwnSize();
  }
}

std::int64_t Texture::LastDrawn() const {
  std::int64_t last = own_size_in_;
  for (const auto& entry : svg_sizes_) last = std::max(last, entry.second.asked_in);
  for (const auto& entry : exact_sizes_) last = std::max(last, entry.second.asked_in);
  for (const auto& entry : veiled_) last = std::max(last, entry.second.asked_in);
  return last;
}

void Texture::LetGoOfUndrawn(std::int64_t frames, bool at_change) {
  const std::int64_t since = Time::Frame() - frames;
  static std::int64_t last_change = -1;
  const std::int64_t change_before = at_change ? std::exchange(last_change, Time::Frame()) : -1;
  // Textures die after the list of the live ones is let go, since each takes itself off it.
  std::vector<std::shared_ptr<Texture>> undrawn;
  std::vector<std::shared_ptr<SizeInMaking>> unwanted;
  const auto take = [&undrawn](auto& made) {
    for (auto& entry : made) undrawn.push_back(std::move(entry.second.texture));
    made.clear();
  };
  ForEachLive([&](const Texture& texture) {
    // One changed after it first reached the card, such as a footballer's composed skin or a sheet of small pictures,
    // kept its pixels in both places while it was being changed: now that the screen is done with it, the card's copy
    // is enough, and it is read back from there if it changes again.
    if (texture.changed_on_card_ && texture.uploaded_revision_ == texture.revision_ && !texture.pixels_.empty() &&
        !texture.decoding_ && typeid(texture) == typeid(Texture)) {
      std::vector<Pixel>().swap(texture.pixels_);
      texture.pixels_on_card_ = true;
    }
    // One that was never drawn may be on its way to the next screen, unless it was made before the screen that is
    // left now came, as the hidden parts of a screen are, such as another day's picture: an SVG picture is
    // rasterised again if it shows after all.
    // A size that is being made for a screen on its way, which the black of a change asks for ahead, is as good as
    // drawn: were it let go of, the first frame of that screen would rasterise the whole picture on its own thread.
    std::int64_t last = texture.LastDrawn();
    for (const auto& entry : texture.svg_making_) last = std::max(last, entry.second->wanted_in);
    if (last < 0) {
      if (!at_change || texture.made_in_ < 0 || texture.made_in_ >= change_before || texture.svg_.empty()) return;
    } else if (last >= since || texture.decoding_) {
      return;
    }
    take(texture.veiled_);
    // A PNG picture of a resource goes from the card too, and is read again from its file if it shows once more, as
    // an SVG picture is rasterised again: a layout read once keeps its pictures for the next screen that it builds,
    // such as the scout's reveal its glow, 1.3 MB. A composed picture is composed again, such as the kits of a team
    // that a ceremony or a table hides, 1.3 MB a footballer.
    if (texture.svg_.empty()) {
      if ((!texture.file_.empty() || texture.compose_) && last >= 0 && !texture.given_back_ &&
          !texture.changed_on_card_ && texture.uploaded_revision_ == texture.revision_ && !texture.decoding_ &&
          typeid(texture) == typeid(Texture)) {
        texture.GiveBackOwnSize();
      }
      return;
    }
    take(texture.svg_sizes_);
    take(texture.exact_sizes_);
    // Sizes still in making for a scale that it rested at are not waited for either.
    for (auto& entry : texture.svg_making_) unwanted.push_back(std::move(entry.second));
    texture.svg_making_.clear();
    if (!texture.given_back_ && !texture.changed_on_card_ && typeid(texture) == typeid(Texture)) {
      texture.GiveBackOwnSize();
    }
  });
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = std::make_shared<Texture>(1, 1, Pixel{255, 255, 255, 255});
  return white;
}

const Texture::Visibility* Texture::visibility() const { return KnowsVisibility() ? visibility_.get() : nullptr; }

// Smoothing reads the two texels nearest to where a pixel samples, so a square may show what lies a texel beyond it.
void Texture::LearnVisibility(const std::vector<Pixel>& pixels) const {
  visibility_revision_ = revision_;
  visibility_.reset();
  if (pixels.size() != PixelCount(width_, height_)) return;
  constexpr int kCell = Visibility::kCell;
  auto seen = std::make_unique<Visibility>();
  seen->columns = (width_ + kCell - 1) / kCell;
  seen->rows = (height_ + kCell - 1) / kCell;
  seen->cells.assign(static_cast<size_t>(seen->columns) * seen->rows, false);
  // The squares that a texel, or one beside it, lies in.
  const auto reached = [](int texel, int cells) {
    return std::pair(std::max((texel + kCell - 1) / kCell - 1, 0), std::min((texel + 1) / kCell, cells - 1));
  };
  for (int y = 0; y < height_; ++y) {
    const Pixel* row = &pixels[static_cast<size_t>(y) * width_];
    const auto [lowest, highest] = reached(y, seen->rows);
    for (int column = 0; column < seen->columns; ++column) {
      const int from = std::max(column * kCell - 1, 0), to = std::min(column * kCell + kCell + 1, width_);
      if (std::none_of(row + from, row + to, [](const Pixel& pixel) { return pixel.a != 0; })) continue;
      for (int cell_row = lowest; cell_row <= highest; ++cell_row) {
        seen->cells[static_cast<size_t>(cell_row) * seen->columns + column] = true;
      }
    }
  }
  if (!std::ranges::all_of(seen->cells, std::identity())) visibility_ = std::move(seen);
}

const std::vector<Pixel>& Texture::pixels() const {
  FetchPixels();
  return pixels_;
}

void Texture::SetPixels(std::vector<Pixel> pixels) {
  if (pixels.size() != PixelCount(width_, height_)) throw std::runtime_error("The pixels do not fill the texture");
  {
    const std::lock_guard lock(pieces_mutex_);
    pieces_.clear();
  }
  // What they take the place of is neither waited for nor read back from the card; a subclass's own pixels are.
  if (typeid(*this) == typeid(Texture)) {
    decoding_ = nullptr;
    given_back_ = false;
    pixels_on_card_ = false;
  } else {
    FetchPixels();
  }
  pixels_ = std::move(pixels);
  MarkChanged();
}

Color Texture::GetPixel(int x, int y) const {
  return pixels()[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  FetchPixels();
  pixels_[y * width_ + x] = Pixel::From(color);
  MarkChanged();
}

void Texture::Overlay(const Texture& source, int x, int y, Mix mix) {
  FetchPixels();
  const std::vector<Pixel>& above = source.pixels();
  for (int row = std::max(0, -y); row < std::min(source.height_, height_ - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(source.width_, width_ - x); ++column) {
      const Pixel from = above[row * source.width_ + column];
      Pixel& to = pixels_[(y + row) * width_ + x + column];
      if (mix == Mix::Replace) to = from;
      if (from.a == 0 || mix == Mix::Replace) continue;
      const auto blend = [&](int under, int over) {
        return std::uint8_t((under * (255 - from.a) + over * from.a + 127) / 255);
      };
      to = mix == Mix::Stamp ? from : Pixel{blend(to.r, from.r), blend(to.g, from.g), blend(to.b, from.b), to.a};
    }
  }
  MarkChanged();
}

void Texture::Replace(int x, int y, int width, int height, std::vector<Pixel> pixels) {
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || pixels.size() != PixelCount(width, height)) {
    throw std::runtime_error("The pixels do not fit where they are put");
  }
  {
    const std::lock_guard lock(pieces_mutex_);
    // Only the card has the rest, all of it as it should be but for the pieces on their way.
    const bool on_card_alone = pixels_on_card_ && pixels_.empty() && !decoding_ && svg_.empty() && !mipmaps &&
                               typeid(*this) == typeid(Texture) &&
                               (uploaded_revision_ == revision_ || !pieces_.empty());
    if (on_card_alone) {
      pieces_.push_back({x, y, width, height, std::move(pixels)});
      revision_ = ++last_revision;
      file_.clear();
      return;
    }
  }
  FetchPixels();
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
  }
  MarkChanged();
}

void Texture::MarkChanged() {
  revision_ = ++last_revision;
  if (uploaded_revision_ != 0) changed_on_card_ = true;
  // Changed, it is no longer the picture of its file, also when the change came before it first reached the card.
  file_.clear();
  svg_.clear();
  svg_sizes_.clear();
  exact_sizes_.clear();
  svg_making_.clear();
}

std::shared_ptr<Texture> Texture::Copy() const {
  auto copy = std::make_shared<Texture>(width_, height_, pixels());
  copy->name = name;
  copy->repeat = repeat;
  copy->smooth = smooth;
  copy->mipmaps = mipmaps;
  copy->svg_ = svg_;
  return copy;
}

std::string Texture::EncodePng() const { return EncodePng(width_, height_, pixels()); }

std::string Texture::EncodePng(int width, int height, std::vector<Pixel> pixels) {
  if (pixels.size() != PixelCount(width, height)) throw std::runtime_error("The pixels do not fill the picture");
  // A PNG's rows go from the top down.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width,
                     pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * width,
                     pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - row) * width);
  }
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * static_cast<int>(sizeof(Pixel)),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
  return bytes;
}

void Texture::SavePng(const std::filesystem::path& file) const { SavePng(file, width_, height_, pixels()); }

void Texture::SavePng(const std::filesystem::path& file, int width, int height, std::vector<Pixel> pixels) {
  const std::string bytes = EncodePng(width, height, std::move(pixels));
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!(out << bytes).flush()) throw std::runtime_error("Cannot write " + file.string());
}

void Texture::Bind(int unit) const {
  gl::EnsureContext();
  if (!handle_) glGenTextures(1, &handle_);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle_);
  own_size_in_ = Time::Frame();
  const int sampling = repeat | smooth << 1 | mipmaps * kMipmapped;
  if (uploaded_revision_ == revision_ && applied_sampling_ == sampling) return;

  const bool upload = uploaded_revision_ != revision_;
  std::vector<Piece> pieces;
  if (upload) {
    const std::lock_guard lock(pieces_mutex_);
    pieces.swap(pieces_);
  }
  for (const Piece& piece : pieces) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.width, piece.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    piece.pixels.data());
  }
  if (upload && pieces.empty()) {
    AwaitDecoding();
    // A texture whose pixels are made on demand starts transparent. Zeroed memory as large as this mostly comes fresh
    // from the system and takes no room until written, where a cleared copy would touch every texel.
    const std::unique_ptr<void, decltype(&std::free)> clear(
        pixels_.empty() ? std::calloc(PixelCount(width_, height_), sizeof(Pixel)) : nullptr, &std::free);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.empty() ? clear.get() : pixels_.data());
    if (!pixels_.empty() && std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; })) {
      opaque_revision_ = revision_;
    } else if (!pixels_.empty()) {
      LearnVisibility(pixels_);
    }
  }
  // Smaller sizes are made here from the pixels at hand: the software renderer would first build a program of its
  // own for it, which stalls the first frame that shows one for longer than a frame. A texture whose pixels are
  // only on the card asks the card.
  if (mipmaps && (upload || !(applied_sampling_ & kMipmapped))) {
    if (!pixels_.empty()) {
      UploadSmallerSizes(pixels_, width_, height_);
    } else {
      glGenerateMipmap(GL_TEXTURE_2D);
    }
  }
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  uploaded_revision_ = revision_;
  applied_sampling_ = sampling;
  if (!changed_on_card_ && typeid(*this) == typeid(Texture) && !pixels_.empty()) {
    std::vector<Pixel>().swap(pixels_);
    pixels_on_card_ = true;
  }
}

std::shared_ptr<Texture> Texture::Rasterise(const std::string& svg, Vec2 size, Vec2 wanted, bool repeat) {
  // The picture must reach both far edges, so its longer side may come out a little larger than asked for.
  auto made = FromSurface(DecodeSurface(
                              [&] {
                                return IMG_LoadSizedSVG_RW(Reader(svg).get(), size.x <= size.y ? int(wanted.x) : 0,
                                                           size.x <= size.y ? 0 : int(wanted.y));
                              },
                              true),
                          true);
  if (made) made->repeat = repeat;
  return made;
}

bool Texture::AwaitSizesInMaking() {
  if (!sizes_asked.exchange(false)) return false;
  Decoders().WaitUntilIdle();
  ++awaited;
  return true;
}

// So is a large picture that the last frame drew and has yet to make a size of, as one that has just come: the next
// frame asks for it.
bool Texture::AnyInMaking() { return !Decoders().Idle() || size_to_tell_in >= Time::Frame() - 1; }

void Texture::WhenMade(std::function<void()> call) {
  if (size_to_tell_in >= Time::Frame() - 1) return call();
  Decoders().WhenIdle(std::move(call));
}

const Texture& Texture::AtScale(float scale) const {
  const Texture* made = Sized(scale, true);
  if (made && made != this) return *made;
  own_size_in_ = Time::Frame();
  return *this;
}

const Texture& Texture::AtScaleInTime(float scale) const {
  if (const Texture* made = Sized(scale, false)) {
    if (made == this) own_size_in_ = Time::Frame();
    return *made;
  }
  // Until it is there, the size at hand nearest to it stands in.
  const Texture* nearest = this;
  MadeSize* chosen = nullptr;
  const auto distance = [wanted = static_cast<float>(width_) * scale](const Texture& texture) {
    return std::abs(std::log2(static_cast<float>(texture.width_) / wanted));
  };
  const auto consider = [&](MadeSize& made) {
    if (made.texture && distance(*made.texture) < distance(*nearest)) nearest = made.texture.get(), chosen = &made;
  };
  for (auto& entry : svg_sizes_) consider(entry.second);
  for (auto& entry : exact_sizes_) consider(entry.second);
  // A list of this frame draws it now, so it is kept as one asked for.
  (chosen ? chosen->asked_in : own_size_in_) = Time::Frame();
  return *nearest;
}

const Texture& Texture::Veiled(Pixel veil) const {
  if (veil.a == 0) return *this;
  const std::int64_t frame = Time::Frame();
  // A veil that no list of this frame or the last may draw is let go.
  std::erase_if(veiled_, [frame](const auto& entry) { return entry.second.asked_in < frame - 1; });
  MadeVeiled& made = veiled_[std::bit_cast<std::uint32_t>(veil)];
  made.asked_in = frame;
  if (made.texture && made.revision == revision_) return *made.texture;

  // A picture kept only on the card goes back there once read.
  const bool on_card = pixels_on_card_ && typeid(*this) == typeid(Texture);
  std::vector<Pixel> pixels = this->pixels();
  if (on_card) {
    std::vector<Pixel>().swap(pixels_);
    pixels_on_card_ = true;
  }
  // With the renderer's own rounding, which takes each product of eight-bit values to the nearest.
  const auto product = [](int a, int b) { return (a * b + 128 + ((a * b + 128) >> 8)) >> 8; };
  // A channel of a veiled pixel depends on that of the picture alone, so a table of them spares a screen's worth of
  // products.
  std::array<std::array<std::uint8_t, 256>, 3> mixed;
  const std::uint8_t overs[] = {veil.r, veil.g, veil.b};
  for (int channel = 0; channel < 3; ++channel) {
    for (int under = 0; under < 256; ++under) {
      mixed[channel][under] =
          static_cast<std::uint8_t>(std::min(product(overs[channel], veil.a) + product(under, 255 - veil.a), 255));
    }
  }
  for (Pixel& pixel : pixels) pixel = {mixed[0][pixel.r], mixed[1][pixel.g], mixed[2][pixel.b], pixel.a};
  made.texture = std::make_shared<Texture>(width_, height_, std::move(pixels));
  made.texture->name = name + " veiled";
  made.texture->repeat = repeat;
  made.texture->smooth = smooth;
  made.texture->mipmaps = mipmaps;
  made.revision = revision_;
  return *made.texture;
}

const Texture* Texture::Sized(float scale, bool wait) const {
  const Texture* made = MakeSized(scale, wait);
  if (made == this) own_size_in_ = Time::Frame();
  LetGoOfUndrawnSizes();
  return made;
}

void Texture::LetGoOfUndrawnSizes() const {
  // The size drawn last stands in when the picture is drawn again at another scale, so it stays, unless the picture
  // was drawn at its own size since.
  std::int64_t last = -1;
  for (const auto& entry : svg_sizes_) last = std::max(last, entry.second.asked_in);
  for (const auto& entry : exact_sizes_) last = std::max(last, entry.second.asked_in);
  if (last <= own_size_in_) last = -1;
  const auto undrawn = [last, frame = Time::Frame()](const auto& entry) {
    return entry.second.asked_in < frame - 1 && entry.second.asked_in != last;
  };
  std::erase_if(svg_sizes_, undrawn);
  std::erase_if(exact_sizes_, undrawn);
}

bool Texture::RestsAt(float scale) const {
  const std::int64_t frame = Time::Frame();
  if (scales_frame_ != frame) {
    scales_before_ = scales_frame_ == frame - 1 ? std::move(scales_now_) : std::vector<float>{};
    scales_now_.clear();
    scales_frame_ = frame;
  }
  const bool rests = std::ranges::count(scales_before_, scale) || std::ranges::count(scales_now_, scale);
  if (!std::ranges::count(scales_now_, scale)) scales_now_.push_back(scale);
  return rests;
}

bool Texture::DrawnNearLastFrame(float scale) const {
  return std::ranges::any_of(
      scales_before_, [scale](float before) { return std::abs(std::log2(before / scale)) * kSvgSizesPerOctave <= 1; });
}

const Texture* Texture::StandInWhileZooming(float scale) const {
  const float wanted = static_cast<float>(width_) * scale;
  const auto distance = [wanted](const Texture& texture) {
    return std::abs(std::log2(static_cast<float>(texture.width_) / wanted));
  };
  const Texture* nearest = given_back_ ? nullptr : this;
  MadeSize* chosen = nullptr;
  const auto consider = [&](MadeSize& made) {
    if (made.texture && (!nearest || distance(*made.texture) < distance(*nearest)))
      nearest = made.texture.get(), chosen = &made;
  };
  for (auto& entry : svg_sizes_) consider(entry.second);
  for (auto& entry : exact_sizes_) consider(entry.second);
  if (!nearest || distance(*nearest) > std::log2(kZoomStandIn)) return nullptr;
  if (chosen) chosen->asked_in = Time::Frame();
  return nearest;
}

bool Texture::InMakingAt(float scale) const {
  const int step = static_cast<int>(std::ceil(std::log2(scale) * kSvgSizesPerOctave - 0.05f));
  for (const Vec2& wanted :
       {glm::ceil(size() * scale - 0.01f), glm::ceil(size() * std::exp2(step / kSvgSizesPerOctave))}) {
    if (svg_making_.contains({static_cast<int>(wanted.x), static_cast<int>(wanted.y)})) return true;
  }
  return false;
}

float Texture::KnownScale(float scale) const {
  const auto same = [scale](float known) { return std::abs(known - scale) <= kSameScale * scale; };
  for (const auto& entry : exact_sizes_) {
    if (same(entry.first)) return entry.first;
  }
  if (same(last_scale_)) return last_scale_;
  // The scale of a size being made, as one made ahead at the scale that a layout's node gave, is taken for one that
  // gives the same pixels, which a screen's first frame may ask for with a rounding of its own.
  if (last_scale_ > 0 && glm::ceil(size() * scale - 0.01f) == glm::ceil(size() * last_scale_ - 0.01f) &&
      InMakingAt(last_scale_)) {
    return last_scale_;
  }
  for (const std::vector<float>* recent : {&scales_now_, &scales_before_}) {
    if (const auto known = std::ranges::find_if(*recent, same); known != recent->end()) return *known;
  }
  return scale;
}

const Texture* Texture::MakeSized(float scale, bool wait, bool ahead) const {
  if (svg_.empty() || !(scale > 0)) return this;
  // A waver of a turning picture's scale is no zoom, nor a new scale to make a size at: rays 1400 pixels wide, asked
  // for at 1.75 and at 1.7499999 by turns, were rasterised again, 7.5 MB, at each turn.
  scale = KnownScale(std::min(scale, kLargestSvgSide / std::max(width_, height_)));
  const std::int64_t frame = Time::Frame();
  // A picture drawn at a scale that no frame drew it at just before is zooming: it is drawn from the size at hand,
  // scaled, where one is near enough, and a size of its own is made once it rests. A size made for every step of a
  // zoom by a third over a screen-sized backdrop was as large as 1903 x 1071, and gone a few frames later. One asked
  // for to be waited for is wanted at that size, as is one being made for it, such as ahead for a screen on its way:
  // standing in, it was let go of, and made again after the first frame.
  if (!ahead && !RestsAt(scale) && !wait && !exact_sizes_.contains(scale) && !InMakingAt(scale)) {
    if (const Texture* stand_in = StandInWhileZooming(scale)) {
      last_scale_ = scale;
      // What was being made for a scale that it rested at before is not waited for.
      std::erase_if(svg_making_, [frame](const auto& entry) { return entry.second->wanted_in < frame - 1; });
      return stand_in;
    }
  }
  const int step = static_cast<int>(std::ceil(std::log2(scale) * kSvgSizesPerOctave - 0.05f));
  const auto step_size = [&] { return glm::ceil(size() * std::exp2(step / kSvgSizesPerOctave)); };
  const auto stepped = svg_sizes_.find(step);
  const Texture* made = nullptr;
  Vec2 wanted;
  bool exact = false;
  if (const auto found = exact_sizes_.find(scale); found != exact_sizes_.end()) {
    found->second.asked_in = frame;
    made = found->second.texture.get();
    exact = true;
  } else if ((std::exchange(last_scale_, scale) == scale || ahead) &&
             std::max(width_, height_) * scale >= kExactSizeFrom) {
    wanted = glm::ceil(size() * scale - 0.01f);
    // At exactly its own size, the picture is at hand.
    if (wanted == size()) return this;
    exact = true;
  } else {
    if (step == 0) return this;
    if (stepped != svg_sizes_.end()) {
      stepped->second.asked_in = frame;
      made = stepped->second.texture.get();
      if (!made) return this;
    } else if (!wait && !ahead && !DrawnNearLastFrame(scale) && std::max(width_, height_) * scale >= kExactSizeFrom) {
      // A large picture that no frame drew just before, as one that has just come, or that it drew more than a step
      // away, may rest at this scale from now on, and have its exact size made from the next frame: the step's size,
      // made meanwhile, would stand in for nothing. Rays drawn 1400 pixels wide made both as they came, 9.8 and 7.5 MB,
      // and again where a build-up had drawn them pulsing about 1100 pixels wide. It waits a frame to tell.
      size_to_tell_in = frame;
      return nullptr;
    } else {
      wanted = step_size();
    }
  }
  if (!made) {
    std::shared_ptr<Texture> texture;
    const std::pair<int, int> key(static_cast<int>(wanted.x), static_cast<int>(wanted.y));
    if (exact && stepped != svg_sizes_.end() && step_size() == wanted) {
      // The step's size is the exact one already.
      texture = stepped->second.texture;
    } else if (wait) {
      auto making = svg_making_.extract(key);
      texture = making ? making.mapped()->Await() : Rasterise(svg_, size(), wanted, repeat);
    } else {
      // A size in making that no list of this frame or the last asked for, such as one that a zooming picture passed
      // through, is let go: one not begun is never made, and one made goes with its pixels. Else a zoom that asks for
      // a new size each frame would hold each of them until it stops.
      std::erase_if(svg_making_, [&key, frame](const auto& entry) {
        return entry.first != key && entry.second->wanted_in < frame - 1;
      });
      std::shared_ptr<SizeInMaking>& making = svg_making_[key];
      if (!making) {
        making = std::make_shared<SizeInMaking>(
            [svg = svg_, size = size(), wanted, repeat = repeat] { return Rasterise(svg, size, wanted, repeat); });
        sizes_asked = true;
        SizeInMaking::MakeAside(making);
        return nullptr;
      }
      making->wanted_in = frame;
      if (!making->IsReady()) return nullptr;
      texture = making->result;
      // A size that was made and not asked for again, as the scale settled on another, is not kept.
      std::erase_if(svg_making_, [](auto& entry) { return entry.second->IsReady(); });
    }
    if (texture && texture->name.empty()) texture->name = name;
    if (exact) {
      // Those not asked for in this frame are in no list still to be drawn.
      std::erase_if(exact_sizes_, [frame](const auto& entry) { return entry.second.asked_in != frame; });
      if (texture) made = exact_sizes_.emplace(scale, MadeSize{texture, frame}).first->second.texture.get();
    } else {
      made = (svg_sizes_[step] = MadeSize{texture, frame}).texture.get();
    }
  }
  // Drawn at its exact size, the picture's step size for the scale is drawn no more. It is let go once it is in no
  // list of this frame, nor of the last, so that a picture drawn at two scales each frame does not make it again.
  if (exact && made && stepped != svg_sizes_.end() && stepped->second.asked_in < frame - 1) svg_sizes_.erase(stepped);
  if (!made) return this;
  // Drawn at other sizes, the picture at its own size may never be: until it is, or its pixels are read, it is not
  // kept. One that stood in while a size was being made, and has been in no list since the last frame, goes too. One
  // being made again for a list of this frame or the last that draws it at its own size is on its way to be drawn.
  const bool own_on_its_way = decoding_ && own_size_in_ >= 0 && own_size_in_ >= frame - 1;
  if (!given_back_ && !changed_on_card_ && !own_on_its_way && (uploaded_revision_ == 0 || own_size_in_ < frame - 1)) {
    GiveBackOwnSize();
  }
  return made;
}

void Texture::GiveBackOwnSize() const {
  decoding_ = nullptr;
  std::vector<Pixel>().swap(pixels_);
  pixels_on_card_ = false;
  gl::Release(gl::ObjectKind::kTexture, std::exchange(handle_, 0));
  uploaded_revision_ = 0;
  applied_sampling_ = -1;
  given_back_ = true;
}

std::string Texture::Source() const {
  if (!svg_.empty()) return svg_;
  return Resources::Read(file_).value_or("");
}

std::function<std::vector<Pixel>()> Texture::Remaker() const {
  if (compose_) {
    return [compose = compose_, count = PixelCount(width_, height_)] {
      std::vector<Pixel> made = compose();
      return made.size() == count ? std::move(made) : std::vector<Pixel>();
    };
  }
  return [source = Source(), is_svg = !svg_.empty(), size = size()] {
    const auto again = FromSurface(DecodePicture(source, is_svg), is_svg);
    return again && again->size() == size ? std::move(again->pixels_) : std::vector<Pixel>();
  };
}

std::size_t Texture::bytes_on_card() const {
  if (!handle_ || uploaded_revision_ == 0) return 0;
  const std::size_t texels = static_cast<std::size_t>(width_) * height_ * sizeof(Pixel);
  return applied_sampling_ & kMipmapped ? texels * 4 / 3 : texels;
}

void Texture::CountHeld(std::vector<Memory::Holding>& holdings) {
  // Textures that the workers make and drop would otherwise come and go while they are counted.
  Decoders().WaitUntilIdle();
  Memory::Holding in_memory{.kind = "pictures in memory"}, on_card{.kind = "pictures on the card"};
  ForEachLive([&](const Texture& texture) {
    const std::string name =
        texture.name.empty()
            ? std::to_string(texture.width_) + "x" + std::to_string(texture.height_)
            : texture.name + " " + std::to_string(texture.width_) + "x" + std::to_string(texture.height_);
    if (const std::size_t bytes = texture.bytes_in_memory()) in_memory.Add(name, bytes);
    if (const std::size_t bytes = texture.bytes_on_card()) on_card.Add(name, bytes);
  });
  holdings.push_back(std::move(in_memory));
  holdings.push_back(std::move(on_card));
}

std::size_t Texture::bytes_in_memory() const {
  std::size_t bytes = pixels_.capacity() * sizeof(Pixel);
  {
    const std::lock_guard lock(pieces_mutex_);
    for (const Piece& piece : pieces_) bytes += piece.pixels.capacity() * sizeof(Pixel);
  }
  if (const std::shared_ptr<Decoding> decoding = decoding_) {
    const std::lock_guard lock(decoding->mutex);
    bytes += decoding->result.capacity() * sizeof(Pixel);
  }
  return bytes;
}

[[maybe_unused]] const bool textures_counted = (Memory::AddCounter(&Texture::CountHeld), true);

std::shared_ptr<Texture> TextValue<std::shared_ptr<Texture>>::Parse(std::string_view path) {
  if (path.empty()) return nullptr;
  if (auto texture = Texture::Load(path)) return texture;
  throw std::runtime_error("there is no picture \"" + std::string(path) + "\"");
}

}  // namespace platform
