// What the match screen shows: the title, both clubs in the header, the deadline, and the information before a match.
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "match/scene/career_queries.h"
#include "match/scene/match_scene.h"
#include "match/scene/scene_texts.h"
#include "match/session/match_scene_data.h"
#include "model/opponent_data.h"
#include "model/team.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/career/career_data_manager.h"
#include "platform/render/texture.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/background_sprite_changer.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/controls/remaining_time.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using namespace match_screen;

using Type = MatchScene::Type;
using GameMode = GameStateManager::GameMode;

// The arena's matches have their own backdrop.
BackgroundSpriteType TheBackground() {
  // SetBackground and PicturesItWillShow both take their answer from here, so the picture
  // announced beforehand is the one set later. A new backdrop belongs in this function, not in
  // either caller.
  return GameStateManager::mGameMode == GameMode::Arena ? BackgroundSpriteType::ARENA_BG03
                                                        : BackgroundSpriteType::BG001;
}

// This is a range test on the enumerators, so the four arena kinds must stay side by side in Type,
// with ARENA_LEAGUE first and ARENA_PRACTICE last. A kind placed between them counts as arena
// everywhere IsArena is asked.
bool IsArena(Type type) { return type >= Type::ARENA_LEAGUE && type <= Type::ARENA_PRACTICE; }

// The parts of the header that each kind shows.
const std::vector<int>& CommonParts(Type type) {
  using C = MatchScene::CommonObj;
  // Rows are found by the value of Type and the numbers in them are CommonObj values, so both
  // enumerations fix this table's meaning. For CAREER_RAID, {4, 5, 8, 9, 12} stands for both
  // emblems, both names and the time. Order within a row has no effect, because settingMenu just
  // shows each part listed.
  static const std::vector<int> kTable[] = {
      {4, 5, 8, 9, 10, 11},                  // CAREER_OFFICIAL
      {4, 5, 8, 9, 12},                      // CAREER_RAID
      {4, 5, 8, 9},                          // CAREER_FRIEND
      {4, 5, 8, 9},                          // FRIENDLY_MATCH
      {4, 5, 8, 9},                          // FREE
      {4, 5, 8, 9, 10, 11, 12},              // CUP
      {4, 5, 8, 9, 10, 11, 12},              // CUP_WORLD
      {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},  // GUILD
      {4, 5, 8, 9, 10, 11},                  // ARENA_LEAGUE
      {4, 5, 8, 9, 12, 10, 11},              // ARENA_RANKING
      {4, 5, 8, 9},                          // ARENA_PROMOTION
      {4, 5, 8, 9},                          // ARENA_PRACTICE
  };
  // This stops the build when a header part is added or removed without a look at the table. It
  // checks the number of parts alone: reordering CommonObj, or adding a Type, still needs the rows
  // changed by hand.
  static_assert(static_cast<int>(C::NUM) == 13);
  // The type must be a real kind: NUM has no row and would read past the end of the table.
  return kTable[static_cast<int>(type)];
}

// A club without a place yet shows the dash alone: an ordinal ending after it would read "-th".
std::string RankText(int rank) {
  // Rank 0 stands for having no place yet, and any other value goes through the ordinal text.
  if (rank != 0) return GameCommonManager::GetRankString(rank);
  return Text("MSG_COMMON_T_GAMEPOINT4");
}

// The end of a day of the union cup; empty for a day that it does not have.
std::string DayEndAt(const GuildCupSchedulesData& schedule, int day) {
  // Pointers to the schedule's own strings avoid copying all seven just to return one.
  const std::string* const ends[] = {&schedule.day_1_end_at, &schedule.day_2_end_at, &schedule.day_3_end_at,
                                     &schedule.day_4_end_at, &schedule.day_5_end_at, &schedule.day_6_end_at,
                                     &schedule.day_7_end_at};
  // Days count from 1 and the array from 0, so day 1 reads ends[0] and day 7 reads ends[6]. Day 0
  // or day 8 gives an empty string instead of an index outside the array.
  return day >= 1 && day <= 7 ? *ends[day - 1] : std::string();
}

}  // namespace

