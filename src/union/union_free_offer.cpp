/*
 * Runs the player's side of scouting: a form that publishes or withdraws a wish for a union, a
 * list of the unions' offers in answer, and a window that shows the published wish read-only.
 * UnionFreeOfferSet and UnionFreeOfferList send requests through the shared UnionMessenger, move
 * m_state off NONE, and poll from OnStep until the connection ends and the status code can be
 * read. In both panels m_state guards the time of a request and m_dialogOpen the time a dialog is
 * up, and the click handlers that start something do nothing unless both are free. Each offer row
 * hands its clicks to the list, which owns the dialogs and requests. The data shown comes from the
 * messenger's stored replies, so a list is rebuilt from there and not edited row by row.
 */
#include "union/union_free_offer.h"

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/club_information.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"
#include "union/union_info_window.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionFreeOfferSet);
REGISTER_COMPONENT(UnionClient::UnionFreeOfferPanel);
REGISTER_COMPONENT(UnionClient::UnionFreeOfferList);
REGISTER_COMPONENT(UnionClient::FreeOfferReadingWindow);
REGISTER_DIALOG_KIND(FreeOfferReadingWindow, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace UnionClient {
namespace {

// An id without a row in the master data gives an empty string, so callers can format the result
// without a check.
std::string NationalityName(int id) {
  const auto row = NationalityDataManager::Get(id);
  return row ? row->name : std::string();
}

std::string ScoutStanceText(int id) {
  const auto row = GuildScoutStanceDataManager::Get(id);
  return row ? row->text : std::string();
}

using Button = BaseDialog::ButtonType;
using Result = BaseDialog::Result;

}  // namespace

// The wish.

void UnionFreeOfferSet::Init(const Ref<UnionScene>& scene) {
  // The same panel serves two scene states. Only FREE_OFFER_CANCEL selects the withdrawing form;
  // other states, and a null scene, give the publishing form.
  Init(scene,
       scene && scene->GetNowState() == UnionScene::State::FREE_OFFER_CANCEL ? Type::CANCEL_OFFER : Type::SET_OFFER);
}

// Fills the half of the panel that matches the type and hides the other. The selections must be
// settled before updateValueTexts runs, because the value texts are built from them.
void UnionFreeOfferSet::Init(const Ref<UnionScene>& scene, Type type) {
  UnionPanel::Init(scene);
  m_type = type;
  const bool set = type == Type::SET_OFFER;
  e_TextTitle->SetText(Text(set ? "MSG_GUILD_T_OFFERENTRY_TITLE" : "MSG_GUILD_T_OFFERCANCEL_TITLE"));
  // Starting values are the player's own nationality and language and the default stance. IsEdit
  // compares against these same three sources, so a change here needs the same change there.
  m_selectNationalityId = UserNationalityId();
  m_selectLanguageId = UserLanguageId();
  m_selectStanceId = DEFAULT_GUILD_SCOUT_STANCE_ID;
  e_SetOfferObj->SetActive(set);
  e_CancelOfferObj->SetActive(!set);
  if (set) {
    m_appealComment = Text("MSG_GUILD_T_REGISTRATIONCOMMENT");
    platform::SetText(e_SetSubTextTitle, Text("MSG_COMMON_T_REQUIREMENT"));
    platform::SetText(e_SetPlayNationalityTextTitle, Text("MSG_COMMON_T_HOPECOUNTRYSPACETITLE"));
    platform::SetText(e_SetLanguageTextTitle, Text("MSG_COMMON_T_HOPELANGUAGESPACETITLE"));
    platform::SetText(e_SetPlayStanceTextTitle, Text("MSG_COMMON_T_HOPESTANCESPACETITLE"));
    platform::SetText(e_SetAppealCommentTitle, Text("MSG_GUILD_T_OFFERMESSAGE2"));
    platform::SetText(e_SetAppealCommentPlaceholderText, {});
    GameCommonManager::FollowTextRules(*e_SetAppealComment, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
    e_SetAppealComment->SetTextSilently(Utility::StringFormat(Text("MSG_GUILD_T_OFFERMESSAGE"), m_appealComment));
    platform::SetText(e_SetOfferButtonText, Text("MSG_COMMON_B_ENTRY"));
    // Cleared after the field has been filled, so the starting text does not count as an edit by
    // the player.
    m_isEdit = false;
  } else {
    // With no stored wish, the withdrawing form keeps the starting ids set above and shows an
    // empty message.
    m_appealComment.clear();
    if (const auto& wish = UnionMessenger::Instance()->mGuildScoutUser()) {
      m_selectNationalityId = wish->hope_nationality_id;
      m_selectLanguageId = wish->hope_language_id;
      m_selectStanceId = wish->hope_stance;
      m_appealComment = wish->message;
    }
    platform::SetText(e_CancelSubTextTitle, Text("MSG_COMMON_T_REQUIREMENT"));
    platform::SetText(e_CancelPlayNationalityTextTitle, Text("MSG_COMMON_T_HOPECOUNTRYSPACETITLE"));
    platform::SetText(e_CancelLanguageTextTitle, Text("MSG_COMMON_T_HOPELANGUAGESPACETITLE"));
    platform::SetText(e_CancelPlayStanceTextTitle, Text("MSG_COMMON_T_HOPESTANCESPACETITLE"));
    platform::SetText(e_CancelAppealCommentTextTitle, Text("MSG_GUILD_T_OFFERMESSAGE2"));
    platform::SetText(e_CancelAppealCommentText,
                      Utility::StringFormat(Text("MSG_GUILD_T_OFFERMESSAGE"), m_appealComment));
    platform::SetText(e_CancelOfferButtonText, Text("MSG_GUILD_B_REQUESTCANCEL"));
  }
  updateValueTexts();
  BuildUnionTelop(e_CampaignTelop, set ? "MSG_GUILD_T_OFFERENTRYGUID" : "MSG_GUILD_T_OFFERCANCELGUID");
  m_dialogOpen = false;
  m_state = State::NONE;
  if (set) {
    // The menu's return button runs the same handler as the panel's own, so the question about
    // unsaved edits is asked on both paths. The node() test covers a press that arrives after the
    // panel's node has gone.
    MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] {
      if (node()) OnClickReturnButton();
    }));
  }
}

