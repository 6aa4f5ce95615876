#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/behaviour_base.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"

// Counts down on its node's label. Call SetType and one of the timers, and poll mIsEnd.
// `within` adds a second, for deadlines whose last second still counts.
class RemainingTime : public BehaviourBase {
 public:
  MEMBER_ENUM(RemainingType, ALWAYS, DETAIL_DAY_2, ABOUT_TIME, DETAIL_MINUTE, NUM);
  MEMBER_ENUM(WarningType, NONE, MINUTE_1, MINUTE_3, MINUTE_20, HOUR_1, DAY_1, ALWAYS, NUM);
  using DateTime = platform::DateTime;
  using TimeSpan = platform::TimeSpan;
  // A translated format; without one, the common wording.
  using Format = std::optional<std::string>;

  void SetType(RemainingType type, WarningType warning);
  // Takes the wording that belongs to DETAIL_MINUTE, and ignores the other types.
  void SetString(RemainingType type);
  // The time goes into the base text's {0}.
  void SetString(Format base_text, Format time_text, Format hours_text, Format days_text);

  // An end that cannot be read counts as past.
  void SetTime(int time_zone_type, const std::string& end_at, bool within = false);
  void SetTimer(DateTime end_utc, bool within = false);
  void SetTimer(TimeSpan span, bool within = false);
  void SetTimer(int seconds, bool within = false) { SetTimer(TimeSpan(0, 0, seconds), within); }
  // A duration that stands still.
  void SetTimeSpan(int seconds, bool within = false);
  // Puts this panel (the countdown's frame, with its caption) away once the end has come, and keeps it away while the
  // end stays past: what has ended counts down no longer, as "0:00:00" in the warning's colour. Setting a later end
  // does not bring it back; whoever sets the timer shows the panel again.
  void PutAwayWhenEnded(Ref<Node> panel) { m_putAway = std::move(panel); }

  bool mIsEnd() const { return enabled() && m_isEnd; }
  // Negative after the end.
  TimeSpan GetRemainingTime() const;
  // Whether the time left is under that kind's threshold; never for a kind outside the table.
  bool IsWarning(WarningType warning) const;
  // A DETAIL_MINUTE countdown hides its node while the end is far away.
  bool IsDisplay(TimeSpan span) const;

  static std::string GetString(RemainingType type, TimeSpan span, const Format& time_text = {},
                               const Format& hours_text = {}, const Format& days_text = {});
  static std::string GetString(RemainingType type, int seconds, const Format& time_text = {},
                               const Format& hours_text = {}, const Format& days_text = {});
  // Throws when the end cannot be read.
  static std::string GetString(RemainingType type, int time_zone_type, const std::string& end_at,
                               const Format& time_text, const Format& hours_text, const Format& days_text);
  static int sRemainingTimeMatchHideDay();
  static int sRemainingTimeMatchOverFixedDay();

  void OnStart() override;
  void OnStep() override { updateText(); }

  const Color DEFAULT_TEXT_COLOR = Color::Named("text");
  const Color WARNING_TEXT_COLOR = Color::Named("danger");

 private:
  void updateText();

  Ref<platform::Text> m_textObject;
  RemainingType m_remainingType = RemainingType::ALWAYS;
  WarningType m_warningType = WarningType::NONE;
  Format m_baseText, m_timeText, m_hoursText, m_daysText;
  int m_timeZoneType = 0;
  DateTime m_endTime;
  Color m_defaultColor = DEFAULT_TEXT_COLOR;
  std::optional<TimeSpan> m_timeSpan;
  Ref<Node> m_putAway;
  bool m_isEnd = false;

  COMPONENT(RemainingTime, OPTIONAL(m_remainingType, m_warningType))
};