std::optional<std::string> MatchScene::SettingTitleText(Type type, MenuType menu_type) {
  // Each case reads the live state of its own mode's manager, so that manager must already hold
  // the match being named. An empty string and nullopt are different results here, but settingMenu
  // hides the line for both.
  switch (type) {
    case Type::CAREER_OFFICIAL: {
      const auto career = CareerDataManager::Instance();
      return Format("MSG_MATCH_BEFORE_T_MATCHCLASS_01", career_queries::AreaName(), career_queries::LeagueName(),
                    std::to_string(career->mLeagueStepNum), std::to_string(career->mLeagueStepMax));
    }
    case Type::CAREER_RAID:
      return Text("MSG_MATCH_BEFORE_T_MATCHCLASS_02");
    case Type::CAREER_FRIEND:
    case Type::FRIENDLY_MATCH:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_02");
    case Type::FREE:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_05");
    case Type::CUP:
    case Type::CUP_WORLD: {
      const auto& cup = GameStateManager::mCurrentCupData;
      // Without a result for this cup yet, both counts are 0 and the line reads 0 of 0, because
      // the clamp below takes back the game that is added before a match.
      const int max = cup->mCurrentResult ? cup->mCurrentResult->GetMatchMax() : 0;
      int game = cup->mCurrentResult ? cup->mCurrentResult->GetCurrentGames() : 0;
      // Before the kick-off the match about to be played is not in the count yet, so it is added.
      // With 2 games played out of 5 the screen says 3 before the match; afterwards it shows the
      // count as it stands.
      if (menu_type == MenuType::Before) ++game;
      // Keeps the number within the cup's length: with 5 of 5 already counted, the step above
      // would otherwise give 6 of 5.
      game = std::min(game, max);
      // The challenge cup's text takes no phase name, so it has one argument fewer than the text
      // for the other cups.
      if (cup->mSelectCupType == CUP_TYPE::CHALLENGE_CUP)
        return Format("MSG_CUPTOP_T_01_CHALLENGECUP", cup->GetCupName(), std::to_string(game), std::to_string(max));
      return Format("MSG_MATCH_BEFORE_T_MATCHCLASS_03", cup->GetCupName(), cup->GetCupPhaseName(), std::to_string(game),
                    std::to_string(max));
    }
    case Type::GUILD: {
      const auto union_cup = UnionCupDataManager::GetInstance();
      // The match count is shown as the manager holds it, with no step added before the match as
      // the cups have. A missing schedule leaves just the cup's name blank.
      return Format("MSG_MATCH_BEFORE_T_MATCHCLASS_04_WITH_CUP",
                    union_cup->mSchedule ? union_cup->mSchedule->name : std::string(),
                    std::to_string(union_cup->mGuildCupDay), std::to_string(union_cup->mMatchCount),
                    std::to_string(GameConstantDataManager::Get("GUILD_CUP_DAY_MAX_GAME")->intValue));
    }
    case Type::ARENA_RANKING:
      return Arena::ArenaDataManager::Instance()->GetCachedRankingScheduleName();
    case Type::ARENA_PROMOTION:
      return std::string();
    default:
      return std::nullopt;
  }
}

std::string MatchScene::GetHometownName(int hometown_id) {
  // An id that the table does not know still gives the full sentence, with an empty name in it.
  const auto hometown = HometownDataManager::Get(hometown_id);
  return Format("MSG_CLUBINFO_T_HOMENAME", hometown ? hometown->name : std::string());
}

std::string MatchScene::KindDescription() const {
  switch (m_type) {
    case Type::CAREER_OFFICIAL:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_01");
    case Type::CAREER_RAID:
      return Text("MSG_MATCH_BEFORE_T_MATCHCLASS_02");
    case Type::CAREER_FRIEND:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_01_EX");
    case Type::FRIENDLY_MATCH:
      return Text("MSG_MATCH_BEFORE_T_MATCHCLASS_05");
    case Type::FREE:
      return Text("MSG_MATCH_BEFORE_T_MATCHCLASS_06");
    case Type::CUP:
    case Type::CUP_WORLD:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_06");
    case Type::GUILD:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_07");
    // The arena kinds leave this switch without a text and are told apart by the second one.
    default:
      break;
  }
  using ArenaType = GameStateManager::ArenaMatchType;
  // The arena text follows mArenaMatchType and not m_type, so the two must agree, or the title
  // would describe another arena match than the header does.
  switch (GameStateManager::mArenaMatchType) {
    case ArenaType::League:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_08");
    case ArenaType::Promotion:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_09");
    case ArenaType::Ranking:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_10");
    case ArenaType::Practice:
      return Text("MSG_MATCH_BEFORE_T_EXPLAIN_11");
    default:
      return std::string();
  }
}

void MatchScene::ShowPanel(const Ref<Node>& panel, const std::vector<Ref<Node>>& extras, bool show) {
  // The panel and its extras are switched together, so parts that sit outside the panel's own node
  // cannot stay behind when it changes.
  SetShown(panel, show);
  for (const auto& extra : extras) SetShown(extra, show);
}

