/*
 * Keeps the state of career mode: the area and league selected for each mode, the panels built
 * from the replies, the league standing and the next opponent. Replies are merged into the stored
 * lists rather than replacing them, and this is how newly opened areas and leagues are told from
 * known ones. Most lookups start from the selected mode, which indexes the area and league
 * selections, and then go to the master tables that OnWake loads. The league selection has to be
 * stored before progress is worked out, because the length of a game cycle comes from that
 * league's row. On the way back into the mode, GotoCareerScene asks for the area, callbackMessage
 * then asks for its current league, and the scene changes once the last reply is in.
 */
#include "modes/career/career_data_manager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/official_game_npc_club_id.h"
#include "model/opponent_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "model/team_hooks.h"
#include "modes/career/career_messages.h"

REGISTER_COMPONENT(CareerDataManager);

namespace {

// A constant missing from the table gives the fallback, so a caller that passes none gets 0 and no
// error.
int ConstantOr(const char* name, int otherwise = 0) {
  const auto row = GameConstantDataManager::Get(name);
  return row ? row->intValue : otherwise;
}

std::shared_ptr<const CareerLeaguesData> LeagueRow(int id) { return CareerLeaguesDataManager::Get(id); }

}  // namespace

// mId holds an area id or a league id depending on mIsArea. A league is first resolved to its
// area, since the effect group is stored on the area row. An area id of -1, an unknown row or
// group 0 all mean no effect.
bool AreaParam::HasFieldEffect() const {
  int area_id = mId;
  if (!mIsArea) {
    const auto league = CareerLeaguesDataManager::Get(mId);
    if (!league) return false;
    area_id = league->career_area_id;
  }
  if (area_id == -1) return false;
  const auto area = CareerAreasDataManager::Get(area_id);
  return area && area->field_effect_group != 0;
}

// The category is the mode selected at the moment of the call, so mSelectTypeNo must already be
// right. Passing no id clears both fields together, so a category does not outlive its league.
void CareerDataManager::AreaStatusResponse::current_league_id(std::optional<int> id) {
  currentLeagueID = id;
  CurrentLeagueCategory = id ? std::optional(Instance()->mSelectTypeNo) : std::nullopt;
}

void CareerDataManager::OnWake() {
  KeloSingletonBehaviour<CareerDataManager>::OnWake();
  node()->name = THIS_OBJECT_NAME;
  CommonObject::Attach(node());
  CareerAreasDataManager::LoadIfEmpty();
  CareerLeaguesDataManager::LoadIfEmpty();
  for (int i = 0; i < CAMPAIGN_TYPE_NUM; ++i) {
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // stays valid during the lookup. It must not be kept beyond it.
    CAMPAIGN_NO[i] = ConstantOr(std::string(CampaignSchedulesDataManager::kCareerTypeNames[i]).c_str());
  }
}

void CareerDataManager::OnDestroy() {
  // Clears the shared pointer only if it refers to this object, so destroying a second component
  // leaves the registered one reachable.
  if (s_instance.get() == this) s_instance = nullptr;
}

// Selection.

int CareerDataManager::GetAreaId() const {
  // The range check guards the array index: with no valid mode selected the answer is 0 instead of
  // a read outside mSelectAreaNo. GetLeagueId follows the same rule.
  return mSelectTypeNo > INVALID && mSelectTypeNo < MAX ? mSelectAreaNo[mSelectTypeNo] : 0;
}

int CareerDataManager::GetLeagueId() const {
  return mSelectTypeNo > INVALID && mSelectTypeNo < MAX ? mSelectLeagueNo[mSelectTypeNo] : 0;
}

std::shared_ptr<const CareerAreasData> CareerDataManager::GetSelectArea() const {
  return CareerAreasDataManager::Get(GetAreaId());
}

std::optional<std::string> CareerDataManager::GetAreaName() const {
  const auto area = GetSelectArea();
  return area ? std::optional(area->name) : std::nullopt;
}

std::optional<std::string> CareerDataManager::GetLeagueName() const {
  // Searches just the leagues of the selected area, so a league id that belongs to another area
  // yields no name even though its row exists.
  for (const auto& league : CareerLeaguesDataManager::MakeList(GetAreaId())) {
    if (league->id == GetLeagueId()) return league->name;
  }
  return std::nullopt;
}

auto CareerDataManager::GetSelectLeagueData(bool is_ignore_current_league_id) const -> std::shared_ptr<PanelData> {
  const std::optional<int>& current = mAreaStatusResponse.currentLeagueID;
  // The current league named by the reply wins over the local selection when it is 1 or more; the
  // flag forces the local selection. The result is null if the chosen league is not among the
  // merged panels.
  const int id = current && *current >= 1 && !is_ignore_current_league_id ? *current : GetLeagueId();
  return GetResponseLeagueData(id);
}

