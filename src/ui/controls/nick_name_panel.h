#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct NickNameData;

// The plate that shows a nickname, with the icon of its kind before it.
class NickNamePanel : public platform::Component {
 public:
  MEMBER_ENUM(NickNameAlignment, LEFT, CENTER, RIGHT);

  static constexpr std::string_view ARENA_NICKNAME_RESOURCES_PATH = "Scene/Arena/Sprite/ArenaNicknameIcon{0:D2}";

  // A null row shows a hyphen.
  void Init(const std::shared_ptr<NickNameData>& row, bool ignore_image, NickNameAlignment alignment);
  void Init(const std::shared_ptr<NickNameData>& row, bool ignore_image) { Init(row, ignore_image, mAlignment); }
  void Init(const std::shared_ptr<NickNameData>& row) { Init(row, eIgnoreImage); }
  void SetData(const std::shared_ptr<NickNameData>& row);
  void SetData(const std::string& text, int icon_type);
  // With `ignore_image` the text is placed as if there were no icon.
  void SetAlignment(NickNameAlignment alignment, bool ignore_image);

 private:
  NickNameAlignment mAlignment = NickNameAlignment::LEFT;
  bool eIgnoreImage = false;
  float ePadding = 8;
  Ref<platform::Text> eNameText;
  Ref<platform::RawImage> eIconImage;

  COMPONENT(NickNamePanel, FIELDS(mAlignment, eIgnoreImage, ePadding, eNameText), OPTIONAL(eIconImage))
};
