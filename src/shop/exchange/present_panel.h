// One row of the present box: a waiting present with its reason, end and receive button, or one history entry.
#pragma once

#include <map>
#include <memory>

#include "model/user_box.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class RemainingTime;
class UserBoxScene;
namespace platform {
class Texture;
}

class PresentPanel : public platform::Component {
 public:
  MEMBER_ENUM(State, NONE, MOVE);
  // Ids of the reasons whose text gets a club name filled in by getPresentReasonsText. The text of
  // any other reason is shown without formatting.
  static constexpr int FRIEND_PRESENT = 21;
  static constexpr int INVITE_OUEN = 22;
  static constexpr int INVITE_LEVEL_UP = 23;
  static constexpr int SEND_PRESENT = 42;
  // Compared with the history entry's receive_type to word its receipt line. Selling and absorbing
  // have their own wording; any other value, 1 included, gets the general one.
  static constexpr int RECEIVE_OPEN = 1;
  static constexpr int RECEIVE_SELL = 2;
  static constexpr int RECEIVE_ABSORB = 3;
  static constexpr float MOVE_SPEED = 4;  // Row heights a second.

  void SetUser(UserBoxScene* scene) { m_userBoxScene = scene; }
  // Redraws nothing by itself: the new type shows when the next record is set.
  void SetType(int type) { m_type = type; }
  void SetUserBoxData(std::shared_ptr<UserBox> box);
  void SetUserBoxHistoryData(std::shared_ptr<UserBoxHistory> history);
  void SetPos(float x, float y);
  Vec2 GetPos() const;
  float GetContentsHeight() const;
  // The present's id, or -1.
  int GetId() const { return m_userBox ? m_userBox->id : -1; }
  void SetMove();
  // Also true before the first move. After SetMove it stays false until OnStep has carried the row
  // its full height.
  bool IsMoveEnd() const { return m_state == State::NONE; }
  static void ClearItemTextureCache() { s_iconTextureCache.clear(); }

  void OnButtonClickReceiveItem();
  void OnButtonClickInfo();
  void OnStep() override;

  Ref<Node> eItemObject, eItemImage, ePosition, eRareStar, eRare, eNationality;
  Ref<platform::Text> eItemName, eName, eTextA01, eTextB02, eTextB03, eGetBtnText;
  Ref<RemainingTime> e_RemainTime;
  Ref<Node> eTextLimitBase, eTextReasonsBase, eTextReceiptBase, eTextDispatchBase, eGetBtn, eSellBtn;
  Ref<platform::Button> e_WindowButton;

 private:
  void measure();
  void setParam();
  void setCommonParam(int target_type, int target_value, int count);
  void fitStars(int rarity);
  void setPresentParam(int target_type);
  void setReceiptParam(int target_type);
  void setDispatchParam();
  std::string getPresentReasonsText() const;
  static std::shared_ptr<platform::Texture> loadItemTexture(int item_id);
  static std::string timeLine(const std::string& time, const char* date_key, const char* time_key, const char* end_key);

  std::shared_ptr<UserBox> m_userBox;
  std::shared_ptr<UserBoxHistory> m_userBoxHistory;
  // Not owned. The row tests it only for null, so the scene must outlive any row that can still be
  // tapped.
  UserBoxScene* m_userBoxScene = nullptr;
  int m_type = 0;
  State m_state = State::NONE;
  // Unscaled height of the row; 0 means not measured yet.
  float m_contentsOneHeight = 0;
  // Distance covered in the current move, from 0 up to m_contentsOneHeight.
  float m_moveHeight = 0;
  // Keyed by item id and shared by all rows. A null entry marks an item for which no picture was
  // found.
  static inline std::map<int, std::shared_ptr<platform::Texture>> s_iconTextureCache;

  COMPONENT(PresentPanel,
            OPTIONAL(eItemObject, eItemImage, ePosition, eRareStar, eRare, eNationality, eItemName, eName, eTextA01,
                     eTextB02, eTextB03, eGetBtnText, e_RemainTime, eTextLimitBase, eTextReasonsBase, eTextReceiptBase,
                     eTextDispatchBase, eGetBtn, eSellBtn, e_WindowButton),
            HANDLERS(OnButtonClickReceiveItem, OnButtonClickInfo))
};
