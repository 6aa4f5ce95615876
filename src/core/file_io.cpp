/*
 * Settles the folder once, at construction; later changes to the setting do not move it.
 */
#include "core/file_io.h"

#include <fstream>

#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"

FileIO::FileIO() : m_strSavePath(platform::Settings::Get("file_io_folder", platform::Device::Home())) {}
