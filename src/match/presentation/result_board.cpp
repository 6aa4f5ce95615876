/*
 * Fills in the closing score display of a match and starts the music that goes with its outcome.
 * The score text is written once, by a task begun in OnStart, which takes the team names from the
 * cut scene's chance and the goals from the running match's game result. The music is independent
 * of that: an animation event picks the track from a type set on the component.
 */
#include "match/presentation/result_board.h"

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ResultBordManager);
REGISTER_COMPONENT(BgmPlayer);

void ResultBordManager::OnStart() { StartTask(Fill()); }

Task ResultBordManager::Fill() {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  // Without a match, a cut scene or its chance, the labels keep the text they were laid out with.
  if (game && eCutScene && eCutScene->theResult) {
    const FinishPattern& chance = *eCutScene->theResult;
    const auto name = [](const char* key, const Ref<Team>& side) {
      return Utility::StringFormat(TextDataManager::Change(key), side ? side->mTeamName : std::string());
    };
    if (ePlayerTeamName) ePlayerTeamName->SetText(name("MSG_MATCH_AFTER_T_RESULT_TEAM_NAME_01", chance.m_PlayerTeam));
    if (eOpposingTeamName)
      eOpposingTeamName->SetText(name("MSG_MATCH_AFTER_T_RESULT_TEAM_NAME_02", chance.m_OpposingTeam));
    const GameResult& result = *game->m_GameResult;
    // The score and its effect copy show the same text, so neither is written unless both are
    // there.
    if (ePlayerTeamScore && ePlayerTeamScoreEffect) {
      const std::string text = Utility::StringFormat(TextDataManager::Change("MSG_MATCH_AFTER_T_RESULT"),
                                                     std::to_string(result.playerTeamScore));
      ePlayerTeamScore->SetText(text);
      ePlayerTeamScoreEffect->SetText(text);
    }
    if (eOpposingTeamScore && eOpposingTeamScoreEffect) {
      const std::string text = Utility::StringFormat(TextDataManager::Change("MSG_MATCH_AFTER_T_RESULT_02"),
                                                     std::to_string(result.opposingTeamScore));
      eOpposingTeamScore->SetText(text);
      eOpposingTeamScoreEffect->SetText(text);
    }
  }
  co_await platform::NextFrame();
}

void BgmPlayer::OnBgm() {
  switch (e_BgmType) {
    case Type::WIN:
      return Sound::Play(Sound::BGM::ID_009, true);
    case Type::DRAW:
      return Sound::Play(Sound::BGM::ID_010, true);
    // Takes LOSE, and MAX as well.
    default:
      return Sound::Play(Sound::BGM::ID_011, true);
  }
}
