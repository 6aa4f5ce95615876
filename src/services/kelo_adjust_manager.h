/*
 * Declares this app's attribution events and the manager that sends them. Shared tracking events
 * enter through the overridden TrackEvent and are converted by number, so the order of the enum
 * matters as much as its names: the names lead to the tokens, the positions to the right event.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/enum.h"
#include "services/adjust_manager.h"

// An event's token is the setting "attribution_event_" and its name in lower case; all purchases share BILLING's.
ENUM(KeloAdjustEvents, NONE, CREATE_CLUB, BILLING, BILLING_01, BILLING_03, BILLING_06, BILLING_10, BILLING_25,
     BILLING_50, BILLING_54, LEVELUP_CLUB_10, LEVELUP_CLUB_20, LEVELUP_CLUB_30, LEVELUP_CLUB_40, LEVELUP_CLUB_50,
     LEVELUP_CLUB_60, LEVELUP_CLUB_70, LEVELUP_CLUB_80, LEVELUP_CLUB_90, LEVELUP_CLUB_100, LEVELUP_CLUB_110,
     LEVELUP_CLUB_120, LEVELUP_CLUB_130, LEVELUP_CLUB_140, LEVELUP_CLUB_150, LEVELUP_CLUB_160, LEVELUP_CLUB_170,
     LEVELUP_CLUB_180, LEVELUP_CLUB_190, LEVELUP_CLUB_200);

// Passes itself to its base as a template argument and supplies the app's token, environment and
// log level through overrides.
class KeloAdjustManager : public AdjustManager<KeloAdjustManager> {
 public:
  using PartnerParameters = std::vector<std::pair<std::string, std::string>>;

  void TrackEvent(TrackingServices::TrackingEvents event, const TrackingServices::TrackingValues& values) override;
  // For callers that already hold a Kelo event; it skips the conversion and sends no revenue, even
  // for a purchase.
  void TrackEvent(KeloAdjustEvents evt, const PartnerParameters& parameters = {});
  void TrackEventCreateClub() { TrackEvent(KeloAdjustEvents::CREATE_CLUB); }
  void TrackEventBilling(int price);
  void TrackEventClubLevelUp(int level);

 private:
  static KeloAdjustEvents convertEvent(TrackingServices::TrackingEvents event);

  std::string getAppToken() const override;
  // Fixed in code, unlike the app token, which comes from the settings.
  Attribution::Environment getEnvironment() const override { return Attribution::Environment::Production; }
  Attribution::LogLevel getLogLevel() const override { return Attribution::LogLevel::Assert; }
  void setDebugLog(Attribution::Config&) const override {}
};
