/*
 * Plays a scout reveal as timed scenes: a build-up, the first prize, then any further prizes one
 * after another, with a 2D card overlay above the prizes. Each timed part has its figures built by
 * an awaited Init while hidden, and its OnEnable then rewinds a small state machine that OnStep
 * drives through initStep, mainStep and the end flag. The targets stored by Init decide which
 * figures are shown, so Init has to come before showing. Hiding a part after it has been stepped
 * unloads its scene. Parts B and C share one overlay, found through the scene changer.
 */
#include "scout/reveal/scout_director_parts.h"

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/app.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "scout/reveal/scout_acquisition.h"
#include "scout/reveal/scout_director_controller.h"
#include "scout/scout_base.h"
#include "scout/scout_scene.h"
#include "ui/fader.h"

namespace {

using SceneName = SceneChanger::SceneName;
using SHOES_TEX = Scout::FigureBase::SHOES_TEX;

// The master footballer that a footballer prize shows: a max footballer's row names him.
int FigureFootballerId(int target_type, int target_value) {
  // Other target types carry the footballer id in the value itself. A max footballer without a row
  // gives 0.
  if (target_type != ScoutScene::TargetTypeMaxFootballer()) return target_value;
  const auto row = MaxFootballerDataManager::Get(target_value);
  return row ? row->pc_footballer_id : 0;
}

Ref<ScoutDirector2DScene> FindOverlay() {
  // Null when there is no scene changer, when the overlay scene has no root yet, or when the root
  // lacks the component, so callers test the result before use.
  if (!SceneChanger::IsInstance()) return nullptr;
  const Ref<Node> root = SceneChanger::Instance()->GetScene(SceneName::SCOUT_DIRECTOR_2D);
  return root ? root->Get<ScoutDirector2DScene>() : nullptr;
}

// One of the frames that a further prize's set-up waits for behind the black, where nothing shows that a pace would
// smooth and nothing is made on the workers meanwhile: it follows at once, where at the pace a ten-draw's nine further
// prizes held the black a third of a second.
platform::Wait SetUpFrame() {
  if (Fader::IsInstance() && Fader::Instance()->IsBlack()) platform::App::FrameAt(platform::Time::RealNow());
  return platform::NextFrame();
}

// A null item is neither coach nor trainer, so callers may pass a failed table lookup straight in.
bool IsCoach(const std::shared_ptr<ItemData>& item) { return item && ScoutScene::IsCategoryCoach(item); }
bool IsTrainer(const std::shared_ptr<ItemData>& item) { return item && ScoutScene::IsCategoryTrainer(item); }

// A figure built in the background: its model is waited for, and made at once if it has not come after a while, so
// that a model that cannot be built in the background never holds the reveal up. The while is in seconds: the frames
// of a set-up behind the black may follow at once.
Task WaitBuilt(Ref<Scout::Footballer> figure) {
  // Measured on the real clock, so the limit is the same however fast the frames come.
  constexpr float kPatientSeconds = 1.5f;
  for (const float until = platform::Time::RealNow() + kPatientSeconds; platform::Time::RealNow() < until;) {
    const auto avatar = figure ? figure->GetAvatar() : nullptr;
    // A figure that has gone, or that has no avatar, ends the wait at once: there is nothing to
    // build. Both are looked up again after each frame because either may change while the task is
    // suspended.
    if (!avatar || avatar->IsBuiltModel()) co_return;
    co_await platform::NextFrame();
  }
  if (const auto avatar = figure ? figure->GetAvatar() : nullptr) avatar->ForceBuiltModel();
}

}  // namespace

// ---- What the parts share

void ScoutDirectorPartBase::WakePart(SceneName scene) {
  // Kept because SetActive needs the scene's name to delete it later.
  m_scene = scene;
  RegisterScene(scene);
  if (eTestData) eTestData->SetActive(false);
}

// Rewinds the timeline to its start. The unload permission in m_destroy is left as it is, so
// replaying a part that has already been stepped does not stop the next hiding from unloading it.
void ScoutDirectorPartBase::initialize() {
  m_term = false;
  m_time = 0;
  m_state = State::INIT;
}

