#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialog.h"
#include "union/guild.h"
#include "union/union_scene.h"

class CampaignTelopScroll;
class LabelToggle;

namespace UnionClient {

class UnionSearchMenu;

// A row of the union search: a union found, or one the club has applied to (with its cancel button).
class UnionSearchMenuPanel : public platform::Component {
 public:
  void Init(const Ref<UnionSearchMenu>& menu, std::shared_ptr<GuildStatus> guild_status);
  void Init(const Ref<UnionSearchMenu>& menu, std::shared_ptr<Guild> guild);
  void OnClickProfileButton();
  void OnClickCancelButton();
  // The union the row shows, from its search record or its application; null when it has neither.
  const Guild* ShownGuild() const;

  Ref<Node> e_ImageUnionEmblem, e_ImageNationalityFlag, e_ObjApplyIcon, e_ObjCancelButton;
  Ref<platform::Text> e_TextCancelButton, e_TextUnionName, e_TextLanguage, e_TextUnionStance;

 private:
  void updateInfo();

  Ref<UnionSearchMenu> m_unionSearchMenu;
  std::shared_ptr<Guild> m_guild;
  std::shared_ptr<GuildStatus> m_guildStatus;

  COMPONENT(UnionSearchMenuPanel, FIELDS(e_TextUnionName),
            OPTIONAL(e_ImageUnionEmblem, e_ImageNationalityFlag, e_ObjApplyIcon, e_ObjCancelButton, e_TextCancelButton,
                     e_TextLanguage, e_TextUnionStance),
            HANDLERS(OnClickProfileButton, OnClickCancelButton))
};

// The list of unions that a club looks at: for a club without a union its applications and a search, for a member a
// search of other unions. A row opens the union's information window, where the club applies or withdraws.
class UnionSearchMenu : public UnionPanel {
 public:
  MEMBER_ENUM(State, NONE, DIALOG_WAIT, GET_UNION_CANDIDATES_START, GET_UNION_CANDIDATES_WAIT,
              GET_UNION_USER_PROPOSALS_START, GET_UNION_USER_PROPOSALS_WAIT, NUM);
  MEMBER_ENUM(Mode, FREE_SEARCH, UNION_SCOUT, NUM);
  MEMBER_ENUM(ToggleType, APPLICATION, SEARCH, NUM);
  static constexpr ToggleType SCOUT = ToggleType::APPLICATION;

  // The mode follows the scene's state: its scouting search, or the search of a club without a union.
  void Init(const Ref<UnionScene>& scene) override;
  void Init(Mode mode, const Ref<UnionScene>& scene);
  bool IsKeptForReturn() const override { return m_isNextTrophyRoom || m_isNextUnionMember; }
  void ReopenAfterReturn() override;
  void ReopenUnionInfoDialog();
  void OpenUnionInfoDialog(std::shared_ptr<Guild> target_union, std::shared_ptr<GuildStatus> target_union_status);
  int getTargetUnionId() const;
  std::string getTargetUnionName() const;
  void removeUnionPanel(int guild_id);

  void OnToggleValueChangedApplication();
  void OnToggleValueChangedUnionSearch();
  void OnClickSearchSetButton();
  void OnClickReturnButton();
  void OnClickHelpButton();
  void OnStep() override;

  State GetState() const { return m_state; }
  ToggleType GetToggleType() const { return m_nowToggleType; }
  int RowCount() const { return static_cast<int>(m_panelList.size()); }

  Ref<Node> e_PanelTemplate;
  Ref<Node> e_ObjHelpButton, e_ObjScrollBar, e_ObjSearchSetButton;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_RectTransScrollArea;
  Ref<CampaignTelopScroll> e_CampaignTelop;
  Ref<platform::Text> e_TextTitle, e_TextSubTitle, e_TextScoutNumLabel, e_TextScoutNumValue, e_TextSearchNumLabel,
      e_TextSearchNumValue, e_TextApplicationNumLabel, e_TextApplicationNumValue, e_TextEmptyMsg;
  std::vector<Ref<platform::Toggle>> e_ToggleList;
  std::vector<Ref<LabelToggle>> e_LabelToggleList;

 private:
  void setMode(Mode mode);
  void setCurrentToggleType(ToggleType type);
  // The toggles as the current tab has them.
  void showToggles();
  void openSearchDialog();
  void callbackUnionSearchDialog(const Ref<Dialog>& dialog, int result);
  void callbackUnionInfoDialog(int result);
  void callbackBelongDialog();
  void updateUnionPanelList();
  void updateScrollArea();
  void updateSubTitle();
  void updateCampaignTelop();
  void setEmptyMessage(bool after_search);
  std::string getSearchConditionText() const;
  void getUnionCandidatesStart();
  void getUnionCandidatesWait();
  void getUnionUserProposalsWait();

  State m_state = State::NONE;
  Mode m_mode = Mode::FREE_SEARCH;
  ToggleType m_nowToggleType = ToggleType::NUM;
  std::vector<Ref<UnionSearchMenuPanel>> m_panelList;
  std::vector<std::shared_ptr<Guild>> m_unionInfoList;
  std::vector<std::shared_ptr<GuildStatus>> m_unionStatusList;
  std::shared_ptr<Guild> m_targetUnion;
  std::shared_ptr<GuildStatus> m_targetUnionStatus;
  int m_lastSearchType = 0;
  int m_lastSearchValueSelect = 0;
  std::string m_lastSearchValueInput;
  bool m_isNextTrophyRoom = false;
  bool m_isNextUnionMember = false;
  bool m_isFirstGetUserProposal = false;

  COMPONENT(UnionSearchMenu, FIELDS(e_PanelTemplate, e_ScrollRect, e_RectTransScrollArea, e_TextTitle, e_TextEmptyMsg),
            OPTIONAL(e_ObjHelpButton, e_ObjScrollBar, e_ObjSearchSetButton, e_CampaignTelop, e_TextSubTitle,
                     e_TextScoutNumLabel, e_TextScoutNumValue, e_TextSearchNumLabel, e_TextSearchNumValue,
                     e_TextApplicationNumLabel, e_TextApplicationNumValue, e_ToggleList, e_LabelToggleList),
            HANDLERS(OnToggleValueChangedApplication, OnToggleValueChangedUnionSearch, OnClickSearchSetButton,
                     OnClickReturnButton, OnClickHelpButton))
};

}  // namespace UnionClient
