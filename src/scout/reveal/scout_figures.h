#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/avatar_controller.h"
#include "scout/scout_base.h"

namespace platform {
class Animator;
class Texture;
struct Pixel;
}  // namespace platform
struct OwnedFootballerData;
struct UniformItemSet;
class Player;

namespace Scout {

// What the four figures share: an animator (one is added when the node has none) and the controller it plays.
class FigureBase : public ScoutBase {
 public:
  MEMBER_ENUM(SHOES_TEX, NORMAL, RARE, SPECIAL, NUM);
  // The boots of the three looks.
  static constexpr std::array<int, 3> UNIFORM_SHOES_ITEM_ID = {131, 132, 133};

  void OnWake() override;

  Ref<platform::Animator> eAnimator;
  std::string eAnimationName;  // Empty: none.

 protected:
  // From the bundle `asset`, or the scout animator bundle when that is empty or not on the device.
  void LoadAnimator(const std::string& asset = {});
  void ClearAnimator();
  // A copy of `model` under this node, in its local place.
  Ref<Node> Adopt(const Ref<Node>& model);

  COMPONENT(FigureBase, FIELDS(eAnimationName), OPTIONAL(eAnimator))
};

// A drawn footballer, as a full avatar in the user's own kit. The free-kick game and the limit break use it too: the
// avatar exists right after Init, and stays when its new owner takes it away and destroys the figure.
class Footballer : public FigureBase {
 public:
  // By FootballerPositionType.
  static constexpr std::array<int, 5> UNIFORM_NUMBER = {1, 10, 10, 10, 10};

  // `index` -1 keeps the footballer; `_number` 0 or less is his position's number; no `uniform_set` is the user's
  // kit; `body_size` -1 keeps his own.
  void Init(int index, bool rarity_shoes = false, int _number = 0, std::shared_ptr<UniformItemSet> uniform_set = {},
            SHOES_TEX shoes = SHOES_TEX::NORMAL, bool isAsync = false, int body_size = -1);
  Ref<PlayerAvatar::AvatarController> GetAvatar() const { return m_avatar; }
  Ref<Player> GetPlayer() const { return m_player; }
  // Another figure's avatar in place of this one's; it plays this figure's motion.
  void CopyAvatar(const Ref<PlayerAvatar::AvatarController>& avatar);
  // Replaces the body-size scale that generation gave the model.
  void ChangeScale(float scale);
  // Hiding discards the avatar.
  void SetActive(bool active) override;

  std::string eAssetName;  // Empty: the scout animator bundle.

 private:
  void DiscardAvatar();
  void FinishAvatar(bool generate);

  int m_footballer_id = 0;
  Ref<PlayerAvatar::AvatarController> m_avatar;
  Ref<Player> m_player;

  COMPONENT(Footballer, FIELDS(eAssetName))
};

// Nobody in particular, in the user's field kit: he stands in for an item prize.
class MobPlayer : public FigureBase {
 public:
  static constexpr int TEXTURE_INDEX_BODY = 0;
  static constexpr int TEXTURE_INDEX_NUMBER = 1;
  static constexpr int TEXTURE_INDEX_NUM = 2;
  static constexpr std::array<int, TEXTURE_INDEX_NUM> TEX_LENGTH = {256, 64};
  static constexpr std::array<int, TEXTURE_INDEX_NUM> TEX_POS_X = {0, 45};
  static constexpr std::array<int, TEXTURE_INDEX_NUM> TEX_POS_Y = {0, 142};
  static constexpr int UNIFORM_NUMBER = 10;
  static constexpr const char* MODEL_NAME = "MobModel";
  static constexpr int MODEL_BUNDLE_NO = 1;
  // The model's head part, and the face's skin that matches the shade of its body.
  static constexpr std::string_view HEAD_MATERIAL = "head";
  static constexpr int FACE_SKIN = 2;

  void Init(bool rarity_shoes, SHOES_TEX shoes, bool avatar_create);
  void Clear();
  Ref<Node> GetModel() const { return m_model; }
  void CopyModel(const Ref<Node>& model);
  void SetActive(bool active) override;
  void OnEnable() override;

  // The skin with the body colours and then the number laid over it; null when a piece is missing.
  static std::shared_ptr<platform::Texture> createAtlasBodyTexture(const std::vector<platform::Pixel>* body,
                                                                   const std::shared_ptr<platform::Texture>& skin,
                                                                   const std::shared_ptr<platform::Texture>& number);

 private:
  void BuildModel();
  void DrawFace();

  Ref<Node> m_model;
  bool m_rarityShoes = false;
  SHOES_TEX m_shoesTexture = SHOES_TEX::NORMAL;

  COMPONENT(MobPlayer)
};

// A model from a scout model bundle, standing for an item.
class ItemFigure : public FigureBase {
 public:
  Ref<Node> GetModel() const { return m_model; }
  void CopyModel(const Ref<Node>& model);
  // Hiding destroys the model and empties the animator.
  void SetActive(bool active) override;

 protected:
  void DropModel();
  // Nothing without the bundle on the device or without a name.
  void LoadModel(int bundle_no, const std::string& name);

  Ref<Node> m_model;

  COMPONENT(ItemFigure)
};

// The model of a coach item.
class Coach : public ItemFigure {
 public:
  void Init(int item_id);

  COMPONENT(Coach)
};

// The model of a mental-trainer item.
class Trainer : public ItemFigure {
 public:
  void Init(int item_id);

  COMPONENT(Trainer)
};

}  // namespace Scout
