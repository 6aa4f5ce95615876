/*
 * Runs the arena lottery screen, its prize places and the dialog that offers one draw or several.
 * A tap leads through a confirmation to PlayGacha, whose successful reply sends m_currStep through
 * RUN_SHOW, RUN_SHOW_WAITING and SHOW_RESULT while the reveal plays, then back to INIT. A reply
 * that names another schedule goes through refreshAwards and REFRESH_FADING instead. Replies are
 * read from the messenger shared through ArenaDataManager, and m_gachaInfoData holds the lottery
 * the next tap will draw from.
 */
#include "modes/arena/arena_scout_scene.h"

#include <cmath>

#include "api/command.h"
#include "api/message.h"
#include "core/game_common_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/gacha_result.h"
#include "model/pc_footballer_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_messages.h"
#include "modes/arena/arena_utility.h"
#include "platform/base/format.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "scout/reveal/scout_director_controller.h"
#include "shop/item_dialog.h"
#include "squad/profile/profile_window.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"
#include "ui/fader.h"

REGISTER_COMPONENT(Arena::ArenaScoutAwardPanel);
REGISTER_COMPONENT(Arena::ArenaScoutMultiplePlayDialog);
REGISTER_COMPONENT(Arena::ArenaScoutScene);
REGISTER_DIALOG_KIND(ArenaScoutMultiplePlay, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace Arena {

namespace {

using AlreadyRead = Network::MessageSaveArenaInfoAlreadyRead::AlreadyReadType;
using Network::StatusCode;

constexpr float kFadeTime = 0.25f;

Ref<ArenaDataManager> Data() { return ArenaDataManager::Instance(); }

std::string Text(std::string_view key) { return TextDataManager::Change(std::string(key)); }

// The row is read straight away, so the name has to exist in the constants table.
int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

// Accepts a missing node, so callers can switch parts of a layout on and off without testing each
// one.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void Fade(Fader::Type type) { Fader::Instance()->FadeStart(type, kFadeTime); }

}  // namespace

// ---- a place ----

void ArenaScoutAwardPanel::SetParam(const ArenaGachaResult* entry, int index) {
  // Both prize bodies are hidden first because a panel is filled again whenever the lottery
  // changes. Later setItem or setFootBaller turns the matching one back on, so a footballer place
  // that becomes an item place does not show both.
  Show(eNormalItemObj, false);
  Show(eFootballerObj, false);
  if (!ePanelButton) ePanelButton = Get<platform::Button>();
  if (!entry) {
    // An empty m_param is what makes OnPanelClick ignore a tap. The button is optional in the
    // layout, so disabling it cannot be the sole guard.
    m_param.reset();
    Show(eOrderPart, false);
    Show(eAwardPart, false);
    Show(eGaugePart, false);
    if (ePanelButton) ePanelButton->SetInteractable(false);
    return;
  }
  // Keeps a copy, so a later tap does not depend on the list that `entry` points into. It has to
  // be stored before setItem and setFootBaller run, as both read m_param without a test.
  m_param = *entry;
  Show(eOrderPart, true);
  Show(eAwardPart, true);
  Show(eGaugePart, true);
  if (ePanelButton) ePanelButton->SetInteractable(true);

  // The level counts lit cells from the first one. With level 3 and five cells, cells 0 to 2 are
  // lit, and the empty shapes show at 3 and 4.
  const int level = entry->expected_value_level;
  if (eGaugeRoot)
    for (int cell = 0; cell < eGaugeRoot->ChildCount(); ++cell) eGaugeRoot->Child(cell)->SetActive(cell < level);
  if (eEmptyGaugeRoot) {
    for (int cell = 0; cell < eEmptyGaugeRoot->ChildCount(); ++cell) {
      // A lit cell hides the empty one under it. Our cells are tinted shapes, so the empty one keeps its own colour
      // and only its opacity changes.
      if (const auto image = eEmptyGaugeRoot->Child(cell)->Get<platform::Image>())
        image->SetAlpha(cell < level ? 0 : 1);
    }
  }
  if (entry->expected_value_movement == 1) {
    eChangeInfoText->node()->SetActive(true);
    eChangeInfoText->SetText(Text("MSG_ARENA_T_SCOUT_EXPECTED_VALUE_UP"));
    eChangeInfoText->color = Color::Named("action");
  } else if (entry->expected_value_movement == 2) {
    eChangeInfoText->node()->SetActive(true);
    eChangeInfoText->SetText(Text("MSG_ARENA_T_SCOUT_EXPECTED_VALUE_DOWN"));
    eChangeInfoText->color = Color::Named("danger");
  } else if (entry->expected_value_movement == 0) {
    // Hidden explicitly, because an earlier lottery may have left the rise or fall note showing in
    // this place.
    eChangeInfoText->node()->SetActive(false);
  }
  if (entry->target_type == 1) setFootBaller();
  if (entry->target_type == 2) setItem();

  if (eNumPanelRoot) {
    // The first three places have a badge each and later places share the fourth: index 1 lights
    // child 1, while index 7 lights child 3 and gets its number from eOrderText as 8.
    const int badge = index < 3 ? index : 3;
    for (int child = 0; child < std::min(4, eNumPanelRoot->ChildCount()); ++child)
      eNumPanelRoot->Child(child)->SetActive(child == badge);
  }
  if (index >= 3) eOrderText->SetText(Utility::StringFormat(Text("MSG_ARENA_T_SCOUT_PLACE_N"), index + 1));
}

void ArenaScoutAwardPanel::setItem() {
  Show(eNormalItemObj, true);
  eIcon->SetParam(AwardItem{m_param->target_type, m_param->target_value, m_param->cnt});
  eNumText->SetText(Utility::StringFormat(Text("MSG_ARENA_B_LEAGUE_AWARDS_NUM"), m_param->cnt));
  const auto row = ItemDataManager::Get(m_param->target_value);
  eItemNameText->SetText(row ? row->name : std::string());
  // The count takes the name's size, and shrinks with it when the name is wider than its box.
  eNumText->font_size = eItemNameText->font_size;
  const float box = eItemNameText->node()->size().x;
  const float preferred = eItemNameText->PreferredWidth();
  // The box-to-text ratio scales the size, rounded down to a whole number. A box of 100 with a
  // name 150 wide at size 20 gives 13.3, so the count is set at 13. A box without a width yet is
  // left out of this.
  if (box > 0 && preferred > box) eNumText->font_size = std::floor(box / preferred * eItemNameText->font_size);
}

void ArenaScoutAwardPanel::setFootBaller() {
  const auto row = PcFootballerDataManager::Get(m_param->target_value);
  Show(eFootballerObj, true);
  if (!row) return;
  // The text puts the blank between the name and the year itself.
  eFootballerName->SetText(Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), row->name, row->playing_year));
  GameCommonManager::SetPositionImage(eIconPosition, row->position_id);
  GameCommonManager::SetRareStarImage(eIconRare, row->rarity_id);
  GameCommonManager::SetNationalityImage(eIconFlag, row->nationality_id);
  GameCommonManager::SetRarityShortImage(eIconSpecialty, row->other_pc_footballers_specialty_id);
  // For a footballer the entry's cnt is the level, whereas setItem shows the same field as a
  // quantity.
  eTextShort3->SetText(Text("MSG_COMMON_T_LEVEL") +
                       Utility::StringFormat(Text("MSG_TEAMTRAINING__RESULT_T_LVNUM"), m_param->cnt));
}

