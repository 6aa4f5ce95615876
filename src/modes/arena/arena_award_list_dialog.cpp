/*
 * Shows the arena's awards in a dialog, either by league class on pages chosen with toggles, or by
 * ranking bracket on a single page. DialogManager creates the dialog and calls one of two Init
 * methods, which store the data and start a task that fills the pages a frame later. A page clones
 * a panel for each class or bracket, and a panel clones a line for each award. Heights travel the
 * other way: a line sets its height, the panel adds up its lines, and the page adds up its panels.
 * Closing goes through the dialog's state, and OnStep reports the result.
 */
#include "modes/arena/arena_award_list_dialog.h"

#include <algorithm>
#include <string>

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/scene/task.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(Arena::ArenaLeagueAwardInnerPanel);
REGISTER_COMPONENT(Arena::ArenaLeagueAwardPanel);
REGISTER_COMPONENT(Arena::ArenaLeagueAwardDialogPage);
REGISTER_COMPONENT(Arena::ArenaLeagueAwardListDialog);
REGISTER_DIALOG_KIND(ArenaLeagueAwardList, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace Arena {

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

int TitleType() { return GameConstantDataManager::Get("TARGET_TYPE_TITLE")->intValue; }

// The first title goes to the front, in the place of the first award.
void TitleFirst(std::vector<AwardItem>& items) {
  const auto title = std::ranges::find(items, TitleType(), &AwardItem::target_type);
  if (title != items.end() && title != items.begin()) std::iter_swap(items.begin(), title);
}

// Accepts null, so callers need not test for parts that a layout does not have.
void Show(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void ShowText(const Ref<platform::Text>& text, bool active) { Show(text ? text->node() : nullptr, active); }

}  // namespace

// --- One award.

void ArenaLeagueAwardInnerPanel::SetParam(const AwardItem* award) {
  Show(eNormalItemObj, false);
  Show(eNickNameObj, false);
  Show(eFootballerObj, false);
  if (!award) return;
  // The type numbers are read from the constants table at run time, so they cannot be the labels
  // of a switch.
  if (award->target_type == GameConstantDataManager::Get("TARGET_TYPE_PC_FOOTBALLER")->intValue) {
    Show(eFootballerObj, true);
    // Set before the lookup, so that a footballer without master data still takes up a normal line
    // in the panel's sum.
    eLayoutElement->min_height = NORMAL_ITEM_HEIGHT;
    const auto footballer = PcFootballerDataManager::Get(award->target_value);
    if (!footballer) return;
    // The year brings its own leading space, so a footballer without one gets no stray blank after
    // his name.
    eFootballerName->SetText(
        Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), footballer->name,
                              footballer->playing_year.empty() ? std::string() : " " + footballer->playing_year));
    GameCommonManager::SetPositionImage(eIconPosition, static_cast<int>(footballer->position_id));
    eRarityNumText->SetText(std::to_string(footballer->rarity_id));
    // The call sets the picture and reports whether there is one; the icon is hidden if there is
    // not.
    Show(eIconSpecialty,
         GameCommonManager::SetRarityShortImage(eIconSpecialty, footballer->other_pc_footballers_specialty_id));
  } else if (award->target_type == GameConstantDataManager::Get("TARGET_TYPE_ITEM")->intValue) {
    Show(eNormalItemObj, true);
    eLayoutElement->min_height = NORMAL_ITEM_HEIGHT;
    eIcon->SetParam(*award);
    const auto item = ItemDataManager::Get(award->target_value);
    eItemNameText->SetText(item ? item->name : std::string());
    eNumText->SetText(Utility::StringFormat(Text("MSG_ARENA_B_LEAGUE_AWARDS_NUM"), award->cnt));
  } else if (award->target_type == TitleType()) {
    Show(eNickNameObj, true);
    eLayoutElement->min_height = NICK_ITEM_HEIGHT;
    // The title table may not be loaded yet, and the lookup below depends on it.
    NickNameDataManager::LoadIfEmpty();
    const auto title = NickNameDataManager::Get(award->target_value);
    Show(eNickNamePanel->node(), title != nullptr);
    if (title) eNickNamePanel->Init(title);
  }
}

