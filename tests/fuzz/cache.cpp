// The tables' caches, as they lie decrypted on the disk: the first line names a table, the rest is its cache's payload.
// A cache that loads must also save and load again.

#include <cstdlib>
#include <string>

#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/manager_base.h"
#include "platform/base/format.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

std::string CacheFile(const DataBase::IManagerBase& table) {
  return Utility::GetCachePath() + platform::Format(DataBase::DataDefine::SAVE_NAME, table.GetBaseNamePlus());
}

}  // namespace

std::map<std::string, std::string> Seeds() {
  namespace fs = std::filesystem;
  constexpr size_t kLargestTable = 4096;
  std::map<std::string, std::string> seeds;
  for (const auto& entry : fs::directory_iterator(platform::SourceFolder() / "content/tables")) {
    DataBase::IManagerBase* table = DataBase::IManagerBase::Find(entry.path().stem().string());
    if (!table || entry.path().extension() != ".csv" || entry.file_size() > kLargestTable) continue;
    if (!table->Setup(platform::ReadFile(entry.path().string()), 3) || !table->Save()) continue;
    const std::string payload = Utility::decodeData(platform::ReadFile(CacheFile(*table)),
                                                    Utility::getEncryptPassphrase(Utility::PhraseType::LOCALSAVE));
    seeds[table->DatabaseName()] = table->DatabaseName() + "\n" + payload;
    // The names of the other caches depend on the language table, which must stay as it was.
    table->DeleteFile();
    table->Clear();
  }
  return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const size_t end = input.find('\n');
  DataBase::IManagerBase* table =
      end == std::string_view::npos ? nullptr : DataBase::IManagerBase::Find(input.substr(0, end));
  if (!table) return 0;
  platform::WriteFile(fuzz::CacheFile(*table), Utility::EncryptData(input.substr(end + 1)));
  if (table->Load() && !(table->Save() && table->Load())) std::abort();
  table->DeleteFile();
  table->Clear();
  return 0;
}
