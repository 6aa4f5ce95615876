/*
 * Plays the prizes of a draw one after another on a single stage: a build-up, a flash with the
 * figure, then stars and a card that waits for a tap. Init() stores the results and starts the
 * coroutine Run(), which turns each result into a Shown record, picks the backdrop and passes it
 * through Silhouette() or BuildUp() and on to Reveal(). The click handlers talk to these
 * coroutines through the flags m_tapped and m_skip, polled while the stages run. After the last
 * prize or a skip, Finish() calls the caller back; End() stops the run and drops the callback.
 */
#include "scout/scout_director_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "avatar/animation_id.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/utility.h"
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
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/reveal/scout_figures.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "services/sns_post_trigger.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_dialog.h"
#include "ui/fader.h"

namespace {

// 0 plain, 1 silver, 2 gold, 3 violet: how much the reveal makes of a prize.
int Tier(int rarity) { return rarity >= 7 ? 3 : rarity >= 5 ? 2 : rarity >= 3 ? 1 : 0; }

// The clamp keeps the index within the four names, so a tier out of range takes the nearest
// colour.
Color Tint(int tier) {
  static const char* const kNames[] = {"info", "silver", "gold", "violet"};
  return Color::Named(kNames[std::clamp(tier, 0, 3)]);
}

// The colour is taken by value, so the caller's own stays as it was.
Color Faded(Color colour, float alpha) {
  colour.a = alpha;
  return colour;
}

// Shoes by the prize's own tier, for prizes without the opening build-up. Tiers 0 and 1 share the
// normal pair, so a prize of rarity 4 still wears NORMAL and one of rarity 5 wears RARE.
Scout::FigureBase::SHOES_TEX Shoes(int tier) {
  return tier >= 3   ? Scout::FigureBase::SHOES_TEX::SPECIAL
         : tier >= 2 ? Scout::FigureBase::SHOES_TEX::RARE
                     : Scout::FigureBase::SHOES_TEX::NORMAL;
}

// The build-up's light: plain without an effect, silver for the normal one, gold for the special one, violet when
// the special one brings a prize of the top tier.
int EffectTier(ScoutDirectorController::Effect effect, int rarity) {
  using Effect = ScoutDirectorController::Effect;
  // With SPECIAL a rarity of 5 gives 2 and a rarity of 7 gives 3. The floor of 2 means that
  // SPECIAL shows gold even when the first prize itself is plain.
  if (effect == Effect::SPECIAL) return Tier(rarity) >= 3 ? 3 : 2;
  return effect == Effect::NORMAL ? 1 : 0;
}

// Where the team stands while the reveal runs, out of every camera's way.
constexpr Vec3 kTeamPark{10000, 10000, 10000};

}  // namespace

// ---- What stages the draw

std::shared_ptr<OwnedFootballerData> ScoutDirectorController::MakeRecord(int target_type, int target_value) {
  // For this type the target value is the footballer's id itself. For the max type below it is the
  // id of a row that names the footballer, so the two must not be mixed up.
  if (target_type == ScoutScene::TargetTypePcFootballer()) {
    const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, target_value);
    record->SetupMyTeam(OwnedFootballerData::LEVEL_1);
    // A record without commonData has no rarity or speciality to look up, so callers get null
    // instead of a half-filled record.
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

// The effect row is keyed by rarity and speciality together. Null stands for every failure, so
// callers need a single test.
std::shared_ptr<ScoutEffectData> EffectRow(const std::shared_ptr<OwnedFootballerData>& record) {
  if (!record || !record->commonData) return nullptr;
  return ScoutEffectDataManager::GetScoutEffectData(record->commonData->rarity_id,
                                                    record->commonData->other_pc_footballers_specialty_id);
}

}  // namespace

