/*
 * Runs the study-abroad screen: its slots, the choice of a footballer and a course, and the
 * requests that send him away and bring him back. OnStep drives the state machine in m_state,
 * while buttons, replies and dialogs leave flags or a next state for a later step. Replies replace
 * the stays and the ticket count, MakePlayerList loads the footballers they name, and StepBuild2
 * fills the slots once SlotsReady holds. A return that awaits its answer is also kept in the save
 * data, so that a later visit can finish it.
 */
#include "training/study_abroad_scene.h"

#include <algorithm>
#include <utility>

#include "api/master_messages.h"
#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/reply_records.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/control.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "services/rewarded_ads_manager.h"
#include "shop/item_manager.h"
#include "squad/profile/levelup/level_up_report.h"
#include "title/simple_tutorial_manager.h"
#include "title/tutorial_manager.h"
#include "training/growth_report.h"
#include "training/study_abroad_exp_window.h"
#include "training/study_abroad_player_data.h"
#include "training/training_messages.h"
#include "training/training_player_detail.h"
#include "training/training_player_panel_list.h"
#include "training/training_result_common_window.h"
#include "training/training_setting_panel.h"
#include "training/training_texts.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(StudyAbroadScene);

namespace {

using ButtonType = BaseDialog::ButtonType;
using Result = BaseDialog::Result;
using platform::DateTime;

std::string Text(const char* key) { return TextDataManager::Change(key); }

std::string Format(const char* key, auto... values) { return Utility::StringFormat(Text(key), values...); }

// A missing constant gives the caller's fallback; for the slot count that is 0, which makes no
// slots.
int ConstantOr(const char* name, int fallback) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? row->intValue : fallback;
}

std::shared_ptr<OwnedFootballerData> Owned(int64_t id) {
  return GameStateManager::mOwnedFootballerData.mValue().get(id);
}

// Starts the download of the tables that the list names at a version the game lacks; false when there are none.
bool StartSetup(const GameTotalDataManager::VersionList& versions) {
  const auto tables = GameTotalDataManager::mInstance();
  if (versions.empty() || !tables->CheckUpdate(versions)) return false;
  tables->SetupAll(versions, true);
  return true;
}

// Releases the lock that a slot's click took. A path that reads a slot's flag has to call this, or
// later clicks on the slots are dropped.
void UnlockButtons() { ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global); }

}  // namespace

// A type outside the three courses, INVALID among them, gives an empty name.
std::string StudyAbroadScene::abroadTypeToString(int type) {
  switch (type) {
    case TRIAL:
      return Text("MSG_STUDYABROAD_T_TRIAL");
    case STANDARD:
      return Text("MSG_STUDYABROAD_T_STANDARD");
    case ELITE:
      return Text("MSG_STUDYABROAD_T_ELITE");
    default:
      return {};
  }
}

// Shortens a stay by a campaign's minutes without going below 0: 120 cut by 30 gives 90, and 20
// cut by 30 gives 0. A cut of 0 or less changes nothing.
int StudyAbroadScene::CutMinutes(int minutes, int cut) {
  if (cut > 0) minutes = std::max(minutes - cut, 0);
  return minutes < 1 ? 0 : minutes;
}

// Entry and exit

void StudyAbroadScene::OnWake() {
  RegisterScene(SceneName::STUDY_ABROAD);
  ActivateScene(false, false);
}

void StudyAbroadScene::OnStart() {
  m_CanvasListObj = node()->FindDeep("CanvasPlayerList");
  m_CanvasDetailObj = node()->FindDeep("CanvasDetailNEW2");
  m_CanvasSelectObj = node()->FindDeep("CanvasSelect_New");
  // The slots are cloned once; a second start would otherwise add another set to the container.
  if (m_slotsMade) return;
  m_slotsMade = true;
  m_AbroadSlotNum = ConstantOr(RELEASE_LEVEL_SLOT_NUM_KEY, 0);
  for (int i = 0; i < m_AbroadSlotNum; ++i) {
    const Ref<Node> copy = e_SlotTemplate->Clone(e_SlotContainer);
    const Ref<StudyAbroadPlayerData> panel = copy ? copy->Get<StudyAbroadPlayerData>() : nullptr;
    if (!panel) continue;
    copy->name = Utility::StringFormat("Slot{0}", i);
    panel->SlotSetup(i);
    m_AbroadPlayerList.push_back(panel);
  }
  const bool arrows = m_AbroadSlotNum > ABROAD_DATA_DISP_NUM;
  platform::SetShown(e_LeftArrow, arrows);
  platform::SetShown(e_RightArrow, arrows);
  ShowSlotPage(0);
  m_state = State::INIT;
}

void StudyAbroadScene::ShowSlotPage(int page) {
  // Rounds up, so a last page that is partly filled counts: 4 slots at 3 to a page would give (4 +
  // 2) / 3 = 2 pages. The minimum of 1 keeps the upper bound of the clamp at 0 or more when there
  // are no slots.
  const int pages = std::max((m_AbroadSlotNum + ABROAD_DATA_DISP_NUM - 1) / ABROAD_DATA_DISP_NUM, 1);
  m_SlotPage = std::clamp(page, 0, pages - 1);
  for (int i = 0; i < std::ssize(m_AbroadPlayerList); ++i) {
    if (const Ref<StudyAbroadPlayerData>& panel = m_AbroadPlayerList[size_t(i)])
      panel->node()->SetActive(i / ABROAD_DATA_DISP_NUM == m_SlotPage);
  }
  // An arrow that leads past the first or last page stays in place but cannot be pressed.
  for (const auto& [arrow, open] :
       {std::pair(e_LeftArrow, m_SlotPage > 0), std::pair(e_RightArrow, m_SlotPage < pages - 1)}) {
    if (const auto button = arrow ? arrow->Get<platform::Control>() : nullptr) button->SetInteractable(open);
  }
}

void StudyAbroadScene::OnEnable() {
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) {
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    menu->SetItemShopCloseCallback(Bind([this] { itemShopClose(); }));
  }
  // The screen starts over when shown again, with nobody chosen. Clearing m_is_first_loop_end
  // makes the first pass use the stays the game already holds instead of asking the server.
  m_state = State::INIT;
  e_PlayerId = 0;
  m_PlayerData = nullptr;
  m_is_first_loop_end = false;
}

