// The server's replies, as the transport hands them over: the first byte picks the request, the rest is its reply. The
// reply is read as the game reads it, error dialogs and resends included. With the first byte's high bit, failures are
// held while the reply arrives and met once the hold ends, as behind the logo. Besides the seeds below, each reply in
// tests/fuzz/replies/NAME.json, as the local server gave it, seeds the request of that name.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "api/account_messages.h"
#include "api/master_messages.h"
#include "api/network_manager.h"
#include "api/user_messages.h"
#include "modes/arena/arena_messages.h"
#include "modes/career/career_messages.h"
#include "modes/cup/cup_messages.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/scene/world.h"
#include "scout/gacha_messages.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/purchase_messages.h"
#include "social/mentor_messages.h"
#include "social/trade_messages.h"
#include "tests/fuzz/fuzz_support.h"
#include "union/cup/union_cup_messages.h"
#include "union/union_messages.h"

namespace fuzz {
namespace {

using Network::Message;

bool TakeResult(Message&) { return true; }

// Each request by the name of its command. New ones go at the end, so that the seeds keep their requests.
const std::vector<std::pair<std::string, std::function<void()>>>& Requests() {
  using namespace Network;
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
  };
  return requests;
}

std::string Envelope(const std::string& keys) {
  return R"({"result_code": 0, "time": "20300515 120000", "common": {"user": {"id": 7, "name": "Ada"}}, )" + keys + "}";
}

}  // namespace

std::map<std::string, std::string> Seeds() {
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
  for (size_t i = 0; i < replies.size(); ++i) seeds["reply" + std::to_string(i)] = static_cast<char>(i) + replies[i];
  namespace fs = std::filesystem;
  for (size_t i = 0; i < Requests().size(); ++i) {
    const fs::path file = platform::SourceFolder() / "tests/fuzz/replies" / (Requests()[i].first + ".json");
    const std::optional<std::string> text = platform::TryReadFile(file.string());
    std::optional<platform::Json> reply = text ? platform::Json::Parse(*text) : std::nullopt;
    if (!reply || !reply->IsObject()) continue;
    const platform::Json envelope = *platform::Json::Parse(Envelope("\"served\": 1"));
    for (const char* key : {"result_code", "time", "common"}) (*reply)[key] = envelope.At(key);
    seeds["served-" + Requests()[i].first] = static_cast<char>(i) + reply->Dump();
  }
  return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kMostFrames = 300;
  if (size == 0) return 0;
  const std::string reply(fuzz::Bytes(data + 1, size - 1));
  // The save record goes with the world, as it does between two starts of the game.
  if (!SaveDataManager::Data()) SaveDataManager::Data(std::make_shared<SaveData>());
  platform::Clock::UseVirtualTime(platform::DateTime(2030, 5, 15, 12).ToUnixSeconds() * 1'000'000);
  const Ref<NetworkManager> transport = NetworkManager::mInstance();
  transport->responder = [&reply](NetworkManager::ReqWork& work) { work.html = reply; };
  const bool held = data[0] & 0x80;
  Network::Message::HoldFailures(held);
  fuzz::Requests()[(data[0] & 0x7f) % fuzz::Requests().size()].second();
  const auto step = [&] {
    for (int frame = 0; frame < kMostFrames && transport->m_ProcessCount() > 0; ++frame) {
      platform::Clock::Advance(1'000'000 / 30);
      platform::World::Step(1 / 30.f);
    }
  };
  step();
  if (held) {
    Network::Message::HoldFailures(false);
    step();
  }
  Network::Message::ForgetHeldFailures();
  platform::World::Reset();
  return 0;
}
