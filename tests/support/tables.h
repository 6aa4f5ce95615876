#pragma once

#include <gtest/gtest.h>

#include <string>

#include "masterdata/manager_base.h"

// `csv` with every column of the table that its header leaves out added, so that those cells read as empty.
std::string WithAllColumns(const DataBase::IManagerBase& table, const std::string& csv);

// Fills a table from CSV text that names only the columns a test cares about. False when the table rejects it.
template <class Manager>
bool TrySetTable(const std::string& csv) {
  return Manager::Instance()->Setup(WithAllColumns(*Manager::Instance(), csv), 1);
}

// SetTable<ItemDataManager>("id,name\n7,Whistle");
template <class Manager>
void SetTable(const std::string& csv) {
  ASSERT_TRUE(TrySetTable<Manager>(csv)) << Manager::GetDatabaseName() << ": " << Manager::Instance()->LastError();
}

// JSON as one CSV cell, written with ' for ".
std::string JsonCell(const std::string& json);
