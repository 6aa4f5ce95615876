// The announcement of a decided phase: the board with the user's place, the secretary's praise, each award of the
// phase, each campaign reward, the grade band of the next stage, and the comment on what comes next.
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_last_rank_board.h"
#include "modes/cup/cup_scene.h"
#include "modes/cup/cup_ui.h"
#include "platform/base/text.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "services/sns_post_trigger.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/rank_result_board.h"
#include "ui/fader.h"

// Runs the result board as a small state machine kept in m_lastRankState. SetLastRank fills the
// board for one finished cup and sets START; UpdateLastRankResult then moves through the steps
// that wait for a fade or an animation, while taps and the back button go through
// ClickLastResultButton, which moves through the steps that wait for the user. The window steps
// hand over to setNextLastRankState, which picks campaign rewards, the grade band, a closing
// comment or the fade-out. After the fade the next result in m_lastCupResult is taken up, or
// finishLastRankResult clears the session's lists and returns to cup selection.
REGISTER_COMPONENT(CupLastRankBoard);

using cup_ui::Show;

namespace {

constexpr const char* WINDOW = "Secretary_Window";

// Each of her lines on the board waits for a tap, and shows her one cue for it, the next-page mark, as her talks do.
void ShowNextMark(const Ref<Node>& window) { cup_ui::ShowAt(window, "ButtonDown", true); }

// The board waits for a tap with her window closed once it has come in and once the grade band has: it then says so
// itself, as the arena's and the union cup's boards do.
bool WaitsWithoutHer(CupScene::LAST_RANK_STATE state) {
  return state == CupScene::LAST_RANK_STATE::WAIT || state == CupScene::LAST_RANK_STATE::GRADE_COMMNET;
}

std::string Text(const char* key) { return TextDataManager::Change(key); }

// Whether the phase is still to come: its start has not passed yet.
bool IsAhead(int time_zone_type, const std::string& start_at) {
  const auto start = DataBase::ParseUtc(time_zone_type, start_at);
  return start && (*start - GameStateManager::GetCurrentTime()).TotalSeconds() >= 0;
}

// Here the date is parsed without a zone and compared with the clock of that zone, unlike IsAhead,
// so both sides must stay in local time. The end moment itself still counts as before the end, and
// an unreadable date gives false.
bool IsBefore(int time_zone_type, const std::string& end_at) {
  const auto end = DataBase::ParseDate(end_at);
  return end && (*end - GameStateManager::GetTimeZoneTypeTime(time_zone_type)).TotalSeconds() >= 0;
}

// Hands out a raw pointer that the session data goes on owning, so use it within the call and
// don't store it. mCurrentCupData must already be set.
const PossibilityCupInfo* SessionCups() { return GameStateManager::mCurrentCupData->mPossibilityCup.get(); }

}  // namespace

void CupLastRankBoard::OnTap() {
  if (const Ref<CupScene> scene = node()->GetInParents<CupScene>()) scene->ClickLastResultButton();
}

// Gives null for an index outside the list, including a negative one, so callers test the pointer
// instead of the index.
std::shared_ptr<FinishedCupResult> CupScene::shownLastResult() const {
  if (m_lastCupListId < 0 || m_lastCupListId >= std::ssize(m_lastCupResult)) return nullptr;
  return m_lastCupResult[static_cast<size_t>(m_lastCupListId)];
}

Ref<Node> CupScene::lastRankWindow() const {
  return e_lastResultAnimObj.obj ? e_lastResultAnimObj.obj->Find(WINDOW) : nullptr;
}

// Clearing m_IsFinish belongs to starting a clip: the flag left by the previous clip would
// otherwise make lastRankAnimEnded report the new one as over on the next update, and the state
// would advance too early.
void CupScene::playLastRankAnim(const char* state) {
  if (e_lastResultAnimObj.anim) e_lastResultAnimObj.anim->Play(state, 0.f);
  if (e_lastResultAnimObj.animCtrl) e_lastResultAnimObj.animCtrl->m_IsFinish = false;
}

Ref<Node> CupScene::whiteFlash() const { return node()->FindDeep("WhiteFlash"); }

// A board without an animation controller counts as finished, so the states that wait for a clip
// move on instead of waiting forever.
bool CupScene::lastRankAnimEnded() const {
  return !e_lastResultAnimObj.animCtrl || e_lastResultAnimObj.animCtrl->m_IsFinish;
}

