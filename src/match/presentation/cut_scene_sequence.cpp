// How the chances of a match become a chain of scenes.

#include "avatar/ambient_light_manager.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "core/sound.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "match/presentation/cut_scene_controls.h"
#include "match/presentation/cut_scene_effects.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "ui/fader.h"

using platform::World;
using Result = FinishPattern::Result;

namespace {

// Patterns 5 to 44 come in pairs that share a scene: 11 and 12 both play LTOL_SHORTPASS, 43 and 44
// both LTOR_SIDE_CHANGE_ATTACK. When such a chance ends in a foul, the penalty kick follows.
bool IsPenaltyPattern(int id) { return id == 11 || id == 12 || id == 43 || id == 44; }
// Both play LTOR_FARSIDE_VOLLEY; a foul there leads to the indirect free kick.
bool IsIndirectPattern(int id) { return id == 27 || id == 28; }

const FinishPattern* ChanceOf(const CutScene& director) { return director.theResult.get(); }

// Lets the device fall asleep again. Both ways out of the cut scenes, EndCutScene and EndGame, go
// through it.
void ResetSleep() { platform::Device::SetKeepAwake(false); }

}  // namespace

// Turns a pattern's id into its scene. An id outside the known ranges falls back to CTOC_COUNTER,
// so callers never get INVALID from here.
SceneName CutScene::GetSceneName(int scene_id) {
  using enum SceneName;
  // Twenty scenes for the forty ids from 5 to 44. The position in the table is the key, so an
  // entry moved or put in between shifts the scenes of all the ids behind it.
  static constexpr SceneName kByPair[] = {LTOC_CROSS,
                                          LTOC_CROSS_BACKPASS,
                                          LTOC_EARLYCROSS,
                                          LTOL_SHORTPASS,
                                          CTOL_ONETWO,
                                          CTOL_POSTPLAY,
                                          LTOC_CUTINDRIBBLE,
                                          LTOC_CUTINSHOT,
                                          LTOL_SIDEBACKATTACK,
                                          R_CORNERKICK,
                                          R_SHORTCORNER,
                                          LTOR_FARSIDE_VOLLEY,
                                          LTOC_GROUNDER_CROSS,
                                          LTOC_VOLLEY,
                                          LTOL_ONETWOTHREE,
                                          CTOL_TWOTOP_COUNTER,
                                          LTOC_TIKITAKA,
                                          LTOC_DECOY,
                                          RTOC_FOUR_PLAYERS_COUNTER,
                                          LTOR_SIDE_CHANGE_ATTACK};
  switch (scene_id) {
    case 0:
      return CTOC_COUNTER;
    case 1:
      return CTOC_THROUGH;
    case 2:
      return CTOC_DRIBBLE;
    case 3:
      return CTOC_MIDDLE;
    case 4:
      return CTOC_POSTPLAY;
    case 101:
      return FOUL;
    case 102:
      return FOULNEARPENALTYAREA;
    case 104:
    case 105:
      return L_INDIRECT_FREEKICK;
    default:
      // The division drops the remainder, which gives both ids of a pair the same entry: 23 and 24
      // give 9, R_CORNERKICK, and 44 gives 19, the last entry.
      if (scene_id >= 5 && scene_id <= 44) return kByPair[(scene_id - 5) / 2];
      return CTOC_COUNTER;
  }
}

// Relies on the order of the SceneName enum: whatever lies between these two names counts as a cut
// scene, and a name placed outside them is treated as leaving the game by sceneChange.
bool CutScene::IsCutScene(SceneName scene) {
  const int value = static_cast<int>(scene);
  return value >= static_cast<int>(SceneName::CTOC_COUNTER) &&
         value <= static_cast<int>(SceneName::PERFORMANCE_VICTORY_POSE);
}

void CutScene::LoadScene(int sceneID) {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // Has to come before mScene is given its new name, or the new scene would be deleted in place of
  // the old one.
  changer->DeleteScene(mScene);
  mChangeOutOfGame = false;
  mScene = GetSceneName(sceneID);
  changer->SceneLoad(mScene);
}

