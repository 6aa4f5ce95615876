#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "tests/support/tables.h"
#include "tests/support/world_test.h"

// Empty tables, a home of its own, a save record, a user and a clock that stands still.
class TableTest : public WorldTest {
 protected:
  void SetUp() override {
    platform::Device::SetHome(m_home.Path());
    // The built-in tables are packed under the sample settings' phrase.
    platform::Settings::Load(platform::SourceFolder() / "content/settings.json");
    SaveDataManager::Data(std::make_shared<SaveData>());
    GameStateManager::mUserData.mValue() = std::make_shared<UserData>();
    SetNow("2030-05-15 12:00:00");
    for (DataBase::IManagerBase* table : DataBase::IManagerBase::All()) table->Clear();
  }

  static UserData& User() { return *GameStateManager::mUserData.mValue(); }
  static void SetNow(const char* utc) {
    platform::Clock::UseVirtualTime(platform::DateTime::Parse(utc).ToUnixSeconds() * 1'000'000);
  }

  // As after a restart: the rows come back from the cache alone.
  template <class Manager>
  static void ThroughCache() {
    ASSERT_TRUE(Manager::Instance()->Save());
    Manager::Instance()->Clear();
    ASSERT_TRUE(Manager::Instance()->Load());
  }

 private:
  platform::TemporaryFolder m_home;
};

// -1 for no row.
template <class Row>
int IdOf(const std::shared_ptr<Row>& row) {
  return row ? row->id : -1;
}

template <class Row>
std::vector<int> IdsOf(const std::vector<std::shared_ptr<Row>>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(static_cast<int>(row->id));
  return ids;
}

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
