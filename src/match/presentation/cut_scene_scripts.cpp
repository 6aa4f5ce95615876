/*
 * Starts the match's cut scenes by choosing the footballers who take part, tying commentary texts
 * to moments of the play and having everyone placed on the pitch. Open play, corners and most set
 * pieces hand this to one StandardStart call, given defenders, attackers, a commentary table and a
 * scene type. The indirect free kick, the penalty, the celebrations and the results run their
 * steps themselves, and call Positioning only after WaitForThePitch has finished. The scripts
 * share the scene's role members, such as shooter and otherDefenderA, so a role has to be
 * reassigned before the step that reads it. theResult may be null, and members it would have
 * supplied then keep their earlier values.
 */
#include "match/presentation/cut_scene_scripts.h"

#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "masterdata/tables/finish_pattern_tables.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene_controls.h"
#include "match/presentation/success_rate.h"
#include "model/player.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

using C = CutScene::Commentary;
using Shot = FinishPattern::ShotType;
using FaceLook = PlayerAvatar::AvatarDefine::FaceLookType;

REGISTER_COMPONENT(CS_CtoC_Counter);
REGISTER_COMPONENT(CS_CtoC_Through);
REGISTER_COMPONENT(CS_CtoC_Dribble);
REGISTER_COMPONENT(CS_CtoC_Middle);
REGISTER_COMPONENT(CS_CtoC_PostPlay);
REGISTER_COMPONENT(CS_LtoC_Cross);
REGISTER_COMPONENT(CS_LtoC_Cross_backpass);
REGISTER_COMPONENT(CS_LtoC_EarlyCross);
REGISTER_COMPONENT(CS_CtoL_OneTwo);
REGISTER_COMPONENT(CtoL_PostPlay);
REGISTER_COMPONENT(CS_LtoC_CutInDribble);
REGISTER_COMPONENT(CS_LtoC_CutInShot);
REGISTER_COMPONENT(CS_LtoL_SideBackAttack);
REGISTER_COMPONENT(CS_R_CornerKick);
REGISTER_COMPONENT(CS_R_ShortCorner);
REGISTER_COMPONENT(CS_LtoR_FarSideVolley);
REGISTER_COMPONENT(CS_LtoC_GrounderCross);
REGISTER_COMPONENT(CS_LtoC_Volley);
REGISTER_COMPONENT(CS_LtoL_OneTwoThree);
REGISTER_COMPONENT(CS_CtoL_TwoTopCounter);
REGISTER_COMPONENT(CS_LtoC_TikiTaka);
REGISTER_COMPONENT(CS_LtoC_Decoy);
REGISTER_COMPONENT(CS_RtoC_FourPlayersCounter);
REGISTER_COMPONENT(CS_LtoR_SideChangeAttack);
REGISTER_COMPONENT(LtoL_ShortPass);
REGISTER_COMPONENT(L_FreeKick);
REGISTER_COMPONENT(ShortRange_FreeKick);
REGISTER_COMPONENT(Foul);
REGISTER_COMPONENT(FoulNearPenaltyArea);
REGISTER_COMPONENT(CS_L_IndirectFreeKick);
REGISTER_COMPONENT(CS_PenaltyKick);
REGISTER_COMPONENT(CS_PerformanceCollectBalls);
REGISTER_COMPONENT(CS_PerformanceHeadSliding);
REGISTER_COMPONENT(CS_PerformanceKneeSliding);
REGISTER_COMPONENT(CS_PerformanceOverlap);
REGISTER_COMPONENT(CS_PerformanceVictoryPose);
REGISTER_COMPONENT(Result_Win);
REGISTER_COMPONENT(Result_Draw);
REGISTER_COMPONENT(Result_Lose);
REGISTER_COMPONENT(CtoC_CounterScene);
REGISTER_COMPONENT(CtoC_ThroughScene);
REGISTER_COMPONENT(CtoC_DribbleScene);
REGISTER_COMPONENT(CtoC_MiddleScene);
REGISTER_COMPONENT(CtoC_PostPlayScene);
REGISTER_COMPONENT(LtoC_CrossScene);
REGISTER_COMPONENT(LtoC_Cross_backpassScene);
REGISTER_COMPONENT(LtoC_EarlyCrossScene);
REGISTER_COMPONENT(LtoL_ShortPassScene);
REGISTER_COMPONENT(CtoL_OneTwoScene);
REGISTER_COMPONENT(CtoL_PostPlayScene);
REGISTER_COMPONENT(LtoC_CutInDribbleScene);
REGISTER_COMPONENT(LtoC_CutInShotScene);
REGISTER_COMPONENT(LtoL_SideBackAttackScene);
REGISTER_COMPONENT(R_CornerKickScene);
REGISTER_COMPONENT(R_ShortCornerScene);
REGISTER_COMPONENT(LtoR_FarSideVolleyScene);
REGISTER_COMPONENT(LtoC_GrounderCrossScene);
REGISTER_COMPONENT(LtoC_VolleyScene);
REGISTER_COMPONENT(LtoL_OneTwoThreeScene);
REGISTER_COMPONENT(CtoL_TwoTopCounterScene);
REGISTER_COMPONENT(LtoC_TikiTakaScene);
REGISTER_COMPONENT(LtoC_DecoyScene);
// Unlike its neighbours this name has no Scene ending, and it differs from the script registered
// above only by the CS_ prefix, so a search or rename can easily catch the wrong one.
REGISTER_COMPONENT(RtoC_FourPlayersCounter);
REGISTER_COMPONENT(LtoR_SideChangeAttackScene);
REGISTER_COMPONENT(L_FreeKickScene);
REGISTER_COMPONENT(ShortRange_FreeKickScene);
REGISTER_COMPONENT(PenaltyKickScene);
REGISTER_COMPONENT(L_IndirectFreeKickScene);
REGISTER_COMPONENT(FoulScene);
REGISTER_COMPONENT(FoulNearPenaltyAreaScene);
REGISTER_COMPONENT(ResultDrawScene);
REGISTER_COMPONENT(ResultLoseScene);
REGISTER_COMPONENT(ResultWinScene);
REGISTER_COMPONENT(PerformanceCollectBallsScene);
REGISTER_COMPONENT(PerformanceHeadSlidingScene);
REGISTER_COMPONENT(PerformanceKneeSlidingScene);
REGISTER_COMPONENT(PerformanceOverlapScene);
REGISTER_COMPONENT(PerformanceVictoryPoseScene);

