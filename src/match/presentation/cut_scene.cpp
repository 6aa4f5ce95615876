/*
 * Sets up a cut-scene of the match and gives the scene scripts their shared steps. On waking,
 * SetUp cleans the footballers, takes the chance at the match's m_CutSceneIndex or, without a
 * match, the scene's debug objects, then fills roles, board and stadium and mirrors a reversed
 * scene. OnStart runs the script afterwards. Scripts can use StandardStart to collect players and
 * lines, fill the font cache and place everybody. The handlers at the end answer the hooks of the
 * match engine, which therefore need not know CutScene.
 */
#include "match/presentation/cut_scene.h"

#include "avatar/ambient_light_manager.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/finish_pattern_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene_controls.h"
#include "match/presentation/cut_scene_effects.h"
#include "match/presentation/load_motion_scene.h"
#include "match/presentation/parameter_board.h"
#include "match/presentation/success_rate.h"
#include "model/player.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(CutScene);

using platform::World;

namespace {

// The keys of the parameter kinds, in the order of a selection's reference weights.
constexpr const char* kParameterKeys[CutScene::kParameterKinds] = {
    "MSG_COMMON_T_PLAYER_PARAM_01", "MSG_COMMON_T_PLAYER_PARAM_02", "MSG_COMMON_T_PLAYER_PARAM_03",
    "MSG_COMMON_T_PLAYER_PARAM_04", "MSG_COMMON_T_PLAYER_PARAM_05", "MSG_COMMON_T_PLAYER_PARAM_06",
    "MSG_COMMON_T_PLAYER_PARAM_07", "MSG_COMMON_T_PLAYER_PARAM_08", "MSG_COMMON_T_PLAYER_PARAM_09",
    "MSG_COMMON_T_PLAYER_PARAM_10", "MSG_COMMON_T_PLAYER_PARAM_11", "MSG_COMMON_T_PLAYER_PARAM_12",
    "MSG_COMMON_T_PLAYER_PARAM_15", "MSG_COMMON_T_PLAYER_PARAM_16", "MSG_COMMON_T_PLAYER_PARAM_17",
    "MSG_COMMON_T_PLAYER_PARAM_18", "MSG_COMMON_T_PLAYER_PARAM_19", "MSG_COMMON_T_PLAYER_PARAM_20"};

// Adds to what the label already holds, so that a cache label gathers all its strings. An unset
// label is skipped.
void AppendLabel(const Ref<platform::Text>& label, const std::string& text) {
  if (label) label->SetText(label->text() + text);
}

}  // namespace

// Several scenes can be loaded at once, so the director from the node's own scene is preferred. A
// null node takes the first one found, and a node whose scene has none falls back on whichever
// director the world finds.
Ref<CutScene> CutScene::Of(const Ref<Node>& inside) {
  for (const Ref<CutScene>& director : World::FindAll<CutScene>()) {
    if (!inside || director->node()->scene() == inside->scene()) return director;
  }
  return World::Find<CutScene>();
}

// Gives -1 when the scene shows no chance, as a victory scene does.
int CutScene::GetCutSceneID() {
  return theResult ? FinishPatternUtil::FinishPatternIDtoCutSceneID(theResult->m_FinishPatternID) : -1;
}

bool CutScene::GetReverseFlag() { return theResult && theResult->m_ReverseFlag; }

std::shared_ptr<GameResult> CutScene::GameResult() const { return gameMaster ? gameMaster->m_GameResult : nullptr; }

void CutScene::OnWake() { SetUp(); }

void CutScene::OnStart() { StartTask(RunStart()); }

// The flag is raised only when all that StartScript awaits is over.
Task CutScene::RunStart() {
  co_await StartScript();
  m_startDone = true;
}

Task CutScene::StartScript() { co_await platform::NextFrame(); }

