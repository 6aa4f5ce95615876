/*
 * Turns UTF-8 bytes into characters and back, and builds trimming, comparing, number parsing and
 * escaping on top. Text is read character by character through NextCodePoint, which gives U+FFFD
 * for malformed bytes, and written through AppendUtf8, which puts the same character in place of a
 * value that UTF-8 cannot hold. The comparisons that ignore case work on folded UTF-32 copies,
 * while the number parsers share one template and the conversions from double another. Apart from
 * the collators that CompareForLanguage keeps for each thread, nothing is remembered between
 * calls.
 */
#include "platform/base/text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
int Utf16Units(char32_t code_point) { return code_point > 0xFFFF ? 2 : 1; }

// `start` trails `next` by one character, so the loop stops with `start` at the first byte that is
// not white space. For U+3000 followed by "a", `next` becomes 3 and `start` follows; "a" then ends
// the loop and the view begins at byte 3. The result points into `text`.
std::string_view WithoutLeadingSpace(std::string_view text) {
  size_t start = 0;
  for (size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));) start = next;
  return text.substr(start);
}

// Walks forward over the whole text and remembers where the last visible character ended. "a b  "
// moves `end` to 1 and then to 3, which gives "a b"; a text of white space alone leaves it at 0.
std::string_view WithoutTrailingSpace(std::string_view text) {
  size_t end = 0;
  for (size_t next = 0; next < text.size();) {
    if (!IsWhiteSpace(NextCodePoint(text, next))) end = next;
  }
  return text.substr(0, end);
}

std::string_view Trimmed(std::string_view text) { return WithoutTrailingSpace(WithoutLeadingSpace(text)); }

std::u32string Mapped(std::string_view text, UChar32 (*map)(UChar32)) {
  std::u32string result = ToUtf32(text);
  for (char32_t& code_point : result) code_point = map(code_point);
  return result;
}

// Maps one code point to exactly one, whatever the language, so folding never changes the number
// of characters. "ß" therefore stays "ß" and does not match "SS".
std::u32string Folded(std::string_view text) { return Mapped(text, u_toupper); }

std::string Filler(std::string_view text, int width, char fill) {
  // Without the lower limit of 0, a text longer than `width` would turn a negative count into a
  // huge size.
  return std::string(std::max(0, width - Utf16Length(text)), fill);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  text = Trimmed(text);
  // std::from_chars takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus
  // and fails, where removing it would have let it pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text: for "12px" from_chars succeeds but stops at "p". It
  // has by then stored 12, hence the reset to 0 below.
  if (error == std::errc() && end == text.data() + text.size()) return true;
  value = 0;
  return false;
}

template <typename T>
T ParseOrThrow(std::string_view text) {
  T value;
  // ParseNumber sets `value` on both paths and trims only its own copy of the view, so the message
  // quotes the text as it was given.
  if (!ParseNumber(text, value)) throw std::runtime_error("\"" + std::string(text) + "\" is not a valid number");
  return value;
}

template <typename T>
T Saturated(double value) {
  using Limits = std::numeric_limits<T>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The comparison includes equality because the int64_t maximum, as a double, rounds up to 2^63,
  // which is already out of range for the cast.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

// The byte that two hexadecimal digits at `offset` stand for, or -1.
int HexByteAt(std::string_view text, size_t offset) {
  if (offset + 2 > text.size()) return -1;
  uint8_t byte = 0;
  const char* first = text.data() + offset;
  // Both digits must be consumed: "4G" stops after the "4" and gives -1.
  return std::from_chars(first, first + 2, byte, 16).ptr == first + 2 ? byte : -1;
}

std::string Escape(std::string_view text, std::string_view also_kept) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string result;
  for (const unsigned char byte : text) {
    // The test for ASCII comes first, since a single byte of a longer character could pass for a
    // letter: 0xE9 alone would read as "é". With it, "é" becomes "%C3%A9".
    const bool unreserved =
        byte < 0x80 && (IsLetterOrDigit(byte) || std::string_view("-._~").find(byte) != kDigits.npos);
    if (unreserved || also_kept.find(byte) != also_kept.npos) {
      result += byte;
    } else {
      result += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return result;
}

}  // namespace

// Malformed input still moves `offset` by at least one byte, which is what lets the loops over a
// text come to an end.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
  UChar32 code_point;
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), code_point);
  return code_point;
}

