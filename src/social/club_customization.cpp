/*
 * Runs the club's customization page as a small state machine. Enabling starts it in INIT, and
 * once no helper photograph is on its way OnStep moves it to NORMAL, the one state in which the
 * page's own buttons count. A tap asks the server for the items of its category, the reply is
 * filtered by the chosen mode, and the next step opens the picker. While that is open each step
 * watches it; when it has gone inactive, the page is refreshed from the user record and its
 * buttons count again. A refresh compares the record with a copy of what was last shown.
 */
#include "social/club_customization.h"

#include <array>
#include <vector>

#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "masterdata/tables/item_tables.h"
#include "shop/item_messages.h"
#include "social/club_info_panels.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(ClubCustomization);

namespace {

using Mode = ClubInfoDesignSelectWindow::Mode;

// Every mode but EMBLEM and SECRETARY counts as a kit part, INVALID included.
ItemCategoryId CategoryOf(Mode mode) {
  if (mode == Mode::EMBLEM) return ItemCategoryId::EMBLEM;
  return mode == Mode::SECRETARY ? ItemCategoryId::ASSISTANT : ItemCategoryId::AVATAR;
}

bool IsOffered(Mode mode, int item_id) {
  if (CategoryOf(mode) != ItemCategoryId::AVATAR) return true;
  constexpr std::array kParts = {ItemAvatarPartType::SHIRT, ItemAvatarPartType::TROUSERS, ItemAvatarPartType::SOCKS};
  // This relies on the kit modes running shirt, pants, socks for the field player and then the
  // same for the keeper. GK_UNIFORM_PANTS is then part 4, and 4 % 3 = 1 picks TROUSERS.
  const size_t part = static_cast<size_t>(mode) - static_cast<size_t>(Mode::FP_UNIFORM_SHIRT);
  const auto wearer = mode < Mode::GK_UNIFORM_SHIRT ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
  const auto item = ItemDataManager::Get(item_id);
  return item && item->avatar_player_type == wearer && item->avatar_part_type == kParts[part % kParts.size()];
}

}  // namespace

void ClubCustomization::OnEnable() {
  e_ClubInfoWindow->SetActive(true);
  GameStateManager::mIsClubInformation = true;
  // Set before SetMyClubInfo, whose refresh reads it: the panels are then filled in full, whatever
  // was shown the last time.
  m_initUserData = true;
  SetMyClubInfo();
}

// Also reached when a lost session takes the scene away under the open window.
void ClubCustomization::OnDisable() {
  m_state = State::NONE;
  GameStateManager::mIsClubInformation = false;
}

void ClubCustomization::Close(const Ref<ClubCustomization>& window) {
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ResetTextureBackUp();
  window->SetActive(false);
}

void ClubCustomization::SetActive(bool active) {
  node()->SetActive(active);
  GameStateManager::m_advertiseModeTimerEnable = false;
}

void ClubCustomization::SetMyClubInfo() {
  m_state = State::INIT;
  updateClubInfoArea();
}

void ClubCustomization::OnStep() {
  switch (m_state) {
    case State::INIT:
      // Once the helper's photograph has come.
      if (m_readsOwnRecord) break;
      if (!e_ClubBasicInfoPanel || !e_ClubBasicInfoPanel->GetIsHelperImageSetting()) m_state = State::NORMAL;
      break;
    case State::EMBLEM_UNIFORM_SETTING_WINDOW_OPEN:
      return OpenPicker();
    case State::EMBLEM_UNIFORM_SETTING_WINDOW_WAIT:
      return WatchPicker();
    default:
      break;
  }
}

void ClubCustomization::RequestItems(Mode mode) {
  if (m_state != State::NORMAL) return;
  Sound::PlayDecideSE();
  m_state = State::EMBLEM_UNIFORM_SETTING_WINDOW_MSG_WAIT;
  // Kept for the reply, whose handler filters the stacks by this mode.
  m_desWinMode = mode;
  Network::Send<Network::MessageGetUserItemStacks>(Bind(&ClubCustomization::callbackMessageItemStack),
                                                   static_cast<int>(CategoryOf(mode)));
}

bool ClubCustomization::callbackMessageItemStack(Network::Message& message) {
  // A failed request gives the page back to the user; left in the waiting state, it would take no
  // more taps.
  if (!message.mIsSuccess) {
    m_state = State::NORMAL;
    return false;
  }
  m_itemStack = message.As<Network::MessageGetUserItemStacks>()->mItems;
  // The null test comes first so that item_id is read from real stacks only. If nothing is left,
  // the picker still opens, with an empty list.
  std::erase_if(m_itemStack, [this](const auto& stack) { return !stack || !IsOffered(m_desWinMode, stack->item_id); });
  m_state = State::EMBLEM_UNIFORM_SETTING_WINDOW_OPEN;
  return true;
}