void MatchScene::SetBackground() {
  if (eBackground) BackgroundSpriteChanger::SetBackgroundSprite(TheBackground(), eBackground);
}

// What init and the enabling set of pictures: the backdrop, both clubs' emblems and flags, and in the union cup their
// unions' emblems, from the records that init will take them from.
std::vector<std::shared_ptr<platform::Texture>> MatchScene::PicturesItWillShow() {
  std::vector<std::shared_ptr<platform::Texture>> pictures;
  if (eBackground)
    pictures.push_back(eBackground->WillShow(BackgroundSpriteChanger::BackgroundPicture(TheBackground())));
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  // Both clubs are copied on purpose: Set below writes the records into them, and through a
  // reference it would change the shared match data while the pictures are merely being listed.
  MatchSceneData::MatchUserData own = *data.m_PlayerMatchData->m_UserData;
  MatchSceneData::MatchUserData theirs = *data.m_OpponentMatchData->m_UserData;
  const GameMode mode = GameStateManager::mGameMode;
  const std::shared_ptr<UserData> opponent = TheOpponent();
  // In these modes the user records replace what the match data holds. In any other mode the
  // copies keep the match data's ids.
  if (mode == GameMode::Career || mode == GameMode::FriendlyMatch || mode == GameMode::Cup || mode == GameMode::Guild ||
      mode == GameMode::Arena) {
    own.Set(GameStateManager::mUserData.mValue());
    // With no opponent record, the opponent's emblem and flag come from the match data as it
    // stands.
    if (opponent) theirs.Set(opponent);
  }
  const auto add = [&pictures](const auto& row) {
    // The shared loader holds one bundle at a time, as the images set.
    AssetBundleLoader::UnLoadCurrentAssetBundle();
    // An id without a row in its table adds no picture.
    if (row) pictures.push_back(row->LoadIcon());
  };
  // The list holds pointers to the two local copies, so the ids read are the ones Set has just
  // written.
  for (const MatchSceneData::MatchUserData* club : {&own, &theirs}) {
    add(ItemDataManager::Get(club->m_EmblemId));
    add(NationalityDataManager::Get(club->m_NationalityId));
  }
  if (mode == GameMode::Guild) {
    // A guild_id of 0 means the club is in no union, and the opponent's record may be null. Both
    // are passed over, in line with setGuildCommon, which shows no union emblem for them.
    for (const std::shared_ptr<UserData>& user : {GameStateManager::mUserData.mValue(), opponent}) {
      if (user && user->guild_id != 0) add(GuildItemsDataManager::Get(user->guild_emblem_guild_item_id));
    }
  }
  return pictures;
}

