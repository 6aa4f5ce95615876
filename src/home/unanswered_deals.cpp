#include "home/unanswered_deals.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "api/command.h"
#include "api/exchange_records.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/base/json_mapper.h"
#include "scout/gacha_messages.h"
#include "scout/gacha_records.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/exchange/medal_trade_dialog.h"
#include "shop/item_messages.h"
#include "social/trade.h"
#include "social/trade_messages.h"
#include "social/trade_records.h"
#include "ui/dialog.h"
#include "ui/dialogs/award_param.h"

namespace {

using namespace Network;

int Constant(const char* name) {
  const auto row = GameConstantDataManager::Get(name);
  return row ? row->intValue : 0;
}

AwardItem ItemAward(int item_id, int count) { return {Constant("TARGET_TYPE_ITEM"), item_id, count}; }

// The price of a shop purchase or an exchange paid with an item: its records name the kind of price, and the item
// comes from the offer.
constexpr int kDealCostItem = 5;

// A deal's price as an award of the currency's item. A draw's records name the currency in the scout's own way, a
// purchase's and an exchange's in the shop's: Club Money 1, Kelo Coins 2, medals 3, an item 5.
AwardItem DealPriceOf(int cost_type, int value, int item_id, bool draw) {
  const char* currency = nullptr;
  if (draw) {
    currency = cost_type == Constant("COST_TYPE_MONEY")        ? "TOLL_MONEY_ITEM_ID"
               : cost_type == Constant("COST_TYPE_GAME_POINT") ? "GAME_POINT_ITEM_ID"
               : cost_type == Constant("COST_TYPE_MEDAL")      ? "MEDAL_ITEM_ID"
                                                               : nullptr;
  } else {
    currency = cost_type == 1   ? "GAME_POINT_ITEM_ID"
               : cost_type == 2 ? "TOLL_MONEY_ITEM_ID"
               : cost_type == 3 ? "MEDAL_ITEM_ID"
                                : nullptr;
  }
  if (currency) return ItemAward(Constant(currency), value);
  return ItemAward(cost_type == kDealCostItem ? item_id : 0, value);
}

// Coins are named as the prices name them, whether bought or free.
// A sum of a currency reads as an amount ("600 medals"), an item as a count of it ("Star Ticket ×3"). Empty for a
// price that the game cannot name.
KeptText PriceText(const AwardItem& price) {
  const char* currency =
      price.target_value == Constant("GAME_POINT_ITEM_ID") ? "MSG_DEALS_T_PRICE_CLUB_MONEY"
      : price.target_value == Constant("TOLL_MONEY_ITEM_ID") || price.target_value == Constant("FREE_MONEY_ITEM_ID")
          ? "MSG_DEALS_T_PRICE_COINS"
      : price.target_value == Constant("MEDAL_ITEM_ID") ? "MSG_DEALS_T_PRICE_MEDALS"
                                                        : nullptr;
  if (currency) return KeptText::Of(currency, {price.cnt});
  if (KeloUtility::GetAwardItemName(price).empty()) return {};
  return KeptText::Of("MSG_DEALS_T_PRICE", {KeptText::NameOf(price), price.cnt});
}

// A line of what a deal brought: its name and how many, and where it went.
KeptText GotLine(const AwardItem& award, const char* key = "MSG_USERBOX_D_WINDOW30") {
  if (KeloUtility::GetAwardItemName(award).empty()) return {};
  return KeptText::Of(key, {KeptText::NameOf(award), award.cnt});
}

// A trade that waits for the other club is read only at the start.
bool TradeNoteToRead(const SaveData::TradeDecision& note, bool at_start) {
  return note.trade_id != 0 && (at_start || !note.awaits_other);
}

// What the notes read have brought and the messages have not yet shown.
SaveData::Untold& Kept() { return SaveDataManager::Data()->m_Untold; }

}  // namespace

