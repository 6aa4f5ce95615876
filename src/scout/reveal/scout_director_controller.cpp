#include "scout/reveal/scout_director_controller.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "avatar/avatar_define.h"
#include "core/game_state_manager.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/scout_effect_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "scout/reveal/scout_acquisition.h"
#include "scout/scout_scene.h"
#include "services/sns_post_trigger.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_dialog.h"
#include "ui/fader.h"

// ---- What stages the draw

std::shared_ptr<OwnedFootballerData> ScoutDirectorController::MakeRecord(int target_type, int target_value) {
  if (target_type == ScoutScene::TargetTypePcFootballer()) {
    const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, target_value);
    record->SetupMyTeam(OwnedFootballerData::LEVEL_1);
    return record->commonData ? record : nullptr;
  }
  if (target_type != ScoutScene::TargetTypeMaxFootballer()) return nullptr;
  const auto row = MaxFootballerDataManager::Get(target_value);
  if (!row) return nullptr;
  const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, row->pc_footballer_id);
  record->SetupMaxFootballer(row);
  return record->commonData ? record : nullptr;
}

namespace {

std::shared_ptr<ScoutEffectData> EffectRow(const std::shared_ptr<OwnedFootballerData>& record) {
  if (!record || !record->commonData) return nullptr;
  return ScoutEffectDataManager::GetScoutEffectData(record->commonData->rarity_id,
                                                    record->commonData->other_pc_footballers_specialty_id);
}

}  // namespace

ScoutDirectorController::SceneChoice ScoutDirectorController::ChooseScenes(int target_type, int target_value,
                                                                           Target target) {
  SceneChoice choice;
  choice.target = target;
  int rarity = 0;
  if (ScoutScene::IsCategoryFootballer(target_type)) {
    choice.target = Target::FOOTBALLER;
    if (const auto record = MakeRecord(target_type, target_value))
      rarity = selectScoutEffectBgForPartB(record) == PartB::RARE ? 1 : 0;
  } else if (ScoutScene::IsCategoryItem(target_type)) {
    choice.target = Target::ITEM;
    if (const auto item = ItemDataManager::Get(target_value)) {
      choice.target = ScoutScene::IsCategoryCoach(item)     ? Target::COACH
                      : ScoutScene::IsCategoryTrainer(item) ? Target::TRAINER
                                                            : Target::ITEM;
      rarity = item->rarity_id >= ScoutScene::DemoItemRarityThreshold() ? 1 : 0;
    }
  }
  const int kind = static_cast<int>(choice.target);
  choice.part_a = ScoutDirectorTables::PART_A_TABLE[static_cast<int>(PartA::COMMON)][kind];
  choice.part_b = ScoutDirectorTables::PART_B_TABLE[rarity][kind];
  choice.part_c = ScoutDirectorTables::PART_C_TABLE[rarity];
  return choice;
}

namespace {

using Director = ScoutDirectorController;

// How the effect table's values read in the reveal.
const std::map<ScoutEffectData::BgType, Director::PartB> sScoutEffectBgTypeToPartB = {
    {ScoutEffectData::BgType::NORMAL, Director::PartB::NORMAL}, {ScoutEffectData::BgType::RARE, Director::PartB::RARE}};
const std::map<ScoutEffectData::BgType, Director::PartC> sScoutEffectBgTypeToPartC = {
    {ScoutEffectData::BgType::NORMAL, Director::PartC::NORMAL}, {ScoutEffectData::BgType::RARE, Director::PartC::RARE}};
const std::map<ScoutEffectData::EffectType, Director::Effect> sScoutEffectTypeToPartAEffect = {
    {ScoutEffectData::EffectType::NORMAL, Director::Effect::NON},
    {ScoutEffectData::EffectType::SILVER, Director::Effect::NORMAL},
    {ScoutEffectData::EffectType::GOLD, Director::Effect::SPECIAL}};
const std::map<Director::Effect, Scout::FigureBase::SHOES_TEX> sPartAEffectToShoesTex = {
    {Director::Effect::NON, Scout::FigureBase::SHOES_TEX::NORMAL},
    {Director::Effect::NORMAL, Scout::FigureBase::SHOES_TEX::RARE},
    {Director::Effect::SPECIAL, Scout::FigureBase::SHOES_TEX::SPECIAL}};

template <class Map>
auto MapOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type otherwise) {
  const auto found = map.find(key);
  return found == map.end() ? otherwise : found->second;
}

}  // namespace

