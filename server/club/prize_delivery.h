// Hands a draw's prizes to a club, for every kind of scout.
#pragma once

#include <vector>

#include "model/gacha_result.h"

namespace server {

class Club;

// Grants each prize and says where it went, with the present that holds it when it went to the present box.
void DeliverPrizes(Club& club, std::vector<GachaResult>& results);

}  // namespace server