void CutScene::SetUp() {
  // Strips controllers, tweens and effects that an earlier scene may have left on the footballers,
  // before this one hands out its own.
  for (const Ref<Player>& player : World::FindAll<Player>()) CleanAvatarComponent(player);
  canNotSkip = true;
  progress = Progress::Level1;
  gameMaster = World::Find<TheGame>();
  // A match in the world means real play. Without one the scene runs on its debug objects.
  if (gameMaster) {
    isDebug = false;
    const auto result = GameResult();
    if (result->isVictory) {
      // A victory scene shows no chance, only the user's team, so the part below that needs
      // theResult is not reached.
      team = playerTeam = gameMaster->m_PlayerTeam;
    } else if (gameMaster->m_Is2ndHalf && gameMaster->m_CutSceneIndex == 5) {
      // Index 5 is the result scene. A half has five chances, at 0 to 4, so this takes the last
      // one for its teams and falls back on the match's teams if that slot is empty.
      theResult = result->SecondHalfResults[4];
      if (theResult) {
        team = playerTeam = theResult->m_PlayerTeam;
        opposingTeam = theResult->m_OpposingTeam;
      } else {
        team = playerTeam = gameMaster->m_PlayerTeam;
        opposingTeam = gameMaster->m_OpposingTeam;
      }
      is2ndHalf = true;
    } else {
      GetTheResult(gameMaster->m_CutSceneIndex);
    }
    // The debug footballers would otherwise stand on the pitch beside the real ones.
    if (const Ref<Node> found = World::Find("Debug Players")) found->Destroy();
    if (e_PlayerSuccessRate && e_OpponentSuccessRate)
      (IsPlayerTeamAttacking() ? e_PlayerSuccessRate : e_OpponentSuccessRate)->Activate();
    // Has to follow the choice of the chance, because the stadium's turn depends on the half and
    // the attacking side.
    SetStadium();
    PlaneShadow::changeLight();
    PlaneShadow::setReceiver("Field 1");
    PlaneShadow::setBallCaster("Ball");
  } else {
    isDebug = true;
    DebugSetUp();
  }
  // Comes before the return below, since the labels are wanted without a chance too.
  GetParameterName();
  if (!theResult) return;
  if (gameMaster) {
    if (playerTeamEmblem && gameMaster->m_PlayerTeam)
      GameCommonManager::SetEmblemItemImage(playerTeamEmblem->node(), gameMaster->m_PlayerTeam->mEmblermID, true);
    if (opposingTeamEmblem && gameMaster->m_OpposingTeam)
      GameCommonManager::SetEmblemItemImage(opposingTeamEmblem->node(), gameMaster->m_OpposingTeam->mEmblermID, true);
  }
  // Must come before the flag is read on the next line. In a debug scene the flag stays as it was
  // set.
  if (!isDebug) theResult->ResetReverseFlag();
  reverseFlag = GetReverseFlag();
  // The result scene borrows the last chance for its teams, so that chance's reverse flag must not
  // mirror it.
  const bool result_scene = gameMaster && gameMaster->m_Is2ndHalf && gameMaster->m_CutSceneIndex == 5;
  if (reverseFlag && !result_scene) Mirror();
  if (!isDebug && MenuCommon::IsInstance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  m_isUpdateAttackParam = m_isUpdateAttackSkill = m_isUpdateDifenseParam = {};
}

// Reflects the scene across the pitch's long axis: the paths point by point, the groups by a turn and a flip.
void CutScene::Mirror() {
  // Includes inactive paths, which may be switched on later, but leaves those of other loaded
  // scenes alone, as they would be mirrored for the wrong chance.
  for (const Ref<platform::TweenPath>& path : World::FindAll<platform::TweenPath>(platform::Include::Inactive)) {
    if (path->node()->scene() != node()->scene()) continue;
    for (platform::Vec3& point : path->points) point.z = -point.z;
  }
  for (const char* group : {"Triggers", "Starting Positions"}) {
    const Ref<Node> found = node()->Root()->FindDeep(group);
    if (!found) continue;
    // Scale acts before rotation. A point at 3, 1, 5 is flipped to 3, -1, 5, and the half turns
    // about y and z bring it to 3, 1, -5. Only z has changed sign, just as for the paths above.
    found->SetLocalEuler({0, 180, 180});
    found->SetLocalScale({1, -1, 1});
  }
}

void CutScene::DebugSetUp() {
  // A name that the scene lacks leaves its role null, so an author may place only the footballers
  // the scene needs.
  const auto take = [](const char* name) { return World::Find(name); };
  initiator = take("Debug Initiator");
  initiatorOpponent = take("Debug Initiator Opponent");
  lastPasser = take("Debug Last Passer");
  lastPasserOpponent = take("Debug Last Passer Opponent");
  // One debug footballer serves as both the shooter and the penalty taker.
  shooter = shooter_PK = take("DebugShooter");
  shooterOpponent = take("Debug Shooter Opponent");
  theKeeper = take("DebugKeeper");
  otherAttackerA = take("Debug Attacker A");
  otherAttackerB = take("Debug Attacker B");
  otherAttackerC = take("Debug Attacker C");
  otherAttackerD = take("Debug Attacker D");
  otherDefenderA = take("Debug Defender A");
  otherDefenderB = take("Debug Defender B");
  otherDefenderC = take("Debug Defender C");
  otherDefenderD = take("Debug Defender D");
  secondFreeKicker = take("DebugSecondFreeKicker");
  // The second kicker is hidden unless the scene is set to let him shoot.
  if (secondFreeKicker && !secondFreeKickersShot) secondFreeKicker->SetActive(false);
  // The attackers wear a bib over their shirts, so that an author tells the sides apart at a glance.
  if (const auto bib = platform::Texture::Load("Debug/Materials/Texture/Opponent_body_top"); bib && team) {
    std::vector<Ref<Node>> players(team->mFieldPlayers.begin(), team->mFieldPlayers.end());
    players.push_back(team->mGoalKeeper);
    for (const Ref<Node>& player : players) {
      const auto body = player ? player->GetInChildren<platform::SkinnedRenderer>() : nullptr;
      if (body) body->OwnMaterial(0)->SetMainTexture(bib);
    }
  }
  ShowWhenItHappend();
  PlaneShadow::changeLight();
  PlaneShadow::setReceiver("Field 1");
  PlaneShadow::setBallCaster("Ball");
  // Without a match nothing has read the tables that the scene's ids and skill positions come from.
  FinishPatternsDataManager::LoadIfEmpty();
  SkillEmitPositionsDataManager::LoadIfEmpty();
  if (const Ref<Node> stadium = World::Find("stadium8"); stadium && theResult) {
    const bool opponent_attacks = !theResult->m_IsPlayerTeamOffence;
    // The same rule as `turned` in SetStadium, written as one comparison.
    stadium->SetLocalEuler({0, opponent_attacks != is2ndHalf ? 180.f : 0.f, 0});
  }
}

void CutScene::GetTheResult(int index) {
  is2ndHalf = gameMaster->m_Is2ndHalf;
  const auto result = GameResult();
  // `at` checks the index. An empty slot ends the method with roles and labels untouched.
  theResult = (is2ndHalf ? result->SecondHalfResults : result->FirstHalfResults).at(index);
  if (!theResult) return;
  // Shows the score as the cut-scenes count it. The half's final score may be known before its
  // chances are shown and would give the outcome away.
  SetText(score, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_SCORE_01"),
                                       result->playerTeamScoreInCutScenes, result->opposingTeamScoreInCutScenes));
  // `team` is the attacking side, whichever that is, while the next two stay the user's team and
  // the opponent.
  team = theResult->OffenseTeam();
  playerTeam = theResult->m_PlayerTeam;
  opposingTeam = theResult->m_OpposingTeam;
  if (playerTeam)
    SetText(playerTeamName, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_PARAMETER_09"),
                                                  playerTeam->m_ShortTeamName));
  if (opposingTeam)
    SetText(opposingTeamName, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_PARAMETER_10"),
                                                    opposingTeam->m_ShortTeamName));
  levelOfSuccess = theResult->m_LevelOfSuccess;
  SetText(leagueNameLabel, gameMaster->m_LeagueName);
  shotType = theResult->m_WhichTypeOfShot;

  const FinishPattern& chance = *theResult;
  const bool foul_scene = IsFoulScript();
  // A foul script, or a far-side volley that ended in a foul, casts its main roles from the foul
  // getters. Attackers and defenders B and C are not assigned on this path.
  if (foul_scene || (IsFarSideVolleyScript() && levelOfSuccess == FinishPattern::Result::Fouled)) {
    initiator = chance.InitiatorInFoulScene();
    initiatorOpponent = chance.InitiatorOpponentInFoulScene();
    lastPasser = chance.LastPasserInFoulScene();
    lastPasserOpponent = chance.LastPasserOpponentInFoulScene();
    shooter = chance.ShooterInFoulScene();
    shooterOpponent = chance.ShooterOpponentInFoulScene();
    // A foul script takes the ordinary defender A and leaves attacker A alone. The fouled volley
    // takes both from the foul getters.
    if (foul_scene) {
      otherDefenderA = chance.OtherOpponentA();
    } else {
      otherAttackerA = chance.OtherAttackerAInFoulScene();
      otherDefenderA = chance.OtherOpponentAInFoulScene();
    }
  } else {
    initiator = chance.Initiator();
    initiatorOpponent = chance.InitiatorOpponent();
    lastPasser = chance.LastPasser();
    lastPasserOpponent = chance.LastPasserOpponent();
    shooter = chance.Shooter();
    shooterOpponent = chance.ShooterOpponent();
    otherAttackerA = chance.OtherAttackerA();
    otherAttackerB = chance.OtherAttackerB();
    otherAttackerC = chance.OtherAttackerC();
    otherDefenderA = chance.OtherOpponentA();
    otherDefenderB = chance.OtherOpponentB();
    otherDefenderC = chance.OtherOpponentC();
  }
  // A penalty taker, if the chance has one, replaces the shooter chosen above.
  if (const Ref<Node> taker = chance.Shooter_PK()) shooter = taker;
  const int pattern = chance.m_FinishPatternID;
  // When one of these four patterns ends in a foul, the scene needs both men: the shooter from
  // before the foul and, apart from him, the penalty taker. It must follow the line above, which
  // would otherwise put the taker in the shooter's place.
  if ((pattern == 11 || pattern == 12 || pattern == 43 || pattern == 44) &&
      chance.m_LevelOfSuccess == FinishPattern::Result::Fouled) {
    shooter = chance.PreviousShooter();
    shooter_PK = chance.Shooter_PK();
  }
  // The second kicker is cast only when the shot is his.
  if (pattern == 102) {
    secondFreeKickersShot = chance.m_IsSecondKickersShot;
    if (secondFreeKickersShot) secondFreeKicker = chance.SecondFreeKicker();
  }
  theKeeper = chance.TheGoalKeeper();
  ShowWhenItHappend();
}

