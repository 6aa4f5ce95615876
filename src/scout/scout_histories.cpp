// The lottery's candidates and the club's draw history.

#include <algorithm>
#include <cmath>

#include "core/game_common_manager.h"
#include "core/local_time_zone.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/scene/animator.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_result_cards.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "ui/controls/page_scroll_rect.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// A part of a row, at any depth.
Ref<Node> PartOf(const Ref<Node>& row, std::string_view name) {
  for (const auto& graphic : row->GetAllInChildren<platform::Graphic>(platform::Include::Inactive))
    for (Ref<Node> node = graphic->node(); node && node != row; node = node->parent())
      if (node->name == name) return node;
  return nullptr;
}

Ref<platform::Text> TextIn(const Ref<Node>& row, std::string_view name) {
  const Ref<Node> found = PartOf(row, name);
  return found ? found->Get<platform::Text>() : nullptr;
}

// A prize's name and rarity.
std::pair<std::string, int> Describe(int target_type, int target_value, int count) {
  if (ScoutScene::IsCategoryFootballer(target_type)) {
    int id = target_value;
    if (target_type == ScoutScene::TargetTypeMaxFootballer())
      if (const auto max = MaxFootballerDataManager::Get(target_value)) id = max->pc_footballer_id;
    if (const auto row = PcFootballerDataManager::Get(id)) return {row->name, row->rarity_id};
  } else if (const auto item = ItemDataManager::Get(target_value)) {
    return {Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, count), item->rarity_id};
  }
  return {std::string(), 0};
}

}  // namespace

// ---- Candidates

void ScoutCandidate::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active && eContent) eContent->DestroyChildren();
}

void ScoutCandidate::SetGachaId(int id) {
  if (!eScoutScene || !eContent || !eTemplate) return;
  eContent->DestroyChildren();
  const auto gacha = eScoutScene->GetMessanger()->At(id);
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  const auto step =
      gacha ? GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step) : nullptr;
  if (!schedule || !step) return;
  Say(eTextTitle, Utility::StringFormat(Text("MSG_GACHADETAIL_T_01"), schedule->name));
  std::vector<int> groups = {step->gacha_group};
  for (const int group : step->specified_gacha_groups_Data)
    if (std::ranges::find(groups, group) == groups.end()) groups.push_back(group);
  if (step->eleven_gacha_rare_group != 0) groups.push_back(step->eleven_gacha_rare_group);
  struct Line {
    std::string name;
    int rarity;
    double share;
  };
  std::vector<Line> lines;
  for (const int group : groups) {
    const auto units = GachaUnitsDataManager::MakeList(group);
    double total = 0;
    for (const auto& unit : units) total += unit->weight;
    for (const auto& unit : units) {
      auto [name, rarity] = Describe(unit->target_type, unit->target_value, unit->cnt_min);
      if (!name.empty()) lines.push_back({name, rarity, total > 0 ? unit->weight * 100.0 / total : 0});
    }
  }
  std::ranges::stable_sort(lines, std::greater{}, &Line::rarity);
  for (const Line& line : lines) {
    const Ref<Node> row = eTemplate->Clone(eContent);
    row->SetActive(true);
    Say(TextIn(row, "Name"), line.name);
    Say(TextIn(row, "Share"), Utility::StringFormat(Text("MSG_GACHADETAIL_T_45"), std::round(line.share * 100) / 100));
    ShowStars(PartOf(row, "Stars"), line.rarity);
  }
}

void ScoutCandidate::ClickCloseButton() {
  if (eScoutScene) eScoutScene->ClickCandidateCloseButton();
}

// ---- History

namespace {

std::string Unknown() { return Text("MSG_PLAYERSTATUS_T_QUESTION_01"); }

// When the draw was made, in the device's time zone.
std::string DrawnAt(const std::shared_ptr<GachaHistory>& record) {
  if (!record) return Unknown();
  const platform::DateTime when = LocalTimeZone::ConvertToLocalTime(platform::DateTime::Parse(record->created));
  return Utility::StringFormat(Text("MSG_GACHAHISTORY_T_08"), when.ToString(GameCommonManager::GetYMDHMS()));
}

std::string LotteryName(const std::shared_ptr<GachaSchedulesData>& schedule) {
  return schedule ? Utility::StringFormat(Text("MSG_GACHAHISTORY_T_10"), schedule->name) : Unknown();
}

void Picture(const Ref<Node>& image, bool shown) {
  if (image) image->SetActive(shown);
}

}  // namespace

void HistoryFootballer::clear() {
  AdditionFootballer::clear();
  Say(eTextAt, {});
  Say(eTextScoutName, {});
  for (const auto& text : eTextCostName) Say(text, {});
  for (const auto& text : eTextCostNum) Say(text, {});
}

