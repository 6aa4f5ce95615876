#include <algorithm>
#include <set>

#include "model/team_data.h"
#include "server/handler.h"

namespace server {
namespace {

template <size_t N>
void ReadSlots(Request& request, const std::string& key, std::array<int64_t, N>& slots) {
  for (size_t i = 0; i < N; ++i) slots[i] = request.OptionalArg<int64_t>(key + std::to_string(i + 1)).value_or(0);
}

void RequireOwnLineUp(const Club& club, const TeamData& deck) {
  std::vector<int64_t> members = deck.PlayersOnThePitch();
  std::ranges::copy_if(deck.subPlayers, std::back_inserter(members), [](int64_t id) { return id != 0; });
  std::set<int64_t> unused;
  for (const auto& footballer : club.Footballers()) unused.insert(footballer.id);
  for (const int64_t id : members) Require(unused.erase(id));
  Require(std::ranges::count(club.Formations(), deck.formation_id));
}

API_HANDLER(SaveUserTeam) {
  Club& club = request.club();
  std::optional<TeamData> deck = club.Deck(request.Arg("deck_num"));
  Require(deck);
  deck->deck_name = request.OptionalArg<std::string>("deck_name").value_or(deck->deck_name);
  deck->formation_id = request.Arg("formation_id");
  deck->goalKeeper = request.Arg<int64_t>("user_footballer_id_keeper");
  ReadSlots(request, "user_footballer_id", deck->fieldPlayers);
  ReadSlots(request, "user_footballer_id_bench", deck->subPlayers);
  RequireOwnLineUp(club, *deck);
  for (const auto& [key, role] : {std::pair{"role_kicker_fk_short_num", &deck->role_kicker_fk_short_num},
                                  {"role_kicker_fk_long_num", &deck->role_kicker_fk_long_num},
                                  {"role_kicker_ck_left_num", &deck->role_kicker_ck_left_num},
                                  {"role_kicker_ck_right_num", &deck->role_kicker_ck_right_num},
                                  {"role_kicker_pk_num", &deck->role_kicker_pk_num},
                                  {"role_captain_num", &deck->role_captain_num}}) {
    *role = request.OptionalArg<int64_t>(key);
    Require(!*role || (**role >= 1 && **role <= TeamDefine::FIELD_PLAYER_NUM + 1));
  }
  deck->WorkToParam();
  club.Store(*deck);

  request.Reply("get_campaign_items", Json::Array());
  request.Reply("regulation_check", Json());
  request.Reply("user_teams", club.Decks());
}

}  // namespace
}  // namespace server
