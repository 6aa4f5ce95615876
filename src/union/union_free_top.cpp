/*
 * Fills the union menu of a club that has no union and turns a tap on one of its panels into a
 * change of scene. OnClickPanel leaves the tapped panel's index with the UnionMessenger, and the
 * next Init reads it back to place the scroll.
 */
#include "union/union_free_top.h"

#include <algorithm>

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/ui/text.h"
#include "title/simple_tutorial_manager.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "union/union_log.h"
#include "union/union_messenger.h"
#include "union/union_panel_manager.h"
#include "union/union_screen_support.h"

REGISTER_COMPONENT(UnionClient::UnionFreeTop);

namespace UnionClient {

void UnionFreeTop::Init(const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  e_TextTitle->SetText(TextDataManager::Change("MSG_TOP_MENU_T_GUILD"));
  if (e_Animator) e_Animator->SetTrigger("In");
  BuildUnionTelop(e_CampaignTelop, "MSG_GUILD_T_GUIDE01");
  UnionMessenger* messenger = UnionMessenger::Instance();
  // The offers count only while a wish is published, and, as in the offer list, an offer whose union is gone is none.
  const int offers = messenger->mGuildScoutUser()
                         ? static_cast<int>(std::ranges::count_if(
                               messenger->mGuildStatuses(), [](const auto& status) { return status && status->guild; }))
                         : 0;
  // Stops at the shorter of the bound list and PanelType::NUM, so surplus panels cannot index past
  // the message tables.
  for (int i = 0; i < static_cast<int>(e_PanelList.size()) && i < static_cast<int>(PanelType::NUM); ++i) {
    if (!e_PanelList[i]) continue;
    const std::string title = TextDataManager::Change(PANEL_TITLE_MSG_ID_TABLE[i]);
    const std::string info = TextDataManager::Change(PANEL_INFO_MSG_ID_TABLE[i]);
    // Only OFFER receives the count: with two valid offers it gets 2, SEARCH and MAKE get 0.
    e_PanelList[i]->Init(&title, &info, i == static_cast<int>(PanelType::OFFER) ? offers : 0);
  }
  e_UnionPanelManager->InitScrollForcus(messenger->mFreeForcusPanel());
  SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::Guild, nullptr);
  // Set last, because OnClickPanel ignores taps in any state but NONE and m_state starts at NUM.
  m_state = State::NONE;
}

void UnionFreeTop::OnClickPanel(PanelType type) {
  if (m_state != State::NONE || !m_unionScene) return;
  Sound::PlayDecideSE();
  const int index = static_cast<int>(type);
  e_UnionPanelManager->AutoScroll(index);
  UnionMessenger* messenger = UnionMessenger::Instance();
  messenger->SetFreeForcusPanel(index);
  switch (type) {
    case PanelType::SEARCH:
      m_unionScene->GoToFreeSearch();
      break;
    case PanelType::OFFER:
      // With a published wish the panel leads to the offers, without one to the form that
      // publishes it.
      if (messenger->mGuildScoutUser()) {
        m_unionScene->GoToFreeOfferList();
      } else {
        m_unionScene->GoToFreeOffer();
      }
      break;
    case PanelType::MAKE:
      m_unionScene->GoToFreeMake();
      break;
    default:
      break;
  }
}

}  // namespace UnionClient
