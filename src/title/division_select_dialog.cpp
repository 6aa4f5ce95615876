/*
 * Shows the divisions that the server lists, one panel for each, and asks it to make the picked
 * one active. The dialog requests the list when it starts and clones the panels when the reply
 * comes; a panel's button leads back to the dialog, which asks for a yes before it sends the
 * change. Both replies arrive at the same callback. Closing is indirect: a result is set, and the
 * next step ends the dialog with it.
 */
#include "title/division_select_dialog.h"

#include <algorithm>
#include <utility>

#include "api/network_manager.h"
#include "api/user_messages.h"
#include "core/game_common_manager.h"
#include "core/local_time_zone.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "title/title_dialogs.h"
#include "title/transfer_texts.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(DivisionSelectDialog);
REGISTER_COMPONENT(DivisionSelectPanel);
REGISTER_DIALOG_KIND(Division, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

Ref<Node> DialogManager::CallDivisionDialog(Dialog::Callback callback) {
  return StartDialog(CallType::Division,
                     CreateDialog<DivisionSelectDialog>(CallType::Division, "Scene/Title/DivisionSelect"),
                     std::move(callback));
}

void DivisionSelectDialog::OnStart() {
  Dialog::OnStart();
  Network::Send<Network::MessageGetUserList>(Bind(&DivisionSelectDialog::CallbackMessage));
  // The table is loaded only if it is not set up yet, and the flag remembers that, so that OnStep
  // resets just a table loaded here and leaves one that was already in use alone.
  m_isLoad = !ItemDataManager::IsSetup() && ItemDataManager::LoadIfEmpty();
}

void DivisionSelectDialog::OnStep() {
  if (mResult == Result::Kind) return;
  if (m_isLoad) ItemDataManager::Instance()->Reset();
  // Putting Kind back while the result is read makes Finish run once per answer. The number passed
  // on is 0 for CLOSE and 1 for OK.
  Finish(static_cast<int>(std::exchange(mResult, Result::Kind)));
}

void DivisionSelectDialog::SetResult(Result result) { mResult = result; }

void DivisionSelectDialog::OnButtonClickClose() {
  Sound::PlayCancelSE();
  SetResult(Result::CLOSE);
}

void DivisionSelectDialog::OnButtonClickSelect(int division_id) {
  const auto answered = Bind([this, division_id](bool yes) {
    if (!yes) return;
    // Kept before the request goes out, because the success branch of CallbackMessage writes this
    // value, not one from the reply, into the save data.
    m_requestedDivision = division_id;
    Network::Send<Network::MessageSaveUserActiveDivision>(Bind(&DivisionSelectDialog::CallbackMessage),
                                                          NetworkManager::mInstance()->mUUID, division_id);
  });
  TitleDialogs::Ask(Utility::StringFormat(TextDataManager::Change("MSG_DIVSELECT_D_CHECK"), division_id), answered,
                    BaseDialog::ButtonType::YesNo);
}

// A failure other than OWNER_NOT_FOUND is handed back with false. OWNER_NOT_FOUND is told to the
// player, and the dialog closes once he has answered. A success that is not a user list is taken
// as the reply to the division change.
bool DivisionSelectDialog::CallbackMessage(Network::Message& message) {
  if (!message.mIsSuccess) {
    if (message.mStatusCode != Network::StatusCode::OWNER_NOT_FOUND) return false;
    TitleDialogs::TellError(TransferTexts::WithStatus("MSG_ERROR_05", message.mStatusCode), message.mStatusCode,
                            Bind([this] { SetResult(Result::CLOSE); }));
  } else if (const auto list = message.As<Network::MessageGetUserList>()) {
    if (node()) ShowDivisions(*list);
  } else {
    SaveDataManager::Data()->division_id = m_requestedDivision;
    SaveDataManager::Save();
    SetResult(Result::OK);
  }
  return true;
}

void DivisionSelectDialog::ShowDivisions(const Network::MessageGetUserList& reply) {
  for (const int id : reply.mDivisionIdList) {
    // Begins as an empty slot, so that a division without a club still gets a panel: with ids 1, 2
    // and 3 and a club in 2 alone, panels 1 and 3 show the no-data name.
    DivisionSelectPanel::DivisionPanelParam param = {.mTeamName = TextDataManager::Change("MSG_DIVSELECT_T_NODATA_01"),
                                                     .mDivisionId = id};
    if (const auto found = std::ranges::find(reply.mUserList, id, &DivisionUser::division_id);
        found != reply.mUserList.end()) {
      const DivisionUser& club = **found;
      param = {club.nationality_id, club.emblem_item_id, club.club_name, club.level, id, club.played_at};
    }
    const Ref<DivisionSelectPanel> panel = ePanelPrefab->Clone(eScrollRect->content)->Get<DivisionSelectPanel>();
    panel->SetParam(this, param);
    panel->SetButtonActive(id != reply.mActiveDivisionId);
  }
}

void DivisionSelectPanel::SetParam(const Ref<DivisionSelectDialog>& dialog, const DivisionPanelParam& param) {
  const auto text = [](std::string_view key, const auto&... args) {
    return Utility::StringFormat(TextDataManager::Change(key), args...);
  };
  mDivisionSelectDialog = dialog;
  mDivisionId = param.mDivisionId;
  // The -1 test comes first, so that an absent flag is not looked up. The image is shown only if
  // the setter reports success; the emblem below follows the same rule.
  eImageFlag->SetActive(param.mFlagId != -1 && GameCommonManager::SetNationalityImage(eImageFlag, param.mFlagId));
  eImageEmblem->SetActive(param.mEmblemId != -1 &&
                          GameCommonManager::SetEmblemItemImage(eImageEmblem, param.mEmblemId));
  eDivision->SetActive(GameCommonManager::SetDivisionImage(eDivision, mDivisionId));
  eTextTeamName->SetText(text("MSG_DIVSELECT_T_003", param.mTeamName));
  eTextClubLV->SetText(param.mClubLevel == -1 ? text("MSG_DIVSELECT_T_NODATA_02")
                                              : text("MSG_DIVSELECT_T_004", param.mClubLevel));
  eTextDiv->SetText(text("MSG_COMMON_T_DIVISION", mDivisionId));

  std::string date, time;
  // A time that does not parse leaves date and time empty, and the label is then formatted with
  // just the space between them.
  if (platform::DateTime played; platform::DateTime::TryParse(param.mLastPlayTime, played)) {
    const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(played);
    date = local.ToString(GameCommonManager::GetYMD());
    time = local.ToString(GameCommonManager::GetHMS());
  }
  eTextLastTimeNumber->SetText(text("MSG_DIVSELECT_T_009_DAY", date, " ", time));
}

void DivisionSelectPanel::OnButtonClick() {
  if (mDivisionSelectDialog) mDivisionSelectDialog->OnButtonClickSelect(mDivisionId);
}
