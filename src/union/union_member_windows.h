#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialog.h"
#include "ui/dialogs/search_tree.h"
#include "union/guild.h"

namespace platform {
class InputField;
}
class LockImage;

enum class UnionInvitationWindowType { INVITATION, OFFER, NUM };
enum class UnionHumanResourceWindowType { LEADER, SUB_LEADER };

namespace UnionClient {

// One club's card with its request to join the union (the leaders admit it or not), or with its published wish to
// join one (the leaders invite it, with a comment of their own).
class UnionInvitationWindow : public Dialog {
 public:
  using Type = UnionInvitationWindowType;
  static constexpr int INPUT_STR_LIMIT = 80;
  static constexpr int RESULT_YES = 1;
  static constexpr int RESULT_NO = 2;

  void SetData(Type type, const GuildScoutUser* user);
  void ClickAccept();
  void ClickClose();
  std::string GetInputText() const;
  void InputValueChange();
  void InputEndEdit();
  void OnStep() override;

  Ref<platform::Text> e_TitleText, e_InfomationText, e_ClubInfoTitleText, e_ClubNameText, e_ChatNameText,
      e_ClubLevelText, e_HomeTownTitleText, e_HomeTownNameText, e_ClubIdTitleText, e_ClubIdText, e_InfoPanelTitleText;
  Ref<Node> e_NationalityImage, e_ClubEmblemImage;
  Ref<Node> e_InfoOfferBase;
  Ref<platform::Text> e_InfoOfferNationalityTitle, e_InfoOfferNationalityName, e_InfoOfferLanguageTitle,
      e_InfoOfferLanguageName, e_InfoOfferStanceTitle, e_InfoOfferStanceName, e_InfoOfferMessageTitle,
      e_InfoOfferMessageName, e_InfoOfferCommentTitle, e_InfoOfferHoldCommentName;
  Ref<Node> e_InfoOfferInputCommentBase;
  Ref<platform::Text> e_InfoOfferInputCommentTitle;
  Ref<platform::InputField> e_InfoOfferInputCommentField;
  Ref<Node> e_InfoApprovalBase;
  Ref<platform::Text> e_InfoApprovalMessageTitle, e_InfoApprovalMessageName;
  Ref<platform::Text> e_NoButtonText, e_YesButtonText;

 private:
  void close(int result);

  Type m_DispType = Type::NUM;
  GuildScoutUser m_UserData;
  int m_inputStringLen = INPUT_STR_LIMIT;
  bool m_edit = false;
  bool m_busy = false;

  COMPONENT(UnionInvitationWindow, FIELDS(e_TitleText, e_ClubNameText, e_InfoOfferBase, e_InfoApprovalBase),
            OPTIONAL(e_InfomationText, e_ClubInfoTitleText, e_ChatNameText, e_ClubLevelText, e_HomeTownTitleText,
                     e_HomeTownNameText, e_ClubIdTitleText, e_ClubIdText, e_InfoPanelTitleText, e_NationalityImage,
                     e_ClubEmblemImage, e_InfoOfferNationalityTitle, e_InfoOfferNationalityName,
                     e_InfoOfferLanguageTitle, e_InfoOfferLanguageName, e_InfoOfferStanceTitle, e_InfoOfferStanceName,
                     e_InfoOfferMessageTitle, e_InfoOfferMessageName, e_InfoOfferCommentTitle,
                     e_InfoOfferHoldCommentName, e_InfoOfferInputCommentBase, e_InfoOfferInputCommentTitle,
                     e_InfoOfferInputCommentField, e_InfoApprovalMessageTitle, e_InfoApprovalMessageName,
                     e_NoButtonText, e_YesButtonText),
            HANDLERS(ClickAccept, ClickClose, InputValueChange, InputEndEdit))
};

// The role menu of a leader or sub-leader: hand the lead over, change a sub-leader, or discharge a member.
class UnionHumanResourceWindow : public Dialog {
 public:
  using Type = UnionHumanResourceWindowType;
  MEMBER_ENUM(ButtonType, LEADER_CHANGE, SUB_LEADER_CHANGE, MEMBER_DISCHAGE, NUM);
  static constexpr std::array<const char*, 3> m_buttonNameId = {"MSG_GUILD_B_LEADER", "MSG_GUILD_B_SUBLEADER",
                                                                "MSG_GUILD_B_KICK2"};
  static constexpr int RESULT_CHOSEN = 1;
  static constexpr int RESULT_CLOSED = 2;

  struct ButtonParam {
    Ref<platform::Button> m_Button;
    Ref<platform::Text> m_Text;
    ButtonType m_ButtonType = ButtonType::NUM;
    Ref<Node> m_LockImage;
    bool m_BlockFlag = false;
    RECORD(ButtonParam, FIELDS(m_Button, m_Text), OPTIONAL(m_LockImage))
  };

  void SetData(Type type);
  void ClickMainButton(int slot);
  void ClickClose();
  ButtonType GetResultType() const { return m_selectedButtonType; }
  const ButtonParam& Slot(int slot) const { return e_ButtonParam[slot]; }
  void OnStep() override;

  Ref<platform::Text> e_TitleText, e_InfomationText;
  std::vector<ButtonParam> e_ButtonParam;  // Three slots.

 private:
  ButtonType m_selectedButtonType = ButtonType::NUM;
  bool m_answered = false;

  COMPONENT(UnionHumanResourceWindow, FIELDS(e_ButtonParam), OPTIONAL(e_TitleText, e_InfomationText),
            HANDLERS(ClickMainButton, ClickClose))
};

// The conditions offered when the leaders look for clubs that want a union.
class UnionSearchUser {
 public:
  static SearchTopClass BuildSearchParam();
  static void OpenUserSearchSettingDialog(Dialog::Callback callback);
  // Nationality, language, play style and home town are chosen from lists; club level and user number are typed.
  static bool IsSelectableUnionSearchType(int search_type);
};

}  // namespace UnionClient