auto CareerDataManager::GetResponseLeagueData(int id) const -> std::shared_ptr<PanelData> {
  // Null stands both for a list not filled yet and for an id that is not in it; callers cannot
  // tell the two apart.
  if (!mAreaStatusResponse.leagues) return nullptr;
  for (const auto& league : *mAreaStatusResponse.leagues) {
    if (league->id == id) return league;
  }
  return nullptr;
}

// Answers for the selected mode alone. The isAdd marks it looks for are set in MergeAreas.
bool CareerDataManager::IsAddArea() const {
  const auto any_new = [](const std::optional<Panels>& list) {
    return list && std::ranges::any_of(*list, [](const auto& panel) { return panel->isAdd; });
  };
  if (mSelectTypeNo == NORMAL) return any_new(mCareerStatusResponse.mOpenNormalAreas);
  if (mSelectTypeNo == EVENT) return any_new(mCareerStatusResponse.mOpenEventAreas);
  return false;
}

void CareerDataManager::ParamLoad() {
  const auto save = SaveDataManager::Data();
  // Restores the mode and both area selections, but no league. MergeAreas writes the same two area
  // fields when it moves the selection to a new area.
  mSelectTypeNo = save->career_select_type;
  mSelectAreaNo[NORMAL] = save->career_select_normal_area;
  mSelectAreaNo[EVENT] = save->career_select_event_area;
}

// Replies.

void CareerDataManager::SetCareerStatusResonse(std::optional<int> current_normal_area_id,
                                               std::optional<int> current_event_area_id, const Areas& open_normal_areas,
                                               const Areas& open_event_areas,
                                               const std::shared_ptr<UserCareerRaidResult>& challenge_raid) {
  // Wrapping the lists in optionals selects the other overload; passing them bare would call this
  // one again. An empty list therefore counts as present, not as absent.
  SetCareerStatusResonse(current_normal_area_id, current_event_area_id, std::optional(open_normal_areas),
                         std::optional(open_event_areas), challenge_raid);
}

void CareerDataManager::SetCareerStatusResonse(std::optional<int> current_normal_area_id,
                                               std::optional<int> current_event_area_id,
                                               const std::optional<Areas>& open_normal_areas,
                                               const std::optional<Areas>& open_event_areas,
                                               const std::shared_ptr<UserCareerRaidResult>& challenge_raid) {
  // The current ids are overwritten even when the reply has none, so a missing id clears the old
  // one. The area lists further down behave differently: an absent list leaves the stored one
  // untouched.
  mCareerStatusResponse.mCurrentNormalAreaId = current_normal_area_id;
  mCareerStatusResponse.mCurrentEventAreaId = current_event_area_id;
  const auto convert = [](const Areas& areas) {
    Panels panels;
    for (const auto& area : areas) {
      if (!area) continue;
      auto panel = std::make_shared<PanelData>();
      panel->id = area->career_area_id;
      panel->evaluations = area->area_evaluations;
      // The evaluation string is kept as it came and also turned into a bit mask, so later checks
      // can work with numbers.
      panel->clear = GetClearParam(area->area_evaluations);
      panels.push_back(panel);
    }
    return panels;
  };
  if (open_normal_areas) SetOpenNormalAreaData(convert(*open_normal_areas));
  if (open_event_areas) SetOpenEventAreaData(convert(*open_event_areas));
  mCareerStatusResponse.mChallengeRaid = challenge_raid;
  // A reply without a raid clears the stored raid but keeps the last match point cost.
  if (challenge_raid) m_MatchPointCost = challenge_raid->match_point_cost;
}

void CareerDataManager::SetOpenNormalAreaData(const Panels& areas) {
  MergeAreas(mCareerStatusResponse.mOpenNormalAreas, areas, false);
}

void CareerDataManager::SetOpenEventAreaData(const Panels& areas) {
  MergeAreas(mCareerStatusResponse.mOpenEventAreas, areas, true);
}

