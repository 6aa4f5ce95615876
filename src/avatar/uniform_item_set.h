#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/uniform_items.h"
#include "platform/base/fields.h"

ENUM(PlayerAvatarType, FieldPlayer, GoalKeeper, Kind);

struct UniformAvatarInfomation;

// A club's kit as item ids; 0 stands for no item.
struct UniformItemSet : UniformItems {
  std::shared_ptr<UniformItemSet> Clone() const { return std::make_shared<UniformItemSet>(*this); }
  std::string ToString() const;
  // The shirt decides.
  PlayerAvatarType GetPlayerType() const;
  // Writes the parts and their colours into a look.
  void SetupUniform(const std::shared_ptr<UniformAvatarInfomation>& uniform) const;
  // The looks are indexed by PlayerAvatarType.
  void SetupUniform(const std::vector<std::shared_ptr<UniformAvatarInfomation>>& uniforms) const;
  bool IsValid() const;

  RECORD(UniformItemSet)
};

// How a kit looks. The part ids are item ids; the colours and the number design come from the items' rows.
struct UniformAvatarInfomation {
  UniformAvatarInfomation() = default;
  explicit UniformAvatarInfomation(PlayerAvatarType type) : player_type(type) {}

  std::shared_ptr<UniformAvatarInfomation> Clone() const { return std::make_shared<UniformAvatarInfomation>(*this); }
  void CopyFrom(const std::shared_ptr<UniformAvatarInfomation>& src);
  std::string ToString() const;
  // Takes the five ids and leaves the colours alone.
  void SetItem(const UniformItemSet& items);
  std::shared_ptr<UniformItemSet> ToItemSet() const;

  PlayerAvatarType player_type = PlayerAvatarType::FieldPlayer;
  int shirt_id = 0;
  int shirt_color_id = 0;
  int pants_id = 0;
  int pants_color_id = 0;
  int socks_id = 0;
  int socks_color_id = 0;
  int shoes_id = 0;
  int shoes_color_id = 0;
  int gloves_id = 0;
  int gloves_color_id = 0;
  int number_id = 0;

  RECORD(UniformAvatarInfomation,
         FIELDS(player_type, shirt_id, shirt_color_id, pants_id, pants_color_id, socks_id, socks_color_id, shoes_id,
                shoes_color_id, gloves_id, gloves_color_id, number_id))
};
