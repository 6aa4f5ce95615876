#include "core/file_io.h"

#include <fstream>

#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"

FileIO::FileIO() : m_strSavePath(platform::Settings::Get("file_io_folder", platform::Device::Home())) {}

void FileIO::createDirectory(const std::string& folder) const { platform::CreateFolder(m_strSavePath + folder); }

void FileIO::writeBinary(const std::string& path, std::string_view bytes) const {
  writeBinaryPathSpecify(m_strSavePath + path, bytes);
}

void FileIO::writeBinaryPathSpecify(const std::string& full_path, std::string_view bytes) {
  std::ofstream(full_path, std::ios::binary) << bytes;
}

std::optional<std::string> FileIO::readBinary(const std::string& path) const {
  return platform::TryReadFile(m_strSavePath + path);
}