// An area is new when the list was filled before. A normal area is new only when it has conditions, and the first of
// them that lies in another mode lies in a real one (an area unlocked within its own mode counts too).
void CareerDataManager::MergeAreas(std::optional<Panels>& list, const Panels& areas, bool is_event) {
  if (!list) list.emplace();
  // Taken before the loop so that areas added by this same call do not make the following ones
  // count as new. If the first call brings five areas, before is 0 and none is marked; if a later
  // call brings a sixth, before is 5 and the sixth can be marked.
  const size_t before = list->size();
  const auto save = SaveDataManager::Data();
  for (const auto& incoming : areas) {
    const auto listed = std::ranges::find(*list, incoming->id, &PanelData::id);
    // For an area already listed, the stored panel object stays in place and its isAdd mark is not
    // touched here.
    if (listed != list->end()) {
      (*listed)->clear = incoming->clear;
    } else {
      // The list shares the panel with the caller, so setting isAdd on incoming further down also
      // marks the listed entry.
      list->push_back(incoming);
      bool is_new = before >= 1;
      if (is_new && !is_event) {
        const auto area = CareerAreasDataManager::Get(incoming->id);
        // A normal area without a table row, or with no unlock conditions, is not reported as new
        // however late it turns up.
        is_new = area && !area->unlock_area_list.empty();
        if (is_new) {
          for (const UnlockAreaEvaluations& condition : area->unlock_area_list) {
            const auto other = CareerAreasDataManager::Get(condition.career_area_id);
            // Conditions within the area's own mode, or on areas without a row, are skipped. The
            // first one from another mode decides and ends the search: mode id 0 turns the mark
            // off, mode id 1 keeps it. If none is found, the mark stays on.
            if (other && other->career_mode_id != area->career_mode_id) {
              is_new = other->career_mode_id >= 1;
              break;
            }
          }
        }
      }
      if (is_new) {
        incoming->isAdd = true;
        // The selection jumps to the new area, in memory and in the save, so that both agree after
        // the next ParamLoad. If one call brings several new areas, the last one ends up selected.
        mSelectAreaNo[is_event ? EVENT : NORMAL] = incoming->id;
        (is_event ? save->career_select_event_area : save->career_select_normal_area) = incoming->id;
        SaveDataManager::Save();
      }
    }
    // Runs for known and new areas alike, so the saved clear state follows each reply.
    SaveDataManager::SetCareerClearInfo(incoming->id, incoming->clear > 0, false);
  }
}

bool CareerDataManager::MergeLeagues(const std::vector<std::shared_ptr<UserCareerLeague>>& leagues) {
  if (!mAreaStatusResponse.leagues) mAreaStatusResponse.leagues.emplace();
  Panels& known = *mAreaStatusResponse.leagues;
  // Worked out before the loop, which changes the list being searched. A reply that shares at
  // least one league with the list is a refresh, and its unknown leagues are additions. A reply
  // with no overlap, such as the first one, marks nothing as added.
  const bool is_refresh = !known.empty() && std::ranges::any_of(leagues, [&](const auto& league) {
    return league && GetResponseLeagueData(league->career_league_id) != nullptr;
  });
  for (const auto& league : leagues) {
    if (!league) continue;
    std::shared_ptr<PanelData> entry;
    const auto listed = std::ranges::find(known, league->career_league_id, &PanelData::id);
    if (listed != known.end()) {
      // The pointer is copied before the erase, which invalidates the iterator. The same panel
      // object is reused, so anyone holding it sees the new values. Erasing and appending also
      // moves the league to the end: a list of 1, 2 with a reply of 3, 1 becomes 2, 3, 1, and only
      // 3 is marked as added.
      entry = *listed;
      known.erase(listed);
    }
    const bool is_new = !entry;
    if (!entry) entry = std::make_shared<PanelData>();
    entry->id = league->career_league_id;
    entry->evaluations = league->league_evaluations;
    entry->league_drops = league->league_drops;
    entry->clear = GetClearParam(league->league_evaluations);
    entry->isAdd = is_new && is_refresh;
    // Without a table row the display fields keep what they had: old values on a reused panel,
    // defaults on a fresh one.
    if (const auto row = LeagueRow(entry->id)) {
      entry->name = row->name;
      entry->panel_image = row->panel_image;
      entry->background_image = row->background_image;
      entry->awards = row->league_awards;
    }
    known.push_back(entry);
  }
  return is_refresh;
}

void CareerDataManager::SetLeagueRanking(const std::vector<std::shared_ptr<LeagueRanking>>& rankings) {
  const auto user = GameStateManager::mUserData.mValue();
  // The player's own row sits at index MY_RANKING_NO, so a list that is not empty must reach that
  // index. Its club name is taken from the local user data, and since the rows are shared
  // pointers, the caller's row changes too.
  if (!rankings.empty() && rankings[MY_RANKING_NO] && user) rankings[MY_RANKING_NO]->club_name = user->club_name;
  mLeagueRanking = rankings;
}