bool UnansweredDeals::Any(bool at_start) {
  const auto& save = SaveDataManager::Data();
  return save && (!save->m_UnansweredDeals.empty() || TradeNoteToRead(save->m_UnansweredTradeDecision, at_start) ||
                  !save->m_Untold.deal_texts.empty() || !save->m_Untold.alone_texts.empty());
}

void UnansweredDeals::ForgetWhenSeen(const Ref<platform::Node>& window, std::initializer_list<Untold> lists) {
  std::vector<std::pair<Untold, size_t>> told;
  for (const Untold& list : lists)
    told.emplace_back(list, std::visit([](auto member) { return (Kept().*member).size(); }, list));
  Dialog::WhenSeen(window, [told] {
    const auto& save = SaveDataManager::Data();
    if (!save) return;
    for (const auto& [list, count] : told) {
      std::visit(
          [&save, count](auto member) {
            auto& kept = save->m_Untold.*member;
            kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(std::min(count, kept.size())));
          },
          list);
    }
    SaveDataManager::Save();
  });
}

void UnansweredDeals::Read(std::function<void(std::string told)> done, bool at_start) {
  const auto reader = std::make_shared<UnansweredDeals>();
  reader->m_done = std::move(done);
  reader->m_atStart = at_start;
  reader->Step();
}

Task UnansweredDeals::ReadInto(std::shared_ptr<std::string> told, bool at_start) {
  const auto read = std::make_shared<bool>(false);
  Read(
      [told, read](std::string text) {
        *told = std::move(text);
        *read = true;
      },
      at_start);
  co_await platform::Until([read] { return *read; });
}

// Each reply keeps the reader alive while it is on its way; one read whole goes on to the next note.
std::function<bool(Message&)> UnansweredDeals::Reply(bool (UnansweredDeals::*method)(Message&)) {
  return [self = shared_from_this(), method](Message& message) {
    self->m_goOn = false;
    const bool handled = ((*self).*method)(message);
    if (std::exchange(self->m_goOn, false)) self->Step();
    return handled;
  };
}

// The notes that need no request are read at once; a deal with records of its own asks for them.
void UnansweredDeals::Step() {
  auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  for (;;) {
    if (deals.empty() && TradeNoteToRead(SaveDataManager::Data()->m_UnansweredTradeDecision, m_atStart))
      return AskWhetherTradeWasMade();
    if (deals.empty()) return Finish();
    const auto command = static_cast<Command>(deals.front().command);
    if (command == Command::GetUseItemFootballerGiveSkill) {
      TellUnansweredSkill();
    } else if (command == Command::UseItemFootballerDelSkill) {
      TellUnansweredExtraction();
    } else if (command == Command::UseItemFootballerStatusReset) {
      TellUnansweredReset();
    } else if (command == Command::PlayArenaGacha) {
      TellUnshownArenaDraw();
    } else {
      m_dealPages = nullptr;
      return SendDealHistoryPage(deals.front().command, 1);
    }
    // Its note goes in the save that keeps what it brought.
    deals.erase(deals.begin());
    SaveDataManager::Save();
  }
}

// A trade that the player concluded while the game closed before its answer: the server made it unless it still runs,
// or unless the other club had cancelled it first, which the trade screen tells.
void UnansweredDeals::AskWhetherTradeWasMade() { Send<MessageGetTrade>(Reply(&UnansweredDeals::OnTrade)); }