// Meant to be called repeatedly while the board is up: a call handles the current state once, and
// a `return` inside a waiting state means trying again on the next call.
void CupScene::UpdateLastRankResult() {
  if (!BackButtonManager::IsInstance()) return;
  const Ref<Node> board = e_lastResultAnimObj.obj;
  cup_ui::ShowAt(board, "TapHint", WaitsWithoutHer(m_lastRankState));
  switch (m_lastRankState) {
    case LAST_RANK_STATE::START: {
      // The board stays in START until the screen fade is over, so its entrance and jingle aren't
      // spent behind the fader.
      if (Fader::IsInstance() && Fader::Instance()->IsFade()) return;
      m_lastRankState = LAST_RANK_STATE::SLIDE_IN;
      Show(board, true);
      playLastRankAnim(m_isLastRankInGrade ? "LastRankNew_Rank" : "LastRankNew");
      // Registers the board with the back button; finishLastRankResult takes it off again with
      // DeleteList.
      BackButtonManager::Instance()->AddList(board, false);
      if (const auto result = shownLastResult(); result && result->phase_ranking <= 3) {
        StartTask(PlayKamifubuki(result->phase_ranking));
        // The node found by whiteFlash has a child of the same name, and that child carries the
        // animator.
        if (const Ref<Node> flash = whiteFlash() ? whiteFlash()->Find("WhiteFlash") : nullptr) {
          if (const Ref<platform::Animator> anim = flash->Get<platform::Animator>()) anim->Play("WhiteFlash", 0.f);
        }
      }
      Sound::Play(Sound::JINGLE::ID_002);
      Sound::Play(Sound::BGM::ID_006, true);
      break;
    }
    case LAST_RANK_STATE::SLIDE_IN:
      if (!lastRankAnimEnded()) return;
      m_lastRankState = LAST_RANK_STATE::WAIT;
      Show(whiteFlash(), false);
      // The post trigger is available just while the finished board waits: SetLastRank turns it
      // off, this turns it on, and LastResultSetComment turns it off again when the secretary
      // starts to speak.
      if (mPostTrigger) mPostTrigger->IsActive(true);
      break;
    case LAST_RANK_STATE::WAIT:
    case LAST_RANK_STATE::COMMENT:
    case LAST_RANK_STATE::GET:
    case LAST_RANK_STATE::CAMPAIGN_GET:
    case LAST_RANK_STATE::GRADE_COMMNET:
      // The back button does the same as a tap on the board, so both follow one path through the
      // states.
      BackButtonManager::Instance()->BackButtonProc(board, Bind([this] { ClickLastResultButton(); }));
      break;
    case LAST_RANK_STATE::FADE:
      if (!lastRankAnimEnded()) return;
      StopKamifubuki();
      // With two results and index 0, 0 + 1 < 2 holds and the index becomes 1; after that board 1
      // + 1 < 2 fails and the run is finished.
      if (m_lastCupListId + 1 < std::ssize(m_lastCupResult)) {
        ++m_lastCupListId;
        const auto next = shownLastResult();
        if (next && next->IsPlayMatch()) {
          // A place in the top three, or a win without playing, gets the championship scene before
          // its board. Other places go straight to their board through RESTART.
          if ((next->phase_ranking >= 1 && next->phase_ranking <= 3) || next->is_win_without_playing) {
            SetStateAndObj(STATE::CHAMPIONSHIP);
          } else {
            Show(e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_LAST_RANK)).baseObj, false);
            // RESTART is picked up by the next update, which refills the board with the new index;
            // SetLastRank then sets the state back to START.
            m_lastRankState = LAST_RANK_STATE::RESTART;
          }
          return;
        }
        // Reached when the next result has no played match. It gets no board: a lost cup is noted
        // in the save data, and the run then ends below, even if more results follow in the list.
        if (next && m_posCupInfo && m_posCupInfo->IsLoseCup(next->cup_type, next->target_schedule_value)) {
          SaveDataManager::Data()->m_IsLostEntryCup = true;
          SaveDataManager::Save();
        }
      }
      finishLastRankResult();
      break;
    case LAST_RANK_STATE::RESTART:
      SetLastRank();
      SetStateAndObj(STATE::LAST_RANK_RESULT);
      break;
    case LAST_RANK_STATE::GRADE:
      if (!lastRankAnimEnded()) return;
      m_lastRankState = LAST_RANK_STATE::GRADE_COMMNET;
      // Marks the band as played, so that setNextLastRankState goes on to the comment or the
      // fade-out instead of starting the band again.
      m_isPlayLastRankInGrade = true;
      break;
    default:
      break;
  }
}

