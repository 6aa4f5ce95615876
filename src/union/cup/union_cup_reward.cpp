/*
 * Runs the close of a union cup as a small state machine stepped once a frame. CupInit picks the
 * route: without a result it leaves at once, a podium place of the user's present union goes
 * through the victory ceremony, and any other place goes straight to the result board. Tasks do
 * the slow work, such as dressing the team, and set the next state only when they are done; the
 * step function then drives the ceremony or the board. SetLastRank must fill the board before it
 * is shown, and on both routes it does. Taps lead through the praise and the rewards to
 * startFadeOut, the single way out.
 */
#include "union/cup/union_cup_reward.h"

#include <string>

#include "api/union_cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "modes/career/championship_controller.h"
#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/rank_result_board.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/guild.h"

REGISTER_COMPONENT(UnionCupReward);

namespace {

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

void Show(const Ref<Node>& node, bool shown) {
  // SetActive is called only on a real change, so a node that is already in the wanted state is
  // not touched.
  if (node && node->active() != shown) node->SetActive(shown);
}

void SetShownText(const Ref<platform::Text>& text, bool shown, const std::string& value) {
  if (!text) return;
  // The text is written even when it is to be hidden, so an old value cannot show up later.
  text->SetText(value);
  text->node()->SetActive(shown);
}

// Both the manager and its messenger must exist: neither is checked before it is used.
UnionCup::Messanger& Messenger() { return *UnionCupDataManager::GetInstance()->mMessanger; }

const std::shared_ptr<FinishedGuildCupResult>& Result() { return Messenger().mFinishedGuildCupResult; }

// 0 stands for no result. Real places start at 1, so the podium tests for 1 to 3 leave it out.
int Ranking() { return Result() ? Result()->guild_ranking : 0; }

// The union the user is in now, when it is the one that was ranked.
std::shared_ptr<Guild> RankedOwnGuild() {
  const auto& guild = Messenger().mGuild;
  // Null covers three cases: no union now, no result, or a different union. A user who was ranked
  // with union 12 and is now in union 15 gets null, and so no ceremony and no union name on the
  // board.
  return guild && Result() && guild->guild_id == Result()->ranking_guild_id ? guild : nullptr;
}

void SetGuildUniformFlag(bool on) {
  // This sets only the flag on the team; the kit itself changes with the UpdateTeamUniform call
  // that follows at each use.
  if (const Ref<Team> team = TeamManager::FindPlayerTeam()) team->mIsUseGuildUniform = on;
}

}  // namespace

void UnionCupReward::OnWake() { RegisterScene(SceneName::UNION_CUP_REWARD); }

void UnionCupReward::OnEnable() {
  m_nowState = STATE::INIT;
  StartTask(CupInit());
}

Ref<Node> UnionCupReward::BoardChild(const std::string& path) const { return Board() ? Board()->Find(path) : nullptr; }

void UnionCupReward::ShowChild(const std::string& path, bool shown) const { Show(BoardChild(path), shown); }

std::string UnionCupReward::cupName() const {
  const auto schedule = Result() ? GuildCupSchedulesDataManager::Get(Result()->guild_cup_schedule_id) : nullptr;
  return schedule ? schedule->name : std::string();
}

// A podium place of the union the user is still in opens with the victory ceremony in the union's kit; every other
// place, and a place that is none (below 1), goes to the board at once.
platform::Task UnionCupReward::CupInit() {
  // With nothing to show, the normal way out is still taken, so that the kit and the cup's state
  // are put right.
  if (!Result()) {
    startFadeOut();
    co_return;
  }
  const int rank = Ranking();
  const std::shared_ptr<Guild> guild = RankedOwnGuild();
  if (rank < 1 || rank > 3 || !guild) {
    // The board is filled first and shown second; the other way round, it could appear with the
    // scene's placeholder content.
    SetLastRank();
    SetStateAndObj(STATE::LAST_RANK_RESULT);
  } else {
    // The ceremony route starts a fade out here and has its fade in at END2, after the ceremony is
    // torn down.
    Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, FADE_TIME);
    GameStateManager::GetInstance()->UpdateGuildUniform(guild->field_guild_uniform_items);
    GameStateManager::GetInstance()->UpdateGuildUniform(guild->keeper_guild_uniform_items);
    // Runs as a task of its own: it moves on to the ceremony once the team is dressed, while this
    // one goes on to hide the grade nodes.
    StartTask(setUnionUniform());
  }
  ShowChild("InGrade", false);
  ShowChild("InGrade/Base", false);
  ShowChild("InGrade/SafeWidth/Text", false);
  m_nextState = STATE::INVALID;
  co_await platform::NextFrame();
}