void HistoryFootballer::Init(const std::shared_ptr<GachaHistory>& record,
                             const std::shared_ptr<GachaSchedulesData>& schedule,
                             const std::shared_ptr<OwnedFootballerData>& footballer) {
  clear();
  const bool known = footballer && footballer->commonData;
  for (const Ref<Node>& image : {eIconNationality, eIconPosition, eIconRarity}) Picture(image, known);
  if (known) {
    AdditionFootballer::Init(footballer, footballer->level);
    Say(eTextTotal, {});
    Say(eTextLevelTitle, Text("MSG_GACHAHISTORY_T_09"));
    Say(eTextLevel, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_18"), footballer->level));
  } else {
    Picture(eIconSpeciality, false);
    Say(eTextName, Unknown());
    Say(eTextLevelTitle, Unknown());
    Say(eTextLevel, Unknown());
  }
  ScoutHistories::SetCostInfo(eObjectCost, eTextCostName, eTextCostNum, record);
  Say(eTextAt, DrawnAt(record));
  Say(eTextScoutName, LotteryName(schedule));
}

void HistoryItem::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void HistoryItem::clear() {
  Say(eTextAt, {});
  Say(eTextItem, {});
  Say(eTextScoutName, {});
  if (eIconItem) eIconItem->texture = nullptr;
  for (const auto& text : eTextCostName) Say(text, {});
  for (const auto& text : eTextCostNum) Say(text, {});
}

void HistoryItem::Init(const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<GachaSchedulesData>& schedule,
                       const std::shared_ptr<ItemData>& item) {
  clear();
  const std::string count = record ? std::to_string(record->cnt) : Unknown();
  if (item) {
    Say(eTextItem, Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, count));
    if (eIconItem) {
      eIconItem->texture = item->LoadIcon();
      eIconItem->SetEnabled(eIconItem->texture != nullptr);
    }
  } else {
    Say(eTextItem, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_15_02"), Unknown(), count));
    if (eIconItem) eIconItem->SetEnabled(false);
  }
  ScoutHistories::SetCostInfo(eObjectCost, eTextCostName, eTextCostNum, record);
  Say(eTextAt, DrawnAt(record));
  Say(eTextScoutName, LotteryName(schedule));
}

void ScoutHistories::setCostInfo(const Ref<platform::Text>& name, const Ref<platform::Text>& number,
                                 const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<ItemData>& item,
                                 int count) {
  if (!record || !item) return;
  Say(name, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_11"), item->name));
  Say(number, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_15"), count));
}

void ScoutHistories::SetCostInfo(const std::vector<Ref<Node>>& objects, const std::vector<Ref<platform::Text>>& names,
                                 const std::vector<Ref<platform::Text>>& numbers,
                                 const std::shared_ptr<GachaHistory>& record) {
  for (const Ref<Node>& object : objects) Show(object, true);
  size_t used = 0;
  if (record) {
    const auto line = [&](const std::shared_ptr<ItemData>& item, int count) {
      if (used < objects.size() && used < names.size() && used < numbers.size())
        setCostInfo(names[used], numbers[used], record, item, count);
      ++used;
    };
    if (record->cost_value >= 1) {
      const int category = record->cost_type == ScoutScene::CostTypeGamePoint() ? ScoutScene::ItemCategoryGamePoint()
                           : record->cost_type == ScoutScene::CostTypeMoney()   ? ScoutScene::ItemCategoryTollMoney()
                           : record->cost_type == ScoutScene::CostTypeMedal()   ? ScoutScene::ItemCategoryMedal()
                                                                                : 0;
      line(category != 0 ? ScoutScene::GetCostItemData(category) : nullptr, record->cost_value);
    }
    if (record->myticket1_item_id != 0) line(ItemDataManager::Get(record->myticket1_item_id), record->myticket1_value);
    if (record->ticket1_item_id != 0) line(ItemDataManager::Get(record->ticket1_item_id), record->ticket1_value);
  }
  for (size_t i = used; i < objects.size(); ++i) Show(objects[i], false);
}

void ScoutHistories::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutHistories::clear() {
  for (const auto& text : {eTitleText, eTextSubTitle, eTextTotal, eTextNumberCount, eTextEmpty}) Say(text, {});
  if (ePage) Say(ePage->eTextSeparator, {});
  for (const Ref<ScoutBase>& card : std::exchange(m_panels, {})) {
    if (!card) continue;
    card->SetActive(false);
    card->node()->Destroy();
  }
  // Rows whose prize could not be shown stay as their template made them until the page is built again.
  if (eObjectList) eObjectList->DestroyChildren();
}

void ScoutHistories::OnEnable() {
  clear();
  Say(eTitleText, Text("MSG_GACHAHISTORY_T_03"));
  generate();
}

void ScoutHistories::generate() {
  if (!eScoutScene || !eObjectList) return;
  const std::shared_ptr<Messanger> messanger = eScoutScene->GetMessanger();
  const bool listed = messanger && !messanger->mGachaHistories().empty() && messanger->mSuccess();
  // The current and last page are written into the separator.
  for (const Ref<platform::Text>& part : {ePage->eTextCurrentPage, ePage->eTextMaxPage})
    if (part) part->node()->SetActive(false);
  if (listed) {
    const auto& records = messanger->mGachaHistories();
    for (const auto& record : records) {
      if (!record) continue;
      const int type = record->target_type;
      if (type < 0 || type >= std::ssize(eHistoryPanel) || !eHistoryPanel[type]) continue;
      const Ref<Node> card = eHistoryPanel[type]->Clone(eObjectList);
      card->SetActive(true);
      if (type == ScoutScene::TargetTypePcFootballer()) {
        const auto schedule = GachaSchedulesDataManager::Get(record->gacha_schedule_id);
        const auto footballer =
            std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, record->target_value);
        footballer->SetupMyTeam(record->cnt);
        if (const auto shown = card->Get<HistoryFootballer>()) {
          shown->Init(record, schedule, footballer);
          m_panels.push_back(shown);
        }
      } else if (type == ScoutScene::TargetTypeItem()) {
        const auto item = ItemDataManager::Get(record->target_value);
        const auto shown = card->Get<HistoryItem>();
        if (item && shown) {
          shown->Init(record, GachaSchedulesDataManager::Get(record->gacha_schedule_id), item);
          m_panels.push_back(shown);
        }
      } else if (type == ScoutScene::TargetTypeMaxFootballer()) {
        const auto max = MaxFootballerDataManager::Get(record->target_value);
        const auto shown = card->Get<HistoryFootballer>();
        if (max && shown) {
          const auto footballer =
              std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, max->pc_footballer_id);
          footballer->SetupMaxFootballer(max);
          shown->Init(record, GachaSchedulesDataManager::Get(record->gacha_schedule_id), footballer);
          m_panels.push_back(shown);
        }
      }
    }
    const bool paged = messanger->mMaxPage() >= 2;
    Show(ePage->eButtonArrowL ? ePage->eButtonArrowL->node() : nullptr, paged && messanger->mNowPage() > 1);
    Show(ePage->eButtonArrowR ? ePage->eButtonArrowR->node() : nullptr,
         paged && messanger->mNowPage() < messanger->mMaxPage());
    Say(eTextSubTitle, Text("MSG_GACHAHISTORY_T_01"));
    Say(eTextTotal, Text("MSG_GACHADETAIL_T_12"));
    Say(eTextNumberCount, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_014"), std::ssize(records)));
    Say(ePage->eTextSeparator,
        Utility::StringFormat(Text("MSG_GACHAHISTORY_T_02"), messanger->mNowPage(), messanger->mMaxPage()));
    eObjectList->SetActive(true);
    eTextEmpty->node()->SetActive(false);
  } else {
    const bool arrows = messanger && messanger->mMaxPage() > 1;
    Show(ePage->eButtonArrowL ? ePage->eButtonArrowL->node() : nullptr, arrows);
    Show(ePage->eButtonArrowR ? ePage->eButtonArrowR->node() : nullptr, arrows);
    Say(eTextNumberCount, DEFAULT_PAGE_NUM_TEXT);
    Say(ePage->eTextSeparator, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_02"), "0", "0"));
    eObjectList->SetActive(false);
    Say(eTextEmpty, Text("MSG_GACHAHISTORY_T_19"));
    eTextEmpty->node()->SetActive(true);
  }
  // The list scrolls only when it is taller than the view, and starts at its top.
  platform::RebuildLayout(eObjectPanel->node());
  const bool taller = eObjectList->size().y > eObjectPanel->node()->size().y + 0.5f;
  eObjectPanel->vertical = taller;
  eObjectList->SetAnchoredPosition({eObjectList->anchored_position().x, 0});
  Show(eScrollbar, taller);
}

void ScoutHistories::ClickNextPageButton() {
  if (eScoutScene) eScoutScene->ClickNextPageButton();
}

void ScoutHistories::ClickPrevPageButton() {
  if (eScoutScene) eScoutScene->ClickPrevPageButton();
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutCandidate);
REGISTER_COMPONENT(Scout::ScoutHistories);
REGISTER_COMPONENT(Scout::HistoryFootballer);
REGISTER_COMPONENT(Scout::HistoryItem);
