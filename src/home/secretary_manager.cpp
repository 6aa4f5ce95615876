/*
 * Types a message out page by page in a speech window, either as a dialog or as the home screen's
 * navigator; mIsDialog chooses between them in OnStart and OnStep. A dialog's text is split into
 * pages, and ShowPage readies one of them, which StepTyping then uncovers a few letters a frame
 * through MessageTagCheck. Close serves as the single way forward: it completes, turns or
 * finishes. The navigator walks m_msgList by m_msgId, where -1 means that it has ended, and also
 * clears saved cup entries whose cup is over.
 */
#include "home/secretary_manager.h"

#include <algorithm>
#include <string_view>

#include "chat/chat_window.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/user_badges.h"
#include "home/menu_common.h"
#include "home/top_scene.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "platform/app.h"
#include "platform/base/text.h"
#include "platform/scene/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "social/club_information.h"
#include "title/tutorial_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SecretaryManager);
REGISTER_DIALOG_KIND(Secretary, .mask = DialogMask::Secretary, .canvas = "CanvasSecretary");

namespace {

constexpr size_t kNowhere = std::u32string_view::npos;

struct Span {
  size_t open = kNowhere;
  size_t close = kNowhere;
  std::u32string_view closer;
};

// The order of the kinds decides, not their places in the text.
Span FindSpan(std::u32string_view text, size_t from) {
  static constexpr std::pair<std::u32string_view, std::u32string_view> kTags[] = {
      {U"<color=", U"</color>"}, {U"<b>", U"</b>"}, {U"<i>", U"</i>"}, {U"<size=", U"</size>"}};
  for (const auto& [opener, closer] : kTags) {
    if (const size_t open = text.find(opener, from); open != kNowhere) return {open, text.find(closer, from), closer};
  }
  return {};
}

// A phase that is missing from the table counts as not ended, so an entry is never dropped for
// lack of data.
template <class Phase>
bool HasEnded(const Phase& phase) {
  return phase && !GameStateManager::IsBeforeTime(phase->time_zone_type, phase->end_at);
}

// A cup is played in three stages, and an entry lasts until the final of the third.
bool HasCupEnded(SaveData& saved) {
  constexpr int kFirstStage = 1, kLastStage = 3;
  auto schedule = CupScheduleDataManager::Get(saved.m_EntryTargetScheduleValue);
  if (!schedule || schedule->world_cup_type < kFirstStage || schedule->world_cup_type > kLastStage) return false;
  // A side effect on the passed data: once the first stage's own final is over the lost mark goes,
  // even if the cup as a whole runs on and the result is false.
  if (schedule->world_cup_type == kFirstStage &&
      HasEnded(CupPhaseDataManager::GetData(schedule->id, CupScene::FINAL_PHASE_IN_COUNTRY)))
    saved.m_IsLostEntryCup = false;
  // Follows the schedule to the third stage: two hops from stage 1, none from stage 3. If a next
  // cup is missing, the walk stops and the cup counts as not ended.
  for (int stage = schedule->world_cup_type; schedule && stage < kLastStage; ++stage)
    schedule = CupScheduleDataManager::GetNextCup(schedule);
  return schedule && HasEnded(CupPhaseDataManager::GetData(schedule->id, CupScene::FINAL_PHASE_WORLD));
}

bool HasRegulationCupEnded(int schedule_id) {
  const auto schedule = RegulationCupScheduleDataManager::Get(schedule_id);
  return schedule && HasEnded(RegulationCupPhaseDataManager::GetData(schedule_id, schedule->GetPhaseMax()));
}

void ForgetFinishedCup() {
  constexpr int kCup = 1, kRegulationCup = 2;
  const auto saved = SaveDataManager::Data();
  if (!saved || saved->m_EntryTargetScheduleValue == 0) return;
  // The entry type tells which table the saved schedule id belongs to. Type, id and last phase are
  // cleared together below, so that no id is left to be looked up under the wrong type.
  const bool ended = saved->m_EntryCupType == kCup ? HasCupEnded(*saved)
                                                   : saved->m_EntryCupType == kRegulationCup &&
                                                         HasRegulationCupEnded(saved->m_EntryTargetScheduleValue);
  if (!ended) return;
  saved->m_EntryCupType = saved->m_EntryTargetScheduleValue = saved->m_CupLastPhaseId = 0;
  saved->m_IsLostEntryCup = false;
  SaveDataManager::Save();
}

bool IsHomeUncovered() {
  const Ref<TopScene> home = TopScene::Instance();
  return home && home->IsActiveScene() && !(MenuCommon::IsInstance() && MenuCommon::Instance()->IsFooterMenuOpen()) &&
         !DialogManager::GetInstance()->IsExistDialogAll() && !ChatWindow::IsOpened() && !ClubInformation::IsInstance();
}

}  // namespace

