/*
 * Times the filtering and sorting of a large squad by player power. The squad is built once,
 * outside the timed loop, from the sample tables and under a single root node, and the loop then
 * sorts that same squad with the same setting in each pass.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "masterdata/tables/footballer_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/sort/player_sort.h"
#include "model/team_define.h"
#include "tools/harness/content.h"

namespace {

// A squad of a thousand live footballers, as the player list sorts them whenever its setting changes.
void SquadSort(benchmark::State& state) {
  harness::LoadSampleTables();
  const auto masters = PcFootballerDataManager::AllData();
  const Ref<Node> root = Node::Create("Squad");
  std::vector<Ref<Player>> squad;
  for (int id = 1; id <= 1000; ++id) {
    // Steps of seven through the masters, wrapping at the end: with 100 masters, id 15 takes
    // number 5. Masters repeat when there are fewer than the squad needs.
    const auto& master = masters[id * 7 % masters.size()];
    auto owned = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, master->id);
    // Levels run from 1 to 10: id 10 gets level 1 and id 19 level 10.
    owned->level = 1 + id % 10;
    owned->SetupCommon();
    const Ref<Node> object = Node::Create(master->name, root);
    object->tag = master->IsGoalKeeper() ? TeamDefine::GOALKEEPER_TAG : TeamDefine::FIELD_PLAYER_TAG;
    Ref<Player> player;
    if (master->IsGoalKeeper()) {
      player = object->Add<GoalKeeper>();
    } else {
      player = object->Add<FieldPlayer>();
    }
    player->SetParameter(owned);
    squad.push_back(player);
  }
  PlayerSort::SettingData setting;
  setting.mDefault = false;
  setting.m_Position[0] = setting.m_Position[13] = 1;
  setting.mKeeper = true;
  setting.mType = PlayerSort::Define::SortType::PlayerPower;
  setting.mRole = PlayerSort::Define::SortRole::Down;
  for (auto _ : state) {
    setting.mUniqueFilter = PlayerSort::Define::UniqueFilter::Rare;
    setting.mFilterType = 4;
    benchmark::DoNotOptimize(PlayerSort::Sort::Get(squad, setting));
  }
  root->DestroyNow();
}

}  // namespace

BENCHMARK(SquadSort)->Unit(benchmark::kMillisecond);