void ScoutDirectorPartBase::OnStep() {
  // Time is added before the state is handled, so mainStep sees the current frame's time. A
  // stopped clock freezes only the time: the state steps still run.
  if (!IsClockStopped()) m_time += platform::Time::Delta();
  // A single step counts as having played, and from then on hiding the part unloads it.
  m_destroy = true;
  switch (m_state) {
    case State::INIT:
      // The state moves on before initStep runs, and mainStep first runs on the following step.
      m_state = State::MAIN;
      initStep();
      break;
    case State::MAIN:
      mainStep();
      break;
    case State::TERM:
      // The end is reported one step after the timeline finishes: mainStep sets TERM, and the next
      // step raises the flag that IsEnd returns and goes idle.
      m_term = true;
      m_state = State::IDLE;
      break;
    default:
      break;
  }
}

// The figures are hidden before the scene and shown after it, so that a mob figure builds no model as the scene goes.
void ScoutDirectorPartBase::SetActive(bool active) {
  if (!active) ShowFigures(false);
  node()->SetActive(active);
  if (active) ShowFigures(true);
  // A part hidden before its first step, and without SuicidePermit, is only hidden and stays
  // loaded with whatever figures it has built.
  if (active || !m_destroy) return;
  // It has played: the scene goes, so that the next reveal loads it afresh.
  const auto keep_alive = shared_from_this();
  // Set-up tasks are stopped before BeforeUnload releases what they may still be filling, and
  // keep_alive holds this object until the function returns.
  StopAllTasks();
  BeforeUnload();
  // Cleared before the deletion, so that another hiding during the unload does not ask for it
  // twice.
  m_destroy = false;
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->DeleteScene(m_scene);
}

void ScoutDirectorPartBase::PauseTweens() {
  // Inactive children are included, so a tween on a hidden node is paused as well.
  for (const auto& tween : node()->GetAllInChildren<platform::Tween>(platform::Include::Inactive)) tween->paused = true;
}

void ScoutDirectorPartBase::EndTimeline() {
  PauseTweens();
  m_state = State::TERM;
}

// ---- Part A

void ScoutDirectorPartAScene::OnWake() {
  WakePart(SceneName::SCOUT_DIRECTOR_A);
  for (const auto& mob : eMobPlayer)
    if (mob) mob->SetActive(false);
}

bool ScoutDirectorPartAScene::IsFootballerTarget() const { return ScoutScene::IsCategoryFootballer(m_targetType); }

Task ScoutDirectorPartAScene::Init(int target_type, int target_value, Effect effect) {
  // The target is stored before the early return below, because OnEnable and ShowFigures choose
  // the figures by it.
  m_targetType = target_type;
  m_targetValue = target_value;
  m_effectNo = static_cast<int>(effect);
  if (!GameConstantDataManager::IsSetup()) co_return;
  if (IsFootballerTarget()) {
    if (!eFootballer.empty() && eFootballer.front()) {
      const Ref<Scout::Footballer> first = eFootballer.front();
      first->Init(FigureFootballerId(target_type, target_value), true, 0, nullptr,
                  ScoutDirectorController::SelectScoutEffectShoesTex(effect), true, -1);
      // Only the first figure is built from the tables. The others copy its avatar, so they have
      // to wait until its model is there.
      co_await WaitBuilt(first);
      for (size_t i = 1; i < eFootballer.size(); ++i)
        if (eFootballer[i] && first) eFootballer[i]->CopyAvatar(first->GetAvatar());
    }
  } else if (ScoutScene::IsCategoryItem(target_type)) {
    if (!eMobPlayer.empty() && eMobPlayer.front()) {
      const Ref<Scout::MobPlayer> first = eMobPlayer.front();
      // The names do not line up: Effect::NORMAL gives the RARE shoes, SPECIAL gives SPECIAL, and
      // only NON leaves the NORMAL ones.
      const SHOES_TEX shoes = effect == Effect::SPECIAL  ? SHOES_TEX::SPECIAL
                              : effect == Effect::NORMAL ? SHOES_TEX::RARE
                                                         : SHOES_TEX::NORMAL;
      first->Init(true, shoes, true);
      co_await platform::NextFrame();
      for (size_t i = 1; i < eMobPlayer.size(); ++i)
        if (eMobPlayer[i] && first) eMobPlayer[i]->CopyModel(first->GetModel());
    }
  }
  // Built, and out of sight until the part plays.
  for (const auto& figure : eFootballer) SetShown(figure, false);
  for (const auto& mob : eMobPlayer) SetShown(mob, false);
}