// The team stands in the union's kit once it is built; a team that is not built yet is built first.
platform::Task UnionCupReward::setUnionUniform() {
  SetGuildUniformFlag(true);
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  // The manager builds it, so that leaving the ceremony early leaves no team half-built.
  if (!manager->EnsurePlayerTeam())
    co_await platform::While([manager] { return manager && manager->IsBuildingPlayerTeam(); });
  // The manager may have gone during the wait, so it is tested again before use.
  if (!manager) co_return;
  co_await manager->UpdateTeamUniform();
  // The ceremony state is set only after the kit is on, so the ceremony does not begin with the
  // team in the old one.
  SetStateAndObj(STATE::CHAMPIONSHIP);
}

// The flag is set to true here, so the team keeps the union's kit while the board is up. It is
// LastResultSetFadeOut that turns it off.
platform::Task UnionCupReward::setClubUniform() {
  SetGuildUniformFlag(true);
  co_await TeamManager::GetInstance()->UpdateTeamUniform();
  SetStateAndObj(STATE::LAST_RANK_RESULT);
}

void UnionCupReward::SetStateAndObj(STATE new_state) {
  m_nowState = new_state;
  const int index = static_cast<int>(new_state);
  // INVALID is -1 and would read before the table. The two states after CHAMPIONSHIP are left out
  // as well and change no objects. LAST_RANK_RESULT has index 1 and so the row {true, false}: the
  // board on, the confetti off.
  if (index >= static_cast<int>(STATE::INIT) && index <= static_cast<int>(STATE::CHAMPIONSHIP))
    RankResultBoard::ShowObjects(e_cupObjAll, OBJ_FLG_TBL[index]);
  if (new_state != STATE::CHAMPIONSHIP) return;
  const auto changer = SceneChanger::Instance();
  m_championshipState = CHAMPIONSHIP_STATE::START;
  m_championshipTaken = false;
  // A ceremony that cannot be loaded, or one over a screen without the menu, is passed over as one without a
  // controller is: the board comes in its place.
  if (!MenuCommon::IsInstance() || (!changer->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER) &&
                                    !changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER))) {
    // END1 is the normal end of the ceremony, so skipping it runs the same teardown, menu change
    // and board setup.
    m_championshipState = CHAMPIONSHIP_STATE::END1;
    return;
  }
  // The header's return action is cleared so that it cannot lead out in the middle of the
  // ceremony.
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
}

void UnionCupReward::OnStep() {
  if (m_nowState == STATE::LAST_RANK_RESULT) UpdateLastRank();
  if (m_nowState == STATE::CHAMPIONSHIP) UpdateChampionship();
  // The back key gets an empty action here, so pressing it does not leave the screen.
  BackButtonManager::Instance()->BackButtonProc(node(), [] {});
}

