#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "avatar/avatar_infomation.h"
#include "model/footballer_position_type.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

struct UniformItems;
struct GuildUniformItems;
struct UniformAvatarInfomation;
struct CommonFootballerData;
class Player;
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Animator;
}

namespace FootballerDisplay {

using BodyAtlas = std::vector<platform::Pixel>;

// By FootballerPositionType: a forward wears 11, a midfielder 7, a defender 2, a keeper 1.
inline constexpr std::array<int, 5> UNIFORM_NUMBER = {0, 11, 7, 2, 1};

// The club's kit atlas: each given item dresses its part; a part without one keeps the record's own.
BodyAtlas ClubAtlas(UniformAvatarInfomation& uniform, const UniformItems* items, bool is_field_player);
// The same with the union's shirt, shorts and socks over the club's.
BodyAtlas UnionAtlas(UniformAvatarInfomation& uniform, const GuildUniformItems* items, bool is_field_player);

// What both displays share: one avatar under the node, tagged and with its footballer's component.
struct Display {
  // `master` null, or `avatar_made` false, gives the faceless figure in that kit.
  void Build(const Ref<Node>& owner, const std::shared_ptr<CommonFootballerData>& master,
             std::shared_ptr<UniformAvatarInfomation> uniform, PlayerAvatar::BodyPixels atlas, int number,
             bool is_field_player);
  void Finish(const Ref<Node>& owner, const std::string& animation, const std::string& asset,
              const Ref<platform::Animator>& animator);
  void Discard();

  Ref<PlayerAvatar::AvatarController> avatar;
  Ref<Player> player;
};

}  // namespace FootballerDisplay

namespace ClubInfoClient {

// One footballer of the club in 3D, in a kit that is being chosen.
class Footballer : public platform::Component {
 public:
  static constexpr std::array<int, 5> UNIFORM_NUMBER = FootballerDisplay::UNIFORM_NUMBER;

  static int UniformNumber(FootballerPositionType position) { return UNIFORM_NUMBER.at(static_cast<size_t>(position)); }

  // Builds him anew, at once. A footballer id of -1 keeps the previous one; an unknown one gives a faceless figure.
  void Init(const UniformItems& field, const UniformItems& keeper, int footballer_id, bool isFieldPlayer);
  // Dresses the avatar that is there without building it again.
  void UpdateUniform(const UniformItems& field, const UniformItems& keeper);
  Ref<Player> GetPlayer() const { return m_display.player; }
  Ref<PlayerAvatar::AvatarController> GetAvatar() const { return m_display.avatar; }

  void OnEnable() override;

  std::string eAnimationName;
  std::string eAssetName;
  Ref<platform::Animator> eAnimator;

 private:
  int m_footballerId = -1;
  FootballerDisplay::Display m_display;
  // Shared with every footballer in the same kit.
  PlayerAvatar::BodyPixels m_bodyTextures;
  bool m_isFieldPlayer = true;

  COMPONENT(Footballer, OPTIONAL(eAnimationName, eAnimator, eAssetName))
};

}  // namespace ClubInfoClient

namespace UnionClient {

// The club's footballer in the union's kit, for the union's screens and its championship.
class Footballer : public platform::Component {
 public:
  static constexpr std::array<int, 5> UNIFORM_NUMBER = FootballerDisplay::UNIFORM_NUMBER;

  // On the given kit records of both sides.
  void Init(const UniformAvatarInfomation& field_uniform, const UniformAvatarInfomation& keeper_uniform,
            int footballer_id, int edit_number, bool isFieldPlayer, const GuildUniformItems* field_items,
            const GuildUniformItems* keeper_items);
  // On the club's own kit when `useUserData`, else on a bare one.
  void Init(const GuildUniformItems* field_items, const GuildUniformItems* keeper_items, int footballer_id,
            bool isFieldPlayer, int edit_number, bool useUserData);
  void UpdateUniform(const GuildUniformItems* field_items, const GuildUniformItems* keeper_items);
  void Clear();
  Ref<Player> GetPlayer() const { return m_display.player; }
  Ref<PlayerAvatar::AvatarController> GetAvatar() const { return m_display.avatar; }

  std::string eAnimationName;
  std::string eAssetName;
  Ref<platform::Animator> eAnimator;

 private:
  // Without footballer data, or without a club record where `needs_user`, a faceless figure stands in.
  void Build(std::shared_ptr<UniformAvatarInfomation> base, const GuildUniformItems* items, int edit_number,
             bool keep_base_on_failure, bool needs_user);

  int m_footballer_id = -1;
  FootballerDisplay::Display m_display;
  // Shared with every footballer in the same kit.
  PlayerAvatar::BodyPixels m_bodyTextures;
  bool m_is_field_player = true;

  COMPONENT(Footballer, OPTIONAL(eAnimationName, eAnimator, eAssetName))
};

}  // namespace UnionClient
