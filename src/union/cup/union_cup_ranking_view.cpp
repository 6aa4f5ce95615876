/*
 * Shows the unions of one cup by rank and, on a tap, another union's standing in place of the
 * list. The list clones one row per ranking entry from two template nodes; a row sends the
 * request, polls for the reply in its step, then opens the standing and hides the ranking. Both
 * views read the cup's id, and the rows their status code, from the shared messenger, so the
 * ranking must be in it before the rows are made. Each view registers its node for the back key in
 * Init, removes it on the way out and sets the header's return action for itself.
 */
#include "union/cup/union_cup_ranking_view.h"

#include <cmath>
#include <string>

#include "api/union_cup_records.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "home/menu_common.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_ranking.h"
#include "union/cup/union_cup_situation.h"
#include "union/cup/union_cup_ui.h"
#include "union/guild.h"
#include "union/union_screen_support.h"

REGISTER_COMPONENT(UnionCup::UnionCupRanking);
REGISTER_COMPONENT(UnionCup::RankingListUnion);
REGISTER_COMPONENT(UnionCup::UnionRankPanel);
REGISTER_COMPONENT(UnionCup::OtherUnionInfo);

namespace UnionCup {

using namespace Ui;

namespace {

constexpr float kMenuButtonRoom = 88;

bool DialogOpen() { return DialogManager::IsExistInstance() && DialogManager::GetInstance()->IsExistDialogAll(); }

void SetReturn(std::function<void()> callback) {
  if (const auto menu = MenuCommon::Instance()) menu->SetOnButtonClickReturnCallback(std::move(callback));
}

// "<cup> · Day N" on a day of the cup, else the cup's name.
std::string CupLine(int schedule_id, bool bare) {
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  // An empty string stands for a missing cup row. Init tests for the row itself first, so this
  // case never blanks its line.
  if (!schedule) return std::string();
  const int day = Messenger().GetGuildCupDay(schedule_id);
  if (bare) return Format("MSG_COMMON_T_TELOPDEFAULT01", schedule->name);
  return Format("MSG_GUILDCUP_T_BESTSCORE2", schedule->name, day);
}

}  // namespace

// --- The view.

void UnionCupRanking::TakeReturnButton() {
  SetReturn(Bind([this] { OnClickBackButton(); }));
}

void UnionCupRanking::Init(CallBackSceneChange callback, bool is_history) {
  m_callback = std::move(callback);
  TakeReturnButton();
  BackButtonManager::Instance()->AddList(node());
  // Without the cup's row the line keeps what it has.
  const int schedule_id = Messenger().mRankingGuildCupScheduleId;
  if (GuildCupSchedulesDataManager::Get(schedule_id)) Set(eTelopText, CupLine(schedule_id, is_history));
}

void UnionCupRanking::OnStart() {
  Set(eTitleText, Text("MSG_GUILDCUP_T_GUILDRANKING_TITLE"));
  Set(eWindowTitleText, Text("MSG_COMMON_T_RANK"));
  Set(eWindowUnionNameText, Text("MSG_GUILDCUP_T_GUILDRANK_TITLE_UNIONNAME"));
  Set(eWindowScoreText, Text("MSG_COMMON_T_POINT"));
  if (eRankingListUnion) eRankingListUnion->CreateRankingPanels(node());
}

// Sends no request: the rows are rebuilt from whatever ranking the messenger holds at the moment.
void UnionCupRanking::RegeneratePanels() {
  if (!eRankingListUnion) return;
  eRankingListUnion->Clear();
  eRankingListUnion->CreateRankingPanels(node());
}

void UnionCupRanking::finalize() {
  if (eRankingListUnion) eRankingListUnion->finalize();
}

void UnionCupRanking::OnStep() {
  // While a dialog is open the back key is not handled here, so one press cannot also close the
  // ranking behind it.
  if (!DialogOpen()) BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickBackButton(); }));
}

void UnionCupRanking::OnClickBackButton() {
  if (eRankingListUnion) eRankingListUnion->ReleaseRawImageTexture();
  // The owner may destroy the view: the callback is the last use of it.
  BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
  // The callback is called through a local copy because it may destroy this view, and m_callback
  // with it, while it is still running.
  if (const CallBackSceneChange callback = m_callback) callback();
}

// --- The list.

