#pragma once

#include "shop/item_base_scene.h"

struct OtherUser;

// The item box on four tabs of things to give another club: items, kit parts for outfield players and for keepers,
// and emblems. The last kit part or emblem of each kind stays with the club.
class ItemPresentScene : public ItemBaseScene {
 public:
  using ItemBaseScene::Init;
  void Init(const OtherUser& user);

  void OnButtonClickTogglePresentItem() { OnTogglePresent(TOGGLE_TYPE::PRESENT_ITEM, DrawType::PresentItem); }
  void OnButtonClickTogglePresentAvatarFP() {
    OnTogglePresent(TOGGLE_TYPE::PRESENT_AVATAR_FP, DrawType::PresentAvatarFP);
  }
  void OnButtonClickTogglePresentAvatarGK() {
    OnTogglePresent(TOGGLE_TYPE::PRESENT_AVATAR_GK, DrawType::PresentAvatarGK);
  }
  void OnButtonClickTogglePresentEmblem() { OnTogglePresent(TOGGLE_TYPE::PRESENT_EMBLEM, DrawType::PresentEmblem); }

 private:
  void OnTogglePresent(TOGGLE_TYPE type, DrawType draw);
  bool isOn(TOGGLE_TYPE type) const;
  void setInfoText(const std::string& text);
  static const char* GuideOf(TOGGLE_TYPE type);

  Ref<platform::Text> e_TextInfo;

  COMPONENT(ItemPresentScene, OPTIONAL(e_TextInfo),
            HANDLERS(OnButtonClickTogglePresentItem, OnButtonClickTogglePresentAvatarFP,
                     OnButtonClickTogglePresentAvatarGK, OnButtonClickTogglePresentEmblem))
};
