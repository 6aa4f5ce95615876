#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/item_stack.h"
#include "core/kept_text.h"
#include "core/scene_base.h"

struct OtherUser;
struct OwnedFootballerData;
struct TradeNotify;
struct UserBox;
struct UserBoxTradeFootballer;
namespace platform {
class Texture;
}

class TradeUtil {
 public:
  // The bundle of pictures in the game's language that holds the mark of an item already offered, and its name there.
  static constexpr const char* LANGUAGE_ASSET_BUNDLE_NAME = "language_item";
  static constexpr const char* ITEM_SELECTED_TEXTURE_NAME = "I_Selected_01";

  // Whether the user has logged in on enough days to trade. It can say so itself when not.
  static bool CheckMyTotalLoginDay(bool show_dialog);
  // The same for another club; false for none.
  static bool CheckTotalLoginDay(const std::shared_ptr<OtherUser>& other_user, bool show_dialog);
  // Whether a trade may be proposed to that club: same publisher and division, no running trade, enough login days.
  static bool IsCanTrade(const std::shared_ptr<OtherUser>& other_user);
  // The number of items held in these stacks: the trade tickets of a trade reply.
  static int CalcItemTotalNum(const std::vector<UserItemStack>& item_list);
  static int GetTradeFootballerMax();
  // The trade that a note of a proposal whose answer has not come waits on: it has no id yet.
  static constexpr int kProposedTrade = -1;
  // Tells the user of what happened to his trades since he last looked; nothing for none.
  static void DispNotify(const std::shared_ptr<TradeNotify>& trade_notify);
  // What the notice says, to be read in the language of its telling; empty for a kind the game does not know.
  static KeptText NotifyText(const TradeNotify& trade_notify);
  // A footballer record for showing a reward-style target: of the user's own club at the target's level, or of another
  // club at level 1. Null for a target that is no footballer, or without the club.
  static std::shared_ptr<OwnedFootballerData> CreateOwnedFootballerData(int target_type, int target_value, int cnt,
                                                                        const std::shared_ptr<OtherUser>& other_user);
  static std::shared_ptr<OwnedFootballerData> CreateOwnedFootballerData(const std::shared_ptr<UserBox>& user_box,
                                                                        const std::shared_ptr<OtherUser>& other_user);
  static std::shared_ptr<OwnedFootballerData> CreateOwnedFootballerData(const UserBoxTradeFootballer& trade_box,
                                                                        const std::shared_ptr<OtherUser>& other_user);
  // The mark of an offered item, read from the language bundle while the trade's item list is open; null without one.
  static void LoadLanguageTexture();
  static void Clear();
  static std::shared_ptr<platform::Texture> GetItemSelectedTexture();

 private:
  static inline std::shared_ptr<platform::Texture> s_itemSelectedTexture;
};

class CanvasTrade;
namespace FriendList {
class CanvasFriend;
}
namespace Network {
class Message;
}

// The trade screen: the user's running trade, or the friend list to start one.
class TradeScene : public SceneBaseInMenuCommon {
 public:
  enum class OPEN_TYPE { FROM_TOP, FROM_OTHER_SCENE };
  enum class State { NONE, GET_TRADE_START, NUM };

  static inline OPEN_TYPE mOpenType = OPEN_TYPE::FROM_TOP;
  // The club whose trade news the inbox leads to: the screen opens straight on the trade with it, whose window tells
  // the news, where the list of clubs would leave the player to guess which one holds it; with a club that is a
  // friend no more, whose window cannot open, the list tells it. Once only.
  static inline std::optional<int> sClubOfNews;
  // The end of the trade that the news tells (done, or called off), told by the screen when the server has nothing
  // left to tell of it: the start, or an earlier window with the club, told it already.
  static inline std::shared_ptr<TradeNotify> sEndOfNews;

  void OnWake() override;
  void init() override;
  bool waitInit() override { return m_isGetTradeEnded; }
  void exit() override;
  void OnStep() override;
  // Back from the trade window to the list.
  void Reload();
  void BackToScene();

 private:
  bool OnGetTrade(Network::Message& message);
  bool OnNewsOfPastFriend(Network::Message& message);

  Ref<FriendList::CanvasFriend> e_CanvasFriend;
  Ref<CanvasTrade> e_CanvasTrade;
  State m_state = State::NONE;
  bool m_isGetTradeEnded = false;
  // The end of the trade that the news of a club that is a friend no more tells, while its trade is read.
  std::shared_ptr<TradeNotify> m_endOfNews;

  COMPONENT(TradeScene, FIELDS(e_CanvasFriend, e_CanvasTrade))
};