void AppendUtf8(std::string& text, char32_t code_point) {
  // U8_APPEND_UNSAFE checks nothing, so surrogates and values past U+10FFFF must be replaced
  // before it.
  if (code_point > 0x10FFFF || IsSurrogate(code_point)) code_point = kReplacement;
  char bytes[U8_MAX_LENGTH];
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, code_point);
  text.append(bytes, size);
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (size_t offset = 0; offset < text.size();) result += NextCodePoint(text, offset);
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (const char32_t code_point : ToUtf32(text)) {
    if (Utf16Units(code_point) == 2) {
      // A character past U+FFFF takes two units: U+1F600 becomes D83D DE00.
      result += {U16_LEAD(code_point), U16_TRAIL(code_point)};
    } else {
      result += static_cast<char16_t>(code_point);
    }
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code_point : text) AppendUtf8(result, code_point);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t offset = 0; offset < text.size();) {
    UChar32 code_point;
    // An unpaired surrogate comes out of U16_NEXT as it is, and AppendUtf8 then makes it U+FFFD.
    U16_NEXT(text.data(), offset, text.size(), code_point);
    AppendUtf8(result, code_point);
  }
  return result;
}

// Malformed bytes come back from the round trip as U+FFFD and so differ from the input, while a
// U+FFFD that was properly encoded in the text survives it.
bool IsValidUtf8(std::string_view text) { return ToUtf8(ToUtf32(text)) == text; }

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size();) length += Utf16Units(NextCodePoint(text, offset));
  return length;
}

// In "a😀b" the characters begin at units 0, 1 and 3. Start 1 with count 2 gives the emoji, which
// ends exactly at the limit; start 2 leaves it out, since it begins before the start, and goes on
// with "b".
std::string Utf16Substring(std::string_view text, int start, int count) {
  std::string result;
  // Wider than `start`, so that the subtraction below cannot overflow even for a very negative
  // start.
  int64_t position = 0;
  for (size_t offset = 0; offset < text.size();) {
    const size_t first = offset;
    const bool started = position >= start;
    position += Utf16Units(NextCodePoint(text, offset));
    // Comes before the append, so a character of two units with room for only one is dropped
    // whole.
    if (count >= 0 && position - start > count) break;
    if (started) result += text.substr(first, offset - first);
  }
  return result;
}

std::vector<std::string> Graphemes(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // The iterator reads through this UText, so it is declared second and closed first. Over UTF-8
  // its boundaries are byte offsets, which is why they can be used with substr.
  const std::unique_ptr<UText, decltype(&utext_close)> source(
      utext_openUTF8(nullptr, text.data(), text.size(), &status), utext_close);
  const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(
      ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), ubrk_close);
  if (breaks) ubrk_setUText(breaks.get(), source.get(), &status);
  // ICU calls do nothing once `status` holds a failure, so a single check after the last one
  // covers all three.
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Cannot split a text: ") + u_errorName(status));

  std::vector<std::string> result;
  // Each boundary ends one piece and begins the next. An empty text has no boundary after its
  // start and gives no pieces.
  for (int start = 0, end; (end = ubrk_next(breaks.get())) != UBRK_DONE; start = end) {
    result.emplace_back(text.substr(start, end - start));
  }
  return result;
}

bool IsWhiteSpace(char32_t code_point) { return u_isUWhiteSpace(code_point); }
bool IsLetterOrDigit(char32_t code_point) { return u_isalnum(code_point); }

bool IsEmojiPresentation(char32_t code_point) { return u_hasBinaryProperty(code_point, UCHAR_EMOJI_PRESENTATION); }
bool IsDefaultIgnorable(char32_t code_point) {
  return u_hasBinaryProperty(code_point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(std::string_view text) { return WithoutLeadingSpace(text).empty(); }
std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool keep_empty) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator would be found at 0 for ever without shortening the text, so the whole
    // text is taken as one piece instead.
    const size_t end = separator.empty() ? text.npos : text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (keep_empty || !piece.empty()) pieces.emplace_back(piece);
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

std::vector<std::string> Split(std::string_view text, char separator, bool keep_empty) {
  return Split(text, std::string_view(&separator, 1), keep_empty);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const int number : numbers) pieces.push_back(std::to_string(number));
  return Join(pieces, separator);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Split keeps empty pieces here, so neighbouring matches each get their replacement: "a--b"
  // splits into "a", "" and "b", and joining with "+" gives "a++b". Text that was put in is not
  // searched again, and an empty `from` changes nothing.
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) { return Filler(text, width, fill).append(text); }
std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text) + Filler(text, width, fill);
}
std::string ToLower(std::string_view text) { return ToUtf8(Mapped(text, u_tolower)); }
std::string ToUpper(std::string_view text) { return ToUtf8(Folded(text)); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return Folded(text).find(Folded(part)) != std::u32string::npos;
}
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return Folded(text).starts_with(Folded(prefix));
}
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return Folded(text).ends_with(Folded(suffix));
}