ScoutDirectorController::Effect ScoutDirectorController::testScoutEffect(const ScoutEffectData& row) {
  const auto weights = row.EffectWeights();
  int sum = 0;
  for (const auto& [type, weight] : weights) sum += weight;
  int draw = sum > 0 ? platform::Random::Range(0, sum) : 0;
  for (const auto& [type, weight] : weights) {
    draw -= weight;
    if (draw < 0) return MapOr(sScoutEffectTypeToPartAEffect, type, Effect::NON);
  }
  return Effect::NON;
}

ScoutDirectorController::Effect ScoutDirectorController::selectScoutEffect(
    std::vector<ScoutEffectDataSet>& candidates) {
  if (candidates.empty()) return Effect::NON;
  for (auto& candidate : candidates)
    candidate.effect = candidate.eff_data ? testScoutEffect(*candidate.eff_data) : Effect::NON;
  const auto priority = [](const ScoutEffectDataSet& candidate) {
    const auto specialty =
        candidate.eff_data ? PcFootballerSpecialtiesDataManager::Get(candidate.eff_data->pc_footballers_specialty_id)
                           : nullptr;
    return specialty ? specialty->priority : std::numeric_limits<int>::max();
  };
  const auto rarity = [](const ScoutEffectDataSet& candidate) {
    return candidate.eff_data ? candidate.eff_data->rarity_id : 0;
  };
  std::ranges::sort(candidates, [&](const ScoutEffectDataSet& a, const ScoutEffectDataSet& b) {
    return std::tuple(a.effect, rarity(a), priority(a), a.pc_footballer_id) >
           std::tuple(b.effect, rarity(b), priority(b), b.pc_footballer_id);
  });
  return candidates.front().effect;
}

ScoutDirectorController::PartB ScoutDirectorController::selectScoutEffectBgForPartB(
    const std::shared_ptr<OwnedFootballerData>& record) {
  const auto row = EffectRow(record);
  return row ? MapOr(sScoutEffectBgTypeToPartB, row->bg_type, PartB::NORMAL) : PartB::NORMAL;
}

ScoutDirectorController::PartC ScoutDirectorController::SelectScoutEffectBgForPartC(
    const std::shared_ptr<OwnedFootballerData>& record) {
  const auto row = EffectRow(record);
  return row ? MapOr(sScoutEffectBgTypeToPartC, row->bg_type, PartC::NORMAL) : PartC::NORMAL;
}

Scout::FigureBase::SHOES_TEX ScoutDirectorController::SelectScoutEffectShoesTex(Effect effect) {
  return MapOr(sPartAEffectToShoesTex, effect, Scout::FigureBase::SHOES_TEX::NORMAL);
}

// The footballers of the draw decide the build-up: each draws an effect by the weights of his rarity and speciality.
ScoutDirectorController::Effect ScoutDirectorController::ChooseEffect() const {
  if (m_isArenaPartA) return m_arenaPartAEffect;
  std::vector<ScoutEffectDataSet> candidates;
  if (m_results) {
    for (const auto& result : *m_results) {
      if (!result || !ScoutScene::IsCategoryFootballer(result->target_type)) continue;
      const auto record = MakeRecord(result->target_type, result->target_value);
      if (const auto row = EffectRow(record))
        candidates.push_back({.pc_footballer_id = record->footballer_id, .eff_data = row});
    }
  }
  return selectScoutEffect(candidates);
}

template <class T>
Ref<T> ScoutDirectorController::PartController(SceneName scene) const {
  if (!SceneChanger::IsInstance() || !SceneChanger::Instance()->IsLoaded(scene)) return nullptr;
  const Ref<Node> root = SceneChanger::Instance()->GetScene(scene);
  return root ? root->Get<T>() : nullptr;
}

