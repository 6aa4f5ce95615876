/*
 * Lets the user spend owned items on a footballer's awakening: choose counts on tabbed, paged
 * rows, compare their points with the need of the next level, send the choice and animate the
 * level texts after the reply. The chosen counts live in one map keyed by item id, so they outlast
 * page and tab changes. Rows only display them: a row's button calls back into the dialog, which
 * changes the map and repaints through updateUI. The exec button's lock also serves as the flag
 * for enough points, which setPage reads to lock the add buttons.
 */
#include "squad/profile/growth/awake_dialog.h"

#include <algorithm>
#include <string>

#include "api/network_define.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/player.h"
#include "model/player_parameter.h"
#include "model/stockyard_data_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/tween.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "squad/profile/growth/growth_messages.h"
#include "squad/profile/profile_widgets.h"
#include "squad/profile/profile_window.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"

REGISTER_COMPONENT(AwakeListElement);
REGISTER_COMPONENT(AwakeDialog);

namespace {

std::string Text(const char* key, int value) { return Utility::StringFormat(TextDataManager::Change(key), value); }

// An item without master data counts as zero points, which keeps it out of the tabs and out of the
// sum.
int AwakePoint(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->awake_point : 0;
}

void Lock(const Ref<LockButton>& button, bool locked) {
  if (button) button->mLocked(locked);
}

}  // namespace

// A row

int AwakeListElement::ItemId() const { return m_itemStack ? m_itemStack->item_id : -1; }

void AwakeListElement::Setup(GameCommonManager::TextureCache& itemTextureDic, std::shared_ptr<ItemStack> itemStack,
                             int useCount, ChangeCallback onChangeItemCallback, bool isForceLockAdd) {
  // Checked before anything is written, so a refused call leaves the row as it was. Stack and
  // callback are stored together, which is why the click handlers test only the stack before
  // calling back.
  if (!onChangeItemCallback || !itemStack) return;
  const auto item = ItemDataManager::Get(itemStack->item_id);
  if (!item) return;
  m_itemStack = std::move(itemStack);
  m_onChangeItemCallback = std::move(onChangeItemCallback);
  if (e_itemNameText) e_itemNameText->SetText(item->name);
  if (e_awakePointNumText) e_awakePointNumText->SetText(std::to_string(item->awake_point));
  if (e_itemRawImage) {
    e_itemRawImage->SetEnabled(GameCommonManager::SetItemImage(itemTextureDic, e_itemRawImage->node(), item->id));
  }
  SetUseItemCnt(useCount, isForceLockAdd);
}

void AwakeListElement::SetUseItemCnt(int useCnt, bool isForceLockAdd) {
  if (!m_itemStack) return;
  // Counts read with their thousands grouped, as every count of the game.
  if (e_itemStockNumText) e_itemStockNumText->SetText(Utility::StringFormat("{0:N0}", m_itemStack->cnt - useCnt));
  if (e_itemUseNumText) e_itemUseNumText->SetText(Utility::StringFormat("{0:N0}", useCnt));
  // With 12 owned and 5 chosen the stock reads 7 and both buttons are open, unless the dialog
  // forces the add lock because the points already suffice. Add locks at 12 chosen, subtract at 0.
  // These locks keep the count in range, as changeUseItemCnt doesn't clamp it.
  Lock(e_addButton, useCnt >= m_itemStack->cnt || isForceLockAdd);
  Lock(e_subButton, useCnt < 1);
}

void AwakeListElement::OnClickAddButton() {
  if (!m_itemStack || (e_addButton && e_addButton->mLocked())) return;
  Sound::PlayDecideSE();
  m_onChangeItemCallback(m_itemStack->item_id, true);
}

void AwakeListElement::OnClickSubButton() {
  if (!m_itemStack || (e_subButton && e_subButton->mLocked())) return;
  Sound::PlayCancelSE();
  m_onChangeItemCallback(m_itemStack->item_id, false);
}

// Opening and closing