void ScoutDirectorPartAScene::OnEnable() {
  initialize();
  // The flags let each colour change happen once per showing. They are cleared together with the
  // clock, or a second showing would skip the changes.
  m_colorFullFlag = m_colorHalfFlag = m_effectFlag = false;
  if (IsFootballerTarget()) {
    for (const auto& figure : eFootballer) {
      if (!figure) continue;
      figure->node()->SetActive(true);
      figure->ChangeScale(1);
    }
  } else if (ScoutScene::IsCategoryItem(m_targetType)) {
    for (const auto& mob : eMobPlayer) SetShown(mob, true);
  }
}

void ScoutDirectorPartAScene::ShowFigures(bool active) {
  // Both lists are passed on every call, so the kind that does not match the target is hidden even
  // when the part is shown.
  const bool footballer = IsFootballerTarget(), item = ScoutScene::IsCategoryItem(m_targetType);
  for (const auto& figure : eFootballer) SetShown(figure, active && footballer);
  for (const auto& mob : eMobPlayer) SetShown(mob, active && item);
}

void ScoutDirectorPartAScene::initStep() {
  for (const auto& animator : eAnimator) SetShown(animator, false);
  // The effect number doubles as the animator's index: SPECIAL is 1 and needs at least two
  // animators. NON is -1 and plays none, which also keeps the shoe sound silent later.
  if (m_effectNo != -1 && m_effectNo < static_cast<int>(eAnimator.size()) && eAnimator[m_effectNo]) {
    SetShown(eAnimator[m_effectNo], true);
    m_effectFlag = true;
  }
  // The first darkening: with the default ratio of 15 the colours drop to 1/15 of what they were.
  ColorTargetFigures(AvatarHalfColorRatio());
}

void ScoutDirectorPartAScene::mainStep() {
  // Ending only sets the state, so the colour checks below still run in this step.
  if (m_time >= eTotalTime) EndTimeline();
  if (m_time >= eColorFullTiming && !m_colorFullFlag) {
    // Multiplying by 15 undoes the earlier 1/15, so the figure is back at its original colours
    // rather than 15 times brighter.
    ColorTargetFigures(eAvatarFallColorRatio);
    m_colorFullFlag = true;
    if (m_effectFlag) Sound::Play(SE_SHOES);
  }
  // Checked after the full colour, so a long frame that passes both 2.08 and 3.32 seconds applies
  // both factors at once and still ends at 1/15.
  if (m_time >= eColorHalfTiming && !m_colorHalfFlag) {
    ColorTargetFigures(AvatarHalfColorRatio());
    m_colorHalfFlag = true;
  }
}

void ScoutDirectorPartAScene::ColorTargetFigures(float ratio) {
  if (IsFootballerTarget()) {
    for (const auto& figure : eFootballer)
      if (figure) setAvatarColor(figure->node(), ratio);
  } else {
    for (const auto& mob : eMobPlayer)
      if (mob) setAvatarColor(mob->node(), ratio);
  }
}

// The factors add up on the figure's own materials: dark, full, dark again.
void ScoutDirectorPartAScene::setAvatarColor(const Ref<Node>& figure, float ratio) {
  if (!figure) return;
  // The ratio applies to the present colour, not to a stored original, so calling this once too
  // often leaves the figure too dark or too bright. Hidden meshes are included to keep all of a
  // figure's meshes at the same stage.
  for (const auto& mesh : figure->GetAllInChildren<platform::SkinnedRenderer>(platform::Include::Inactive)) {
    for (const auto& material : mesh->OwnMaterials()) {
      if (!material) continue;
      const Color colour = material->color();
      material->SetColor({colour.r * ratio, colour.g * ratio, colour.b * ratio, colour.a});
      // The Standard shader adds emission on top of the base colour, so it has to be scaled too or
      // the figure would go on glowing while dark. Alpha is left alone in both colours.
      if (material->shader().name == "Standard") {
        const Color glow = material->GetColor("_EmissionColor");
        material->SetColor("_EmissionColor", {glow.r * ratio, glow.g * ratio, glow.b * ratio, glow.a});
      }
    }
  }
}

