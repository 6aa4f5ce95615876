// The lottery's candidates and the club's draw history.

#include <algorithm>
#include <cmath>

#include "core/game_common_manager.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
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
#include "platform/ui/if_present.h"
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
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/page_scroll_rect.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// ---- Candidates

void ScoutCandidate::OnStart() { BackButtonManager::Instance()->AddList(node()); }

// Hiding the page empties it, so neither cards nor texts of one lottery remain when another is
// opened.
void ScoutCandidate::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutCandidate::clear() {
  // Every text is blanked here, including the button labels, which generate() writes again.
  for (const auto& text : {eTitleText, eTextSubTitle, eTextTotal, eTextTotalNum, eTextExplain, eTextEmpty,
                           eTextBtnFootballer, eTextBtnItem, eTextBtnExplain, eTextBtnOK})
    SetText(text, {});
  clearPanel();
  for (auto& list : m_gachaUnitsList) list.clear();
}

// Both members are emptied before their old contents are touched, so code that runs while a card
// is being switched off finds no stale entries. Cards are deactivated first and their nodes
// destroyed afterwards.
void ScoutCandidate::clearPanel() {
  for (const Ref<ScoutBase>& card : std::exchange(m_candidatePanel, {}))
    if (card) card->SetActive(false);
  for (const Ref<Node>& object : std::exchange(m_candidateObjects, {}))
    if (object) object->Destroy();
}

// Collects what the lottery can give into one list for footballers and one for items, then opens
// the first tab that has something to show. If the lottery, its schedule or its step isn't found,
// both lists stay empty and the explanation opens.
void ScoutCandidate::SetGachaId(int id) {
  clear();
  m_gachaId = id;
  m_listedId = 0;
  std::vector<std::shared_ptr<GachaUnitsData>> units;
  const auto gacha = eScoutScene ? eScoutScene->GetMessanger()->At(id) : nullptr;
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  // The candidates come from the fixed display step, while the explanation text further down looks
  // at the step the lottery is on now.
  const auto step = schedule ? GachaStepsDataManager::GetGachaStepsDataWithGroupId(
                                   schedule->id, GachaStepsData::CANDIDATE_DISPLAY_STEP)
                             : nullptr;
  const auto take = [&](int group) {
    const auto rows = GachaUnitsDataManager::MakeList(group);
    units.insert(units.end(), rows.begin(), rows.end());
  };
  if (schedule && step) {
    // A SPECIFIED schedule names its groups itself and may name one twice. Each counts once, so
    // groups 3, 5, 3 give the rows of 3 and then of 5.
    if (schedule->ex_gacha_type == ExGachaType::SPECIFIED) {
      std::vector<int> taken;
      for (const int group : step->specified_gacha_groups_Data) {
        if (std::ranges::find(taken, group) != taken.end()) continue;
        taken.push_back(group);
        take(group);
      }
    } else if (schedule->ex_gacha_type >= ExGachaType::NORMAL && schedule->ex_gacha_type <= ExGachaType::RETRY) {
      // The rare group of the eleven-fold draw goes in first, so its units stand above the
      // ordinary ones and win when duplicates are dropped below. Types outside this range add
      // nothing.
      if (step->gacha_eleven_id != 0) take(step->eleven_gacha_rare_group);
      take(step->gacha_group);
    }
  }
  auto& footballers = m_gachaUnitsList[static_cast<size_t>(Mode::PLAYER)];
  auto& items = m_gachaUnitsList[static_cast<size_t>(Mode::ITEM)];
  for (const auto& unit : units) {
    if (!unit) continue;
    if (ScoutScene::IsCategoryFootballer(unit->target_type)) {
      // A footballer who is in several groups is listed once, by the first unit with his target
      // value. Items aren't compared, so the same item may appear several times, for instance with
      // different counts.
      if (std::ranges::none_of(footballers, [&](const auto& kept) { return kept->target_value == unit->target_value; }))
        footballers.push_back(unit);
    } else if (unit->target_type == ScoutScene::TargetTypeItem()) {
      items.push_back(unit);
    }
  }
  const bool any = !footballers.empty() || !items.empty();
  // Footballers go before items, and the explanation opens only when both lists are empty.
  const Mode opening = !any ? Mode::EXPLAIN : footballers.empty() ? Mode::ITEM : Mode::PLAYER;
  SetShown(eToggleGroup, true);
  SetShown(eObjectCandidate, any);
  SetShown(eObjectExplain, !any);
  // Sets m_modeId before the toggles are switched below. A click handler that ran for the opening
  // tab would find the mode already current and do nothing.
  generate(opening);
  const auto lock = [](const Ref<LockToggle>& toggle, bool locked) {
    if (!toggle) return;
    toggle->mLocked(false);
    toggle->mLocked(locked);
    toggle->Reset();
  };
  // A tab without entries is locked, so it can't be opened onto an empty list. The explanation is
  // always open.
  lock(eLockTogglePlayer, footballers.empty());
  lock(eLockToggleItem, items.empty());
  lock(eLockToggleExplain, false);
  for (const auto& [toggle, mode] : {std::pair{eTogglePlayer, Mode::PLAYER}, std::pair{eToggleItem, Mode::ITEM},
                                     std::pair{eToggleExplain, Mode::EXPLAIN}})
    if (toggle) toggle->SetOnSilently(mode == opening);
  for (const auto& label : {eLabelTogglePlayer, eLabelToggleItem, eLabelToggleExplain})
    if (label) label->UpdateView();
}

