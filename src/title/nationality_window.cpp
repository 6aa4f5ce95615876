/*
 * Finds the nationalities to offer from two countries, the device's locale and the one that the
 * network reports for its address, and saves the one chosen. OnStep sends the request once, and
 * its answer opens the selection or, with fewer than two candidates, goes straight to the
 * confirmation. Each way out goes through Close, which leaves the outcome in mResult and hides the
 * window.
 */
#include "title/nationality_window.h"

#include <algorithm>
#include <vector>

#include "api/start_up_messages.h"
#include "core/native_utility.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "title/title_dialogs.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"

REGISTER_COMPONENT(NationalityWindow);

namespace {

using Row = SelectWindowDialog::DataParam;

// A country for which no regions are returned offers those of all regions instead.
void AddNationalities(std::vector<Row>& rows, const std::string& country) {
  for (const auto& region : RegionDataManager::GetArrayFromCountryCode(country).value_or(RegionDataManager::Rows())) {
    for (const auto& nation : NationalityDataManager::GetArrayFromRegionId(region->id)) {
      // Both countries fill the same list, so this keeps a nation from appearing twice. If both
      // are the same country, the second call adds nothing.
      if (std::ranges::count(rows, nation->id, &Row::id)) continue;
      rows.push_back({nation->id,
                      Utility::StringFormat(TextDataManager::Change("MSG_REGIONSELECT_T_003"), nation->name),
                      TextDataManager::Change("MSG_REGIONSELECT_T_001"), ""});
    }
  }
}

}  // namespace

void NationalityWindow::OnStep() {
  if (mState != STATE::INIT) return;
  // Leaving INIT first keeps later frames from sending the request again.
  mState = STATE::WAIT;
  mDeviceCountry = PluginProject().GetLocaleDefaultCountry();
  Network::Send<Network::MessageGetIpCountry>(Bind(&NationalityWindow::CallbackMessage));
}

bool NationalityWindow::CallbackMessage(Network::Message& message) {
  // A failure to locate the address is not fatal, as the device's country still gives candidates;
  // other failures close the window.
  if (!message.mIsSuccess && message.mStatusCode != Network::StatusCode::IP_GEOLOCATION_ERROR) {
    Close(RESULT::ERROR);
    return false;
  }
  mAPICountry = message.mIsSuccess ? message.As<Network::MessageGetIpCountry>()->mCountryCode : "";
  CallSelectNationality();
  return true;
}

void NationalityWindow::CallSelectNationality() {
  std::vector<Row> rows;
  AddNationalities(rows, mDeviceCountry);
  AddNationalities(rows, mAPICountry);
  // A single candidate is taken without asking. With none the id is 0, which still has to pass the
  // check in OnButtonClickOk.
  if (rows.size() < 2) {
    mSelectNationalityID = rows.empty() ? 0 : rows.front().id;
    return OnButtonClickOk();
  }

  const auto answered = Bind([this](Ref<Dialog> dialog, int result) {
    // Going back asks about quitting and leaves the selection and the save data as they were.
    if (result == static_cast<int>(SelectWindowDialog::Result::Back))
      return TitleDialogs::AskToQuit(BaseDialog::ButtonType::YesNo);
    mSelectNationalityID = dialog->Get<SelectWindowDialog>()->GetToggleId();
    OnButtonClickOk();
  });
  DialogManager::mInstance()->CallSelectDialog(rows, 0, SelectWindowDialog::TitleType::Nationality,
                                               SelectWindowDialog::ButtonType::Ok, answered);
}

void NationalityWindow::OnButtonClickOk() {
  // A refused id is not saved, and the window closes only through the message's callback.
  if (!CheckNationality(mSelectNationalityID)) {
    mState = STATE::ERROR;
    return TitleDialogs::Tell(TextDataManager::Change("MSG_REGIONSELECTERROR_D_001"),
                              Bind([this] { Close(RESULT::ERROR); }));
  }
  SaveData& save = *SaveDataManager::Data();
  save.nationality_id = mSelectNationalityID;
  save.region_id = NationalityDataManager::GetRegionId(mSelectNationalityID);
  // Depends on the region just derived from the nationality, so the order of these assignments
  // matters.
  save.m_Resolution = RegionDataManager::IsHighSpecResolution(save.region_id) ? CommonParam::RESOLUTION::HIGH_SPEC
                                                                              : CommonParam::RESOLUTION::NORMAL_SPEC;
  SaveDataManager::Save();
  Close(RESULT::CLOSE);
}

void NationalityWindow::Close(RESULT result) {
  // Set before the node is hidden, so that whatever reacts to the hiding finds the result in
  // place.
  mResult = result;
  node()->SetActive(false);
}
