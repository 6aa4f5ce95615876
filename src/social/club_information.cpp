#include "social/club_information.h"

#include "core/not_built.h"

void ClubInformation::Close() { NotBuilt("club information"); }
