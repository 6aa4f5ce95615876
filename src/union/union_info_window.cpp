/*
 * Fills a dialog with one union's profile and runs the requests that its buttons start. SetData()
 * chooses the union, the texts and the visible parts from the window type. A button then puts its
 * kind of request in m_apiType and calls the messenger, and OnStep() polls until the connection
 * ends and hands the kind to handleReply(). While m_apiType is not None, the buttons, the page
 * change and the back key do nothing, so one request runs at a time. Each way out goes through
 * close(), which gives the caller a ResultType.
 */
#include "union/union_info_window.h"

#include <vector>

#include "core/game_common_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "social/club_information.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "union/guild.h"
#include "union/union_log.h"
#include "union/union_messenger.h"
#include "union/union_scene.h"
#include "union/union_screen_support.h"
#include "union/union_texts.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionInfoWindow);
REGISTER_DIALOG_KIND(UnionInfoWindow, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

using UnionClient::Format;
using UnionClient::Text;

using UnionClient::UnionMessenger;
using Status = Network::StatusCode;

// Dereferences the singleton without a check, so the messenger must exist before this window is
// used.
UnionMessenger& Messenger() { return *UnionMessenger::Instance(); }

// Hides the image when there is no texture, so an emblem or flag without master data leaves a gap
// instead of the previous union's picture.
void SetTexture(const Ref<platform::RawImage>& image, std::shared_ptr<platform::Texture> texture) {
  if (!image) return;
  image->texture = std::move(texture);
  platform::SetShown(image, static_cast<bool>(image->texture));
}

// Joins the lines without putting a space between them: "ab\r\ncd" becomes "abcd".
// ClickOfferRequest() checks this form, so a word split over two lines is still seen as one word.
std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\r');
  std::erase(text, '\n');
  return text;
}

// A club that has joined a union meanwhile, or whose proposal no longer stands, starts again from the home screen.
void RestartFromTop() {
  // The club information is closed and the cup scene deleted before the change to the home scene
  // is asked for. Callers close the dialog themselves afterwards.
  ClubInformation::Close();
  SceneChanger::Instance()->DeleteScene(SceneName::CUP);
  SceneChanger::Instance()->SceneChange(SceneName::TOP, false);
}

}  // namespace

