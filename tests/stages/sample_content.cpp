#include "tests/stages/sample_content.h"

#include <algorithm>

#include "core/game.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/settings.h"
#include "platform/scene/component.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"

void InstallSampleContent(const std::vector<std::string>& bundle_prefixes) {
  harness::LoadSampleTables();
  for (const catalog::BundleSource& bundle : catalog::Catalog::Bundles()) {
    if (std::ranges::none_of(bundle_prefixes, [&](const auto& prefix) { return bundle.name.starts_with(prefix); }))
      continue;
    platform::WriteFile(Utility::GetCachePath() + bundle.name + AssetBundleLoader::EXTENSION_SAVE, bundle.Pack());
  }
}

namespace {

// Gives a stage what the game has after its first download. It must wake before anything that needs that.
class SampleContent : public platform::Component {
  void OnWake() override {
    platform::Settings::Load(platform::SourceFolder() / "content/settings.json");
    Game::RegisterScenes();
    SaveDataManager::Load();
    InstallSampleContent({""});
  }

  COMPONENT(SampleContent)
};

}  // namespace

REGISTER_COMPONENT(SampleContent);
