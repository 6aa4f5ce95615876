#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

// Sprays particles around its node's y axis. Cameras draw them facing the eye; under a canvas they are flat, in the
// canvas's units, and drawn in their place among the graphics. Without `materials` they are soft dots of added light
// in the "Tinted" shader.
class ParticleEmitter final : public Renderer {
 public:
  ParticleEmitter();
  ~ParticleEmitter() override;

  bool play_on_enable = true;
  bool looping = true;
  float start_delay = 0;
  float duration = 1;
  float rate = 20;  // Each second.
  int burst = 0;    // At the start of each round.
  int max_particles = 500;
  // Each particle draws these from a range: "min max".
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 particle_size{0.2f};
  Vec2 spin{0};
  // A particle starts in a box of this size, and flies up to `spread` degrees off the axis: 180 is all around.
  Vec3 area{0};
  float spread = 25;
  Vec3 acceleration{0};
  float drag = 0;
  // Each takes one of `colors`, and blends to `end_scale` times its size and `end_tint` times its colour.
  std::vector<Color> colors{Color::White()};
  Color end_tint{1, 1, 1, 0};
  float end_scale = 1;
  // Particles stay behind when the node moves. Not under a canvas.
  bool trail = false;

  // These reach the emitters below it too. Stop lets the particles live out.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  // Seconds into the round. Set it to 0 to begin the round again.
  float time = 0;

  std::optional<Sphere> Bounds() const override;
  Drawing Prepare(const Camera& camera) override;
  void OnWake() override;
  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;

 private:
  class Flat;
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size, spin, angle, lifetime, age;
  };

  void Begin();
  void Emit(float delta);
  void Spawn();
  float Between(Vec2 range);
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  Mat4 ToWorld() const;
  std::vector<Ref<ParticleEmitter>> Family() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float delay_left_ = 0;
  float owed_ = 0;
  uint32_t random_state_ = 1;
  Ref<Component> flat_;
  std::unique_ptr<gl::Geometry> geometry_;
  Mesh::Part part_;

  COMPONENT(ParticleEmitter,
            FIELDS(play_on_enable, looping, start_delay, duration, rate, burst, max_particles, lifetime, speed,
                   particle_size, spin, area, spread, acceleration, drag, colors, end_tint, end_scale, trail),
            HANDLERS(Play, Stop, Clear))
};

}  // namespace platform
