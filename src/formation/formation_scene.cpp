/*
 * Runs the formation screen as a cycle of change states. IN starts the entry, which activates the
 * menu and fades in; PROC asks the menu at each step whether it wants to end; OUT starts the exit,
 * which fades out and hides the menu. The menu only names the end it wants, and procStep turns
 * that into a scene change. Both routines set WAIT before they first suspend, which keeps OnStep
 * from starting them twice.
 */
#include "formation/formation_scene.h"

#include <utility>

#include "avatar/ambient_light_manager.h"
#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "formation/formation_edit_menu.h"
#include "home/menu_common.h"
#include "match/engine/the_game.h"
#include "model/stockyard_data_manager.h"
#include "model/team_manager.h"
#include "modes/arena/arena_utility.h"
#include "platform/scene/world.h"
#include "title/formation_tutorial.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

REGISTER_COMPONENT(FormationMenu::Base);
REGISTER_COMPONENT(FormationScene);

using platform::Task;
using GameMode = GameStateManager::GameMode;

namespace {

constexpr float kFadeSeconds = 0.25f;

// No fader counts as no fade, so a wait on this cannot hang for lack of one.
bool IsFading() { return Fader::IsInstance() && Fader::Instance()->IsFade(); }

}  // namespace

void FormationScene::OnWake() {
  RegisterScene(SceneName::FORMATION);
  ActivateScene(false, false);
}

// The first entry takes its state from m_nextState, which init leaves as it is.
void FormationScene::OnStart() {
  m_nextState = STATE::FORMATION;
  m_changeState = CHANGE_STATE::IN;
  m_state = STATE::FORMATION;
}

void FormationScene::init() {
  SceneBaseInMenuCommon::init();
  Sound::Play(Sound::BGM::ID_004, true);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::FORMATION);
  m_changeState = CHANGE_STATE::IN;
  // While the state is INVALID, menuObject gives no menu; entryRoutine sets the real state.
  m_state = STATE::INVALID;
  m_hasTheGame = static_cast<bool>(platform::World::Find<TheGame>());
  AmbientLightManager::GetInstance()->SetAmbientLightSetting(
      {.Color = Color(33 / 255.f, 33 / 255.f, 33 / 255.f, 1), .ambientIntensity = 0.3f});
  // The first match brings its lessons; otherwise, outside a match, the one-page guide to the screen.
  m_tutorial = FormationTutorial::Create(
      {.Game = platform::World::Find<TheGame>(),
       .m_SceneRoot = this,
       .m_MenuRoot = eFormationMenu ? eFormationMenu->Get<FormationMenu::FormationEditMenu>() : nullptr,
       .m_TutorialCanvas = TutorialCanvas::Load(node())});
  m_guideDue = !m_tutorial && !m_hasTheGame;
}

void FormationScene::OnStep() {
  // The lesson moves on only while the menu takes touches, so it rests during entry and exit. It
  // is dropped once Update reports its end.
  if (m_tutorial && m_current && m_current->mTouchable && m_tutorial->Update()) m_tutorial.reset();
  switch (m_changeState) {
    case CHANGE_STATE::IN:
      StartTask(entryRoutine());
      break;
    case CHANGE_STATE::PROC:
      procStep();
      break;
    case CHANGE_STATE::OUT:
      StartTask(exitRoutine());
      break;
    default:
      break;
  }
}

Task FormationScene::entryRoutine() {
  m_changeState = CHANGE_STATE::WAIT;
  m_state = m_nextState;
  // An end state can be left over from the last visit: GAMEEND stays in m_nextState after a return
  // to the match. It has no menu, so the entry goes back to FORMATION.
  if (m_state == STATE::INVALID || m_state == STATE::END || m_state == STATE::GAMEEND ||
      m_state == STATE::GAMESTOPEND || m_state == STATE::GIVEUPEND) {
    m_state = m_nextState = STATE::FORMATION;
  }
  const Ref<Node> menu = menuObject();
  // With no menu to show, the user goes to the top scene, and the state stays at WAIT, so no
  // further step is taken here.
  if (!menu) {
    SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
    co_return;
  }
  menu->SetActive(true);
  m_current = menu->Get<FormationMenu::Base>();
  if (m_current) m_current->Init();
  // Asked once the menu's load has put up its picture, so that the guide waits for the screen it explains.
  if (std::exchange(m_guideDue, false))
    SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::StartingMember, nullptr);
  // The menu's load, under its loading picture, takes longer than any wait behind the black would be worth: its
  // footballers leave the pitch for a quarter of a second before its panels fill. The screen fades in at once, and the
  // picture fades away over it once the load is done.
  if (!IsFading()) {
    // Started only when no other fade is running; in that case the entry goes on without waiting
    // for the running one.
    Fader::Instance()->FadeStart(Fader::Type::FADE_IN, kFadeSeconds);
    co_await platform::Until([] { return !IsFading(); });
  }
  // Touches count only from here on, after the fade this entry has started.
  if (m_current) m_current->mTouchable = true;
  m_changeState = CHANGE_STATE::PROC;
}

