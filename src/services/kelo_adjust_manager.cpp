/*
 * Translates the game's shared tracking events into this app's attribution events and sends them
 * with the tokens found in the settings. Purchases take their own route because they carry
 * revenue, while other events send just a token and optional partner parameters.
 */
#include "services/kelo_adjust_manager.h"

#include "platform/base/settings.h"
#include "platform/base/text.h"

using TrackingServices::TrackingEvents;

namespace {

// Relies on the purchase entries standing together in the enum, from BILLING to BILLING_54.
bool IsBilling(KeloAdjustEvents event) {
  return event >= KeloAdjustEvents::BILLING && event <= KeloAdjustEvents::BILLING_54;
}

std::string TokenOf(KeloAdjustEvents event) {
  const std::string name = platform::EnumName(IsBilling(event) ? KeloAdjustEvents::BILLING : event);
  return platform::Settings::Get("attribution_event_" + platform::ToLower(name), "");
}

}  // namespace

std::string KeloAdjustManager::getAppToken() const { return platform::Settings::Get("attribution_app_token", ""); }

// The two lists differ only in the place of CREATE_CLUB.
KeloAdjustEvents KeloAdjustManager::convertEvent(TrackingEvents event) {
  const int value = static_cast<int>(event);
  if (event == TrackingEvents::CREATE_CLUB) return KeloAdjustEvents::CREATE_CLUB;
  // CREATE_CLUB stands ahead of the purchases in the Kelo list, which moves them up by one: with
  // NONE as 0, BILLING is 2 here and 1 in the shared list. The club levels come after both and
  // keep their number.
  if (event >= TrackingEvents::BILLING && event <= TrackingEvents::BILLING_54) return KeloAdjustEvents{value + 1};
  if (event >= TrackingEvents::LEVEL_C10 && event <= TrackingEvents::LEVEL_C200) return KeloAdjustEvents{value};
  return KeloAdjustEvents::NONE;
}

void KeloAdjustManager::TrackEvent(TrackingEvents event, const TrackingServices::TrackingValues& values) {
  const KeloAdjustEvents converted = convertEvent(event);
  // A purchase must bring an int under "price". Other events leave the values unread.
  IsBilling(converted) ? TrackEventBilling(std::get<int>(values.at("price"))) : TrackEvent(converted);
}

void KeloAdjustManager::TrackEvent(KeloAdjustEvents evt, const PartnerParameters& parameters) {
  // An event without a counterpart arrives as NONE and is dropped.
  if (evt != KeloAdjustEvents::NONE) Attribution::Track({.token = TokenOf(evt), .partner_parameters = parameters});
}

void KeloAdjustManager::TrackEventBilling(int price) {
  Attribution::Track({.token = TokenOf(KeloAdjustEvents::BILLING), .revenue = price, .currency = "JPY"});
}

void KeloAdjustManager::TrackEventClubLevelUp(int level) {
  TrackEvent(convertEvent(TrackingServices::EventOfClubLevel(level)));
}