void CareerDataManager::SetSaveCareerMatchResponse(const std::shared_ptr<UserCareerLeagueResult>& league_result,
                                                   const std::vector<std::shared_ptr<LeagueRanking>>& rankings,
                                                   const std::shared_ptr<OtherUser>& next_match_user,
                                                   const std::vector<std::shared_ptr<ResultCareerAward>>& league_awards,
                                                   const std::vector<std::shared_ptr<ResultCareerAward>>& area_awards,
                                                   const std::shared_ptr<UserCareerRaidResult>& appear_raid) {
  mUserCareerLeagueResult = league_result;
  SetLeagueRanking(rankings);
  mNextMatchUser = next_match_user;
  mResultLeagueAwards = league_awards;
  mResultAreaAwards = area_awards;
  mCareerStatusResponse.mChallengeRaid = appear_raid;
  // As with the status reply, the cost is kept when no raid appears.
  if (appear_raid) m_MatchPointCost = appear_raid->match_point_cost;
}

void CareerDataManager::SetUpdatePanelData(const std::shared_ptr<GetItem>& result_drop_items) {
  if (!result_drop_items) return;
  const std::optional<int>& current = mAreaStatusResponse.currentLeagueID;
  // Same preference as GetSelectLeagueData: the current league from the reply first, then the
  // local selection.
  const auto league = GetResponseLeagueData(current && *current > 0 ? *current : GetLeagueId());
  if (!league) return;
  std::array<bool, MAX_DROP_NUM> flags{};
  // Reads the old flags first, so drops won earlier survive the rewrite. The bounds on both loops
  // allow for a drop string or an item list shorter than MAX_DROP_NUM.
  for (size_t i = 0; i < flags.size() && i < league->league_drops.size(); ++i)
    flags[i] = league->league_drops[i] == DROP_FLG;
  for (size_t i = 0; i < flags.size() && i < mDropAwardItemList.size(); ++i) {
    const AwardItem& item = mDropAwardItemList[i];
    // Type, value and count must all match. Every slot holding an equal item is marked, not just
    // the first.
    if (item.target_type == result_drop_items->target_type && item.target_value == result_drop_items->target_value &&
        item.cnt == result_drop_items->cnt)
      flags[i] = true;
  }
  // The string is rebuilt with exactly MAX_DROP_NUM characters, so a short one is padded with '0'
  // and a longer one is cut. With three slots, a first slot already set and a match at index 2
  // give "101".
  league->league_drops.clear();
  for (const bool flag : flags) league->league_drops += flag ? '1' : '0';
}

void CareerDataManager::SetIsPlayStatus() {
  const auto area = GetSelectArea();
  if (!area) return;
  SaveDataManager::SetCareerClearInfo(area->id, false, true);
  SaveDataManager::Save();
}

void CareerDataManager::SetRaidClubStatus(int club_power, int skill1_level, int skill2_level, int skill3_level,
                                          int setplay_skill_level) {
  // The object is created once and then updated in place. GetNpcClubStatus hands out this same
  // pointer during a raid, so earlier holders see the new numbers.
  if (!m_raidClubStatus) m_raidClubStatus = std::make_shared<OfficialGameNpcClubId>();
  m_raidClubStatus->club_power = club_power;
  m_raidClubStatus->skill1_level = skill1_level;
  m_raidClubStatus->skill2_level = skill2_level;
  m_raidClubStatus->skill3_level = skill3_level;
  m_raidClubStatus->setplay_skill_level = setplay_skill_level;
}

void CareerDataManager::TakeLeagueStats(const Network::MessageGetLeagueStats& reply) {
  // Must come before UpdateStanding, which reads the friendly count and the number of official
  // games through the selected league.
  if (mSelectTypeNo > INVALID && mSelectTypeNo < MAX) mSelectLeagueNo[mSelectTypeNo] = reply.LeagueID();
  mUserCareerLeagueResult = reply.mUserCareerLeagueResult;
  SetLeagueRanking(reply.mLeagueRankings);
  mNextMatchUser = reply.mNextMatchUser;
  UpdateStanding();
}

void CareerDataManager::UpdateStanding() {
  // These are stored copies, not live values: they go stale when the result, the ranking or the
  // selected league changes, until this runs again.
  mLeagueStepNum = GetCareerLeagueOfficalGameNum();
  mLeagueStepMax = GetCareerLeagueOfficalGameNumMax();
  mRank = GetMyRanking();
  mPoint = GetMyPoint();
  mGoalDiff = GetMyGoalDiff();
  mWin = GetMyWin();
  mLose = GetMyLose();
  mDraw = GetMyDraw();
}

// Opponents.

