// A defeated enemy's picture, turning to dust from the top down.
#pragma once

#include "runtime/draw/surface.h"
#include "runtime/objects/handle.h"
#include "runtime/particles.h"

namespace mossgloom {

/// Lends the picture's shape to collision queries, and does nothing else.
class battle_death_particle_collision : public Instance {
  OBJECT_TYPE(battle_death_particle_collision, Instance);

 public:
  void OnCreate() override { visible = false; }
};

/// Its creator sets the fields; the dust begins to rise in the next frame.
class battle_death_particle : public Instance {
  OBJECT_TYPE(battle_death_particle, Instance);

 public:
  void OnCreate() override { _begin.Start(1); }
  void OnStep() override;
  void OnDraw() override;
  void OnCleanUp() override;

  SpriteId sprite = kNoSprite;
  double scale_x = 1, scale_y = 1;

 private:
  void Begin();
  void CrumbleRow();
  double Top() const;
  void DrawPicture() const;

  Timer _begin{*this, [this] { Begin(); }};
  Handle<particle_system> _dust;
  Handle<battle_death_particle_collision> _mask;
  Surface _surface;
  double _line = 0;  ///< all above this y has crumbled
};

}  // namespace mossgloom
