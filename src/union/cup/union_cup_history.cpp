/*
 * Runs the page as a small state machine: taps and back callbacks change m_state or send a
 * request, and OnStep does the rest. setState puts m_internalState back to INIT, the step for that
 * state does its entry work once, then moves on to MAIN. A change of tab sends a results request
 * and raises m_requestUpdate, and OnStep refills the standing when the messenger has finished. The
 * canvas is hidden while the information pages or the ranking are open; their back callbacks
 * return to IDLE, which shows it again.
 */
#include "union/cup/union_cup_history.h"

#include "api/union_cup_records.h"
#include "core/sound.h"
#include "home/menu_common.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "union/cup/union_cup_info.h"
#include "union/cup/union_cup_ranking_view.h"
#include "union/cup/union_cup_situation.h"
#include "union/cup/union_cup_ui.h"
#include "union/guild.h"
#include "union/union_messenger.h"

REGISTER_COMPONENT(UnionClient::UnionCupHistory);

namespace UnionClient {
namespace {

UnionMessenger& Messenger() { return *UnionMessenger::Instance(); }

// What the messenger holds of the last results request: nothing when it failed, so that a cup without a result shows
// the form without record and never another cup's result.
std::shared_ptr<GuildCupResult> AskedResult() {
  UnionMessenger& messenger = Messenger();
  return messenger.mStatusCode() == Network::StatusCode::SUCCESS ? messenger.mGuildCupResult() : nullptr;
}

void SetCaption(const UnionCupHistory::ToggleInfo& tab, const char* key) {
  UnionCup::Ui::Set(tab.text, UnionCup::Ui::Text(key));
  if (tab.label) tab.label->UpdateView();
}

}  // namespace

// The three overloads run in a chain: this one gathers the data, the next stores the cups and sets
// the captions, the last rebuilds the page. Without a last cup the standing starts from schedule 0
// and no result.
void UnionCupHistory::Init(const Ref<UnionScene>& scene) {
  UnionMessenger& messenger = Messenger();
  const auto& last = scene->LastTimeCup();
  // The scene asked for the last cup's result on the way in.
  Init(scene, messenger.mGuild(), last ? messenger.mScheduleId() : 0, last ? AskedResult() : nullptr, last,
       scene->BeforeLastCup());
}

void UnionCupHistory::Init(const Ref<UnionScene>& scene, const std::shared_ptr<Guild>& guild, int schedule_id,
                           const std::shared_ptr<GuildCupResult>& result,
                           const std::shared_ptr<GuildCupSchedulesData>& last_time,
                           const std::shared_ptr<GuildCupSchedulesData>& before_last) {
  // Both cups are stored before the inner Init, which locks a tab when its cup is null.
  m_lastTimeData = last_time;
  m_beforeLastData = before_last;
  UnionCup::Ui::Set(eTitleText, UnionCup::Ui::Text("MSG_GUILDCUP_T_LOG_TITLE"));
  SetCaption(eLastTimeToggle, "MSG_GUILD_B_LASTGAME");
  SetCaption(eBeforeLastToggle, "MSG_GUILD_B_BEFORE_LASTGAME");
  Init(scene, guild, schedule_id, result);
}

void UnionCupHistory::Init(const Ref<UnionScene>& scene, const std::shared_ptr<Guild>& guild, int schedule_id,
                           const std::shared_ptr<GuildCupResult>& result) {
  UnionPanel::Init(scene);
  m_guild = guild;
  m_mode = MODE::LAST_TIME;
  if (eLastTimeToggle.toggle) eLastTimeToggle.toggle->SetOnSilently(true);
  if (eBeforeLastToggle.toggle) eBeforeLastToggle.toggle->SetOnSilently(false);
  // Init can run again on the same page, so the old standing goes before a new one is made. If the
  // template gives no view, the tabs still work and the later uses of the standing are skipped.
  if (m_unionCupSituation) m_unionCupSituation->node()->Destroy();
  const Ref<Node> view = platform::Instantiate(kSituationTemplate, eSituationRoot ? eSituationRoot : eMainCanvas);
  m_unionCupSituation = view ? view->Get<UnionCup::UnionCupSituation>() : nullptr;
  if (m_unionCupSituation) {
    view->FillParent();
    view->SetActive(true);
    m_unionCupSituation->Init(Ref<UnionCupHistory>(this), guild, schedule_id, result);
  }
  // A reply still awaited from before this Init must not replace the standing just built.
  m_requestUpdate = false;
  if (eLastTimeToggle.locked) eLastTimeToggle.locked->mLocked(!m_lastTimeData);
  if (eBeforeLastToggle.locked) eBeforeLastToggle.locked->mLocked(!m_beforeLastData);
  for (const auto* tab : {&eLastTimeToggle, &eBeforeLastToggle})
    if (tab->label) tab->label->UpdateView();
  BackButtonManager::Instance()->AddList(node());
  setState(STATE::IDLE);
}

// Setting the state it already has also repeats the entry work on the next OnStep.
void UnionCupHistory::setState(STATE state) {
  m_state = state;
  m_internalState = INTERNAL_STATE::INIT;
}

void UnionCupHistory::OnStep() {
  UnionMessenger& messenger = Messenger();
  switch (m_state) {
    case STATE::IDLE:
      BackButtonManager::Instance()->BackButtonProc(node());
      // Entry also follows a return from an overlay: the canvas was hidden for it, and the
      // information pages put their own callback on the return button.
      if (m_internalState == INTERNAL_STATE::INIT) {
        UnionCup::Ui::Show(eMainCanvas, true);
        if (const auto menu = MenuCommon::Instance())
          menu->SetOnButtonClickReturnCallback(Bind([this] { onClickBackButtonHistory(); }));
        m_internalState = INTERNAL_STATE::MAIN;
      } else if (m_internalState == INTERNAL_STATE::MAIN && !messenger.IsConnect() && m_requestUpdate) {
        if (m_unionCupSituation)
          m_unionCupSituation->Init(Ref<UnionCupHistory>(this), m_guild, messenger.mScheduleId(), AskedResult());
        m_requestUpdate = false;
      }
      break;
    case STATE::CUP_INFO:
      if (m_internalState != INTERNAL_STATE::INIT) break;
      UnionCup::Ui::Show(eMainCanvas, false);
      if (!m_unionCupInfo) {
        const Ref<Node> view = platform::Instantiate(kUnionCupInfoTemplate, node());
        m_unionCupInfo = view ? view->Get<UnionCupInfo>() : nullptr;
      }
      if (m_unionCupInfo) {
        m_unionCupInfo->node()->SetActive(true);
        m_unionCupInfo->Init(messenger.mScheduleId(), Bind([this] { onClickBackButtonInUnionCupInfo(); }));
      }
      m_internalState = INTERNAL_STATE::MAIN;
      break;
    case STATE::RANKING:
      // The ranking view takes the back key itself while it is shown.
      if (m_internalState != INTERNAL_STATE::INIT || messenger.IsConnect() || UnionCup::Ui::Messenger().IsConnect())
        break;
      UnionCup::Ui::Show(eMainCanvas, false);
      if (!m_uninCupRanking) {
        const Ref<Node> view = platform::Instantiate(UnionCup::UnionCupRanking::kTemplate, node());
        m_uninCupRanking = view ? view->Get<UnionCup::UnionCupRanking>() : nullptr;
      }
      if (m_uninCupRanking) {
        m_uninCupRanking->Init(Bind([this] { onClickBackButtonInRanking(); }), true);
        m_uninCupRanking->RegeneratePanels();
        m_uninCupRanking->node()->SetActive(true);
      }
      m_internalState = INTERNAL_STATE::MAIN;
      break;
  }
}

// A tab acts when it is turned on; the one that goes off with it only recolours its label.
void UnionCupHistory::select(MODE mode, const ToggleInfo& tab) {
  if (tab.label) tab.label->UpdateView();
  // With LAST_TIME current, tapping the other tab gets through, as its toggle is on and the mode
  // differs; the first tab, now off, stops here. A tab without a toggle counts as turned on.
  if ((tab.toggle && !tab.toggle->is_on()) || m_mode == mode) return;
  m_mode = mode;
  Sound::PlayDecideSE();
  const auto& cup = mode == MODE::LAST_TIME ? m_lastTimeData : m_beforeLastData;
  if (!cup || !m_guild) return;
  Messenger().GetGuildCupResults(m_guild->guild_id, cup->id);
  m_requestUpdate = true;
}

void UnionCupHistory::OnClickLastTime() { select(MODE::LAST_TIME, eLastTimeToggle); }

void UnionCupHistory::OnClickBeforeLast() { select(MODE::BEFORE_LAST, eBeforeLastToggle); }

void UnionCupHistory::ClickCupInfo() {
  // Schedule 0 means no cup: the tap sounds but opens nothing.
  if (Messenger().mScheduleId() != 0) setState(STATE::CUP_INFO);
  Sound::PlayDecideSE();
}

void UnionCupHistory::ClickRanking() {
  // The view is not built here: the RANKING step makes it once this request has ended.
  UnionCup::Ui::Messenger().GetGuildCupRanks(Messenger().mScheduleId());
  setState(STATE::RANKING);
  Sound::PlayDecideSE();
}

void UnionCupHistory::onClickBackButtonHistory() {
  if (m_unionCupSituation) m_unionCupSituation->Exit();
  BackButtonManager::Instance()->DeleteList(node());
  if (m_unionScene) m_unionScene->GoToUnionTop();
}

void UnionCupHistory::TakeReturnButton() {
  const Ref<BackButtonManager> back_key = BackButtonManager::Instance();
  for (const Ref<Node>& taker : {node(), m_unionCupInfo ? m_unionCupInfo->node() : nullptr,
                                 m_uninCupRanking ? m_uninCupRanking->node() : nullptr}) {
    // Deleting and adding again moves an entry to the end of the list, so going page, information,
    // ranking keeps their order. Views that are not registered are left out, such as information
    // pages already closed by their Exit, and so gain no back key while hidden.
    if (!taker || !back_key->IsRegisterObject(taker)) continue;
    back_key->DeleteList(taker);
    back_key->AddList(taker);
  }
  // Another union's standing, opened from the ranking beside it, stays over the ranking for the back key.
  if (const Ref<Node> holder = m_uninCupRanking ? m_uninCupRanking->node()->parent() : nullptr) {
    const auto other = holder->GetInChildren<UnionCup::OtherUnionInfo>();
    if (other && back_key->IsRegisterObject(other->node())) {
      back_key->DeleteList(other->node());
      back_key->AddList(other->node());
    }
  }
  // Repeating the entry work in IDLE sets the return callback again. In CUP_INFO it would run the
  // panel's Init and throw the user back to the first tab.
  if (m_state == STATE::IDLE) m_internalState = INTERNAL_STATE::INIT;
}

void UnionCupHistory::onClickBackButtonInUnionCupInfo() { setState(STATE::IDLE); }

void UnionCupHistory::onClickBackButtonInRanking() {
  // Unlike the information pages, the ranking is not kept: the cleared reference makes the next
  // opening build a new one.
  if (m_uninCupRanking) m_uninCupRanking->node()->Destroy();
  m_uninCupRanking = nullptr;
  setState(STATE::IDLE);
}

}  // namespace UnionClient