void ClubCustomization::OpenPicker() {
  // Hidden as long as the picker is up; the refresh in WatchPicker shows them again.
  ShowPreviews(false);
  e_DesignSelectWindow->Init(m_desWinMode, m_itemStack);
  e_DesignSelectWindow->SetActive(true);
  BackButtonManager::Instance()->AddList(e_DesignSelectWindow->node());
  m_state = State::EMBLEM_UNIFORM_SETTING_WINDOW_WAIT;
}

void ClubCustomization::WatchPicker() {
  const Ref<Node> picker = e_DesignSelectWindow->node();
  BackButtonManager::Instance()->BackButtonProc(picker, [this] { OnClickCloseEmblemUniformWindow(); });
  // The picker may have been closed by the handler above or have switched itself off; both show up
  // here as inactive.
  if (picker->active()) return;
  updateClubInfoArea();
  m_state = State::NORMAL;
}

void ClubCustomization::OnClickClose() {
  if (m_state != State::NORMAL) return;
  Sound::PlayCancelSE();
  Close(this);
}

void ClubCustomization::OnClickCloseEmblemUniformWindow() {
  if (m_state != State::EMBLEM_UNIFORM_SETTING_WINDOW_WAIT) return;
  Sound::PlayCancelSE();
  m_desWinMode = Mode::INVALID;
  e_DesignSelectWindow->SetActive(false);
}

void ClubCustomization::ShowPreviews(bool shown) {
  e_PreviewerFieldPlayer->SetActive(shown);
  e_PreviewerGK->SetActive(shown);
}

void ClubCustomization::updateClubInfoArea() {
  const auto user = GameStateManager::mUserData.mValue();
  e_ClubBasicInfoPanel->SetEmblemButtonEnabled(user != nullptr);
  e_ClubBasicInfoPanel->node()->SetActive(user != nullptr);
  e_ClubMyInfoPanel->node()->SetActive(user != nullptr);
  if (!user) {
    m_initUserData = false;
    return;
  }

  const UniformItemSet none;
  const UniformItems& field = user->field_uniform_items ? *user->field_uniform_items : none;
  const UniformItems& keeper = user->keeper_uniform_items ? *user->keeper_uniform_items : none;
  // A missing emblem counts as 0. The kit is in the order of kSetters below, so index 3 is the
  // keeper's shirt in both; change them together.
  const Shown now{.emblem = user->emblem_item_id.value_or(0),
                  .assistant = user->assistant_item_id,
                  .kit = {field.shirt_item_id, field.pants_item_id, field.socks_item_id, keeper.shirt_item_id,
                          keeper.pants_item_id, keeper.socks_item_id}};
  // A copy, not the record itself: the picker writes into the record before its save is answered.
  const Shown old = m_initUserData || !m_userDataOld
                        ? Shown{.emblem = -1, .assistant = -1, .kit = {-1, -1, -1, -1, -1, -1}}
                        : *m_userDataOld;
  e_ClubBasicInfoPanel->SetClubName(user->club_name);
  // On a first refresh the old ids are all -1, so even an emblem of 0 differs and is set.
  if (now.emblem != old.emblem) e_ClubBasicInfoPanel->SetEmblem(now.emblem);
  e_PreviewerFieldPlayer->Init(Mode::FP_UNIFORM_SHIRT);
  e_PreviewerGK->Init(Mode::GK_UNIFORM_SHIRT);
  ShowPreviews(true);
  if (now.assistant != old.assistant) e_ClubMyInfoPanel->SetSecretary(now.assistant);
  using Setter = void (ClubMyInfoPanel::*)(int);
  constexpr std::array<Setter, 6> kSetters = {&ClubMyInfoPanel::SetShirt,   &ClubMyInfoPanel::SetPants,
                                              &ClubMyInfoPanel::SetSocks,   &ClubMyInfoPanel::SetGkShirt,
                                              &ClubMyInfoPanel::SetGkPants, &ClubMyInfoPanel::SetGkSocks};
  for (size_t part = 0; part < kSetters.size(); ++part) {
    if (now.kit[part] != old.kit[part]) ((*e_ClubMyInfoPanel).*kSetters[part])(now.kit[part]);
  }
  m_userDataOld = now;
  m_initUserData = false;
}
