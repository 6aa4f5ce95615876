// What a draw costs, what the club holds and can afford, the free draws and the confirmations before a draw.

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/toggle.h"
#include "scout/scout_messanger.h"
#include "scout/scout_scene.h"
#include "shop/item_manager.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

using State = ScoutScene::State;
using Step = ScoutScene::InternalState;

namespace {

using ButtonType = BaseDialog::ButtonType;

std::string Text(const char* key) { return TextDataManager::Change(key); }

ItemCategoryId Category(int category) { return static_cast<ItemCategoryId>(category); }

std::shared_ptr<UserData> User() { return GameStateManager::mUserData.mValue(); }

}  // namespace

// Free and paid money count as one kind here, so either category leads GetCostItemData to the same
// paid-money item and GetCostName to the same text.
bool ScoutScene::IsCategoryMoney(int category) {
  return category == ItemCategoryFreeMoney() || category == ItemCategoryTollMoney();
}
bool ScoutScene::IsCategoryGamePoint(int category) { return category == ItemCategoryGamePoint(); }
bool ScoutScene::IsCategoryMedal(int category) { return category == ItemCategoryMedal(); }

int ScoutScene::CurrencyItemCategory(int cost_type) {
  if (cost_type == CostTypeGamePoint()) return ItemCategoryGamePoint();
  if (cost_type == CostTypeMoney()) return ItemCategoryTollMoney();
  if (cost_type == CostTypeMedal()) return ItemCategoryMedal();
  // Callers read 0 as "no currency": useCurrency refuses the payment when it gets it.
  return 0;
}

// The item that stands for a kind of cost: paid money for money, else the category's last ordinary item.
std::shared_ptr<ItemData> ScoutScene::GetCostItemData(int category) {
  if (IsCategoryMoney(category))
    return ItemDataManager::Get(GameConstantDataManager::Get("TOLL_MONEY_ITEM_ID")->intValue);
  // An empty category gives null, so callers test the result before they read a name or open a
  // confirmation.
  if (ItemDataManager::GetItemCountFromCategoryID(Category(category)) <= 0) return nullptr;
  std::shared_ptr<ItemData> taken;
  for (const auto& item : ItemDataManager::GetItemListFromCategoryID(Category(category))) {
    // The first item is taken whatever it is, and after that just ordinary items replace it. With
    // personal A, ordinary B, personal C the result is B; with personal A and C alone it stays A.
    if (!taken || !item->is_my_gacha_ticket) taken = item;
  }
  return taken;
}

std::string ScoutScene::GetCostName(int category) {
  if (IsCategoryMoney(category)) return Text("MSG_COMMON_T_CATEGORY4");
  const auto item = GetCostItemData(category);
  return item ? item->name : std::string();
}

// Money is the sum of the free and paid balances, so 300 free and 200 paid count as 500. A missing
// user or a type that is not one of the three currencies, tickets included, holds 0.
int ScoutScene::Holding(int cost_type) const {
  const auto user = User();
  if (!user) return 0;
  if (cost_type == CostTypeGamePoint()) return user->game_point;
  if (cost_type == CostTypeMoney()) return user->free_money + user->toll_money;
  if (cost_type == CostTypeMedal()) return user->medal;
  return 0;
}

int ScoutScene::GetCostNum(int cost_type) const { return Holding(cost_type); }

namespace {

// Adds up the ticket rows whose item lies in the category and passes `keep`. Null rows and tickets
// whose item has no master row are skipped, so a ticket unknown to the item table does not count
// as held.
template <class Keep>
int CountTickets(const Scout::Messanger& messanger, int category, Keep keep, bool entries) {
  int total = 0;
  for (const auto& ticket : messanger.mUserTickets()) {
    if (!ticket) continue;
    const auto item = ItemDataManager::Get(ticket->item_id);
    if (!item || static_cast<int>(item->category) != category || !keep(*item)) continue;
    total += entries ? 1 : ticket->cnt;
  }
  return total;
}

}  // namespace

// Personal and ordinary tickets together. dispUseMultiCostMessage subtracts GetMyTicketNum from
// this to get the ordinary ones, so both must count over the same rows.
int ScoutScene::GetTicketNum(int category_id) const {
  return CountTickets(*m_messanger, category_id, [](const ItemData&) { return true; }, false);
}

int ScoutScene::GetMyTicketNum(int category_id) const {
  return CountTickets(
      *m_messanger, category_id, [](const ItemData& item) { return item.is_my_gacha_ticket != 0; }, false);
}

