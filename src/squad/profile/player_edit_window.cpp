/*
 * Runs the window that edits one footballer's name and uniform number. InstantiatePlayerEditWindow
 * builds it, then Init takes the player and the profile window, fills the fields and marks the
 * numbers in use. The two input fields hold the edit until it is saved: OnClickOk checks them,
 * saveUserFootballer sends them, and callbackMessage reads them again to bring the local records
 * up to date after a successful reply. Closing by button, by a save or at the end of a session
 * goes through Release, which gives the screen back to the profile window.
 */
#include "squad/profile/player_edit_window.h"

#include <algorithm>

#include "api/network_define.h"
#include "avatar/avatar_define.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/edit_team_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/stockyard_data_manager.h"
#include "model/team.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/base/text.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "ui/back_button_manager.h"
#include "ui/controls/profile_info.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(PlayerEditWindow);
REGISTER_COMPONENT(PlayerEditUniformNumber);

namespace {

using AvatarDefine = PlayerAvatar::AvatarDefine;
using ButtonType = BaseDialog::ButtonType;
using Result = BaseDialog::Result;

// The plain name key gives name and year as they are, with no text lookup. Another key is looked
// up as a format string, and the same name text is put into it.
std::string PlayerName(const char* key, const Player& player) {
  if (std::string_view(key) == "MSG_COMMON_T_PLAYERNAME")
    return ProfileInfo::NameText(player.mName, player.mPlayingYear);
  return Utility::StringFormat(TextDataManager::Change(key), ProfileInfo::NameText(player.mName, player.mPlayingYear));
}

// Joins the lines, so that a word split over two of them reaches the NG-word check in one piece.
// CheckedName uses the result for that check and returns its own copy of the name.
std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

}  // namespace

// Making and deleting

Ref<PlayerEditWindow> PlayerEditWindow::InstantiatePlayerEditWindow() {
  const Ref<Node> object = platform::Instantiate(RESOURCES_PATH);
  if (!object) return nullptr;
  ProfileWindow::StandWithProfile(object);
  const auto window = object->Get<PlayerEditWindow>();
  // Without the component the node is of no use, so it is destroyed here and the caller gets null.
  if (!window) object->Destroy();
  return window;
}

void PlayerEditWindow::DeletePlayerEditWindow() {
  // Include::Inactive also finds windows that are hidden at the moment, which would otherwise stay
  // behind.
  for (const auto& window : platform::World::FindAll<PlayerEditWindow>(platform::Include::Inactive)) {
    DeletePlayerEditWindow(window);
  }
}

void PlayerEditWindow::DeletePlayerEditWindow(const Ref<PlayerEditWindow>& window) {
  if (!window) return;
  // Release comes before Destroy, while the node is still there to be taken off the back-button
  // list.
  window->Release();
  window->node()->Destroy();
}

void PlayerEditWindow::Release() {
  // A window can be closed twice, say by a reply and then by the end of the session. The flag
  // makes the second call do nothing, so EndPlayerEdit runs at most once.
  if (m_released) return;
  m_released = true;
  BackButtonManager::Instance()->DeleteList(node());
  // At the end of a session the profile windows go first: skip one that no longer exists.
  if (m_profileWindow && !m_profileWindow->node()->IsBeingDestroyed()) {
    m_profileWindow->node()->SetActive(true);
    m_profileWindow->EndPlayerEdit();
  }
  // Init fills the word data with LoadIfEmpty, and closing the window resets it.
  if (NgWordDataManager::IsSetup()) NgWordDataManager::GetInstance()->Reset();
  if (eInputFieldFootballerName) eInputFieldFootballerName->filter = nullptr;
}

// Setting up

bool PlayerEditWindow::CanRename() const {
  // False without a player, without a master record for m_PcFootballerID, or when other_can_rename
  // is 0. OnClickOk, saveUserFootballer and callbackMessage ask this again, so for a fixed name no
  // typed text is checked, sent or stored.
  if (!m_player) return false;
  const auto master = PcFootballerDataManager::Get(m_player->m_PcFootballerID);
  return master && master->other_can_rename != 0;
}

