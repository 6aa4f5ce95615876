// The server's replies, as the transport hands them over: the first byte picks the request, the rest is its reply. Its
// low seven bits are the request's place in the list, where 127 says that the next byte is the place beyond 127. The
// reply is read as the game reads it, error dialogs and resends included. With the first byte's high bit, failures are
// held while the reply arrives and met once the hold ends, as behind the logo. Besides the seeds below, each reply in
// tests/fuzz/replies/NAME.json, as the local server gave it, seeds the request of that name.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "achievement/achievement_messages.h"
#include "api/account_messages.h"
#include "api/master_messages.h"
#include "api/network_manager.h"
#include "api/start_up_messages.h"
#include "api/user_messages.h"
#include "chat/chat_messages.h"
#include "formation/team_messages.h"
#include "match/session/match_messages.h"
#include "modes/arena/arena_messages.h"
#include "modes/career/career_messages.h"
#include "modes/cup/cup_messages.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/scene/world.h"
#include "scout/gacha_messages.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/item_messages.h"
#include "shop/item_use_messages.h"
#include "shop/purchase_messages.h"
#include "social/friend_messages.h"
#include "social/mentor_messages.h"
#include "social/rental_messages.h"
#include "social/trade_messages.h"
#include "squad/profile/growth/growth_messages.h"
#include "squad/requests/squad_messages.h"
#include "tests/fuzz/fuzz_support.h"
#include "training/training_messages.h"
#include "union/cup/union_cup_messages.h"
#include "union/union_messages.h"

