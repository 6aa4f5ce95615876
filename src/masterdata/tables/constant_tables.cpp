/*
 * Looks up game and match constants by name in two ways: Get puts a shared dummy in place of a
 * missing row, while GetConstantData can return null, so a caller can tell.
 */
#include "masterdata/tables/constant_tables.h"

#include <memory>
#include <string_view>

#include "masterdata/data_base_check.h"
#include "platform/base/text.h"

REGISTER_TABLE(GameConstantDataManager, .name = "game_constants", .key = "name");
REGISTER_TABLE(MatchConstantDataManager, .name = "match_constants", .key = "name");

namespace {

template <class Data>
std::shared_ptr<Data> OrDummy(std::shared_ptr<Data> row) {
  if (row) return row;
  // Built on the first miss and then shared, so callers must not change the row they get.
  static const std::shared_ptr<Data> m_dummyData = [] {
    auto dummy = std::make_shared<Data>();
    dummy->SetDummy();
    return dummy;
  }();
  DataBaseCheck::Failed();
  return m_dummyData;
}

}  // namespace

void ConstantData::AfterSetup() {
  stringValue = value;
  // The results are ignored, so a value such as "abc" raises no error and still serves as
  // stringValue.
  platform::TryParse(value, longValue);
  platform::TryParse(value, intValue);
  platform::TryParse(value, floatValue);
}

void ConstantData::SetDummy() {
  stringValue = "dummyValue";
  intValue = 0;
  longValue = 0;
  floatValue = 0;
}

auto GameConstantDataManager::Get(std::string_view name) -> Row {
  return OrDummy(Typed(Instance()->FindLoadedRow(name)));
}

// The qualified call matters: this class's own Get hides the base one and would replace null with
// the dummy.
auto GameConstantDataManager::GetConstantData(std::string_view name) -> Row { return ManagerBase::Get(name); }

auto MatchConstantDataManager::Get(std::string_view name) -> Row {
  return OrDummy(Typed(Instance()->FindLoadedRow(name)));
}

auto MatchConstantDataManager::GetConstantData(std::string_view name) -> Row { return ManagerBase::Get(name); }

float MatchConstantDataManager::GetFloatValue(std::string_view name) { return Get(name)->floatValue; }
