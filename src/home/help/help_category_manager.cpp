/*
 * Builds the help menu as a tree from the table rows, makes one toggle button per node, and fills
 * the text pane for the page that is switched on. `Open` runs once: it sorts the rows into the
 * tree, instantiates the buttons, switches on the wanted page and scrolls to it. After that,
 * control comes back through the callback handed to every button, `UpdateTextView`, which clears
 * the pane and adds text, pictures and blanks row by row. The help tables must be loaded before
 * `Open` reads them.
 */
#include "home/help/help_category_manager.h"

#include <algorithm>
#include <utility>

#include "api/network_define.h"
#include "core/native_utility.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(HelpCategoryManager);

namespace {

using HelpID = HelpDefine::HelpID;
using Nodes = std::vector<HelpCategorys>;

constexpr int kStoreTarget = 2;
constexpr float kUnfoldSeconds = 0.1f;

// The list that the row belongs in, or null while its parent is not in the tree.
Nodes* FindPlace(Nodes& large, const HelpMenuData& row) {
  if (row.help_scale_type == HelpDefine::LARGE_CATEGORY) return &large;
  const bool is_small = row.help_scale_type == HelpDefine::SMALL_CATEGORY;
  if (!is_small && row.help_scale_type != HelpDefine::MIDDLE_CATEGORY) return nullptr;
  for (HelpCategorys& node : large) {
    if (node.mCategory->id == row.parent_help_menu_id) return &node.mChildren;
    for (HelpCategorys& child : node.mChildren) {
      if (is_small && child.mCategory->id == row.parent_help_menu_id) return &child.mChildren;
    }
  }
  return nullptr;
}

bool AddCategory(Nodes& large, const std::shared_ptr<HelpMenuData>& row) {
  Nodes* siblings = FindPlace(large, *row);
  if (!siblings) return false;
  const auto seq = [](const HelpCategorys& node) { return node.mCategory->seq; };
  // Rows from a later pass must slot in among those already placed, so appending would not do.
  // `upper_bound` puts a row behind siblings of equal `seq`: 3 goes to the end of 1, 3.
  siblings->insert(std::ranges::upper_bound(*siblings, row->seq, {}, seq), {row});
  return true;
}

const char* TemplateOf(const HelpCategorys& node) {
  const int level = node.mCategory->help_scale_type;
  if (level == HelpDefine::MIDDLE_CATEGORY) return "Scene/Help/prefab/AccordionM";
  if (level != HelpDefine::LARGE_CATEGORY) return "Scene/Help/prefab/AccordionS";
  // The first child alone decides the template, so the tree must be complete before any button is
  // made.
  const bool holds_pages =
      !node.mChildren.empty() && node.mChildren.front().mCategory->help_scale_type == HelpDefine::SMALL_CATEGORY;
  return holds_pages ? "Scene/Help/prefab/AccordionL_S" : "Scene/Help/prefab/AccordionL";
}

std::shared_ptr<platform::Sprite> LoadHelpSprite(int bundle_number, const std::string& name) {
  // Bundle number 1 gives "help1". A missing bundle file yields null, which callers must handle.
  const std::string bundle_name = "help" + std::to_string(bundle_number);
  if (!AssetBundleLoader::IsExistFile(bundle_name)) return nullptr;
  const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(bundle_name);
  return bundle ? bundle->LoadSprite(name) : nullptr;
}

}  // namespace

Nodes HelpCategorys::SetupCategorys(Rows rows) {
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->seq; });
  Nodes large;
  // A child that sorts before its parent finds its place in a later pass.
  for (size_t before = 0; before != rows.size();) {
    // The loop ends after a pass that places nothing. If a small, a middle and a large row sort in
    // that order, the passes leave 2, 1 and 0 rows, and a fourth changes nothing. Orphans stay in
    // `rows` and are dropped.
    before = rows.size();
    std::erase_if(rows, [&](const auto& row) { return AddCategory(large, row); });
  }
  return large;
}