void ArenaScoutAwardPanel::OnPanelClick() {
  // A tap is dropped while a dialog is open, and also when the place holds no entry.
  if (DialogManager::GetInstance()->IsExistDialogAll() || !m_param) return;
  const ArenaGachaResult entry = *m_param;
  if (entry.target_type == Constant("TARGET_TYPE_ITEM")) {
    Sound::PlayDecideSE();
    DialogManager::GetInstance()->CallItemUseSell(ItemDialogButtonType::Ok, ItemStack(entry.target_value, entry.cnt),
                                                  {}, nullptr);
    return;
  }
  const bool footballer = entry.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER") ||
                          entry.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER");
  if (!footballer || s_profileOpen) return;
  // The flag is static and therefore shared by all the panels, so tapping two places quickly opens
  // one profile. It is raised before the call so that a close callback arriving early is not
  // overwritten, and it is lowered again when the window reports that it did not open.
  s_profileOpen = true;
  if (!ProfileWindow::OpenReward(entry.target_type, entry.target_value, entry.cnt, ProfileWindow::Type::AWARD, false,
                                 nullptr, nullptr, [] { s_profileOpen = false; }))
    s_profileOpen = false;
}

// ---- the choice of one or many draws ----

void ArenaScoutMultiplePlayDialog::Init(const std::string& content, int play_count) {
  // NONE means that no choice has been made yet. Both click handlers depend on it, so a dialog
  // that is filled again must start from it.
  m_result = Result::NONE;
  eMultText->SetText(content);
  e_multiHintText->SetText(Utility::StringFormat(Text("MSG_ARENA_T_SCOUT_PLAY_COUNT"), play_count));
  if (eMultiButtonText)
    eMultiButtonText->SetText(Utility::StringFormat(Text("MSG_ARENA_B_SCOUT_PLAY_MULTIPLE"), play_count));
}