// Must run before the window is stepped or clicked, as the handlers read m_guild without a null
// check. It copies the guild and the status, so the caller may drop its own objects afterwards. A
// null status, or one without a guild, leaves m_status as it was and shows the guild passed in.
void UnionInfoWindow::SetData(Type type, const Guild& guild, const GuildStatus* status) {
  m_type = type;
  m_edit = false;
  m_guild = std::make_shared<Guild>(guild);
  if (status && status->guild) {
    m_status = std::make_shared<GuildStatus>(*status);
    // The guild inside the status replaces the copy made above; from here on the requests, the
    // questions and the texts use its id and name.
    m_guild = status->guild;
  }
  // Indexes the three text tables, which have four entries each, so the type must be one of
  // Accept, OfferRequest, OfferCancel and Other. NUM would read past their end.
  const int index = static_cast<int>(type);
  platform::SetText(eTitleText, Text(TITLE_TEXT_TABLE[index]));
  platform::SetText(eSubTitleText, Text(INFO_TEXT_TABLE[index]));
  platform::SetText(eUnionTitleText, Text("MSG_COMMON_T_UNION"));
  platform::SetText(eOfferTitleText, Text("MSG_GUILD_T_AGREEMENT_SUBTITLE"));
  platform::SetText(ePlayAreaTitleText, Text("MSG_COMMON_T_COUNTRYOFCITIZENSHIP"));
  platform::SetText(eLanguageTitleText, Text("MSG_COMMON_T_GUILDLANGUAGESPACETITLE1"));
  platform::SetText(eStanceTitleText, Text("MSG_COMMON_T_GUILDSTANCESPACETITLE1"));
  platform::SetText(eInfoCommentTitleText, Text("MSG_GUILD_T_COMMENT02"));
  // The table holds a null pointer for Other, which has no message area, so the key is tested
  // before it is looked up.
  platform::SetText(eMessageTitleText, COMMENT_TEXT_TABLE[index] ? Text(COMMENT_TEXT_TABLE[index]) : std::string());
  platform::SetText(eBtnTextMember, Text("MSG_GUILD_B_GUILDMEMBERS01"));
  platform::SetText(eBtnTextOffer, Text("MSG_GUILD_B_AGREEMENT"));
  platform::SetText(eBtnTextOfferRequest, Text("MSG_GUILD_T_APPLYINGTITLE1"));
  platform::SetText(eBtnTextOfferCancel, Text("MSG_GUILD_T_APPLYINGCANCEL_TITLE"));
  platform::SetText(eBtnTextLog, Text("MSG_GUILD_B_ACTLOG"));

  const Guild& shown = *m_guild;
  // Master data may lack the emblem, the nationality or the stance that the guild names. Each
  // lookup is tested on its own, so a missing row empties its image or text and the rest of the
  // profile still appears.
  const auto item = GuildItemsDataManager::Get(shown.guild_emblem_guild_item_id);
  SetTexture(eEmblem, item ? item->LoadImage() : nullptr);
  const auto nationality = NationalityDataManager::Get(shown.nationality_id);
  SetTexture(eNationality, nationality ? nationality->LoadIcon() : nullptr);
  platform::SetText(eUnionNameText, shown.guild_name);
  platform::SetText(ePlayAreaText, nationality ? nationality->name : std::string());
  platform::SetText(eLanguageText, UnionUtility::GetUnionLanguageName(shown.language_id));
  const auto stance = GuildStanceDataManager::Get(shown.guild_stance_id);
  platform::SetText(eStanceText, stance ? stance->text : std::string());
  platform::SetText(eInfoCommentText, shown.guild_comment);
  platform::SetText(eOfferMessageText, m_status ? m_status->comment : std::string());
  if (eInputMessage) {
    // Shown here while it is filled; the switches at the end of this method decide whether it
    // stays visible, which it does for OfferRequest alone.
    platform::SetShown(eInputMessage, true);
    // Set without the change event: only the player's own typing counts as an edit.
    eInputMessage->SetTextSilently(defaultMessage());
    if (eInputMessage->placeholder) eInputMessage->placeholder->SetText({});
    // Set before the text rules are applied, since InputValueChange() and InputEndEdit() cut the
    // text to this same length.
    m_inputStringLen = INPUT_STR_LIMIT;
    GameCommonManager::FollowTextRules(*eInputMessage, m_inputStringLen);
  }
  platform::SetText(eNowNumText, std::to_string(shown.guild_member_count));
  const auto max_users = GameConstantDataManager::GetConstantData("MAX_GUILD_USER");
  // A missing constant is shown as 0 members at most.
  platform::SetText(eAllNumText, std::to_string(max_users ? max_users->intValue : 0));

  // The message area serves three types. Accept and OfferCancel show the proposal's message as
  // fixed text, OfferRequest shows the input field, and each has its own button. For Other the
  // whole area and all three buttons are hidden.
  platform::SetShown(eMessage, type != Type::Other);
  platform::SetShown(eMessageBase, type == Type::Accept || type == Type::OfferCancel);
  platform::SetShown(eOfferMessageText, type == Type::Accept || type == Type::OfferCancel);
  platform::SetShown(eInputMessage, type == Type::OfferRequest);
  platform::SetShown(eBtnOffer, type == Type::Accept);
  platform::SetShown(eBtnOfferRequest, type == Type::OfferRequest);
  platform::SetShown(eBtnOfferCancel, type == Type::OfferCancel);
}

std::string UnionInfoWindow::defaultMessage() const { return Text("MSG_GUILD_T_ADMISSIONCOMMENT"); }

