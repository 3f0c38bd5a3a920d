// Square particles that fly, speed up and fade.
#pragma once

#include <vector>

#include "runtime/objects/instance.h"

namespace mossgloom {

struct ParticleType {
  struct Range {
    double low = 0, high = 0;
  };

  Color color = kWhite;
  double size = 1;
  double alpha_start = 1, alpha_end = 0;
  Range life{};  ///< frames
  Range direction{};
  Range speed{};
  double acceleration = 0;
};

/// Moves its particles in its step and draws them at its depth.
class particle_system : public Instance {
  OBJECT_TYPE(particle_system, Instance);

 public:
  void OnStep() override;
  void OnDraw() override;

  void Emit(const ParticleType& type, Vec2 position);
  int Count() const { return static_cast<int>(_particles.size()); }

 private:
  struct Particle {
    ParticleType type;
    Vec2 position, heading;
    double speed, life, age = 0;
  };

  std::vector<Particle> _particles;
};

}  // namespace mossgloom