namespace {

// "PREFIX_n" for the numbers given.
std::string Key(const char* prefix, int number) {
  // The number is joined without padding, so Key("COUNTER", 1) gives MSG_GAME_DIALOGUE_COUNTER_1.
  // The leading std::string is needed, because two plain character pointers cannot be added. Keys
  // that end in a letter, such as those with _L or _R, cannot be built here and are written out
  // whole.
  return std::string("MSG_GAME_DIALOGUE_") + prefix + "_" + std::to_string(number);
}

// Finish patterns and cut scenes are numbered separately. The overrides of GetCutSceneID below
// start from a fixed pattern number and must convert it here, while FinishPatternsDataManager::Get
// takes the pattern number as it is.
int CutSceneIdOf(int pattern) { return FinishPatternUtil::FinishPatternIDtoCutSceneID(pattern); }

}  // namespace

// Expands to three bare member names with commas between them, so it works only inside a braced or
// argument list, and only in a member function of a scene that has these members. More names can
// follow it, as in {THREE_OPPONENTS, otherDefenderA}.
#define THREE_OPPONENTS initiatorOpponent, lastPasserOpponent, shooterOpponent

// Open play and corners

Task CS_CtoC_Counter::StartScript() {
  // The arguments are the defenders, the attackers, the commentary table and the scene type. The
  // table pairs a moment with a text key, and the number belongs to the text, not to the row's
  // place: here Shot takes COUNTER_6 and ShotFailed, listed after it, takes COUNTER_5. Match a
  // number to its text before changing it.
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("COUNTER", 1)},
                          {C::LastPass, Key("COUNTER", 2)},
                          {C::LastPassCut, Key("COUNTER", 3)},
                          {C::ReceiveLastPass, Key("COUNTER", 4)},
                          {C::Shot, Key("COUNTER", 6)},
                          {C::ShotFailed, Key("COUNTER", 5)},
                          {C::ShotSaved, Key("COUNTER", 7)}},
                         CutSceneType::Normal);
}

Task CS_CtoC_Through::StartScript() {
  // The attackers' list leaves out initiator although his opponent is still among the defenders,
  // so the two lists need not have the same length or pair up by index.
  co_await StandardStart({THREE_OPPONENTS}, {lastPasser, shooter},
                         {{C::Initiate, Key("THROUGH", 1)},
                          {C::LastPass, Key("THROUGH", 2)},
                          {C::LastPassCut, Key("THROUGH", 3)},
                          {C::Shot, Key("THROUGH", 4)},
                          {C::ShotFailed, Key("THROUGH", 5)},
                          {C::ShotSaved, Key("THROUGH", 6)}},
                         CutSceneType::Normal);
}

Task CS_CtoC_Dribble::StartScript() {
  // The table differs from the one for THROUGH in its moments as well as its prefix: there is a
  // row for ShotCleared and none for LastPassCut or ShotFailed. Rows cannot be copied between
  // scenes by number alone, since DRIBBLE_5 is a saved shot and THROUGH_5 a failed one.
  co_await StandardStart({THREE_OPPONENTS}, {lastPasser, shooter},
                         {{C::Initiate, Key("DRIBBLE", 1)},
                          {C::LastPass, Key("DRIBBLE", 2)},
                          {C::ReceiveLastPass, Key("DRIBBLE", 3)},
                          {C::Shot, Key("DRIBBLE", 4)},
                          {C::ShotSaved, Key("DRIBBLE", 5)},
                          {C::ShotCleared, Key("DRIBBLE", 6)}},
                         CutSceneType::Normal);
}

Task CS_CtoC_Middle::StartScript() {
  co_await StandardStart(
      {THREE_OPPONENTS}, {initiator, lastPasser, shooter},
      {{C::Initiate, Key("MIDDLE", 1)}, {C::Shot, Key("MIDDLE", 2)}, {C::ShotSaved, Key("MIDDLE", 3)}},
      CutSceneType::Normal);
}

