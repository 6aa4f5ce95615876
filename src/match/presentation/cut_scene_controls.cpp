#include "match/presentation/cut_scene_controls.h"

#include <algorithm>

#include "core/scene_changer.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/presentation/load_motion_scene.h"
#include "model/team_manager.h"
#include "platform/app.h"
#include "platform/render/screen.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/fader.h"

REGISTER_COMPONENT(SceneSkipButton);
REGISTER_COMPONENT(EndTrigger);
REGISTER_COMPONENT(ScreenFadeInOut);

using platform::World;

namespace {

void FadeOutScene(const Ref<CutScene>& director, float seconds) {
  if (director && director->blackScreen) {
    director->blackScreen->FadeOut(seconds);
  } else if (FaderGame::IsInstance()) {
    FaderGame::Instance()->FadeStart(Fader::Type::FADE_OUT, seconds, true);
  }
}

// Fades the scene out and waits, as an exit does; once the fade-out has covered the screen, the scene that the exit
// leads to is made ready behind the black for the rest of the wait. Until then the controls still show through the
// curtain, and Skip all or Replay tapped on them turns where the exit leads (SceneSkipButton::asked).
Task FadeOutAndGetReady(const Ref<CutScene> director, float seconds, float wait, bool skip_all) {
  const auto end = platform::Lifecycle::ScaledSeconds() + wait;
  SceneSkipButton::turnable = !skip_all;
  FadeOutScene(director, seconds);
  co_await platform::Seconds(seconds);
  skip_all = skip_all || SceneSkipButton::asked == SceneSkipButton::Asked::SkipAll;
  if (director && SceneSkipButton::asked != SceneSkipButton::Asked::Replay)
    SceneChanger::Instance()->GetReady(director->SceneAfterThis(skip_all));
  co_await platform::Until([end] { return platform::Lifecycle::ScaledSeconds() >= end; });
}

// Where a scene that has left by itself or by Skip goes once its curtain is down: to the next scene, or where the
// choice that the player made as the curtain came down leads.
void GoOn(const Ref<CutScene>& director) {
  if (!director) return;
  const Ref<TheGame> game = World::Find<TheGame>();
  SceneSkipButton::goneOn = SceneSkipButton::asked == SceneSkipButton::Asked::Nothing;
  SceneSkipButton::goneOnInSecondHalf = game && game->m_Is2ndHalf;
  switch (SceneSkipButton::asked) {
    case SceneSkipButton::Asked::SkipAll:
      CutSceneRunner::Run(director->SkipAllScenes());
      break;
    case SceneSkipButton::Asked::Replay:
      CutSceneRunner::Run(SceneSkipButton::ReplayAfterTheCurtain(director));
      break;
    case SceneSkipButton::Asked::Nothing:
      CutSceneRunner::Run(director->NextSceneByOutcome());
      break;
  }
}

}  // namespace

// SceneSkipButton

void SceneSkipButton::OnWake() {
  // A Skip all that came after the scene before had gone on is carried to the next chance of its half; the half-time
  // break and the result scene are where it would have led.
  const Ref<TheGame> game = World::Find<TheGame>();
  m_skipsAllAtStart = goneOn && asked == Asked::SkipAll && game && game->m_Is2ndHalf == goneOnInSecondHalf &&
                      game->m_CutSceneIndex != 5;
  pushed = false;
  asked = Asked::Nothing;
  turnable = false;
  goneOn = false;
  if (!cutScene) cutScene = CutScene::Of(node());
}

void SceneSkipButton::OnStart() {
  if (std::exchange(m_skipsAllAtStart, false)) {
    pushed = true;
    StartTask(SkipAllScenes());
  }
  if (eSkipText) eSkipText->SetText(TextDataManager::Change("MSG_MATCH_NOW_T_SKIP"));
  if (eAllSkipText) eAllSkipText->SetText(TextDataManager::Change("MSG_MATCH_NOW_T_ALL_SKIP"));
  if (eReplayText) eReplayText->SetText(TextDataManager::Change("MSG_MATCH_AFTER_T_REPLAY"));
}

void SceneSkipButton::ButtonPushed() {
  if (std::exchange(pushed, true)) return;
  turnable = true;
  Sound::PlayDecideSE();
  StartTask(SkipThisScene());
}

void SceneSkipButton::SkipAll() {
  if (std::exchange(pushed, true)) {
    if (turnable && asked == Asked::Nothing) {
      asked = Asked::SkipAll;
      Sound::PlayDecideSE();
    }
    return;
  }
  Sound::PlayDecideSE();
  StartTask(SkipAllScenes());
}

void SceneSkipButton::ReplayButtonPushed() {
  if (cutScene && cutScene->canNotSkip) return;
  if (std::exchange(pushed, true)) {
    // A replay is the scene's own: once its exit has gone on, it is too late for one.
    if (turnable && asked == Asked::Nothing && !goneOn) {
      asked = Asked::Replay;
      Sound::PlayDecideSE();
    }
    return;
  }
  Sound::PlayDecideSE();
  StartTask(ReplayAllScenes());
}

Task SceneSkipButton::SkipThisScene() {
  co_await platform::While([this] { return cutScene && cutScene->canNotSkip; });
  co_await FadeOutAndGetReady(cutScene, ScreenFadeInOut::kFadeTime, 0.4f, false);
  GoOn(cutScene);
}