// Takes an index into the messenger's lotteries and returns the ticket's item category, not an
// item id. It is -1 when the lottery, its schedule or the row of its current step is missing, or
// when the lottery takes no tickets.
int ScoutScene::searchGachaTicketId(int id) const {
  const auto gacha = m_messanger->At(id);
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  if (!schedule || !GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule->id, gacha->step) ||
      schedule->ticket_item_category == 0)
    return -1;
  return schedule->ticket_item_category;
}

namespace {

// Walks the category's items in table order and returns the id of the first one of the wanted kind
// with a positive count, or -1. A ticket row whose count has dropped to 0 does not qualify.
int HeldTicket(const Scout::Messanger& messanger, int category, bool personal) {
  for (const auto& item : ItemDataManager::GetItemListFromCategoryID(Category(category))) {
    if ((item->is_my_gacha_ticket != 0) != personal) continue;
    for (const auto& ticket : messanger.mUserTickets())
      if (ticket && ticket->item_id == item->id && ticket->cnt > 0) return item->id;
  }
  return -1;
}

}  // namespace

int ScoutScene::searchMyGachaTicketItemId(int category_id) const { return HeldTicket(*m_messanger, category_id, true); }
int ScoutScene::searchGachaTicketItemId(int category_id) const { return HeldTicket(*m_messanger, category_id, false); }

// Tells whether the selected step can be paid by the allowed means, tickets being looked at before
// currency. procCost allows both and picks the actual means afterwards, so true here does not say
// which one will pay.
bool ScoutScene::isCostEnough(bool ticket, bool cost) const {
  const auto schedule = SelectedSchedule();
  const auto step = SelectedStep();
  if (!schedule || !step) return false;
  // A free draw has no price to meet, but it still needs the schedule and step found above.
  if (m_IsSelectGachaDayFree) return true;
  if (ticket && schedule->ticket_item_category != 0) {
    // A price of 0 is settled before the division below, which would otherwise divide by zero.
    if (step->ticket_value == 0) return true;
    const bool enough = GetTicketNum(schedule->ticket_item_category) / step->ticket_value > 0;
    // A shortage of tickets is final just when currency is not allowed. With 8 tickets, a price of
    // 10 and `cost` set, the check goes on to the currency.
    if (enough || !cost) return enough;
  }
  if (!cost || !User()) return false;
  const int kind = schedule->cost_type;
  // A lottery whose cost type is no currency ends here; otherwise a cost value of 0 would make it
  // look payable below.
  if (kind != CostTypeGamePoint() && kind != CostTypeMoney() && kind != CostTypeMedal()) return false;
  return step->cost_value == 0 || Holding(kind) / step->cost_value > 0;
}

// Counts the draws a lottery without steps can pay for, adding tickets and currency because they
// are spent separately. With 25 tickets at 10 and 700 points at 300 it gives 2 + 2 = 4.
int ScoutScene::getCount(const UserGacha& gacha, const GachaSchedulesData& schedule) const {
  const auto step =
      GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha.gacha_schedule_id, GachaStepsData::PLANE_STEP);
  if (!step) return 0;
  int count = 0;
  if (schedule.ticket_item_category != 0) {
    const int held = GetTicketNum(schedule.ticket_item_category);
    // A ticket price below 1 has no natural limit, so it counts as the badge maximum; this also
    // keeps a zero price out of the division.
    if (held >= step->ticket_value) count += step->ticket_value < 1 ? BADGE_MAX_NUMBER : held / step->ticket_value;
  }
  // A currency price of 0 adds nothing, which guards the division too.
  if (User() && step->cost_value > 0 && Holding(schedule.cost_type) >= step->cost_value)
    count += Holding(schedule.cost_type) / step->cost_value;
  return count;
}

