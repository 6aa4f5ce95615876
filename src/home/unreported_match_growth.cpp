/*
 * Turns the kept note of a match into windows shown one after another: level-ups, then items, then
 * campaigns. Report works through a copy of the note taken at its start, while each forgetting
 * step changes the live note and saves at once, so what has not been shown stays for a later run.
 * The helpers rebuild the state before the match and read the kept campaign records.
 */
#include "home/unreported_match_growth.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "api/cup_records.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/base/json_mapper.h"
#include "squad/profile/levelup/level_up_report.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"

namespace UnreportedMatchGrowth {

namespace {

// A club_level of 0 means that no level-ups are kept; `before` is not looked at, so footballers
// kept without a club level do not make a note.
bool Empty(const SaveData::MatchGrowth& growth) {
  return growth.club_level == 0 && growth.campaign_items.empty() && growth.items.empty();
}

std::vector<std::shared_ptr<GetCampaignItem>> CampaignsOf(const SaveData::MatchGrowth& growth) {
  std::vector<std::shared_ptr<GetCampaignItem>> campaigns;
  // Text that does not parse, or is not an array, gives an empty list, which Report takes as
  // nothing to show.
  if (const std::optional<platform::Json> items = platform::Json::Parse(growth.campaign_items);
      items && items->IsArray()) {
    for (const platform::Json& item : items->items()) {
      try {
        campaigns.push_back(std::make_shared<GetCampaignItem>(platform::FromJson<GetCampaignItem>(item)));
      } catch (const std::exception&) {
        // A kept record that no longer reads is left out.
      }
    }
  }
  return campaigns;
}

// The club and the footballers as they were before the match, against what they are now.
LevelUpReportList LevelUpsOf(const SaveData::MatchGrowth& growth) {
  LevelUpReportList reports;
  if (growth.club_level == 0) return reports;
  const auto& now = GameStateManager::mUserData.mValue();
  const OwnedFootballerMap& squad = GameStateManager::mOwnedFootballerData.mValue();
  OwnedFootballerMap before;
  for (const SaveData::FootballerKept& kept : growth.before) {
    // A footballer who has left the squad since the match is passed over.
    const auto current = squad.get(kept.user_footballer_id);
    if (!current) continue;
    // Copying today's record and putting back the kept values leaves only these to differ: one
    // kept at level 10 and now at 12 is reported from 10 to 12.
    auto was = std::make_shared<OwnedFootballerData>(*current);
    was->level = kept.level;
    was->level_experience = kept.level_experience;
    was->experience = kept.experience;
    was->limit_break = kept.limit_break;
    before.emplace(was->id, std::move(was));
  }
  if (now) {
    auto club = std::make_shared<UserData>(*now);
    club->level = growth.club_level;
    reports.AutoAddClubLevelUp(club, now);
  }
  reports.AutoAddFootballerLevelUp(&before, &squad);
  return reports;
}

}  // namespace

bool Any() {
  const auto& save = SaveDataManager::Data();
  return save && !Empty(save->m_UnreportedMatchGrowth);
}

platform::Task Report(std::function<bool()> goes_on) {
  if (!Any()) co_return;
  // A copy, since the steps below clear parts of the live note while later parts are still to be
  // shown.
  const SaveData::MatchGrowth growth = SaveDataManager::Data()->m_UnreportedMatchGrowth;
  // Each part of the note is forgotten once the window that shows it has been in sight.
  const auto forget = [](auto part) {
    // The save is fetched anew each time, as a window may be seen long after Report began.
    const auto& save = SaveDataManager::Data();
    if (!save) return;
    part(save->m_UnreportedMatchGrowth);
    SaveDataManager::Save();
  };
  const auto forget_level_ups = [forget] {
    forget([](SaveData::MatchGrowth& kept) {
      kept.club_level = 0;
      kept.before.clear();
    });
  };
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  if (LevelUpReportList reports = LevelUpsOf(growth); reports.Count() > 0) {
    const auto read = std::make_shared<bool>(false);
    reports.SetTitle(TextDataManager::Change("MSG_MATCH_RESULT_D_LAYOUT_02"));
    // Its last window has been read.
    reports.StartReport([read] { *read = true; });
    co_await platform::Until([read] { return *read; });
  }
  // Runs also when the comparison found no level-up to show; otherwise the note would stay and Any
  // would remain true.
  if (growth.club_level != 0) forget_level_ups();
  std::vector<AwardParam> items;
  for (const AwardItem& item : growth.items) {
    AwardParam param;
    param.target_type = item.target_type;
    param.target_value = item.target_value;
    param.cnt = item.cnt;
    items.push_back(param);
  }
  // Asked only now, after the level-ups were read, as the screen may have changed meanwhile. When
  // it says no, the items stay in the note.
  if (!items.empty() && goes_on()) {
    const auto read = std::make_shared<bool>(false);
    const Ref<Node> window = dialogs->CallAwardDialog(TextDataManager::Change("MSG_MATCH_RESULT_T_DROPAWARD_01"),
                                                      TextDataManager::Change("MSG_RESULT_D_GETAWARD1"), items,
                                                      [read](Ref<Dialog>, int) { *read = true; });
    // Being seen clears the kept items; being closed only lets the report go on.
    Dialog::WhenSeen(window, [forget] { forget([](SaveData::MatchGrowth& kept) { kept.items.clear(); }); });
    co_await platform::Until([read] { return *read; });
  }
  std::vector campaigns = CampaignsOf(growth);
  if (campaigns.empty() || !goes_on()) {
    // Kept records that no longer read tell nothing.
    if (campaigns.empty() && !growth.campaign_items.empty())
      forget([](SaveData::MatchGrowth& kept) { kept.campaign_items.clear(); });
    co_return;
  }
  // It ends once its last dialog has closed.
  co_await dialogs->CallCampaignItemDialog(std::move(campaigns), nullptr,
                                           TextDataManager::Change("MSG_MATCH_RESULT_T_DROPAWARD_01"), nullptr);
  // Cleared only after the wait, so a game closed between two campaign dialogs shows them all
  // again.
  forget([](SaveData::MatchGrowth& kept) { kept.campaign_items.clear(); });
}

}  // namespace UnreportedMatchGrowth
