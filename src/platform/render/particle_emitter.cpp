/*
 * Moves a list of particles forward each animation step and draws it in one of two ways. OnAnimate
 * ages the particles, drops the expired ones and calls Emit, which spawns what the rate and burst
 * have earned. For a camera, Prepare turns the list into quads; under a canvas, OnAnimate adds a
 * Flat, which paints the same list. `flat_` tells the two apart, so Spawn and Bounds depend on it
 * too. Size and colour are worked out from age when drawing, not stored.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/painter.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

std::shared_ptr<Material> MakeGlow() {
  constexpr int kSize = 32;
  const auto dot = std::make_shared<Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float distance = glm::length((Vec2(x, y) + 0.5f) / (kSize / 2.f) - 1.f);
      // Opaque within 0.1 of the centre and clear from distance 1 outwards, so the corners never
      // show the quad's square outline.
      dot->SetPixel(x, y, Color::White().WithAlpha(glm::smoothstep(0.f, 0.9f, 1 - distance)));
    }
  }
  const auto material = Material::Parse("Tinted blend=additive two_sided=true");
  material->SetMainTexture(dot);
  return material;
}

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

// Stands in for the cameras under a canvas. It is not registered, so a copy of the emitter makes its own.
class ParticleEmitter::Flat final : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    const Ref<ParticleEmitter> emitter = Get<ParticleEmitter>();
    if (!emitter || emitter->materials.empty() || !emitter->materials[0]) return;
    const Material& material = *emitter->materials[0];
    const auto texture = material.MainTexture() ? material.MainTexture() : Texture::White();
    const Color tint = material.color() * material.GetColor("_TintColor");
    const Painter::Context context = painter.context;
    painter.context.additive = material.blend == Material::Blend::Additive;
    for (const Particle& particle : emitter->particles_) {
      const Vec2 across = Direction(particle.angle);
      const float size = emitter->SizeOf(particle);
      // Built from the saved placement each time, or every particle would be placed relative to
      // the one before.
      painter.context.placement = context.placement * Placement{across, {-across.y, across.x}, particle.position};
      painter.Picture({-size / 2, -size / 2, size, size}, *texture, {0, 0, 1, 1}, emitter->ColorOf(particle) * tint);
    }
    painter.context = context;
  }
};

REGISTER_COMPONENT(ParticleEmitter);

ParticleEmitter::ParticleEmitter() {
  // One material serves every emitter that keeps the default, so changing it in place changes them
  // all.
  static const std::shared_ptr<Material> glow = MakeGlow();
  materials = {glow};
}

ParticleEmitter::~ParticleEmitter() = default;

// Its own generator, so that effects never disturb the game's random numbers.
void ParticleEmitter::OnWake() {
  static uint32_t emitters = 0;
  random_state_ = ++emitters * 2654435761u;
}

float ParticleEmitter::Between(Vec2 range) {
  random_state_ = random_state_ * 1664525u + 1013904223u;
  // The low bits of such a generator repeat soonest, so they are dropped; the 24 left fit a float
  // exactly and keep the fraction below 1.
  return Lerp(range.x, range.y, static_cast<float>(random_state_ >> 8) / (1 << 24));
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (play_on_enable) Begin();
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  emitting_ = false;
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Family() const {
  return node()->GetAllInChildren<ParticleEmitter>();
}

void ParticleEmitter::Begin() {
  emitting_ = true;
  delay_left_ = start_delay;
  // A `time` of exactly 0 is what makes Emit add the burst. Particles already flying stay.
  time = owed_ = 0;
}

void ParticleEmitter::Play() {
  for (const auto& emitter : Family()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : Family()) emitter->emitting_ = false;
}

void ParticleEmitter::Clear() {
  for (const auto& emitter : Family()) emitter->particles_.clear();
}

void ParticleEmitter::OnAnimate() {
  // Comes before Emit, so that even the first particles spawn flat.
  if (!flat_ && node()->GetInParents<Canvas>()) {
    const Ref<Flat> flat = node()->Add<Flat>();
    flat->hit_target = false;
    flat_ = flat;
  }
  const float delta = Time::Delta();
  for (Particle& particle : particles_) {
    // The exponential makes drag independent of the frame rate: two steps of 0.05 slow a particle
    // as much as one of 0.1.
    particle.velocity = (particle.velocity + acceleration * delta) * std::exp(-drag * delta);
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  delay_left_ -= delta;
  // With no time passing, `time` would stay 0 and the burst would repeat each frame.
  if (emitting_ && delay_left_ <= 0 && delta > 0) Emit(delta);
}

void ParticleEmitter::Emit(float delta) {
  // At a rate of 20 and steps of 0.016, each step owes 0.32: the fourth reaches 1.28, spawns one
  // and carries 0.28 over.
  owed_ += rate * delta + (time == 0 ? burst : 0);
  for (; owed_ >= 1 && Count() < max_particles; --owed_) Spawn();
  // Drops whole particles refused at `max_particles`, which would otherwise pour out together once
  // there is room.
  owed_ -= std::floor(owed_);
  time += delta;
  if (time < duration) return;
  time = 0;
  emitting_ = looping;
}

void ParticleEmitter::Spawn() {
  Vec3 direction(Direction(90 + Between({-spread, spread})), 0);
  if (!flat_) {
    // An even draw of the height, not of the angle, spreads directions evenly over the sphere's
    // cap: 25 degrees gives 0.906 to 1, and 180 gives -1 to 1.
    const float up = Between({Direction(spread).x, 1});
    const Vec2 around = Direction(Between({0, 360})) * std::sqrt(std::max(0.f, 1 - up * up));
    direction = {around.x, up, around.y};
  }
  const Vec3 place{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
  const auto pick = static_cast<size_t>(Between(Vec2(0, colors.size())));
  // With no colours, `pick` is 0 and fails the test, giving white. The least lifetime keeps age /
  // lifetime from dividing by zero.
  Particle particle{.position = place * area,
                    .velocity = direction * Between(speed),
                    .color = pick < colors.size() ? colors[pick] : Color::White(),
                    .size = Between(particle_size),
                    .spin = Between(spin),
                    .angle = spin == Vec2(0) ? 0 : Between({0, 360}),
                    .lifetime = std::max(Between(lifetime), 0.001f),
                    .age = 0};
  if (trail && !flat_) {
    particle.position = node()->ToWorld(particle.position);
    particle.velocity = node()->Rotation() * particle.velocity;
  }
  particles_.push_back(particle);
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1.f, end_scale, particle.age / particle.lifetime);
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
  const float progress = particle.age / particle.lifetime;
  // Squaring holds the first colour longer: at half its life a particle has gone only a quarter of
  // the way to `end_tint`.
  return particle.color * Lerp(Color::White(), end_tint, progress * progress);
}

Mat4 ParticleEmitter::ToWorld() const { return trail ? Mat4(1) : node()->LocalToWorld(); }

std::optional<Sphere> ParticleEmitter::Bounds() const {
  if (flat_ || particles_.empty()) return std::nullopt;
  const Mat4 to_world = ToWorld();
  const float scale = glm::length(Vec3(to_world[1]));
  Sphere bounds{node()->Position(), 0};
  for (const Particle& particle : particles_) {
    const float distance = glm::distance(bounds.centre, Vec3(to_world * Vec4(particle.position, 1)));
    // A quad's corner lies 0.71 of its size from its centre, so adding the whole size covers it at
    // any angle.
    bounds.radius = std::max(bounds.radius, distance + SizeOf(particle) * scale);
  }
  return bounds;
}

Renderer::Drawing ParticleEmitter::Prepare(const Camera& camera) {
  const Mat4 to_world = ToWorld();
  const float scale = glm::length(Vec3(to_world[1]));
  const Quat facing = camera.node()->Rotation();
  std::vector<Mesh::Vertex> vertices;
  std::vector<unsigned> indices;
  for (const Particle& particle : particles_) {
    // Runs before the corners are added, so `vertices.size()` is the index of this quad's first:
    // the second particle gets 4, 5, 6, 4, 6, 7.
    for (unsigned corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    const Vec3 centre = to_world * Vec4(particle.position, 1);
    const Vec2 across = Direction(particle.angle) * SizeOf(particle) * scale;
    const Pixel color = Pixel::From(ColorOf(particle));
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec2 offset = across * (uv.x - 0.5f) + Vec2(-across.y, across.x) * (uv.y - 0.5f);
      vertices.push_back({centre + facing * Vec3(offset, 0), facing * Vec3(0, 0, -1), uv, color});
    }
  }
  if (!geometry_) geometry_ = Mesh::CreateGeometry();
  geometry_->SetVertices(vertices.data(), std::span(vertices).size_bytes(), GL_STREAM_DRAW);
  geometry_->SetIndices(indices.data(), indices.size(), GL_STREAM_DRAW);
  part_ = {0, indices.size()};
  // Points into members that the next Prepare overwrites, so it must be used before another camera
  // prepares.
  return {geometry_.get(), {&part_, 1}};
}

}  // namespace platform