// Null in the explanation mode. Callers take that as a sign that there are no rows to build or
// scroll.
const std::vector<std::shared_ptr<GachaUnitsData>>* ScoutCandidate::List() const {
  return m_modeId == Mode::PLAYER || m_modeId == Mode::ITEM ? &m_gachaUnitsList[static_cast<size_t>(m_modeId)]
                                                            : nullptr;
}

// The distance from the top of one row to the next. The larger of the laid-out and the preferred
// height is used, so a template that hasn't been laid out yet still gives a usable value: 120 high
// with a gap of 10 makes 130.
float ScoutCandidate::Pitch() const {
  const Ref<Node> row =
      CANDIDATE_PANEL_ID < std::ssize(eCandidatePanel) ? eCandidatePanel[CANDIDATE_PANEL_ID] : nullptr;
  const float height = row ? std::max(row->size().y, platform::PreferredSize(row).y) : 0;
  return height + (eLayout ? eLayout->gap : 0);
}

// Switches to a tab and builds it from the top. The caller shows and hides the candidate and
// explanation objects itself.
void ScoutCandidate::generate(Mode mode) {
  m_modeId = mode;
  clearPanel();
  if (const auto* list = List()) {
    const int n = static_cast<int>(list->size());
    // The content gets the height of all rows, though generatePanel() makes only enough of them to
    // fill the view. At a pitch of 130, 40 rows make 5200, which gives the scrollbar its true
    // length.
    const float height = Pitch() * n;
    eObjectList->SetSizeDelta({eObjectList->size_delta().x, height});
    // The scroll position and m_listedId go back to zero together. Otherwise the first rows built
    // would belong to the place where the previous tab was left.
    eObjectList->SetAnchoredPosition({eObjectListPositionX, 0});
    m_listedId = 0;
    generatePanel();
    SetShown(eLayout ? eLayout->node() : nullptr, n > 0);
    if (n > 0 && eTextEmpty) eTextEmpty->node()->SetActive(false);
    // The half unit absorbs rounding, so a list that just fits doesn't start to scroll.
    const bool taller = height > eObjectPanel->node()->size().y + 0.5f;
    eObjectPanel->vertical = taller;
    SetShown(eScrollbar, taller);
  }
  SetText(eTitleText, Text("MSG_GACHADETAIL_T_SCOUTINFO"));
  SetText(eTextSubTitle, Text(mode == Mode::PLAYER ? "MSG_GACHADETAIL_T_01" : "MSG_GACHADETAIL_T_09"));
  SetText(eTextTotal, Text("MSG_GACHADETAIL_T_12"));
  SayCount();
  SetText(eTextBtnFootballer, Text("MSG_GACHADETAIL_B_05"));
  SetText(eTextBtnItem, Text("MSG_GACHADETAIL_B_03"));
  SetText(eTextBtnExplain, Text("MSG_GACHADETAIL_B_04"));
  SetText(eTextBtnOK, Text("MSG_COMMON_B_OK"));
  if (mode == Mode::EXPLAIN) {
    const auto gacha = eScoutScene ? eScoutScene->GetMessanger()->At(m_gachaId) : nullptr;
    const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
    // A schedule is found only through a lottery, so gacha isn't null where its step is read here.
    if (schedule && GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule->id, gacha->step))
      SetText(eTextExplain, schedule->GetDescription());
  }
}

