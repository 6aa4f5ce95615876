#pragma once

#include <string>

#include "platform/base/date_time.h"
#include "platform/ui/forward.h"
#include "union/union_scene.h"

class CampaignTelopScroll;
namespace platform {
class InputField;
}

namespace UnionClient {

// The founding form of a club without a union: name, nationality, language, play style and message, checked, then
// asked for and sent. A new union starts with the game's starting emblem and kits.
class UnionFreeMake : public UnionPanel {
 public:
  MEMBER_ENUM(State, NONE, DIALOG_WAIT, UNION_SIGN_UP_START, UNION_SIGN_UP_WAIT, NUM);
  static constexpr std::string_view CHAT_ROOM_ID_PREFIX = "dummy_union_room_id_";

  // The stand-in chat room that a sign-up names: the prefix and the local time on the 12-hour clock, without AM/PM.
  static std::string MakeChatRoomId(const platform::DateTime& local_time);

  void Init(const Ref<UnionScene>& scene) override;
  void OnClickNationality();
  void OnClickLanguage();
  void OnClickStance();
  void OnClickMakeButton();
  void OnClickReturnButton();
  void OnInputValueChangeUnionName();
  void OnEndEditUnionName();
  void OnInputValueChangeComment();
  void OnEndEditComment();
  void OnStep() override;

  State GetState() const { return m_state; }
  bool IsEdit() const;

  Ref<platform::Text> e_TextTitle, e_TextSubTitle;
  Ref<CampaignTelopScroll> e_CampaignTelop;
  Ref<platform::Text> e_TextUnionNameLabel, e_TextUnionNameEmpty;
  Ref<platform::InputField> e_InputUnionName;
  Ref<platform::Text> e_TextNationalityLabel, e_TextNationalityValue;
  Ref<platform::Text> e_TextLanguageLabel, e_TextLanguageValue;
  Ref<platform::Text> e_TextStanceLabel, e_TextStanceValue;
  Ref<platform::Text> e_TextUnionCommentLabel, e_TextUnionCommentEmpty;
  Ref<platform::InputField> e_InputUnionComment;
  Ref<platform::Text> e_TextMakeButton;

 private:
  void updateValueTexts();
  // Shows an OK dialog whose closing returns to NONE, or runs `after`.
  void okDialog(const std::string& text, std::function<void()> after = nullptr);
  void signUpStart();
  void signUpWait();

  State m_state = State::NUM;
  int m_selectNationalityId = 0;
  int m_selectLanguageId = 0;
  int m_selectStanceId = 0;
  std::string m_chatRoomId;
  bool m_isEdit = false;

  COMPONENT(UnionFreeMake,
            FIELDS(e_TextTitle, e_InputUnionName, e_TextNationalityValue, e_TextLanguageValue, e_TextStanceValue,
                   e_InputUnionComment),
            OPTIONAL(e_TextSubTitle, e_CampaignTelop, e_TextUnionNameLabel, e_TextUnionNameEmpty,
                     e_TextNationalityLabel, e_TextLanguageLabel, e_TextStanceLabel, e_TextUnionCommentLabel,
                     e_TextUnionCommentEmpty, e_TextMakeButton),
            HANDLERS(OnClickNationality, OnClickLanguage, OnClickStance, OnClickMakeButton, OnClickReturnButton,
                     OnInputValueChangeUnionName, OnEndEditUnionName, OnInputValueChangeComment, OnEndEditComment))
};

}  // namespace UnionClient