Task SceneSkipButton::SkipAllScenes() {
  co_await platform::While([this] { return cutScene && cutScene->canNotSkip; });
  co_await FadeOutAndGetReady(cutScene, ScreenFadeInOut::kFadeTime, 0.4f, true);
  if (cutScene) CutSceneRunner::Run(cutScene->SkipAllScenes());
}

Task SceneSkipButton::ReplayAllScenes() {
  FadeOutScene(cutScene, ScreenFadeInOut::kFadeTime);
  co_await platform::Seconds(0.4f);
  co_await ReplayAfterTheCurtain(cutScene);
}

Task SceneSkipButton::ReplayAfterTheCurtain(Ref<CutScene> cut_scene) {
  if (const Ref<Team> users = TeamManager::FindPlayerTeam()) users->GenerateBenchPlayer();
  TeamManager::ReadyForCutScene();
  co_await LoadMotionScene::PlayTheScene();
  if (cut_scene) CutSceneRunner::Run(cut_scene->Replay());
  co_await platform::NextFrame();
}

// EndTrigger

void EndTrigger::OnWake() { cutScene = CutScene::Of(node()); }

void EndTrigger::OnTriggerEnter(Ref<platform::Collider>) {
  // One ending is enough, whatever else comes through.
  if (std::exchange(m_entered, true)) return;
  StartTask(End());
}

Task EndTrigger::End() {
  const Ref<TheGame> playing = World::Find<TheGame>();
  const bool skipped_to =
      playing && playing->m_CutSceneIndex == 5 && playing->m_IsResultSkippedTo && skippedWaitTime >= 0;
  const float wait = skipped_to ? skippedWaitTime : waitTime;
  if (wait > 0) co_await platform::Seconds(wait);
  if (std::exchange(SceneSkipButton::pushed, true)) co_return;
  const Ref<TheGame> game = World::Find<TheGame>();
  const float fade = game && game->m_CutSceneIndex == 5 ? GAME_END_FADE_OUT_TIME : ScreenFadeInOut::kFadeTime;
  co_await FadeOutAndGetReady(cutScene, fade, fade + 0.15f, false);
  GoOn(cutScene);
}

// ScreenFadeInOut

float ScreenFadeInOut::CurtainScale(int width, int height) {
  return std::min(std::max(width / 960.f, 1.f), std::max(height / 640.f, 1.f)) * 1.5f;
}

void ScreenFadeInOut::OnWake() {
  const float scale = CurtainScale(platform::Screen::Width(), platform::Screen::Height());
  const platform::Vec3 current = node()->local_scale();
  node()->SetLocalScale({current.x * scale, current.y * scale, current.z});
  cutScene = CutScene::Of(node());
  if (FaderGame::IsInstance()) FaderGame::Instance()->FadeChange(FaderState::FADE_HOLD);
  // From the frame that lowers it on.
  OnStep();
}

// Until the first camera cut the screen is black, and the scene's start, which goes a step a frame, shows nothing
// that a frame's pace would smooth: its frames follow each other at once. Once it only waits for the pitch's wait to
// end, they keep their pace.
void ScreenFadeInOut::OnStep() {
  if (!m_isFadeIn && !(cutScene && cutScene->WaitsForThePitch())) platform::App::FrameAt(platform::Time::RealNow());
}

void ScreenFadeInOut::FadeIn() {
  if (std::exchange(m_isFadeIn, true)) return;
  if (FaderGame::IsInstance()) FaderGame::Instance()->FadeStart(Fader::Type::FADE_IN, kFadeTime, true);
  platform::Tween::Tint(node(), fadeInColor, {.seconds = kFadeTime, .ease = platform::Ease::Linear});
  if (cutScene) cutScene->canNotSkip = false;
  if (s_covering.get() == this) s_covering = nullptr;
}

bool ScreenFadeInOut::Covers() {
  return (s_covering && platform::Time::RealNow() >= s_coveredAt) || s_leftCoveredFrame == platform::Time::Frame();
}

void ScreenFadeInOut::FadeOut(float seconds) {
  if (FaderGame::IsInstance()) FaderGame::Instance()->FadeStart(Fader::Type::FADE_OUT, seconds, true);
  // The curtain is the black that the player sees come down: it takes the exit's own time, the end of the match's
  // half second as well as a chance's quarter, and the black that follows is only the exit's wait after its fade.
  platform::Tween::Tint(node(), fadeOutColor, {.seconds = seconds, .ease = platform::Ease::Linear});
  s_covering = this;
  s_coveredAt = platform::Time::RealNow() + std::max(seconds, kFadeTime);
  if (cutScene) cutScene->ClearParamBoards();
}

void ScreenFadeInOut::OnDestroy() {
  // Its scene is deleted with the curtain down, and nothing is drawn in its place: the screen is still black for the
  // switch that follows in this frame.
  if (s_covering.get() == this && platform::Time::RealNow() >= s_coveredAt)
    s_leftCoveredFrame = platform::Time::Frame();
  if (FaderGame::IsInstance()) FaderGame::Instance()->FadeStart(Fader::Type::FADE_IN_ALPHA_MAX, kFadeTime, false);
}
