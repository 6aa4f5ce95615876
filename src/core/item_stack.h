/*
 * Plain records of an item's id, category and count.
 */
#pragma once

#include "platform/base/fields.h"

struct ItemStack {
  ItemStack() = default;
  explicit ItemStack(int itemId, int count = 1) : item_id(itemId), cnt(count) {}
  // The category comes second here: (7, 2) means two of item 7, but (7, 2, 5) means five, in
  // category 2.
  ItemStack(int itemId, int category, int count) : item_id(itemId), category(category), cnt(count) {}

  int item_id = 0;
  int category = 0;  // An ItemCategoryId.
  int cnt = 0;

  RECORD(ItemStack, FIELDS(item_id, category, cnt))
};

struct UserItemStack {
  int item_id = 0;
  int category = 0;
  int cnt = 0;

  RECORD(UserItemStack, FIELDS(item_id, category, cnt))
};
