#include "api/message.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <ranges>
#include <typeinfo>
#include <utility>
#include <vector>

#include "api/command.h"
#include "api/network_define.h"
#include "api/network_manager.h"
#include "core/debug.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "ui/dialog.h"

namespace Network {
namespace {

using platform::DateTime;

constexpr Command kLeaveNoticeAlone[] = {Command::GetURLRedirect, Command::GetIpCountry, Command::GetApplicationStatus,
                                         Command::GetMasterVersions, Command::ChangeUserTerminal};
// The result screens count the new figures up themselves.
constexpr Command kLeaveHeaderAlone[] = {Command::SaveDummyCareerMatch, Command::SaveDummyRaidMatch,
                                         Command::SaveCupMatch, Command::SaveGuildCupMatch, Command::SaveFriendMatch};

// A deal whose answer the player may never see, as the game can close while it is on its way: one is kept on the device
// from its sending until the server's answer comes, and the next start tells the player what it brought.
constexpr Command kDeals[] = {Command::PlayGacha,
                              Command::ExchangeMedalItem,
                              Command::ExchangeTicketItem,
                              Command::PurchaseShopItem,
                              Command::GetUseItemFootballerGiveSkill,
                              Command::UseItemFootballerDelSkill,
                              Command::UseItemFootballerStatusReset,
                              Command::PlayArenaGacha};

// The skill ball that an extractor takes out: the slot's now, as its slot is empty once it is done. The set-play and
// the passive slots are named by the ball's kind.
int BallTakenOut(const Json& args) {
  if (!args["user_footballer_id"].IsInt() || !args["normal_skill_slot_number"].IsInt()) return 0;
  const auto footballer = GameStateManager::mOwnedFootballerData.mValue().get(args["user_footballer_id"].AsInt64());
  if (!footballer) return 0;
  const std::array held = {footballer->skill_ball_item_id1, footballer->skill_ball_item_id2,
                           footballer->skill_ball_item_id3, footballer->setplay_skill_ball_item_id,
                           footballer->passive_skill_ball_item_id};
  const int slot = args["normal_skill_slot_number"].AsInt();
  if (slot >= 1 && slot <= 5) return held[slot - 1];
  const int kind = args["skill_ball_type"].IsInt() ? args["skill_ball_type"].AsInt() : 0;
  for (const int ball : {held[3], held[4]}) {
    const auto row = SkillBallDataManager::GetFromSkillBallItemId(ball);
    if (row && row->skill_ball_type == kind) return ball;
  }
  return 0;
}

// The ability points spent on the footballer that a Lucky Band is used on, as the game holds him at the sending: the
// band gives them all back.
int PointsSpent(const Json& args) {
  if (!args["user_footballer_id"].IsInt()) return 0;
  const auto footballer = GameStateManager::mOwnedFootballerData.mValue().get(args["user_footballer_id"].AsInt64());
  if (!footballer) return 0;
  const auto spent = footballer->GetAbilityArray();
  return std::accumulate(spent.begin(), spent.end(), 0);
}

void NoteDealSent(Command command, const Json& args) {
  if (std::ranges::count(kDeals, command) == 0) return;
  auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  const std::string now = GameStateManager::GetCurrentTime().ToString("yyyy-MM-dd HH:mm:ss");
  Json kept = args;
  if (command == Command::UseItemFootballerDelSkill) kept["taken_item_id"] = BallTakenOut(args);
  if (command == Command::UseItemFootballerStatusReset) kept["spent_points"] = PointsSpent(args);
  deals.push_back({static_cast<int>(command), now, kept.Dump()});
  SaveDataManager::Save();
}

// A draw's answer is shown by its reveal, and a purchase's, an exchange's or a skill item's by the window that names
// what came, which the game can be closed in the middle of or before.
constexpr Command kDealsToldWhenShown[] = {Command::PlayGacha,
                                           Command::PlayArenaGacha,
                                           Command::PurchaseShopItem,
                                           Command::ExchangeMedalItem,
                                           Command::ExchangeTicketItem,
                                           Command::GetUseItemFootballerGiveSkill,
                                           Command::UseItemFootballerDelSkill,
                                           Command::UseItemFootballerStatusReset};
// The server keeps no record of an arena lottery draw: what its answer says it brought and cost is kept with its
// note.
constexpr Command kDealsKeptWithTheirAnswer[] = {Command::PlayArenaGacha};

// The records of the club's draws, purchases and exchanges that a successful answer made, newest first on the server:
// the deal whose records they are and how many. A draw that may still be retried is recorded only once it is taken.
std::optional<std::pair<Command, int>> RecordsMade(Command command, const Json& reply) {
  const auto size = [&](const char* key) { return reply[key].IsArray() ? static_cast<int>(reply[key].size()) : 0; };
  // A draw's prizes are recorded; the bonus of its step that comes with them, which its destination marks, is not.
  const auto prizes = [&] {
    if (!reply["gacha_results"].IsArray()) return 0;
    const auto constant = [](const char* key) {
      const auto row = GameConstantDataManager::Get(key);
      return row ? row->intValue : 0;
    };
    const std::array bonus = {constant("ADD_FOOTBALLER_TO_PRESENT_BOX3"), constant("ADD_ITEM_TO_PRESENT_BOX2")};
    return static_cast<int>(std::ranges::count_if(reply["gacha_results"].items(), [&](const Json& result) {
      const int went = result["gacha_result"].IsInt() ? result["gacha_result"].AsInt() : 0;
      return went == 0 || std::ranges::count(bonus, went) == 0;
    }));
  };
  switch (command) {
    case Command::PlayGacha:
      return std::pair(Command::PlayGacha, reply["transaction_key"].IsString() ? 0 : prizes());
    case Command::CancelRetryGacha:
      return std::pair(Command::PlayGacha, prizes());
    case Command::PurchaseShopItem:
      return std::pair(Command::PurchaseShopItem, 1);
    case Command::ExchangeMedalItem:
    case Command::ExchangeTicketItem:
      return std::pair(command, size("exchange_results"));
    default:
      return std::nullopt;
  }
}

// What an answer recorded comes before the records of every deal of that kind still noted from before it, and is
// counted in each, so that the next start tells each deal from its own records whatever the clocks said: two deals a
// second apart, or a device whose clock runs behind the server's, leave each its own. The answered deal's own note,
// the newest of its command, counts its records as made.
void CountRecordsMade(Command command, const Json& reply, bool noted) {
  const auto made = RecordsMade(command, reply);
  if (!made) return;
  auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  auto own = deals.end();
  if (noted) {
    const auto found = std::ranges::find_if(
        deals | std::views::reverse, [&](const auto& deal) { return deal.command == static_cast<int>(command); });
    if (found != deals.rend()) own = std::next(found).base();
  }
  bool changed = false;
  for (auto deal = deals.begin(); deal != own && deal != deals.end(); ++deal) {
    if (!Message::ShareRecords(static_cast<Command>(deal->command), made->first) || made->second == 0) continue;
    deal->later_records += made->second;
    changed = true;
  }
  if (own != deals.end()) own->counted = changed = true;
  if (changed) SaveDataManager::Save();
}

// The newest note of the command is the answered or shown one's.
void ForgetDeal(Command command) {
  auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  const auto found = std::ranges::find_if(deals | std::views::reverse,
                                          [&](const auto& deal) { return deal.command == static_cast<int>(command); });
  if (found == deals.rend()) return;
  deals.erase(std::next(found).base());
  SaveDataManager::Save();
}

// The commands of those answered in this run whose screens have not shown them yet.
std::vector<Command>& AnsweredUnshown() {
  static std::vector<Command> commands;
  return commands;
}

void NoteDealAnswered(Command command, bool success, const Json& reply) {
  if (std::ranges::count(kDeals, command) == 0) return;
  if (success && std::ranges::count(kDealsToldWhenShown, command) > 0) {
    AnsweredUnshown().push_back(command);
    if (std::ranges::count(kDealsKeptWithTheirAnswer, command) == 0) return;
    auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
    const auto found = std::ranges::find_if(
        deals | std::views::reverse, [&](const auto& deal) { return deal.command == static_cast<int>(command); });
    if (found == deals.rend()) return;
    Json kept = Json::Object();
    for (const char* key : {"gacha_results", "ticket_id", "ticket_cost", "quantity"}) kept[key] = reply[key];
    found->answer = kept.Dump();
    SaveDataManager::Save();
    return;
  }
  ForgetDeal(command);
}

StatusCode TransportStatus(bool is_timeout, StatusCode local_error_code) {
  if (is_timeout) return StatusCode::CLIENT_NETWORK_TIMEOUT;
  if (!NetworkDefine::IsEnableNetwork()) return StatusCode::DISABLE_NETWORK;
  return local_error_code == StatusCode::NON ? StatusCode::CLIENT_UNKNOWN_ERROR : local_error_code;
}

struct Envelope {
  StatusCode status;
  Json reply = {};
  // Whether `status` is a valid "result_code".
  bool received = false;
};

Envelope OpenEnvelope(const std::string& html) {
  if (html.empty()) return {StatusCode::NOTHING_JSON};
  std::optional<Json> reply = Json::Parse(html);
  if (!reply || !reply->IsObject()) return {StatusCode::WRONG_JSON};
  int result_code = 0;
  if (!JsonUtility::GetData(*reply, "result_code", result_code)) return {StatusCode::NOTHING_STATUS_CODE, *reply};
  const StatusCode status = StatusCodeUtil::Change(result_code);
  if (status == StatusCode::NON) return {StatusCode::WRONG_STATUS_CODE, *reply};
  return {status, std::move(*reply), true};
}

struct HeldFailures {
  int holds = 0;
  std::vector<std::function<void()>> outcomes;
  // Of those, the failures of requests that ask or tell the player, and so that some screen may wait for.
  int asking = 0;
};

HeldFailures& Held() {
  static auto* held = new HeldFailures;
  return *held;
}

constexpr size_t kTokensRemembered = 64;

std::deque<std::string>& RecentTokenList() {
  static auto* recent = new std::deque<std::string>;
  return *recent;
}

std::string& Remember(std::string token) {
  std::deque<std::string>& recent = RecentTokenList();
  if (recent.size() == kTokensRemembered) recent.pop_front();
  return recent.emplace_back(std::move(token));
}

// Each reply sets the clock back to a whole second, so the same instant can come round several requests later.
std::string UnusedToken() {
  const std::deque<std::string>& recent = RecentTokenList();
  DateTime time = GameStateManager::GetCurrentTime();
  while (std::ranges::count(recent, time.ToString(Message::DATE_TOKEN_FORMAT)) > 0) time = time.AddMilliseconds(1);
  return Remember(time.ToString(Message::DATE_TOKEN_FORMAT));
}

void AlignSaveData(const UserData& user) {
  const auto save = SaveDataManager::Data();
  if (!save) return;
  bool changed = false;
  if (user.guild_id != save->m_GuildId) {
    if (save->m_GuildId != 0) save->m_FiredGuildName = save->m_GuildName;
    save->m_GuildId = user.guild_id;
    save->m_GuildName = user.guild_name;
    changed = true;
  }
  if (user.region_id != save->region_id) {
    save->region_id = user.region_id;
    changed = true;
  }
  if (user.language_id != static_cast<int>(save->m_LanguageID())) {
    save->m_LanguageID(static_cast<DataBase::Language>(user.language_id));
    changed = true;
  }
  if (changed) SaveDataManager::Save();
}

}  // namespace

Message::Message(Command command, Callback callbackMessage, CallbackErrorDialog callbackErrorDialog,
                 std::vector<std::string> version_list, bool ignore_timeout, std::optional<int> relogin_count)
    : mCommand(command),
      m_callbackMessage(std::move(callbackMessage)),
      m_callbackErrorDialog(std::move(callbackErrorDialog)),
      m_reqMasterVersions(std::move(version_list)),
      m_ignoreTimeout(ignore_timeout),
      m_sessionReLoginCount(relogin_count) {}

Message::~Message() = default;

void Message::ClearState() {
  mIsDone = false;
  mIsSuccess = false;
  mStatusCode = StatusCode::NON;
  mStatusCallback = StatusCallback::NON;
  mServerTime = {};
}

platform::TaskHandle Message::Send() {
  ClearState();
  std::string url;
  Json data;
  if (!SendContent(url, data)) return nullptr;
  // A resend is the same deal.
  if (!std::exchange(m_dealNoted, true)) NoteDealSent(mCommand, m_params);

  const std::string type_name = platform::TypeName(typeid(*this));
  auto on_outcome = [self = shared_from_this()](bool success, const std::string& html, bool is_timeout,
                                                StatusCode code) {
    self->CallbackNetwork(success, html, is_timeout, code);
    return true;
  };
  return NetworkManager::mInstance()->Send(type_name.substr(type_name.rfind(':') + 1), std::move(on_outcome), url,
                                           data.IsNull() ? std::nullopt : std::optional(data.Dump()), mUrlEncode,
                                           m_ignoreTimeout,
                                           std::exchange(m_isResendAsked, false) ? kAskedResendShown : 0.f);
}

void Message::Params(const Json& object) {
  for (const auto& [key, value] : object.members()) m_params[key] = value;
}

bool Message::SendContent(std::string& url, Json& data) {
  url = GetUrlWithApi(mCommand);
  data = GetDicWithBaseParam();
  for (const auto& [key, value] : m_params.members()) data[key] = value;
  return true;
}

bool Message::CallbackNetworkContent(bool success, const Json& data, StatusCode) { return success && Read(data); }

std::string Message::GetUrlWithApi(Command command) {
  return NetworkManager::mInstance()->mApiURL + NetworkDefine::URL_API_VER + UrlAttributeExtensions::GetUrl(command);
}

Json Message::GetDicWithBaseParam() {
  Json common = Json::Object({{"client_type", NetworkDefine::CLIENT_TYPE()},
                              {"client_version", NetworkDefine::CLIENT_VERSION},
                              {"client_edition", NetworkDefine::ClientEdition},
                              {"bundle_version", NetworkDefine::BUNDLE_VERSION()}});
  if (GameStateManager::mUserId > 0) common["user_id"] = GameStateManager::mUserId;
  if (!m_reqMasterVersions.empty()) common["check_master_data_name"] = m_reqMasterVersions;
  common["token"] = Token();
  return Json::Object({{"common", std::move(common)}});
}

// Every attempt of one request carries the same token, by which the server knows a resend.
const std::string& Message::Token() {
  if (m_tokenStr.empty()) m_tokenStr = UnusedToken();
  return m_tokenStr;
}

void Message::HoldFailures(bool hold) {
  HeldFailures& held = Held();
  if (hold) {
    ++held.holds;
    return;
  }
  if (held.holds == 0 || --held.holds > 0) return;
  held.asking = 0;
  for (const auto& outcome : std::exchange(held.outcomes, {})) platform::Guard("a held reply", outcome);
}

void Message::Hold(std::function<void()> outcome) const {
  Held().outcomes.push_back(std::move(outcome));
  // The badges' request tells nothing when it fails.
  if (mCommand != Command::GetBadge) ++Held().asking;
}

bool Message::AreFailuresHeld() { return Held().holds > 0; }

bool Message::OnlyHeldFailuresAwaited() {
  return Held().asking > 0 && NetworkManager::mInstance()->m_ProcessCount() == 0;
}

// The medal and the ticket exchanges are both in the club's exchange records.
bool Message::ShareRecords(Command one, Command other) {
  const auto exchange = [](Command command) {
    return command == Command::ExchangeMedalItem || command == Command::ExchangeTicketItem;
  };
  return one == other || (exchange(one) && exchange(other));
}

void Message::NoteDealShown(Command command) {
  if (std::erase(AnsweredUnshown(), command) > 0) ForgetDeal(command);
}

void Message::NoteDealShownWhenSeen(const Ref<platform::Node>& window, Command command) {
  Dialog::WhenSeen(window, [command] { NoteDealShown(command); });
}

void Message::ForgetHeldFailures() { Held() = {}; }

std::vector<std::string> Message::RecentTokens() { return {RecentTokenList().begin(), RecentTokenList().end()}; }

void Message::TakeOverTokens(const std::vector<std::string>& tokens) {
  for (const std::string& token : tokens) {
    if (std::ranges::count(RecentTokenList(), token) == 0) Remember(token);
  }
}

void Message::CallbackNetwork(bool success, const std::string& html, bool is_timeout, StatusCode local_error_code) {
  const Envelope envelope = success ? OpenEnvelope(html) : Envelope{TransportStatus(is_timeout, local_error_code)};
  if (AreFailuresHeld() && envelope.status != StatusCode::SUCCESS) {
    Hold([self = shared_from_this(), success, html, is_timeout, local_error_code] {
      self->CallbackNetwork(success, html, is_timeout, local_error_code);
    });
    return;
  }
  if (envelope.received && envelope.status == StatusCode::SUCCESS)
    CountRecordsMade(mCommand, envelope.reply, m_dealNoted);
  // An answer, even a refusal that a dialog tells, is the deal's: the player has been told what became of it.
  if (envelope.received && std::exchange(m_dealNoted, false))
    NoteDealAnswered(mCommand, envelope.status == StatusCode::SUCCESS, envelope.reply);
  if (mCommand != Command::GetBadge && DispatchFailure(envelope.status)) return;

  mUserData = nullptr;
  mSquadCame = false;
  mMasterVersions.clear();
  mStatusCode = envelope.received ? ReadEnvelope(envelope.reply, envelope.status) : envelope.status;
  mIsSuccess = mStatusCode == StatusCode::SUCCESS;
  mIsDone = true;
  MapContent(envelope.reply);
  Complete();
}

// Whatever its status, a reply with a valid time refreshes the session.
StatusCode Message::ReadEnvelope(const Json& reply, StatusCode status) {
  std::string time;
  if (!GetData(reply, "time", time)) return StatusCode::NOTHING_SERVER_TIME;
  if (!DateTime::TryParseExact(time, DATE_PARSE_FORMAT, mServerTime)) return StatusCode::WRONG_SERVER_TIME;
  if (NetworkManager::mIsServerTimeCheck)
    GameStateManager::UpdateServerTime(mServerTime.ToString("yyyy/MM/dd HH:mm:ss"));
  ReadCommon(reply["common"]);
  return status;
}

void Message::ReadCommon(const Json& common) {
  if (std::ranges::count(kLeaveNoticeAlone, mCommand) == 0) {
    GetData(common, "compulsory_notice", GameStateManager::mCompulsoryNotice);
    GameHooks::OnCompulsoryNotice::Run(GameStateManager::mCompulsoryNotice);
  }
  GetData(common, "unreceived_loginbonus", mUnreceivedLoginBonus);
  if (mUnreceivedLoginBonus != 0 && !std::exchange(GameStateManager::mUnreceivedLoginBonus, true))
    GameStateManager::NoteLoginDayBegun();
  if (GetData(common, "user", mUserData) && mUserData) AlignSaveData(*mUserData);
  // Another club changed the squad, as by concluding a trade: the reply brings it, whatever its command.
  if (OwnedFootballerMap squad; GetOwnedFootballerData(common, squad)) {
    mSquadCame = true;
    GameStateManager::TakeSquad(std::move(squad));
  }
  GetCommonVersions(common);
}

void Message::GetCommonVersions(const Json& common) {
  const Json& list = common["check_versions"];
  if (!list.IsArray()) return;
  mHasMasterVersions = true;
  for (const Json& element : list.items()) {
    if (!element.IsObject()) break;
    if (std::shared_ptr<Versions> version; JsonHelper::FromJson(element, version)) mMasterVersions.push_back(version);
  }
}

void Message::MapContent(const Json& reply) {
  try {
    if (CallbackNetworkContent(mIsSuccess, reply, mStatusCode)) return;
  } catch (const std::exception& error) {
    Debug::Log(error.what());
    DumpLog(reply);
  }
  mIsSuccess = false;
  if (mStatusCode == StatusCode::SUCCESS) mStatusCode = StatusCode::WRONG_JSON;
}

void Message::Complete() {
  if (AreFailuresHeld() && !mIsSuccess) {
    Hold([self = shared_from_this()] { self->Complete(); });
    return;
  }
  if (m_callbackMessage && m_callbackMessage(*this)) {
    if (!mUserData) return;
    GameStateManager::mUserData.mValue(mUserData);
    if (IsUpdateMenuUserParam()) GameHooks::OnMenuUserParamChanged::Run();
  } else if (mCommand != Command::GetBadge && (!mIsSuccess || m_callbackMessage)) {
    ShowErrorDialog();
  }
}

bool Message::IsUpdateMenuUserParam() const {
  return GameHooks::IsMenuShown::Ask() && std::ranges::count(kLeaveHeaderAlone, mCommand) == 0;
}

void Message::DumpLog(const Json& data) { Debug::Log(JsonUtility::DumpLog(data)); }

bool Message::HasNullElement(const Json& list) {
  return list.IsArray() && std::ranges::any_of(list.items(), &Json::IsNull);
}

bool Message::GetTeamData(const Json& data, std::shared_ptr<TeamData>& team) {
  return JsonHelper::FromJson(data, team);
}

bool Message::GetUserTeams(const Json& data, std::vector<std::shared_ptr<TeamData>>& teams) {
  if (!GetListData(data, "user_teams", teams)) return false;
  for (const auto& team : teams) team->SetIsUser(true);
  return true;
}

bool Message::GetOwnedFootballerData(const Json& data, std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) {
  return GetListData(data, "user_footballers", footballers);
}

bool Message::GetOwnFootballers(const Json& data,
                                std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) const {
  if (!GetOwnedFootballerData(data, footballers)) return false;
  const int owner = FootballerOwner();
  for (const auto& footballer : footballers) footballer->user_id = owner;
  return true;
}

bool Message::GetOptionalUserTeams(const Json& data, std::optional<std::vector<std::shared_ptr<TeamData>>>& teams) {
  if (!GetOptionalListData(data, "user_teams", teams)) return false;
  for (const auto& team : teams.value_or(std::vector<std::shared_ptr<TeamData>>{})) team->SetIsUser(true);
  return true;
}

int Message::FootballerOwner() const {
  // At the first log-in the session has no user yet, and an owner of 0 would mean a computer club.
  return GameStateManager::mUserId > 0 || !mUserData ? GameStateManager::mUserId : mUserData->user_id;
}

bool Message::GetOptionalOwnedFootballers(
    const Json& data, std::optional<std::vector<std::shared_ptr<OwnedFootballerData>>>& footballers) const {
  if (!GetOptionalListData(data, "user_footballers", footballers)) return false;
  for (const auto& footballer : footballers.value_or(std::vector<std::shared_ptr<OwnedFootballerData>>{})) {
    footballer->user_id = FootballerOwner();
    footballer->AfterSetup();
  }
  return true;
}

bool Message::GetOwnedFootballerData(const Json& data, OwnedFootballerMap& footballers) const {
  footballers.clear();
  std::vector<std::shared_ptr<OwnedFootballerData>> list;
  if (!data["user_footballers"].IsArray() || !GetOwnedFootballerData(data, list)) return false;
  const int owner = FootballerOwner();
  for (const auto& footballer : list) {
    footballer->user_id = owner;
    footballer->AfterSetup();
    if (!footballers.emplace(footballer->id, footballer).second) return false;
  }
  return true;
}

bool Message::GetFormationData(const Json& data, std::vector<int>& ids, std::string_view key) {
  ids.clear();
  if (!data[key].IsArray()) return false;
  for (const Json& element : data[key].items()) {
    if (!GetData(element, "formation_id", ids.emplace_back())) {
      ids.clear();
      return false;
    }
  }
  return true;
}

}  // namespace Network