int AwakeDialog::itemCategoryAwake() { return GameConstantDataManager::Get("HEAL_ITEM_CATEGORY_AWAKE")->intValue; }
int AwakeDialog::itemCategorySpirit() {
  return GameConstantDataManager::Get("HEAL_ITEM_CATEGORY_LIMIT_BREAK")->intValue;
}

// Returns null when the footballer, the layout or its dialog component is missing; in the last
// case the object just made is destroyed again.
Ref<AwakeDialog> AwakeDialog::Show(const Ref<Player>& player, SuccessCallback callback) {
  if (!player) return nullptr;
  const Ref<Node> object = platform::Instantiate(AWAKE_DIALOG_RESOURCES_PATH);
  if (!object) return nullptr;
  ProfileWindow::StandWithProfile(object);
  m_instance = object->Get<AwakeDialog>();
  if (!m_instance) {
    object->Destroy();
    return nullptr;
  }
  m_instance->m_player = player;
  // A copy, not a second reference: the reply changes m_player in place, and the animation needs
  // the level from before.
  m_instance->m_prePlayer = player->Clone();
  m_instance->m_successCallback = std::move(callback);
  // Comes after m_player is set, because updateUI does nothing without a footballer.
  m_instance->updateUI();
  return m_instance;
}

void AwakeDialog::Dismiss() {
  if (!m_instance) return;
  BackButtonManager::Instance()->DeleteList(m_instance->node());
  m_instance->node()->Destroy();
}

void AwakeDialog::OnWake() {
  BackButtonManager::Instance()->AddList(node());
  // The template is only the source of the clones made in setPage and is never shown as a row
  // itself.
  if (e_rowTemplate) e_rowTemplate->SetActive(false);
}

void AwakeDialog::OnStart() {
  const auto first = static_cast<size_t>(ToggleType::AWAKE);
  // The toggle is set silently, so the direct setToggle call below is what loads the first list,
  // without the click sound of the change handler.
  if (first < m_awakeListToggles.size() && m_awakeListToggles[first]) m_awakeListToggles[first]->SetOnSilently(true);
  setToggle(ToggleType::AWAKE, true);
}

void AwakeDialog::OnStep() {
  // The back key is not handled while a level text is still animating.
  if (m_animations == 0) BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickCloseButton(); }));
}

void AwakeDialog::OnDestroy() {
  m_itemTextureDic.clear();
  // Another dialog may have become the instance by now, so the pointer is cleared only if it still
  // means this one.
  if (m_instance.get() == this) m_instance = nullptr;
}

void AwakeDialog::OnClickCloseButton() {
  Sound::PlayCancelSE();
  Dismiss();
}

// Tabs and pages

const std::vector<std::shared_ptr<ItemStack>>& AwakeDialog::TabList(ToggleType type) const {
  // Static because a reference to it is returned for a tab that has no list yet.
  static const std::vector<std::shared_ptr<ItemStack>> none;
  const auto found = m_itemStackDic.find(static_cast<int>(type));
  return found == m_itemStackDic.end() ? none : found->second;
}

void AwakeDialog::OnChangeToggleAwake(bool on) {
  if (on) Sound::PlayDecideSE();
  setToggle(ToggleType::AWAKE, on);
}
void AwakeDialog::OnChangeToggleSpirit(bool on) {
  if (on) Sound::PlayDecideSE();
  setToggle(ToggleType::SPIRIT, on);
}
void AwakeDialog::OnChangeToggleEtc(bool on) {
  if (on) Sound::PlayDecideSE();
  setToggle(ToggleType::ETC, on);
}