void ArenaScoutMultiplePlayDialog::OnStep() {
  OnBackKey([this] { OnClickButtonClose(); });
}

void ArenaScoutMultiplePlayDialog::OnClickChoiceButton(bool multiple) {
  // The first answer wins: once m_result has left NONE, a second tap or a back key neither plays a
  // sound nor finishes the dialog again.
  if (m_result != Result::NONE) return;
  Sound::PlayDecideSE();
  setResult(multiple ? Result::MultTime : Result::OneTime);
}

void ArenaScoutMultiplePlayDialog::OnClickButtonClose() {
  if (m_result != Result::NONE) return;
  Sound::PlayCancelSE();
  setResult(Result::Close);
}

// The result is stored in the same expression that passes it to Finish, so the guards in the click
// handlers already hold while Finish runs. The caller receives it as an int and compares it with
// the Result values.
void ArenaScoutMultiplePlayDialog::setResult(Result result) { Finish(static_cast<int>(m_result = result)); }

// ---- the screen ----

void ArenaScoutScene::OnWake() { RegisterScene(SceneName::ARENA_SCOUT); }

void ArenaScoutScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { clickReturn(); }));
  // The list is rebuilt from the children of the content node, at most PANEL_NUM of them. A child
  // without a panel still takes its slot, as a null, so that a panel's position in the list stays
  // equal to its place; initUI skips such slots.
  e_awardPanels.clear();
  if (e_awardContent)
    for (int index = 0; index < std::min(PANEL_NUM, e_awardContent->ChildCount()); ++index)
      e_awardPanels.push_back(e_awardContent->Child(index)->Get<ArenaScoutAwardPanel>());
  if (eButtonScout)
    if (const auto texture = GachaSchedulesData::LoadLanguageTexture(GachaSchedulesData::LANGUAGE_BUTTON_SCOUT))
      eButtonScout->texture = texture;
  // Draws from the reply already held by the messenger, so the lottery has to be requested before
  // this scene is entered, as ArenaUtility::SceneChangeArenaScout does.
  initUI(Data()->mMessenger.mGachaInfoData);
  m_currStep = State::INIT;
}

void ArenaScoutScene::initUI(const std::shared_ptr<ArenaGachaInfoData>& info) {
  // Taken over even when null: the widgets then stay as they are, and OnClickGacha refuses to
  // draw.
  m_gachaInfoData = info;
  if (!info) return;
  if (eBadgeText) {
    const Ref<Node> badge = eBadgeText->node()->parent();
    // The badge's parent node is switched, so its background goes with the number. A count of 0
    // hides it, 99 is shown as it is, and 100 uses the "over" text with 99.
    if (badge) badge->SetActive(info->mBadgeCount >= 1);
    eBadgeText->SetText(info->mBadgeCount > 99
                            ? Utility::StringFormat(Text("MSG_ARENA_T_BADGE_SCOUT_OVER"), 99)
                            : Utility::StringFormat(Text("MSG_ARENA_T_BADGE_SCOUT"), info->mBadgeCount));
  }
  // Plain formatting, as the server's wording of this text expects.
  e_costText->SetText(
      platform::Format(Text("MSG_ARENA_T_SCOUT_TICKET_COST_HOLD"), info->mTicketCost, info->mTicketHoldCount));
  if (const auto ticket = ItemDataManager::Get(info->mTicketId)) e_ticketIcon->texture = ticket->LoadIcon();
  for (int index = 0; index < static_cast<int>(e_awardPanels.size()); ++index) {
    if (!e_awardPanels[index]) continue;
    // Places beyond the end of the prize list are passed a null entry, which empties them. With
    // seven prizes and ten panels, indexes 7 to 9 are cleared, including whatever an earlier
    // lottery showed there.
    const bool has = index < static_cast<int>(info->mGachaAwardList.size());
    e_awardPanels[index]->SetParam(has ? &info->mGachaAwardList[index] : nullptr, index);
  }
}