void StudyAbroadScene::init() {
  SceneBaseInMenuCommon::init();
  m_clockTurned = false;
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  e_PlayerList->SetSelectPlayerCallback(Bind(&StudyAbroadScene::clickButtonEvent));
  e_PlayerList->SetDeckCheckFlag(false);
  platform::SetText(e_TitleText, Format("MSG_STUDYABROAD_T_TITLE"));
  platform::SetText(e_StartText, Format("MSG_STUDYABROAD_B_START"));
  platform::SetText(e_ShopText, Format("MSG_COMMON_B_SHOP"));
  e_Setting->SetSubTitle(Text("MSG_STUDYABROAD_T_SETTING_HEADLINE"));
  constexpr std::array<const char*, NUM> kToggles = {"MSG_STUDYABROAD_B_TRIAL", "MSG_STUDYABROAD_B_STANDARD",
                                                     "MSG_STUDYABROAD_B_ELITE"};
  constexpr std::array<const char*, 3> kLines = {"MSG_STUDYABROAD_T_USETICKET", "MSG_STUDYABROAD_T_TIMELIMIT",
                                                 "MSG_STUDYABROAD_T_GETEXP"};
  for (int i = 0; i < NUM; ++i) e_Setting->SetToggleText(i, Text(kToggles[size_t(i)]));
  for (int i = 0; i < 3; ++i) e_Setting->SetTextBaseTitleText(i, Text(kLines[size_t(i)]));
  e_Setting->SetTextBaseTitleText(SETTING_LINE_HAVETICKET, Text("MSG_STUDYABROAD_T_HAVETICKET"));
  Sound::Play(Sound::BGM::ID_001, true);
  // exit resets this table, so a new visit has to fill it again.
  AbroadTrainingDataManager::LoadIfEmpty();
  SaveDataManager::Data()->m_AbroadLastVisited = Utility::ToDateText(GameStateManager::GetCurrentTime());
  SaveDataManager::Save();
  SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::StudyingAbroad, nullptr);
}

void StudyAbroadScene::exit() {
  if (AbroadTrainingDataManager::Instance()) AbroadTrainingDataManager::Instance()->Reset();
  // The callback refers to this screen, so the menu must let go of it before the screen is left.
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->SetItemShopCloseCallback(nullptr);
  // The screen owns the players it had loaded and destroys them here. m_PlayerList refers to the
  // same players, so it is emptied as well.
  for (const Ref<Player>& player : m_addedPlayerList) {
    if (player) player->node()->Destroy();
  }
  m_addedPlayerList.clear();
  m_PlayerList.clear();
  SceneBaseInMenuCommon::exit();
}

// Buttons

void StudyAbroadScene::ClickStartButton() {
  // The press is acted on in StepPlayerData, which ignores it when no footballer is chosen.
  m_is_start = true;
  Sound::PlayDecideSE();
}

void StudyAbroadScene::ClickItemButton() {
  // Keeps a second press from opening the shop twice; itemShopClose clears the mark.
  if (m_is_item) return;
  m_is_item = true;
  Sound::PlayDecideSE();
  OpenShop();
}

// Records the pick and leaves the change of page to StepPlayerList, which asks for an id above 0.
void StudyAbroadScene::clickButtonEvent(const Ref<Player>& player) {
  m_PlayerData = player;
  e_PlayerId = player ? player->m_OwnedFootballerID : 0;
  m_is_player_select = true;
}

void StudyAbroadScene::OpenShop() {
  ItemManager::ItemShop(ItemShopDrawType::ITEM, ABROAD_PASS_ID, Bind([this](bool) { itemShopClose(); }));
}

void StudyAbroadScene::itemShopClose() {
  m_is_item = false;
  // Has to be read before m_state is overwritten below: it tells StepBuyTicketAfter whether to go
  // back to the slots or to the course page.
  m_is_open_item_shop_in_abroadstatus = m_state == State::ABROADSTATUS;
  // Makes StepBuyTicketAfter ask the server again, since the ticket count may have changed in the
  // shop.
  m_is_message_getabroadtraining = false;
  m_state = State::BUYTICKETAFTER;
}

void StudyAbroadScene::Ask(const std::string& message, int button_type, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      message, static_cast<ButtonType>(button_type),
      [answer = std::move(answer)](Ref<Dialog>, int result) {
        // The caller may pass an empty answer when the dialog needs no follow-up.
        if (answer) answer(result);
      },
      true, {}, false, platform::TextAlign::Top);
}

// Campaigns and course figures

void StudyAbroadScene::BuidCampaignList() {
  // Back to the values that change nothing, no cut, no special price and a rate of 1, so that a
  // campaign that has ended leaves no trace.
  m_AbroadTimeShort = m_AbroadCampaignTicketNum = 0;
  m_AbroadExpMultiplier = 1;
  if (e_Telop) {
    e_Telop->AllClear();
    e_Telop->AddType(std::vector<std::string>(m_studyabroad_campaign_list.begin(), m_studyabroad_campaign_list.end()));
    e_Telop->AddString(Text(m_stadyabroad_comment_list[0]));
    e_Telop->startTelop(0);
  }
  // The enum value is also the position in the campaign list, so the two must keep the same order.
  for (int type = TIME_REDUCTION; type <= TICKET_CNT; ++type) {
    const auto schedule =
        CampaignSchedulesDataManager::GetSchduleData(ConstantOr(m_studyabroad_campaign_list[size_t(type)], -1));
    if (!schedule) continue;
    if (type == TIME_REDUCTION) m_AbroadTimeShort = schedule->target_value;
    if (type == EXP_UP) m_AbroadExpMultiplier = schedule->target_value;
    if (type == TICKET_CNT) m_AbroadCampaignTicketNum = schedule->target_value;
  }
  std::vector<int> types;
  for (const char* name : m_studyabroad_campaign_list) types.push_back(ConstantOr(name, -1));
  WatchCampaigns(types);
}

void StudyAbroadScene::FollowCampaigns() {
  // The mark is taken and cleared in one go, so one turn of the clock causes one refresh.
  if (!std::exchange(m_clockTurned, false)) return;
  // The order matters: the campaign values go into the course figures, and the open question is
  // then worded from those figures.
  BuidCampaignList();
  AbroadDataTextUpdate();
  FollowStartQuestion();
}

// Keeps an open start question true when the figures change under it: it gets new wording, or
// gives way to the ticket dialog when the tickets no longer suffice.
void StudyAbroadScene::FollowStartQuestion() {
  const Ref<BaseDialog> question = m_startQuestion ? m_startQuestion->Get<BaseDialog>() : nullptr;
  if (!question) return;
  if (mUserItemStock < m_AbroadTicketNum) {
    m_startQuestion = nullptr;
    // The question's own callback returns on any result but Yes, so closing it with No does not
    // disturb the state set here.
    question->SetResult(BaseDialog::Result::No);
    m_state = State::BUYTICKET;
    return;
  }
  question->SetMessage(StartQuestion());
}

