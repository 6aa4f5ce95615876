#pragma once

#include <string>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

namespace Network {
class Message;
class MessageGetUserList;
}  // namespace Network

// Lists the divisions with this device's club in each, and makes another one the active one.
class DivisionSelectDialog : public Dialog {
 public:
  enum class Result { CLOSE, OK, Kind };

  void SetResult(Result result);
  void OnButtonClickSelect(int division_id);

  void OnStart() override;
  void OnStep() override;

 private:
  void OnButtonClickClose();
  bool CallbackMessage(Network::Message& message);
  void ShowDivisions(const Network::MessageGetUserList& reply);

  Ref<Node> ePanelPrefab;
  Ref<platform::ScrollView> eScrollRect;
  int m_requestedDivision = 0;
  bool m_isLoad = false;  // The items table, which the emblems need.
  Result mResult = Result::Kind;

  COMPONENT(DivisionSelectDialog, FIELDS(ePanelPrefab, eScrollRect), HANDLERS(OnButtonClickClose))
};

class DivisionSelectPanel : public platform::Component {
 public:
  // The defaults are those of an empty slot.
  struct DivisionPanelParam {
    int mFlagId = -1;
    int mEmblemId = -1;
    std::string mTeamName = {};
    int mClubLevel = -1;
    int mDivisionId = 0;
    std::string mLastPlayTime = {};  // In UTC.
  };

  void SetParam(const Ref<DivisionSelectDialog>& dialog, const DivisionPanelParam& param);
  void SetButtonActive(bool shown) { eChangeBtn->SetActive(shown); }

 private:
  void OnButtonClick();

  Ref<DivisionSelectDialog> mDivisionSelectDialog;
  Ref<Node> eImageFlag, eImageEmblem, eDivision, eChangeBtn;
  Ref<platform::Text> eTextTeamName, eTextClubLV, eTextDiv, eTextLastTimeNumber;
  int mDivisionId = 0;

  COMPONENT(DivisionSelectPanel,
            FIELDS(eImageFlag, eImageEmblem, eDivision, eChangeBtn, eTextTeamName, eTextClubLV, eTextDiv,
                   eTextLastTimeNumber),
            HANDLERS(OnButtonClick))
};
