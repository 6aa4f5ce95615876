/*
 * Runs the union's information screen, where its data is shown and edited and where a club leaves
 * or disbands it. An edit button sets m_state, and OnStep then calls that state's handler each
 * frame while it moves through INIT, MAIN and TERM. Edits change working copies of the ids and the
 * comment; an accepted one goes on to UPDATE, which saves it and reloads the copies from the
 * messenger's cached Guild. The kit preview writes into the cached kits themselves, so snapshots
 * are kept to restore them. The handlers count on a newly set state beginning at INIT.
 */
#include "union/union_info.h"

#include <vector>

#include "avatar/club_info_client.h"
#include "avatar/club_info_design_select_window.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/flick.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/choice_window.h"
#include "union/guild.h"
#include "union/union_design_select_window.h"
#include "union/union_message_window.h"
#include "union/union_messenger.h"
#include "union/union_texts.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionInfo);

namespace UnionClient {

namespace {

using Status = Network::StatusCode;
using DesignMode = UnionDesignSelectWindow::MODE;

// Gives null while there is no messenger, which Cached passes on as a null guild.
UnionMessenger* Messenger() { return UnionMessenger::IsInstance() ? UnionMessenger::Instance() : nullptr; }

// Hands out the cached union itself, not a copy. Whatever is written through it is seen by other
// holders too, which is why kit edits need snapshots.
std::shared_ptr<Guild> Cached() {
  UnionMessenger* messenger = Messenger();
  return messenger ? messenger->mGuild() : nullptr;
}

// Without user data the id is 0, and isEditor then asks about user 0.
int OwnUserId() {
  const auto user = GameStateManager::mUserData.mValue();
  return user ? user->user_id : 0;
}

// One kit part's edit: what the chooser shows, which kit and part it writes, and on whom it is tried.
struct UniformPart {
  DesignMode mode;
  int player;  // 0 field player, 1 keeper.
  // Pointers to members let one routine serve all six parts: working names this screen's own id,
  // and part names the matching id in either kit, as both kits share the base GuildUniformItems.
  int UnionInfo::* working;
  int GuildUniformItems::* part;
};

}  // namespace

// Empties the texts and pictures so that nothing from the layout shows before Init has the union's
// data. The preview figures are picked here as well, true giving the field player and false the
// keeper.
void UnionInfo::OnWake() {
  m_confirm_text.reset();
  setState(STATE::IDLE);
  m_fieldPlayerId = ClubInfoDesignSelectWindow::GetPreviewFootballerID(true);
  m_goalKeeperId = ClubInfoDesignSelectWindow::GetPreviewFootballerID(false);
  platform::SetText(e_TitleUnionNameText, {});
  if (e_TitleNationality) e_TitleNationality->texture = nullptr;
  for (ButtonText* row : {&e_Nationality, &e_Stance, &e_Comment, &e_Language}) {
    platform::SetText(row->text, {});
    platform::SetText(row->buttonText, {});
  }
  platform::SetText(e_Member.text, {});
  platform::SetText(e_UnionId.text, {});
  for (ImageButton& button : e_ImageButton) {
    platform::SetText(button.title, {});
    platform::SetText(button.text, {});
    if (button.image) button.image->texture = nullptr;
  }
}

void UnionInfo::Init(const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  // Must come before setTexts and setImages, which take the editable values from the working
  // copies and not from the cache.
  copyFromCache();
  platform::SetText(e_TitleSceneNameText, Text("MSG_GUILDCUP_T_UNIONSTATES"));
  platform::SetText(e_Nationality.title, Text("MSG_COMMON_T_COUNTRYOFCITIZENSHIP"));
  platform::SetText(e_Stance.title, Text("MSG_COMMON_T_GUILDSTANCESPACETITLE1"));
  platform::SetText(e_Comment.title, Text("MSG_GUILD_T_COMMENT04"));
  platform::SetText(e_Language.title, Text("MSG_COMMON_T_GUILDLANGUAGESPACETITLE1"));
  platform::SetText(e_Member.title, Text("MSG_COMMON_T_UNIONMEMBERNUM"));
  platform::SetText(e_UnionId.title, Text("MSG_GUILD_B_UNIONSEARCH"));
  platform::SetText(e_OKButtonText, Text("MSG_COMMON_B_OK"));
  platform::SetText(e_LeaveButtonText, Text("MSG_GUILD_B_LEAVE"));
  platform::SetText(e_DisbandButtonText, Text("MSG_GUILD_B_BREAKUP"));
  const auto user = GameStateManager::mUserData.mValue();
  const auto guild = Cached();
  // The rights below depend on the user and the messenger. If either is missing, the buttons stay
  // as they were.
  if (user && Messenger()) {
    const bool editor = isEditor();
    for (size_t i = 0; i < e_ImageButton.size() && i < m_ImageBtnChangeTextTable.size(); ++i) {
      platform::SetText(e_ImageButton[i].title, Text(m_ImageBtnChangeTextTable[i]));
      platform::SetText(e_ImageButton[i].text, editor ? Text("MSG_CLUBINFO_T_TAPCHANGE") : std::string());
      // A club without the right to edit still sees the pictures, but the buttons do not respond
      // and the hint to tap is left empty.
      if (e_ImageButton[i].button) e_ImageButton[i].button->SetInteractable(editor);
    }
    platform::SetShown(e_OKButton, true);
    platform::SetShown(e_LeaveButton, UnionUtility::IsLeave(user->user_id));
    const bool disband = UnionUtility::IsDisband(user->user_id);
    platform::SetShown(e_DisbandButton, disband);
    // Disbanding is locked while others belong to the union: a member count of 2 locks it, a count
    // of 1 does not.
    if (e_DisbandLockImage) e_DisbandLockImage->mLocked(disband && guild && guild->guild_member_count > 1);
  }
  setTexts();
  setImages();
  if (e_UnionMessageWindow) e_UnionMessageWindow->node()->SetActive(false);
  if (e_UnionDesignWindow) e_UnionDesignWindow->node()->SetActive(false);
  hidePreview();
}

bool UnionInfo::isEditor() const { return UnionUtility::IsGuildEdit(OwnUserId()); }

// Puts the working copies back to the cached values, on entry and again when update finishes,
// which is how a declined or refused edit is dropped. Without a cached union nothing changes, and
// without one of the kits its three ids keep their last values.
void UnionInfo::copyFromCache() {
  const auto guild = Cached();
  if (!guild) return;
  m_nationalityId = guild->nationality_id;
  m_stanceId = guild->guild_stance_id;
  m_comment = guild->guild_comment;
  m_languageId = guild->language_id;
  m_emblemId = guild->guild_emblem_guild_item_id;
  if (const auto& field = guild->field_guild_uniform_items) {
    m_shirtFpId = field->shirt_guild_item_id;
    m_pantsFpId = field->pants_guild_item_id;
    m_socksFpId = field->socks_guild_item_id;
  }
  if (const auto& keeper = guild->keeper_guild_uniform_items) {
    m_shirtGkId = keeper->shirt_guild_item_id;
    m_pantsGkId = keeper->pants_guild_item_id;
    m_socksGkId = keeper->socks_guild_item_id;
  }
}

// The editable values come from the working copies; the name, member count and search number are
// not edited here and come straight from the cache. Nothing is touched if the user or the union is
// missing.
void UnionInfo::setTexts() {
  const auto guild = Cached();
  if (!GameStateManager::mUserData.mValue() || !guild) return;
  const bool editor = isEditor();
  platform::SetText(e_TitleUnionNameText, Format("MSG_GUILD_T_GUILDNAME", guild->guild_name));
  // An id with no row in the table leaves the icon, both texts and the button as they were.
  if (const auto nationality = NationalityDataManager::Get(m_nationalityId)) {
    if (e_TitleNationality) e_TitleNationality->texture = nationality->LoadIcon();
    platform::SetText(e_Nationality.text, Format("MSG_GUILD_T_GUILDCOUNTRY", nationality->name));
    platform::SetText(e_Nationality.buttonText, Format("MSG_GUILD_T_GUILDCOUNTRY", nationality->name));
    platform::SetShown(e_Nationality.button, editor);
  }
  if (const auto stance = GuildStanceDataManager::Get(m_stanceId)) {
    platform::SetText(e_Stance.text, Format("MSG_GUILD_T_GUILDSTANCE", stance->text));
    platform::SetText(e_Stance.buttonText, Format("MSG_GUILD_T_GUILDSTANCE", stance->text));
    platform::SetShown(e_Stance.button, editor);
  }
  platform::SetText(e_Comment.text, Format("MSG_GUILD_T_GUILDMESSAGE", m_comment));
  platform::SetText(e_Comment.buttonText, Format("MSG_GUILD_T_GUILDMESSAGE", m_comment));
  platform::SetShown(e_Comment.button, editor);
  const std::string language = UnionUtility::GetUnionLanguageName(m_languageId);
  platform::SetText(e_Language.text, Format("MSG_GUILD_T_GUILDLANGUAGE", language));
  platform::SetText(e_Language.buttonText, Format("MSG_GUILD_T_GUILDLANGUAGE", language));
  platform::SetShown(e_Language.button, editor);
  // If the constant is missing, the limit is shown as 0 and the member line still appears.
  const auto max_users = GameConstantDataManager::GetConstantData("MAX_GUILD_USER");
  platform::SetText(e_Member.text, Format("MSG_COMMON_B_GUILDMEMBERS_NUM", guild->guild_member_count,
                                          max_users ? max_users->intValue : 0));
  platform::SetText(e_UnionId.text, Format("MSG_COMMON_T_UNIONNUMBER", guild->guild_search_no));
}

void UnionInfo::setImages() {
  // The order must match e_ImageButton and its captions: the emblem, three field parts, then three
  // keeper parts. Index 4, for example, is the keeper's shirt. A swap here would show a part's
  // picture on another part's button.
  const std::array<int, 7> ids = {m_emblemId,  m_shirtFpId, m_pantsFpId, m_socksFpId,
                                  m_shirtGkId, m_pantsGkId, m_socksGkId};
  for (size_t i = 0; i < ids.size() && i < e_ImageButton.size(); ++i) {
    if (!e_ImageButton[i].image) continue;
    // An id without an item keeps the picture already on the button.
    if (const auto item = GuildItemsDataManager::Get(ids[i])) e_ImageButton[i].image->texture = item->LoadImage();
  }
}

// ---- Buttons

void UnionInfo::OnClickNationality() {
  Sound::PlayDecideSE();
  setState(STATE::NATIONALITY);
}

void UnionInfo::OnClickStance() {
  Sound::PlayDecideSE();
  setState(STATE::STANCE);
}

void UnionInfo::OnClickComment() {
  Sound::PlayDecideSE();
  setState(STATE::COMMENT);
}

void UnionInfo::OnClickLanguage() {
  Sound::PlayDecideSE();
  setState(STATE::LANGUAGE);
}

void UnionInfo::OnClickEmblem() {
  Sound::PlayDecideSE();
  // Requested before the state changes, so that the first pass of emblemEdit finds the request
  // under way and waits for it.
  Messenger()->GetGuildItemStacks(static_cast<int>(GuildItemCategory::EMBLEM));
  setState(STATE::EMBLEM);
}

// The six kit buttons differ only in the state they enter. All request the same UNIFORM stacks,
// and uniformEdit works out kit and part from the state.
#define UNION_INFO_UNIFORM_BUTTON(Handler, State)                                  \
  void UnionInfo::Handler() {                                                      \
    Sound::PlayDecideSE();                                                         \
    Messenger()->GetGuildItemStacks(static_cast<int>(GuildItemCategory::UNIFORM)); \
    setState(STATE::State);                                                        \
  }
UNION_INFO_UNIFORM_BUTTON(OnClickShirtFP, SHIRT_FP)
UNION_INFO_UNIFORM_BUTTON(OnClickPantsFP, PANTS_FP)
UNION_INFO_UNIFORM_BUTTON(OnClickSocksFP, SOCKS_FP)
UNION_INFO_UNIFORM_BUTTON(OnClickShirtGK, SHIRT_GK)
UNION_INFO_UNIFORM_BUTTON(OnClickPantsGK, PANTS_GK)
UNION_INFO_UNIFORM_BUTTON(OnClickSocksGK, SOCKS_GK)
#undef UNION_INFO_UNIFORM_BUTTON

void UnionInfo::OnClickOK() {
  Sound::PlayDecideSE();
  if (m_unionScene) m_unionScene->GoToUnionTop();
}

void UnionInfo::OnClickLeave() {
  Sound::PlayDecideSE();
  setState(STATE::LEAVE_CONFIRM);
}

void UnionInfo::OnClickDisband() {
  Sound::PlayDecideSE();
  // Relies on the lock that Init set from the member count, so the count is not read again here. A
  // locked button gets a notice, and the state does not change.
  if (e_DisbandLockImage && e_DisbandLockImage->mLocked()) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_GUILD_D_CANNOTDISBAND"), BaseDialog::ButtonType::Ok,
                                                      nullptr);
    return;
  }
  setState(STATE::DISBAND_CONFIRM);
}