// ---- The caller's side

void ScoutDirectorController::Init(int target_type, int target_value, Callback callback, Part part) {
  m_targetType = target_type;
  m_targetValue = target_value;
  m_callback = std::move(callback);
  m_part = part;
  const SceneChoice choice = ChooseScenes(target_type, target_value, m_target);
  m_target = choice.target;
  m_partAScene = choice.part_a;
  m_partBScene = choice.part_b;
  m_partCScene = choice.part_c;
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->SceneLoad(m_partBScene);
}

void ScoutDirectorController::Init(const std::vector<std::shared_ptr<GachaResult>>& results, Callback callback,
                                   Part part) {
  m_results = std::make_shared<std::vector<std::shared_ptr<GachaResult>>>(results);
  if (!results.empty() && results.front()) {
    Init(results.front()->target_type, results.front()->target_value, std::move(callback), part);
  } else {
    m_callback = std::move(callback);
    m_part = part;
  }
  if (isNeedCPart() && SceneChanger::IsInstance()) SceneChanger::Instance()->SceneLoad(m_partCScene);
}

bool ScoutDirectorController::IsInitEnd() const {
  if (!SceneChanger::IsInstance()) return false;
  const auto changer = SceneChanger::Instance();
  return changer->IsLoaded(SceneName::SCOUT_DIRECTOR_2D) && changer->IsLoaded(m_partBScene) &&
         (!isNeedAPart() || changer->IsLoaded(m_partAScene)) && (!isNeedCPart() || changer->IsLoaded(m_partCScene));
}

void ScoutDirectorController::End() {
  switch (m_state) {
    case State::IDLE:
    case State::INIT:
      endScene();
      m_state = State::IDLE;
      break;
    case State::IN:
    case State::A_PART:
    case State::B_PART:
    case State::C_PART:
      m_state = State::OUT;
      break;
    case State::OUT:
      m_state = State::TERM;
      break;
    default:
      break;
  }
  m_isArenaPartA = false;
  m_arenaPartAEffect = Effect::NON;
  m_skip = true;
}

void ScoutDirectorController::ClickSkipButton() {
  if (m_skip || m_time < SKIP_WAIT_TIME || mIsPause) return;
  End();
}

// ---- Life of the scene

void ScoutDirectorController::OnWake() {
  RegisterScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
  m_results = nullptr;
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_2D);
  if (eTestData) eTestData->SetActive(false);
  if (eSkip) eSkip->SetActive(false);
  if (eTextSkip) eTextSkip->SetText(TextDataManager::Change("MSG_GACHADETAIL_T_SKIP"));
  mPostTrigger = node()->GetInChildren<SNSPostTrigger>(platform::Include::Inactive);
  if (mPostTrigger) mPostTrigger->IsActive(false);
  // The scene choice and the effect choice read it; it comes with the game. The lottery scene does not download it
  // either, so it is set up there too.
  if (!ScoutEffectDataManager::IsSetup()) ScoutEffectDataManager::Instance()->LocalSetup();
}

void ScoutDirectorController::OnStart() { StartTask(enterSNSPostTrigger()); }

void ScoutDirectorController::OnEnable() {
  m_skip = false;
  m_staged = false;
  BackButtonManager::Instance()->AddList(node());
  m_term = false;
  m_time = 0;
  m_state = State::INIT;
}

// What the run changes that the player would see or hear goes behind the black: a caller may start the run as its
// screen begins to fade out, so that the parts are set up meanwhile.
void ScoutDirectorController::TakeTheStage() {
  Sound::StopBgm();
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  if (TeamManager::IsExistInstance() && !m_teamMove)
    if (const Ref<Team> team = TeamManager::FindPlayerTeam()) {
      m_teamMovePosion = team->node()->local_position();
      team->node()->SetLocalPosition(m_teamMovedPosion);
      m_teamMove = true;
    }
}