void CutScene::SetStadium() {
  if (!gameMaster) return;
  StadiumManager::InstantiateStadium(gameMaster->m_StadiumID);
  FogManager::GetInstance()->SetFogFromStadiumID(gameMaster->m_StadiumID);
  AmbientLightManager::GetInstance()->SetAmbientLightFromStadiumID(gameMaster->m_StadiumID);
  const Ref<Node> stadium = StadiumManager::GetStadiumObj();
  // Without a chance there is no attacking side to turn for, so the stadium keeps the direction it
  // was created with.
  if (!stadium || !theResult) return;
  const bool opponent_attacks = !theResult->m_IsPlayerTeamOffence;
  // The stadium is turned rather than the play, and the teams change ends at half time. The user
  // attacking in the first half or the opponent in the second gives 0 degrees; the opponent in the
  // first half or the user in the second gives 180.
  const bool turned = (!is2ndHalf && opponent_attacks) || (is2ndHalf && !opponent_attacks);
  stadium->SetLocalEuler({0, turned ? 180.f : 0.f, 0});
}

void CutScene::GetParameterName() {
  // The label's index is the key's place in the list, not its number: the keys jump from 12 to 15,
  // so index 11 holds key 12 and index 12 holds key 15.
  for (int i = 0; i < kParameterKinds; ++i) paramTypeLabels[i] = TextDataManager::Change(kParameterKeys[i]);
}

