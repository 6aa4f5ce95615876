/*
 * Fills a panel with a notice's title, its unread mark and its local date and time. TitleOf picks
 * a text by the notice's type number, then finds up to two names to put into it, from the notice
 * itself or from the master tables. Kinds are recognised by comparing the type with named game
 * constants, so the position in the title table and the constants must agree. A tap passes the
 * notice on to the news dialog.
 */
#include "home/window_news_panel.h"

#include <algorithm>
#include <array>
#include <optional>

#include "api/user_notice.h"
#include "core/game_common_manager.h"
#include "core/local_time_zone.h"
#include "home/news_dialog.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(WindowNewsPanel);

namespace {

// The title of each notice type, from type 1 on.
constexpr std::array mStringTable = {
    "MSG_NEWS_T_NEWSTITLE_01_02", "MSG_NEWS_T_NEWSTITLE_02_02", "MSG_NEWS_T_NEWSTITLE_03_02",
    "MSG_NEWS_T_NEWSTITLE_04_02", "MSG_NEWS_T_NEWSTITLE_26",    "MSG_NEWS_T_NEWSTITLE_27",
    "MSG_NEWS_T_NEWSTITLE_11_02", "MSG_NEWS_T_NEWSTITLE_08_03", "MSG_NEWS_T_NEWSTITLE_12_02",
    "MSG_NEWS_T_NEWSTITLE_13_02", "MSG_NEWS_T_NEWSTITLE_14_02", "MSG_NEWS_T_NEWSTITLE_15_02",
    "MSG_NEWS_T_NEWSTITLE_16_02", "MSG_NEWS_T_NEWSTITLE_07_03", "MSG_NEWS_T_NEWSTITLE_07_03",
    "MSG_NEWS_T_NEWSTITLE_22",    "MSG_NEWS_T_NEWSTITLE_23",    "MSG_NEWS_T_NEWSTITLE_24",
    "MSG_NEWS_T_NEWSTITLE_19",    "MSG_NEWS_T_NEWSTITLE_20",    "MSG_NEWS_T_NEWSTITLE_21",
    "MSG_NEWS_T_NEWSTITLE_28",    "MSG_NEWS_T_NEWSTITLE_29",    "MSG_NEWS_T_NEWSTITLE_30",
    "MSG_NEWS_T_NEWSTITLE_31",    "MSG_NEWS_T_NEWSTITLE_32",    "MSG_NEWS_T_NEWSTITLE_33",
    "MSG_NEWS_T_NEWSTITLE_34"};

// A name with no constant in the table matches nothing, so its kind is simply never recognised.
bool IsConstant(std::optional<int> value, const std::string& name) {
  const auto constant = GameConstantDataManager::Get(name);
  return constant && value == constant->intValue;
}

// A missing id and an id without a row both give an empty name, so callers need no check of their
// own.
template <class Table>
std::string NameIn(std::optional<int> id) {
  const auto row = id ? Table::Get(*id) : nullptr;
  return row ? row->name : "";
}

std::string ReturningFootballer(const UserNotice& notice) {
  if (!IsConstant(notice.target_type, "TARGET_TYPE_PC_FOOTBALLER") &&
      !IsConstant(notice.target_type, "TARGET_TYPE_MAX_FOOTBALLER"))
    return "";
  // The name in the notice is preferred, but only when the footballer has a row with a name;
  // without one the result is empty, whatever the notice holds.
  const std::string name = NameIn<PcFootballerDataManager>(notice.target_value);
  return name.empty() || notice.target_user_footballer_name.empty() ? name : notice.target_user_footballer_name;
}

}  // namespace

// "ABROAD", for example, is compared with the constant NOTICE_TYPE_ABROAD; one match among the
// kinds is enough.
bool IsNoticeOfKind(const UserNotice& notice, std::initializer_list<std::string_view> kinds) {
  return std::ranges::any_of(
      kinds, [&](std::string_view kind) { return IsConstant(notice.notice_type, "NOTICE_TYPE_" + std::string(kind)); });
}

