#include "avatar/stadium_manager.h"

#include <string>

#include "masterdata/asset_bundle_loader.h"
#include "platform/base/random.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"

namespace {

Ref<Node> LoadStadium(int id) {
  if (id < 0 || id >= StadiumManager::STADIUM_ID_MAX) return nullptr;
  const auto loader = AssetBundleLoader::mInstance();
  const auto bundle = loader->LoadAssetBundleFromLocal(std::string(StadiumManager::ASSET_BUNDLE_NAMES[id]));
  if (!bundle) return nullptr;
  const Ref<Node> model = bundle->LoadTemplate("stadiummodel");
  const Ref<Node> stadium = model ? model->Clone() : nullptr;
  if (stadium) stadium->KeepAcrossScenes();
  // One stadium is shown at a time, and a match draws any of them: what only its template held goes with the change.
  bundle->ForgetTemplate("stadiummodel");
  loader->UnLoadAssetBundle();
  platform::Texture::FreeUnused();
  return stadium;
}

}  // namespace

void StadiumManager::InstantiateStadium(int& id) {
  if (id == 0) id = GetRandomStadiumId(false);
  if (id != s_stadiumID || !s_stadiumObj) {
    DestroyStadium();
    s_stadiumID = id;
    s_stadiumObj = LoadStadium(id);
  }
  if (!s_stadiumObj) return;
  s_stadiumObj->SetPosition(Vec3(0));
  s_stadiumObj->SetEuler(Vec3(0));
  s_stadiumObj->SetActive(true);
}

int StadiumManager::GetRandomStadiumId(bool needAudience) {
  int id = 0;
  do {
    id = platform::Random::Range(1, STADIUM_ID_MAX);
  } while (needAudience && !IS_AUDIENCE_STADIUM[id]);
  return id;
}

void StadiumManager::SetActive(bool active) {
  if (s_stadiumObj) s_stadiumObj->SetActive(active);
}

void StadiumManager::DestroyStadium() {
  if (!s_stadiumObj) return;
  s_stadiumID = 0;
  // Its successor may be drawn before the frame ends.
  s_stadiumObj->SetActive(false);
  s_stadiumObj->Destroy();
  s_stadiumObj = nullptr;
}