// The first index of kPartB is plain or rare, the second follows the order of Target: footballer,
// item, coach, trainer. Reordering that enum would pick wrong scenes. Only the footballer's column
// differs between the rows, so a rare coach gets SCOUT_DIRECTOR_B_01_03 like a plain one, but
// SCOUT_DIRECTOR_C_02_01 as part C.
ScoutDirectorController::SceneChoice ScoutDirectorController::ChooseScenes(int target_type, int target_value) {
  static constexpr SceneName kPartB[2][4] = {{SceneName::SCOUT_DIRECTOR_B_01_01, SceneName::SCOUT_DIRECTOR_B_01_02,
                                              SceneName::SCOUT_DIRECTOR_B_01_03, SceneName::SCOUT_DIRECTOR_B_01_04},
                                             {SceneName::SCOUT_DIRECTOR_B_02_01, SceneName::SCOUT_DIRECTOR_B_01_02,
                                              SceneName::SCOUT_DIRECTOR_B_01_03, SceneName::SCOUT_DIRECTOR_B_01_04}};
  static constexpr SceneName kPartC[2] = {SceneName::SCOUT_DIRECTOR_C_01_01, SceneName::SCOUT_DIRECTOR_C_02_01};
  SceneChoice choice;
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
      // Items have no effect row, so their rarity against the threshold decides. A target whose
      // item row is missing keeps Target::ITEM and counts as plain.
      rarity = item->rarity_id >= ScoutScene::DemoItemRarityThreshold() ? 1 : 0;
    }
  }
  choice.part_b = kPartB[rarity][static_cast<int>(choice.target)];
  choice.part_c = kPartC[rarity];
  return choice;
}

// Draws one effect by weight: a number below the sum is reduced by each weight in turn, and the
// entry that takes it under zero wins. With weights 70, 20 and 10, a draw of 75 becomes 5, then
// -15, so the second entry is chosen.
ScoutDirectorController::Effect ScoutDirectorController::testScoutEffect(const ScoutEffectData& row) {
  const auto weights = row.EffectWeights();
  int sum = 0;
  for (const auto& [type, weight] : weights) sum += weight;
  int draw = sum > 0 ? platform::Random::Range(0, sum) : 0;
  for (const auto& [type, weight] : weights) {
    draw -= weight;
    // Zero does not count as a hit. An entry of weight 0 leaves the draw where it was and so can't
    // be picked, and when all weights are 0 the loop runs out and NON is returned.
    if (draw >= 0) continue;
    switch (type) {
      case ScoutEffectData::EffectType::SILVER:
        return Effect::NORMAL;
      case ScoutEffectData::EffectType::GOLD:
        return Effect::SPECIAL;
      default:
        return Effect::NON;
    }
  }
  return Effect::NON;
}

// Writes the drawn effects into the caller's vector and reorders it, so that the deciding
// footballer ends up in front.
ScoutDirectorController::Effect ScoutDirectorController::selectScoutEffect(
    std::vector<ScoutEffectDataSet>& candidates) {
  if (candidates.empty()) return Effect::NON;
  // The draws are finished before the sort starts. Drawing inside the comparison would give a
  // different answer at each call and break the ordering that the sort relies on.
  for (auto& candidate : candidates)
    candidate.effect = candidate.eff_data ? testScoutEffect(*candidate.eff_data) : Effect::NON;
  // A missing speciality counts as the largest number and therefore comes first among equals,
  // since the sort below runs from high to low.
  const auto priority = [](const ScoutEffectDataSet& candidate) {
    const auto specialty =
        candidate.eff_data ? PcFootballerSpecialtiesDataManager::Get(candidate.eff_data->pc_footballers_specialty_id)
                           : nullptr;
    return specialty ? specialty->priority : std::numeric_limits<int>::max();
  };
  const auto rarity = [](const ScoutEffectDataSet& candidate) {
    return candidate.eff_data ? candidate.eff_data->rarity_id : 0;
  };
  // The effect is compared first, and its values rise from NON (-1) through NORMAL (0) to SPECIAL
  // (1), so one SPECIAL among ten candidates wins. Rarity, priority and id only settle the order
  // among equal effects and can't change the returned value.
  std::ranges::sort(candidates, [&](const ScoutEffectDataSet& a, const ScoutEffectDataSet& b) {
    return std::tuple(a.effect, rarity(a), priority(a), a.pc_footballer_id) >
           std::tuple(b.effect, rarity(b), priority(b), b.pc_footballer_id);
  });
  return candidates.front().effect;
}

ScoutDirectorController::PartB ScoutDirectorController::selectScoutEffectBgForPartB(
    const std::shared_ptr<OwnedFootballerData>& record) {
  // Without an effect row the backdrop is the plain one. ChooseScenes() uses this for the first
  // prize.
  const auto row = EffectRow(record);
  return row && row->bg_type == ScoutEffectData::BgType::RARE ? PartB::RARE : PartB::NORMAL;
}