void StudyAbroadScene::AbroadDataTextUpdate() {
  e_Setting->SetTextBaseNumText(SETTING_LINE_HAVETICKET,
                                Format("MSG_STUDYABROAD_T_TICKETS", std::max(mUserItemStock, 0)));
  const auto row = m_AbroadRateSelect >= 0 && m_AbroadRateSelect < NUM
                       ? AbroadTrainingDataManager::Get(m_abroadIdArray[size_t(m_AbroadRateSelect)])
                       : nullptr;
  // No course is chosen, or its row is missing: the lines and the figures window show placeholders
  // instead of the figures of an earlier course.
  if (!row) {
    for (int line = SETTING_LINE_USETICKET; line <= SETTING_LINE_EXP; ++line)
      e_Setting->SetTextBaseNumText(line, Text("MSG_COMMON_T_GAMEPOINT4"));
    if (e_ExpWindow) e_ExpWindow->ResetParam();
    return;
  }
  m_AbroadTicketNum = row->ticket_cnt;
  m_AbroadGetExp = row->footballer_exp;
  m_AbroadTime = CutMinutes(row->time, m_AbroadTimeShort);
  const bool special_rate = m_AbroadExpMultiplier > 1;
  // A course worth 500 under a rate of 2 is shown as 1000; the same product appears in the result
  // dialog.
  if (special_rate) m_AbroadGetExp *= m_AbroadExpMultiplier;
  // The campaign price replaces the cost of one course, the one named by the constant; the other
  // courses keep the price of their row.
  const bool special_cost = m_AbroadCampaignTicketNum > 0 && row->id == ConstantOr(CAMPAIGN_TARGET_TRAINING_ID_KEY, 0);
  if (special_cost) m_AbroadTicketNum = m_AbroadCampaignTicketNum;
  // Holding exactly the cost is enough: 3 held for a cost of 3 is not short. The campaign price is
  // already in the cost at this point.
  const bool short_of_tickets = mUserItemStock < m_AbroadTicketNum;
  e_Setting->SetTextBaseNumText(SETTING_LINE_USETICKET,
                                (short_of_tickets ? "<color=#ff0000ff>" : "<color=#ffffffff>") +
                                    Format("MSG_STUDYABROAD_T_NEEDUSETICKET_NUM", m_AbroadTicketNum) + "</color>");
  e_Setting->SetTextBaseNumText(SETTING_LINE_TIME, TrainingTexts::Duration(m_AbroadTime));
  e_Setting->SetTextBaseNumText(SETTING_LINE_EXP, Format("MSG_COMMON_T_GETEXP_NUM", m_AbroadGetExp));
  if (e_ExpWindow) {
    e_ExpWindow->SetParam(e_PlayerId, m_AbroadGetExp, m_AbroadTicketNum, m_AbroadTime, m_AbroadExpMultiplier,
                          short_of_tickets, special_cost, m_AbroadTimeShort > 0, special_rate);
  }
}

// Brings the choice in line with the toggles. With nobody chosen the toggles are switched off and
// the choice becomes -1, which AbroadDataTextUpdate shows as placeholders.
void StudyAbroadScene::AbroadRateButtonUpdate() {
  if (e_PlayerId > 0) {
    const int chosen = e_Setting->GetSelectToggle();
    // An unchanged choice redraws nothing, so a caller that changed the figures in another way has
    // to call AbroadDataTextUpdate itself.
    if (chosen == m_AbroadRateSelect) return;
    m_AbroadRateSelect = chosen;
  } else {
    e_Setting->UpdateToggleStatus(-1);
    e_Setting->SwitchToggleButton(false);
    m_AbroadRateSelect = -1;
  }
  AbroadDataTextUpdate();
}

// Slots and their footballers

Ref<StudyAbroadPlayerData> StudyAbroadScene::Slot(int index) const {
  // Positions count from 0 here, while abroad_slot in the stays and requests counts from 1:
  // position 0 is abroad_slot 1. An index out of range gives null.
  return index >= 0 && index < std::ssize(m_AbroadPlayerList) ? m_AbroadPlayerList[size_t(index)] : nullptr;
}

void StudyAbroadScene::TakeTickets(const std::vector<std::shared_ptr<UserItemStack>>& stacks) {
  // The stock is the sum over the stacks, so stacks of 3 and 2 give 5; an empty reply leaves 0.
  mUserItemStock = 0;
  for (const auto& stack : stacks) {
    if (stack) mUserItemStock += stack->cnt;
  }
}

// Gathers the footballers of the current stays. One already loaded is used again and the others
// are loaded in the background, with m_PlayerMakeAdd counting the loads started and
// m_PlayerMakeCnt those finished.
void StudyAbroadScene::MakePlayerList() {
  const std::vector<Ref<Player>> before = std::exchange(m_PlayerList, {});
  m_PlayerMakeAdd = m_PlayerMakeCnt = 0;
  const auto manager = TeamManager::GetInstance();
  for (const auto& stay : mUserAbroadData) {
    if (!stay) continue;
    const auto kept = std::ranges::find_if(before, [&](const Ref<Player>& player) {
      return player && player->m_OwnedFootballerID == stay->user_footballer_id;
    });
    if (kept != before.end()) {
      m_PlayerList.push_back(*kept);
      continue;
    }
    const auto owned = Owned(stay->user_footballer_id);
    // A stay whose footballer is not among the owned ones is passed over before it is counted, so
    // SlotsReady does not wait for him.
    if (!owned || !manager) continue;
    // Counted before the task starts, so that a load which finishes at once cannot get ahead of
    // the count.
    ++m_PlayerMakeAdd;
    StartTask(manager->LoadPlayer(GameStateManager::mUserData.mValue(), owned, Bind([this](Ref<Player> player) {
                                    if (player) {
                                      m_PlayerList.push_back(player);
                                      m_addedPlayerList.push_back(player);
                                    }
                                    // A failed load counts as finished too; otherwise SlotsReady
                                    // would stay false and the screen would wait for ever.
                                    ++m_PlayerMakeCnt;
                                  })));
  }
  // Says that the stays have been gone through, not that the loads are done; SlotsReady compares
  // the two counters for that.
  m_is_getabroadtraining_end = true;
}

bool StudyAbroadScene::SlotsReady() const {
  // With 2 loads started and 1 finished this is still false, even though the reply has arrived.
  return m_is_message_getabroadtraining && m_is_getabroadtraining_end && m_PlayerMakeCnt >= m_PlayerMakeAdd;
}