// Runs for the tab switched off as well as for the one switched on. Switching off only makes the
// toggle clickable again; switching on blocks it, so that the open tab can't be clicked off, and
// rebuilds its list from the current stacks.
void AwakeDialog::setToggle(ToggleType type, bool isOn) {
  m_selectToggleType = type;
  const auto index = static_cast<size_t>(type);
  if (index < m_awakeListToggles.size() && m_awakeListToggles[index]) {
    m_awakeListToggles[index]->SetInteractable(!isOn);
    if (const auto label = m_awakeListToggles[index]->Get<LabelToggle>()) label->UpdateView();
  }
  if (!isOn) return;
  std::vector<std::shared_ptr<ItemStack>> list;
  switch (type) {
    case ToggleType::AWAKE:
      list = GameStateManager::GetHaveCategoryItemStack(itemCategoryAwake());
      break;
    case ToggleType::SPIRIT:
      list = GameStateManager::GetHaveCategoryItemStack(itemCategorySpirit());
      break;
    case ToggleType::ETC:
      list = GameStateManager::mItemStack.mValue().values();
      // The third tab takes the owned stacks outside the other two categories. Erasing works on
      // the local list and leaves the shared stacks alone.
      std::erase_if(list, [](const auto& stack) {
        return stack->category == itemCategoryAwake() || stack->category == itemCategorySpirit();
      });
      break;
    default:
      break;
  }
  // Applies to all tabs: items that give no awake points are dropped. setPage relies on the stored
  // lists holding no null stack.
  std::erase_if(list, [](const auto& stack) { return !stack || AwakePoint(stack->item_id) < 1; });
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->item_id > b->item_id; });
  // Stored before the page is set, because setPage reads the list back through TabList.
  m_itemStackDic[static_cast<int>(type)] = std::move(list);
  setPage(0);
}

void AwakeDialog::OnClickLeftPageButton() {
  Sound::PlayDecideSE();
  setPage(std::max(m_nowPageNo - 1, 0));
}

void AwakeDialog::OnClickRightPageButton() {
  Sound::PlayDecideSE();
  // No upper clamp here: setPage hides this button on the last page.
  setPage(m_nowPageNo + 1);
}

void AwakeDialog::setPage(int pageNo) {
  const auto& list = TabList(m_selectToggleType);
  const int n = static_cast<int>(list.size());
  m_nowPageNo = pageNo;
  // Rounds up. If a page held 5 rows, 11 items would give (11 + 4) / 5 = 3 pages, and page index 2
  // would start at item 10 with a single row. An empty tab has 0 pages but is displayed as page 1
  // of 1.
  const int pages = (n + MAX_PAGE_ITEM - 1) / MAX_PAGE_ITEM;
  SetShown(e_leftPageButton, pages > 0 && pageNo > 0);
  SetShown(e_rightPageButton, pages > 0 && pageNo < pages - 1);
  if (e_nowPageNumberText) e_nowPageNumberText->SetText(std::to_string(pageNo + 1));
  if (e_maxPageNumberText) e_maxPageNumberText->SetText(std::to_string(pages == 0 ? 1 : pages));
  const int first = pageNo * MAX_PAGE_ITEM;
  // The lower bound of 0 makes a page past the end show up as empty instead of giving a negative
  // count.
  const int count = std::clamp(n - first, 0, MAX_PAGE_ITEM);
  // All rows are hidden first, since the new page may need fewer than the previous one did.
  for (const auto& row : m_awakeListElements) row->node()->SetActive(false);
  SetShown(e_itemNotFoundText, count == 0);
  if (count == 0) return;
  // Rows are kept and refilled by Setup, so clones are made only until there are enough for the
  // fullest page shown so far.
  while (static_cast<int>(m_awakeListElements.size()) < count && e_rowTemplate && e_scrollObj) {
    const Ref<Node> copy = e_rowTemplate->Clone(e_scrollObj);
    m_awakeListElements.push_back(copy->Get<AwakeListElement>());
  }
  // An unlocked exec button means the points suffice, so nothing more may be added. This is the
  // same condition updateUI passes to the rows, read back from the button as updateUI left it.
  const bool force_lock = !(e_execLockButton && e_execLockButton->mLocked());
  for (int i = 0; i < count && i < static_cast<int>(m_awakeListElements.size()); ++i) {
    const auto& stack = list[static_cast<size_t>(first + i)];
    if (!m_useItemStackCounts.contains(stack->item_id)) m_useItemStackCounts[stack->item_id] = 0;
    const auto& row = m_awakeListElements[static_cast<size_t>(i)];
    row->Setup(m_itemTextureDic, stack, m_useItemStackCounts[stack->item_id],
               Bind([this](int item_id, bool is_add) { changeUseItemCnt(item_id, is_add); }), force_lock);
    row->node()->SetActive(true);
  }
}