// Counts the draws a step lottery can pay for: first the rest of the current round, then what the
// leftover tickets and currency buy. `tickets` and `points` are running balances that each stage
// lowers for the next.
int ScoutScene::getStepupCount(const UserGacha& gacha, const GachaSchedulesData& schedule) const {
  int tickets = schedule.ticket_item_category != 0 ? GetTicketNum(schedule.ticket_item_category) : 0;
  int points = Holding(schedule.cost_type);
  std::vector<std::shared_ptr<GachaStepsData>> rows;
  int all_tickets = 0, all_points = 0;
  for (int step = 1; step <= schedule.step_num; ++step) {
    // Missing rows are kept as null so that index i still stands for step i + 1, which the start
    // index and the test for the last step rely on. The two sums are the price of one full round.
    rows.push_back(GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule.id, step));
    if (rows.back()) {
      all_tickets += rows.back()->ticket_value;
      all_points += rows.back()->cost_value;
    }
  }
  // One walk over the steps, counting a draw for each payment that fits.
  const auto walk = [&](int from, int& last) {
    // Captures the balances by reference, so every payment counted here is gone for later stages.
    // Tickets and currency are tried independently, so one step can count twice. `last` ends as
    // the index of the last step that something paid for.
    int counted = 0;
    for (int i = from; i < std::ssize(rows); ++i) {
      const auto& row = rows[i];
      if (!row) continue;
      bool any = false;
      if (row->ticket_value >= 1 && tickets >= row->ticket_value) {
        ++counted;
        tickets -= row->ticket_value;
        any = true;
      }
      if (row->cost_value > 0 && points >= row->cost_value) {
        ++counted;
        points -= row->cost_value;
        any = true;
      }
      if (any) last = i;
    }
    return counted;
  };
  int last = -1;
  // The lottery's step starts at 1 and the rows at 0; the max keeps a step of 0 from giving a
  // negative index.
  int count = walk(std::max(gacha.step - 1, 0), last);
  // An empty row list also leaves here, since the walk then counts nothing. The rows.back() calls
  // below depend on that.
  if (count == 0) return 0;
  // Further rounds count just when the walk paid for the final step. If the last payment fell on
  // an earlier step, the current round is not finished and its count stands.
  if (last != std::ssize(rows) - 1 || !rows.back()) return count;
  const GachaStepsData& final_row = *rows.back();
  // In this type the final step is what repeats, so the leftovers are divided by its price alone.
  // With 25 tickets left and a final price of 10, two more draws are added.
  if (schedule.ex_gacha_type == ExGachaType::STEPUP_LOOP) {
    if (all_tickets > 0 && final_row.ticket_value > 0 && final_row.ticket_value <= tickets)
      count += tickets / final_row.ticket_value;
    if (all_points > 0 && final_row.cost_value > 0 && final_row.cost_value <= points)
      count += points / final_row.cost_value;
    return count;
  }
  // Otherwise the lottery starts over from step 1, so whole rounds are taken first. With three
  // steps costing 60 tickets in all and 130 left, 2 rounds add 6 draws and leave 10 tickets.
  if (all_tickets > 0 && all_tickets <= tickets) {
    const int cycles = tickets / all_tickets;
    count += cycles * schedule.step_num;
    tickets -= cycles * all_tickets;
  }
  if (all_points > 0 && all_points <= points) {
    const int cycles = points / all_points;
    count += cycles * schedule.step_num;
    points -= cycles * all_points;
  }
  // What is left after the whole rounds is walked once more from the first step, to count the
  // draws of a last, partial round.
  return count + walk(0, last);
}

int ScoutScene::GetCount(int index, bool is_day_free, bool badge, bool& isStepup) const {
  // Set before the early return, so the caller's flag has a value even when the lottery or its
  // schedule is missing.
  isStepup = false;
  const auto gacha = m_messanger->At(index);
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  if (!schedule) return 0;
  isStepup = schedule->step_num > GachaStepsData::PLANE_STEP;
  int count = isStepup ? getStepupCount(*gacha, *schedule) : getCount(*gacha, *schedule);
  // The free draw is added before the play limit is applied, because it has to fit in the plays
  // left too. With 5 payable draws, one free draw and 3 plays left the result is 3. The badge cap
  // comes last.
  if (is_day_free) ++count;
  if (schedule->HasPlayLimit()) count = std::min(count, schedule->PlaysLeft(gacha->play_total));
  if (badge) count = std::min(count, BADGE_MAX_NUMBER);
  return count;
}

namespace {

// The order of rarities must match that of Drawn, since isBoxRemain subtracts the two arrays
// position by position.
std::array<int, 8> Amounts(const GachaSchedulesData& row) {
  return {row.rare1_amount, row.rare2_amount, row.rare3_amount, row.rare4_amount,
          row.rare5_amount, row.rare6_amount, row.rare7_amount, row.rare7s_amount};
}

std::array<int, 8> Drawn(const UserGacha& gacha) {
  return {gacha.rare1_num, gacha.rare2_num, gacha.rare3_num, gacha.rare4_num,
          gacha.rare5_num, gacha.rare6_num, gacha.rare7_num, gacha.rare7s_num};
}

}  // namespace

// A box has something left while the amounts put in exceed the amounts drawn, summed over all
// eight rarities. A missing lottery or schedule counts as an empty box.
bool ScoutScene::isBoxRemain(int id) const {
  const auto gacha = m_messanger->At(id);
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  if (!schedule) return false;
  int left = 0;
  for (int i = 0; i < 8; ++i) left += Amounts(*schedule)[i] - Drawn(*gacha)[i];
  return left > 0;
}

// ---- Free draws. Their windows come from the server, in its own time.

