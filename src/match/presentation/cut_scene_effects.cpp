/*
 * Makes what a skill adds to a cut scene: effects on the footballer and the ball, translucent
 * copies of him, dimmed light and name boards. A trigger first gathers the skills that the
 * chance's result ties to its node's name. A collider's entry then starts a wait counted in fixed
 * steps, and when that ends the effects or boards are made from prefabs. An effect lives by a
 * clock that destroys its node, and a copy replays the footballer's recorded movement until such a
 * clock runs out. The ball's effect is kept through the cut scene, so that a later trigger can
 * extend or replace it. The boards look at their siblings on the canvas to choose a place, or to
 * give way to one that already says the same.
 */
#include "match/presentation/cut_scene_effects.h"

#include <optional>

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene_controls.h"
#include "model/player.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(EffectEmitter);
REGISTER_COMPONENT(BallEffectController);
REGISTER_COMPONENT(AfterimageEmitter);
REGISTER_COMPONENT(AfterimageLightChanger);
REGISTER_COMPONENT(SkillEffect);
REGISTER_COMPONENT(ShowSkillTrigger);
REGISTER_COMPONENT(ShowingParameterKai);

using platform::Time;
using platform::World;

namespace {

// A template of the effect folder, or null when it is missing.
// Without a place, a board keeps the placement that its template gives it on the canvas.
Ref<Node> MakeEffect(const std::string& name, std::optional<platform::Vec3> at = std::nullopt) {
  // A prefab that can't be made costs only its own effect: the exception ends here as a warning,
  // and the callers go on after testing for null.
  try {
    const Ref<Node> effect = platform::Instantiate(std::string(SkillEffect::m_EffectPrefabPath) + name);
    if (effect && at) effect->SetPosition(*at);
    return effect;
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("no skill effect: ") + error.what());
    return nullptr;
  }
}

}  // namespace

// EffectEmitter

void EffectEmitter::Extend(float new_duration) {
  // The clock starts again instead of adding up: an effect 2 s into 3 s that is extended by 3 s
  // lasts 3 s from now, not 4.
  t = 0;
  duration = new_duration;
}

void EffectEmitter::OnStep() {
  t += Time::Delta();
  if (t >= duration) node()->Destroy();
}

// BallEffectController

void BallEffectController::OnLateStep() {
  if (!m_Ball) return;
  const float h = m_Ball->local_position().y;
  node()->SetPosition(m_Ball->Position());
  // The body is lifted by what the ball lacks to the minimum height: a ball 0.1 below
  // MIN_BALL_POSY gets an offset of 0.1, and one above it gets none.
  if (e_BodyEffect)
    e_BodyEffect->SetLocalPosition(h > MIN_BALL_POSY ? platform::Vec3(0) : platform::Vec3(0, MIN_BALL_POSY - h, 0));
}

// AfterimageEmitter

void AfterimageEmitter::OnStart() {
  const Ref<CutScene> director = CutScene::Of(node());
  const Ref<Node> parent = node()->parent();
  const Ref<Node> model = parent ? parent->Find("PlayerAvatar") : nullptr;
  // The emitter must hang beside the node "PlayerAvatar", under the same parent and within a cut
  // scene. Otherwise there is nothing to copy, and it removes itself.
  if (!director || !model) {
    node()->Destroy();
    return;
  }
  StartTask(Emit(director->node(), model));
}

Task AfterimageEmitter::Emit(Ref<Node> director, Ref<Node> model) {
  const auto animator = model->GetInChildren<platform::Animator>();
  // An animator without a controller has no transitions to read, so such a model is recorded
  // through its clip player, which may itself be null.
  if (animator && animator->controller()) {
    co_await AfterimageAnimatorUpdater(director, model, animator);
  } else {
    co_await AfterimageAnimationUpdater(director, model, model->GetInChildren<platform::ClipPlayer>());
  }
  co_await platform::NextFrame();
}

// What the footballer did, frame by frame: where he was and what he played.
struct AfterimageEmitter::Recording {
  // The lists run in step: each Add appends one entry to the positions, the rotations and the
  // lists of the kind in use, so one index means the same frame in all of them. Replay relies on
  // this.
  std::vector<platform::Vec3> positions;
  std::vector<platform::Quat> rotations;
  // A state machine: its state while recording, and its parameters, each frame.
  Ref<platform::Animator> animator;
  std::string first_state;
  float first_time = 0;
  std::vector<std::string> parameters;
  // values[frame][i] belongs to parameters[i], so the order of `parameters` must not change once
  // recording has begun.
  std::vector<std::vector<bool>> values;
  // A clip player: its dominant clip, each frame.
  Ref<platform::ClipPlayer> clips;
  std::vector<std::string> names;
  std::vector<float> times;