// Replaces the list of end times in the save data, leaving out an end that cannot be parsed. It
// does not write to the device; a caller that needs that saves afterwards.
void StudyAbroadScene::SetPushNotification(const std::vector<std::shared_ptr<UserAbroad>>& stays) {
  auto& ends = SaveDataManager::Data()->m_AbroadEndList;
  ends.clear();
  for (const auto& stay : stays) {
    DateTime end;
    if (stay && DateTime::TryParse(stay->abroad_end_time, end))
      ends.push_back(GameStateManager::GetTimeZoneTypeTime(GameStateManager::NATIONAL, end));
  }
}

void StudyAbroadScene::ClearSlots() {
  for (const Ref<StudyAbroadPlayerData>& panel : m_AbroadPlayerList) {
    if (panel) panel->PlayerDataReset();
  }
}

void StudyAbroadScene::DisableSlots() {
  for (const Ref<StudyAbroadPlayerData>& panel : m_AbroadPlayerList) {
    if (panel) panel->SetDisable();
  }
}

void StudyAbroadScene::ShowOnly(const Ref<Node>& canvas) {
  // A null canvas matches none of the three, so ShowOnly(nullptr) hides them all.
  for (const Ref<Node>& shown : {m_CanvasListObj, m_CanvasDetailObj, m_CanvasSelectObj}) {
    if (shown) shown->SetActive(shown == canvas);
  }
}

// Requests

void StudyAbroadScene::SendAbroadTraining() {
  // Set when the request leaves, not when the answer comes: StepBuyTicketAfter runs at every step
  // and would otherwise send again each time. The waiting rests on m_is_getabroadtraining_end,
  // which MakePlayerList sets.
  m_is_message_getabroadtraining = true;
  m_is_getabroadtraining_end = false;
  Network::Send<Network::MessageGetAbroadTraining>(Bind(&StudyAbroadScene::OnAbroadTraining));
}

bool StudyAbroadScene::OnAbroadTraining(Network::Message& message) {
  // The answer can arrive after the screen's node is gone; nothing of the screen may be touched
  // then.
  if (!node()) return true;
  if (!message.mIsSuccess) {
    // After the standard dialog the slots are asked for again, rather than waiting for ever.
    message.OnErrorDialog(Bind([this](Network::Message&, Network::StatusCode) {
      // Other states have moved on from this request and are left as they are.
      if (m_state == State::ABROADSTATUS_WAIT || m_state == State::BUYTICKETAFTER) m_state = State::ABROADSTATUS_INIT;
      return false;
    }));
    return false;
  }
  const auto& reply = *message.As<Network::MessageGetAbroadTraining>();
  mUserAbroadData = reply.mUserAbroads;
  // The shared copy is kept in step because the first pass of the next visit is built from it.
  GameStateManager::mUserAbroads = reply.mUserAbroads;
  TakeTickets(reply.mUserItemStacks);
  GameStateManager::mUserItemStock = mUserItemStock;
  SetPushNotification(mUserAbroadData);
  MakePlayerList();
  return true;
}

bool StudyAbroadScene::OnUseAbroadTicket(Network::Message& message) {
  if (!node()) return true;
  if (!message.mIsSuccess) {
    using enum Network::StatusCode;
    switch (message.mStatusCode) {
      case TRAINING_FOOTBALLER_MAX_LEVEL:
      case CANNOT_ABROAD_ON_TRADE:
        m_state = State::PLAYERDATA;
        return false;
      case NOT_ENOUGH_ABROAD_TICKET:
        // This wording is used for the next ticket dialog alone; OpenTicketDialog takes the key
        // and clears it.
        m_ticketDialogMsg = "MSG_MATCH_BEFORE_D_USE_ITEM_CHECK2";
        m_state = State::BUYTICKET;
        return true;
      case CANNOT_ABROAD_ON_ABROAD:
        Ask(Text("MSG_ERROR_121"), static_cast<int>(ButtonType::Ok),
            Bind([this](int) { m_state = State::PLAYERDATA; }));
        return true;
      case ABROAD_MASTER_NOT_MATCH:
        // The course tables differ from the server's. MASTER_CHECK compares versions, and the
        // start is sent again or the screen begins anew, depending on whether tables had to be
        // loaded.
        m_state = State::MASTER_CHECK;
        return true;
      default:
        // After the standard dialog the course choice is back, rather than a screen that waits for ever.
        message.OnErrorDialog(Bind([this](Network::Message&, Network::StatusCode) {
          if (m_state == State::ABROAD_DATASEND) {
            // StepDataSend sends only while this is false, so the next confirmed start goes out
            // again.
            m_is_abroadstart_send = false;
            m_state = State::PLAYERDATA;
          }
          return false;
        }));
        return false;
    }
  }
  const auto& reply = *message.As<Network::MessageUseAbroadTicket>();
  mUserAbroadData = reply.mUserAbroads;
  GameStateManager::mUserAbroads = reply.mUserAbroads;
  SetPushNotification(mUserAbroadData);
  SaveDataManager::Save();
  TakeTickets(reply.mUserItemStacks);
  GameStateManager::mUserItemStock = mUserItemStock;
  // The footballer's record is replaced before MakePlayerList looks him up through Owned, so he is
  // loaded from the new one.
  GameStateManager::OverwriteOwnedFootballerData(reply.mUserFootballer);
  if (const auto manager = TeamManager::GetInstance()) manager->ReloadPlayerTeamParameter();
  m_is_message_getabroadtraining = true;
  MakePlayerList();
  // StepDataSend waits for this as well as for SlotsReady before it leaves the course page.
  m_is_message_useabroadticket = true;
  return true;
}

// What the footballer was before he is asked back is kept on the device until the answer comes.
void StudyAbroadScene::SendReturn(int slot_index) {
  m_SelectSlot = slot_index;
  m_askedAgain = false;
  // The request and the saved record both count slots from 1, so the slot at position 0 is kept as
  // 1. That leaves 0 free to mean that no return is pending.
  SaveData::AbroadReturn sent{.abroad_slot = slot_index + 1};
  const auto stay = std::ranges::find_if(
      mUserAbroadData, [&](const auto& entry) { return entry && entry->abroad_slot == sent.abroad_slot; });
  if (stay != mUserAbroadData.end()) {
    if (const Ref<StudyAbroadPlayerData> panel = Slot(slot_index)) sent.course = panel->AbroadType();
    sent.before = KeepFootballer(Owned((*stay)->user_footballer_id));
  }
  // Saved before the request leaves: if the game closed in between, a later visit would otherwise
  // have nothing to ask again with.
  SaveDataManager::Data()->m_AbroadReturn = sent;
  SaveDataManager::Save();
  Network::Send<Network::MessageGetAbroadFootballer>(Bind(&StudyAbroadScene::OnAbroadFootballer), slot_index + 1);
  m_state = State::ABROADSTATUS_GET_WAIT;
}

