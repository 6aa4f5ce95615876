/*
 * Clones an ability board for a footballer, fills it with up to three of his values and lets it
 * drift until its time runs out. A trigger's entry passes its filters and starts the board
 * routine, which writes the texts, lists the board with the director and then gives it the
 * footballer its line points at. The director keeps one list for each side, and these bound how
 * many boards stand at once and where a new one goes. The texts and the side must be set before
 * listing, as the lists are chosen and compared by them.
 */
#include "match/presentation/parameter_board.h"

#include <algorithm>
#include <cmath>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "match/presentation/cut_scene_controls.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/opponent_data.h"
#include "platform/render/camera.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/controls/profile_info.h"
#include "ui/controls/safe_area_fitter.h"

REGISTER_COMPONENT(ShowingParameter);
REGISTER_COMPONENT(ParamLineRenderer);
REGISTER_COMPONENT(ShowParameterTrigger);

using platform::World;

namespace {

std::string Format(const char* key, const std::string& value) {
  return Utility::StringFormat(TextDataManager::Change(key), value);
}

// The name a board or the score board gives a footballer: his own name only where the viewer can read it.
std::string ShownName(const Player& player, const CutScene& director) {
  // A footballer without a team never counts as the viewer's, even when the director has no player
  // team either.
  const bool users = player.mHisTeam && player.mHisTeam == director.playerTeam;
  bool readable = users;
  if (!users && player.mHisTeam && player.mHisTeam->mUserOrNPC == OpponentType::UserTeam) {
    // Another user's footballer keeps his own name if both users have the same language id; with
    // any of these records absent, mName is shown.
    const auto& source = player.mHisTeam->mTeamSource;
    const auto& me = GameStateManager::mUserData.mValue();
    readable = source && source->user && me && source->user->language_id == me->language_id;
  }
  return readable && !player.mUserFootballerName.empty() ? player.mUserFootballerName : player.mName;
}

}  // namespace

std::string CutScene::ShownNameOf(const Ref<Node>& footballer) const {
  const Ref<Player> player = footballer ? footballer->Get<Player>() : nullptr;
  return player ? ShownName(*player, *this) : std::string();
}

// A board shows the boosted value with its bonus in the second half, and the first half's figures before.
int BoardValue(const Ref<Node>& footballer, int index, bool second_half) {
  if (!footballer) return 0;
  // With a boosted 70 and bonus 5 against a first half's 60 and 3, the board reads 75 in the
  // second half and 63 before it.
  const auto pick = [second_half](int boosted, int bonus, int first, int first_bonus) {
    return second_half ? boosted + bonus : first + first_bonus;
  };
  if (const Ref<FieldPlayer> field = footballer->Get<FieldPlayer>()) {
    const FieldPlayer& p = *field;
    switch (index) {
      case 0:
        return pick(p.Agility(), p.mAgilityBonus, p.mAgilityFirstHalf, p.mAgilityBonusFirstHalf);
      case 1:
        return pick(p.Header(), p.mHeaderBonus, p.mHeaderFirstHalf, p.mHeaderBonusFirstHalf);
      case 2:
        return pick(p.Control(), p.mControlBonus, p.mControlFirstHalf, p.mControlBonusFirstHalf);
      case 3:
        return pick(p.Assist(), p.mAssistBonus, p.mAssistFirstHalf, p.mAssistBonusFirstHalf);
      case 4:
        return pick(p.Vision(), p.mVisionBonus, p.mVisionFirstHalf, p.mVisionBonusFirstHalf);
      case 5:
        return pick(p.Defense(), p.mDefenseBonus, p.mDefenseFirstHalf, p.mDefenseBonusFirstHalf);
      case 6:
        return pick(p.Tackle(), p.mTackleBonus, p.mTackleFirstHalf, p.mTackleBonusFirstHalf);
      case 7:
        return pick(p.ShotPower(), p.mShotBonus, p.mShotPowerFirstHalf, p.mShotBonusFirstHalf);
      case 8:
        return pick(p.ShotAccuracy(), p.mShotAccuracyBonus, p.mShotAccuracyFirstHalf, p.mShotAccuracyBonusFirstHalf);
      case 9:
        return pick(p.Speed(), p.mSpeedBonus, p.mSpeedFirstHalf, p.mSpeedBonusFirstHalf);
      case 10:
        return pick(p.Toughness(), p.mToughnessBonus, p.mToughnessFirstHalf, p.mToughnessBonusFirstHalf);
      case 11:
        return pick(p.Stamina(), p.mStaminaBonus, p.mStaminaFirstHalf, p.mStaminaBonusFirstHalf);
      // This value has neither halves nor a bonus. The board routine scans indices 0 to 16, so it
      // doesn't ask for this one.
      case 17:
        return p.mMental;
      default:
        return 0;
    }
  }
  // Keepers share indices 10 and 17 with field players. 12 to 16 are theirs alone, and an index of
  // the other kind gives 0.
  if (const Ref<GoalKeeper> keeper = footballer->Get<GoalKeeper>()) {
    const GoalKeeper& k = *keeper;
    switch (index) {
      case 10:
        return pick(k.Toughness(), k.mToughnessBonus, k.mToughnessFirstHalf, k.mToughnessBonusFirstHalf);
      case 12:
        return pick(k.Saving(), k.mSavingBonus, k.mSavingFirstHalf, k.mSavingBonusFirstHalf);
      case 13:
        return pick(k.Jump(), k.mJumpBonus, k.mJumpFirstHalf, k.mJumpBonusFirstHalf);
      case 14:
        return pick(k.Positioning(), k.mPositioningBonus, k.mPositioningFisrtHalf, k.mPositioningBonusFisrtHalf);
      case 15:
        return pick(k.Reaction(), k.mReactionBonus, k.mReactionFisrtHalf, k.mReactionBonusFisrtHalf);
      case 16:
        return pick(k.Coarching(), k.mCoarchingBonus, k.mCoarchingFisrtHalf, k.mCoarchingBonusFisrtHalf);
      case 17:
        return k.mMental;
      default:
        return 0;
    }
  }
  return 0;
}