  void Add(const Ref<Node>& model, bool recording) {
    positions.push_back(model->Position());
    rotations.push_back(model->Rotation());
    if (animator) {
      // Only the lag phase may set the starting state, and only its first named state counts. A
      // state caught later would not match entry 0, where the copy begins.
      if (recording && first_state.empty()) {
        first_state = animator->StateName();
        first_time = animator->NormalizedTime();
      }
      std::vector<bool>& now = values.emplace_back();
      for (const std::string& parameter : parameters) now.push_back(animator->GetBool(parameter));
    } else {
      AddAnimState(names, times, clips);
    }
  }
};

namespace {

// The parameters that a state machine's transitions test, each once.
std::vector<std::string> ParametersOf(const platform::Animator& animator) {
  // The names keep the order in which the transitions first mention them, and Add reads every one
  // of them as a bool.
  std::vector<std::string> names;
  for (const auto& transition : animator.controller()->transitions) {
    for (const auto& condition : transition.conditions) {
      if (std::ranges::find(names, condition.parameter) == names.end()) names.push_back(condition.parameter);
    }
  }
  return names;
}

}  // namespace

void AfterimageEmitter::AddAnimState(std::vector<std::string>& names, std::vector<float>& times,
                                     const Ref<platform::ClipPlayer>& clips) {
  // The heaviest of the clips that play; the first of equal ones.
  std::shared_ptr<platform::ClipState> dominant;
  if (clips) {
    for (const auto& state : clips->states()) {
      if (state->playing && (!dominant || state->weight > dominant->weight)) dominant = state;
    }
  }
  // A frame without a playing clip still gets an entry, an empty name at time 0, so that the lists
  // stay level with the positions. Replay takes the empty name as no change of clip.
  names.push_back(dominant ? dominant->name : std::string());
  times.push_back(dominant ? dominant->time : 0.f);
}

Task AfterimageEmitter::AfterimageAnimatorUpdater(Ref<Node> director, Ref<Node> model,
                                                  Ref<platform::Animator> animator) {
  auto recording = std::make_shared<Recording>();
  recording->animator = animator;
  // ParametersOf reads the controller without a test; Emit comes here only when the animator has
  // one.
  recording->parameters = ParametersOf(*animator);
  co_await Replay(director, model, recording);
}

Task AfterimageEmitter::AfterimageAnimationUpdater(Ref<Node> director, Ref<Node> model,
                                                   Ref<platform::ClipPlayer> clips) {
  auto recording = std::make_shared<Recording>();
  recording->clips = clips;
  co_await Replay(director, model, recording);
}

// The copy repeats the footballer's movement with the lag of the recording.
Task AfterimageEmitter::Replay(Ref<Node> director, Ref<Node> model, std::shared_ptr<Recording> recording) {
  // The reference stays valid across the waits because the coroutine's own parameter keeps the
  // recording alive.
  Recording& r = *recording;
  // The copy is made at once but stays hidden until the lag has passed. It is held in a member so
  // that OnDestroy can reach it when this task doesn't run to its end.
  m_afterimage = model->Clone(director);
  m_afterimage->SetPosition(model->Position());
  m_afterimage->SetRotation(model->Rotation());
  m_afterimage->SetActive(false);
  // Records the lag. With e_WaitTime 0.1 and frames of 0.04 s, `left` goes 0.1, 0.06, 0.02, -0.02,
  // so three entries are made. The second condition forces at least one entry even for a wait of
  // 0, because entry 0 is read below without a test.
  for (float left = e_WaitTime; left > 0 || r.positions.empty(); left -= Time::Delta()) {
    if (!model) co_return;
    r.Add(model, true);
    co_await platform::NextFrame();
  }
  // The copy may have been deleted during the wait, so it is tested again after each pause before
  // it is used.
  if (!m_afterimage) co_return;
  m_afterimage->SetActive(true);
  co_await platform::NextFrame();
  if (!m_afterimage) co_return;
  Tint();
  const auto copy_animator = r.animator ? m_afterimage->GetInChildren<platform::Animator>() : nullptr;
  const auto copy_clips = r.animator ? nullptr : m_afterimage->GetInChildren<platform::ClipPlayer>();
  if (copy_animator && !r.first_state.empty()) copy_animator->Play(r.first_state, r.first_time);
  if (copy_clips && !r.names[0].empty()) {
    // The clip is moved to its recorded time before the fade starts, so the copy enters the
    // movement where the footballer was at entry 0 and not at the clip's beginning.
    if (const auto clip = copy_clips->State(r.names[0])) clip->time = r.times[0];
    copy_clips->CrossFade(r.names[0]);
  }
  // Each pass reads one entry and appends one, so the reader stays as far behind the writer as the
  // lag made it: after three recorded entries, pass 0 reads entry 0 and adds entry 3. That keeps
  // `at` within the lists. Without an emitter the loop is skipped and the copy goes at once.
  for (size_t at = 0; eEmitter && eEmitter->t < eEmitter->duration; ++at) {
    if (!m_afterimage || !model) co_return;
    m_afterimage->SetPosition(r.positions[at]);
    m_afterimage->SetRotation(r.rotations[at]);
    if (copy_animator) {
      // Only the parameters are fed in; the copy's own state machine makes the transitions from
      // them.
      for (size_t i = 0; i < r.parameters.size(); ++i) copy_animator->SetBool(r.parameters[i], r.values[at][i]);
    } else if (copy_clips && at > 0 && !r.names[at].empty() && r.names[at] != r.names[at - 1]) {
      // A fade is started only when the recorded name changes. Starting one every frame would keep
      // restarting the blend.
      copy_clips->CrossFade(r.names[at]);
    }
    r.Add(model, false);
    co_await platform::NextFrame();
  }
  if (m_afterimage) m_afterimage->Destroy();
}

