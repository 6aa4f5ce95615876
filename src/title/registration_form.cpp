/*
 * Takes a new player through area, home town and names, then signs up and hands the reply to the
 * title scene. mState only moves forward, from InputCity through InputHometown to ButtonWait, and
 * each step lifts the masks of the next. OK checks the values and opens a confirmation over the
 * locked form; No unlocks the form, Yes sends the request. From then on mIsEnd blocks the pickers,
 * the name handlers and OK until a failed reply clears it. After a good reply IsSignedUp turns
 * true once the closing animation has ended.
 */
#include "title/registration_form.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "api/account_messages.h"
#include "chat/chat_manager.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "services/kelo_adjust_manager.h"
#include "title/title_dialogs.h"
#include "title/title_scene.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"

REGISTER_COMPONENT(RegistrationForm);

namespace {

using TitleType = SelectWindowDialog::TitleType;

// A saved 0 falls back to 1, so the text at the top, the area list and the sign-up request all use
// the same nationality.
int Nationality() {
  const int id = SaveDataManager::Data()->nationality_id;
  return id == 0 ? 1 : id;
}

std::string About(std::string_view key, const std::string& name) {
  return Utility::StringFormat(TextDataManager::Change(key), name);
}

// Only a table that this call itself has loaded is noted, so ReleaseData resets none that was set
// up before the form came.
template <class Table>
void LoadFor(std::vector<DataBase::IManagerBase*>& loaded) {
  if (!Table::IsSetup() && Table::LoadIfEmpty()) loaded.push_back(Table::Instance());
}

// Makes one row per place and preselects the current one: with IDs 3, 7 and 9 and a current 7,
// selected becomes 1. A current that is not in the list, such as the initial -1, leaves the first
// row selected. The lambda copies chosen because the dialog may answer after this function has
// returned; any result but Ok is dropped.
template <class Places>
void ChoosePlace(const Places& places, int current, TitleType title, std::string_view name_key,
                 std::string_view text_key, std::function<void(int)> chosen) {
  std::vector<SelectWindowDialog::DataParam> rows;
  int selected = 0;
  for (const auto& place : places) {
    if (place->id == current) selected = static_cast<int>(rows.size());
    rows.push_back({place->id, About(name_key, place->name), TextDataManager::Change(text_key), ""});
  }
  Sound::PlayDecideSE();
  DialogManager::mInstance()->CallSelectDialog(rows, selected, title, SelectWindowDialog::ButtonType::OkClose,
                                               [chosen](Ref<Dialog> dialog, int result) {
                                                 if (result == static_cast<int>(SelectWindowDialog::Result::Ok))
                                                   chosen(dialog->Get<SelectWindowDialog>()->GetToggleId());
                                               });
}

}  // namespace

void RegistrationForm::OnStart() {
  LoadFor<NationalityDataManager>(mLoadedTables);
  LoadFor<AreaDataManager>(mLoadedTables);
  LoadFor<HometownDataManager>(mLoadedTables);
  LoadFor<NgWordDataManager>(mLoadedTables);
  if (const auto nation = NationalityDataManager::Get(Nationality()))
    eTextCountryOfCitizenship->SetText(About("MSG_REGISTRATION_T_NATIONALITY_ABOUT", nation->name));

  for (const Ref<Node>& mask : eMaskObj) mask->SetActive(true);
  eYesBtn->node()->SetActive(false);
  eDialogObj->SetActive(false);
  // This locks all four inputs and the next line opens the city button alone, so the two calls
  // can't be swapped.
  SetEditable(false);
  eCityButton->SetInteractable(true);
  GameCommonManager::FollowClubNameRules(*eInputClubNameText);
  GameCommonManager::FollowChatNameRules(*eInputChatNameText);
  // Here each default turns from a key into its text, so this may run only once: a second pass
  // would look up the text as if it were a key.
  eClubNameDefault = TextDataManager::Change(eClubNameDefault);
  eChatNameDefault = TextDataManager::Change(eChatNameDefault);
  // An empty field shows the name that it will take.
  eInputClubNameText->placeholder->SetText(eClubNameDefault);
  eInputChatNameText->placeholder->SetText(eChatNameDefault);
}