void ScoutDirectorController::SetActive(bool active) {
  node()->SetActive(active);
  if (active) return;
  if (eTextSkip) eTextSkip->SetText("");
  if (BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(node());
  if (std::exchange(m_teamMove, false) && TeamManager::IsExistInstance())
    if (const Ref<Team> team = TeamManager::FindPlayerTeam()) team->node()->SetLocalPosition(m_teamMovePosion);
  m_teamMovePosion = Vec3(0);
  if (!std::exchange(m_destroy, false)) return;
  // It has run: it goes, so that the next caller takes a director from a new scene. A run cut short by its caller
  // takes its part scenes with it, and calls nobody back.
  const auto keep_alive = shared_from_this();
  if (!m_term) {
    m_callback = nullptr;
    endScene();
  }
  StopAllTasks();
  Sound::StopJingle();
  Sound::Play(BGM_DEFAULT, true);
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->DeleteScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
}

void ScoutDirectorController::OnDestroy() {
  const bool in_scout = SceneChanger::IsInstance() && SceneChanger::Instance()->IsActive(SceneName::SCOUT);
  if (!in_scout && ScoutEffectDataManager::IsSetup()) ScoutEffectDataManager::Instance()->Reset();
}

// ---- The run

void ScoutDirectorController::OnStep() {
  m_deltaTime = mIsPause ? 0 : platform::Time::Delta();
  m_destroy = true;
  // The parts are set up while the caller's screen still fades out, and not in frames of black after it.
  if (m_state == State::INIT) procInit();
  const bool fading = Fader::IsInstance() && Fader::Instance()->IsFade();
  if (!fading && !std::exchange(m_staged, true)) TakeTheStage();
  if (m_staged) m_time += m_deltaTime;
  if (fading) return;
  if (m_jingleRequest) {
    m_soundDelayTime -= m_deltaTime;
    if (m_soundDelayTime <= 0) {
      Sound::Play(JINGLE_TBL[m_part == Part::A ? 0 : 1]);
      m_jingleRequest = false;
    }
  }
  switch (m_state) {
    case State::IN:
      procIn();
      break;
    case State::A_PART:
      procAPart();
      break;
    case State::B_PART:
      procBPart();
      break;
    case State::C_PART:
      procCPart();
      break;
    case State::OUT:
      procOut();
      break;
    case State::TERM:
      endScene();
      m_state = State::IDLE;
      break;
    default:
      break;
  }
  if (platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended)
    ClickSkipButton();
}

void ScoutDirectorController::procInit() {
  m_setupTasks.clear();
  if (isNeedAPart()) {
    m_setupTasks.push_back(StartTask(InitPartA()));
  } else {
    m_initEndPartA = true;
  }
  m_setupTasks.push_back(StartTask(InitPartB()));
  if (isNeedCPart()) {
    m_setupTasks.push_back(StartTask(InitPartC()));
  } else {
    m_initEndPartC = true;
  }
  m_state = State::IN;
}

void ScoutDirectorController::procIn() {
  if (!m_initEndPartA || !m_initEndPartB || !m_initEndPartC) return;
  // A run that opens on the reveal shows the overlay at once: its backdrop is made behind the black.
  if (!isNeedAPart()) ReadyTheOverlay();
  m_soundDelayTime = JINGLE_DELAY_TBL[m_part == Part::A ? 0 : 1][std::clamp(static_cast<int>(m_target), 0, 3)];
  m_jingleRequest = true;
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_IN, FADE_TIME, true);
  const auto changer = SceneChanger::Instance();
  if (isNeedAPart()) {
    changer->SceneSetActive(m_partAScene, true);
    m_state = State::A_PART;
  } else {
    changer->SceneSetActive(m_partBScene, true);
    m_state = State::B_PART;
  }
  if (eSkip) eSkip->SetActive(true);
}

void ScoutDirectorController::RegisterBackKey() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { ClickSkipButton(); });
}

