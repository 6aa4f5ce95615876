#include "core/not_built.h"

#include <string>

#include "platform/base/log.h"

void NotBuilt(std::string_view feature) { platform::LogInfo("not built: " + std::string(feature)); }

void NotBuilt(std::string_view feature, ShowNotice) { NotBuilt(feature); }