// The same test for the prizes after the first, which Run() makes for each of them separately.
ScoutDirectorController::PartC ScoutDirectorController::SelectScoutEffectBgForPartC(
    const std::shared_ptr<OwnedFootballerData>& record) {
  const auto row = EffectRow(record);
  return row && row->bg_type == ScoutEffectData::BgType::RARE ? PartC::RARE : PartC::NORMAL;
}

// The shoes follow the drawn effect here and not the prize's tier: the NORMAL effect already gives
// the RARE pair, and only NON leaves the plain ones.
Scout::FigureBase::SHOES_TEX ScoutDirectorController::SelectScoutEffectShoesTex(Effect effect) {
  switch (effect) {
    case Effect::NORMAL:
      return Scout::FigureBase::SHOES_TEX::RARE;
    case Effect::SPECIAL:
      return Scout::FigureBase::SHOES_TEX::SPECIAL;
    default:
      return Scout::FigureBase::SHOES_TEX::NORMAL;
  }
}

// The given effect replaces the random one in ChooseEffect(). Init() leaves it alone, so it can be
// set beforehand, and it stays in force until End() clears it.
void ScoutDirectorController::setArenaPartAEffect(Effect effect) {
  m_isArenaPartA = true;
  m_arenaPartAEffect = effect;
}

// The footballers of the draw decide the build-up: each draws an effect by the weights of his rarity and speciality.
ScoutDirectorController::Effect ScoutDirectorController::ChooseEffect() const {
  if (m_isArenaPartA) return m_arenaPartAEffect;
  std::vector<ScoutEffectDataSet> candidates;
  // Outside part A a single prize offers no candidates, which makes selectScoutEffect() answer
  // NON.
  if (m_results.size() > 1 || m_part == Part::A) {
    for (const auto& result : m_results) {
      const auto record = MakeRecord(result->target_type, result->target_value);
      // Items yield no record and therefore no row, so only footballers with an effect row take
      // part in the draw.
      if (const auto row = EffectRow(record))
        candidates.push_back({.pc_footballer_id = record->footballer_id, .eff_data = row});
    }
  }
  return selectScoutEffect(candidates);
}

// The rare image is optional. Where it isn't set, the plain one stays on for rare prizes too, so
// the stage always has a backdrop if eBackdrop is there.
void ScoutDirectorController::ShowBackdrop(bool rare) {
  if (eBackdropRare) eBackdropRare->node()->SetActive(rare);
  if (eBackdrop) eBackdrop->node()->SetActive(!rare || !eBackdropRare);
}

void ScoutDirectorController::OnWake() {
  RegisterScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
  // The effect choice reads it; it comes with the game.
  if (!ScoutEffectDataManager::IsSetup()) ScoutEffectDataManager::Instance()->LocalSetup();
  // Fetched before HideAll(), which switches it off. Inactive children are searched as well,
  // because the trigger may be hidden at this point.
  mPostTrigger = node()->GetInChildren<SNSPostTrigger>(platform::Include::Inactive);
  HideAll();
}

bool ScoutDirectorController::isSNSPostTriggerValid() const {
  if (!mPostTrigger) return false;
  const SceneName scene = SceneChanger::Instance()->GetNowScene();
  if (scene == SceneName::SCOUT) return true;
  // Apart from the SCOUT scene, only a match in career mode qualifies, and then only with an
  // AwardDialog among the dialog manager's children.
  if (scene != SceneName::MATCH || GameStateManager::mGameMode != GameStateManager::GameMode::Career) return false;
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  return dialogs && dialogs->node()->GetInChildren<AwardDialog>() != nullptr;
}

// A post stops the reveal. The card waits for a tap in any case, so no extra time is needed after it.
void ScoutDirectorController::setPause(bool is_pause, float /*extend_time*/) { mIsPause = is_pause; }