// The board routine of every trigger.
Task Triggers::ShowParameter(Ref<Node> player) {
  // The checks come after the wait, since the footballer or the director may go while it runs.
  co_await platform::Seconds(parameterWait);
  if (!player || !cutScene) co_return;
  const Ref<Player> data = player->Get<Player>();
  if (!data) co_return;
  const CutScene& director = *cutScene;
  std::shared_ptr<FinishPatternPlayerSelection> selection;
  // In debug one marked ability is enough to fill a single row, which then reads "Param" and "0"
  // whatever the footballer has.
  if (director.isDebug) {
    selection = std::make_shared<FinishPatternPlayerSelection>();
    selection->referenceAbilitys[0] = 1;
  } else if (director.theResult) {
    selection = director.theResult->GetPlayerSelection(eAttackStep, eIsOffensiveTeam);
  }
  if (!selection) co_return;
  // The result's own player team decides the side when there is a result; the director's team
  // stands in without one.
  const bool is_player_team =
      director.theResult ? data->mHisTeam == director.theResult->m_PlayerTeam : data->mHisTeam == director.playerTeam;
  // Both cameras are looked up before the template is cloned, so leaving here has no copy to clear
  // away.
  const Ref<Node> gui_camera = World::Find("GUICamera");
  if (!gui_camera || !World::Find("CutSceneCamera")) co_return;
  const Ref<Node> source = is_player_team ? playerParameterTemplate : opponentParameterTemplate;
  if (!source) co_return;
  const Ref<Node> copy = source->Clone();
  // Inactive nodes are searched too, because the copy's first child is switched on further down.
  const Ref<ShowingParameter> board = copy->GetInChildren<ShowingParameter>(platform::Include::Inactive);
  if (!board) {
    copy->Destroy();
    co_return;
  }
  // Its speciality is pictured, or hidden, before the board is first drawn: an empty picture would show as a white
  // square while the board waits for its size.
  if (board->eSpecialityObj) GameCommonManager::SetRarityShortImage(board->eSpecialityObj, data->mRarityType);
  if (copy->ChildCount() > 0) copy->Child(0)->SetActive(true);
  for (const Ref<SafeAreaFitter>& area : gui_camera->GetAllInChildren<SafeAreaFitter>()) {
    if (area->node()->name == "SafeArea") {
      copy->SetParent(area->node());
      break;
    }
  }
  // Layout may need some frames to give the board its size, which stacking the next board under it
  // relies on. The wait gives up after 30 frames and goes on with whatever size there is; it also
  // ends if the board is destroyed meanwhile.
  for (int frame = 0; frame < 30 && board && board->node()->size() == platform::Vec2(0); ++frame)
    co_await platform::NextFrame();
  if (!board || !cutScene) co_return;
  // An attacker's board also moves the success rate on, except at steps 1 and 11, and at step 12
  // in a short range free kick. Step 12 in another script does update it.
  const bool attacker = data->mHisTeam == cutScene->team;
  const bool skipped_step = eAttackStep == 1 || eAttackStep == 11 ||
                            (eAttackStep == 12 && cutScene->ScriptKind() == CutScene::Script::ShortRangeFreeKick);
  if (attacker && !skipped_step) cutScene->UpdateSuccessRate(FinishPattern::SuccessRateType::ATTACK_PARAM, eAttackStep);

  // Takes the first three marked abilities in index order: with 2, 5, 9 and 12 marked, the rows
  // show 2, 5 and 9. With none marked, the routine ends before any text is written.
  std::vector<int> chosen;
  for (int index = 0; index < 17 && chosen.size() < 3; ++index) {
    if (selection->referenceAbilitys[index] != 0) chosen.push_back(index);
  }
  if (chosen.empty()) co_return;
  // Rows past the chosen ones lose their panel, so two chosen abilities leave the third panel
  // hidden.
  for (size_t row = 0; row < 3; ++row) {
    const bool used = row < chosen.size();
    if (used) {
      const int index = chosen[row];
      const std::string value =
          cutScene->isDebug ? "0" : std::to_string(BoardValue(player, index, cutScene->is2ndHalf));
      const std::string label = cutScene->isDebug ? "Param" : cutScene->paramTypeLabels[index];
      if (row < board->eParam.size() && board->eParam[row])
        board->eParam[row]->SetText(Format("MSG_MATCH_NOW_T_PARAMETER_03", value));
      if (row < board->eParamType.size() && board->eParamType[row])
        board->eParamType[row]->SetText(Format("MSG_MATCH_NOW_T_PARAMETER_02", label));
    } else if (row < board->ePanelBase.size() && board->ePanelBase[row]) {
      board->ePanelBase[row]->SetActive(false);
    }
  }
  if (board->ePlayerName) {
    board->ePlayerName->SetText(
        cutScene->isDebug ? data->mName : ProfileInfo::NameText(cutScene->ShownNameOf(player), data->mPlayingYear));
  }
  // The director compares name and labels with the newest board, so this must follow the texts.
  // False means the board has been destroyed and must not be used further.
  if (!board->SetParamBoard(cutScene, is_player_team)) co_return;
  co_await platform::Seconds(0.05f);
  if (board) board->DrawLine(player);
}

