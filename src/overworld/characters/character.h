// The root of everyone and everything in the overworld that can walk, talk or be talked to.
#pragma once

#include "battle/block.h"
#include "overworld/characters/facing.h"

namespace mossgloom {

inline constexpr int kNoCharId = -1;
inline constexpr int kPlayerCharId = 0;

/// How a character looks while it does one thing, facing one way.
struct SpriteSet {
  SpriteId sprite = kNoSprite;
  double image = 0;  ///< the frame to start at
  double speed = 0;  ///< sprite frames per game frame
  bool flip_x = false;
};

/// It is a wall itself, so characters stop at one another.
class character : public block {
  OBJECT_TYPE(character, block, FIELD(char_id), FIELD(dir), FIELD(dir_locked), FIELD(collision),
              FIELD(res_override));

 public:
  /// The sprite that a descendant's constructor gives it fills all its sprite sets at first.
  character() {
    image.sprite = spr_default;
    visible = true;
  }

  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;

  /// The player pressed confirm with this in front of them.
  virtual void OnInteract();
  virtual void OnInteractEnd() { interacting = false; }

  int char_id = kNoCharId;  ///< how text commands and triggers pick it out
  Facing dir = Facing::Down;
  bool dir_locked = false;
  bool talking = false;
  bool interacting = false;
  PerFacing<double> move{0};        ///< frames of walking left
  PerFacing<double> move_speed{2};  ///< pixels per frame
  bool collision = true;            ///< it stops at walls

  PerFacing<SpriteSet> res_idle, res_move, res_talk;
  bool res_override = false;  ///< someone else chooses its sprite

 protected:
  /// For standing and walking. The side view faces right, and is mirrored for the left.
  void SetViews(SpriteId up, SpriteId down, SpriteId side);

 private:
  /// A new sprite set is chosen whenever this changes.
  struct Pose {
    Facing dir;
    bool talking, walking;

    friend bool operator==(Pose, Pose) = default;
  };

  void Walk(Facing way);
  void ChooseSprite();

  std::optional<Pose> _pose_previous;
};

}  // namespace mossgloom