// The list is emptied before the resets, so a second call finds nothing to reset.
void RegistrationForm::ReleaseData() {
  for (DataBase::IManagerBase* table : std::exchange(mLoadedTables, {})) table->Reset();
}

void RegistrationForm::OnStep() {
  if (eDialogObj->IsActiveInTree()) BackButtonManager::Instance()->BackButtonProc(eDialogObj, [this] { OnButtonNo(); });
}

void RegistrationForm::SetEditable(bool editable) {
  eCityButton->SetInteractable(editable);
  eHometownButton->SetInteractable(editable);
  eInputClubNameText->SetInteractable(editable);
  eInputChatNameText->SetInteractable(editable);
}

void RegistrationForm::OnButtonClickCity() {
  if (mIsEnd) return;
  ChoosePlace(AreaDataManager::MakeList(Nationality()), mAreaId, TitleType::City, "MSG_DIVSELECT_T_04",
              "MSG_DIVSELECT_T_02", Bind(&RegistrationForm::TakeCity));
}

void RegistrationForm::OnButtonClickHometown() {
  if (mIsEnd) return;
  ChoosePlace(HometownDataManager::MakeList(mAreaId), mHometownId, TitleType::Hometown, "MSG_DIVSELECT_T_08",
              "MSG_DIVSELECT_T_06", Bind(&RegistrationForm::TakeHometown));
}

// A changed area drops the chosen home town. Going from area 3 to area 5 sets mHometownId to -1; a
// form already in ButtonWait stays in that state, and it is FindFault that then refuses OK until a
// town is chosen again. Picking the same area once more keeps the town.
void RegistrationForm::TakeCity(int area_id) {
  if (std::exchange(mAreaId, area_id) != area_id) {
    eInputHomeTownText->SetText(TextDataManager::Change("MSG_REGISTRATION_T_HOMETOWN"));
    mHometownId = -1;
  }
  eHometownButton->SetInteractable(true);
  if (const auto area = AreaDataManager::Get(area_id))
    eInputCityText->SetText(About("MSG_REGISTRATION_T_CITY_ABOUT", area->name));
  if (mState != State::InputCity) return;
  mState = State::InputHometown;
  eMaskObj.at(Hometown)->SetActive(false);
}

void RegistrationForm::TakeHometown(int hometown_id) {
  mHometownId = hometown_id;
  if (const auto town = HometownDataManager::Get(hometown_id))
    eInputHomeTownText->SetText(About("MSG_REGISTRATION_T_HOMETOWN_ABOUT", town->name));
  if (mState != State::InputHometown) return;
  mState = State::ButtonWait;
  eMaskObj.at(ClubName)->SetActive(false);
  eMaskObj.at(ChatName)->SetActive(false);
  eYesBtn->node()->SetActive(true);
  SetEditable(true);
  // Both end handlers run once without any typing, so that empty fields take the default names and
  // mClubName and mChatName are filled even if the player never touches them.
  OnInputTextClubNameEnd();
  OnInputTextChatNameEnd();
}

void RegistrationForm::OnInputTextClubNameEnd() {
  if (mIsEnd) return;
  const std::string& typed = eInputClubNameText->text();
  mClubName = GameCommonManager::ConvertClubNameString(typed.empty() ? eClubNameDefault : typed);
  eInputClubNameText->SetText(mClubName);
}

void RegistrationForm::OnInputTextChatNameEnd() {
  if (mIsEnd) return;
  const std::string& typed = eInputChatNameText->text();
  mChatName = GameCommonManager::ConvertChatNameString(typed.empty() ? eChatNameDefault : typed);
  eInputChatNameText->SetText(mChatName);
}

// Clears the field only while it still holds the default, so a name the player typed is kept. The
// stored name is emptied too, and FindFault refuses it until OnInputTextClubNameEnd has filled it
// again. The chat name works the same way below.
void RegistrationForm::DeleteClubNameDefault() {
  if (eInputClubNameText->interactable() && eInputClubNameText->text() == eClubNameDefault)
    eInputClubNameText->SetText(mClubName = "");
}

void RegistrationForm::DeleteChatNameDefault() {
  if (eInputChatNameText->interactable() && eInputChatNameText->text() == eChatNameDefault)
    eInputChatNameText->SetText(mChatName = "");
}