// Empties the finished results and campaign rewards held by the session, so that they aren't there
// to be announced again, then returns to cup selection with the menu's return callback removed and
// the board off the back button's list.
void CupScene::finishLastRankResult() {
  const auto& cups = GameStateManager::mCurrentCupData->mPossibilityCup;
  cups->finished_cup_result.clear();
  cups->campaign_item.clear();
  Sound::Play(Sound::BGM::ID_006, true);
  SetStateAndObj(STATE::CUP_SELECT);
  if (MenuCommon::IsInstance()) {
    MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  }
  if (BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(e_lastResultAnimObj.obj);
}

void CupScene::ClickLastResultButton() {
  // The shared board logic gets the tap first, with callbacks for opening the comment and for
  // showing the next award. The switch below sees just the taps it reports as not handled.
  if (RankResultBoard::TapLastRank(
          m_lastRankState, m_lastRankAwardCount, [this] { LastResultSetComment(); }, [this] { showAwardOrGoOn(); }))
    return;
  switch (m_lastRankState) {
    case LAST_RANK_STATE::NEXT:
      LastResultSetFadeOut();
      Sound::PlayDecideSE();
      break;
    // Steps through a campaign's rewards, then to the next campaign that has some. With 2, 0 and 1
    // rewards in three campaigns, the position goes from campaign 0, reward 0 to reward 1, then
    // skips to campaign 2, reward 0; the next tap finds no campaign left, gets -1 and leaves the
    // rewards.
    case LAST_RANK_STATE::CAMPAIGN_GET: {
      ++m_lastCampaignAwardCount;
      const int count = campaignAwardCount(m_lastCampaignListCount);
      if (m_lastCampaignAwardCount >= count) {
        m_lastCampaignListCount = nextCampaignWithAwards(m_lastCampaignListCount + 1);
        if (m_lastCampaignListCount < 0) {
          // Passing false matters: true would start the campaign rewards from the first one again.
          setNextLastRankState(false);
          Sound::PlayDecideSE();
          return;
        }
        m_lastCampaignAwardCount = 0;
      }
      LastResultSetCampaignAwardGet();
      Sound::PlayDecideSE();
      break;
    }
    case LAST_RANK_STATE::GRADE_COMMNET:
      setNextLastRankState(false);
      break;
    default:
      break;
  }
}

// Shows the award at m_lastRankAwardCount while that index is below the number of awards. Past the
// last one, or with no result, it passes true so that campaign rewards get their turn.
void CupScene::showAwardOrGoOn() {
  const auto result = shownLastResult();
  if (result && m_lastRankAwardCount < result->GetAwardNum()) {
    LastResultSetAwardGet();
  } else {
    setNextLastRankState(true);
  }
}

// A missing cup info, an index out of range and an empty campaign entry all count as 0 rewards. A
// count above 0 therefore proves that the entry exists, which LastResultSetCampaignAwardGet relies
// on before it reads the entry directly.
int CupScene::campaignAwardCount(int index) const {
  if (!m_posCupInfo || index < 0 || index >= std::ssize(m_posCupInfo->campaign_item)) return 0;
  const auto& campaign = m_posCupInfo->campaign_item[static_cast<size_t>(index)];
  return campaign ? static_cast<int>(campaign->award_items.size()) : 0;
}

// The search includes `from` itself, so a caller that is done with a campaign passes its index +
// 1. A negative start is raised to 0, and -1 means that no campaign with rewards is left.
int CupScene::nextCampaignWithAwards(int from) const {
  if (!m_posCupInfo) return -1;
  for (int i = std::max(0, from); i < std::ssize(m_posCupInfo->campaign_item); ++i) {
    if (campaignAwardCount(i) > 0) return i;
  }
  return -1;
}

void CupScene::LastResultSetComment() {
  m_lastRankState = LAST_RANK_STATE::COMMENT;
  const Ref<Node> window = lastRankWindow();
  Show(window, true);
  cup_ui::ShowAt(window, "Text", true);
  cup_ui::ShowAt(window, "ItemText", false);
  ShowNextMark(window);
  const std::string comment = GetResultComment();
  cup_ui::SetTextAt(window, "Text", comment);
  // With nothing to say, the window isn't left waiting on an empty line: the awards start from the
  // first one at once, and the call below replaces the COMMENT state set above.
  if (comment.empty()) {
    m_lastRankAwardCount = 0;
    showAwardOrGoOn();
  }
  if (mPostTrigger) mPostTrigger->IsActive(false);
}

void CupScene::LastResultSetAwardGet() {
  m_lastRankState = LAST_RANK_STATE::GET;
  const Ref<Node> window = lastRankWindow();
  Show(window, true);
  const auto result = shownLastResult();
  const AwardItem* award = result ? result->GetAwardItem(m_lastRankAwardCount) : nullptr;
  // The two zeros mark an ordinary phase award, which makes SetLastRankAward choose the wording
  // without a campaign name.
  if (award) SetLastRankAward(window, AwardImage::ITEM_PARAM(*award), 0, 0);
  cup_ui::ShowAt(window, "Text", false);
  ShowNextMark(window);
}

void CupScene::LastResultSetCampaignAwardGet() {
  // A campaign without rewards has nothing to show: the next one that has some is shown, or the board goes on.
  if (m_lastCampaignAwardCount < 0 || m_lastCampaignAwardCount >= campaignAwardCount(m_lastCampaignListCount)) {
    m_lastCampaignListCount = nextCampaignWithAwards(m_lastCampaignListCount);
    m_lastCampaignAwardCount = 0;
    if (m_lastCampaignListCount < 0) {
      setNextLastRankState(false);
      return;
    }
  }
  // From here both indexes are known to point at a real reward: either the check above passed, or
  // the search found a campaign with at least one and the reward index was set to 0.
  m_lastRankState = LAST_RANK_STATE::CAMPAIGN_GET;
  const Ref<Node> window = lastRankWindow();
  Show(window, true);
  const auto& campaign = m_posCupInfo->campaign_item[static_cast<size_t>(m_lastCampaignListCount)];
  SetLastRankAward(window, AwardImage::ITEM_PARAM(campaign->award_items[static_cast<size_t>(m_lastCampaignAwardCount)]),
                   campaign->cup_campaign_type, campaign->achieve_hurdle);
  cup_ui::ShowAt(window, "Text", false);
  ShowNextMark(window);
}

// Chooses what follows the awards, in a fixed order: campaign rewards, then the grade band, then
// the comment on the next stage, then the fade-out. It is called again after each of these, and
// is_normal_award is true just when the phase's own awards have ended, which keeps the campaign
// rewards from being entered twice.
void CupScene::setNextLastRankState(bool is_normal_award) {
  const std::optional<std::string> comment = GetResultCommentNext();
  if (is_normal_award && m_posCupInfo && !m_posCupInfo->campaign_item.empty()) {
    const int first = nextCampaignWithAwards(0);
    if (first >= 0) {
      m_lastCampaignListCount = first;
      m_lastCampaignAwardCount = 0;
      LastResultSetCampaignAwardGet();
      return;
    }
  }
  // The comment has to wait until the band has been shown. With a band due and not yet played this
  // is false, so the code falls through to GRADE; the tap after the band comes back here, finds it
  // true and opens the comment.
  const bool grade_done =
      !m_isLastRankInGrade || m_lastRankState == LAST_RANK_STATE::GRADE_COMMNET || m_isPlayLastRankInGrade;
  if (comment && (grade_done)) {
    Show(lastRankWindow(), true);
    LastResultSetNextComment(LAST_RANK_STATE::NEXT, *comment);
    return;
  }
  // No comment and no band still due: the board can leave. If a band is due, it is played even
  // without a comment to follow it.
  if (!comment && (!m_isLastRankInGrade || m_isPlayLastRankInGrade)) {
    LastResultSetFadeOut();
    return;
  }
  m_lastRankState = LAST_RANK_STATE::GRADE;
  playLastRankAnim("LastRankNew_Grade");
  // The secretary's window is closed while the band comes in. That is why the comment branch above
  // opens it again before setting its text.
  const Ref<Node> window = lastRankWindow();
  Show(window, false);
  cup_ui::ShowAt(window, "Text", false);
}

// Changes the window from an award to plain text by hiding the item parts first. It doesn't open
// the window itself; the caller must have done that.
void CupScene::LastResultSetNextComment(LAST_RANK_STATE next_state, const std::string& next_comment) {
  m_lastRankState = next_state;
  const Ref<Node> window = lastRankWindow();
  cup_ui::ShowAt(window, "ItemFrame", false);
  cup_ui::ShowAt(window, "ItemText", false);
  cup_ui::ShowAt(window, "Text", true);
  cup_ui::SetTextAt(window, "Text", next_comment);
  ShowNextMark(window);
}

// Starts the exit clip and leaves the rest to the FADE state, which waits for that clip to end.
// The clip depends on whether the board has a grade band or is shown for a campaign alone.
void CupScene::LastResultSetFadeOut() {
  m_lastRankState = LAST_RANK_STATE::FADE;
  playLastRankAnim(m_isLastCampaignOnly || m_isLastRankInGrade ? LAST_RANK_OUT_ANIM_NAME_2 : LAST_RANK_OUT_ANIM_NAME);
  cup_ui::ShowAt(lastRankWindow(), "ItemFrame", false);
}

// Looks up praise by cup type, phase and place, then fills in the placeholders. Without a result
// it returns an empty text, which LastResultSetComment takes as a reason to skip the line.
std::string CupScene::GetResultComment() const {
  const auto result = shownLastResult();
  if (!result) return {};
  const int phase_id = result->target_phase_id.value_or(1);
  const int rank = result->phase_ranking;
  std::string text;
  if (result->cup_type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    text = ChallengeCupPraiseTextsDataManager::GetPraiseText(rank);
  } else if (result->cup_type == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    if (const auto phase = RegulationCupPhaseDataManager::Get(phase_id))
      text = RegulationCupPraiseTextsDataManager::GetPraiseText(phase->phase_number, rank, phase->upper_user_count);
  } else if (result->cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    if (const auto phase = BeginnerCupPhaseDataManager::Get(phase_id))
      text = BeginnerCupPraiseTextsDataManager::GetPraiseText(phase->phase_number, rank, phase->upper_user_count);
  } else if (result->cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP) && result->target_schedule_value) {
    const auto schedule = CupScheduleDataManager::Get(*result->target_schedule_value);
    const auto phase = CupPhaseDataManager::Get(phase_id);
    if (schedule && phase)
      text = CupPraiseTextsDataManager::GetPraiseText(schedule->world_cup_type, phase->phase_number, rank,
                                                      phase->upper_user_count, phase->lower_user_count);
  }
  // Covers an unknown cup type, a missing master row and a praise table without a match. It comes
  // before the replacements, so the general line gets its cup name, phase name and place filled in
  // too.
  if (text.empty()) text = GameStateManager::GetAssistantMessage("MSG_PHASERESULT_S_03");
  text = platform::Replace(text, "$cup_name", result->GetCupName());
  text = platform::Replace(text, "$phase_name", result->GetCupPhaseName());
  return platform::Replace(text, "$ranking", GetRankStr(rank));
}

