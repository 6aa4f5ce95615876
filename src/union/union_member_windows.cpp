/*
 * Fills and runs the invitation card and the role menu, and builds the tree of choices for the
 * club search. For the two windows, DialogManager creates the dialog, calls SetData and then
 * starts it with the caller's callback. Clicks and the back key lead to Finish with a result code,
 * and a flag in each window stops further clicks once an answer is given. The search has no window
 * class here: its tree goes to the common search dialog.
 */
#include "union/union_member_windows.h"

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/search_dialog.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionInvitationWindow);
REGISTER_COMPONENT(UnionClient::UnionHumanResourceWindow);
REGISTER_DIALOG_KIND(UnionInvitationWindow, .mask = DialogMask::Appli, .canvas = "CanvasDialog");
REGISTER_DIALOG_KIND(UnionHumanResourceWindow, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace UnionClient {
namespace {

using Button = BaseDialog::ButtonType;
using Result = BaseDialog::Result;

}  // namespace

// The club's card.

void UnionInvitationWindow::SetData(Type type, const GuildScoutUser* user) {
  // With a null user nothing is touched, so the card keeps its former type, record and texts.
  if (!user) return;
  m_DispType = type;
  // The record is copied, so the caller's pointer need not stay valid after this call.
  m_UserData = *user;
  m_edit = false;
  platform::SetText(e_ClubInfoTitleText, Text("MSG_CLUBINFO_T_TITLE"));
  platform::SetText(e_HomeTownTitleText, Text("MSG_COMMON_T_HOMETOWN"));
  platform::SetText(e_ClubIdTitleText, Text("MSG_COMMON_T_USERID"));
  platform::SetText(e_InfoPanelTitleText, Text("MSG_GUILD_T_GUILD_DESIREDCONDITION"));
  platform::SetText(e_InfoOfferNationalityTitle, Text("MSG_COMMON_T_HOPECOUNTRYSPACETITLE"));
  platform::SetText(e_InfoOfferLanguageTitle, Text("MSG_COMMON_T_HOPELANGUAGESPACETITLE"));
  platform::SetText(e_InfoOfferStanceTitle, Text("MSG_COMMON_T_HOPESTANCESPACETITLE"));
  platform::SetText(e_InfoOfferMessageTitle, Text("MSG_GUILD_T_OFFERMESSAGE2"));
  platform::SetText(e_InfoOfferCommentTitle, Text("MSG_GUILD_T_COMMENT07"));
  platform::SetText(e_InfoApprovalMessageTitle, Text("MSG_GUILD_T_OFFERMESSAGE2"));
  // A row without a club is an empty card.
  const OtherUser club = user->other_user ? *user->other_user : OtherUser{};
  platform::SetText(e_ClubNameText, Format("MSG_CLUBINFO_T_CLUBNAME", club.club_name));
  if (e_NationalityImage) GameCommonManager::SetNationalityImage(e_NationalityImage, club.nationality_id, true);
  if (e_ClubEmblemImage) GameCommonManager::SetEmblemItemImage(e_ClubEmblemImage, club.emblem_item_id, true);
  platform::SetText(e_ChatNameText, Format("MSG_CLUBINFO_T_CHATNAME", club.short_club_name));
  platform::SetText(e_ClubLevelText, Format("MSG_COMMON_T_LEVELNUM", club.level));
  // The row has its own title, so it shows the town alone, as the club card does.
  if (const auto town = HometownDataManager::Get(club.hometown_id)) platform::SetText(e_HomeTownNameText, town->name);
  // The number under the user id title is the invitation_id. The search category for
  // GUILD_SCOUT_SEARCH_TYPE_INVITATION_ID carries the same title, so players see one name for it
  // in both places.
  platform::SetText(e_ClubIdText, Format("MSG_GUILD_T_OFFERMESSAGE", std::to_string(club.invitation_id)));
  const bool offer = type == Type::OFFER;
  // Exactly one of the two panels is active. Both are used without a check, unlike the images
  // above, so the layout must contain them.
  e_InfoOfferBase->SetActive(offer);
  e_InfoApprovalBase->SetActive(!offer);
  platform::SetText(e_NoButtonText, Text("MSG_COMMON_B_CANCEL"));
  // Any type but OFFER is an approval card: it shows the club's message, hides the comment input
  // and returns, so the texts below are set for offers alone.
  if (!offer) {
    platform::SetText(e_TitleText, Text("MSG_GUILD_T_GUILDENTERGUID_TITLE"));
    platform::SetText(e_InfomationText, Text("MSG_GUILD_T_GUILDENTERGUID2"));
    platform::SetText(e_InfoApprovalMessageName, Format("MSG_GUILD_T_OFFERMESSAGE", user->message));
    platform::SetText(e_YesButtonText, Text("MSG_GUILD_B_ENTER2"));
    if (e_InfoOfferInputCommentBase) e_InfoOfferInputCommentBase->SetActive(false);
    return;
  }
  platform::SetText(e_TitleText, Text("MSG_GUILD_T_OFFERTERM_TITLE"));
  platform::SetText(e_InfomationText, Text("MSG_GUILD_T_OFFERREQUEST"));
  // An id without a row in the table gives an empty name instead of stopping the fill; the stance
  // below is treated the same way.
  const auto nation = NationalityDataManager::Get(user->hope_nationality_id);
  platform::SetText(e_InfoOfferNationalityName,
                    Format("MSG_GUILD_T_GUILDCOUNTRY", nation ? nation->name : std::string()));
  platform::SetText(e_InfoOfferLanguageName,
                    Format("MSG_GUILD_T_GUILDLANGUAGE", UnionUtility::GetUnionLanguageName(user->hope_language_id)));
  const auto stance = GuildScoutStanceDataManager::Get(user->hope_stance);
  platform::SetText(e_InfoOfferStanceName, Format("MSG_GUILD_T_GUILDSTANCE", stance ? stance->text : std::string()));
  const std::string message = Format("MSG_GUILD_T_ENTRYMESSAGESPACE", user->message);
  platform::SetText(e_InfoOfferMessageName, message);
  platform::SetText(e_InfoOfferHoldCommentName, message);
  platform::SetText(e_InfoOfferInputCommentTitle, Text("MSG_GUILD_T_COMMENT07"));
  if (e_InfoOfferInputCommentBase) e_InfoOfferInputCommentBase->SetActive(true);
  if (e_InfoOfferInputCommentField) {
    // The text rules and the length limit are put on the field before it gets its default comment.
    GameCommonManager::FollowTextRules(*e_InfoOfferInputCommentField, INPUT_STR_LIMIT);
    e_InfoOfferInputCommentField->SetTextSilently(Text("MSG_GUILD_T_INVITATIONCOMMENT"));
    if (e_InfoOfferInputCommentField->placeholder) e_InfoOfferInputCommentField->placeholder->SetText({});
  }
  platform::SetText(e_YesButtonText, Text("MSG_GUILD_B_REQUEST"));
  // Cleared again after the field is filled. If filling it had led to InputValueChange, the flag
  // would be true and ClickClose would ask for confirmation on an untouched card.
  m_edit = false;
}

// Without an input field the text is empty, so callers need no check of their own.
std::string UnionInvitationWindow::GetInputText() const {
  return e_InfoOfferInputCommentField ? e_InfoOfferInputCommentField->text() : std::string();
}

// Marks the card as edited on each change, even when the new text equals the default again.
// ClickClose relies on this.
void UnionInvitationWindow::InputValueChange() {
  ApplyUnionInput(e_InfoOfferInputCommentField, m_inputStringLen);
  m_edit = true;
}

// Applies the same input rules once more when editing ends, but leaves m_edit alone, since leaving
// the field is not a change.
void UnionInvitationWindow::InputEndEdit() {
  ApplyUnionInput(e_InfoOfferInputCommentField, m_inputStringLen);
  if (e_InfoOfferInputCommentField) e_InfoOfferInputCommentField->MoveCaretToStart();
}

// The flag is set before Finish and is not released here, so a click or back key that arrives
// while the window closes cannot finish it twice.
void UnionInvitationWindow::close(int result) {
  m_busy = true;
  Finish(result);
}

void UnionInvitationWindow::ClickAccept() {
  if (m_busy) return;
  Sound::PlayDecideSE();
  // Only an offer carries a typed comment, so other types skip the word check. Line breaks are
  // removed first, so that a word split over two lines is still found.
  if (m_DispType != Type::OFFER || NgWordDataManager::IsValid(WithoutLineBreaks(GetInputText()))) {
    return close(RESULT_YES);
  }
  // Blocks the card while the message is open. The answer releases it, and the player can correct
  // the comment, which stays in the field.
  m_busy = true;
  UnionMessageDialog(Text("MSG_COMMON_NGWORD"), Button::Ok, Bind([this](int) { m_busy = false; }));
}

void UnionInvitationWindow::ClickClose() {
  if (m_busy) return;
  Sound::PlayCancelSE();
  // An edit counts even if the text ends up the same: typing a letter and deleting it restores the
  // default, but m_edit stays true and the question still appears.
  const bool changed = GetInputText() != Text("MSG_GUILD_T_INVITATIONCOMMENT") || m_edit;
  if (m_DispType != Type::OFFER || !changed) return close(RESULT_NO);
  m_busy = true;
  UnionMessageDialog(Text("MSG_COMMON_D_WINDOWCLOSE"), Button::YesNoClose, Bind([this](int result) {
                       // Released for every answer, so the card can be used again unless the
                       // answer is Yes; in that case close sets the flag once more.
                       m_busy = false;
                       if (result == static_cast<int>(Result::Yes)) close(RESULT_NO);
                     }));
}

void UnionInvitationWindow::OnStep() {
  // The back key takes the same path as the close button, with the same question about a changed
  // comment and the same block while busy.
  OnBackKey([this] { ClickClose(); });
}

// The role menu.

void UnionHumanResourceWindow::SetData(Type type) {
  platform::SetText(e_TitleText, Text("MSG_GUILD_T_MENUTITLE"));
  platform::SetText(e_InfomationText, Text("MSG_GUILD_T_MENUGUID"));
  // NUM stands for no choice. It remains if the menu is closed without one, as only
  // ClickMainButton stores another value.
  m_selectedButtonType = ButtonType::NUM;
  // The buttons take consecutive enum values from this one on: slot 0 is LEADER_CHANGE for a
  // leader and SUB_LEADER_CHANGE for the other type, and slot 1 is the value after it. The order
  // of ButtonType therefore decides the order of the menu.
  const int first = static_cast<int>(type == Type::LEADER ? ButtonType::LEADER_CHANGE : ButtonType::SUB_LEADER_CHANGE);
  const std::shared_ptr<Guild>& guild = UnionMessenger::Instance()->mGuild();
  for (int slot = 0; slot < static_cast<int>(e_ButtonParam.size()); ++slot) {
    ButtonParam& param = e_ButtonParam[slot];
    const int kind = first + slot;
    // Slots that run past the last kind become NUM and are hidden, so the menu that starts later
    // in the enum shows fewer buttons from the same layout.
    param.m_ButtonType = kind < static_cast<int>(ButtonType::NUM) ? static_cast<ButtonType>(kind) : ButtonType::NUM;
    const bool used = param.m_ButtonType != ButtonType::NUM;
    if (param.m_Button) param.m_Button->node()->SetActive(used);
    // Cleared before unused slots are skipped, so a refilled menu keeps no old lock.
    param.m_BlockFlag = false;
    if (!used) continue;
    platform::SetText(param.m_Text, Text(m_buttonNameId[kind]));
    if (guild) {
      // A union of one member has nobody to act on, so every button is locked. Handing over the
      // lead also needs a sub leader, where id 0 means an empty post: with five members and both
      // ids 0 only LEADER_CHANGE is locked, and with one id set nothing is. Without union data no
      // button is locked.
      param.m_BlockFlag =
          guild->guild_member_count == 1 || (param.m_ButtonType == ButtonType::LEADER_CHANGE &&
                                             guild->sub_master1_user_id == 0 && guild->sub_master2_user_id == 0);
    }
    if (param.m_LockImage) param.m_LockImage->SetActive(param.m_BlockFlag);
  }
}

void UnionHumanResourceWindow::ClickMainButton(int slot) {
  // The slot number comes from the button's handler, so it is checked against the list before use.
  if (m_answered || slot < 0 || slot >= static_cast<int>(e_ButtonParam.size())) return;
  const ButtonParam& param = e_ButtonParam[slot];
  // A locked button still reacts, to explain why it is locked. m_answered stays false, so the menu
  // remains open for another choice.
  if (param.m_BlockFlag) {
    Sound::PlayCancelSE();
    UnionMessageDialog(Text("MSG_GUILD_D_ADMIN_NO_MEMBER"), Button::Ok);
    return;
  }
  // Stored before Finish, so the choice is in place when the result is handed on.
  m_selectedButtonType = param.m_ButtonType;
  Sound::PlayDecideSE();
  m_answered = true;
  Finish(RESULT_CHOSEN);
}

void UnionHumanResourceWindow::ClickClose() {
  if (m_answered) return;
  Sound::PlayCancelSE();
  m_answered = true;
  Finish(RESULT_CLOSED);
}

void UnionHumanResourceWindow::OnStep() {
  OnBackKey([this] { ClickClose(); });
}

// The user search.

namespace {

// Builds one entry of a list. The guide is required, while a null title or subtitle leaves that
// text at its default. The entry starts without children; a caller that adds some also has to set
// DATA_LIST.
SearchClass Choice(int id, const std::string& name, const char* guide, const char* title, const char* subtitle) {
  SearchClass choice;
  choice.m_Id = id;
  choice.m_Text = name;
  choice.m_NoInputText = Text(guide);
  if (title) choice.m_SelectTitle = Text(title);
  if (subtitle) choice.m_SelectSubTitle = Text(subtitle);
  return choice;
}

// Builds a top category whose value is picked from a list. The id is looked up by the constant's
// name, as in IsSelectableUnionSearchType, so the two agree whatever the number is.
SearchClass Category(const char* id_constant, const char* label, const char* title, const char* subtitle) {
  SearchClass category;
  category.m_Id = Constant(id_constant);
  category.m_Text = Text(label);
  category.m_DataMode = SearchClass::DataMode::DATA_LIST;
  if (title) category.m_SelectTitle = Text(title);
  if (subtitle) category.m_SelectSubTitle = Text(subtitle);
  return category;
}

// Builds a category whose value is typed. Input is limited to numbers, which suits its two uses,
// the club level and the invitation id.
SearchClass Typed(const char* id_constant, const char* label, const char* no_input) {
  SearchClass category;
  category.m_Id = Constant(id_constant);
  category.m_Text = Text(label);
  category.m_DataMode = SearchClass::DataMode::DATA_TEXT;
  category.m_InputMode = SearchClass::InputMode::NUMBER;
  category.m_NoInputText = Text(no_input);
  return category;
}

}  // namespace

SearchTopClass UnionSearchUser::BuildSearchParam() {
  SearchTopClass top{Text("MSG_COMMON_T_SEARCH_TITLE_CATEGORY"),
                     Text("MSG_COMMON_T_SEARCHLIST"),
                     TextDataManager::ChangeLanguage("MSG_COMMON_T_SEARCHGUIDE"),
                     {}};

  SearchClass nationality = Category("GUILD_SCOUT_SEARCH_TYPE_NATIONALITY", "MSG_COMMON_T_COUNTRYOFCITIZENSHIP",
                                     "MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_COMMON_T_COUNTRYLIST");
  for (const auto& nation : NationalityDataManager::MakeChoiceList()) {
    nationality.m_List.push_back(Choice(nation->id, nation->name, "MSG_COMMON_T_COUNTRYGUIDE",
                                        "MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_REGIONSELECT_T_002"));
  }
  // Moved only after its list is complete, to spare a copy of the whole branch; the local must not
  // be read afterwards. The other categories follow the same order.
  top.m_List.push_back(std::move(nationality));

  SearchClass language = Category("GUILD_SCOUT_SEARCH_TYPE_LANGUAGE", "MSG_COMMON_T_GUILDLANGUAGESPACETITLE1",
                                  "MSG_GUILD_T_TITLE_LANGUAGESELECT", "MSG_COMMON_T_LANGUAGELIST");
  // The entry for any language is added by hand ahead of the table rows, and its name comes from
  // UnionUtility.
  language.m_List.push_back(Choice(UnionUtility::LANGUAGE_ID_ALL_OK,
                                   UnionUtility::GetUnionLanguageName(UnionUtility::LANGUAGE_ID_ALL_OK),
                                   "MSG_COMMON_T_LANGUAGEGUIDE", nullptr, nullptr));
  for (const auto& row : LanguageDataManager::MakeList()) {
    language.m_List.push_back(Choice(row->id, row->name, "MSG_COMMON_T_LANGUAGEGUIDE", nullptr, nullptr));
  }
  top.m_List.push_back(std::move(language));

  SearchClass stance = Category("GUILD_SCOUT_SEARCH_TYPE_STANCE", "MSG_COMMON_T_GUILDSTANCESPACETITLE1",
                                "MSG_COMMON_T_TITLE_STANCE", "MSG_COMMON_T_STANCELIST");
  for (const auto& row : GuildScoutStanceDataManager::MakeList()) {
    stance.m_List.push_back(Choice(row->id, row->text, "MSG_COMMON_T_STANCEGUIDE", nullptr, nullptr));
  }
  top.m_List.push_back(std::move(stance));

  // The deepest branch: region, then area, then town. Each level above the town is set to
  // DATA_LIST so that it opens a further list.
  SearchClass hometown = Category("GUILD_SCOUT_SEARCH_TYPE_HOMETOWN", "MSG_COMMON_T_HOMETOWN",
                                  "MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_COMMON_T_COUNTRYGUIDE");
  // Category sets no text for a missing choice, so this one is added here.
  hometown.m_NoInputText = Text("MSG_COMMON_T_COUNTRYGUIDE");
  for (const auto& region : RegionDataManager::MakeList()) {
    SearchClass areas = Choice(region->id, region->name, "MSG_COMMON_T_CITYGUIDE", "MSG_COMMON_T_SEARCH_TITLE_COUNTRY",
                               "MSG_COMMON_T_COUNTRYLIST");
    areas.m_DataMode = SearchClass::DataMode::DATA_LIST;
    // Nations are walked through but get no level of their own. A region with two nations of three
    // and four areas lists seven areas in one row.
    for (const auto& nation : NationalityDataManager::GetArrayFromRegionId(region->id)) {
      for (const auto& area : AreaDataManager::MakeList(nation->id)) {
        SearchClass towns = Choice(area->id, area->name, "MSG_COMMON_T_CITYGUIDE", "MSG_COMMON_T_SEARCH_TITLE_CITY",
                                   "MSG_COMMON_T_CITYLIST");
        towns.m_DataMode = SearchClass::DataMode::DATA_LIST;
        for (const auto& town : HometownDataManager::MakeList(area->id)) {
          towns.m_List.push_back(Choice(town->id, town->name, "MSG_COMMON_T_HOMETOWNGUIDE",
                                        "MSG_COMMON_T_SEARCH_TITLE_HOMETOWN", "MSG_COMMON_T_HOMETOWNLIST"));
        }
        areas.m_List.push_back(std::move(towns));
      }
    }
    // Added even if no area was found, so such a region appears with an empty list.
    hometown.m_List.push_back(std::move(areas));
  }
  top.m_List.push_back(std::move(hometown));

  top.m_List.push_back(
      Typed("GUILD_SCOUT_SEARCH_TYPE_CLUB_LEVEL", "MSG_COMMON_T_CLUBLEVEL", "MSG_COMMON_T_FREEWORDCLUBLEVEL"));
  top.m_List.push_back(
      Typed("GUILD_SCOUT_SEARCH_TYPE_INVITATION_ID", "MSG_COMMON_T_USERID", "MSG_COMMON_T_FREEWORDUSERID"));
  return top;
}

void UnionSearchUser::OpenUserSearchSettingDialog(Dialog::Callback callback) {
  // The tree is built anew for each opening, and the dialog takes it over together with the
  // callback.
  DialogManager::GetInstance()->CallSearchDialog(Text("MSG_GUILD_T_OFFERSEARCH_TITLE"),
                                                 Text("MSG_GUILD_T_OFFERSEARCH_TITLE_GUIDE"), Text("MSG_COMMON_B_OK"),
                                                 BuildSearchParam(), std::move(callback), false, false);
}

// True for the four categories built with Category, whose value is the id of a choice, and false
// for the two typed ones. A new list category has to be added here as well as in BuildSearchParam.
bool UnionSearchUser::IsSelectableUnionSearchType(int search_type) {
  return search_type == Constant("GUILD_SCOUT_SEARCH_TYPE_NATIONALITY") ||
         search_type == Constant("GUILD_SCOUT_SEARCH_TYPE_LANGUAGE") ||
         search_type == Constant("GUILD_SCOUT_SEARCH_TYPE_STANCE") ||
         search_type == Constant("GUILD_SCOUT_SEARCH_TYPE_HOMETOWN");
}

}  // namespace UnionClient

Ref<Node> DialogManager::CallUnionInvitationDialog(UnionInvitationWindowType type, const GuildScoutUser& data,
                                                   Dialog::Callback callback) {
  const Ref<UnionClient::UnionInvitationWindow> dialog = CreateDialog<UnionClient::UnionInvitationWindow>(
      CallType::UnionInvitationWindow, "Scene/Union/UnionInvitationWindow");
  // The card is filled before it starts, so it never opens with the layout's own texts. The
  // address of data is needed only during this call, because SetData copies the record.
  dialog->SetData(type, &data);
  return StartDialog(CallType::UnionInvitationWindow, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallUnionHumanResourceDialog(UnionHumanResourceWindowType type, Dialog::Callback callback) {
  const Ref<UnionClient::UnionHumanResourceWindow> dialog = CreateDialog<UnionClient::UnionHumanResourceWindow>(
      CallType::UnionHumanResourceWindow, "Scene/Union/UnionHumanResourceWindow");
  // SetData reads the union's member count and sub leaders at this moment, so the locks show the
  // state at opening and do not follow later changes.
  dialog->SetData(type);
  return StartDialog(CallType::UnionHumanResourceWindow, dialog, std::move(callback));
}
