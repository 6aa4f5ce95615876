#include <gtest/gtest.h>

#include "api/message.h"
#include "api/network_define.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/data_base_check.h"
#include "masterdata/manager_base.h"
#include "match/presentation/cut_scene.h"
#include "match/presentation/cut_scene_controls.h"
#include "platform/app.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/render/compositor.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "title/login_bonus_scene.h"
#include "title/title_scene.h"

namespace {

// What one session of the game hands from screen to screen, as the program starts with it.
void ForgetTheSession() {
  GameStateManager::ForgetSession();
  LoginBonusScene::mLoginBonusAll = nullptr;
  LoginBonusScene::mEntryCups.clear();
  TitleScene::IsOpeningEnd = TitleScene::s_isLoadingDisable = TitleScene::m_isGetUrlRedirect = false;
  NetworkManager::mIsServerTimeCheck = false;
  Network::Message::ForgetHeldFailures();
  CutScene::mScene = SceneChanger::SceneName::INVALID;
  CutScene::mChangeOutOfGame = CutScene::isGoalScene = SceneSkipButton::pushed = false;
}

// The binary's tests share one process when it runs them all at once. Each starts from what a fresh process holds
// wherever the game keeps state in statics, so that they pass together and in any order.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    platform::World::Reset();
    platform::Texture::FreeUnused();
    platform::App::ForgetQuit();
    platform::Clock::UseSystemTime();
    platform::ForgetLayerNames();
    platform::Compositor::ForgetDrawnKinds();
    platform::Input::Reset();
    platform::Device::Reset();
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    platform::Environment::Current() = {};
    platform::Random::Seed(1);
    platform::Settings::Clear();
    platform::SetHttpPatience(platform::kDefaultHttpPatienceMs);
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