void HelpCategorys::SetupHelpToggleButton(const Ref<Node>& parent, const Ref<platform::ToggleGroup>& group,
                                          const HelpToggleButton::UpdateTextView& callback) {
  mToggleObj = platform::Instantiate(TemplateOf(*this), parent)->Get<HelpToggleButton>();
  mToggleObj->mHelpID = HelpID{mCategory->id};
  mToggleObj->eText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_HELPCONTENTS_T_BIGBUTTON"), mCategory->text));
  mToggleObj->callback = callback;
  mToggleObj->initArrow(static_cast<int>(mChildren.size()));
  mToggleObj->eActiveTexObj->SetActive(mChildren.empty());
  // Only pages without children join the group, so an unfolded heading does not compete with the
  // page chosen under it.
  if (mChildren.empty()) mToggleObj->eToggle->SetGroup(group);
  for (HelpCategorys& child : mChildren) child.SetupHelpToggleButton(mToggleObj->eToggleChildObj, group, callback);
}

// Searches depth first, and the first match wins. The buttons must exist already, as `mToggleObj`
// is used on every node along the path.
Ref<HelpToggleButton> HelpCategorys::OpenHelpCategorys(int help_id) const {
  Ref<HelpToggleButton> page = mCategory->id == help_id ? mToggleObj : nullptr;
  for (const HelpCategorys& child : mChildren) {
    if (!page) page = child.OpenHelpCategorys(help_id);
  }
  if (page) mToggleObj->eToggle->SetOn(true);
  return page;
}

void HelpCategoryManager::OnStart() { StartTask(Open(static_cast<int>(HelpDefine::kDefaultPage))); }

void HelpCategoryManager::OnStep() {
  // One click can switch one toggle off and another on, calling `UpdateTextView` twice. The flag
  // merges these into a single sound per step.
  if (std::exchange(m_isClick, false)) Sound::PlayDecideSE();
}

Task HelpCategoryManager::Open(int help_id) {
  // Both `OnStart` and the window call this, and whichever comes second ends here.
  if (m_isOpen) co_return;
  m_vertexFixingTex = LoadHelpSprite(1, "HelpBaseSize");
  // This has to come before `m_isOpen` is set, because afterwards `top` is taken as a toggle being
  // switched off and returns early.
  UpdateTextView(HelpID::top);
  m_isOpen = true;
  mLargeCategorys = HelpCategorys::SetupCategorys(HelpMenuDataManager::AllDataToArray());
  for (HelpCategorys& large : mLargeCategorys)
    large.SetupHelpToggleButton(eMenuScroll->content, eToggleGroup, Bind(&HelpCategoryManager::UpdateTextView));

  Ref<HelpToggleButton> page;
  for (const HelpCategorys& large : mLargeCategorys) {
    // An id of 0 opens the menu without choosing a page.
    if (!page && help_id != 0) page = large.OpenHelpCategorys(help_id);
  }
  if (!page) co_return;
  // The unfolded lines get time to settle before they are measured. The page is tested again
  // afterwards, since the window can be closed during the wait.
  co_await platform::Seconds(kUnfoldSeconds);
  if (page) SetScrollPosition(*page);
}

void HelpCategoryManager::SetScrollPosition(const HelpToggleButton& target) {
  const Ref<Node> list = eMenuScroll->content;
  const Ref<Node> line = target.eToggle->node();
  // Positions and sizes are read below, so the layout must be up to date first.
  platform::RebuildLayout(list);
  const int margin = target.eActiveTexObj->active() ? eSmallTabScrollPadding : eLargeTabScrollPadding;
  // Puts the line's top edge `margin` below the top of the view. With its centre 300 down the
  // list, a height of 80 and a margin of 25, the list moves by 300 - (40 + 25) = 235. A negative
  // margin scrolls slightly past the top edge.
  const float wanted = -list->ToLocal(line->Position()).y - (line->size().y / 2 + static_cast<float>(margin));
  // A list shorter than the view gives 0 here, which keeps the clamp's bounds in order.
  const float end = std::max(0.f, list->size().y - eMenuScroll->viewport->size().y);
  list->SetAnchoredPosition({list->anchored_position().x, std::clamp(wanted, 0.f, end)});
}

