// A workbench, which the fight never reaches: a small board on each corner of the main one, a
// keyframed bone on Space, and a blaster on Alt.

#include "battle/boards/battle_board_rect.h"
#include "core/anim/animator.h"
#include "core/player/player.h"
#include "fight/turns/turn_kit.h"
#include "runtime/input/keys.h"

namespace mossgloom {
namespace {

void KeyframedBone() {
  auto& bone = Battle_MakeBone({.x = 320, .y = 320, .length = 20});
  const auto animator = Animator::Create(ANIM_TWEEN_CUBIC, ANIM_EASE_OUT);
  // Out of order, and 0.8 twice: the later one holds.
  animator->SetKeyframe(bone, "length",
                        {{0, 10}, {0.1, 200}, {0.5, 100}, {0.8, 500}, {0.6, 40}, {0.8, 300}});
  animator->Play({.duration = 200, .direction = PlayDirection::ForwardAndBack,
                  .count = kEndlessPlays, .interval = 30, .auto_destroy = true});
}

void RandomBlaster() {
  Player_SetHp(99999);
  Battle_MakeVORN({.x = 320, .y = 320, .x_target = 320, .y_target = 320,
                   .angle_target = Random_Int(0, 360), .scale_x = 2, .scale_y = 2,
                   .time_beam_end_delay = 30});
}

class turn_test : public battle_turn {
  OBJECT_TYPE(turn_test, battle_turn);

 public:
  void OnCreate() override {
    SizeBoard(65, 65);
    for (const Vec2 corner : {Vec2{255, 255}, {255, 385}, {385, 385}, {385, 255}}) {
      Battle_CreateBoardRect({.x = corner.x, .y = corner.y,
                              .up = 25, .down = 25, .left = 25, .right = 25});
    }
  }

  void OnKeyPress(int key) override {
    if (key == kKeySpace) KeyframedBone();
    if (key == kKeyAlt) RandomBlaster();
  }
};

}  // namespace

const ObjectType& turn_test_type() { return turn_test::Type(); }

}  // namespace mossgloom