// ---- Each frame

void UnionInfo::OnStep() {
  // States with the same course share a handler, which looks at m_state again to tell them apart:
  // the three lists, the six kit parts, and leaving or disbanding.
  switch (m_state) {
    case STATE::IDLE:
      // Cheap to repeat each frame, since hidePreview returns at once when the figure is already
      // inactive.
      hidePreview();
      return;
    case STATE::NATIONALITY:
    case STATE::STANCE:
    case STATE::LANGUAGE:
      return listEdit();
    case STATE::COMMENT:
      return commentEdit();
    case STATE::EMBLEM:
      return emblemEdit();
    case STATE::SHIRT_FP:
    case STATE::PANTS_FP:
    case STATE::SOCKS_FP:
    case STATE::SHIRT_GK:
    case STATE::PANTS_GK:
    case STATE::SOCKS_GK:
      return uniformEdit();
    case STATE::UPDATE:
      return update();
    case STATE::LEAVE_CONFIRM:
    case STATE::DISBAND_CONFIRM:
      return leaveConfirm();
    case STATE::LEAVE:
    case STATE::DISBAND:
      return leave();
    case STATE::LOST:
      return lost();
  }
}

// Clears the last answer to -1 before the dialog opens. The handlers poll m_dialog_result and take
// -1 to mean that no answer has come yet, so an old Yes cannot answer a new question.
void UnionInfo::openDialog(const std::string& text, bool yes_no) {
  m_dialog_result = -1;
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, yes_no ? BaseDialog::ButtonType::YesNoClose : BaseDialog::ButtonType::Ok,
      Bind([this](Ref<Dialog>, int result) { CallBackDialogCommon(result); }));
}