// Turns the three selected ids into display texts and writes them to the labels of the half in
// use. It must be called after each change of a selection, since the labels do not follow the ids
// by themselves.
void UnionFreeOfferSet::updateValueTexts() {
  const std::string nation =
      Utility::StringFormat(Text("MSG_GUILD_T_GUILDCOUNTRY"), NationalityName(m_selectNationalityId));
  const std::string language =
      Utility::StringFormat(Text("MSG_GUILD_T_GUILDLANGUAGE"), UnionUtility::GetUnionLanguageName(m_selectLanguageId));
  const std::string stance = Utility::StringFormat(Text("MSG_GUILD_T_GUILDSTANCE"), ScoutStanceText(m_selectStanceId));
  const bool set = m_type == Type::SET_OFFER;
  SetText(set ? e_SetPlayNationalityButtonText : e_CancelPlayNationalityText, nation);
  SetText(set ? e_SetLanguageButtonText : e_CancelLanguageText, language);
  SetText(set ? e_SetPlayStanceButtonText : e_CancelPlayStanceText, stance);
}

// Ids are compared by value, but typing is remembered by a flag. If the player's nationality is 3,
// choosing 5 and then 3 again counts as no edit, while typing a letter and deleting it still
// counts as one, because m_isEdit stays set until the publishing form is initialised again.
bool UnionFreeOfferSet::IsEdit() const {
  return m_selectNationalityId != UserNationalityId() || m_selectLanguageId != UserLanguageId() ||
         m_selectStanceId != DEFAULT_GUILD_SCOUT_STANCE_ID ||
         m_appealComment != Text("MSG_GUILD_T_REGISTRATIONCOMMENT") || m_isEdit;
}

