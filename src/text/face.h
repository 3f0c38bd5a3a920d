// Portraits: the speaker's face beside a text.
#pragma once

#include <vector>

#include "runtime/draw/surface.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

class face : public Instance {
  OBJECT_TYPE(face, Instance, FIELD(face_id), FIELD(emotion));

 public:
  void OnCreate() override { image.scale_x = image.scale_y = 2; }
  void OnEndStep() override { ChooseSprite(); }
  void OnDraw() override;
  void OnDrawGui() override;
  void OnDrawFace() const;

  /// Takes its picture from the tables when `emotion` or `talking` has changed.
  void ChooseSprite();

  int face_id = -1;  ///< what a typer's face link names
  int emotion = 0;
  bool talking = false;
  bool gui = false;
  SurfaceId surface_target = kNoSurface;

  // For each emotion: the sprite, its first frame and its animation speed.
  std::vector<SpriteId> idle_sprite{kNoSprite}, talk_sprite{kNoSprite};
  std::vector<double> idle_image{0}, talk_image{1};
  std::vector<double> idle_speed{0}, talk_speed{0.5};

 private:
  int _emotion_previous = -1;
  bool _talking_previous = false;
};

/// Each frame of its sprite is one emotion, and stays still while it talks.
class face_tolv : public face {
  OBJECT_TYPE(face_tolv, face);

 public:
  void OnCreate() override;
};

}  // namespace mossgloom
