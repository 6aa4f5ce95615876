/*
 * Runs an item picker whose highlight (m_selecting) moves freely while m_selected keeps the item
 * that was in use at Init. A panel's click comes back through Select, which redraws the strip and,
 * in the kit modes, writes the item into preview copies of the club's kits. OnStep then does the
 * deferred work: it places a new strip and rebuilds the 3D figure. ClickOK moves the highlighted
 * item into the shared user data and sends that, and a successful reply closes the window.
 */
#include "avatar/club_info_design_select_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "api/user_messages.h"
#include "avatar/assistant_image.h"
#include "avatar/club_info_client.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/team_manager.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/flick.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ClubInfoDesignSelectPanel);
REGISTER_COMPONENT(ClubInfoDesignSelectWindow);

namespace {

using Mode = ClubInfoDesignSelectWindow::Mode;

// Degrees about the vertical axis. Init returns to it, so a turn made by dragging does not carry
// over to the next opening.
constexpr float kFacingCamera = 180;

struct Wording {
  const char* title;
  const char* info;
};

// The six kit modes share the last wording.
Wording WordingOf(Mode mode) {
  if (mode == Mode::EMBLEM) return {"MSG_CLUBINFO_T_EMBLEMSELECT_TITLE", "MSG_CLUBINFO_T_EMBLEMSELECT"};
  if (mode == Mode::SECRETARY) return {"MSG_CLUBINFO_T_SECRETARYSELECT_TITLE", "MSG_CLUBINFO_T_SECRETARYSELECT"};
  return {"MSG_CLUBINFO_T_UNIFORMSELECT_TITLE", "MSG_CLUBINFO_T_UNIFORMSELECT"};
}

const char* CaptionKey(ItemCategoryId category) {
  if (category == ItemCategoryId::ASSISTANT) return "MSG_CLUBINFO_T_SECRETARYNAME";
  return category == ItemCategoryId::EMBLEM ? "MSG_CLUBINFO_T_EMBLEMNAME" : "MSG_CLUBINFO_T_UNIFORMNAME";
}

// Both images are set on each call, so the one that does not apply is emptied and no earlier item
// stays beside the new one. A null item empties both.
void ShowItem(const std::shared_ptr<ItemData>& item, platform::RawImage& icon, platform::RawImage& secretary) {
  const bool is_secretary = item && item->category == ItemCategoryId::ASSISTANT;
  icon.texture = item && !is_secretary ? item->LoadIcon() : nullptr;
  secretary.texture = is_secretary ? AssistantImage::LoadPicture(item->id) : nullptr;
}

}  // namespace

// An id without item data leaves the caption as it was and both pictures empty.
void ClubInfoDesignSelectPanel::Init(const Ref<ClubInfoDesignSelectWindow>& window, int index, int item_id,
                                     bool selected) {
  m_window = window;
  m_index = index;
  const auto item = ItemDataManager::Get(item_id);
  ShowItem(item, *eItemImage, *eSecretaryImage);
  if (item) eText->SetText(Utility::StringFormat(TextDataManager::Change(CaptionKey(item->category)), item->name));
  Select(selected, selected);
}

// The two marks are independent. With item 2 in use and item 4 clicked, panel 2 gets (false,
// true), panel 4 (true, false) and the others (false, false).
void ClubInfoDesignSelectPanel::Select(bool selecting, bool selected) {
  eSelect->SetActive(selecting);
  eTelop->SetActive(selected);
}

void ClubInfoDesignSelectPanel::OnClick_Panel() {
  Sound::PlayDecideSE();
  m_window->Select(m_index);
}

void ClubInfoDesignSelectWindow::Init(Mode mode, const ItemStackList& items) {
  m_mode = mode;
  m_itemStack = items;
  // IndexInUse reads both the mode and the item list, so they are stored first. The strip and the
  // large picture below depend on these indices in turn.
  m_selecting = m_selected = IndexInUse();
  if (eScrollRect) {
    eTitleText->SetText(TextDataManager::Change(WordingOf(mode).title));
    eInfoText->SetText(TextDataManager::Change(WordingOf(mode).info));
    ePreviewText->SetActive(mode != Mode::EMBLEM);
    BuildStrip();
    ShowLargePicture();
  }

  const auto user = GameStateManager::mUserData.mValue();
  // These are copies, so trying on a shirt leaves the club's real kit alone until ClickOK.
  m_previewFieldUniform = {user ? UniformItems(*user->field_uniform_items) : UniformItems()};
  m_previewKeeperUniform = {user ? UniformItems(*user->keeper_uniform_items) : UniformItems()};
  // Drops a rebuild still waiting from an earlier opening; the figure is built at once below, from
  // the fresh copies.
  m_reset_preview = false;
  ePlayerImage->SetActive(isVisiblePreview());
  if (isVisiblePreview()) RebuildPreview();
  m_turn = kFacingCamera;
  eRectPreviewAvater->SetLocalEuler({0, m_turn, 0});
}