// Reads the wanted height and not the laid-out size, so it is right as soon as SetParam has run,
// without waiting for a layout pass.
int ArenaLeagueAwardInnerPanel::GetHeight() const { return static_cast<int>(eLayoutElement->min_height); }

// --- One class or bracket.

void ArenaLeagueAwardPanel::SetParam(int class_number, const std::vector<AwardItem>* awards, bool is_last) {
  m_classTextureDict = {};
  Show(eBottomBar, !is_last);
  eRankEblemImage->texture = ArenaClassesDataManager::LoadClassImage(class_number, m_classTextureDict);
  Show(eRankEblemImage->node(), true);
  for (const auto& text : {eRankingNumText, eRankingMinNumText, eRankingMaxNumText}) ShowText(text, false);
  addItems(awards);
}

// A bracket from 1 to 1 shows one number, and one from 4 to 10 shows 4 and 10 in two texts. The
// emblem of the class view is hidden.
void ArenaLeagueAwardPanel::SetRankingParam(const ArenaRankingAwardsClusteredData& bracket, bool is_last) {
  Show(eBottomBar, !is_last);
  Show(eRankEblemImage->node(), false);
  const bool single = bracket.start == bracket.end;
  ShowText(eRankingNumText, single);
  ShowText(eRankingMinNumText, !single);
  ShowText(eRankingMaxNumText, !single);
  if (single) {
    eRankingNumText->SetText(
        Utility::StringFormat(Text("MSG_ARENA_T_RANKING_AWARDS_DIALOG_SINGLE_ORDER_NUM"), bracket.start));
  } else {
    eRankingMinNumText->SetText(
        Utility::StringFormat(Text("MSG_ARENA_T_RANKING_AWARDS_DIALOG_SINGLE_MIN_NUM"), bracket.start));
    eRankingMaxNumText->SetText(
        Utility::StringFormat(Text("MSG_ARENA_T_RANKING_AWARDS_DIALOG_SINGLE_MAX_NUM"), bracket.end));
  }
  addItems(&bracket.items);
}

// A panel of fewer than three awards keeps the small height with its lines centred; more make it grow.
void ArenaLeagueAwardPanel::addItems(const std::vector<AwardItem>* awards) {
  eInnerTemplate->node()->SetActive(false);
  if (!awards || awards->empty()) {
    ShowText(eNoneMessgeText, true);
    Show(eSubItemGroup, false);
    eElement->min_height = eSmallSize;
    return;
  }
  ShowText(eNoneMessgeText, false);
  Show(eSubItemGroup, true);
  float lines = 0;
  for (const AwardItem& award : *awards) {
    const auto line = eInnerTemplate->node()->Clone(eSubItemGroup)->Get<ArenaLeagueAwardInnerPanel>();
    // The template was switched off above, so its copy has to be switched on.
    line->node()->SetActive(true);
    // The line's height depends on the kind of award, so it has to be filled before its height is
    // read.
    line->SetParam(&award);
    lines += static_cast<float>(line->GetHeight());
  }
  const auto layout = eSubItemGroup->Get<platform::LinearLayout>();
  const float gap = layout ? layout->gap : 0;
  const float bar = eBottomBar ? eBottomBar->size().y : 0;
  const int count = static_cast<int>(awards->size());
  if (count < DEFAULT_INNER_PANEL_NUM) {
    // Half of the free space goes above the lines. With a small size of 200, two lines of 40, a
    // gap of 10 and a bar of 10, the free space is 200 - 80 - 10 - 10 = 100, and the padding is
    // 50.
    if (layout)
      layout->padding.top = static_cast<float>(static_cast<int>((eSmallSize - lines - (count - 1) * gap - bar) * 0.5f));
    eElement->min_height = eSmallSize;
  } else {
    const float top = layout ? layout->padding.top : 0;
    // Three lines of 40 with a gap of 10, a bar of 10 and a top padding of 15 give 120 + 30 + 10 +
    // 15 = 175. One gap is counted per line, which is one more than lies between them.
    eElement->min_height = lines + static_cast<float>(static_cast<int>(count * gap + bar + top));
  }
}

