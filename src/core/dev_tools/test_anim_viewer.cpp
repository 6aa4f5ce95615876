/*
 * Fills playInfos once, on waking, from the bundles listed in AssetBundleFiles. An asset that
 * loads as a controller goes to AddController; otherwise one with "@" in its name goes to
 * AddModel, which also adds its clip to animationCtrl. That player is therefore looked up before
 * the loop.
 */
#include "core/dev_tools/test_anim_viewer.h"

#include "masterdata/asset_bundle_loader.h"
#include "platform/app.h"
#include "platform/base/text.h"
#include "platform/render/screen.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/clip_player.h"

REGISTER_COMPONENT(TestAnimViewer);

void TestAnimViewer::OnWake() {
  platform::App::SetTargetFrameRate(60);
  // A screen 1920 wide gives a scale of 2, and so a font size of 48.
  guiScale = platform::Screen::Size().x / 960;
  guiStyle = {Color::White(), true, guiScale * 24};
  animationCtrl = node()->GetInChildren<platform::ClipPlayer>();
  for (const AssetElement& file : AssetBundleFiles) {
    const auto bundle = file.IsLoad ? AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(file.FileName) : nullptr;
    if (!bundle) continue;
    for (const std::string& asset : bundle->AssetNames()) {
      if (const auto controller = bundle->LoadController(asset)) {
        AddController(controller);
      } else if (asset.find('@') != std::string::npos) {
        AddModel(*bundle, asset);
      }
    }
  }
}

void TestAnimViewer::AddController(const std::shared_ptr<platform::AnimatorController>& controller) {
  std::string name = controller->name + "\n";
  for (const auto& state : controller->states) name += "- " + (state.motion.empty() ? state.name : state.motion) + "\n";
  playInfos.push_back({name, controller});
}

void TestAnimViewer::AddModel(platform::Bundle& bundle, const std::string& asset) {
  const Ref<Node> model = bundle.LoadTemplate(asset);
  const Ref<platform::ClipPlayer> source = model ? model->Get<platform::ClipPlayer>() : nullptr;
  if (!source || !animationCtrl) return;
  // A lone state is taken whatever its name. Among several, the part after "@" chooses: "hero@run"
  // asks for the state "run".
  const auto state = source->states().size() == 1 ? source->states()[0] : source->State(platform::Split(asset, '@')[1]);
  if (!state) return;
  animationCtrl->AddClip(state->clip, asset);
  playInfos.push_back({asset, nullptr});
}
