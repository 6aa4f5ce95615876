#include "masterdata/text_data.h"

#include <string>
#include <string_view>

#include "core/not_built.h"
#include "masterdata/data_define.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"

REGISTER_TABLE(TextDataManager, .name = "text_resources", .key = "text_key", .per_language = true,
               .manager_version = 4);

std::string TextDataManager::ChangeLanguage(std::string_view key) {
  const Row row = ContainsId(key) ? Get(key) : nullptr;
  if (!row || row->text.empty()) return std::string(key);
  if (row->text.find("<utc>") != std::string::npos) NotBuilt("time tags");
  return DataBase::WithLineBreaks(row->text);
}

void TextDataManager::LocalSetup() {
  Clear();
  localDataSetup(platform::Format(DataBase::DataDefine::RESOURCE_NAME, GetBaseNamePlus(NAME_IN_APP, false)));
}