namespace fuzz {
namespace {

using Network::Message;

// The callback that the entries below share. It looks at nothing in the message, so a reply that
// is read without a crash passes, whatever values it brought.
bool TakeResult(Message&) { return true; }

// Each request by the name of its command. New ones go at the end, so that the seeds keep their requests; the first
// bytes reach 382 of them.
const std::vector<std::pair<std::string, std::function<void()>>>& Requests() {
  using namespace Network;
  // Built once, on the first call, and kept for the whole run. The lambdas capture nothing and
  // pass constants, so a place stands for the same request with the same arguments each time, and
  // the input varies only the reply. The place is what Pick writes and Picked reads. The name is
  // also the stem of the recorded reply that Seeds looks for, so a renamed entry loses its file
  // without any error.
  static const std::vector<std::pair<std::string, std::function<void()>>> requests = {
      {"Login", [] { Send<MessageLogin>(TakeResult); }},
      {"GetMasterPacks", [] { Send<MessageGetMasterPacks>(TakeResult); }},
      {"GetBadge", [] { Send<MessageGetBadge>(8000, TakeResult); }},
      {"GetUserNotices", [] { Send<MessageGetUserNotices>(TakeResult, 10, 1, 0); }},
      {"GetUserList", [] { Send<MessageGetUserList>(TakeResult); }},
      {"GetCareerStats", [] { Send<MessageGetCareerStats>(TakeResult); }},
      {"GetLeagueStats", [] { Send<MessageGetLeagueStats>(TakeResult, 1); }},
      {"GetCareerMatchOpponent", [] { Send<MessageGetCareerMatchOpponent>(TakeResult, 1); }},
      {"GetPlayGachas", [] { Send<MessageGetPlayGachas>(TakeResult, std::vector<std::string>{}, nullptr); }},
      {"GetUserCupStats", [] { Send<MessageGetUserCupStats>(TakeResult, 1, 1, 1); }},
      {"ProposeDisciples", [] { Send<MessageProposeDisciples>(TakeResult, 2); }},
      {"GetTrade", [] { Send<MessageGetTrade>(TakeResult, 2); }},
      // Unions and their cup.
      {"GetGuild", [] { Send<MessageGetGuild>(TakeResult, std::nullopt, std::vector<std::string>{}); }},
      {"GetGuildUsers", [] { Send<MessageGetGuildUsers>(TakeResult, std::nullopt); }},
      {"GetGuildNotices", [] { Send<MessageGetGuildNotices>(TakeResult, std::nullopt, 20, 0); }},
      {"GetGuildItemStacks", [] { Send<MessageGetGuildItemStacks>(TakeResult, std::nullopt); }},
      {"GetGuildAchievements", [] { Send<MessageGetGuildAchievements>(TakeResult, std::nullopt); }},
      {"GetGuildCupInfo", [] { Send<MessageGetGuildCupInfo>(TakeResult); }},
      {"GetGuildCupMatchOpponent", [] { Send<MessageGetGuildCupMatchOpponent>(TakeResult, 1); }},
      {"GetGuildCupRanks", [] { Send<MessageGetGuildCupRanks>(TakeResult, 2); }},
      {"GetGuildCupResults", [] { Send<MessageGetGuildCupResults>(TakeResult, std::nullopt, 2); }},
      // The cups and the arena.
      {"GetPossibilityCup", [] { Send<MessageGetPossibilityCup>(TakeResult); }},
      {"GetCupInfo", [] { Send<MessageGetCupInfo>(TakeResult, 3, 1); }},
      {"GetUserCupResults", [] { Send<MessageGetUserCupResults>(TakeResult); }},
      {"GetArenaInfo", [] { Send<MessageGetArenaInfo>(TakeResult, nullptr, std::vector<std::string>{}); }},
      {"GetArenaMatchOpponents", [] { Send<MessageGetArenaMatchOpponents>(TakeResult, nullptr, 1, 0); }},
      {"GetArenaRanking", [] { Send<MessageGetArenaRanking>(TakeResult, nullptr); }},
      {"GetArenaMatchResultHistories", [] { Send<MessageGetArenaMatchResultHistories>(TakeResult, nullptr); }},
      // Trades, the present box and the store's purchases.
      {"AcceptTrade", [] { Send<MessageAcceptTrade>(TakeResult, 1); }},
      {"GetUserBoxItems", [] { Send<MessageGetUserBoxItems>(TakeResult); }},
      {"ReceiveUserBoxItem", [] { Send<MessageReceiveUserBoxItem>(TakeResult, std::vector<int>{19}); }},
      {"GetUserBoxHistories", [] { Send<MessageGetUserBoxHistories>(TakeResult, 1); }},
      {"CheckPurchaseStatus", [] { Send<MessageCheckPurchaseStatus>(TakeResult); }},
      {"PurchaseMoneyGoogleplay", [] { Send<MessagePurchaseMoneyGoogleplay>(TakeResult, "c2ln", "{}"); }},
      // The start of the game, the account, the club and its achievements.
      {"GetURLRedirect", [] { Send<MessageGetURLRedirect>(1, 1, TakeResult); }},
      {"GetApplicationStatus", [] { Send<MessageGetApplicationStatus>(TakeResult); }},
      {"GetIpCountry", [] { Send<MessageGetIpCountry>(TakeResult); }},
      {"GetMasterVersions", [] { Send<MessageGetMasterVersions>(TakeResult, std::nullopt); }},
      {"CreateDummyUser", [] { Send<MessageCreateDummyUser>(TakeResult); }},
      {"SignUp", [] { Send<MessageSignUp>(TakeResult, std::make_shared<UserData>()); }},
      {"SocialUserInfo", [] { Send<MessageSocialUserInfo>(TakeResult, 1, "token"); }},
      {"SocialUserLoginCheck", [] { Send<MessageSocialUserLoginCheck>(TakeResult, std::vector<UserSpData>{}); }},
      {"ChangeUserTerminal", [] { Send<MessageChangeUserTerminal>(TakeResult, "u", "ID1", "pass", "m", "", "os"); }},
      {"SaveUser", [] { Send<MessageSaveUser>(TakeResult, 1, std::nullopt); }},
      {"SaveUserAdStatus", [] { Send<MessageSaveUserAdStatus>(1, "20300515 120000", TakeResult); }},
      {"GetUserNicknames", [] { Send<MessageGetUserNicknames>(TakeResult); }},
      {"AddUserFootballer", [] { Send<MessageAddUserFootballer>(TakeResult); }},
      {"GetUserAchievements", [] { Send<MessageGetUserAchievements>(TakeResult); }},
      {"ReceiveAchievementAward", [] { Send<MessageReceiveAchievementAward>(TakeResult, 1, std::nullopt); }},
      {"GetChatMember", [] { Send<MessageGetChatMember>(TakeResult); }},
      // The squad, its decks, its growth and its training.
      {"GetUserTeam", [] { Send<MessageGetUserTeam>(TakeResult, std::nullopt, 1); }},
      {"SaveUserTeam",
       [] { Send<MessageSaveUserTeam>(TakeResult, 1, 1, std::make_shared<TeamData>(), 0, std::nullopt); }},
      {"SaveUserFootballer", [] { Send<MessageSaveUserFootballer>(TakeResult, 5, "Ada", 9, std::nullopt); }},
      {"GetUserFootballerStocks", [] { Send<MessageGetUserFootballerStocks>(TakeResult, StockQuery{}); }},
      {"ReceiveUserFootballerStocks",
       [] { Send<MessageReceiveUserFootballerStocks>(TakeResult, std::vector<int>{5}, StockQuery{}); }},
      {"SendUserFootballerStocks", [] { Send<MessageSendUserFootballerStocks>(TakeResult, std::vector<int>{5}); }},
      {"UseItemLimitBreak", [] { Send<MessageUseItemLimitBreak>(TakeResult, 5, 1); }},
      {"Awakening", [] { Send<MessageAwakening>(TakeResult, 5, std::vector<MessageAwakening::ItemCount>{{1, 1}}); }},
      {"GetDailyTraining", [] { Send<MessageGetDailyTraining>(TakeResult); }},
      {"StartDailyTraining",
       [] { Send<MessageStartDailyTraining>(TakeResult, 1, std::vector<MasterVersion>{}, std::vector<int>{}); }},
      {"SaveDailyTraining",
       [] {
         // The inner braces make one DailyTrainingResult with default values, so the list holds
         // one element; with a single pair of braces it would be empty.
         Send<MessageSaveDailyTraining>(TakeResult, "k", 1, std::vector<DailyTrainingResult>{{}}, platform::Json());
       }},
      {"GetAbroadTraining", [] { Send<MessageGetAbroadTraining>(TakeResult); }},
      {"UseAbroadTicket",
       [] { Send<MessageUseAbroadTicket>(TakeResult, 5, 1, 1, std::vector<MasterVersion>{}, std::nullopt); }},
      {"GetAbroadFootballer", [] { Send<MessageGetAbroadFootballer>(TakeResult, 1); }},
      {"AssignBonusPoints",
       [] {
         // Only the first element of the array is set, to 1. The remaining ones are
         // value-initialised and so hold no number.
         Send<MessageAssignBonusPoints>(TakeResult, 5,
                                        std::array<std::optional<int>, MessageAssignBonusPoints::kAbilities>{1});
       }},
      {"UseCoach", [] { Send<MessageUseCoach>(TakeResult, 5, std::nullopt, std::vector<MasterVersion>{}); }},
      // The shop, items and exchanges.
      {"GetUserItemStacks", [] { Send<MessageGetUserItemStacks>(TakeResult, std::nullopt); }},
      {"GetUserShops", [] { Send<MessageGetUserShops>(TakeResult); }},
      {"PurchaseShopItem",
       [] {
         Send<MessagePurchaseShopItem>(TakeResult, 1, 1, 1, std::nullopt, std::nullopt, std::vector<std::string>{});
       }},
      {"GetShopHistories", [] { Send<MessageGetShopHistories>(TakeResult, 1); }},
      {"SellItem", [] { Send<MessageSellItem>(TakeResult, std::vector<SellItem>{{1, 1, 1}}); }},
      {"UseItem", [] { Send<MessageUseItem>(TakeResult, 1); }},
      {"UseExpTicket", [] { Send<MessageUseExpTicket>(TakeResult, 1, std::nullopt, std::nullopt); }},
      {"UseItemFootballerGiveSkill", [] { Send<MessageUseItemFootballerGiveSkill>(TakeResult, 5, 1, 1); }},
      {"UseItemFootballerDelSkill", [] { Send<MessageUseItemFootballerDelSkill>(TakeResult, 5, 1, 1, 1); }},
      {"UseItemFootballerStatusReset", [] { Send<MessageUseItemFootballerStatusReset>(TakeResult, 5, 1); }},
      {"CreatePayload",
       [] {
         // Empty lists are written with their full type because Send deduces the types of its
         // arguments, and a bare {} would give it nothing to deduce from.
         Send<MessageCreatePayload>(TakeResult, 2, std::vector<std::shared_ptr<const IapShopItemAdditionsData>>{});
       }},
      {"GetUserExchanges", [] { Send<MessageGetUserExchanges>(TakeResult); }},
      {"ExchangeMedalItem", [] { Send<MessageExchangeMedalItem>(TakeResult, 1, 1); }},
      {"GetExchangeHistories", [] { Send<MessageGetExchangeHistories>(TakeResult, 1); }},
      {"GetUserExchangeTickets", [] { Send<MessageGetUserExchangeTickets>(TakeResult); }},
      {"ExchangeTicketItem", [] { Send<MessageExchangeTicketItem>(TakeResult, 1, 1); }},
      {"SellUserBoxItem", [] { Send<MessageSellUserBoxItem>(TakeResult, std::vector<int>{3}); }},
      // Scouting.
      {"PlayGacha",
       [] {
         Send<MessagePlayGacha>(TakeResult, "k", 1, 1, std::nullopt, std::vector<MasterVersion>{}, std::vector<int>{},
                                false);
       }},
      {"CancelRetryGacha", [] { Send<MessageCancelRetryGacha>(TakeResult, "k", 1); }},
      {"ResetBoxGacha", [] { Send<MessageResetBoxGacha>(TakeResult, 1); }},
      {"GetGachaHistories", [] { Send<MessageGetGachaHistories>(TakeResult, 1); }},
      // Friends, mentors, helpers and trades.
      {"GetUser", [] { Send<MessageGetUser>(TakeResult, 2); }},
      {"GetFriendMatchOpponent", [] { Send<MessageGetFriendMatchOpponent>(2, TakeResult); }},
      {"GetFriendCandidates", [] { Send<MessageGetFriendCandidates>(TakeResult, 20, 1, std::nullopt, std::nullopt); }},
      {"GetFriendships", [] { Send<MessageGetFriendships>(TakeResult, std::nullopt, std::nullopt); }},
      {"GetFriendChatRooms", [] { Send<MessageGetFriendChatRooms>(TakeResult); }},
      {"GetSocialFriendShips", [] { Send<MessageGetSocialFriendShips>(TakeResult, 1, "t", 0, 0, 0, 0, 0, 20); }},
      {"GetUserSnsFriendAwards", [] { Send<MessageGetUserSnsFriendAwards>(TakeResult); }},
      {"GetTeacherCandidates",
       [] { Send<MessageGetTeacherCandidates>(TakeResult, 20, 1, std::nullopt, std::nullopt); }},
      {"CancelDisciples", [] { Send<MessageCancelDisciples>(TakeResult, 2); }},
      {"TeacherDiscipleSpreadResult", [] { Send<MessageTeacherDiscipleSpreadResult>(TakeResult, 1); }},
      {"Cheering", [] { Send<MessageCheering>(TakeResult, 2); }},
      {"GetCheeringHistories", [] { Send<MessageGetCheeringHistories>(TakeResult, 1); }},
      {"GetUserCupHelperSetting", [] { Send<MessageGetUserCupHelperSetting>(TakeResult); }},
      {"GetUserGuildCupHelperSetting", [] { Send<MessageGetUserGuildCupHelperSetting>(TakeResult); }},
      {"ProposeTrade", [] { Send<MessageProposeTrade>(TakeResult, 2, TradeOffer{{5}, std::nullopt, std::nullopt}); }},
      {"CancelTrade", [] { Send<MessageCancelTrade>(TakeResult, 1); }},
      // The career, the cups and the arena.
      {"GetAreaStats", [] { Send<MessageGetAreaStats>(TakeResult, 1); }},
      {"SaveEntryLeague", [] { Send<MessageSaveEntryLeague>(TakeResult, 1); }},
      {"GetCareerRaidMatchOpponent", [] { Send<MessageGetCareerRaidMatchOpponent>(TakeResult, 1); }},
      {"RetireRaid", [] { Send<MessageRetireRaid>(TakeResult, 1); }},
      {"GetUserCareerRaidResults",
       [] { Send<MessageGetUserCareerRaidResults>(TakeResult, std::nullopt, 1, 1, 20, 0); }},
      {"GetCupMatchOpponent", [] { Send<MessageGetCupMatchOpponent>(TakeResult, 1, 1, 11); }},
      {"GetCupRankUsers", [] { Send<MessageGetCupRankUsers>(TakeResult, 1, 1, 11, 1, false); }},
      {"GetCupHelpers", [] { Send<MessageGetCupHelpers>(TakeResult, 1, 1, 11, 20, "k"); }},
      {"CancelCupEntry", [] { Send<MessageCancelCupEntry>(TakeResult, 1, 1); }},
      {"GetArenaPracticeMatchOpponents",
       [] { Send<MessageGetArenaPracticeMatchOpponents>(TakeResult, nullptr, 1, 5, 20, 100); }},
      {"GetArenaGachaInfo", [] { Send<MessageGetArenaGachaInfo>(TakeResult, nullptr, 1); }},
      {"PlayArenaGacha", [] { Send<MessagePlayArenaGacha>(TakeResult, nullptr, 1, false); }},
      {"SelectArenaMatchOpponent", [] { Send<MessageSelectArenaMatchOpponent>(TakeResult, nullptr, 1, 0, 1, 2); }},
      // Matches: their starts, saves, rematches and retirements.
      {"StartCareerMatchServer",
       [] {
         // An input sends just one request from this list, so the starts and the saves below do
         // not build on each other: a save goes out with the key "k" although no start came before
         // it.
         Send<MessageStartCareerMatchServer>(TakeResult, "k", 1, 1, MatchStatistics{}, std::nullopt, std::nullopt);
       }},
      {"StartCareerRaidMatchServer",
       [] {
         Send<MessageStartCareerRaidMatchServer>(TakeResult, "k", 1, 1, MatchStatistics{}, std::nullopt, std::nullopt);
       }},
      {"StartCupMatchServer",
       [] {
         // The key's position differs between these messages: here it follows the three numbers,
         // while the career starts above and SaveCupMatchServer below take it first. The numbers
         // 1, 1, 11 are those that GetCupMatchOpponent, GetCupRankUsers and GetCupHelpers are
         // given too.
         Send<MessageStartCupMatchServer>(TakeResult, 1, 1, 11, "k", MatchStatistics{}, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt);
       }},
      {"StartGuildCupMatchServer",
       [] {
         Send<MessageStartGuildCupMatchServer>(TakeResult, 1, "k", MatchStatistics{}, std::nullopt, std::nullopt,
                                               std::nullopt);
       }},
      {"StartFriendMatchServer", [] { Send<MessageStartFriendMatchServer>(TakeResult, 2, std::nullopt); }},
      {"StartArenaMatch",
       [] {
         // Like the other arena requests in this list, this one takes a null pointer before its
         // numbers; SaveArenaMatch is the exception and starts with its numbers.
         Send<MessageStartArenaMatch>(TakeResult, nullptr, 1, 1, 1, 1, MatchStatistics{}, std::nullopt, std::nullopt, 0,
                                      0, 0, 0, 0, 0);
       }},
      {"SaveCareerMatch", [] { Send<MessageSaveCareerMatch>(TakeResult, "k", 1, 0, 0, 0); }},
      {"SaveCareerRaidMatch", [] { Send<MessageSaveCareerRaidMatch>(TakeResult, "k", 1); }},
      {"SaveDummyCareerMatchServer",
       [] {
         Send<MessageSaveDummyCareerMatchServer>(TakeResult, "k", 1, 1, 2, MatchStatistics{}, std::nullopt,
                                                 std::nullopt, std::nullopt);
       }},
      {"SaveDummyRaidMatchServer",
       [] {
         Send<MessageSaveDummyRaidMatchServer>(TakeResult, "k", 1, MatchStatistics{}, std::nullopt, std::nullopt,
                                               std::nullopt);
       }},
      {"SaveCupMatchServer",
       [] {
         Send<MessageSaveCupMatchServer>(TakeResult, "k", 1, 1, 11, MatchStatistics{}, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt, std::nullopt);
       }},
      {"SaveGuildCupMatchServer",
       [] {
         Send<MessageSaveGuildCupMatchServer>(TakeResult, "k", 1, MatchStatistics{}, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt);
       }},
      {"SaveFriendMatchServer",
       [] { Send<MessageSaveFriendMatchServer>(TakeResult, "k", 2, MatchStatistics{}, std::nullopt, std::nullopt); }},
      {"SaveArenaMatch",
       [] { Send<MessageSaveArenaMatch>(TakeResult, 1, 1, 1, "k", MatchStatistics{}, std::nullopt, std::nullopt); }},
      {"GiveUpCupMatch", [] { Send<MessageGiveUpCupMatch>(TakeResult, "k"); }},
      {"UseRematchCareerMatch", [] { Send<MessageUseRematchCareerMatch>(TakeResult, "k", 1); }},
      {"UseRematchRaidMatch", [] { Send<MessageUseRematchRaidMatch>(TakeResult, "k", 1); }},
      {"UseRematchGuildCup", [] { Send<MessageUseRematchGuildCup>(TakeResult, 1); }},
      // Unions: their search, scouts, box and cup helpers.
      {"GetGuildCandidates", [] { Send<MessageGetGuildCandidates>(TakeResult, 20, 1, "North", 1, std::nullopt); }},
      {"ProposeGuildJoins", [] { Send<MessageProposeGuildJoins>(TakeResult, 1, "Let me in"); }},
      {"AcceptGuildJoinProposals", [] { Send<MessageAcceptGuildJoinProposals>(TakeResult, 2); }},
      {"GetGuildUserProposals", [] { Send<MessageGetGuildUserProposals>(TakeResult, 1); }},
      {"GuildScoutConditionSetting",
       [] { Send<MessageGuildScoutConditionSetting>(TakeResult, 1, 1, 1, std::nullopt); }},
      {"GetGuildScoutCandidates",
       [] { Send<MessageGetGuildScoutCandidates>(TakeResult, 20, 1, std::nullopt, std::nullopt); }},
      {"ProposeGuildScouts", [] { Send<MessageProposeGuildScouts>(TakeResult, 2, std::nullopt); }},
      {"SendGuildBoxes", [] { Send<MessageSendGuildBoxes>(TakeResult, 1, 1, 1); }},
      {"ReceiveGuildBoxItem", [] { Send<MessageReceiveGuildBoxItem>(TakeResult, 1); }},
      {"GetGuildBoxItems", [] { Send<MessageGetGuildBoxItems>(TakeResult, 20, std::nullopt, 0); }},
      {"GetGuildBoxHistories", [] { Send<MessageGetGuildBoxHistories>(TakeResult, 1, std::nullopt); }},
      {"GetGuildCupHelpers", [] { Send<MessageGetGuildCupHelpers>(TakeResult, 1, 20, "k1"); }},
      {"ChangeGuildCupMatchOpponent", [] { Send<MessageChangeGuildCupMatchOpponent>(TakeResult, 1, "k2"); }},
  };
  // The reference stays valid until the process ends, since the list is static. Callers can index
  // it again and again without copying the functions.
  return requests;
}

// Wraps a reply's own keys in the fields that the seeds have in common. `keys` is the inside of a
// JSON object without its braces and must not be empty: the text before it ends in a comma, which
// JSON does not allow right before the closing brace.
std::string Envelope(const std::string& keys) {
  return R"({"result_code": 0, "time": "20300515 120000", "common": {"user": {"id": 7, "name": "Ada"}}, )" + keys + "}";
}

// The bytes that pick the request at `place` in the list, before its reply.
std::string Pick(size_t place) {
  // Places 0 to 126 fit in the first byte. From 127 on, the first byte is 127 and the second holds
  // the distance: place 130 becomes the bytes 127 and 3, which Picked adds up to 130 again. Place
  // 127 itself needs the second byte too, with the value 0. The high bit is never set here, so no
  // seed starts with failures held; the fuzzer comes to that by changing the byte.
  constexpr size_t kFirstOnTwoBytes = 0x7f;
  if (place < kFirstOnTwoBytes) return std::string(1, static_cast<char>(place));
  return {static_cast<char>(kFirstOnTwoBytes), static_cast<char>(place - kFirstOnTwoBytes)};
}

// The request that the input's first bytes pick, and how many bytes that took.
std::pair<size_t, size_t> Picked(const uint8_t* data, size_t size) {
  // Needs at least one byte, which the target makes sure of before it calls. The mask takes off
  // the high bit, which says whether failures are held and has no part in the place.
  const size_t place = data[0] & 0x7f;
  // The remainder brings a place beyond the end of the list back into it, so that every input
  // sends some request. A lone first byte of 127 has no second one to read, so it counts as place
  // 127 and one byte is taken.
  if (place < 0x7f || size < 2) return {place % Requests().size(), 1};
  // The second byte counts in full, 0 to 255, so the sum can reach 382 before the remainder is
  // taken. Places within the list are not changed by it, which keeps the seeds on their requests
  // when entries are added at the end.
  return {(place + data[1]) % Requests().size(), 2};
}

}  // namespace

// Gathers seeds from two sources: the short replies written out here and the recorded ones from
// the source folder. Both put the bytes from Pick in front, so that the target sends the request
// that the reply was meant for. The map's keys become file names in the corpus folder.
std::map<std::string, std::string> Seeds() {
  // The order has to match the start of the request list, because a reply's index is used as its
  // request's place: the first one answers Login, the second GetMasterPacks, and the last
  // GetTrade. A reply put in between would send all those after it to the wrong requests. In the
  // trade, from_user_id 7 is the user whom Envelope names.
  const std::vector<std::string> replies = {
      Envelope(R"("session_id": "s", "user_teams": [], "user_footballers": [], "formation_ids": [])"),
      Envelope(
          R"("versions": [{"name": "items", "version": 2}], "packs": [{"file_url": "http://a/p1.zip", "size": 9}],)"
          R"( "assetbundle_dl_size": 5, "web_view_urls": [{"id": 1, "url_type": 2, "url": "<url>/pages/a",)"
          R"( "sta_url": "", "start_at": "2000-01-01 00:00:00", "end_at": "2999-12-31 23:59:59"}])"),
      Envelope(R"("user_badges": null, "ad_statuses": [])"),
      Envelope(R"("total_count": 1, "user_notices": [{"id": 1, "title": "Hi"}])"),
      Envelope(R"("users": [], "division_ids": [1, 2], "active_division_id": 1)"),
      Envelope(R"("current_normal_area_id": 1, "open_normal_areas": [{"area_id": 1}])"),
      Envelope(R"("user_career_league_result": {"league_id": 1})"),
      Envelope(R"("transaction_key": "k", "other_user": {"id": 2}, "user_team": null, "user_footballers": [])"),
      Envelope(R"("user_gachas": [], "user_tickets": [], "retry_gacha_status": null)"),
      Envelope(R"("cup_stats": [{"cup_type": 1, "target_schedule_value": null, "other_user": {"id": 2},)"
               R"( "user_score": 2, "opponent_score": 1}])"),
      Envelope(R"("award_items": [{"target_type": 1, "target_value": 1, "cnt": 3}])"),
      Envelope(R"("trade": {"id": 1, "from_user_id": 7, "to_user_id": 2, "from_user_footballer_id1": 5,)"
               R"( "from_user_trade_items": [{"trade_type": 1, "item_id": 3, "item_count": 1}],)"
               R"( "other_user": {"id": 2}, "user_footballers": []},)"
               R"( "friends": [{"other_user": {"id": 2}, "propose_time": "20300514 120000"}],)"
               R"( "trade_notify": {"id": 1, "type": 2, "target_club_name": "B"}, "user_footballers": [],)"
               R"( "user_item_stacks": [{"item_id": 3, "category": 1, "cnt": 1}])"),
  };
  std::map<std::string, std::string> seeds;
  // Seeds from this list are named reply0, reply1 and so on, while recorded ones start with
  // "served-", so a request can have one of each.
  for (size_t i = 0; i < replies.size(); ++i) seeds["reply" + std::to_string(i)] = Pick(i) + replies[i];
  namespace fs = std::filesystem;
  for (size_t i = 0; i < Requests().size(); ++i) {
    const fs::path file = platform::SourceFolder() / "tests/fuzz/replies" / (Requests()[i].first + ".json");
    // Not every request has a recorded reply. A missing file gives no text, and then no JSON, and
    // the check below skips the request, as it does for a file that does not parse or holds
    // something other than an object.
    const std::optional<std::string> text = platform::TryReadFile(file.string());
    std::optional<platform::Json> reply = text ? platform::Json::Parse(*text) : std::nullopt;
    if (!reply || !reply->IsObject()) continue;
    // Envelope needs some key of its own to give valid JSON; "served" is only that filler and is
    // not copied into the reply.
    const platform::Json envelope = *platform::Json::Parse(Envelope("\"served\": 1"));
    // Overwrites the three shared fields, so that a recorded reply reports success, the fixed user
    // and the same time as the seeds written above, whatever was recorded. The rest of the reply
    // stays as it is.
    for (const char* key : {"result_code", "time", "common"}) (*reply)[key] = envelope.At(key);
    seeds["served-" + Requests()[i].first] = Pick(i) + reply->Dump();
  }
  return seeds;
}

}  // namespace fuzz

