/*
 * Gives a stage what a download and a log-in would otherwise bring. SampleContent does its part on
 * waking: settings, scenes and save data first, then the sample tables and the bundle files.
 * Signing in and making a squad are separate functions, which work on the session and on a parent
 * node that the caller hands over.
 */
#include "tests/stages/sample_content.h"

#include <algorithm>

#include "avatar/avatar_controller.h"
#include "core/game.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/settings.h"
#include "platform/scene/component.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"

void InstallSampleContent(const std::vector<std::string>& bundle_prefixes) {
  harness::LoadSampleTables();
  for (const catalog::BundleSource& bundle : catalog::Catalog::Bundles()) {
    // One matching prefix is enough, and a bundle that matches several is still written once. An
    // empty list installs no bundle, though the tables are loaded all the same.
    if (std::ranges::none_of(bundle_prefixes, [&](const auto& prefix) { return bundle.name.starts_with(prefix); }))
      continue;
    platform::WriteFile(Utility::GetCachePath() + bundle.name + AssetBundleLoader::EXTENSION_SAVE, bundle.Pack());
  }
}

void SignInSampleUser(int language_id) {
  // The result is not needed. The call makes sure that the session exists before its user is
  // filled in below.
  GameStateManager::GetInstance();
  GameStateManager::SetUserId(1);
  auto user = std::make_shared<UserData>();
  user->user_id = 1;
  user->level = 20;
  user->language_id = language_id;
  // Runs once the fields above are set, and before the session is handed the user.
  user->AfterSetup();
  GameStateManager::mUserData.mValue(user);
}

void SpawnSampleSquad(const Ref<platform::Node>& parent, const OwnedFootballerMap& squad) {
  const Ref<platform::Node> holder = platform::Node::Create("Squad", parent);
  const Ref<Team> team = platform::Node::Create("Team", parent)->Add<Team>();
  for (const auto& [id, footballer] : squad) {
    // A footballer for whom no avatar can be made is left out, so the result may hold fewer than
    // the squad.
    const auto avatar = footballer->CreateAvatar(holder, nullptr, true, 0);
    if (!avatar) continue;
    avatar->node()->SetLocalPosition(Vec3(0, -1000, 0));
    const auto player = avatar->node()->Get<Player>();
    player->SetParameter(footballer);
    // They all share the one team made above, which sits beside "Squad" and not inside it.
    player->mHisTeam = team;
  }
}

namespace {

// Gives a stage what the game has after its first download. It must wake before anything that needs that.
class SampleContent : public platform::Component {
  void OnWake() override {
    // Must come before the tables are loaded, as these are encrypted under pass phrases that the
    // settings hold.
    platform::Settings::Load(platform::SourceFolder() / "content/settings.json");
    Game::RegisterScenes();
    SaveDataManager::Load();
    InstallSampleContent({""});
  }

  COMPONENT(SampleContent)
};

}  // namespace

REGISTER_COMPONENT(SampleContent);