void PlayerEditWindow::Init(const Ref<Player>& player, const Ref<ProfileWindow>& profile_window) {
  // Registered before the null-player return, so that the back button can close the window even
  // when there is nothing to edit.
  BackButtonManager::Instance()->AddList(node());
  m_player = player;
  m_profileWindow = profile_window;
  if (!player) return;
  const bool rename = CanRename();
  // The two groups are opposites: a fixed name shows the plain text and the cannot-change note, an
  // editable one shows the field with its rule, year, original name and reset button.
  SetShown(eTextNameText, !rename);
  SetShown(eCannotChangeText, !rename);
  SetShown(eTextNameRuleText, rename);
  SetShown(eInputFieldFootballerName, rename);
  SetShown(eTextYearText, rename);
  SetShown(eTextDefaultFootballerName, rename);
  SetShown(eButtonResetFootballerName, rename);
  if (rename) {
    if (eTextNameRuleText) eTextNameRuleText->SetText(TextDataManager::Change("MSG_PLAYEREDIT_T_PLAYERNAME_LENGTH"));
    if (eInputFieldFootballerName) {
      eInputFieldFootballerName->filter = LanguageDataManager::Trim4ByteValidateInput;
      // An empty mUserFootballerName means that he carries his original name, so mName is shown.
      // saveUserFootballer turns an unchanged mName back into the empty string.
      eInputFieldFootballerName->SetText(player->mUserFootballerName.empty() ? player->mName
                                                                             : player->mUserFootballerName);
    }
    if (eTextYearText) eTextYearText->SetText(player->mPlayingYear);
    if (eTextDefaultFootballerName) {
      eTextDefaultFootballerName->SetText(PlayerName("MSG_PLAYEREDIT_T_PLAYERNAME_ORIGINAL", *player));
    }
  } else if (eTextNameText) {
    eTextNameText->SetText(PlayerName("MSG_COMMON_T_PLAYERNAME", *player));
  }
  NgWordDataManager::LoadIfEmpty();
  // Must run before BuildCells, which makes one cell per entry of m_uniformNumberList, and before
  // OnClickOk, which indexes it.
  BuildUsedNumbers();
  // A value below the minimum means that no number is set; saving an empty field stores -1. The
  // field then stays empty.
  if (eInputFieldUniformNumber && player->mOtherUniformNumber >= AvatarDefine::UNIFORM_NUMBER_MIN) {
    eInputFieldUniformNumber->SetText(std::to_string(player->mOtherUniformNumber));
  }
  StartTask(BuildCells());
}

void PlayerEditWindow::BuildUsedNumbers() {
  // Entry i stands for number i + 1, so number 10 is at index 9. Assigning the whole list also
  // clears marks from an earlier call.
  m_uniformNumberList.assign(AvatarDefine::UNIFORM_NUMBER_MAX, false);
  const auto mark = [this](int number) {
    // Footballers without a number carry values outside the range, such as -1, which would index
    // outside the list.
    if (number >= AvatarDefine::UNIFORM_NUMBER_MIN && number <= AvatarDefine::UNIFORM_NUMBER_MAX) {
      m_uniformNumberList[static_cast<size_t>(number - 1)] = true;
    }
  };
  const auto& squad = GameStateManager::mOwnedFootballerData.mValue();
  std::vector<int64_t> ids;
  const auto manager = TeamManager::GetInstance();
  const auto deck = manager ? manager->mEditTeam->m_CurrentTeamData() : nullptr;
  // With a current deck, the numbers of its members count as used. Without one, the whole squad is
  // taken instead.
  if (deck) {
    ids.push_back(deck->goalKeeper);
    ids.insert(ids.end(), deck->fieldPlayers.begin(), deck->fieldPlayers.end());
    for (const int64_t bench : deck->subPlayers) {
      // The first 0 ends the bench, and slots after it are not read. The reserves are added whole;
      // an id with no record in the squad drops out at the lookup below.
      if (bench == 0) break;
      ids.push_back(bench);
    }
    ids.insert(ids.end(), deck->reserves.begin(), deck->reserves.end());
  } else {
    for (const auto& [id, footballer] : squad) ids.push_back(id);
  }
  for (const int64_t id : ids) {
    if (const auto footballer = squad.get(id)) mark(footballer->other_uniform_number);
  }
  // The edited player may be outside the deck, so his own number is marked separately. Keeping it
  // raises no question, because OnClickOk compares with mOtherUniformNumber first.
  if (m_player) mark(m_player->mOtherUniformNumber);
}

platform::Task PlayerEditWindow::BuildCells() {
  if (eNumberContainer) {
    for (size_t i = 0; i < m_uniformNumberList.size(); ++i) {
      const Ref<Node> cell = platform::Instantiate(NUMBER_RESOURCES_PATH, eNumberContainer);
      if (!cell) break;
      // Position and scale are set after the cell has its parent, so that it sits at the
      // container's origin in normal size whatever the resource holds.
      cell->SetLocalPosition(Vec3(0));
      cell->SetLocalScale(Vec3(1));
      if (const auto number = cell->Get<PlayerEditUniformNumber>()) {
        number->Init(static_cast<int>(i) + 1, m_uniformNumberList[i]);
      }
    }
  }
  // The cells are made in one go with no pause between them; this wait is what makes the function
  // a coroutine.
  co_await platform::NextFrame();
}