void ClubInfoDesignSelectWindow::OnEnable() {
  // Kept for SetActive, which compares it on closing to tell whether the secretary has changed in
  // between.
  if (const auto user = GameStateManager::mUserData.mValue()) m_assistant_item_id = user->assistant_item_id;
}

void ClubInfoDesignSelectWindow::SetActive(bool active) {
  node()->SetActive(active);
  if (active) return;
  ClearStrip();
  BackButtonManager::Instance()->DeleteList(node());
  if (eBgBlack) eBgBlack->SetActive(false);
  const auto user = GameStateManager::mUserData.mValue();
  // ClickOK has already written the new id by the time a reply closes the window. Confirming the
  // same secretary again leaves the ids equal and runs nothing.
  if (user && user->assistant_item_id != m_assistant_item_id) GameHooks::OnAssistantChanged::Run();
}

// Returns a reference, so one lookup serves to read the part in use, to dress the preview and to
// save. Callers check isVisiblePreview first, as other modes have no part.
int& ClubInfoDesignSelectWindow::KitPart(UniformItems& field, UniformItems& keeper) const {
  static constexpr std::array kParts = {&UniformItems::shirt_item_id, &UniformItems::pants_item_id,
                                        &UniformItems::socks_item_id};
  // Relies on Mode listing shirt, pants, socks for the field player and then the same for the
  // keeper. GK_UNIFORM_PANTS is 6: 6 - 2 = 4, and 4 % 3 = 1 picks the pants, of the keeper's kit.
  const size_t part = static_cast<size_t>(m_mode) - static_cast<size_t>(Mode::FP_UNIFORM_SHIRT);
  return (isPreviewFieldPlayer() ? field : keeper).*kParts[part % kParts.size()];
}

int ClubInfoDesignSelectWindow::IndexInUse() const {
  const auto user = GameStateManager::mUserData.mValue();
  if (!user) return -1;
  // Optional, because a club may have no emblem; an empty value matches no item and the result is
  // -1.
  std::optional<int> in_use = user->emblem_item_id;
  if (m_mode == Mode::SECRETARY) in_use = user->assistant_item_id;
  if (isVisiblePreview()) in_use = KitPart(*user->field_uniform_items, *user->keeper_uniform_items);
  const auto found = std::ranges::find_if(m_itemStack, [&](const auto& stack) { return stack->item_id == in_use; });
  return found == m_itemStack.end() ? -1 : static_cast<int>(found - m_itemStack.begin());
}

std::optional<int> ClubInfoDesignSelectWindow::HighlightedItem() const {
  // Also covers -1, the index for no highlight.
  if (m_selecting < 0 || m_selecting >= std::ssize(m_itemStack)) return std::nullopt;
  return m_itemStack[m_selecting]->item_id;
}

void ClubInfoDesignSelectWindow::BuildStrip() {
  ClearStrip();
  for (int index = 0; index < std::ssize(m_itemStack); ++index) {
    const Ref<Node> panel = eItemObject->Clone(eScrollRect->content);
    panel->SetActive(true);
    m_free_item.push_back(panel->Get<ClubInfoDesignSelectPanel>());
    m_free_item.back()->Init(this, index, m_itemStack[index]->item_id, index == m_selected);
  }
  // StepStrip does the placing, on the next step.
  m_centre_strip = true;
}

void ClubInfoDesignSelectWindow::ClearStrip() {
  for (const auto& panel : std::exchange(m_free_item, {})) panel->node()->DestroyNow();
}