void CareerDataManager::SetOpponentData(const std::shared_ptr<OtherUser>& user,
                                        const std::shared_ptr<TeamData>& user_team,
                                        const std::vector<std::shared_ptr<OwnedFootballerData>>& user_footballers,
                                        const std::string& transaction_key, int npc_seed) {
  // Without a user the previous opponent, seed and transaction key all stay as they were.
  if (!user) return;
  m_NpcParamCorrectionSeed = npc_seed;
  mTransactionKey = transaction_key;
  // Works on a copy so that the filled-in friend count does not reach the caller's object.
  // SetLeagueRanking, by contrast, writes into the shared row.
  OtherUser copy = *user;
  if (!copy.friend_count) {
    const auto level = ClubLevelDataManager::First([&](const ClubLevelData& row) { return row.level == user->level; });
    // Falls back to the most friends the club's level allows, or to 0 if no row has that level.
    copy.friend_count = level ? level->friend_cnt_max : 0;
  }
  const std::shared_ptr<UserData> club = checkUniform(copy.GetConvertUserData());
  // The kits are worn as the items name them once replaced.
  club->AfterSetup();
  OwnedFootballerMap footballers;
  // The footballer list decides the kind of opponent: with entries it is a user's team, and
  // without any the line-up is generated from the team's pitch slots.
  if (!user_footballers.empty()) {
    for (const auto& footballer : user_footballers) {
      if (footballer) footballers.emplace(footballer->id, footballer);
    }
    mOpponentType = OpponentType::UserTeam;
  } else {
    footballers = SetNpcFootballerData(user_team, user->user_id);
    mOpponentType = OpponentType::NpcTeam;
  }
  mOpponentData = std::make_shared<OpponentData>(club, user_team, std::move(footballers));
}

void CareerDataManager::SetOpponentDataRaid(const std::shared_ptr<TeamData>& user_team, int raid_id,
                                            const std::string& transaction_key, int npc_seed) {
  const auto raid = CareerRaidsDataManager::Get(raid_id);
  if (!raid) return;
  auto user = std::make_shared<OtherUser>();
  // The raid id doubles as the user id, so code that reads the opponent's user id during a raid
  // gets the raid's id.
  user->user_id = raid_id;
  user->emblem_item_id = raid->emblem_item_id;
  user->club_name = raid->club_name;
  user->short_club_name = raid->short_club_name;
  user->nationality_id = raid->nationality_id;
  user->hometown_id = raid->hometown_id;
  user->nickname_id = raid->nickname_id;
  // The level comes from the stored challenge raid, not from the table row, so the raid reply has
  // to be in place first. Without one the level is 0.
  user->level = GetCareerRaidLevel();
  if (raid->field_uniform) user->field_uniform_items = std::make_shared<FieldUniformItems>();
  // Copies just the UniformItems part shared by the two types. A kit missing from the raid row is
  // left unset here.
  if (raid->field_uniform) static_cast<UniformItems&>(*user->field_uniform_items) = *raid->field_uniform->ToItemSet();
  if (raid->keeper_uniform) user->keeper_uniform_items = std::make_shared<KeeperUniformItems>();
  if (raid->keeper_uniform)
    static_cast<UniformItems&>(*user->keeper_uniform_items) = *raid->keeper_uniform->ToItemSet();
  user->friend_count = 0;
  mEmblemNo = raid->emblem_item_id;
  // The empty footballer list sends SetOpponentData down its generated line-up path.
  SetOpponentData(user, user_team, {}, transaction_key, npc_seed);
}

OwnedFootballerMap CareerDataManager::SetNpcFootballerData(const std::shared_ptr<TeamData>& user_team, int user_id) {
  OwnedFootballerMap footballers;
  if (!user_team) return footballers;
  for (const int64_t id : user_team->PlayersOnThePitch()) {
    // An empty or repeated slot is left out.
    if (id <= 0 || footballers.contains(id)) continue;
    // The slot's number serves both as the owned footballer's id and as the footballer id, since a
    // generated player has no separate owned record. Slots holding 12, 0, 12, 7 give two players,
    // 12 and 7.
    footballers.emplace(id, getOwndFootballerData(id, user_id, OwnedFootballerType::Npc, static_cast<int>(id)));
  }
  return footballers;
}

std::shared_ptr<OwnedFootballerData> CareerDataManager::getOwndFootballerData(int64_t id, int user_id,
                                                                              OwnedFootballerType type,
                                                                              int footballer_id) {
  auto footballer = std::make_shared<OwnedFootballerData>(id, user_id, type, footballer_id);
  footballer->SetupOtherTeam(OwnedFootballerData::LEVEL_1);
  // Skills are taken from the master data; without it they stay as the setup left them.
  if (const auto& master = footballer->commonData) {
    footballer->skill_id1 = master->skill_id1;
    footballer->skill_id2 = master->skill_id2;
    footballer->skill_id3 = master->skill_id3;
    footballer->setplay_skill_id = master->setplay_skill_id;
    footballer->passive_skill_id = master->passive_skill_id;
  }
  return footballer;
}

