#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_state_manager.h"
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
  void ShowNoHelper();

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

// The user's own club: its number, its coins, money, medals, pennants and raid record, and the pictures of its
// secretary and kit parts. It shows what it is given; the screens decide when. Missing labels and pictures are skipped.
class ClubMyInfoPanel : public platform::Component {
 public:
  void SetSecretary(int item_id);
  void SetShirt(int item_id) { ShowIcon(e_RawImageShirtBtn, item_id); }
  void SetPants(int item_id) { ShowIcon(e_RawImagePantsBtn, item_id); }
  void SetSocks(int item_id) { ShowIcon(e_RawImageSocksBtn, item_id); }
  void SetGkShirt(int item_id) { ShowIcon(e_RawImageGkShirtBtn, item_id); }
  void SetGkPants(int item_id) { ShowIcon(e_RawImageGkPantsBtn, item_id); }
  void SetGkSocks(int item_id) { ShowIcon(e_RawImageGkSocksBtn, item_id); }
  void SetInvitationId(int64_t id);
  void SetTollMoney(int64_t toll_money);
  void SetFreeMoney(int64_t free_money);
  void SetTotalMoney(int64_t toll_money, int64_t free_money);
  void SetGamePoint(int64_t points);
  void SetMedal(int64_t medals);
  // The label and its background show only while unions are on; the value is written either way.
  void SetGuildPoint(int64_t points, bool union_on = !GameStateManager::DISABLE_UNION_FLG);
  void SetRaidLog(int win, int lose, int draw);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  static void ShowIcon(const Ref<platform::RawImage>& image, int item_id);

  Ref<platform::RawImage> e_RawImageSecretaryBtn, e_RawImageShirtBtn, e_RawImagePantsBtn, e_RawImageSocksBtn,
      e_RawImageGkShirtBtn, e_RawImageGkPantsBtn, e_RawImageGkSocksBtn;
  Ref<platform::Text> e_TextSecretaryBtn, e_TextShirtBtn, e_TextPantsBtn, e_TextSocksBtn, e_TextGkShirtBtn,
      e_TextGkPantsBtn, e_TextGkSocksBtn, e_TextBattleDetailBtn;
  Ref<platform::Text> e_TextSecretaryChange, e_TextShirtChange, e_TextPantsChange, e_TextSocksChange,
      e_TextGkShirtChange, e_TextGkPantsChange, e_TextGkSocksChange;
  Ref<platform::Text> e_TextInvitationId, e_TextTollMoney, e_TextFreeMoney, e_TextTotalMoney, e_TextGamePoint,
      e_TextMedal, e_TextGuildPoint, e_TextRaid;
  Ref<platform::Text> e_TextInvitationIdValue, e_TextTollMoneyValue, e_TextFreeMoneyValue, e_TextTotalMoneyValue,
      e_TextGamePointValue, e_TextMedalValue, e_TextGuildPointValue, e_TextRaidValue;
  Ref<Node> e_ObjGuildPointBase;

  COMPONENT(ClubMyInfoPanel,
            OPTIONAL(e_RawImageSecretaryBtn, e_RawImageShirtBtn, e_RawImagePantsBtn, e_RawImageSocksBtn,
                     e_RawImageGkShirtBtn, e_RawImageGkPantsBtn, e_RawImageGkSocksBtn, e_TextSecretaryBtn,
                     e_TextShirtBtn, e_TextPantsBtn, e_TextSocksBtn, e_TextGkShirtBtn, e_TextGkPantsBtn,
                     e_TextGkSocksBtn, e_TextBattleDetailBtn, e_TextSecretaryChange, e_TextShirtChange,
                     e_TextPantsChange, e_TextSocksChange, e_TextGkShirtChange, e_TextGkPantsChange,
                     e_TextGkSocksChange, e_TextInvitationId, e_TextTollMoney, e_TextFreeMoney, e_TextTotalMoney,
                     e_TextGamePoint, e_TextMedal, e_TextGuildPoint, e_TextRaid, e_TextInvitationIdValue,
                     e_TextTollMoneyValue, e_TextFreeMoneyValue, e_TextTotalMoneyValue, e_TextGamePointValue,
                     e_TextMedalValue, e_TextGuildPointValue, e_TextRaidValue, e_ObjGuildPointBase))
};
