/*
 * Sets the clock and the home folder before anything is loaded, so that game code in a test meets
 * the same time and an empty home on each run.
 */
#include "tests/support/game_test.h"

#include "core/game.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "platform/base/clock.h"
#include "platform/base/resources.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"

GameTest::GameTest() {
  platform::Clock::UseVirtualTime(platform::DateTime(2030, 5, 15, 12).ToUnixSeconds() * 1'000'000);
  // Must precede the loading of the save data, which would otherwise look in another home.
  platform::Device::SetHome(home_.Path());
  // The built-in tables are encrypted under the sample pass phrases.
  platform::Settings::Load(platform::SourceFolder() / "content/settings.json");
  Game::RegisterScenes();
  SaveDataManager::Load();
}

// Members are destroyed after this body, so the folder is still there while the writes finish.
GameTest::~GameTest() { SaveDataManager::FinishWriting(); }

void GameTest::PassSeconds(int seconds) {
  // The clock counts microseconds. Widening first keeps the product from overflowing an int, which
  // it would from 2148 seconds on.
  platform::Clock::Advance(int64_t{seconds} * 1'000'000);
  Step();
}

void GameTest::FinishSwitch() {
  // At 32 frames a second the limit is about 15.6 seconds of game time, so a switch that hangs
  // fails the test instead of blocking it.
  for (int frame = 0; frame < 500 && SceneChanger::Instance()->IsSceneChanging(); ++frame) Step();
  ASSERT_FALSE(SceneChanger::Instance()->IsSceneChanging()) << "the switch never ended";
}
