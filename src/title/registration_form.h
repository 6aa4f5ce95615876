#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AnimationControler;
namespace DataBase {
class IManagerBase;
}
namespace Network {
class Message;
}

// The form that founds a club. It opens step by step: the area, the home town, then the two names.
class RegistrationForm : public platform::Component {
 public:
  static constexpr const char* ANIME_BACK = "AWrittenOath_Out";

  // Frees the tables that the form loaded.
  void ReleaseData();

  void OnStart() override;
  void OnStep() override;

  // The club exists, and the form has left the screen.
  bool IsSignedUp = false;

 private:
  enum MaskPattern { Hometown, ClubName, ChatName };
  enum class State { InputCity, InputHometown, ButtonWait };

  void OnButtonClickCity();
  void OnButtonClickHometown();
  void TakeCity(int area_id);
  void TakeHometown(int hometown_id);
  void OnInputTextClubNameEnd();
  void OnInputTextChatNameEnd();
  void DeleteClubNameDefault();
  void DeleteChatNameDefault();
  void OnButtonClickOk();
  // The key of the text that says what is wrong.
  std::optional<std::string> FindFault() const;
  void OnButtonYes();
  void OnButtonNo();
  void CloseConfirmation();
  void SetEditable(bool editable);
  bool callbackMessage(Network::Message& message);
  Task Leave();

  Ref<platform::Text> eTextCountryOfCitizenship, eInputCityText, eInputHomeTownText;
  Ref<platform::Button> eCityButton, eHometownButton, eYesBtn;
  Ref<platform::InputField> eInputClubNameText, eInputChatNameText;
  // Keys in the layout, texts from the start on.
  std::string eClubNameDefault, eChatNameDefault;
  std::vector<Ref<Node>> eMaskObj;
  Ref<Node> eDialogObj;
  Ref<platform::Text> eDialogCountryOfCitizenshipText, eDialogCityText, eDialogHomeTownText, eDialogClubNameText,
      eDialogChatNameText;
  Ref<platform::Animator> eAnime;

  State mState = State::InputCity;
  int mAreaId = -1;
  int mHometownId = -1;
  std::string mClubName, mChatName;
  std::vector<DataBase::IManagerBase*> mLoadedTables;
  bool mIsEnd = false;

  COMPONENT(RegistrationForm,
            FIELDS(eTextCountryOfCitizenship, eInputCityText, eInputHomeTownText, eCityButton, eHometownButton, eYesBtn,
                   eInputClubNameText, eInputChatNameText, eClubNameDefault, eChatNameDefault, eMaskObj, eDialogObj,
                   eDialogCountryOfCitizenshipText, eDialogCityText, eDialogHomeTownText, eDialogClubNameText,
                   eDialogChatNameText, eAnime),
            HANDLERS(OnButtonClickCity, OnButtonClickHometown, OnInputTextClubNameEnd, OnInputTextChatNameEnd,
                     DeleteClubNameDefault, DeleteChatNameDefault, OnButtonClickOk, OnButtonYes, OnButtonNo))
};