// Runs one request from sending to its end. The clock, the responder and the hold are set before
// the request goes out, then frames are stepped until the transport is idle, and at the end the
// held failures and the world are cleared for the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bounds an input whose reply keeps the transport busy, for instance by having the request sent
  // again and again. At 30 frames a second, 300 frames are ten seconds of game time, and a held
  // input can use that twice.
  constexpr int kMostFrames = 300;
  if (size == 0) return 0;
  // `picking` is 1 or 2, and the reply starts right after those bytes. If nothing follows them,
  // the reply is an empty text, which the game has to cope with as well.
  const auto [request, picking] = fuzz::Picked(data, size);
  const std::string reply(fuzz::Bytes(data + picking, size - picking));
  // The save record goes with the world, as it does between two starts of the game.
  if (!SaveDataManager::Data()) SaveDataManager::Data(std::make_shared<SaveData>());
  // The clock counts microseconds, hence the factor of a million. Each input starts at the same
  // moment, so that a failure can be repeated, and at the date and hour that Envelope writes as
  // the server's time.
  platform::Clock::UseVirtualTime(platform::DateTime(2030, 5, 15, 12).ToUnixSeconds() * 1'000'000);
  const Ref<NetworkManager> transport = NetworkManager::mInstance();
  // Answers in place of a server. Each request that the transport makes during this input gets the
  // same bytes, resends and follow-up requests included. The lambda refers to `reply` and does not
  // copy it, so `reply` has to outlive the stepping below.
  transport->responder = [&reply](NetworkManager::ReqWork& work) { work.html = reply; };
  const bool held = data[0] & 0x80;
  // Set in both cases, so that the state never depends on the input before. It has to come before
  // the request, whose failure is otherwise met at once.
  Network::Message::HoldFailures(held);
  // Sends the picked request. The index is within the list because Picked has taken the remainder.
  fuzz::Requests()[request].second();
  // Steps whole frames while the transport still has work, and stops at once when there is none.
  // The clock moves before the world does, so that code run in a frame sees that frame's time. The
  // division is in whole numbers and gives 33'333 microseconds, so 300 frames move the clock by
  // 9.9999 seconds.
  const auto step = [&] {
    for (int frame = 0; frame < kMostFrames && transport->m_ProcessCount() > 0; ++frame) {
      platform::Clock::Advance(1'000'000 / 30);
      platform::World::Step(1 / 30.f);
    }
  };
  step();
  // The first round only brings the reply in. Once the hold ends, a failure kept back is met,
  // which can open a dialog or send the request again, so a second round of frames is needed to
  // see that through. Without a hold, the first round has already covered it.
  if (held) {
    Network::Message::HoldFailures(false);
    step();
  }
  // Drops failures that are still held, so that the next input does not meet one that belongs to
  // this one.
  Network::Message::ForgetHeldFailures();
  // Ends this input's world with the objects and dialogs that its reply brought up, so that the
  // next input starts from a new one.
  platform::World::Reset();
  return 0;
}