// Opens the selection with the current id and takes over the answer in the callback. m_dialogOpen
// is set before the dialog is requested, so a second tap cannot stack another one.
void UnionFreeOfferSet::OnClickPlayNationality() {
  if (m_state != State::NONE || m_dialogOpen) return;
  m_dialogOpen = true;
  UnionUtility::OpenNationalitySelectDialog(m_selectNationalityId, Bind([this](Ref<Dialog> dialog, int result) {
                                              if (!node()) return;
                                              // ChosenId yields nothing when no choice was made;
                                              // the earlier id then stays and the texts are simply
                                              // rebuilt from it.
                                              if (const auto id = ChosenId(dialog, result)) m_selectNationalityId = *id;
                                              updateValueTexts();
                                              m_dialogOpen = false;
                                              m_state = State::NONE;
                                            }));
}

void UnionFreeOfferSet::OnClickLanguage() {
  if (m_state != State::NONE || m_dialogOpen) return;
  m_dialogOpen = true;
  UnionUtility::OpenLanguageSelectDialog(m_selectLanguageId, Bind([this](Ref<Dialog> dialog, int result) {
                                           if (!node()) return;
                                           if (const auto id = ChosenId(dialog, result)) m_selectLanguageId = *id;
                                           updateValueTexts();
                                           m_dialogOpen = false;
                                           m_state = State::NONE;
                                         }));
}

void UnionFreeOfferSet::OnClickPlayStance() {
  if (m_state != State::NONE || m_dialogOpen) return;
  m_dialogOpen = true;
  UnionUtility::OpenUnionScoutStanceSelectDialog(m_selectStanceId, Bind([this](Ref<Dialog> dialog, int result) {
                                                   if (!node()) return;
                                                   if (const auto id = ChosenId(dialog, result)) m_selectStanceId = *id;
                                                   updateValueTexts();
                                                   m_dialogOpen = false;
                                                   m_state = State::NONE;
                                                 }));
}