int ScoutScene::GetDayFreeIndex(const std::shared_ptr<UserGacha>& gacha) {
  // Returns 1 or 2 for the free window that holds the present time and 0 for none. The first
  // window wins if both do. A first window that is present but not valid gives 0 without a look at
  // the second.
  if (!gacha) return 0;
  if (gacha->day_free1) {
    if (!gacha->day_free1->IsValid()) return 0;
    if (GameStateManager::IsWithinTheTime(0, gacha->day_free1->start_at, gacha->day_free1->end_at)) return 1;
  }
  if (gacha->day_free2 && gacha->day_free2->IsValid() &&
      GameStateManager::IsWithinTheTime(0, gacha->day_free2->start_at, gacha->day_free2->end_at))
    return 2;
  return 0;
}

namespace {

// Index 0, or any other than 1 and 2, has no window. The two checks below turn that null into
// false, so they accept the "no window" result of GetDayFreeIndex as it is.
std::shared_ptr<DayFreeGachaData> Window(const std::shared_ptr<UserGacha>& gacha, int index) {
  if (!gacha) return nullptr;
  return index == 1 ? gacha->day_free1 : index == 2 ? gacha->day_free2 : nullptr;
}

}  // namespace

// Tests the clock against the window's start and end, while IsDayFree asks the window itself
// whether it is open. procCheckDayFree uses both, so they are not interchangeable.
bool ScoutScene::IsWithinTheTimeOfDayFree(const std::shared_ptr<UserGacha>& gacha, int index) {
  const auto window = Window(gacha, index);
  return window && window->IsValid() && GameStateManager::IsWithinTheTime(0, window->start_at, window->end_at);
}

bool ScoutScene::IsDayFree(const std::shared_ptr<UserGacha>& gacha, int index) {
  const auto window = Window(gacha, index);
  return window && window->IsOpen();
}

// Gives the end of the window whose free draw is available, or, when the draw of window 1 is not,
// the start of window 2. Other combinations, such as window 2 without its draw, give an empty
// string.
std::string ScoutScene::GetDayFreeGachaTime(const std::shared_ptr<UserGacha>& gacha, bool is_day_free, int index) {
  if (!gacha) return {};
  const char* key = nullptr;
  std::string time;
  if (index == 2 && is_day_free && gacha->day_free2) {
    key = "MSG_GACHA_DAY_FREE_END_TIME";
    time = gacha->day_free2->end_at;
  } else if (index == 1 && is_day_free && gacha->day_free1) {
    key = "MSG_GACHA_DAY_FREE_END_TIME";
    time = gacha->day_free1->end_at;
  } else if (index == 1 && !is_day_free && gacha->day_free2) {
    key = "MSG_GACHA_DAY_FREE_NEXT_TIME";
    time = gacha->day_free2->start_at;
  }
  if (!key || time.empty()) return {};
  // The window's time is converted to the device's local time before it is formatted.
  const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(platform::DateTime::Parse(time));
  return Utility::StringFormat(Text(key),
                               local.ToString(GameCommonManager::GetYMD(GameCommonManager::YMDType::NOT_YEAR)),
                               local.ToString(GameCommonManager::GetHMS(true)));
}

bool ScoutScene::IsDayFreeGacha2DayEndTimeOver(const std::shared_ptr<UserGacha>& gacha) {
  if (!gacha || !gacha->day_free2 || !gacha->day_free2->IsValid()) return false;
  const platform::DateTime end = platform::DateTime::Parse(gacha->day_free2->end_at);
  // A default date is treated as no end time, so such a window does not count as over.
  if (end == platform::DateTime()) return false;
  return GameStateManager::GetCurrentTime() > GameStateManager::ConvertTimeToUTCZero(0, end);
}

// True when the lottery is outside its holding period. A missing schedule counts as outside, so
// procHeld stops the draw instead of going on without data.
bool ScoutScene::isHeldExit() const {
  const auto schedule = SelectedSchedule();
  if (!schedule) return true;
  return !GameStateManager::IsWithinTheTime(schedule->time_zone_type, schedule->start_at, schedule->end_at);
}

// ---- The deadline of a retry draw or a step, on the detail and result pages

