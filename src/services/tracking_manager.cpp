/*
 * Turns game milestones into TrackingEvents and sends each to the services in m_services. The
 * single instance is made on first use and registers its services in OnWake, so Init and the
 * tracking calls find the map filled.
 */
#include "services/tracking_manager.h"

#include <algorithm>

#include "services/kelo_adjust_manager.h"

namespace TrackingServices {

TrackingEvents EventOfClubLevel(int level) {
  // The last test also refuses levels between the steps, such as 15.
  if (level < 10 || level > 200 || level % 10 != 0) return TrackingEvents::NONE;
  // Level 30 gives LEVEL_C10 + 3 - 1, which is LEVEL_C30.
  return static_cast<TrackingEvents>(static_cast<int>(TrackingEvents::LEVEL_C10) + level / 10 - 1);
}

Ref<TrackingManager> TrackingManager::sInstance() {
  // Relies on OnWake to fill s_instance while the component is being added.
  if (!s_instance) Node::Create("TrackingManager")->Add<TrackingManager>();
  return s_instance;
}

void TrackingManager::OnWake() {
  // A second copy removes itself before it registers services.
  if (s_instance) return node()->Destroy();
  s_instance = this;
  node()->KeepAcrossScenes();
  m_services[Services::ADJUST] =
      std::static_pointer_cast<KeloAdjustManager>(KeloAdjustManager::s_Instance()->shared_from_this());
}

bool TrackingManager::checkEnableServices(Services kind) {
  return (static_cast<int>(kind) & ~static_cast<int>(Services::ADJUST)) == 0;
}

void TrackingManager::Init() {
  for (const auto& [kind, service] : m_services) service->Init();
}

bool TrackingManager::IsInited() const {
  return std::ranges::all_of(
      m_services, [](const auto& entry) { return !checkEnableServices(entry.first) || entry.second->IsInited(); });
}

void TrackingManager::trackEvents(TrackingEvents event, const TrackingValues& values) {
  for (const auto& [kind, service] : m_services) service->TrackEvent(event, values);
}

void TrackingManager::TrackEventCreateClub() { trackEvents(TrackingEvents::CREATE_CLUB, {}); }

void TrackingManager::TrackEventBilling(int price, int tier, const std::string& type) {
  using enum TrackingEvents;
  static const std::map<int, TrackingEvents> kTiers = {{1, BILLING_1},   {3, BILLING_3},   {6, BILLING_6},
                                                       {10, BILLING_10}, {25, BILLING_25}, {50, BILLING_50},
                                                       {54, BILLING_54}};
  // Tier 6 gives BILLING_6, while a tier outside the table, such as 7, is still reported as plain
  // BILLING.
  trackEvents(kTiers.contains(tier) ? kTiers.at(tier) : BILLING, {{"price", price}, {"type", type}});
}

void TrackingManager::TrackEventClubLevelUp(int level) { trackEvents(EventOfClubLevel(level), {}); }

}  // namespace TrackingServices
