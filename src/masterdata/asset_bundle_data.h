#pragma once

#include <memory>
#include <string>

// A row of the bundle registry.
struct AssetBundleData {
  int id = 0;
  std::string file_name;
};

class AssetBundleDataManager {
 public:
  static std::shared_ptr<AssetBundleData> GetDataById(int id);
};
