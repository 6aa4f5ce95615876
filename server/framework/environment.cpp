#include "server/framework/environment.h"

#include <fmt/format.h>

#include <stdexcept>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/tutorial_tables.h"

namespace server {

platform::DateTime Now() { return platform::DateTime::UtcNow(); }

int64_t UnixNow() { return Now().ToUnixSeconds(); }

std::string DateText(platform::DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

int Constant(std::string_view name) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  if (!row) throw std::runtime_error(fmt::format("the content has no game constant {}", name));
  return row->intValue;
}

int TutorialStatus(std::string_view name) {
  const int id = TutorialsDataManager::GetIdFromName(name);
  if (id < 0) throw std::runtime_error(fmt::format("the content has no tutorial step {}", name));
  return id;
}

}  // namespace server