Task CS_CtoC_PostPlay::StartScript() {
  // The smallest open play cast, with two footballers a side: both initiator and initiatorOpponent
  // are left out, which is why the macro is not used.
  co_await StandardStart({lastPasserOpponent, shooterOpponent}, {lastPasser, shooter},
                         {{C::Receive1stPass, Key("POSTPLAY", 1)},
                          {C::LastPass, Key("POSTPLAY", 2)},
                          {C::ReceiveLastPass, Key("POSTPLAY", 3)},
                          {C::Shot, Key("POSTPLAY", 4)},
                          {C::ShotSaved, Key("POSTPLAY", 5)},
                          {C::ShotCleared, Key("POSTPLAY", 6)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_Cross::StartScript() {
  // Worked out before StandardStart because the table is built as the call is made. Without a
  // result the attack counts as not intercepted and opens with CROSS_1; an intercepted one opens
  // with a key that has no scene prefix.
  const bool intercepted = theResult && theResult->m_IsIntercepted;
  // A direct shot changes three lines: ReceiveLastPass goes from 5 to 10, Shot from 6 to 11 and
  // ShotFailed from 8 to 12. The choice follows the scene's own shotType, whereas the change of
  // places after the start follows theResult, so with no result the direct lines can be used while
  // nobody is moved.
  const bool direct = shotType == Shot::DirectShot;
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, intercepted ? "MSG_GAME_DIALOGUE_INTERCEPTED" : Key("CROSS", 1)},
                          {C::Receive1stPass, Key("CROSS", reverseFlag ? 3 : 2)},
                          {C::LastPass, Key("CROSS", 9)},
                          {C::ReceiveLastPass, Key("CROSS", direct ? 10 : 5)},
                          {C::Shot, Key("CROSS", direct ? 11 : 6)},
                          {C::ShotFailed, Key("CROSS", direct ? 12 : 8)},
                          {C::ShotSaved, Key("CROSS", 7)}},
                         CutSceneType::Normal);
  // A direct shot is taken from the edge of the box: the shooter and attacker C change places, and so do their markers.
  if (theResult && theResult->m_WhichTypeOfShot == Shot::DirectShot) {
    // Exchanges positions only; rotations and role members stay as they are, so shooter still
    // names the same footballer afterwards. If either of the pair is missing, neither moves.
    const auto swap_places = [](const Ref<Node>& a, const Ref<Node>& b) {
      if (!a || !b) return;
      // The first position is saved because the next line overwrites it. With a at x = 2 and b at
      // x = 7, a goes to 7 and b then gets the saved 2; without the copy both would end at 7.
      const platform::Vec3 at = a->Position();
      a->SetPosition(b->Position());
      b->SetPosition(at);
    };
    // Runs after StandardStart has been awaited, so it is the last word on where these four stand.
    // The attackers and their markers are exchanged as separate pairs, so a missing defender does
    // not stop the attackers from changing places.
    swap_places(shooter, otherAttackerC);
    swap_places(shooterOpponent, otherDefenderC);
  }
}

Task CS_LtoC_Cross_backpass::StartScript() {
  // As in the plain cross, no result means not intercepted. Here the intercepted opening is text 2
  // of the scene's own prefix, so both branches can go through Key.
  const bool intercepted = theResult && theResult->m_IsIntercepted;
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("CROSS_BACKPASS", intercepted ? 2 : 1)},
                          {C::Receive1stPass, Key("CROSS_BACKPASS", reverseFlag ? 4 : 3)},
                          {C::LastPass, Key("CROSS_BACKPASS", 5)},
                          {C::ReceiveLastPass, Key("CROSS_BACKPASS", 6)},
                          {C::Shot, Key("CROSS_BACKPASS", 7)},
                          {C::ShotFailed, Key("CROSS_BACKPASS", 9)},
                          {C::ShotSaved, Key("CROSS_BACKPASS", 8)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_EarlyCross::StartScript() {
  // Two rows vary: reverseFlag picks text 2 instead of 1 for the opening, and a direct shot picks
  // 9 instead of 6. Both are read from the scene's own members when the table is built, so they
  // must be settled before StartScript is called.
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("EARLYCROSS", reverseFlag ? 2 : 1)},
                          {C::LastPass, Key("EARLYCROSS", 3)},
                          {C::LastPassCut, Key("EARLYCROSS", 4)},
                          {C::ReceiveLastPass, Key("EARLYCROSS", 5)},
                          {C::Shot, Key("EARLYCROSS", shotType == Shot::DirectShot ? 9 : 6)},
                          {C::ShotFailed, Key("EARLYCROSS", 8)},
                          {C::ShotSaved, Key("EARLYCROSS", 7)}},
                         CutSceneType::Normal);
}

Task CS_CtoL_OneTwo::StartScript() {
  // The moment LastPass has its own text here but ReceiveLastPass has no row, so the commentary
  // table goes from ONETWO_3 straight to the shot with ONETWO_4.
  co_await StandardStart({THREE_OPPONENTS}, {lastPasser, shooter},
                         {{C::Initiate, Key("ONETWO", 1)},
                          {C::Receive1stPass, Key("ONETWO", 2)},
                          {C::LastPass, Key("ONETWO", 3)},
                          {C::Shot, Key("ONETWO", 4)},
                          {C::ShotSaved, Key("ONETWO", 5)},
                          {C::ShotCleared, Key("ONETWO", 6)}},
                         CutSceneType::Normal);
}

