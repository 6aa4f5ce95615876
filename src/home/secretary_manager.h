#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

class AnimationControler;
namespace platform {
class Animator;
}

// The assistant and her speech window, in which a message is typed out page by page. She is either a dialog, or the
// home screen's navigator, which has nothing to say and stays hidden.
class SecretaryManager : public Dialog {
 public:
  MEMBER_ENUM(AnimTrigger, IN, OUT, NUM);
  MEMBER_ENUM(ARROW_OBJ, TOP, GAME, TRAINING, TEAM, SCOUT, COMMUNITY, OTHERS, INFO, NEWS, PRESENT_BOX, ACHIEVEMENT,
              MAX);
  MEMBER_ENUM(STEP, WAIT, ONE_CHARA, ALL);
  MEMBER_ENUM(ButtonType, DOWN, UP, NUM);
  MEMBER_ENUM(NAVI_MSG, CUP_RESULT, CHALLENGE_CUP_RESULT, CUP_OPENING, CUP_ENTRY, UNION_BELONG, UNION_OPENING,
              CAMPAIGN_TRAINING, CAREER_NEW_EVENT, CAREER_NOT_CLEAR, NOTICE, DAILY_TRAINING, CAREER_RAID,
              ACHIEVEMENT_CLEAR, ACHIEVEMENT_NOT_CLEAR);
  struct NaviMsgInfo {
    NAVI_MSG m_Type;
    std::string m_Msg;
  };

  static constexpr const char* CODE_NEW_PAGE = "#%$p#";
  static constexpr const char* SECRETARY_OUT_ANIM = "Secretary_out";
  static constexpr int DEFAULT_CHARA_NUM_60FPS = 2;
  static constexpr int LETTER_COUNT_BASE_FPS = 60;

  // What shows of `str` after `cnt` typing steps. The markup of the span being typed is whole, and closed.
  static std::string MessageTagCheck(const std::string& str, int cnt);
  // Characters a frame, so that typing keeps its pace at any frame rate.
  static int MessageLetterCount();

  // The dialog.
  void SetMessage(const std::string& title, const std::string& msg);
  void SetIsDownEnable(bool flag) { m_isDownEnable = flag; }
  // The buttons that the message asks the player to tap next: the speech window never covers them. Where it would at
  // the bottom of the screen, it stands at the top instead.
  void KeepClearOf(std::vector<Ref<Node>> buttons) { m_keepClear = std::move(buttons); }
  // Completes the page, or else turns it, or else finishes.
  void Close();
  void OnWindowClick();
  void OnButtonClick(int type);

  // The navigator.
  void InitMessage();
  // True when the current entry speaks of a badge that shows nothing any more.
  bool IsValidBadgeAndNaviMsg() const;
  void SetNextNaviMessage();
  bool IsEndMsg() const { return m_msgId == -1; }
  void ResetArrowActiveId();

  void SetAnimationControler(bool flag);
  bool GetAnimationControlerIsFinish() const;

  void OnStart() override;
  void OnStep() override;

  bool mIsDialog = false;

 private:
  void ShowPage(int page);
  void ShowWholePage();
  bool HasNextPage() const { return m_page + 1 < std::ssize(m_messagesArray); }
  int PageLength() const;
  bool IsTyping() const { return m_messageStr && m_textCnt <= PageLength(); }
  void StepTyping();
  void DrawTyped();
  std::string BreakLines(const std::string& text) const;
  void KeepWindowClear();

  void SetMessage();
  const NaviMsgInfo* CurrentEntry() const;
  void HideNavigator();
  void StepNavigator();

  Ref<Node> ePanel, eButtonDown, eSecretaryObj, eWindowObj;
  Ref<platform::Text> eSecretaryText, eText;
  Ref<AnimationControler> eSecretaryAnimCtrl;
  Ref<platform::Animator> eSecretaryAnimator;
  std::vector<Ref<Node>> eArrowObj;  // By ARROW_OBJ.

  std::vector<std::string> m_messagesArray;
  int m_page = 0;
  std::optional<std::string> m_messageStr;
  STEP m_step = STEP::WAIT;
  int m_textCnt = 0;
  int m_msgCharaNum = DEFAULT_CHARA_NUM_60FPS;
  bool m_isDownEnable = false;
  std::vector<Ref<Node>> m_keepClear;
  bool m_isWindowRaised = false;

  std::vector<NaviMsgInfo> m_msgList;
  int m_msgId = 0;
  int m_ArrowActiveId = -1;
  bool m_isActiveArrow = false;

  COMPONENT(SecretaryManager,
            FIELDS(ePanel, eButtonDown, eSecretaryObj, eWindowObj, eText, eSecretaryAnimCtrl, eSecretaryAnimator),
            OPTIONAL(eSecretaryText, eArrowObj), HANDLERS(OnWindowClick, OnButtonClick))
};