// Choosing

int AwakeDialog::sumAwakePoint() const {
  // Sums over all tabs, not just the open one: 3 items of 10 points and 1 of 50 give 80.
  int sum = 0;
  for (const auto& [item_id, count] : m_useItemStackCounts) sum += AwakePoint(item_id) * count;
  return sum;
}

int AwakeDialog::RequiredPoint() const {
  // The need is that of the next level: at level 2 the constant ending in 3 is read. At the
  // highest level the result is 0, which alone would look like enough points, so updateUI tests
  // for the maximum separately.
  if (!m_player || m_player->IsMaxAwakeLevel()) return 0;
  const auto row =
      GameConstantDataManager::GetConstantData("AWAKE_REQUIRED_POINT_" + std::to_string(m_player->mAwakeLevel + 1));
  return row ? row->intValue : 0;
}

void AwakeDialog::changeUseItemCnt(int item_id, bool isAdd) {
  m_useItemStackCounts[item_id] += isAdd ? 1 : -1;
  // The repaint renews the row locks straight after the change, so the next click is judged by the
  // new count.
  updateUI();
}

void AwakeDialog::OnClickUnselectButton() {
  Sound::PlayCancelSE();
  unselectAllItem();
}

void AwakeDialog::unselectAllItem() {
  // The keys stay with a count of 0; OnClickExecButton leaves such entries out of the request.
  for (auto& [item_id, count] : m_useItemStackCounts) count = 0;
  updateUI();
}

void AwakeDialog::updateUI() {
  if (!m_player) return;
  if (e_profileHeader) {
    PlayerParameter::GetPlayerParameters(m_player, false);
    e_profileHeader->SetPlayerParams(m_player, ProfileWindow::DispType::Default);
  }
  const int level = m_player->mAwakeLevel;
  const bool max = m_player->IsMaxAwakeLevel();
  const int next = max ? level : level + 1;
  const int required = RequiredPoint();
  const int sum = sumAwakePoint();
  if (e_nowRequestAwakePointText) e_nowRequestAwakePointText->SetText(Text("MSG_AWAKE_D_REQUEST_AWAKE_POINT_NOW", sum));
  if (e_maxRequestAwakePointText) {
    e_maxRequestAwakePointText->SetText(Text("MSG_AWAKE_D_REQUEST_AWAKE_POINT_MAX", required));
  }
  // During the animation the level texts belong to AnimateLevelText, which writes the new level
  // when its copy lands. Setting them here would reveal it too early.
  if (m_animations == 0) {
    if (e_prevAwakeLevelText) e_prevAwakeLevelText->SetText(Text("MSG_AWAKE_D_AWAKE_LEVEL_PREV", level));
    if (e_nextAwakeLevelText) e_nextAwakeLevelText->SetText(Text("MSG_AWAKE_D_AWAKE_LEVEL_NEXT", next));
    SetShown(e_nextAwakeLevelText, next != level);
    SetShown(e_awakeLevelSeparateText, next != level);
  }
  // With 100 points required, a sum of 90 keeps exec locked and the add buttons open. One more
  // item of 50 makes 140: exec opens and the add buttons lock, so only the last item can overshoot
  // the need.
  const bool exec_locked = max || sum < required;
  Lock(e_execLockButton, exec_locked);
  int selected = 0;
  for (const auto& [item_id, count] : m_useItemStackCounts) selected += count;
  Lock(e_unselectLockButton, selected == 0);
  const Color color = exec_locked ? e_disableRequestAwakePointBodyColor : e_enableRequestAwakePointBodyColor;
  for (const auto& text : {e_requestAwakePointSeparateText, e_maxRequestAwakePointText, e_nowRequestAwakePointText}) {
    if (text) text->color = color;
  }
  for (const auto& row : m_awakeListElements) {
    // Hidden rows are skipped, as Setup hands them their count when a page shows them again.
    if (row->node()->active() && row->HasStack()) row->SetUseItemCnt(m_useItemStackCounts[row->ItemId()], !exec_locked);
  }
}

