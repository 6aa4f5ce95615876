// The computer clubs of the career, the cups and the arena field men of their own, whom no player's club ever holds:
// whatever signs, scouts or hands out footballers to a club chooses among the others.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/pc_footballer_data.h"

namespace server::ComputerClubs {

// The master footballers that a player's club may hold and that pass `keep`, in table order.
std::vector<std::shared_ptr<PcFootballerData>> ClubsFootballers(
    const std::function<bool(const PcFootballerData&)>& keep = nullptr);

}  // namespace server::ComputerClubs