void MatchScene::settingMenu() {
  // The order of the steps matters, since later ones override earlier ones: the clubs' texts come
  // first, then the parts this kind shows, then the deadline, then the union cup's details, and
  // last the panel for before or after the match.
  SetText(eTitleBar.e_TitleText,
          m_menuType == MenuType::Result ? Text("MSG_MATCH_RESULT_D_LAYOUT_01") : KindDescription());
  const std::optional<std::string> line = SettingTitleText(m_type, m_menuType);
  SetText(eTitleBar.e_Text, line.value_or(std::string()));
  // The title's node is hidden both when the kind has no line and when the line is empty, as for
  // ARENA_PROMOTION or an arena ranking whose cached name is empty.
  SetShown(eTitleBar.e_matchTitle, line && !line->empty());

  ShowPanel(eCommons, eCommonsObj, true);
  setupCommons(true);
  setupCommons(false);

  if (eCommonData.m_Grade) {
    const auto& cup = GameStateManager::mCurrentCupData;
    if (m_type != Type::CUP_WORLD) {
      // The grade belongs to the CUP_WORLD kind alone, so it is switched off for the rest in case
      // the node is still visible.
      SetShown(eCommonData.m_Grade, false);
    } else if (static_cast<int>(cup->mCurrentGrade) > 0) {
      // Grades count from 1 and the pictures from 0, so grade 1 loads Grade00 and grade 3 loads
      // Grade02. Grade 0 has no picture, which is why the condition above asks for more than 0.
      eCommonData.m_Grade->texture = platform::Texture::Load("Scene/Match/Sprite/Grade0" +
                                                             std::to_string(static_cast<int>(cup->mCurrentGrade) - 1));
      SetShown(eCommonData.m_Grade, true);
    }
  }

  // Everything is hidden before this kind's parts are shown, because the table lists what to show
  // and not what to hide. Without this step, parts from an earlier kind would stay on the screen.
  for (const auto& part : eCommonObject) SetShown(part, false);
  for (const int part : CommonParts(m_type)) {
    // The list comes from the scene's data and may be shorter than CommonObj, so each index is
    // checked before use.
    if (part < static_cast<int>(eCommonObject.size())) SetShown(eCommonObject[part], true);
  }

  // This must run before m_isRemainingTimeExist is read below. That flag has the last word on the
  // time part, whatever the table says: CAREER_OFFICIAL has no 12 in its row, yet its time appears
  // when the league has a limit.
  SetUpRemainingTime();
  if (static_cast<int>(CommonObj::TIME) < static_cast<int>(eCommonObject.size()))
    SetShown(eCommonObject[static_cast<int>(CommonObj::TIME)], m_isRemainingTimeExist);
  SetShown(eCommonData.m_Time, m_isRemainingTimeExist);
  SetShown(eCommonData.m_TimeText, m_isRemainingTimeExist);

  // Has to follow both setupCommons and the loop over the parts. It replaces the title and points
  // that setupCommons wrote, and it hides the score part of a club without a union, which the loop
  // would show again.
  if (m_type == Type::GUILD) setGuildCommons();

  if (m_menuType == MenuType::Result) {
    ShowPanel(eResult, eResultObj, true);
    // settingMatchText, which normally decides on these two parts, does not run after a match, so
    // they are hidden here.
    if (MATCH_OBJ_LV_BONUS < static_cast<int>(eMatchObject.size())) SetShown(eMatchObject[MATCH_OBJ_LV_BONUS], false);
    if (MATCH_OBJ_CHANGE_OPPONENT < static_cast<int>(eMatchObject.size()))
      SetShown(eMatchObject[MATCH_OBJ_CHANGE_OPPONENT], false);
    // The table has just shown the scores for ARENA_LEAGUE and ARENA_RANKING. After a match they
    // are taken away again, so this must come after the loop above.
    if (IsArena(m_type)) {
      for (const CommonObj part : {CommonObj::SCORE_PLAYER, CommonObj::SCORE_OPPONENT})
        if (static_cast<int>(part) < static_cast<int>(eCommonObject.size()))
          SetShown(eCommonObject[static_cast<int>(part)], false);
    }
  } else {
    ShowPanel(eMatch, eMatchObj, true);
    settingMatchText();
  }
}

void MatchScene::RefreshStandings() {
  // The flag goes first: while it is false, setupCommons blanks a league match's standing on the
  // result screen. SetUpMatchData must also come before the cards, as they read the match data.
  m_standingSaved = true;
  SetUpMatchData();
  setupCommons(true);
  setupCommons(false);
  // setupCommons has just written the union cup's title and points over the union's own, so they
  // are put back.
  if (m_type == Type::GUILD) setGuildCommons();
}

void MatchScene::setGuildCommons() {
  const auto union_cup = UnionCupDataManager::GetInstance();
  setGuildCommon(GameStateManager::mUserData.mValue(), true, union_cup->mWeekMaxPoint);
  // Without an opponent from the union cup, the opponent's card keeps what setupCommons gave it.
  if (union_cup->mOpponent && union_cup->mOpponent->other_user)
    setGuildCommon(union_cup->mOpponent->other_user->GetConvertUserData(), false, union_cup->mOpponentWeekMaxPoint);
}