// Translucent, in the tint of the afterimage material. In a match the footballer is one skinned mesh, and all of it
// takes the material; a scene played on its own keeps its meshes' materials and changes their shader and tint.
void AfterimageEmitter::Tint() {
  std::shared_ptr<platform::Material> source = e_AfterimageMaterial.empty() ? nullptr : e_AfterimageMaterial[0];
  if (!source) {
    source = std::make_shared<platform::Material>("Tinted");
    source->SetColor("_TintColor", {0.6f, 0.85f, 1, 1});
    source->blend = platform::Material::Blend::Alpha;
  }
  const platform::Color base = source->GetColor("_TintColor");
  // e_Alpha counts from 0 to 255: 128 gives an opacity of about 0.5. The alpha of the source's own
  // tint is not used.
  const platform::Color tint{base.r, base.g, base.b, e_Alpha / 255.f};
  const auto meshes = m_afterimage->GetAllInChildren<platform::SkinnedRenderer>();
  if (World::Find<TheGame>()) {
    if (meshes.empty()) return;
    for (auto& slot : meshes[0]->materials) {
      // Each slot gets its own copy, so setting the tint leaves the shared source material as it
      // was.
      slot = source->Copy();
      slot->SetColor("_TintColor", tint);
    }
    return;
  }
  // At most the first three meshes are changed, and of each only the first material; a mesh
  // without one is passed over.
  for (size_t i = 0; i < std::min<size_t>(meshes.size(), 3); ++i) {
    auto& materials = meshes[i]->materials;
    if (materials.empty() || !materials[0]) continue;
    // Changing a copy keeps the new shader and tint off the material that the mesh held until now,
    // which other meshes may be using.
    const auto changed = materials[0]->Copy();
    changed->SetShader(source->shader());
    changed->blend = source->blend;
    changed->SetColor("_TintColor", tint);
    changed->SetMainTexture(nullptr);
    materials[0] = changed;
  }
}

void AfterimageEmitter::OnDestroy() {
  // Needed when this component goes before Replay has reached its end, or when Replay left early
  // because the footballer had gone.
  if (m_afterimage) m_afterimage->Destroy();
}

// AfterimageLightChanger

void AfterimageLightChanger::OnStart() { StartTask(Dim()); }

Task AfterimageLightChanger::Dim() {
  co_await platform::Until([this] { return node()->parent() != nullptr; });
  const Ref<CutScene> director = CutScene::Of(node());
  // The light is looked for from the node above the cut scene's own, so it may lie outside the
  // scene's branch. Without such a light only the ambient colour is dimmed.
  const Ref<Node> above = director && director->node()->parent() ? director->node()->parent() : nullptr;
  if (const auto light = above ? above->GetInChildren<platform::Light>() : nullptr) {
    light->intensity = eIntensity;
    m_light = light->node();
  }
  platform::Environment::Current().ambient = {75 / 255.f, 75 / 255.f, 75 / 255.f, 1};
  co_await platform::NextFrame();
}