void ScoutScene::timerCheck() {
  // m_dialogOpen keeps a later frame from opening the same notice again while this one is up.
  if (m_dialogOpen || !m_messanger->mTimer()) return;
  if (m_messanger->TimerGetElapsedLimit(true) > platform::TimeSpan()) return;
  m_dialogOpen = true;
  // Any dialog of this kind still up is closed first, and the answer is cleared after that, so
  // that an old answer is not taken for a reply to the notice opened next.
  DialogManager::GetInstance()->DestroyDialog(DialogManager::CallType::Base);
  s_dialogResult = -1;
  // A transaction key means a draw is still pending, and its notice takes precedence over that of
  // an expired step.
  if (!m_messanger->mTransactionKey().empty()) {
    Dialog(Text("MSG_GACHA_D_CHECK13"), static_cast<int>(ButtonType::Ok));
  } else if (const auto gacha = SelectedGacha(); gacha && gacha->step > GachaStepsData::PLANE_STEP) {
    Dialog(Text("MSG_GACHARESULT_D_CHECK21"), static_cast<int>(ButtonType::Ok));
    m_stepupLimitOver = true;
  } else {
    // Nothing to say: the countdown is simply over.
    m_dialogOpen = false;
    m_messanger->TimerOff();
  }
}

// ---- Confirmations

void ScoutScene::dispUseDayFreeCostMessage() {
  if (!SelectedSchedule()) return;
  s_dialogResult = -1;
  // A spend of the day's draw: it can be closed without drawing, and the back key closes it.
  Dialog(Text("MSG_GACHA_D_CHECK37"), static_cast<int>(ButtonType::OkClose), IsTutorial());
}

// `now_cost` is the amount held, not a price. The message shows the price, the holding and what
// remains: a cost of 10 from 25 held shows 15.
void ScoutScene::dispUseSingleCostMessage(const GachaSchedulesData& schedule, const std::shared_ptr<ItemData>& item,
                                          int cost, int now_cost) {
  if (!item) return;
  const std::string note =
      item->is_my_gacha_ticket ? Utility::StringFormat(Text("MSG_GACHA_D_CHECK31"), item->name) : std::string();
  s_dialogResult = -1;
  // A draw that costs nothing says so, rather than counting nothing out of what the club holds.
  const char* key = cost == 0 ? "MSG_GACHA_D_CHECK18_FREE" : "MSG_GACHA_D_CHECK18";
  Dialog(Utility::StringFormat(Text(key), item->name, schedule.name, cost, now_cost, now_cost - cost, note),
         static_cast<int>(ButtonType::YesNoClose), IsTutorial());
}

void ScoutScene::dispUseMultiCostMessage(const GachaSchedulesData& schedule, const std::shared_ptr<ItemData>& item,
                                         int cost) {
  if (!item) return;
  const auto category = Category(schedule.ticket_item_category);
  const auto ordinary = ItemDataManager::GetItemFromCategoryID(category, false);
  const auto personal = ItemDataManager::GetItemFromCategoryID(category, true);
  if (!ordinary || !personal) return;
  const std::string note =
      item->is_my_gacha_ticket ? Utility::StringFormat(Text("MSG_GACHA_D_CHECK31"), item->name) : std::string();
  s_dialogResult = -1;
  // The split takes personal tickets up to the price and ordinary ones for the rest. With a price
  // of 10, 3 personal and 20 ordinary, 3 and 7 are spent, leaving 0 and 13.
  const int mine = GetMyTicketNum(schedule.ticket_item_category);
  const int others = GetTicketNum(schedule.ticket_item_category) - mine;
  // The club's own tickets go first.
  const int a = std::min(mine, cost), b = cost - a;
  // The two-kind message is for a draw that spends both. If the personal tickets cover the whole
  // price, the single message is used with the personal holding alone, not the total.
  if (a >= 1 && b >= 1) {
    Dialog(Utility::StringFormat(Text("MSG_GACHA_D_CHECK18_TICKET"), cost, schedule.name, personal->name, a, mine,
                                 mine - a, ordinary->name, b, others, others - b, note),
           static_cast<int>(ButtonType::YesNoClose));
  } else if (a > 0) {
    dispUseSingleCostMessage(schedule, personal, cost, mine);
  } else if (b > 0) {
    dispUseSingleCostMessage(schedule, ordinary, cost, others);
  }
}

// Opens the confirmation for paying with tickets and returns true, or returns false before
// changing anything. procCost relies on the false to try currency instead.
bool ScoutScene::useTicket(const GachaSchedulesData& schedule, const GachaStepsData& step) {
  if (schedule.ticket_item_category == 0) return false;
  const int category = schedule.ticket_item_category;
  const int held = GetTicketNum(category);
  const int kinds = ItemDataManager::GetItemCountFromCategoryID(Category(category));
  // The personal ticket is looked for first, in line with the order of spending in the two-kind
  // message.
  int item_id = searchMyGachaTicketItemId(category);
  if (item_id == -1) item_id = searchGachaTicketItemId(category);
  if (item_id == -1) return false;
  const auto item = ItemDataManager::Get(item_id);
  if (held < step.ticket_value || !item) return false;
  // Set from the first ticket kind to be spent, so it is also true when ordinary tickets make up
  // the rest of the price.
  m_UsedMyTicket = item->is_my_gacha_ticket != 0;
  // The split matters just when the category has two or more items and the club holds a personal
  // ticket. Otherwise one kind is in play and the total holding can be shown as it is.
  if (kinds >= 2 && GetMyTicketNum(category) > 0) {
    dispUseMultiCostMessage(schedule, item, step.ticket_value);
  } else {
    dispUseSingleCostMessage(schedule, item, step.ticket_value, held);
  }
  return true;
}