void MatchScene::setupCommons(bool is_player) {
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  const MatchSceneData::MatchData& side = is_player ? *data.m_PlayerMatchData : *data.m_OpponentMatchData;
  const MatchSceneData::MatchUserData& club = *side.m_UserData;
  const MatchSceneData::MatchResult& standing = *side.m_Result;
  const PlayerObject& view = is_player ? eCommonData.m_Player : eCommonData.m_Opponent;

  GameCommonManager::SetEmblemItemImage(view.m_Emblem, club.m_EmblemId, true);
  GameCommonManager::SetNationalityImage(view.m_Flag, club.m_NationalityId, true);

  // These kinds have no table to stand in, so the place and the score are hidden. The same flag
  // ends the function early further down, before any standing is written for a kind outside the
  // arena.
  const bool no_ranking = m_type == Type::CAREER_RAID || m_type == Type::CAREER_FRIEND ||
                          m_type == Type::FRIENDLY_MATCH || m_type == Type::FREE || m_type == Type::ARENA_PROMOTION;
  if (no_ranking) {
    SetShown(view.m_Ranking, false);
    SetShown(view.m_GuildRanking, false);
    SetShown(view.m_Score, false);
  } else {
    // The union's ranking and the club's own are alternatives: the union cup shows the first and
    // the other ranked kinds the second.
    SetShown(view.m_GuildRanking, m_type == Type::GUILD);
    SetShown(view.m_Ranking, m_type != Type::GUILD);
    SetShown(view.m_Score, true);
  }
  // Only a union cup titles its points; an empty title would still take its gap in the row.
  SetShown(view.m_PlayerTitle, m_type == Type::GUILD);

  SetText(view.m_Name,
          Format(is_player ? "MSG_MATCH_BEFORE_T_TEAMNAME_01" : "MSG_MATCH_BEFORE_T_TEAMNAME_02", club.m_TeamName));
  if (view.m_NickNamePanel) view.m_NickNamePanel->Init(NickNameDataManager::Get(club.m_NickNameId));
  // One rank text serves both fields: the union cup writes it to m_GuildRanking, the other ranked
  // kinds to m_Ranking.
  const std::string rank = RankText(standing.m_Rank);
  const std::string record = Format("MSG_COMMON_T_RESULT02", std::to_string(standing.m_Win),
                                    std::to_string(standing.m_Draw), std::to_string(standing.m_Lose));

  // Every path through this block returns, so the lines after it deal with the arena alone.
  if (!IsArena(m_type)) {
    if (m_type == Type::GUILD) {
      SetText(view.m_PlayerTitle,
              Text(is_player ? "MSG_MATCH_BEFORE_T_UNION_SCORE_01" : "MSG_MATCH_BEFORE_T_UNION_SCORE_04"));
      // For a club in a union this title and these points are provisional, since setGuildCommon
      // replaces them with the week's best. They remain for a club without one.
      SetText(view.m_Point,
              Format(is_player ? "MSG_MATCH_BEFORE_T_UNION_SCORE_02" : "MSG_MATCH_BEFORE_T_UNION_SCORE_03",
                     standing.m_Point));
      SetText(view.m_GuildRanking, rank);
      // The union cup keeps no wins, draws and losses: its score is the week's best beside its title, and no line
      // left from an earlier cup or league match in this scene may read there.
      SetText(view.m_Score, std::string());
    }
    if (no_ranking) return;
    // A league match's result is counted into the table only when Next saves it: until then the table is the one
    // from before the kick-off, so it is left blank rather than shown stale beside the final score.
    if (m_type == Type::CAREER_OFFICIAL && m_menuType == MenuType::Result && !m_standingSaved) {
      SetText(view.m_Point, std::string());
      SetText(view.m_Ranking, std::string());
      SetText(view.m_Score, std::string());
      return;
    }
    // A union cup match gets this far too but takes none of these texts, as its own were written
    // above.
    if (m_type == Type::CAREER_OFFICIAL || m_type == Type::CUP || m_type == Type::CUP_WORLD) {
      SetText(view.m_Point, Format("MSG_COMMON_T_RESULT04_PTS", standing.m_Point));
      SetText(view.m_Ranking, rank);
      SetText(view.m_Score, record);
    }
    return;
  }
  // The arena shows no points, so the field is emptied in case an earlier match left a number in
  // it.
  SetText(view.m_Point, std::string());
  if (m_type == Type::ARENA_PRACTICE) return;
  // A promotion match has its ranking hidden above, so no place is written for it.
  if (m_type != Type::ARENA_PROMOTION) SetText(view.m_Ranking, rank);
  SetText(view.m_Score, record);
}

void MatchScene::setGuildCommon(const std::shared_ptr<UserData>& user, bool is_player,
                                std::optional<int> week_max_point) {
  const PlayerObject& view = is_player ? eCommonData.m_Player : eCommonData.m_Opponent;
  const CommonObj score_part = is_player ? CommonObj::SCORE_PLAYER : CommonObj::SCORE_OPPONENT;
  // A missing record and a guild_id of 0 are treated alike, as a club without a union, and go to
  // the hiding steps at the end.
  if (user && user->guild_id != 0) {
    SetShown(view.m_GuildEmblemObject, true);
    // An emblem id that the table does not know leaves the picture as it was, while the name and
    // points are still filled in.
    if (const auto emblem = GuildItemsDataManager::Get(user->guild_emblem_guild_item_id)) {
      if (view.m_GuildEmblem) {
        if (const auto image = view.m_GuildEmblem->Get<platform::RawImage>()) image->texture = emblem->LoadImage();
      }
      SetShown(view.m_GuildEmblem, true);
    }
    SetText(view.m_UnionName, user->guild_name);
    SetText(view.m_PlayerTitle, Text("MSG_MATCH_BEFORE_T_UNION_SCORE_01"));
    // No value and zero are different: an absent week's best shows the dash, while a best of 0
    // shows "0".
    SetText(view.m_Point, week_max_point ? std::to_string(*week_max_point) : Text("MSG_COMMON_T_GAMEPOINT4"));
    SetShown(view.m_GuildRanking, true);
    SetShown(view.m_Ranking, false);
    return;
  }
  SetShown(view.m_GuildEmblemObject, false);
  SetShown(view.m_GuildEmblem, false);
  SetShown(view.m_UnionName, false);
  // The score sits in a part of the header that the kind's table has just shown, so it must be
  // hidden through that list as well.
  if (static_cast<int>(score_part) < static_cast<int>(eCommonObject.size()))
    SetShown(eCommonObject[static_cast<int>(score_part)], false);
  SetShown(view.m_Ranking, false);
  SetShown(view.m_GuildRanking, false);
}

