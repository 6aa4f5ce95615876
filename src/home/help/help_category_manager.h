#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/help/help_toggle_button.h"

struct HelpMenuData;
struct HelpTextData;
namespace platform {
class ToggleGroup;
struct Sprite;
}  // namespace platform

// A node of the help menu.
struct HelpCategorys {
  using Rows = std::vector<std::shared_ptr<HelpMenuData>>;

  // The large categories, in `seq` order on every level. A row without a place is left out.
  static std::vector<HelpCategorys> SetupCategorys(Rows rows);

  void SetupHelpToggleButton(const Ref<Node>& parent, const Ref<platform::ToggleGroup>& group,
                             const HelpToggleButton::UpdateTextView& callback);
  // Switches on that page's toggle and then those above it. Gives the page's, or none.
  Ref<HelpToggleButton> OpenHelpCategorys(int help_id) const;

  std::shared_ptr<HelpMenuData> mCategory;
  std::vector<HelpCategorys> mChildren = {};
  Ref<HelpToggleButton> mToggleObj = nullptr;
};

// Builds the help window's menu and fills its text pane.
class HelpCategoryManager : public platform::Component {
 public:
  static std::string getVersionText();

  // Only the first call does anything.
  Task Open(int help_id);
  void UpdateTextView(HelpDefine::HelpID id);

  void OnStart() override;
  void OnStep() override;

 private:
  void BeginPage(HelpDefine::HelpID id);
  void AddBlock(const HelpTextData& row);
  void AddText(const std::string& text);
  void AddPicture(const HelpTextData& row);
  void SetScrollPosition(const HelpToggleButton& target);

  Ref<platform::ScrollView> eMenuScroll, eTextWindowScroll;
  Ref<platform::ToggleGroup> eToggleGroup;
  Ref<platform::Text> eTitleText;
  int eLargeTabScrollPadding = 25;
  int eSmallTabScrollPadding = -10;

  std::vector<HelpCategorys> mLargeCategorys;
  std::shared_ptr<platform::Sprite> m_vertexFixingTex;
  bool m_isOpen = false;
  bool m_isClick = false;

  COMPONENT(HelpCategoryManager, FIELDS(eMenuScroll, eTextWindowScroll, eToggleGroup, eTitleText,
                                        eLargeTabScrollPadding, eSmallTabScrollPadding))
};
