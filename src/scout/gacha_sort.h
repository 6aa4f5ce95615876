// The two orders of the lottery's records. Neither is stable.
#pragma once

#include <memory>

#include "scout/gacha_records.h"

// By the lotteries' `seq`; one without a row comes last.
bool UserGachaComparer(const std::shared_ptr<UserGacha>& a, const std::shared_ptr<UserGacha>& b);
// Footballers first, the rarest and best first; then the rest.
bool GachaResultRearitySort(const std::shared_ptr<GachaResult>& a, const std::shared_ptr<GachaResult>& b);
