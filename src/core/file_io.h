#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole binary files below one folder: the setting "file_io_folder", else the game's home. Failed writes are silent.
class FileIO {
 public:
  FileIO();

  const std::string& savePath() const { return m_strSavePath; }
  void createDirectory(const std::string& folder) const;
  // The folder must exist.
  void writeBinary(const std::string& path, std::string_view bytes) const;
  static void writeBinaryPathSpecify(const std::string& full_path, std::string_view bytes);
  std::optional<std::string> readBinary(const std::string& path) const;

 private:
  std::string m_strSavePath;
};