Task CtoL_PostPlay::StartScript() {
  // Must come before StandardStart, whose defenders' list takes the value that otherDefenderA has
  // at the call. In debug or without a result the member keeps what it held, and is passed on all
  // the same.
  if (!isDebug && theResult) otherDefenderA = theResult->OtherOpponentA();
  co_await StandardStart({THREE_OPPONENTS, otherDefenderA}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("POSTPLAY_LR", 1)},
                          {C::Intercept, Key("POSTPLAY_LR", 2)},
                          {C::Receive1stPass, Key("POSTPLAY_LR", 3)},
                          {C::LastPass, Key("POSTPLAY_LR", 4)},
                          {C::LastPassCut, Key("POSTPLAY_LR", 5)},
                          {C::ReceiveLastPass, Key("POSTPLAY_LR", 6)},
                          {C::Shot, Key("POSTPLAY_LR", 7)},
                          {C::Fauled, "MSG_GAME_DIALOGUE_FAULED"},
                          {C::ShotSaved, Key("POSTPLAY_LR", 8)},
                          {C::ShotCleared, Key("POSTPLAY_LR", 9)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_CutInDribble::StartScript() {
  // The opening uses text 1 when reverseFlag is set and 2 when it is not. EARLYCROSS numbers its
  // two openings the other way round, so the condition cannot be copied between them.
  co_await StandardStart({THREE_OPPONENTS}, {lastPasser, shooter},
                         {{C::Initiate, Key("CUTINDRIBBLE", reverseFlag ? 1 : 2)},
                          {C::LastPass, Key("CUTINDRIBBLE", 3)},
                          {C::ReceiveLastPass, Key("CUTINDRIBBLE", 4)},
                          {C::Shot, Key("CUTINDRIBBLE", 5)},
                          {C::ShotSaved, Key("CUTINDRIBBLE", 6)},
                          {C::ShotCleared, Key("CUTINDRIBBLE", 7)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_CutInShot::StartScript() {
  // The list is a local vector because its length depends on the result: three defenders in debug
  // or without a result, five with one, and six when there is also an opponent C.
  std::vector<Ref<Node>> defenders{THREE_OPPONENTS};
  if (!isDebug && theResult) {
    otherDefenderA = theResult->OtherOpponentA();
    otherDefenderB = theResult->OtherOpponentB();
    // A and B are added whether or not the result has them, so the list can hold null entries.
    // Only C is tested before it is added.
    defenders.push_back(otherDefenderA);
    defenders.push_back(otherDefenderB);
    // Without an opponent C, otherDefenderC is left untouched, not cleared, so it still holds any
    // footballer set earlier even though he is not in this list.
    if (const Ref<Node> c = theResult->OtherOpponentC()) {
      otherDefenderC = c;
      defenders.push_back(c);
    }
  }
  // The opening depends on the side, with keys ending in _1_R or _1_L. Both are literals because
  // Key can end only in a number.
  co_await StandardStart(
      defenders, {initiator, lastPasser, shooter},
      {{C::Initiate, reverseFlag ? "MSG_GAME_DIALOGUE_CUTIN_SHOT_1_R" : "MSG_GAME_DIALOGUE_CUTIN_SHOT_1_L"},
       {C::Receive1stPass, Key("CUTIN_SHOT", 2)},
       {C::LastPass, Key("CUTIN_SHOT", 3)},
       {C::LastPassCut, Key("CUTIN_SHOT", 4)},
       {C::ReceiveLastPass, Key("CUTIN_SHOT", 5)},
       {C::Shot, Key("CUTIN_SHOT", 6)},
       {C::ShotSaved, Key("CUTIN_SHOT", 7)},
       {C::ShotCleared, Key("CUTIN_SHOT", 8)}},
      CutSceneType::Normal);
}

Task CS_LtoL_SideBackAttack::StartScript() {
  // Set ahead of the call for the same reason as in CtoL_PostPlay: the braced list below copies
  // the member's value at that moment, and a later assignment would not reach the list.
  if (!isDebug && theResult) otherDefenderA = theResult->OtherOpponentA();
  co_await StandardStart({THREE_OPPONENTS, otherDefenderA}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("SIDEBACK_ATTACK", 1)},
                          {C::Receive1stPass, Key("SIDEBACK_ATTACK", 2)},
                          {C::LastPass, Key("SIDEBACK_ATTACK", 3)},
                          {C::LastPassCut, reverseFlag ? "MSG_GAME_DIALOGUE_SIDEBACK_ATTACK_4_R"
                                                       : "MSG_GAME_DIALOGUE_SIDEBACK_ATTACK_4_L"},
                          {C::ReceiveLastPass, Key("SIDEBACK_ATTACK", 5)},
                          {C::Shot, Key("SIDEBACK_ATTACK", 6)},
                          {C::ShotSaved, Key("SIDEBACK_ATTACK", 7)},
                          {C::ShotCleared, Key("SIDEBACK_ATTACK", 8)}},
                         CutSceneType::Normal);
}

Task CS_R_CornerKick::StartScript() {
  // The table starts at LastPass, with no rows for Initiate or Receive1stPass. reverseFlag
  // therefore chooses between texts 1 and 2 on the LastPass row, not on an opening row as in other
  // scenes.
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::LastPass, Key("CORNER", reverseFlag ? 2 : 1)},
                          {C::ReceiveLastPass, Key("CORNER", 3)},
                          {C::Shot, Key("CORNER", 4)},
                          {C::ShotSaved, Key("CORNER", 5)},
                          {C::ShotCleared, Key("CORNER", 6)}},
                         CutSceneType::Normal);
}

Task CS_R_ShortCorner::StartScript() {
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("SHORT_CORNER", 1)},
                          {C::Receive1stPass, Key("SHORT_CORNER", 2)},
                          {C::LastPass, Key("SHORT_CORNER", 3)},
                          {C::LastPassCut, Key("SHORT_CORNER", 4)},
                          {C::Shot, Key("SHORT_CORNER", 5)},
                          {C::ShotFailed, Key("SHORT_CORNER", 6)},
                          {C::ShotSaved, Key("SHORT_CORNER", 7)}},
                         CutSceneType::Normal);
}

