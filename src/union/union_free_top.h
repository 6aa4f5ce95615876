/*
 * Declares the menu from which a club without a union searches, publishes a wish or founds a
 * union. Its three click handlers share one private method, and PanelType serves as the index into
 * both message tables and the panel list.
 */
#pragma once

#include <array>
#include <string>

#include "platform/ui/forward.h"
#include "union/union_scene.h"

class CampaignTelopScroll;
class UnionPanelManager;
namespace platform {
class Animator;
}

namespace UnionClient {

class UnionFreeTopPanel;

// The top of a club without a union: search for a union, publish a wish to join and read the offers it draws, or
// found one.
class UnionFreeTop : public UnionPanel {
 public:
  MEMBER_ENUM(State, NONE, NUM);
  MEMBER_ENUM(PanelType, SEARCH, OFFER, MAKE, NUM);
  // The order must follow PanelType. A new type needs an entry in both tables, since Init reads
  // them up to NUM.
  static constexpr std::array<const char*, 3> PANEL_TITLE_MSG_ID_TABLE = {
      "MSG_GUILD_B_GUILDSEARCHTITLE", "MSG_GUILD_B_GUILDOFFERTITLE", "MSG_GUILD_B_GUILDBUILDTITLE"};
  static constexpr std::array<const char*, 3> PANEL_INFO_MSG_ID_TABLE = {
      "MSG_GUILD_T_GUILDSEARCHINFO", "MSG_GUILD_T_GUILDOFFERINFO", "MSG_GUILD_T_GUILDBUILDINFO"};

  void Init(const Ref<UnionScene>& scene) override;
  void OnClickSearch() { OnClickPanel(PanelType::SEARCH); }
  void OnClickOffer() { OnClickPanel(PanelType::OFFER); }
  void OnClickMake() { OnClickPanel(PanelType::MAKE); }
  State GetState() const { return m_state; }

  Ref<UnionPanelManager> e_UnionPanelManager;
  Ref<platform::Text> e_TextTitle;
  Ref<CampaignTelopScroll> e_CampaignTelop;
  std::vector<Ref<UnionFreeTopPanel>> e_PanelList;
  Ref<platform::Animator> e_Animator;

 private:
  void OnClickPanel(PanelType type);

  State m_state = State::NUM;

  // Init uses the names under FIELDS without a test, but checks e_Animator from the OPTIONAL group
  // before triggering it.
  COMPONENT(UnionFreeTop, FIELDS(e_UnionPanelManager, e_TextTitle, e_PanelList), OPTIONAL(e_CampaignTelop, e_Animator),
            HANDLERS(OnClickSearch, OnClickOffer, OnClickMake))
};

}  // namespace UnionClient
