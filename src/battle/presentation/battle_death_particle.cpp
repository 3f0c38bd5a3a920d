/*
 * Turns a picture into dust behind a line that moves down the screen. Begin makes the particle
 * system and an invisible mask with the picture's shape; each step then emits grains where the
 * mask covers the line, and drawing shows only what lies below it. The object outlives the picture
 * until its last grain is gone, because cleaning up destroys the particle system too.
 */
#include "battle/presentation/battle_death_particle.h"

#include <algorithm>

#include "runtime/assets/assets.h"
#include "runtime/collision.h"
#include "runtime/draw/draw.h"

namespace mossgloom {
namespace {

constexpr int kGrain = 2;  ///< pixels
constexpr int kRowsPerFrame = 4;
constexpr ParticleType kDust{.size = kGrain,
                             .life = {20, 60},
                             .direction = {70, 110},
                             .speed = {0.1, 0.5},
                             .acceleration = 0.2};

}  // namespace

void battle_death_particle::Begin() {
  if (!Sprite_Exists(sprite)) {
    Destroy();
    return;
  }
  _dust = Instance_Create<particle_system>(0, 0, -200);
  _mask = Instance_Create<battle_death_particle_collision>(x, y);
  _mask->image.sprite = sprite;
  _mask->image.scale_x = scale_x;
  _mask->image.scale_y = scale_y;
  // A picture that reaches above the screen starts to crumble at the screen's edge, not out of
  // sight.
  _line = std::max(0.0, Top());
}

double battle_death_particle::Top() const { return y - Sprite_Get(sprite).origin.y * scale_y; }

void battle_death_particle::OnStep() {
  // The mask is missing until Begin has run.
  if (!_mask) return;
  if (_line < kScreenSize.height) {
    for (int row = 0; row < kRowsPerFrame; ++row) CrumbleRow();
  }
  // The line stops at the screen's edge, even where the picture reaches further down.
  const bool crumbled = _line > Top() + _mask->SpriteHeight() || _line >= kScreenSize.height;
  if (crumbled && _dust->Count() == 0) Destroy();
}

void battle_death_particle::CrumbleRow() {
  for (int column = 0; column < kScreenSize.width; column += kGrain) {
    const Vec2 point{static_cast<double>(column), _line};
    if (Collision_Contains(*_mask, point)) _dust->Emit(kDust, point);
  }
  _line += kGrain;
}

void battle_death_particle::DrawPicture() const {
  Draw_Sprite(sprite, x, y, {.scale_x = scale_x, .scale_y = scale_y});
}

void battle_death_particle::OnDraw() {
  // No row has crumbled yet, so the whole picture is drawn without the surface.
  if (_line == 0) {
    DrawPicture();
    return;
  }
  {
    // The picture is drawn in full on a cleared surface, then copied from one grain above the line
    // down to the screen's bottom. This cuts it at the line without working out parts of a scaled
    // sprite.
    const DrawScope scope(_surface.Id());
    Surface_Clear(_surface.Id());
    DrawPicture();
  }
  Draw_SurfacePart(_surface.Id(), {0, _line - kGrain, kScreenSize.width, kScreenSize.height});
}

void battle_death_particle::OnCleanUp() {
  _dust.Destroy();
  _mask.Destroy();
}

}  // namespace mossgloom
