/*
 * Gives the service tests one fixture, built anew by gtest for each test, which resets the device
 * before loading the tables, and short names for the device, its scripted outcomes and the
 * matchers.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

using platform::Device;
using platform::StandIn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Outcome = StandIn::Outcome;

// The sample tables, and stand-ins that have heard nothing yet.
class ServicesTest : public GameTest {
 protected:
  ServicesTest() {
    Device::Reset();
    GameStateManager::GetInstance();
    harness::LoadSampleTables();
  }
};
