// A fixture for the soul modes: an endless turn on a board from (220, 220) to (420, 420).
#pragma once

#include <gmock/gmock.h>

#include "battle/block.h"
#include "core/globals.h"
#include "support/near.h"
#include "support/test_battle.h"

namespace mossgloom {

class SoulTest : public testing::Test {
 protected:
  /// The new soul stands at the board's centre, (320, 320), unless the old one had left it.
  template <class Mode>
  static Mode& Become() {
    Battle_SetSoul<Mode>();
    return The<Mode>();
  }

  static block& MakeWall(const Rect& box) {
    auto& wall = Instance_Create<block>(box.left, box.top);
    wall.image.scale_x = box.Width() / wall.SpriteWidth();
    wall.image.scale_y = box.Height() / wall.SpriteHeight();
    return wall;
  }

  /// Holds keys for some frames, and returns how far the soul went. The next frame sees them go up.
  Vec2 Steer(const std::vector<int>& keys, int frames = 1) {
    const Vec2 start = The<battle_soul>().Position();
    for (const int key : keys) game.Hold(key);
    game.Run(frames);
    for (const int key : keys) game.Release(key);
    return The<battle_soul>().Position() - start;
  }

  TestBattle game{{.turn = SquareBoard(100)}};
};

}  // namespace mossgloom