// Works on UTF-32, so that a cut never falls inside a character. An opening tag costs no step, and
// a span cut short gets its closer added. For "a<b>bc</b>d", 2 steps give "a<b>b</b>" and 4 give
// the whole text.
std::string SecretaryManager::MessageTagCheck(const std::string& str, int cnt) {
  const std::u32string text = platform::ToUtf32(str);
  Span span = FindSpan(text, 0);
  size_t typed = 0;
  for (int steps = 0; steps < cnt && typed < text.size();) {
    if (typed == span.open) {
      // A tag with no '>' swallows the rest of the text: find returns npos, which min turns into
      // the last index.
      typed = std::min(text.find(U'>', typed), text.size() - 1) + 1;
    } else if (typed == span.close) {
      typed += span.closer.size();
      span = FindSpan(text, typed);
      steps += span.open != kNowhere;
    } else {
      ++typed;
      ++steps;
    }
  }
  std::u32string shown = text.substr(0, typed);
  if (span.open != kNowhere && typed > span.open) shown += span.closer;
  return platform::ToUtf8(shown);
}

int SecretaryManager::MessageLetterCount() {
  const int rate = platform::App::TargetFrameRate();
  // The division is whole: 60 frames a second give 2 letters a frame, 30 give 4. At 120 it would
  // come to 0, which the floor of 1 lifts back to 2. A rate below 1 is taken as the base, which
  // also avoids dividing by zero.
  return DEFAULT_CHARA_NUM_60FPS * (rate < 1 ? 1 : std::max(1, LETTER_COUNT_BASE_FPS / rate));
}

void SecretaryManager::OnStart() {
  m_msgCharaNum = MessageLetterCount();
  ResetArrowActiveId();
  if (!mIsDialog) return SetMessage();
  Dialog::OnStart();
  DrawTyped();
}

void SecretaryManager::OnStep() {
  // Tested every frame until the window has moved, since a named button may become active, or
  // slide under the window, later on.
  if (!m_keepClear.empty()) KeepWindowClear();
  if (m_messageStr) StepTyping();
  mIsDialog ? OnBackKey([this] { Close(); }) : StepNavigator();
}

// The window is mirrored top for bottom within its parent, keeping its margins.
void SecretaryManager::KeepWindowClear() {
  if (m_isWindowRaised) return;
  const auto covers = [this](const platform::Rect& window) {
    return std::ranges::any_of(m_keepClear, [&](const Ref<Node>& named) {
      if (!named || !named->IsActiveInTree()) return false;
      const platform::Rect button = platform::ScreenRect(*named);
      // Strict comparisons: a button that merely touches the window's edge is not covered.
      return window.x < button.max().x && button.x < window.max().x && window.y < button.max().y &&
             button.y < window.max().y;
    });
  };
  platform::Rect window = platform::ScreenRect(*eWindowObj);
  if (!covers(window)) return;
  // Where the window would cover one of them at the top as well, the bottom serves as well as any.
  const platform::Rect parent = platform::ScreenRect(*eWindowObj->parent());
  // Tries the mirrored place before moving anything. In a parent from 0 to 1000, a window from 50
  // to 300 would stand from 700 to 950, with the same margin of 50.
  window.y = parent.y + (parent.max().y - window.max().y);
  if (covers(window)) return;
  m_isWindowRaised = true;
  Node& node = *eWindowObj;
  // Read before the anchors and pivot change and written back last, so that whatever those calls
  // do to the offsets is overwritten. Offsets of 50 and 300 from the bottom become -300 and -50
  // from the top.
  const Vec2 low = node.OffsetMin(), high = node.OffsetMax();
  const Vec2 anchor_min = node.anchor_min(), anchor_max = node.anchor_max();
  node.SetAnchors({anchor_min.x, 1 - anchor_max.y}, {anchor_max.x, 1 - anchor_min.y});
  node.SetPivot({node.pivot().x, 1 - node.pivot().y});
  node.SetOffsets({low.x, -high.y}, {high.x, -low.y});
}