Task CS_LtoR_FarSideVolley::StartScript() {
  // otherDefenderA and otherAttackerA are passed as they stand, without being read from theResult
  // first, so they have to be filled in before this script starts. The Fauled row has a text of
  // its own, FARSIDE_VOLLEY_5, not the shared MSG_GAME_DIALOGUE_FAULED.
  co_await StandardStart({THREE_OPPONENTS, otherDefenderA}, {initiator, lastPasser, shooter, otherAttackerA},
                         {{C::Initiate, Key("FARSIDE_VOLLEY", 1)},
                          {C::Receive1stPass, Key("FARSIDE_VOLLEY", 2)},
                          {C::LastPass, Key("FARSIDE_VOLLEY", 3)},
                          {C::LastPassCut, Key("FARSIDE_VOLLEY", 4)},
                          {C::Shot, Key("FARSIDE_VOLLEY", 6)},
                          {C::ShotFailed, Key("FARSIDE_VOLLEY", 7)},
                          {C::Fauled, Key("FARSIDE_VOLLEY", 5)},
                          {C::ShotSaved, Key("FARSIDE_VOLLEY", 8)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_GrounderCross::StartScript() {
  // The prefix is GROUND_CROSS, not the spelling in the class name. To find which scene uses a
  // text, search for the prefix in these tables.
  co_await StandardStart({THREE_OPPONENTS, otherDefenderA}, {lastPasser, shooter},
                         {{C::Initiate, Key("GROUND_CROSS", 1)},
                          {C::Receive1stPass, Key("GROUND_CROSS", 2)},
                          {C::LastPass, Key("GROUND_CROSS", 3)},
                          {C::LastPassCut, Key("GROUND_CROSS", 4)},
                          {C::Shot, Key("GROUND_CROSS", 5)},
                          {C::ShotFailed, Key("GROUND_CROSS", 6)},
                          {C::ShotSaved, Key("GROUND_CROSS", 7)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_Volley::StartScript() {
  // The prefix again differs from the class name. The numbers cross over at the end: the shot
  // itself is text 5 and the failed shot is text 4.
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("REVERSAL_VOLLEY", 1)},
                          {C::Receive1stPass, Key("REVERSAL_VOLLEY", 2)},
                          {C::LastPass, Key("REVERSAL_VOLLEY", 3)},
                          {C::Shot, Key("REVERSAL_VOLLEY", 5)},
                          {C::ShotFailed, Key("REVERSAL_VOLLEY", 4)},
                          {C::ShotSaved, Key("REVERSAL_VOLLEY", 6)}},
                         CutSceneType::Normal);
}

Task CS_LtoL_OneTwoThree::StartScript() {
  co_await StandardStart({THREE_OPPONENTS}, {lastPasser, shooter},
                         {{C::Initiate, Key("SIDE_123", 1)},
                          {C::Receive1stPass, Key("SIDE_123", 2)},
                          {C::LastPass, Key("SIDE_123", 3)},
                          {C::LastPassCut, Key("SIDE_123", 4)},
                          {C::Shot, Key("SIDE_123", 5)},
                          {C::ShotFailed, Key("SIDE_123", 6)},
                          {C::ShotSaved, Key("SIDE_123", 7)}},
                         CutSceneType::Normal);
}

Task CS_CtoL_TwoTopCounter::StartScript() {
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("2TOP_COUNTER", 1)},
                          {C::Receive1stPass, Key("2TOP_COUNTER", 2)},
                          {C::LastPass, Key("2TOP_COUNTER", 3)},
                          {C::LastPassCut, Key("2TOP_COUNTER", 4)},
                          {C::Shot, Key("2TOP_COUNTER", 5)},
                          {C::ShotFailed, Key("2TOP_COUNTER", 6)},
                          {C::ShotSaved, Key("2TOP_COUNTER", 7)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_TikiTaka::StartScript() {
  // The hyphen is part of the key, since Key copies the prefix unchanged: the first row gives
  // MSG_GAME_DIALOGUE_TIKI-TAKA_1. Changing it to an underscore would ask for a different text.
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("TIKI-TAKA", 1)},
                          {C::Receive1stPass, Key("TIKI-TAKA", 2)},
                          {C::LastPass, Key("TIKI-TAKA", 3)},
                          {C::LastPassCut, Key("TIKI-TAKA", 4)},
                          {C::ReceiveLastPass, Key("TIKI-TAKA", 5)},
                          {C::Shot, Key("TIKI-TAKA", 6)},
                          {C::ShotFailed, Key("TIKI-TAKA", 7)},
                          {C::ShotSaved, Key("TIKI-TAKA", 8)}},
                         CutSceneType::Normal);
}

Task CS_LtoC_Decoy::StartScript() {
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("DECOY", 1)},
                          {C::Receive1stPass, Key("DECOY", 2)},
                          {C::LastPass, Key("DECOY", 3)},
                          {C::LastPassCut, Key("DECOY", 4)},
                          {C::ReceiveLastPass, Key("DECOY", 5)},
                          {C::ShotSaved, Key("DECOY", 7)},
                          {C::ShotCleared, Key("DECOY", 6)}},
                         CutSceneType::Normal);
}

Task CS_RtoC_FourPlayersCounter::StartScript() {
  // The largest cast here, with five footballers a side. The extra two on each side come from
  // members that this script does not set. The Shot row tells only a diving header apart, with
  // text 5; every other shotType gets text 6.
  co_await StandardStart({THREE_OPPONENTS, otherDefenderA, otherDefenderB},
                         {initiator, lastPasser, shooter, otherAttackerA, otherAttackerB},
                         {{C::Initiate, Key("4PLAYERS_COUNTER", 1)},
                          {C::Receive1stPass, Key("4PLAYERS_COUNTER", 2)},
                          {C::LastPass, Key("4PLAYERS_COUNTER", 3)},
                          {C::ReceiveLastPass, Key("4PLAYERS_COUNTER", 4)},
                          {C::Shot, Key("4PLAYERS_COUNTER", shotType == Shot::DivingHead ? 5 : 6)},
                          {C::ShotSaved, Key("4PLAYERS_COUNTER", 8)},
                          {C::ShotCleared, Key("4PLAYERS_COUNTER", 7)}},
                         CutSceneType::Normal);
}

Task CS_LtoR_SideChangeAttack::StartScript() {
  // Six defenders face four attackers, so the lists are not matched pairs. Get2ndBall is listed
  // last but uses text 2, ahead of the first pass with text 3, which again shows that a row's
  // place says nothing about its number.
  co_await StandardStart({THREE_OPPONENTS, otherDefenderA, otherDefenderB, otherDefenderC},
                         {initiator, lastPasser, shooter, otherAttackerA},
                         {{C::Initiate, Key("SIDE_CHANGE_ATTACK", 1)},
                          {C::Receive1stPass, Key("SIDE_CHANGE_ATTACK", 3)},
                          {C::LastPass, Key("SIDE_CHANGE_ATTACK", 4)},
                          {C::ReceiveLastPass, Key("SIDE_CHANGE_ATTACK", 5)},
                          {C::Shot, Key("SIDE_CHANGE_ATTACK", 6)},
                          {C::Fauled, Key("SIDE_CHANGE_ATTACK", 8)},
                          {C::ShotSaved, Key("SIDE_CHANGE_ATTACK", 9)},
                          {C::ShotCleared, Key("SIDE_CHANGE_ATTACK", 7)},
                          {C::Get2ndBall, Key("SIDE_CHANGE_ATTACK", 2)}},
                         CutSceneType::Normal);
}

// The short pass, free kicks and fouls