int ArenaLeagueAwardPanel::GetHeight() const { return static_cast<int>(eElement->min_height); }

// --- A page.

void ArenaLeagueAwardDialogPage::Rebuild(
    int count, const std::function<void(const Ref<ArenaLeagueAwardPanel>&, int, bool)>& fill) {
  if (eContentsPanelLayout) eContentsPanelLayout->padding.top = static_cast<float>(eBorderWidth / 2);
  m_totalHeight = 0;
  node()->SetLocalPosition({0, 0, 0});
  // The copies of an earlier build go first; otherwise the new panels would be added below them.
  for (const auto& made : m_objectList) made->Destroy();
  m_objectList.clear();
  m_panelTemplate->node()->SetActive(false);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> made = m_panelTemplate->node()->Clone(eContentsPanelTrans);
    made->SetActive(true);
    const auto panel = made->Get<ArenaLeagueAwardPanel>();
    fill(panel, i, i == count - 1);
    // Read after `fill`, because the panel settles its height while it takes its awards.
    m_totalHeight += static_cast<float>(panel->GetHeight());
    m_objectList.push_back(made);
  }
}

void ArenaLeagueAwardDialogPage::Init(const Ref<ArenaLeagueAwardPanel>& panel_template,
                                      const std::vector<std::vector<AwardItem>>& classes) {
  m_panelTemplate = panel_template;
  const int n = static_cast<int>(classes.size());
  // The lists come with the highest class first, and the number is worked out from the place: of
  // five, index 0 is class 5 and index 4 is class 1. A class without awards therefore needs an
  // empty list in its place.
  Rebuild(
      n, [&](const Ref<ArenaLeagueAwardPanel>& panel, int i, bool last) { panel->SetParam(n - i, &classes[i], last); });
}

void ArenaLeagueAwardDialogPage::Init(const Ref<ArenaLeagueAwardPanel>& panel_template,
                                      const std::vector<ArenaRankingAwardsClusteredData>& brackets) {
  m_panelTemplate = panel_template;
  Rebuild(static_cast<int>(brackets.size()), [&](const Ref<ArenaLeagueAwardPanel>& panel, int i, bool last) {
    panel->SetRankingParam(brackets[i], last);
  });
}

// --- The dialog.

void ArenaLeagueAwardListDialog::Init(const std::vector<std::vector<AwardItem>>& join,
                                      const std::vector<std::vector<AwardItem>>& promotion) {
  m_canClickToggle = true;
  // The lists are copied into the dialog, since the task reads them a frame later, when the
  // caller's own may be gone.
  m_allLists[PanelType::JoinAward] = join;
  m_allLists[PanelType::PromotionAward] = promotion;
  // Chosen before the task starts, because CreatePanels sets the toggles and opens the page from
  // it.
  m_panelType = PanelType::PromotionAward;
  eTitleText->SetText(Text("MSG_ARENA_T_AWARD_LIST"));
  eTextListName->SetText(Text("MSG_ARENA_T_LEAGUE_PROMOTE_AWARD_LIST"));
  StartTask(CreatePanels());
}

