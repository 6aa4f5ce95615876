/*
 * Serves the mentor screens with free functions that keep no state of their own. Texts and
 * constants come from the master tables, times from the server's UTC strings, and reward lines
 * from item and footballer rows. A portrait takes two calls: RequestPortrait builds the avatar and
 * asks for the render, and DropAvatar removes the avatar once the picture has come.
 */
#include "social/mentor_view.h"

#include <utility>

#include "avatar/avatar_controller.h"
#include "avatar/render_player.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/ui/text.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_manager.h"

namespace MentorView {

std::string Text(const char* key) { return TextDataManager::Change(key); }

int Constant(const char* name) {
  const auto row = GameConstantDataManager::Get(name);
  return row ? row->intValue : 0;
}

void StartTicker(const Ref<CampaignTelopScroll>& ticker, const std::vector<std::string>& types, const char* text_key) {
  if (!ticker) return;
  // Clearing comes first, so starting the same ticker again does not pile up what an earlier start
  // added.
  ticker->AllClear();
  ticker->AddType(types);
  ticker->AddString(Text(text_key));
  ticker->startTelop(0);
}

void ShowDialog(const std::string& message, bool yes_no, Dialog::Callback callback) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      message, yes_no ? BaseDialog::ButtonType::YesNoClose : BaseDialog::ButtonType::Ok, std::move(callback), true, {},
      false, platform::TextAlign::Top);
}

std::string LocalDateTime(const char* key, const std::string& utc) {
  platform::DateTime time;
  if (!platform::DateTime::TryParse(utc, time)) return "";
  const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(time);
  // The text under `key` receives two arguments, the local date and then the local time, so it
  // needs a place for each.
  return Utility::StringFormat(Text(key), local.ToString(GameCommonManager::GetYMD()),
                               local.ToString(GameCommonManager::GetHMS()));
}

bool IsBefore(const std::string& utc, platform::TimeSpan* remaining) {
  platform::TimeSpan left;
  const bool within = GameStateManager::IsWithinTheTime(0, "", utc, left);
  // The span is handed over even when the answer is false, so a caller checks the result before
  // showing it.
  if (remaining) *remaining = left;
  return within;
}

bool IsReStudyWait(const std::string& utc, platform::TimeSpan* remaining) {
  platform::DateTime time;
  // IsBefore takes an unreadable time as one without end, which here would be a wait that never
  // ends. Such texts are turned away first, and `remaining` is then left untouched.
  if (utc.empty() || utc == NO_TIME || !platform::DateTime::TryParse(utc, time)) return false;
  return IsBefore(utc, remaining);
}

std::string RewardLine(int target_type, int target_value, int count) {
  if (target_type == Constant("TARGET_TYPE_ITEM")) {
    const auto item = ItemDataManager::Get(target_value);
    return item ? Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, count) : "";
  }
  // Both footballer types end in the same lookup: one gives the footballer's id directly, the
  // other gives a row of the max footballers that points to it.
  int footballer_id = 0;
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
    footballer_id = target_value;
  } else if (target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    const auto max = MaxFootballerDataManager::Get(target_value);
    if (!max) return "";
    footballer_id = max->pc_footballer_id;
  } else {
    return "";
  }
  const auto footballer = PcFootballerDataManager::Get(footballer_id);
  if (!footballer) return "";
  // A specialty id below 1 means that there is none, and the line has just the name and the year.
  // From 1 upwards the specialty's name goes before them, and if its row is missing the whole line
  // is empty.
  if (footballer->other_pc_footballers_specialty_id < 1)
    return Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), footballer->name, footballer->playing_year);
  const auto specialty = PcFootballerSpecialtiesDataManager::Get(footballer->other_pc_footballers_specialty_id);
  return specialty ? Utility::StringFormat(Text("MSG_ACHIEVEMENT_D_GETPLAYER"), specialty->name, footballer->name,
                                           footballer->playing_year)
                   : "";
}

std::string RewardLines(const std::vector<AwardItem>& awards) {
  std::string lines;
  // The break stands between entries and not after the last. Awards whose lines are A, nothing and
  // B give A, a blank line and B.
  for (size_t each = 0; each < awards.size(); ++each) {
    lines += RewardLine(awards[each].target_type, awards[each].target_value, awards[each].cnt);
    if (each + 1 < awards.size()) lines += "\n";
  }
  return lines;
}

std::string LastPlay(const OtherUser& club) { return LocalDateTime("MSG_CLUBINFO_T_FINALPLAY_NUM", club.played_at); }

Ref<PlayerAvatar::AvatarController> RequestPortrait(
    const Ref<platform::Node>& parent, int footballer_id,
    std::function<void(std::shared_ptr<platform::Texture>)> on_picture) {
  const Ref<PlayerAvatar::AvatarController> avatar =
      PlayerAvatar::AvatarController::CreateForPortrait(footballer_id, parent);
  // `on_picture` is dropped uncalled here, so null is the only answer the caller gets.
  if (!avatar) return nullptr;
  // A normalized time of 0.5 takes the pose from the middle of the motion.
  const auto setting = std::make_shared<RenderPlayer::RenderSetting>(
      RenderPlayer::RenderSetting{.mMotion = "StatusStandB",
                                  .mMotionNormalizedTime = 0.5f,
                                  .mCameraType = RenderPlayer::CameraType::SHOP_ICON,
                                  .mSize = RenderPlayer::ResolutionSize::SIZE_256});
  RenderPlayer::GetInstance()->RenderRequest(avatar, setting, std::move(on_picture), false,
                                             RenderPlayer::Priority::LAST);
  return avatar;
}

void DropAvatar(Ref<PlayerAvatar::AvatarController>& avatar) {
  if (!avatar) return;
  // The avatar is cleaned while its node still exists. The exchange then empties the caller's
  // reference before the node is destroyed, so the caller keeps nothing that points to it and a
  // second call does nothing.
  avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
  std::exchange(avatar, nullptr)->node()->Destroy();
}

}  // namespace MentorView