std::shared_ptr<UserData> CareerDataManager::checkUniform(const std::shared_ptr<UserData>& user_data) {
  if (!user_data) return user_data;
  // Replaces an item that has no row, or whose row is not in the AVATAR category, and leaves valid
  // items alone. If the constant is missing too, the result is the bare offset.
  const auto fix = [](int& item, const char* constant, int offset) {
    const auto row = ItemDataManager::Get(item);
    if (!row || row->category != ItemCategoryId::AVATAR) item = ConstantOr(constant) + offset;
  };
  for (const bool keeper : {false, true}) {
    auto& items = keeper ? user_data->keeper_uniform_items : user_data->field_uniform_items;
    // Works on the user data passed in. A missing kit starts as an empty set and then goes through
    // the same repair, item by item.
    if (!items) items = std::make_shared<UniformItemSet>();
    fix(items->shirt_item_id, keeper ? "INIT_KEEPER_SHIRT_ITEM_ID" : "INIT_FIELD_SHIRT_ITEM_ID", INIT_UNIFORM_OFFSET);
    fix(items->pants_item_id, keeper ? "INIT_KEEPER_PANTS_ITEM_ID" : "INIT_FIELD_PANTS_ITEM_ID", INIT_UNIFORM_OFFSET);
    fix(items->socks_item_id, keeper ? "INIT_KEEPER_SOCKS_ITEM_ID" : "INIT_FIELD_SOCKS_ITEM_ID", INIT_UNIFORM_OFFSET);
    // Shoes and gloves take the constant as it stands; shirt, pants and socks are shifted by
    // INIT_UNIFORM_OFFSET.
    fix(items->shoes_item_id, keeper ? "INIT_KEEPER_SHOES_ITEM_ID" : "INIT_FIELD_SHOES_ITEM_ID", 0);
    fix(items->gloves_item_id, keeper ? "INIT_KEEPER_GLOVES_ITEM_ID" : "INIT_FIELD_GLOVES_ITEM_ID", 0);
  }
  return user_data;
}

std::shared_ptr<OfficialGameNpcClubId> CareerDataManager::GetNpcClubStatus() const {
  // A raid status set through SetRaidClubStatus takes precedence over the league table. Until it
  // is set, a raid falls through to the lookup below.
  if (IsLeagueRaid() && m_raidClubStatus) return m_raidClubStatus;
  const int opponent = mOpponentData && mOpponentData->user ? mOpponentData->user->user_id : 0;
  if (const auto league = LeagueRow(GetLeagueId()); league && opponent != 0) {
    for (const OfficialGameNpcClubId& club : league->official_game_npc_club_id_data) {
      // Returns a copy, so changes made by the caller do not reach the table row. The raid status
      // above is shared instead.
      if (club.npc_club_id == opponent) return std::make_shared<OfficialGameNpcClubId>(club);
    }
  }
  // For an opponent the league does not list, the result is still not null: power -1 and level 1
  // mark it as having no entry.
  return std::make_shared<OfficialGameNpcClubId>(
      OfficialGameNpcClubId{.npc_club_id = opponent, .club_power = -1, .club_level = 1});
}

// League progress: a cycle is one official game and then the league's friendlies.

int CareerDataManager::getFrientdGameNum() const {
  const auto league = LeagueRow(GetLeagueId());
  return league ? league->friendly_game_num : 0;
}

bool CareerDataManager::IsCareerLeagueOfficalGame() const {
  if (!mUserCareerLeagueResult) return false;
  // The count of games played starts each cycle with the official one. With two friendlies a cycle
  // has 3 games, so counts 0, 3 and 6 mean an official game is next. Adding 1 also keeps the
  // divisor above zero when a league has no friendlies or no row.
  return mUserCareerLeagueResult->play_now_league % (getFrientdGameNum() + 1) == 0;
}

bool CareerDataManager::IsPrevCareerLeagueOfficalGame() const {
  if (!mUserCareerLeagueResult) return true;
  // Same test for the game just played. With two friendlies, counts 1, 4 and 7 follow an official
  // game. No result at all counts as official here, unlike in IsCareerLeagueOfficalGame.
  return (mUserCareerLeagueResult->play_now_league - 1) % (getFrientdGameNum() + 1) == 0;
}

int CareerDataManager::GetCareerLeagueOfficalGameNum() const {
  if (!mUserCareerLeagueResult) return 1;
  // Numbers the cycles from 1 by whole division: with two friendlies, counts 0 to 2 belong to
  // official game 1, and count 3 opens game 2.
  return mUserCareerLeagueResult->play_now_league / (getFrientdGameNum() + 1) + 1;
}

int CareerDataManager::GetCareerLeagueOfficalGameNumMax() const {
  const auto league = LeagueRow(GetLeagueId());
  return league ? league->OfficialMatches() : 1;
}

