/*
 * Shows what is left in a box lottery, one row per rarity, and lets the user reset the box once it
 * is empty. The two generate methods fill the same rows through fillRows and setBoxInfo, whose
 * total tells showBody which button to offer. A reset runs through m_state, advanced by OnStep:
 * the click opens a question (CONFIRM), a yes sends the request (RESET), and NOTICE waits for the
 * reply before returning to IDLE. The gacha is looked up anew through the scene's messanger each
 * time, so the rows follow its current counts.
 */
#include "scout/scout_box.h"

#include "api/command.h"
#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "scout/scout_messanger.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "ui/dialog_manager.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

struct Row {
  int amount = 0;
  int num = 0;
};

// The schedule's amount and the club's drawn count of each row, from 7S down to 1.
std::array<Row, 8> Rows(const GachaSchedulesData& schedule, const UserGacha& gacha) {
  // The order must match eBoxTexts and TEXT_BOX_RARERITY_NUM, which setBoxInfo reads with the same
  // index.
  return {Row{schedule.rare7s_amount, gacha.rare7s_num}, Row{schedule.rare7_amount, gacha.rare7_num},
          Row{schedule.rare6_amount, gacha.rare6_num},   Row{schedule.rare5_amount, gacha.rare5_num},
          Row{schedule.rare4_amount, gacha.rare4_num},   Row{schedule.rare3_amount, gacha.rare3_num},
          Row{schedule.rare2_amount, gacha.rare2_num},   Row{schedule.rare1_amount, gacha.rare1_num}};
}

}  // namespace

void ScoutBoxWindow::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (active) return;
  clear();
  // Closed by its page while a question or a reset was open: opened again, it waits for nothing, and the reset's
  // reply, should it still come, is not taken for a new one.
  m_state = State::IDLE;
}

void ScoutBoxWindow::clear() {
  for (const auto& text : {eTextTitle, eText, eTextSubTitle, eTextBtnReset, eTextBtnOk}) SetText(text, {});
  for (const BoxText& row : eBoxTexts) {
    SetText(row.title, {});
    SetText(row.colon, {});
    SetText(row.value, {});
    if (row.speciality) row.speciality->texture = nullptr;
  }
}

// Returns the number of items left over the rows. It is also 0 when the gacha or its schedule is
// not found, which callers treat like an empty box.
int ScoutBoxWindow::fillRows(const std::shared_ptr<OwnedFootballerData>& footballer) {
  const auto gacha = eScoutScene ? eScoutScene->GetMessanger()->At(eScoutScene->mGachaId) : nullptr;
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  if (!schedule) return 0;
  int left = 0;
  const auto rows = Rows(*schedule, *gacha);
  for (int type = 0; type < std::ssize(rows); ++type)
    left += setBoxInfo(type, rows[type].amount, rows[type].num, footballer);
  return left;
}

// Fills one row and returns what it adds to the total. An index without a text row or a rarity
// adds 0.
int ScoutBoxWindow::setBoxInfo(int type, int amount, int num, const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (type < 0 || type >= std::ssize(eBoxTexts) || type >= std::ssize(TEXT_BOX_RARERITY_NUM)) return 0;
  const BoxText& row = eBoxTexts[type];
  const int rarity = TEXT_BOX_RARERITY_NUM[type];
  SetText(row.title, Utility::StringFormat(Text("MSG_GACHA_T_BOX_03"), rarity));
  if (row.speciality) GameCommonManager::SetRarityShortImage(row.speciality->node(), ScoutScene::SpecialtyIdSpecial());
  SetText(row.colon, Text("MSG_GACHA_T_BOX_06"));
  if (!row.value) return 0;
  int left = 0;
  // A rarity with no amount in the schedule shows a fixed text in place of a count.
  if (amount < 1) {
    row.value->SetText(Text("MSG_GACHA_T_BOX_05"));
  } else {
    // With 20 in the box and 5 drawn, 15 are left. A drawn count above the amount gives 0, so one
    // row can't lower the total of the others.
    left = std::max(amount - num, 0);
    row.value->SetText(Utility::StringFormat(Text("MSG_GACHA_T_BOX_18"), left, amount));
  }
  // The drawn footballer's row; the special row only for a footballer with a speciality.
  const CommonFootballerData* master = footballer ? footballer->commonData.get() : nullptr;
  const bool drawn = master && master->rarity_id == rarity &&
                     (!row.speciality || master->other_pc_footballers_specialty_id != ScoutScene::SpecialtyIdNone());
  // The plain colour is set as well, because clear() empties the texts but leaves their colours,
  // and a row marked for an earlier footballer would stay marked.
  const Color colour = Color::Named(drawn ? "danger" : "text");
  row.value->color = colour;
  if (row.title) row.title->color = colour;
  return left;
}

