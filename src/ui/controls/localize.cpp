/*
 * Takes a texture out of a local asset bundle and puts it on the node's Image, its RawImage or
 * both. OnStart does so with the default arguments when e_IsStartLoadTexture is set, and
 * LoadTexture can also be called with another name or bundle number.
 */
#include "ui/controls/localize.h"

#include "masterdata/asset_bundle_loader.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

REGISTER_COMPONENT(ImageLocalize);

void ImageLocalize::OnStart() {
  if (e_IsStartLoadTexture) LoadTexture();
}

bool ImageLocalize::LoadTexture(const std::optional<std::string>& name, std::optional<int> bundle_no) {
  // With the default base name, bundle number 3 gives "campaign3" and no number gives "campaign".
  const std::string file = eLocalizeImageAssetBundleFileName + (bundle_no ? std::to_string(*bundle_no) : "");
  if (!AssetBundleLoader::IsExistFile(file)) return false;
  const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(file);
  if (!bundle) return false;

  bool is_set = false;
  if (const auto image = Get<platform::Image>()) {
    // Read before the swap, because the old sprite supplies the default texture name and the scale
    // for the new one.
    const auto old = image->sprite;
    if (const auto texture = bundle->LoadTexture(name.value_or(old ? old->name : e_AssetTextureFileName))) {
      image->sprite = platform::Sprite::Create(texture);
      image->sprite->pivot = node()->pivot();
      image->sprite->pixels_per_unit = old ? old->pixels_per_unit : DEFAULT_PIXELS_PER_UNIT;
      is_set = true;
    }
  }
  if (const auto raw = Get<platform::RawImage>()) {
    const auto old = raw->texture;
    if (const auto texture = bundle->LoadTexture(name.value_or(old ? old->name : e_AssetTextureFileName))) {
      raw->texture = texture;
      is_set = true;
    }
  }
  return is_set;
}