// Runs while the player types. The text that comes back from ApplyUnionInput is what gets stored,
// so m_appealComment is the value to check and send, not the raw content of the field.
void UnionFreeOfferSet::OnInputValueChange() {
  m_appealComment = ApplyUnionInput(e_SetAppealComment, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  m_isEdit = true;
}

// Applies the input rules once more to the finished text. It leaves m_isEdit alone, so only
// entering and leaving the field does not by itself mark the form as edited.
void UnionFreeOfferSet::OnInputEndEdit() {
  m_appealComment = ApplyUnionInput(e_SetAppealComment, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  e_SetAppealComment->MoveCaretToStart();
}

void UnionFreeOfferSet::OnClickReturnButton() {
  if (m_state != State::NONE || m_dialogOpen || !m_unionScene) return;
  // An untouched form closes at once; the question is asked only if there is something to lose.
  if (!IsEdit()) return m_unionScene->GoToFreeTop();
  m_dialogOpen = true;
  UnionMessageDialog(Text("MSG_COMMON_D_WINDOWCLOSE"), Button::YesNoClose, Bind([this](int result) {
                       if (!node()) return;
                       m_dialogOpen = false;
                       // Any result other than Yes leaves the player on the form with the input
                       // kept.
                       if (result == static_cast<int>(Result::Yes) && m_unionScene) m_unionScene->GoToFreeTop();
                     }));
}

// Checks the message, sends the wish and hands over to waitReply by way of the state. The dialog
// that follows success or failure is chosen there, not here.
void UnionFreeOfferSet::OnClickSet() {
  if (m_state != State::NONE || m_dialogOpen) return;
  Sound::PlayDecideSE();
  // The word check gets the message without its line breaks, while the request below carries
  // m_appealComment with them. A rejected message leaves m_state at NONE, so the player can
  // correct it and try again.
  if (!NgWordDataManager::IsValid(WithoutLineBreaks(m_appealComment))) {
    m_dialogOpen = true;
    UnionMessageDialog(Text("MSG_COMMON_D_NGWORD"), Button::Ok, Bind([this](int) { m_dialogOpen = false; }));
    return;
  }
  // The stance goes before the language in this call, unlike the nationality, language, stance
  // order used elsewhere in the class.
  UnionMessenger::Instance()->GuildScoutConditionSetting(m_selectNationalityId, m_selectStanceId, m_selectLanguageId,
                                                         m_appealComment);
  // Set after the request has been started: from the next step on, OnStep polls the messenger and
  // the buttons stay blocked until the reply is handled.
  m_state = State::SET_OFFER;
}

void UnionFreeOfferSet::OnClickCancel() {
  if (m_state != State::NONE || m_dialogOpen) return;
  Sound::PlayDecideSE();
  m_dialogOpen = true;
  UnionMessageDialog(Text("MSG_GUILD_D_GUILDSCOUT1"), Button::YesNoClose, Bind([this](int result) {
                       if (!node()) return;
                       m_dialogOpen = false;
                       // Only Yes sends the withdrawal. After No or a close, m_state is still NONE
                       // and the form can be used again.
                       if (result != static_cast<int>(Result::Yes)) return;
                       UnionMessenger::Instance()->WithdrawGuildScoutConditionSetting();
                       m_state = State::CANCEL_OFFER;
                     }));
}

void UnionFreeOfferSet::OnClickHelp() {
  if (m_state != State::NONE || m_dialogOpen) return;
  Sound::PlayDecideSE();
  SimpleTutorialManager::Show(SimpleTutorialManager::Mode::Guild, nullptr);
}

// While a request is running, only the reply is looked at and the back key is not handled.
// Otherwise the back key is processed for the publishing form alone, and not under an open dialog.
void UnionFreeOfferSet::OnStep() {
  if (m_state == State::SET_OFFER || m_state == State::CANCEL_OFFER) return waitReply();
  if (m_state == State::NONE && m_type == Type::SET_OFFER && !m_dialogOpen) {
    BackButtonManager::Instance()->BackButtonProc(node());
  }
}

// Handles the reply to both publishing and withdrawing. It is called on each step and returns
// early as long as the messenger is still connected.
void UnionFreeOfferSet::waitReply() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  if (messenger->IsConnect()) return;
  // Read before the state is reset on the next line, because the success case needs to know which
  // request this was.
  const bool publishing = m_state == State::SET_OFFER;
  // Reset ahead of the switch so that every status code, including those that show no dialog here,
  // leaves the form usable.
  m_state = State::NONE;
  // Builds the callback for a result dialog: mark a dialog as open now, then clear the mark and go
  // to the given scene step when it closes. The inner lambda holds copies of `this` and `go`, so
  // it does not depend on this local helper, which is gone by the time the player answers.
  const auto then = [this](void (UnionScene::*go)()) {
    m_dialogOpen = true;
    return Bind([this, go](int) {
      if (!node()) return;
      m_dialogOpen = false;
      if (m_unionScene) (m_unionScene.get()->*go)();
    });
  };
  switch (messenger->mStatusCode()) {
    case Network::StatusCode::SUCCESS:
      if (publishing) {
        UnionMessageDialog(Text("MSG_GUILD_D_GUILDSCOUT2"), Button::Ok, then(&UnionScene::GoToFreeOfferList));
      } else {
        UnionMessageDialog(Text("MSG_GUILD_D_DFFERCANCEL"), Button::Ok, then(&UnionScene::GoToFreeOffer));
      }
      break;
    // The player joined a union while the form was open, so a wish no longer applies and the way
    // leads to the union's top instead of the offer screens.
    case Network::StatusCode::GUILD_ALREADY_BELONGS:
      UnionMessageDialog(JoinedMeanwhileText("MSG_ERROR_31"), Button::Ok, then(&UnionScene::GoToUnionTop));
      break;
    default:
      break;
  }
}

// An offer.

void UnionFreeOfferPanel::Init(const Ref<UnionFreeOfferList>& list, std::shared_ptr<GuildStatus> status) {
  m_unionFreeOfferList = list;
  m_guildStatus = std::move(status);
  static const Guild none;
  const Guild& guild = m_guildStatus && m_guildStatus->guild ? *m_guildStatus->guild : none;
  if (e_ImageEmblem) SetUnionItemImage(e_ImageEmblem, guild.guild_emblem_guild_item_id);
  if (e_ImageNationality) GameCommonManager::SetNationalityImage(e_ImageNationality, guild.nationality_id, true);
  e_TextGuildName->SetText(guild.guild_name);
  const auto language = LanguageDataManager::Get(guild.language_id);
  // An unknown language id falls back to a fixed text, whereas an unknown stance id gives an empty
  // label.
  platform::SetText(e_TextLanguage, language ? language->name : Text("MSG_COMMON_T_GUILDLANGUAGE10"));
  const auto stance = GuildStanceDataManager::Get(guild.guild_stance_id);
  platform::SetText(e_TextStance, stance ? stance->text : std::string());
  platform::SetText(e_BtnOkText, Text("MSG_GUILD_B_AGREEMENT"));
  platform::SetText(e_BtnCancelText, Text("MSG_GUILD_B_CANCEL"));
  // Keeps the row's x and y and forces its depth to 0.
  Vec3 position = node()->local_position();
  position.z = 0;
  node()->SetLocalPosition(position);
}

// The row makes no decision itself. The list checks whether it is free to open a dialog and then
// reads the status back from this row.
void UnionFreeOfferPanel::OnClickPanel() {
  Sound::PlayDecideSE();
  if (m_unionFreeOfferList) m_unionFreeOfferList->OpenOfferDialog(Ref<UnionFreeOfferPanel>(this));
}

void UnionFreeOfferPanel::OnClickCancel() {
  Sound::PlayDecideSE();
  // A decline needs both the id for the request and the name for the dialogs, so a row without a
  // guild cannot start one.
  if (!m_unionFreeOfferList || !m_guildStatus || !m_guildStatus->guild) return;
  m_unionFreeOfferList->OfferCancelDialog(m_guildStatus->guild->guild_id, m_guildStatus->guild->guild_name);
}

// The offers.

namespace {

// Offers whose union is gone have no row.
std::vector<std::shared_ptr<GuildStatus>> ShownOffers() {
  // The erasing below works on this local vector, so the messenger's own list keeps its entries.
  // The statuses themselves are shared, not duplicated. With five entries, one null and one
  // lacking a guild, three are returned.
  std::vector<std::shared_ptr<GuildStatus>> offers = UnionMessenger::Instance()->mGuildStatuses();
  std::erase_if(offers, [](const auto& status) { return !status || !status->guild; });
  return offers;
}

}  // namespace

void UnionFreeOfferList::Init(const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  // Counted through the same filter that makes the rows, so entries without a guild are not
  // included.
  m_offerNum = static_cast<int>(ShownOffers().size());
  m_offerMaxNum = Constant("MAX_PROPOSE_GUILD_JOIN");
  e_TextTitle->SetText(Text("MSG_GUILD_T_OFFERCHECK_TITLE"));
  platform::SetText(e_SetSubTextTitle, Text("MSG_GUILD_T_OFFERLIST02"));
  platform::SetText(e_OfferTitle, Text("MSG_GUILD_T_OFFERNUM2"));
  platform::SetText(e_NotOfferText, Text("MSG_COMMON_T_NOOFFER"));
  platform::SetText(e_DeleteButtonText, Text("MSG_GUILD_B_REQUESTCANCEL"));
  platform::SetText(e_CheckButtonText, Text("MSG_GUILD_B_ENTRYCHECKTITLE"));
  BuildUnionTelop(e_CampaignTelop, "MSG_GUILD_T_OFFERCHECKGUID");
  // Uses m_offerNum and m_offerMaxNum for the count text, so it has to come after both are set.
  listInit();
  m_state = State::NONE;
  m_isNextTrophyRoom = m_isNextUnionMember = false;
  m_dialogOpen = false;
  m_selectOfferPanel = nullptr;
}

// Rebuilds all rows from the messenger's current offers. It is used at the start, after a decline
// and after a reload.
void UnionFreeOfferList::listInit() {
  // The nodes are destroyed before the references are dropped; clearing the vector first would
  // lose the only handle used here to remove the old rows.
  for (const Ref<UnionFreeOfferPanel>& panel : m_objectList) {
    if (panel) panel->node()->Destroy();
  }
  m_objectList.clear();
  const Ref<UnionFreeOfferList> self(this);
  for (const std::shared_ptr<GuildStatus>& status : ShownOffers()) {
    const Ref<Node> row = e_PanelTemplate->Clone(e_ContentRectTransform);
    row->SetActive(true);
    const Ref<UnionFreeOfferPanel> panel = row->Get<UnionFreeOfferPanel>();
    panel->Init(self, status);
    m_objectList.push_back(panel);
  }
  if (e_ScrollBar) e_ScrollBar->SetActive(ScrollsFurther(e_ScrollRect));
  // The notice about having no offers follows the rows actually created, so it also appears when
  // the last offer disappears.
  if (e_NotOfferText) e_NotOfferText->node()->SetActive(m_objectList.empty());
  platform::SetText(e_NumText, Utility::StringFormat(Text("MSG_GUILD_T_OFFERNUM"), m_offerNum, m_offerMaxNum));
  // The name is needed only until the dialog about a successful decline has been built, and that
  // happens before this rebuild.
  m_cancelUnionName.clear();
  e_ScrollRect->StopMovement();
  e_ScrollRect->SetNormalizedY(1);
}

// Shows the details of one offer and reacts to how the window was left. The null test comes before
// m_dialogOpen is set; the other way round, a missing status would block the list with no dialog
// to unblock it.
void UnionFreeOfferList::openInfoDialog(const std::shared_ptr<GuildStatus>& status) {
  if (!status || !status->guild) return;
  m_dialogOpen = true;
  // The callback captures the shared pointer, so the status outlives a rebuild of the list while
  // the window is open.
  DialogManager::GetInstance()->CallUnionInfoDialog(UnionInfoWindow::Type::Accept, *status->guild, *status,
                                                    Bind([this, status](Ref<Dialog>, int result) {
                                                      if (!node()) return;
                                                      m_dialogOpen = false;
                                                      switch (static_cast<UnionInfoWindow::ResultType>(result)) {
                                                        // The union no longer exists, so the offers are
                                                        // requested again instead of leaving an outdated
                                                        // row.
                                                        case UnionInfoWindow::ResultType::GuildNotFound:
                                                          OfferListUpdate();
                                                          break;
                                                        case UnionInfoWindow::ResultType::Trophy:
                                                          // The player wants to see the trophies or, below,
                                                          // the members. The flag records which, and the
                                                          // status is kept so that ReopenOfferDialog can show
                                                          // the same offer again. Despite its name,
                                                          // m_selectOfferPanel holds a status and not a row.
                                                          m_isNextTrophyRoom = true;
                                                          m_selectOfferPanel = status;
                                                          break;
                                                        case UnionInfoWindow::ResultType::Member:
                                                          m_isNextUnionMember = true;
                                                          m_selectOfferPanel = status;
                                                          break;
                                                        default:
                                                          break;
                                                      }
                                                    }));
}

void UnionFreeOfferList::OpenOfferDialog(const Ref<UnionFreeOfferPanel>& panel) {
  if (m_state != State::NONE || m_dialogOpen || !panel) return;
  openInfoDialog(panel->Status());
}

// Opens the remembered offer once. The exchange empties the memory as it reads it, so a second
// call finds null and openInfoDialog returns without a dialog.
void UnionFreeOfferList::ReopenOfferDialog() {
  m_isNextTrophyRoom = m_isNextUnionMember = false;
  const std::shared_ptr<GuildStatus> status = std::exchange(m_selectOfferPanel, nullptr);
  openInfoDialog(status);
}

// Requests a fresh list and blocks clicks through the state until listUpdateWait has dealt with
// the reply.
void UnionFreeOfferList::OfferListUpdate() {
  // The offers the club has received are the union's invitations.
  UnionMessenger::Instance()->GetGuildUserProposals(Constant("GUILD_USER_PROPOSAL_TYPE_SCOUT"));
  m_state = State::OFFER_LIST_UPDATE;
}

// Asks before declining. The name is stored in a member because the success text is built in a
// later step, when the argument is long gone; the id is copied into the callback.
void UnionFreeOfferList::OfferCancelDialog(int guild_id, const std::string& guild_name) {
  if (m_state != State::NONE || m_dialogOpen) return;
  m_cancelUnionName = guild_name;
  m_dialogOpen = true;
  UnionMessageDialog(Utility::StringFormat(Text("MSG_GUILD_D_GUILDSCOUT5"), guild_name), Button::YesNoClose,
                     Bind([this, guild_id](int result) {
                       if (!node()) return;
                       m_dialogOpen = false;
                       if (result != static_cast<int>(Result::Yes)) return;
                       UnionMessenger::Instance()->DeclineGuildScoutProposals(guild_id);
                       m_state = State::CANCEL_OFFER;
                     }));
}

void UnionFreeOfferList::OnClickHelp() {
  if (m_state != State::NONE || m_dialogOpen) return;
  Sound::PlayDecideSE();
  SimpleTutorialManager::Show(SimpleTutorialManager::Mode::Guild, nullptr);
}

// Withdraws nothing itself: it moves to the scene state in which UnionFreeOfferSet presents its
// withdrawing form.
void UnionFreeOfferList::OnClickDelete() {
  if (m_state != State::NONE || m_dialogOpen || !m_unionScene) return;
  Sound::PlayDecideSE();
  m_unionScene->GoToFreeOfferCancel();
}

void UnionFreeOfferList::OnClickCheck() {
  if (m_state != State::NONE || m_dialogOpen) return;
  Sound::PlayDecideSE();
  const auto& wish = UnionMessenger::Instance()->mGuildScoutUser();
  // Without a published wish, a default-constructed one is passed, so the window still opens. The
  // temporary lasts until the call returns, and the window copies what it needs into its texts
  // during the call.
  DialogManager::GetInstance()->CallFreeOfferReadingDialog(wish ? *wish : GuildScoutUser{}, nullptr);
}

void UnionFreeOfferList::OnStep() {
  if (m_state == State::CANCEL_OFFER) return cancelOfferWait();
  if (m_state == State::OFFER_LIST_UPDATE) return listUpdateWait();
}

// Reads the outcome of a decline. As in the form, the state is freed before the status is
// examined, so an unlisted code ends quietly with the rows unchanged.
void UnionFreeOfferList::cancelOfferWait() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  if (messenger->IsConnect()) return;
  m_state = State::NONE;
  switch (messenger->mStatusCode()) {
    case Network::StatusCode::SUCCESS:
      m_dialogOpen = true;
      // The rows are rebuilt only when this dialog closes, so the declined offer stays visible
      // behind the message until then.
      UnionMessageDialog(Utility::StringFormat(Text("MSG_GUILD_D_GUILDSCOUT6"), m_cancelUnionName), Button::Ok,
                         Bind([this](int) {
                           if (!node()) return;
                           m_dialogOpen = false;
                           listInit();
                         }));
      break;
    case Network::StatusCode::GUILD_NOT_FOUND:
      UnionMessageDialog(Text("MSG_GUILD_D_NOTEXISTUNION"), Button::Ok);
      break;
    case Network::StatusCode::GUILD_INCONSISTENT:
      // This dialog ends in a change to the TOP scene, so m_dialogOpen is left set and the list
      // takes no more clicks. The callback captures nothing and therefore does not depend on the
      // panel still being there.
      m_dialogOpen = true;
      UnionMessageDialog(Text("MSG_GUILD_D_GUILDSCOUT8"), Button::Ok, [](int) {
        ClubInformation::Close();
        SceneChanger::Instance()->DeleteScene(SceneName::CUP);
        SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
      });
      break;
    default:
      break;
  }
}