// Shows one of the two looks and writes the number into that one. The text is searched among
// inactive children too, so a hidden label is still filled in.
void PlayerEditUniformNumber::Init(int number, bool used) {
  const auto write = [number](const Ref<Node>& style) {
    if (const auto text = style->GetInChildren<platform::Text>(platform::Include::Inactive)) {
      text->SetText(std::to_string(number));
    }
  };
  if (eUsedUniformNumber) {
    eUsedUniformNumber->SetActive(used);
    if (used) write(eUsedUniformNumber);
  }
  if (eNotUsedUniformNumber) {
    eNotUsedUniformNumber->SetActive(!used);
    if (!used) write(eNotUsedUniformNumber);
  }
}

// Editing

void PlayerEditWindow::OnStep() {
  // While a dialog is open the back button is left alone here, so that it does not close this
  // window from under the dialog.
  if (!DialogManager::GetInstance()->IsExistDialogAll()) {
    BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
  }
}

std::string PlayerEditWindow::NormalisedNumber(const std::string& text) {
  // An empty result means no number. "0" becomes "1" and "150" becomes "99", so a number out of
  // range is moved to the nearest end and not refused.
  if (text.empty() || text == "-") return {};
  int number = 0;
  if (!platform::TryParse(text, number)) return {};
  return std::to_string(std::clamp(number, AvatarDefine::UNIFORM_NUMBER_MIN, AvatarDefine::UNIFORM_NUMBER_MAX));
}

void PlayerEditWindow::EndInputFieldUniformNumber(std::string text) {
  if (!eInputFieldUniformNumber || text.empty()) return;
  eInputFieldUniformNumber->SetText(NormalisedNumber(text));
}

void PlayerEditWindow::OnClickResetUniformNumber() {
  Sound::PlayDecideSE();
  if (eInputFieldUniformNumber) eInputFieldUniformNumber->SetText("");
}

// Buttons and answer are plain ints, which keeps the dialog types out of the header. A null answer
// is allowed, for messages that need no reaction.
void PlayerEditWindow::ShowMessage(const std::string& text, int buttons, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, static_cast<ButtonType>(buttons),
      [answer = std::move(answer)](Ref<Dialog>, int result) {
        if (answer) answer(result);
      },
      true, {}, false, platform::TextAlign::Top);
}

std::optional<std::string> PlayerEditWindow::CheckedName(const std::string& text) {
  // Spaces around a name are dropped, as the server keeps no name that starts or ends with one.
  const std::string name = platform::Trim(GameCommonManager::ConvertFootballerNameString(text));
  // The two checks run in turn and each returns after its own message, so one refused name opens
  // one dialog.
  if (!NgWordDataManager::IsValid(WithoutLineBreaks(name))) {
    ShowMessage(TextDataManager::Change("MSG_COMMON_NGWORD"), static_cast<int>(ButtonType::Ok), nullptr);
    return std::nullopt;
  }
  if (!GameCommonManager::IsStringWordCheck(name)) {
    ShowMessage(TextDataManager::Change("MSG_COMMON_D_NGWORD_02"), static_cast<int>(ButtonType::Ok), nullptr);
    return std::nullopt;
  }
  return name;
}

void PlayerEditWindow::InputFieldFootballerNameOnEndEdit(std::string text) {
  if (!CanRename() || !eInputFieldFootballerName) return;
  // A refused name stays in the field for the user to correct, and OnClickOk runs the same check
  // before sending.
  if (const auto name = CheckedName(text)) eInputFieldFootballerName->SetText(*name);
}

void PlayerEditWindow::OnClickResetFootballerName() {
  Sound::PlayDecideSE();
  if (!m_player) return;
  // Yes changes the field and nothing else; the reset takes effect when the user presses OK. The
  // answer comes later, so the field and the player are tested again then.
  ShowMessage(PlayerName("MSG_PLAYEREDIT_D_PLAYERNAME_RESET_CHECK", *m_player),
              static_cast<int>(ButtonType::YesNoClose), Bind([this](int result) {
                if (result == static_cast<int>(Result::Yes) && eInputFieldFootballerName && m_player) {
                  eInputFieldFootballerName->SetText(m_player->mName);
                }
              }));
}

