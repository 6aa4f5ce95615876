// A teacher's page: its disciples, how many it has had, the reward for its next ones, and invitations posted on
// three social networks, each of which earns a reward again once its own wait has passed.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace Network {
// Only references, shared pointers and Ref handles to the types declared ahead here appear below,
// so their names are enough and their headers stay out of whatever includes this one.
class Message;
}
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Texture;
}
class CampaignTelopScroll;
class RemainingTime;

// There is one m_status, one m_snsType and one m_postMessage for the whole page, so it can keep
// track of a single post at a time, whichever of the three networks it goes to.
class DiscipleWanted : public platform::Component {
 public:
  // Values count up from FACEBOOK at 0, so a valid network doubles as an index into the
  // per-network arrays. INVALID is -1 and must not be used as one. A new network belongs before
  // NUM, which then grows the arrays by itself.
  enum class SnsType { INVALID = -1, FACEBOOK, TWITTER, LINE, NUM };
  // NONE is 0 and DONE is 16, so ALL, being last, equals the 17 real states. New states have to go
  // before ALL to keep that true.
  enum class Status {
    INVALID = -1,
    NONE,
    LINK,
    LINK_WAIT,
    LINK_FAILED,
    LOGIN,
    LOGIN_WAIT,
    LOGIN_FAILED,
    POST_SNS_MESSAGE_DIALOG,
    POST_SNS_MESSAGE_DIALOG_WAIT,
    POST_SNS_MESSAGE_DIALOG_CANCEL,
    POST_SNS_MESSAGE,
    POST_SNS_MESSAGE_WAIT,
    POST_SNS_MESSAGE_FAILED,
    SEND_MESSAGE,
    CALLBACK_WAIT,
    CALLBACK_END,
    DONE,
    ALL
  };
  // LINE is 2, so NUM and this constant are 3.
  static constexpr int SNS_NUM = static_cast<int>(SnsType::NUM);
  static constexpr float WAIT_TIME = 1.0f;

  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  void Init();
  bool IsInit() const { return m_isInit; }
  // The disciple rows call it after their requests: true reads the disciples again and goes back to the top.
  void ListUpdate(bool is_reset);
  void SetFaceImage(std::shared_ptr<platform::Texture> texture);

  Ref<CampaignTelopScroll> e_CampaignTelopScroll;
  Ref<platform::Text> e_TitleText, e_DiscipleSubTitleText;
  // Facebook, Twitter, LINE.
  std::array<Ref<platform::Text>, SNS_NUM> e_NextText, e_GetAwardText;
  // Element 2 belongs to LINE, as in the two text arrays above. The order has to stay that of
  // SnsType in all three.
  std::array<Ref<RemainingTime>, SNS_NUM> e_NextTimeText;
  Ref<platform::Text> e_AwardTitleText, e_AwardConditionText, e_AwardItemNumText, e_AwardButtonText, e_NotAwardText;
  Ref<Node> e_AwardConditionObj, e_ItemBase, e_ItemImage, e_PlayerBase, e_AwardButtonObj;
  Ref<platform::RawImage> e_PlayerImage;
  Ref<platform::Text> e_DiscipleListText, e_CurrentDiscipleText, e_CurrentDiscipleNum, e_GraduatedDiscipleText,
      e_GraduatedDiscipleNum, e_TotalDiscipleText, e_TotalDiscipleNum, e_NotDiscipleText;
  Ref<Node> e_PageBase;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_ContentRectTransform;
  // The disciple's row.
  Ref<Node> e_PanelTemplate;

 private:
  // The click handlers take no argument, so each network needs one of its own. They differ only in
  // the value they pass on to startPost.
  void OnButtonClickFacebook() { startPost(SnsType::FACEBOOK); }
  void OnButtonClickTwitter() { startPost(SnsType::TWITTER); }
  void OnButtonClickLine() { startPost(SnsType::LINE); }
  void OnButtonClickReward();
  void startPost(SnsType sns);
  void setParam();
  void setReward();
  void removeRows();
  void updateLimitTimeText();
  void stepPost();
  void snsPostMessage();
  void snsSendMessage();
  void showPrize();
  bool callbackMessage(Network::Message& message);

  // No network is chosen at first. The value has to be checked or set before it is cast to an
  // index.
  SnsType m_snsType = SnsType::INVALID;
  std::string m_postMessage;
  Status m_status = Status::NONE;
  std::vector<Ref<Node>> m_objectList;
  float m_waitTime = 0;
  Ref<PlayerAvatar::AvatarController> m_avatar;
  bool m_isReset = false;
  bool m_isInit = false;
  float m_facebookLoginWaitTimerDefault = 1.0f;
  float m_facebookLoginWaitTimer = 0;

  // The two optional references can be left unset, so code that uses them has to check them first.
  COMPONENT(DiscipleWanted,
            FIELDS(e_TitleText, e_DiscipleSubTitleText, e_NextText, e_GetAwardText, e_NextTimeText, e_AwardTitleText,
                   e_AwardConditionText, e_AwardItemNumText, e_AwardButtonText, e_NotAwardText, e_AwardConditionObj,
                   e_ItemBase, e_ItemImage, e_PlayerBase, e_AwardButtonObj, e_PlayerImage, e_DiscipleListText,
                   e_CurrentDiscipleText, e_CurrentDiscipleNum, e_GraduatedDiscipleText, e_GraduatedDiscipleNum,
                   e_TotalDiscipleText, e_TotalDiscipleNum, e_NotDiscipleText, e_ScrollRect, e_ContentRectTransform,
                   e_PanelTemplate),
            OPTIONAL(e_CampaignTelopScroll, e_PageBase),
            HANDLERS(OnButtonClickFacebook, OnButtonClickTwitter, OnButtonClickLine, OnButtonClickReward))
};
