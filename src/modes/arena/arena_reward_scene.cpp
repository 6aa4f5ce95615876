/*
 * Runs the result screen as a few small state machines that OnStep advances. Enabling the scene
 * starts CupInit, which sends ranks 1 to 3 through the separate championship scene and other ranks
 * straight to the board. Both ways meet in SetLastRank, which fills the board, and in the state
 * that lets UpdateLastRank run it. Taps then lead through the secretary's line to
 * LastResultSetFadeOut, which removes the scene and opens the award dialog. Rank, period and
 * awards are read anew from the data manager's stored reply at each use, so that reply must stay
 * in place until the scene ends.
 */
#include "modes/arena/arena_reward_scene.h"

#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/edit_team_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_messages.h"
#include "modes/career/championship_controller.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/rank_result_board.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(Arena::ArenaRewardScene);

namespace Arena {

namespace {

using AlreadyRead = Network::MessageSaveArenaInfoAlreadyRead::AlreadyReadType;

Ref<ArenaDataManager> Data() { return ArenaDataManager::Instance(); }

// Null when there is no data manager, no stored reply or no awards in it; the callers treat these
// cases alike.
std::shared_ptr<RankingAwards> Awards() {
  const auto data = Data();
  return data && data->mResponseArenaInfo ? data->mResponseArenaInfo->m_LastRankingAwards : nullptr;
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// The text is set even when the label gets hidden, so an old value cannot come back when the node
// is shown again.
void SetShownText(const Ref<platform::Text>& text, bool shown, const std::string& value) {
  if (!text) return;
  text->node()->SetActive(shown);
  text->SetText(value);
}

}  // namespace

void ArenaRewardScene::OnWake() { RegisterScene(SceneName::ARENA_REWARD); }

void ArenaRewardScene::OnEnable() { initialize(); }

// Runs at every enable. Without the reset of m_ended, a scene enabled a second time could not
// close, since LastResultSetFadeOut returns at once when it is set. In INIT, OnStep advances
// neither machine.
void ArenaRewardScene::initialize() {
  m_ended = false;
  m_nowState = STATE::INIT;
  StartTask(CupInit());
}

// Gives 0 both for missing awards and for a rank of 0; the board shows 0 as being outside the
// ranking.
int ArenaRewardScene::Rank() const {
  const auto awards = Awards();
  return awards ? awards->rank : 0;
}

Ref<Node> ArenaRewardScene::BoardChild(const std::string& path) const {
  return Board() ? Board()->Find(path) : nullptr;
}

void ArenaRewardScene::ShowChild(const std::string& path, bool shown) const { Show(BoardChild(path), shown); }

platform::Task ArenaRewardScene::CupInit() {
  if (!Awards()) {
    // Even with nothing to show, the scene goes through its normal end, so the menu and the music
    // are set as after a full run. callAwardDialog then finds no awards and opens nothing.
    LastResultSetFadeOut();
    co_return;
  }
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  const int rank = Rank();
  if (rank >= 1 && rank <= 3) {
    // The fade-out started here is undone by the fade-in at END2, once the board has replaced the
    // ceremony. The team load is started but not waited for.
    Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, FADE_TIME);
    InitTeamData();
    SetStateAndObj(STATE::CHAMPIONSHIP);
  } else {
    // Fills the board and puts m_lastRankState to START, from which UpdateLastRank works. For the
    // first three ranks END1 makes this call instead.
    SetLastRank();
    SetStateAndObj(STATE::LAST_RANK_RESULT);
  }
  ShowChild("InGrade", false);
  ShowChild("InGrade/Base", false);
  ShowChild("InGrade/SafeWidth/Text", false);
  m_nextState = STATE::INVALID;
  co_await platform::NextFrame();
}

// The ceremony shows the user's arena eleven.
void ArenaRewardScene::InitTeamData() {
  const auto manager = TeamManager::GetInstance();
  const auto edit = manager->mEditTeam;
  edit->ChangeCurrentDeck(EditTeamData::SelectType::ARENA);
  if (const auto deck = edit->m_CurrentTeamData()) deck->AfterSetup();
  // The manager builds it, so that leaving the ceremony early leaves no team half-built.
  manager->StartTask(manager->LoadPlayerTeam());
}

void ArenaRewardScene::SetStateAndObj(STATE state) {
  m_nowState = state;
  const int index = static_cast<int>(state);
  // Keeps INVALID (-1) and the states after CHAMPIONSHIP away from the table. LAST_RANK_RESULT is
  // 1, so row 1 shows the board's object and hides the confetti's; CHAMPIONSHIP is 2, and row 2
  // hides both.
  if (index >= 0 && index <= static_cast<int>(STATE::CHAMPIONSHIP))
    RankResultBoard::ShowObjects(e_cupObjAll, OBJ_FLG_TBL[index]);
  // Entering this state is what loads the ceremony. START has to be set with it, because
  // UpdateChampionship does nothing while its state is still MAX. The back button entry added here
  // is taken out in LastResultSetFadeOut.
  if (MenuCommon::IsInstance() && state == STATE::CHAMPIONSHIP) {
    SceneChanger::Instance()->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER);
    m_championshipState = CHAMPIONSHIP_STATE::START;
    BackButtonManager::Instance()->AddList(node());
  }
}

