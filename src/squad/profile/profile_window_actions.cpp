// What the profile's buttons do: protect, rename, limit break with its presentation, awakening, skill balls.

#include <array>

#include "api/command.h"
#include "api/message.h"
#include "api/network_define.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/render/camera.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shop/item_dialog.h"
#include "shop/item_manager.h"
#include "shop/item_messages.h"
#include "shop/item_use_messages.h"
#include "squad/profile/growth/awake_dialog.h"
#include "squad/profile/growth/profile_spilit_button.h"
#include "squad/profile/growth/spilit_dialog.h"
#include "squad/profile/growth/spilit_effect.h"
#include "squad/profile/player_edit_window.h"
#include "squad/profile/profile_widgets.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "training/allocate_window.h"
#include "training/select_skill_ball_window.h"
#include "training/skill_ball_dialog.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = BaseDialog::ButtonType;

// Wraps the shared dialog call with a single OK button and top-aligned text. The callback may be
// left out when nothing has to follow the press.
Ref<Node> OkDialog(const std::string& text, Dialog::Callback callback = nullptr) {
  return DialogManager::GetInstance()->CallAppliDialogBase(text, ButtonType::Ok, std::move(callback), true, {}, false,
                                                           platform::TextAlign::Top);
}

// Turns a reply's list into the map that the session's stock takes, keyed by item id. If an id
// occurs twice, the later stack replaces the earlier one. Entries are read without a test, so the
// list must hold no null.
ItemStackMap Keyed(const ItemStackList& stacks) {
  ItemStackMap map;
  for (const auto& stack : stacks) map[stack->item_id] = stack;
  return map;
}

}  // namespace

// Protect

void ProfileWindow::OnClickProtectButton() {
  if (!m_ownedPlayerData) return;
  Sound::PlayDecideSE();
  // A footballer on trade is refused here, before any request goes out, and his flag stays as it
  // is.
  if (m_ownedPlayerData->other_trade != 0) {
    OkDialog(TextDataManager::Change("MSG_PLAYERSTATUS_D_CANNOT_PROTECT_ON_TRADE"));
    return;
  }
  // The button is a toggle: a protected footballer asks for 0, an unprotected one for 1. The value
  // is fixed now and captured, so the reply stores exactly what was requested, even if the record
  // has changed in between.
  const int requested = m_ownedPlayerData->IsProtect() ? 0 : 1;
  Network::Send<Network::MessageSaveUserFootballer>(Bind([this, requested](Network::Message& message) {
                                                      if (!message.mIsSuccess) return false;
                                                      // The flag is written only after the server has
                                                      // agreed, and the image is redrawn from it
                                                      // afterwards. On failure the handler returns before
                                                      // both, so the window keeps showing the old state.
                                                      // The record is tested again because the reply
                                                      // arrives later than the press.
                                                      if (m_ownedPlayerData)
                                                        m_ownedPlayerData->other_protect = requested;
                                                      SetProtectImage();
                                                      MarkChanged();
                                                      return true;
                                                    }),
                                                    m_ownedPlayerData->id, std::nullopt, std::nullopt, requested);
}

// Rename and uniform number

void ProfileWindow::OnClickPlayerEditButton() {
  Sound::PlayDecideSE();
  const auto window = PlayerEditWindow::InstantiatePlayerEditWindow();
  if (!window) return;
  // The edit window gets a reference to this profile, which is hidden right after. The null test
  // above must stay ahead of the hiding, or a window that failed to load would leave the screen
  // without either.
  window->Init(m_player, Ref<ProfileWindow>(this));
  node()->SetActive(false);
}

// A save elsewhere (a rename, spent points) replaced the session's record: the window's own copy is stale, and every
// dialog that it opens afterwards would show the footballer as he was.
void ProfileWindow::TakeSessionRecord() {
  if (m_player && m_type != Type::OPPOSING_TEAM) {
    // If the session has no record for this player, the window keeps the one it holds, so a
    // refresh never turns a usable record into null.
    if (const auto fresh = m_player->GetOwnedFootballer()) m_ownedPlayerData = fresh;
  }
}