Task LtoL_ShortPass::StartScript() {
  // Fauled uses the shared key without a number, the same one as in CtoL_PostPlay, so a change to
  // that text shows in both scenes.
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("SHORTPASS", 1)},
                          {C::Receive1stPass, Key("SHORTPASS", 2)},
                          {C::LastPass, Key("SHORTPASS", 3)},
                          {C::LastPassCut, Key("SHORTPASS", 4)},
                          {C::ReceiveLastPass, Key("SHORTPASS", 5)},
                          {C::Get2ndBall, Key("SHORTPASS", 6)},
                          {C::Shot, Key("SHORTPASS", 7)},
                          {C::ShotCleared, Key("SHORTPASS", 8)},
                          {C::ShotSaved, Key("SHORTPASS", 9)},
                          {C::Fauled, "MSG_GAME_DIALOGUE_FAULED"}},
                         CutSceneType::Normal);
}

Task L_FreeKick::StartScript() {
  // The scene type is FK, as it is for the other free kicks that pass a type; the rest of the
  // set-up is the same call as in open play. Only three moments have a text.
  co_await StandardStart(
      {THREE_OPPONENTS}, {initiator, lastPasser, shooter},
      {{C::Initiate, Key("FREEKICK", 1)}, {C::Shot, Key("FREEKICK", 2)}, {C::ShotSaved, Key("FREEKICK", 3)}},
      CutSceneType::FK);
}

Task ShortRange_FreeKick::StartScript() {
  // Unlike the extra defenders in open play, the second kicker is read from the result even in
  // debug. A result with no second kicker overwrites the member with null, and the script then
  // ends early below.
  if (theResult) secondFreeKicker = theResult->SecondFreeKicker();
  co_await StandardStart({THREE_OPPONENTS}, {initiator, lastPasser, shooter},
                         {{C::Initiate, Key("SHORTRANGE_FK", 1)},
                          {C::Receive1stPass, Key("SHORTRANGE_FK", 2)},
                          {C::LastPass, Key("SHORTRANGE_FK", 3)},
                          {C::Shot, Key("SHORTRANGE_FK", 4)},
                          {C::ShotCleared, Key("SHORTRANGE_FK", 5)},
                          {C::ShotSaved, Key("SHORTRANGE_FK", 6)}},
                         CutSceneType::FK);
  // Without a second kicker there is nobody to place.
  if (!secondFreeKicker) co_return;
  // The second kicker is in neither list given to StandardStart, so showing him, choosing his
  // layer, placing him and giving him a shadow are all done by hand from here on. This early exit
  // also skips the check for a single kicker, which leaves the shooter as StandardStart left him.
  if (const Ref<Player> second = secondFreeKicker->Get<Player>()) second->ShowOrHide(true);
  Player::ChangeLayerTo(secondFreeKicker, SHOOTER_PLAYER_LAYER);
  // Without a start marker he stays where he is, but his rotation is still reset by the next line.
  if (startPosSecondFreeKicker) secondFreeKicker->SetPosition(startPosSecondFreeKicker->Position());
  secondFreeKicker->SetRotation({1, 0, 0, 0});
  PlaneShadow::setCaster(secondFreeKicker);
  if (theResult && theResult->m_IsOnlyOneFreeKicker) {
    // With only one kicker allowed, the shot type decides who goes: for FreeKick the shooter is
    // hidden and the second kicker stays, and for any other type the second kicker, shown a few
    // lines above, is hidden again. This has to come after that showing, or he would reappear.
    const Ref<Node> hidden = theResult->m_WhichTypeOfShot == Shot::FreeKick ? shooter : secondFreeKicker;
    if (const Ref<Player> player = hidden ? hidden->Get<Player>() : nullptr) {
      player->ShowOrHide(false);
      // The hidden footballer is out of sight, but his collider is explicitly asked to be on, so
      // hiding him must not be taken to mean that he is gone from the scene.
      player->ColliderOnOff(true);
    }
  }
}

int Foul::GetCutSceneID() { return CutSceneIdOf(201); }

Task Foul::StartScript() {
  // Two footballers a side and only two texts, since the scene ends with the foul and has no rows
  // for a pass or a shot.
  co_await StandardStart({lastPasserOpponent, shooterOpponent}, {lastPasser, shooter},
                         {{C::Initiate, Key("FOUL", 1)}, {C::Fauled, Key("FOUL", 2)}}, CutSceneType::Normal);
}

int FoulNearPenaltyArea::GetCutSceneID() { return CutSceneIdOf(202); }

Task FoulNearPenaltyArea::StartScript() {
  // Differs from the plain foul by its texts and by having initiatorOpponent among the defenders;
  // the attackers are the same two.
  co_await StandardStart({THREE_OPPONENTS}, {lastPasser, shooter},
                         {{C::Initiate, Key("FOUL_NEAR", 1)}, {C::Fauled, Key("FOUL_NEAR", 2)}}, CutSceneType::Normal);
}

// The kicks after a foul

int CS_L_IndirectFreeKick::GetCutSceneID() { return CutSceneIdOf(104); }

Task CS_L_IndirectFreeKick::StartScript() {
  // These steps are awaited one after another, so each has finished before the next begins. The
  // defenders' and attackers' lists are smaller than in open play: one marker, the passer and the
  // shooter.
  co_await SelectDefendersOf({shooterOpponent});
  co_await SelectAttackersOf({lastPasser, shooter});
  co_await SetDialoguesOf({{C::Initiate, Key("INDIRECTION_FREEKICK", 1)},
                           {C::LastPass, Key("INDIRECTION_FREEKICK", 2)},
                           {C::Shot, Key("INDIRECTION_FREEKICK", 3)},
                           {C::ShotFailed, Key("INDIRECTION_FREEKICK", 5)},
                           {C::ShotSaved, Key("INDIRECTION_FREEKICK", 4)}});
  co_await PrecacheFont();
  // The outcome comes from the indirect free kick's own field of the result, just as the penalty
  // reads m_Result_PK. Without a result levelOfSuccess keeps its earlier value.
  if (theResult) levelOfSuccess = theResult->m_Result_IndirectFK;
  SelectMobPlayer(CutSceneType::FK);
  co_await WaitForThePitch();
  Positioning(false);
}

int CS_PenaltyKick::GetCutSceneID() { return CutSceneIdOf(103); }

