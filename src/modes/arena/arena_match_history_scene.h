/*
 * Declares the scene and the row panel of the match record. The scene holds what the rows have in
 * common, the user data and one emblem cache, and hands them to a panel through SetParam. It keeps
 * the rows of the two tabs in separate vectors, with m_type as the current tab.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/game_common_manager.h"
#include "core/scene_base.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

class LabelToggle;
class NickNamePanel;
struct ArenaMatchResultHistory;
struct UserData;

namespace Arena {

// One played match: the result, both clubs' emblems, the score, the opponent's name and title, and how long ago.
class ArenaMatchHistoryPanel : public platform::Component {
 public:
  // The order is that of eResultImages, so a value can index that list. ArenaMatchResultItem
  // counts lost, drawn, won instead: 0 is a win here and a loss there, so the two codes must not
  // be mixed.
  MEMBER_ENUM(ResultType, WIN, LOSE, DRAW, MAX);

  void SetParam(const UserData& user, const ArenaMatchResultHistory& history, GameCommonManager::TextureCache& emblems);

 private:
  Ref<platform::Text> eTimeText;
  std::vector<Ref<Node>> eResultImages;  // Won, lost, drawn.
  Ref<Node> eUserEmblemImage, eOpponentEmblemImage;
  Ref<platform::Text> eUserScoreText, eOpponentScoreText, eClubNameText;
  Ref<NickNamePanel> eNicknamePanel;

  COMPONENT(ArenaMatchHistoryPanel, FIELDS(eTimeText, eResultImages, eUserEmblemImage, eOpponentEmblemImage,
                                           eUserScoreText, eOpponentScoreText, eClubNameText, eNicknamePanel))
};

// The arena's match record: the totals, and the class matches and the practice matches on two tabs.
class ArenaMatchHistoryScene : public SceneBaseInMenuCommon {
 public:
  enum class ShowType { MATCH_TYPE, PRACTICE_TYPE, MAX };

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;

  void OnClickToggle(int index);
  void OnClickButtonBack();
  bool clickReturn();

 private:
  void refreshUI();
  // The reply reader stores an empty history element as a null pointer, so an entry has to be
  // checked before it is used.
  void MakePanels(const std::vector<std::shared_ptr<ArenaMatchResultHistory>>& histories,
                  std::vector<Ref<ArenaMatchHistoryPanel>>& panels);

  Ref<platform::ScrollView> eScrollView;
  Ref<platform::CanvasGroup> eShadowCanvasGroup;
  Ref<ArenaMatchHistoryPanel> ePanelTemplate;
  Ref<Node> eContentTrans;
  std::vector<Ref<LabelToggle>> e_LabelToggles;
  std::vector<Ref<platform::Toggle>> e_btnToggles;
  Ref<platform::Text> eTotNumText, eWinNumText, eLoseNumText, eDrawNumText, eListTitle;
  Ref<Node> eEmptyMessage;

  std::shared_ptr<UserData> m_userData;
  ShowType m_type = ShowType::MATCH_TYPE;
  std::vector<Ref<ArenaMatchHistoryPanel>> m_matchPanels, m_practicePanels;
  GameCommonManager::TextureCache m_emblemImageDic;

  // The two OPTIONAL fields may be left unset by the layout, so test them before use.
  COMPONENT(ArenaMatchHistoryScene,
            FIELDS(eScrollView, ePanelTemplate, eContentTrans, e_btnToggles, eTotNumText, eWinNumText, eLoseNumText,
                   eDrawNumText, eListTitle, eEmptyMessage),
            OPTIONAL(eShadowCanvasGroup, e_LabelToggles), HANDLERS(OnClickToggle, OnClickButtonBack))
};

}  // namespace Arena
