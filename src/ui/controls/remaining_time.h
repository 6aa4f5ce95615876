#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Makes its node's text a countdown, which turns red near the end. `within` adds a second, so that the last one shows.
class RemainingTime : public platform::Component {
 public:
  MEMBER_ENUM(RemainingType, ALWAYS, DETAIL_DAY_2, ABOUT_TIME, DETAIL_MINUTE, NUM);
  MEMBER_ENUM(WarningType, NONE, MINUTE_1, MINUTE_3, MINUTE_20, HOUR_1, DAY_1, ALWAYS, NUM);
  using TimeSpan = platform::TimeSpan;
  // A format text; without one the usual wording is taken.
  using Wording = std::optional<std::string>;

  static constexpr Color WARNING_TEXT_COLOR = {1, 0, 0, 1};

  static std::string GetString(RemainingType type, TimeSpan span, const Wording& time = {}, const Wording& hours = {},
                               const Wording& days = {});
  static std::string GetString(RemainingType type, int seconds, const Wording& time = {}, const Wording& hours = {},
                               const Wording& days = {});
  // Throws when the end is no date.
  static std::string GetString(RemainingType type, int time_zone_type, const std::string& end_at,
                               const Wording& time = {}, const Wording& hours = {}, const Wording& days = {});

  void SetType(RemainingType type, WarningType warning);
  void SetTypeAndColor(Color color, RemainingType type, WarningType warning);
  void SetString(RemainingType type);
  // The time goes into the {0} of `base`.
  void SetString(Wording base, Wording time, Wording hours, Wording days);
  // An end that is no date counts as passed.
  void SetTime(int time_zone_type, const std::string& end_at, bool within);
  void SetTimer(platform::DateTime end, bool within);
  void SetTimer(TimeSpan span, bool within);
  void SetTimer(int seconds, bool within) { SetTimer(TimeSpan(0, 0, seconds), within); }
  // A duration that does not count down.
  void SetTimeSpan(int seconds, bool within);

  bool mIsEnd() const { return enabled() && m_isEnd; }
  TimeSpan GetRemainingTime() const;
  bool IsWarning(WarningType warning) const;
  bool IsDisplay(TimeSpan span) const;

  void OnStart() override;
  void OnStep() override;

 private:
  RemainingType m_remainingType = RemainingType::ALWAYS;
  WarningType m_warningType = WarningType::NONE;
  Ref<platform::Text> m_textObject;
  Wording m_baseText, m_timeText, m_hoursText, m_daysText;
  int m_timeZoneType = 0;
  platform::DateTime m_endTime;
  std::optional<TimeSpan> m_timeSpan;
  Color m_defaultColor = Color::White();
  bool m_isEnd = false;

  COMPONENT(RemainingTime, OPTIONAL(m_remainingType, m_warningType))
};
