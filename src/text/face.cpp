/*
 * Draws a portrait and picks its picture by its emotion and by whether it talks. The choice is
 * made at the end of a step, and the drawing happens in one of the two passes, as `gui` says.
 */
#include "text/face.h"

#include <numeric>

#include "core/asset_names.h"
#include "runtime/assets/assets.h"
#include "runtime/draw/draw_scope.h"

namespace mossgloom {

void face::OnDraw() {
  if (!gui) OnDrawFace();
}

void face::OnDrawGui() {
  if (gui) OnDrawFace();
}

void face::OnDrawFace() const {
  const DrawScope scope(surface_target);
  DrawSelf();
}

void face::ChooseSprite() {
  // The previous emotion starts at -1, so emotion 0 still gets its picture the first time.
  if (emotion == _emotion_previous && talking == _talking_previous) return;
  const auto entry = [&](const auto& table, auto fallback) {
    // Each table is checked against its own length, so a short one falls back alone.
    return emotion >= 0 && emotion < std::ssize(table) ? table[emotion] : fallback;
  };
  image.sprite = entry(talking ? talk_sprite : idle_sprite, spr_default);
  image.frame = entry(talking ? talk_image : idle_image, 0.0);
  image.speed = entry(talking ? talk_speed : idle_speed, 0.0);
  _emotion_previous = emotion;
  _talking_previous = talking;
}

void face_tolv::OnCreate() {
  Base::OnCreate();
  image.sprite = spr_face_tolv;
  const int emotions = Sprite_Get(image.sprite).frames;
  idle_sprite.assign(emotions, image.sprite);
  idle_speed.assign(emotions, 0);
  idle_image.resize(emotions);
  // With four frames this gives 0, 1, 2, 3: emotion 2 shows frame 2.
  std::iota(idle_image.begin(), idle_image.end(), 0);
  talk_sprite = idle_sprite;
  talk_image = idle_image;
  talk_speed = idle_speed;
}

}  // namespace mossgloom
