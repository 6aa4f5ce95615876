// What the commit of a career match answers. The server fills one of these and replies with it, and the request reads
// it, so that each key is spelt once. Lists that the server leaves null when they are empty are optional here.
#pragma once

#include <optional>
#include <vector>

#include "api/career_records.h"
#include "core/award_item.h"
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

// The rest of a league match's commit: the awards of a league that ended with it, and a raid that it brought.
struct LeagueResultReply {
  std::optional<std::vector<ResultCareerAward>> result_league_awards;
  std::optional<std::vector<ResultCareerAward>> result_area_awards;
  std::optional<UserCareerRaidResult> appear_raid;
  std::optional<std::vector<int>> formation_ids;

  RECORD(LeagueResultReply, FIELDS(result_league_awards, result_area_awards, appear_raid, formation_ids))
};

// The awards of a raid's wins and level.
struct RaidResultReply {
  std::optional<std::vector<AwardItem>> result_raid_awards;

  RECORD(RaidResultReply, FIELDS(result_raid_awards))
};

// A league match's commit answers the keys of its three records, and a raid match's those of its own three.
struct LeagueMatchCommitReply {
  MatchCommitReply commit;
  LeagueStandingReply standing;
  LeagueResultReply result;
};

struct RaidMatchCommitReply {
  MatchCommitReply commit;
  CareerAreasReply areas;
  RaidResultReply result;
};
