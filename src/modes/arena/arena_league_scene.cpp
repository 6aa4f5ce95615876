/*
 * Runs the arena's main screen from the server answer that ArenaDataManager holds. init resets the
 * state of the visit and, when an answer is there, initAfterSend fills the league or the ranking
 * panel and then shows the canvas. afterInit starts the award chain, whose steps call one another
 * through dialog and request callbacks. OnStep asks for a new answer once m_clockTurned is set,
 * and the same fill code then runs again, so the list builders reuse the rows they cloned before.
 * The button handlers pass canProcess before they act.
 */
#include "modes/arena/arena_league_scene.h"

#include <algorithm>
#include <string>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_entry_award.h"
#include "modes/arena/arena_match_result_item.h"
#include "modes/arena/arena_messages.h"
#include "modes/arena/arena_utility.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(Arena::ArenaLeagueScene);

namespace Arena {

namespace {

using ArenaType = GameStateManager::ArenaMatchType;
using Group = SimpleTutorial::Define::SimpleTutorialGroup;
using Network::Message;

Ref<ArenaDataManager> Arena() { return ArenaDataManager::Instance(); }
// Dereferences the answer without a test, so call it only after HasArenaInfo has held.
const ResponseArenaInfo& Info() { return *Arena()->mResponseArenaInfo; }

std::string Text(const char* key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}

void Set(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A null node is ignored, which lets callers pass nullptr when the text that owns the node is not
// there.
void Show(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

int MaxTickets() { return GameConstantDataManager::Get("MAX_ARENA_TICKET")->intValue; }

// A cost below 1 is written as the bare number.
std::string CostText(const char* key, int cost) { return cost < 1 ? std::to_string(cost) : Format(key, cost); }

TutorialData::EventData* Progress() {
  const auto save = SaveDataManager::Data();
  return save ? save->m_TutorialEventData.get() : nullptr;
}

// Without save data the answer is false, so a guide counts as unseen, and MarkSeen then has
// nothing to write to.
bool HasSeen(const char* guide) {
  const TutorialData::EventData* progress = Progress();
  return progress && progress->GetFirstFlag(guide);
}

void MarkSeen(const char* guide) {
  if (TutorialData::EventData* progress = Progress()) progress->SetFirstFlag(guide);
}

// The season that the ranking panel is about: the open one, else the next.
int ShownRankingId() {
  // An open season wins over a next one. 0 means that there is neither, and callers must be ready
  // to find no schedule row for it.
  const auto arena = Arena();
  if (arena->IsOpenRanking()) return Info().m_CurrentRankingId;
  return arena->HasNextRanking() ? Info().m_NextRankingId : 0;
}

}  // namespace

// A missing constant gives 0, and then initTodayResult clones no marks and counts no results.
int ArenaLeagueScene::MAX_RANKING_MATCH_PER_DAY() {
  const auto constant = GameConstantDataManager::GetConstantData("MAX_ARENA_RANKING_MATCH_PER_DAY");
  return constant ? constant->intValue : 0;
}

void ArenaLeagueScene::OnWake() { RegisterScene(SceneName::ARENA_LEAGUE); }

void ArenaLeagueScene::init() {
  SceneBaseInMenuCommon::init();
  if (const auto menu = MenuCommon::Instance()) menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  Sound::Play(Sound::BGM::ID_000, true);
  Arena()->mMessenger.Reset();
  m_classTextureDict = {};
  GameStateManager::mArenaMatchType = ArenaType::None;
  // The canvas stays hidden until initUI succeeds, so a half-filled screen is not seen on entry.
  Show(e_canvasMenu, false);
  m_clockTurned = false;
  if (Arena()->HasArenaInfo()) initAfterSend();
}

// The chain starts here and not in initAfterSend, so a refresh by the clock does not run through
// the awards and guides again.
void ArenaLeagueScene::afterInit() {
  SceneBaseInMenuCommon::afterInit();
  checkLastEntryAwards();
}

void ArenaLeagueScene::OnStep() {
  // The flag stays set while a dialog, a scene change, a request or a fade is under way, so the
  // refresh is put off and not lost.
  if (m_clockTurned && canProcess() && Fader::IsInstance() && !Fader::Instance()->IsFade()) followClock();
  // While a dialog is open the back button is not handled here, so one press cannot also leave the
  // screen beneath it.
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [] {
    if (const auto menu = MenuCommon::Instance()) menu->OnButtonClickReturn();
  });
}

// Each OnClick handler tests this first, so a second tap does nothing while the first one's
// dialog, scene change or request is still running.
bool ArenaLeagueScene::canProcess() const {
  return !DialogManager::GetInstance()->IsExistDialogAll() && !SceneChanger::Instance()->IsSceneChanging() &&
         !Arena()->mMessenger.IsConnect();
}

// The screen is filled again from a new answer, in place; a match still chosen waits for the next entry.
void ArenaLeagueScene::followClock() {
  // Cleared before the request: if the flag is set again while the answer is on its way, that
  // leads to another refresh. A failed answer leaves the old contents up and is not asked for
  // again until the flag is next set.
  m_clockTurned = false;
  Arena()->GetArenaInfo(Bind([this](Network::Message& message) {
    // The answer can arrive after the player has left, so the node and the active scene are tested
    // before the widgets are touched.
    if (!message.mIsSuccess || !node() || !IsActiveScene()) return;
    initAfterSend();
  }));
}

// A season's entry, its days and its end change the screen: its panel, today's results and the costs.
void ArenaLeagueScene::watchSeasons() {
  const auto info = Arena()->mResponseArenaInfo;
  if (!info) return;
  // Both seasons are watched, since the next one can open while the screen is up. An id of 0 or an
  // id without a row is passed over.
  for (const int id : {info->m_CurrentRankingId, info->m_NextRankingId}) {
    const auto row = id > 0 ? ArenaRankingScheduleDataManager::Get(id) : nullptr;
    if (!row) continue;
    for (const std::string* text : {&row->entry_start_at, &row->day1_start_at, &row->day2_start_at, &row->day3_start_at,
                                    &row->day4_start_at, &row->day5_start_at, &row->day6_start_at, &row->end_at}) {
      platform::DateTime moment;
      // Each season gives up to eight moments: the entry, six day starts and the end. A text that
      // does not parse as a time is skipped, and the others are still watched.
      if (platform::DateTime::TryParse(*text, moment)) WatchMoment(moment);
    }
  }
}

void ArenaLeagueScene::initAfterSend() {
  // Runs on each fill because a new answer can name other seasons, and it comes before initUI so
  // that the moments are watched even if the fill fails.
  watchSeasons();
  if (initUI()) Show(e_canvasMenu, true);
}

bool ArenaLeagueScene::initUI() {
  const auto arena = Arena();
  if (!arena->HasArenaInfo()) return false;
  // Exactly one panel is filled. If that fails, the header, banner and side buttons are left as
  // they are and initAfterSend does not show the canvas.
  if (!(arena->IsRankingClass() ? initRankingUI() : initLeagueUI())) return false;
  Show(e_headerUI, true);
  initRankingDetailBanner();
  Set(e_rankingDetailButtonText, Text("MSG_ARENA_B_RANKING_DETAIL"));
  Show(e_sideUI, true);
  Set(e_rankingListButtonText, Text("MSG_ARENA_B_RANKING"));
  Set(e_matchRecordButtonText, Text("MSG_ARENA_B_MATCH_RECORD"));
  Set(e_editStartersButtonText, Text("MSG_ARENA_B_EDIT_STARTERS"));
  Set(e_practiceMatchButtonText, Text("MSG_ARENA_B_PRACTICE_MATCH"));
  Set(e_arenaScoutButtonText, Text("MSG_ARENA_B_ARENA_SCOUT"));
  const int badge = Info().m_ScoutBadgeCount;
  if (badge < 1) {
    Show(e_arenaScoutBadgeWindow, false);
  } else {
    // A count equal to the maximum is still written as itself; one more switches to the other
    // text, which is given the maximum and not the real count.
    Set(e_arenaScoutBadgeWindowText, badge <= MAX_DISPLAY_SCOUT_BADGE
                                         ? Format("MSG_ARENA_T_BADGE_SCOUT", badge)
                                         : Format("MSG_ARENA_T_BADGE_SCOUT_OVER", MAX_DISPLAY_SCOUT_BADGE));
    Show(e_arenaScoutBadgeWindow, true);
  }
  return true;
}

// Shows the league panel and hides the ranking one before the checks, so even a false return has
// switched them. The class row is needed for the gauge and the promotion part.
bool ArenaLeagueScene::initLeagueUI() {
  Show(e_leagueHeaderUI, true);
  Show(e_leagueUI, true);
  Show(e_rankingHeaderUI, false);
  Show(e_rankingUI, false);
  const auto arena = Arena();
  const auto row = arena->GetArenaClassData();
  if (!arena->HasArenaInfo() || !row) return false;
  const ResponseArenaInfo& info = Info();
  Set(e_leagueTitleText, Text("MSG_ARENA_T_LEAGUE_MATCH"));
  Set(e_arenaTicketText, Format("MSG_ARENA_T_HAVE_TICKETS", arena->mArenaTicket, MaxTickets()));
  initClassImage(e_leagueClassImage);
  Set(e_leagueMatchCostText,
      CostText("MSG_ARENA_T_LEAGUE_MATCH_TICKETS", arena->GetRequiredArenaTicket(ArenaType::League)));
  initLeagueAwards(e_leagueAwardsTitleText, e_leagueAwardListTrans, e_leagueAwardBase, m_leagueAwardList);
  Set(e_rewardListButtonText, Text("MSG_ARENA_B_REWARD_LIST"));
  if (e_leaguePointGauge)
    e_leaguePointGauge->SetValue(row->need_point >= 1 ? static_cast<float>(info.m_LeaguePoint) / row->need_point
                                                      : 0.0f);
  Set(e_leaguePointText, Format("MSG_ARENA_T_HAVE_LEAGUE_POINTS", info.m_LeaguePoint));
  Set(e_promotionTitleText, Text("MSG_ARENA_T_PROMOTION_MATCH"));
  Set(e_promotionStatusTitleText, Text("MSG_ARENA_T_OPPONENT_INFO"));
  // The top class has no promotion ahead of it: the button is locked, and the opponent's strength
  // and formation are written as hyphens.
  if (arena->IsTopClass()) {
    Set(e_leaguePointStatusText, {});
    if (e_lockPromotionMatchButton) e_lockPromotionMatchButton->mLocked(true);
    const std::string hyphen = Text("MST_ARENA_T_HYPHEN");
    Set(e_promotionStatusText, Format("MSG_ARENA_T_TEAMPOWERVALUE", hyphen));
    Set(e_promotionFormationText, Format("MSG_ARENA_T_FORMATION_INFO", hyphen));
  } else {
    const bool open = arena->CanEntryPromotionMatch();
    Set(e_leaguePointStatusText,
        open ? Text("MSG_ARENA_T_PROMOTION_AVAILABLE")
             : Format("MSG_ARENA_T_PROMOTION_REMAINING_POINTS", arena->GetPromotionNeedPoint()));
    if (e_lockPromotionMatchButton) e_lockPromotionMatchButton->mLocked(!open);
    const auto opponent = ArenaClassesDataManager::GetOpponent(row, ArenaClassesDataManager::ArenaNpcType::Promotion,
                                                               row->promotion_opponent_id);
    // If no opponent is found, both lines are emptied, so that nothing from an earlier fill stays
    // on the screen.
    Set(e_promotionStatusText,
        opponent ? Format("MSG_ARENA_T_TEAMPOWERVALUE", row->display_promotion_opponent_club_power) : std::string());
    Set(e_promotionFormationText,
        opponent ? Format("MSG_ARENA_T_FORMATION_INFO", ArenaUtility::GetFormationName(opponent.get()))
                 : std::string());
  }
  Set(e_promotionMatchCostText, "0");
  const int ranking_level = ArenaClassesDataManager::GetCanEntryRankingLevel();
  Set(e_leagueRankingDetailText, ranking_level >= 1 ? Format("MSG_ARENA_T_UNLOCK_IN_RANK", ranking_level) : "");
  return true;
}

// Mixes two seasons when none is open: the title, period, regulation and field effects then
// describe the next season, while the player's rank and record show their texts for no data.
bool ArenaLeagueScene::initRankingUI() {
  Show(e_rankingHeaderUI, true);
  Show(e_rankingUI, true);
  Show(e_leagueHeaderUI, false);
  Show(e_leagueUI, false);
  const auto arena = Arena();
  if (!arena->HasArenaInfo()) return false;
  const ResponseArenaInfo& info = Info();

  // With no season, or an id without a row, the title and period are emptied and the not-open text
  // takes their place.
  const int season_id = ShownRankingId();
  const auto season = season_id >= 1 ? ArenaRankingScheduleDataManager::Get(season_id) : nullptr;
  if (season) {
    Set(e_rankingTitleText, season->name);
    Set(e_rankingPeriodText,
        Format("MSG_ARENA_T_RANKING_PERIOD", ArenaUtility::GetLocalDateTimeString(season->day1_start_at),
               ArenaUtility::GetLocalDateTimeString(season->end_at)));
    Set(e_rankingNotOpenText, {});
  } else {
    Set(e_rankingTitleText, {});
    Set(e_rankingPeriodText, {});
    Set(e_rankingNotOpenText, Text("MSG_ARENA_T_RANKING_NOT_OPEN"));
  }

  if (arena->IsOpenRanking()) {
    const bool ranked = info.m_CurrentRank >= 1;
    const auto& record = info.m_CurrentRankingMatchResult;
    Set(e_rankingText,
        ranked ? GameCommonManager::GetRankString(info.m_CurrentRank) : Text("MSG_ARENA_T_RANKING_NO_DATA"));
    // Three cases: no record leaves the line blank, a record without a rank gives the text for no
    // data, and a record with a rank gives the numbers. The goal line below follows the same
    // order.
    Set(e_rankingRecordText, !record   ? std::string()
                             : !ranked ? Text("MSG_ARENA_T_MATCH_RESULT_NO_DATA")
                                       : Format("MSG_ARENA_T_MATCH_RESULT", record->win, record->draw, record->lose));
    Set(e_rankingSubRecordText,
        !record ? std::string()
        : !ranked
            ? Text("MSG_ARENA_T_GOAL_RECORD_NO_DATA")
            : Format("MSG_ARENA_T_GOAL_RECORD", ArenaUtility::GetGoalDiffText(record->goal_diff), record->total_goal));
  } else {
    Set(e_rankingText, Text("MSG_ARENA_T_RANKING_NO_DATA"));
    Set(e_rankingRecordText, Text("MSG_ARENA_T_MATCH_RESULT_NO_DATA"));
    Set(e_rankingSubRecordText, Text("MSG_ARENA_T_GOAL_RECORD_NO_DATA"));
  }
  Set(e_rankingArenaTicketText, Format("MSG_ARENA_T_HAVE_TICKETS", arena->mArenaTicket, MaxTickets()));
  initTodayResult();
  initClassImage(e_rankingClassImage);
  initLeagueAwards(e_rankingAwardsTitleText, e_rankingAwardListTrans, e_rankingAwardBase, m_rankingAwardList);
  Set(e_rankingRewardListButtonText, Text("MSG_ARENA_B_REWARD_LIST"));
  initRankingRegulation();
  initRankingFieldEffect();
  // OnClickButtonRankingMatch makes the same choice between a ranking and a league match. Change
  // both together, or the button will show the cost of another match type than the one it enters.
  const int cost =
      arena->GetRequiredArenaTicket(arena->CanEntryRankingMatch() ? ArenaType::Ranking : ArenaType::League);
  Set(e_rankingMatchCostText, CostText("MSG_ARENA_T_RANKING_MATCH_TICKETS", cost));
  const int ranking_level = ArenaClassesDataManager::GetCanEntryRankingLevel();
  Set(e_rankingDetailText, ranking_level >= 1 ? Format("MSG_ARENA_T_UNLOCK_IN_RANK_LIMITED", ranking_level) : "");
  return true;
}

// Has two layouts: without an open season a single line names the start of the next one, and with
// one the marks and the tally are shown. Each branch also resets what the other has shown, because
// a refresh can pass from one to the other.
void ArenaLeagueScene::initTodayResult() {
  const auto arena = Arena();
  if (!arena->HasArenaInfo()) return;
  if (!arena->IsOpenRanking()) {
    const auto next = arena->HasNextRanking() ? ArenaRankingScheduleDataManager::Get(Info().m_NextRankingId) : nullptr;
    Show(e_rankingTodayResultNotOpenText ? e_rankingTodayResultNotOpenText->node() : nullptr, true);
    Set(e_rankingTodayResultNotOpenText,
        next ? Format("MSG_ARENA_T_TODAY_RESULT_NOT_OPEN", ArenaUtility::GetLocalDateTimeString(next->day1_start_at))
             : std::string());
    Set(e_rankingTodayResultTitleText, {});
    Show(e_rankingTodayResult, false);
    return;
  }
  Show(e_rankingTodayResultNotOpenText ? e_rankingTodayResultNotOpenText->node() : nullptr, false);
  Set(e_rankingTodayResultTitleText, Text("MSG_ARENA_T_TODAY_RESULT_TITLE"));
  Show(e_rankingTodayResult, true);
  if (!e_todayMatchResultItemBase) return;
  // The base is a pattern for cloning and stays hidden itself.
  e_todayMatchResultItemBase->node()->SetActive(false);
  const int most = MAX_RANKING_MATCH_PER_DAY();
  // Marks from an earlier fill are kept and only the shortfall is cloned. Testing the container in
  // the condition means that nothing is cloned without a parent to hold it.
  while (std::ssize(m_todayMatchResultItemList) < most && e_rankingTodayResultListTrans) {
    m_todayMatchResultItemList.push_back(
        e_todayMatchResultItemBase->node()->Clone(e_rankingTodayResultListTrans)->Get<ArenaMatchResultItem>());
  }
  for (const auto& mark : m_todayMatchResultItemList) mark->node()->SetActive(false);
  // Null shows no marks; an empty list shows every mark without a result.
  const auto& results = Info().m_CurrentRankingTodayMatchResults;
  if (!results) return;
  for (int i = 0; i < std::ssize(m_todayMatchResultItemList); ++i) {
    const auto& mark = m_todayMatchResultItemList[i];
    // With 5 marks and 2 results, marks 0 and 1 show their results and marks 2 to 4 are shown as
    // not yet played.
    if (i >= std::ssize(*results)) {
      mark->SetNoResult();
      mark->node()->SetActive(true);
    } else {
      // SetResult's return value decides whether the mark is seen, so a code that it rejects
      // leaves a hidden mark.
      mark->node()->SetActive(mark->SetResult((*results)[i]));
    }
  }
  if (!e_rankingTodayResultText || !e_rankingTodayResultTextRoot) return;
  int wins = 0, draws = 0, losses = 0;
  // Results beyond the daily maximum are not counted, and a code that is no win, draw or loss adds
  // to none of the sums.
  for (int i = 0; i < std::min<int>(most, std::ssize(*results)); ++i) {
    const int code = (*results)[i];
    wins += code == static_cast<int>(ArenaMatchResultItem::MatchResult::WIN);
    draws += code == static_cast<int>(ArenaMatchResultItem::MatchResult::DRAW);
    losses += code == static_cast<int>(ArenaMatchResultItem::MatchResult::LOSE);
  }
  e_rankingTodayResultText->SetText(Format("MSG_ARENA_T_MATCH_RESULT", wins, draws, losses));
  // The first number is the matches played, taken from the tally: 2 wins, 0 draws and 1 loss out
  // of 5 pass 3 and 5.
  Set(e_rankingTodayMatch, Format("MSG_ARENA_T_TODAY_REMAINING_GAMES", wins + draws + losses, most));
}

// Fills a list from a pool of cloned rows that grows but never shrinks. After 3 lines, a fill with
// 1 line rewrites row 0 and hides rows 1 and 2. The container and base must not be null; both
// callers test that first.
void ArenaLeagueScene::initTextList(const Ref<Node>& container, const Ref<platform::Text>& base,
                                    std::vector<Ref<platform::Text>>& rows, const std::vector<std::string>& lines) {
  base->node()->SetActive(false);
  while (rows.size() < lines.size()) rows.push_back(base->node()->Clone(container)->Get<platform::Text>());
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->node()->SetActive(i < lines.size());
    if (i < lines.size()) rows[i]->SetText(lines[i]);
  }
}

void ArenaLeagueScene::initRankingRegulation() {
  if (!e_rankingRegulationListTrans || !e_rankingRegulationTextBase || !Arena()->HasArenaInfo()) return;
  const auto arena = Arena();
  // Picks the title for the next season under the same condition that makes ShownRankingId return
  // that season, so title and lines agree.
  const bool next = !arena->IsOpenRanking() && arena->HasNextRanking();
  Set(e_rankingRegulationTitleText,
      Text(next ? "MSG_ARENA_T_NEXT_RANKING_REGULATION_TITLE" : "MSG_ARENA_T_RANKING_REGULATION_TITLE"));
  std::vector<std::string> lines;
  if (const auto season = ArenaRankingScheduleDataManager::Get(ShownRankingId())) {
    // A limit of 0 or less counts as no limit and gets no line. The three are independent, so a
    // season can show from none to three of them.
    if (season->pitch_limit_rarity_max > 0)
      lines.push_back(Format("MSG_ARENA_T_REGULATION_LIMIT_RARITY_MAX", season->pitch_limit_rarity_max));
    if (season->pitch_limit_total_rarity_max > 0)
      lines.push_back(Format("MSG_ARENA_T_REGULATION_LIMIT_TOTAL_RARITY_MAX", season->pitch_limit_total_rarity_max));
    if (season->pitch_limit_total_weight_max > 0)
      lines.push_back(Format("MSG_ARENA_T_REGULATION_LIMIT_TOTAL_WEIGHT_MAX", season->pitch_limit_total_weight_max));
  }
  // Covers both a season without limits and no season at all, so the list is never empty.
  if (lines.empty()) lines.push_back(Text("MSG_ARENA_T_NO_REGULATION"));
  initTextList(e_rankingRegulationListTrans, e_rankingRegulationTextBase, m_rankingRegulationTextList, lines);
}

void ArenaLeagueScene::initRankingFieldEffect() {
  if (!e_rankingFieldEffectListTrans || !e_rankingFieldEffectTextBase || !Arena()->HasArenaInfo()) return;
  const auto arena = Arena();
  const bool next = !arena->IsOpenRanking() && arena->HasNextRanking();
  Set(e_rankingFieldEffectTitleText,
      Text(next ? "MSG_ARENA_T_NEXT_FIELD_EFFECT_TITLE" : "MSG_ARENA_T_FIELD_EFFECT_TITLE"));
  // No list and an empty list are treated alike: both end in the single line for no field effect.
  std::vector<std::string> lines =
      ArenaUtility::GetFieldEffectTextListByRankingId(ShownRankingId()).value_or(std::vector<std::string>{});
  if (lines.empty()) lines.push_back(Text("MSG_ARENA_T_NO_FIELD_EFFECT"));
  initTextList(e_rankingFieldEffectListTrans, e_rankingFieldEffectTextBase, m_rankingFieldEffectTextList, lines);
}

void ArenaLeagueScene::initRankingDetailBanner() {
  // Hidden first, so a missing banner row or picture leaves no banner from an earlier fill.
  Show(e_rankingDetailBanner ? e_rankingDetailBanner->node() : nullptr, false);
  const auto arena = Arena();
  if (!arena->HasArenaInfo() || !e_rankingDetailBanner) return;
  using Type = ArenaBannerTypesData::Type;
  // The order matters: an open season is tested before the entry period of the next, so it wins
  // when both hold. The last case also covers having no season at all.
  const Type type = !arena->IsRankingClass()            ? Type::NONE
                    : arena->IsOpenRanking()            ? Type::RANKING_DETAIL_OPEN
                    : arena->IsNextRankingEntryPeriod() ? Type::RANKING_DETAIL_ENTRY_PERIOD
                                                        : Type::RANKING_DETAIL_NOT_OPEN;
  const auto banner = ArenaBannerTypesDataManager::GetBannerDataByType(Info().m_Class, type);
  const auto texture = banner ? banner->LoadIcon() : nullptr;
  if (!texture) return;
  e_rankingDetailBanner->texture = texture;
  e_rankingDetailBanner->node()->SetActive(true);
}

void ArenaLeagueScene::initClassImage(const Ref<platform::RawImage>& image) {
  if (!image) return;
  image->node()->SetActive(false);
  if (!Arena()->HasArenaInfo()) return;
  // The cache belongs to the screen and is passed in on each call, so both panels load emblems
  // through the same one. init empties it on entry.
  const auto texture = ArenaClassesDataManager::LoadClassImage(Info().m_Class, m_classTextureDict);
  image->texture = texture;
  image->node()->SetActive(texture != nullptr);
}

// Serves both panels, each with its own container, base and row list, so the clones of one are
// never put into the other.
void ArenaLeagueScene::initLeagueAwards(const Ref<platform::Text>& title, const Ref<Node>& container,
                                        const Ref<ArenaEntryAward>& base, std::vector<Ref<ArenaEntryAward>>& rows) {
  if (!Arena()->HasArenaInfo()) return;
  Set(title, Text("MSG_ARENA_T_ENTRY_REWARD"));
  if (!container || !base || !Arena()->GetArenaClassData()) return;
  base->node()->SetActive(false);
  while (std::ssize(rows) < MAX_SHOW_TOP_ENTRY_AWARD)
    rows.push_back(base->node()->Clone(container)->Get<ArenaEntryAward>());
  // All rows are hidden first, because the loop below stops at the shorter of the two lists and
  // would leave surplus rows from an earlier fill showing.
  for (const auto& row : rows) row->node()->SetActive(false);
  const auto awards = ArenaClassesDataManager::GetShowTopArenaClassAwards(Info().m_Class);
  // The result of initUI is applied to the row's own node, so an award that is no item leaves no
  // gap-filling empty row.
  for (int i = 0; i < std::min<int>(std::ssize(rows), std::ssize(awards)); ++i)
    rows[i]->node()->SetActive(rows[i]->initUI(awards[i].get()));
}

// --- The award chain: unseen entry awards, then a finished season's ceremony, then the guides.

void ArenaLeagueScene::checkLastEntryAwards() {
  if (!Arena()->HasArenaInfo()) return;
  const auto& awards = Info().m_LastEntryAwards;
  if (!awards || awards->id < 1) {
    checkLastRankingAwards();
    return;
  }
  const auto params = KeloUtility::GetItemParams(awards->award_items);
  // Awards that yield nothing to show are still marked as read, which lets the chain go on without
  // an empty dialog.
  if (params.empty()) {
    markLastEntryAwardsRead();
    return;
  }
  DialogManager::GetInstance()->CallAwardDialog(Text("MSG_MATCH_RESULT_T_DROPAWARD_01"),
                                                Text("MSG_ARENA_D_PRESENT_LAST_ENTRY_AWARDS"), params,
                                                Bind([this](Ref<Dialog>, int) { markLastEntryAwardsRead(); }));
}

// The next step waits for the server's answer. If the request fails, the chain ends here for this
// visit, with neither ceremony nor guides. The caller must have found m_LastEntryAwards set, as
// its id is read without a test.
void ArenaLeagueScene::markLastEntryAwardsRead() {
  Arena()->mMessenger.SaveArenaInfoAlreadyRead(
      static_cast<int>(Network::MessageSaveArenaInfoAlreadyRead::AlreadyReadType::RankingEntryAwards),
      Info().m_LastEntryAwards->id, Bind([this](Message& message) {
        if (message.mIsSuccess && node()) checkLastRankingAwards();
      }));
}

void ArenaLeagueScene::checkLastRankingAwards() {
  const auto& awards = Info().m_LastRankingAwards;
  // The ceremony replaces the guides: when one is due, checkSimpleTutorials is not called from
  // here.
  if (awards && awards->id > 0) {
    StartTask(awardSceneLoad());
    return;
  }
  checkSimpleTutorials();
}

// Opens at most one guide per run, the ranking guide first. A guide is marked as seen only when
// its dialog closes with 0, so after any other result it comes up again on the next run.
void ArenaLeagueScene::checkSimpleTutorials() {
  const auto dialogs = DialogManager::GetInstance();
  const auto arena = Arena();
  if (!HasSeen("arena_ranking_guide_end") && arena->IsRankingClass() && !dialogs->IsExistDialogAll()) {
    dialogs->CallSimpleTutorialDialog(Group::ARENA_RANKING_GUIDE, [](Ref<Dialog>, int result) {
      if (result == 0) MarkSeen("arena_ranking_guide_end");
    });
    return;
  }
  if (HasSeen("arena_class_guide_end") || dialogs->IsExistDialogAll()) return;
  if (!arena->IsNeedArenaClassGuideClass()) {
    // Marked without being shown, so a player who does not need the class guide now is not offered
    // it later.
    MarkSeen("arena_class_guide_end");
    return;
  }
  dialogs->CallSimpleTutorialDialog(Group::ARENA_CLASS_MATCH_GUIDE, [](Ref<Dialog>, int result) {
    if (result == 0) MarkSeen("arena_class_guide_end");
  });
}

// The ceremony of the finished season comes over this screen, which stays loaded beneath it.
platform::Task ArenaLeagueScene::awardSceneLoad() {
  const auto changer = SceneChanger::Instance();
  // A refused load is accepted if the scene is already loaded. If it is neither started nor
  // loaded, the task ends, since the wait below would never finish.
  if (!changer->SceneLoad(SceneName::ARENA_REWARD) && !changer->IsLoaded(SceneName::ARENA_REWARD)) co_return;
  while (!changer->IsLoaded(SceneName::ARENA_REWARD)) co_await platform::NextFrame();
  // Must come after the wait, as the scene has to be loaded before it can be made active.
  changer->SceneSetActive(SceneName::ARENA_REWARD, true);
}

// --- Buttons.

void ArenaLeagueScene::OnClickButtonHowToPlay() {
  if (!canProcess()) return;
  // With no callback the flags in the save data stay untouched, so reading a guide from this
  // button does not count as having seen it.
  DialogManager::GetInstance()->CallSimpleTutorialDialog(
      Arena()->IsRankingClass() ? Group::ARENA_RANKING_GUIDE : Group::ARENA_CLASS_MATCH_GUIDE, nullptr);
}

void ArenaLeagueScene::OnClickButtonRankingList() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::SceneChangeArenaRanking();
}

