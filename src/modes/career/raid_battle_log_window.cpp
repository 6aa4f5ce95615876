#include "modes/career/raid_battle_log_window.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/web_view_url_data_manager.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/career_messages.h"
#include "platform/ui/text.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(RaidBattleLogWindow);

void RaidBattleLogWindow::SetTitle(const std::string& title, const std::string& sub_title) {
  if (eTitle) eTitle->SetText(title);
  if (eSubTitle) eSubTitle->SetText(sub_title);
}

int RaidBattleLogWindow::PageSize() const {
  const auto row = GameConstantDataManager::Get("RAID_RESULT_LIST_NUMBER");
  return row && row->intValue > 0 ? row->intValue : 20;
}

void RaidBattleLogWindow::OpenWindow(std::optional<int> career_area_id, std::optional<int> career_league_id) {
  m_areaId = career_area_id;
  m_leagueId = career_league_id;
  m_page = 1;
  node()->SetActive(true);
  RequestPage();
}

void RaidBattleLogWindow::RequestPage() {
  Network::Send<Network::MessageGetUserCareerRaidResults>(Bind(&RaidBattleLogWindow::callbackMessage),
                                                          GameStateManager::mUserId, m_areaId, m_leagueId, PageSize(),
                                                          PageSize() * (m_page - 1));
}

bool RaidBattleLogWindow::callbackMessage(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto reply = message.As<Network::MessageGetUserCareerRaidResults>();
  m_pageMax = std::max(1, (reply->mTotalCount + PageSize() - 1) / PageSize());
  ShowPage(reply->mUserCareerRaidResults);
  return true;
}

void RaidBattleLogWindow::ShowPage(const std::vector<std::shared_ptr<UserCareerRaidResult>>& results) {
  for (const auto& row : m_rows) row->Destroy();
  m_rows.clear();
  for (const auto& result : results) {
    const Ref<Node> row = eRowTemplate->Clone(eContent);
    row->SetActive(true);
    const auto raid = CareerRaidsDataManager::Get(result->career_raid_id);
    const auto set = [&](const char* name, const std::string& text) {
      if (const auto found = row->FindDeep(name)) found->Get<platform::Text>()->SetText(text);
    };
    set("Boss", raid ? raid->club_name : std::string());
    set("Level", Utility::StringFormat(TextDataManager::Change("MSG_LEGEND_T_APPEARANCE_03"), result->raid_level));
    set("Record",
        Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_RECORD"), result->win, result->draw, result->lose));
    set("Time", result->raid_stay_time);
    m_rows.push_back(row);
  }
  if (eEmpty) eEmpty->SetActive(results.empty());
  if (ePage) ePage->SetText(std::to_string(m_page) + " / " + std::to_string(m_pageMax));
  if (eLeft) eLeft->SetActive(m_page > 1);
  if (eRight) eRight->SetActive(m_page < m_pageMax);
}

void RaidBattleLogWindow::OnClickClose() {
  Sound::PlayCancelSE();
  node()->SetActive(false);
}

void RaidBattleLogWindow::OnClickLeft() {
  if (m_page <= 1) return;
  Sound::PlayDecideSE();
  --m_page;
  RequestPage();
}

void RaidBattleLogWindow::OnClickRight() {
  if (m_page >= m_pageMax) return;
  Sound::PlayDecideSE();
  ++m_page;
  RequestPage();
}

void RaidBattleLogWindow::OnClickAward() {
  Sound::PlayDecideSE();
  const std::string url = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_RAID_AWARD");
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                  TextDataManager::Change("MSG_LEGENDLIST_T_TITLE"), "", url, false,
                                                  false, nullptr);
}
