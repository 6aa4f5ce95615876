#include "core/utility.h"

#include <bit>
#include <cstdio>
#include <limits>

#include "platform/app.h"
#include "platform/base/date_time.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "services/vexmo_manager.h"

std::string Utility::StringFormatList(std::string_view format, std::span<const platform::FormatArg> args) {
  try {
    return platform::FormatList(format, args);
  } catch (const platform::FormatError&) {
    return std::string(format);
  }
}

int Utility::GetCharCount(std::string_view text) {
  int width = 0;
  for (const char16_t unit : platform::ToUtf16(text)) width += unit < 0x80 ? 1 : 2;
  return width;
}

std::string Utility::EraseUtfBom(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return std::string(text);
}

std::string Utility::BytesToHexString(std::optional<std::string_view> bytes) {
  return bytes ? platform::ToHex(*bytes) : "(null)";
}

std::string Utility::ToDateText(const platform::DateTime& time) { return time.ToString("yyyy/MM/dd HH:mm:ss"); }

std::string Utility::GetPushNotification() { return GetRegistrationId(); }

std::string Utility::GetRegistrationId() { return VexmoManager::GetRegistrationId(); }

int Utility::CalcTextureSize(int size) {
  return static_cast<int>(std::bit_ceil(static_cast<uint32_t>(std::clamp(size, 1, 1 << 30))));
}

std::string Utility::ecodeDataSimple(std::string_view bytes, int seed) {
  std::string result(bytes);
  auto key = static_cast<uint32_t>(seed);
  for (char& byte : result) {
    key = nextEncryptRandom(key);
    byte ^= static_cast<char>(key);
  }
  return result;
}

uint32_t Utility::Xorshift::Rand() {
  s_seed ^= s_seed << 13;
  s_seed ^= s_seed >> 17;
  s_seed ^= s_seed << 5;
  return s_seed;
}

uint32_t Utility::Xorshift::RandRange(uint32_t min, uint32_t max) {
  const uint32_t span = max - min + 1;
  return min + (span == 0 ? Rand() : Rand() % span);
}