bool UnansweredDeals::OnTrade(Message& message) {
  const auto reply = message.As<MessageGetTrade>();
  const SaveData::TradeDecision& note = SaveDataManager::Data()->m_UnansweredTradeDecision;
  if (message.mIsSuccess && reply && note.awaits_other) {
    // The trade still waits for the other club, which the next start asks again. Another trade that runs was started
    // once this one was over, which the player has met. Else the window with the club would tell how it ended: it is
    // told now, in its place.
    const bool proposed = note.trade_id == TradeUtil::kProposedTrade;
    const auto& running = reply->mTrade;
    if (running && (running->id == note.trade_id ||
                    (proposed && running->other_user && running->other_user->user_id == note.club_id))) {
      // The other club replied to the player's proposal while the game was closed: the window with it, which this
      // reading stands for, tells it no more, and it is told now.
      const auto& user = GameStateManager::mUserData.mValue();
      if (user && running->from_user_id == user->user_id && running->advance != Constant("TRADE_ADVANCE_PROPOSE")) {
        const SaveData::TradeDecision sent = std::exchange(SaveDataManager::Data()->m_UnansweredTradeDecision, {});
        Kept().alone_texts.push_back(TradeUtil::NotifyText(
            reply->mTradeNotify ? *reply->mTradeNotify
                                : TradeNotify{0, 1, Constant("TRADE_NOTIFY_TYPE_RESPONSE"), sent.club_name}));
        SaveDataManager::Save();
        Finish();
        return true;
      }
      // A proposal whose answer never came was made: its trade is the one that runs with the club.
      if (proposed) {
        SaveDataManager::Data()->m_UnansweredTradeDecision.trade_id = running->id;
        SaveDataManager::Save();
      }
      Finish();
      return true;
    }
    if (reply->mTrade || note.club_id == 0) {
      SaveDataManager::Data()->m_UnansweredTradeDecision = {};
      SaveDataManager::Save();
      Finish();
      return true;
    }
    // The note stays until the club's news of it has been read, which the reading uses up.
    m_awaitedClub = note.club_name;
    Send<MessageGetTrade>(Reply(&UnansweredDeals::OnTradeEnd), note.club_id);
    return true;
  }
  if (message.mIsSuccess && reply) {
    const SaveData::TradeDecision sent = std::exchange(SaveDataManager::Data()->m_UnansweredTradeDecision, {});
    const bool runs = reply->mTrade && reply->mTrade->id == sent.trade_id;
    const bool cancelled =
        reply->mTradeNotify && reply->mTradeNotify->type == Constant("TRADE_NOTIFY_TYPE_CANCELED_DEAD");
    if (!runs && !cancelled)
      Kept().alone_texts.push_back(KeptText::Of("MSG_DEALS_D_UNANSWERED_TRADE", {sent.club_name}));
    SaveDataManager::Save();
  }
  Finish();
  // A failed read is the request layer's to tell, and the trade is asked about at the next visit.
  return message.mIsSuccess;
}

bool UnansweredDeals::OnTradeEnd(Message& message) {
  const auto reply = message.As<MessageGetTrade>();
  const auto& notice = reply ? reply->mTradeNotify : nullptr;
  const bool ended = notice && (notice->type == Constant("TRADE_NOTIFY_TYPE_COMPLETE") ||
                                notice->type == Constant("TRADE_NOTIFY_TYPE_CANCELED_DEAD") ||
                                notice->type == Constant("TRADE_NOTIFY_TYPE_BACK_TRADE_TICKET"));
  // The club trading with another now is no fault of the start's: nothing is told, and its inbox keeps the news. A
  // read that fails keeps the note for the next start.
  const bool read = message.mIsSuccess || message.mStatusCode == StatusCode::TRADE_ALREADY_OTHER_USER;
  if (read) {
    if (message.mIsSuccess && ended && notice->target_club_name == m_awaitedClub)
      Kept().alone_texts.push_back(TradeUtil::NotifyText(*notice));
    SaveDataManager::Data()->m_UnansweredTradeDecision = {};
    SaveDataManager::Save();
  }
  Finish();
  return read;
}

struct UnansweredDeals::DealPages {
  std::vector<std::shared_ptr<GachaHistory>> draws;
  std::vector<std::shared_ptr<ShopHistory>> purchases;
  std::vector<UserExchangeHistory> exchanges;
};

// A page of the club's records of the deal's kind, newest first.
void UnansweredDeals::SendDealHistoryPage(int command, int page) {
  switch (static_cast<Command>(command)) {
    case Command::PlayGacha:
      Send<MessageGetGachaHistories>(Reply(&UnansweredDeals::OnDealHistory), page);
      return;
    case Command::PurchaseShopItem:
      Send<MessageGetShopHistories>(Reply(&UnansweredDeals::OnDealHistory), page);
      return;
    default:
      Send<MessageGetExchangeHistories>(Reply(&UnansweredDeals::OnDealHistory), page);
      return;
  }
}