void PlayerEditWindow::OnClickOk() {
  Sound::PlayDecideSE();
  if (!m_player) return;
  if (CanRename() && eInputFieldFootballerName) {
    const auto name = CheckedName(eInputFieldFootballerName->text());
    if (!name) return;
    // The converted name is written back because saveUserFootballer and callbackMessage read the
    // field, not this local value.
    eInputFieldFootballerName->SetText(*name);
  }
  if (eInputFieldUniformNumber && !eInputFieldUniformNumber->text().empty()) {
    int number = 0;
    platform::TryParse(eInputFieldUniformNumber->text(), number);
    // The range tests must come before the index, since 0 would give index -1. If a teammate wears
    // 10, typing 10 reads entry 9 and asks; if 10 is already this player's number, the first test
    // fails and it is saved at once.
    if (number != m_player->mOtherUniformNumber && number >= AvatarDefine::UNIFORM_NUMBER_MIN &&
        number <= AvatarDefine::UNIFORM_NUMBER_MAX && m_uniformNumberList[static_cast<size_t>(number - 1)]) {
      ShowMessage(TextDataManager::Change("MSG_PLAYEREDIT_D_OVERLAP"), static_cast<int>(ButtonType::YesNoClose),
                  Bind([this](int result) {
                    if (result == static_cast<int>(Result::Yes)) saveUserFootballer();
                  }));
      // Saving goes on from the Yes answer. With another answer nothing is sent and the window
      // stays open.
      return;
    }
  }
  saveUserFootballer();
}

void PlayerEditWindow::OnClickClose() {
  Sound::PlayCancelSE();
  DeletePlayerEditWindow(Ref<PlayerEditWindow>(this));
}

// Saving

void PlayerEditWindow::saveUserFootballer() {
  // Three cases: no value when the name is fixed, an empty string when the field holds the
  // original name, and otherwise the typed name. Needs m_player, which OnClickOk tests before
  // either way here.
  std::optional<std::string> name;
  if (CanRename() && eInputFieldFootballerName) {
    const std::string& typed = eInputFieldFootballerName->text();
    name = typed == m_player->mName ? std::string() : typed;
  }
  // Stays -1 when the field is empty, which stands for no number.
  int number = -1;
  if (eInputFieldUniformNumber && !eInputFieldUniformNumber->text().empty()) {
    platform::TryParse(eInputFieldUniformNumber->text(), number);
  }
  Network::Send<Network::MessageSaveUserFootballer>(Bind(&PlayerEditWindow::callbackMessage),
                                                    m_player->m_OwnedFootballerID, name, number, std::nullopt);
}

bool PlayerEditWindow::callbackMessage(Network::Message& message) {
  const auto reply = message.As<Network::MessageSaveUserFootballer>();
  // On failure the window stays open with the typed text, and the local records are left as they
  // were.
  if (!reply || !message.mIsSuccess) return false;
  OwnedFootballerMap squad;
  // Keyed by id, so if the reply held an id twice the later record would win.
  for (const auto& footballer : reply->mUserFootballers) squad[footballer->id] = footballer;
  GameStateManager::OwnedFootballerDataReSetup(squad);
  if (m_player) {
    if (CanRename() && eInputFieldFootballerName) {
      const std::string& typed = eInputFieldFootballerName->text();
      // The original name is stored as an empty string, the form that Init expects when the window
      // is opened again.
      if (typed == m_player->mName) {
        m_player->mUserFootballerName.clear();
      } else if (!typed.empty()) {
        m_player->mUserFootballerName = typed;
      }
    }
    // Read in the same way as in saveUserFootballer, so the stored number matches the one sent.
    int number = -1;
    if (eInputFieldUniformNumber && !eInputFieldUniformNumber->text().empty()) {
      platform::TryParse(eInputFieldUniformNumber->text(), number);
    }
    m_player->mOtherUniformNumber = number;
    // A club-house footballer is not in the reply: his cached record takes the change itself.
    if (const auto cached = StockyardDataManager::mInstance()->Get(m_player->m_OwnedFootballerID)) {
      cached->other_user_footballer_name = m_player->mUserFootballerName;
      cached->other_uniform_number = number;
    }
  }
  if (const auto manager = TeamManager::GetInstance(); manager && manager->mPlayerTeam) {
    // Comes after the squad and player records have changed, so that the team is not refreshed
    // from the old number.
    manager->mPlayerTeam->UpdateFieldAndSubUniformNumber();
  }
  DeletePlayerEditWindow(Ref<PlayerEditWindow>(this));
  return true;
}

// No handle to an open window is kept here, so the overload that searches the world is used.
HOOK(GameHooks::OnCloseSessionWindows) { PlayerEditWindow::DeletePlayerEditWindow(); }