void CutScene::DeleteLoadScene() {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // A scene that could not be deleted may still be on its way; its loading is then cancelled, so
  // that it does not turn up later.
  if (!changer->DeleteScene(mScene) && changer->IsLoading(mScene)) changer->LoadingCancel(mScene);
}

void CutScene::PlayLoadedScene(int sceneID) {
  mScene = GetSceneName(sceneID);
  sceneChange(mScene);
}

void CutScene::sceneChange(SceneName name) {
  mChangeOutOfGame = !IsCutScene(name);
  // Behind a scene's curtain the screen is black already, and a fade to black would only hold the next scene back.
  const float fade_out = ScreenFadeInOut::Covers() ? Fader::FADE_NO_TIME : Fader::DEFAULT_FADE_TIME;
  // A cut scene holds its own black until its first camera cut; the half-time screen, begun while the pitch waits,
  // fades itself in as soon as it has come, and is held behind the black until the wait is over.
  if (mChangeOutOfGame && ThePitchWaits() && Fader::IsInstance()) Fader::Instance()->HoldBlackUntil(s_pitchWaitsUntil);
  SceneChanger::Instance()->SceneChange(name, true, fade_out, Fader::DEFAULT_FADE_TIME, true);
}

Task CutScene::PlayTheScene(int sceneID) {
  SceneChanger::Instance()->DeleteScene(mScene);
  mScene = GetSceneName(sceneID);
  sceneChange(mScene);
  co_await platform::NextFrame();
}

// The footballers are hidden and moved away, not destroyed, and go back to the default layer, so
// nothing the last scene did to their layer carries over into the next.
void CutScene::ParkAllPlayers() {
  for (const Ref<Player>& player : World::FindAll<Player>()) {
    CleanAvatarComponent(player);
    player->node()->SetPosition({0, 180, 0});
    Player::ChangeLayerTo(player->node(), DEFAULT_FIELD_PLAYER_LAYER);
    player->ShowOrHide(false);
  }
  PlaneShadow::terminate();
}

// Sits out the whole wait before it returns, where ClearThePitch only notes when the wait ends and
// lets the caller go on.
Task CutScene::HideAllPlayers() {
  ParkAllPlayers();
  co_await platform::Seconds(kClearedPitchWait);
  co_await platform::NextFrame();
}

// The transitions clear the pitch and go on to the next scene at once: what the next scene does before its footballers
// take their marks, its start, is done in the black of the pitch's wait, where it was done after it. A tap begun on the
// controls of the scene that ends, such as Skip all on the black, still reaches them: the scene goes once it is over.
Task CutScene::ClearThePitch() {
  ParkAllPlayers();
  // The deadline is static, so it outlives the director that set it, and the next scene's director
  // can wait for the same moment.
  s_pitchWaitsUntil = platform::Lifecycle::ScaledSeconds() + kClearedPitchWait;
  // Ends when the last finger lifts or the pitch's wait is over, whichever comes first; a finger
  // left on the screen cannot hold the transition for longer than that.
  co_await platform::While([] { return !platform::Input::Touches().empty() && ThePitchWaits(); });
}

bool CutScene::ThePitchWaits() {
  const double now = platform::Lifecycle::ScaledSeconds();
  // A wait is never longer than the pitch's: one left over from a clock that has since begun again is none.
  return now < s_pitchWaitsUntil && s_pitchWaitsUntil - now <= kClearedPitchWait;
}

// Reads static state alone, which is why a transition can still await it after its own scene has
// been deleted.
Task CutScene::PitchWait() {
  co_await platform::While(&ThePitchWaits);
  co_await platform::NextFrame();
}

// Keeps m_waitsForThePitch raised just as long as the wait lasts, and adds no frame after it,
// unlike PitchWait.
Task CutScene::WaitForThePitch() {
  m_waitsForThePitch = true;
  co_await platform::While(&ThePitchWaits);
  m_waitsForThePitch = false;
}

// A transition's switch to a cut scene once the pitch is cleared: the scene that ends goes, and with it the director
// that runs the transition, whose members are not touched after.
Task CutScene::SwitchToAfterThePitch(SceneName scene) {
  SceneChanger::Instance()->DeleteScene(mScene);
  mScene = scene;
  sceneChange(mScene);
  co_await PitchWait();
}