// The board is tested before the ceremony, so when UpdateChampionship switches to
// LAST_RANK_RESULT, the board takes its first step on the next call.
void ArenaRewardScene::OnStep() {
  if (m_nowState == STATE::LAST_RANK_RESULT) UpdateLastRank();
  if (m_nowState == STATE::CHAMPIONSHIP) UpdateChampionship();
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { ClickBackButton(); }));
}

// Empty when there are no awards or the schedule table has no row for their id; the cup name is
// then formatted with an empty name.
std::string ArenaRewardScene::getRankingScheduleName() const {
  const auto awards = Awards();
  const auto row = awards ? ArenaRankingScheduleDataManager::Get(awards->id) : nullptr;
  return row ? row->name : std::string();
}

void ArenaRewardScene::UpdateChampionship() {
  const auto changer = SceneChanger::Instance();
  switch (m_championshipState) {
    case CHAMPIONSHIP_STATE::START: {
      // START lasts several steps: it waits for the load, activates the scene, starts the
      // controller once, and then asks on each step whether its setup has ended.
      if (!changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER)) return;
      if (!changer->IsActive(SceneName::CHAMPIONSHIP_CONTROLLER))
        changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, true);
      if (!m_championship_ctrl) {
        const auto scene = changer->GetScene(SceneName::CHAMPIONSHIP_CONTROLLER);
        const auto controller = scene ? scene->GetInChildren<ChampionshipController>() : nullptr;
        // Leaves the state at START, so the search is repeated on the next step until the
        // controller is there.
        if (!controller) return;
        m_championship_ctrl = controller;
        const int rank = Rank();
        // Rank 1 plays part A, ranks 2 and 3 play part B. m_championship_ctrl is already set at
        // this point, which keeps later steps from calling Init again.
        controller->Init(Bind([this] { ChampionshipEndCallback(); }), rank,
                         rank == 1 ? ChampionshipController::PART::A : ChampionshipController::PART::B, 4,
                         getRankingScheduleName());
        return;
      }
      if (m_championship_ctrl->IsInitEnd()) m_championshipState = CHAMPIONSHIP_STATE::WAIT;
      break;
    }
    case CHAMPIONSHIP_STATE::WAIT:
      break;
    // The end is spread over two steps: this one removes the ceremony and fills the board while
    // the screen is still faded out, the next one shows the board and fades in.
    case CHAMPIONSHIP_STATE::END1:
      m_championshipState = CHAMPIONSHIP_STATE::END2;
      changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, false);
      changer->DeleteScene(SceneName::CHAMPIONSHIP_CONTROLLER);
      m_championship_ctrl = nullptr;
      SetLastRank();
      break;
    case CHAMPIONSHIP_STATE::END2:
      m_championshipState = CHAMPIONSHIP_STATE::MAX;
      SetStateAndObj(STATE::LAST_RANK_RESULT);
      Fader::Instance()->FadeStart(Fader::Type::FADE_IN, FADE_TIME);
      break;
    case CHAMPIONSHIP_STATE::MAX:
      break;
  }
}