// What the deals read so far brought, told together.
void UnansweredDeals::Finish() {
  std::string told;
  const auto tell = [&told](const std::string& text) { told = told.empty() ? text : told + "\n\n" + text; };
  if (!Kept().deal_texts.empty())
    tell(KeptText::Of("MSG_DEALS_D_UNANSWERED", {KeptText::Joined(Kept().deal_texts)}).Text());
  for (const KeptText& skill : Kept().alone_texts) tell(skill.Text());
  // Each line of what came ends its line; the last must not leave an empty one over the message's button.
  while (told.ends_with('\n')) told.pop_back();
  if (const auto done = std::exchange(m_done, nullptr)) done(std::move(told));
}

// An arena lottery draw keeps no record on the server: its note holds the answer that came, when one did, which says
// what it cost and brought. Without an answer nothing says whether it was made, and nothing is told.
void UnansweredDeals::TellUnshownArenaDraw() {
  const auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  const std::optional<Json> args = Json::Parse(deals.front().args);
  const std::optional<Json> answer = Json::Parse(deals.front().answer);
  if (!args || !answer || !(*answer)["gacha_results"].IsArray()) return;
  KeptText lines = KeptText::Joined({});
  for (const Json& prize : (*answer)["gacha_results"].items()) {
    if (!prize["target_type"].IsInt() || !prize["target_value"].IsInt() || !prize["cnt"].IsInt()) continue;
    const AwardItem award{prize["target_type"].AsInt(), prize["target_value"].AsInt(), prize["cnt"].AsInt()};
    if (KeptText line = GotLine(award); !line.empty()) lines.parts.push_back(std::move(line));
  }
  if (lines.empty()) return;
  const auto number = [&](const Json& value) { return value.IsInt() ? value.AsInt() : 0; };
  const bool multiple = number((*args)["is_more_than_once"]) == 1;
  const int tickets = number((*answer)["ticket_cost"]) * (multiple ? std::max(1, number((*answer)["quantity"])) : 1);
  KeptText price = PriceText(ItemAward(number((*answer)["ticket_id"]), tickets));
  // A price that the game cannot name is left out rather than told wrong.
  if (price.empty() || tickets <= 0) return Kept().deal_texts.push_back(std::move(lines));
  Kept().deal_texts.push_back(
      KeptText::Joined({KeptText::Of("MSG_DEALS_T_ARENA_DRAW", {std::move(price)}), std::move(lines)}, "\n"));
}

// A skill ball keeps no record of its own: the footballer's record, read at the start, holds the ball when he learnt
// its skill.
void UnansweredDeals::TellUnansweredSkill() {
  const auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  const std::optional<Json> args = Json::Parse(deals.front().args);
  if (!args || !(*args)["user_footballer_id"].IsInt() || !(*args)["item_id"].IsInt()) return;
  const int ball = (*args)["item_id"].AsInt();
  const auto footballer = GameStateManager::mOwnedFootballerData.mValue().get((*args)["user_footballer_id"].AsInt64());
  if (!footballer || !footballer->commonData) return;
  const std::array held = {footballer->skill_ball_item_id1, footballer->skill_ball_item_id2,
                           footballer->skill_ball_item_id3, footballer->setplay_skill_ball_item_id,
                           footballer->passive_skill_ball_item_id};
  const auto row = SkillBallDataManager::GetFromSkillBallItemId(ball);
  if (std::ranges::count(held, ball) == 0 || !row || row->SkillName().empty()) return;
  // The ball is what the skill cost.
  const auto item = ItemDataManager::Get(ball);
  Kept().alone_texts.push_back(
      KeptText::Of("MSG_DEALS_D_UNANSWERED_SKILL", {footballer->commonData->name, KeptText::SkillName(ball),
                                                    item ? KeptText::ItemName(ball) : KeptText::SkillName(ball)}));
}