// Gives an empty string when the layout has no input field. ClickClose() then sees a difference
// from the default message, unless that is empty too, and asks before closing.
std::string UnionInfoWindow::GetInputText() const { return eInputMessage ? eInputMessage->text() : std::string(); }

// Removes four-byte characters first and cuts to the length afterwards, so the removed characters
// do not use up the limit.
void UnionInfoWindow::InputValueChange() {
  if (!eInputMessage) return;
  const std::string cleaned =
      UnionUtility::limitText(LanguageDataManager::Return4byteStringDelete(eInputMessage->text()), m_inputStringLen);
  // Written back only when cleaning changed something, and silently, so that the write does not
  // raise another change event and call this method again.
  if (cleaned != eInputMessage->text()) eInputMessage->SetTextSilently(cleaned);
  // Stays set even if the player types the default message back, so ClickClose() still asks before
  // closing.
  m_edit = true;
}

// Cleans the finished text as InputValueChange() does but leaves m_edit alone, as ending the input
// without typing is no edit. The caret then returns to the start of the message.
void UnionInfoWindow::InputEndEdit() {
  if (!eInputMessage) return;
  const std::string cleaned =
      UnionUtility::limitText(LanguageDataManager::Return4byteStringDelete(eInputMessage->text()), m_inputStringLen);
  if (cleaned != eInputMessage->text()) eInputMessage->SetTextSilently(cleaned);
  eInputMessage->MoveCaretToStart();
}

// The first result wins: the exchange makes later calls return at once, so Finish() runs one time
// even if a button and a dialog callback both try to close the window.
void UnionInfoWindow::close(ResultType result) {
  if (std::exchange(m_closed, true)) return;
  Finish(static_cast<int>(result));
}

void UnionInfoWindow::notice(const std::string& text, std::function<void()> after) {
  // `after` runs when the message is dismissed, whatever its result, so a step such as leaving for
  // the lobby waits until the player has read the text. A null `after` just leaves this window
  // open.
  DialogManager::GetInstance()->CallAppliDialogBase(text, BaseDialog::ButtonType::Ok,
                                                    Bind([after = std::move(after)](Ref<Dialog>, int) {
                                                      if (after) after();
                                                    }));
}

void UnionInfoWindow::ClickClose() {
  // Refused while a request is running, as its reply is handled by this window's OnStep(). The
  // back key comes through here too.
  if (m_apiType != ApiType::None || m_closed) return;
  Sound::PlayCancelSE();
  // Only a join request holds text that closing would lose. The text is compared with the default
  // and m_edit is tested as well, so either sign of an edit brings up the question.
  if (m_type == Type::OfferRequest && (GetInputText() != defaultMessage() || m_edit)) {
    DialogManager::GetInstance()->CallAppliDialogBase(
        Text("MSG_COMMON_D_WINDOWCLOSE"), BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
          if (result == static_cast<int>(BaseDialog::Result::Yes)) close(ResultType::Normal);
        }));
    // The window stays open behind the question; only the answer Yes closes it, while No or
    // closing the question returns to the message.
    return;
  }
  close(ResultType::Normal);
}

void UnionInfoWindow::ClickMember() {
  if (m_apiType != ApiType::None || m_closed) return;
  Sound::PlayDecideSE();
  const Ref<UnionScene> scene = UnionScene::Instance();
  if (!scene) return;
  // Stores the shown union in the messenger before the scene changes. The lobby's member button
  // stores the club's own union in the same place, so each way to the member list has to set it.
  Messenger().SetScoutGuildData(m_guild);
  scene->GoToUnionMember(m_guild->guild_id);
  close(ResultType::Member);
}

void UnionInfoWindow::ClickTrophy() {
  if (m_apiType != ApiType::None || m_closed) return;
  Sound::PlayDecideSE();
  const Ref<UnionScene> scene = UnionScene::Instance();
  if (!scene) return;
  scene->GoToUnionTrophyRoom(m_guild->guild_id);
  close(ResultType::Trophy);
}