// Each of the three branches sets all four rank elements, so nothing of an earlier fill stays
// visible. Rank 0 shows the text for being unranked, 2 shows a picture, and 12 shows the number
// with its ending beside it.
void ArenaRewardScene::SetLastRank() {
  if (Board()) Board()->SetAnchoredPosition({0, 0});
  Show(eUnionNameObj, true);
  // The union fields are listed as OPTIONAL, hence the tests. The title and the cup name are used
  // without one, so they have to be bound.
  if (eUnionNameBaseImage) {
    eUnionNameBaseImage->color = Color(1, 1, 1, 0);
    eUnionNameBaseImage->SetEnabled(false);
  }
  if (eUnionNameText) eUnionNameText->SetText({});
  eTitleText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_TELOP_RANKING_RESULT")));
  eCupNameText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_TELOPDEFAULT01"), getRankingScheduleName()));

  const int rank = Rank();
  if (rank == 0) {
    SetShownText(eRankNumText, false, {});
    SetShownText(eOtherRankText, false, {});
    SetShownText(eRankOutText, true, TextDataManager::Change("MSG_PHASERESULT_T_07"));
    Show(eImageRankObj, false);
  } else if (rank >= 1 && rank <= 3) {
    SetShownText(eRankNumText, false, {});
    SetShownText(eOtherRankText, false, {});
    SetShownText(eRankOutText, false, {});
    Show(eImageRankObj, true);
    SetLastRankRanking123(rank);
  } else {
    SetShownText(eRankNumText, true, Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_RANK04"), rank));
    SetShownText(eOtherRankText, true, GameCommonManager::GetRankEndString(rank));
    SetShownText(eRankOutText, false, {});
    Show(eImageRankObj, false);
  }
  // The secretary stays closed until LastResultSetComment lets her speak.
  RankResultBoard::CloseSecretary(Board(), eSecretaryWindowObj, eSecretaryTextFrameObj);
  m_lastRankState = LAST_RANK_STATE::START;
}

void ArenaRewardScene::SetLastRankRanking123(int rank) {
  RankResultBoard::ShowPodiumPicture(BoardChild("RankAnchor/Rank"), rank, CUP_ASSET_RESULT_NAME);
}

// The shared board helper runs the steps; this scene adds its confetti, for ranks 1 to 3 only, and
// its tap handler. The rank is read when the callback runs, not when it is built.
void ArenaRewardScene::UpdateLastRank() {
  RankResultBoard::UpdateLastRank(
      m_lastRankState, e_lastResultAnimObj, LAST_RANK_IN_ANIM_NAME,
      [this] {
        const int rank = Rank();
        if (rank >= 1 && rank <= 3) StartTask(PlayKamifubuki(rank));
      },
      Bind([this] { ClickLastResultButton(); }));
}

platform::Task ArenaRewardScene::PlayKamifubuki(int rank) {
  return RankResultBoard::PlayConfetti(e_cupObjAll[OBJ_KAMIFUBUKI].baseObj, rank);
}

void ArenaRewardScene::StopKamifubuki() { RankResultBoard::StopConfetti(e_cupObjAll[OBJ_KAMIFUBUKI].baseObj); }

// Hands over both ways to go on, the secretary's line and the closing, and leaves the choice
// between them to the shared helper.
void ArenaRewardScene::ClickLastResultButton() {
  RankResultBoard::TapLastRank(
      m_lastRankState, m_lastRankAwardCount, [this] { LastResultSetComment(); }, [this] { lastResultSetAwardGet(); });
}

void ArenaRewardScene::LastResultSetComment() {
  m_lastRankState = LAST_RANK_STATE::COMMENT;
  const std::string comment = GetResultComment();
  RankResultBoard::SpeakLine(Board(), eSecretaryWindowObj, eSecretaryTextFrameObj, comment);
  // With no line to read there is nothing to tap away, so the scene goes straight on to the
  // rewards.
  if (comment.empty()) lastResultSetAwardGet();
}

// Rank 0 takes comment 03, rank 1 takes 01 and ranks from 2 up take 02. The cup name is read back
// from its label, so SetLastRank has to run first.
std::string ArenaRewardScene::GetResultComment() const {
  const int rank = Rank();
  const char* key = rank < 1 ? "MSG_ARENA_S_COMMENT03" : rank == 1 ? "MSG_ARENA_S_COMMENT01" : "MSG_ARENA_S_COMMENT02";
  return RankResultBoard::FillLine(GameStateManager::GetAssistantMessage(key),
                                   eCupNameText ? eCupNameText->text() : std::string(), rank);
}

// Hides only the text and keeps the window, then closes the scene in the same call.
void ArenaRewardScene::lastResultSetAwardGet() {
  m_lastRankState = LAST_RANK_STATE::GET;
  Show(eSecretaryWindowObj, true);
  ShowChild("Secretary_Window/Text", false);
  LastResultSetFadeOut();
}

void ArenaRewardScene::LastResultSetFadeOut() {
  // A tap, exitScene and CupInit can each lead here. Without this guard a second call would delete
  // the scene again and open a second award dialog.
  if (m_ended) return;
  m_ended = true;
  if (Board()) BackButtonManager::Instance()->DeleteList(Board());
  BackButtonManager::Instance()->DeleteList(node());
  const auto changer = SceneChanger::Instance();
  changer->SceneSetActive(SceneName::ARENA_REWARD, false);
  changer->DeleteScene(SceneName::ARENA_REWARD);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  Sound::Play(Sound::BGM::ID_000, true);
  // Comes last, after the scene's removal has been requested, so the dialog opens over the
  // restored menu.
  callAwardDialog();
}

// Awards without entries (or none at all) are marked as seen without a dialog.
void ArenaRewardScene::callAwardDialog() {
  const auto awards = Awards();
  if (!awards) return;
  // Copied for the dialog's callback, which can run after this scene is gone and so must capture
  // neither the scene nor the awards.
  const int id = awards->id;
  const auto params = KeloUtility::GetItemParams(awards->award_items);
  if (params.empty()) return SetAlreadyRead();
  DialogManager::GetInstance()->CallAwardDialog(
      TextDataManager::Change("MSG_MATCH_RESULT_T_DROPAWARD_01"),
      TextDataManager::Change("MSG_ARENA_D_PRESENT_LAST_RANKING_AWARDS"), params, [id](Ref<Dialog>, int) {
        // Sent only from the dialog's callback: if the game quits while the dialog is open,
        // nothing has been marked yet.
        Data()->mMessenger.SaveArenaInfoAlreadyRead(static_cast<int>(AlreadyRead::RankingAwards), id,
                                                    [](Network::Message&) {});
      });
}

void ArenaRewardScene::SetAlreadyRead() {
  const auto awards = Awards();
  if (!awards) return;
  Data()->mMessenger.SaveArenaInfoAlreadyRead(static_cast<int>(AlreadyRead::RankingAwards), awards->id,
                                              [](Network::Message&) {});
}

// The values are matched by position: frame, picture, count, caption. The picture and the count
// are optional fields and the caption may be missing, so any of these can be null.
RankResultBoard::RewardSlots ArenaRewardScene::RewardSlots() const {
  const Ref<Node> caption = BoardChild("Secretary_Window/ItemText");
  return {BoardChild("Secretary_Window/ItemFrame"), eItemImage, eItemNumText,
          caption ? caption->Get<platform::Text>() : nullptr};
}

void ArenaRewardScene::SetLastRankAward(const AwardImage::ITEM_PARAM& param) {
  RankResultBoard::ShowAward(RewardSlots(), param);
}

void ArenaRewardScene::setGuildAward(int guild_item_id, int cnt) {
  RankResultBoard::ShowGuildItem(RewardSlots(), guild_item_id, cnt);
}

// Swaps the reward for a spoken line: the item's frame and caption go away before the text
// returns.
void ArenaRewardScene::LastResultSetNextComment(LAST_RANK_STATE state, const std::string& text) {
  m_lastRankState = state;
  ShowChild("Secretary_Window/ItemFrame", false);
  ShowChild("Secretary_Window/ItemText", false);
  ShowChild("Secretary_Window/Text", true);
  if (const Ref<Node> node = BoardChild("Secretary_Window/Text"))
    if (const auto label = node->Get<platform::Text>()) label->SetText(text);
}

// Without a place the dash stands alone, as in the match's own board: "-th" is no rank.
std::string ArenaRewardScene::GetRankStr(int rank) {
  if (rank == 0) return TextDataManager::Change("MSG_COMMON_T_GAMEPOINT4");
  return GameCommonManager::GetRankString(rank);
}

}  // namespace Arena