void UnionFreeOfferList::listUpdateWait() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  if (messenger->IsConnect()) return;
  m_state = State::NONE;
  // On any other status the existing rows stay on screen and the list becomes usable again.
  if (messenger->mStatusCode() == Network::StatusCode::SUCCESS) listInit();
}

// The reading window.

void FreeOfferReadingWindow::OnStart() {
  Dialog::OnStart();
  platform::SetText(eTitleText, Text("MSG_GUILD_B_ENTRYCHECKTITLE"));
  platform::SetText(eInfoText, Text("MSG_GUILD_T_ENTRYCHECKGUID"));
  platform::SetText(eTitleNationalityText, Text("MSG_COMMON_T_HOPECOUNTRYSPACETITLE"));
  platform::SetText(eTitleLanguageText, Text("MSG_COMMON_T_HOPELANGUAGESPACETITLE"));
  platform::SetText(eTitleStanceText, Text("MSG_COMMON_T_HOPESTANCESPACETITLE"));
  platform::SetText(eTitleMessageText, Text("MSG_COMMON_T_GUILDMESSAGESPACETITLE1"));
  platform::SetText(eBtnOkText, Text("MSG_COMMON_B_OK"));
}

// Empties the four values first, so a null pointer leaves a blank window instead of earlier or
// placeholder texts. The data is read during the call and the pointer is not kept.
void FreeOfferReadingWindow::SetText(const GuildScoutUser* data) {
  for (const Ref<platform::Text>& text : {eNationalityText, eLanguageText, eStanceText, eMessageText})
    text->SetText({});
  if (!data) return;
  eNationalityText->SetText(NationalityName(data->hope_nationality_id));
  eLanguageText->SetText(UnionUtility::GetUnionLanguageName(data->hope_language_id));
  eStanceText->SetText(ScoutStanceText(data->hope_stance));
  eMessageText->SetText(data->message);
}

void FreeOfferReadingWindow::OnClickOK() {
  // The exchange lets only the first answer through. The button and the back key both end here,
  // and a second press must not finish the dialog twice.
  if (std::exchange(m_answered, true)) return;
  Sound::PlayDecideSE();
  Finish(0);
}

void FreeOfferReadingWindow::OnStep() {
  OnBackKey([this] { OnClickOK(); });
}

}  // namespace UnionClient

// Creates the window, fills it and only then starts it, so the wish is in place when the dialog
// begins. The caller's data needs to live only as long as this call.
Ref<Node> DialogManager::CallFreeOfferReadingDialog(const GuildScoutUser& guild_scout_data, Dialog::Callback callback) {
  const Ref<UnionClient::FreeOfferReadingWindow> dialog = CreateDialog<UnionClient::FreeOfferReadingWindow>(
      CallType::FreeOfferReadingWindow, "Scene/Union/FreeOfferReadingWindow");
  dialog->SetText(&guild_scout_data);
  return StartDialog(CallType::FreeOfferReadingWindow, dialog, std::move(callback));
}