std::shared_ptr<LeagueRanking> CareerDataManager::GetMyRankingData() const {
  return mLeagueRanking.empty() ? nullptr : mLeagueRanking[MY_RANKING_NO];
}

namespace {

template <class Own, class Row>
int MyNumber(const std::shared_ptr<UserCareerLeagueResult>& result, const std::shared_ptr<LeagueRanking>& row, Own own,
             Row table) {
  // An existing result settles the answer, even when the field asked for is empty: it then gives 0
  // and the ranking row is not consulted. The row is used when there is no result, and 0 when
  // there is neither.
  if (result) return (result.get()->*own).value_or(0);
  return row ? row.get()->*table : 0;
}

}  // namespace

int CareerDataManager::GetMyRanking() const {
  return MyNumber(mUserCareerLeagueResult, GetMyRankingData(), &UserCareerLeagueResult::ranking,
                  &LeagueRanking::ranking);
}
int CareerDataManager::GetMyPoint() const {
  return MyNumber(mUserCareerLeagueResult, GetMyRankingData(), &UserCareerLeagueResult::point, &LeagueRanking::point);
}
int CareerDataManager::GetMyGoalDiff() const {
  return MyNumber(mUserCareerLeagueResult, GetMyRankingData(), &UserCareerLeagueResult::goal_diff,
                  &LeagueRanking::goal_diff);
}
int CareerDataManager::GetMyWin() const {
  return MyNumber(mUserCareerLeagueResult, GetMyRankingData(), &UserCareerLeagueResult::win, &LeagueRanking::win);
}
int CareerDataManager::GetMyLose() const {
  return MyNumber(mUserCareerLeagueResult, GetMyRankingData(), &UserCareerLeagueResult::lose, &LeagueRanking::lose);
}
int CareerDataManager::GetMyDraw() const {
  return MyNumber(mUserCareerLeagueResult, GetMyRankingData(), &UserCareerLeagueResult::draw, &LeagueRanking::draw);
}

// Periods and raids.

bool CareerDataManager::GetLeagueLimitTime(platform::TimeSpan& remaining_time, int area_id) const {
  // Reset first, so the early exits leave a zero span instead of the caller's old value.
  remaining_time = {};
  // An area id below 1 stands for the selected area.
  const auto area = CareerAreasDataManager::Get(area_id < 1 ? GetAreaId() : area_id);
  // Normal areas and areas without an end date have no limit, and this is reported as false.
  if (!area || area->end_at.empty() || !area->IsEventArea()) return false;
  return GameStateManager::IsWithinTheTime(area->time_zone_type, area->start_at, area->end_at, remaining_time);
}

bool CareerDataManager::GetRaidLimitTime(platform::TimeSpan& remaining_time) const {
  remaining_time = {};
  const auto raid = CareerRaidsDataManager::Get(GetLeagueRaidId());
  if (!raid || raid->end_at.empty()) return false;
  return GameStateManager::IsWithinTheTime(raid->time_zone_type, raid->start_at, raid->end_at, remaining_time);
}

int CareerDataManager::GetLeagueRaidId() const {
  const auto& raid = mCareerStatusResponse.mChallengeRaid;
  // Falls back to id 1, while the other raid getters fall back to 0 or an empty string. With no
  // raid stored, GetRaidLimitTime therefore looks up the row of raid 1.
  return raid ? raid->career_raid_id : 1;
}

int CareerDataManager::GetCareerRaidLevel() const {
  const auto& raid = mCareerStatusResponse.mChallengeRaid;
  return raid ? raid->raid_level : 0;
}

std::string CareerDataManager::GetCareerRaidEndAt() const {
  const auto& raid = mCareerStatusResponse.mChallengeRaid;
  return raid ? raid->raid_stay_time : std::string();
}

bool CareerDataManager::IsRaidDropItem(int no) const {
  const auto& raid = mCareerStatusResponse.mChallengeRaid;
  return raid && IsNoFlag(raid->raid_drops, no);
}

// Flag strings: evaluations are read from the right, flags from the left.

int CareerDataManager::GetClearParam(const std::optional<std::string>& evaluations) {
  if (!evaluations) return 0;
  int clear = 0;
  const size_t length = evaluations->size();
  // The last character becomes bit 0. In a four-character string with the first and last
  // characters set, k = 0 gives 1 and k = 3 gives 8, so the mask is 9. The cap of 32 keeps the
  // shift within an int; characters further left are ignored.
  for (size_t k = 0; k < length && k < 32; ++k) {
    if ((*evaluations)[length - 1 - k] == CLEAR_CHAR_FLG) clear |= 1 << k;
  }
  return clear;
}

