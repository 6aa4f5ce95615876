#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class GuildScoreEvaluate;
class LockButton;
class UnionScoreResultWindow;
class MatchScene;
class TheGame;
class Team;
namespace Network {
class Message;
}

// The window that ends a match: the score and the scorers, the level-ups, and the buttons for the statistics, a
// friend request and Next. In a career match Next commits the result on the server before the awards follow.
class ResultWindowManager : public platform::Component {
 public:
  // The rematch ticket's item id, as the items table has it: the stacks that count as tickets, and what the shop offers
  // when they are short.
  static constexpr int REVENGE_TICKET_ID = 13;

  void PushNextButton();
  void PushStatsButton();
  void PushEvaluateButton();
  void OnClickGuildScoreWindowOK();
  void PushFriendButton();
  void PushRematchButton();
  void SetUnionScoreResultWindow();
  void PushNextOnUnionScoreResultWindow();
  void showEvaluateWindow();
  bool CallbackMessage(Network::Message& message);

  void OnWake() override;
  void OnEnable() override;

 private:
  friend class ResultWindowTest;

  void Open();
  void setScrollingArea(int slots);
  void setPlayerPointPanel(const Ref<Node>& panel, int slot, const std::string& name, const std::string& time);
  // Shows the scorer's specialty mark in the slot; the specialty shown, or 0 when none is.
  int setRarity(const Ref<Node>& panel, int slot, const Ref<Team>& team, int member_id);
  void setMarkKey(const Ref<Node>& panel, const std::vector<int>& specialties);
  void configrationSettingOfGameMode();
  void levelUpProc();
  void AfterLevelUp();
  void ShowCampaignItems(bool then_evaluate);
  bool isUserTeamOpponent() const;

  Ref<platform::Text> ePlayerPoint, eOpponentPoint;
  Ref<MatchScene> eMatch;
  Ref<Node> ePlayerPointPanael, eOpponentPointPanel;
  Ref<Node> eWinObj, eLoseObj, eDrawObj;
  Ref<Node> eStats, eFriend, eNext, eRematch, eScoreEvaluate;
  Ref<LockButton> e_LockFriendButton, e_LockRematchButton;
  Ref<UnionScoreResultWindow> e_UnionScoreWindow;
  Ref<GuildScoreEvaluate> e_GuildScoreEvaluate;
  Ref<Node> eTutorialCursorLo, e_TutorialNextTap, e_TutorialStatsFocus, e_TutorialStatsTap;
  Ref<platform::ScrollView> eScrollRect;
  Ref<Node> e_ScrollBar;

  int mLeagueId = 0;
  std::string mTransactionKey;
  bool bFriendLock = false;
  bool bRematchLock = false;
  bool bGoStatus = false;
  bool mLevelUp = true;
  bool mCampaignItems = false;
  bool mRematchEnabled = true;
  bool mFriendEnabled = false;

  COMPONENT(ResultWindowManager,
            FIELDS(ePlayerPoint, eOpponentPoint, eMatch, ePlayerPointPanael, eOpponentPointPanel, eWinObj, eLoseObj,
                   eDrawObj, eStats, eFriend, eNext, eRematch),
            OPTIONAL(eScoreEvaluate, e_LockFriendButton, e_LockRematchButton, e_UnionScoreWindow, e_GuildScoreEvaluate,
                     eTutorialCursorLo, e_TutorialNextTap, e_TutorialStatsFocus, e_TutorialStatsTap, eScrollRect,
                     e_ScrollBar),
            HANDLERS(PushNextButton, PushStatsButton, PushEvaluateButton, OnClickGuildScoreWindowOK, PushFriendButton,
                     PushRematchButton, PushNextOnUnionScoreResultWindow))
};