std::string ArenaScoutScene::TicketName() const {
  const auto ticket = m_gachaInfoData ? ItemDataManager::Get(m_gachaInfoData->mTicketId) : nullptr;
  return ticket ? ticket->name : std::string();
}

void ArenaScoutScene::OnClickGacha() {
  Sound::PlayDecideSE();
  // Besides open dialogs and scene changes, a running request blocks the tap, which keeps a second
  // draw from being started while the first is still being answered.
  if (DialogManager::GetInstance()->IsExistDialogAll() || SceneChanger::Instance()->IsSceneChanging() ||
      Data()->mMessenger.IsConnect() || !m_gachaInfoData)
    return;
  const ArenaGachaInfoData& info = *m_gachaInfoData;
  // Holding exactly the price is enough: 3 tickets at a cost of 3 leave 0 and pass, while 2 leave
  // -1 and bring up the message.
  if (info.mTicketHoldCount - info.mTicketCost < 0) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_ARENA_T_SCOUT_TICKET_NOT_ENOUGH"),
                                                      BaseDialog::ButtonType::Ok, {});
    return;
  }
  const auto ticket = ItemDataManager::Get(info.mTicketId);
  if (!ticket) return;
  const std::string note =
      ticket->is_my_gacha_ticket ? Utility::StringFormat(Text("MSG_GACHA_D_CHECK31"), ticket->name) : std::string();
  // A quantity below 2 means there is no multiple draw to offer, so a plain yes/no question
  // replaces the choice dialog.
  if (info.mQuantity < 2) {
    GachaOnce(note);
  } else {
    GachaMultiple(note);
  }
}