// ShowingParameter

void ShowingParameter::OnWake() {
  // With this flag set a board keeps its own time and speed, and also stays out of the director's
  // lists: it is neither added nor removed there.
  if (eDontOverrideTimeAndSpeedInScript) return;
  eActiveTime = CutScene::PARAM_BOARD_ACTIVE_TIME;
  eSpeed = CutScene::PARAM_BOARD_MOVE_SPEED;
}

// The side is stored before the board is handed over, because the director picks the list by it.
bool ShowingParameter::SetParamBoard(const Ref<CutScene>& cut_scene, bool is_player_team) {
  if (eDontOverrideTimeAndSpeedInScript) return true;
  m_isPlayerTeam = is_player_team;
  if (!cut_scene) return true;
  return cut_scene->AddParamBoard(this);
}

void ShowingParameter::DrawLine(const Ref<Node>& target) { mPlayer = target; }

void ShowingParameter::OnStart() {
  // A board told to go before its first frame must not move itself out of the root that is being
  // destroyed.
  if (m_going) return;
  if (mLine && mLine->parent()) {
    // The anchor stays where the line was while the line itself moves to another parent below. The
    // line renderer reads the anchor's position each frame to keep the line's start on the board.
    const Ref<Node> anchor = Node::Create(LINE_ANCHOR_NAME, mLine->parent());
    anchor->SetLocalPosition(mLine->local_position());
    m_lineAnchor = anchor;
  }
  const Ref<Node> root = node()->parent();
  if (!root || !root->parent()) return;
  const Ref<Node> above = root->parent();
  node()->SetParent(above);
  // From here the parent is the shared node above the root, so DestroyAll must no longer destroy
  // the parent along with the board.
  m_placed = true;
  node()->MoveToFront();
  node()->name += REPLACE_OBJECT_POSTFIX;
  if (mLine) {
    mLine->SetParent(above);
    mLine->MoveToBack();
    mLine->name += REPLACE_OBJECT_POSTFIX;
  }
  // The root goes last: the board and the line have to be out of it, or they would be destroyed
  // with it.
  root->Destroy();
}

void ShowingParameter::OnStep() {
  const float delta = platform::Time::Delta();
  // Movement follows the board's own up direction and is scaled by the frame time: at speed 20, a
  // frame of 0.05 s moves it by 1.
  node()->SetLocalPosition(node()->local_position() + node()->Up() * (eSpeed * delta));
  m_time += delta;
  if (m_time >= eActiveTime) DestroyAll();
}