void ArenaLeagueAwardListDialog::Init(int schedule_id) {
  m_canClickToggle = true;
  const auto season = ArenaRankingScheduleDataManager::Get(schedule_id);
  // For an unknown schedule no task is started and no page is filled.
  if (!season) return;
  m_rankList =
      RearrangeRankingAwards(ArenaRankingAwardsDataManager::GetArenaRankingAwardsDataGroup(season->ranker_award_group));
  // Keeps OpenPanel from replacing the season's name with a league heading. It has to be set
  // before the task gets there.
  m_isRanking = true;
  for (const auto& toggle : e_btnToggles) toggle->node()->SetActive(false);
  eTitleText->SetText(Text("MSG_ARENA_T_RANKING_AWARDS_DIALOG_TITLE"));
  eTextListName->SetText(season->name);
  StartTask(CreateRankingPanels());
}

std::vector<ArenaRankingAwardsClusteredData> ArenaLeagueAwardListDialog::RearrangeRankingAwards(
    std::vector<std::shared_ptr<ArenaRankingAwardsData>> rows) {
  std::vector<ArenaRankingAwardsClusteredData> brackets;
  // The first row is read below without a test, so an empty group returns here.
  if (rows.empty()) return brackets;
  // Puts rows of the same bracket next to each other, which the loop needs as it compares a row
  // with the current bracket only. The bracket 2 to 3 comes before 2 to 10, and rows of one
  // bracket keep their order from the table.
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
    return a->condition_min != b->condition_min ? a->condition_min < b->condition_min
                                                : a->condition_max < b->condition_max;
  });
  const auto close = [&](ArenaRankingAwardsClusteredData bracket) {
    TitleFirst(bracket.items);
    brackets.push_back(std::move(bracket));
  };
  ArenaRankingAwardsClusteredData current = ArenaRankingAwardsClusteredData::GetClusterData(*rows.front());
  for (const auto& row : rows) {
    if (row->condition_min == current.start && row->condition_max == current.end) {
      current.add(AwardItem{row->target_type, row->target_value, row->cnt});
    } else {
      close(std::move(current));
      current = ArenaRankingAwardsClusteredData::GetClusterData(*row);
    }
  }
  // No further row comes to end the last bracket, so it is closed after the loop.
  close(std::move(current));
  return brackets;
}

platform::Task ArenaLeagueAwardListDialog::CreatePanels() {
  // Clicks are ignored while the code itself sets the toggles, so the setup is not taken for a
  // choice by the user.
  m_canClickToggle = false;
  for (int i = 0; i < std::ssize(e_btnToggles); ++i) e_btnToggles[i]->SetOnSilently(i == static_cast<int>(m_panelType));
  RefreshToggles();
  m_canClickToggle = true;
  co_await platform::NextFrame();
  for (int i = 0; i < static_cast<int>(PanelType::MAX) && i < std::ssize(m_panels); ++i) {
    m_panels[i]->Init(ePanelTemplate, m_allLists[static_cast<PanelType>(i)]);
    m_panels[i]->node()->SetActive(false);
  }
  // The type is read again after the wait, so a toggle clicked in the meantime decides which page
  // is open.
  OpenPanel(m_panelType);
}

platform::Task ArenaLeagueAwardListDialog::CreateRankingPanels() {
  co_await platform::NextFrame();
  if (m_panels.empty()) co_return;
  // The ranking has one page, the first. OpenPanel uses the type as an index, so JoinAward must
  // stand for 0.
  m_panels[0]->Init(ePanelTemplate, m_rankList);
  m_panels[0]->node()->SetActive(false);
  OpenPanel(PanelType::JoinAward);
}

void ArenaLeagueAwardListDialog::OpenPanel(PanelType type) {
  const int index = static_cast<int>(type);
  // All pages are switched off before one is switched on, so two are never visible together.
  for (const auto& page : m_panels) page->node()->SetActive(false);
  if (index < std::ssize(m_panels)) m_panels[index]->node()->SetActive(true);
  if (index < std::ssize(m_panelContents)) eScroll->content = m_panelContents[index];
  // The position is set after the content was exchanged, so that it applies to the page just
  // opened.
  eScroll->SetNormalizedY(1);
  if (!m_isRanking)
    eTextListName->SetText(Text(type == PanelType::PromotionAward ? "MSG_ARENA_T_LEAGUE_PROMOTE_AWARD_LIST"
                                                                  : "MSG_ARENA_T_LEAGUE_PLAY_AWARD_LIST"));
}