void ScoutDirectorController::OfferShare(const Shown& shown) {
  // Once the rest is being skipped no offer is made, as Reveal() is about to leave the card.
  if (m_skip || shown.target != Target::FOOTBALLER || !isSNSPostTriggerValid()) return;
  // The callback gets true when a post begins and false when it is over. In between, the card's
  // wait, the skip button's clock and the skip click are all held.
  mPostTrigger->SetPostCallback(
      Bind([this](bool is_start) { setPause(is_start, is_start ? 0 : WAIT_TIME_AFTER_SNS_POST); }));
  mPostTrigger->IsActive(true);
  // He smiles for the picture.
  if (eFootballer)
    if (const auto avatar = eFootballer->GetAvatar())
      avatar->SetFaceLook(PlayerAvatar::AvatarDefine::FaceLookType::SMILE,
                          PcFootballerDataManager::Get(shown.footballer_id), 0,
                          PlayerAvatar::AvatarDefine::FACE_LOOK_ANIM_DURATION_SCOUT);
}

// Hidden, it is done with: the scene unloads itself, so that each reveal starts afresh.
void ScoutDirectorController::SetActive(bool active) {
  SceneBaseInMenuCommon::SetActive(active);
  if (active) {
    m_wasActive = true;
    return;
  }
  // Only the change from shown to hidden unloads the scene. Hiding it before it was ever shown, or
  // hiding it twice, ends here and doesn't delete anything.
  if (!std::exchange(m_wasActive, false)) return;
  if (m_run) m_run.Stop();
  HideAll();
  // Deleting the scene may release the last other reference to this component. The local one keeps
  // it alive until the function has returned.
  const auto keep_alive = shared_from_this();
  SceneChanger::Instance()->DeleteScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
}

// Returns the stage to empty: before each prize, on waking, and at every way out. The backdrops,
// the key light and the camera are left as they are. The skip button comes back at the next
// OnStep() if its time has come.
void ScoutDirectorController::HideAll() {
  for (const auto& figure : std::initializer_list<Ref<Scout::FigureBase>>{eFootballer, eMobPlayer, eCoach, eTrainer})
    if (figure) figure->SetActive(false);
  for (const Ref<Node>& node : {eCard, eTapHint, eSkip})
    if (node) node->SetActive(false);
  if (eItemIcon) eItemIcon->node()->SetActive(false);
  if (eFlash) eFlash->color = Faded(Color::White(), 0);
  SetHalo(Color::White(), 0);
  if (mPostTrigger) mPostTrigger->IsActive(false);
}

// The light behind the figure: a soft glow of the prize's colour, with no edge of its own.
void ScoutDirectorController::SetHalo(Color colour, float alpha) {
  if (!eHalo) return;
  eHalo->color = Faded(colour, alpha);
  // Only the image's own colour carries the given alpha; the shadow colour stays opaque in the
  // same hue.
  eHalo->shadow_color = Faded(colour, 1);
}

void ScoutDirectorController::Init(const std::vector<std::shared_ptr<GachaResult>>& results, Callback callback,
                                   Part part) {
  // Null results are dropped here, so Run() can dereference each entry without a test, and the
  // counter shows the number of prizes that really appear.
  m_results.clear();
  for (const auto& result : results)
    if (result) m_results.push_back(result);
  m_callback = std::move(callback);
  m_part = part;
  m_state = State::INIT;
  m_tapped = m_skip = m_dark = false;
  m_elapsed = 0;
  // The scene changer is asked first. If the node is still inactive afterwards it is switched on
  // directly, before the task is started on it.
  if (!node()->active()) SceneChanger::Instance()->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
  if (!node()->active()) node()->SetActive(true);
  // An earlier run is stopped first, or two coroutines would move the same figures, camera and
  // light at once.
  if (m_run) m_run.Stop();
  m_run = StartTask(Run());
}

void ScoutDirectorController::Init(int target_type, int target_value, Callback callback, Part part) {
  Init({std::make_shared<GachaResult>(GachaResult{.target_type = target_type, .target_value = target_value, .cnt = 1})},
       std::move(callback), part);
}

void ScoutDirectorController::End() {
  if (m_run) m_run.Stop();
  m_isArenaPartA = false;
  m_arenaPartAEffect = Effect::NON;
  // The callback is dropped unheard. With the state at TERM, IsEnd() is true from here on.
  m_callback = nullptr;
  m_state = State::TERM;
  HideAll();
}