// Returns false, leaving both names untouched, without a schedule or with an unlisted type; a
// missing type counts as 0, INVALID. True does not promise a name: a missing row still gives an
// empty one. `phase` is set only for the cups that look one up.
bool WindowNewsPanel::getCupName(const UserNotice& notice, std::string& cup, std::string& phase) {
  if (!notice.cup_schedule_value) return false;
  switch (static_cast<CupType>(notice.cup_type.value_or(0))) {
    case CupType::CUP_SCHEDULES:
      cup = NameIn<CupScheduleDataManager>(notice.cup_schedule_value);
      phase = NameIn<CupPhaseDataManager>(notice.cup_phase_value);
      return true;
    case CupType::REGULATION_CUP_SCHEDULES:
      cup = NameIn<RegulationCupScheduleDataManager>(notice.cup_schedule_value);
      phase = NameIn<RegulationCupPhaseDataManager>(notice.cup_phase_value);
      return true;
    case CupType::CHALLENGE_CUP_SCHEDULE:
      cup = NameIn<ChallengeCupScheduleDataManager>(notice.cup_schedule_value);
      return true;
    // No table is read for this type; the cup menu's general title serves as the name.
    case CupType::NONE:
      cup = TextDataManager::Change("MSG_CUPMENU_T_TITLE");
      return true;
    case CupType::BEGINNER_CUP_SCHEDULES:
      cup = NameIn<BeginnerCupScheduleDataManager>(notice.cup_schedule_value);
      phase = NameIn<BeginnerCupPhaseDataManager>(notice.cup_phase_value);
      return true;
    default:
      return false;
  }
}

std::string WindowNewsPanel::TitleOf(const UserNotice& notice) {
  // Types count from 1 and the table from 0: type 1 reads entry 0, type 28 the last one, and type
  // 29 gets an empty title.
  if (notice.notice_type < 1 || notice.notice_type > std::ssize(mStringTable)) return "";
  const char* key = mStringTable[notice.notice_type - 1];
  // Kinds not named below leave both empty, and the text is formatted with empty names.
  std::string first, second;
  if (IsNoticeOfKind(notice, {"FRIEND_PROPOSE", "FRIEND_ACCEPT", "TRADE_PROPOSE", "TRADE_REPLY", "DISCIPLES_PROPOSE",
                              "DISCIPLES_CANCEL", "DISCIPLES_LEVELUP", "DISCIPLES_GRADUATE", "DISCIPLES_CHEERING"})) {
    first = notice.target_club_name;
  } else if (IsNoticeOfKind(notice, {"GUILD_JOIN", "GUILD_CANCEL"})) {
    first = notice.target_club_name;
    second = notice.target_guild_name;
  } else if (IsNoticeOfKind(notice,
                            {"GUILD_DISSOLUTION", "RECEIVE_SCOUT", "GUILD_ACCEPT_JOIN", "GUILD_FORCED_WITHDRAW"})) {
    first = notice.target_guild_name;
  } else if (IsNoticeOfKind(notice, {"ABROAD"})) {
    first = ReturningFootballer(notice);
  } else if (IsNoticeOfKind(notice, {"CUP_RESULT"})) {
    const auto type = static_cast<CupType>(notice.cup_type.value_or(0));
    // getCupName stands first so that it fills the names even when the type then rules the result
    // text out. A regulation cup therefore has its names but takes the 07_03 text, while a
    // challenge cup takes 07_04.
    const bool has_result =
        getCupName(notice, first, second) && type != CupType::REGULATION_CUP_SCHEDULES && type != CupType::NONE;
    key = has_result ? "MSG_NEWS_T_NEWSTITLE_07_04" : "MSG_NEWS_T_NEWSTITLE_07_03";
  } else if (IsNoticeOfKind(notice, {"GUILD_CUP_RESULT"})) {
    first = NameIn<GuildCupSchedulesDataManager>(notice.cup_schedule_value);
  } else if (IsNoticeOfKind(notice, {"CUP_ENTRY", "CUP_START"})) {
    getCupName(notice, first, second);
  }
  return platform::Format(TextDataManager::Change(key), first, second);
}

void WindowNewsPanel::SetParam(std::shared_ptr<UserNotice> notice) {
  // `notice` must not be null, as it is read right away.
  mUserNotice = std::move(notice);
  eTextClub->SetText(TitleOf(*mUserNotice));
  eNewObject->SetActive(mUserNotice->read_flag == 0);

  platform::DateTime time;
  // A date that does not parse leaves the time text as it was; the title and the unread mark are
  // already set.
  if (!platform::DateTime::TryParse(mUserNotice->display_date, time)) return;
  // Converted before the date and the time are split, as the day may change: 23:30 shown two hours
  // ahead is 01:30 on the next day.
  time = LocalTimeZone::ConvertToLocalTime(time);
  eTextTime->SetText(
      platform::Format(TextDataManager::Change("MSG_NEWS_T_006"), time.ToString(GameCommonManager::GetYMD())) + " " +
      platform::Format(TextDataManager::Change("MSG_NEWS_T_006_TIME"), time.ToString(GameCommonManager::GetHMS()), ""));
}

void WindowNewsPanel::SetDialog(const Ref<NewsDialog>& dialog) { mNewsDialog = dialog; }

void WindowNewsPanel::OnButtonClick() {
  if (mNewsDialog) mNewsDialog->SendSaveUserNotices(mUserNotice);
}