// An empty optional means that there is nothing to announce, and setNextLastRankState then skips
// the NEXT step. Just normal cups can have such a comment, and a stage is mentioned only while its
// dates still allow it.
std::optional<std::string> CupScene::GetResultCommentNext() const {
  const auto result = shownLastResult();
  if (!result || result->cup_type != static_cast<int>(CUP_TYPE::NORMAL_CUP) || !result->target_schedule_value)
    return std::nullopt;
  const auto schedule = CupScheduleDataManager::Get(*result->target_schedule_value);
  const auto phase = CupPhaseDataManager::Get(result->target_phase_id.value_or(1));
  if (!schedule || !phase) return std::nullopt;
  const auto grade_comment = [](int grade) -> std::optional<std::string> {
    // Grade 0 stands for no grade held, so no sentence is made that would have to name one.
    if (grade == 0) return std::nullopt;
    return Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_PHASERESULT_S_21"), GradeWord(grade));
  };
  // Reads the row without a null check, so each call below comes after a test that the row exists;
  // for next_first that test is part of next_ahead.
  const auto grade_of = [](const std::shared_ptr<CupPhaseData>& row) {
    return getCurrentCupRankGroupByPhaseId(row->id, SessionCups(), CUP_TYPE::NORMAL_CUP);
  };
  const int step = schedule->world_cup_type;
  const int number = phase->phase_number;
  const bool lost = result->IsLost();
  const auto next_cup = CupScheduleDataManager::GetNextCup(schedule);
  const auto next_first = next_cup ? CupPhaseDataManager::GetData(next_cup->id, 1) : nullptr;
  const bool next_ahead = next_first && IsAhead(next_first->time_zone_type, next_first->start_at);

  // The user has passed the round just before the country final: the comment names the final
  // itself, not a grade, and is dropped once that final has started.
  if (step == static_cast<int>(CUP_STEP::IN_COUNTRY) && number == FINAL_PHASE_IN_COUNTRY - 1 && !lost) {
    const auto final_phase = CupPhaseDataManager::GetData(schedule->id, FINAL_PHASE_IN_COUNTRY);
    if (!final_phase || !IsAhead(final_phase->time_zone_type, final_phase->start_at)) return std::nullopt;
    std::string text = GameStateManager::GetAssistantMessage("MSG_PHASERESULT_S_13");
    text = platform::Replace(text, "$cup_name", schedule->name);
    return platform::Replace(text, "$phase_name", final_phase->GetPhaseName());
  }
  // Comes before the check for a lost cup, so a result from the country final is handled here
  // whether it was won or lost.
  if (step == static_cast<int>(CUP_STEP::IN_COUNTRY) && number == FINAL_PHASE_IN_COUNTRY) {
    if (!next_ahead) return std::nullopt;
    return grade_comment(grade_of(next_first));
  }
  if (step == static_cast<int>(CUP_STEP::IN_COUNTRY) && lost) {
    const auto following = CupPhaseDataManager::GetData(schedule->id, number + 1);
    if (!next_cup || !following || !next_ahead) return std::nullopt;
    // A grade already held for this cup's schedule comes first; if that is 0, the grade for the
    // first phase of the next cup is used.
    const int held = getCurrentCupRankGroupByScheduleId(schedule->id, SessionCups(), CUP_TYPE::NORMAL_CUP);
    return grade_comment(held != 0 ? held : grade_of(next_first));
  }
  if (step == static_cast<int>(CUP_STEP::CONTINENT) && number == FINAL_PHASE_CONTINENT) {
    if (!next_ahead) return std::nullopt;
    return grade_comment(grade_of(next_first));
  }
  // Rounds before the last one in the continent and world steps speak of the grade in phase 2 of
  // the same cup, as long as that phase hasn't ended. Unlike the branches above, this one looks at
  // the end and not the start.
  if ((step == static_cast<int>(CUP_STEP::CONTINENT) && number < FINAL_PHASE_CONTINENT) ||
      (step == static_cast<int>(CUP_STEP::WORLD) && number < FINAL_PHASE_WORLD)) {
    const auto second = CupPhaseDataManager::GetData(schedule->id, 2);
    if (!second || !IsBefore(second->time_zone_type, second->end_at)) return std::nullopt;
    return grade_comment(grade_of(second));
  }
  return std::nullopt;
}

