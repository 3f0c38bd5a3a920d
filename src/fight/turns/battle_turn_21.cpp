// The finale. Its first two acts are in finale/; here the board comes back for a carousel of
// blasters that speeds up and runs down, and the player's one blow that lands ends the game.
// The turn itself never ends: it shows the end screen until the game is restarted.

#include <algorithm>

#include "battle/presentation/battle_menu_fight_anim_knife.h"
#include "core/mobilekey.h"
#include "core/player/player.h"
#include "fight/end_screen.h"
#include "fight/turns/finale/over_the_abyss.h"
#include "fight/turns/finale/walls_and_slams.h"
#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

constexpr Vec2 kCentre{320, 320};

// Each tween names its own starting value, so the board has to be at 335, angle 0 and y 240 when
// this is called, or it jumps. It ends centred on kCentre, around which the carousel turns.
void CloseBoard() {
  for (const char* side : {"down", "up", "left", "right"}) {
    Tween(battle_board::Type(), side, {.from = 335, .to = 65, .over = 30});
  }
  Tween(battle_board::Type(), "angle", {.from = 0, .to = 180, .over = 30});
  Tween(battle_board::Type(), "y", {.from = 240, .to = 320, .over = 30});
}

// Reaches only the red souls that exist at the time of the call; one created later keeps its own
// setting.
void LeaveAfterimages(bool enabled) {
  for (auto& soul : Instance_All<battle_soul_red>()) soul.canying = enabled;
}

// Both points lie behind the centre as seen along the angle, so the beam passes through it. At
// angle 0 the blaster slides from (-310, 320) to (180, 320) and fires to the right.
void BlastAcrossCentre(double angle) {
  const Vec2 from = kCentre - Polar(630, angle), to = kCentre - Polar(140, angle);
  Blaster({.from = {from.x, from.y}, .to = {to.x, to.y}, .angle = angle,
           .time_release_delay = 10, .time_beam_end_delay = 10, .time_move = 20});
}

// Starts at x 400 or 240, 15 pixels outside the board, and the speed takes the opposite sign to
// the side, so the bone heads inward: side 1 with speed 5 gives hspeed -5.
void FatalBone() {
  const int side = Random_Choose({1, -1});
  const auto make = Random_Coin() ? Battle_MakeBoneBottom : Battle_MakeBoneTop;
  const int speed = Random_Int(4, 6);
  make({.x = 320 + 80 * side, .length = Random_Int(20, 70), .hspeed = -speed * side,
        .color = Fatal});
}

void Slash() {
  auto& slash = Instance_Create<battle_menu_fight_anim_knife>(320, 110);
  slash.image.angle = 0;
  slash.image.speed = 1.5;
  slash.depth = -100000;
  Sound_Play(snd_slice);
}