void ScoutDirectorController::procAPart() {
  if (!SceneChanger::Instance()->IsLoaded(m_partBScene)) return;
  if (!m_scoutPartB) m_scoutPartB = PartController<ScoutDirectorPartBScene>(m_partBScene);
  // The build-up's seconds make the overlay's backdrops, once it shows: behind the black, the fade-in would wait for
  // them.
  if (Fader::IsInstance() && !Fader::Instance()->IsBlack()) ReadyTheOverlay();
  if (!m_scoutPartA || !m_scoutPartA->IsEnd()) {
    RegisterBackKey();
    return;
  }
  const auto changer = SceneChanger::Instance();
  if (!changer->IsActive(m_partBScene)) changer->SceneSetActive(m_partBScene, true);
  // The reveal opens on a white flash that hides the build-up whole: it goes in the same frame, with its view as large
  // as the window, rather than stand a frame under the flash beside the reveal's first pictures as they are made.
  changer->SceneSetActive(m_partAScene, false);
  m_scoutPartA = nullptr;
  m_state = State::B_PART;
}

void ScoutDirectorController::procBPart() {
  const auto changer = SceneChanger::Instance();
  if (changer->IsActive(m_partAScene) && isNeedAPart()) changer->SceneSetActive(m_partAScene, false);
  m_scoutPartA = nullptr;
  if (isNeedCPart() && m_scoutPartB && !m_scoutPartB->IsPause && m_scoutPartB->IsChangeTiming()) {
    if (!changer->IsActive(m_partCScene)) changer->SceneSetActive(m_partCScene, true);
    m_state = State::C_PART;
  } else if (m_scoutPartB && m_scoutPartB->IsEnd()) {
    m_state = State::OUT;
  } else {
    RegisterBackKey();
  }
}

void ScoutDirectorController::procCPart() {
  const auto changer = SceneChanger::Instance();
  if (changer->IsActive(m_partBScene)) changer->SceneSetActive(m_partBScene, false);
  m_scoutPartB = nullptr;
  if (m_scoutPartC && m_scoutPartC->IsEnd()) {
    m_state = State::OUT;
  } else {
    RegisterBackKey();
  }
}

void ScoutDirectorController::procOut() {
  if (mIsPause) return;
  if (mPostTrigger) mPostTrigger->IsActive(false);
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, FADE_TIME, true);
  m_state = State::TERM;
}

void ScoutDirectorController::ReadyTheOverlay() {
  if (m_overlayReadied) return;
  const auto overlay = PartController<ScoutDirector2DScene>(SceneName::SCOUT_DIRECTOR_2D);
  if (!overlay) return;
  m_overlayReadied = true;
  std::vector<int> rarities = {m_scoutPartB ? static_cast<int>(m_scoutPartB->ePartB) : 0};
  for (size_t i = 1; m_results && i < m_results->size(); ++i) {
    if (const auto& result = (*m_results)[i])
      rarities.push_back(ScoutDirectorPartCScene::OverlayRarity(result->target_type, result->target_value));
  }
  std::ranges::sort(rarities);
  const auto [from, to] = std::ranges::unique(rarities);
  rarities.erase(from, to);
  for (const int rarity : rarities) {
    if (auto backdrop = overlay->BackdropAhead(rarity)) m_overlayAhead.push_back(std::move(backdrop));
  }
}

// Every scene of the run goes (each one that has played unloads itself), then the caller hears of the end. Once a run.
void ScoutDirectorController::endScene() {
  if (m_term) return;
  m_term = true;
  m_overlayAhead.clear();
  m_overlayReadied = false;
  for (const auto& task : m_setupTasks) task.Stop();
  m_setupTasks.clear();
  if (SceneChanger::IsInstance()) {
    const auto changer = SceneChanger::Instance();
    const auto close = [&changer](SceneName scene, const auto& suicide) {
      if (changer->IsActive(scene)) {
        changer->SceneSetActive(scene, false);
      } else if (changer->GetScene(scene)) {
        suicide();
        changer->SceneSetActive(scene, false);
      }
    };
    close(m_partAScene, [this] {
      if (const auto part = PartController<ScoutDirectorPartAScene>(m_partAScene)) part->SuicidePermit();
    });
    close(m_partBScene, [this] {
      if (const auto part = PartController<ScoutDirectorPartBScene>(m_partBScene)) part->SuicidePermit();
    });
    close(m_partCScene, [this] {
      if (const auto part = PartController<ScoutDirectorPartCScene>(m_partCScene)) part->SuicidePermit();
    });
    close(SceneName::SCOUT_DIRECTOR_2D, [this] {
      if (const auto overlay = PartController<ScoutDirector2DScene>(SceneName::SCOUT_DIRECTOR_2D))
        overlay->SuicidePermit();
    });
  }
  m_scoutPartA = nullptr;
  m_scoutPartB = nullptr;
  m_scoutPartC = nullptr;
  if (const Callback callback = m_callback) callback();
}

