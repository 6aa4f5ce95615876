// The lottery's candidates and the club's draw history.

#include <algorithm>
#include <cmath>

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/scene/animator.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"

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

void ScoutHistories::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutHistories::clear() {
  if (eContent) eContent->DestroyChildren();
}

void ScoutHistories::OnEnable() {
  clear();
  if (!eScoutScene || !eTemplate || !eContent) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  for (const auto& entry : messanger.mGachaHistories()) {
    if (!entry) continue;
    const Ref<Node> row = eTemplate->Clone(eContent);
    row->SetActive(true);
    const auto schedule = GachaSchedulesDataManager::Get(entry->gacha_schedule_id);
    const auto [prize, rarity] = Describe(entry->target_type, entry->target_value, entry->cnt);
    Say(TextIn(row, "Lottery"), schedule ? schedule->name : Text("MSG_GACHAHISTORY_T_18"));
    Say(TextIn(row, "Prize"), prize);
    ShowStars(PartOf(row, "Stars"), rarity);
    const platform::DateTime when = platform::DateTime::Parse(entry->created);
    Say(TextIn(row, "Date"), when.ToString(GameCommonManager::GetYMDHMS()));
    // The currency when any was paid, else the ticket.
    std::string paid;
    if (entry->cost_value >= 1) {
      const int category = entry->cost_type == ScoutScene::CostTypeGamePoint() ? ScoutScene::ItemCategoryGamePoint()
                           : entry->cost_type == ScoutScene::CostTypeMoney()   ? ScoutScene::ItemCategoryTollMoney()
                                                                               : ScoutScene::ItemCategoryMedal();
      paid = Utility::StringFormat(Text("MSG_GACHAHISTORY_T_08"), ScoutScene::GetCostName(category), entry->cost_value);
    } else if (const int ticket = entry->myticket1_item_id ? entry->myticket1_item_id : entry->ticket1_item_id) {
      const auto item = ItemDataManager::Get(ticket);
      paid = Utility::StringFormat(Text("MSG_GACHAHISTORY_T_08"), item ? item->name : std::string(),
                                   entry->myticket1_item_id ? entry->myticket1_value : entry->ticket1_value);
    }
    Say(TextIn(row, "Paid"), paid);
  }
  if (eEmpty) eEmpty->SetActive(messanger.mGachaHistories().empty());
  Say(eTextPage, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_11"), messanger.mNowPage(), messanger.mMaxPage()));
  if (eArrowL) eArrowL->SetActive(messanger.mNowPage() > messanger.mMinPage());
  if (eArrowR) eArrowR->SetActive(messanger.mNowPage() < messanger.mMaxPage());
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