// START waits for the scene to load, sets up its controller once, then waits for that to finish.
// WAIT ends only through ChampionshipEndCallback. END1 removes the ceremony and fills the board,
// END2 starts the change to the board on the following step, and MAX does nothing more.
void UnionCupReward::UpdateChampionship() {
  const auto changer = SceneChanger::Instance();
  switch (m_championshipState) {
    case CHAMPIONSHIP_STATE::START: {
      if (!changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER)) return;
      if (!changer->IsActive(SceneName::CHAMPIONSHIP_CONTROLLER))
        changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, true);
      // START is passed through on many frames; this flag keeps the controller from being looked
      // up and initialised more than once.
      if (!m_championshipTaken) {
        m_championshipTaken = true;
        const Ref<Node> scene = changer->GetScene(SceneName::CHAMPIONSHIP_CONTROLLER);
        m_championship_ctrl = scene ? scene->GetInChildren<ChampionshipController>() : nullptr;
        // Without its controller the ceremony would never call back: the board comes in its place.
        if (!m_championship_ctrl) {
          m_championshipState = CHAMPIONSHIP_STATE::END1;
          return;
        }
        const int rank = Ranking();
        const auto guild = Messenger().mGuild;
        // The rank is 1 to 3 here, as CupInit sends no other place to the ceremony: the first
        // place takes part A, the second and third part B.
        m_championship_ctrl->Init(Bind([this] { ChampionshipEndCallback(); }), rank,
                                  rank == 1 ? ChampionshipController::PART::A : ChampionshipController::PART::B,
                                  STADIUM_ID, cupName(), guild ? guild->field_guild_uniform_items : nullptr,
                                  guild ? guild->keeper_guild_uniform_items : nullptr);
        return;
      }
      if (m_championship_ctrl && m_championship_ctrl->IsInitEnd()) m_championshipState = CHAMPIONSHIP_STATE::WAIT;
      break;
    }
    case CHAMPIONSHIP_STATE::WAIT:
      break;
    case CHAMPIONSHIP_STATE::END1: {
      // The state moves on before the teardown, so this block runs once.
      m_championshipState = CHAMPIONSHIP_STATE::END2;
      if (changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER)) {
        changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, false);
        changer->DeleteScene(SceneName::CHAMPIONSHIP_CONTROLLER);
      }
      m_championship_ctrl = nullptr;
      // The menu to put back depends on the scene from which the cup's top menu was opened.
      const bool from_union = UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene == SceneName::UNION;
      if (MenuCommon::IsInstance()) {
        MenuCommon::Instance()->ChangeMenuType(from_union ? MenuCommon::MENU_TYPE::OTHER_NOFOOTER
                                                          : MenuCommon::MENU_TYPE::TOP);
      }
      SetLastRank();
      break;
    }
    case CHAMPIONSHIP_STATE::END2:
      // Set before the task starts, so that later steps do not start it again. The main state
      // stays CHAMPIONSHIP until setClubUniform has finished and brings up the board.
      m_championshipState = CHAMPIONSHIP_STATE::MAX;
      StartTask(setClubUniform());
      Fader::Instance()->FadeStart(Fader::Type::FADE_IN, FADE_TIME);
      break;
    case CHAMPIONSHIP_STATE::MAX:
      break;
  }
}

void UnionCupReward::SetLastRank() {
  if (Board()) Board()->SetAnchoredPosition({0, 0});
  const std::shared_ptr<Guild> guild = RankedOwnGuild();
  Show(eUnionNameObj, guild != nullptr);
  if (guild) SetShownText(eUnionNameText, true, Format("MSG_GUILDCUP_T_GUILDNAME", guild->guild_name));
  SetShownText(eTitleText, true, Format("MSG_GUILDCUP_T_RESULT_TITLE"));
  SetShownText(eCupNameText, true, Format("MSG_COMMON_T_TELOPDEFAULT01", cupName()));

  const int rank = Ranking();
  // The podium shows a picture, so the number and its ending are hidden. Place 7 shows no picture,
  // but the number 7 with its ending in a text of its own.
  if (rank >= 1 && rank <= 3) {
    SetShownText(eRankNumText, false, {});
    SetShownText(eOtherRankText, false, {});
    SetLastRankRanking123(rank);
  } else {
    Show(eImageRankObj, false);
    SetShownText(eRankNumText, true, Format("MSG_GUILDCUP_T_RANK04", rank));
    SetShownText(eOtherRankText, true, GameCommonManager::GetRankEndString(rank));
  }
  const int in_rank = Result() ? Result()->in_guild_ranking : 0;
  // Unlike the union's place, the user's own is one text made of the label, the number and its
  // ending.
  SetShownText(eInUnionRankNumText, true,
               Format("MSG_GUILDCUP_T_GUILDMEMBERRANK") + Format("MSG_GUILDCUP_T_RANK04", in_rank) +
                   GameCommonManager::GetRankEndString(in_rank));

  RankResultBoard::CloseSecretary(Board(), eSecretaryWindowObj, eSecretaryTextFrameObj);
  // START lets the board's own sequence begin; until then the state is MAX and the board is idle.
  m_lastRankState = LAST_RANK_STATE::START;
}

void UnionCupReward::SetLastRankRanking123(int rank) {
  Show(eImageRankObj, true);
  RankResultBoard::ShowPodiumPicture(BoardChild("RankAnchor/Rank"), rank, CUP_ASSET_RESULT_NAME);
}

void UnionCupReward::UpdateLastRank() {
  RankResultBoard::UpdateLastRank(
      m_lastRankState, e_lastResultAnimObj, LAST_RANK_IN_ANIM_NAME,
      [this] {
        if (Ranking() <= 3) StartTask(PlayKamifubuki(Ranking()));
      },
      Bind([this] { ClickLastResultButton(); }));
}

platform::Task UnionCupReward::PlayKamifubuki(int ranking) {
  return RankResultBoard::PlayConfetti(e_cupObjAll[OBJ_KAMIFUBUKI].baseObj, ranking);
}