bool ScoutScene::useCurrency(const GachaSchedulesData& schedule, const GachaStepsData& step) {
  const int category = CurrencyItemCategory(schedule.cost_type);
  if (category == 0) return false;
  const auto item = GetCostItemData(category);
  const int held = GetCostNum(schedule.cost_type);
  if (held < step.cost_value || !item) return false;
  // Cleared because an earlier draw paid with a personal ticket may have left it set.
  m_UsedMyTicket = false;
  dispUseSingleCostMessage(schedule, item, step.cost_value, held);
  return true;
}

// Prepares a refusal that leads back to the page the draw was asked from: the result page after a
// draw, else the lottery's page. procCost's waiting step reads m_requestState once the dialog is
// answered. Call it before opening the dialog, since it clears the answer.
void ScoutScene::ReturnSetUp() {
  s_dialogResult = -1;
  m_gotoTop = false;
  m_prevState = m_requestState = m_resulted ? State::RESULT : State::DETAIL;
}

// ---- States

void ScoutScene::procCheckDayFree() {
  const auto gacha = SelectedGacha();
  if (m_internalState == Step::INIT) {
    // Nothing to warn about if no free window was chosen or the chosen one still holds. The answer
    // stays -1, which the exit step reads as leave to go on to HELD.
    if (m_SelectGachaDayFreeIndex == 0 || IsWithinTheTimeOfDayFree(gacha, m_SelectGachaDayFreeIndex)) {
      s_dialogResult = -1;
      m_internalState = Step::TERM;
      return;
    }
    const int now = GetDayFreeIndex(gacha);
    // The free offer has moved on: window 1 has passed with none running but window 2 open, or the
    // choice was window 2, now outside its time. The dialog then leads back to the list instead of
    // the open page.
    if ((m_SelectGachaDayFreeIndex == 1 && now == 0 && IsDayFree(gacha, 2)) || m_SelectGachaDayFreeIndex == 2)
      m_isResetDayFree_BackToTop = true;
    // A draw that was not chosen as free can go on at its normal price, provided that no free draw
    // is open now; otherwise the user is told first.
    if (!m_isResetDayFree_BackToTop && !m_IsSelectGachaDayFree && !IsDayFree(gacha, now)) {
      s_dialogResult = -1;
      m_internalState = Step::TERM;
      return;
    }
    s_dialogResult = -1;
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_GACHA_D_CHECK38"), ButtonType::Ok,
                                                      &ScoutScene::CallBackDialogCommon);
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    if (s_dialogResult != 0) return;
    m_gotoKpx = false;
    // The exchange reads and clears the flag in one go, so the next check does not inherit this
    // one's return to the list.
    if (std::exchange(m_isResetDayFree_BackToTop, false)) {
      m_nextState = State::TOP;
      m_back = true;
    } else {
      m_nextState = m_resulted ? State::RESULT : State::DETAIL;
      m_gotoTop = false;
    }
  } else {
    if (s_dialogResult == -1) {
      m_nextState = State::HELD;
    } else {
      s_dialogResult = -1;
      m_skipFadeIn = true;
    }
  }
}

// The answer doubles as the verdict: still -1 in the exit step means the lottery is being held and
// COST follows, while an answered notice means it has ended and the game returns to the title.
void ScoutScene::procHeld() {
  if (m_internalState == Step::INIT) {
    s_dialogResult = -1;
    if (isHeldExit()) {
      Dialog(Text("MSG_GACHA_D_CHECK05"), static_cast<int>(ButtonType::Ok));
      m_internalState = Step::MAIN;
    } else {
      m_internalState = Step::TERM;
    }
  } else if (m_internalState == Step::MAIN) {
    if (s_dialogResult == 0) m_internalState = Step::TERM;
  } else if (s_dialogResult != -1) {
    s_dialogResult = -1;
    GameStateManager::GotoTitle(false, false);
  } else {
    m_nextState = State::COST;
  }
}