// The record is taken over first, so whatever is drawn or opened next starts from the saved
// values. The qualified call runs ProfileInfo's own version of SetPlayerParams and passes by any
// override in the header's class; the uniform number is then set separately.
void ProfileWindow::EndPlayerEdit() {
  TakeSessionRecord();
  if (eHeader && m_player) {
    eHeader->ProfileInfo::SetPlayerParams(m_player);
    eHeader->SetUniformNumber(m_player);
  }
  MarkChanged();
}

// Allocation belongs to the training screens.

void ProfileWindow::OnClickAllocatableButton() { allocatableButtonClicked(false); }
void ProfileWindow::OnClickAutoAllocatableButton() { allocatableButtonClicked(true); }

// Both allocation buttons end here and differ only in the flag handed to the window. Someone
// else's footballer is turned away before the sound, so the press has no effect at all.
void ProfileWindow::allocatableButtonClicked(bool is_auto) {
  if (!m_player || !IsOwnedPlayer()) return;
  Sound::PlayDecideSE();
  OpenAllocation(AllocateWindow::InstantiateAllocateWindow(), is_auto);
}

// Takes the window as an argument and hides the profile only once that window is known to exist. A
// null window therefore leaves the profile in view.
void ProfileWindow::OpenAllocation(const Ref<AllocateWindow>& window, bool is_auto) {
  if (!window) return;
  node()->SetActive(false);
  // Each saved assignment has refreshed the footballer already; the window shows again when the allocation closes.
  window->Init(m_player, Bind([this](const Ref<Player>& assigned) {
                 // One callback serves two events. A null player means that the allocation has
                 // closed, and only then is the profile shown. A player means a save: record and
                 // display are refreshed while the profile stays hidden, so it is already current
                 // when it returns.
                 if (!assigned) return node()->SetActive(true);
                 TakeSessionRecord();
                 setPlayerParams(m_player);
                 MarkChanged();
               }),
               is_auto);
}

// Item stacks, fetched once per window

void ProfileWindow::FetchItemStacks(std::optional<int> category, std::function<void()> then) {
  // Once the stacks are loaded, the continuation runs at once, inside this call; otherwise it runs
  // from the reply. Callers must therefore put everything that needs the stacks into the
  // continuation and not after the call.
  if (m_isUpdatedItemStack) {
    then();
    return;
  }
  Network::Send<Network::MessageGetUserItemStacks>(Bind([this, then = std::move(then)](Network::Message& message) {
                                                     const auto reply = message.As<Network::MessageGetUserItemStacks>();
                                                     // A failed reply neither sets the flag nor runs the
                                                     // continuation, so no dialog opens and the next
                                                     // press sends the request again.
                                                     if (!reply || !message.mIsSuccess) return false;
                                                     GameStateManager::mItemStack.UpdateData(Keyed(reply->mItems),
                                                                                             reply->Category);
                                                     // Set after the stock has been updated and before
                                                     // the continuation, so anything the continuation
                                                     // starts already finds the stacks loaded.
                                                     m_isUpdatedItemStack = true;
                                                     then();
                                                     return true;
                                                   }),
                                                   category);
}

// Limit break

void ProfileWindow::OnClickSpilitButton() {
  // Record, common data and pc data are all checked up front, because the later steps use them:
  // common data selects the item below, and pc data goes to the effect in startSpilitEffect.
  if (!m_player || !IsOwnedPlayer() || !m_ownedPlayerData || !m_ownedPlayerData->commonData ||
      !m_ownedPlayerData->pcData) {
    return;
  }
  const auto item = GetSpilitItemData(m_ownedPlayerData->commonData);
  if (!item) return;
  Sound::PlayDecideSE();
  // The chain is fetch, dialog, OnLimitBroken. The item is captured through all three, so the
  // presentation gets the same item that the dialog was opened with.
  FetchItemStacks(static_cast<int>(ItemCategoryId::LIMIT_BREAK), Bind([this, item] {
                    SpilitDialog::Show(
                        m_ownedPlayerData, item,
                        Bind([this, item](std::shared_ptr<OwnedFootballerData> after, Ref<platform::Camera> camera) {
                          OnLimitBroken(after, camera, item);
                        }));
                  }));
}