// Awakening

void AwakeDialog::OnClickExecButton() {
  if (e_execLockButton && e_execLockButton->mLocked()) return;
  Sound::PlayDecideSE();
  std::vector<Network::MessageAwakening::ItemCount> pairs;
  for (const auto& [item_id, count] : m_useItemStackCounts) {
    // Rows that were merely displayed have left entries with a count of 0 in the map.
    if (count > 0) pairs.push_back({item_id, count});
  }
  Network::Send<Network::MessageAwakening>(Bind(&AwakeDialog::OnAwakened),
                                           static_cast<int>(m_player->OwnedFootballerID().user_footballer_id),
                                           std::move(pairs));
}

bool AwakeDialog::OnAwakened(Network::Message& message) {
  const auto reply = message.As<Network::MessageAwakening>();
  if (!reply || !message.mIsSuccess) {
    Dismiss();
    return false;
  }
  // Must be copied before SetParameter below, or startLevelUpAnimation would find no difference
  // between the old and new level.
  m_prePlayer = m_player->Clone();
  const auto& footballer = reply->m_OwnedFootballer;
  auto* stockyard = StockyardDataManager::mInstance();
  // The footballer is replaced in the stockyard data if his id is found there, otherwise in the
  // game state's owned footballers.
  if (stockyard->Get(footballer->id)) {
    stockyard->Add(footballer);
  } else {
    GameStateManager::OverwriteOwnedFootballerData(footballer);
  }
  m_player->SetParameter(footballer);
  if (e_profileHeader) e_profileHeader->SetPlayerParams(m_player, ProfileWindow::DispType::Default);
  ItemStackList stacks;
  for (const auto& stack : reply->m_UserItemStacks) {
    stacks.push_back(std::make_shared<ItemStack>(stack.item_id, stack.category, stack.cnt));
  }
  // Has to precede setToggle, which rebuilds the open tab from these stacks.
  GameStateManager::mItemStack.UpdateData(stacks);
  if (m_successCallback) m_successCallback(m_player);
  startLevelUpAnimation();
  setToggle(m_selectToggleType, true);
  // Comes last so that its repaint also reaches the rows setToggle has just refilled, which still
  // carry the spent counts.
  unselectAllItem();
  return true;
}

void AwakeDialog::startLevelUpAnimation() {
  const int before = m_prePlayer ? m_prePlayer->mAwakeLevel : 0;
  const int after = m_player->mAwakeLevel;
  const bool max = m_player->IsMaxAwakeLevel();
  if (before != after && e_prevAwakeLevelText) {
    StartTask(AnimateLevelText(e_prevAwakeLevelText, Text("MSG_AWAKE_D_AWAKE_LEVEL_PREV", after)));
  }
  const int next = max ? after : after + 1;
  // Going from 2 to 3 below the maximum, the next level changes from 3 to 4 and is animated. Going
  // from 4 to a maximum of 5, it was 5 and stays 5, so there is no animation and the text is
  // hidden below along with the separator.
  if (before + 1 != next && e_nextAwakeLevelText) {
    StartTask(AnimateLevelText(e_nextAwakeLevelText, Text("MSG_AWAKE_D_AWAKE_LEVEL_NEXT", next)));
  }
  SetShown(e_nextAwakeLevelText, !max);
  SetShown(e_awakeLevelSeparateText, !max);
}

// Puts a twin of the text under the same parent, with the same position and scale, and records it
// in m_textObjectList. The calling task must erase it from that list and destroy it.
Ref<platform::Text> AwakeDialog::CopyText(const Ref<platform::Text>& target) {
  const Ref<Node> copy = target->node()->Clone(target->node()->parent());
  copy->SetLocalPosition(target->node()->local_position());
  copy->SetLocalScale(target->node()->local_scale());
  m_textObjectList.push_back(copy);
  return copy->Get<platform::Text>();
}