// An extractor keeps no record either: it was used if the slot no longer holds the ball that it held at the sending.
void UnansweredDeals::TellUnansweredExtraction() {
  const auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  const std::optional<Json> args = Json::Parse(deals.front().args);
  if (!args || !(*args)["user_footballer_id"].IsInt() || !(*args)["item_id"].IsInt() ||
      !(*args)["taken_item_id"].IsInt() || !(*args)["normal_skill_slot_number"].IsInt())
    return;
  const int ball = (*args)["taken_item_id"].AsInt();
  const auto footballer = GameStateManager::mOwnedFootballerData.mValue().get((*args)["user_footballer_id"].AsInt64());
  const auto row = SkillBallDataManager::GetFromSkillBallItemId(ball);
  if (!footballer || !footballer->commonData || !row || row->SkillName().empty()) return;
  const std::array held = {footballer->skill_ball_item_id1, footballer->skill_ball_item_id2,
                           footballer->skill_ball_item_id3, footballer->setplay_skill_ball_item_id,
                           footballer->passive_skill_ball_item_id};
  const int slot = (*args)["normal_skill_slot_number"].AsInt();
  const bool still_held = slot >= 1 && slot <= 5 ? held[slot - 1] == ball : held[3] == ball || held[4] == ball;
  if (still_held) return;
  const auto extractor = ItemDataManager::Get((*args)["item_id"].AsInt());
  Kept().alone_texts.push_back(KeptText::Of("MSG_DEALS_D_UNANSWERED_EXTRACTION",
                                            {footballer->commonData->name, KeptText::SkillName(ball),
                                             extractor ? KeptText::ItemName((*args)["item_id"].AsInt()) : KeptText()}));
}

// A Lucky Band keeps no record either: it was used if none of the points spent on him at the sending is spent now, as
// only a band gives spent points back.
void UnansweredDeals::TellUnansweredReset() {
  const auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  const std::optional<Json> args = Json::Parse(deals.front().args);
  if (!args || !(*args)["user_footballer_id"].IsInt() || !(*args)["item_id"].IsInt() ||
      !(*args)["spent_points"].IsInt())
    return;
  const int points = (*args)["spent_points"].AsInt();
  const auto footballer = GameStateManager::mOwnedFootballerData.mValue().get((*args)["user_footballer_id"].AsInt64());
  if (points <= 0 || !footballer || !footballer->commonData) return;
  const auto spent = footballer->GetAbilityArray();
  if (std::accumulate(spent.begin(), spent.end(), 0) != 0) return;
  const auto band = ItemDataManager::Get((*args)["item_id"].AsInt());
  if (!band) return;
  Kept().alone_texts.push_back(
      KeptText::Of("MSG_DEALS_D_UNANSWERED_RESET",
                   {footballer->commonData->name, points, KeptText::ItemName((*args)["item_id"].AsInt())}));
}