// A list tab counts its own entries, the explanation counts both: 30 footballers and 12 items give
// 42 there.
void ScoutCandidate::SayCount() {
  const size_t count = List() ? List()->size()
                              : m_gachaUnitsList[static_cast<size_t>(Mode::PLAYER)].size() +
                                    m_gachaUnitsList[static_cast<size_t>(Mode::ITEM)].size();
  SetText(eTextTotalNum, Utility::StringFormat(Text("MSG_GACHADETAIL_T_13"), count));
}

// Lays a small pool of rows over the part of the list that is in view. OnStep() calls it again
// whenever the first visible row changes, and the same nodes are then moved and filled with other
// entries.
void ScoutCandidate::generatePanel() {
  const auto* list = List();
  if (!list) return;
  // The rows are placed by hand below, and an active layout would move them again.
  if (eLayout) eLayout->SetEnabled(false);
  const int n = static_cast<int>(list->size());
  const float pitch = Pitch();
  const Ref<Node> row_template = eCandidatePanel[std::min<int>(CANDIDATE_PANEL_ID, std::ssize(eCandidatePanel) - 1)];
  const float row_height = std::max(row_template->size().y, platform::PreferredSize(row_template).y);
  const int fit = row_height > 0 ? static_cast<int>(eObjectPanel->node()->size().y / row_height) : 0;
  // Rows that fit in the view plus a fixed surplus, but never more than there are entries. The
  // surplus covers the rows cut off at the edges while scrolling.
  const int pool = std::min(fit + GENERATE_PANEL_COUNT_CORRECT, n);
  // A pool of a different size is thrown away and started again with empty slots; one of the same
  // size is reused.
  if (std::ssize(m_candidateObjects) != pool) {
    clearPanel();
    m_candidateObjects.resize(pool);
    m_candidatePanel.resize(pool);
  }
  // Starts one row above the first visible one: when row 12 is on top, slot 0 holds row 11.
  const int first = std::max(m_listedId - 1, 0);
  for (int i = 0; i < pool; ++i) {
    const int row = first + i;
    Ref<Node>& object = m_candidateObjects[i];
    // Near the end of the list the pool reaches past the last entry. Those slots are hidden and
    // kept for scrolling back.
    if (row >= n) {
      SetShown(object, false);
      continue;
    }
    const auto& unit = (*list)[row];
    const int type = unit->target_type;
    // The name records which template the node was cloned from. A slot is reused only for the same
    // target type, as another type needs a different card; otherwise its node is replaced.
    if (!object || object->name != "Candidate" + std::to_string(type)) {
      if (object) object->Destroy();
      object = nullptr;
      m_candidatePanel[i] = nullptr;
      // A type without a template leaves the slot empty, and its place in the list stays blank.
      if (type < 0 || type >= std::ssize(eCandidatePanel) || !eCandidatePanel[type]) continue;
      object = eCandidatePanel[type]->Clone(eObjectList);
      object->name = "Candidate" + std::to_string(type);
    }
    object->SetActive(true);
    // Anchored to the top edge across the full width, so the width of 0 set below means as wide as
    // the content, and y counts down from the top.
    object->SetAnchors({0, 1}, {1, 1});
    object->SetPivot({0.5f, 1});
    object->SetSizeDelta({0, row_height});
    // At a pitch of 130, row 3 stands at -390. The place depends on the row and not on the slot,
    // so rows stay put when the pool moves on.
    object->SetAnchoredPosition({0, -row * pitch});
    if (ScoutScene::IsCategoryFootballer(type)) {
      const auto card = object->Get<CandidateFootballer>();
      if (!card) continue;
      if (type == ScoutScene::TargetTypeMaxFootballer()) {
        const auto max = MaxFootballerDataManager::Get(unit->target_value);
        if (!max) continue;
        // A substitute, where the table has one, is shown in place of the footballer named by the
        // row, while level and growth still come from the max row.
        const auto footballer = std::make_shared<OwnedFootballerData>(
            0, 0, OwnedFootballerType::Pc, SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true));
        footballer->SetupMaxFootballer(max);
        // A max footballer comes at one level, so it serves as both ends of the range. For an
        // ordinary one the unit's smallest and largest count take that place.
        card->Init(footballer, max->level, max->level);
      } else {
        const auto footballer = std::make_shared<OwnedFootballerData>(
            0, 0, OwnedFootballerType::Pc, SubstituteFootballerDataManager::Substitute(unit->target_value, true));
        footballer->SetupMyTeam(OwnedFootballerData::LEVEL_1);
        card->Init(footballer, unit->cnt_min, unit->cnt_max);
      }
      m_candidatePanel[i] = card;
    } else if (const auto card = object->Get<CandidateItem>()) {
      const auto item = ItemDataManager::Get(SubstituteItemDataManager::Substitute(unit->target_value, true));
      if (!item) continue;
      card->Init(item, unit->cnt_min, unit->cnt_max);
      m_candidatePanel[i] = card;
    }
  }
  // The explanation is written here as well, because ClickExplainButton() only shows its object
  // and doesn't build the text.
  const auto gacha = eScoutScene ? eScoutScene->GetMessanger()->At(m_gachaId) : nullptr;
  const auto schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  if (schedule && GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule->id, gacha->step))
    SetText(eTextExplain, schedule->GetDescription());
}

