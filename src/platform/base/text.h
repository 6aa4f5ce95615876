// Text is UTF-8 in std::string. Nothing here depends on the C locale, cuts a character in two or minds malformed
// input: a byte that belongs to no character counts as one U+FFFD.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Characters

// The character at byte `offset`, which moves past it. `offset` must be less than the text's size.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t code_point);
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
bool IsValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
// The characters that lie wholly inside `count` UTF-16 units from `start`; a negative count means the rest.
std::string Utf16Substring(std::string_view text, int start, int count = -1);
// What a reader sees as single characters: a letter with its accents, a flag, a joined emoji.
std::vector<std::string> Graphemes(std::string_view text);

bool IsWhiteSpace(char32_t code_point);  // Unicode's, so U+3000 too.
bool IsLetterOrDigit(char32_t code_point);
// Shown as a colour picture unless a text-style selector follows: ⚽ and 😀, but not ★ or ©.
bool IsEmojiPresentation(char32_t code_point);
// Drawn as nothing of its own: a joiner, a variation selector, a direction mark.
bool IsDefaultIgnorable(char32_t code_point);

// Editing and comparing

bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
// Keeps empty pieces unless told not to, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool keep_empty = true);
std::vector<std::string> Split(std::string_view text, char separator, bool keep_empty = true);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Pad to a width in UTF-16 units.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
// Orders texts by the rules of a language ("en", "fr"): below 0 when `a` comes first, 0 when they rank the same.
int CompareForLanguage(std::string_view a, std::string_view b, const std::string& language);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

// Numbers

// White space around the number and a leading sign are allowed. On failure (also out of range) `value` becomes 0.
bool TryParse(std::string_view text, int16_t& value);
bool TryParse(std::string_view text, int& value);
bool TryParse(std::string_view text, uint32_t& value);
bool TryParse(std::string_view text, int64_t& value);
bool TryParse(std::string_view text, uint64_t& value);
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, double& value);
bool TryParse(std::string_view text, bool& value);  // "true" or "false" in any case.
// As TryParse, but these throw std::runtime_error.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// The one way from a fraction to an integer: toward zero, NaN gives 0, and values out of range give the nearest limit.
int ToInt(double value);
int64_t ToLong(double value);
double RoundHalfEven(double value);
int RoundToInt(double value);  // Halves go to the even neighbour.
int FloorToInt(double value);
int CeilToInt(double value);

// Escaping

// For a whole address: reserved characters such as "/", "?" and "&" stay.
std::string EscapeUri(std::string_view uri);
// For one value (RFC 3986): everything but letters, digits and "-._~" is escaped.
std::string EscapeUriData(std::string_view data);
// As EscapeUriData, with "+" for a space.
std::string EscapeForm(std::string_view data);
std::string UnescapeUri(std::string_view text);
std::string UnescapeForm(std::string_view text);

std::string ToHex(std::string_view bytes);  // Lower case.
std::string FromHex(std::string_view hex);  // Throws std::runtime_error.

}  // namespace platform
