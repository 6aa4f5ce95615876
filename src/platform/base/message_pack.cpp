/*
 * Encodes values as MessagePack at the end of a string, and decodes them by moving a view along
 * the input. The writer emits array and map headers alone, so the caller must follow each with
 * exactly the announced elements or pairs. Reading goes from TakeHeader, which decodes a tag and
 * its number, through TakeValueOf, which checks the type, to TakeBytes, which checks the length
 * and advances rest_. Truncated, unknown or mistyped data throws MessagePackError, by which time
 * part of the value may already be consumed.
 */
#include "platform/base/message_pack.h"

#include <bit>
#include <limits>
#include <msgpack/pack.hpp>

namespace platform {
namespace {

// Lets the library's packer append to a string.
class Appender {
 public:
  // The packer keeps a reference to this object, so an Appender must not be moved or copied while
  // in use; the writer makes a temporary for each call.
  explicit Appender(std::string& bytes) : bytes_(bytes), packer_(*this) {}

  void write(const char* data, size_t size) { bytes_.append(data, size); }
  msgpack::packer<Appender>* operator->() { return &packer_; }

 private:
  std::string& bytes_;
  msgpack::packer<Appender> packer_;
};

}  // namespace

void MessagePackWriter::WriteNil() { Appender(bytes_)->pack_nil(); }
void MessagePackWriter::WriteBool(bool value) {
  value ? Appender(bytes_)->pack_true() : Appender(bytes_)->pack_false();
}
// The library picks the shortest encoding that fits, so 5 takes a single byte.
void MessagePackWriter::WriteInt(int64_t value) { Appender(bytes_)->pack_int64(value); }
void MessagePackWriter::WriteFloat(float value) { WriteFixed(0xCA, std::bit_cast<uint32_t>(value), 4); }
void MessagePackWriter::WriteDouble(double value) { WriteFixed(0xCB, std::bit_cast<uint64_t>(value), 8); }
void MessagePackWriter::WriteArrayHeader(size_t count) { Appender(bytes_)->pack_array(count); }
void MessagePackWriter::WriteMapHeader(size_t pairs) { Appender(bytes_)->pack_map(pairs); }

void MessagePackWriter::WriteString(std::string_view text) {
  // The two forms differ for lengths 32 to 255: 40 bytes get the header D9 28 with str8, but DA 00
  // 28 without it.
  if (strings_ == Strings::WithoutStr8) {
    Appender(bytes_)->pack_v4raw(text.size());
  } else {
    Appender(bytes_)->pack_str(text.size());
  }
  bytes_ += text;
}

// The library would write a whole fraction as an integer, and so lose its type.
void MessagePackWriter::WriteFixed(uint8_t tag, uint64_t bits, int size) {
  // The tag is followed by the most significant byte first, as the format demands: 1.0f becomes CA
  // 3F 80 00 00.
  bytes_ += static_cast<char>(tag);
  while (size-- > 0) bytes_ += static_cast<char>(bits >> (8 * size));
}

// The library parses whole trees only; caches are read a slice at a time, so the reader is our own.
struct MessagePackReader::Header {
  Type type;
  uint64_t value = 0;  // A count, a length, or the bits of an int64_t or a double.
};

MessagePackReader::Header MessagePackReader::TakeHeader() {
  const uint8_t tag = TakeNumber(1);
  // Most tags come in runs, each step doubling the size of the number that follows.
  const auto sized = [&](uint8_t first_tag, size_t first_size) { return TakeNumber(first_size << (tag - first_tag)); };
  // These tags are the number itself. The signed cast gives 0 to 127 below 0x80 and -32 to -1 from
  // 0xE0, and with both ends gone the next tests need only an upper bound.
  if (tag < 0x80 || tag >= 0xE0) return {Type::Int, static_cast<uint64_t>(static_cast<int8_t>(tag))};
  if (tag < 0x90) return {Type::Map, tag & 0x0Fu};
  if (tag < 0xA0) return {Type::Array, tag & 0x0Fu};
  if (tag < 0xC0) return {Type::String, tag & 0x1Fu};
  if (tag == 0xC0) return {Type::Nil};
  if (tag == 0xC2 || tag == 0xC3) return {Type::Bool, tag & 1u};
  if (tag >= 0xC4 && tag <= 0xC6) return {Type::Binary, sized(0xC4, 1)};
  // A 32-bit fraction is widened here, so that Type::Float always carries the bits of a double.
  if (tag == 0xCA) return {Type::Float, std::bit_cast<uint64_t, double>(std::bit_cast<float, uint32_t>(TakeNumber(4)))};
  if (tag == 0xCB) return {Type::Float, TakeNumber(8)};
  if (tag >= 0xCC && tag <= 0xCF) {
    const uint64_t value = sized(0xCC, 1);
    // Int values travel as the bits of an int64_t, where a larger number would turn negative.
    if (value > std::numeric_limits<int64_t>::max()) throw MessagePackError("A MessagePack integer is too large");
    return {Type::Int, value};
  }
  if (tag >= 0xD0 && tag <= 0xD3) {
    const int spare_bits = 64 - (8 << (tag - 0xD0));
    // Shifting up and back down as signed extends the sign: for one byte FE, 56 spare bits turn
    // 254 into -2.
    return {Type::Int, static_cast<uint64_t>(static_cast<int64_t>(sized(0xD0, 1) << spare_bits) >> spare_bits)};
  }
  if (tag >= 0xD9 && tag <= 0xDB) return {Type::String, sized(0xD9, 1)};
  if (tag == 0xDC || tag == 0xDD) return {Type::Array, sized(0xDC, 2)};
  if (tag == 0xDE || tag == 0xDF) return {Type::Map, sized(0xDE, 2)};
  throw MessagePackError("Unknown MessagePack type");
}

uint64_t MessagePackReader::TakeValueOf(Type type) {
  const Header header = TakeHeader();
  if (header.type != type) throw MessagePackError("A MessagePack value has the wrong type");
  // Each element takes at least one byte, so a count beyond the remaining bytes is refused before
  // a caller could reserve room for it.
  if (type == Type::Array || type == Type::Map) Expect(header.value);
  return header.value;
}

uint64_t MessagePackReader::TakeNumber(size_t size) {
  uint64_t value = 0;
  for (const uint8_t byte : TakeBytes(size)) value = value << 8 | byte;
  return value;
}

std::string_view MessagePackReader::TakeBytes(size_t size) {
  Expect(size);
  // The returned view points into the input, so it is valid only as long as that buffer is.
  return std::exchange(rest_, rest_.substr(size)).substr(0, size);
}

void MessagePackReader::Expect(size_t size) const {
  if (size > rest_.size()) throw MessagePackError("The MessagePack data ends too early");
}

// Decodes on a copy, so rest_ stays put. It throws at the end of the data, and so does TryReadNil.
MessagePackReader::Type MessagePackReader::Peek() const { return MessagePackReader(rest_).TakeHeader().type; }

bool MessagePackReader::TryReadNil() {
  if (Peek() != Type::Nil) return false;
  TakeHeader();
  return true;
}

bool MessagePackReader::ReadBool() { return TakeValueOf(Type::Bool) != 0; }

// Short field names skip the general header too.
int64_t MessagePackReader::ReadAnyInt() { return static_cast<int64_t>(TakeValueOf(Type::Int)); }

std::string_view MessagePackReader::ReadStringView() {
  constexpr size_t kShortLimit = 32;
  // The shortcut needs no further bounds check: a short string takes at most 1 + 31 bytes, and 32
  // are present.
  if (rest_.size() < kShortLimit || (rest_[0] & 0xE0) != 0xA0) return TakeBytes(TakeValueOf(Type::String));
  const std::string_view text(rest_.data() + 1, rest_[0] & 0x1F);
  rest_.remove_prefix(1 + text.size());
  return text;
}

double MessagePackReader::ReadDouble() {
  // Integers are accepted as well, and beyond 2^53 they may round.
  return Peek() == Type::Int ? static_cast<double>(ReadInt()) : std::bit_cast<double>(TakeValueOf(Type::Float));
}
std::string MessagePackReader::ReadString() { return std::string(ReadStringView()); }
size_t MessagePackReader::ReadArrayHeader() { return TakeValueOf(Type::Array); }
size_t MessagePackReader::ReadMapHeader() { return TakeValueOf(Type::Map); }

void MessagePackReader::Skip() {
  // Counting instead of recursing keeps hostile nesting off the stack.
  for (uint64_t pending = 1; pending > 0; --pending) {
    // Every pending value needs at least one byte, which also keeps the count from overflowing.
    Expect(pending);
    const auto [type, value] = TakeHeader();
    if (type == Type::String || type == Type::Binary) TakeBytes(value);
    // For 92 01 92 02 03, pending after each pass is 2, 1, 2, 1, 0.
    if (type == Type::Array) pending += value;
    if (type == Type::Map) pending += 2 * value;
  }
}

}  // namespace platform