// A footballer asked back while the game closed before the answer came: his slot is free now, so the server has let
// him go, and is asked again for what it answered, which it gives without giving anything twice. The return is then
// reported as it would have been. A slot that still holds him was never emptied: he is asked back as usual.
void StudyAbroadScene::AskAgainForAnUnansweredReturn() {
  const SaveData::AbroadReturn sent = SaveDataManager::Data()->m_AbroadReturn;
  if (sent.abroad_slot <= 0) return;
  const bool still_away = std::ranges::any_of(
      mUserAbroadData, [&](const auto& entry) { return entry && entry->abroad_slot == sent.abroad_slot; });
  if (still_away || sent.abroad_slot > std::ssize(m_AbroadPlayerList)) {
    SaveDataManager::Data()->m_AbroadReturn = {};
    SaveDataManager::Save();
    return;
  }
  m_SelectSlot = sent.abroad_slot - 1;
  // Tells OnReportEnd that the answer may be older than the club's record of the footballer.
  m_askedAgain = true;
  Network::Send<Network::MessageGetAbroadFootballer>(Bind(&StudyAbroadScene::OnAbroadFootballer), sent.abroad_slot);
  m_state = State::ABROADSTATUS_GET_WAIT;
}

bool StudyAbroadScene::OnAbroadFootballer(Network::Message& message) {
  if (!node()) return true;
  // An answer that never came (the server could not be reached) keeps the footballer's record for the next visit.
  const int status = static_cast<int>(message.mStatusCode);
  // Copied before the saved record is cleared below, because the result dialog and the growth
  // report still need it.
  m_return = SaveDataManager::Data()->m_AbroadReturn;
  if (message.mIsSuccess || (status > 0 && status < static_cast<int>(Network::StatusCode::NON))) {
    SaveDataManager::Data()->m_AbroadReturn = {};
    SaveDataManager::Save();
  }
  if (!message.mIsSuccess) {
    message.OnErrorDialog(Bind([this](Network::Message&, Network::StatusCode) {
      if (m_state == State::ABROADSTATUS_GET_WAIT) m_state = State::ABROADSTATUS_INIT;
      return false;
    }));
    return false;
  }
  const auto& reply = *message.As<Network::MessageGetAbroadFootballer>();
  m_Result_OwnedFootballerData = reply.mUserFootballer;
  // A kept record for another slot or another footballer is dropped; the course then comes from
  // the slot and the earlier figures from the club's record.
  if (m_return.abroad_slot != m_SelectSlot + 1 ||
      (reply.mUserFootballer && m_return.before.user_footballer_id != reply.mUserFootballer->id))
    m_return = {};
  const Ref<StudyAbroadPlayerData> panel = Slot(m_SelectSlot);
  // The kept course goes first because, when a return is asked for again, the slot is already
  // empty and may not know the course.
  const int course = m_return.abroad_slot > 0 ? m_return.course : panel ? panel->AbroadType() : INVALID;
  mUserAbroadData = reply.mUserAbroads;
  GameStateManager::mUserAbroads = reply.mUserAbroads;
  m_AbroadExpCampaignCoefficient = reply.mFootballerExpCampaignCoefficient;
  TakeTickets(reply.mUserItemStacks);
  GameStateManager::mUserItemStock = mUserItemStock;
  SetPushNotification(mUserAbroadData);
  m_is_message_getabroadtraining = true;
  MakePlayerList();
  const auto row =
      course >= 0 && course < NUM ? AbroadTrainingDataManager::Get(m_abroadIdArray[size_t(course)]) : nullptr;
  using Param = TrainingResultCommonWindowPanelParam;
  // The experience is the course's own figure times the coefficient from the reply, so 500 at 2
  // reads 1000. A missing course row gives 0. The rate is highlighted when it is above 1.
  const std::vector<Param> rows = {
      Param(Text("MSG_STUDYABROAD_T_COURSE"), Format("MSG_STUDYABROAD_T_COURSENAME", abroadTypeToString(course)),
            Param::PanelInfoType::NORMAL, false),
      Param(Text("MSG_STUDYABROAD_T_RATE"), Format("MSG_STUDYABROAD_T_RATENUM", m_AbroadExpCampaignCoefficient),
            Param::PanelInfoType::NORMAL, m_AbroadExpCampaignCoefficient > 1),
      Param(Text("MSG_COMMON_T_GETEXP"),
            Format("MSG_COMMON_T_GETEXP_NUM", (row ? row->footballer_exp : 0) * m_AbroadExpCampaignCoefficient),
            Param::PanelInfoType::NORMAL, false)};
  DialogManager::GetInstance()->CallTrainingResultDialog(Text("MSG_PERSONALTRAINING_T_RESULT"),
                                                         Text("MSG_STUDYABROAD_T_CAMEBACK"), rows,
                                                         Bind([this](Ref<Dialog>, int) { ShowResult(); }));
  // The slots stay as they are behind the dialogs; OnReportEnd has them built again once the
  // report is closed.
  m_state = State::ABROADSTATUS;
  return true;
}

void StudyAbroadScene::ShowResult() {
  const auto& after = m_Result_OwnedFootballerData;
  // Without a footballer in the answer there is nothing to compare, but the end of the report must
  // still run to rebuild the slots.
  if (!after) return OnReportEnd();
  // What he was before he was asked back, as kept then: the club's record of him may be the returned one already.
  const SaveData::FootballerKept before =
      m_return.before.user_footballer_id != 0 ? m_return.before : KeepFootballer(Owned(after->id));
  LevelUpReportList reports;
  // When neither a kept record nor one in the club exists, he is compared with himself and the
  // report has equal figures on both sides.
  reports.Add(GrowthReport(Text("MSG_STUDYABROAD_T_LEVELUP"),
                           before.user_footballer_id != 0 ? before : KeepFootballer(after), *after));
  reports.SetTitle(Text("MSG_STUDYABROAD_T_RESULT_TITLE"));
  reports.StartReport(Bind([this] { OnReportEnd(); }));
}

