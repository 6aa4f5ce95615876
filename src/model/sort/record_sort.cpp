/*
 * Sorts footballer records with the engine made for live Player objects. Each usable record gets a
 * temporary Player under one root node, the players go through Sort::Get, and the result is mapped
 * back to the records by position.
 */
#include "model/sort/record_sort.h"

#include <algorithm>

#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/pc_footballer_data.h"
#include "model/sort/player_sort.h"
#include "model/team_define.h"

namespace PlayerSort {

std::vector<std::shared_ptr<OwnedFootballerData>> SortRecords(
    const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers, SettingData& settings) {
  const Ref<Node> root = Node::Create("SortedFootballers");
  std::vector<Ref<Player>> players;
  std::vector<std::shared_ptr<OwnedFootballerData>> records;
  for (const auto& footballer : footballers) {
    // Skipped before either list grows, so that players[i] and records[i] belong together.
    if (!footballer || !footballer->commonData) continue;
    const bool keeper = footballer->commonData->IsGoalKeeper();
    const Ref<Node> object = Node::Create(footballer->commonData->name, root);
    object->tag = keeper ? TeamDefine::GOALKEEPER_TAG : TeamDefine::FIELD_PLAYER_TAG;
    Ref<Player> player;
    if (keeper) {
      player = object->Add<GoalKeeper>();
    } else {
      player = object->Add<FieldPlayer>();
    }
    player->SetParameter(footballer);
    players.push_back(player);
    records.push_back(footballer);
  }
  std::vector<std::shared_ptr<OwnedFootballerData>> sorted;
  // Sort::Get takes its list by value, so players keeps its order here and a player's place in it
  // still finds the record.
  for (const Ref<Player>& player : Sort::Get(players, settings)) {
    const auto place = std::ranges::find(players, player);
    sorted.push_back(records[place - players.begin()]);
  }
  root->DestroyNow();
  return sorted;
}

}  // namespace PlayerSort