// ---- Part B

void ScoutDirectorPartBScene::OnWake() {
  // The scene registers under the name that the table gives for its own authored fields. Only a
  // footballer has a separate rare scene: RARE with ITEM gives B_01_02, the same as NORMAL with
  // ITEM.
  WakePart(ScoutDirectorTables::PART_B_TABLE[static_cast<int>(ePartB)][static_cast<int>(eTarget)]);
  for (const auto& mob : eMobPlayer)
    if (mob) mob->SetActive(false);
}

Task ScoutDirectorPartBScene::Init(int target_type, int target_value) {
  m_targetType = target_type;
  m_targetValue = target_value;
  if (!GameConstantDataManager::IsSetup()) co_return;
  if (ScoutScene::IsCategoryFootballer(target_type)) {
    if (!eFootballer.empty() && eFootballer.front()) {
      const Ref<Scout::Footballer> first = eFootballer.front();
      first->eAnimator = first->node()->GetOrAdd<platform::Animator>();
      first->Init(FigureFootballerId(target_type, target_value), false, 0, nullptr, SHOES_TEX::NORMAL, true, -1);
      // Hidden before the wait, which can last many frames. ShowFigures brings it out when the
      // part is shown.
      SetShown(first, false);
      co_await WaitBuilt(first);
      for (size_t i = 1; i < eFootballer.size(); ++i) {
        if (!eFootballer[i] || !first) continue;
        eFootballer[i]->CopyAvatar(first->GetAvatar());
        eFootballer[i]->eAnimator = eFootballer[i]->node()->GetOrAdd<platform::Animator>();
        SetShown(eFootballer[i], false);
      }
    }
    for (const auto& mob : eMobPlayer)
      if (mob) mob->SetActive(false);
    co_return;
  }
  if (!ScoutScene::IsCategoryItem(target_type)) co_return;
  const auto item = ItemDataManager::Get(target_value);
  if (eImageItem) {
    eImageItem->texture = item ? item->LoadIcon() : nullptr;
    // Without an icon the image is disabled, so that no blank rectangle is drawn.
    eImageItem->SetEnabled(eImageItem->texture != nullptr);
  }
  if (IsCoach(item) || IsTrainer(item)) {
    // Coaches and trainers share the copying below through their common base, while Init is called
    // through the typed lists.
    std::vector<Ref<Scout::ItemFigure>> figures;
    if (IsCoach(item)) {
      for (const auto& coach : eCoach) figures.push_back(coach);
    } else {
      for (const auto& trainer : eTrainer) figures.push_back(trainer);
    }
    if (figures.empty() || !figures.front()) co_return;
    const Ref<Scout::ItemFigure> first = figures.front();
    first->eAnimator = first->node()->GetOrAdd<platform::Animator>();
    if (IsCoach(item)) {
      eCoach.front()->Init(target_value);
    } else {
      eTrainer.front()->Init(target_value);
    }
    SetShown(first, true);
    co_await platform::NextFrame();
    for (size_t i = 1; i < figures.size(); ++i) {
      if (!figures[i] || !first) continue;
      figures[i]->eAnimator = figures[i]->node()->GetOrAdd<platform::Animator>();
      figures[i]->CopyModel(first->GetModel());
      SetShown(figures[i], true);
    }
    co_return;
  }
  // Other items are brought by the anonymous player. An item without a row also gets here, but
  // ShowFigures then keeps the player hidden.
  if (eMobPlayer.empty() || !eMobPlayer.front()) co_return;
  const Ref<Scout::MobPlayer> first = eMobPlayer.front();
  first->eAnimator = first->node()->GetOrAdd<platform::Animator>();
  first->Init(false, SHOES_TEX::NORMAL, true);
  SetShown(first, true);
  // The copies are made a frame after the first figure's Init, and the first is tested again
  // because it may have gone during that frame.
  co_await platform::NextFrame();
  for (size_t i = 1; i < eMobPlayer.size(); ++i) {
    if (!eMobPlayer[i] || !first) continue;
    eMobPlayer[i]->eAnimator = eMobPlayer[i]->node()->GetOrAdd<platform::Animator>();
    eMobPlayer[i]->CopyModel(first->GetModel());
    SetShown(eMobPlayer[i], true);
  }
}

