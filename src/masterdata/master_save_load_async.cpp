/*
 * Packs table caches and hands them to the file writer, and keeps raw cache files in a map by file
 * name between reading and decoding. A decode takes its file out of the map, so each buffered copy
 * serves one attempt. The mutex guards only the map, so disk reads, decryption and the callbacks
 * run outside it.
 */
#include "masterdata/master_save_load_async.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "core/encrypted_container.h"
#include "core/utility.h"
#include "platform/base/files.h"

Task MasterSaveLoadAsync::EasySaveAsync(std::string path, std::string filename, bool encrypt,
                                        CallbackSaveAsync callback, ResultCallback set_return_callback) {
  std::string payload;
  bool packed = false;
  // The callback reports through packed, which stays false if it ends without reporting; nothing
  // is then written and the caller is told false.
  co_await callback(&payload, [&](bool result) { packed = result; });
  bool saved = false;
  if (packed)
    co_await Utility::EasySaveOffThread(std::move(path), std::move(filename), encrypt, std::move(payload), &saved);
  set_return_callback(saved);
}

bool MasterSaveLoadAsync::EasyLoadBinary(const std::string& path, const std::string& filename) {
  std::optional<std::string> bytes = platform::TryReadFile(path + filename);
  if (!bytes) return false;
  const std::lock_guard lock(m_mutex);
  m_sourceDatas.try_emplace(filename, std::move(*bytes));
  return true;
}

std::optional<std::string> MasterSaveLoadAsync::TakeSource(const std::string& filename) {
  const std::lock_guard lock(m_mutex);
  auto entry = m_sourceDatas.extract(filename);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

bool MasterSaveLoadAsync::EasyDecode(const std::string& filename, bool decode, const CallbackDecode& callback,
                                     bool isNeed, int id) {
  std::optional<std::string> container = TakeSource(filename);
  if (!container) return true;
  // The buffer is gone by now, so a retry after this refusal needs another EasyLoadBinary first.
  if (!decode) return false;

  std::optional<OpenedContainer> opened;
  try {
    opened =
        OpenContainerChecking(std::move(*container), Utility::getEncryptPassphrase(Utility::PhraseType::LOCALSAVE));
  } catch (const std::exception&) {
    return false;
  }
  return opened && callback(isNeed, id, opened->payload(), [&opened] { return opened->Sealed(); });
}

void MasterSaveLoadAsync::ResetSourceDatas() {
  const std::lock_guard lock(m_mutex);
  m_sourceDatas.clear();
}
