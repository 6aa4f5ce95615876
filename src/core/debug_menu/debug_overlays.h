/*
 * Declares on-screen panels for development, most of which draw themselves in OnGui. The static
 * Text functions build their content apart from the drawing, so it can be had without a panel. The
 * two API panels read static queues that other code fills, while paging, scrolling and selection
 * are kept in each instance. The setting button draws nothing and only switches the label under
 * its node.
 */
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_data.h"
#include "platform/ui/debug_gui.h"

// Read-outs for development scenes. Each draws while its node is active, and changes nothing.

class DebugAccountScene : public platform::DebugGui {
 public:
  static std::string Text();
  void OnGui() override;

  COMPONENT(DebugAccountScene)
};

class DebugApiListScene : public platform::DebugGui {
 public:
  struct ApiTable {
    std::string name, param;
  };
  static constexpr size_t apiListMax = 15;

  static void AddApi(std::string name, std::string param);
  static std::string Text();
  void OnGui() override;

  // Shared by all instances and independent of them, so calls are recorded even when no panel
  // exists and are there when one is opened.
  static inline std::deque<ApiTable> debugApiList;

  COMPONENT(DebugApiListScene)
};

class DebugApiUrlScene : public platform::DebugGui {
 public:
  struct ApiUrlTable {
    std::string name, text;
  };
  // Counted apart from the limit of the other API list, since each class has its own queue.
  static constexpr size_t apiListMax = 4;

  static void AddApiUrl(std::string name, std::string text);
  static std::string Text();
  void OnGui() override;

  static inline std::deque<ApiUrlTable> debugApiList;

  COMPONENT(DebugApiUrlScene)
};

class DebugAssetVersionScene : public platform::DebugGui {
 public:
  // The number of rows in one column; a page has two columns and so 34 entries.
  static constexpr int ONE_LINE_NUM = 17;

  // Pages count from 0. One beyond the last entry shows only the heading.
  void SetPageNo(int page) { pageNo = page; }
  void OnStart() override;
  void OnGui() override;

 private:
  int pageNo = 0;

  COMPONENT(DebugAssetVersionScene, HANDLERS(SetPageNo))
};

class DebugShowSaveDataScene : public platform::DebugGui {
 public:
  // Breaks after each new line, and after each comma that is not inside an array.
  static std::vector<std::string> SplitLines(std::string_view text);
  static std::string ShownSaveData(const SaveData& save);
  void OnGui() override;

 private:
  void FollowDrag(const platform::Rect& view);

  float m_scrollPos = 0;
  // The scroll step still to be applied; it is halved at each draw.
  float m_accelerator = 0;
  // The pointer's last height inside the view, empty unless a drag began there.
  std::optional<float> m_touchPos;

  COMPONENT(DebugShowSaveDataScene)
};

class DebugNationalityButton : public platform::DebugGui {
 public:
  // The position in this table is the nationality number, so the order matters and new names
  // belong at the end.
  static constexpr std::array NATIONALITY_NAME_TBL = {"日本", "アメリカ", "中国"};

  // Empty for an unknown number.
  static std::string GetNationalityName(int number);
  void OnGui() override;

 private:
  void ClickNationalityOpenButton();
  void ClickNationalityCloseButton();

  int selectGrid = 0;

  COMPONENT(DebugNationalityButton, HANDLERS(ClickNationalityOpenButton, ClickNationalityCloseButton))
};

class DebugSettingButton : public platform::Component {
 private:
  void Click();

  bool enable = false;

  COMPONENT(DebugSettingButton, HANDLERS(Click))
};