void AfterimageLightChanger::OnDestroy() {
  // The dimming is shared, so only the last live changer undoes it: while another one lives, this
  // one leaves the light and the ambient colour alone. It skips itself because it may still be in
  // the list.
  for (const Ref<AfterimageLightChanger>& other : World::FindAll<AfterimageLightChanger>()) {
    if (other.get() != this && other->IsLive()) return;
  }
  if (m_light) {
    // The light goes back to a fixed intensity, as does the ambient colour below; the values from
    // before the dimming were not stored.
    if (const auto light = m_light->Get<platform::Light>()) light->intensity = 2;
  }
  platform::Environment::Current().ambient = {150 / 255.f, 200 / 255.f, 1, 1};
}

// SkillTriggerBase

void SkillTriggerBase::OnStart() {
  m_skillEmitData.clear();
  m_cutScene = CutScene::Of(node());
  if (!m_cutScene) {
    SetEnabled(false);
    return;
  }
  if (const auto& chance = m_cutScene->theResult) {
    for (int step = 0; step < FinishPattern::kEmitSteps; ++step) {
      // A step counts only if it has both a position and a skill and the position names this node.
      // Renaming a trigger node in a scene therefore cuts it off from its skills. An empty list
      // tells the derived triggers that no skill fires here.
      const auto& position = chance->m_SkillEmitPosData[step];
      if (position && chance->m_SkillEmitData[step] && position->emit_position_trigger == node()->name)
        m_skillEmitData.push_back(chance->m_SkillEmitData[step]);
    }
  }
  // Must come after m_cutScene is set, since the check reads the player from the chance's result.
  m_useBranchWait = CheckFootType();
}

bool SkillTriggerBase::CheckFootType() const {
  // The role Dummy means that no player is referred to, so the ordinary wait holds, as it does
  // when the scene has no result.
  if (!e_UseBranchFootTypeWait || e_RefFootTypeTarget == FinishPattern::PlayerRole::Dummy || !m_cutScene ||
      !m_cutScene->theResult)
    return false;
  const Ref<Player> player =
      m_cutScene->theResult->GetPlayerData(m_cutScene->theResult->GetPlayerRoleID(e_RefFootTypeTarget));
  return player && PlayerTriggerBase::FootTakesBranch(player->mFoot, e_BranchFootType);
}

// SkillEffect

const std::array<std::vector<SkillEffect::SeType>, SkillEffect::SKILL_BODY_EFFECT_TYPE> SkillEffect::PLAY_SE_TYPE = {
    std::vector{SeType::Aura, SeType::Particle}, std::vector{SeType::Aura}, std::vector{SeType::Afterimage},
    std::vector{SeType::Aura, SeType::Particle}};

void SkillEffect::OnStart() {
  SkillTriggerBase::OnStart();
  if (!m_cutScene) return;
  for (const auto& emitter : m_skillEmitData) {
    // Skills that name a move trigger switch it when the scene starts, long before anyone enters
    // this box, so that the movement is already changed when it is reached.
    if (emitter->prop_move_trigger.empty()) continue;
    if (const Ref<Node> found = World::Find(emitter->prop_move_trigger)) {
      if (const auto switcher = found->Get<MoveTriggerSwitcher>()) switcher->SwitchMoveTrigger();
    }
  }
  if (const auto row =
          SkillEmitPositionsDataManager::GetSkillEmitPositionsData(m_cutScene->GetCutSceneID(), node()->name))
    m_skillEmitStep = row->skill_emit_step;
}

void SkillEffect::OnTriggerEnter(Ref<platform::Collider> other) {
  if (SceneSkipButton::pushed || !other || !other->node()->Get<Player>()) return;
  // Another footballer who enters during the wait becomes the target; the time already counted
  // goes on.
  m_targetObj = other->node();
  m_waitStart = true;
}

void SkillEffect::OnFixedStep() {
  if (!m_waitStart) return;
  // The step is added before the test, so a wait of 0 fires on the first fixed step after the
  // entry.
  m_nowWaitTime += Time::kFixedDelta;
  if (m_nowWaitTime >= (m_useBranchWait ? e_BranchWaitTime : waitTime)) {
    m_waitStart = false;
    InstatiateSkillEffect();
  }
}