class battle_turn_21 : public battle_turn {
  // AS is registered as a field because the tweens below address it by the name "AS"; the name has
  // to match in all these places.
  OBJECT_TYPE(battle_turn_21, battle_turn, FIELD(AS));

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_red>();
    SizeBoard(65, 65);
    Say(Random_Int(1, 100) == 1 ? speech::kFinaleRare : speech::kFinale);
  }

  void OnFrame(int frame) override {
    // Both acts are given each frame before the switch here, whose own steps begin only at 1640.
    _first_act.OnFrame(frame);
    _second_act.OnFrame(frame);
    switch (frame) {
      case 1640:
        ChimeSoul<battle_soul_red>();
        CloseBoard();
        _shake_hold.Start({.after = 1, .every = 1});
        break;
      case 1670:
        Sound_Play(snd_item_heal);
        Player_Heal(40);
        break;
      case 1680:
        LeaveAfterimages(true);
        _axle = Battle_MakeBone({.x = 320, .y = 320, .length = 140, .color = Blue, .duration = 0});
        Tween(_axle, "alpha", {.from = 0, .to = 1, .over = 60});
        AS = 1;
        // The pace climbs to 2 by frame 2280 and holds there until 2540, when the second tween
        // picks it up from the same value.
        Tween(Type(), "AS", {.from = 1, .to = 2, .over = 600, .pace = kSineIn});
        _axle_driver.Start({.after = 1, .every = 1});
        // A first call is enough: OrangePair and Blasters each set their own timer again, so the
        // wait is worked out anew from the current pace.
        _orange_pairs.Start(1);
        _blasters.Start(1);
        break;
      case 2540: Tween(Type(), "AS", {.from = 2, .to = 0.1, .over = 240, .pace = kSineIn}); break;
      case 2760:
        Sound_Stop(snp_2);
        Sound_Stop(snp_1);
        // The offset has been 0 until now, so the axle stayed centred. From here it rises 2 pixels
        // a frame while still turning.
        _axle_drift = -2;
        LeaveAfterimages(false);
        _orange_pairs.Stop();
        _blasters.Stop();
        _fatal_bones.Start({.after = 40, .every = 6});
        break;
      case 2820: _shake_hold.Stop(); break;
      case 2900: _fatal_bones.Stop(); break;
      case 2920: Slash(); break;
      case 2938:
        The<fader>().color = kBlack;
        // The full black hides the camera's jump to the end screen; it is lifted 17 frames later.
        The<fader>().alpha = 1;
        The<camera>().x = kEndScreenX;
        break;
      case 2955:
        Sound_Play(snd_logo);
        The<fader>().color = kBlack;
        The<fader>().alpha = 0;
        break;
      case kFinaleLastFrame: Instance_Create<mobilekey>(); break;
    }
  }

  void OnDraw() override {
    depth = -1000000;
    _second_act.DrawHint();
    // Starts only after the last frame of the switch, and nothing here ends the turn, so it is
    // then drawn on each call.
    if (time > kFinaleLastFrame) DrawEndScreen();
  }

  double AS = 1;  ///< the carousel's pace, as a factor

 private:
  /// What takes so many frames at a pace of 1.
  int AtPace(double frames) const { return std::max(1, ToInt(RoundHalfEven(frames / AS))); }

  void DriveAxle() {
    if (!_axle) return;
    _axle->angle = _axle_angle;
    _axle_angle += 2 * AS;
    _axle->y = 320 + _axle_offset;
    _axle_offset += _axle_drift;
  }

  void OrangePair() {
    // At pace 1 the next pair comes after 100 frames, at pace 2 after 50. AtPace never returns
    // less than 1, so the timer is always given a positive wait.
    _orange_pairs.Start(AtPace(100));
    Sound_Play(snd_noise);
    for (const int side : kSides) {
      // Speed grows with AS and the pull against it with its square, so the path stays the same
      // and is only run faster. At pace 1 a bone turns back after 50 frames, at pace 2 after 25,
      // both times about 125 pixels in.
      Battle_MakeBoneSCR({.x = 320 + 80 * side, .y = 320, .d = 90, .color = Orange, .c = 120,
                          .xx = -5 * AS * side, .xxx = 0.1 * AS * AS * side});
    }
  }

  void Blasters() {
    _blasters.Start(AtPace(10));
    BlastAcrossCentre(_blaster_angle);
    BlastAcrossCentre(_blaster_angle + 180);
    // Near full pace a second line at right angles makes the beams a cross. It drops out again
    // once the pace falls to 1.8.
    if (AS > 1.8) {
      BlastAcrossCentre(_blaster_angle + 270);
      BlastAcrossCentre(_blaster_angle + 90);
    }
    // The step is not scaled by AS: the carousel turns faster only because volleys follow each
    // other sooner.
    _blaster_angle += 8;
  }

  WallsAndSlams _first_act;
  OverTheAbyss _second_act{*this};

  Handle<battle_bullet_bone> _axle;  ///< the blue bone that turns at the centre
  double _axle_angle = 0, _axle_offset = 0, _axle_drift = 0;
  double _blaster_angle = 0;

  Timer _shake_hold{*this, HoldViewStill};
  Timer _axle_driver{*this, [this] { DriveAxle(); }};
  Timer _orange_pairs{*this, [this] { OrangePair(); }};
  Timer _blasters{*this, [this] { Blasters(); }};
  Timer _fatal_bones{*this, FatalBone};
};

}  // namespace

const ObjectType& battle_turn_21_type() { return battle_turn_21::Type(); }

}  // namespace mossgloom