// Polls the menu's request. INVALID, the usual answer, falls to the default case, which serves the
// back button and returns; each other case handled here goes on to the exit below.
void FormationScene::procStep() {
  if (!m_current) return;
  const STATE next = m_current->mNext();
  SceneChanger& changer = *SceneChanger::Instance();
  switch (next) {
    case STATE::END:
      // A visit for club information goes back to where it came from, whatever the game mode, so
      // it is tested first.
      if (GameStateManager::mIsClubInformation) {
        changer.GotoPrevScene();
      } else if (GameStateManager::mGameMode == GameMode::None || GameStateManager::mGameMode == GameMode::Top) {
        // Without a mode, or from the top, there is no mode screen to return to. The arena goes to
        // its league only outside a match; during one, the last branch returns to the previous
        // scene.
        changer.SceneChange(SceneName::TOP, true);
      } else if (GameStateManager::mGameMode == GameMode::Arena && !m_hasTheGame) {
        Arena::ArenaUtility::SceneChangeArenaLeague();
      } else {
        changer.GotoPrevScene();
      }
      break;
    case STATE::GAMEEND:
      // Changes no scene itself; exitRoutine reads this value and leaves the screen up.
      m_nextState = STATE::GAMEEND;
      break;
    case STATE::GAMESTOPEND:
      changer.SceneChange(SceneName::TOP, true);
      break;
    case STATE::GIVEUPEND: {
      const SceneName target = FormationMenu::FormationEditMenu::mSuspendNextScene;
      if (target == SceneName::ARENA_LEAGUE) {
        Arena::ArenaUtility::SceneChangeArenaLeague();
      } else {
        changer.SceneChange(target, true);
      }
      break;
    }
    case STATE::CLUBHOUSEEND:
      // Set before the change, so that it is in place when the stockyard scene starts.
      StockyardDataManager::mType = StockyardDataManager::StockyardType::FORMATION_EDIT;
      changer.SceneChange(SceneName::STOCKYARD, false);
      break;
    default:
      BackButtonManager::Instance()->BackButtonProc(node());
      return;
  }
  m_changeState = CHANGE_STATE::OUT;
  m_current->mTouchable = false;
  // Clears the request; otherwise the next PROC step would act on the same end again.
  m_current->ResetNext();
}

Task FormationScene::exitRoutine() {
  m_changeState = CHANGE_STATE::WAIT;
  // The way back to the match keeps the field effect and the visible menu, with no fade. The state
  // stays at WAIT until exit resets it.
  if (m_nextState == STATE::GAMEEND) co_return;
  TeamManager::ClearFieldEffect();
  if (IsFading()) co_return;
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, kFadeSeconds);
  co_await platform::Until([] { return !IsFading(); });
  // Hidden only after the fade out, so that the menu does not vanish in view of the user.
  if (const Ref<Node> menu = menuObject()) menu->SetActive(false);
  m_changeState = CHANGE_STATE::IN;
}

void FormationScene::exit() {
  if (m_current) {
    m_current->Exit();
    m_current->mTouchable = false;
    m_current->ResetNext();
  }
  // The exit routine can return before it hides the menu, so it is done here as well. This has to
  // read m_state before INVALID replaces it below.
  if (m_state == STATE::FORMATION && eFormationMenu) eFormationMenu->SetActive(false);
  // Back at IN, waitInit is false again, so the next change into this scene waits for its entry.
  m_changeState = CHANGE_STATE::IN;
  m_state = STATE::INVALID;
  if (RenderPlayer::IsExistInstance()) RenderPlayer::mInstance()->ResetTextureBackUp();
  if (NowLoadingImage::IsShown()) NowLoadingImage::Instance()->Disable(false);
  SceneBaseInMenuCommon::exit();
}