void ArenaLeagueAwardListDialog::RefreshToggles() {
  for (const auto& label : e_LabelToggles) label->UpdateView();
}

void ArenaLeagueAwardListDialog::OnClickToggle(int index) {
  // A toggle that is being switched off can report a click too, so one that is not on is ignored.
  // So is the one whose page is already open, which spares the sound and the reset of the scroll
  // position.
  if (!m_canClickToggle || index < 0 || index >= std::ssize(e_btnToggles) || !e_btnToggles[index]->is_on() ||
      index == static_cast<int>(m_panelType))
    return;
  Sound::PlayDecideSE();
  m_panelType = static_cast<PanelType>(index);
  OpenPanel(m_panelType);
  RefreshToggles();
}

void ArenaLeagueAwardListDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 position = node()->local_position();
  // Centres the dialog but keeps its depth, so its order among other nodes along that axis does
  // not change.
  node()->SetLocalPosition({0, 0, position.z});
  state = Status::In;
  // Registers for the back button; OnButtonClickClose takes the node off the list again.
  BackButtonManager::Instance()->AddList(node());
}

// The state moves one stage a step. The back button is heard in Normal alone, and Out changes to
// None before Finish, so the result is reported once for a close.
void ArenaLeagueAwardListDialog::OnStep() {
  if (state == Status::In) {
    state = Status::Normal;
  } else if (state == Status::Normal) {
    BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickClose(); });
  } else if (state == Status::Out) {
    state = Status::None;
    Finish(static_cast<int>(m_result));
  }
}

void ArenaLeagueAwardListDialog::OnButtonClickClose() {
  // The first click moves the state to Out, so a second one before the next step does nothing.
  if (state != Status::Normal) return;
  BackButtonManager::Instance()->DeleteList(node());
  m_result = Result::Ok;
  state = Status::Out;
  Sound::PlayCancelSE();
}

// Ends the dialog with a result chosen by the caller; as with the close button, Finish follows in
// the next OnStep.
void ArenaLeagueAwardListDialog::SetResult(Result result) {
  m_result = result;
  state = Status::Out;
}

void ArenaLeagueAwardListDialog::SetWindowEnabled(bool enabled) { Show(eBodyObject, enabled); }

}  // namespace Arena

Ref<Node> DialogManager::CallArenaLeagueAwardListDialog(const std::vector<std::vector<AwardItem>>& joinAward,
                                                        const std::vector<std::vector<AwardItem>>& classAward,
                                                        Dialog::Callback callback) {
  const auto dialog = CreateDialog<Arena::ArenaLeagueAwardListDialog>(CallType::ArenaLeagueAwardList,
                                                                      "Common/Dialog/ArenaLeagueAwardList");
  // Filled before it is started. The second list, `classAward`, goes to the promotion page, which
  // is the one opened first.
  dialog->Init(joinAward, classAward);
  return StartDialog(CallType::ArenaLeagueAwardList, dialog, std::move(callback));
}

// Uses the same dialog kind and layout as the league list; the Init overload that takes a schedule
// switches it to the ranking view.
Ref<Node> DialogManager::CallArenaRankingAwardListDialog(int scheduleId, Dialog::Callback callback) {
  const auto dialog = CreateDialog<Arena::ArenaLeagueAwardListDialog>(CallType::ArenaLeagueAwardList,
                                                                      "Common/Dialog/ArenaLeagueAwardList");
  dialog->Init(scheduleId);
  return StartDialog(CallType::ArenaLeagueAwardList, dialog, std::move(callback));
}
