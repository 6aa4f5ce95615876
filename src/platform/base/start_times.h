#pragma once

#include <string_view>

namespace platform {

// The moments that a start passes, timed on the wall from the moment the process began, for measuring how soon the
// program takes input. Silent until switched on; then each moment is one line on standard error, such as
// "start 0.652 mark title", "start 0.700 wait 0.250 logo fade-in" or "start 0.961 end logo fade-in". Between a
// `BeginWait` and its `EndWait` of the same name lies a pause that is on the screen on purpose, such as a fade, of the
// given length; what it lasts beyond that is work that held it up.
namespace StartTimes {

void SwitchOn();
bool IsOn();
// Seconds since the process began, to the tick of the system's process clock.
double Now();
void Mark(std::string_view moment);
void BeginWait(std::string_view name, double seconds);
void EndWait(std::string_view name);

}  // namespace StartTimes
}  // namespace platform