void UnionCupReward::ClickLastResultButton() {
  // The state and the reward count go in together with the two steps a tap can lead to: first the
  // praise, then a reward. Within this class only the loop that skips missing union prizes changes
  // the count.
  RankResultBoard::TapLastRank(
      m_lastRankState, m_lastRankAwardCount, [this] { LastResultSetComment(); }, [this] { lastResultSetAwardGet(); });
}

// The secretary's praise for the union's place, from the row whose lowest rank it is.
void UnionCupReward::LastResultSetComment() {
  m_lastRankState = LAST_RANK_STATE::COMMENT;
  const auto praise = GuildCupPraiseTextsDataManager::GetRankData(Ranking());
  const std::string comment =
      praise ? RankResultBoard::FillLine(Utility::StringFormat(GameStateManager::GetAssistantMessage(praise->text_key)),
                                         eCupNameText ? eCupNameText->text() : std::string(), Ranking())
             : std::string();
  RankResultBoard::SpeakLine(Board(), eSecretaryWindowObj, eSecretaryTextFrameObj, comment);
  // With no praise row or an empty text there is nothing to read, so the first reward follows at
  // once without another tap.
  if (comment.empty()) lastResultSetAwardGet();
}

// The reward at the present place of the sequence: the union's prizes, then the individual and the participation
// awards. A union prize that is missing is passed over; past the end, or at a missing award, the ceremony ends.
void UnionCupReward::lastResultSetAwardGet() {
  m_lastRankState = LAST_RANK_STATE::GET;
  Show(eSecretaryWindowObj, true);
  const auto& result = Result();
  bool shown = false;
  if (result) {
    const int prizes = static_cast<int>(result->guild_award_items.size());
    while (m_lastRankAwardCount < prizes && !result->guild_award_items[m_lastRankAwardCount]) ++m_lastRankAwardCount;
    int at = m_lastRankAwardCount;
    if (at < prizes) {
      const auto& prize = result->guild_award_items[at];
      setGuildAward(prize->guild_item_id, prize->cnt);
      shown = true;
    } else {
      // From here the place counts on through the other two lists. With 2 prizes, 1 individual and
      // 1 participation award, count 3 gives 3 - 2 = 1, which is past the individual list; 1 - 1 =
      // 0 then picks the participation award. Count 4 runs past both lists and ends the ceremony.
      at -= prizes;
      for (const auto* list : {&result->individual_award_items, &result->join_award_items}) {
        if (at >= static_cast<int>(list->size())) {
          at -= static_cast<int>(list->size());
          continue;
        }
        if (const auto& award = (*list)[at]) {
          SetLastRankAward(*award);
          shown = true;
        }
        // One call shows one reward at most. A missing award also stops here with shown still
        // false, which leads to the way out.
        break;
      }
    }
  }
  if (!shown) startFadeOut();
  ShowChild("Secretary_Window/Text", false);
}

void UnionCupReward::setGuildAward(int guild_item_id, int cnt) {
  RankResultBoard::ShowGuildItem({BoardChild("Secretary_Window/ItemFrame"), eItemImage, eItemNumText, eItemImageText},
                                 guild_item_id, cnt);
}

void UnionCupReward::SetLastRankAward(const AwardItem& award) {
  RankResultBoard::ShowAward({BoardChild("Secretary_Window/ItemFrame"), eItemImage, eItemNumText, eItemImageText},
                             award);
}

// The way out starts once: taps and the back key after it find the board no longer waiting.
void UnionCupReward::startFadeOut() {
  if (m_exiting) return;
  // Nothing in this class sets it back, so both the end of the rewards and a missing result can
  // call this without starting a second exit.
  m_exiting = true;
  m_lastRankState = LAST_RANK_STATE::MAX;
  if (Board()) BackButtonManager::Instance()->DeleteList(Board());
  StartTask(LastResultSetFadeOut());
}

platform::Task UnionCupReward::LastResultSetFadeOut() {
  // A board without the closing animation skips the wait as well and goes straight on to the kit.
  if (e_lastResultAnimObj.anim && e_lastResultAnimObj.anim->HasState(LAST_RANK_OUT_ANIM_NAME)) {
    e_lastResultAnimObj.anim->Play(LAST_RANK_OUT_ANIM_NAME, 0.f);
    co_await platform::Seconds(FADE_TIME);
  }
  // The flag is turned off before the update, which is awaited before the cup's scene is left, so
  // the team is back in the club's kit by then.
  SetGuildUniformFlag(false);
  co_await TeamManager::GetInstance()->UpdateTeamUniform();
  UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromResult();
  co_await platform::NextFrame();
}