void StudyAbroadScene::OnReportEnd() {
  if (const Ref<StudyAbroadPlayerData> panel = Slot(m_SelectSlot)) panel->PlayerDataReset();
  // A return asked for again is answered as it was first answered; a device that has read the club since knows him
  // back already, perhaps grown further, and keeps what it read.
  const auto& answered = m_Result_OwnedFootballerData;
  const auto known = answered && m_askedAgain ? Owned(answered->id) : nullptr;
  if (answered && !(known && known->other_abroad == 0)) GameStateManager::OverwriteOwnedFootballerData(answered);
  m_askedAgain = false;
  if (const auto manager = TeamManager::GetInstance()) manager->ReloadPlayerTeamParameter();
  m_Result_OwnedFootballerData = nullptr;
  // The reply has already renewed the stays, so the slots are built from them without another
  // request.
  m_state = State::ABROADSTATUS_BUILD;
}

bool StudyAbroadScene::OnMasterCheck(Network::Message& message) {
  if (!node()) return true;
  const auto reply = message.As<Network::MessageGetMasterVersions>();
  if (!message.mIsSuccess || !reply) {
    message.OnErrorDialog(Bind([this](Network::Message&, Network::StatusCode) {
      if (m_state == State::MASTER_CHECK_WAIT) m_state = State::PLAYERDATA;
      return false;
    }));
    return false;
  }
  m_is_master_check = true;
  // False means that no table needs loading; StepMasterCheckWait then sends the start again at
  // once.
  m_is_master_setup = StartSetup(reply->mVersionsList);
  return true;
}

// Dialogs

void StudyAbroadScene::ConfirmStart() {
  // The tickets are checked before the question, so a user who is short goes to the ticket dialog
  // without being asked to confirm.
  if (mUserItemStock < m_AbroadTicketNum) {
    m_state = State::BUYTICKET;
    return;
  }
  m_startQuestion = DialogManager::GetInstance()->CallAppliDialogBase(
      StartQuestion(), ButtonType::YesNo, Bind([this](Ref<Dialog>, int result) {
        m_startQuestion = nullptr;
        // Any other answer leaves the state alone, and the course page goes on as before.
        if (result != static_cast<int>(Result::Yes)) return;
        m_is_abroadstart_send = false;
        m_state = State::ABROAD_DATASEND;
        if (TutorialManager::IsExistInstance()) TutorialManager::GetInstance()->EndButton();
      }),
      true, Text("MSG_STUDYABROAD_B_START"), false, platform::TextAlign::Top);
}

// Words the question for the chosen course. With 5 tickets held and a cost of 2, the elite and
// standard texts get 5 and 3; the trial text gets the duration alone.
std::string StudyAbroadScene::StartQuestion() const {
  const std::string duration = TrainingTexts::Duration(m_AbroadTime);
  switch (m_AbroadRateSelect) {
    case ELITE:
      return Format("MSG_STUDYABROAD_D_ELITE", duration, mUserItemStock, mUserItemStock - m_AbroadTicketNum);
    case STANDARD:
      return Format("MSG_STUDYABROAD_D_STANDARD", duration, mUserItemStock, mUserItemStock - m_AbroadTicketNum);
    default:
      return Format("MSG_STUDYABROAD_D_TRIAL", duration);
  }
}

void StudyAbroadScene::OpenTicketDialog() {
  const auto item = ItemDataManager::Get(ABROAD_PASS_ID);
  const std::string name = item ? item->name : std::string();
  // Taken and cleared together, so the special wording does not return the next time the dialog
  // opens.
  const std::string key = std::exchange(m_ticketDialogMsg, std::string());
  const std::string message = Utility::StringFormat(Text(key.empty() ? "MSG_STUDYABROAD_D_NOITEM" : key.c_str()), name);
  DialogManager::GetInstance()->CallAppliDialogBase(message, ButtonType::YesNoClose,
                                                    Bind([this](Ref<Dialog>, int result) {
                                                      if (result == static_cast<int>(Result::Yes)) OpenShop();
                                                    }),
                                                    true, Text("MSG_COMMON_B_SHOP"), false, platform::TextAlign::Top);
}

void StudyAbroadScene::OpenProfile() {
  if (e_Detail) e_Detail->OpenProfile(m_PlayerData);
}

// The state machine

void StudyAbroadScene::OnStep() {
  switch (m_state) {
    case State::INIT:
      StepInit();
      break;
    case State::ABROADSTATUS_INIT:
      StepAbroadStatusInit();
      break;
    case State::ABROADSTATUS_WAIT:
      if (SlotsReady()) m_state = State::ABROADSTATUS_BUILD;
      break;
    case State::ABROADSTATUS_BUILD:
      // The loading circle gets a step of its own before StepBuild2 fills the slots and takes it
      // down again.
      GameStateManager::GetInstance()->SetLoadingCircle(true);
      m_state = State::ABROADSTATUS_BUILD2;
      break;
    case State::ABROADSTATUS_BUILD2:
      StepBuild2();
      break;
    case State::ABROADSTATUS:
      FollowCampaigns();
      StepAbroadStatus();
      break;
    // Nothing is done here: a reply, an advert callback or a dialog's answer moves the state on.
    case State::ABROADSTATUS_GET_WAIT:
    case State::SHOW_AD_WAIT:
    case State::END:
      break;
    case State::MASTER_CHECK:
      // Cleared before sending, so that the wait cannot pass on the result of an earlier check.
      m_is_master_check = m_is_master_setup = false;
      Network::Send<Network::MessageGetMasterVersions>(
          Bind(&StudyAbroadScene::OnMasterCheck),
          SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::STUDY_ABROAD)), false);
      m_state = State::MASTER_CHECK_WAIT;
      break;
    case State::MASTER_CHECK_WAIT:
      StepMasterCheckWait();
      break;
    case State::ABROAD_DATASEND:
      StepDataSend();
      break;
    case State::PLAYERDATA_INIT:
      StepPlayerDataInit();
      break;
    case State::PLAYERDATA:
      FollowCampaigns();
      // FollowCampaigns may have changed the state to BUYTICKET; the page's input must then wait,
      // or it could overwrite that.
      if (m_state == State::PLAYERDATA) StepPlayerData();
      break;
    case State::BUYTICKET:
      // The course page is set as the state first, so that it is the one to return to when the
      // dialog is declined.
      m_state = State::PLAYERDATA;
      OpenTicketDialog();
      break;
    case State::BUYTICKETAFTER:
      StepBuyTicketAfter();
      break;
    // While the team cannot be made ready the state stays the same and is tried again at the next
    // step, under the loading circle that StepPlayerData put up.
    case State::PLAYERLIST_INIT: {
      // A team left half-built is built again.
      if (!TeamManager::GetInstance()->EnsurePlayerTeam()) break;
      ShowOnly(m_CanvasListObj);
      MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { ClickBackButton(); }));
      // Presses from the previous page are dropped, or the list could close as soon as it opens.
      m_is_back = m_is_player_select = false;
      e_PlayerList->DispInit();
      GameStateManager::GetInstance()->SetLoadingCircle(false);
      m_state = State::PLAYERLIST;
      break;
    }
    case State::PLAYERLIST:
      StepPlayerList();
      break;
    case State::SHOW_AD_INIT:
      StepShowAd();
      break;
  }
  BackButtonManager::Instance()->BackButtonProc(node());
}