void ArenaLeagueScene::OnClickButtonLeagueMatch() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::EntryArenaMatch(ArenaType::League);
}

void ArenaLeagueScene::OnClickButtonPromotionMatch() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::EntryArenaMatch(ArenaType::Promotion);
}

void ArenaLeagueScene::OnClickButtonRankingMatch() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  // A player who cannot enter the ranking match plays a league match from this same button, at the
  // cost that initRankingUI has written on it.
  ArenaUtility::EntryArenaMatch(Arena()->CanEntryRankingMatch() ? ArenaType::Ranking : ArenaType::League);
}

void ArenaLeagueScene::OnClickButtonPracticeMatch() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::EntryArenaMatch(ArenaType::Practice);
}

void ArenaLeagueScene::OnClickButtonEditStarters() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  // Set before the scene change, so the mode is already in place when the formation screen starts.
  GameStateManager::mGameMode = GameStateManager::GameMode::Arena;
  SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
}

void ArenaLeagueScene::OnClickButtonArenaScout() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::SceneChangeArenaScout();
}

void ArenaLeagueScene::OnClickButtonRewardList() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::ShowLeagueRewardDialog([](int) {});
}

void ArenaLeagueScene::OnClickButtonMatchRecord() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  ArenaUtility::SceneChangeArenaMatchHistories();
}

void ArenaLeagueScene::OnClickButtonRankingDetail() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  const auto arena = Arena();
  // Outside the ranking classes the banner opens the reward list, as there is no season to
  // describe to the player.
  if (!arena->IsRankingClass()) {
    ArenaUtility::ShowLeagueRewardDialog([](int) {});
    return;
  }
  // Without the schedule table or an answer the tap has no effect beyond its sound.
  if (!ArenaRankingScheduleDataManager::IsSetup() || !arena->HasArenaInfo()) return;
  const int id = ShownRankingId();
  // With neither an open nor a next season there is no id for the detail dialog, so a plain
  // message takes its place.
  if (id <= 0) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_ARENA_D_RANKING_NOT_OPEN"), BaseDialog::ButtonType::Ok,
                                                      nullptr, true, {}, false, platform::TextAlign::Top);
    return;
  }
  DialogManager::GetInstance()->CallArenaRankingDetailDialog(id, nullptr);
}

// Goes straight to the entry without canProcess or a sound, so a caller has to make sure that the
// screen is free.
void ArenaLeagueScene::arenaMatch(ArenaMatchType type) { ArenaUtility::EntryArenaMatch(type); }

}  // namespace Arena