// ---- Setting up the parts while their scenes are hidden

Task ScoutDirectorController::InitPartA() {
  m_initEndPartA = false;
  co_await platform::Until([this] { return SceneChanger::Instance()->IsLoaded(m_partAScene); });
  m_scoutPartA = PartController<ScoutDirectorPartAScene>(m_partAScene);
  if (m_scoutPartA) {
    const Effect effect = ChooseEffect();
    co_await m_scoutPartA->Init(m_targetType, m_targetValue, effect);
  }
  if (SceneChanger::Instance()->IsActive(m_partAScene)) SceneChanger::Instance()->SceneSetActive(m_partAScene, false);
  m_initEndPartA = true;
}

Task ScoutDirectorController::InitPartB() {
  m_initEndPartB = false;
  co_await platform::Until([this] { return SceneChanger::Instance()->IsLoaded(m_partBScene); });
  m_scoutPartB = PartController<ScoutDirectorPartBScene>(m_partBScene);
  if (m_scoutPartB) co_await m_scoutPartB->Init(m_targetType, m_targetValue);
  if (SceneChanger::Instance()->IsActive(m_partBScene)) SceneChanger::Instance()->SceneSetActive(m_partBScene, false);
  m_initEndPartB = true;
}

// The first prize belongs to part B; part C builds the others, one after another.
Task ScoutDirectorController::InitPartC() {
  m_initEndPartC = false;
  co_await platform::Until([this] { return SceneChanger::Instance()->IsLoaded(m_partCScene); });
  m_scoutPartC = PartController<ScoutDirectorPartCScene>(m_partCScene);
  if (m_scoutPartC) {
    m_scoutPartC->Init();
    co_await platform::NextFrame();
    const auto results = m_results;
    for (size_t i = 1; results && i < results->size(); ++i) {
      const auto& result = (*results)[i];
      if (result && m_scoutPartC) co_await m_scoutPartC->Init(result->target_type, result->target_value);
    }
  }
  if (SceneChanger::Instance()->IsActive(m_partCScene)) SceneChanger::Instance()->SceneSetActive(m_partCScene, false);
  m_initEndPartC = true;
}

// ---- Sharing the card

bool ScoutDirectorController::isSNSPostTriggerValid() const {
  if (!SceneChanger::IsInstance()) return false;
  const auto changer = SceneChanger::Instance();
  if (changer->IsActive(SceneName::MATCH) && GameStateManager::mGameMode == GameStateManager::GameMode::Career) {
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    return dialogs && dialogs->node()->GetInChildren<AwardDialog>() != nullptr;
  }
  return changer->IsActive(SceneName::SCOUT);
}

// Once the card of the first footballer is up, the share button follows every footballer's card of the run.
Task ScoutDirectorController::enterSNSPostTrigger() {
  if (!SceneChanger::IsInstance() || !isSNSPostTriggerValid()) co_return;
  co_await platform::Until([] { return SceneChanger::Instance()->IsActive(SceneName::SCOUT_DIRECTOR_2D); });
  co_await platform::NextFrame();
  const auto overlay = PartController<ScoutDirector2DScene>(SceneName::SCOUT_DIRECTOR_2D);
  if (!overlay || !overlay->ePlayer || !overlay->ePlayer->node()->active()) co_return;
  overlay->ePlayer->SetLayoutedCallback(Bind([this](bool is_layouted) { OnLayouted(is_layouted); }));
  if (mPostTrigger) mPostTrigger->SetPostCallback(Bind([this](bool is_start) { OnPost(is_start); }));
}