void SkillEffect::InstatiateSkillEffect() {
  if (!m_cutScene || !m_targetObj) return;
  CutScene& director = *m_cutScene;
  // When the shot is saved, the shooter's effects are cleared before the keeper's are made. This
  // happens even if the keeper's trigger has no skill.
  if (node()->layer == platform::LayerOf("Goal Keeper") && director.levelOfSuccess == FinishPattern::Result::ShotSaved)
    destroyShooterSkill();
  const Ref<Player> entering = m_targetObj->Get<Player>();
  const bool attacker = entering && entering->mHisTeam == director.team;
  if (m_skillEmitData.empty()) {
    if (attacker || !director.theResult) return;
    // Without a skill, only a defender's passage changes the success rate, by his parameters. Step
    // 0 and steps past the end are left out, which also keeps the index within the log, and so is
    // a step whose log already marks a defence skill.
    const int step = FinishPattern::GetAttackStepFromDefenseSkillEmitStep(m_skillEmitStep);
    if (step > 0 && step < FinishPattern::kAttackSteps &&
        !director.theResult->m_SuccessRateLog[step].m_IsEmitDefenseSkill)
      director.UpdateSuccessRate(FinishPattern::SuccessRateType::DEFENSE_PARAM, step);
    return;
  }
  // Tested again because the scene may have begun to end during the wait, after OnTriggerEnter let
  // the footballer in.
  if (SceneSkipButton::pushed) return;
  if (attacker) {
    director.UpdateSuccessRate(FinishPattern::SuccessRateType::ATTACK_SKILL,
                               FinishPattern::GetAttackStepFromOffenseSkillEmitStep(m_skillEmitStep));
  } else {
    director.UpdateSuccessRate(FinishPattern::SuccessRateType::DEFENSE_PARAM,
                               FinishPattern::GetAttackStepFromDefenseSkillEmitStep(m_skillEmitStep));
  }
  // `users` and `attacker` are independent: the first picks the prefab set by whose team it is,
  // the second says which side is attacking in this chance.
  const bool users = entering && director.theResult && entering->mHisTeam == director.theResult->m_PlayerTeam;
  std::vector<SeType> sounds;
  for (const auto& emitter : m_skillEmitData) {
    if (emitter->effect_player > 0) {
      for (int index = 0; index < SKILL_BODY_EFFECT_TYPE; ++index) {
        // effect_player is a set of bits, one for each body effect: 5 is binary 101 and makes
        // effects 0 and 2.
        if (emitter->effect_player & (1 << index)) InstantiatePlayerSkillEffect(m_targetObj, index, sounds);
      }
    }
    MakeBallEffect(emitter->effect_ball, users, attacker);
  }
  std::vector<SeType> played;
  for (const SeType sound : sounds) {
    // Each kind of sound plays once however many effects ask for it: effects 0 and 1 together list
    // Aura, Particle, Aura, and Aura and Particle are played.
    if (std::ranges::find(played, sound) != played.end()) continue;
    played.push_back(sound);
    Sound::Play(EFFECT_SE_LIST[static_cast<int>(sound)]);
  }
}

// A ball effect of the same side is kept and given more time; one of the other side takes its place.
void SkillEffect::MakeBallEffect(int effect_ball, bool users, bool attacker) {
  const auto& names = users ? PLAYER_BALL_EFFECT_PREFAB_NAMES : OPPONENT_BALL_EFFECT_NAMES;
  // effect_ball counts from 1, so 1 takes names[0]; 0 and numbers beyond the list make no effect.
  if (!m_cutScene || !m_cutScene->theBall || effect_ball < 1 || effect_ball > static_cast<int>(names.size())) return;
  CutScene& director = *m_cutScene;
  const Ref<Node> current = director.GetBallEffect();
  // The side is read from the node's name, so the word "Player" in a ball prefab's name decides
  // how its effect is treated here.
  const bool current_users = current && current->name.find("Player") != std::string::npos;
  if (current && current_users == users) {
    if (const auto clock = current->GetInChildren<EffectEmitter>()) clock->Extend(duration);
    return;
  }
  // The old effect goes before the new one is made, so if that prefab is missing the ball is left
  // with none.
  director.DestroyBallEffect();
  const Ref<Node> effect = MakeEffect(names[effect_ball - 1], director.theBall->Position());
  if (!effect) return;
  effect->SetRotation({1, 0, 0, 0});
  if (const auto clock = effect->GetInChildren<EffectEmitter>()) clock->duration = duration;
  if (const auto follow = effect->GetInChildren<BallEffectController>()) {
    // The follower stands still until it has a ball. The flag beside it is what
    // destroyShooterSkill reads to tell an attacker's effect from a defender's.
    follow->m_Ball = director.theBall;
    follow->m_IsOffenceSkill = attacker;
  }
  director.SetBallEffectObj(effect);
}