// Serves nationality, stance and language with one list window. The ids and names are filled side
// by side, so the index chosen among the names also finds the id. Both are rebuilt on each call,
// so MAIN relies on the tables giving the same order as they did in INIT.
void UnionInfo::listEdit() {
  using Title = ChoiceOkWindow::TitleType;
  std::vector<int> ids;
  std::vector<std::string> names;
  if (m_state == STATE::NATIONALITY) {
    for (const auto& row : NationalityDataManager::MakeChoiceList()) {
      ids.push_back(row->id);
      names.push_back(row->name);
    }
  } else if (m_state == STATE::STANCE) {
    for (const auto& row : GuildStanceDataManager::MakeList()) {
      ids.push_back(row->id);
      names.push_back(row->text);
    }
  } else {
    // Language alone has an entry ahead of the table rows, so index 0 is LANGUAGE_ID_ALL_OK and
    // index 1 is the first row of the table.
    ids.push_back(UnionUtility::LANGUAGE_ID_ALL_OK);
    names.push_back(UnionUtility::GetUnionLanguageName(UnionUtility::LANGUAGE_ID_ALL_OK));
    for (const auto& row : LanguageDataManager::MakeList()) {
      ids.push_back(row->id);
      names.push_back(row->name);
    }
  }
  switch (m_internalState) {
    case INTERNAL_STATE::INIT: {
      const int current = m_state == STATE::NATIONALITY ? m_nationalityId
                          : m_state == STATE::STANCE    ? m_stanceId
                                                        : m_languageId;
      // Remains 0, the first entry, when the current id is not in the list. With ids 5, 8 and 9
      // and a current id of 8 it becomes 1.
      int preselected = 0;
      for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == current) preselected = static_cast<int>(i);
      if (!e_ChoiceOkWindow) return setState(STATE::IDLE);
      // The window is a clone made for this edit and destroyed in MAIN; e_ChoiceOkWindow itself
      // stays as the template for the next one.
      const Ref<Node> window = e_ChoiceOkWindow->Clone(node());
      m_selectWindow = window->Get<ChoiceOkWindow>();
      // A clone without the component could never report an answer, so it is removed and the edit
      // ends.
      if (!m_selectWindow) {
        window->Destroy();
        return setState(STATE::IDLE);
      }
      // Cleared before the window opens, or the answer to an earlier list would end this one at
      // once.
      m_listEnded = m_listCancelled = false;
      // Only records the outcome and leaves the rest to MAIN in a later step, so the window is not
      // destroyed from inside its own callback. Any button other than OK counts as a cancel.
      m_selectWindow->OpenWindow(Bind([this](ChoiceOkWindow::ButtonType button, int index) {
        m_listEnded = true;
        m_listCancelled = button != ChoiceOkWindow::ButtonType::OK;
        m_listIndex = index;
      }));
      struct Heading {
        Title title;
        const char* subtitle;
        const char* guide;
      };
      const Heading heading = m_state == STATE::NATIONALITY
                                  ? Heading{Title::NATIONALITY, "MSG_REGIONSELECT_T_002", "MSG_COMMON_T_COUNTRYGUIDE"}
                              : m_state == STATE::STANCE
                                  ? Heading{Title::STANCE, "MSG_COMMON_T_STANCELIST", "MSG_COMMON_T_STANCEGUIDE"}
                                  : Heading{Title::LANGUAGE, "MSG_COMMON_T_LANGUAGELIST", "MSG_COMMON_T_LANGUAGEGUIDE"};
      m_selectWindow->SetTitle(heading.title);
      m_selectWindow->SetSubTitle(Text(heading.subtitle));
      m_selectWindow->SetInfoText(Text(heading.guide));
      m_selectWindow->Add(names);
      m_selectWindow->Select(preselected, false);
      m_selectWindow->SetScrollPosition();
      m_internalState = INTERNAL_STATE::MAIN;
      return;
    }
    case INTERNAL_STATE::MAIN: {
      if (m_selectWindow && !m_listEnded) return;
      if (m_selectWindow) m_selectWindow->node()->Destroy();
      m_selectWindow = nullptr;
      if (m_listCancelled) return setState(STATE::IDLE);
      // An index outside the list gives id 0. With three entries, index 2 gives the last id, while
      // -1 and 3 give 0.
      const int id = m_listIndex >= 0 && m_listIndex < static_cast<int>(ids.size()) ? ids[m_listIndex] : 0;
      (m_state == STATE::NATIONALITY ? m_nationalityId : m_state == STATE::STANCE ? m_stanceId : m_languageId) = id;
      m_internalState = INTERNAL_STATE::TERM;
      return;
    }
    // The new id is already in its working copy, but it is sent only if the question chosen here
    // is answered with Yes in update.
    case INTERNAL_STATE::TERM:
      m_confirm_text = m_state == STATE::NATIONALITY ? "MSG_GUILD_D_GUILDINFO12_COUNTRY"
                       : m_state == STATE::STANCE    ? "MSG_GUILD_D_GUILDINFO12"
                                                     : "MSG_GUILD_D_GUILDINFO12_LANGUAGE";
      return setState(STATE::UPDATE);
  }
}