void ProfileWindow::OnLimitBroken(const std::shared_ptr<OwnedFootballerData>& after,
                                  const Ref<platform::Camera>& camera, const std::shared_ptr<ItemData>& item) {
  // The old record is held before the member is replaced, because the result text compares both.
  // It stays alive through the captured pointer until the presentation has ended.
  const auto before = m_ownedPlayerData;
  m_ownedPlayerData = after;
  if (eProfileSpilitButton) eProfileSpilitButton->SetLimitBreakImage(after->limit_break);
  RefreshAfterChange(true);
  // The presentation shows the item that was spent.
  startSpilitEffect(item, camera, Bind([this, before, after] {
                      // The order of the arguments has to match the placeholders of the text:
                      // experience before and after, then level and limit before, then level and
                      // limit after. A limit raised from 50 to 55 at level 50 passes 50, 50, 50,
                      // 55 as the last four.
                      const std::string text =
                          Utility::StringFormat(TextDataManager::Change("MSG_SPILIT_LIMITBREAK_T_RESULT"),
                                                before->experience, after->experience, before->level,
                                                before->LimitedLevelMax(), after->level, after->LimitedLevelMax());
                      // The change is marked and the awakening button set up again only when the
                      // player dismisses the result, so both wait for the whole presentation.
                      OkDialog(text, Bind([this](Ref<Dialog>, int) {
                                 MarkChanged();
                                 setupAwakeButton();
                               }));
                    }));
}

void ProfileWindow::startSpilitEffect(const std::shared_ptr<ItemData>& item, const Ref<platform::Camera>& keep,
                                      std::function<void()> on_end) {
  // Cameras and canvases are switched off before the effect is created. The other way round, the
  // sweep would also find whatever cameras and canvases the effect brings along and switch them
  // off.
  setCameraAndCanvasActive(keep, false);
  const Ref<Node> object = platform::Instantiate(SPILIT_EFFECT_RESOURCES_PATH);
  const auto effect = object ? object->Get<SpilitEffect>() : nullptr;
  // Both outcomes use this one function, with or without an effect. It brings the screen back
  // before it calls the continuation, since the result dialog opened there needs its canvas
  // enabled.
  const auto ended = Bind([this, on_end = std::move(on_end)] {
    setCameraAndCanvasActive(nullptr, true);
    if (on_end) on_end();
  });
  // Without the effect component, the half-made object is removed and the end is reported
  // immediately. The player skips the presentation but still gets his result, and the screen does
  // not stay dark.
  if (!effect) {
    if (object) object->Destroy();
    ended();
    return;
  }
  // By now the member holds the record after the limit break, as OnLimitBroken replaced it before
  // starting the effect.
  effect->StartEffect(m_ownedPlayerData ? m_ownedPlayerData->pcData : nullptr, item, ended);
}

// Switches the screen off and on again as a pair. Off remembers exactly what it disabled, and on
// enables only that, so a camera that was already off stays off. Two calls with false in a row
// would lose the first list: the second finds those cameras disabled, skips them and starts an
// empty list. The kept camera matters only when switching off.
void ProfileWindow::setCameraAndCanvasActive(const Ref<platform::Camera>& keep, bool active) {
  if (active) {
    for (const auto& camera : m_activeCameras) {
      if (camera) camera->SetEnabled(true);
    }
    for (const auto& canvas : m_activeCanvases) {
      if (canvas) canvas->SetEnabled(true);
    }
    // Emptied after use, so another call with true changes nothing.
    m_activeCameras.clear();
    m_activeCanvases.clear();
    return;
  }
  m_activeCameras.clear();
  for (const auto& camera : platform::World::FindAll<platform::Camera>()) {
    if (camera == keep || !camera->node()->IsActiveInTree() || !camera->enabled()) continue;
    camera->SetEnabled(false);
    m_activeCameras.push_back(camera);
  }
  m_activeCanvases.clear();
  for (const auto& canvas : platform::World::FindAll<platform::Canvas>()) {
    if (!canvas->node()->IsActiveInTree() || !canvas->enabled()) continue;
    canvas->SetEnabled(false);
    m_activeCanvases.push_back(canvas);
  }
}

// Awakening

void ProfileWindow::OnClickAwakeButton() {
  if (!m_player || !IsOwnedPlayer() || !m_ownedPlayerData || !m_ownedPlayerData->commonData ||
      !m_ownedPlayerData->pcData) {
    return;
  }
  // A locked button still receives the press; it is dropped here without a sound.
  if (eAwakeButton && eAwakeButton->mLocked()) return;
  Sound::PlayDecideSE();
  FetchItemStacks(std::nullopt, Bind([this] {
                    AwakeDialog::Show(m_player, Bind([this](const Ref<Player>& player) { OnAwakened(player); }));
                  }));
}

