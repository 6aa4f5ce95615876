// A free kick in flight, over and over, for the benchmark.

#include "platform/scene/physics.h"
#include "platform/scene/world.h"

namespace {

// Kicks the ball at the goal every 1.6 s, bending it to the left as it flies.
class FreeKickFlightStage : public platform::Component {
 public:
  void OnStep() override {
    const auto body = e_Ball ? e_Ball->Get<platform::RigidBody>() : nullptr;
    if (!body) return;
    m_time -= platform::Time::Delta();
    if (m_time <= 0) {
      m_time = 1.6f;
      e_Ball->SetPosition({15, 0.11f, 0});
      body->Teleport();
      body->AddImpulse({14.9f, 3.6f, -1.2f});
      body->AddAngularImpulse({0, 0.01f, 0});
    } else if (m_time > 0.6f) {
      body->AddForce({0, 0, 3});
    }
  }

  Ref<Node> e_Ball;

 private:
  float m_time = 0;

  COMPONENT(FreeKickFlightStage, FIELDS(e_Ball))
};

}  // namespace

REGISTER_COMPONENT(FreeKickFlightStage);