// Uses the screen's own message window, opened and closed for each edit, where the lists clone
// theirs.
void UnionInfo::commentEdit() {
  switch (m_internalState) {
    case INTERNAL_STATE::INIT:
      if (!e_UnionMessageWindow) return setState(STATE::IDLE);
      if (e_UnionMessageWindow->e_InputMessage)
        e_UnionMessageWindow->e_InputMessage->SetText(Format("MSG_GUILD_T_GUILDMESSAGE", m_comment));
      e_UnionMessageWindow->Open();
      m_internalState = INTERNAL_STATE::MAIN;
      return;
    case INTERNAL_STATE::MAIN: {
      if (!e_UnionMessageWindow->IsEnd()) return;
      const bool cancelled = e_UnionMessageWindow->IsCancel();
      // Read before Close, so the result does not depend on what closing does to the input field.
      // A cancel leaves m_comment untouched.
      if (!cancelled && e_UnionMessageWindow->e_InputMessage) m_comment = e_UnionMessageWindow->e_InputMessage->text();
      e_UnionMessageWindow->Close();
      if (cancelled) return setState(STATE::IDLE);
      m_internalState = INTERNAL_STATE::TERM;
      return;
    }
    case INTERNAL_STATE::TERM:
      m_confirm_text = "MSG_GUILD_D_GUILDINFO5";
      return setState(STATE::UPDATE);
  }
}