// Exactly one button is offered: reset when nothing is left, OK otherwise. It also shows the body
// again, which the CONFIRM state hides.
void ScoutBoxWindow::showBody(int left) {
  SetShown(eBodyObject, true);
  SetText(eTextTitle, Text("MSG_GACHA_T_BOX_01"));
  SetShown(eBtnReset, left == 0);
  SetText(eTextBtnReset, Text("MSG_GACHA_B_BOX_19"));
  SetShown(eBtnOk, left != 0);
  SetText(eTextBtnOk, Text("MSG_COMMON_B_OK"));
  SetText(eTextSubTitle, Text("MSG_GACHA_T_BOX_02"));
}

void ScoutBoxWindow::ClickResetButton() {
  // Cleared before the dialog opens, so that OnStep can't take the answer of an earlier dialog for
  // this one.
  m_dialogResult = -1;
  DialogManager::GetInstance()->CallAppliDialogBase(
      Text("MSG_GACHA_D_CHECK11"), BaseDialog::ButtonType::YesNoClose,
      Bind([this](Ref<Dialog> dialog, int result) { CallBackDialogCommon(dialog, result); }), true, {}, false,
      platform::TextAlign::Top);
  m_state = State::CONFIRM;
  Sound::PlayDecideSE();
}

// Switches the node directly instead of calling SetActive, so the rows keep their texts.
void ScoutBoxWindow::ClickOkButton() {
  node()->SetActive(false);
  m_state = State::IDLE;
  Sound::PlayDecideSE();
}

void ScoutBoxWindow::OnStep() {
  const auto messanger = eScoutScene ? eScoutScene->GetMessanger() : nullptr;
  switch (m_state) {
    case State::CONFIRM: {
      // Keeps the box out of sight behind the question. While the answer is still -1 no branch
      // below applies, and the state waits for the next step.
      SetShown(eBodyObject, false);
      const auto answer = static_cast<BaseDialog::Result>(m_dialogResult);
      if (answer == BaseDialog::Result::No || answer == BaseDialog::Result::Close) {
        node()->SetActive(false);
        m_state = State::IDLE;
      } else if (answer == BaseDialog::Result::Yes) {
        const auto gacha = messanger ? messanger->At(eScoutScene->mGachaId) : nullptr;
        if (gacha && messanger->ResetBoxGacha(gacha->gacha_schedule_id)) {
          m_state = State::RESET;
        } else {
          // Not sent: nothing is waited for, and the box is shown as it is.
          m_state = State::IDLE;
          generate();
        }
      }
      break;
    }
    // Lets one step pass between sending the request and the first look at the connection.
    case State::RESET:
      m_state = State::NOTICE;
      break;
    case State::NOTICE:
      // Only the reset's own reply counts; a refusal has shown its error and leaves the box as it was.
      if (!messanger || messanger->IsConnect()) break;
      m_state = State::IDLE;
      if (messanger->mSuccess() && messanger->mCommand() == Messanger::Command::ResetBoxGacha) {
        // Set before generate(), which picks the notice text by it. The node is hidden first, so
        // the rows are refilled out of sight.
        m_newFlag = true;
        node()->SetActive(false);
        generate();
        if (m_onReset) m_onReset();
        // The state is already IDLE, so the answer to this notice is not acted on.
        m_dialogResult = -1;
        DialogManager::GetInstance()->CallAppliDialogBase(
            Text("MSG_GACHA_D_CHECK12"), BaseDialog::ButtonType::Ok,
            Bind([this](Ref<Dialog> dialog, int result) { CallBackDialogCommon(dialog, result); }), true, {}, false,
            platform::TextAlign::Top);
      } else {
        // Brings the box back with its counts, since the body has been hidden since the question.
        generate();
      }
      break;
    default:
      break;
  }
}

// ---- The lottery page's window: the notice shows only while the box is empty.

void ScoutDetailBox::generate() {
  clear();
  if (!eScoutScene) return;
  // No footballer is passed, so no row is marked as drawn.
  const int left = fillRows(nullptr);
  showBody(left);
  SetText(eText, Text(m_newFlag ? "MSG_GACHA_D_CHECK12" : "MSG_GACHA_T_BOX_04"));
  SetShown(eText ? eText->node() : nullptr, left == 0);
}

// ---- The results page's panel. After an item prize the rows are filled all the same, none in red.

void ScoutResultBox::generate() {
  clear();
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto& results = messanger.mGachaResults();
  // Number of the result being shown. Out of range it gives a null result instead of reading past
  // the list.
  const int index = eScoutScene->mElevenNo;
  const auto result = index >= 0 && index < std::ssize(results) ? results[index] : nullptr;
  const auto footballer =
      ScoutScene::GetOwnedFootballerData(result, eScoutScene->m_UsedMyTicket, messanger.mIsDayFree());
  const int left = fillRows(footballer);
  showBody(left);
  SetText(eText, Text(m_newFlag ? "MSG_GACHA_D_CHECK12" : "MSG_GACHA_T_BOX_04"));
  // Shown whatever is left, unlike in the lottery page's window.
  SetShown(eText ? eText->node() : nullptr, true);
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutBoxWindow);
REGISTER_COMPONENT(Scout::ScoutDetailBox);
REGISTER_COMPONENT(Scout::ScoutResultBox);