// The entry step runs the refusals in order (empty box, level, plays, price) and opens one dialog.
// The waiting step turns its answer into the next state, and the exit step goes on to RECEIVE
// while the answer is -1.
void ScoutScene::procCost() {
  const auto gacha = SelectedGacha();
  const auto schedule = SelectedSchedule();
  const auto step = SelectedStep();
  const auto user = User();
  if (m_internalState == Step::INIT) {
    s_dialogResult = -1;
    // NON marks the dialog as a real confirmation. A refusal sets a page here through ReturnSetUp,
    // and that is how the waiting step tells the two apart when both are answered with 0.
    m_requestState = State::NON;
    m_internalState = Step::TERM;
    if (schedule && schedule->ex_gacha_type == ExGachaType::BOX && !isBoxRemain(mGachaId)) {
      ReturnSetUp();
      Dialog(Text("MSG_GACHA_D_CHECK36"), static_cast<int>(ButtonType::Ok));
      m_internalState = Step::MAIN;
      return;
    }
    if (!user || !schedule || !step) return;
    if (schedule->ex_gacha_type == ExGachaType::LIMIT) {
      // The level is an upper bound: with a limit of 10, level 10 may draw and level 11 is
      // refused. A limit of 0 or less means none.
      if (schedule->limit_level > 0 && schedule->limit_level < user->level) {
        s_dialogResult = -1;
        // Sends the answer to the list instead of the lottery's page, since this club cannot use
        // the lottery.
        m_gotoTop = true;
        Dialog(Utility::StringFormat(Text("MSG_GACHA_D_CHECK32"), schedule->name, schedule->limit_level),
               static_cast<int>(ButtonType::Ok));
        m_internalState = Step::MAIN;
        return;
      }
      if (schedule->HasPlayLimit() && schedule->PlaysLeft(gacha->play_total) == 0) {
        m_gotoTop = true;
        Dialog(Utility::StringFormat(Text("MSG_GACHA_D_CHECK33"), schedule->name), static_cast<int>(ButtonType::Ok));
        m_internalState = Step::MAIN;
        return;
      }
    }
    if (isCostEnough(true, true)) {
      bool opened = false;
      if (m_IsSelectGachaDayFree) {
        m_UsedMyTicket = false;
        dispUseDayFreeCostMessage();
        opened = true;
      } else if (SaveDataManager::Data() && SaveDataManager::Data()->m_ScoutUseTicket) {
        // The kept choice sets just the order. The second means is tried when the first opened no
        // confirmation, so a user who prefers tickets but is short of them is offered currency.
        opened = useTicket(*schedule, *step) || useCurrency(*schedule, *step);
      } else {
        opened = useCurrency(*schedule, *step) || useTicket(*schedule, *step);
      }
      if (!opened) {
        // Payable, but nothing can say so: back to the page rather than waiting for an answer.
        ReturnSetUp();
        m_nextState = m_requestState;
        m_requestState = State::NON;
        return;
      }
      m_internalState = Step::MAIN;
      return;
    }
    if (schedule->cost_type == CostTypeGamePoint()) {
      ReturnSetUp();
      Dialog(Text("MSG_COMMON_D_SHORTAGE_MONEY"), static_cast<int>(ButtonType::Ok));
    } else if (schedule->cost_type == CostTypeMoney()) {
      s_dialogResult = -1;
      // A shortage of money takes two dialogs: this notice, then a question whether to open the
      // shop. The flag stays set across both, so that a yes to the second is not taken for consent
      // to the draw.
      m_gotoKpx = true;
      m_prevState = m_requestState = m_resulted ? State::RESULT : State::DETAIL;
      Dialog(Text("MSG_GACHA_D_CHECK01"), static_cast<int>(ButtonType::Ok));
    } else if (schedule->cost_type == CostTypeMedal()) {
      ReturnSetUp();
      Dialog(Text("MSG_GACHA_D_CHECK35"), static_cast<int>(ButtonType::Ok));
    } else if (const int category = searchGachaTicketId(mGachaId); category != -1) {
      ReturnSetUp();
      Dialog(Utility::StringFormat(Text("MSG_GACHA_D_CHECK04"), GetCostName(category)),
             static_cast<int>(ButtonType::Ok));
    } else {
      return;
    }
    m_internalState = Step::MAIN;
    return;
  }
  const State back = m_resulted ? State::RESULT : State::DETAIL;
  if (m_internalState == Step::MAIN) {
    // 0 is the answer of an OK button, 1 a yes, 2 and 3 the ways of declining; -1 means no answer
    // yet and falls to the default, which waits.
    switch (s_dialogResult) {
      case 0:
        if (m_gotoKpx) {
          // The answer is cleared before the second question opens, or the next frame would read
          // the same 0 and open it again.
          s_dialogResult = -1;
          m_gotoTop = false;
          Dialog(Text("MSG_GACHA_D_CHECK02"), static_cast<int>(ButtonType::YesNoClose));
          return;
        }
        if (m_gotoTop) {
          m_nextState = State::TOP;
        } else if (m_requestState == State::NON) {
          // The free draw was confirmed with OK. The answer goes back to -1 because the exit step
          // takes that value as leave to go on to RECEIVE.
          s_dialogResult = -1;
          m_internalState = Step::TERM;
        } else {
          m_nextState = std::exchange(m_requestState, State::NON);
        }
        m_gotoTop = false;
        break;
      case 1:
        if (!m_gotoKpx) {
          s_dialogResult = -1;
          m_internalState = Step::TERM;
          break;
        }
        // The shop has no screen yet: its notice opens over the page.
        ItemManager::ItemShop(ItemShopDialog::DrawType::KELO_POINT, 0, [](bool) {});
        m_gotoKpx = m_gotoTop = false;
        m_nextState = back;
        break;
      case 2:
      case 3:
        m_gotoKpx = m_gotoTop = false;
        m_nextState = back;
        break;
      default:
        break;
    }
    return;
  }
  if (s_dialogResult == -1) {
    m_nextState = State::RECEIVE;
  } else {
    s_dialogResult = -1;
    m_skipFadeIn = true;
  }
}