// Player and record are replaced together, so that the window never pairs the awakened player with
// the record from before. The player must not be null, as he is used straight away.
void ProfileWindow::OnAwakened(const Ref<Player>& player) {
  m_player = player;
  m_ownedPlayerData = player->GetOwnedFootballer();
  RefreshAfterChange(false);
  MarkChanged();
}

// Skill balls and spoits. The list of items and the choice of the slot are the training screens' windows.

bool ProfileWindow::checkedUseableSkillBallItem(const ItemStack& stack) const {
  // A ball belongs to one footballer: its row's footballer_id must equal that of the record. With
  // a record of 120, a ball for 121 is refused however many are held. A ball without a row, or
  // with a count of zero, is refused too.
  if (stack.category == static_cast<int>(ItemCategoryId::SKILL_BALL)) {
    const auto row = SkillBallDataManager::GetFromSkillBallItemId(stack.item_id);
    return row && stack.cnt > 0 && m_ownedPlayerData && row->footballer_id == m_ownedPlayerData->footballer_id;
  }
  // A spoit needs something to take out, so one filled ball slot of the five is enough. Its count
  // is not looked at here; callers that care about it test it themselves. Items of other
  // categories pass.
  if (stack.category == static_cast<int>(ItemCategoryId::SKILL_SPOIT)) {
    const auto& owned = m_ownedPlayerData;
    return owned && (owned->skill_ball_item_id1 || owned->skill_ball_item_id2 || owned->skill_ball_item_id3 ||
                     owned->setplay_skill_ball_item_id || owned->passive_skill_ball_item_id);
  }
  return true;
}

void ProfileWindow::changeDisplayUseSkillBallButton() {
  if (!eUseSkillBallButton) return;
  // The search includes inactive objects, so the button also stays hidden while a match exists but
  // is switched off for the moment.
  if (platform::World::Find<TheGame>(platform::Include::Inactive)) {
    eUseSkillBallButton->SetActive(false);
    return;
  }
  const bool own_screen = m_dispType == DispType::Default || m_dispType == DispType::ClubHouse;
  // The first pass decides by screen and trade state alone. Only if the button survives that are
  // the stacks looked through and the state set a second time.
  eUseSkillBallButton->SetActive(own_screen && !(m_ownedPlayerData && m_ownedPlayerData->IsTrade()));
  if (!eUseSkillBallButton->active()) return;
  bool usable = false;
  const auto spoits = GameStateManager::GetHaveCategoryItemStack(ItemCategoryId::SKILL_SPOIT);
  for (const auto& stack : spoits) {
    if (stack->cnt > 0) usable = true;
  }
  const auto& owned = m_ownedPlayerData;
  // The stack made here is only a probe with the spoit category; its id of 0 is not read in that
  // branch. A footballer without any ball in his slots cannot use the spoits held, so their vote
  // is withdrawn.
  if (usable && m_player && owned &&
      !checkedUseableSkillBallItem(ItemStack(0, static_cast<int>(ItemCategoryId::SKILL_SPOIT), 1))) {
    usable = false;
  }
  // Balls are judged after the spoits and can only turn the answer to true. With two spoits, no
  // filled slot and one matching ball, the answer goes true, false, true and the button shows.
  for (const auto& stack : GameStateManager::GetHaveCategoryItemStack(ItemCategoryId::SKILL_BALL)) {
    if (checkedUseableSkillBallItem(*stack)) usable = true;
  }
  eUseSkillBallButton->SetActive(usable);
  if (eUseSkillBallButtonText) eUseSkillBallButtonText->color = Color::White();
}

void ProfileWindow::OnClickUseSkillBallButton() {
  Sound::PlayDecideSE();
  OpenSkillItemSelection(SelectSkillBallWindow::Create());
}

