#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole binary files below one folder: the setting "file_io_folder", else the game's home. Failed writes are silent.
class FileIO {
 public:
  FileIO();

 private:
  std::string m_strSavePath;
};
