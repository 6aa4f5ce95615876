/*
 * Fills the drop-down list with clones of a template and carries a click back to the box. A
 * clicked item passes its index to ApplySelectItem, which shows that entry's text and hides the
 * list. Sizes flow the other way: the box's size is also the cell size of the list.
 */
#include "ui/controls/combo_box.h"

#include <algorithm>

#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ExtUI::Item);
REGISTER_COMPONENT(ExtUI::DropDownList);
REGISTER_COMPONENT(ExtUI::ComboBox);

namespace ExtUI {

void Item::Init(const Ref<ComboBox>& combo_box, int index, const std::string& text) {
  _ComboBox = combo_box;
  SetIndex(index);
  SetText(text);
}

void Item::SetText(const std::string& text) { m_text->SetText(text); }
std::string Item::GetText() const { return m_text->text(); }

void Item::OnClickItem() {
  if (_ComboBox) _ComboBox->ApplySelectItem(m_index);
}

std::string DropDownList::GetText(int index) const {
  return index >= 0 && index < Count() ? m_units[index]->GetText() : "";
}

int DropDownList::Add(const std::string& text) {
  const Ref<Node> entry = _ItemTemplate->Clone(_Layout->node());
  // The count before the push is the new entry's index, so the index an item reports matches its
  // place in m_units.
  entry->name = text;
  entry->Get<Item>()->Init(_ComboBox, Count(), text);
  entry->GetInChildren<platform::Text>()->font_size = _ComboBox->_Text->font_size;
  m_units.push_back(entry->Get<Item>());
  refresh();
  return Count() - 1;
}

void DropDownList::Reset() {
  for (const Ref<Item>& entry : std::exchange(m_units, {})) entry->node()->Destroy();
}

void DropDownList::refresh() {
  const Vec2 cell = _Layout->cell = _ComboBox->_ComboBoxSize;
  // The height follows the entries up to the maximum: with cells 30 high and a maximum of 5, 3
  // entries give 90 and 8 give 150.
  node()->SetSize({cell.x, cell.y * static_cast<float>(std::min(Count(), _ComboBox->_DropDownListMax))});
  node()->SetAnchoredPosition({0, -_ComboBox->_Spacing.y});
}

void ComboBox::Add(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Add(text);
}

// An index outside the list, such as -1, is stored too and leaves the box's text empty.
void ComboBox::SetSelectIndex(int index) { SetText(GetText(m_selected = index)); }

void ComboBox::ApplySelectItem(int index) {
  SetSelectIndex(index);
  _DropDownList->node()->SetActive(false);
}

void ComboBox::SetText(const std::string& text) { _Text->SetText(text); }
std::string ComboBox::GetText() const { return _Text->text(); }

void ComboBox::SetSize(Vec2 size) {
  _ComboBoxSize = size;
  refresh();
}

void ComboBox::refresh() {
  node()->SetSize(_ComboBoxSize);
  _DropDownList->refresh();
}

void ComboBox::OnClickPullDown() {
  m_lastToggled = this;
  _DropDownList->node()->SetActive(!_DropDownList->node()->active());
}

void ComboBox::OnLateStep() {
  // Each box checks the shared m_lastToggled, so opening one closes the others in their late step.
  if (m_lastToggled != this) _DropDownList->node()->SetActive(false);
}

}  // namespace ExtUI
