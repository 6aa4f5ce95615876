/*
 * Registers two club tables that share one row type, whose setup extends the base layout's by
 * parsing the footballer ids.
 */
#include "masterdata/tables/rival_club_tables.h"

#include "platform/base/text.h"

REGISTER_TABLE(RivalClubDataManager, .name = "rival_clubs");
REGISTER_TABLE(CountryClubDataManager, .name = "country_clubs");

void RivalClubData::AfterSetup() {
  ClubLayoutData::AfterSetup();
  // Keeps a repeated setup from appending the ids twice.
  footballer_ids.clear();
  for (const std::string& id : platform::Split(footballers, ' ', false))
    footballer_ids.push_back(platform::ParseInt(id));
}