void ScoutDirectorPartBScene::OnEnable() {
  initialize();
  // The overlay is filled only if it is not already up, and before it is activated, so that it
  // does not appear empty. The part's own rarity picks the background: NORMAL is 0 and RARE is 1.
  if (SceneChanger::IsInstance() && !SceneChanger::Instance()->IsActive(SceneName::SCOUT_DIRECTOR_2D)) {
    if (const auto overlay = FindOverlay()) overlay->Init(m_targetType, m_targetValue, static_cast<int>(ePartB));
    SceneChanger::Instance()->SceneSetActive(SceneName::SCOUT_DIRECTOR_2D, true);
  }
  for (const auto& figure : eFootballer) {
    if (!figure) continue;
    figure->node()->SetActive(true);
    figure->ChangeScale(1);
  }
}

void ScoutDirectorPartBScene::ShowFigures(bool active) {
  const bool footballer = ScoutScene::IsCategoryFootballer(m_targetType);
  // The item is looked up again from the stored target. At most one kind of figure passes the
  // tests below, and none does for an item without a row.
  const auto item = ScoutScene::IsCategoryItem(m_targetType) ? ItemDataManager::Get(m_targetValue) : nullptr;
  for (const auto& figure : eFootballer) SetShown(figure, active && footballer);
  for (const auto& coach : eCoach) SetShown(coach, active && item && IsCoach(item));
  for (const auto& trainer : eTrainer) SetShown(trainer, active && item && IsTrainer(item));
  for (const auto& mob : eMobPlayer) SetShown(mob, active && item && !IsCoach(item) && !IsTrainer(item));
  // The item's own icon is held up before whichever figure brings it.
  if (eImageItem) eImageItem->node()->SetActive(active && item);
}

void ScoutDirectorPartBScene::SetLoopExtendedTime(float extend_time, bool to_end) {
  // With the defaults, an extension of 0.5 moves the change from 3.5 to 4.0 seconds while the end
  // stays at 4.5. Passing to_end puts the clock at 3.5, so with no extension IsChangeTiming is
  // true at once unless paused.
  mLoopExtendedTime = extend_time;
  if (to_end) m_time = eChangeTime;
}

// The clock stops while the card is being shared; a longer look only moves the change to part C, not the end.
void ScoutDirectorPartBScene::mainStep() {
  if (m_time >= eTotalTime) EndTimeline();
}

// ---- Part C

void ScoutDirectorPartCScene::OnWake() {
  WakePart(ScoutDirectorTables::PART_C_TABLE[static_cast<int>(ePartC)]);
  SetShown(eModel, true);
  SetShown(eImageItem, false);
}

// Covers a scene that is destroyed without going through SetActive. A second clear finds no list
// and returns early.
void ScoutDirectorPartCScene::OnDestroy() { clear(); }

void ScoutDirectorPartCScene::Init() {
  // Call this before adding prizes: without a list the other Init builds its figure but has
  // nowhere to append it. It also stops set-up tasks still running and destroys the figures of an
  // earlier list.
  clear();
  m_resultDatas = std::make_shared<std::vector<ResultData>>();
}