void ScoutDirectorController::OnClickSkip() {
  // The same threshold that makes OnStep() show the button, so a click that arrives earlier has no
  // effect.
  if (m_elapsed < SKIP_WAIT_TIME || mIsPause) return;
  Sound::PlayDecideSE();
  m_skip = true;
}

// The tap is only noted. Each stage clears the flag when it ends, so a tap made during the flash
// or the stars doesn't dismiss the card that follows.
void ScoutDirectorController::OnClickTap() { m_tapped = true; }

void ScoutDirectorController::OnStep() {
  const bool running = m_state == State::A_PART || m_state == State::B_PART || m_state == State::C_PART;
  // The clock runs over the whole draw, not per prize, because only Init() resets it. After the
  // first second the button stays available for each later prize.
  if (running && !mIsPause) m_elapsed += platform::Time::Delta();
  if (eSkip) eSkip->SetActive(running && m_elapsed >= SKIP_WAIT_TIME);
}

ScoutDirectorController::Shown ScoutDirectorController::Describe(const GachaResult& result) const {
  Shown shown;
  if (ScoutScene::IsCategoryFootballer(result.target_type)) {
    int id = result.target_value;
    // A max prize carries the id of its own row, which is translated into the footballer's id
    // before his data is looked up.
    if (result.target_type == ScoutScene::TargetTypeMaxFootballer())
      if (const auto max = MaxFootballerDataManager::Get(result.target_value)) id = max->pc_footballer_id;
    shown.footballer_id = id;
    if (const auto row = PcFootballerDataManager::Get(id)) {
      shown.rarity = row->rarity_id;
      shown.name = row->name;
      shown.info =
          Utility::StringFormat(TextDataManager::Change("MSG_GACHARESULT_T_POSITION_BORN"),
                                Player::GetPositionName(static_cast<int>(row->position_id)), row->playing_year);
    }
  } else if (const auto item = ItemDataManager::Get(result.target_value)) {
    shown.item_id = item->id;
    shown.rarity = item->rarity_id;
    shown.name = item->name;
    shown.info = Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_ITEMNAME_NUM"), item->name, result.cnt);
    shown.target = ScoutScene::IsCategoryCoach(item)     ? Target::COACH
                   : ScoutScene::IsCategoryTrainer(item) ? Target::TRAINER
                                                         : Target::ITEM;
  }
  return shown;
}

// Activates the one figure that fits the prize and doesn't hide the others. Callers must have
// cleared the stage with HideAll() or hidden the old figure themselves.
void ScoutDirectorController::ShowFigure(const Shown& shown, Scout::FigureBase::SHOES_TEX shoes) {
  const int tier = Tier(shown.rarity);
  switch (shown.target) {
    case Target::FOOTBALLER:
      if (!eFootballer) break;
      eFootballer->SetActive(true);
      eFootballer->Init(shown.footballer_id, tier >= 1, 0, nullptr, shoes);
      eFootballer->ChangeScale(1);
      // He celebrates, then stands proud.
      if (const auto avatar = eFootballer->GetAvatar()) avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Joy);
      break;
    case Target::COACH:
      if (eCoach) {
        eCoach->SetActive(true);
        eCoach->Init(shown.item_id);
      }
      break;
    case Target::TRAINER:
      if (eTrainer) {
        eTrainer->SetActive(true);
        eTrainer->Init(shown.item_id);
      }
      break;
    // A plain item has no figure of its own, so the anonymous player stands there with the item's
    // icon.
    default:
      if (eMobPlayer) {
        eMobPlayer->SetActive(true);
        eMobPlayer->Init(tier >= 1, shoes, true);
      }
      if (eItemIcon) {
        if (const auto item = ItemDataManager::Get(shown.item_id)) eItemIcon->texture = item->LoadIcon();
        eItemIcon->node()->SetActive(eItemIcon->texture != nullptr);
      }
  }
}

