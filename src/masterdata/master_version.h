#pragma once

#include <string>

#include "platform/base/fields.h"

// A table's name with the version that this device holds, as requests report it.
struct MasterVersion {
  std::string data_name;
  int version = 0;

  RECORD(MasterVersion, FIELDS(data_name, version))
};