std::optional<std::string> RegistrationForm::FindFault() const {
  if (mHometownId <= 0 || mAreaId <= 0 || mClubName.empty() || mChatName.empty()) return "MSG_USERSETTINGS_D_ERROR";
  // The loop works on copies without line breaks, so "ab" and "cd" on two lines are checked as
  // "abcd" and a banned word can't hide in the split. The members keep their breaks.
  for (std::string name : {mClubName, mChatName}) {
    std::erase_if(name, [](char letter) { return letter == '\r' || letter == '\n'; });
    if (!NgWordDataManager::IsValid(name)) return "MSG_COMMON_NGWORD";
  }
  if (!GameCommonManager::IsStringWordCheck(mClubName) || !GameCommonManager::IsStringWordCheck(mChatName))
    return "MSG_COMMON_D_NGWORD_02";
  return std::nullopt;
}

void RegistrationForm::OnButtonClickOk() {
  if (mIsEnd) return;
  Sound::PlayDecideSE();
  if (const auto fault = FindFault()) return TitleDialogs::Tell(TextDataManager::Change(*fault));

  // The confirmation copies the values once, so the form stays locked beneath it to keep the two
  // alike.
  SetEditable(false);
  eDialogObj->SetActive(true);
  BackButtonManager::Instance()->AddList(eDialogObj);
  eDialogCountryOfCitizenshipText->SetText(eTextCountryOfCitizenship->text());
  eDialogCityText->SetText(eInputCityText->text());
  eDialogHomeTownText->SetText(eInputHomeTownText->text());
  eDialogClubNameText->SetText(About("MSG_REGISTRATION_T_CLUBNAME_ABOUT", mClubName));
  eDialogChatNameText->SetText(About("MSG_REGISTRATION_T_CHATNAME_ABOUT", mChatName));
}

void RegistrationForm::CloseConfirmation() {
  BackButtonManager::Instance()->DeleteList(eDialogObj);
  eDialogObj->SetActive(false);
}

void RegistrationForm::OnButtonNo() {
  Sound::PlayCancelSE();
  CloseConfirmation();
  SetEditable(true);
}

void RegistrationForm::OnButtonYes() {
  // CloseConfirmation does not unlock the inputs, so together with this flag the form stays shut
  // while the request is on its way.
  mIsEnd = true;
  Sound::PlayDecideSE();
  CloseConfirmation();

  const auto user = std::make_shared<UserData>();
  user->club_name = mClubName;
  user->short_club_name = mChatName;
  user->hometown_id = mHometownId;
  user->nationality_id = Nationality();
  user->v260_tutorial_status = TutorialData::ToID(TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_SIGN_UP);
  SaveDataManager::Data()->m_HometownId = mHometownId;
  SaveDataManager::Save();
  Network::Send<Network::MessageSignUp>(Bind(&RegistrationForm::callbackMessage), user);
}

bool RegistrationForm::callbackMessage(Network::Message& message) {
  // A success without user data counts as a failure, since the division is read from that data
  // below. The form opens again with its values kept, for another try.
  if (!message.mIsSuccess || !message.mUserData) {
    mIsEnd = false;
    SetEditable(true);
    return false;
  }
  SaveDataManager::Data()->first_boot_saved = true;
  SaveDataManager::Data()->division_id = message.mUserData->division_id;
  SaveDataManager::Save();
  if (const Ref<Node> title = GameStateManager::GetInstance()->mTitleScene) {
    const auto reply = message.As<Network::MessageSignUp>();
    title->Get<TitleScene>()->SetStartGameData(*reply);
    GameStateManager::InitializeUserDataOnSignUp(*reply);
  }
  ChatManager::Instance()->Connect();
  KeloAdjustManager::s_Instance()->TrackEvent(KeloAdjustEvents::CREATE_CLUB);
  StartTask(Leave());
  return true;
}

Task RegistrationForm::Leave() {
  const Ref<AnimationControler> animation = eAnime->Get<AnimationControler>();
  // A true left over from an earlier animation would end the wait below at once.
  animation->m_IsFinish = false;
  eAnime->Play(ANIME_BACK);
  co_await platform::Until([&] { return animation->m_IsFinish; });
  IsSignedUp = true;
}