void UnionInfo::emblemEdit() {
  switch (m_internalState) {
    case INTERNAL_STATE::INIT:
      // Returns without moving m_internalState, so INIT is tried again each frame until the item
      // request is over and the chooser can be filled.
      if (Messenger()->IsConnect()) return;
      if (!e_UnionDesignWindow) return setState(STATE::IDLE);
      e_UnionDesignWindow->Init("MSG_COMMON_T_TITLE_EMBLEMSET", "MSG_CLUBINFO_T_EMBLEMSELECT", "MSG_GUILD_D_GUILDINFO4",
                                DesignMode::EMBLEM, 0, -1);
      // The second Init takes whatever GetSelect returns once the current emblem has been
      // selected, so these calls must stay in this order.
      e_UnionDesignWindow->SelectId(m_emblemId);
      e_UnionDesignWindow->Init(e_UnionDesignWindow->GetSelect());
      e_UnionDesignWindow->Open();
      m_internalState = INTERNAL_STATE::MAIN;
      return;
    case INTERNAL_STATE::MAIN: {
      if (!e_UnionDesignWindow->IsEnd()) return;
      const bool cancelled = e_UnionDesignWindow->IsCancel();
      if (!cancelled) m_emblemId = e_UnionDesignWindow->GetSelectedId();
      e_UnionDesignWindow->Close();
      if (cancelled) return setState(STATE::IDLE);
      m_internalState = INTERNAL_STATE::TERM;
      return;
    }
    case INTERNAL_STATE::TERM:
      // With no question set, update goes straight to the save.
      m_confirm_text.reset();
      return setState(STATE::UPDATE);
  }
}

