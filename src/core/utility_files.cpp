// The encrypted container, and whole files with or without it.
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/encrypted_container.h"
#include "core/utility.h"
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/base/thread_pool.h"
#include "platform/device/device.h"

namespace {

using PhraseType = Utility::PhraseType;

// Nothing in the container records this count, so changing it makes all containers written before
// unreadable.
constexpr int kKeyIterations = 23;
constexpr size_t kDigestSize = 32;
// Three 4-byte fields (magic, version, length) come before the salt, so the header is 12 + 8 = 20
// bytes long.
constexpr size_t kSaltOffset = 12;
constexpr size_t kHeaderSize = kSaltOffset + Utility::ENCRYPT_RIJNDAEL_SALT_LENGTH;

// Writes the lowest byte first on any host, so 0x4E49424D becomes 4D 42 49 4E, the text "MBIN".
void AppendInt32(std::string& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

// The caller must have checked that four bytes exist at the offset. The field's sign is kept in
// the wider result, so a length with its top bit set comes out negative and can't match a real
// size.
int64_t Int32At(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << 8 * i;
  return static_cast<int32_t>(value);
}

struct Cipher {
  Cipher(std::string_view passphrase, std::string_view salt) {
    Utility::GenerateKeyFromPassphrase(passphrase, salt, 256, key, 128, iv);
  }
  std::string Encrypt(std::string_view plain) const { return platform::AesCbcEncrypt(plain, key, iv); }

  std::string key;
  std::string iv;
};

// Callers only learn of a failure by the result, so the reason goes to the log.
bool TryFileStep(const std::string& path, const std::function<bool()>& step) {
  try {
    return step();
  } catch (const std::exception& error) {
    platform::LogWarning(path + ": " + error.what());
    return false;
  }
}

// A missing file gives false without a log line. Reading, decoding and the reader all run inside
// the step, so an exception from any of them becomes a logged false.
bool easyLoad(const std::string& path, bool decode, const Utility::CallbackSaveLoad& reader, PhraseType phrase) {
  return platform::FileExists(path) && TryFileStep(path, [&] {
           std::optional<std::string> bytes = platform::ReadFile(path);
           if (decode) bytes = OpenContainer(std::move(*bytes), Utility::getEncryptPassphrase(phrase));
           if (!bytes) throw std::runtime_error("DecodeData fail");
           return reader(*bytes);
         });
}

// The bools serve as byte offsets: the little-endian bytes 41 00 take the high byte from i + 1 and
// the low one from i, giving 0x0041. An odd last byte is dropped.
std::string DecodeUtf16(std::string_view bytes, bool big_endian) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i + !big_endian]) << 8 |
                                   static_cast<uint8_t>(bytes[i + big_endian]));
  }
  return platform::ToUtf8(units);
}

}  // namespace

namespace {

// The container decrypted in its own memory, its header still in front, or nothing for anything but a whole container
// under that phrase.
std::optional<std::string> Decrypted(std::string container, std::string_view passphrase) {
  // The size is tested first because Int32At has no bounds check. The length must match exactly,
  // so a cut-off file or one with extra bytes fails: a length of 48 needs a container of 68 bytes.
  if (container.size() < kHeaderSize || Int32At(container, 0) != Utility::ENCRYPT_HEAD_MAGIC ||
      Int32At(container, 4) != Utility::ENCRYPT_HEAD_VERSION ||
      Int32At(container, 8) != static_cast<int64_t>(container.size() - kHeaderSize)) {
    return std::nullopt;
  }
  try {
    const Cipher cipher(passphrase, container.substr(kSaltOffset, Utility::ENCRYPT_RIJNDAEL_SALT_LENGTH));
    platform::AesCbcDecryptInPlace(container, kHeaderSize, cipher.key, cipher.iv);
  } catch (const platform::CryptoError&) {
    return std::nullopt;
  }
  // DigestHolds and payload() cut at this offset and would throw on shorter data. An empty payload
  // passes, since its digest is still there.
  if (container.size() < kHeaderSize + kDigestSize) return std::nullopt;
  return container;
}

// Of a decrypted container, whether its payload is the one that its digest was made of.
bool DigestHolds(std::string_view decrypted) {
  const std::string_view plain = decrypted.substr(kHeaderSize);
  // The stored digest fills bytes 20 to 51 of the container and the payload starts at byte 52.
  return plain.starts_with(Utility::CalcSha256(plain.substr(kDigestSize)));
}

// A payload smaller than this is checked at once: handing it to another thread would cost more than its digest.
constexpr size_t kLeastCheckedAside = 256 * 1024;

}  // namespace

