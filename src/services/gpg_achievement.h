#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/fields.h"
#include "platform/scene/task.h"

namespace platform {
class Texture;
}

namespace Halvane::GpgPlugin {

using ResultCallback = std::function<void(bool success)>;

enum class TextureState { NONE, UNLOAD, LOADING, COMPLETE, NOTHING, ERROR };

// One achievement as the platform lists it.
struct GpgAchievementJSONObject {
  bool completed = false;
  bool hidden = false;
  std::string id;
  int64_t lastReportedDateTimeStamp = 0;  // Unix milliseconds.
  double percentCompleted = 0;
  std::string achievedDescription;
  std::string imageUrl;
  int points = 0;
  std::string title;
  std::string unachievedDescription;

  RECORD(GpgAchievementJSONObject, FIELDS(completed, hidden, id, lastReportedDateTimeStamp, percentCompleted,
                                          achievedDescription, imageUrl, points, title, unachievedDescription))
};

// The player's progress on one. For an unknown id it is empty and hidden.
class GpgAchievement {
 public:
  explicit GpgAchievement(std::shared_ptr<GpgAchievementJSONObject> object = nullptr);

  // Unlocks it, whatever its percentage.
  void ReportProgress(const ResultCallback& callback) const;

  const std::shared_ptr<GpgAchievementJSONObject> root;
};

class GpgAchievementDescription : public std::enable_shared_from_this<GpgAchievementDescription> {
 public:
  explicit GpgAchievementDescription(std::shared_ptr<GpgAchievementJSONObject> object = nullptr);

  // The callback runs only when the picture has arrived.
  Task LoadImage(std::function<void(std::shared_ptr<platform::Texture>)> callback);

  const std::shared_ptr<GpgAchievementJSONObject> root;
  std::shared_ptr<platform::Texture> image;

 private:
  TextureState m_textureState;
};

using Achievements = std::vector<std::shared_ptr<GpgAchievement>>;
using Descriptions = std::vector<std::shared_ptr<GpgAchievementDescription>>;

class GpgAchievementJSONArray {
 public:
  // Throws when the text is no such list.
  explicit GpgAchievementJSONArray(const std::string& json);

  const Achievements& GetAchievements() const { return m_achievements; }
  // Never null.
  std::shared_ptr<GpgAchievement> GetAchievement(const std::string& id) const;

 private:
  Achievements m_achievements;
  Descriptions m_descriptions;
};

}  // namespace Halvane::GpgPlugin