void StudyAbroadScene::StepInit() {
  ShowOnly(nullptr);
  e_Setting->UpdateToggleStatus(0);
  AbroadRateButtonUpdate();
  BuidCampaignList();
  for (int i = 0; i < NUM; ++i) {
    // Position 0 reads table id 1, position 1 reads id 2, and so on. A missing row leaves 0 in the
    // array.
    const auto row = AbroadTrainingDataManager::Get(i + 1);
    m_abroadIdArray[size_t(i)] = row ? row->id : 0;
  }
  m_state = State::ABROADSTATUS_INIT;
}

void StudyAbroadScene::StepAbroadStatusInit() {
  m_is_message_getabroadtraining = m_is_getabroadtraining_end = false;
  m_PlayerMakeAdd = m_PlayerMakeCnt = 0;
  // The first pass after the screen is shown builds from the stays and tickets the game already
  // holds; later passes ask the server.
  if (!m_is_first_loop_end) {
    m_is_first_loop_end = true;
    mUserAbroadData = GameStateManager::mUserAbroads;
    mUserItemStock = GameStateManager::mUserItemStock;
    SetPushNotification(mUserAbroadData);
    m_is_message_getabroadtraining = true;
    MakePlayerList();
  } else {
    SendAbroadTraining();
  }
  if (m_CanvasSelectObj) m_CanvasSelectObj->SetActive(false);
  // The slots are emptied while they wait; StepBuild2 fills them again from the new stays.
  ClearSlots();
  m_state = State::ABROADSTATUS_WAIT;
}

void StudyAbroadScene::StepBuild2() {
  ShowOnly(m_CanvasSelectObj);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  for (int i = 0; i < std::ssize(m_AbroadPlayerList); ++i) {
    const Ref<StudyAbroadPlayerData> panel = m_AbroadPlayerList[size_t(i)];
    const auto stay =
        std::ranges::find_if(mUserAbroadData, [&](const auto& entry) { return entry && entry->abroad_slot == i + 1; });
    if (stay == mUserAbroadData.end()) {
      if (panel) {
        // A slot without a stay is emptied and then set up again, so that its unlock level is
        // compared with the user's current level.
        panel->PlayerDataReset();
        panel->SlotSetup(i);
      }
      continue;
    }
    const auto player = std::ranges::find_if(m_PlayerList, [&](const Ref<Player>& each) {
      return each && each->m_OwnedFootballerID == (*stay)->user_footballer_id;
    });
    DateTime end;
    DateTime::TryParse((*stay)->abroad_end_time, end);
    int course = INVALID;
    // Turns the table id of the stay back into a course position for its name. An id that matches
    // no course leaves INVALID, and the name stays empty.
    for (int c = 0; c < NUM; ++c) {
      if (m_abroadIdArray[size_t(c)] == (*stay)->abroad_training_id) course = c;
    }
    const int index = (*stay)->abroad_slot - 1;
    // A stay whose footballer could not be loaded is not shown; the slot keeps what it had.
    if (index >= 0 && index < std::ssize(m_AbroadPlayerList) && panel && player != m_PlayerList.end()) {
      panel->PlayerDataInit(*player, end, (*stay)->abroad_training_id - 1, (*stay)->ad_available,
                            abroadTypeToString(course));
    }
  }
  // Setting a slot up shows it: the page in view stays the one shown.
  ShowSlotPage(m_SlotPage);
  m_is_back = m_is_start = m_is_help = m_is_player_select = m_is_rate = false;
  GameStateManager::GetInstance()->SetLoadingCircle(false);
  m_state = State::ABROADSTATUS;
  // Comes after the state is set, because a pending return changes it again to wait for the
  // answer.
  AskAgainForAnUnansweredReturn();
}

void StudyAbroadScene::StepAbroadStatus() {
  // The first slot with a pressed button ends the step, so one press at most is handled at a time.
  for (int i = 0; i < std::ssize(m_AbroadPlayerList); ++i) {
    const Ref<StudyAbroadPlayerData> panel = m_AbroadPlayerList[size_t(i)];
    if (!panel) continue;
    if (panel->GetSettingButton()) {
      m_SelectSlot = i;
      // The course page opens with nobody chosen; a footballer left from an earlier visit to it
      // would otherwise appear.
      e_PlayerId = 0;
      m_PlayerData = nullptr;
      UnlockButtons();
      DisableSlots();
      m_state = State::PLAYERDATA_INIT;
      return;
    }
    if (panel->GetResultButton()) {
      SendReturn(i);
      UnlockButtons();
      return;
    }
    if (panel->GetAdButton()) {
      m_SelectSlot = i;
      UnlockButtons();
      DisableSlots();
      m_state = State::SHOW_AD_INIT;
      return;
    }
  }
}

// A failed advert, or one that is not on offer, leaves the slots as they were.
void StudyAbroadScene::StepShowAd() {
  const auto ads = RewardedAdsManager::mInstance();
  if (!ads || !ads->IsActive(AD_TYPE::ABROAD)) {
    m_state = State::ABROADSTATUS;
    return;
  }
  // Set before the advert is started, so that a callback which runs at once is not overwritten by
  // the waiting state.
  m_state = State::SHOW_AD_WAIT;
  ads->ShowAd(AD_TYPE::ABROAD, Bind([this] {
                // With 0 seconds left, the slot's own next step turns it to Result and shows the
                // button that brings the footballer back.
                if (const Ref<StudyAbroadPlayerData> panel = Slot(m_SelectSlot)) panel->e_AbroadTimeSec = 0;
                const auto stay = std::ranges::find_if(mUserAbroadData, [&](const auto& entry) {
                  return entry && entry->abroad_slot == m_SelectSlot + 1;
                });
                if (stay != mUserAbroadData.end()) {
                  // The stay is over, so its end time is taken off the notification list while the
                  // others keep theirs.
                  std::vector<std::shared_ptr<UserAbroad>> others;
                  for (const auto& entry : mUserAbroadData) {
                    if (entry != *stay) others.push_back(entry);
                  }
                  SetPushNotification(others);
                }
                m_state = State::ABROADSTATUS;
              }),
              Bind([this] {
                // Acts only while the advert is still awaited, so a state set in the meantime is
                // kept.
                if (m_state == State::SHOW_AD_WAIT) m_state = State::ABROADSTATUS;
              }));
}