std::optional<std::string> OpenContainer(std::string container, std::string_view passphrase) {
  std::optional<std::string> decrypted = Decrypted(std::move(container), passphrase);
  if (!decrypted || !DigestHolds(*decrypted)) return std::nullopt;
  decrypted->erase(0, kHeaderSize + kDigestSize);
  return decrypted;
}

// Holds the decrypted bytes while their digest is checked, on this thread or another. The job
// captures `this`, so a Check must stay at one address, which the unique_ptr in OpenedContainer
// gives it.
struct OpenedContainer::Check {
  explicit Check(std::string bytes) : decrypted(std::move(bytes)) {
    // The size counts header and digest too: 262143 bytes are checked on the spot, 262144 go to
    // the job.
    if (decrypted.size() < kLeastCheckedAside) {
      sealed = DigestHolds(decrypted);
    } else {
      digest.emplace([this] { sealed = DigestHolds(decrypted); });
    }
  }

  const std::string decrypted;
  // With a job running, another thread writes this, so it may be read only after Await.
  bool sealed = false;
  // Last, so that it ends before what it reads and writes.
  std::optional<platform::WorkAhead> digest;
};

OpenedContainer::OpenedContainer(std::unique_ptr<Check> check) : check_(std::move(check)) {}
// Defined where Check is complete, as unique_ptr needs that to destroy it. A moved-from container
// has no Check, so neither payload() nor Sealed() may be called on it.
OpenedContainer::OpenedContainer(OpenedContainer&&) noexcept = default;
OpenedContainer& OpenedContainer::operator=(OpenedContainer&&) noexcept = default;
OpenedContainer::~OpenedContainer() = default;

// The view points into the Check and dies with it. It can be read before the digest's verdict is
// known.
std::string_view OpenedContainer::payload() const {
  return std::string_view(check_->decrypted).substr(kHeaderSize + kDigestSize);
}

bool OpenedContainer::Sealed() const {
  if (check_->digest) check_->digest->Await();
  return check_->sealed;
}

// Empty for a bad header or a failed decryption. A digest that doesn't match shows later, as a
// false from Sealed().
std::optional<OpenedContainer> OpenContainerChecking(std::string container, std::string_view passphrase) {
  std::optional<std::string> decrypted = Decrypted(std::move(container), passphrase);
  if (!decrypted) return std::nullopt;
  return OpenedContainer(std::make_unique<OpenedContainer::Check>(std::move(*decrypted)));
}

std::string Utility::getEncryptPassphrase(PhraseType type) {
  switch (type) {
    case PhraseType::LOCALSAVE:
      return platform::Settings::Get("local_save_passphrase");
    case PhraseType::MASTER:
      return platform::Settings::Get("master_passphrase");
    case PhraseType::WEBVIEW:
      return platform::Settings::Get("webview_passphrase");
  }
  return {};
}

