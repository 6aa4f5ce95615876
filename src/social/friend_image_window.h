// One row of the friend, trade or friendly-match list: a club, its standing with the player and the buttons that act
// on it. The rows only show; the friend list window owns them and does what their buttons ask.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct OtherUser;
class NickNamePanel;

namespace FriendList {

class CanvasFriend;

class FriendImageWindow : public platform::Component {
 public:
  enum class YesButtonMode { NONE, APPLICATION, APPROVAL, TRADE, COMPETITION };
  enum class NoButtonMode { NONE, DENIAL, CANCEL };

  void SetMode(int mode) { m_mode = mode; }
  void SetCanvasFriend(const Ref<CanvasFriend>& owner) { m_canvasFriend = owner; }
  void SetUserData(const std::shared_ptr<OtherUser>& user);
  const std::shared_ptr<OtherUser>& m_userInfo() const { return m_user; }
  void updateUserInfoDisp();
  // The emblems and flags that all rows share; the scenes drop them when they are left.
  static void ClearImageCache();
  // The emblems and flags of these clubs, made aside for rows copied from `pattern`, at the size that they draw them at
  // under `view` where that is given: for a list that comes before its screen. TakePictures gives them to the rows.
  struct Pictures {
    // By emblem item and by nationality.
    std::unordered_map<int, std::shared_ptr<platform::Texture>> emblems, flags;
  };
  static Pictures ReadyPicturesOf(const std::vector<std::shared_ptr<OtherUser>>& clubs, const Ref<Node>& pattern,
                                  const Ref<Node>& view);
  static void TakePictures(Pictures pictures);
  void DestroyTexture();

  void OnClickProfile();
  void OnClickYes();
  void OnClickNo();

 private:
  void SetButtons();
  void ShowStatus(const char* key);
  void SetFriendCount();

  Ref<Node> e_ObjButtonYes, e_ObjButtonNo, e_ObjButtonNo2, e_ObjApplyingIcon, e_ObjTradingIcon;
  Ref<platform::Text> e_TextButtonYes, e_TextButtonNo, e_TextButtonNo2;
  Ref<Node> e_ObjImageEmblem, e_ObjImageFlag, e_ObjDivision;
  Ref<platform::Text> e_TextClubName, e_TextChatName, e_TextClubLevel, e_TextLastTime, e_TextLastTimeValue;
  Ref<platform::Text> eTextInviteState, eTextFriendCount;
  Ref<NickNamePanel> e_NickNamePanel;

  int m_mode = 0;
  std::shared_ptr<OtherUser> m_user;
  YesButtonMode m_yesButtonMode = YesButtonMode::NONE;
  NoButtonMode m_noButtonMode = NoButtonMode::NONE;
  Ref<CanvasFriend> m_canvasFriend;

  COMPONENT(FriendImageWindow,
            OPTIONAL(e_ObjButtonYes, e_ObjButtonNo, e_ObjButtonNo2, e_ObjApplyingIcon, e_ObjTradingIcon,
                     e_TextButtonYes, e_TextButtonNo, e_TextButtonNo2, e_ObjImageEmblem, e_ObjImageFlag, e_ObjDivision,
                     e_TextClubName, e_TextChatName, e_TextClubLevel, e_TextLastTime, e_TextLastTimeValue,
                     eTextInviteState, eTextFriendCount, e_NickNamePanel),
            HANDLERS(OnClickProfile, OnClickYes, OnClickNo))
};

}  // namespace FriendList