bool CS_PenaltyKick::GetReverseFlag() {
  // Looks the row up by the pattern number 103, not by the converted number that GetCutSceneID
  // returns. If the row is missing the scene is not reversed.
  const auto row = FinishPatternsDataManager::Get(103);
  return row && row->reverser_flag != 0;
}

Task CS_PenaltyKick::StartScript() {
  // The penalty has its own taker, so shooter is overwritten before any other step and everything
  // later that reads it gets him. No defenders, attackers or extra players are selected in this
  // script, in contrast to the indirect free kick.
  shooter = shooter_PK;
  if (theResult) levelOfSuccess = theResult->m_Result_PK;
  co_await SetDialoguesOf({{C::Initiate, Key("PK", 1)}, {C::ShotSaved, Key("PK", 2)}});
  co_await PrecacheFont();
  co_await WaitForThePitch();
  Positioning(false);
}

// Goal celebrations

namespace {

// How the conceding side is cast in a celebration. The value decides which of the three opponents
// keep their roles, which move to the otherDefender members and which are dropped.
enum class Defence { Scattered, Overlap, VictoryPose };

// Recasts the defenders by moving references between role members and adding those kept to
// existingDefenders. Two of the three opponents are kept in each case. The list is added to
// without being cleared or tested for null, so a second run on the same scene would enter the same
// footballers again. In debug the cast stays as it was set up.
void CelebrationDefenders(CutScene& scene, Defence kind) {
  if (scene.isDebug) return;
  switch (kind) {
    case Defence::Scattered: {
      // Copies are taken first because the chained assignment below clears the members. Read after
      // it, otherDefenderA and otherDefenderB would both be null.
      const Ref<Node> shooter_opponent = scene.shooterOpponent;
      const Ref<Node> last_passer_opponent = scene.lastPasserOpponent;
      scene.initiatorOpponent = scene.shooterOpponent = scene.lastPasserOpponent = nullptr;
      scene.otherDefenderA = shooter_opponent;
      scene.otherDefenderB = last_passer_opponent;
      scene.otherDefenderC = scene.otherDefenderD = nullptr;
      scene.existingDefenders.push_back(shooter_opponent);
      scene.existingDefenders.push_back(last_passer_opponent);
      break;
    }
    case Defence::Overlap:
      // These two keep their own roles and are simply listed. The last passer's opponent is
      // dropped, and no otherDefender role is filled.
      scene.existingDefenders.push_back(scene.initiatorOpponent);
      scene.existingDefenders.push_back(scene.shooterOpponent);
      scene.lastPasserOpponent = nullptr;
      scene.otherDefenderA = scene.otherDefenderB = scene.otherDefenderC = scene.otherDefenderD = nullptr;
      break;
    case Defence::VictoryPose: {
      // Only the last passer's opponent changes role, so only he needs a copy. He becomes
      // otherDefenderC, the shooter's opponent stays as he is, and the initiator's opponent is
      // dropped.
      const Ref<Node> last_passer_opponent = scene.lastPasserOpponent;
      scene.initiatorOpponent = scene.lastPasserOpponent = nullptr;
      scene.existingDefenders.push_back(scene.shooterOpponent);
      scene.otherDefenderA = scene.otherDefenderB = scene.otherDefenderD = nullptr;
      scene.otherDefenderC = last_passer_opponent;
      scene.existingDefenders.push_back(last_passer_opponent);
      break;
    }
  }
}

// Lists the three scorers' side footballers in the order shooter, initiator, last passer,
// whichever branch is taken. For head sliding the last passer also changes role to otherAttackerA;
// otherwise he keeps his own.
void CelebrationMembers(CutScene& scene, bool head_sliding) {
  if (scene.isDebug) return;
  scene.existingAttackers.push_back(scene.shooter);
  scene.existingAttackers.push_back(scene.initiator);
  // The four extra roles are cleared before the branch, because the head sliding case fills
  // otherAttackerA again. Clearing afterwards would lose the last passer from his new role.
  scene.otherAttackerA = scene.otherAttackerB = scene.otherAttackerC = scene.otherAttackerD = nullptr;
  if (head_sliding) {
    scene.otherAttackerA = scene.lastPasser;
    scene.lastPasser = nullptr;
    scene.existingAttackers.push_back(scene.otherAttackerA);
  } else {
    scene.existingAttackers.push_back(scene.lastPasser);
  }
}

// An exclusive or of two conditions: the second half, and a team other than the player's. The
// player's team is not mirrored in the first half (false, false) and is in the second (true,
// false); the other team is mirrored in the first (false, true) and not in the second (true,
// true), since the sides change ends at half-time.
bool MirroredForScorers(const CutScene& scene) { return scene.is2ndHalf != (scene.team != scene.playerTeam); }

void TurnStadium() {
  // The half turn is added to the present angle, not set, so every call counts: 0 becomes 180, and
  // another call makes it 360, which faces the same way as at the start.
  if (const Ref<Node> stadium = StadiumManager::GetStadiumObj())
    stadium->SetLocalEuler(stadium->LocalEuler() + platform::Vec3(0, 180, 0));
}

// The end of every celebration's start, once the script has rearranged the two sides.
void FinishCelebrationCast(CutScene& scene, bool own_keeper, FaceLook scorers) {
  // A team that is not opposingTeam falls back to playerTeam. When own_keeper is false, in debug,
  // or when that side is null, theKeeper stays as it was.
  if (own_keeper && !scene.isDebug) {
    const Ref<Team> side = scene.team == scene.opposingTeam ? scene.opposingTeam : scene.playerTeam;
    if (side) scene.theKeeper = side->mGoalKeeper;
  }
  // Runs after the roles have been rearranged, so that the extra players and the placing work from
  // the final cast. The conceding side always looks sad; the scorers' look is passed in. OnDestroy
  // of the celebration puts the faces back to normal.
  scene.SelectMobPlayer(CutSceneType::Goal);
  scene.Positioning(false);
  scene.makeFaceLookByOffenseOrDefense(scorers, FaceLook::SAD);
}

}  // namespace