void MatchScene::SetUpRemainingTime() {
  using Warning = RemainingTime::WarningType;
  // Reset on each call, so a kind without a deadline, which leaves through the default case, does
  // not keep the answer of an earlier one.
  m_isRemainingTimeExist = false;
  std::string end_at;
  int zone = 0;
  Warning warning = Warning::HOUR_1;
  switch (m_type) {
    case Type::CAREER_OFFICIAL: {
      const auto career = CareerDataManager::Instance();
      platform::TimeSpan remaining;
      // The query answers whether the league has a limit and hands the span back through its
      // argument. With no limit, the break leads to the early return below and the widget is not
      // touched.
      m_isRemainingTimeExist = career_queries::LeagueLimitTime(remaining);
      if (!m_isRemainingTimeExist) break;
      // This value stands if there is no time widget. With one, the last line of the function
      // replaces it.
      m_remainingTime = remaining;
      if (const auto area = CareerAreasDataManager::Get(career->GetAreaId()); area && area->IsEventArea()) {
        // An event area brings its own end and time zone.
        end_at = area->end_at;
        zone = area->time_zone_type;
      }
      break;
    }
    case Type::CAREER_RAID:
      m_isRemainingTimeExist = true;
      end_at = career_queries::RaidEndAt();
      warning = Warning::MINUTE_1;
      break;
    case Type::CUP:
    case Type::CUP_WORLD:
      m_isRemainingTimeExist = true;
      if (const auto& cup = GameStateManager::mCurrentCupData) {
        end_at = cup->GetPhaseEndTimeStr().value_or(std::string());
        zone = cup->GetTimeZoneType();
      }
      break;
    case Type::GUILD: {
      m_isRemainingTimeExist = true;
      const auto union_cup = UnionCupDataManager::GetInstance();
      if (const auto& schedule = union_cup->mSchedule) {
        end_at = DayEndAt(*schedule, union_cup->mGuildCupDay);
        zone = schedule->time_zone_type;
      }
      break;
    }
    case Type::ARENA_RANKING: {
      m_isRemainingTimeExist = true;
      warning = Warning::MINUTE_20;
      const int ranking = Arena::ArenaDataManager::Instance()->GetCachedArenaRankingID();
      // An id of 0 or less means that no ranking period is cached, so the table is not asked for
      // it.
      const auto schedule = ranking > 0 ? ArenaRankingScheduleDataManager::Get(ranking) : nullptr;
      if (!schedule) return;  // An unknown period shows no countdown.
      end_at = schedule->end_at;
      break;
    }
    default:
      return;
  }
  if (!m_isRemainingTimeExist || !eCommonData.m_TimeText) return;
  eCommonData.m_TimeText->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, warning);
  eCommonData.m_TimeText->SetTime(zone, end_at, true);
  // Read back from the widget, so that the scene's own span is the one the player sees and is not
  // worked out a second time.
  m_remainingTime = eCommonData.m_TimeText->GetRemainingTime();
}

