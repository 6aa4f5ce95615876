// What the sample content asks for the same goods in different places.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "tools/harness/content.h"

namespace {

constexpr int kMedals = 3;  // A shop offer's cost type.

// The shop and the medal exchange both take medals: one thing costs the same in each, so that a player who meets it
// in one place is not charged four times as much as two taps away.
TEST(Prices, WhatTheShopSellsForMedalsCostsTheSameInTheMedalExchange) {
  harness::LoadSampleTables();
  using Goods = std::tuple<int, int, int>;  // Target type, target id, count.
  std::map<Goods, std::pair<int, std::string>> exchange;
  for (const auto& row : ExchangeMedalDataManager::MakeList())
    if (row->exchange_item.size() == 1) {
      const auto& goods = row->exchange_item.front();
      exchange[{goods.target_type, goods.target_value, goods.cnt}] = {row->exchange_num, row->name};
    }
  for (const auto& row : ShopItemDataManager::AllData()) {
    if (row->cost_type != kMedals || row->shop_item_contents_list.size() != 1) continue;
    const auto& goods = row->shop_item_contents_list.front();
    const auto same = exchange.find({goods.target_type, goods.target_value, goods.cnt});
    if (same == exchange.end()) continue;
    EXPECT_EQ(row->cost_value, same->second.first)
        << row->name << " in the shop and " << same->second.second << " in the medal exchange";
  }
}

}  // namespace
