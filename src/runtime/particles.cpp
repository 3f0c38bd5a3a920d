/*
 * Emit adds particles with randomly drawn motion and lifetime, OnStep moves them and drops the
 * expired ones, and OnDraw paints the rest as squares whose opacity follows their age.
 */
#include "runtime/particles.h"

#include "runtime/draw/draw.h"
#include "runtime/random.h"

namespace mossgloom {

void particle_system::Emit(const ParticleType& type, Vec2 position) {
  const auto pick = [](ParticleType::Range range) { return Random_Real(range.low, range.high); };
  // The elements of a braced list are evaluated left to right, so direction, speed and life are
  // drawn in that order for a given seed.
  _particles.push_back(
      {type, position, Polar(1, pick(type.direction)), pick(type.speed), pick(type.life)});
}

void particle_system::OnStep() {
  for (Particle& particle : _particles) {
    particle.speed += particle.type.acceleration;
    particle.position = particle.position + particle.heading * particle.speed;
    ++particle.age;
  }
  // With a life of 2.5, a particle survives ages 1 and 2 and goes at 3, so age / life stays below
  // 1 for those that remain.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void particle_system::OnDraw() {
  for (const auto& [type, position, heading, speed, life, age] : _particles) {
    Draw_Rect(Rect::At(position.x, position.y, type.size, type.size), type.color,
              std::lerp(type.alpha_start, type.alpha_end, age / life));
  }
}

}  // namespace mossgloom
