// What the commit of a career match answers. The server fills one of these and replies with it, and the request reads
// it, so that each key is spelt once. Lists that the server leaves null when they are empty are optional here.
#pragma once

#include <optional>
#include <vector>

#include "api/career_records.h"
#include "core/award_item.h"
#include "core/other_user.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/fields.h"

// The part that every career commit has: the drop of a won match, and the footballers that it brought.
struct MatchCommitReply {
  std::optional<GetItem> result_drop_items;
  std::vector<GetItem> result_campaign_drop_items;
  std::optional<std::vector<TeamData>> user_teams;
  std::vector<OwnedFootballerData> user_footballers;

  RECORD(MatchCommitReply, FIELDS(result_drop_items, result_campaign_drop_items, user_teams, user_footballers))
};

// A league match. While the league goes on: the standing, the next opponent and a raid that the match brought. When it
// ends with the match: its last table and the awards of the league and the area.
struct LeagueMatchCommitReply : MatchCommitReply {
  std::optional<UserCareerLeagueResult> user_career_league_result;
  std::vector<LeagueRanking> league_rankings;
  std::optional<OtherUser> next_match_user;
  std::optional<std::vector<ResultCareerAward>> result_league_awards;
  std::optional<std::vector<ResultCareerAward>> result_area_awards;
  std::optional<UserCareerRaidResult> appear_raid;
  std::optional<std::vector<int>> formation_ids;

  RECORD(LeagueMatchCommitReply, FIELDS(user_career_league_result, league_rankings, next_match_user,
                                        result_league_awards, result_area_awards, appear_raid, formation_ids))
};

// A raid match: the areas open now, and the awards of the raid's wins and level.
struct RaidMatchCommitReply : MatchCommitReply {
  std::optional<int> current_normal_area_id;
  std::optional<int> current_event_area_id;
  std::optional<std::vector<UserCareerArea>> open_normal_areas;
  std::optional<std::vector<UserCareerArea>> open_event_areas;
  std::optional<std::vector<AwardItem>> result_raid_awards;

  RECORD(RaidMatchCommitReply, FIELDS(current_normal_area_id, current_event_area_id, open_normal_areas,
                                      open_event_areas, result_raid_awards))
};