void ArenaScoutScene::GachaOnce(const std::string& note) {
  const ArenaGachaInfoData& info = *m_gachaInfoData;
  const std::string message =
      Utility::StringFormat(Text("MSG_GACHA_D_CHECK18"), TicketName(), Text("MSG_ARENA_T_ARENA_SCOUT_NAME"),
                            info.mTicketCost, info.mTicketHoldCount, info.mTicketHoldCount - info.mTicketCost, note);
  DialogManager::GetInstance()->CallAppliDialogBase(message, BaseDialog::ButtonType::YesNoClose,
                                                    Bind([this](Ref<Dialog>, int result) {
                                                      if (result == static_cast<int>(BaseDialog::Result::Yes))
                                                        PlayGacha(false);
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}

void ArenaScoutScene::GachaMultiple(const std::string& note) {
  const ArenaGachaInfoData& info = *m_gachaInfoData;
  const std::string name = TicketName();
  // The text sets both outcomes side by side, and the arguments follow its order. With 10 tickets
  // held, a cost of 2 and a quantity of 3, the single draw reads 10 to 8 and the multiple one
  // costs 6 and reads 10 to 4.
  const std::string content = Utility::StringFormat(
      Text("MSG_ARENA_T_SCOUT_MULTIPLE_PLAY_DIALOG_CONTENT"), name, name, info.mTicketCost, info.mTicketHoldCount,
      info.mTicketHoldCount - info.mTicketCost, info.mQuantity, name, info.mTicketCost * info.mQuantity,
      info.mTicketHoldCount, info.mTicketHoldCount - info.mTicketCost * info.mQuantity, note, note);
  DialogManager::GetInstance()->CallArenaScoutMultiplePlayDialog(
      content, info.mQuantity, Bind([this](Ref<Dialog>, int result) {
        // Closing it draws nothing.
        if (result == static_cast<int>(ArenaScoutMultiplePlayDialog::Result::MultTime)) OnMultipleClickOK(true);
        if (result == static_cast<int>(ArenaScoutMultiplePlayDialog::Result::OneTime)) OnMultipleClickOK(false);
      }));
}

void ArenaScoutScene::OnMultipleClickOK(bool multiple) { PlayGacha(multiple); }

void ArenaScoutScene::PlayGacha(bool multiple) {
  auto& messenger = Data()->mMessenger;
  // The schedule id comes from the messenger and not from the lottery on show, because the
  // mismatch branch below replaces it there for the next attempt.
  messenger.PlayArenaGacha(messenger.m_arenaScoutScheduleId, multiple, Bind([this](Network::Message& message) {
                             if (!message.mIsSuccess) return;
                             // Nothing is shown here: the state only tells OnStep to wait for the
                             // reveal scenes whose loading starts on the next lines.
                             m_currStep = State::RUN_SHOW;
                             SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_CONTROLLER);
                             SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_A);
                             Fade(Fader::Type::FADE_OUT);
                           }),
                           Bind([this](Network::Message& message) {
                             if (message.mStatusCode == StatusCode::ARENA_GACHA_EXPIRED) {
                               // The lottery has ended, so there is nothing to refresh and the
                               // player goes back to the league.
                               ArenaUtility::SceneChangeArenaLeague();
                             } else if (message.mStatusCode == StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH) {
                               // The lottery has moved to another schedule; without the reply's record the old one is
                               // kept.
                               const auto& play = Data()->mMessenger.mPlayGachaData;
                               if (!play || play->mGachaScheduleId <= 0) return;
                               Data()->mMessenger.m_arenaScoutScheduleId = play->mGachaScheduleId;
                               refreshAwards();
                             }
                           }));
}

void ArenaScoutScene::refreshAwards() {
  const int schedule = Data()->mMessenger.m_arenaScoutScheduleId;
  // Shared by both replies below. The new lottery becomes current at once, but the widgets keep
  // the old prizes until OnStep sees the fade finished and redraws them.
  const auto adopt = [this] {
    const auto& info = Data()->mMessenger.mGachaInfoData;
    if (!info) return;
    m_gachaInfoData = info;
    Fade(Fader::Type::FADE_OUT);
    m_currStep = State::REFRESH_FADING;
  };
  // The new schedule is marked as read first, and its lottery is requested from that reply's
  // callback. The callback does not look at the outcome, so a refusal it receives does not hold up
  // the refresh.
  Data()->mMessenger.SaveArenaInfoAlreadyRead(
      static_cast<int>(AlreadyRead::ArenaScoutInfo), schedule, Bind([this, schedule, adopt](Network::Message&) {
        Data()->mMessenger.GetArenaGachaInfo(
            schedule, Bind([adopt](Network::Message& message) {
              if (message.mIsSuccess) adopt();
            }),
            Bind([adopt](Network::Message& message) {
              // A mismatch can still carry a usable lottery. It is taken up when the data names a
              // schedule above 0; otherwise the screen stays as it was.
              const auto& info = Data()->mMessenger.mGachaInfoData;
              if (message.mStatusCode == StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH && info &&
                  info->mGachaScheduleId > 0)
                adopt();
            }));
      }));
}

void ArenaScoutScene::OnStep() {
  const auto changer = SceneChanger::Instance();
  switch (m_currStep) {
    case State::RUN_SHOW: {
      // Loading takes several steps, so this state is entered again on each one until the scene is
      // there. Returning here also skips the back key handling at the end, so the player cannot
      // leave in the middle of a draw.
      if (!changer->IsLoaded(SceneName::SCOUT_DIRECTOR_CONTROLLER)) return;
      if (!changer->IsActive(SceneName::SCOUT_DIRECTOR_CONTROLLER))
        changer->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
      const Ref<Node> root = changer->GetScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
      m_director = root ? root->Get<ScoutDirectorController>() : nullptr;
      const auto& play = Data()->mMessenger.mPlayGachaData;
      if (!m_director || !play || play->mGachaResults.empty()) return;
      std::vector<std::shared_ptr<GachaResult>> results;
      // The director takes shared pointers, so each result is copied out of the reply.
      for (const GachaResult& result : play->mGachaResults) results.push_back(std::make_shared<GachaResult>(result));
      m_director->Init(results, Bind([this] { ScoutDirectorCallback(); }), ScoutDirectorController::Part::A);
      m_director->setArenaPartAEffect(static_cast<ScoutDirectorController::Effect>(play->mEffectType));
      // Moves on once the director has been started; staying in RUN_SHOW would start the reveal
      // again on the next step.
      m_currStep = State::RUN_SHOW_WAITING;
      return;
    }
    case State::RUN_SHOW_WAITING:
      // The lottery's own widgets are hidden while the reveal runs, and ScoutDirectorCallback
      // brings them back.
      if (e_scoutUI && e_scoutUI->active()) e_scoutUI->SetActive(false);
      return;
    case State::SHOW_RESULT:
      // The draw's reply also carries the lottery's new state, so ticket count, badge and prizes
      // are redrawn from it before the result dialog opens. The next draw is then checked against
      // these numbers.
      initUI(Data()->mMessenger.mPlayGachaData);
      ShowResult();
      break;
    case State::REFRESH_FADING:
      // The redraw waits for the fade-out to end, so that the prizes are not seen changing; the
      // fade-in follows it.
      if (Fader::Instance()->IsFade()) break;
      initUI(Data()->mMessenger.mGachaInfoData);
      Fade(Fader::Type::FADE_IN);
      m_currStep = State::INIT;
      break;
    case State::INIT:
      break;
  }
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickButtonBack(); }));
}

