/*
 * Opens a window with one toggle per entry of SNSSelectTbl, and on OK starts what belongs to the
 * row that is on. TakeChoice reads the row and closes the window; the handlers of the derived
 * classes then route the choice to the password screen, a transfer or a link. SNSSelect is the
 * variant with a static instance, for which closing the window means destroying itself.
 */
#include "title/sns_select.h"

#include <algorithm>
#include <utility>

#include "core/game_hooks.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "title/pass_setting.h"
#include "title/sns_device_change.h"
#include "title/sns_next.h"
#include "title/title_scene.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(SNSDeviceSelect);
REGISTER_COMPONENT(SNSSelect);

using enum SnsChoice::SnsSelectState;

namespace {

// Indexed by the number of the SnsSelectState, not by the row's place in the window: entry 5,
// FB_SELECT_APPLE, takes the last text.
constexpr const char* SNSSelectNameTbl[] = {"MSG_SNS_DCHANGE_S_01", "MSG_SNS_DCHANGE_S_02", "MSG_SNS_DCHANGE_S_02",
                                            "MSG_SNS_DCHANGE_S_02", "MSG_SNS_DCHANGE_S_02", "MSG_SNS_DCHANGE_S_03"};

void OpenPassSetting() { PassSetting::Instance()->node()->SetActive(true); }

}  // namespace

void SnsChoice::SNSSelectButtonClick() {
  // Rows exist exactly while the window is open, so a second click adds none.
  if (!m_snsSelect.empty()) return;
  e_SnsSelectObject->SetActive(true);
  for (const SnsSelectState entry : SNSSelectTbl) {
    const Ref<Node> row = e_RowTemplate->Clone(e_Seleect_Contents);
    row->GetInChildren<platform::Text>()->SetText(TextDataManager::Change(SNSSelectNameTbl[static_cast<int>(entry)]));
    row->FindDeep("SelectIcon")->SetActive(entry != FB_SELECT_PASSWORD);
    m_snsSelect.push_back(row->Get<platform::Toggle>());
  }
  if (const Ref<Node> ok = e_SnsSelectObject->FindDeep("SnsOKButton")) m_okButton = ok->Get<platform::Button>();
  // Done here as well as in OnStep, so that the button is right before the first step.
  LockOkWithoutChoice();
  BackButtonManager::Instance()->AddList(node());
}

void SnsChoice::OnStep() {
  if (m_snsSelect.empty()) return;
  LockOkWithoutChoice();
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { SNSSelectCloseBtn(); });
}

void SnsChoice::LockOkWithoutChoice() const {
  if (!m_okButton) return;
  const bool chosen = std::ranges::any_of(m_snsSelect, [](const Ref<platform::Toggle>& row) { return row->is_on(); });
  // Sets the button only on a change, as this runs on each step.
  if (m_okButton->interactable() != chosen) m_okButton->SetInteractable(chosen);
}

auto SnsChoice::TakeChoice() -> std::optional<SnsSelectState> {
  const auto chosen = std::ranges::find_if(m_snsSelect, [](const Ref<platform::Toggle>& row) { return row->is_on(); });
  if (chosen == m_snsSelect.end()) return std::nullopt;
  // Rows were added in table order, so the second row gives SNSSelectTbl[1], FB_SELECT_FACEBOOK.
  const SnsSelectState entry = SNSSelectTbl.at(chosen - m_snsSelect.begin());
  Sound::PlayDecideSE();
  // Has to follow the lookup: it empties m_snsSelect, and in SNSSelect it destroys the whole
  // object.
  Close();
  return entry;
}

void SnsChoice::SNSSelectCloseBtn() {
  Sound::PlayCancelSE();
  Close();
}

void SnsChoice::Close() {
  // The empty list also marks the window as closed for OnStep and the next click.
  m_snsSelect.clear();
  e_Seleect_Contents->DestroyChildren();
  e_SnsSelectObject->SetActive(false);
  BackButtonManager::Instance()->DeleteList(node());
}

void SNSDeviceSelect::SNSSelectOk() {
  // With no row on, this is nullopt, which equals none of the values below, so nothing starts.
  const auto choice = TakeChoice();
  if (choice == FB_SELECT_PASSWORD) e_TitleSceneObject->devicePasswordChange();
  if (choice == FB_SELECT_FACEBOOK) e_SnsDChange->SnsDeviceChangeStart(SNSDeviceChange::SnsChangeType::FACEBOOK);
  if (choice == FB_SELECT_APPLE) e_SnsDChange->SnsDeviceChangeStart(SNSDeviceChange::SnsChangeType::APPLE);
}

void SNSDeviceSelect::SNSPreparationSelectOk() {
  const auto choice = TakeChoice();
  if (choice == FB_SELECT_PASSWORD && e_TopSceneObject) OpenPassSetting();
  if (choice == FB_SELECT_FACEBOOK) e_SnsConnect->SnsFacebookLoginButton();
  if (choice == FB_SELECT_APPLE) e_SnsConnect->SnsAppleLoginButton();
}

Ref<SNSSelect> SNSSelect::CreateInstance() {
  if (!m_instance) m_instance = platform::Instantiate("Common/SnsConnect/SnsDeviceSelect");
  return m_instance->Get<SNSSelect>();
}

Ref<Node> SNSSelect::Instance() {
  CreateInstance();
  return m_instance;
}

void SNSSelect::DeleteInstance() {
  if (!m_instance) return;
  // Taken off the back button list while m_instance still names the node.
  BackButtonManager::Instance()->DeleteList(m_instance);
  std::exchange(m_instance, nullptr)->Destroy();
}

void SNSSelect::SNSPreparationSelectOk() {
  // This object has been given up for destruction once a choice is returned, so what follows uses
  // just the local value and other objects.
  const auto choice = TakeChoice();
  if (choice == FB_SELECT_PASSWORD) OpenPassSetting();
  if (choice == FB_SELECT_FACEBOOK) SNSNext::Instance()->SnsLogin(SNSNext::SnsCooperationType::FACEBOOK);
  if (choice == FB_SELECT_APPLE) SNSNext::Instance()->SnsLogin(SNSNext::SnsCooperationType::APPLE);
}

HOOK(GameHooks::OnErrorLeftForTitle) {
  if (SNSSelect::IsInstance()) SNSSelect::DeleteInstance();
}