// Prepares the whole board for the result at m_lastCupListId. The same nodes serve one result
// after another, so whatever an earlier result may have shown or hidden has to be set again here.
// Without a result or a board it returns early and leaves the state as it was.
void CupScene::SetLastRank() {
  const auto result = shownLastResult();
  const Ref<Node> board = e_lastResultAnimObj.obj;
  if (!result || !board) return;
  board->SetLocalPosition(Vec3(0));
  for (const char* part : LAST_RANK_RESULT_PARTS) cup_ui::ShowAt(board, part, true);
  const std::string phase_name = result->GetCupPhaseName();
  const auto schedule =
      result->target_schedule_value ? CupScheduleDataManager::Get(*result->target_schedule_value) : nullptr;
  const bool normal = result->cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP);
  const int step = schedule ? schedule->world_cup_type : 0;

  // The title.
  std::string title;
  if (!normal) {
    title = Utility::StringFormat(Text("MSG_COMMON_T_RESULT01"), phase_name);
  } else if (schedule && step != static_cast<int>(CUP_STEP::IN_COUNTRY)) {
    // The title is built in two steps: the inner format joins the phase name and the grade word,
    // and the outer one wraps that in the general result heading.
    title = Utility::StringFormat(
        Text("MSG_COMMON_T_RESULT01"),
        Utility::StringFormat(Text("MSG_PHASERESULT_T_01"), phase_name, "", GradeWord(result->rank_group)));
  } else {
    title = Utility::StringFormat(Text("MSG_COMMON_T_RESULT01"),
                                  Utility::StringFormat(Text("MSG_PHASERESULT_T_02"), phase_name, ""));
  }
  const int final_phase = normal && schedule && step != static_cast<int>(CUP_STEP::IN_COUNTRY) ? FINAL_PHASE_CONTINENT
                                                                                               : FINAL_PHASE_IN_COUNTRY;
  cup_ui::SetTextAt(board, "SafeArea/TitleBase/TextTitle", title);
  cup_ui::ShowAt(board, "SafeArea/TitleBase/TextTitle", true);

  // The place.
  const Ref<Node> rank_block = board->Find("RankAnchor/Rank");
  if (rank_block) {
    // Clears the place block first, because the two methods below turn on just the parts they
    // need; a number from an earlier board would otherwise stay beside a medal image.
    for (const Ref<Node>& child : rank_block->Children()) child->SetActive(false);
  }
  // A win without playing is shown as first place whatever ranking is stored. A stored place of 0
  // fails the test below and ends up as the out-of-ranking text.
  const int place = result->is_win_without_playing ? 1 : result->phase_ranking;
  if (place >= 1 && place <= 3) {
    SetLastRankRanking123(place);
  } else {
    SetLastRankRankingUnder4(place, rank_block);
  }

  // Where the user goes next.
  m_isLastRankInGrade = false;
  // Asks for a grade band and at the same time marks it as not yet played, since the flag may
  // still be set from an earlier result.
  const auto in_grade = [this] {
    m_isLastRankInGrade = true;
    m_isPlayLastRankInGrade = false;
  };
  // These flags choose the telop and the band. For a normal cup exactly one of them gets set; a
  // regulation or beginner cup lost in its final round can set both is_final and lost.
  bool next = false, is_final = false, lost = false;
  const auto next_cup = schedule ? CupScheduleDataManager::GetNextCup(schedule) : nullptr;
  if (normal) {
    const auto phase = result->target_phase_id ? CupPhaseDataManager::Get(*result->target_phase_id) : nullptr;
    // Without a phase row there is no way to tell what follows, so the result is treated as the
    // end of the cup.
    if (!phase) {
      is_final = true;
    } else if (result->IsLost()) {
      SaveDataManager::Data()->m_IsLostEntryCup = true;
      SaveDataManager::Save();
      lost = true;
      if (next_cup) in_grade();
    } else if (phase->phase_number == final_phase) {
      is_final = true;
      // A finished country or continent cup leads to the next cup, so a band is due if there is
      // one. A finished world cup gets none.
      if ((step == static_cast<int>(CUP_STEP::IN_COUNTRY) || step == static_cast<int>(CUP_STEP::CONTINENT)) && next_cup)
        in_grade();
    } else {
      next = true;
      if (step == static_cast<int>(CUP_STEP::CONTINENT) || step == static_cast<int>(CUP_STEP::WORLD)) in_grade();
    }
  } else if (result->cup_type == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    const auto regulation =
        result->target_schedule_value ? RegulationCupScheduleDataManager::Get(*result->target_schedule_value) : nullptr;
    const int number = RegulationCupPhaseDataManager::GetPhaseNumber(result->target_phase_id.value_or(-1));
    if (regulation && number == regulation->GetPhaseMax()) is_final = true;
    if (result->IsLost()) {
      SaveDataManager::Data()->m_IsLostEntryCup = true;
      SaveDataManager::Save();
      lost = true;
    }
  } else if (result->cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    // As a regulation cup: the final round completes it, and a first round's place below the line ends it.
    const int number = BeginnerCupPhaseDataManager::GetPhaseNumber(result->target_phase_id.value_or(-1));
    if (number == FINAL_PHASE_BEGINNER) is_final = true;
    if (result->IsLost()) {
      SaveDataManager::Data()->m_IsLostEntryCup = true;
      SaveDataManager::Save();
      lost = true;
    }
  } else if (result->cup_type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    is_final = true;
  }

  // The telop.
  const Ref<Node> in_grade_obj = board->Find("InGrade");
  Show(in_grade_obj, false);
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  std::shared_ptr<platform::Bundle> bundle;
  if (next || is_final || lost || m_isLastRankInGrade) {
    if (loader) bundle = loader->LoadAssetBundleFromLocal(CUP_ASSET_RESULT_NAME);
    if (const Ref<Node> base = board->Find("NextStageBase")) {
      if (const Ref<platform::Image> image = base->Get<platform::Image>()) {
        image->color = platform::Color::White();
        image->SetEnabled(true);
      }
    }
  }
  const Ref<Node> telop = board->Find("NextStageBase/TelopNext");
  if (next || is_final || lost) {
    Show(telop, true);
    if (bundle && telop) {
      // Moving on to another round gets its own picture; both a completed and a lost cup use the
      // other one.
      GameCommonManager::ChangeImage(
          telop, bundle->LoadTexture(next ? CUP_ASSET_GO_TO_NEXT_NAME : CUP_ASSET_CONGRATULATION_NAME));
    }
  } else {
    Show(telop, false);
  }

  // The grade band of the stage the user moves to.
  if (m_isLastRankInGrade) {
    Show(in_grade_obj, true);
    const auto first_of_next = next_cup ? CupPhaseDataManager::GetData(next_cup->id, 1) : nullptr;
    // Unlike the helper of the same name in GetResultCommentNext, this one accepts a missing row
    // and gives 0, which the code below treats as no band.
    const auto grade_of = [](const std::shared_ptr<CupPhaseData>& row) {
      return row ? getCurrentCupRankGroupByPhaseId(row->id, SessionCups(), CUP_TYPE::NORMAL_CUP) : 0;
    };
    int grade = 0;
    // Mirrors the comment's choice for a lost cup: the grade held for this schedule first, then
    // the one for the next cup's first phase. With a round still to come in this cup, its own
    // final-phase row is used instead.
    if (lost && !is_final) {
      grade = getCurrentCupRankGroupByScheduleId(schedule ? schedule->id : -1, SessionCups(), CUP_TYPE::NORMAL_CUP);
      if (grade == 0) grade = grade_of(first_of_next);
    } else if (next && (step == static_cast<int>(CUP_STEP::CONTINENT) || step == static_cast<int>(CUP_STEP::WORLD))) {
      grade = grade_of(schedule ? CupPhaseDataManager::GetData(schedule->id, FINAL_PHASE_CONTINENT) : nullptr);
    } else {
      grade = grade_of(first_of_next);
    }
    const Ref<Node> band = board->Find("InGrade/Base");
    if (grade != 0) {
      // The telop has taken its texture from the result bundle by now, and nothing below reads
      // from that bundle, so the order of the two loads matters.
      if (loader) loader->UnLoadAssetBundle();
      const auto bands = loader ? loader->LoadAssetBundleFromLocal(CUP_ASSET_GRADE_BAND_NAME) : nullptr;
      if (const Ref<platform::Image> image = band ? band->Get<platform::Image>() : nullptr) {
        // Sprite names count from 0 while grades count from 1: grade 1 loads "grade_00_band" and
        // grade 3 loads "grade_02_band". This is why grade 0 must not get here.
        image->sprite = bands ? bands->LoadSprite("grade_0" + std::to_string(grade - 1) + "_band") : nullptr;
      }
      Show(band, true);
      cup_ui::SetTextAt(board, "InGrade/SafeWidth/Text", Text("MSG_CUP_LAST_RANK_NEXT_STAGE"));
    } else {
      // A club that holds no grade in the next stage, as one knocked out of its country's cup that has not entered
      // the next, has no band to be shown: the board goes on without the step that would bring in an empty one.
      Show(in_grade_obj, false);
      m_isLastRankInGrade = false;
    }
  }

  // The secretary waits.
  const Ref<Node> window = board->Find(WINDOW);
  Show(window, false);
  for (const char* part : {"Text", "ItemText", "ButtonDown", "ItemFrame"}) cup_ui::ShowAt(window, part, false);
  // Put back for the entrance; UpdateLastRankResult hides it again once the slide-in has ended.
  Show(whiteFlash(), true);
  m_lastRankState = LAST_RANK_STATE::START;
  if (mPostTrigger) mPostTrigger->IsActive(false);
}