void ProfileWindow::OpenSkillItemSelection(const Ref<SelectSkillBallWindow>& window) {
  // Without the selection the profile stays, as nothing else would show it again.
  if (!window) return;
  // From here the selection is responsible for bringing the profile back: its close event does so,
  // and so do the functions that send the use of an item.
  node()->SetActive(false);
  window->OnCloseEvent.Add(Bind([this](Ref<SelectSkillBallWindow>) { node()->SetActive(true); }));
  window->OnSelectEvent.Add(
      Bind([this](Ref<SelectSkillBallWindow> shown, int item_id) { OnSelectSkillItem(item_id, shown->node()); }));
  // The window opens empty and is filled when the stacks arrive, so the player sees it without
  // waiting for the server.
  window->Open();
  // A failed refresh still lists what the session holds.
  ItemManager::GetItemStacks(ItemCategoryId::NONE, Bind([this, window](bool) { FillSkillItems(window); }));
}

// Spoits first, then balls; only what this footballer can use, and only what is held.
void ProfileWindow::FillSkillItems(const Ref<SelectSkillBallWindow>& window) {
  if (!window) return;
  for (const auto category : {ItemCategoryId::SKILL_SPOIT, ItemCategoryId::SKILL_BALL}) {
    for (const auto& stack : GameStateManager::GetHaveCategoryItemStack(category)) {
      // The count is tested here because checkedUseableSkillBallItem does not test it for spoits.
      if (stack->cnt > 0 && checkedUseableSkillBallItem(*stack)) window->AppendItem(stack->item_id);
    }
  }
  if (window->ItemCount() == 0) window->EmptyItems();
}

// Hides the selection while the item dialog is up. From here on the hidden window is handed from
// step to step, and each way of backing out must show it again through ShowSkillItemSelection.
void ProfileWindow::OnSelectSkillItem(int item_id, const Ref<Node>& window) {
  if (window) window->SetActive(false);
  const auto stack = GameStateManager::mItemStack.mValue().get(item_id);
  const Ref<Node> dialog = DialogManager::GetInstance()->CallItemUseSell(
      ItemDialog::ButtonType::UseClose, stack ? *stack : ItemStack(item_id, 0),
      Bind([this, item_id, window](Ref<Dialog> shown, int result) {
        // The camera depth is put back before the next step, because ChooseSkillSlot raises
        // another dialog and there is room for just one saved depth. If both dialogs share a
        // camera, restoring later would have saved 26 as the old depth, and the camera would stay
        // there.
        RestoreDialog(shown ? shown->node() : nullptr);
        if (result == static_cast<int>(ItemDialog::Result::Use)) {
          ChooseSkillSlot(item_id, window);
        } else {
          ShowSkillItemSelection(window);
        }
      }),
      nullptr);
  // A dialog that could not be made never calls back, so the hidden selection has to be shown
  // again right here.
  if (!dialog) return ShowSkillItemSelection(window);
  RaiseDialog(dialog);
}

void ProfileWindow::ChooseSkillSlot(int item_id, const Ref<Node>& window) {
  const Ref<Node> dialog = DialogManager::GetInstance()->CallSkillBallUseSkill(
      SkillBallDialog::ButtonType::SkillClose, m_ownedPlayerData, item_id,
      Bind([this, item_id, window](Ref<Dialog> shown, int result) {
        const auto slots = shown.As<SkillBallDialog>();
        // If the closed dialog is not a SkillBallDialog, the slot becomes -1, which
        // OnSkillSlotChosen treats as no choice. Restoring the depth can follow here, since
        // OnSkillSlotChosen does not call RaiseDialog itself.
        OnSkillSlotChosen(item_id, result, slots ? slots->GetSelectId() : -1, window);
        RestoreDialog(shown ? shown->node() : nullptr);
      }));
  if (!dialog) return ShowSkillItemSelection(window);
  RaiseDialog(dialog);
}

