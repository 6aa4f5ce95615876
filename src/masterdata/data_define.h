#pragma once

#include <string_view>
#include <vector>

namespace DataBase {

// The master tables that the pipeline keeps up to date. A table's position here is its registry position.
struct DataDefine {
  struct Entry {
    std::string_view name;
    bool IsStayDB = true;   // Its rows stay in memory; otherwise they are read from the cache when needed.
    bool IsBootDB = false;  // It is read at start-up before the others.
  };

  static constexpr bool IsUseLocal = false;
  static constexpr bool IsDumpAfterSetup = false;
  static constexpr std::string_view RESOURCE_NAME = "Common/Data/{0}.enc";
  static constexpr std::string_view SAVE_NAME = "{0}.db";

  // IManagerBase::Find gives each entry's table.
  static const std::vector<Entry>& AllManager();
};

}  // namespace DataBase