Task ScoutDirectorPartCScene::Init(int target_type, int target_value) {
  if (!eModel) co_return;
  ResultData data{.targetType = target_type, .targetValue = target_value};
  // Each prize gets its own copy of the model node, to which the component for its kind is added.
  // The template itself stays in the scene.
  const Ref<Node> copy = eModel->node()->Clone(node());
  // Puts the copy in the pose authored for its kind and hands the figure its animation name and
  // animator. It runs before the figure's Init in each branch.
  const auto place = [&](Scout::ScoutModel::ModelType type, Scout::FigureBase& figure) {
    const auto& info = eModel->Info(type);
    copy->SetPosition(info.position);
    copy->SetEuler(info.rotation);
    figure.eAnimationName = info.animationName;
    figure.eAnimator = copy->GetOrAdd<platform::Animator>();
  };
  if (ScoutScene::IsCategoryFootballer(target_type)) {
    const Ref<Scout::Footballer> footballer = copy->Add<Scout::Footballer>();
    place(Scout::ScoutModel::ModelType::Footballer, *footballer);
    footballer->eAssetName = eModel->Info(Scout::ScoutModel::ModelType::Footballer).assetName;
    footballer->Init(FigureFootballerId(target_type, target_value), false, 0, nullptr, SHOES_TEX::NORMAL, true, -1);
    // Hidden before the wait. initStep shows it when its turn comes.
    copy->SetActive(false);
    data.footballer = footballer;
    co_await WaitBuilt(footballer);
  } else if (const auto item = ScoutScene::IsCategoryItem(target_type) ? ItemDataManager::Get(target_value) : nullptr) {
    if (IsCoach(item)) {
      const Ref<Scout::Coach> coach = copy->Add<Scout::Coach>();
      place(Scout::ScoutModel::ModelType::Coach, *coach);
      coach->Init(target_value);
      copy->SetActive(false);
      data.coach = coach;
    } else if (IsTrainer(item)) {
      const Ref<Scout::Trainer> trainer = copy->Add<Scout::Trainer>();
      place(Scout::ScoutModel::ModelType::Trainer, *trainer);
      trainer->Init(target_value);
      copy->SetActive(false);
      data.trainer = trainer;
    } else {
      const Ref<Scout::MobPlayer> mob = copy->Add<Scout::MobPlayer>();
      place(Scout::ScoutModel::ModelType::MobPlayer, *mob);
      mob->Init(false, SHOES_TEX::NORMAL, false);
      // Unlike the other kinds, this figure stays active after set-up. OnEnable hides it before
      // the first prize is shown.
      copy->SetActive(true);
      data.mobPlayer = mob;
    }
    co_await SetUpFrame();
    // Only the anonymous player comes with a separate icon. The copy hangs under the canvas, so it
    // takes over the template's local position.
    if (data.mobPlayer && eImageItem && eCanvas) {
      const Ref<Node> image = eImageItem->node()->Clone(eCanvas->node());
      image->SetLocalPosition(eImageItem->node()->local_position());
      data.imageItem = image->Get<platform::RawImage>();
      if (data.imageItem) {
        data.imageItem->texture = item->LoadIcon();
        data.imageItem->SetEnabled(data.imageItem->texture != nullptr);
      }
      image->SetActive(false);
      co_await SetUpFrame();
    }
  } else {
    // Nothing to show for an item that the tables do not know.
    copy->Destroy();
  }
  // Appended only after the waits, so the caller should finish one prize before starting the next,
  // or the list may not follow the draw order. An unknown item is still appended without a figure,
  // and so keeps its turn on the timeline.
  if (m_resultDatas) m_resultDatas->push_back(std::move(data));
}

int ScoutDirectorPartCScene::OverlayRarity(int target_type, int target_value) {
  // Items use the plain background, 0. A footballer gets 1 only when part C's own selection says
  // RARE. The result indexes SCOUT_BG_FILE.
  if (!ScoutScene::IsCategoryFootballer(target_type)) return 0;
  const auto record = ScoutDirectorController::MakeRecord(target_type, target_value);
  return ScoutDirectorController::SelectScoutEffectBgForPartC(record) == PartC::RARE ? 1 : 0;
}

Ref<Scout::Footballer> ScoutDirectorPartCScene::CurrFootballer() const {
  // Null outside the list, and also when the current prize is an item.
  if (!m_resultDatas || m_loopCount < 0 || m_loopCount >= static_cast<int>(m_resultDatas->size())) return nullptr;
  return (*m_resultDatas)[m_loopCount].footballer;
}

Ref<ScoutDirector2DScene> ScoutDirectorPartCScene::Overlay() {
  // Looked up until it is found and then kept, as the overlay scene may load after this one.
  if (!m_ScoutDirector2D) m_ScoutDirector2D = FindOverlay();
  return m_ScoutDirector2D;
}

