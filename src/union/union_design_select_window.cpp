/*
 * Builds a strip of entries from the owned items that fit the asked mode and player, and runs the
 * choice among them. Two indices hold the state: m_selecting for the entry looked at, m_selected
 * for the committed one. A tapped panel hands its index to Select, which moves the mark and swaps
 * the picture. OK commits after a confirmation, close returns to the committed entry, and both
 * then raise m_end for the caller to poll. The long Init comes first, as it fills the lists the
 * other methods read.
 */
#include "union/union_design_select_window.h"

#include <algorithm>

#include "core/sound.h"
#include "masterdata/tables/guild_tables.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/whole_cell_row.h"
#include "ui/dialog_manager.h"
#include "union/union_messenger.h"
#include "union/union_texts.h"

REGISTER_COMPONENT(UnionClient::UnionDesignSelectPanel);
REGISTER_COMPONENT(UnionClient::UnionDesignSelectWindow);

namespace UnionClient {

namespace {}  // namespace

// ---- An entry

void UnionDesignSelectPanel::Init(const Ref<UnionDesignSelectWindow>& window, int index, const GuildItemsData& item,
                                  bool committed) {
  // Kept with the index so that a tap can report back to the window; without it OnClickPanel does
  // nothing.
  m_window = window;
  m_index = index;
  platform::SetText(eText, item.name);
  if (eItemImage) eItemImage->texture = item.LoadImage();
  // In a new strip the looked-at entry is the committed one, so both marks start out equal.
  SetMarks(committed, committed);
}

void UnionDesignSelectPanel::SetMarks(bool looked_at, bool committed) {
  platform::SetShown(eSelect, looked_at);
  platform::SetShown(eTelop, committed);
}

void UnionDesignSelectPanel::OnClickPanel() {
  if (!m_window) return;
  Sound::PlayDecideSE();
  m_window->Select(m_index);
}

// ---- The chooser

void UnionDesignSelectWindow::Init(const std::string& title_key, const std::string& info_key,
                                   const std::string& confirm_key, MODE mode, int player, int index) {
  // A second Init on the same window would otherwise append its entries behind those of the
  // previous one.
  for (const Ref<UnionDesignSelectPanel>& entry : m_freeItem)
    if (entry) entry->node()->Destroy();
  m_freeItem.clear();
  m_itemList.clear();
  platform::SetText(eTitleText, TextDataManager::Change(title_key));
  platform::SetText(eInfoText, TextDataManager::Change(info_key));
  platform::SetShown(eInfoText, true);
  platform::SetShown(ePreviewText, false);
  platform::SetShown(eItemImage, false);
  platform::SetShown(ePlayerImage, false);
  platform::SetShown(eWindowArea, true);
  platform::SetShown(eBtnOk, true);
  platform::SetShown(eBtnReset, true);
  platform::SetShown(eArrowL, false);
  platform::SetShown(eArrowR, false);
  m_confirm_text = TextDataManager::Change(confirm_key);
  m_mode = mode;
  m_selecting = m_selected = index;
  m_player = player;
  m_parts = static_cast<int>(mode);
  // NUM names no kind of item, so the window stays with an empty strip and hidden pictures.
  if (mode == MODE::NUM) return;
  int position = 0;
  const auto& stacks = UnionMessenger::Instance()->mGuildItemStacks();
  for (size_t i = 0; i < stacks.size(); ++i) {
    if (!stacks[i]) continue;
    const auto row = GuildItemsDataManager::Get(stacks[i]->guild_item_id);
    if (!row) continue;
    // For kit parts the mode's own number is what avatar_part_type has to equal, and the item must
    // also be made for the given player type. Emblem mode skips both comparisons.
    if (mode != MODE::EMBLEM && (row->avatar_part_type != m_parts || row->avatar_player_type != m_player)) continue;
    if (!eItemObject || !eLayout) break;
    const Ref<Node> object = eItemObject->Clone(eLayout);
    // The clone is switched on explicitly, so the template can itself stay inactive.
    object->SetActive(true);
    const Ref<UnionDesignSelectPanel> entry = object->Get<UnionDesignSelectPanel>();
    if (entry) entry->Init(Ref<UnionDesignSelectWindow>(this), position, *row, static_cast<int>(i) == index);
    // Pushed even if the clone carries no panel: m_freeItem and m_itemList must stay equally long,
    // because one index is used for both. Code that walks m_freeItem therefore checks for null.
    m_freeItem.push_back(entry);
    m_itemList.push_back(row);
    ++position;
  }
  if (index >= 0 && index < EntryCount() && eItemImage) eItemImage->texture = m_itemList[index]->LoadImage();
  // Needs the finished list, since the strip's width is worked out from the entry count.
  scrollSet();
  platform::SetShown(eItemImage, mode == MODE::EMBLEM);
  platform::SetShown(ePlayerImage, mode != MODE::EMBLEM);
  platform::SetShown(ePreviewText, mode != MODE::EMBLEM);
  if (ePreviewText) platform::SetText(ePreviewText, TextDataManager::Change("MSG_COMMON_T_PREVIEW"));
}

// Sets the index alone; marks and picture follow with the next Select or Init(int). Should two
// entries share the id, the later one wins, and an id that is not in the strip leaves -1.
void UnionDesignSelectWindow::SelectId(int item_id) {
  m_selecting = -1;
  for (int i = 0; i < EntryCount(); ++i)
    if (m_itemList[i]->id == item_id) m_selecting = i;
}

// Reuses the strip as it stands, so it suits a return to the same mode and player with another
// entry in use.
void UnionDesignSelectWindow::Init(int index) {
  m_selecting = m_selected = index;
  redrawMarks();
  if (index >= 0 && index < EntryCount() && eItemImage) eItemImage->texture = m_itemList[index]->LoadImage();
  scrollSet();
}

void UnionDesignSelectWindow::Open() {
  // Paired with DeleteList in Close; OnStep asks the manager about this same node.
  BackButtonManager::Instance()->AddList(node());
  node()->SetActive(true);
  // The strip is placed again now that it is laid out in sight: at its first opening the window had never been shown,
  // so its view had no width yet and the entries not their fitted width, and the entry in use stood cut at the edge.
  scrollSet();
}

void UnionDesignSelectWindow::Close() {
  BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
}

// The range check lets callers pass -1, as SelectId leaves it when nothing matched.
int UnionDesignSelectWindow::itemIdAt(int index) const {
  return index >= 0 && index < EntryCount() ? m_itemList[index]->id : 0;
}

void UnionDesignSelectWindow::Select(int index) {
  m_selecting = index;
  redrawMarks();
  // An index outside the strip takes the looked-at mark off but leaves the last picture standing.
  if (index >= 0 && index < EntryCount() && eItemImage) eItemImage->texture = m_itemList[index]->LoadImage();
}

void UnionDesignSelectWindow::redrawMarks() {
  // Both marks are set from the indices afresh, so no entry keeps an old one; a single entry may
  // carry both.
  for (int i = 0; i < static_cast<int>(m_freeItem.size()); ++i)
    if (m_freeItem[i]) m_freeItem[i]->SetMarks(i == m_selecting, i == m_selected);
}

// The looked-at entry comes as near the middle as the strip's ends allow, on whole entries as a drag or a turn of the
// arrows comes to rest. Entry k lies past k cells and k - 1 spacings: the strip's left end sits that far, and half a
// cell more, to the left of the view's middle.
void UnionDesignSelectWindow::scrollSet() {
  if (!eScrollRect || !eScrollRect->content || !eScrollRect->viewport) return;
  platform::RebuildLayout(eScrollRect->node());
  // Fitting the cells comes between two layout passes: the first gives the view its size, the
  // second places the strip with the fitted cells. The grid's cell width is read after that.
  if (const Ref<WholeCellRow> cells = eScrollRect->content->Get<WholeCellRow>()) cells->Fit();
  platform::RebuildLayout(eScrollRect->node());
  const int count = EntryCount();
  const float view = eScrollRect->viewport->size().x;
  const Ref<platform::GridLayout> grid = eLayout ? eLayout->Get<platform::GridLayout>() : nullptr;
  const float spacing = grid ? grid->gap.x : 0;
  const float cell = grid ? grid->cell.x : 0;
  const float strip = count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing : 0;
  // A strip no wider than the view has nothing to scroll and rests at its left end.
  if (strip <= view) return eScrollRect->SetNormalizedX(0);
  const int k = m_selecting;
  const float cells = static_cast<float>(k), spacings = static_cast<float>(k != 0 ? k - 1 : 0);
  // The strip's left end against the view's middle, kept so that the strip covers the view from edge to edge.
  const float x = std::max(std::min(-(cells * cell + spacings * spacing + cell / 2), -view / 2), view / 2 - strip);
  eScrollRect->RestNear(-(x + view / 2));
}

void UnionDesignSelectWindow::OnEnable() {
  platform::SetText(eBtnOkText, TextDataManager::Change("MSG_COMMON_B_OK"));
  platform::SetText(eBtnResetText, TextDataManager::Change("MSG_COMMON_B_CANCEL"));
  platform::SetText(ePreviewText, TextDataManager::Change("MSG_COMMON_T_PREVIEW"));
  // Clears the previous answer, so the caller has to read it before the window is enabled again.
  m_end = m_cancle = false;
}

void UnionDesignSelectWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickClose(); });
  if (!eScrollRect || !eScrollRect->content || !eScrollRect->viewport) return;
  // An arrow shows where entries lie beyond the view.
  const platform::Rect strip = platform::ScreenRect(*eScrollRect->content);
  const platform::Rect view = platform::ScreenRect(*eScrollRect->viewport);
  // One unit of slack: with the view at 40, a strip at 39.5 shows no arrow, one at 38 does.
  platform::SetShown(eArrowL, strip.x < view.x - 1);
  platform::SetShown(eArrowR, strip.x + strip.width > view.x + view.width + 1);
}

void UnionDesignSelectWindow::OnClickOK() {
  if (m_end) return;
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallAppliDialogBase(m_confirm_text, BaseDialog::ButtonType::YesNoClose,
                                                    Bind([this](Ref<Dialog>, int result) {
                                                      // Another answer than Yes leaves m_end false, and
                                                      // the choice goes on.
                                                      if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
                                                      m_selected = m_selecting;
                                                      m_end = true;
                                                      m_cancle = false;
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}

void UnionDesignSelectWindow::OnClickReset() {
  if (m_end) return;
  Sound::PlayDecideSE();
  // Returns to the committed entry without ending the choice.
  Select(m_selected);
}

void UnionDesignSelectWindow::OnClickClose() {
  if (m_end) return;
  Sound::PlayCancelSE();
  // Done before m_end is raised, so after a cancel GetSelectId and GetSelectedId name the same
  // item.
  Select(m_selected);
  m_end = true;
  m_cancle = true;
}

}  // namespace UnionClient
