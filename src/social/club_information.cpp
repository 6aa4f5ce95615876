#include "social/club_information.h"

#include "core/not_built.h"

void ClubInformation::Close() { NotBuilt("club information"); }

Ref<ClubInformation> ClubInformation::CreateInstance() {
  NotBuilt("club information", kShowNotice);
  return nullptr;
}

bool ClubInformation::IsInstance() {
  NotBuilt("club information");
  return false;
}

void ClubInformation::SetMyClubInfo() { NotBuilt("club information"); }