void Utility::GenerateKeyFromPassphrase(std::string_view passphrase, std::string_view salt, int keySize,
                                        std::string& key, int blockSize, std::string& iv) {
  if (salt.size() < ENCRYPT_RIJNDAEL_SALT_LENGTH) {
    throw std::runtime_error("wrong salt length=" + std::to_string(salt.size()));
  }
  // One stream feeds both values: for 256 and 128 bits it is 32 + 16 = 48 bytes, the first 32
  // being the key.
  const std::string stream = platform::Pbkdf2Sha1(passphrase, salt, kKeyIterations, keySize / 8 + blockSize / 8);
  key = stream.substr(0, keySize / 8);
  iv = stream.substr(keySize / 8);
}

std::string Utility::CalcSha256(std::string_view bytes) { return platform::Sha256(bytes); }

std::string Utility::EncryptData(std::string_view payload) {
  return EncryptData(payload, getEncryptPassphrase(PhraseType::LOCALSAVE));
}

std::string Utility::EncryptData(std::string_view payload, std::string_view passphrase) {
  // Not from Random: workers write containers too, and would make a seeded run depend on their timing.
  std::string salt = platform::SecureRandomBytes(ENCRYPT_RIJNDAEL_SALT_LENGTH);
  // Turns 0xFF into 0 and leaves other values alone. Decryption takes the salt from the header as
  // it stands, so it needs no matching step.
  for (char& byte : salt) byte = static_cast<char>(static_cast<uint8_t>(byte) % 255);
  const std::string cipher = Cipher(passphrase, salt).Encrypt(CalcSha256(payload).append(payload));

  std::string container;
  AppendInt32(container, ENCRYPT_HEAD_MAGIC);
  AppendInt32(container, ENCRYPT_HEAD_VERSION);
  AppendInt32(container, static_cast<uint32_t>(cipher.size()));
  return container + salt + cipher;
}

std::string Utility::decodeData(std::string_view container, std::string_view passphrase) {
  std::optional<std::string> payload = OpenContainer(std::string(container), passphrase);
  if (!payload) throw std::runtime_error("DecodeData fail");
  return std::move(*payload);
}

void Utility::decodeData(std::string_view container, std::string_view passphrase, const PayloadCallback& on_payload,
                         const ResultCallback& on_result) {
  std::optional<std::string> payload = OpenContainer(std::string(container), passphrase);
  // The payload goes out before the result. Moving the string out leaves the optional engaged, so
  // has_value() below still reports success.
  if (payload && on_payload) on_payload(std::move(*payload));
  if (on_result) on_result(payload.has_value());
}

std::string Utility::DecodeMasterData(std::string_view container, std::optional<std::string_view> passphrase) {
  return decodeData(container, passphrase ? std::string(*passphrase) : getEncryptPassphrase(PhraseType::MASTER));
}

void Utility::DecodeMasterData(std::string_view container, const PayloadCallback& on_payload,
                               const ResultCallback& on_result) {
  decodeData(container, getEncryptPassphrase(PhraseType::LOCALSAVE), on_payload, on_result);
}

// The first 32 bytes of the session key serve as the salt and aren't part of the result, so
// decrypting it takes that key as well as the webview phrase.
std::string Utility::EncryptUserId(int user_id, std::string_view session_key) {
  constexpr size_t kSaltSize = 32;
  if (session_key.size() < kSaltSize) throw std::invalid_argument("the session key is too short");
  const Cipher cipher(getEncryptPassphrase(PhraseType::WEBVIEW), session_key.substr(0, kSaltSize));
  return cipher.Encrypt(std::to_string(user_id));
}

// sDataPath counts only once sOverrideDataPath is false. Subfolders are appended directly, so
// either path must end with "/".
std::string Utility::GetSaveBasePath() { return sOverrideDataPath ? platform::Device::Home() : sDataPath; }

std::string Utility::GetDocumentPath() { return GetSaveBasePath() + "Documents/"; }

std::string Utility::GetCachePath() { return GetSaveBasePath() + "Library/Caches/"; }

std::string Utility::GetTemporaryPath() { return GetSaveBasePath() + "tmp/"; }

