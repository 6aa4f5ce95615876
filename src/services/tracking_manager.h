/*
 * Defines the events, the interface of a tracking service and the manager that passes events to
 * such services. Callers use the manager's named methods, which choose an event and its values,
 * and a service sees just TrackEvent.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/scene/component.h"

namespace TrackingServices {

// The LEVEL_ values must stay together and in order, because EventOfClubLevel computes them from
// LEVEL_C10.
enum class TrackingEvents {
  NONE,
  BILLING,
  BILLING_1,
  BILLING_3,
  BILLING_6,
  BILLING_10,
  BILLING_25,
  BILLING_50,
  BILLING_54,
  CREATE_CLUB,
  LEVEL_C10,
  LEVEL_C20,
  LEVEL_C30,
  LEVEL_C40,
  LEVEL_C50,
  LEVEL_C60,
  LEVEL_C70,
  LEVEL_C80,
  LEVEL_C90,
  LEVEL_C100,
  LEVEL_C110,
  LEVEL_C120,
  LEVEL_C130,
  LEVEL_C140,
  LEVEL_C150,
  LEVEL_C160,
  LEVEL_C170,
  LEVEL_C180,
  LEVEL_C190,
  LEVEL_C200
};

using TrackingValues = std::map<std::string, std::variant<int, std::string>>;

class ITrackingEventDelegate {
 public:
  virtual ~ITrackingEventDelegate() = default;
  virtual bool IsInited() const = 0;
  virtual void Init() = 0;
  virtual void TrackEvent(TrackingEvents event, const TrackingValues& values) = 0;
};

// NONE unless the level is one of 10, 20, ... 200.
TrackingEvents EventOfClubLevel(int level);

// Hands each business milestone to every attribution service.
class TrackingManager : public platform::Component {
 public:
  // checkEnableServices reads these as bits. A further entry with value 2 would fail its test, so
  // IsInited would not wait for that service, though Init and trackEvents would still reach it.
  enum class Services { NONE, ADJUST };

  static Ref<TrackingManager> sInstance();
  void Init();
  // The title waits for this.
  bool IsInited() const;
  void TrackEventCreateClub();
  void TrackEventBilling(int price, int tier, const std::string& type);
  void TrackEventClubLevelUp(int level);

  void OnWake() override;

 private:
  static bool checkEnableServices(Services kind);
  void trackEvents(TrackingEvents event, const TrackingValues& values);

  static inline Ref<TrackingManager> s_instance;

  std::map<Services, std::shared_ptr<ITrackingEventDelegate>> m_services;
};

}  // namespace TrackingServices