void RankingListUnion::CreateRankingPanels(const Ref<Node>& parent) {
  Clear();
  // The two row nodes in the scene are templates only. They stay hidden, and each clone is
  // switched on by itself.
  Show(eGuildRankPanel, false);
  Show(eMyGuildRankPanel, false);
  const auto& rankings = Messenger().mGuildRankings;
  float height = 0;
  // Only a null ranking counts as having no data. An empty one takes the other branch and gives a
  // list with neither rows nor message.
  if (!rankings) {
    Show(eNonRecordText, true);
    Set(eNonRecordText, Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));
  } else {
    Show(eNonRecordText, false);
    const auto user = GameStateManager::mUserData.mValue();
    // An entry without its union is left out.
    for (const auto& ranking : *rankings) {
      if (!ranking || !ranking->guild || !eLayout) continue;
      const bool own = user && ranking->guild->guild_id == user->guild_id;
      // The user's own union falls back to the common template when the special one is not set, so
      // it still gets a row.
      const Ref<Node>& base = own && eMyGuildRankPanel ? eMyGuildRankPanel : eGuildRankPanel;
      if (!base) continue;
      const Ref<Node> row = base->Clone(eLayout);
      row->SetActive(true);
      const Ref<UnionRankPanel> panel = row->Get<UnionRankPanel>();
      if (panel) panel->Init(ranking, parent);
      // A clone without the panel component is kept as a null entry: it takes up room in the grid,
      // and the height below is worked out from the number of entries.
      m_panels.push_back(panel);
    }
    // The content is as high as its rows and the gaps around them, and no lower than the view.
    const auto grid = eLayout ? eLayout->Get<platform::GridLayout>() : nullptr;
    if (grid && eScrollRect) {
      // The layout is rebuilt first so that the view's height read on the next line is up to date.
      platform::RebuildLayout(eScrollRect->node());
      const float view = eScrollRect->node()->size().y;
      const float n = static_cast<float>(m_panels.size());
      // There is one gap more than there are rows. Five rows with a cell of 120 and a gap of 10
      // give 5 * 120 + 6 * 10 = 660; in a view of 600 that scrolls, and the content becomes 660 +
      // 88 = 748 high.
      height = n * std::trunc(grid->cell.y) + (n + 1) * std::trunc(grid->gap.y);
      // With a fitter still at work the height set by hand below could be overwritten.
      eLayout->GetOrAdd<platform::Fitter>()->fit = platform::Fitter::Fit::None;
      eScrollRect->vertical = height >= view;
      // A list that scrolls goes on far enough for its last row to clear the menu button.
      eLayout->SetHeight(height >= view ? height + kMenuButtonRoom : view);
      // Only the vertical offset is reset, so a rebuilt list does not keep the old scroll
      // position.
      eLayout->SetAnchoredPosition({eLayout->anchored_position().x, 0});
    }
  }
  // Without a ranking or a grid the height is still 0, which keeps the bar hidden.
  if (eScrollbar) eScrollbar->SetActive(eScrollRect && eScrollRect->node()->size().y < height);
}

// Rows let go of their pictures and of any standing they opened before their nodes are destroyed,
// since that standing does not lie under the row and would outlive it.
void RankingListUnion::Clear() {
  for (const auto& panel : m_panels) {
    if (!panel) continue;
    panel->ReleaseRawImageTexture();
    panel->finalize();
    panel->node()->Destroy();
  }
  m_panels.clear();
}

// Unlike Clear, this leaves the rows and m_panels in place, so a later Clear can still destroy
// them.
void RankingListUnion::finalize() {
  for (const auto& panel : m_panels) {
    if (!panel) continue;
    panel->ReleaseRawImageTexture();
    panel->finalize();
  }
}

void RankingListUnion::ReleaseRawImageTexture() { ReleasePictures(eLayout); }

// --- A row.

void UnionRankPanel::Init(const std::shared_ptr<GuildRanking>& rank, const Ref<Node>& parrent) {
  m_ranking = rank;
  m_parent = parrent;
  if (!rank) return;
  Set(eRankText, Ordinal(rank->ranking));
  // The number appears only past the border; a place equal to the border still has it hidden.
  Show(eRankText, rank->ranking > GameCommonManager::RANKING_ICON_BASE_BORDER);
  if (eRankImageObj) GameCommonManager::SetRankingIconImage(eRankImageObj, rank->ranking);
  const std::shared_ptr<Guild>& guild = rank->guild;
  if (guild) {
    SetUnionEmblem(eEmblemImage, guild->guild_emblem_guild_item_id);
    if (eNationalityImage) GameCommonManager::SetNationalityImage(eNationalityImage, guild->nationality_id, true);
  }
  Set(eGuildNameText, Format("MSG_GUILDCUP_T_GUILDNAME", guild ? guild->guild_name : std::string()));
  Set(eClubNameText, Format("MSG_GUILDCUP_T_CLUBNAME", guild ? guild->master_club_name : std::string()));
  Set(eChatNameText, Format("MSG_COMMON_T_CHATNAME", guild ? guild->master_short_club_name : std::string()));
  Set(eTotalPtsNumText, Format("MSG_GUILD_T_GUILDCUPPOINT", rank->total_guild_get_point));
}

// The state lets one request run at a time: a second tap before the reply only plays the sound.
void UnionRankPanel::ClickProfile() {
  // A row without its union has nothing to open.
  if (m_state == NetworkState::NONE && m_ranking && m_ranking->guild) {
    Messenger().GetGuildCupResults(m_ranking->guild->guild_id, Messenger().mRankingGuildCupScheduleId,
                                   Bind([this](bool result) { return callbackGetGuildCupResults(result); }));
    m_state = NetworkState::GET_GUILD_CUP_RESULTS;
  }
  Sound::PlayDecideSE();
}

