#pragma once

#include "platform/scene/component.h"

struct CareerRaidsData;
namespace PlayerAvatar {
class AvatarController;
}

// The raid boss in 3D: his footballer in the boss club's kit. He is a figure only, not one of a team's players, so
// that the scene changer's reset of the teams' players leaves him standing where the studio put him.
class RaidBossPlayer : public platform::Component {
 public:
  // Builds him anew for the raid, in place of the one held; a raid without a known footballer gives a dummy.
  void Init(const CareerRaidsData& raid);
  // Releases the figure.
  void Exit();
  Ref<PlayerAvatar::AvatarController> Figure() const { return m_avatar; }

  void OnEnable() override;
  void OnDestroy() override { Exit(); }

 private:
  Ref<Node> eFigure;
  Ref<PlayerAvatar::AvatarController> m_avatar;

  COMPONENT(RaidBossPlayer, FIELDS(eFigure))
};