platform::Task AwakeDialog::AnimateLevelText(Ref<platform::Text> target, std::string text) {
  // A counter and not a flag, because the previous and next level texts can animate at the same
  // time. It holds back the back key and the level texts in updateUI until it returns to 0.
  ++m_animations;
  const Ref<platform::Text> copy = CopyText(target);
  copy->color = e_addFontColor.WithAlpha(0);
  copy->outline_color = e_addFontOutlineColor;
  copy->SetText(text);
  const Vec3 home = target->node()->local_position();
  // The factor that undoes the enlarged start, taken before the scale is changed: a scale of 1 and
  // a start of 2 give 0.5, and scaling 2 by 0.5 ends at 1 again.
  const Vec3 base = copy->node()->local_scale() / e_upTextAnimScale;
  copy->node()->SetLocalScale(e_upTextAnimScale);
  // The copy fades in away from the text's place, then shrinks and moves home in the second step.
  copy->node()->SetLocalPosition(home - e_upTextPos);
  platform::Tween::ColorValue(copy->node(), copy->color, e_addFontColor,
                              {.seconds = e_upTextWaitTime, .ease = e_upTextAlphaEase}, [copy](Color color) {
                                if (copy) copy->color = color;
                              });
  co_await platform::Seconds(e_upTextWaitTime);
  platform::Tween::ScaleBy(copy->node(), base, {.seconds = e_upTextAnimTime, .ease = e_upTextScaleEase});
  platform::Tween::Move(copy->node(), home, {.seconds = e_upTextAnimTime, .ease = e_upTextMoveEase});
  co_await platform::Seconds(e_upTextAnimTime);
  // The target may have been destroyed during the waits. Until this point it keeps showing the old
  // level.
  if (target) {
    target->SetText(text);
    StartTask(FlashText(target));
  }
  platform::Tween::StopAll(copy->node());
  co_await platform::Seconds(DESTORY_WAIT);
  std::erase(m_textObjectList, copy->node());
  copy->node()->Destroy();
  // The new level is now on display, so it becomes the starting point for the next comparison.
  m_prePlayer = m_player->Clone();
  --m_animations;
  co_await platform::NextFrame();
}

platform::Task AwakeDialog::FlashText(Ref<platform::Text> target) {
  // Copied before Pulse starts, so the ghost begins at the text's scale of that moment. It then
  // doubles in width and height while fading from 0.55 to 0 in half a second.
  const Ref<platform::Text> copy = CopyText(target);
  StartTask(Pulse(target->node()));
  copy->color = target->color.WithAlpha(0.55f);
  platform::Tween::ScaleBy(copy->node(), Vec3(2, 2, 1), {.seconds = 0.5f, .ease = platform::Ease::Linear});
  platform::Tween::ColorValue(copy->node(), copy->color, copy->color.WithAlpha(0),
                              {.seconds = 0.5f, .ease = platform::Ease::Linear}, [copy](Color color) {
                                if (copy) copy->color = color;
                              });
  co_await platform::Seconds(0.5f);
  platform::Tween::StopAll(copy->node());
  co_await platform::Seconds(DESTORY_WAIT);
  std::erase(m_textObjectList, copy->node());
  copy->node()->Destroy();
  co_await platform::NextFrame();
}

platform::Task AwakeDialog::Pulse(Ref<Node> target) {
  platform::Tween::ScaleBy(target, PARAM_SCALE_CHANGE_EFFECT_SCALE,
                           {.seconds = PARAM_SCALE_CHANGE_EFFECT_TIME, .ease = platform::Ease::Linear});
  co_await platform::Seconds(PARAM_SCALE_CHANGE_EFFECT_TIME);
  if (target) {
    // The way back goes to a fixed scale instead of reversing the factor, so repeated pulses don't
    // add up. The task doesn't wait for this second half to finish.
    platform::Tween::ScaleTo(target, PARAM_ORIGINAL_SCALE,
                             {.seconds = PARAM_SCALE_CHANGE_EFFECT_TIME, .ease = platform::Ease::Linear});
  }
  co_await platform::NextFrame();
}