// Runs the chooser for one kit part while the figure wears the entry being looked at. The record
// is the cached kit itself, so each part tried on lands in the cache at once; a cancel takes it
// out again here, and a failed save does so in update.
void UnionInfo::uniformEdit() {
  // The rows follow the states from SHIRT_FP to SOCKS_GK, because the distance from SHIRT_FP is
  // the index. PANTS_GK lies 4 after it and so finds the keeper's pants. Reordering the states
  // without the rows would edit the wrong part.
  static constexpr auto kParts = [] {
    std::array<UniformPart, 6> parts = {{
        {DesignMode::UNIFORM_SHIRT, 0, &UnionInfo::m_shirtFpId, &GuildUniformItems::shirt_guild_item_id},
        {DesignMode::UNIFORM_PANTS, 0, &UnionInfo::m_pantsFpId, &GuildUniformItems::pants_guild_item_id},
        {DesignMode::UNIFORM_SOCKS, 0, &UnionInfo::m_socksFpId, &GuildUniformItems::socks_guild_item_id},
        {DesignMode::UNIFORM_SHIRT, 1, &UnionInfo::m_shirtGkId, &GuildUniformItems::shirt_guild_item_id},
        {DesignMode::UNIFORM_PANTS, 1, &UnionInfo::m_pantsGkId, &GuildUniformItems::pants_guild_item_id},
        {DesignMode::UNIFORM_SOCKS, 1, &UnionInfo::m_socksGkId, &GuildUniformItems::socks_guild_item_id},
    }};
    return parts;
  }();
  const UniformPart& part = kParts[static_cast<int>(m_state) - static_cast<int>(STATE::SHIRT_FP)];
  const bool field_player = part.player == 0;
  // Taken before INIT has stored the kits, so in that pass it may be null or belong to an earlier
  // edit. INIT does not use it, and MAIN tests it first.
  GuildUniformItems* record = field_player ? static_cast<GuildUniformItems*>(m_fieldUniformItems.get())
                                           : static_cast<GuildUniformItems*>(m_keeperUniformItems.get());
  // Dresses the figure from the kits as they are at the moment of the call, so a new part must be
  // written to the record beforehand.
  const auto rebuild_preview = [&] {
    if (!e_Footballer) return;
    // He is built awake, so that his motion starts; the next step shows him.
    e_Footballer->node()->SetActive(true);
    e_Footballer->Init(m_fieldUniformItems.get(), m_keeperUniformItems.get(),
                       field_player ? m_fieldPlayerId : m_goalKeeperId, field_player, -1, true);
    // The figure's studio sees only its own layer, which the new avatar takes from him.
    e_Footballer->node()->SetLayerOfTree(e_Footballer->node()->layer);
  };
  switch (m_internalState) {
    case INTERNAL_STATE::INIT: {
      if (Messenger()->IsConnect()) return;
      const auto guild = Cached();
      // The server always sends both kits; without the one to edit there is nothing to try on.
      if (!e_UnionDesignWindow || !guild || !guild->field_guild_uniform_items || !guild->keeper_guild_uniform_items)
        return setState(STATE::IDLE);
      e_UnionDesignWindow->Init("MSG_COMMON_T_TITLE_FPUNIFORMSET", "MSG_CLUBINFO_T_UNIFORMSELECT",
                                "MSG_GUILD_D_GUILDINFO3", part.mode, part.player, 0);
      e_UnionDesignWindow->SelectId(this->*part.working);
      e_UnionDesignWindow->Init(e_UnionDesignWindow->GetSelect());
      e_UnionDesignWindow->Open();
      m_fieldUniformItems = guild->field_guild_uniform_items;
      m_keeperUniformItems = guild->keeper_guild_uniform_items;
      // These are true copies, whereas the two pointers above share the cached kits. They must be
      // taken before MAIN writes the first part tried on, or there would be nothing left to go
      // back to.
      m_fieldBeforeSave = *m_fieldUniformItems;
      m_keeperBeforeSave = *m_keeperUniformItems;
      // He starts facing the studio's eye.
      m_turn = 180;
      if (e_RectAvater) e_RectAvater->SetLocalEuler({0, m_turn, 0});
      rebuild_preview();
      m_internalState = INTERNAL_STATE::MAIN;
      return;
    }
    case INTERNAL_STATE::MAIN: {
      turnPreview();
      if (e_Footballer) e_Footballer->node()->SetActive(true);
      if (!record) return setState(STATE::IDLE);
      if (e_UnionDesignWindow->IsEnd()) {
        const bool cancelled = e_UnionDesignWindow->IsCancel();
        // Only an accepted choice reaches the working copy. GetSelectId, used below, follows the
        // entry being looked at.
        if (!cancelled) this->*part.working = e_UnionDesignWindow->GetSelectedId();
        e_UnionDesignWindow->Close();
        // After a cancel the chooser has gone back to its starting entry, so the kit gets its old part back.
        record->*part.part = e_UnionDesignWindow->GetSelectId();
        hidePreview();
        if (cancelled) {
          // A cancel never reaches update, so the snapshots are dropped here. If they stayed, the
          // next save would take them for its own, as it makes new ones only where none exist.
          m_fieldBeforeSave.reset();
          m_keeperBeforeSave.reset();
          return setState(STATE::IDLE);
        }
        m_internalState = INTERNAL_STATE::TERM;
        return;
      }
      const int looked_at = e_UnionDesignWindow->GetSelectId();
      // Rebuilds only when the entry changes. With part 12 worn, looking at 12 does nothing, while
      // moving to 15 writes 15 into the kit and dresses the figure anew.
      if (looked_at != record->*part.part) {
        // Switched off first, so that rebuild_preview really activates him again and does not find
        // him already active.
        if (e_Footballer) e_Footballer->node()->SetActive(false);
        record->*part.part = looked_at;
        rebuild_preview();
      }
      return;
    }
    case INTERNAL_STATE::TERM:
      m_confirm_text.reset();
      return setState(STATE::UPDATE);
  }
}