void ScoutDirectorController::OnLayouted(bool is_layouted) {
  if (m_skip) return;
  if (mPostTrigger) mPostTrigger->IsActive(is_layouted);
  const float extend = is_layouted ? EXTENDED_TIME_AT_POST_TRIGGER : 0;
  const auto changer = SceneChanger::Instance();
  if (changer->GetScene(m_partBScene) && m_scoutPartB) {
    m_scoutPartB->mLoopExtendedTime = extend;
    if (is_layouted && changer->IsActive(m_partBScene)) setFaceLookBPartPlayer(m_scoutPartB->eFootballer);
  }
  if (changer->GetScene(m_partCScene) && m_scoutPartC) {
    m_scoutPartC->mLoopExtendedTime = extend;
    if (is_layouted && changer->IsActive(m_partCScene)) setFaceLookCPartPlayer(m_scoutPartC->CurrFootballer());
  }
}

void ScoutDirectorController::OnPost(bool is_start) {
  if (is_start) {
    setPause(true, 0);
  } else {
    StartTask(releasePause());
  }
}

Task ScoutDirectorController::releasePause() {
  co_await platform::NextFrame();
  setPause(false, WAIT_TIME_AFTER_SNS_POST);
}

// A post stops the reveal where it is; afterwards the card stays a while longer.
void ScoutDirectorController::setPause(bool is_pause, float extend_time) {
  mIsPause = is_pause;
  if (eSkip) eSkip->SetActive(!is_pause);
  const auto changer = SceneChanger::Instance();
  if (changer->GetScene(m_partBScene) && m_scoutPartB) {
    m_scoutPartB->IsPause = is_pause;
    if (extend_time > 0) m_scoutPartB->SetLoopExtendedTime(extend_time, true);
  }
  if (changer->GetScene(m_partCScene) && m_scoutPartC) {
    m_scoutPartC->IsPause = is_pause;
    if (extend_time > 0) m_scoutPartC->SetLoopExtendedTime(extend_time, true);
  }
}

// He smiles for the picture; the last figure of the set wears the same face.
void ScoutDirectorController::setFaceLookBPartPlayer(const std::vector<Ref<Scout::Footballer>>& figures) {
  if (figures.empty() || !figures.front() || !figures.back()) return;
  const auto first_mesh = figures.front()->node()->GetInChildren<platform::SkinnedRenderer>();
  const auto last_mesh = figures.back()->node()->GetInChildren<platform::SkinnedRenderer>();
  if (!first_mesh || !last_mesh) return;
  const Ref<Player> player = figures.front()->GetPlayer();
  if (!player) return;
  player->MakeFaceLook(PlayerAvatar::AvatarDefine::FaceLookType::SMILE, 0,
                       PlayerAvatar::AvatarDefine::FACE_LOOK_ANIM_DURATION_SCOUT);
  if (last_mesh != first_mesh) last_mesh->materials = first_mesh->materials;
}

void ScoutDirectorController::setFaceLookCPartPlayer(const Ref<Scout::Footballer>& figure) {
  if (!figure) return;
  if (const Ref<Player> player = figure->GetPlayer())
    player->MakeFaceLook(PlayerAvatar::AvatarDefine::FaceLookType::SMILE, 0,
                         PlayerAvatar::AvatarDefine::FACE_LOOK_ANIM_DURATION_SCOUT);
}

REGISTER_COMPONENT(ScoutDirectorController);

ANSWER(FindFootballerReveal, Ref<platform::Component>, const Ref<Node>& root) {
  return root->Get<ScoutDirectorController>();
}

ANSWER(StartFootballerReveal, void, const Ref<platform::Component>& reveal, int footballer_id,
       std::function<void()> done) {
  if (const auto director = reveal.As<ScoutDirectorController>())
    director->Init(GameConstantDataManager::Get("TARGET_TYPE_PC_FOOTBALLER")->intValue, footballer_id, std::move(done),
                   ScoutDirectorController::Part::B);
}

ANSWER(IsFootballerRevealOver, bool, const Ref<platform::Component>& reveal) {
  const auto director = reveal.As<ScoutDirectorController>();
  return !director || director->IsEnd();
}