void ArenaScoutScene::ScoutDirectorCallback() {
  // The reveal is over and the prizes are shown: a later start has nothing of this draw to tell.
  Network::Message::NoteDealShown(Network::Command::PlayArenaGacha);
  SceneChanger::Instance()->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, false);
  m_director = nullptr;
  if (e_scoutUI) e_scoutUI->SetActive(true);
  // Leaving RUN_SHOW_WAITING matters here, as another step in that state would hide e_scoutUI
  // again.
  m_currStep = State::SHOW_RESULT;
  Fade(Fader::Type::FADE_IN);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
}

void ArenaScoutScene::ShowResult() {
  const auto& play = Data()->mMessenger.mPlayGachaData;
  if (!play || play->mGachaResults.empty()) {
    // Both ways out return to INIT, so SHOW_RESULT runs for one step and the dialog is opened once
    // per draw.
    m_currStep = State::INIT;
    return;
  }
  std::vector<AwardParam> params;
  for (const GachaResult& result : play->mGachaResults)
    params.push_back(AwardParam{AwardItem{result.target_type, result.target_value, result.cnt}});
  DialogManager::GetInstance()->CallAwardDialog(Text("MSG_ARENA_T_SCOUT_RESULT_DROPAWARD_01"),
                                                Text("MSG_ARENA_T_SCOUT_RESULT_DROPAWARD_02"), params, {});
  m_currStep = State::INIT;
}

void ArenaScoutScene::OnClickButtonBack() {
  if (clickReturn()) Sound::PlayDecideSE();
}

bool ArenaScoutScene::clickReturn() {
  // The result tells OnClickButtonBack whether the screen is really being left, so that a refused
  // back key makes no sound.
  if (DialogManager::GetInstance()->IsExistDialogAll() || SceneChanger::Instance()->IsSceneChanging()) return false;
  ArenaUtility::SceneChangeArenaLeague();
  return true;
}

}  // namespace Arena

Ref<Node> DialogManager::CallArenaScoutMultiplePlayDialog(const std::string& content, int multiCount,
                                                          Dialog::Callback callback) {
  const auto dialog = CreateDialog<Arena::ArenaScoutMultiplePlayDialog>(CallType::ArenaScoutMultiplePlay,
                                                                        "Scene/Arena/ArenaScoutMultiplePlayDialog");
  // The texts are filled in before the dialog is started, so it does not open with the layout's
  // placeholders.
  dialog->Init(content, multiCount);
  return StartDialog(CallType::ArenaScoutMultiplePlay, dialog, std::move(callback));
}