// A spoit always asks; a ball asks only before it writes over a skill.
void ProfileWindow::OnSkillSlotChosen(int item_id, int result, int slot, const Ref<Node>& window) {
  const auto item = ItemDataManager::Get(item_id);
  // Slots count from 0 to 4 at this point. The range is checked because the slot indexes the
  // arrays below directly.
  if (result != static_cast<int>(SkillBallDialog::Result::Skill) || !item || slot < 0 || slot > 4 ||
      !m_ownedPlayerData) {
    return ShowSkillItemSelection(window);
  }
  const auto use = [this, item, item_id, slot, window] { onUseSkillItem(item, item_id, slot, window); };
  std::string question;
  if (item->category == ItemCategoryId::SKILL_SPOIT) {
    // The position in the array is the slot: 0 to 2 are the normal skills, 3 is the set play and 4
    // the passive skill. Choosing 3 thus names the ball in setplay_skill_ball_item_id. Every slot
    // array in these functions keeps this order, and they must change together.
    const std::array balls = {m_ownedPlayerData->skill_ball_item_id1, m_ownedPlayerData->skill_ball_item_id2,
                              m_ownedPlayerData->skill_ball_item_id3, m_ownedPlayerData->setplay_skill_ball_item_id,
                              m_ownedPlayerData->passive_skill_ball_item_id};
    const auto ball = SkillBallDataManager::GetFromSkillBallItemId(balls[static_cast<size_t>(slot)]);
    question = Utility::StringFormat(TextDataManager::Change("MSG_ITEM_D_USECHEAK4"), ball ? ball->SkillName() : "");
  } else {
    const std::array skills = {m_ownedPlayerData->skill_id1, m_ownedPlayerData->skill_id2, m_ownedPlayerData->skill_id3,
                               m_ownedPlayerData->setplay_skill_id, m_ownedPlayerData->passive_skill_id};
    // A skill id of 0 marks an empty slot, where nothing is lost, so the ball is used without a
    // question.
    if (skills[static_cast<size_t>(slot)] == 0) return use();
    question = Utility::StringFormat(TextDataManager::Change("MSG_ITEM_D_USECHEAK2"), item->name);
  }
  DialogManager::GetInstance()->CallAppliDialogBase(question, ButtonType::YesNoClose,
                                                    Bind([this, use, window](Ref<Dialog>, int answer) {
                                                      // Any answer but yes, including closing the dialog,
                                                      // leads back to the selection with the item unused.
                                                      if (answer == static_cast<int>(BaseDialog::Result::Yes))
                                                        return use();
                                                      ShowSkillItemSelection(window);
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}

void ProfileWindow::ShowSkillItemSelection(const Ref<Node>& window) {
  if (window) window->SetActive(true);
}

void ProfileWindow::onUseSkillItem(const std::shared_ptr<ItemData>& item, int itemId, int slot,
                                   const Ref<Node>& window) {
  if (!item) return;
  // The dialog counts slots from 0, the requests from 1: the set play slot 3 is sent as 4 and the
  // passive slot 4 as 5. The functions below work with the second count.
  const int number = slot + 1;
  if (item->category == ItemCategoryId::SKILL_SPOIT) {
    onUseSkillSpoit(itemId, number, window);
  } else if (item->category == ItemCategoryId::SKILL_BALL) {
    onUseSkillBall(itemId, number, window);
  }
}

void ProfileWindow::onUseSkillBall(int item_id, int slot, const Ref<Node>& window) {
  if (!m_ownedPlayerData) return;
  const auto row = SkillBallDataManager::GetFromSkillBallItemId(item_id);
  // The ball's row has the last word on the number sent, and the result may be 0.
  // onUsedSkillBallMessage turns a 0 back into a slot by the type of the ball.
  if (row) slot = row->SlotNumberToSend(slot);
  Network::Send<Network::MessageUseItemFootballerGiveSkill>(
      Bind([this, window](Network::Message& message) { return onUsedSkillBallMessage(message, window); }),
      m_ownedPlayerData->id, item_id, slot);
  // The profile returns without waiting for the reply. The selection stays hidden meanwhile and is
  // destroyed by the reply handler, whether the use succeeded or not.
  node()->SetActive(true);
}

void ProfileWindow::onUseSkillSpoit(int item_id, int slot, const Ref<Node>& window) {
  if (!m_ownedPlayerData) return;
  const std::array held = {m_ownedPlayerData->skill_ball_item_id1, m_ownedPlayerData->skill_ball_item_id2,
                           m_ownedPlayerData->skill_ball_item_id3, m_ownedPlayerData->setplay_skill_ball_item_id,
                           m_ownedPlayerData->passive_skill_ball_item_id};
  // The range test protects the index, as slot - 1 must lie between 0 and 4. A number outside
  // gives a null row and takes the same way back as an empty slot.
  const auto row = slot >= 1 && slot <= 5 ? SkillBallDataManager::GetFromSkillBallItemId(held[slot - 1]) : nullptr;
  // A slot without a skill ball has nothing to take out: back to the choice.
  if (!row) {
    if (window) window->SetActive(true);
    return;
  }
  // Only these three types are addressed by slot number. For the others 0 is sent and the ball's
  // type, sent beside it, identifies the slot. This must come after the lookup above, which needs
  // the real number.
  if (!row->IsNormalSkillBall() && !row->IsTacticsSkillBall() && !row->IsNationalityBoostSkillBall()) slot = 0;
  Network::Send<Network::MessageUseItemFootballerDelSkill>(
      Bind([this, window](Network::Message& message) { return onUsedSkillSpoitMessage(message, window); }),
      m_ownedPlayerData->id, item_id, row->skill_ball_type, slot);
  node()->SetActive(true);
}

bool ProfileWindow::onUsedSkillBallMessage(Network::Message& message, Ref<Node> window) {
  const auto reply = message.As<Network::MessageUseItemFootballerGiveSkill>();
  if (!reply || !message.mIsSuccess || !reply->RequestGiveSkill()) {
    if (window) window->Destroy();
    return false;
  }
  const auto& request = *reply->RequestGiveSkill();
  OwnedFootballerMap squad;
  for (const auto& footballer : reply->mUserFootballers) squad[footballer->id] = footballer;
  // The reply's footballers replace the session's whole collection, not just the one who was
  // changed. This comes before the window's refresh, so that anything reading the session sees the
  // new squad.
  GameStateManager::mOwnedFootballerData.mValue(squad);
  const auto row = SkillBallDataManager::GetFromSkillBallItemId(request.mItemId);
  // The server's record is preferred. Only if this footballer is missing from the reply is the
  // change worked out locally from the request's item and slot.
  if (const auto fresh = m_ownedPlayerData ? squad.get(m_ownedPlayerData->id) : nullptr) {
    updateUseSkillballPlayer(fresh, nullptr, 0);
  } else {
    int slot = request.mSkillSlotNumber;
    // A request with slot 0 is resolved by type: 4 for a set play ball, 5 for a passive one. For
    // any other type it remains 0, and updateUseSkillballPlayer then leaves the record untouched.
    if (slot == 0 && row) slot = row->IsSetplaySkillBall() ? 4 : row->IsPassiveSkillBall() ? 5 : 0;
    updateUseSkillballPlayer(nullptr, row, slot);
  }
  MarkChanged();
  // The used ball is taken off the local stock before the button is judged again. In the reverse
  // order, the last ball would still count and the button would stay visible.
  GameStateManager::DecItemStack(request.mItemId, 1);
  changeDisplayUseSkillBallButton();
  std::string skill_name;
  if (row) {
    // Passive skills have a table of their own, so the same column, skill_primary_id, is looked up
    // in a different place depending on the ball's type.
    if (row->IsPassiveSkillBall()) {
      if (const auto passive = PassiveSkillDataManager::Get(row->skill_primary_id)) skill_name = passive->name;
    } else if (const auto skill = SkillDataManager::Get(row->skill_primary_id)) {
      skill_name = skill->name;
    }
  }
  Network::Message::NoteDealShownWhenSeen(
      OkDialog(Utility::StringFormat(TextDataManager::Change("MSG_ITEM_D_SKILLSET"), skill_name)),
      Network::Command::GetUseItemFootballerGiveSkill);
  if (window) window->Destroy();
  return true;
}

bool ProfileWindow::onUsedSkillSpoitMessage(Network::Message& message, Ref<Node> window) {
  const auto reply = message.As<Network::MessageUseItemFootballerDelSkill>();
  if (!reply || !message.mIsSuccess) {
    if (window) window->Destroy();
    return false;
  }
  OwnedFootballerMap squad;
  for (const auto& footballer : reply->mUserFootballers) squad[footballer->id] = footballer;
  GameStateManager::mOwnedFootballerData.mValue(squad);
  int slot = reply->Slot();
  // Undoes the 0 that onUseSkillSpoit sends for balls without a slot number: the type gives 4 for
  // the set play and 5 for the passive slot.
  if (slot == 0) {
    slot = reply->SkillballType() == SkillBallTypeSetplay()   ? 4
           : reply->SkillballType() == SkillBallTypePassive() ? 5
                                                              : 0;
  }
  // The ball that the slot held until now is the one taken out, which the result names.
  int taken_out = 0;
  // This has to be read before updateUseSkillballPlayer, which replaces the record or clears the
  // slot. The window's own record still has the ball here, although the session's squad is already
  // the new one.
  if (m_ownedPlayerData && slot >= 1 && slot <= 5) {
    const OwnedFootballerData& held = *m_ownedPlayerData;
    taken_out = std::array{held.skill_ball_item_id1, held.skill_ball_item_id2, held.skill_ball_item_id3,
                           held.setplay_skill_ball_item_id, held.passive_skill_ball_item_id}[slot - 1];
  }
  const auto ball = ItemDataManager::Get(taken_out);
  if (const auto fresh = m_ownedPlayerData ? squad.get(m_ownedPlayerData->id) : nullptr) {
    updateUseSkillballPlayer(fresh, nullptr, 0);
  } else {
    // The null row tells updateUseSkillballPlayer to empty the slot instead of filling it.
    updateUseSkillballPlayer(nullptr, nullptr, slot);
  }
  MarkChanged();
  GameStateManager::DecItemStack(reply->ItemId(), 1);
  changeDisplayUseSkillBallButton();
  Network::Message::NoteDealShownWhenSeen(
      OkDialog(Utility::StringFormat(TextDataManager::Change("MSG_ITEM_D_SKILLBALLRESET2"), ball ? ball->name : "")),
      Network::Command::UseItemFootballerDelSkill);
  if (window) window->Destroy();
  return true;
}

// Has two ways to work: a record replaces the window's own; without one, the slot from 1 to 5 is
// changed in place, filled from the row or, with a null row, reset. With neither a record nor a
// valid slot, only the refresh runs.
void ProfileWindow::updateUseSkillballPlayer(const std::shared_ptr<OwnedFootballerData>& record,
                                             const std::shared_ptr<SkillBallData>& row, int slot) {
  if (record) {
    m_ownedPlayerData = record;
  } else if (m_ownedPlayerData && slot >= 1 && slot <= 5) {
    auto& owned = *m_ownedPlayerData;
    // Pointers to the fields let a single index write both the skill and its ball. Slot 4 gives
    // index 3, so setplay_skill_id and setplay_skill_ball_item_id change together and cannot drift
    // apart.
    const std::array skills = {&owned.skill_id1, &owned.skill_id2, &owned.skill_id3, &owned.setplay_skill_id,
                               &owned.passive_skill_id};
    const std::array balls = {&owned.skill_ball_item_id1, &owned.skill_ball_item_id2, &owned.skill_ball_item_id3,
                              &owned.setplay_skill_ball_item_id, &owned.passive_skill_ball_item_id};
    const auto index = static_cast<size_t>(slot - 1);
    if (row) {
      *skills[index] = row->skill_primary_id;
      *balls[index] = row->item_id;
    } else {
      // Taking a ball out gives the footballer back the skill from his master data, which may be 0
      // for none. Missing master data also counts as 0.
      const auto& master = owned.commonData;
      const std::array master_skills = {master ? master->skill_id1 : 0, master ? master->skill_id2 : 0,
                                        master ? master->skill_id3 : 0, master ? master->setplay_skill_id : 0,
                                        master ? master->passive_skill_id : 0};
      *skills[index] = master_skills[index];
      *balls[index] = 0;
    }
  }
  RefreshAfterChange(true);
}

void ProfileWindow::RaiseDialog(const Ref<Node>& dialog) {
  // NaN stands for no saved depth. It is set first, so a dialog without a canvas or camera leaves
  // nothing behind for RestoreDialog to apply.
  m_OldWorldCameraDepth = std::numeric_limits<float>::quiet_NaN();
  const auto canvas = dialog ? dialog->GetInParents<platform::Canvas>() : nullptr;
  if (canvas && canvas->camera) {
    m_OldWorldCameraDepth = canvas->camera->depth;
    canvas->camera->depth = 26.0f;
  }
}

void ProfileWindow::RestoreDialog(const Ref<Node>& dialog) {
  const auto canvas = dialog ? dialog->GetInParents<platform::Canvas>() : nullptr;
  // The depth is written only if one was saved and the dialog still has its camera. Clearing it
  // afterwards makes a second call harmless to a depth that was set in the meantime. NaN equals
  // nothing, itself included, hence the isnan test.
  if (!std::isnan(m_OldWorldCameraDepth) && canvas && canvas->camera) canvas->camera->depth = m_OldWorldCameraDepth;
  m_OldWorldCameraDepth = std::numeric_limits<float>::quiet_NaN();
}