// Pages

void SecretaryManager::SetMessage(const std::string& title, const std::string& msg) {
  m_messagesArray = platform::Split(msg, CODE_NEW_PAGE);
  if (eSecretaryText) eSecretaryText->SetText(title);
  ShowPage(0);
}

std::string SecretaryManager::BreakLines(const std::string& text) const {
  return TextDataManager::HyphenationString(text, eText->node(), false, false);
}

void SecretaryManager::ShowPage(int page) {
  m_page = page;
  m_step = STEP::WAIT;
  m_textCnt = 0;
  // Lines are broken over the whole page before typing starts, not over the part shown so far. The
  // callers keep the page in range, as at() throws outside it.
  m_messageStr = BreakLines(m_messagesArray.at(page));
  DrawTyped();
  // The dialog waits for a tap on every page, its last as well: the next-page mark is the one cue that says so, on
  // every page, as `m_isDownEnable` shows it.
  eButtonDown->SetActive(m_isDownEnable || HasNextPage() || mIsDialog);
}

int SecretaryManager::PageLength() const { return static_cast<int>(platform::ToUtf32(*m_messageStr).size()); }

void SecretaryManager::ShowWholePage() {
  // One past the length is what makes IsTyping false; at the length itself the page still counts
  // as being typed.
  m_textCnt = PageLength() + 1;
  eText->SetText(*m_messageStr);
}

// The first frame of a page only leaves WAIT and adds no letters. If a tap has completed the page
// meanwhile, the next count lands past the end and settles in ALL. The length includes markup, so
// the last letter may show some frames before typing ends.
void SecretaryManager::StepTyping() {
  if (m_step == STEP::WAIT) {
    m_step = STEP::ONE_CHARA;
  } else if (m_step == STEP::ONE_CHARA) {
    m_textCnt += m_msgCharaNum;
    if (m_textCnt >= PageLength()) {
      ShowWholePage();
      m_step = STEP::ALL;
    }
  }
  DrawTyped();
}

void SecretaryManager::DrawTyped() {
  if (IsTyping()) eText->SetText(MessageTagCheck(*m_messageStr, m_textCnt));
}

void SecretaryManager::Close() {
  if (IsTyping()) return ShowWholePage();
  HasNextPage() ? ShowPage(m_page + 1) : Finish(0);
}

void SecretaryManager::OnWindowClick() {
  if (IsTyping()) ShowWholePage();
}

void SecretaryManager::OnButtonClick(int type) {
  const auto button = static_cast<ButtonType>(type);
  if (button == ButtonType::DOWN && HasNextPage()) ShowPage(m_page + 1);
  if (button == ButtonType::UP && m_page > 0) ShowPage(m_page - 1);
}

// The navigator

void SecretaryManager::InitMessage() {
  ResetArrowActiveId();
  if (TutorialManager::IsExistInstance() && TutorialManager::GetInstance()->IsButtonDisable()) return;
  m_msgId = 0;
  m_msgList.clear();
  // Skipped while the cup is locked, which leaves the saved entry as it is.
  if (!KeloUtility::IsLockedCup()) ForgetFinishedCup();
  SetMessage();
}

const SecretaryManager::NaviMsgInfo* SecretaryManager::CurrentEntry() const {
  // ssize is signed, so an ended id of -1 compares as negative instead of turning into a huge
  // index.
  return m_msgId >= 0 && m_msgId < std::ssize(m_msgList) ? &m_msgList[m_msgId] : nullptr;
}