// Defines four methods of a celebration class, which must declare them with these signatures.
// StartScript first has the roles swapped for the scorer, because both selection steps read
// shooter, lastPasser and their opponents. The selections each end by waiting a frame, then comes
// the wait for the pitch, and only then the placing. The arguments are the defenders' cast,
// whether the last passer changes role, whether theKeeper is replaced, and the scorers' look.
#define CELEBRATION_STEPS(Name, defence, head_sliding, own_keeper, scorers) \
  Task Name::SelectDefenders() {                                            \
    CelebrationDefenders(*this, defence);                                   \
    co_await platform::NextFrame();                                         \
  }                                                                         \
  Task Name::SelectMembers() {                                              \
    CelebrationMembers(*this, head_sliding);                                \
    co_await platform::NextFrame();                                         \
  }                                                                         \
  void Name::OnDestroy() { makeFaceLookToNormal(); }                        \
  Task Name::StartScript() {                                                \
    if (!isDebug) SetScoredShooterAndSwapRole();                            \
    co_await SelectDefenders();                                             \
    co_await SelectMembers();                                               \
    co_await WaitForThePitch();                                             \
    FinishCelebrationCast(*this, own_keeper, scorers);                      \
  }

bool CS_PerformanceCollectBalls::GetReverseFlag() { return false; }
// The only celebration whose scorers keep a normal look, and the only one that is never mirrored.
// It leaves theKeeper alone.
CELEBRATION_STEPS(CS_PerformanceCollectBalls, Defence::Scattered, false, false, FaceLook::NORMAL)

bool CS_PerformanceHeadSliding::GetReverseFlag() {
  // Asking for the flag also turns the stadium by half a circle, so the method is not a plain
  // query. A second call on the same scene would turn the stadium back while returning the same
  // answer, so do not call it just to read the value.
  TurnStadium();
  return MirroredForScorers(*this);
}
// The one celebration that passes true for head_sliding, which moves the last passer to
// otherAttackerA and empties lastPasser. Anything working on this scene afterwards must look for
// him there.
CELEBRATION_STEPS(CS_PerformanceHeadSliding, Defence::Scattered, true, false, FaceLook::SMILE)

bool CS_PerformanceKneeSliding::GetReverseFlag() {
  // Has the same side effect as in head sliding: the stadium turns on each call, whatever the flag
  // turns out to be.
  TurnStadium();
  return MirroredForScorers(*this);
}
// The defenders are cast as in head sliding, but the last passer keeps his role and theKeeper
// becomes the goalkeeper of the side that team names.
CELEBRATION_STEPS(CS_PerformanceKneeSliding, Defence::Scattered, false, true, FaceLook::SMILE)

bool CS_PerformanceOverlap::GetReverseFlag() { return MirroredForScorers(*this); }
// Mirrored by the same rule as the sliding scenes but without turning the stadium. Here the
// opponents of the initiator and the shooter keep their roles.
CELEBRATION_STEPS(CS_PerformanceOverlap, Defence::Overlap, false, true, FaceLook::SMILE)

bool CS_PerformanceVictoryPose::GetReverseFlag() { return MirroredForScorers(*this); }
// The cast differs from the overlap scene only on the conceding side, where the last passer's
// opponent stays on as otherDefenderC.
CELEBRATION_STEPS(CS_PerformanceVictoryPose, Defence::VictoryPose, false, true, FaceLook::SMILE)

// Results

void ResultScript::OnDestroy() { makeFaceLookToNormal(); }

// Moves the result on to Level2 and blocks skipping while it does so. On that first move the block
// is lifted 0.05 seconds later, after the wait.
Task ResultScript::ChangeFlag() {
  canNotSkip = true;
  if (progress == Progress::Level2) co_return;
  progress = Progress::Level2;
  co_await platform::Seconds(0.05f);
  canNotSkip = false;
}

Task Result_Win::SelectMembers() {
  // A win shows the player's own goalkeeper. In debug or without a team the one already set is
  // kept.
  if (!isDebug && playerTeam) theKeeper = playerTeam->mGoalKeeper;
  co_await platform::NextFrame();
}

Task Result_Win::StartScript() {
  // Started without being awaited, so the short block on skipping runs alongside the casting and
  // does not delay it.
  StartTask(ChangeFlag());
  co_await SelectMembers();
  SelectResultMobPlayer();
  co_await WaitForThePitch();
  Positioning(false);
  // The leading colons name GameResult at global scope, even if a class in scope has a member of
  // the same name. The faces are set after the placing, and OnDestroy of ResultScript returns them
  // to normal.
  makeFaceLookByWinOrLose(::GameResult::Result::WIN);
  co_await platform::NextFrame();
}

void Result_Draw::SelectMembers() {
  // A draw uses the player's goalkeeper too. This is a plain function, not a Task as for a win, so
  // it is called without co_await and no frame passes here.
  if (!isDebug && playerTeam) theKeeper = playerTeam->mGoalKeeper;
}

Task Result_Draw::StartScript() {
  StartTask(ChangeFlag());
  SelectMembers();
  SelectResultMobPlayer();
  co_await WaitForThePitch();
  Positioning(false);
  makeFaceLookByWinOrLose(::GameResult::Result::Draw);
  co_await platform::NextFrame();
}

void Result_Lose::SelectMembers() {
  // The one result that takes the goalkeeper of the opposing team, which is the winning side in
  // this scene.
  if (!isDebug && opposingTeam) theKeeper = opposingTeam->mGoalKeeper;
}

Task Result_Lose::StartScript() {
  // Awaited here, unlike in the win and the draw, so when the progress has still to move to Level2
  // the casting begins only after the 0.05 second wait.
  co_await ChangeFlag();
  SelectMembers();
  SelectResultMobPlayer();
  co_await WaitForThePitch();
  Positioning(false);
  makeFaceLookByWinOrLose(::GameResult::Result::Loss);
  co_await platform::NextFrame();
}