// Every accepted edit ends here. INIT asks the question if there is one, MAIN sends the save, and
// TERM waits for the reply and brings cache, working copies and screen back into agreement.
void UnionInfo::update() {
  switch (m_internalState) {
    case INTERNAL_STATE::INIT:
      m_dialog_result = -1;
      if (m_confirm_text) openDialog(Text(m_confirm_text->c_str()), true);
      m_internalState = INTERNAL_STATE::MAIN;
      return;
    case INTERNAL_STATE::MAIN: {
      // Waits only if a question was asked; emblem and kit edits have none and pass on at once.
      if (m_confirm_text && m_dialog_result == -1) return;
      // Any answer but Yes sends nothing and still goes on to TERM, which then undoes the edit.
      if (!m_confirm_text || m_dialog_result == static_cast<int>(BaseDialog::Result::Yes)) {
        const auto guild = Cached();
        if (guild) {
          const auto& field = guild->field_guild_uniform_items;
          const auto& keeper = guild->keeper_guild_uniform_items;
          // A kit edit has kept them before its preview dressed the cache; any other edit keeps them now.
          if (!m_fieldBeforeSave && field) m_fieldBeforeSave = *field;
          if (!m_keeperBeforeSave && keeper) m_keeperBeforeSave = *keeper;
          // SaveGuild takes the kits as objects, so the working ids are written into the cached
          // kits first. The other values go as plain arguments and do not touch the cache here.
          if (field) {
            field->shirt_guild_item_id = m_shirtFpId;
            field->pants_guild_item_id = m_pantsFpId;
            field->socks_guild_item_id = m_socksFpId;
          }
          if (keeper) {
            keeper->shirt_guild_item_id = m_shirtGkId;
            keeper->pants_guild_item_id = m_pantsGkId;
            keeper->socks_guild_item_id = m_socksGkId;
          }
          Messenger()->SaveGuild(field, keeper, m_nationalityId, m_languageId, m_emblemId, m_stanceId, m_comment);
          // Tells TERM that the status code it will find belongs to this save. Without it, a
          // SUCCESS left by an earlier request would pass for a save after the user had answered
          // No.
          m_saveSent = true;
        }
      }
      m_internalState = INTERNAL_STATE::TERM;
      return;
    }
    case INTERNAL_STATE::TERM: {
      if (Messenger()->IsConnect()) return;
      // Taken only once the connection is over, because TERM may run for many frames before that,
      // and cleared in the same step so that it cannot carry over to the next edit.
      const bool sent = std::exchange(m_saveSent, false);
      // A save refused because the club is no longer in the union: the notice of the discharge, then out.
      if (sent && Messenger()->mStatusCode() == Status::GUILD_NOT_BELONG && Messenger()->mNotBelong()) {
        m_fieldBeforeSave.reset();
        m_keeperBeforeSave.reset();
        m_confirm_text.reset();
        return leaveUnionLost(true);
      }
      // A refused save, or none, leaves the cache's kits as they were, not as they were sent or tried on.
      const bool saved = sent && Messenger()->mStatusCode() == Status::SUCCESS;
      if (const auto guild = Cached(); guild && !saved) {
        // Assigning through the base class writes the old ids into the existing kit object, so
        // pointers to it stay good. A shirt changed from 12 to 15 and refused is 12 again in the
        // cache.
        if (m_fieldBeforeSave && guild->field_guild_uniform_items)
          static_cast<GuildUniformItems&>(*guild->field_guild_uniform_items) = *m_fieldBeforeSave;
        if (m_keeperBeforeSave && guild->keeper_guild_uniform_items)
          static_cast<GuildUniformItems&>(*guild->keeper_guild_uniform_items) = *m_keeperBeforeSave;
      }
      m_fieldBeforeSave.reset();
      m_keeperBeforeSave.reset();
      m_confirm_text.reset();
      // Must follow the restoring above, since it reads the kits from the cache; the texts and
      // pictures are then drawn from the fresh copies.
      copyFromCache();
      setTexts();
      setImages();
      return setState(STATE::IDLE);
    }
  }
}

