#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/hooks.h"
#include "ui/dialog.h"
#include "ui/dialogs/award_param.h"

// The scout's reveal of a new footballer, which an award dialog plays for each: found on the reveal scene's root,
// started for a footballer with what follows its end, and asked whether it has ended. The scout answers.
using FindFootballerReveal = Answer<struct FindReveal, Ref<platform::Component>, const Ref<Node>&>;
using StartFootballerReveal =
    Answer<struct StartReveal, void, const Ref<platform::Component>&, int, std::function<void()>>;
using IsFootballerRevealOver = Answer<struct RevealOver, bool, const Ref<platform::Component>&>;

// Lists what the player has just received. Footballers who are new to the club are revealed first, one by one.
class AwardDialog : public Dialog {
 public:
  MEMBER_ENUM(Result, Ok, Close, Kind);
  enum class ButtonType { SystemNotSet = -1, Ok, OkClose, Kind };
  enum class Status { None, In, NewPlayer, NewPlayerWait, Normal, Out };

  void SetButtonType(ButtonType type);
  void UpdateButtonType();
  void SetTitle(const std::string& title);
  void AddParam(const AwardParam& param, const std::shared_ptr<AwardSubInfo>& sub_info);
  Ref<Node> AddObjectPrefab(const Ref<Node>& prefab);
  void AddObject(const Ref<Node>& object);
  void SetWindowEnabled(bool enabled) { eBodyObject->SetActive(enabled); }
  Ref<Node> GetButton(Result result) const;
  void SetResult(int result);

  void OnStart() override;
  void OnStep() override;

  std::string mTitleText;  // The message.

 private:
  void OnButtonClickOk();
  void OnButtonClickClose();
  void AnimatePanels(const std::string& trigger);
  void StartNextReveal();
  void DirectorCallback();
  void ShowList();
  void FitList();

  Ref<Node> eButtonOk, eButtonClose, ePanelPrefab, eContentsPanel, eBodyObject;
  Ref<platform::Text> eTitleText, eTextAward, eTextListName;
  Ref<platform::ScrollView> eScroll;
  Ref<platform::ScrollBar> eScrollbar;

  ButtonType buttonType = ButtonType::SystemNotSet;
  int mResult = 0;
  std::vector<Ref<Node>> objectList;
  Status state = Status::None;
  bool mIsScoutDirector = false;
  float mListHeight = 0;  // The layout's height of the list: its most, beyond which it scrolls.
  std::deque<int> mNewFootballerIdList;
  Ref<platform::Component> mDirector;

  COMPONENT(AwardDialog,
            FIELDS(eButtonOk, eButtonClose, ePanelPrefab, eContentsPanel, eBodyObject, eTitleText, eTextAward,
                   eTextListName, eScroll, eScrollbar),
            HANDLERS(OnButtonClickOk, OnButtonClickClose))
};
