#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/if_present.h"

class NickNamePanel;
struct OtherUser;
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Button;
class RawImage;
class Texture;
class Text;
}  // namespace platform

// A club's name and emblem, and what other clubs may know of it. A value without its place in the layout is skipped.
class ClubBasicInfoPanel : public platform::Component {
 public:
  void SetClubName(const std::string& name);
  void SetEmblem(int item_id);
  void SetEmblemButtonEnabled(bool enabled);
  void SetChatName(const std::string& name);
  void SetClubLevel(int level, int supporters, int supporter_max);
  void SetNationality(int nationality_id);
  void SetHometown(int hometown_id);
  void SetDivision(int division_id);
  void SetTotalLogin(int days);
  void SetLastLogin(const std::string& played_at);
  void SetFriendNum(int friends, int friend_max);
  void SetGuildName(const std::string& name, int guild_id);
  // A title that the table lacks shows none.
  void SetNickname(int nickname_id);
  void SetGreeting(int club_phrase_id);
  void SetVisibleTitleButton(bool visible) { platform::SetShown(eTitleButton, visible); }
  void SetVisibleGreetingButton(bool visible) { platform::SetShown(eGreetingButton, visible); }

  // The footballer that the club lends to others, photographed from a figure of his own; no club for the user's.
  void SetHelper(int helper_pc_footballer_id, const std::shared_ptr<OtherUser>& other_user);
  // Gives up a photograph still on its way.
  void HelperCancel();
  void SetEnablePlayerButton(bool enable, bool is_lock);
  // Also false once the renderer has given the photograph up, so that no window waits for ever.
  bool GetIsHelperImageSetting() const;
  void OnDestroy() override { DestroyAvatar(); }

 private:
  void setHelperImage(std::shared_ptr<platform::Texture> texture);
  void DestroyAvatar();

  Ref<platform::Text> eClubName;
  Ref<platform::RawImage> eEmblem;
  Ref<platform::Button> eEmblemButton;
  Ref<platform::Text> eChatName, eLevel, eNationality, eHometown, eDivision, eTotalLogin, eLastLogin, eFriends,
      eGuildName, eNickname, eGreeting;
  Ref<Node> eTitleButton, eGreetingButton;
  Ref<NickNamePanel> eNicknamePlate;  // The title on its plate, where the layout has one.
  Ref<platform::Button> eHelperButton;
  Ref<platform::RawImage> eHelperPicture;
  Ref<platform::Text> eHelperName, eHelperPosition, eHelperRarity;
  Ref<Node> eHelperLock;
  // One frame for each position, of which the helper's alone shows; his specialty's mark, when he has one.
  Ref<Node> eHelperFrameFw, eHelperFrameMf, eHelperFrameDf, eHelperFrameGk, eHelperSpeciality;

  Ref<PlayerAvatar::AvatarController> m_avatar;
  uint32_t m_RenderRequestHandle = 0;
  bool m_IsHelperImageSetting = false;

  COMPONENT(ClubBasicInfoPanel, FIELDS(eClubName, eEmblem, eEmblemButton),
            OPTIONAL(eChatName, eLevel, eNationality, eHometown, eDivision, eTotalLogin, eLastLogin, eFriends,
                     eGuildName, eNickname, eGreeting, eTitleButton, eGreetingButton, eNicknamePlate, eHelperButton,
                     eHelperPicture, eHelperName, eHelperPosition, eHelperRarity, eHelperLock, eHelperFrameFw,
                     eHelperFrameMf, eHelperFrameDf, eHelperFrameGk, eHelperSpeciality))
};

// The user's own secretary and kit parts.
class ClubMyInfoPanel : public platform::Component {
 public:
  void SetSecretary(int item_id);
  void SetShirt(int item_id) { ShowIcon(eShirt, item_id); }
  void SetPants(int item_id) { ShowIcon(ePants, item_id); }
  void SetSocks(int item_id) { ShowIcon(eSocks, item_id); }
  void SetGkShirt(int item_id) { ShowIcon(eGkShirt, item_id); }
  void SetGkPants(int item_id) { ShowIcon(eGkPants, item_id); }
  void SetGkSocks(int item_id) { ShowIcon(eGkSocks, item_id); }
  // The club's own figures; skipped where the layout has no place for them.
  void SetInvitationId(int64_t id);
  void SetTotalMoney(int toll_money, int free_money);
  void SetGamePoint(int points);
  void SetMedal(int medals);
  void SetRaidLog(int win, int lose, int draw);

 private:
  static void ShowIcon(const Ref<platform::RawImage>& image, int item_id);

  Ref<platform::RawImage> eSecretary, eShirt, ePants, eSocks, eGkShirt, eGkPants, eGkSocks;
  Ref<platform::Text> eInvitationId, eTotalMoney, eGamePoint, eMedal, eRaidLog;

  COMPONENT(ClubMyInfoPanel, FIELDS(eSecretary, eShirt, ePants, eSocks, eGkShirt, eGkPants, eGkSocks),
            OPTIONAL(eInvitationId, eTotalMoney, eGamePoint, eMedal, eRaidLog))
};
