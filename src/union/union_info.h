#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/uniform_items.h"
#include "platform/ui/forward.h"
#include "union/union_scene.h"

class ChoiceOkWindow;
class Flick;
class LockImage;

namespace UnionClient {

class Footballer;
class UnionDesignSelectWindow;
class UnionMessageWindow;

// The club's own union: name, flag, nationality, stance, message, language, members, union number, emblem and the six
// parts of its two kits. Its leader and sub-leaders edit them here, each edit ending in one save of the whole profile;
// a member leaves from here, and a leader alone disbands the union. A kit part is tried on a turning 3D footballer.
class UnionInfo : public UnionPanel {
 public:
  MEMBER_ENUM(STATE, IDLE, NATIONALITY, STANCE, COMMENT, LANGUAGE, EMBLEM, SHIRT_FP, PANTS_FP, SOCKS_FP, SHIRT_GK,
              PANTS_GK, SOCKS_GK, UPDATE, LEAVE_CONFIRM, LEAVE, DISBAND_CONFIRM, DISBAND, LOST);
  MEMBER_ENUM(INTERNAL_STATE, INIT, MAIN, TERM);
  MEMBER_ENUM(ImageBtn, EMBLEM, SHIRT_FP, PANTS_FP, SOCKS_FP, SHIRT_GK, PANTS_GK, SOCKS_GK, NUM);
  static constexpr std::array<const char*, 7> m_ImageBtnChangeTextTable = {
      "MSG_CLUBINFO_B_CLUBSETTING9", "MSG_CLUBINFO_B_CLUBSETTING2", "MSG_CLUBINFO_B_CLUBSETTING3",
      "MSG_CLUBINFO_B_CLUBSETTING4", "MSG_CLUBINFO_B_CLUBSETTING5", "MSG_CLUBINFO_B_CLUBSETTING6",
      "MSG_CLUBINFO_B_CLUBSETTING7"};

  // An editable row: its title, its value, and the button that changes it.
  struct ButtonText {
    Ref<platform::Text> title, text;
    Ref<platform::Button> button;
    Ref<platform::Text> buttonText;
    RECORD(ButtonText, OPTIONAL(title, text, button, buttonText))
  };
  struct InfoText {
    Ref<platform::Text> title, text;
    RECORD(InfoText, OPTIONAL(title, text))
  };
  struct ImageButton {
    Ref<platform::Text> title;
    Ref<platform::RawImage> image;
    Ref<platform::Text> text;
    Ref<platform::Button> button;
    RECORD(ImageButton, OPTIONAL(title, image, text, button))
  };

  void Init(const Ref<UnionScene>& scene) override;
  void OnWake() override;
  void OnStep() override;

  void OnClickNationality();
  void OnClickStance();
  void OnClickComment();
  void OnClickLanguage();
  void OnClickEmblem();
  void OnClickShirtFP();
  void OnClickPantsFP();
  void OnClickSocksFP();
  void OnClickShirtGK();
  void OnClickPantsGK();
  void OnClickSocksGK();
  void OnClickOK();
  void OnClickLeave();
  void OnClickDisband();
  void CallBackDialogCommon(int result) { m_dialog_result = result; }

  STATE GetState() const { return m_state; }
  int GetLanguageId() const { return m_languageId; }

  Ref<platform::Text> e_TitleSceneNameText, e_TitleUnionNameText;
  Ref<platform::RawImage> e_TitleNationality;
  Ref<platform::Button> e_OKButton, e_LeaveButton, e_DisbandButton;
  Ref<platform::Text> e_OKButtonText, e_LeaveButtonText, e_DisbandButtonText;
  Ref<LockImage> e_DisbandLockImage;
  ButtonText e_Nationality, e_Stance, e_Comment, e_Language;
  InfoText e_Member, e_UnionId;
  std::vector<ImageButton> e_ImageButton;
  Ref<UnionMessageWindow> e_UnionMessageWindow;
  Ref<UnionDesignSelectWindow> e_UnionDesignWindow;
  Ref<Footballer> e_Footballer;
  Ref<Flick> e_Flick;
  float e_FlickMagnification = 0.2f;
  Ref<Node> e_RectAvater, e_RectImage;
  Ref<Node> e_ChoiceOkWindow;

 private:
  using StepFn = void (UnionInfo::*)();
  void setState(STATE state) {
    m_state = state;
    m_internalState = INTERNAL_STATE::INIT;
  }
  void copyFromCache();
  void setTexts();
  void setImages();
  void listEdit();
  void commentEdit();
  void emblemEdit();
  void uniformEdit();
  void update();
  void leaveConfirm();
  void leave();
  // The club is no longer in the union: after the notice (shown here when `tell`, else by the request layer), the
  // screens of a club without a union.
  void leaveUnionLost(bool tell);
  void lost();
  void openDialog(const std::string& text, bool yes_no);
  void turnPreview();
  void hidePreview();
  bool isEditor() const;

  STATE m_state = STATE::IDLE;
  INTERNAL_STATE m_internalState = INTERNAL_STATE::INIT;
  int m_nationalityId = 0, m_stanceId = 0, m_languageId = 0, m_emblemId = 0;
  int m_shirtFpId = 0, m_pantsFpId = 0, m_socksFpId = 0, m_shirtGkId = 0, m_pantsGkId = 0, m_socksGkId = 0;
  std::string m_comment;
  int m_fieldPlayerId = 0, m_goalKeeperId = 0;
  std::shared_ptr<FieldGuildUniformItems> m_fieldUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> m_keeperUniformItems;
  // The kits as they were before a save: a refused save puts them back.
  std::optional<GuildUniformItems> m_fieldBeforeSave, m_keeperBeforeSave;
  bool m_saveSent = false;
  Ref<ChoiceOkWindow> m_selectWindow;
  bool m_listEnded = false, m_listCancelled = false;
  int m_listIndex = 0;
  std::optional<std::string> m_confirm_text;
  int m_dialog_result = -1;
  std::string m_unionName;
  float m_turn = 0;

  COMPONENT(UnionInfo,
            OPTIONAL(e_TitleSceneNameText, e_TitleUnionNameText, e_TitleNationality, e_OKButton, e_LeaveButton,
                     e_DisbandButton, e_OKButtonText, e_LeaveButtonText, e_DisbandButtonText, e_DisbandLockImage,
                     e_Nationality, e_Stance, e_Comment, e_Language, e_Member, e_UnionId, e_ImageButton,
                     e_UnionMessageWindow, e_UnionDesignWindow, e_Footballer, e_Flick, e_FlickMagnification,
                     e_RectAvater, e_RectImage, e_ChoiceOkWindow),
            HANDLERS(OnClickNationality, OnClickStance, OnClickComment, OnClickLanguage, OnClickEmblem, OnClickShirtFP,
                     OnClickPantsFP, OnClickSocksFP, OnClickShirtGK, OnClickPantsGK, OnClickSocksGK, OnClickOK,
                     OnClickLeave, OnClickDisband))
};

}  // namespace UnionClient