void HelpCategoryManager::UpdateTextView(HelpID id) {
  m_isClick = true;
  // Switching a toggle off leaves the last page's text in place.
  if (id == HelpID::top && m_isOpen) return;
  const auto rows = HelpTextDataManager::GetHelpTextDataList(static_cast<int>(id));
  // An id without text rows, such as a bare heading, keeps the current page. The version page goes
  // on, because its text is put together in code.
  if (rows.empty() && id != HelpDefine::kVersionPage) return;
  BeginPage(id);
  for (const auto& row : rows) AddBlock(*row);
  if (rows.empty()) AddText(getVersionText());
}

void HelpCategoryManager::BeginPage(HelpID id) {
  const Ref<Node> pane = eTextWindowScroll->content;
  for (const Ref<Node>& block : pane->Children()) block->DestroyNow();
  pane->SetAnchoredPosition({pane->anchored_position().x, 0});
  // Without this, leftover scrolling could carry the new page away from its top.
  eTextWindowScroll->StopMovement();
  if (id == HelpID::top) return;
  const auto menu = HelpMenuDataManager::GetData(static_cast<int>(id));
  eTitleText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_HELPCONTENTS_T_LITTLE_TITLE"), menu ? menu->text : ""));
}

void HelpCategoryManager::AddBlock(const HelpTextData& row) {
  if (row.type == HelpTextData::TYPE::TEXT) AddText(row.text);
  if (row.type == HelpTextData::TYPE::IMAGE) AddPicture(row);
  if (row.type != HelpTextData::TYPE::SPACE) return;
  // A `space` of 0 adds nothing.
  for (int i = 0; i < row.space; ++i) platform::Instantiate("Scene/Help/prefab/Blank", eTextWindowScroll->content);
}

void HelpCategoryManager::AddText(const std::string& text) {
  const Ref<Node> block = platform::Instantiate("Scene/Help/prefab/HelpText", eTextWindowScroll->content);
  const std::string whole = Utility::StringFormat(TextDataManager::Change("MSG_HELPCONTENTS_T_HELPABOUT"), text);
  // The block is measured before its text is broken into lines to fit it.
  platform::RebuildLayout(block);
  block->Get<platform::Text>()->SetText(
      TextDataManager::HyphenationString(platform::Replace(whole, "\\n", "\n"), block, false, true));
}

void HelpCategoryManager::AddPicture(const HelpTextData& row) {
  const Ref<Node> frame = platform::Instantiate("Scene/Help/prefab/HelpImage", eTextWindowScroll->content);
  const auto picture = LoadHelpSprite(row.assetbundle_no, row.image);
  if (!picture) return;
  const Ref<platform::Image> image = frame->Child(0)->Get<platform::Image>();
  if (m_vertexFixingTex) {
    frame->Get<platform::Image>()->sprite = image->sprite = m_vertexFixingTex;
    frame->Get<platform::Image>()->SetEnabled(true);
    // The size is taken while the base sprite is set, so each picture is shown at that common
    // size. Assigning the picture earlier would size the image by the picture itself.
    image->SetNativeSize();
  }
  image->sprite = picture;
  image->node()->SetActive(true);
}

std::string HelpCategoryManager::getVersionText() {
  const auto edition = ClientEditionGroupsDataManager::GetFromClientEdition(Network::NetworkDefine::ClientEdition);
  // Without a row for this edition, 1 is passed as the publisher.
  return Utility::StringFormat(TextDataManager::Change("MSG_HELPCONTENTS_T_VERSION"), AppVersion::GetAppVersionName(),
                               Network::NetworkDefine::CLIENT_VERSION, kStoreTarget, edition ? edition->publisher : 1);
}
