/*
 * Three components that refer to one another make up a pull-down selector. Callers talk to the
 * box, which forwards entries to its list; the list creates the items, and each item keeps a
 * reference to the box for its click. An entry is known throughout by its index, counted from 0 in
 * the order of adding.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ExtUI {

class ComboBox;

// One entry of the list. Init must run before a click can reach the box, as it sets both the box
// and the index to report.
class Item : public platform::Component {
 public:
  void Init(const Ref<ComboBox>& combo_box, int index, const std::string& text);
  void SetIndex(int index) { m_index = index; }
  int GetIndex() const { return m_index; }
  void SetText(const std::string& text);
  std::string GetText() const;

 private:
  void OnClickItem();

  Ref<platform::Text> m_text;
  Ref<ComboBox> _ComboBox;
  int m_index = -1;

  COMPONENT(Item, FIELDS(m_text), HANDLERS(OnClickItem))
};

class DropDownList : public platform::Component {
 public:
  int Count() const { return static_cast<int>(m_units.size()); }
  // Empty for an index outside the list.
  std::string GetText(int index) const;
  // Returns the index of the new entry, and resizes the list to hold it.
  int Add(const std::string& text);
  void Reset();
  void refresh();

 private:
  Ref<ComboBox> _ComboBox;
  Ref<platform::GridLayout> _Layout;
  Ref<Node> _ItemTemplate;
  std::vector<Ref<Item>> m_units;

  COMPONENT(DropDownList, FIELDS(_ComboBox, _Layout, _ItemTemplate))
};

// A box with the selected text, and a list that drops down from it. Only one list is open at a time.
class ComboBox : public platform::Component {
 public:
  int Add(const std::string& text) { return _DropDownList->Add(text); }
  void Add(const std::vector<std::string>& texts);
  void Reset() { _DropDownList->Reset(); }
  void SetSelectIndex(int index);
  // -1 while nothing is selected.
  int GetSelectIndex() const { return m_selected; }
  // Selects the entry and closes the list.
  void ApplySelectItem(int index);
  // Changes the shown text and leaves the selected index as it is.
  void SetText(const std::string& text);
  std::string GetText() const;
  std::string GetText(int index) const { return _DropDownList->GetText(index); }
  void SetPosition(Vec3 position) { node()->SetLocalPosition(position); }
  void SetSize(Vec2 size);
  void refresh();

  void OnWake() override { refresh(); }
  void OnLateStep() override;

 private:
  // The list reads the box's size, spacing, row maximum and font size directly.
  friend class DropDownList;
  void OnClickPullDown();

  // Shared by all boxes: the one whose list was last opened or closed by a click.
  static inline Ref<ComboBox> m_lastToggled;

  Vec2 _Spacing{1, 1};
  Vec2 _ComboBoxSize{160, 30};
  // Limits the height in rows, not the number of entries.
  int _DropDownListMax = 5;
  Ref<platform::Text> _Text;
  Ref<DropDownList> _DropDownList;
  int m_selected = -1;

  COMPONENT(ComboBox, FIELDS(_Spacing, _ComboBoxSize, _DropDownListMax, _Text, _DropDownList),
            HANDLERS(OnClickPullDown))
};

}  // namespace ExtUI
