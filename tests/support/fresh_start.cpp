#include <gtest/gtest.h>

#include "api/network_define.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/data_base_check.h"
#include "masterdata/manager_base.h"
#include "modes/cup/cup_define.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"

namespace {

// What one session of the game hands from screen to screen, as the program starts with it.
void ForgetTheSession() {
  using State = GameStateManager;
  State::mUserData.ResetOnSetup();
  State::mOwnedFootballerData.ResetOnSetup();
  State::mUserData.ClearData();
  State::mTeamData.ClearData();
  State::mOwnedFootballerData.ClearData();
  State::mFomationData.ClearData();
  State::mItemStack.ClearData();
  State::mUserId = 0;
  State::mUserRegionGroup.clear();
  State::mUpdateLocation.clear();
  State::mNewClientVersion = State::mLowestClientVersion = 0;
  State::mIsServerBasedTime = State::mUnreceivedLoginBonus = State::mIsDeckSignUp = State::mIsStartGame = false;
  State::mCompulsoryNotice.clear();
  State::mGameMode = State::GameMode::None;
  State::mIsCareerMatchType = State::CareerMatchType::Official;
  State::mIsFriendlyMatchType = State::FriendlyMatchType::Friend;
  State::mArenaMatchType = State::ArenaMatchType::None;
  State::mCupGrade = CUP_STEP::IN_COUNTRY;
  State::mIsReMatch = State::mIsClubInformation = State::mFormationEditIs2ndHalf = false;
  State::mDailyTrainingGameId = State::mDailyTrainingTotalPoint = State::mDailyTrainingMaxPoint = 0;
  State::mDailyTrainingClearFlag = {};
  State::mUserAbroads.clear();
  State::mUserItemStock = 0;
  State::mUserBadge = nullptr;
  State::mAdStatuses.clear();
  State::mWebsocketJwt.clear();
  State::mGachaJumpScheduleId = State::mGachaScrollScheduleId = 0;
  State::mShopDrawType = ItemShopDrawType::INVALID;
  State::mShopItemId = 0;
  State::s_FriendSceneEntryType = State::FriendSceneEntryType::NORMAL;
  State::m_advertiseModeTimerEnable = false;
  NetworkManager::mIsServerTimeCheck = false;
}

// The binary's tests share one process when it runs them all at once. Each starts from what a fresh process holds
// wherever the game keeps state in statics, so that they pass together and in any order.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    platform::World::Reset();
    platform::ForgetLayerNames();
    platform::Input::Reset();
    platform::Device::Reset();
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    platform::Environment::Current() = {};
    platform::Random::Seed(1);
    platform::Settings::Clear();
    Network::NetworkDefine::ForgetSettings();
    for (DataBase::IManagerBase* table : DataBase::IManagerBase::All()) table->Clear();
    DataBaseCheck::Clear();
    SaveDataManager::ClearBundleVersion();
    ForgetTheSession();
    Utility::Xorshift::Seed(Utility::Xorshift::RANDOM_DEFAULT_SEED);
    Sound::mEnableBgm(true);
    Sound::mEnableSe(true);
  }
};

const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return true;
}();

}  // namespace