void ScoutCandidate::OnStep() {
  if (const auto* list = List(); list && !list->empty()) {
    const float pitch = Pitch();
    const float height = eObjectList->size().y;
    // A pitch of zero, with no template and no gap, would make the divisions below meaningless.
    if (pitch > 0) {
      // The number of whole rows scrolled past: an offset of 400 at a pitch of 130 gives 3.
      // Pulling the list beyond its top gives a negative value, which is held at 0.
      const int scrolled = std::min(std::max(static_cast<int>(eObjectList->anchored_position().y / pitch), 0),
                                    static_cast<int>(height / pitch));
      // Rebuilding only when another row reaches the top spares the work on all frames in between.
      if (scrolled != m_listedId) {
        m_listedId = scrolled;
        generatePanel();
      }
    }
  }
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { ClickCloseButton(); });
}

void ScoutCandidate::ClickPlayerButton() {
  // The toggle can report being switched off as well as on. Only the tab that is now on and isn't
  // yet shown is built, so a repeated click keeps the scroll position and makes no sound.
  if (eTogglePlayer && eTogglePlayer->is_on() && m_modeId != Mode::PLAYER) {
    Sound::PlayDecideSE();
    generate(Mode::PLAYER);
    SetShown(eObjectExplain, false);
    SetShown(eObjectCandidate, true);
  }
  if (eLabelTogglePlayer) eLabelTogglePlayer->UpdateView();
}