void CutScene::ShowWhenItHappend() {
  if (!theResult) return;
  const int minute = theResult->m_WhenItHappend;
  SetText(whenItHappend,
          Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_TIME_03"), std::to_string(minute)));
  // At half of MATCH_TIME the gauge is at 0.5. Without the casts the integer division would give 0
  // until the last minute.
  if (eTimeGageImage) eTimeGageImage->fill_amount = static_cast<float>(minute) / static_cast<float>(MATCH_TIME);
}

void CutScene::CleanAvatarComponent(const Ref<Player>& player) {
  if (!player) return;
  const Ref<Node> object = player->node();
  // Running tweens are stopped first, so that none moves the footballer while his parts are put
  // back and removed.
  platform::Tween::StopAll(object);
  if (object->ChildCount() > 0) {
    // An animation may have carried the first child away from the footballer's node, so it is set
    // back onto it.
    object->Child(0)->SetPosition(object->Position());
    if (const auto animator = object->GetInChildren<platform::Animator>(platform::Include::Inactive))
      animator->SetController(nullptr);
  }
  // Takes inactive ones as well, or they would still be there when the object is next switched on.
  for (const auto& tween : object->GetAllInChildren<platform::Tween>(platform::Include::Inactive)) tween->Remove();
  for (const auto& stored : object->GetAllInChildren<platform::StoredTween>(platform::Include::Inactive))
    stored->Remove();
  // An effect goes with its whole node, not just its component.
  for (const auto& effect : object->GetAllInChildren<EffectEmitter>(platform::Include::Inactive))
    effect->node()->Destroy();
}

// Writes the names, parameter kinds, digits and commentary into cache labels before they are
// needed, so that the font has their characters ready when the board shows them. Needs the teams
// and paramTypeLabels from SetUp.
Task CutScene::PrecacheFont() {
  // Does the work for one side. Each label is optional, and a missing one skips only its own part.
  const auto fill = [this](const Ref<Team>& side, const Ref<platform::Text>& names, const Ref<platform::Text>& types,
                           const Ref<platform::Text>& digits) {
    if (side && names) {
      for (const Ref<Node>& object : side->mFieldPlayers) {
        if (const Ref<Player> player = object ? object->Get<Player>() : nullptr)
          AppendLabel(names, player->mName + "\n");
      }
    }
    if (types) {
      for (const std::string& label : paramTypeLabels)
        AppendLabel(types,
                    Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_PARAMETER_02"), label) + "\n");
    }
    if (digits) {
      for (int digit = 0; digit <= 9; ++digit) AppendLabel(digits, std::to_string(digit) + "\n");
    }
  };
  fill(playerTeam, e_PlayerNamesCache, e_PlayerParameterTypesCache, e_PlayerParametersCache);
  // The two sides and the commentary get a frame each, which spreads the cost of the new
  // characters.
  co_await platform::NextFrame();
  fill(opposingTeam, e_OpposingPlayerNamesCache, e_OpposingParameterTypesCache, e_OpposingParametersCache);
  co_await platform::NextFrame();
  if (commentaryCache) {
    // The lines must be set by now, so SetDialoguesOf has to run before this.
    for (const std::string& line : commentaryTexts)
      AppendLabel(commentaryCache,
                  Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_COMMENTARY"), line) + "\n");
  }
  co_await platform::NextFrame();
}

// Shows the line that SetDialoguesOf stored in this slot, so the script must have set it first.
void CutScene::ShowCommentaryText(Commentary slot) {
  if (!commentary) return;
  // The bar stays hidden until there is something to say.
  if (const Ref<Node> bar = commentary->node()->parent()) bar->SetActive(true);
  commentary->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_COMMENTARY"),
                                            commentaryTexts[static_cast<int>(slot)]));
}

void CutScene::DestroyBallEffect() {
  if (m_ballEffect) m_ballEffect->Destroy();
}

// The scripts' shared steps.

Task CutScene::SelectDefendersOf(std::vector<Ref<Node>> players) {
  // Adds to the list without looking for duplicates, so a second call extends the first. In debug
  // the list is left alone. The players come by value because the coroutine goes on after the
  // caller's arguments may be gone.
  if (!isDebug) existingDefenders.insert(existingDefenders.end(), players.begin(), players.end());
  co_await platform::NextFrame();
}

Task CutScene::SelectAttackersOf(std::vector<Ref<Node>> players) {
  if (!isDebug) existingAttackers.insert(existingAttackers.end(), players.begin(), players.end());
  co_await platform::NextFrame();
}

// Replaces only the slots it is given; the others keep their text. The keys are translated here,
// so PrecacheFont sees the final wording.
Task CutScene::SetDialoguesOf(std::vector<std::pair<Commentary, std::string>> lines) {
  for (const auto& [slot, key] : lines) commentaryTexts[static_cast<int>(slot)] = TextDataManager::Change(key);
  co_await platform::NextFrame();
}

// The order matters: the lists are complete before SelectMobPlayer runs, the lines are set before
// the font cache reads them, and nobody is placed until the wait for the pitch is over. The first
// three steps take a frame each and PrecacheFont three, so at least six frames pass before
// SelectMobPlayer.
Task CutScene::StandardStart(std::vector<Ref<Node>> defenders, std::vector<Ref<Node>> attackers,
                             std::vector<std::pair<Commentary, std::string>> lines, CutSceneType type) {
  co_await SelectDefendersOf(std::move(defenders));
  co_await SelectAttackersOf(std::move(attackers));
  co_await SetDialoguesOf(std::move(lines));
  co_await PrecacheFont();
  SelectMobPlayer(type);
  co_await WaitForThePitch();
  Positioning(false);
}

// Names a scene only while mChangeOutOfGame is set. An empty answer means that the cut-scenes are
// not leaving the game.
ANSWER(GameHooks::CutSceneLeavingGame, std::optional<SceneChanger::SceneName>) {
  return CutScene::mChangeOutOfGame ? std::optional(CutScene::mScene) : std::nullopt;
}

ANSWER(MatchHooks::LoadChanceScene, void, int pattern_id) { CutScene::LoadScene(pattern_id); }
// PrepareCutScenes runs this hook before a half is shown, so a goal scene marked earlier does not
// carry over.
HOOK(MatchHooks::OnChanceScenesReady) { CutScene::isGoalScene = false; }
// ShowHalf awaits this only when the motions were not learnt ahead.
ANSWER(MatchHooks::PlayHalfMotions, Task) { return LoadMotionScene::PlayTheScene(); }
// ShowHalf waits until the scene named here is loaded. It has to be the one that LoadScene loads
// for the same pattern, or that wait would not end.
ANSWER(MatchHooks::ChanceSceneName, SceneChanger::SceneName, int pattern_id) {
  return CutScene::GetSceneName(pattern_id);
}
// ShowHalf asks for this last, when the scene is loaded, the avatars are generated and the stadium
// is active.
ANSWER(MatchHooks::PlayChanceScene, void, int pattern_id) { CutScene::PlayLoadedScene(pattern_id); }
