#pragma once

#include <functional>

#include "platform/base/enum.h"

// The short guides of one topic each.
class SimpleTutorialManager {
 public:
  MEMBER_ENUM(Mode, StartingMember, StudyingAbroad, Guild, GuildCup, ClubHouse, Cup, UseCoach, CoachDescription,
              SpecialArea, MAX);

  static void Show(Mode mode, std::function<void(Mode)> callback);
};
