/*
 * Keeps what the reward window knows between steps: the rewards, the pages and how far each has
 * been shown, with the state that says what is being waited for. Callers fill it through the
 * setters, and a callback, when set, takes the place of Close at the end.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

class AnimationControler;
class LeagueItemFrame;
namespace platform {
class Animator;
}

// Only OK is told apart: with any other value, the initial SYSTEM_NOT_SET included, the window
// waits for a tap anywhere.
enum class SecretaryWindowButtonType { SYSTEM_NOT_SET = -1, OK, TOUCH, KIND };

// The secretary hands over rewards. The player steps through her pages, then through the rewards five at a time.
class SecretaryWindow : public Dialog {
 public:
  // NONE lasts until StartAnimation; then each batch runs through WAIT, ITEM_IN and one of the two
  // waits, and the next batch starts at WAIT again.
  enum class State { NONE, WAIT, ITEM_IN, BUTTON_WAIT, TOUCH_WAIT };
  using ButtonType = SecretaryWindowButtonType;
  enum class Result { OK, KIND };
  using Callback = std::function<void()>;

  static constexpr float ITEM_IN_WAIT = 1;
  static constexpr size_t ITEM_DRAW_NUM = 5;

  void SetButtonType(ButtonType type) { m_buttonType = type; }
  void SetAwardItemData(std::vector<AwardItem> list);
  void SetTitle(const std::string& title);
  // After SetAwardItemData: the rewards decide where the text goes.
  void SetMessage(const std::string& message);
  void StartAnimation();
  // The last advance then calls this and leaves the window open.
  void SetCallback(Callback call) { m_endCallback = std::move(call); }
  void OnButtonClick();
  void InitPage() { TurnTo(0); }
  void Close() { Finish(static_cast<int>(Result::OK)); }

  void OnLateStep() override;

 private:
  struct AnimeData {
    Ref<Node> mObj;
    Ref<LeagueItemFrame> mLeagueItemFrame;
    Ref<platform::Animator> mAnim;
    Ref<AnimationControler> mAnimCtrl;
  };

  void LoadBatch();
  void FlyIn();
  void AwaitPlayer();
  void ShowText();
  void ShowDownMark();
  void TurnTo(int page);
  bool HasNextPage() const { return m_page + 1 < std::ssize(m_messages); }

  // Each may be missing from the layout, so the code checks them before use.
  Ref<platform::Text> eTitleText, eSecretaryText, eSecretaryTextItem;
  Ref<Node> eLayoutPanel, eItemFrame, eButton, eDown;

  State m_state = State::NONE;
  float m_waitTime = 0;
  std::vector<AwardItem> m_awardDataList;
  std::vector<AnimeData> m_leagueAnimeDataList;
  // Index of the first reward not handed out yet; equal to the list's size once the last batch is
  // loaded.
  size_t m_itemOffset = 0;
  Callback m_endCallback;
  ButtonType m_buttonType = ButtonType::SYSTEM_NOT_SET;
  std::vector<std::string> m_messages;
  int m_page = 0;
  std::string m_pageMessage;

  COMPONENT(SecretaryWindow,
            OPTIONAL(eTitleText, eSecretaryText, eSecretaryTextItem, eLayoutPanel, eItemFrame, eButton, eDown),
            HANDLERS(OnButtonClick))
};
