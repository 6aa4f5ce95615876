#include "tests/support/game_test.h"

#include "core/game.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "platform/base/clock.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"

GameTest::GameTest() {
  platform::Clock::UseVirtualTime(platform::DateTime(2030, 5, 15, 12).ToUnixSeconds() * 1'000'000);
  platform::Device::SetHome(home_.Path());
  for (const char* phrase : {"local_save_passphrase", "master_passphrase", "webview_passphrase"}) {
    platform::Settings::Set(phrase, std::string("test ") + phrase);
  }
  Game::RegisterScenes();
  SaveDataManager::Load();
}

void GameTest::PassSeconds(int seconds) {
  platform::Clock::Advance(int64_t{seconds} * 1'000'000);
  Step();
}

void GameTest::FinishSwitch() {
  for (int frame = 0; frame < 500 && SceneChanger::Instance()->IsSceneChanging(); ++frame) Step();
  ASSERT_FALSE(SceneChanger::Instance()->IsSceneChanging()) << "the switch never ended";
}