void SecretaryManager::SetMessage() {
  if (!ePanel || !eText) return;
  m_msgCharaNum = MessageLetterCount();
  // Dropping the old text first stops OnStep from typing it on when there is no current entry.
  m_messageStr.reset();
  if (const NaviMsgInfo* entry = CurrentEntry()) m_messageStr = BreakLines(entry->m_Msg);
  HideNavigator();
}

void SecretaryManager::HideNavigator() {
  eSecretaryObj->SetActive(false);
  eWindowObj->SetActive(false);
  ResetArrowActiveId();
}

void SecretaryManager::ResetArrowActiveId() {
  m_ArrowActiveId = -1;
  m_isActiveArrow = false;
  for (const Ref<Node>& arrow : eArrowObj) {
    if (arrow) arrow->SetActive(false);
  }
}

bool SecretaryManager::IsValidBadgeAndNaviMsg() const {
  const NaviMsgInfo* entry = CurrentEntry();
  if (!entry) return false;
  const UserBadges badges = GameStateManager::mUserBadge ? *GameStateManager::mUserBadge : UserBadges();
  return (entry->m_Type == NAVI_MSG::NOTICE && badges.user_notice_cnt == 0) ||
         (entry->m_Type == NAVI_MSG::ACHIEVEMENT_CLEAR && badges.achievement_cnt == 0) ||
         (entry->m_Type == NAVI_MSG::ACHIEVEMENT_NOT_CLEAR && badges.is_active_achievement == 0);
}

void SecretaryManager::SetNextNaviMessage() {
  if (m_msgId < 0) return;
  // Passes over entries whose badge has nothing to show. Past the end of the list there is no
  // entry, the check gives false, and the loop stops.
  do {
    ++m_msgId;
  } while (IsValidBadgeAndNaviMsg());
  if (CurrentEntry()) return SetMessage();
  m_msgId = -1;
  // Cleared before the exit animation plays, so that StepNavigator does not take an earlier finish
  // for this one and hide her at once.
  SetAnimationControler(false);
  eSecretaryAnimator->Play(SECRETARY_OUT_ANIM);
}

void SecretaryManager::StepNavigator() {
  if (IsEndMsg() && GetAnimationControlerIsFinish()) {
    SetAnimationControler(false);
    HideNavigator();
  }
  if (m_ArrowActiveId < 0 || m_ArrowActiveId >= std::ssize(eArrowObj) || !eArrowObj[m_ArrowActiveId]) return;
  m_isActiveArrow = IsHomeUncovered();
  // Set anew every frame, so the arrow disappears while a dialog, the chat or the footer menu
  // covers the home screen and comes back afterwards.
  eArrowObj[m_ArrowActiveId]->SetActive(m_isActiveArrow);
}

void SecretaryManager::SetAnimationControler(bool flag) { eSecretaryAnimCtrl->m_IsFinish = flag; }
bool SecretaryManager::GetAnimationControlerIsFinish() const { return eSecretaryAnimCtrl->m_IsFinish; }

Ref<Node> DialogManager::CallSecretaryDialog(const std::string& title, const std::string& message,
                                             Dialog::Callback callback, bool is_clear, bool is_down_enable) {
  const Ref<SecretaryManager> dialog = CreateDialog<SecretaryManager>(CallType::Secretary, "Common/Dialog/Secretary");
  // Both flags have to be set before SetMessage, because ShowPage reads them to decide whether the
  // next-page mark shows.
  dialog->mIsDialog = true;
  dialog->SetIsDownEnable(is_down_enable);
  dialog->SetMessage(title, message);
  m_isClearSecretary = is_clear;
  return StartDialog(CallType::Secretary, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSecretaryDialogClear(const std::string& title, const std::string& message,
                                                  Dialog::Callback callback, bool is_down_enable) {
  return CallSecretaryDialog(title, message, std::move(callback), true, is_down_enable);
}

void DialogManager::CloseSecretary() {
  // One call need not end the dialog: with two pages and the first still being typed, it completes
  // that page, and later calls turn to the second, complete it and finish.
  if (const Ref<Node> dialog = objectDialog[static_cast<size_t>(CallType::Secretary)])
    dialog->Get<SecretaryManager>()->Close();
}
