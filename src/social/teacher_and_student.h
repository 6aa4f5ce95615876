// A disciple's teacher: its club, the last cheer that the disciple received, the programme's next reward, and the
// ways to leave the teacher, see its club and ask it to be a friend.
#pragma once

#include <array>
#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace Network {
class Message;
}
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Texture;
}
class CampaignTelopScroll;
class InviteScene;
class NickNamePanel;

class TeacherAndStudent : public platform::Component {
 public:
  // The values index the panel arrays below and the title table in the source file, so a new entry
  // needs its place in both. TEACHER_TYPE_NUM is the array size, here 6.
  enum TeacherType { DISCIPLE, ACHIEVEMENT, HOMETOWN, UNION, LOGIN, GREETING, TEACHER_TYPE_NUM };
  // Works in the same way for the reward panel: the level needed, then what is given.
  enum RewardType { CONTITIONS, REWARD, REWARD_TYPE_NUM };

  void OnStart() override;
  void OnDestroy() override;

  void Init();
  // True from OnStart on, set just before Init runs.
  bool IsInit() const { return m_isInit; }
  // Receives the portrait that setReward asked for and releases the avatar behind it.
  void SetFaceImage(std::shared_ptr<platform::Texture> texture);

  Ref<InviteScene> e_InviteScene;
  Ref<CampaignTelopScroll> e_CampaignTelopScroll;
  Ref<platform::Text> e_TitleText, e_TeacherSubTitleText, e_ClubNameText, e_ShortClubNameText, e_LevelText,
      e_CheerSubTitleText, e_CheerHistoryText, e_RewardSubTitleText, e_RewardHistoryText, e_ResolutionBtnText,
      e_ClubBtnText, e_FriendBtnText, e_RewardBtnText;
  Ref<Node> e_EmblemObj, e_NationalityObj, e_ItemObj, e_ItemBase, e_PlayerBase;
  Ref<platform::RawImage> e_PlayerImage;
  Ref<NickNamePanel> e_NickNamePanel;
  // Titles and values run in parallel: the same index gives both halves of one line.
  std::array<Ref<platform::Text>, TEACHER_TYPE_NUM> e_TeacherPanelTitle, e_TeacherPanelText;
  std::array<Ref<platform::Text>, REWARD_TYPE_NUM> e_RewardPanelTitle, e_RewardPanelText;

 private:
  void campaignInit();
  void setParam();
  // Called at the end of setParam, so it runs only when there is a teacher.
  void setReward();
  void changeWindow();
  void OnButtonClickResolution();
  void OnButtonClickClub();
  void OnButtonClickFriend();
  void OnButtonClickReward();
  // Common callback of the leave, friend and status requests; returns whether it handled the
  // reply.
  bool callbackMessage(Network::Message& message);

  bool m_isInit = false;
  // Set from the portrait request until the picture arrives or the component is destroyed.
  Ref<PlayerAvatar::AvatarController> m_avatar;

  COMPONENT(TeacherAndStudent,
            FIELDS(e_InviteScene, e_TitleText, e_TeacherSubTitleText, e_ClubNameText, e_LevelText, e_CheerSubTitleText,
                   e_CheerHistoryText, e_RewardSubTitleText, e_RewardHistoryText, e_ResolutionBtnText, e_ClubBtnText,
                   e_FriendBtnText, e_RewardBtnText, e_EmblemObj, e_NationalityObj, e_ItemObj, e_ItemBase, e_PlayerBase,
                   e_PlayerImage, e_NickNamePanel, e_TeacherPanelTitle, e_TeacherPanelText, e_RewardPanelTitle,
                   e_RewardPanelText),
            OPTIONAL(e_CampaignTelopScroll, e_ShortClubNameText),
            HANDLERS(OnButtonClickResolution, OnButtonClickClub, OnButtonClickFriend, OnButtonClickReward))
};
