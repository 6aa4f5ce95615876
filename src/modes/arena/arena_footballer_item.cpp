/*
 * Keeps the data for one footballer plate and draws it. SetFootballerParams stores the four inputs
 * and then runs initUI, which fills the plate from the common data and ends with the boost
 * indicator. The plate stays hidden without footballer data, while a missing icon cache or rarity
 * row costs it just the icons that need them.
 */
#include "modes/arena/arena_footballer_item.h"

#include <cstdlib>
#include <string>

#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/passive_skill.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(Arena::ArenaFootballerItem);

namespace Arena {

void ArenaFootballerItem::SetFootballerParams(std::shared_ptr<TeamData> team,
                                              std::shared_ptr<OwnedFootballerData> footballer,
                                              std::shared_ptr<PassiveSkill> skill, const TextureDictParam& textures) {
  // All four members must be set before initUI, because it reads them and not the arguments.
  m_teamData = std::move(team);
  m_footballerData = std::move(footballer);
  m_passiveSkill = std::move(skill);
  m_textureDictParam = textures;
  initUI();
}

// Both levels are tested because the owned record can exist while its commonData is null, and
// initUI dereferences commonData.
bool ArenaFootballerItem::isValidFootballerData() const { return m_footballerData && m_footballerData->commonData; }

void ArenaFootballerItem::initUI() {
  e_footballerItem->SetActive(false);
  if (!isValidFootballerData()) return;
  const CommonFootballerData& common = *m_footballerData->commonData;
  const bool icons = isValidTextureDictParam();
  // Without a rarity row the star and the short image are both skipped, but the name, weight and
  // position are still filled.
  const bool rarity = RarityDataManager::Get(common.rarity_id) != nullptr;
  if (icons && rarity)
    GameCommonManager::SetRareStarImage(*m_textureDictParam.m_RareStarImage, e_rareIcon, common.rarity_id);
  if (icons) GameCommonManager::SetPositionImage(*m_textureDictParam.m_PositionImage, e_position, common.position_id);
  e_nameText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), common.name, common.playing_year));
  if (icons && rarity) {
    e_speciality->SetActive(GameCommonManager::SetRarityShortImage(*m_textureDictParam.m_RarityShortImage, e_speciality,
                                                                   common.other_pc_footballers_specialty_id));
  }
  if (icons)
    GameCommonManager::SetNationalityImage(*m_textureDictParam.m_NationalityImage, e_nationalityFlag,
                                           common.nationality_id);
  e_weightText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYER_WEIGHT_NUM"), common.weight));
  setBoostIndicator();
  e_footballerItem->SetActive(true);
}

int ArenaFootballerItem::extraBoostGain() const {
  if (!m_teamData || !isValidFootballerData()) return 0;
  const auto master = PcFootballerDataManager::Get(m_footballerData->footballer_id);
  if (!master) return 0;
  // The field effect is a percentage in which 100 means no change. An effect of 115 with a skill
  // gain of 5 gives 15 + 5 = 20, and an effect of 90 without a skill gives -10.
  const int effect = ArenaUtility::ApplyFieldEffect(ArenaDataManager::Instance()->GetCachedArenaRankingID(),
                                                    master.get(), m_teamData.get());
  // A starter whose passive skill was not found gets no boost from it.
  return (effect - 100) + (m_passiveSkill ? m_passiveSkill->ExtraBoostGain() : 0);
}

void ArenaFootballerItem::setBoostIndicator() {
  if (!isValidFootballerData() || !e_boostIndicator) return;
  const int gain = extraBoostGain();
  if (gain != 0) {
    // The text gets the size without its sign, since the arrows carry the direction: -10 is
    // written as 10 beside the down arrow.
    e_boostGainText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_BOOST_GAIN_FORMAT"), std::abs(gain)));
    e_boostUpSprite->SetActive(gain >= 1);
    e_boostDownSprite->SetActive(gain < 0);
  }
  // At a gain of 0 the text and arrows keep their earlier values, so the whole indicator has to be
  // hidden.
  e_boostIndicator->SetActive(gain != 0);
}

}  // namespace Arena