Task CutScene::DestroyEffect() {
  for (const Ref<SkillEffect>& effect : World::FindAll<SkillEffect>(platform::Include::Inactive))
    effect->node()->Destroy();
  co_await platform::NextFrame();
}

bool CutScene::CanTransitToPenaltyKickScene() const {
  return theResult && IsPenaltyPattern(theResult->m_FinishPatternID);
}

bool CutScene::CanTransitToIndirectFreeKickScene() const {
  return theResult && IsIndirectPattern(theResult->m_FinishPatternID);
}

// Picks the transition out of a finished scene. The foul scripts are asked first, because they
// lead to their free kick whatever levelOfSuccess says. isGoalScene tells a celebration from the
// attack before it: both see Goaled, but the first goes on to the next chance, and without the
// flag a celebration would lead to another one. SceneAfterThis repeats these decisions, so a
// change here belongs there too.
Task CutScene::NextSceneByOutcome() {
  if (ScriptKind() == Script::FoulNearPenaltyArea) {
    co_await ShortRangeFK();
  } else if (ScriptKind() == Script::Foul) {
    co_await LongRangeFK();
  } else if (levelOfSuccess == Result::Goaled) {
    co_await (isGoalScene ? GoToNextScene() : RunningAfterGoal());
  } else if (levelOfSuccess == Result::Fouled && !isGoalScene && CanTransitToPenaltyKickScene()) {
    co_await StartPK();
  } else if (levelOfSuccess == Result::Fouled && !isGoalScene && CanTransitToIndirectFreeKickScene()) {
    co_await StartIndirectFreeKick();
  } else {
    co_await GoToNextScene();
  }
}

// Foretells the scene that NextSceneByOutcome, or SkipAllScenes with skip_all, will go to, without
// moving the match on. Its tests must stay in the same order as theirs. MATCH stands for the paths
// that end in EndGame.
SceneName CutScene::SceneAfterThis(bool skip_all) const {
  using enum SceneName;
  const auto result = GameResult();
  // Reads result without a check, so it may be called only behind the tests for a null result
  // below.
  const auto result_scene = [&result] {
    switch (result->result) {
      case ::GameResult::Result::WIN:
        return RESULT_WIN;
      case ::GameResult::Result::Draw:
        return RESULT_DRAW;
      case ::GameResult::Result::Loss:
        return RESULT_LOSE;
      default:
        return MATCH;
    }
  };
  const auto chance_scene = [](const std::shared_ptr<FinishPattern>& chance) {
    // An empty chance counts as pattern 0, the same rule GoToNextScene plays by.
    return GetSceneName(chance ? chance->m_FinishPatternID : 0);
  };
  if (skip_all) {
    if (!gameMaster || !result || result->isVictory || gameMaster->m_CutSceneIndex == 5) return MATCH;
    return gameMaster->m_Is2ndHalf || gameMaster->m_IsReplay ? result_scene() : FORMATION;
  }
  if (ScriptKind() == Script::FoulNearPenaltyArea) return SHORTRANGE_FREEKICK;
  if (ScriptKind() == Script::Foul) return L_FREEKICK;
  if (levelOfSuccess == Result::Goaled && !isGoalScene) return CelebrationAhead();
  if (levelOfSuccess == Result::Fouled && !isGoalScene && CanTransitToPenaltyKickScene()) return PENALTYKICK;
  if (levelOfSuccess == Result::Fouled && !isGoalScene && CanTransitToIndirectFreeKickScene()) {
    return L_INDIRECT_FREEKICK;
  }
  // m_CutSceneIndex runs from 0 to 4 through the five chances of a half; 5 means the result scene
  // has had its turn.
  if (!gameMaster || !result || result->isVictory || gameMaster->m_CutSceneIndex == 5) return MATCH;
  if (gameMaster->m_CutSceneIndex < 4) {
    const auto& half = gameMaster->m_Is2ndHalf ? result->SecondHalfResults : result->FirstHalfResults;
    // Looks one ahead without counting up: at index 2 it names the scene of half[3], which
    // GoToNextScene reaches by raising the index first.
    return chance_scene(half[gameMaster->m_CutSceneIndex + 1]);
  }
  if (gameMaster->m_Is2ndHalf) return result_scene();
  // A replay has no half-time screen and runs straight into the second half.
  return gameMaster->m_IsReplay ? chance_scene(result->SecondHalfResults[0]) : FORMATION;
}