void MatchScene::settingMatchText() {
  const auto& user = GameStateManager::mUserData.mValue();
  const std::string cost = Format("MSG_MATCH_BEFORE_B_MATCH_POINT", m_matchPointCost);
  // Chooses between two layouts of the information blocks. The kinds without a standing beside
  // them, namely the friendlies, free matches, arena promotion and arena practice, use the centred
  // pair.
  bool centred = false;
  // The optional cost rows and parts start hidden, and each case below switches on just what it
  // needs.
  SetShown(eMatchData.m_PennantCost, false);
  SetShown(eMatchData.m_ArenaLeagueCost, false);
  SetShown(eMatchData.m_ArenaLeagueCostTicket, false);
  for (const int part : {MATCH_OBJ_LV_BONUS, MATCH_OBJ_CHANGE_OPPONENT})
    if (part < static_cast<int>(eMatchObject.size())) SetShown(eMatchObject[part], false);
  switch (m_type) {
    case Type::FRIENDLY_MATCH:
    case Type::FREE:
      SetShown(eMatchData.m_Cost, false);
      centred = true;
      break;
    case Type::CAREER_FRIEND:
      SetShown(eMatchData.m_Cost, true);
      SetText(eMatchData.m_Cost, cost);
      centred = true;
      break;
    case Type::GUILD:
      // The pennant cost, the bonus and the change of opponent need the schedule. Without one, the
      // case falls through and shows the ordinary match point cost.
      if (const auto& schedule = UnionCupDataManager::GetInstance()->mSchedule) {
        SetShown(eMatchData.m_Cost, false);
        SetShown(eMatchData.m_PennantCost, true);
        // Shows the price beside what the player owns; with no user record the amount owned reads
        // 0.
        SetText(eMatchData.m_PennantCost,
                Format("MSG_MATCH_BEFORE_B_MATCH_POINT_02", schedule->guild_point_cost, user ? user->guild_point : 0));
        if (MATCH_OBJ_LV_BONUS < static_cast<int>(eMatchObject.size()))
          SetShown(eMatchObject[MATCH_OBJ_LV_BONUS], true);
        const MatchSceneData& data = *MatchSceneData::GetInstance();
        // The bonus depends on both clubs, with the player's m_Lv as the first argument and the
        // opponent's as the second.
        SetText(eMatchData.m_LvBonus,
                Format("MSG_GUILDCUP_T_LEVELBONUS",
                       std::to_string(UnionCupDataManager::GetInstance()->GetWinLvBonus(
                           data.m_PlayerMatchData->m_UserData->m_Lv, data.m_OpponentMatchData->m_UserData->m_Lv))));
        if (MATCH_OBJ_CHANGE_OPPONENT < static_cast<int>(eMatchObject.size()))
          SetShown(eMatchObject[MATCH_OBJ_CHANGE_OPPONENT], true);
        if (user) eMatchData.SettingChangeOpponent(*user);
        break;
      }
      [[fallthrough]];
    case Type::CAREER_OFFICIAL:
    case Type::CAREER_RAID:
    case Type::CUP:
    case Type::CUP_WORLD:
      SetShown(eMatchData.m_Cost, true);
      SetText(eMatchData.m_Cost, cost);
      break;
    default:  // The arena kinds.
      SetShown(eMatchData.m_Cost, false);
      SetShown(eMatchData.m_ArenaLeagueCost, true);
      SetShown(eMatchData.m_ArenaLeagueCostTicket, true);
      // A free arena match shows a bare "0", and any other cost goes through the match point text.
      SetText(eMatchData.m_ArenaLeagueCost, m_matchPointCost != 0 ? cost : std::to_string(m_matchPointCost));
      centred = m_type == Type::ARENA_PROMOTION || m_type == Type::ARENA_PRACTICE;
      break;
  }
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  const int own_division = data.m_PlayerMatchData->m_UserData->m_Div;
  const int their_division = data.m_OpponentMatchData->m_UserData->m_Div;
  settingMatchObject(centred ? eMatchData.m_PlayerCenter : eMatchData.m_Player, own_division, true);
  // A division of 0 means that the opponent's is not known, and the player's own is shown in its
  // place: with own 3 and theirs 0, both blocks say 3.
  settingMatchObject(centred ? eMatchData.m_OpponentCenter : eMatchData.m_Opponent,
                     their_division != 0 ? their_division : own_division, false);
  const auto show_part = [this](int part, bool show) {
    if (part < static_cast<int>(eMatchObject.size())) SetShown(eMatchObject[part], show);
  };
  // Exactly one of the two layouts is visible, and it is the one whose blocks were filled above.
  // Both have to test the same flag, or the screen would show the unfilled pair.
  show_part(MATCH_OBJ_INFO_WINS_PLAYER, !centred);
  show_part(MATCH_OBJ_INFO_WIN_OPPONENT, !centred);
  show_part(MATCH_OBJ_INFO_WIN_PLAYER_CENTER, centred);
  show_part(MATCH_OBJ_INFO_WIN_OPPONENT_CENTER, centred);
}