// Clearing the listed mark first makes the director's sweep over other boards pass this one by;
// the going mark stops a start that is still to come.
void ShowingParameter::DestroyAll() {
  m_listed = false;
  m_going = true;
  if (mLine) mLine->Destroy();
  // Before its first frame the board still sits in the copy's root, which goes with it; the board goes by itself too,
  // as its start, which comes before the root is gone, would otherwise take it out of the root and keep it on show.
  if (!m_placed && node()->parent()) node()->parent()->Destroy();
  node()->Destroy();
}

// After the start the line is a sibling of the board, not its child, so it has to be destroyed
// separately. Taking the board off its list here also covers a board that goes without DestroyAll.
void ShowingParameter::OnDestroy() {
  if (mLine) mLine->Destroy();
  if (eDontOverrideTimeAndSpeedInScript) return;
  if (const Ref<CutScene> director = CutScene::Of(node())) director->RemoveParamBoard(this);
}

// ParamLineRenderer

void ParamLineRenderer::OnStart() {
  m_Image = Get<platform::Image>();
  if (const Ref<Node> camera = World::Find("CutSceneCamera")) {
    m_SceneCamera = camera->Get<platform::Camera>();
    if (camera->parent()) m_guiRect = camera->parent()->Find("GUICamera/GUI");
  }
}

