/*
 * Turns the service's achievement list into objects that the game can query. Each listed item
 * becomes one record shared by a GpgAchievement and a GpgAchievementDescription, so a change made
 * through one is seen through the other. Lookups and constructors replace a missing record with a
 * blank one, which lets callers read root without a null test.
 */
#include "services/gpg_achievement.h"

#include <algorithm>

#include "platform/base/json_mapper.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "services/gpg_bridge.h"

namespace Halvane::GpgPlugin {
namespace {

// Sent with each report in place of the stored percentage.
constexpr int kUnlockScore = -1;

std::shared_ptr<GpgAchievementJSONObject> OrEmpty(std::shared_ptr<GpgAchievementJSONObject> object) {
  if (object) return object;
  object = std::make_shared<GpgAchievementJSONObject>();
  object->hidden = true;
  return object;
}

// Searches from the front, so the first of two equal ids wins. A miss builds a T without a record,
// whose root has an empty id.
template <class T>
std::shared_ptr<T> FindOrEmpty(const std::vector<std::shared_ptr<T>>& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, [](const auto& entry) { return entry->root->id; });
  return found == list.end() ? std::make_shared<T>() : *found;
}

}  // namespace

GpgAchievement::GpgAchievement(std::shared_ptr<GpgAchievementJSONObject> object) : root(OrEmpty(std::move(object))) {}

void GpgAchievement::ReportProgress(const ResultCallback& callback) const {
  // A blank achievement answers false here and never reaches the bridge.
  if (root->id.empty()) return callback(false);
  GpgBridge::ReportProgress(root->id, kUnlockScore, callback);
}

// The state is read from root, which works because root is declared before m_textureState and so
// is initialised first.
GpgAchievementDescription::GpgAchievementDescription(std::shared_ptr<GpgAchievementJSONObject> object)
    : root(OrEmpty(std::move(object))),
      m_textureState(root->imageUrl.empty() ? TextureState::NOTHING : TextureState::NONE) {}

Task GpgAchievementDescription::LoadImage(std::function<void(std::shared_ptr<platform::Texture>)> callback) {
  m_textureState = TextureState::LOADING;
  // Lives in the coroutine's frame, so the reference in the wait condition stays valid across
  // suspension.
  const platform::HttpTransfer download({.url = root->imageUrl});
  co_await platform::Until([&] { return download.IsDone(); });
  image = download.Response().Ok() ? platform::Texture::Decode(download.Response().body) : nullptr;
  // A failed download and a picture that can't be decoded both leave image null and end in ERROR.
  m_textureState = image ? TextureState::COMPLETE : TextureState::ERROR;
  if (image && callback) callback(image);
}

GpgAchievementJSONArray::GpgAchievementJSONArray(const std::string& json) {
  const platform::Json list = platform::Json::Parse(json).value();
  for (const platform::Json& item : list.At("achievements").items()) {
    const auto object = std::make_shared<GpgAchievementJSONObject>();
    // A missing key keeps the record's default, such as 0 for percentCompleted.
    platform::ReadJson(item, platform::ValueOf(*object), platform::JsonKeys::MayBeMissing);
    m_achievements.push_back(std::make_shared<GpgAchievement>(object));
    m_descriptions.push_back(std::make_shared<GpgAchievementDescription>(object));
  }
}

std::shared_ptr<GpgAchievement> GpgAchievementJSONArray::GetAchievement(const std::string& id) const {
  return FindOrEmpty(m_achievements, id);
}

}  // namespace Halvane::GpgPlugin
