#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/auto_layout.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

struct ArenaRankingScheduleData;
class LabelToggle;
class LockImage;

namespace Arena {

// One line of a tab of the period's description.
class ArenaRankingDetailTabItem : public platform::Component {
 public:
  void SetParam(const std::string& text);
  int GetHeight() const;

  Ref<platform::Text> eLimitText;
  Ref<Node> eLayout;

  COMPONENT(ArenaRankingDetailTabItem, FIELDS(eLimitText, eLayout))
};

// A titled block of lines, or a message when it has none.
class ArenaRankingDetailDialogTab : public platform::Component {
 public:
  void Init(const std::vector<std::string>& lines);
  void Init(const std::string& message);
  void AddParam(const std::string& line);
  // Places the object under the contents, keeping its scale.
  void AddObject(const Ref<Node>& object);
  Ref<Node> AddLineObject();

  Ref<ArenaRankingDetailTabItem> eTemplate;
  Ref<Node> eBgTrans, eContentsPanelTrans, eTabLayout;
  Ref<platform::LinearLayout> eContentGroup;
  Ref<platform::Text> eNothingText;
  bool eAutoResize = false;
  int eTopHeight = 2;
  int eBottomHeight = 10;
  int eBottomPadding = 10;

 private:
  std::vector<Ref<Node>> m_objectList;
  float m_totalHeight = 0;

  COMPONENT(ArenaRankingDetailDialogTab, FIELDS(eTemplate, eContentsPanelTrans, eNothingText),
            OPTIONAL(eBgTrans, eTabLayout, eContentGroup, eAutoResize, eTopHeight, eBottomHeight, eBottomPadding))
};

// A ranking period before or while it runs: its days, its rules for the pitch, its field effects and its rewards.
// Three toggles switch between the current, the next and the after-next period; a missing one is locked.
class ArenaRankingDetailDialog : public Dialog {
 public:
  enum class BTN_INDEX { BTN_CURR, BTN_NEXT, BTN_NEXT_NEXT, MAX };
  enum class TAB_TYPE { LIMIT, FIELD_EFFECT, CHALLENGE, NUM };
  enum class Result { COMPLETE = 1, INCOMPLETE, ERROR };

  void Init(int ranking_id, Dialog::Callback callback);
  void OnStart() override;
  void OnStep() override;
  void OnClickToggle(int index);
  void OnToggleCurrent(bool on) {
    if (on) OnClickToggle(0);
  }
  void OnToggleNext(bool on) {
    if (on) OnClickToggle(1);
  }
  void OnToggleAfterNext(bool on) {
    if (on) OnClickToggle(2);
  }
  void ShowData(int index);
  void FitPageToTallest();
  void OnClickButtonRewardList();
  void OnClose();

  bool IsError() const { return m_isError; }
  int CurrentButton() const { return m_currBtnId; }

  std::vector<Ref<platform::Toggle>> e_btnToggles = std::vector<Ref<platform::Toggle>>(3);
  std::vector<Ref<LabelToggle>> e_LabelToggles = std::vector<Ref<LabelToggle>>(3);
  std::vector<Ref<LockImage>> e_toggleImages = std::vector<Ref<LockImage>>(3);
  std::vector<Ref<ArenaRankingDetailDialogTab>> eTabs = std::vector<Ref<ArenaRankingDetailDialogTab>>(2);
  Ref<platform::Text> eTitleText, eStartTimeText, eTipMessageText;
  Ref<Node> ePageContentTrans, eTitleLayout, eTipMessageTrans, eTipMessageBgLayout;
  Ref<platform::ScrollView> ePageScroll;
  int ePageContentBottomPadding = 0;

 private:
  void fail();
  void refreshLabels();

  std::array<int, 3> m_scheduleIds{};
  std::array<std::shared_ptr<ArenaRankingScheduleData>, 3> m_scheduleDatas;
  int m_currBtnId = static_cast<int>(BTN_INDEX::MAX);
  bool m_isError = false;
  bool m_noSound = false;
  bool m_closed = false;
  Dialog::Callback m_endCallback;

  COMPONENT(ArenaRankingDetailDialog,
            FIELDS(e_btnToggles, e_LabelToggles, e_toggleImages, eTabs, eTitleText, eStartTimeText, eTipMessageText,
                   ePageContentTrans),
            OPTIONAL(ePageScroll, eTitleLayout, eTipMessageTrans, eTipMessageBgLayout, ePageContentBottomPadding),
            HANDLERS(OnToggleCurrent, OnToggleNext, OnToggleAfterNext, OnClickButtonRewardList, OnClose))
};

}  // namespace Arena
