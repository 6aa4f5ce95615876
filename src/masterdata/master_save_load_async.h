#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.h"
#include "platform/scene/task.h"

// Writes table caches without stalling a frame, and holds the cache files read at start-up until a worker decodes them.
class MasterSaveLoadAsync : public Singleton<MasterSaveLoadAsync> {
 public:
  using ResultCallback = std::function<void(bool)>;
  // Fills the payload over any number of frames.
  using CallbackSaveAsync = std::function<Task(std::string* payload, ResultCallback)>;
  // The payload's digest is checked while it is read: the callback keeps nothing that it read unless `sealed` holds.
  using CallbackDecode =
      std::function<bool(bool isNeed, int id, std::string_view payload, const std::function<bool()>& sealed)>;

  static MasterSaveLoadAsync* GetInstance() { return Instance(); }
  static MasterSaveLoadAsync* mInstance() { return Instance(); }

  // The file is written in one go once the payload is whole, by the file writer's thread; the task ends when it is.
  Task EasySaveAsync(std::string path, std::string filename, bool encrypt, CallbackSaveAsync callback,
                     ResultCallback set_return_callback);
  // A file that is buffered already keeps its first bytes.
  bool EasyLoadBinary(const std::string& path, const std::string& filename);
  // Takes a buffered file out and hands its payload on. A file that was never buffered counts as decoded. Safe on any
  // thread.
  bool EasyDecode(const std::string& filename, bool decode, const CallbackDecode& callback, bool isNeed, int id);
  void ResetSourceDatas();

 private:
  std::optional<std::string> TakeSource(const std::string& filename);

  std::mutex m_mutex;
  std::unordered_map<std::string, std::string> m_sourceDatas;
};