// Asks with the union's name in the question; Yes sends the request unless another one has started meanwhile.
void UnionInfoWindow::confirmThenSend(const char* question, ApiType type, std::function<void(int)> send) {
  // Tested here and again in the answer, because m_apiType stays None while the question is open
  // and another request could start in that time.
  if (m_apiType != ApiType::None || m_closed) return;
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallAppliDialogBase(
      Format(question, m_guild->guild_name), BaseDialog::ButtonType::YesNoClose,
      Bind([this, type, send = std::move(send)](Ref<Dialog>, int result) {
        if (result != static_cast<int>(BaseDialog::Result::Yes) || m_apiType != ApiType::None) return;
        // Set before sending: OnStep() waits for a reply only while this is not None, and
        // handleReply() picks its branch by it.
        m_apiType = type;
        send(m_guild->guild_id);
      }));
}

void UnionInfoWindow::ClickAccept() {
  confirmThenSend("MSG_GUILD_D_GUILDSCOUT3", ApiType::AcceptScout,
                  [](int guild_id) { Messenger().AcceptGuildScoutProposals(guild_id); });
}

void UnionInfoWindow::ClickOfferRequest() {
  if (m_apiType != ApiType::None || m_closed) return;
  Sound::PlayDecideSE();
  // Read once, so the text that passes the word check is the text that is sent. Line breaks are
  // dropped for the check alone; the request keeps them.
  const std::string message = GetInputText();
  if (!NgWordDataManager::IsValid(WithoutLineBreaks(message))) {
    // The window and its text stay as they are, so the player can correct the message and send it
    // again.
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_COMMON_NGWORD"), BaseDialog::ButtonType::Ok, nullptr);
    return;
  }
  m_apiType = ApiType::Propose;
  Messenger().ProposeGuildJoins(m_guild->guild_id, message);
}

void UnionInfoWindow::ClickOfferCancel() {
  confirmThenSend("MSG_GUILD_D_GUILDSEARCH2", ApiType::WithdrawPropose,
                  [](int guild_id) { Messenger().WithdrawGuildJoinProposals(guild_id); });
}

void UnionInfoWindow::ClickLog() {
  if (m_apiType != ApiType::None || m_closed) return;
  Sound::PlayDecideSE();
  // Opening the log starts at the first entry, whatever page was viewed before.
  m_offset = 0;
  m_apiType = ApiType::Notice;
  Messenger().GetGuildNotices(m_guild->guild_id);
}

// Called by the open log window. The offset is kept because the reply handler passes it to Renew()
// together with the new page.
void UnionInfoWindow::logPageChange(int offset) {
  if (m_apiType != ApiType::None) return;
  m_offset = offset;
  m_apiType = ApiType::Notice;
  Messenger().GetGuildNotices(m_guild->guild_id, std::nullopt, offset);
}

void UnionInfoWindow::OnStep() {
  // Drops the reference once the log has been closed, so that the back key works here again and
  // the next reply opens a new log instead of renewing a closed one.
  if (!DialogManager::GetInstance()->IsExistUnionLogWindow()) m_unionLogWindow = nullptr;
  if (m_apiType != ApiType::None) {
    if (Messenger().IsConnect()) return;
    // Cleared before the reply is handled, so the window accepts input again even for a status
    // that handleReply() has no branch for.
    const ApiType api = std::exchange(m_apiType, ApiType::None);
    handleReply(api);
    return;
  }
  // With the log open, the back key is left to the log and does not close the profile beneath it.
  if (m_closed || m_unionLogWindow) return;
  OnBackKey([this] { ClickClose(); });
}