// Fills the place block for places 1 to 3 and ignores other values. The trophy and the effect
// nodes are set before the bundle is loaded, so they are in place even if the rank picture can't
// be loaded.
void CupScene::SetLastRankRanking123(int rank) {
  if (rank < 1 || rank > 3) return;
  const Ref<Node> board = e_lastResultAnimObj.obj;
  if (!board) return;
  const Ref<Node> trophy = board->Find("RankAnchor/trophy");
  if (rank == 1 && trophy) {
    if (const Ref<platform::RawImage> image = trophy->Get<platform::RawImage>())
      image->texture = platform::Texture::Load("Scene/Cup/Sprite/trophy" + std::to_string(rank - 1));
  }
  Show(trophy, rank == 1);
  const Ref<Node> block = board->Find("RankAnchor/Rank");
  for (const char* part : {"Effect0", "Effect1", "SlideEffect", "SlideEffect2"}) cup_ui::ShowAt(block, part, true);
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  const auto bundle = loader ? loader->LoadAssetBundleFromLocal(CUP_ASSET_RESULT_NAME) : nullptr;
  if (!bundle || !block) return;
  // Picture names count from 0, so place 1 uses "PhaseResultRank0" and place 3 "PhaseResultRank2".
  // The same texture goes to the main image and both scaling copies, which keeps the effect in
  // step with the place shown.
  const auto texture = bundle->LoadTexture("PhaseResultRank" + std::to_string(rank - 1));
  for (const char* part : {"ImageRank", "ScaleEffect0", "ScaleEffect1"}) {
    const Ref<Node> image = block->Find(part);
    if (!image) continue;
    if (const Ref<platform::RawImage> raw = image->Get<platform::RawImage>()) raw->texture = texture;
    image->SetActive(true);
  }
}

