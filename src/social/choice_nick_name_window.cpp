/*
 * Fills title rows: Add looks the id up, builds a row with empty text and lets the row's panel
 * show the plate before the row is appended.
 */
#include "social/choice_nick_name_window.h"

#include "masterdata/tables/club_tables.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/nick_name_panel.h"

REGISTER_COMPONENT(ChoiceNickNamePanel);
REGISTER_COMPONENT(ChoiceNickNameWindow);

void ChoiceNickNamePanel::SetNickName(const std::shared_ptr<NickNameData>& data) {
  if (!data) return;
  // Without a plate in the layout, the title's text goes into the plain name label.
  if (!e_NickNamePanel) return SetName(data->text);
  name_text()->node()->SetActive(false);
  e_NickNamePanel->node()->SetActive(true);
  e_NickNamePanel->Init(data);
}

void ChoiceNickNameWindow::Add(int id) {
  const auto title = NickNameDataManager::Get(id);
  const Ref<Node> row = CreateRow("", static_cast<int>(m_panelList.size()));
  if (const auto panel = row->Get<ChoiceNickNamePanel>()) panel->SetNickName(title);
  AppendRow(row);
}