void ScoutCandidate::ClickItemButton() {
  if (eToggleItem && eToggleItem->is_on() && m_modeId != Mode::ITEM) {
    Sound::PlayDecideSE();
    generate(Mode::ITEM);
    SetShown(eObjectExplain, false);
    SetShown(eObjectCandidate, true);
  }
  if (eLabelToggleItem) eLabelToggleItem->UpdateView();
}

void ScoutCandidate::ClickExplainButton() {
  if (eToggleExplain && eToggleExplain->is_on() && m_modeId != Mode::EXPLAIN) {
    Sound::PlayDecideSE();
    // The rows are left in place behind the explanation. With this mode List() is null, so
    // OnStep() stops moving them, and going back to a list tab builds it anew from the top.
    m_modeId = Mode::EXPLAIN;
    SayCount();
    SetShown(eObjectExplain, true);
    SetShown(eObjectCandidate, false);
  }
  if (eLabelToggleExplain) eLabelToggleExplain->UpdateView();
}

void ScoutCandidate::ClickCloseButton() {
  if (eScoutScene) eScoutScene->ClickCandidateCloseButton();
  // Takes back the entry that OnStart() made, so the page no longer answers the back button.
  BackButtonManager::Instance()->DeleteList(node());
}

void ScoutCandidate::ClickOkButton() {
  if (eScoutScene) eScoutScene->ClickCandidateOkButton();
  BackButtonManager::Instance()->DeleteList(node());
}

// ---- History

namespace {

std::string Unknown() { return Text("MSG_PLAYERSTATUS_T_QUESTION_01"); }

// When the draw was made, in the device's time zone.
std::string DrawnAt(const std::shared_ptr<GachaHistory>& record) {
  // Any part of a history row that can't be found shows the same placeholder, so a row never stays
  // empty without a sign.
  if (!record) return Unknown();
  const platform::DateTime when = LocalTimeZone::ConvertToLocalTime(platform::DateTime::Parse(record->created));
  return Utility::StringFormat(Text("MSG_GACHAHISTORY_T_08"), when.ToString(GameCommonManager::GetYMDHMS()));
}

std::string LotteryName(const std::shared_ptr<GachaSchedulesData>& schedule) {
  return schedule ? Utility::StringFormat(Text("MSG_GACHAHISTORY_T_10"), schedule->name) : Unknown();
}

}  // namespace

void HistoryFootballer::clear() {
  AdditionFootballer::clear();
  SetText(eTextAt, {});
  SetText(eTextScoutName, {});
  for (const auto& text : eTextCostName) SetText(text, {});
  for (const auto& text : eTextCostNum) SetText(text, {});
}

