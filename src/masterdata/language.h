#pragma once

#include "platform/base/enum.h"

namespace DataBase {

// As the saved language, Kind means that none has been chosen.
ENUM(Language, INVALID = -1, JA = 1, EN, ZH_HK, ZH_TW, TH, TR, PL, FR, AR, RU, DE, ID, MS, VI, IT, ES, PT, ZH_CN, Kind,
     Start = JA);

}  // namespace DataBase
