#pragma once

#include <vector>

#include "match/presentation/cut_scene.h"

class AnimationControler;
namespace platform {
class Animator;
class RawImage;
class Text;
}  // namespace platform

// The board of a goal celebration: both teams, the score before and after, the scorer with his goals in this match, and
// the minute, then the score-up animation of the scoring side.
class ScoreBoardManager : public platform::Component {
 public:
  // The scorer's goals among the first `score_in_cut_scenes` of the side's scorers.
  static int ShooterScoreNum(const Ref<Node>& shooter, const GameResult::ByGoal& scorers, int score_in_cut_scenes);

  void OnStart() override;
  Task Fill();

  Ref<platform::Text> ePlayerTeamName, eOpposingTeamName, ePlayerTeamScore, eOpposingTeamScore, ePlayerTeamScoreIn,
      eOpposingTeamScoreIn, ePlayerTeamScoreOut, eOpposingTeamScoreOut, eShootPlayerName, eShooterScore, eTime, eGoal;
  Ref<CutScene> eCutScene;
  Ref<platform::Animator> eAnimator;
  Ref<AnimationControler> eAnimCtrl;
  Ref<platform::RawImage> ePlayerTeamEmblemEffect, eOpponentTeamEmblemEffect;
  Ref<Node> e_PlayerScoreInfoBase, e_OpponentScoreInfoBase;

  COMPONENT(ScoreBoardManager,
            OPTIONAL(ePlayerTeamName, eOpposingTeamName, ePlayerTeamScore, eOpposingTeamScore, ePlayerTeamScoreIn,
                     eOpposingTeamScoreIn, ePlayerTeamScoreOut, eOpposingTeamScoreOut, eShootPlayerName, eShooterScore,
                     eTime, eGoal, eCutScene, eAnimator, eAnimCtrl, ePlayerTeamEmblemEffect, eOpponentTeamEmblemEffect,
                     e_PlayerScoreInfoBase, e_OpponentScoreInfoBase))
};

// Holds the board objects of a match screen, and shows or hides the deck-cost board.
class ScoreBoard : public platform::Component {
 public:
  Ref<Node> mScoreBoardBack, mBriefingBoard, mDeckCostBoard, mHelpButton;

  COMPONENT(ScoreBoard, OPTIONAL(mScoreBoardBack, mBriefingBoard, mDeckCostBoard, mHelpButton))
};