// The light gathers, its colour rising through the tiers up to the prize's: a violet prize passes silver and gold
// first. The first prize of a draw takes longer than the ones after it.
Task ScoutDirectorController::BuildUp(bool first, int tier) {
  // Each tier adds 0.45 seconds: a later prize of tier 0 takes 0.5 seconds, one of tier 3 takes
  // 0.5 + 1.35 = 1.85.
  const float seconds = (first ? 1.2f : 0.5f) + 0.45f * tier;
  if (eGlow) {
    eGlow->colors = {Tint(0)};
    eGlow->rate = 20;
    eGlow->Play();
  }
  Sound::Play(Sound::SE::ID_004);
  for (float t = 0; t < seconds && !m_skip; t += platform::Time::Delta()) {
    const float share = t / seconds;
    // Splits the time into tier + 1 equal steps. For tier 3 a share of 0.6 gives 2.4, cut to 2, so
    // gold is showing; the min keeps rounding near the end from passing the prize's own tier.
    const int reached = std::min(tier, static_cast<int>(share * (tier + 1)));
    if (eGlow) {
      eGlow->colors = {Tint(reached), Color::White()};
      eGlow->rate = 20 + 120 * share * (1 + tier);
    }
    if (eKeyLight) {
      eKeyLight->color = Tint(reached);
      eKeyLight->intensity = 0.4f + share * (0.8f + 0.3f * tier);
    }
    SetHalo(Tint(reached), 0.25f + 0.6f * share);
    if (eCamera) eCamera->SetLocalPosition(Vec3(0, 1.2f, -9.0f + 2.0f * share));
    // A tap cuts the build-up of a later prize short, and its card still follows. The first
    // prize's can only be skipped.
    if (m_tapped && !first) break;
    co_await platform::NextFrame();
  }
  // The tap is used up here, so that it doesn't count again for the next stage.
  m_tapped = false;
  if (eGlow) eGlow->Stop();
}

// Every skinned part of the shown figure, with its emission for the hair's shader; the factors add up on the materials.
void ScoutDirectorController::SetFigureColour(float ratio) {
  // Multiplies the current colours instead of setting them, so each darkening must be undone by
  // exactly one brightening: 0.6 becomes 0.04 at 1/15 and 0.6 again at 15. Inactive figures are
  // passed over, so the figure has to stay active between the two calls.
  for (const auto& figure : std::initializer_list<Ref<Scout::FigureBase>>{eFootballer, eMobPlayer}) {
    if (!figure || !figure->node()->active()) continue;
    for (const auto& renderer : figure->node()->GetAllInChildren<platform::Renderer>(platform::Include::Inactive)) {
      for (const auto& material : renderer->OwnMaterials()) {
        if (!material) continue;
        const Color colour = material->color();
        material->SetColor({colour.r * ratio, colour.g * ratio, colour.b * ratio, colour.a});
        if (material->shader().name == "Standard") {
          const Color glow = material->GetColor("_EmissionColor");
          material->SetColor("_EmissionColor", {glow.r * ratio, glow.g * ratio, glow.b * ratio, glow.a});
        }
      }
    }
  }
}

Task ScoutDirectorController::Silhouette(Shown shown, Effect effect, int tier) {
  // A footballer shows himself; any item is announced by an anonymous player.
  Shown figure = shown;
  if (figure.target != Target::FOOTBALLER) figure.target = Target::ITEM;
  // Shoes by the effect, a first hint at the outcome while the figure is still dark. ShowFigure()
  // also starts the joy animation and the item's icon, which the next lines take back.
  ShowFigure(figure, SelectScoutEffectShoesTex(effect));
  if (eItemIcon) eItemIcon->node()->SetActive(false);
  if (shown.target == Target::FOOTBALLER && eFootballer)
    if (const auto avatar = eFootballer->GetAvatar()) avatar->PlayAnimation(PlayerAvatar::AnimationId::F_StandB);
  SetFigureColour(1 / AVATAR_FALL_COLOR_RATIO);
  m_dark = true;
  bool lit = false, darkened = false;
  if (eGlow) {
    eGlow->colors = {Tint(0)};
    eGlow->rate = 20;
    eGlow->Play();
  }
  // Taps don't shorten this stage. The figure is dark until 2.08 seconds, fully lit until 3.32 and
  // dark again up to 5.5.
  for (float t = 0; t < PART_A_TOTAL_TIME && !m_skip; t += platform::Time::Delta()) {
    const float share = t / PART_A_TOTAL_TIME;
    // The tier comes from EffectTier(). For tier 3 the colour steps up every 5.5 / 4 = 1.375
    // seconds.
    const int reached = std::min(tier, static_cast<int>(share * (tier + 1)));
    if (!lit && t >= PART_A_COLOR_FULL_TIMING) {
      lit = true;
      SetFigureColour(AVATAR_FALL_COLOR_RATIO);
      m_dark = false;
      if (effect != Effect::NON) Sound::Play(Sound::SE::ID_004);
    }
    // Waits for lit, so that darkening never comes without the brightening before it. If one long
    // frame jumps past both times, both blocks run in that frame and the factors still cancel out.
    if (lit && !darkened && t >= PART_A_COLOR_HALF_TIMING) {
      darkened = true;
      SetFigureColour(1 / AVATAR_FALL_COLOR_RATIO);
      m_dark = true;
    }
    if (eGlow) {
      eGlow->colors = {Tint(reached), Color::White()};
      eGlow->rate = 20 + 120 * share * (1 + tier);
    }
    if (eKeyLight) {
      eKeyLight->color = Tint(reached);
      eKeyLight->intensity = 0.4f + share * (0.8f + 0.3f * tier);
    }
    SetHalo(Tint(reached), 0.25f + 0.6f * share);
    if (eCamera) eCamera->SetLocalPosition(Vec3(0, 1.2f, -9.0f + 2.0f * share));
    co_await platform::NextFrame();
  }
  m_tapped = false;
  if (eGlow) eGlow->Stop();
}