void CupScene::SetLastRankRankingUnder4(int rank, const Ref<Node>& parent_obj) {
  const Ref<Node> board = e_lastResultAnimObj.obj;
  if (board) Show(board->Find("RankAnchor/trophy"), false);
  for (const char* part :
       {"ImageRank", "Effect0", "Effect1", "SlideEffect", "SlideEffect2", "ScaleEffect0", "ScaleEffect1"})
    cup_ui::ShowAt(parent_obj, part, false);
  // The border value itself still gets a number; one place beyond it, or a place of 0, gets the
  // fixed text instead. The early return keeps the numbered text hidden.
  if (rank == 0 || rank > RANK_OUT_BOARDER) {
    cup_ui::ShowAt(parent_obj, "RankOutText", true);
    cup_ui::SetTextAt(parent_obj, "RankOutText", Text("MSG_PHASERESULT_T_07"));
    return;
  }
  cup_ui::ShowAt(parent_obj, "OtherRankText", true);
  cup_ui::SetTextAt(parent_obj, "OtherRankText", GameCommonManager::GetRankEndString(rank));
  cup_ui::ShowAt(parent_obj, "OtherRankText/NumText", true);
  cup_ui::SetTextAt(parent_obj, "OtherRankText/NumText", Utility::StringFormat(Text("MSG_PHASERESULT_T_06"), rank));
}