void ScoutDirectorPartCScene::OnEnable() {
  if (eTestData) eTestData->SetActive(false);
  SetShown(eModel, false);
  SetShown(eImageItem, false);
  if (m_resultDatas)
    for (const auto& result : *m_resultDatas) SetShown(result.mobPlayer, false);
  partInitialize();
}

// Runs when the part is shown and again between prizes. It sets the state back to INIT, so
// initStep shows the prize at m_loopCount on the next step. Until then the overlay is empty and
// does not show the previous card.
void ScoutDirectorPartCScene::partInitialize() {
  initialize();
  if (const auto overlay = Overlay()) overlay->Clear();
  if (eEffect) eEffect->SetActive(false);
}

void ScoutDirectorPartCScene::initStep() {
  // With no prize left to show, only the jingle plays, and mainStep still runs the part to its
  // end.
  if (!m_resultDatas || m_loopCount >= static_cast<int>(m_resultDatas->size())) {
    Sound::Play(Sound::JINGLE::ID_005);
    return;
  }
  const ResultData& result = (*m_resultDatas)[m_loopCount];
  if (result.footballer) {
    result.footballer->SetActive(true);
    result.footballer->ChangeScale(1);
  }
  SetShown(result.mobPlayer, true);
  if (result.coach) result.coach->SetActive(true);
  if (result.trainer) result.trainer->SetActive(true);
  SetShown(result.imageItem, true);
  if (const auto overlay = Overlay()) {
    const int rarity = OverlayRarity(result.targetType, result.targetValue);
    // Items skip this line, and the effect stays off as partInitialize left it.
    if (eEffect && ScoutScene::IsCategoryFootballer(result.targetType)) eEffect->SetActive(rarity == 1);
    // The card is filled and activated first, and then moved to its set time, 1.25 by default.
    overlay->Init(result.targetType, result.targetValue, rarity);
    overlay->SetTime(e2dSetTime);
  }
  Sound::Play(Sound::JINGLE::ID_005);
}

void ScoutDirectorPartCScene::mainStep() {
  // The clock restarts for each prize. All but the last stay for eLoopTime plus the extension, and
  // the last stays for eTotalTime: with the defaults, three further prizes take about 2.25 + 2.25
  // + 4.5 = 9 seconds.
  if (m_loopCount + 1 < ResultCount()) {
    if (!IsPause && m_time >= eLoopTime + mLoopExtendedTime) {
      // reset hides the figure at m_loopCount, so it has to run before the count moves on.
      reset();
      ++m_loopCount;
      partInitialize();
    }
    return;
  }
  if (m_time < eTotalTime) return;
  for (const auto& tween : node()->GetAllInChildren<platform::StoredTween>(platform::Include::Inactive))
    platform::Tween::SetPaused(tween->node(), true);
  m_state = State::TERM;
}

void ScoutDirectorPartCScene::SetLoopExtendedTime(float extend_time, bool to_end) {
  // With to_end and no extension, the next step goes on to the following prize unless paused. On
  // the last prize the clock only moves to 2.25, and the part still runs until 4.5.
  mLoopExtendedTime = extend_time;
  if (to_end) m_time = eLoopTime;
}

// The scene's tweens and sparks start again for the next prize, and the current one's figure goes.
void ScoutDirectorPartCScene::reset() {
  for (const auto& tween : node()->GetAllInChildren<platform::StoredTween>(platform::Include::Inactive)) tween->Play();
  for (const auto& particles : node()->GetAllInChildren<platform::ParticleEmitter>(platform::Include::Inactive)) {
    // Old particles are cleared so that they do not linger over the next prize. Emitters under a
    // hidden node are rewound but not started.
    particles->time = 0;
    particles->Clear();
    if (particles->node()->IsActiveInTree()) particles->Play();
  }
  if (!m_resultDatas || m_loopCount >= static_cast<int>(m_resultDatas->size())) return;
  const ResultData& result = (*m_resultDatas)[m_loopCount];
  if (result.footballer) result.footballer->SetActive(false);
  if (result.mobPlayer) result.mobPlayer->SetActive(false);
  if (result.coach) result.coach->SetActive(false);
  if (result.trainer) result.trainer->SetActive(false);
  SetShown(result.imageItem, false);
}

