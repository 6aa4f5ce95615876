#include "server/club/club_profile.h"

#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/text.h"
#include "server/club/club.h"
#include "server/framework/environment.h"

namespace server {
namespace {

void TakeName(const Request& request, std::string_view key, std::string& name) {
  const std::optional<std::string> given = request.OptionalArg<std::string>(key);
  if (!given) return;
  // A name that no field of the game takes (an emoji, a line break) is refused, not kept for every club to see.
  Require(!platform::IsBlank(*given) && LanguageDataManager::IsTypedText(*given) &&
          Utility::GetCharCount(*given) <= 2 * Constant("LENGTH_CLUB_NAME"));
  name = *given;
}

}  // namespace

void UpdateProfile(Request& request) {
  UserData& user = request.club().user;
  TakeName(request, "club_name", user.club_name);
  TakeName(request, "short_club_name", user.short_club_name);
  if (const auto hometown = request.OptionalArg("hometown_id")) {
    Require(HometownDataManager::Get(*hometown));
    user.hometown_id = *hometown;
  }
  if (const auto nationality = request.OptionalArg("nationality_id")) {
    Require(NationalityDataManager::Get(*nationality));
    user.nationality_id = nationality;
  }
}

}  // namespace server