void ClubInfoDesignSelectWindow::ShowLargePicture() {
  // In the kit modes the 3D figure shows the choice, so both flat pictures are emptied.
  const std::optional<int> item_id = isVisiblePreview() ? std::nullopt : HighlightedItem();
  ShowItem(item_id ? ItemDataManager::Get(*item_id) : nullptr, *eItemImage, *eSecretaryImage);
}

void ClubInfoDesignSelectWindow::OnStep() {
  if (eScrollRect) StepStrip();
  if (!isVisiblePreview()) return;
  // Several picks between two steps cost one rebuild, with the last item.
  if (std::exchange(m_reset_preview, false)) RebuildPreview();
  ePreviewFootballer->node()->SetActive(true);
  TurnPreview();
}

void ClubInfoDesignSelectWindow::StepStrip() {
  // The strip can be measured only once the window is shown.
  if (std::exchange(m_centre_strip, false)) PlaceStrip();
  const float view = eScrollRect->node()->size().x;
  // How far the strip can scroll; zero or less means that it fits and needs no arrows. With a
  // strip of 1000 in a view of 600 it is 400: the left arrow shows beyond 1 and the right one
  // before 399, the slack of 1 absorbing rounding at the ends.
  const float travel = eScrollRect->content->size().x - view;
  const float scrolled = eScrollRect->NormalizedPosition().x * travel;
  eArrowL->SetActive(travel > 0 && scrolled > 1);
  eArrowR->SetActive(travel > 0 && scrolled < travel - 1);
}

// The middle of the item in use, counted in cells alone, comes to the view's middle, as near as whole panels allow,
// with no room shown before the first panel or after the last. A strip narrower than the view stands in its middle,
// where it hangs from its own, so that the view keeps it there: pushed to the view's right edge, two or three choices
// read as a strip cut short.
void ClubInfoDesignSelectWindow::PlaceStrip() {
  // The panels may have just been cloned, and the sizes read below are right only after a layout
  // pass.
  platform::RebuildLayout(node());
  const Ref<Node> content = eScrollRect->content;
  const float view = eScrollRect->node()->size().x;
  const float count = static_cast<float>(m_free_item.size());
  const float cell = m_free_item.empty() ? 0 : m_free_item.front()->node()->size().x;
  const auto row = content->Get<platform::RowLayout>();
  // Gaps lie between panels, one fewer than there are panels: five of 100 with a gap of 10 make
  // 540.
  const float strip = count * cell + (count > 1 && row ? (count - 1) * row->gap : 0);
  // A glide still running would carry the strip away from the place set here.
  eScrollRect->StopMovement();
  if (strip < view) {
    content->SetPivot({0.5f, content->pivot().y});
    content->SetAnchoredPosition({view / 2, content->anchored_position().y});
    return;
  }
  // From the view's middle to the strip's left end.
  const float left =
      std::max(std::min(-(cell * static_cast<float>(m_selecting) + cell * 0.5f), -view / 2), view / 2 - strip);
  // On the nearest whole panel, as a turn of the arrows or a drag comes to rest: the view holds an even number of
  // panels, so that the item in use exactly in its middle left a panel cut at each edge.
  const float hidden = eScrollRect->NearestRest(-(view / 2 + left));
  // With the pivot at the left end, x is minus the hidden width. Take ten cells of 100 without
  // gaps and a view of 400: panel 5 gives left = -550 and 350 hidden before rounding to a rest.
  // Panel 0 is held at -200, hiding nothing, and panel 9 at -800, hiding 600. An index of -1 ends
  // at the start, like panel 0.
  content->SetPivot({0.0f, content->pivot().y});
  content->SetAnchoredPosition({-hidden, content->anchored_position().y});
}

// He stays hidden until the next step, which starts his motion.
void ClubInfoDesignSelectWindow::RebuildPreview() {
  const bool field_player = isPreviewFieldPlayer();
  ePreviewFootballer->Init(m_previewFieldUniform, m_previewKeeperUniform, GetPreviewFootballerID(field_player),
                           field_player);
  ePreviewFootballer->node()->SetActive(false);
}

