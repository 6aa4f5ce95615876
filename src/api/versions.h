#pragma once

#include <string>

#include "platform/base/fields.h"

namespace Network {

// A master table as the server has it.
struct Versions {
  std::string data_name;
  std::string file_url;
  int version = 1;

  RECORD(Versions, FIELDS(data_name, file_url, version))
};

}  // namespace Network