// Moves the match on by one step. Indexes 0 to 3 go to the next chance of the half. Index 4 of the
// first half becomes index 0 of the second, by way of the half-time screen unless it is a replay.
// Index 4 of the second half becomes 5 and shows the result, and a call at 5 ends the game.
Task CutScene::GoToNextScene() {
  co_await ClearThePitch();
  // Left set, it would make NextSceneByOutcome take a goal in the next chance for one already
  // celebrated.
  isGoalScene = false;
  DestroyBallEffect();
  const auto result = GameResult();
  if (!gameMaster || !result || result->isVictory) {
    co_await EndGame();
  } else if (gameMaster->m_CutSceneIndex < 4) {
    ++gameMaster->m_CutSceneIndex;
    const auto& half = gameMaster->m_Is2ndHalf ? result->SecondHalfResults : result->FirstHalfResults;
    const auto& next = half[gameMaster->m_CutSceneIndex];
    co_await PlayTheScene(next ? next->m_FinishPatternID : 0);
  } else if (gameMaster->m_CutSceneIndex == 5) {
    co_await EndGame();
  } else if (gameMaster->m_Is2ndHalf) {
    // Set before the result scene begins, so that the next step from there finds 5 and ends the
    // game.
    gameMaster->m_CutSceneIndex = 5;
    co_await DestroyEffect();
    co_await StartResultScene();
  } else {
    gameMaster->m_Is2ndHalf = true;
    gameMaster->m_CutSceneIndex = 0;
    if (gameMaster->m_IsReplay) {
      const auto& first = result->SecondHalfResults[0];
      co_await PlayTheScene(first ? first->m_FinishPatternID : 0);
    } else {
      co_await EndCutScene();
    }
  }
  // Not each branch waits for the pitch by itself; where one has, this costs no more than a frame.
  co_await PitchWait();
}

// A live match skipped in its first half stops at the half-time screen, with the second half set
// to begin at index 0. Skipped in its second half, or as a replay in either half, it goes to the
// result.
Task CutScene::SkipAllScenes() {
  co_await ClearThePitch();
  isGoalScene = false;
  const auto result = GameResult();
  if (!gameMaster || !result || result->isVictory || gameMaster->m_CutSceneIndex == 5) {
    co_await EndGame();
  } else if (gameMaster->m_Is2ndHalf) {
    gameMaster->m_CutSceneIndex = 5;
    gameMaster->m_IsResultSkippedTo = true;
    co_await StartResultScene();
  } else {
    // Also set for a replay, so the match stands at the result just as if it had been played
    // through.
    gameMaster->m_Is2ndHalf = true;
    if (gameMaster->m_IsReplay) {
      gameMaster->m_CutSceneIndex = 5;
      gameMaster->m_IsResultSkippedTo = true;
      co_await StartResultScene();
    } else {
      gameMaster->m_CutSceneIndex = 0;
      co_await EndCutScene();
    }
  }
  co_await PitchWait();
}

Task CutScene::Replay() {
  co_await HideAllPlayers();
  isGoalScene = false;
  const auto result = GameResult();
  if (gameMaster && result) {
    // From here on ChooseCelebration returns the celebrations stored in the first showing, and
    // half-time is passed without a stop.
    gameMaster->m_IsReplay = true;
    gameMaster->m_CutSceneIndex = 0;
    gameMaster->m_IsResultSkippedTo = false;
    // The score shown in the scenes starts again from nil, because the goals are counted anew and
    // ChooseCelebration compares these numbers.
    result->playerTeamScoreInCutScenes = result->opposingTeamScoreInCutScenes = 0;
    Sound::Play(Sound::BGM::ID_003, true);
    gameMaster->m_Is2ndHalf = false;
    const auto& first = result->FirstHalfResults[0];
    // Handed to the runner, not awaited here: PlayTheScene deletes the scene whose director is
    // running this very task.
    CutSceneRunner::Run(PlayTheScene(first ? first->m_FinishPatternID : 0));
  }
  co_await platform::NextFrame();
}

