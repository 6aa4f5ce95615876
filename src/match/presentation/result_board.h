#pragma once

#include "match/presentation/cut_scene.h"

namespace platform {
class Text;
}

// The final score of a result scene.
class ResultBordManager : public platform::Component {
 public:
  void OnStart() override;
  Task Fill();

  Ref<platform::Text> ePlayerTeamName, eOpposingTeamName, ePlayerTeamScore, eOpposingTeamScore, ePlayerTeamScoreEffect,
      eOpposingTeamScoreEffect;
  Ref<CutScene> eCutScene;

  COMPONENT(ResultBordManager, OPTIONAL(ePlayerTeamName, eOpposingTeamName, ePlayerTeamScore, eOpposingTeamScore,
                                        ePlayerTeamScoreEffect, eOpposingTeamScoreEffect, eCutScene))
};

// The win, draw or loss music, started by an event of the scene's animation.
class BgmPlayer : public platform::Component {
 public:
  MEMBER_ENUM(Type, WIN, DRAW, LOSE, MAX);

  void OnBgm();

  Type e_BgmType = Type::WIN;

  COMPONENT(BgmPlayer, OPTIONAL(e_BgmType), HANDLERS(OnBgm))
};
