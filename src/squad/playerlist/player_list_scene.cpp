/*
 * Runs the player list screen as a small state machine. init arms it, the first step initialises
 * the list, later steps poll the list's next-scene code, and Leave turns that code into one scene
 * change. OUT is both the state before init and the one after leaving, so steps do nothing until
 * init arms the screen again.
 */
#include "squad/playerlist/player_list_scene.h"

#include "core/game_state_manager.h"
#include "home/menu_common.h"
#include "match/engine/the_game.h"
#include "model/stockyard_data_manager.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "squad/playerlist/player_list.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(PlayerListScene);

void PlayerListScene::init() {
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  m_state = State::IN;
}

// Left by another way than its own return, through the club's information say, the kept list gives up the back key: on
// its way in again it takes it back above the screen's, which would keep it from the list otherwise.
void PlayerListScene::exit() {
  if (BackButtonManager::Instance()->mIsAddBackButton) BackButtonManager::Instance()->DeleteList(ePlayerList->node());
  SceneBaseInMenuCommon::exit();
}

void PlayerListScene::OnStep() {
  switch (m_state) {
    case State::IN:
      ePlayerList->Init();
      m_state = State::WAIT;
      GameStateManager::GetInstance()->SetLoadingCircle(false, true);
      break;
    case State::WAIT:
      if (ePlayerList->mNextScene() != static_cast<int>(PlayerList::Next::INVALID)) Leave(ePlayerList->mNextScene());
      break;
    case State::OUT:
      break;
  }
}

void PlayerListScene::Leave(int next) {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  switch (static_cast<PlayerList::Next>(next)) {
    case PlayerList::Next::CLUB_HOUSE:
      // The club house and its selling variant are the same scene, so the static type has to be
      // set before the change to tell them apart.
      StockyardDataManager::mType = StockyardDataManager::StockyardType::DEFAULT;
      changer->SceneChange(SceneName::STOCKYARD, false);
      break;
    case PlayerList::Next::FORMATION:
      changer->SceneChange(SceneName::FORMATION, false);
      break;
    case PlayerList::Next::SELL_CLUB_HOUSE:
      StockyardDataManager::mType = StockyardDataManager::StockyardType::PLAYER_SELL;
      changer->SceneChange(SceneName::STOCKYARD, false);
      break;
    default:
      // DEFAULT and unlisted codes go back. If a match object is still in the world, it and the
      // opposing team are destroyed first.
      if (const Ref<TheGame> game = platform::World::Find<TheGame>()) {
        TeamManager::GetInstance()->DestroyOpposingTeam();
        game->node()->Destroy();
      }
      changer->GotoPrevScene();
      break;
  }
  // Ends the polling, so the code still held by the list can't start a second scene change on the
  // next step.
  m_state = State::OUT;
}