void UnionInfoWindow::handleReply(ApiType api) {
  const Status status = Messenger().mStatusCode();
  const std::string& name = m_guild->guild_name;
  const auto to_lobby = [this] {
    if (const Ref<UnionScene> scene = UnionScene::Instance()) {
      // The club now belongs to a union, so the lobby's read flag is cleared before the lobby
      // state is requested. Used after an accepted invitation and when the club turns out to have
      // joined a union already.
      scene->ClearLobbyDataReadFlag();
      scene->SetNextState(UnionScene::State::UNION_LOBBY);
    }
    close(ResultType::Normal);
  };
  // Statuses without a branch of their own show nothing here and leave the window open, ready for
  // another try.
  switch (api) {
    case ApiType::Notice:
      if (status == Status::SUCCESS) {
        // Renew() takes the messenger's list of pointers, while a new log takes plain entries.
        // Null pointers are therefore filtered out before opening.
        const auto& page = Messenger().mGuildNoticeOther();
        const int total = Messenger().mNoticeTotalCountOther();
        if (m_unionLogWindow) {
          m_unionLogWindow->Renew(&page, total, m_offset);
        } else {
          std::vector<GuildNotice> notices;
          for (const auto& notice : page)
            if (notice) notices.push_back(*notice);
          const Ref<Node> window = DialogManager::GetInstance()->CallUnionLogDialog(
              Text("MSG_GUILD_B_ACTLOG"), &notices, total, [](Ref<Dialog>, int) {},
              Bind([this](int offset) { logPageChange(offset); }));
          m_unionLogWindow = window ? window->Get<UnionLogWindow>() : nullptr;
        }
      } else if (status == Status::GUILD_NOT_BELONG) {
        notice(Format("MSG_ERROR_33", name), [this] {
          if (const Ref<UnionScene> scene = UnionScene::Instance())
            scene->SetNextState(UnionScene::State::CMN_UNION_OFFER_CHECK);
          close(ResultType::Normal);
        });
      }
      return;
    case ApiType::AcceptScout:
      if (status == Status::SUCCESS)
        notice(Format("MSG_GUILD_D_GUILDSCOUT4", name), to_lobby);
      else if (status == Status::GUILD_NOT_FOUND)
        notice(Text("MSG_GUILD_D_NOTEXISTUNION"), [this] { close(ResultType::GuildNotFound); });
      else if (status == Status::GUILD_INCONSISTENT)
        notice(Text("MSG_GUILD_D_GUILDSCOUT8"), [this] {
          RestartFromTop();
          close(ResultType::Normal);
        });
      return;
    case ApiType::Propose:
      if (status == Status::SUCCESS)
        notice(Format("MSG_GUILD_D_GUILDSEARCH4", name), [this] { close(ResultType::Propose); });
      else if (status == Status::GUILD_NOT_FOUND)
        notice(Text("MSG_GUILD_D_NOTEXISTUNION"), nullptr);
      else if (status == Status::GUILD_ALREADY_BELONGS)
        notice(UnionClient::JoinedMeanwhileText("MSG_ERROR_31"), to_lobby);
      return;
    case ApiType::WithdrawPropose:
      if (status == Status::SUCCESS)
        notice(Format("MSG_GUILD_D_GUILDSEARCH3", name), [this] { close(ResultType::WithdrawPropose); });
      else if (status == Status::GUILD_NOT_FOUND)
        notice(Text("MSG_GUILD_D_NOTEXISTUNION"), nullptr);
      else if (status == Status::GUILD_INCONSISTENT)
        notice(Text("MSG_GUILD_D_GUILDSCOUT7"), [this] {
          RestartFromTop();
          close(ResultType::Normal);
        });
      return;
    default:
      return;
  }
}

Ref<Node> DialogManager::CallUnionInfoDialog(UnionInfoWindowType type, const Guild& guild, const GuildStatus& status,
                                             Dialog::Callback callback) {
  const Ref<UnionInfoWindow> dialog =
      CreateDialog<UnionInfoWindow>(CallType::UnionInfoWindow, "Scene/Union/UnionInfoWindow");
  dialog->SetData(type, guild, &status);
  return StartDialog(CallType::UnionInfoWindow, dialog, std::move(callback));
}