void HistoryFootballer::Init(const std::shared_ptr<GachaHistory>& record,
                             const std::shared_ptr<GachaSchedulesData>& schedule,
                             const std::shared_ptr<OwnedFootballerData>& footballer) {
  clear();
  // A record may exist without its master data. Only with both can name, icons and level be drawn.
  const bool known = footballer && footballer->commonData;
  for (const Ref<Node>& image : {eIconNationality, eIconPosition, eIconRarity}) SetShown(image, known);
  if (known) {
    AdditionFootballer::Init(footballer, footballer->level);
    // Has to follow the base's Init(), so that the history's own level texts stand in place of
    // whatever that call wrote there.
    SetText(eTextTotal, {});
    SetText(eTextLevelTitle, Text("MSG_GACHAHISTORY_T_09"));
    SetText(eTextLevel, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_18"), footballer->level));
  } else {
    SetShown(eIconSpeciality, false);
    SetText(eTextName, Unknown());
    SetText(eTextLevelTitle, Unknown());
    SetText(eTextLevel, Unknown());
  }
  // Cost, time and lottery come from the history record, so they are filled in even when the
  // footballer himself is unknown.
  ScoutHistories::SetCostInfo(eObjectCost, eTextCostName, eTextCostNum, record);
  SetText(eTextAt, DrawnAt(record));
  SetText(eTextScoutName, LotteryName(schedule));
}

// A card that is switched off lets go of its texts and its icon.
void HistoryItem::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void HistoryItem::clear() {
  SetText(eTextAt, {});
  SetText(eTextItem, {});
  SetText(eTextScoutName, {});
  if (eIconItem) eIconItem->texture = nullptr;
  for (const auto& text : eTextCostName) SetText(text, {});
  for (const auto& text : eTextCostNum) SetText(text, {});
}

void HistoryItem::Init(const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<GachaSchedulesData>& schedule,
                       const std::shared_ptr<ItemData>& item) {
  clear();
  // Kept as text and not as a number, so the placeholder can stand in its place when there is no
  // record.
  const std::string count = record ? std::to_string(record->cnt) : Unknown();
  if (item) {
    SetText(eTextItem, Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, count));
    if (eIconItem) {
      eIconItem->texture = item->LoadIcon();
      // An image without a texture is switched off, so that it doesn't show as a blank area.
      eIconItem->SetEnabled(eIconItem->texture != nullptr);
    }
  } else {
    SetText(eTextItem, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_15_02"), Unknown(), count));
    if (eIconItem) eIconItem->SetEnabled(false);
  }
  ScoutHistories::SetCostInfo(eObjectCost, eTextCostName, eTextCostNum, record);
  SetText(eTextAt, DrawnAt(record));
  SetText(eTextScoutName, LotteryName(schedule));
}

void ScoutHistories::setCostInfo(const Ref<platform::Text>& name, const Ref<platform::Text>& number,
                                 const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<ItemData>& item,
                                 int count) {
  // Leaves the texts as they are. The cards blank them before they ask for the cost, so the line
  // simply stays empty.
  if (!record || !item) return;
  SetText(name, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_11"), item->name));
  SetText(number, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_15"), count));
}

// Lists what was paid, up to three entries, in the order currency, own ticket, other ticket. They
// move up without gaps: a draw paid with ticket1 alone uses the first line, and the others are
// hidden.
void ScoutHistories::SetCostInfo(const std::vector<Ref<Node>>& objects, const std::vector<Ref<platform::Text>>& names,
                                 const std::vector<Ref<platform::Text>>& numbers,
                                 const std::shared_ptr<GachaHistory>& record) {
  for (const Ref<Node>& object : objects) SetShown(object, true);
  size_t used = 0;
  if (record) {
    const auto line = [&](const std::shared_ptr<ItemData>& item, int count) {
      // Entries beyond the lines of the card are counted but not written, so a template with fewer
      // lines just shows less.
      if (used < objects.size() && used < names.size() && used < numbers.size())
        setCostInfo(names[used], numbers[used], record, item, count);
      ++used;
    };
    if (record->cost_value >= 1) {
      const int category = ScoutScene::CurrencyItemCategory(record->cost_type);
      // Category 0 has no item. The line is still used up, but without a text.
      line(category != 0 ? ScoutScene::GetCostItemData(category) : nullptr, record->cost_value);
    }
    if (record->myticket1_item_id != 0) line(ItemDataManager::Get(record->myticket1_item_id), record->myticket1_value);
    if (record->ticket1_item_id != 0) line(ItemDataManager::Get(record->ticket1_item_id), record->ticket1_value);
  }
  // Starts after the last entry, so with no record at all every line is hidden.
  for (size_t i = used; i < objects.size(); ++i) SetShown(objects[i], false);
}

void ScoutHistories::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutHistories::clear() {
  for (const auto& text : {eTitleText, eTextSubTitle, eTextTotal, eTextNumberCount, eTextEmpty}) SetText(text, {});
  if (ePage) SetText(ePage->eTextSeparator, {});
  // The member is emptied first. Each card is then switched off, which lets it clear itself,
  // before its node is destroyed.
  for (const Ref<ScoutBase>& card : std::exchange(m_panels, {})) {
    if (!card) continue;
    card->SetActive(false);
    card->node()->Destroy();
  }
  // Rows whose prize could not be shown stay as their template made them until the page is built again.
  if (eObjectList) eObjectList->DestroyChildren();
}

// The page is built afresh each time it is switched on, from the records the messenger holds at
// that moment.
void ScoutHistories::OnEnable() {
  clear();
  SetText(eTitleText, Text("MSG_GACHAHISTORY_T_03"));
  generate();
}

// The rows are placed from the grid's values, top down from the content's centre, in the order the server sent them.
void ScoutHistories::generate() {
  if (!eScoutScene || !eObjectList) return;
  m_panels.clear();
  const std::shared_ptr<Messanger> messanger = eScoutScene->GetMessanger();
  // An answer that failed counts like an empty one, so records of an earlier page aren't shown as
  // if they belonged to this one.
  const bool listed = messanger && !messanger->mGachaHistories().empty() && messanger->mSuccess();
  // The current and last page are written into the separator.
  for (const Ref<platform::Text>& part : {ePage->eTextCurrentPage, ePage->eTextMaxPage})
    if (part) part->node()->SetActive(false);
  // The sizes read below are only right after a fresh layout, as the page has just been switched
  // on.
  platform::RebuildLayout(node());
  const float view_height = eObjectPanel->node()->size().y;
  float height = 0;
  if (listed) {
    const auto& records = messanger->mGachaHistories();
    const int n = static_cast<int>(records.size());
    const float cell = eLayout ? eLayout->cell.y : 0;
    const float spacing = eLayout ? eLayout->gap.y : 0;
    const int columns = eLayout ? eLayout->columns : 0;
    // The grid only lends its values.
    if (eLayout) eLayout->SetEnabled(false);
    // Records divided by columns, rounded up: 7 records in 2 columns give (7 + 1) / 2 = 4. Without
    // a grid this is 0 and no spacing is added.
    const int spaced_rows = columns > 0 ? (n + columns - 1) / columns : 0;
    height = (eLayout ? eLayout->padding.top + eLayout->padding.bottom : 0) + n * std::floor(cell) +
             spaced_rows * std::floor(spacing);
    float top = height / CELL_POSITION_CORECT;
    for (int i = 0; i < n; ++i) {
      // The spacing stands between rows, so the first one has none above it.
      if (i > 0) top -= spacing;
      if (const auto& record = records[i]) {
        const int type = record->target_type;
        // A type without a template is passed over, but its height is still taken off below, as
        // for a null record. The rows after it keep their places.
        if (type >= 0 && type < std::ssize(eHistoryPanel) && eHistoryPanel[type]) {
          const Ref<Node> card = eHistoryPanel[type]->Clone(eObjectList);
          card->SetActive(true);
          card->SetAnchors({0, 0.5f}, {1, 0.5f});
          card->SetPivot({0.5f, 0.5f});
          card->SetSizeDelta({0, cell});
          card->SetAnchoredPosition({0, top - cell / CELL_POSITION_CORECT});
          fill(card, record);
        }
      }
      top -= cell;
    }
    const bool paged = messanger->mMaxPage() >= 2;
    // The arrows show only where there is a page to go to: on page 1 of 3 just the right one, on
    // page 3 just the left one.
    SetShown(ePage->eButtonArrowL ? ePage->eButtonArrowL->node() : nullptr, paged && messanger->mNowPage() > 1);
    SetShown(ePage->eButtonArrowR ? ePage->eButtonArrowR->node() : nullptr,
             paged && messanger->mNowPage() < messanger->mMaxPage());
    SetText(eTextSubTitle, Text("MSG_GACHAHISTORY_T_01"));
    SetText(eTextTotal, Text("MSG_GACHADETAIL_T_12"));
    SetText(eTextNumberCount, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_014"), n));
    SetText(ePage->eTextSeparator,
            Utility::StringFormat(Text("MSG_GACHAHISTORY_T_02"), messanger->mNowPage(), messanger->mMaxPage()));
    SetShown(eLayout ? eLayout->node() : eObjectList, true);
    eTextEmpty->node()->SetActive(false);
  } else {
    // Without a list the current page isn't relied on. Both arrows appear if there is more than
    // one page, so another page can still be asked for.
    const bool arrows = messanger && messanger->mMaxPage() > 1;
    SetShown(ePage->eButtonArrowL ? ePage->eButtonArrowL->node() : nullptr, arrows);
    SetShown(ePage->eButtonArrowR ? ePage->eButtonArrowR->node() : nullptr, arrows);
    SetText(eTextNumberCount, DEFAULT_PAGE_NUM_TEXT);
    SetText(ePage->eTextSeparator, Utility::StringFormat(Text("MSG_GACHAHISTORY_T_02"), "0", "0"));
    SetShown(eLayout ? eLayout->node() : eObjectList, false);
    SetText(eTextEmpty, Text("MSG_GACHAHISTORY_T_19"));
    eTextEmpty->node()->SetActive(true);
  }
  // The content stands on the view's centre, its top on the view's top; it scrolls only when it is taller.
  eObjectList->SetAnchors({0, 0.5f}, {1, 0.5f});
  eObjectList->SetPivot({0.5f, 0.5f});
  eObjectList->SetSizeDelta({eObjectList->size_delta().x, height});
  eObjectList->SetAnchoredPosition({eObjectListPositionX, -(height - view_height) / CELL_POSITION_CORECT});
  // In the empty case the height is still 0, so scrolling and the scrollbar are off.
  const bool taller = height > view_height + 0.5f;
  eObjectPanel->vertical = taller;
  SetShown(eScrollbar, taller);
}

// A card by its prize: a footballer at the level he came at, a grown footballer from his row, or an item. A prize whose
// row is missing keeps the card as its template shows it.
void ScoutHistories::fill(const Ref<Node>& card, const std::shared_ptr<GachaHistory>& record) {
  const int type = record->target_type;
  const auto schedule = GachaSchedulesDataManager::Get(record->gacha_schedule_id);
  std::shared_ptr<OwnedFootballerData> footballer;
  if (type == ScoutScene::TargetTypePcFootballer()) {
    footballer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, record->target_value);
    // For a footballer the record's count is his level, not a number of copies.
    footballer->SetupMyTeam(record->cnt);
  } else if (type == ScoutScene::TargetTypeMaxFootballer()) {
    if (const auto max = MaxFootballerDataManager::Get(record->target_value)) {
      footballer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, max->pc_footballer_id);
      footballer->SetupMaxFootballer(max);
    }
  } else if (type == ScoutScene::TargetTypeItem()) {
    const auto item = ItemDataManager::Get(record->target_value);
    const auto shown = card->Get<HistoryItem>();
    if (item && shown) {
      shown->Init(record, schedule, item);
      // Only cards that were filled are kept in m_panels; clear() switches these off before it
      // removes them.
      m_panels.push_back(shown);
    }
    return;
  }
  // Reached for a type not handled above or a max row that is missing. An ordinary footballer
  // without master data does go on, and HistoryFootballer::Init() writes the placeholders for him.
  if (!footballer) return;
  if (const auto shown = card->Get<HistoryFootballer>()) {
    shown->Init(record, schedule, footballer);
    m_panels.push_back(shown);
  }
}

void ScoutHistories::ClickNextPageButton() {
  // The page doesn't turn itself: the scene is told, and the rows here stay until the page is
  // built again.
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