Task CutScene::RunningAfterGoal() {
  co_await ClearThePitch();
  DestroyBallEffect();
  if (theResult) theResult->m_ReverseFlag = false;
  isGoalScene = true;
  // Must come before the celebration is chosen, since getGoalPerformanceSceneName expects a score
  // that includes this goal.
  AddScore();
  co_await SwitchToAfterThePitch(getGoalPerformanceSceneName());
  co_await platform::NextFrame();
}

Task CutScene::StartPK() {
  co_await ClearThePitch();
  if (theResult) theResult->m_ReverseFlag = false;
  isGoalScene = false;
  co_await SwitchToAfterThePitch(SceneName::PENALTYKICK);
  co_await platform::NextFrame();
}

// Leaves m_ReverseFlag as the attack had it, where the penalty and the free kicks after the foul
// scenes clear it.
Task CutScene::StartIndirectFreeKick() {
  co_await ClearThePitch();
  isGoalScene = false;
  co_await SwitchToAfterThePitch(SceneName::L_INDIRECT_FREEKICK);
  co_await platform::NextFrame();
}

Task CutScene::ShortRangeFK() {
  co_await ClearThePitch();
  if (theResult) theResult->m_ReverseFlag = false;
  isGoalScene = false;
  co_await SwitchToAfterThePitch(SceneName::SHORTRANGE_FREEKICK);
  co_await platform::NextFrame();
}

Task CutScene::LongRangeFK() {
  co_await ClearThePitch();
  if (theResult) theResult->m_ReverseFlag = false;
  isGoalScene = false;
  co_await SwitchToAfterThePitch(SceneName::L_FREEKICK);
  co_await platform::NextFrame();
}

Task CutScene::StartResultScene() {
  const auto result = GameResult();
  if (result) {
    // Chances that were skipped never added their goals, so the shown score is brought up to the
    // final one here.
    result->playerTeamScoreInCutScenes = result->playerTeamScore;
    result->opposingTeamScoreInCutScenes = result->opposingTeamScore;
  }
  SceneChanger::Instance()->DeleteScene(mScene);
  SceneName scene = SceneName::INVALID;
  // With no result, or one that is neither win, draw nor loss, scene stays INVALID and the game
  // ends without a result scene.
  switch (result ? result->result : ::GameResult::Result::NULL_) {
    case ::GameResult::Result::WIN:
      scene = SceneName::RESULT_WIN;
      break;
    case ::GameResult::Result::Draw:
      scene = SceneName::RESULT_DRAW;
      break;
    case ::GameResult::Result::Loss:
      scene = SceneName::RESULT_LOSE;
      break;
    default:
      break;
  }
  if (scene == SceneName::INVALID) {
    co_await EndGame();
  } else {
    mScene = scene;
    sceneChange(mScene);
    // The whistle of the result comes as it did once the pitch had waited.
    co_await PitchWait();
    Sound::Play(Sound::SE::ID_013);
  }
  co_await platform::NextFrame();
}

// Leaves for the half-time screen. The callers have already set the second half and index 0, where
// the cut scenes resume.
Task CutScene::EndCutScene() {
  ResetSleep();
  if (const Ref<Node> found = World::Find("Debug Players")) found->Destroy();
  sceneChange(SceneName::FORMATION);
  co_await platform::NextFrame();
}

Task CutScene::EndGame() {
  // The match screen's result opens its windows as it comes, the level-up report first, and they show above any black:
  // begun within the pitch's wait, it showed them over the black before the wait was over. It comes once it is over.
  co_await PitchWait();
  ResetSleep();
  if (gameMaster && gameMaster->m_IsReplay) {
    if (const Ref<Team> users = TeamManager::FindPlayerTeam()) users->CleanBenchPlayer();
  }
  StadiumManager::SetActive(false);
  TheGame::DestroyFinishPatternObjects();
  TheGame::DestroyMotion();
  sceneChange(SceneName::MATCH);
  FogManager::GetInstance()->SetDefault();
  AmbientLightManager::GetInstance()->SetDefault();
  for (const Ref<Player>& player : World::FindAll<Player>()) CleanAvatarComponent(player);
  co_await platform::NextFrame();
}

