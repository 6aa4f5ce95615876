/*
 * Builds a single-choice list of the languages and stores the chosen one in the save data. OnStart
 * opens the dialog; its callback either asks whether to quit or puts the row's id in
 * selectLanguageID and calls Confirm, which writes the save and deactivates the window.
 */
#include "title/language_window.h"

#include <algorithm>
#include <vector>

#include "core/game_common_manager.h"
#include "core/save_data_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "title/title_dialogs.h"
#include "title/title_scene.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"

REGISTER_COMPONENT(LanguageWindow);

void LanguageWindow::OnStart() {
  if (!LanguageDataManager::IsSetup()) LanguageDataManager::Instance()->LocalSetup();
  TitleScene::UseDeviceLanguage();

  auto languages = LanguageDataManager::MakeList();
  // Rows with equal seq keep the order that MakeList gave them.
  std::ranges::stable_sort(languages, {}, &LanguageData::seq);
  std::vector<SelectWindowDialog::DataParam> rows;
  // An index into rows, not a language id: without a match for the device's language code the
  // first row stays selected.
  int selected = 0;
  for (const auto& language : languages) {
    if (language->language_code == GameCommonManager::GetOsLanguageParam().m_languageCode)
      selected = static_cast<int>(rows.size());
    const std::string key = "MSG_LANGUAGE_T_SELECTED_TITLE_" + platform::ToUpper(language->language_code);
    rows.push_back({language->id, language->name, TextDataManager::Change(key), language->language_code});
  }

  const auto answered = Bind([this](Ref<Dialog> dialog, int result) {
    if (result == static_cast<int>(SelectWindowDialog::Result::Back))
      return TitleDialogs::AskToQuit(BaseDialog::ButtonType::YesNo);
    selectLanguageID = dialog->Get<SelectWindowDialog>()->GetToggleId();
    Confirm();
  });
  DialogManager::mInstance()->CallSelectDialog(rows, selected, SelectWindowDialog::TitleType::Language,
                                               SelectWindowDialog::ButtonType::Ok, answered);
}

void LanguageWindow::Confirm() {
  SaveData& save = *SaveDataManager::Data();
  const auto language = static_cast<DataBase::Language>(selectLanguageID);
  // Compared before m_LanguageID is overwritten below; the other way round the two would be equal
  // and no change would be marked.
  if (language != save.m_LanguageID()) save.m_ChangeLanguage = true;
  save.m_LanguageID(language);
  // Nothing has been downloaded in another language, so the first log-in has nothing to clear.
  save.m_OldLanguageID(language);
  SaveDataManager::Save();
  node()->SetActive(false);
}
