#include "union/cup/union_cup_history.h"

#include "core/sound.h"
#include "home/menu_common.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "platform/ui/text.h"
#include "ui/controls/lock_base.h"
#include "union/cup/union_cup_situation.h"
#include "union/union_messenger.h"

REGISTER_COMPONENT(UnionClient::UnionCupHistory);

namespace UnionClient {
namespace {

UnionMessenger& Messenger() { return *UnionMessenger::Instance(); }

void Lock(const Ref<Node>& tab, bool locked) {
  if (!tab) return;
  if (const auto lock = tab->Get<LockBase>()) lock->mLocked(locked);
}

}  // namespace

void UnionCupHistory::Init(const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  m_mode = MODE::LAST_TIME;
  m_requestUpdate = false;
  Lock(eLastTimeToggle, !scene->LastTimeCup());
  Lock(eBeforeLastToggle, !scene->BeforeLastCup());
  if (const auto menu = MenuCommon::Instance())
    menu->SetOnButtonClickReturnCallback(Bind([this] { onClickBackButtonHistory(); }));
  refresh();
}

void UnionCupHistory::OnStep() {
  if (!m_requestUpdate || Messenger().IsConnect()) return;
  m_requestUpdate = false;
  refresh();
}

// The situation of the cup the messenger holds: the one asked for; a failed request shows the form without record.
void UnionCupHistory::refresh() {
  UnionMessenger& messenger = Messenger();
  const bool ok = messenger.mStatusCode() == Network::StatusCode::SUCCESS;
  const int schedule_id = messenger.mScheduleId();
  const auto cup = GuildCupSchedulesDataManager::Get(schedule_id);
  if (eCupNameText) eCupNameText->SetText(cup ? cup->name : std::string());
  if (eSituation) eSituation->Init(messenger.mGuild(), schedule_id, ok ? messenger.mGuildCupResult() : nullptr, false);
}

void UnionCupHistory::select(MODE mode) {
  if (m_mode == mode) return;
  m_mode = mode;
  Sound::PlayDecideSE();
  const auto& cup = mode == MODE::LAST_TIME ? m_unionScene->LastTimeCup() : m_unionScene->BeforeLastCup();
  const auto& own = Messenger().mGuild();
  if (!cup || !own) return;
  Messenger().GetGuildCupResults(own->guild_id, cup->id);
  m_requestUpdate = true;
}

void UnionCupHistory::OnClickLastTime() { select(MODE::LAST_TIME); }

void UnionCupHistory::OnClickBeforeLast() { select(MODE::BEFORE_LAST); }

void UnionCupHistory::onClickBackButtonHistory() {
  if (m_unionScene) m_unionScene->GoToUnionTop();
}

}  // namespace UnionClient