void ScoutDirectorPartCScene::clear() {
  // Tasks stop first, so that a set-up still waiting does not carry on with a figure destroyed
  // below.
  StopAllTasks();
  if (!m_resultDatas) return;
  for (auto& result : *m_resultDatas) {
    // A prize has at most one of these figures, so the others are null and skipped. Destroying the
    // node removes the whole copied model, not just the component.
    for (const Ref<Scout::FigureBase>& figure : std::initializer_list<Ref<Scout::FigureBase>>{
             result.footballer, result.mobPlayer, result.coach, result.trainer})
      if (figure && figure->node()) figure->node()->Destroy();
    if (result.imageItem) {
      result.imageItem->texture = nullptr;
      if (result.imageItem->node()) result.imageItem->node()->Destroy();
    }
  }
  m_resultDatas->clear();
  // A null list means that nothing is prepared: ResultCount gives 0 and the next clear stops
  // early.
  m_resultDatas = nullptr;
}

// ---- The 2D overlay

void ScoutDirector2DScene::OnWake() { RegisterScene(SceneName::SCOUT_DIRECTOR_2D); }

// As in the timed parts, one step is enough for the next hiding to unload the scene.
void ScoutDirector2DScene::OnStep() { m_destroy = true; }

void ScoutDirector2DScene::Init(int target_type, int target_value, int rarity) {
  // Only the card depends on the constants being set up; the background below is chosen either
  // way. Showing one kind of card hides the other, so the overlay can be filled again for the next
  // prize.
  if (GameConstantDataManager::IsSetup()) {
    if (ScoutScene::IsCategoryFootballer(target_type)) {
      if (ePlayer) {
        ePlayer->Init(target_type, target_value);
        ePlayer->SetActive(true);
      }
      if (eItem) eItem->SetActive(false);
    } else if (ScoutScene::IsCategoryItem(target_type)) {
      if (ePlayer) ePlayer->SetActive(false);
      if (eItem) {
        eItem->Init(target_type, target_value);
        eItem->SetActive(true);
      }
    }
  }
  // Any other rarity leaves the present background in place.
  if (eImageBg && (rarity == 0 || rarity == 1))
    eImageBg->texture = platform::Texture::Load(std::string(FILE_PATH) + SCOUT_BG_FILE[rarity]);
}

std::shared_ptr<platform::Texture> ScoutDirector2DScene::BackdropAhead(int rarity) const {
  if (!eImageBg || rarity < 0 || rarity >= std::ssize(SCOUT_BG_FILE)) return nullptr;
  // The path is put together as in Init and has to stay the same, or the texture prepared here
  // would not be the one shown later.
  std::shared_ptr<platform::Texture> backdrop =
      eImageBg->WillShow(platform::Texture::Load(std::string(FILE_PATH) + SCOUT_BG_FILE[rarity]));
  if (backdrop) backdrop->MakeReadyAside();
  return backdrop;
}

void ScoutDirector2DScene::SetTime(float time) {
  // Both cards get the time, whichever of them is showing.
  if (ePlayer) ePlayer->SetTime(time);
  if (eItem) eItem->SetTime(time);
}

void ScoutDirector2DScene::clear() {
  if (ePlayer) ePlayer->SetActive(false);
  if (eItem) eItem->SetActive(false);
  if (eImageBg) eImageBg->texture = nullptr;
}

void ScoutDirector2DScene::SetActive(bool active) {
  node()->SetActive(active);
  if (active) return;
  // The cards and the background go on every hiding, even when the scene stays loaded because it
  // has not been stepped.
  clear();
  // The flag is taken and cleared in one go, so a hiding caused by the unload does not delete the
  // scene again.
  if (!std::exchange(m_destroy, false)) return;
  const auto keep_alive = shared_from_this();
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->DeleteScene(SceneName::SCOUT_DIRECTOR_2D);
}

REGISTER_COMPONENT(ScoutDirectorPartAScene);
REGISTER_COMPONENT(ScoutDirectorPartBScene);
REGISTER_COMPONENT(ScoutDirectorPartCScene);
REGISTER_COMPONENT(ScoutDirector2DScene);