void ScoutScene::procGamePointOver() {
  const auto user = User();
  if (m_internalState == Step::INIT) {
    s_dialogResult = -1;
    // The sum is made in 64 bits so that two large amounts cannot overflow before the comparison.
    // Reaching the maximum exactly is allowed: with a maximum of 1000, 900 held and 100 from the
    // sale raise no question.
    if (user && static_cast<int64_t>(user->game_point) + m_sellPrice > MaxGamePoint()) {
      // If medals would go over too, one message covers both. A yes then leads straight to
      // RELEASE, without the separate medal question.
      const bool medals = static_cast<int64_t>(user->medal) + m_sellMedal > MaxMedal();
      Dialog(Text(medals ? "MSG_COMMON_D_LIMITOVER04" : "MSG_COMMON_D_LIMITOVER03"),
             static_cast<int>(ButtonType::YesNoClose));
    } else {
      m_nextState = State::MEDAL_OVER;
    }
    // Set even when no dialog was opened. The answer is then still -1, so the waiting step does
    // not override the state chosen above.
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN && s_dialogResult != -1) {
    m_nextState = s_dialogResult == 1 ? State::RELEASE : State::RESULT;
    s_dialogResult = -1;
  }
}

// Follows procGamePointOver when the points fit. It asks before medals above the maximum would be
// lost to the sale's limit, and anything but a yes returns to the results with nothing released.
void ScoutScene::procMedalOver() {
  const auto user = User();
  if (m_internalState == Step::INIT) {
    s_dialogResult = -1;
    if (user && static_cast<int64_t>(user->medal) + m_sellMedal > MaxMedal()) {
      Dialog(Text("MSG_COMMON_D_LIMITOVER02"), static_cast<int>(ButtonType::YesNoClose));
    } else {
      m_nextState = State::RELEASE;
    }
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN && s_dialogResult != -1) {
    m_nextState = s_dialogResult == 1 ? State::RELEASE : State::RESULT;
    s_dialogResult = -1;
  }
}

bool ScoutScene::KeepUseTicket(const Ref<platform::Toggle>& toggle, bool tutorial_detail) const {
  if (!toggle || !SaveDataManager::Data()) return false;
  const bool on_page = m_nowState == State::DETAIL || m_nowState == State::RESULT ||
                       (tutorial_detail && m_nowState == State::TUTORIAL_DETAIL);
  // During the checks and the confirmation the state is not a page, so the choice that procCost
  // reads cannot change under a running draw.
  if (!on_page || m_internalState != Step::MAIN) {
    toggle->SetOnSilently(SaveDataManager::Data()->m_ScoutUseTicket);
    return false;
  }
  const bool tickets = toggle->is_on();
  // An unchanged choice is not written again and makes no sound, and the false tells the caller
  // that there is nothing to announce.
  if (tickets == SaveDataManager::Data()->m_ScoutUseTicket) return false;
  SaveDataManager::Data()->m_ScoutUseTicket = tickets;
  SaveDataManager::Save();
  Sound::PlayDecideSE();
  return true;
}

// The caller passes its own function for the answer, so this notice can be shown from a page
// without going through a state of the scene.
void ScoutScene::SayUseTicket(bool tickets, std::function<void(Ref<::Dialog>, int)> closed) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      Text(tickets ? "MSG_GACHA_COST_PRIORITY_03" : "MSG_GACHA_COST_PRIORITY_02"), ButtonType::Ok, std::move(closed));
}
