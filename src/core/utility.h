#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/format.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"

namespace platform {
class DateTime;
}

// Bytes travel in std::string. All but the node, camera and animator helpers is safe on any thread.
class Utility {
 public:
  // Text

  // Fills "{0}" and "{1:D2}". A malformed format comes back as it is.
  template <class... Args>
  static std::string StringFormat(std::string_view format, const Args&... args) {
    const std::initializer_list<platform::FormatArg> list = {platform::FormatArg(args)...};
    return StringFormatList(format, {list.begin(), list.size()});
  }
  static std::string StringFormatList(std::string_view format, std::span<const platform::FormatArg> args);
  // The display width: 1 for ASCII, 2 for every other UTF-16 unit.
  static int GetCharCount(std::string_view text);
  static std::string EraseUtfBom(std::string_view text);
  static std::string BytesToHexString(std::optional<std::string_view> bytes);
  // The form in which the game stores dates: "yyyy/MM/dd HH:mm:ss".
  static std::string ToDateText(const platform::DateTime& time);
  // A dump of a record's declared fields.
  template <class T>
  static std::string ToDefaultString(const T& record) {
    return platform::ValueOf(record).Print();
  }
  template <class T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }

  // The encrypted container: "MBIN", version, length, salt, then AES-256-CBC over the payload's SHA-256 and the
  // payload.

  enum class PhraseType { LOCALSAVE, MASTER, WEBVIEW };
  using PayloadCallback = std::function<void(std::string payload)>;
  using ResultCallback = std::function<void(bool success)>;

  static constexpr int32_t ENCRYPT_HEAD_MAGIC = 0x4E49424D;
  static constexpr int32_t ENCRYPT_HEAD_VERSION = 1;
  static constexpr size_t ENCRYPT_RIJNDAEL_SALT_LENGTH = 8;

  // From the settings "local_save_passphrase", "master_passphrase" and "webview_passphrase".
  static std::string getEncryptPassphrase(PhraseType type);
  // The game writes under the local-save phrase only; the other form serves the server and the content tools.
  static std::string EncryptData(std::string_view payload);
  static std::string EncryptData(std::string_view payload, std::string_view passphrase);
  // Throws "DecodeData fail" for anything but a whole container under that phrase.
  static std::string decodeData(std::string_view container, std::string_view passphrase);
  static void decodeData(std::string_view container, std::string_view passphrase, const PayloadCallback& on_payload,
                         const ResultCallback& on_result);
  static std::string DecodeMasterData(std::string_view container, std::optional<std::string_view> passphrase = {});
  // For table caches, which the game wrote itself: this form uses the local-save phrase.
  static void DecodeMasterData(std::string_view container, const PayloadCallback& on_payload,
                               const ResultCallback& on_result);
  // Sizes are in bits.
  static void GenerateKeyFromPassphrase(std::string_view passphrase, std::string_view salt, int keySize,
                                        std::string& key, int blockSize, std::string& iv);
  static std::string CalcSha256(std::string_view bytes);
  // The bare ciphertext. Throws for a session key shorter than 32 bytes.
  static std::string EncryptUserId(int user_id, std::string_view session_key);

  // Files. Folders end with "/", and every failure is a false result.

  // A writer appends to the empty bytes; a reader is given the whole payload. Both say whether they succeeded.
  using CallbackSaveLoad = std::function<bool(std::string& bytes)>;

  static std::string GetSaveBasePath();
  static std::string GetDocumentPath();
  static std::string GetCachePath();
  static std::string GetTemporaryPath();
  // The old file stays whole until the new one is.
  static bool EasySave(const std::string& file_name, const CallbackSaveLoad& writer);
  static bool EasySave(const std::string& folder, const std::string& file_name, bool encrypt,
                       const CallbackSaveLoad& writer);
  // As EasySave, but the encryption and the wait for the disk are the file writer's thread's, so that no frame waits
  // for them. When the task ends, `saved` tells whether the file holds `bytes`.
  static platform::Task EasySaveOffThread(std::string folder, std::string file_name, bool encrypt, std::string bytes,
                                          bool* saved);
  static bool EasyLoad(const std::string& file_name, const CallbackSaveLoad& reader);
  static bool EasyLoad(const std::string& folder, const std::string& file_name, bool decode,
                       const CallbackSaveLoad& reader);
  static bool LoadMasterData(const std::string& folder, const std::string& file_name, bool decode,
                             const CallbackSaveLoad& reader);
  static bool EasyDeleteFile(const std::string& file_name);
  static bool EasyDeleteFile(const std::string& folder, const std::string& file_name);
  static std::optional<std::string> LoadTextFile(const std::string& path);

  // Only the storage migration changes these, before any worker starts.
  static inline std::string sDataPath;
  static inline bool sOverrideDataPath = true;

  // Push identifiers

  static std::string GetPushNotification();
  static std::string GetRegistrationId();
  static void ResetPushBadge() {}

  // Nodes. Searches take the root first, then go depth first, inactive nodes included.

  static Ref<Node> SearchTransformInChildren(const Ref<Node>& root, std::string_view name);
  // A negative generation sets no limit on the depth.
  static Ref<Node> SearchObjectInChildren(const Ref<Node>& root, std::string_view name, int generation = -1);
  template <class T>
  static Ref<T> SetObj(const Ref<Node>& object) {
    return object ? object->Get<T>() : nullptr;
  }
  static void SetLayerRecursively(const Ref<Node>& root, int layer);
  static void SetParent(const Ref<Node>& parent, const Ref<Node>& child);

  // Cameras

  // The part of the screen, in fractions, that shows a width:height picture centred and undistorted.
  static platform::Rect calcAspect(float width, float height);

  // Animators. The target is an animator or its node; without one the result is false. The change shows at once.

  static constexpr float ANIMATOR_UPDATE_DELTA_TIME = 0.0001f;

  static bool AnimatorSetTrigger(const platform::RefBase& target, std::string_view name);

  // Numbers and bytes

  static int CalcTextureSize(int size);
  static std::string ecodeDataSimple(std::string_view bytes, int seed);
  static uint32_t nextEncryptRandom(uint32_t value) { return value * 5 + 1; }

  // Ability growth must come out the same on every device and on the server, so this sequence is fixed. Each thread has
  // a state of its own: set the seed, then draw.
  class Xorshift {
   public:
    static constexpr uint32_t RANDOM_DEFAULT_SEED = 0x92D68CA2;

    static uint32_t Seed() { return s_seed; }
    static void Seed(uint32_t seed) { s_seed = seed; }
    static uint32_t Rand();
    // Both ends are included.
    static uint32_t RandRange(uint32_t min, uint32_t max);

   private:
    static inline thread_local uint32_t s_seed = RANDOM_DEFAULT_SEED;
  };
};