void SkillEffect::InstantiatePlayerSkillEffect(const Ref<Node>& target, int index, std::vector<SeType>& sounds) {
  const Ref<Player> player = target->Get<Player>();
  const bool users =
      player && m_cutScene && m_cutScene->theResult && player->mHisTeam == m_cutScene->theResult->m_PlayerTeam;
  // The sounds are noted before the prefab is made, so a missing effect is still heard.
  sounds.insert(sounds.end(), PLAY_SE_TYPE[index].begin(), PLAY_SE_TYPE[index].end());
  const Ref<Node> effect = MakeEffect(
      users ? PLAYER_BODY_EFFECT_PREFAB_NAMES[index] : OPPONENT_BODY_EFFECT_NAMES[index], target->Position());
  if (!effect) return;
  effect->SetRotation({1, 0, 0, 0});
  // An effect that isn't tied to the footballer stays where it was made and keeps the duration of
  // its prefab.
  if (!isChildOfTarget) return;
  if (index == INTERCEPT_EFFECT_NUM) {
    effect->SetParent(target, platform::Keep::WorldPose);
  } else {
    setEffectTransForm(target, effect);
  }
  if (const auto clock = effect->GetInChildren<EffectEmitter>()) clock->duration = duration;
}

void SkillEffect::setEffectTransForm(const Ref<Node>& target, const Ref<Node>& effect) {
  if (const Ref<Node> chest = target->Find("PlayerAvatar/root/Upperbody/chest")) {
    std::vector<Ref<Node>> parts;
    for (const char* name : {"Hit Glow 01", "Hit Glow 02", "Hit Glow 03", "Hit Glow 04", "Hit Twinkle"}) {
      Ref<Node> part = effect->Find(name);
      // The parts lie either directly under the effect or under its child "Hit"; a part found in
      // neither place stays null and is skipped below.
      if (!part) part = effect->Find(std::string("Hit/") + name);
      parts.push_back(part);
    }
    // The first glow decides for all: if it is missing, no part is moved to the chest.
    if (parts[0]) {
      for (const Ref<Node>& part : parts) {
        if (part) part->SetPosition(chest->Position());
      }
    }
  }
  // The world pose is kept, so the parts just placed at the chest don't jump when the effect
  // changes parents.
  effect->SetParent(target, platform::Keep::WorldPose);
}

void SkillEffect::destroyShooterSkill() {
  if (!m_cutScene) return;
  if (const Ref<Node> shooter = m_cutScene->shooter) {
    for (const auto& effect : shooter->GetAllInChildren<EffectEmitter>(platform::Include::Inactive))
      effect->node()->Destroy();
  }
  const Ref<Node> ball_effect = m_cutScene->GetBallEffect();
  const auto follow = ball_effect ? ball_effect->GetInChildren<BallEffectController>() : nullptr;
  // Only an attacker's ball effect is removed; one that a defender's skill made stays on the ball.
  if (follow && follow->m_IsOffenceSkill) m_cutScene->DestroyBallEffect();
}

// ShowSkillTrigger

void ShowSkillTrigger::OnStart() {
  m_isDone = false;
  SkillTriggerBase::OnStart();
}

void ShowSkillTrigger::OnTriggerEnter(Ref<platform::Collider> other) {
  // The first collider counts and later ones are ignored, whether or not it belongs to a
  // footballer. Null is tested first so that it doesn't use up the single turn.
  if (!other || std::exchange(m_isDone, true)) return;
  m_targetObj = other->node();
  m_waitStart = true;
}

void ShowSkillTrigger::OnFixedStep() {
  if (!m_waitStart) return;
  m_nowWaitTime += Time::kFixedDelta;
  if (m_nowWaitTime < (m_useBranchWait ? e_BranchWaitTime : parameterWait)) return;
  m_waitStart = false;
  // The end of the scene is tested here and not on entry, which also covers a skip during the
  // wait.
  if (SceneSkipButton::pushed || !m_targetObj || !m_cutScene) return;
  if (m_cutScene->isDebug) {
    StartTask(DebugShowSkillName(m_targetObj));
  } else if (!m_skillEmitData.empty()) {
    StartTask(ShowSkillName(m_targetObj));
  }
}

void ShowSkillTrigger::setSkillBoardInfo(const Ref<Node>& show_skill_obj, bool is_player_team, int skill_count,
                                         int skill_index) {
  const auto board = show_skill_obj->GetInChildren<ShowingParameterKai>(platform::Include::Inactive);
  if (!board) return;
  board->IsPlayerTeam = is_player_team;
  // With two skills, board 0 gets HasSubBoard and board 1 IsSubBoard; with one skill neither is
  // set. Place reads these flags, so they must be set before DrawBoard lets it run.
  board->HasSubBoard = skill_index == 0 && skill_count > 1;
  board->IsSubBoard = skill_index > 0;
}

