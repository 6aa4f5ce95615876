// One row of the social-network friend list: the person, the club that plays, and the buttons that hide or show the
// person and send the club a friend request.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct OtherUser;
namespace platform {
class Texture;
}
struct SnsFriend;

namespace FriendList {

class CanvasFriend;

class SnsFriendImageWindow : public platform::Component {
 public:
  // Only the first owner counts.
  void SetCanvasFriend(const Ref<CanvasFriend>& owner) {
    if (!m_canvasFriend) m_canvasFriend = owner;
  }
  void SetSnsUserData(const std::shared_ptr<SnsFriend>& sns, const std::shared_ptr<OtherUser>& club);
  const std::shared_ptr<SnsFriend>& GetSnsUserData() const { return m_snsuserInfo; }
  void DestroyTexture() {}
  // The friend's picture, once downloaded; the row shows a figure until then.
  void SnsUserIconComponentSet(const std::shared_ptr<platform::Texture>& picture);

  void OnClickProfile();
  void OnClickNoDisplay();
  void OnClickDisplay();
  void OnClickPropose();

 private:
  Ref<platform::Text> e_TextSnsName, e_TextClubName, e_TextClubLevel, e_TextLastTime, e_TextLastTimeValue;
  Ref<Node> e_ObjDivision, e_LinkIcon, e_SnsIcon, e_ObjApplyingBtn, e_ObjDisplayNgBtn, e_ObjDisplayOkBtn;
  Ref<platform::Text> e_TextApplyingBtn, e_TextDisplayNgBtn, e_TextDisplayOkBtn;

  std::shared_ptr<SnsFriend> m_snsuserInfo;
  std::shared_ptr<OtherUser> m_userInfo;
  Ref<CanvasFriend> m_canvasFriend;

  COMPONENT(SnsFriendImageWindow,
            OPTIONAL(e_TextSnsName, e_TextClubName, e_TextClubLevel, e_TextLastTime, e_TextLastTimeValue, e_ObjDivision,
                     e_LinkIcon, e_SnsIcon, e_ObjApplyingBtn, e_ObjDisplayNgBtn, e_ObjDisplayOkBtn, e_TextApplyingBtn,
                     e_TextDisplayNgBtn, e_TextDisplayOkBtn),
            HANDLERS(OnClickProfile, OnClickNoDisplay, OnClickDisplay, OnClickPropose))
};

}  // namespace FriendList
