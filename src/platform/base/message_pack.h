// MessagePack, one value after another. Arrays and maps are a header followed by their values.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class MessagePackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MessagePackWriter {
 public:
  // The game's files predate the 0xD9 string form and never hold it.
  enum class Strings { WithoutStr8, Shortest };

  explicit MessagePackWriter(Strings strings = Strings::WithoutStr8) : strings_(strings) {}

  void WriteNil();
  void WriteBool(bool value);
  void WriteInt(int64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteString(std::string_view text);
  void WriteArrayHeader(size_t count);
  void WriteMapHeader(size_t pairs);

  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::exchange(bytes_, {}); }

 private:
  void WriteFixed(uint8_t tag, uint64_t bits, int size);

  Strings strings_;
  std::string bytes_;
};

// Reads from bytes that must outlive it. The wrong type or the end of the input throws MessagePackError.
class MessagePackReader {
 public:
  enum class Type { Nil, Bool, Int, Float, String, Binary, Array, Map };

  explicit MessagePackReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  Type Peek() const;

  bool TryReadNil();  // Moves on only if the next value is nil.
  bool ReadBool();
  int64_t ReadInt() {
    // A table's cache is millions of small numbers, so they skip the general header.
    if (rest_.size() >= 3) {
      const uint8_t tag = rest_[0], first = rest_[1], second = rest_[2];
      if (tag < 0x80) return rest_.remove_prefix(1), tag;
      if (tag == 0xCC) return rest_.remove_prefix(2), first;
      if (tag == 0xCD) return rest_.remove_prefix(3), first << 8 | second;
    }
    return ReadAnyInt();
  }
  double ReadDouble();  // Integers too.
  std::string ReadString();
  std::string_view ReadStringView();  // Into the reader's bytes.
  // A count is never larger than the bytes left, so it is safe to reserve.
  size_t ReadArrayHeader();
  size_t ReadMapHeader();
  void Skip();  // One whole value.

 private:
  struct Header;

  int64_t ReadAnyInt();
  Header TakeHeader();
  uint64_t TakeValueOf(Type type);
  uint64_t TakeNumber(size_t size);
  std::string_view TakeBytes(size_t size);
  void Expect(size_t size) const;

  std::string_view rest_;
};

}  // namespace platform