// Fills the window's item picture, amount and sentence for one reward, for phase awards and
// campaign rewards alike. param is taken by value because its target is replaced below, and the
// caller's award must keep its own id. A campaign_type of 0 selects the sentence without a
// campaign.
void CupScene::SetLastRankAward(const Ref<Node>& base_obj, AwardImage::ITEM_PARAM param, int campaign_type,
                                int campaign_hurdle) {
  if (!base_obj) return;
  cup_ui::ShowAt(base_obj, "ItemFrame", true);
  cup_ui::ShowAt(base_obj, "ItemText", true);
  const Ref<Node> image = base_obj->Find("ItemFrame/ItemImage");
  const Ref<Node> count = base_obj->Find("ItemFrame/ItemNumText");
  const std::string campaign = GetCampaignName(static_cast<CUP_CAMPAIGN_TYPE>(campaign_type), campaign_hurdle);
  const auto line = [](const char* key) { return GameStateManager::GetAssistantMessage(key); };
  if (AwardImage::IsFootballer(param)) {
    // The substitute is put in before the lookup, so that the picture and the name in the sentence
    // come from the same footballer. Items are handled the same way below.
    param.target_value = SubstituteFootballerDataManager::Substitute(param.target_value, true);
    if (const auto row = PcFootballerDataManager::Get(param.target_value)) {
      SetAwardImage(image, param, RenderPlayer::CameraType::ICON, "StatusStandC",
                    RenderPlayer::ResolutionSize::SIZE_256);
      // A footballer is shown without an amount. The item branch turns the node on again, since
      // the window is reused from one reward to the next.
      Show(count, false);
      cup_ui::SetTextAt(
          base_obj, "ItemText",
          campaign_type != 0
              ? Utility::StringFormat(line("MSG_PHASERESULT_S_16_PLAYER"), campaign, row->name, row->playing_year)
              : Utility::StringFormat(line("MSG_PHASERESULT_S_12_PLAYER"), row->name, row->playing_year));
      return;
    }
  } else {
    param.target_value = SubstituteItemDataManager::Substitute(param.target_value, true);
    if (const auto item = ItemDataManager::Get(param.target_value)) {
      SetAwardImage(image, param, RenderPlayer::CameraType::ICON, "StatusStandC",
                    RenderPlayer::ResolutionSize::SIZE_256);
      Show(count, true);
      if (count) GameCommonManager::SetItemNumText(count, param.cnt);
      cup_ui::SetTextAt(base_obj, "ItemText",
                        campaign_type != 0
                            ? Utility::StringFormat(line("MSG_PHASERESULT_S_16"), campaign, item->name, param.cnt)
                            : Utility::StringFormat(line("MSG_PHASERESULT_S_12"), item->name, param.cnt));
      return;
    }
  }
  // Reached when the master data has no row for the reward. The frame and text were turned on at
  // the top and may still hold the previous reward, so the frame is hidden and the text emptied.
  cup_ui::ShowAt(base_obj, "ItemFrame", false);
  cup_ui::SetTextAt(base_obj, "ItemText", "");
}