// The flash, the burst, the figure, then the stars one by one and the card.
Task ScoutDirectorController::Reveal(Shown shown, bool first, Scout::FigureBase::SHOES_TEX shoes) {
  const int tier = Tier(shown.rarity);
  // After Silhouette() the footballer is already on stage, so he only gets his colour and his
  // animation. Any other prize replaces the anonymous player, whom ShowFigure() brings back for a
  // plain item.
  if (m_dark && shown.target == Target::FOOTBALLER) {
    // He steps out of the dark into full colour.
    SetFigureColour(AVATAR_FALL_COLOR_RATIO);
    if (const auto avatar = eFootballer ? eFootballer->GetAvatar() : nullptr)
      avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Joy);
  } else {
    if (eMobPlayer) eMobPlayer->SetActive(false);
    ShowFigure(shown, shoes);
  }
  m_dark = false;
  // The first prize has the reveal's jingle, each further one its own.
  Sound::Play(first ? Sound::JINGLE::ID_001 : Sound::JINGLE::ID_005);
  if (eBurst) {
    eBurst->colors = {Tint(tier), Color::White()};
    // From 40 particles for a plain prize up to 40 + 150 = 190 for tier 3.
    eBurst->burst = 40 + 50 * tier;
    eBurst->time = 0;
    eBurst->Play();
  }
  if (eSparks) {
    eSparks->colors = {Tint(tier)};
    if (tier >= 2) eSparks->Play();
  }
  if (eKeyLight) {
    eKeyLight->color = Color::White();
    eKeyLight->intensity = 1.1f;
  }
  if (eCard) eCard->SetActive(false);
  // This half second plays to its end even when a skip has been clicked. Halfway, the flash is at
  // alpha 0.5 and the camera at z -7.2.
  for (float t = 0; t < 0.5f; t += platform::Time::Delta()) {
    if (eFlash) eFlash->color = Faded(Color::White(), 1 - t / 0.5f);
    if (eCamera) eCamera->SetLocalPosition(Vec3(0, 1.2f, -7.4f + 0.4f * (t / 0.5f)));
    co_await platform::NextFrame();
  }
  // The last frame of the loop lies before 0.5 seconds, which leaves a trace of white that has to
  // be cleared here.
  if (eFlash) eFlash->color = Faded(Color::White(), 0);
  SetHalo(Tint(tier), 0.45f + 0.15f * tier);
  if (eTextName) eTextName->SetText(shown.name);
  if (eTextInfo) eTextInfo->SetText(shown.info);
  if (eCard) eCard->SetActive(true);
  Scout::ShowStars(eStars, 0);
  if (eStars) eStars->SetActive(shown.rarity > 0);
  // One star at a time: rarity 7 takes 7 x 0.16 = 1.12 seconds. A skip leaves the rest out, and
  // the wait below then ends at once unless a post has paused it.
  for (int star = 1; star <= shown.rarity && !m_skip; ++star) {
    Scout::ShowStars(eStars, star);
    Sound::Play(Sound::SE::ID_033);
    co_await platform::Seconds(tier >= 2 ? 0.16f : 0.1f);
  }
  m_tapped = false;
  if (shown.target == Target::FOOTBALLER && eFootballer)
    if (const auto avatar = eFootballer->GetAvatar())
      avatar->CrossFadeAnimation(PlayerAvatar::AnimationId::F_StandB, false, 0.4f);
  if (eTapHint) eTapHint->SetActive(true);
  OfferShare(shown);
  // A tap or skip noted during a pause isn't lost: it takes effect as soon as the pause is over.
  co_await platform::Until([this] { return (m_tapped || m_skip) && !mIsPause; });
  m_tapped = false;
  if (mPostTrigger) mPostTrigger->IsActive(false);
  if (eTapHint) eTapHint->SetActive(false);
}