void StudyAbroadScene::StepMasterCheckWait() {
  if (!m_is_master_check) return;
  if (!m_is_master_setup) {
    m_is_master_check = false;
    // The tables were already up to date, so the start is sent again with the same choice.
    m_is_abroadstart_send = false;
    m_state = State::ABROAD_DATASEND;
    return;
  }
  const auto total = GameTotalDataManager::mInstance();
  if (!total->IsSetupSuccess()) return;
  m_is_master_setup = false;
  // The screen rests in END while a dialog is up; its answer leads to the title or back to INIT,
  // where the course ids are read anew from the loaded tables.
  m_state = State::END;
  if (total->mIsDlAstMaster) {
    Ask(Text("MSG_COMMON_D_VER_UP_02"), static_cast<int>(ButtonType::Ok),
        [](int) { GameStateManager::GotoTitle(false, false); });
    return;
  }
  Ask(Text("MSG_MASTER_CHECK_ABROAD"), static_cast<int>(ButtonType::Ok), Bind([this](int) { m_state = State::INIT; }));
}

void StudyAbroadScene::StepDataSend() {
  // This step runs again until the answer is in; the mark lets the request go out once.
  if (!m_is_abroadstart_send) {
    m_is_abroadstart_send = true;
    m_is_message_useabroadticket = false;
    // Left over from the previous load, these would make SlotsReady true before the new
    // footballers are there.
    m_is_message_getabroadtraining = m_is_getabroadtraining_end = false;
    const int course =
        m_AbroadRateSelect >= 0 && m_AbroadRateSelect < NUM ? m_abroadIdArray[size_t(m_AbroadRateSelect)] : 0;
    // The ids of the abroad campaigns go with the request; when there are none the field is left
    // unset and not sent as an empty list.
    const auto ids = CampaignSchedulesDataManager::GetAbroadCampaignScheduleIDs();
    Network::Send<Network::MessageUseAbroadTicket>(
        Bind(&StudyAbroadScene::OnUseAbroadTicket), static_cast<int>(e_PlayerId), m_SelectSlot + 1, course,
        SceneDefine::VersionsOf({"abroad_trainings", "campaign_schedules"}),
        ids && !ids->empty() ? std::optional<std::vector<int>>(*ids) : std::nullopt);
  }
  if (!m_is_message_useabroadticket || !SlotsReady()) return;
  e_PlayerId = 0;
  m_PlayerData = nullptr;
  m_state = State::ABROADSTATUS_BUILD;
}

void StudyAbroadScene::StepPlayerDataInit() {
  ShowOnly(m_CanvasDetailObj);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { ClickBackButton(); }));
  m_AbroadTicketNum = m_AbroadGetExp = m_AbroadTime = 0;
  if (e_PlayerId < 1 || !m_PlayerData) {
    e_Detail->SetNoPlayer();
    e_StartButton->mLocked(true);
  } else {
    e_Detail->SetPlayerParams(m_PlayerData);
    // Set to the same course as the toggle below, so StepPlayerData does not take it for a change
    // by the user.
    m_AbroadRateSelect = TRIAL;
    e_Setting->SwitchToggleButton(true);
    e_Setting->UpdateToggleStatus(TRIAL);
    // Needed here because AbroadRateButtonUpdate below returns early when the toggle already
    // matches the choice.
    AbroadDataTextUpdate();
    e_StartButton->mLocked(false);
  }
  // Matters when nobody is chosen: it switches the toggles off and puts placeholders in the lines.
  AbroadRateButtonUpdate();
  m_is_back = m_is_start = m_is_help = m_is_player_select = m_is_rate = false;
  UnlockButtons();
  m_state = State::PLAYERDATA;
}

void StudyAbroadScene::StepPlayerData() {
  // The toggles are compared at each step, and a difference is handled below like a button press.
  if (e_Setting->GetSelectToggle() != m_AbroadRateSelect) m_is_rate = true;
  const State before = m_state;
  // One action per step, in this order: with start and back both pressed, start is handled now and
  // back stays raised for a later step.
  if (m_is_start) {
    m_is_start = false;
    if (e_PlayerId > 0) ConfirmStart();
  } else if (m_is_help) {
    m_is_help = false;
  } else if (e_Detail->GetSelectButton()) {
    GameStateManager::GetInstance()->SetLoadingCircle(true);
    m_state = State::PLAYERLIST_INIT;
  } else if (e_Detail->GetProfileButton() && e_PlayerId > 0) {
    OpenProfile();
  } else if (m_is_rate) {
    m_is_rate = false;
    AbroadRateButtonUpdate();
  } else if (m_is_back) {
    m_is_back = false;
    e_PlayerId = 0;
    m_PlayerData = nullptr;
    // Goes through the status request again, so the slots are refreshed from the server on the way
    // back.
    m_state = State::ABROADSTATUS_INIT;
  }
  // Leaving the page disables the detail panel. BUYTICKET is the exception, since it comes
  // straight back to this page without StepPlayerDataInit to set the panel up again.
  if (m_state != before && m_state != State::BUYTICKET) e_Detail->SetDisable();
}

void StudyAbroadScene::StepBuyTicketAfter() {
  if (!m_is_message_getabroadtraining) SendAbroadTraining();
  if (!SlotsReady()) return;
  // The figures are drawn again with the new ticket count, so a cost shown in red loses it once
  // there are enough tickets.
  AbroadDataTextUpdate();
  // After a purchase from the slots they are built again; otherwise the course page continues with
  // the footballer and course still chosen.
  m_state = m_is_open_item_shop_in_abroadstatus ? State::ABROADSTATUS_BUILD : State::PLAYERDATA;
}

void StudyAbroadScene::StepPlayerList() {
  const bool picked = m_is_player_select && e_PlayerId > 0;
  // A pick goes before the back button when both came in the same step.
  if (!picked && !(m_is_back && !m_is_player_select)) return;
  m_is_back = m_is_player_select = false;
  e_PlayerList->SetDisable();
  // Both ways out lead to the course page. Going back without a pick keeps the footballer chosen
  // earlier, or nobody if there was none.
  m_state = State::PLAYERDATA_INIT;
}
