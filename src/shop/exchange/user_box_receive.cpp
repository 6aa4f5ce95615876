// How the present box receives: one present from its row, or every item present of the page at once.

#include <algorithm>
#include <map>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/scene/task.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/exchange/user_box_scene.h"
#include "shop/exchange/user_box_support.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = BaseDialog::ButtonType;
using Network::StatusCode;

using UserBoxSupport::Constant;
using UserBoxSupport::Formatted;
using UserBoxSupport::IntConstant;
using UserBoxSupport::Text;

// Both kinds of money count towards one limit, which is why UserMoney adds them up.
bool IsMoney(int item_id) {
  return item_id == IntConstant("FREE_MONEY_ITEM_ID") || item_id == IntConstant("TOLL_MONEY_ITEM_ID");
}

int64_t UserMoney() {
  // One part is widened before the addition, so the sum is made in 64 bits and two large int
  // balances cannot overflow it. Without user data the balance is 0.
  const auto user = GameStateManager::mUserData.mValue();
  return user ? static_cast<int64_t>(user->toll_money) + user->free_money : 0;
}

// A missing constant counts as a limit of 0, so money presents are then turned away as too much.
int64_t MaxMoney() { return Constant("MAX_MONEY").value_or(0); }

}  // namespace

void UserBoxScene::message(const std::string& text, bool yes_no, std::function<void(bool)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(text, yes_no ? ButtonType::YesNoClose : ButtonType::Ok,
                                                    Bind([answer = std::move(answer)](Ref<Dialog>, int result) {
                                                      // Only result 1 counts as a yes; any other result
                                                      // reaches the callback as false. Callers with
                                                      // nothing to do afterwards may pass a null callback.
                                                      if (answer) answer(result == 1);
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}

void UserBoxScene::errorMessage(const std::string& text, int status) {
  DialogManager::GetInstance()->CallAppliDialogError(text, ButtonType::Ok,
                                                     Bind([this](Ref<Dialog>, int) { m_state = State::NONE; }),
                                                     static_cast<StatusCode>(status), false);
}

// Gives the id for PcFootballerDataManager. A max footballer goes through its own table, with 0
// for a missing row. Other types return target_value unchanged, so the caller has to know that the
// present is a footballer before trusting the id.
int UserBoxScene::masterFootballerOf(const UserBox& box) const {
  if (box.target_type == IntConstant("TARGET_TYPE_PC_FOOTBALLER")) return box.target_value;
  if (box.target_type == IntConstant("TARGET_TYPE_MAX_FOOTBALLER")) {
    const auto max = MaxFootballerDataManager::Get(box.target_value);
    return max ? max->pc_footballer_id : 0;
  }
  return box.target_value;
}

std::shared_ptr<OwnedFootballerData> UserBoxScene::getFootballer(int footballer_id) const {
  std::shared_ptr<OwnedFootballerData> found;
  // The map is not keyed by footballer_id, so each entry is looked at. If several match, the last
  // one in the map's order is returned.
  for (const auto& [id, owned] : GameStateManager::mOwnedFootballerData.mValue())
    if (owned && owned->footballer_id == footballer_id) found = owned;
  return found;
}

void UserBoxScene::nameAndYear(const std::shared_ptr<UserBox>& box, std::string& name, std::string& year) const {
  // Both outputs are emptied first, so a null present, an unknown type or a missing record gives
  // empty strings. Only footballers get a year.
  name.clear();
  year.clear();
  if (!box) return;
  if (box->target_type == IntConstant("TARGET_TYPE_ITEM")) {
    name = GameCommonManager::GetItemName(box->target_value);
  } else if (box->target_type == IntConstant("TARGET_TYPE_TITLE")) {
    if (const auto title = NickNameDataManager::Get(box->target_value)) name = title->text;
  } else if (box->target_type == IntConstant("TARGET_TYPE_FORMATION")) {
    if (const auto formation = FormationDataManager::Get(box->target_value)) name = formation->name;
  } else if (box->target_type == IntConstant("TARGET_TYPE_PC_FOOTBALLER") ||
             box->target_type == IntConstant("TARGET_TYPE_MAX_FOOTBALLER")) {
    if (const auto record = PcFootballerDataManager::Get(masterFootballerOf(*box))) {
      name = record->name;
      year = record->playing_year;
    }
  }
}

void UserBoxScene::ReceiveItem(int id) {
  if (m_state != State::NONE) return;
  // Kept for the reply: onReceiveReply finds the row to take out of the list by this id.
  m_selectItemId = id;
  m_getItemOver = false;
  // While a receive-all is still marked, the id is sent without the checks and questions below.
  if (m_isAll) return sendReceive({id}, std::nullopt);
  const auto found = std::ranges::find_if(m_userBoxList, [id](const auto& box) { return box && box->id == id; });
  if (found == m_userBoxList.end()) return;
  m_selectUserBox = *found;
  const UserBox& box = **found;
  if (box.target_type == IntConstant("TARGET_TYPE_ITEM")) {
    // Reaching the limit exactly is allowed. With a limit of 1000 and 990 held, a present of 10 is
    // received and one of 11 is refused. The state is still NONE here, so the message needs no
    // callback to reset it.
    if (IsMoney(box.target_value) && UserMoney() + box.cnt > MaxMoney())
      return message(Text("MSG_ERROR_79"), false, nullptr);
    // NONE leads dialogProcReceive to the wording with a count instead of one that names a place.
    m_receiveType = ReceiveType::NONE;
    return sendReceive({id}, std::nullopt);
  }
  // A title or a formation is taken as it is, with no place to choose.
  if (box.target_type == IntConstant("TARGET_TYPE_TITLE") || box.target_type == IntConstant("TARGET_TYPE_FORMATION")) {
    m_receiveType = ReceiveType::NONE;
    return sendReceive({id}, std::nullopt);
  }
  receiveFootballer(*found);
}

UserBoxScene::ReceiveType UserBoxScene::receiveCheck(const UserBox& box) {
  // The clubhouse comes first: a present with a clubhouse_level of 1 or more answers CLUB_HOUSE
  // even when the squad holds a copy too. NONE means that no copy is known, so nothing has to be
  // asked.
  if (box.clubhouse_level >= 1) return ReceiveType::CLUB_HOUSE;
  return getFootballer(masterFootballerOf(box)) ? ReceiveType::RESERVE : ReceiveType::NONE;
}

// Tells whether the footballer can be received, and shows the refusal itself when he cannot. Each
// check overwrites the text of the ones before it, so the last that applies is shown: a copy that
// is both abroad and at its level limit gets MSG_USERBOX_D_WINDOW6.
bool UserBoxScene::isReceiveFootballer(const UserBox& box) {
  const int footballer_id = masterFootballerOf(box);
  const auto master = PcFootballerDataManager::Get(footballer_id);
  const auto owned = getFootballer(footballer_id);
  std::string refusal;
  const auto named = [](const char* key, const std::shared_ptr<PcFootballerData>& record) {
    return record ? Formatted(key, record->name, record->playing_year) : Formatted(key, "", "");
  };
  if (owned) {
    if (TeamManager::IsStudyingAbroad(owned->id)) refusal = named("MSG_USERBOX_D_WINDOW20", master);
    if (TeamManager::IsTrading(owned->id)) refusal = named("MSG_USERBOX_D_WINDOW21", master);
    // A copy at its level limit is refused unless its other_can_trade is 0 while the master record
    // has 1. That combination is let through, and receiveFootballer has questions of its own for
    // it.
    if (owned->level >= owned->LimitedLevelMax() &&
        (owned->other_can_trade != 0 || !master || master->other_can_trade != 1))
      refusal = named("MSG_USERBOX_D_WINDOW6", master);
  } else if (box.clubhouse_level >= 1 && master &&
             box.clubhouse_level >= FootballerLevelDataManager::GetLevelMax(master->rarity_id, box.limit_break) &&
             (box.clubhouse_other_can_trade != 0 || master->other_can_trade != 1)) {
    refusal = named("MSG_USERBOX_D_WINDOW6", master);
  }
  // Checked last, so a nonzero target_sub_type refuses the present whatever was found above.
  if (box.target_sub_type.value_or(0) != 0) refusal = named("MSG_USERBOX_D_WINDOW21", master);
  if (refusal.empty()) return true;
  message(refusal, false, [this](bool) { m_state = State::NONE; });
  return false;
}

void UserBoxScene::receiveFootballer(const std::shared_ptr<UserBox>& present) {
  const UserBox& box = *present;
  const ReceiveType check = receiveCheck(box);
  const int id = box.id;
  if (check == ReceiveType::NONE) {
    if (!isReceiveFootballer(box)) return;
    const auto user = GameStateManager::mUserData.mValue();
    const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
    const int owned = static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size());
    // With no copy to absorb, free room decides the place. For a limit of 30, 29 owned footballers
    // lead to RESERVE and 30 to CLUB_HOUSE. If the user or his level row is missing, it is
    // CLUB_HOUSE.
    m_receiveType = level && owned < level->footballer_cnt_max ? ReceiveType::RESERVE : ReceiveType::CLUB_HOUSE;
    // Sent without absorb. If the server does hold a copy, it answers USER_BOX_FOOTBALLER_OWNED
    // and onReceiveReply asks the question then.
    return sendReceive({id}, static_cast<int>(m_receiveType));
  }
  // Only the max-footballer type needs its row: every other present goes on without it.
  if (box.target_type == IntConstant("TARGET_TYPE_MAX_FOOTBALLER") && !MaxFootballerDataManager::Get(box.target_value))
    return;
  const auto master = PcFootballerDataManager::Get(masterFootballerOf(box));
  // The questions below need the footballer's name, so without it nothing is asked or sent.
  if (!master || master->name.empty()) return;
  if (!isReceiveFootballer(box)) return;
  const int level_max = FootballerLevelDataManager::LevelMax(master->rarity_id);
  const int club_house = box.clubhouse_level;
  const auto owned = getFootballer(master->id);
  const bool tradable_master = master->other_can_trade == 1;
  std::string text;
  // Both trade questions need a tradable master record and a held copy whose trade flag is still
  // 0; the level then picks one. A clubhouse copy at level 50 of 50 gets MSG_USERBOX_D_WINDOW25,
  // one at 40 gets MSG_USERBOX_D_WINDOW27. The squad copy counts only when clubhouse_level is 0,
  // and is measured against its own levelMax.
  if (tradable_master &&
      ((club_house == 0 && owned && owned->level >= owned->levelMax && owned->other_can_trade == 0) ||
       (club_house > 0 && club_house >= level_max && box.clubhouse_other_can_trade == 0))) {
    text = Formatted("MSG_USERBOX_D_WINDOW25", master->name, master->playing_year);
  } else if (tradable_master &&
             ((club_house == 0 && owned && owned->level < owned->levelMax && owned->other_can_trade == 0) ||
              (club_house > 0 && club_house < level_max && box.clubhouse_other_can_trade == 0))) {
    text = Formatted("MSG_USERBOX_D_WINDOW27", master->name, master->playing_year);
  } else {
    text = Formatted(
        UserBox::IsReasonTrade(box.present_reason_id) ? "MSG_USERBOX_D_WINDOW5" : "MSG_USERBOX_D_SPILIT_ALERT",
        master->name, master->playing_year);
  }
  // The answer comes after this method has returned, so the callback holds copies of the id and
  // the place, not the reference to the present. A yes is the player's consent, which is why
  // absorb is true here.
  message(text, true, [this, check, id](bool yes) {
    if (!yes) return;
    m_receiveType = check;
    sendReceive({id}, static_cast<int>(check), true);
  });
}

void UserBoxScene::askAbsorbOwned() {
  // The shared pointer is copied into the callback, so a yes sends the present that the question
  // named even if the selection has changed since.
  const std::shared_ptr<UserBox> present = m_selectUserBox;
  if (!present) return;
  std::string name, year;
  nameAndYear(present, name, year);
  const char* key =
      UserBox::IsReasonTrade(present->present_reason_id) ? "MSG_USERBOX_D_WINDOW5" : "MSG_USERBOX_D_SPILIT_ALERT";
  message(Formatted(key, name, year), true, [this, present](bool yes) {
    if (!yes) return;
    // Set before sending, because dialogProcReceive words its text by the place when the reply
    // carries no absorb result.
    m_receiveType = ReceiveType::RESERVE;
    sendReceive({present->id}, static_cast<int>(ReceiveType::RESERVE), true);
  });
}

void UserBoxScene::OnButtonClickItemAll() {
  Sound::PlayDecideSE();
  if (m_state != State::NONE) return;
  message(Text("MSG_USERBOX_D_WINDOW17"), true, [this](bool yes) {
    if (yes) receiveItemAll();
  });
}

// Collects the item presents of the page and sends them in one request. Money is added up along
// the way, so that the presents together stay within the limit and not just each one alone.
void UserBoxScene::receiveItemAll() {
  m_isAll = true;
  m_getItemOver = false;
  m_getAllUserBoxList.clear();
  int64_t money = UserMoney();
  for (const auto& box : m_userBoxList) {
    if (!box || box->target_type != IntConstant("TARGET_TYPE_ITEM")) continue;
    if (IsMoney(box->target_value)) {
      // A money present that does not fit is skipped, and a smaller one after it may still go.
      // With a limit of 1000 and 900 held, presents of 80, 50 and 20 go as follows: 80 makes 980,
      // 50 would make 1030 and is left, 20 makes 1000.
      if (money + box->cnt > MaxMoney()) {
        m_getItemOver = true;
        continue;
      }
      money += box->cnt;
    }
    m_getAllUserBoxList.push_back(box);
  }
  // Nothing to send still ends in the result dialog, which says either that there was no room or
  // that there was nothing to receive at once.
  if (m_getAllUserBoxList.empty()) return dialogProcItemAll({});
  std::vector<int> ids;
  for (const auto& box : m_getAllUserBoxList) ids.push_back(box->id);
  sendReceive(std::move(ids), std::nullopt);
}

void UserBoxScene::sendReceive(std::vector<int> ids, std::optional<int> receive_type, bool absorb) {
  Network::Send<Network::MessageReceiveUserBoxItem>(Bind(&UserBoxScene::callbackMessage), std::move(ids), receive_type,
                                                    absorb);
}

// Returns true when the reply was dealt with here, its error dialog included. False means a
// failure for which there is no text here, left to the caller.
bool UserBoxScene::onReceiveReply(Network::Message& message) {
  const auto reply = message.As<Network::MessageReceiveUserBoxItem>();
  if (!message.mIsSuccess) {
    std::string name, year;
    // After a receive-all the single present is unknown: its name is empty.
    nameAndYear(m_isAll ? nullptr : m_selectUserBox, name, year);
    const auto status = message.mStatusCode;
    const int code = static_cast<int>(status);
    std::string text;
    // For a receive-all a full stack is a result and not an error, so it goes to the result
    // dialog. m_isAll stays set, since closing that dialog loads the page again.
    if (status == StatusCode::TOO_MANY_ITEM_STACK && m_isAll) {
      m_getItemOver = true;
      m_state = State::NONE;
      dialogProcItemAll({});
      return true;
    }
    // The tests exclude each other, as there is a single status. One that none of them knows
    // leaves the text empty, and the method returns false below.
    if (status == StatusCode::TOO_MANY_ITEM_STACK) text = Formatted("MSG_USERBOX_D_WINDOW8", name);
    if (status == StatusCode::USER_BOX_FOOTBALLER_MAX_LEVEL) text = Formatted("MSG_USERBOX_D_WINDOW6", name, year);
    if (status == StatusCode::CANNOT_ABSORB_ON_ABROAD) text = Formatted("MSG_USERBOX_D_WINDOW20", name, year);
    if (status == StatusCode::TOO_MANY_USER_FOOTBALLERS || status == StatusCode::TOO_MANY_USER_STOCKS)
      text = Text("MSG_USERBOX_D_WINDOW4");
    if (status == StatusCode::GIFT_NOT_FOUND) text = Text("MSG_USERBOX_D_WINDOW23");
    // Not shown as an error: the player is asked now, and a yes sends the same present again with
    // absorb set.
    if (status == StatusCode::USER_BOX_FOOTBALLER_OWNED && !m_isAll) {
      m_state = State::NONE;
      askAbsorbOwned();
      return true;
    }
    // A receive-all that failed otherwise loads no page, so it ends here: the next receive is a single one again.
    m_isAll = false;
    m_state = State::NONE;
    if (text.empty()) return false;
    errorMessage(text, code);
    return true;
  }
  if (reply->mReceiveItemResults) {
    for (const auto& result : *reply->mReceiveItemResults)
      if (result && result->receive_result == RECEIVE_RESULT_OVER) m_getItemOver = true;
  }
  // A null list and an empty one both leave the squad as it is.
  if (reply->mUserFootballers && !reply->mUserFootballers->empty()) takeFootballers(*reply->mUserFootballers);
  if (reply->mUserTeams && !reply->mUserTeams->empty()) {
    GameStateManager::UpdateTeamData(*reply->mUserTeams);
    if (TeamManager::IsExistInstance()) TeamManager::GetInstance()->mEditTeam->Reload();
  }
  // Assigned even when null. Otherwise the absorb result of an earlier present would still be
  // there, and dialogProcReceive would report it again.
  m_absorbResult = reply->mAbsordResult;
  // Only a single receive takes its row out here; after a receive-all the page is loaded again.
  // The present itself lives on in m_selectUserBox, which the dialog below still reads.
  if (const auto found =
          std::ranges::find_if(m_userBoxList, [this](const auto& box) { return box && box->id == m_selectItemId; });
      found != m_userBoxList.end() && !m_isAll)
    m_userBoxList.erase(found);
  m_state = State::NONE;
  if (m_isAll) {
    dialogProcItemAll(reply->mReceiveItemResults ? *reply->mReceiveItemResults
                                                 : std::vector<std::shared_ptr<ReceiveItemResult>>{});
  } else {
    dialogProcReceive();
  }
  return true;
}

// Brings received footballers into the squad and the player's reserves. Those already owned are
// first taken out of the reserves, so that adding the whole list afterwards does not enter them
// twice.
void UserBoxScene::takeFootballers(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) {
  // A reference to the stored squad, not a copy, so the search for known ids has to be done before
  // OwnedFootballerDataReSetup changes it.
  const auto& before = GameStateManager::mOwnedFootballerData.mValue();
  std::vector<int64_t> kept;
  for (const auto& footballer : footballers)
    if (footballer && before.contains(footballer->id)) kept.push_back(footballer->id);
  const bool has_team = TeamManager::IsExistInstance() && TeamManager::FindPlayerTeam();
  if (!kept.empty() && has_team) TeamManager::GetInstance()->RemovePlayerReserves(kept, true);
  OwnedFootballerMap squad;
  for (const auto& footballer : footballers)
    if (footballer) squad[footballer->id] = footballer;
  GameStateManager::OwnedFootballerDataReSetup(squad);
  // The reserves are added after the squad was updated. The team's parameters are reloaded here
  // only when AddPlayerReserves returns false.
  if (has_team && !TeamManager::GetInstance()->AddPlayerReserves(footballers))
    TeamManager::GetInstance()->ReloadPlayerTeamParameter();
}

void UserBoxScene::dialogProcReceive() {
  if (!Constant("TARGET_TYPE_PC_FOOTBALLER") || !Constant("TARGET_TYPE_ITEM") ||
      !Constant("TARGET_TYPE_MAX_FOOTBALLER"))
    return;
  std::string name, year;
  nameAndYear(m_selectUserBox, name, year);
  std::string text;
  // The order of the branches matters: an absorbed footballer also has a receive type, so the
  // absorb result must be looked at before the place, or the text would speak of a new arrival.
  if (m_absorbResult && m_absorbResult->footballer_id != 0) {
    const auto master = PcFootballerDataManager::Get(m_absorbResult->footballer_id);
    const int level_max = master ? FootballerLevelDataManager::LevelMax(master->rarity_id) : 0;
    // With become_tradable 0 the plain wording is used. Otherwise the level before absorbing
    // decides: for a maximum of 50, a copy that stood at 50 gets MSG_USERBOX_D_WINDOW26 and one at
    // 40 gets MSG_USERBOX_D_WINDOW7A.
    const char* key = m_absorbResult->become_tradable == 0        ? "MSG_USERBOX_D_WINDOW7"
                      : m_absorbResult->before_level == level_max ? "MSG_USERBOX_D_WINDOW26"
                                                                  : "MSG_USERBOX_D_WINDOW7A";
    text = Formatted(key, name, year, m_absorbResult->before_experience, m_absorbResult->after_experience,
                     m_absorbResult->before_level, m_absorbResult->after_level);
  } else if (m_selectUserBox && m_selectUserBox->target_type == IntConstant("TARGET_TYPE_TITLE")) {
    text = Formatted("MSG_USERBOX_D_TITLE", name);
  } else if (m_selectUserBox && m_selectUserBox->target_type == IntConstant("TARGET_TYPE_FORMATION")) {
    text = Formatted("MSG_USERBOX_D_FORMATION", name);
  } else if (m_receiveType == ReceiveType::CLUB_HOUSE) {
    text = Formatted("MSG_USERBOX_D_WINDOW3", name, year);
  } else if (m_receiveType == ReceiveType::RESERVE) {
    text = Formatted("MSG_USERBOX_D_WINDOW2", name, year);
  } else {
    text = Formatted("MSG_USERBOX_D_WINDOW9", name, m_selectUserBox ? m_selectUserBox->cnt : 0);
  }
  message(text, false, [this](bool) { selectItemHide(); });
}

bool UserBoxScene::isValidReceiveItemResult(const std::shared_ptr<ReceiveItemResult>& result) {
  // A result counts only when the amount grew: 5 before and 5 after adds nothing to the text. The
  // method is handed to any_of by name, so it has to stay static.
  return result && result->receive_result != RECEIVE_RESULT_OVER && result->before_cnt < result->after_cnt;
}

std::string UserBoxScene::getReceiveItemResultsText(
    const std::vector<std::shared_ptr<ReceiveItemResult>>& results) const {
  std::vector<std::pair<int, int>> merged;  // Item id and count, in the order of each item's first result.
  for (const auto& result : results) {
    if (!isValidReceiveItemResult(result)) continue;
    const int gained = result->after_cnt - result->before_cnt;
    // Results for the same item are joined into one entry. If item 7 goes from 3 to 5 and then
    // from 5 to 9, the gains of 2 and 4 give a single count of 6.
    const auto found = std::ranges::find(merged, result->item_id, &std::pair<int, int>::first);
    if (found == merged.end()) {
      merged.emplace_back(result->item_id, gained);
    } else {
      found->second += gained;
    }
  }
  std::string text;
  for (const auto& [item_id, count] : merged) {
    const auto item = ItemDataManager::Get(item_id);
    // An item missing from the table still gets its line, with an empty name and its count.
    text += Formatted("MSG_USERBOX_D_WINDOW30", item ? item->name : "", count);
  }
  return text;
}

void UserBoxScene::dialogProcItemAll(const std::vector<std::shared_ptr<ReceiveItemResult>>& results) {
  std::string text;
  // Two facts pick the text: whether anything was gained and whether something did not fit. The
  // flag may come from the money check before sending, from a single result or from the status of
  // the whole reply.
  if (std::ranges::any_of(results, isValidReceiveItemResult)) {
    text = Formatted(m_getItemOver ? "MSG_USERBOX_D_WINDOW29" : "MSG_USERBOX_D_WINDOW28",
                     getReceiveItemResultsText(results));
  } else {
    text = m_getItemOver ? Text("MSG_USERBOX_D_WINDOW19A") + "\n" + Text("MSG_USERBOX_D_WINDOW19B")
                         : Text("MSG_USERBOX_D_WINDOW18");
  }
  // Only items are received at once: a footballer of the page, the welcome one say, is told to wait for his own tap,
  // where he stayed in the box without a word.
  const int item = IntConstant("TARGET_TYPE_ITEM");
  if (std::ranges::any_of(m_userBoxList, [item](const auto& box) { return box && box->target_type != item; }))
    text += (text.ends_with('\n') ? "" : "\n") + Text("MSG_USERBOX_D_WINDOW31");
  // The text is moved into the coroutine's own parameter, because the coroutine goes on after this
  // method has returned.
  StartTask(callDialog(std::move(text)));
}

// Opened at the end of the frame, after the reply's own follow-ups.
Task UserBoxScene::callDialog(std::string text) {
  co_await platform::EndOfFrame();
  message(text, false, [this](bool) {
    setListTouch(true);
    // Pages count from 1 and the offset from 0: page 3 with 20 presents a page starts at 40.
    getUserBoxItems(pageSize() * (m_page - 1), true);
  });
}
