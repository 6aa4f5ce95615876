#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct UserCareerRaidResult;
namespace Network {
class Message;
}

// The log of past raid bosses of an area or a league, a page at a time.
class RaidBattleLogWindow : public platform::Component {
 public:
  void SetTitle(const std::string& title, const std::string& sub_title);
  void OpenWindow(std::optional<int> career_area_id, std::optional<int> career_league_id);
  void OnClickClose();
  void OnClickLeft();
  void OnClickRight();
  void OnClickAward();

 private:
  void RequestPage();
  bool callbackMessage(Network::Message& message);
  void ShowPage(const std::vector<std::shared_ptr<UserCareerRaidResult>>& results);
  int PageSize() const;

  Ref<platform::Text> eTitle, eSubTitle, ePage;
  Ref<Node> eContent, eRowTemplate, eEmpty, eLeft, eRight;
  std::vector<Ref<Node>> m_rows;
  std::optional<int> m_areaId, m_leagueId;
  int m_page = 1;
  int m_pageMax = 1;

  COMPONENT(RaidBattleLogWindow, FIELDS(eTitle, eSubTitle, ePage, eContent, eRowTemplate, eEmpty, eLeft, eRight),
            HANDLERS(OnClickClose, OnClickLeft, OnClickRight, OnClickAward))
};