void ClubInfoDesignSelectWindow::TurnPreview() {
  if (!eFlick->IsTouching() || !eFlick->IsFlicking() || !eFlick->IsDelta()) return;
  const auto [x, y, width, height] = platform::ScreenRect(*ePlayerImage);
  // Both corners are converted and the size taken from their difference, so that the box is in the
  // same units as the flick's own test.
  const Vec3 low = eFlick->FitCanvasSize({x, y, 0});
  const Vec3 high = eFlick->FitCanvasSize({x + width, y + height, 0});
  if (!eFlick->IsPickupBox({low.x, low.y, high.x - low.x, high.y - low.y})) return;
  // At a magnification of 0.2, a drag of 50 to the right takes 10 degrees off, from 180 to 170.
  m_turn -= eFlick->GetDeltaPosition().x * eFlickMagnification;
  eRectPreviewAvater->SetLocalEuler({0, m_turn, 0});
}

void ClubInfoDesignSelectWindow::Select(int index) {
  // A layout without a strip has nothing to pick, so its preview stays as Init built it.
  if (m_free_item.empty()) return;
  m_selecting = index;
  for (int i = 0; i < std::ssize(m_free_item); ++i) m_free_item[i]->Select(i == m_selecting, i == m_selected);
  const std::optional<int> item_id = HighlightedItem();
  // With -1 the highlights have been cleared by now, and the picture and the preview kit stay as
  // they are.
  if (!item_id) return;
  ShowLargePicture();
  if (!isVisiblePreview()) return;
  // Changes this one part of the copy; the rest of the outfit stays the club's own.
  KitPart(m_previewFieldUniform, m_previewKeeperUniform) = *item_id;
  m_reset_preview = true;
}

void ClubInfoDesignSelectWindow::ClickRESET() {
  Sound::PlayDecideSE();
  // Going through Select puts the item in use back on the preview as well as in the strip.
  Select(m_selected);
}

void ClubInfoDesignSelectWindow::ClickOK() {
  Sound::PlayDecideSE();
  // OnStep may have used up m_reset_preview since the last click. Selecting again raises it for a
  // kit part, so the test below means that a kit part is being confirmed, even the one already
  // worn.
  Select(m_selecting);
  if (m_reset_preview) m_IsUniformChange = true;
  const auto user = GameStateManager::mUserData.mValue();
  if (!user) return;
  // Written before the calls below, since the message takes its values from the user data.
  if (const std::optional<int> item_id = HighlightedItem()) {
    if (m_mode == Mode::EMBLEM) user->emblem_item_id = item_id;
    if (m_mode == Mode::SECRETARY) user->assistant_item_id = *item_id;
    if (isVisiblePreview()) KitPart(*user->field_uniform_items, *user->keeper_uniform_items) = *item_id;
  }
  GameStateManager::GetInstance()->UpdateUserUniform();
  // The team runs it: a quick reply hides this window, which would leave the team half dressed.
  if (TeamManager::IsExistInstance()) {
    const Ref<TeamManager> team = TeamManager::GetInstance();
    team->StartTask(team->UpdateTeamUniform());
  }
  // The full set of club settings goes out whatever the mode, the untouched ones with their
  // present values.
  Network::Send<Network::MessageSaveUser>(
      Bind(&ClubInfoDesignSelectWindow::CallbackMessage),
      Network::MessageSaveUser::Changes{.clubName = user->club_name,
                                        .shortClubName = user->short_club_name,
                                        .emblemItemId = user->emblem_item_id,
                                        .hometownId = user->hometown_id,
                                        .nationalityId = user->nationality_id,
                                        .clubPhraseId = user->club_phrase_id,
                                        .nicknameId = user->nickname_id,
                                        .gameStatus = user->game_status,
                                        .fieldUniformItems = user->field_uniform_items,
                                        .keeperUniformItems = user->keeper_uniform_items,
                                        .assistantItemId = user->assistant_item_id});
}

// Returns true for the replies it deals with itself, a success and an item that is not found, and
// false for other failures.
bool ClubInfoDesignSelectWindow::CallbackMessage(Network::Message& message) {
  if (message.mIsSuccess) {
    // The reply can arrive after the window's node is gone.
    if (node()) SetActive(false);
    return true;
  }
  if (message.mStatusCode != Network::StatusCode::USER_ITEM_NOT_FOUND) return false;
  const std::string text =
      Utility::StringFormat(TextDataManager::Change("MSG_ERROR_11"), static_cast<int>(message.mStatusCode));
  DialogManager::mInstance()->CallAppliDialogBase(text, DialogManager::ButtonType::Ok, nullptr, true, {}, false,
                                                  platform::TextAlign::Top);
  return true;
}