// The caller picks the block, plain or centred, and is_player picks the club whose data goes into
// it. The two arguments must name the same side.
void MatchScene::settingMatchObject(const InfoObject& block, int division_id, bool is_player) {
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  const MatchSceneData::MatchUserData& club =
      is_player ? *data.m_PlayerMatchData->m_UserData : *data.m_OpponentMatchData->m_UserData;
  SetText(block.m_LV,
          Format(is_player ? "MSG_MATCH_BEFORE_T_INFO_01" : "MSG_MATCH_BEFORE_T_INFO_02", std::to_string(club.m_Lv)));
  SetShown(block.m_DIV, !GameStateManager::DISABLE_DIVISION_FLG);
  if (!GameStateManager::DISABLE_DIVISION_FLG)
    SetText(block.m_DIV, Format("MSG_COMMON_T_DIVISION", std::to_string(division_id)));
  // The arena shows nothing below the division, so the remaining lines are hidden and the function
  // ends.
  if (IsArena(m_type)) {
    SetShown(block.m_HomeTown, false);
    SetShown(block.m_Position, false);
    SetShown(block.m_TeamPower, false);
    return;
  }
  if (m_type == Type::GUILD) {
    SetShown(block.m_HomeTown, false);
    SetShown(block.m_Position, false);
    SetShown(block.m_TeamPower, true);
    // One deck has one power wherever it is shown: the home screen's and the deck's, its line-up's bonus counted.
    int param = 0, bonus = 0, boost = 0, power = 0;
    if (is_player) {
      std::vector<std::shared_ptr<OwnedFootballerData>> footballers;
      // The owned footballers are kept by id, while GetPower takes a plain list, so the ids are
      // dropped here.
      for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue())
        footballers.push_back(footballer);
      // The player's power is that of the deck currently chosen for the union, not of another deck
      // the player may have.
      power = Team::GetPower(GameStateManager::GetTeamData(GameStateManager::GetCurrentUnionMainDeckNum()), footballers,
                             param, bonus, boost, true);
    } else if (const auto& opponent = UnionCupDataManager::GetInstance()->mOpponent) {
      // With no opponent chosen yet, the power stays at its starting value and the line shows 0.
      power = Team::GetPower(opponent->user_team, opponent->user_footballers, param, bonus, boost, true);
    }
    // Written with its thousands grouped, as every other team power in the game.
    SetText(block.m_TeamPower, Text("MSG_COMMON_T_TEAM_STRENGTH") + Utility::StringFormat("{0:N0}", power));
    return;
  }
  SetShown(block.m_TeamPower, false);
  // Whose hometown to show depends on where the kind keeps its opponent: the friendly match data
  // or the current cup. The career kinds show no hometown, so for them the opponent stays null.
  std::shared_ptr<UserData> user;
  if (is_player) {
    user = GameStateManager::mUserData.mValue();
  } else if (m_type == Type::FRIENDLY_MATCH || m_type == Type::FREE) {
    if (data.m_FriendlyMatchOpponentData) user = data.m_FriendlyMatchOpponentData->user;
  } else if (m_type == Type::CUP || m_type == Type::CUP_WORLD) {
    if (const auto& opponent = GameStateManager::mCurrentCupData->mOpponentData) user = opponent->user;
  }
  const bool shows_hometown =
      m_type == Type::FRIENDLY_MATCH || m_type == Type::FREE || m_type == Type::CUP || m_type == Type::CUP_WORLD;
  SetShown(block.m_HomeTown, shows_hometown);
  // When the opponent's record is missing the line stays visible but empty, so no name from an
  // earlier opponent is left in it.
  SetText(block.m_HomeTown, shows_hometown && user ? GetHometownName(user->hometown_id) : std::string());
  // A club in no union has no line for it.
  SetShown(block.m_Position, !club.m_UnionName.empty());
  SetText(block.m_Position, Format(is_player ? "MSG_MATCH_BEFORE_T_INFO_UNION" : "MSG_MATCH_BEFORE_T_INFO_ENEMY_UNION",
                                   club.m_UnionName));
}

void MatchScene::MatchObject::SettingChangeOpponent(const UserData& user) {
  const int cost = GameConstantDataManager::Get("GUILD_CUP_CHANGE_COST")->intValue;
  SetText(m_ChangeOpponentCost,
          Format("MSG_GUILDCUP_T_ENEMYCHANGE2", std::to_string(cost), std::to_string(user.guild_point)));
  // Having exactly the price is enough: with a cost of 10, 10 points leave the button open and 9
  // lock it. The lock is set both ways, so it opens again once the points suffice and this is
  // called anew.
  if (e_ChangeOpponent) e_ChangeOpponent->mLocked(user.guild_point < cost);
}
