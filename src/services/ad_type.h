#pragma once

#include "platform/base/enum.h"

// The kinds of rewarded advert.
ENUM(AD_TYPE, NONE, SHOP, STAMINA, DAILY_TRAINING, ABROAD);
