// The server's replies, as the transport hands them over: the first byte picks the request, the rest is its reply. The
// reply is read as the game reads it, error dialogs and resends included.

#include <functional>
#include <string>
#include <vector>

#include "api/account_messages.h"
#include "api/master_messages.h"
#include "api/network_manager.h"
#include "api/user_messages.h"
#include "modes/career/career_messages.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/scene/world.h"
#include "scout/gacha_messages.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

using Network::Message;

bool TakeResult(Message&) { return true; }

const std::vector<std::function<void()>>& Requests() {
  static const std::vector<std::function<void()>> requests = {
      [] { Network::Send<Network::MessageLogin>(TakeResult); },
      [] { Network::Send<Network::MessageGetMasterPacks>(TakeResult); },
      [] { Network::Send<Network::MessageGetBadge>(8000, TakeResult); },
      [] { Network::Send<Network::MessageGetUserNotices>(TakeResult, 10, 1, 0); },
      [] { Network::Send<Network::MessageGetUserList>(TakeResult); },
      [] { Network::Send<Network::MessageGetCareerStats>(TakeResult); },
      [] { Network::Send<Network::MessageGetLeagueStats>(TakeResult, 1); },
      [] { Network::Send<Network::MessageGetCareerMatchOpponent>(TakeResult, 1); },
      [] { Network::Send<Network::MessageGetPlayGachas>(TakeResult, std::vector<std::string>{}, nullptr); },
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
      Envelope(R"("versions": [{"name": "items", "version": 2}], "packs": [])"),
      Envelope(R"("user_badges": null, "ad_statuses": [])"),
      Envelope(R"("total_count": 1, "user_notices": [{"id": 1, "title": "Hi"}])"),
      Envelope(R"("users": [], "division_ids": [1, 2], "active_division_id": 1)"),
      Envelope(R"("current_normal_area_id": 1, "open_normal_areas": [{"area_id": 1}])"),
      Envelope(R"("user_career_league_result": {"league_id": 1})"),
      Envelope(R"("transaction_key": "k", "other_user": {"id": 2}, "user_team": null, "user_footballers": [])"),
      Envelope(R"("user_gachas": [], "user_tickets": [], "retry_gacha_status": null)"),
  };
  std::map<std::string, std::string> seeds;
  for (size_t i = 0; i < replies.size(); ++i) seeds["reply" + std::to_string(i)] = static_cast<char>(i) + replies[i];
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
  fuzz::Requests()[data[0] % fuzz::Requests().size()]();
  for (int frame = 0; frame < kMostFrames && transport->m_ProcessCount() > 0; ++frame) {
    platform::Clock::Advance(1'000'000 / 30);
    platform::World::Step(1 / 30.f);
  }
  platform::World::Reset();
  return 0;
}