Task ScoutDirectorController::Run() {
  // Init() returns before anything is shown. IsInitEnd() stays false until this frame has passed.
  co_await platform::NextFrame();
  // The caller faded out behind its draw; the reveal opens out of the dark.
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, true);
  // The calling screen's team steps out of every camera's way.
  Ref<Team> team = TeamManager::IsExistInstance() ? TeamManager::FindPlayerTeam() : nullptr;
  // The team's place is remembered here, because the same run puts it back before it calls the
  // caller.
  const Vec3 team_place = team ? team->node()->local_position() : Vec3(0);
  if (team) team->node()->SetLocalPosition(kTeamPark);
  m_state = m_part == Part::A ? State::A_PART : State::B_PART;
  if (m_part == Part::A) Sound::Play(Sound::JINGLE::ID_000);
  // The build-up lights up with the effect that the draw's footballers drew; the first prize sets the stage.
  const Effect effect = m_part == Part::A ? ChooseEffect() : Effect::NON;
  // Without any prize the loop below doesn't run, and the caller is still called back.
  if (!m_results.empty()) m_scenes = ChooseScenes(m_results.front()->target_type, m_results.front()->target_value);
  for (size_t i = 0; i < m_results.size() && !m_skip; ++i) {
    m_state = i == 0 ? (m_part == Part::A ? State::A_PART : State::B_PART) : State::C_PART;
    HideAll();
    if (eTextCounter) {
      eTextCounter->node()->SetActive(m_results.size() > 1);
      eTextCounter->SetText(
          Utility::StringFormat(TextDataManager::Change("MSG_GACHARESULT_T_COUNTER"), i + 1, m_results.size()));
    }
    Shown shown = Describe(*m_results[i]);
    // The first prize takes its backdrop from the chosen scenes, which can be the rare one only
    // for a footballer. Each later prize is judged by its own effect row.
    shown.rare_background = i == 0 ? m_scenes.part_b == SceneName::SCOUT_DIRECTOR_B_02_01
                                   : SelectScoutEffectBgForPartC(MakeRecord(m_results[i]->target_type,
                                                                            m_results[i]->target_value)) == PartC::RARE;
    ShowBackdrop(shown.rare_background);
    // Only part A has the dark opening. Started from another part, the first prize goes straight
    // to Reveal().
    const bool opening = i == 0 && m_part == Part::A;
    if (opening) {
      co_await Silhouette(shown, effect, EffectTier(effect, shown.rarity));
    } else if (i > 0) {
      co_await BuildUp(false, Tier(shown.rarity));
    }
    // A skip during the build-up means that this prize's card isn't shown either.
    if (m_skip) break;
    co_await Reveal(shown, i == 0, opening ? SelectScoutEffectShoesTex(effect) : Shoes(Tier(shown.rarity)));
  }
  // Reached by the last card and by a skip alike. Figures, team and music are all back in order
  // before the caller hears of the end.
  m_state = State::OUT;
  HideAll();
  if (team) team->node()->SetLocalPosition(team_place);
  Sound::StopJingle();
  Sound::Play(Sound::BGM::ID_000, true);
  Finish();
}

void ScoutDirectorController::Finish() {
  m_state = State::TERM;
  // The state is already TERM and the member already empty when the callback runs, so the caller
  // may start a new reveal from inside it and its new callback won't be overwritten.
  if (const Callback callback = std::exchange(m_callback, nullptr)) callback();
}

REGISTER_COMPONENT(ScoutDirectorController);
