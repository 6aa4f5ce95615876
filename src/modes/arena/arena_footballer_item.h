#pragma once

#include <memory>

#include "core/game_common_manager.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class PassiveSkill;
struct OwnedFootballerData;
struct TeamData;

// The icons that the footballer plates of one screen share, so that each is loaded once: a screen that shows plates
// owns one and hands it to every plate. A plate draws no icon unless all four caches exist.
struct ArenaFootballerItemTextureDictParam {
  using Cache = GameCommonManager::TextureCache;

  void Init() {
    m_RareStarImage = std::make_shared<Cache>();
    m_PositionImage = std::make_shared<Cache>();
    m_RarityShortImage = std::make_shared<Cache>();
    m_NationalityImage = std::make_shared<Cache>();
  }
  bool IsValid() const { return m_RareStarImage && m_PositionImage && m_RarityShortImage && m_NationalityImage; }

  std::shared_ptr<Cache> m_RareStarImage;
  std::shared_ptr<Cache> m_PositionImage;
  std::shared_ptr<Cache> m_RarityShortImage;
  std::shared_ptr<Cache> m_NationalityImage;
};

namespace Arena {

// One footballer of an opponent's eleven on the opponent view's pitch: flag, position, speciality, rarity, name,
// weight, and the boost that the season's field effects and his passive skill give him.
class ArenaFootballerItem : public platform::Component {
 public:
  using TextureDictParam = ArenaFootballerItemTextureDictParam;

  void SetFootballerParams(std::shared_ptr<TeamData> team, std::shared_ptr<OwnedFootballerData> footballer,
                           std::shared_ptr<PassiveSkill> skill, const TextureDictParam& textures);
  // His boost in percent; 0 when what it is worked out from is missing.
  int extraBoostGain() const;
  bool isValidFootballerData() const;
  bool isValidTeamData() const { return static_cast<bool>(m_teamData); }
  bool isValidTextureDictParam() const { return m_textureDictParam.IsValid(); }

  Ref<Node> eFootballerItemRectTrans() const { return e_footballerItemRectTrans; }

 private:
  void initUI();
  void setBoostIndicator();

  Ref<Node> e_footballerItem;
  Ref<Node> e_footballerItemRectTrans;
  Ref<Node> e_nationalityFlag, e_position, e_speciality, e_rareIcon;
  Ref<platform::Text> e_nameText, e_weightText;
  Ref<Node> e_boostIndicator;
  Ref<platform::Text> e_boostGainText;
  Ref<Node> e_boostUpSprite, e_boostDownSprite;

  std::shared_ptr<TeamData> m_teamData;
  std::shared_ptr<OwnedFootballerData> m_footballerData;
  std::shared_ptr<PassiveSkill> m_passiveSkill;
  TextureDictParam m_textureDictParam;

  COMPONENT(ArenaFootballerItem,
            FIELDS(e_footballerItem, e_footballerItemRectTrans, e_nationalityFlag, e_position, e_speciality, e_rareIcon,
                   e_nameText, e_weightText, e_boostIndicator, e_boostGainText, e_boostUpSprite, e_boostDownSprite))
};

}  // namespace Arena