// Leaving and disbanding differ here only in the question and in the state that Yes leads to.
void UnionInfo::leaveConfirm() {
  const bool disband = m_state == STATE::DISBAND_CONFIRM;
  if (m_internalState == INTERNAL_STATE::INIT) {
    openDialog(Text(disband ? "MSG_GUILD_D_GUILDINFO1" : "MSG_GUILD_D_GUILDINFO2"), true);
    m_internalState = INTERNAL_STATE::MAIN;
    return;
  }
  // While the result is -1 the question is still open. Any answer but Yes returns to idle with no
  // request sent.
  if (m_dialog_result == -1) return;
  if (m_dialog_result == static_cast<int>(BaseDialog::Result::Yes))
    setState(disband ? STATE::DISBAND : STATE::LEAVE);
  else
    setState(STATE::IDLE);
}

// Both ways out send the same request, CancelGuildUsers; the state only decides which closing
// message is shown.
void UnionInfo::leave() {
  const bool disband = m_state == STATE::DISBAND;
  switch (m_internalState) {
    case INTERNAL_STATE::INIT:
      // Kept before the request goes out, because the closing message needs the name at a time
      // when the cached union may be gone.
      if (const auto guild = Cached()) m_unionName = guild->guild_name;
      Messenger()->CancelGuildUsers();
      m_internalState = INTERNAL_STATE::MAIN;
      return;
    case INTERNAL_STATE::MAIN:
      if (Messenger()->IsConnect()) return;
      // A club expelled meanwhile has been told so by the request layer, and has no union to stay in.
      if (Messenger()->mStatusCode() == Status::GUILD_NOT_BELONG) return leaveUnionLost(false);
      // Only a withdrawal that the server made leads out; a refusal has had its error and leaves the union as it was.
      if (Messenger()->mStatusCode() != Status::SUCCESS) return setState(STATE::IDLE);
      openDialog(Format(disband ? "MSG_GUILD_D_GUILDINFO6" : "MSG_GUILD_D_GUILDINFO7", m_unionName), false);
      m_internalState = INTERNAL_STATE::TERM;
      return;
    case INTERNAL_STATE::TERM:
      // openDialog has set the result to -1, so the screen stays until the closing message is
      // confirmed.
      if (m_dialog_result != static_cast<int>(BaseDialog::Result::Ok)) return;
      if (m_unionScene)
        m_unionScene->GoToFreeTop();
      else
        setState(STATE::IDLE);
      return;
  }
}

// Shared by a save and a withdrawal that find the club no longer in the union. With tell false the
// notice has already been given elsewhere, so the result is set to Ok by hand and lost has only to
// wait for the open dialogs.
void UnionInfo::leaveUnionLost(bool tell) {
  setState(STATE::LOST);
  if (tell) {
    openDialog(Format("MSG_ERROR_33", static_cast<int>(Status::GUILD_NOT_BELONG)), false);
  } else {
    m_dialog_result = static_cast<int>(BaseDialog::Result::Ok);
  }
}

// Both tests are needed: the stored Ok confirms a notice opened by this screen, and the look at
// open dialogs covers one opened elsewhere, for which the Ok was set in advance.
void UnionInfo::lost() {
  // Once the notice is read, whichever dialog told it.
  if (m_dialog_result != static_cast<int>(BaseDialog::Result::Ok) || DialogManager::GetInstance()->IsExistDialogAll())
    return;
  if (m_unionScene) m_unionScene->GoToFreeTop();
  setState(STATE::IDLE);
}

// ---- The preview

void UnionInfo::turnPreview() {
  if (!e_Flick || !e_RectImage || !e_RectAvater) return;
  if (!e_Flick->IsTouching() || !e_Flick->IsFlicking() || !e_Flick->IsDelta()) return;
  const auto [x, y, width, height] = platform::ScreenRect(*e_RectImage);
  // Both corners are converted and the size is taken from their difference. Corners at (100, 200)
  // and (400, 800) give a box 300 wide and 600 high, and a flick outside it does not turn the
  // figure.
  const Vec3 low = e_Flick->FitCanvasSize({x, y, 0});
  const Vec3 high = e_Flick->FitCanvasSize({x + width, y + height, 0});
  if (!e_Flick->IsPickupBox({low.x, low.y, high.x - low.x, high.y - low.y})) return;
  // The angle adds up from frame to frame. From 180, a movement of 10 in x at a magnification of
  // 0.5 gives 175.
  m_turn -= e_Flick->GetDeltaPosition().x * e_FlickMagnification;
  e_RectAvater->SetLocalEuler({0, m_turn, 0});
}

// Clears the figure before switching it off, and does neither when it is missing or already
// inactive, so it may be called at any time.
void UnionInfo::hidePreview() {
  if (!e_Footballer || !e_Footballer->node()->active()) return;
  e_Footballer->Clear();
  e_Footballer->node()->SetActive(false);
}

}  // namespace UnionClient
