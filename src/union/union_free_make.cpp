/*
 * Runs the form that founds a union, from its default values to the answer of the server. m_state
 * is the gate: the buttons act only in NONE, a dialog holds the form in DIALOG_WAIT, and its
 * callback releases it. A confirmed form moves to UNION_SIGN_UP_START, where OnStep sends the
 * request, then to UNION_SIGN_UP_WAIT, where OnStep polls until the connection is done. Success,
 * or word that the user already belongs to a union, leads to the union top; other answers return
 * to the form. Init must run first, since it sets the defaults that IsEdit compares against.
 */
#include "union/union_free_make.h"

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionFreeMake);

namespace UnionClient {
namespace {

// Read by both Init and IsEdit, so a stance that was not touched compares as unchanged.
int InitialStance() { return GameConstantDataManager::Get("INIT_GUILD_STANCE_ID")->intValue; }

using Button = BaseDialog::ButtonType;
using Result = BaseDialog::Result;

}  // namespace

std::string UnionFreeMake::MakeChatRoomId(const platform::DateTime& local_time) {
  return std::string(CHAT_ROOM_ID_PREFIX) + local_time.ToString("yyyy/MM/dd_hh:mm:ss");
}

void UnionFreeMake::Init(const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  e_TextTitle->SetText(Text("MSG_GUILD_T_TITLE_GUILDBUILD"));
  if (e_TextSubTitle) e_TextSubTitle->SetText(Text("MSG_GUILD_T_INFO_TITLE"));
  if (e_TextUnionNameLabel) e_TextUnionNameLabel->SetText(Text("MSG_GUILD_T_GUILDNAMESPACETITLE"));
  if (e_TextUnionNameEmpty) e_TextUnionNameEmpty->SetText(Text("MSG_GUILD_T_GUILDNAMESPACEINFO"));
  if (e_TextNationalityLabel) e_TextNationalityLabel->SetText(Text("MSG_GUILD_T_COUNTRYOFCITIZENSHIP2"));
  if (e_TextLanguageLabel) e_TextLanguageLabel->SetText(Text("MSG_GUILD_T_GUILDLANGUAGESPACETITLE1"));
  if (e_TextStanceLabel) e_TextStanceLabel->SetText(Text("MSG_COMMON_T_GUILDSTANCESPACETITLE1"));
  if (e_TextUnionCommentLabel) e_TextUnionCommentLabel->SetText(Text("MSG_GUILD_T_COMMENT04"));
  if (e_TextUnionCommentEmpty) e_TextUnionCommentEmpty->SetText({});
  if (e_TextMakeButton) e_TextMakeButton->SetText(Text("MSG_GUILD_B_BUILD"));
  // The fields stop typing at their width limits, and say so; what is pasted is cut on change.
  GameCommonManager::FollowTextRules(*e_InputUnionName, UnionUtility::UNION_NAME_BYTE_LIMIT);
  GameCommonManager::FollowTextRules(*e_InputUnionComment, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  // The name starts empty and the comment with a default text; IsEdit tests for exactly these two,
  // so a change here has to be made there as well.
  e_InputUnionName->SetTextSilently({});
  e_InputUnionComment->SetTextSilently(Text("MSG_GUILD_T_DEFAULTCOMMENT01"));
  BuildUnionTelop(e_CampaignTelop, "MSG_GUILD_T_GUILDBUILDGUID");
  // The three ids must be set before updateValueTexts, which turns them into the texts shown.
  m_selectNationalityId = UserNationalityId();
  m_selectLanguageId = UserLanguageId();
  m_selectStanceId = InitialStance();
  updateValueTexts();
  // Reset after the fields are filled, so that a change handler run on the way cannot leave a new
  // form marked as edited.
  m_isEdit = false;
  m_state = State::NONE;
  // The menu keeps this callback beyond Init, hence the test of self before the form is touched.
  MenuCommon::Instance()->SetOnButtonClickReturnCallback([this, self = Ref<UnionFreeMake>(this)] {
    if (self) OnClickReturnButton();
  });
}

void UnionFreeMake::updateValueTexts() {
  // An id without a row in the table shows the sentence with an empty name in it instead of
  // failing; the stance below is treated alike.
  const auto nationality = NationalityDataManager::Get(m_selectNationalityId);
  e_TextNationalityValue->SetText(
      Utility::StringFormat(Text("MSG_GUILD_T_GUILDCOUNTRY"), nationality ? nationality->name : std::string()));
  e_TextLanguageValue->SetText(
      Utility::StringFormat(Text("MSG_GUILD_T_GUILDLANGUAGE"), UnionUtility::GetUnionLanguageName(m_selectLanguageId)));
  const auto stance = GuildStanceDataManager::Get(m_selectStanceId);
  e_TextStanceValue->SetText(
      Utility::StringFormat(Text("MSG_GUILD_T_GUILDSTANCE"), stance ? stance->text : std::string()));
}

// The selections are compared by value, but m_isEdit stays set once typing has raised it. Picking
// another country and then the first one again counts as unchanged; typing a letter and deleting
// it counts as edited.
bool UnionFreeMake::IsEdit() const {
  return m_selectNationalityId != UserNationalityId() || m_selectLanguageId != UserLanguageId() ||
         m_selectStanceId != InitialStance() || !e_InputUnionName->text().empty() ||
         e_InputUnionComment->text() != Text("MSG_GUILD_T_DEFAULTCOMMENT01") || m_isEdit;
}

// Holds the form until the message is answered, then runs `after` if there is one. Callers return
// right after it, because it has already set the state.
void UnionFreeMake::okDialog(const std::string& text, std::function<void()> after) {
  m_state = State::DIALOG_WAIT;
  UnionMessageDialog(text, Button::Ok, [this, self = Ref<UnionFreeMake>(this), after = std::move(after)](int) {
    if (!self) return;
    // Released before `after` runs, so a state that `after` sets would not be overwritten.
    m_state = State::NONE;
    if (after) after();
  });
}

void UnionFreeMake::OnClickNationality() {
  if (m_state != State::NONE) return;
  // Set before the dialog opens, so a second tap, on this or another button, is turned away by the
  // check above.
  m_state = State::DIALOG_WAIT;
  UnionUtility::OpenNationalitySelectDialog(m_selectNationalityId,
                                            [this, self = Ref<UnionFreeMake>(this)](Ref<Dialog> dialog, int result) {
                                              if (!self) return;
                                              // Without a chosen id the earlier country stays; the
                                              // texts are redrawn and the form is released either
                                              // way.
                                              if (const auto id = ChosenId(dialog, result)) m_selectNationalityId = *id;
                                              updateValueTexts();
                                              m_state = State::NONE;
                                            });
}

void UnionFreeMake::OnClickLanguage() {
  if (m_state != State::NONE) return;
  m_state = State::DIALOG_WAIT;
  UnionUtility::OpenLanguageSelectDialog(m_selectLanguageId,
                                         [this, self = Ref<UnionFreeMake>(this)](Ref<Dialog> dialog, int result) {
                                           if (!self) return;
                                           // The language changes only on a real choice, as with
                                           // the country.
                                           if (const auto id = ChosenId(dialog, result)) m_selectLanguageId = *id;
                                           updateValueTexts();
                                           m_state = State::NONE;
                                         });
}

void UnionFreeMake::OnClickStance() {
  if (m_state != State::NONE) return;
  m_state = State::DIALOG_WAIT;
  UnionUtility::OpenUnionStanceSelectDialog(m_selectStanceId,
                                            [this, self = Ref<UnionFreeMake>(this)](Ref<Dialog> dialog, int result) {
                                              if (!self) return;
                                              // Only the id is stored; updateValueTexts looks up
                                              // the stance's text from it.
                                              if (const auto id = ChosenId(dialog, result)) m_selectStanceId = *id;
                                              updateValueTexts();
                                              m_state = State::NONE;
                                            });
}

void UnionFreeMake::OnInputValueChangeUnionName() {
  ApplyUnionInput(e_InputUnionName, UnionUtility::UNION_NAME_BYTE_LIMIT);
  // Raised on a change of the text, not at the end of editing, so leaving a field untouched does
  // not count as an edit.
  m_isEdit = true;
}

void UnionFreeMake::OnEndEditUnionName() { ApplyUnionInput(e_InputUnionName, UnionUtility::UNION_NAME_BYTE_LIMIT); }

void UnionFreeMake::OnInputValueChangeComment() {
  ApplyUnionInput(e_InputUnionComment, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  m_isEdit = true;
}

void UnionFreeMake::OnEndEditComment() {
  ApplyUnionInput(e_InputUnionComment, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  e_InputUnionComment->MoveCaretToStart();
}

void UnionFreeMake::OnClickReturnButton() {
  if (m_state != State::NONE || !m_unionScene) return;
  // An unchanged form is left at once; the question below is for input that would be lost.
  if (!IsEdit()) return m_unionScene->GoToFreeTop();
  m_state = State::DIALOG_WAIT;
  UnionMessageDialog(Text("MSG_COMMON_D_WINDOWCLOSE"), Button::YesNoClose,
                     [this, self = Ref<UnionFreeMake>(this)](int result) {
                       if (!self) return;
                       // Released whatever the answer, so after a No the form can be used again.
                       m_state = State::NONE;
                       // The scene is tested a second time because the answer arrives long after
                       // the first test.
                       if (result == static_cast<int>(Result::Yes) && m_unionScene) m_unionScene->GoToFreeTop();
                     });
}

void UnionFreeMake::OnClickMakeButton() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  using Check = UnionUtility::TextCheckResult;
  const Check name = UnionUtility::CheckUnionNameText(e_InputUnionName->text());
  // The name's three refusals each have their own message. Every one returns before the
  // confirmation opens, and the typed text stays for correction.
  if (name == Check::NG_ETC) return okDialog(Text("MSG_COMMON_D_NGWORD_02"));
  if (name == Check::NG_NGWORD) return okDialog(Text("MSG_GUILD_D_NGWORD"));
  if (name == Check::NG_EMPTY) return okDialog(Text("MSG_GUILD_D_GUILDBUILD3"));
  // A forbidden word is the one result that stops a comment; whatever else the check returns lets
  // it through.
  if (UnionUtility::CheckUnionCommentText(e_InputUnionComment->text()) == Check::NG_NGWORD)
    return okDialog(Text("MSG_COMMON_D_NGWORD"));
  m_state = State::DIALOG_WAIT;
  UnionMessageDialog(Text("MSG_GUILD_D_GUILDBUILD1"), Button::YesNoClose,
                     [this, self = Ref<UnionFreeMake>(this)](int result) {
                       if (!self) return;
                       // Yes just changes the state; the request goes out from OnStep, and until
                       // then the buttons stay blocked.
                       m_state = result == static_cast<int>(Result::Yes) ? State::UNION_SIGN_UP_START : State::NONE;
                     });
}

void UnionFreeMake::OnStep() {
  switch (m_state) {
    // The back button is handled only while the form is idle. During a dialog or the sign-up it is
    // not passed on here, so the form cannot be left halfway through a request.
    case State::NONE:
    case State::NUM:
      BackButtonManager::Instance()->BackButtonProc(node());
      break;
    case State::UNION_SIGN_UP_START:
      signUpStart();
      break;
    case State::UNION_SIGN_UP_WAIT:
      signUpWait();
      break;
    default:
      break;
  }
}

void UnionFreeMake::signUpStart() {
  // Made at the moment of sending, so a new attempt after a refusal gets an id from its own time.
  m_chatRoomId = MakeChatRoomId(platform::DateTime::Now());
  UnionMessenger::Instance()->GuildSignUp(e_InputUnionName->text(), m_selectNationalityId, m_selectLanguageId,
                                          m_selectStanceId, e_InputUnionComment->text(), m_chatRoomId);
  // Moving on at once keeps OnStep from sending the request again on its next run.
  m_state = State::UNION_SIGN_UP_WAIT;
}

void UnionFreeMake::signUpWait() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  // The status is read only once the connection is over; before that it would not yet belong to
  // this request.
  if (messenger->IsConnect()) return;
  // Handed to okDialog as `after`, so the scene changes when the message is closed, not while it
  // shows.
  const auto go_to_lobby = [this] {
    if (m_unionScene) m_unionScene->GoToUnionTop();
  };
  switch (messenger->mStatusCode()) {
    case Network::StatusCode::SUCCESS:
      // okDialog puts the state to DIALOG_WAIT, which also ends the polling; otherwise the message
      // would open again on the following step.
      return okDialog(Utility::StringFormat(Text("MSG_GUILD_D_GUILDBUILD2"), e_InputUnionName->text()), go_to_lobby);
    // The user has a union by now, so this refusal leads to the same place as a success.
    case Network::StatusCode::GUILD_ALREADY_BELONGS:
      return okDialog(JoinedMeanwhileText("MSG_GUILD_D_ALREADYGUILDJOIN"), go_to_lobby);
    default:
      // The request layer has told of the refusal, a taken name say; the form keeps what was typed.
      m_state = State::NONE;
      break;
  }
}

}  // namespace UnionClient