// True means the reply is dealt with here, false leaves it to the common handling. On success the
// state is kept on purpose, because updateMessage waits for it to open the standing. For a union
// that is gone it is reset, so nothing opens after the dialog.
bool UnionRankPanel::callbackGetGuildCupResults(bool result) {
  if (result) return true;
  if (Messenger().mStatusCode == Network::StatusCode::GUILD_NOT_FOUND) {
    UnionClient::UnionMessageDialog(Text("MSG_GUILDCUP_D_UNIONNOTFOUND"), BaseDialog::ButtonType::Ok);
    m_state = NetworkState::NONE;
    return true;
  }
  return false;
}

void UnionRankPanel::updateMessage() {
  if (Messenger().IsConnect() || m_state != NetworkState::GET_GUILD_CUP_RESULTS) return;
  // The common error handling is trying again: the reply is still to come.
  if (Messenger().mStatusCode == Network::StatusCode::BEFORE_SEND) return;
  // Reset before the status is looked at, so that a failed reply also frees the row for another
  // tap.
  m_state = NetworkState::NONE;
  if (Messenger().mStatusCode != Network::StatusCode::SUCCESS || !m_parent || !m_ranking) return;
  if (m_infoObj) m_infoObj->node()->Destroy();
  // The standing is created beside the ranking, not under it; otherwise hiding the ranking below
  // would hide it too.
  const Ref<Node> view = platform::Instantiate(kOtherUnionInfoTemplate, m_parent->parent());
  m_infoObj = view ? view->Get<OtherUnionInfo>() : nullptr;
  if (!m_infoObj) return;
  view->SetActive(true);
  m_infoObj->Init(m_ranking->guild, Bind([this] { BackFromOtherUnionInfo(); }));
  m_parent->SetActive(false);
}

void UnionRankPanel::BackFromOtherUnionInfo() {
  if (m_parent) m_parent->SetActive(true);
  if (m_infoObj) m_infoObj->node()->Destroy();
  m_infoObj = nullptr;
  if (!m_parent) return;
  // The standing took over the header's return action when it was enabled, so the ranking has to
  // claim it again.
  if (const auto ranking = m_parent->Get<UnionCupRanking>()) ranking->TakeReturnButton();
}

// Once the parent and the ranking are dropped, a reply that comes in late opens nothing:
// updateMessage needs both.
void UnionRankPanel::finalize() {
  if (m_infoObj) m_infoObj->node()->Destroy();
  m_infoObj = nullptr;
  m_parent = nullptr;
  m_ranking = nullptr;
}

void UnionRankPanel::ReleaseRawImageTexture() { ReleasePictures(node()); }

// --- Another union.

void OtherUnionInfo::Init(const std::shared_ptr<Guild>& guild, CallBackSceneChange callback) {
  m_callback = std::move(callback);
  if (const auto menu = MenuCommon::Instance()) menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  Messanger& messenger = Messenger();
  int schedule_id = 0;
  // Without a result the cup id stays 0, the title is left alone and the standing is set up with a
  // null result.
  if (messenger.mGuildCupResult) {
    schedule_id = messenger.mRankingGuildCupScheduleId;
    if (const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id)) {
      const int day = messenger.GetGuildCupDay(schedule_id);
      // Day 3 gives the name with its day; a day below 1 gives the name alone.
      Set(eGuildCupTitleText, day < 1 ? schedule->name : Format("MSG_GUILDCUP_T_BESTSCORE2", schedule->name, day));
    }
  }
  // A repeated Init replaces the earlier standing instead of stacking a second one on it.
  if (m_unionCupSituation) m_unionCupSituation->node()->Destroy();
  const Ref<Node> view = platform::Instantiate(kSituationTemplate, eCanvasObj ? eCanvasObj : node());
  m_unionCupSituation = view ? view->Get<UnionCupSituation>() : nullptr;
  if (m_unionCupSituation) {
    view->FillParent();
    view->SetActive(true);
    m_unionCupSituation->Init(guild, schedule_id, messenger.mGuildCupResult);
  }
  BackButtonManager::Instance()->AddList(node());
}

void OtherUnionInfo::BackToScene() {
  BackButtonManager::Instance()->DeleteList(node());
  // Copied for the same reason as in the ranking: the row's callback destroys this view.
  if (const CallBackSceneChange callback = m_callback) callback();
}

void OtherUnionInfo::OnEnable() {
  SetReturn(Bind([this] { BackToScene(); }));
}

void OtherUnionInfo::OnStep() {
  if (!DialogOpen()) BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { BackToScene(); }));
  Messenger().IsConnect();
}

void OtherUnionInfo::OnDestroy() {
  if (m_unionCupSituation) m_unionCupSituation->node()->Destroy();
  m_unionCupSituation = nullptr;
}

}  // namespace UnionCup
