// What the mentor screens share: their dialogs, their times, the lines of rewards and the reward footballer's picture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/utility.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "ui/dialog.h"

namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Texture;
}
struct OtherUser;
class CampaignTelopScroll;

namespace MentorView {

std::string Text(const char* key);
template <class... Args>
std::string Format(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}
// 0 for a constant that the table lacks.
int Constant(const char* name);

// Starts the ticker on the running campaigns of these types, after a text of the screen's own.
void StartTicker(const Ref<CampaignTelopScroll>& ticker, const std::vector<std::string>& types, const char* text_key);

// The server's "no time".
inline constexpr const char* NO_TIME = "0000-00-00 00:00:00";

// A message dialog of the mentor screens: rich text, anchored at the top. Yes is BaseDialog::Result::Yes.
void ShowDialog(const std::string& message, bool yes_no, Dialog::Callback callback = nullptr);
// `key` formatted with the local date and time of a UTC time; empty when the time cannot be read.
std::string LocalDateTime(const char* key, const std::string& utc);
// While the present is not after `utc`. An unreadable time has no end, so this is true for it.
bool IsBefore(const std::string& utc, platform::TimeSpan* remaining = nullptr);
// Until a re-study time, which must be a time to count: null, unreadable or "no time" is no wait.
bool IsReStudyWait(const std::string& utc, platform::TimeSpan* remaining = nullptr);

// One line of a reward: an item with its count, or a footballer with his year; empty for anything else or a missing
// row. The lines of several follow each other, one to an entry, even an empty one.
std::string RewardLine(int target_type, int target_value, int count);
std::string RewardLines(const std::vector<AwardItem>& awards);
// The club's last play, as the lists show it.
std::string LastPlay(const OtherUser& club);

// The footballer's avatar, built hidden under `parent`, sent to be photographed; the picture comes to `on_picture`,
// after which the caller drops the avatar. Null when nothing can be built.
Ref<PlayerAvatar::AvatarController> RequestPortrait(const Ref<platform::Node>& parent, int footballer_id,
                                                    std::function<void(std::shared_ptr<platform::Texture>)> on_picture);
void DropAvatar(Ref<PlayerAvatar::AvatarController>& avatar);

}  // namespace MentorView