Task ShowSkillTrigger::ShowSkillName(Ref<Node> player_obj) {
  const Ref<Player> player = player_obj ? player_obj->Get<Player>() : nullptr;
  const bool users = player && m_cutScene->theResult && player->mHisTeam == m_cutScene->theResult->m_PlayerTeam;
  const Ref<Team> side = users ? m_cutScene->playerTeam : m_cutScene->opposingTeam;
  const int emblem = player && side ? side->mEmblermID : 0;
  // Two templates a side: a third skill at one trigger is not shown.
  const int count = std::min<int>(static_cast<int>(m_skillEmitData.size()), 2);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    lines.push_back(player ? Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_SKILL"),
                                                   player->GetSkillNameByLogicID(m_skillEmitData[i]->skill_logic_id))
                           : " ");
  }
  co_await ShowBoards(player_obj, users, emblem, lines);
}

Task ShowSkillTrigger::DebugShowSkillName(Ref<Node> player_obj) {
  const Ref<Player> player = player_obj ? player_obj->Get<Player>() : nullptr;
  const bool users = player && m_cutScene->theResult && player->mHisTeam == m_cutScene->theResult->m_PlayerTeam;
  const size_t underscore = node()->name.find('_');
  // The label is what follows the first underscore: "Skill_Pass_2" gives "Pass_2 Lv.1". A name
  // without an underscore is used whole.
  const std::string label = underscore == std::string::npos ? node()->name : node()->name.substr(underscore + 1);
  std::vector<std::string> lines(std::clamp(eDebugSkillCount, 0, 2), Utility::StringFormat("{0} Lv.{1}", label, 1));
  co_await ShowBoards(player_obj, users, std::nullopt, lines);
}

// One board a line: the main board, then its sub board, each filled a frame after it is made.
Task ShowSkillTrigger::ShowBoards(Ref<Node> player_obj, bool users, std::optional<int> emblem,
                                  std::vector<std::string> lines) {
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < count; ++i) {
    const Ref<Node> gui_camera = World::Find("GUICamera");
    const auto canvas = gui_camera ? gui_camera->GetInChildren<platform::Canvas>() : nullptr;
    if (!canvas) continue;
    const char* name = users ? (i == 0 ? "ShowingPlayerSkill" : "ShowingPlayerSkillSub")
                             : (i == 0 ? "ShowingOpponentSkill" : "ShowingOpponentSkillSub");
    const Ref<Node> instance = MakeEffect(name);
    if (!instance) continue;
    instance->SetParent(canvas->node());
    const auto board = instance->GetInChildren<ShowingParameterKai>(platform::Include::Inactive);
    if (!board) {
      instance->Destroy();
      continue;
    }
    board->SetTarget(node());
    // The debug boards pass no emblem and keep the picture of their template.
    if (emblem && board->eEmblem) GameCommonManager::SetEmblemItemImage(board->eEmblem->node(), *emblem, true);
    if (const auto animator = instance->Get<platform::Animator>())
      animator->Play(users ? "ShowingPlayerSkill" : "ShowingOpponentSkill");
    if (board->paramType) board->paramType->SetText(" ");
    setSkillBoardInfo(instance, users, count, i);
    co_await platform::NextFrame();
    // The board may have been deleted during that frame, so it is tested again.
    if (!board) continue;
    // Setting the player lets the waiting Place go on. There is no pause before the text is set,
    // so Place compares the finished text and not the blank.
    board->DrawBoard(player_obj, duration);
    if (board->paramType) board->paramType->SetText(lines[i]);
  }
  co_await platform::NextFrame();
}

// ShowingParameterKai

void ShowingParameterKai::DrawBoard(const Ref<Node>& target, float seconds) {
  player = target;
  timer = seconds;
}

void ShowingParameterKai::OnWake() { mIsLowerPos = false; }

void ShowingParameterKai::OnStart() { StartTask(Place()); }