bool TryParse(std::string_view text, int16_t& value) { return ParseNumber(text, value); }
bool TryParse(std::string_view text, int& value) { return ParseNumber(text, value); }
bool TryParse(std::string_view text, uint32_t& value) { return ParseNumber(text, value); }
bool TryParse(std::string_view text, int64_t& value) { return ParseNumber(text, value); }
bool TryParse(std::string_view text, uint64_t& value) { return ParseNumber(text, value); }
bool TryParse(std::string_view text, float& value) { return ParseNumber(text, value); }
bool TryParse(std::string_view text, double& value) { return ParseNumber(text, value); }

bool TryParse(std::string_view text, bool& value) {
  // `value` is false both for "false" and for text that is neither word; only the return value
  // tells them apart.
  value = EqualsIgnoreCase(Trimmed(text), "true");
  return value || EqualsIgnoreCase(Trimmed(text), "false");
}

int ParseInt(std::string_view text) { return ParseOrThrow<int>(text); }
int64_t ParseLong(std::string_view text) { return ParseOrThrow<int64_t>(text); }
float ParseFloat(std::string_view text) { return ParseOrThrow<float>(text); }
double ParseDouble(std::string_view text) { return ParseOrThrow<double>(text); }

int ToInt(double value) { return Saturated<int>(value); }
int64_t ToLong(double value) { return Saturated<int64_t>(value); }
// std::nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2
// and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }
int RoundToInt(double value) { return ToInt(RoundHalfEven(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

// "%" is not among the kept characters, so text that is already escaped is escaped again: "%20"
// becomes "%2520".
std::string EscapeUri(std::string_view uri) { return Escape(uri, ":/?#[]@!$&'()*+,;="); }
std::string EscapeUriData(std::string_view data) { return Escape(data, ""); }
// Spaces pass through Escape and become "+" only afterwards. A plus in the data is "%2B" by then,
// so the two stay distinct.
std::string EscapeForm(std::string_view data) { return Replace(Escape(data, " "), " ", "+"); }

std::string UnescapeUri(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hexadecimal digits after it is kept as plain text, so "100%" comes back
    // unchanged.
    const int byte = text[i] == '%' ? HexByteAt(text, i + 1) : -1;
    result += byte < 0 ? text[i] : static_cast<char>(byte);
    // Together with the loop's own step this passes all three characters of the escape.
    if (byte >= 0) i += 2;
  }
  return result;
}

// The plus signs must go first: after unescaping, a plus that came from "%2B" would be turned into
// a space as well.
std::string UnescapeForm(std::string_view text) { return UnescapeUri(Replace(text, "+", " ")); }

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string result;
  for (const unsigned char byte : bytes) result += {kDigits[byte >> 4], kDigits[byte & 15]};
  return result;
}

std::string FromHex(std::string_view hex) {
  std::string result;
  for (size_t i = 0; i < hex.size(); i += 2) {
    // With an odd number of digits the last one stands alone, HexByteAt gives -1 and the call
    // throws.
    const int byte = HexByteAt(hex, i);
    if (byte < 0) throw std::runtime_error("The text is not hexadecimal");
    result += static_cast<char>(byte);
  }
  return result;
}

int CompareForLanguage(std::string_view a, std::string_view b, const std::string& language) {
  // One collator for each thread and language, since making one takes long.
  static thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
  // A reference to the map's own slot, so a collator made below is kept. A failed attempt leaves
  // the slot empty and is repeated on the next call.
  std::unique_ptr<icu::Collator>& collator = collators[language];
  if (!collator) {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale(language.c_str()), status));
    if (U_FAILURE(status)) collator.reset();
  }
  // Without a collator the texts are ordered by their bytes, so that a caller that sorts still
  // gets a consistent order.
  if (!collator) return a < b ? -1 : b < a ? 1 : 0;
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  return U_FAILURE(status) ? (a < b ? -1 : b < a ? 1 : 0) : static_cast<int>(result);
}

}  // namespace platform