SceneName CutScene::getGoalPerformanceSceneName() {
  // The goal has counted by now: a celebration chosen ahead was chosen with it.
  const SceneName choice = m_celebrationOf && m_celebrationOf == theResult ? m_celebration : ChooseCelebration(0);
  // Kept with the chance, so that a replay shows the same celebration.
  if (theResult) theResult->m_GoalPerformanceSceneName = choice;
  return choice;
}

// The choice can be random, so it is made once for each chance and remembered; otherwise the scene
// foretold and the one played could differ. The goal has not been added yet, hence the 1.
SceneName CutScene::CelebrationAhead() const {
  if (!m_celebrationOf || m_celebrationOf != theResult) {
    m_celebration = ChooseCelebration(1);
    m_celebrationOf = theResult;
  }
  return m_celebration;
}

SceneName CutScene::ChooseCelebration(int goals_ahead) const {
  const auto result = GameResult();
  if (!result) return SceneName::PERFORMANCE_HEAD_SLIDING;
  const bool users = IsPlayerTeamAttacking();
  // s is the scoring side's score with this goal in it, c the other side's. A side that trails 0
  // to 2 and scores has s = 1 and c = 2, still behind, and gets PERFORMANCE_COLLECTBALL below.
  const int s = (users ? result->playerTeamScoreInCutScenes : result->opposingTeamScoreInCutScenes) + goals_ahead;
  const int c = users ? result->opposingTeamScoreInCutScenes : result->playerTeamScoreInCutScenes;
  if (gameMaster && gameMaster->m_IsReplay) {
    const SceneName stored = theResult ? theResult->m_GoalPerformanceSceneName : SceneName::PERFORMANCE_HEAD_SLIDING;
    // A chance with nothing stored falls through and is given a fresh choice.
    if (stored != SceneName::INVALID) return stored;
  }
  const FinishPattern* chance = ChanceOf(*this);
  const int pattern = chance ? chance->m_FinishPatternID : -1;
  // Corners and the two foul patterns always count as set pieces. The penalty and indirect
  // patterns begin as open play, so they count only if the kick itself went in.
  const bool set_piece = (pattern >= 23 && pattern <= 26) || pattern == 101 || pattern == 102 ||
                         (chance && IsPenaltyPattern(pattern) && chance->m_Result_PK == Result::Goaled) ||
                         (chance && IsIndirectPattern(pattern) && chance->m_Result_IndirectFK == Result::Goaled);
  // The last chance of the match has put the side one goal ahead, such as 1 to 1 becoming 2 to 1.
  // Tested before set_piece, so a late winner from a corner gets this celebration too.
  if (gameMaster && gameMaster->m_Is2ndHalf && s == c + 1 && gameMaster->m_CutSceneIndex == 4) {
    return SceneName::PERFORMANCE_OVERLAP;
  }
  if (s < c) return SceneName::PERFORMANCE_COLLECTBALL;
  if (set_piece) return SceneName::PERFORMANCE_VICTORY_POSE;
  return platform::Random::Range(0, 100) % 2 == 1 ? SceneName::PERFORMANCE_KNEE_SLIDING
                                                  : SceneName::PERFORMANCE_HEAD_SLIDING;
}

// The runner of the transitions: they delete the scene whose director started them, and go on.

REGISTER_COMPONENT(CutSceneRunner);

void CutSceneRunner::Run(Task transition) {
  static Ref<CutSceneRunner> runner;
  if (!runner) {
    const Ref<Node> holder = Node::Create("CutSceneRunner");
    // The node stays when scenes are deleted, and with it the tasks that run on its component.
    holder->KeepAcrossScenes();
    runner = holder->Add<CutSceneRunner>();
  }
  runner->StartTask(std::move(transition));
}
