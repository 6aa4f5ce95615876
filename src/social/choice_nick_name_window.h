#pragma once

#include <memory>

#include "ui/dialogs/choice_window.h"

class NickNamePanel;
struct NickNameData;

// A row of the title list: the title's plate with its icon. Rows added as plain text keep the row's text.
class ChoiceNickNamePanel : public ChoicePanel {
 public:
  // A null title leaves the row as its template shows it.
  void SetNickName(const std::shared_ptr<NickNameData>& data);

 private:
  Ref<NickNamePanel> e_NickNamePanel;

  COMPONENT(ChoiceNickNamePanel, OPTIONAL(e_NickNamePanel))
};

// The single-choice window, whose rows may also be titles, given by id.
class ChoiceNickNameWindow : public ChoiceWindow {
 public:
  using ChoiceWindow::Add;
  // A title that the table lacks still takes a row, so that rows and the caller's list stay in step.
  void Add(int id);

  COMPONENT(ChoiceNickNameWindow)
};
