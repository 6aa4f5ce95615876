#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

// For tests of a screen's PicturesItWillShow: what its images show, and which of those it did not name.

// The pictures that the images under a node show, active or not.
inline std::set<const platform::Texture*> PicturesUnder(const Ref<Node>& root) {
  std::set<const platform::Texture*> shown;
  if (!root) return shown;
  for (const auto& image : root->GetAllInChildren<platform::Image>(platform::Include::Inactive))
    if (image->sprite && image->sprite->texture) shown.insert(image->sprite->texture.get());
  for (const auto& image : root->GetAllInChildren<platform::RawImage>(platform::Include::Inactive))
    if (image->texture) shown.insert(image->texture.get());
  return shown;
}

inline bool IsNamed(const std::vector<std::shared_ptr<platform::Texture>>& named, const platform::Texture* picture) {
  return std::ranges::any_of(named, [&](const auto& one) { return one.get() == picture; });
}

// By name, the pictures shown under a node now that it showed neither before nor among those named.
inline std::vector<std::string> SetAndNotNamed(const Ref<Node>& root, const std::set<const platform::Texture*>& before,
                                               const std::vector<std::shared_ptr<platform::Texture>>& named) {
  std::vector<std::string> missing;
  for (const platform::Texture* picture : PicturesUnder(root)) {
    if (!before.contains(picture) && !IsNamed(named, picture)) missing.push_back(picture->name);
  }
  return missing;
}
