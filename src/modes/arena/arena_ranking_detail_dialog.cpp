/*
 * Shows up to three ranking periods in one dialog, with a toggle for each, and closes itself when
 * a period cannot be shown. Init loads the schedule rows and picks the first tab, OnStart measures
 * the pages and draws the chosen one again, and later toggles go through OnClickToggle to
 * ShowData. ShowData turns one schedule row into texts and fills the two tab blocks, which build
 * their lines from a cloned template. Errors from these steps end in fail, which sets m_isError
 * and closes through OnClose.
 */
#include "modes/arena/arena_ranking_detail_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(Arena::ArenaRankingDetailTabItem);
REGISTER_COMPONENT(Arena::ArenaRankingDetailDialogTab);
REGISTER_COMPONENT(Arena::ArenaRankingDetailDialog);
REGISTER_DIALOG_KIND(ArenaRankingDetail, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace Arena {

namespace {

std::string Text(std::string_view key) { return TextDataManager::Change(std::string(key)); }

std::string TwoDigits(int value) { return Utility::StringFormat("{0:D2}", value); }

}  // namespace

// ---- lines and tabs ----

void ArenaRankingDetailTabItem::SetParam(const std::string& text) { eLimitText->SetText(text); }

int ArenaRankingDetailTabItem::GetHeight() const {
  // The preferred height comes from the layout node, or from the item's own node when there is
  // none. The cast drops the fraction, so 30.6 counts as 30.
  return static_cast<int>(platform::PreferredSize(eLayout ? eLayout : node()).y);
}

void ArenaRankingDetailDialogTab::Init(const std::vector<std::string>& lines) {
  eNothingText->node()->SetActive(false);
  eContentsPanelTrans->SetActive(true);
  // A line goes at the end of the frame: until then it would still count in the page's height.
  for (const Ref<Node>& object : m_objectList) {
    if (!object) continue;
    object->SetActive(false);
    object->Destroy();
  }
  m_objectList.clear();
  m_totalHeight = 0;
  for (const std::string& line : lines) AddParam(line);
  // Gaps lie between lines only: three lines with a gap of 4 add 8. The check for an empty list
  // also keeps the unsigned size() - 1 from wrapping round.
  if (!lines.empty() && eContentGroup) m_totalHeight += eContentGroup->gap * static_cast<float>(lines.size() - 1);
  if (!eAutoResize) return;
  // The background and the tab grow with the contents. With the default margins, lines totalling
  // 100 give a contents panel of 100, a background of 112 (2 + 10 more) and a tab of 122 (10
  // more).
  const float total = m_totalHeight;
  eContentsPanelTrans->SetSize({eContentsPanelTrans->size().x, total});
  if (eBgTrans) eBgTrans->SetSize({eBgTrans->size().x, total + eTopHeight + eBottomHeight});
  if (eTabLayout) eTabLayout->SetSize({eTabLayout->size().x, total + eTopHeight + eBottomHeight + eBottomPadding});
}

// Lines from an earlier call stay in m_objectList under the hidden panel; the next call with lines
// removes them.
void ArenaRankingDetailDialogTab::Init(const std::string& message) {
  eNothingText->node()->SetActive(true);
  eNothingText->SetText(message);
  eContentsPanelTrans->SetActive(false);
}

void ArenaRankingDetailDialogTab::AddParam(const std::string& line) {
  const Ref<Node> object = AddLineObject();
  const auto item = object->Get<ArenaRankingDetailTabItem>();
  item->SetParam(line);
  m_totalHeight += static_cast<float>(item->GetHeight());
}

void ArenaRankingDetailDialogTab::AddObject(const Ref<Node>& object) {
  const Vec3 scale = object->local_scale();
  object->SetParent(eContentsPanelTrans);
  object->SetLocalScale(scale);
}

Ref<Node> ArenaRankingDetailDialogTab::AddLineObject() {
  const Ref<Node> object = eTemplate->node()->Clone();
  object->SetActive(true);
  AddObject(object);
  m_objectList.push_back(object);
  return object;
}

// ---- the dialog ----

void ArenaRankingDetailDialog::Init(int ranking_id, Dialog::Callback callback) {
  // Fills the three slots by position, current, next and after-next, so one index serves the ids,
  // the rows, the toggles and the lock images alike.
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  const auto& info = ArenaDataManager::Instance()->mResponseArenaInfo;
  if (info) m_scheduleIds = {info->m_CurrentRankingId, info->m_NextRankingId, info->m_AfterNextRankingId};
  for (size_t index = 0; index < m_scheduleIds.size(); ++index)
    m_scheduleDatas[index] = ArenaRankingScheduleDataManager::Get(m_scheduleIds[index]);

  int found = -1;
  // The first match wins, so an id that stands in two slots opens the earlier tab.
  for (size_t index = 0; index < m_scheduleIds.size(); ++index) {
    if (m_scheduleIds[index] == ranking_id) {
      found = static_cast<int>(index);
      break;
    }
  }
  if (found < 0 || !m_scheduleDatas[found]) return fail();
  // The current period is drawn directly and its toggle is set silently. The others are switched
  // with a notifying SetOn, which reaches ShowData through the toggle handler and OnClickToggle.
  if (found == 0) {
    m_currBtnId = 0;
    refreshLabels();
    try {
      ShowData(0);
    } catch (const std::exception& error) {
      platform::Log(platform::LogLevel::Warning, std::string("ranking detail: ") + error.what());
      return fail();
    }
    if (m_isError) return;
    if (e_btnToggles[0]) e_btnToggles[0]->SetOnSilently(true);
  } else {
    // The coming change is not a tap, so OnClickToggle skips the sound once and clears this flag.
    m_noSound = true;
    if (e_btnToggles[found]) e_btnToggles[found]->SetOn(true);
  }
  // OnClickToggle catches errors itself and calls fail, so a failure during SetOn shows up only in
  // this flag.
  if (m_isError) return;
  for (size_t index = 0; index < m_scheduleDatas.size(); ++index) {
    if (m_scheduleDatas[index]) continue;
    if (e_toggleImages[index]) e_toggleImages[index]->mLocked(true);
    if (e_btnToggles[index]) e_btnToggles[index]->SetInteractable(false);
  }
  // Stored last: when Init fails, OnClose finds no callback and runs none. The caller learns of
  // the failure from IsError instead.
  m_endCallback = std::move(callback);
}

// The page is as tall as the tallest season's, up to its height in the layout: no season leaves an empty band above
// the rewards button, and the window keeps its size from tab to tab.
void ArenaRankingDetailDialog::FitPageToTallest() {
  if (!ePageScroll || !ePageContentTrans) return;
  // The height from the layout is read before it is changed and serves as the upper bound. If the
  // pages need 500, 620 and 580, a layout height of 700 gives 620 and one of 600 gives 600.
  const float tallest = ePageScroll->node()->size().y;
  float needed = 0;
  for (size_t index = 0; index < m_scheduleDatas.size(); ++index) {
    if (!m_scheduleDatas[index]) continue;
    // A page can only be measured once it is filled, so every present period is drawn in turn. The
    // last one stays on screen, which is why OnStart draws the chosen tab again afterwards.
    ShowData(static_cast<int>(index));
    if (m_isError) return;
    needed = std::max(needed, platform::PreferredSize(ePageContentTrans).y);
  }
  if (needed > 0) ePageScroll->node()->SetHeight(std::min(needed, tallest));
}

void ArenaRankingDetailDialog::fail() {
  // Set before OnClose, so the end callback can already see the error.
  m_isError = true;
  OnClose();
}

// The base registers the dialog with the back-key list. Its pages are measured once it stands at its width.
void ArenaRankingDetailDialog::OnStart() {
  Dialog::OnStart();
  // m_currBtnId starts at 3, meaning no tab has been chosen; there is then nothing to draw.
  if (m_isError || m_currBtnId < 0 || m_currBtnId >= 3) return;
  try {
    FitPageToTallest();
    if (!m_isError) ShowData(m_currBtnId);
  } catch (const std::exception& error) {
    platform::Log(platform::LogLevel::Warning, std::string("ranking detail: ") + error.what());
    fail();
  }
}

void ArenaRankingDetailDialog::OnStep() {
  OnBackKey([this] { OnClose(); });
}

void ArenaRankingDetailDialog::refreshLabels() {
  for (const auto& label : e_LabelToggles)
    if (label) label->UpdateView();
}

void ArenaRankingDetailDialog::OnClickToggle(int index) {
  if (index < 0 || index >= 3 || m_closed) return;
  // Only a toggle that is now on and differs from the shown tab counts, so a repeated event
  // neither rebuilds the page nor plays a sound.
  if (!e_btnToggles[index] || !e_btnToggles[index]->is_on() || index == m_currBtnId) return;
  m_currBtnId = index;
  refreshLabels();
  if (m_noSound) {
    m_noSound = false;
  } else {
    Sound::PlayDecideSE();
  }
  try {
    ShowData(index);
  } catch (const std::exception& error) {
    platform::Log(platform::LogLevel::Warning, std::string("ranking detail: ") + error.what());
    fail();
  }
}

// Can throw, for one from at() on a bad index, so it is called inside a try block here. A missing
// row does not throw but closes the dialog through fail, so callers also have to look at
// m_isError.
void ArenaRankingDetailDialog::ShowData(int index) {
  const auto& row = m_scheduleDatas.at(static_cast<size_t>(index));
  if (!row) return fail();
  eTitleText->SetText(row->name);

  const platform::DateTime start = ArenaUtility::GetLocalTimeZone(row->day1_start_at);
  const platform::DateTime end = ArenaUtility::GetLocalTimeZone(row->end_at);
  // The order of the arguments must fit the placeholders of the text: year, month, day, hour and
  // minute of the start, then month, day, hour and minute of the end. Minutes go in as two-digit
  // strings, so 5 becomes "05".
  eStartTimeText->SetText(Utility::StringFormat(Text("MSG_ARENA_T_RANKING_DETAIL_TIME"), start.Year(), start.Month(),
                                                start.Day(), start.Hour(), TwoDigits(start.Minute()), end.Month(),
                                                end.Day(), end.Hour(), TwoDigits(end.Minute())));

  std::vector<std::string> limits;
  // A limit of 0 or less does not apply and gets no line. If none of the three applies, the block
  // shows a message in place of lines.
  if (row->pitch_limit_rarity_max > 0)
    limits.push_back(
        Utility::StringFormat(Text("MSG_ARENA_T_RANKING_DETAIL_MAX_RARITY_LIMIT"), row->pitch_limit_rarity_max));
  if (row->pitch_limit_total_rarity_max > 0)
    limits.push_back(Utility::StringFormat(Text("MSG_ARENA_T_RANKING_DETAIL_TOTAL_RARITY_LIMIT"),
                                           row->pitch_limit_total_rarity_max));
  if (row->pitch_limit_total_weight_max > 0)
    limits.push_back(Utility::StringFormat(Text("MSG_ARENA_T_RANKING_DETAIL_TOTAL_WEIGHT_LIMIT"),
                                           row->pitch_limit_total_weight_max));
  if (const auto& tab = eTabs[static_cast<size_t>(TAB_TYPE::LIMIT)]) {
    if (limits.empty()) {
      tab->Init(Text("MSG_ARENA_T_NO_REGULATION"));
    } else {
      tab->Init(limits);
    }
  }

  std::vector<std::string> effects;
  const std::string nothing = Text("MSG_COMMON_T_FIELDEFFECT_CONDITION_NOTHING");
  for (const auto& effect : FieldEffectsDataManager::GetFieldEffectsByGroup(row->field_effect_group)) {
    if (!effect) continue;
    const std::string condition = effect->GetConditionText();
    // An effect without a condition is recognised by its text, which must equal the one looked up
    // above. It gets a fixed line that takes neither condition nor size.
    effects.push_back(condition == nothing ? Text("MSG_ARENA_T_RANKING_DETAIL_FIELD_EFFECT_NOTHING")
                                           : Utility::StringFormat(Text("MSG_ARENA_T_RANKING_DETAIL_FIELD_EFFECT_ITEM"),
                                                                   condition, effect->GetEffectSizeText()));
  }
  if (const auto& tab = eTabs[static_cast<size_t>(TAB_TYPE::FIELD_EFFECT)]) {
    if (effects.empty()) {
      tab->Init(Text("MSG_ARENA_T_NO_FIELD_EFFECT"));
    } else {
      tab->Init(effects);
    }
  }

  eTipMessageText->SetText(Text("MSG_ARENA_T_RANKING_DETAIL_DETAIL_EXPLANATION_CONTENT"));
  // Runs after all texts and lines are in place, so that FitPageToTallest reads the height of this
  // page and not of the one before.
  platform::RebuildLayout(ePageContentTrans);
  // Back to the top of the page.
  if (ePageScroll) ePageScroll->SetNormalizedY(1);
}

void ArenaRankingDetailDialog::OnClickButtonRewardList() {
  if (m_closed || DialogManager::GetInstance()->IsExistArenaLeagueAwardListDialog()) return;
  if (m_currBtnId < 0 || m_currBtnId >= 3) return;
  Sound::PlayDecideSE();
  ArenaUtility::ShowRankingRewardDialog(m_scheduleIds[static_cast<size_t>(m_currBtnId)], [](int) {});
}

void ArenaRankingDetailDialog::OnClose() {
  if (m_closed) return;
  // Set before anything else, because Finish or the callback may lead back here; the second call
  // then returns at once and the callback runs a single time.
  m_closed = true;
  BackButtonManager::Instance()->DeleteList(node());
  Finish(static_cast<int>(Result::COMPLETE));
  if (m_endCallback) m_endCallback(this, static_cast<int>(Result::COMPLETE));
  Sound::PlayCancelSE();
}

}  // namespace Arena

Ref<Node> DialogManager::CallArenaRankingDetailDialog(int scheduleId, Dialog::Callback callback) {
  const auto dialog = CreateDialog<Arena::ArenaRankingDetailDialog>(CallType::ArenaRankingDetail,
                                                                    "Scene/Arena/ArenaRankingDetailDialog");
  // OnClose runs the callback kept by the dialog, so StartDialog below gets an empty one. When
  // Init fails the dialog is not started and the caller gets null.
  dialog->Init(scheduleId, std::move(callback));
  if (dialog->IsError()) return nullptr;
  return StartDialog(CallType::ArenaRankingDetail, dialog, {});
}
