/*
 * Runs both halves of a victory ceremony from values set in the components' own fields instead of
 * a live club or match. Enabling a part loads the data tables, dresses the footballers, lets the
 * part add its own pieces through initPart and hangs the medals. Only then does the shared state
 * number leave rest, so OnStep finds a finished stage. OnStep moves through at most one state a
 * step, comparing m_time with the time limits, and its last state sets m_term. OnDisable tears the
 * stage down only once that flag is set.
 */
#include "modes/career/edit_championship.h"

#include "api/network_define.h"
#include "avatar/ambient_light_manager.h"
#include "avatar/club_info_client.h"
#include "avatar/fog_manager.h"
#include "avatar/stadium_manager.h"
#include "avatar/uniform_item_set.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "platform/scene/animator.h"
#include "platform/ui/text.h"
#include "ui/fader.h"

REGISTER_COMPONENT(EditChampionshipBase);
REGISTER_COMPONENT(EditChampionship_00_Scene);
REGISTER_COMPONENT(EditChampionship_01_Scene);

namespace {

constexpr const char* kHand = "PlayerAvatar/root/Upperbody/chest/R_shoulder/R_uparm/R_forearm/R_hand";
constexpr const char* kChest = "PlayerAvatar/root/Upperbody/chest";
// The reference models, one for each stand: the captain, then ten others.
constexpr const char* kModels[] = {"Main",  "Sub00", "Sub01", "Sub02", "Sub03", "Sub04",
                                   "Sub05", "Sub06", "Sub07", "Sub08", "Sub09"};

// The item ids come from the five integers, the colour ids and number_id from `colours`. All five
// share one type, so callers must keep the order shirt, pants, socks, shoes, gloves; a swap would
// still compile.
UniformAvatarInfomation Kit(PlayerAvatarType type, const EditChampionshipDefine::UniformInfo& colours, int shirt,
                            int pants, int socks, int shoes, int gloves) {
  UniformAvatarInfomation kit(type);
  kit.shirt_id = shirt;
  kit.pants_id = pants;
  kit.socks_id = socks;
  kit.shoes_id = shoes;
  kit.gloves_id = gloves;
  kit.shirt_color_id = colours.shirt_color_id;
  kit.pants_color_id = colours.pants_color_id;
  kit.socks_color_id = colours.socks_color_id;
  kit.shoes_color_id = colours.shoes_color_id;
  kit.gloves_color_id = colours.gloves_color_id;
  kit.number_id = colours.number_id;
  return kit;
}

// Does nothing for a null node or one without a label. Inactive children are searched too, so a
// hidden label still gets its text.
void SetText(const Ref<Node>& node, const std::string& text) {
  if (const auto label = node ? node->GetInChildren<platform::Text>(platform::Include::Inactive) : nullptr)
    label->SetText(text);
}

}  // namespace

void EditChampionshipBase::OnEnable() {
  SaveDataManager::Load();
  Network::NetworkDefine::Setup();
  GameStateManager::GetInstance();
  // What the stands, the kits and the emblem are read from, from the device's copies.
  AssetBundleDataManager::LoadIfEmpty();
  GameConstantDataManager::LoadIfEmpty();
  GuildItemsDataManager::LoadIfEmpty();
  ItemDataManager::LoadIfEmpty();
  LanguageDataManager::LoadIfEmpty();
  PcFootballerDataManager::LoadIfEmpty();
  FootballerLevelDataManager::LoadIfEmpty();
  RarityDataManager::LoadIfEmpty();
  SkillDataManager::LoadIfEmpty();
  // Set before InitEdit, which fills the guild footballers and asks standNode for their stands.
  m_isGuild = true;
  InitEdit();
  initialize();
  // The base keeps a plain int because the parts' enums differ further on: 3 is FADE in part A but
  // TERM in part B.
  m_state = 1;  // INIT in both parts.
}

// A stage disabled before its end keeps its node and stadium, and enabling it again sets it up
// from the start.
void EditChampionshipBase::OnDisable() {
  if (!m_term) return;
  StadiumManager::DestroyStadium();
  node()->Destroy();
}

// A missing reference model gives a zero position and rotation rather than an error.
ChampPosRotData EditChampionshipBase::referencePose(const std::string& path) const {
  const Ref<Node> reference = node()->Find("Debug Players/" + path);
  if (!reference) return {};
  return {reference->local_position(), reference->LocalEuler()};
}

