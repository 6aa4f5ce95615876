// What a box lottery still holds, by rarity, and its reset once it is empty: the window of the lottery's page and the
// panel of the results page.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/ui/forward.h"
#include "scout/scout_base.h"

class ScoutScene;
class Dialog;
struct OwnedFootballerData;

namespace Scout {

// Both box windows: eight rarity rows, the reset question, the reset and its notice. The reset is sent through the
// scene's messenger, without a state of the scene, and its own reply decides how the window goes on.
class ScoutBoxWindow : public ScoutBase {
 public:
  // One rarity row; only the rows of the special rarity have a speciality mark.
  struct BoxText {
    Ref<platform::Text> title;
    Ref<platform::RawImage> speciality;
    Ref<platform::Text> colon;
    Ref<platform::Text> value;

    RECORD(BoxText, FIELDS(title, speciality, colon, value))
  };
  MEMBER_ENUM(TextBoxRarerityType, RARE7S, RARE7, RARE6, RARE5, RARE4, RARE3, RARE2, RARE1, MAX);
  MEMBER_ENUM(State, IDLE, CONFIRM, RESET, NOTICE, NUM);
  // The rarity number of each row.
  static constexpr std::array<int, 8> TEXT_BOX_RARERITY_NUM = {7, 7, 6, 5, 4, 3, 2, 1};

  void SetActive(bool active) override;
  void OnEnable() override { generate(); }
  void OnStep() override;
  void ClickResetButton();
  void ClickOkButton();
  void CallBackDialogCommon(Ref<Dialog>, int result) { m_dialogResult = result; }
  // Called once a reset has come through, so that the page behind can count the full box.
  void SetResetCallback(std::function<void()> callback) { m_onReset = std::move(callback); }
  State state() const { return m_state; }
  bool IsNewFlag() const { return m_newFlag; }

  Ref<ScoutScene> eScoutScene;
  Ref<Node> eBodyObject;
  Ref<platform::Text> eTextTitle;
  std::vector<BoxText> eBoxTexts = std::vector<BoxText>(static_cast<size_t>(TextBoxRarerityType::MAX));
  Ref<platform::Text> eText;
  Ref<platform::Text> eTextSubTitle;
  Ref<platform::Button> eBtnReset;
  Ref<platform::Button> eBtnOk;
  Ref<platform::Text> eTextBtnReset;
  Ref<platform::Text> eTextBtnOk;

 protected:
  // Fills the rows of the shown lottery; a footballer's own rarity row turns red. Returns the prizes left.
  int fillRows(const std::shared_ptr<OwnedFootballerData>& footballer);
  int setBoxInfo(int type, int amount, int num, const std::shared_ptr<OwnedFootballerData>& footballer);
  // The frame around the rows: title, buttons, subtitle; the explanation is each window's own.
  void showBody(int left);
  virtual void generate() {}
  virtual void clear();

  State m_state = State::IDLE;
  int m_dialogResult = -1;
  bool m_newFlag = false;

 private:
  std::function<void()> m_onReset;

  COMPONENT(ScoutBoxWindow, FIELDS(eBodyObject, eBoxTexts, eBtnReset, eBtnOk),
            OPTIONAL(eScoutScene, eTextTitle, eText, eTextSubTitle, eTextBtnReset, eTextBtnOk),
            HANDLERS(ClickResetButton, ClickOkButton))
};

// The window of the lottery's page.
class ScoutDetailBox : public ScoutBoxWindow {
 protected:
  void generate() override;

  COMPONENT(ScoutDetailBox)
};

// The panel of the results page: the drawn footballer's rarity row is marked in red.
class ScoutResultBox : public ScoutBoxWindow {
 public:
  void ClickCloseButton() { ClickOkButton(); }

 protected:
  void generate() override;

  COMPONENT(ScoutResultBox, HANDLERS(ClickCloseButton))
};

}  // namespace Scout
