#pragma once

#include <string>
#include <vector>

// One choice of a search dialog, with what the next level offers after it.
struct SearchClass {
  enum class DataMode { DATA_NONE, DATA_LIST, DATA_TEXT };
  enum class InputMode { FREE, NUMBER };

  int m_Id = 0;
  std::string m_Text;
  DataMode m_DataMode = DataMode::DATA_NONE;
  std::vector<SearchClass> m_List;
  // The explanation in this level's window, and the hint of the word field that follows.
  std::string m_NoInputText;
  InputMode m_InputMode = InputMode::FREE;
  int m_CharacterLimit = 0;  // In full-width characters; 0 for none.
  // The caller's last word, kept with the choice. The dialog opens with an empty word all the same.
  std::string m_PresetText;
  std::string m_SelectTitle;
  std::string m_SelectSubTitle;
};

// The categories of a search dialog, and the texts of the window that offers them.
struct SearchTopClass {
  std::string m_Title;
  std::string m_SubTitle;
  std::string m_Text;
  std::vector<SearchClass> m_List;
};