// The target arrives some time after the board appears, so the line polls for it and begins to
// draw on the frame after it is found.
void ParamLineRenderer::OnLateStep() {
  if (!mTarget) {
    if (eShowingParam) mTarget = eShowingParam->mPlayer;
    return;
  }
  // The chest is searched for once, under two possible paths. If neither exists the line is left
  // as it is, without a new search each frame.
  if (!std::exchange(m_searched, true)) {
    targetTrans = mTarget->Find("PlayerAvatar/root/Upperbody/chest");
    if (!targetTrans) targetTrans = mTarget->Find("root/Upperbody/chest");
  }
  if (!targetTrans || !m_SceneCamera || !m_guiRect || !m_Image) return;
  // Viewport coordinates run from 0 to 1, while the line works from the centre of the GUI. On an
  // 800 wide GUI, x = 0.75 becomes (0.75 - 0.5) * 800 = 200.
  const platform::Vec3 v = m_SceneCamera->WorldToViewport(targetTrans->Position());
  const platform::Vec2 size = m_guiRect->size();
  const platform::Vec2 p{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
  if (eShowingParam && eShowingParam->LineAnchor()) {
    node()->SetPosition(eShowingParam->LineAnchor()->Position());
    // A negative depth means the chest is behind the camera, where its projection is mirrored. The
    // line then keeps its last length and angle, though its start still follows the anchor.
    if (v.z < 0) return;
  }
  const platform::Vec2 a = node()->anchored_position();
  const platform::Vec2 to = p - a;
  // An offset of (30, 40) is 50 long and turns the line by about 53 degrees; with a maximum of 40
  // the line stops short but keeps that angle.
  node()->SetWidth(std::min(glm::length(to), eLineLengthMax));
  node()->SetLocalEuler({0, 0, glm::degrees(std::atan2(to.y, to.x))});
}

// ShowParameterTrigger

void ShowParameterTrigger::OnWake() { cutScene = CutScene::Of(node()); }

void ShowParameterTrigger::OnTriggerEnter(Ref<platform::Collider> other) {
  if (other) StartTask(EnterTask(other->node()));
}

Task ShowParameterTrigger::EnterTask(Ref<Node> target) {
  if (SceneSkipButton::pushed || !cutScene) co_return;
  // The entry is dropped when match and flag are equal. Unreversed, the chosen outcome passes;
  // reversed, that outcome is dropped and the others pass. The shot type below is filtered the
  // same way.
  if (!ignoreLevelOfSuccess && (cutScene->levelOfSuccess == levelOfSuccess) == reverseTheFlag) co_return;
  if (!ignoreShotType && (cutScene->shotType == shotType) == excludeSelectedShotType) co_return;
  // Commentary and board run as separate tasks, so the wait of one doesn't delay the other.
  StartTask(ShowCommentary());
  StartTask(ShowParameter(target));
  co_await platform::NextFrame();
}

Task ShowParameterTrigger::ShowCommentary() {
  if (!commentary) co_return;
  co_await platform::Seconds(commentaryWait);
  if (cutScene) cutScene->ShowCommentaryText(selectCommentary);
}

Task ShowParameterTrigger::ShowParameter(Ref<Node> player) {
  if (!showParameter) co_return;
  co_await Triggers::ShowParameter(player);
}

// The director's lists

bool CutScene::AddParamBoard(const Ref<ShowingParameter>& board) {
  if (!board) return true;
  // The skip button may have been pressed while the board was waiting for its size, after the
  // trigger's own check.
  if (SceneSkipButton::pushed) {
    board->DestroyAll();
    return false;
  }
  auto& list = board->IsPlayerTeam() ? mPlayerParamBoards : mOpponentParamBoards;
  // Boards that are already gone are dropped first, so that they don't count towards the limit.
  std::erase_if(list, [](const Ref<ShowingParameter>& shown) { return !shown; });
  // The emptiness test protects front and back when the limit is 0. With a limit of 2 and A, B
  // listed, a board equal to B restarts B's time and is itself dropped; a different C pushes A out
  // and leaves B, C.
  if (static_cast<int>(list.size()) >= eParamBoardValidCount && !list.empty()) {
    if (equalParamBoards(list.back(), board)) {
      list.back()->ElapsedTime(0);
      board->DestroyAll();
      return false;
    }
    const Ref<ShowingParameter> oldest = list.front();
    // The oldest leaves the list before it is destroyed, since a board's destruction calls back to
    // take it off the same list.
    list.erase(list.begin());
    oldest->DestroyAll();
  }
  // A side shows the boards of one director: one that another director listed (the chance before, or a scene that
  // took this one's triggers while both were up) would be drawn under the new one until its own time ran out.
  for (const Ref<ShowingParameter>& other : World::FindAll<ShowingParameter>(platform::Include::Inactive)) {
    if (other == board || !other->Listed() || other->IsPlayerTeam() != board->IsPlayerTeam()) continue;
    if (std::find(list.begin(), list.end(), other) == list.end()) other->DestroyAll();
  }
  // The new board goes directly under the newest one at its present place: with that one at y =
  // -100 and 40 high, it lands at y = -140.
  if (!list.empty()) {
    const Ref<Node> newest = list.back()->node();
    board->node()->SetAnchoredPosition(
        {newest->anchored_position().x, newest->anchored_position().y - newest->size().y});
  }
  list.push_back(board);
  board->Listed(true);
  return true;
}

// Compares the name and the row labels, not the values; a missing text counts as empty, and a
// missing board equals nothing.
bool CutScene::equalParamBoards(const Ref<ShowingParameter>& board_a, const Ref<ShowingParameter>& board_b) {
  if (!board_a || !board_b) return false;
  const auto text_of = [](const Ref<platform::Text>& text) { return text ? text->text() : std::string(); };
  if (text_of(board_a->ePlayerName) != text_of(board_b->ePlayerName)) return false;
  for (size_t row = 0; row < board_a->eParamType.size(); ++row) {
    const Ref<platform::Text> other = row < board_b->eParamType.size() ? board_b->eParamType[row] : nullptr;
    if (text_of(board_a->eParamType[row]) != text_of(other)) return false;
  }
  return true;
}

// A board that is no longer listed is simply not found, so a second removal does nothing.
void CutScene::RemoveParamBoard(const Ref<ShowingParameter>& board) {
  std::erase(board->IsPlayerTeam() ? mPlayerParamBoards : mOpponentParamBoards, board);
}

// Boards younger than the threshold, or exactly at it, survive the camera change. Walking from the
// back keeps the remaining indices valid while entries are erased.
void CutScene::ClearParamBoardsAtCameraChange() {
  for (auto* list : {&mPlayerParamBoards, &mOpponentParamBoards}) {
    for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
      const Ref<ShowingParameter> board = (*list)[i];
      if (!board) {
        list->erase(list->begin() + i);
      } else if (board->ElapsedTime() > PARAM_BOARD_ELAPSED_TIME_THRESHOLD) {
        list->erase(list->begin() + i);
        board->DestroyAll();
      }
    }
  }
}

void CutScene::ClearParamBoards() {
  for (auto* list : {&mPlayerParamBoards, &mOpponentParamBoards}) {
    // The boards are moved to a local list before they are destroyed, so that their calls to
    // RemoveParamBoard can't alter the list being walked. The clear is needed because a moved-from
    // vector isn't guaranteed to be empty.
    const auto boards = std::move(*list);
    list->clear();
    for (const Ref<ShowingParameter>& board : boards) {
      if (board) board->DestroyAll();
    }
  }
}