void EditChampionshipBase::InitEdit() {
  const UniformAvatarInfomation field =
      Kit(PlayerAvatarType::FieldPlayer, eFieldUniform, eFieldUniformShirtItemId, eFieldUniformPantsItemId,
          eFieldUniformSocksItemId, eFieldUniformShoesItemId, eFieldUniformGlovesItemId);
  const UniformAvatarInfomation keeper =
      Kit(PlayerAvatarType::GoalKeeper, eKeeperUniform, eKeeperUniformShirtItemId, eKeeperUniformPantsItemId,
          eKeeperUniformSocksItemId, eKeeperUniformShoesItemId, eKeeperUniformGlovesItemId);
  // Stops at the shorter list. An empty stand or a footballer id absent from the table is passed
  // over, without shifting the others.
  for (size_t i = 0; i < eFootballer.size() && i < eGuildPlayers.size(); ++i) {
    const auto& info = eFootballer[i];
    if (!eGuildPlayers[i] || !PcFootballerDataManager::Get(info.footballer_id)) continue;
    eGuildPlayers[i]->node()->SetActive(true);
    eGuildPlayers[i]->Init(field, keeper, info.footballer_id, info.number, info.is_field_player, nullptr, nullptr);
  }
  initPart();
  // Medal, stand and model share one index: for i = 1 the pose is read from
  // "allmodels_Sub00/root/Upperbody/chest/medal1". Medals beyond the eleven models are left
  // untouched.
  for (size_t i = 0; i < eMedal.size() && i < std::size(kModels); ++i) {
    attach(eMedal[i], standNode(i), kChest,
           referencePose(std::string("allmodels_") + kModels[i] + "/root/Upperbody/chest/medal" + std::to_string(i)));
    setTexture(eMedal[i], eRank);
  }
}

void EditChampionship_00_Scene::initPart() {
  // Only first place shows the trophy, in the hand of the captain on stand 0; any other rank hides
  // it.
  if (eRank == 1 && eTrophy) {
    attach(eTrophy, standNode(0), kHand,
           referencePose("allmodels_Main/root/Upperbody/chest/R_shoulder/R_uparm/R_forearm/R_hand/trophy01"));
    setTexture(eTrophy, 1);
  } else if (eTrophy) {
    eTrophy->SetActive(false);
  }
  // Zero asks for a random stadium. The pick is stored in the field, so a later enable reuses it.
  if (eStadiumId == 0) eStadiumId = StadiumManager::GetRandomStadiumId(true);
  buildStadium(eStadiumId);
}

void EditChampionship_00_Scene::End() {
  // Ending during the fade skips the rest of it. m_term is not set here but by the next OnStep, in
  // TERM.
  const auto state = static_cast<STATE>(m_state);
  m_state = static_cast<int>(state == STATE::IDLE || state == STATE::INIT ? STATE::IDLE : STATE::TERM);
}

void EditChampionship_00_Scene::OnStep() {
  m_delta_time = stepTime();
  switch (static_cast<STATE>(m_state)) {
    case STATE::INIT:
      m_state = static_cast<int>(STATE::MAIN);
      break;
    case STATE::MAIN:
      if (m_time < eTotalTime) break;
      if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0.25f, false);
      m_state = static_cast<int>(STATE::FADE);
      break;
    case STATE::FADE:
      // The stage keeps moving until the fade-out is over, and only then is it paused. Without a
      // fader this passes at once, so the ceremony still ends.
      if (Fader::IsInstance() && Fader::Instance()->IsFade()) break;
      allPause(true);
      m_state = static_cast<int>(STATE::TERM);
      break;
    case STATE::TERM:
      m_term = true;
      m_state = static_cast<int>(STATE::IDLE);
      break;
    default:
      break;
  }
}

void EditChampionship_01_Scene::initPart() {
  for (const char* name : {"ConfettiEffect01", "ConfettiEffect02", "ConfettiEffect03"}) {
    if (const Ref<Node> confetti = node()->FindDeep(name)) confetti->SetActive(eRank == 1);
  }
  // A part disabled before its end leaves its stadium standing, so it is cleared before another is
  // built.
  StadiumManager::DestroyStadium();
  if (eStadiumId == 0) eStadiumId = StadiumManager::GetRandomStadiumId(true);
  buildStadium(eStadiumId);
  SetText(eCupNameObj, eCupName);
  SetText(eClubNameObj, eClubName);
  if (eEmblemObj) GameCommonManager::SetEmblemItemImage(eEmblemObj, eEmblemItemId);
  // Must start hidden: OnStep opens the board only while it is inactive, so a visible one would
  // never play its entrance.
  if (eBoardObj) eBoardObj->SetActive(false);
}

void EditChampionship_01_Scene::End() {
  const auto state = static_cast<STATE>(m_state);
  m_state = static_cast<int>(state == STATE::IDLE || state == STATE::INIT ? STATE::IDLE : STATE::TERM);
}

void EditChampionship_01_Scene::OnStep() {
  m_delta_time = stepTime();
  switch (static_cast<STATE>(m_state)) {
    case STATE::INIT:
      if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0.25f, false);
      m_state = static_cast<int>(STATE::MAIN);
      break;
    case STATE::MAIN:
      // With the defaults of 1 and 10, the board opens on the first step where m_time reaches 1
      // and stays until the end at 10. The active check keeps the animation from restarting every
      // step.
      if (m_time >= eBoardInTime && eBoardObj && !eBoardObj->active()) {
        eBoardObj->SetActive(true);
        if (eBoardAnim) eBoardAnim->Play(BOARD_ANIM_IN, 0.f);
      }
      if (m_time >= eTotalTime) m_state = static_cast<int>(STATE::TERM);
      break;
    case STATE::TERM:
      m_term = true;
      m_state = static_cast<int>(STATE::IDLE);
      break;
    default:
      break;
  }
}