bool CareerDataManager::IsNoFlag(const std::optional<std::string>& value, int no) {
  // Counts from the left, the opposite of GetClearParam: number 0 is the first character. A
  // missing string or a number out of range reads as not set.
  return value && no >= 0 && static_cast<size_t>(no) < value->size() && (*value)[no] == CLEAR_CHAR_FLG;
}

// Back into the career.

void CareerDataManager::GotoCareerScene() {
  const auto& status = mCareerStatusResponse;
  if (status.mCurrentNormalAreaId || status.mCurrentEventAreaId || GetAreaId() != 0) {
    int area = GetAreaId();
    if (status.mCurrentNormalAreaId && mSelectTypeNo == NORMAL) {
      // The area from the reply overrides the local selection only for the mode now selected, and
      // the selection is updated along with it.
      area = mSelectAreaNo[NORMAL] = *status.mCurrentNormalAreaId;
    } else if (status.mCurrentEventAreaId && mSelectTypeNo == EVENT) {
      area = mSelectAreaNo[EVENT] = *status.mCurrentEventAreaId;
    }
    // Still needed after the outer check: in EVENT mode with nothing selected, a current normal
    // area alone passes that check yet leaves area at 0. In that case no request is sent and the
    // scene changes directly.
    if (area != 0) {
      Network::Send<Network::MessageGetAreaStats>(Bind(&CareerDataManager::callbackMessage), area);
      return;
    }
  }
  SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
}

bool CareerDataManager::callbackMessage(Network::Message& message) {
  // Serves both requests and tells them apart by message type. A failed reply is left unhandled,
  // with no state or scene changed here.
  if (!message.mIsSuccess) return false;
  if (const auto area = message.As<Network::MessageGetAreaStats>()) {
    MergeLeagues(area->mLeagues);
    if (area->mCurrentLeagueId && *area->mCurrentLeagueId != 0) {
      mAreaStatusResponse.current_league_id(area->mCurrentLeagueId);
      // Stored before the league request, so that GetLeagueId already agrees with the league whose
      // reply will arrive. The scene change is left to that second reply.
      if (mSelectTypeNo > INVALID && mSelectTypeNo < MAX) mSelectLeagueNo[mSelectTypeNo] = *area->mCurrentLeagueId;
      Network::Send<Network::MessageGetLeagueStats>(Bind(&CareerDataManager::callbackMessage), *area->mCurrentLeagueId);
      return true;
    }
    SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
    return true;
  }
  if (const auto league = message.As<Network::MessageGetLeagueStats>()) {
    mUserCareerLeagueResult = league->mUserCareerLeagueResult;
    SetLeagueRanking(league->mLeagueRankings);
    mNextMatchUser = league->mNextMatchUser;
    const std::optional<int>& current = mAreaStatusResponse.currentLeagueID;
    // Needs the panels merged from the area reply. If the league is not among them, mSelectLeague
    // keeps its old value and the scene still changes.
    if (const auto entry = GetResponseLeagueData(current.value_or(GetLeagueId()))) {
      mSelectLeague = AreaParam{.mId = entry->id,
                                .mName = entry->name,
                                .mClear = entry->clear,
                                .mPanelImage = entry->panel_image.value_or(""),
                                .mAssetbundleNo = entry->panel_image_assetbundle_no,
                                .mAwardItems = entry->awards,
                                .mPanelType = AreaParam::PanelType::LEAGUE};
    }
    mIsLeagueClear = true;
    // Whether there is a next opponent picks the scene: with one it is CAREER_BLANK, without one
    // the ranking.
    SceneChanger::Instance()->SceneChange(mNextMatchUser ? SceneName::CAREER_BLANK : SceneName::LEAGUE_RANKING, true);
    return true;
  }
  return false;
}

HOOK(GameHooks::OnGotoTitle) {
  // Destroying the node drops the career state along with the component, so none of it carries
  // over to the next session. The check makes a return to the title without a career harmless.
  if (CareerDataManager::IsInstance()) CareerDataManager::Instance()->node()->Destroy();
}

ANSWER(NpcFootballersOf, OwnedFootballerMap, const std::shared_ptr<TeamData>& team, int user_id) {
  return CareerDataManager::SetNpcFootballerData(team, user_id);
}

ANSWER(TeamHooks::CareerFieldEffectGroup, int) {
  // Loaded here as well, so the lookup does not depend on OnWake having run before it. A missing
  // area gives 0, the value HasFieldEffect reads as no effect.
  CareerAreasDataManager::LoadIfEmpty();
  const auto area = CareerAreasDataManager::Get(CareerDataManager::Instance()->GetAreaId());
  return area ? area->field_effect_group : 0;
}

ANSWER(TeamHooks::CareerNpcClubStatus, std::shared_ptr<OfficialGameNpcClubId>) {
  return CareerDataManager::Instance()->GetNpcClubStatus();
}