bool UnansweredDeals::OnDealHistory(Message& message) {
  if (!message.mIsSuccess) {
    // This deal is kept for the next visit; those already read are told now, as their notes are gone.
    m_dealPages = nullptr;
    Finish();
    return false;
  }
  auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  if (deals.empty()) {
    m_goOn = true;
    return true;
  }
  // The club's clock and the game's agree to within a reply's way.
  const platform::DateTime since = platform::DateTime::Parse(deals.front().sent_at).AddSeconds(-2);
  // What a later deal of the same records brought was that deal's, which the player has seen or will be told of: the
  // records of those whose answers came are counted and passed over; a later one that is still noted, its answer never
  // come, began where its note says.
  std::optional<platform::DateTime> until;
  if (!deals.front().until.empty()) until = platform::DateTime::Parse(deals.front().until);
  for (const auto& later : deals | std::views::drop(1)) {
    if (!until && !later.counted &&
        Message::ShareRecords(static_cast<Command>(later.command), static_cast<Command>(deals.front().command)))
      until = platform::DateTime::Parse(later.sent_at);
  }
  // The records come newest first, a page at a time: later deals' records, or many of this one's, can fill the first
  // pages, so the pages are read on while the oldest record of the last one read is still of the deal's time.
  if (!m_dealPages) m_dealPages = std::make_shared<DealPages>();
  int page = 0, pages = 0;
  std::optional<std::string> oldest;
  if (const auto draws = message.As<MessageGetGachaHistories>()) {
    for (const auto& entry : draws->mGachaHistories.value_or(std::vector<std::shared_ptr<GachaHistory>>{}))
      if (entry) m_dealPages->draws.push_back(entry), oldest = entry->created;
    page = draws->mNowPage, pages = draws->mMaxPage;
  } else if (const auto purchases = message.As<MessageGetShopHistories>()) {
    for (const auto& entry : purchases->mShopHistories)
      if (entry) m_dealPages->purchases.push_back(entry), oldest = entry->created;
    page = purchases->mNowPage, pages = purchases->mMaxPage;
  } else if (const auto exchanges = message.As<MessageGetExchangeHistories>()) {
    for (const auto& entry : exchanges->mUserExchangeHistories.value_or(std::vector<UserExchangeHistory>{}))
      m_dealPages->exchanges.push_back(entry), oldest = entry.created;
    page = exchanges->mNowPage, pages = exchanges->mMaxPage;
  }
  const size_t read_so_far = m_dealPages->draws.size() + m_dealPages->purchases.size() + m_dealPages->exchanges.size();
  const bool later_only = read_so_far <= static_cast<size_t>(std::max(deals.front().later_records, 0));
  if (oldest && (later_only || platform::DateTime::Parse(*oldest) >= since) && page >= 1 && page < pages) {
    SendDealHistoryPage(deals.front().command, page + 1);
    return true;
  }
  const std::shared_ptr<DealPages> read = std::exchange(m_dealPages, nullptr);
  const auto command = static_cast<Command>(deals.front().command);
  const auto pass_over_later = [skip = deals.front().later_records](auto& records) {
    records.erase(records.begin(), records.begin() + std::clamp<std::ptrdiff_t>(skip, 0, std::ssize(records)));
  };
  pass_over_later(read->draws);
  pass_over_later(read->purchases);
  pass_over_later(read->exchanges);
  m_goOn = true;
  // Its note goes in the save that keeps what it brought.
  const auto forget = [&deals](KeptText told) {
    if (!told.empty()) Kept().deal_texts.push_back(std::move(told));
    deals.erase(deals.begin());
    SaveDataManager::Save();
    return true;
  };
  const auto after = [&](const std::string& created) {
    const platform::DateTime at = platform::DateTime::Parse(created);
    return at >= since && (!until || at < until->AddSeconds(-2));
  };
  // The records come newest first; the deal is told as it was made: what it cost, then what it brought, and whatever
  // of it waits in the present box says so, as its reveal or its window would have.
  struct Got {
    AwardItem award;
    bool boxed = false;
  };
  std::vector<Got> got;
  std::vector<AwardItem> paid;
  std::string heading;
  if (command == Command::PlayGacha) {
    // The records hold a draw's prizes; the bonus of its step, which came on top of them into the present box (for
    // every draw but one taken after its retries), has no record and is named after them.
    std::shared_ptr<GachaHistory> play;
    std::ptrdiff_t play_prizes = 0;
    bool any = false;
    const auto bonus = [&] {
      const auto schedule = play ? GachaSchedulesDataManager::Get(play->gacha_schedule_id) : nullptr;
      const auto step =
          schedule ? GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule->id, play->step) : nullptr;
      if (!step || (schedule->ex_gacha_type == ExGachaType::RETRY && schedule->retry_num > 1)) return;
      // Before the play's prizes in a list that comes newest first.
      for (const GachaAdditionItem& item : step->addition_item_data | std::views::reverse)
        got.insert(got.end() - play_prizes, {{item.target_type, item.target_value, item.cnt}, true});
    };
    for (const auto& entry : read->draws) {
      if (!after(entry->created)) continue;
      any = true;
      if (!play || entry->gacha_schedule_id != play->gacha_schedule_id || entry->step != play->step ||
          entry->created != play->created) {
        bonus();
        play = entry;
        play_prizes = 0;
      }
      const int went = entry->gacha_result;
      got.push_back({{entry->target_type, entry->target_value, entry->cnt},
                     went != 0 && (went == Constant("ADD_FOOTBALLER_TO_PRESENT_BOX") ||
                                   went == Constant("ADD_FOOTBALLER_TO_PRESENT_BOX2") ||
                                   went == Constant("ADD_ITEM_TO_PRESENT_BOX1"))});
      ++play_prizes;
      // The price is on the draw's first prize.
      if (entry->cost_value >= 1) paid.push_back(DealPriceOf(entry->cost_type, entry->cost_value, 0, true));
      if (entry->myticket1_item_id != 0 && entry->myticket1_value > 0)
        paid.push_back(ItemAward(entry->myticket1_item_id, entry->myticket1_value));
      if (entry->ticket1_item_id != 0 && entry->ticket1_value > 0)
        paid.push_back(ItemAward(entry->ticket1_item_id, entry->ticket1_value));
    }
    bonus();
    if (any) heading = paid.empty() ? "MSG_DEALS_T_DRAW_FREE" : "MSG_DEALS_T_DRAW";
  } else if (command == Command::PurchaseShopItem) {
    for (const auto& entry : read->purchases) {
      if (!after(entry->created)) continue;
      for (const BuyItem& item : entry->purchase_result) got.push_back({item});
      const auto offer = ShopItemDataManager::Get(entry->shop_item_id);
      if (entry->cost_value >= 1)
        paid.push_back(DealPriceOf(entry->cost_type, entry->cost_value, offer ? offer->cost_target_value : 0, false));
      heading = "MSG_DEALS_T_PURCHASE";
    }
  } else {
    // Each prize of an exchange is a record of its own, and each names the exchange's whole price.
    std::string priced;
    for (const auto& entry : read->exchanges) {
      if (!after(entry.created)) continue;
      got.push_back(
          {{entry.target_type, entry.target_value, entry.cnt},
           MedalTradeDialog::WentToTheBox(std::vector{ExchangeResult{.exchange_result = entry.exchange_result}})});
      const std::string exchange = entry.created + "/" + std::to_string(entry.exchange_medal_id);
      if (entry.cost_value >= 1 && std::exchange(priced, exchange) != exchange) {
        const auto offer =
            entry.cost_type == kDealCostItem ? ExchangeTicketsDataManager::Get(entry.exchange_medal_id) : nullptr;
        paid.push_back(
            DealPriceOf(entry.cost_type, entry.cost_value, offer ? offer->exchange_ticket_item_id : 0, false));
      }
      heading = "MSG_DEALS_T_EXCHANGE";
    }
  }
  KeptText lines = KeptText::Joined({});
  for (const auto& [award, boxed] : got | std::views::reverse) {
    if (KeptText line = GotLine(award, boxed ? "MSG_DEALS_T_IN_PRESENT_BOX" : "MSG_USERBOX_D_WINDOW30"); !line.empty())
      lines.parts.push_back(std::move(line));
  }
  if (lines.empty()) return forget({});
  KeptText price = KeptText::Joined({}, ", ");
  for (const AwardItem& cost : paid | std::views::reverse) {
    if (KeptText text = PriceText(cost); !text.empty()) price.parts.push_back(std::move(text));
  }
  // A price that the game cannot name is left out rather than told wrong.
  KeptText told = std::move(lines);
  if (heading == "MSG_DEALS_T_DRAW_FREE") {
    told = KeptText::Joined({KeptText::Of(heading), std::move(told)}, "\n");
  } else if (!heading.empty() && !price.empty()) {
    told = KeptText::Joined({KeptText::Of(heading, {std::move(price)}), std::move(told)}, "\n");
  }
  return forget(std::move(told));
}