Task ShowingParameterKai::Place() {
  // The second condition lets a board that is destroyed before it was filled leave the wait.
  co_await platform::Until([this] { return player != nullptr || isDestroying; });
  if (isDestroying) co_return;
  const Ref<Node> root = node()->parent() ? node()->parent() : node();
  if (const auto canvas = node()->GetInParents<platform::Canvas>()) canvas->SetEnabled(true);
  root->MoveToFront();
  if (IsSubBoard) co_return;
  const Ref<Node> container = root->parent();
  if (!container) co_return;
  Ref<ShowingParameterKai> newest;
  int newest_index = -1;
  for (const Ref<Node>& other_root : container->Children()) {
    if (other_root == root) continue;
    const auto other = other_root->GetInChildren<ShowingParameterKai>();
    if (!other || other->IsPlayerTeam != IsPlayerTeam || other->IsSubBoard || other->isDestroying) continue;
    // Every placed board moves to the front, so the highest index among the others marks the one
    // placed last.
    if (other_root->SiblingIndex() > newest_index) {
      newest_index = other_root->SiblingIndex();
      newest = other;
    }
  }
  // Once the newest board's clock has reached eSkillBoardExitAnimTime, it no longer affects this
  // one, which keeps its normal place.
  if (!newest || newest->t >= eSkillBoardExitAnimTime) co_return;
  // The places alternate: after a board in the normal place the next goes lower, and the one after
  // that is normal again. A board with a sub board is never lowered.
  mIsLowerPos = !newest->mIsLowerPos && !HasSubBoard;
  if (mIsLowerPos) node()->SetLocalPosition(node()->local_position() + node()->Up() * eLowerPositionOffset);
  const auto text_of = [](const Ref<platform::Text>& text) { return text ? text->text() : std::string(); };
  if (!eIsNoExpandedTime && !HasSubBoard && !newest->HasSubBoard && newest->player == player &&
      text_of(newest->paramType) == text_of(paramType)) {
    // The same player with the same text needs no second board: this one goes and the older one is
    // held longer. Boards with sub boards are never merged. After this call only `newest` is used,
    // and the hold runs as its task, so it doesn't depend on this board.
    DestroyAll();
    // A hold that is still running gives way to the new one.
    newest->StopAllTasks();
    newest->StartTask(newest->continueShowing());
  }
}

void ShowingParameterKai::OnStep() {
  if (!isDone) {
    // Until the direction is known the board stays in place; after that it slides to that side
    // every frame.
    isDone = trigger && isDoneGetTriggerPosition(trigger);
  } else {
    const float direction = dx > 0 ? 1.f : -1.f;
    node()->SetLocalPosition(node()->local_position() + node()->Right() * (direction * speed * Time::Delta()));
  }
  // A hold sets mTimeScale to 0, which stops `t` and so puts off the end below.
  t += Time::Delta() * mTimeScale;
  if (t >= timer) DestroyAll();
}

Task ShowingParameterKai::continueShowing() {
  const Ref<Node> root = node()->parent() ? node()->parent() : node();
  const auto animator = root->GetInChildren<platform::Animator>();
  if (animator) animator->speed = 1;
  // A hold that was stopped halfway may have left the clock and the animator at 0; without this
  // reset `t` would never reach the end of the entry.
  mTimeScale = 1;
  // `w` is what remains of the entry, and it is taken off the hold, so the two together last
  // eSkillBoardExpandDuration. With an entry of 0.5 s, `t` at 0.2 and an expansion of 2 s, 0.3 s
  // of entry are followed by a hold of 1.7 s.
  const float w = std::clamp(eSkillBoardEnterAnimTime - t, 0.f, eSkillBoardEnterAnimTime);
  co_await platform::While([this] { return t < eSkillBoardEnterAnimTime; });
  if (animator) animator->speed = 0;
  mTimeScale = 0;
  co_await platform::Seconds(eSkillBoardExpandDuration - w);
  if (animator) animator->speed = 1;
  mTimeScale = 1;
}

bool ShowingParameterKai::isDoneGetTriggerPosition(const Ref<Node>& target) {
  const Ref<Node> scene_camera = World::Find("CutSceneCamera");
  const Ref<Node> gui_camera = World::Find("GUICamera");
  const auto from = scene_camera ? scene_camera->Get<platform::Camera>() : nullptr;
  const auto to = gui_camera ? gui_camera->Get<platform::Camera>() : nullptr;
  if (!from || !to) return false;
  // The point's place on the scene camera's screen is turned into a position in the GUI camera's
  // world, where the board lives.
  const float x = to->ScreenToWorld(from->WorldToScreen(target->Position())).x;
  // Two samples are needed, and a `dx` of 0 means that none has been taken. The first call stores
  // the position, the second replaces it with the movement since: 3.0 and then 3.2 leave 0.2, and
  // the board slides to the right.
  if (dx == 0) {
    dx = x;
    return false;
  }
  dx = x - dx;
  return true;
}

void ShowingParameterKai::DestroyAll() {
  // The flag takes effect at once: it ends the wait in Place, and other boards no longer count
  // this one as a neighbour.
  isDestroying = true;
  (node()->parent() ? node()->parent() : node())->Destroy();
}
