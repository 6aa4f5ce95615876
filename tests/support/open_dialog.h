#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/base_dialog.h"

// The message dialog that is open, for tests that do not tap the screen.
inline Ref<BaseDialog> OpenDialog() {
  for (const Ref<BaseDialog>& dialog : platform::World::FindAll<BaseDialog>()) {
    if (!dialog->node()->IsBeingDestroyed()) return dialog;
  }
  return nullptr;
}

// Empty when none is open.
inline std::string DialogText() { return OpenDialog() ? OpenDialog()->pageMessage : std::string(); }

// How the open dialog lays out its message.
inline platform::TextAlign DialogAlignment() {
  if (!OpenDialog()) return platform::TextAlign::Left;
  for (const Ref<platform::Text>& text : OpenDialog()->node()->GetAllInChildren<platform::Text>()) {
    if (text->text() == DialogText()) return text->align;
  }
  return platform::TextAlign::Left;
}

inline void AnswerDialog(BaseDialog::Result result = BaseDialog::Result::Ok) {
  ASSERT_TRUE(OpenDialog()) << "no dialog is open";
  OpenDialog()->Finish(static_cast<int>(result));
}
