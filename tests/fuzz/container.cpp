// The encrypted container of saves, caches and master files. The first byte picks what the rest is: a container as it
// lies on the disk, or a payload that must come back whole from a container made of it, and from no shorter one.

#include <cstdlib>
#include <string>

#include "core/encrypted_container.h"
#include "core/utility.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

std::string Phrase() { return Utility::getEncryptPassphrase(Utility::PhraseType::LOCALSAVE); }

}  // namespace

std::map<std::string, std::string> Seeds() {
  return {{"container", "c" + Utility::EncryptData("{\"a\":1}", Phrase())},
          {"empty", "c" + Utility::EncryptData("", Phrase())},
          {"payload", "p" + std::string(40, 'x')}};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(fuzz::Bytes(data + 1, size - 1));
  const std::string phrase = fuzz::Phrase();
  if (data[0] % 2 == 0) {
    if (const std::optional<std::string> payload = OpenContainer(rest, phrase)) fuzz::Touch(*payload);
    return 0;
  }
  const std::string container = Utility::EncryptData(rest, phrase);
  if (OpenContainer(container, phrase) != rest) std::abort();
  // Any cut in the cipher text, where the header still claims the whole length.
  const size_t cut = size % container.size();
  if (OpenContainer(container.substr(0, cut), phrase)) std::abort();
  if (OpenContainer(container, phrase + "x")) std::abort();
  return 0;
}