bool Utility::EasySave(const std::string& file_name, const CallbackSaveLoad& writer) {
  return EasySave(GetDocumentPath(), file_name, false, writer);
}

bool Utility::EasySave(const std::string& folder, const std::string& file_name, bool encrypt,
                       const CallbackSaveLoad& writer) {
  const std::string path = folder + file_name;
  return TryFileStep(path, [&] {
    std::string bytes;
    if (!writer(bytes)) return false;
    if (encrypt) bytes = EncryptData(bytes);
    platform::WriteFile(path, bytes);
    return true;
  });
}

// The strings are taken by value because they must outlive the caller's statement. `saved` is a
// bare pointer, so its target has to live until the task ends.
platform::Task Utility::EasySaveOffThread(std::string folder, std::string file_name, bool encrypt, std::string bytes,
                                          bool* saved) {
  enum class Outcome { Pending, Written, Failed };
  // Shared, so that the writer's callback still has somewhere to report if the task is dropped
  // first. Failed is distinct from Pending so that a failed write ends the wait too.
  auto outcome = std::make_shared<std::atomic<Outcome>>(Outcome::Pending);
  platform::FileWriter::Shared().Write(
      folder + file_name,
      [bytes = std::move(bytes), passphrase = encrypt ? getEncryptPassphrase(PhraseType::LOCALSAVE) : std::string(),
       encrypt]() mutable { return encrypt ? EncryptData(bytes, passphrase) : std::move(bytes); },
      platform::FileAccess::Shared,
      [outcome](bool written) { *outcome = written ? Outcome::Written : Outcome::Failed; });
  co_await platform::Until([outcome] { return *outcome != Outcome::Pending; });
  *saved = *outcome == Outcome::Written;
}

bool Utility::EasyLoad(const std::string& file_name, const CallbackSaveLoad& reader) {
  return EasyLoad(GetDocumentPath(), file_name, false, reader);
}

bool Utility::EasyLoad(const std::string& folder, const std::string& file_name, bool decode,
                       const CallbackSaveLoad& reader) {
  return easyLoad(folder + file_name, decode, reader, PhraseType::LOCALSAVE);
}

bool Utility::LoadMasterData(const std::string& folder, const std::string& file_name, bool decode,
                             const CallbackSaveLoad& reader) {
  return easyLoad(folder + file_name, decode, reader, PhraseType::MASTER);
}

// The reader gets a view of the payload and a function that waits for the digest's verdict. That
// verdict reaches the caller only through the reader's own result, and both arguments refer to
// `opened`, so neither may be kept after the reader returns.
bool LoadContainerChecking(const std::string& path, const ReadChecking& reader) {
  return platform::FileExists(path) && TryFileStep(path, [&] {
           std::optional<OpenedContainer> opened =
               OpenContainerChecking(platform::ReadFile(path), Utility::getEncryptPassphrase(PhraseType::LOCALSAVE));
           if (!opened) throw std::runtime_error("DecodeData fail");
           return reader(opened->payload(), [&opened] { return opened->Sealed(); });
         });
}

bool Utility::EasyDeleteFile(const std::string& file_name) { return EasyDeleteFile(GetDocumentPath(), file_name); }

bool Utility::EasyDeleteFile(const std::string& folder, const std::string& file_name) {
  platform::DeleteFile(folder + file_name);
  // Success is judged by the state afterwards: a file that was not there to begin with counts as
  // deleted, while a missing folder gives false.
  return platform::FolderExists(folder) && !platform::FileExists(folder + file_name);
}

std::optional<std::string> Utility::LoadTextFile(const std::string& path) {
  const std::optional<std::string> bytes = platform::TryReadFile(path);
  if (!bytes) return std::nullopt;
  const bool big_endian = bytes->starts_with("\xFE\xFF");
  return EraseUtfBom(big_endian || bytes->starts_with("\xFF\xFE") ? DecodeUtf16(*bytes, big_endian) : *bytes);
}
