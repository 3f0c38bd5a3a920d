/*
 * Plays a long timed act in which patterns are spawned on fixed frames and then left to their own
 * speeds and tweens. OnFrame matches exact frame numbers, so a skipped frame loses its event for
 * good. Frame 331 has to come first: OpenBoard starts both timers and sets _floor, which frame
 * 1100 moves away. The spinner and the second platform are likewise made in one case and tweened
 * through their handles in later ones. Tweens that follow each other on one property are joined by
 * hand, so start values and delays must match where the last one ended.
 */
#include "fight/turns/finale/over_the_abyss.h"

#include "core/player/player.h"
#include "fight/turns/patterns.h"
#include "runtime/draw/draw_text.h"

namespace mossgloom {
namespace {

// Runs on each tick of _fall_check, so the harm repeats for as long as the soul is below y 480,
// not once on crossing it.
void HurtFallenSoul() {
  if (The<battle_soul>().y > 480) Player_HurtKr();
}

/// Two columns of spinning stubs, in from the edges of the view.
void Columns() {
  // Every sideways and turning term carries `side`, which keeps the columns mirror images; the
  // rows run from y 0 to 660 in steps of 60.
  for (const int side : kSides) {
    for (int row = 0; row < 12; ++row) {
      Battle_MakeBonekvo({.x = 320 + 330 * side, .y = 60 * row, .d = 90, .c = 30, .dd = side,
                          .xxx = -0.2 * side, .ddd = -0.15 * side, .time = 30,
                          .speedx = -6 * side, .speedd = -4.5 * side, .speedxx = 0.05 * side});
    }
  }
}

/// Two tall bones lunge from `side` to just beyond the middle, and fall back.
void Lunge(int side) {
  // The speed of 8.6 loses 0.1 a frame and reaches zero after 86 frames, about 370 pixels in: from
  // x 660 to roughly 290 when `side` is 1.
  for (const int distance : {340, 352}) {
    Battle_MakeBoneSCR({.x = 320 + distance * side, .y = 400, .d = 90, .c = 160,
                        .xx = -8.6 * side, .xxx = 0.1 * side});
  }
}

void TossedStar() {
  // The centre climbs at 4 and loses 0.05 a frame, so it turns after 80 frames, about 160 pixels
  // up near y 280, and then falls.
  auto& star = Makebonecircle({.number = 5, .size = 90, .x = 320, .y = 440, .h = 20, .v = 20,
                               .l = 120, .enable = 0, .ys = -4, .yss = 0.05});
  Tween(star, "length", {.from = 1, .to = 111, .over = 40, .pace = kSineIn});
  // Both turns cover 480 degrees with the same length and pace, so they stay in step; change them
  // together.
  Tween(star, "angle", {.from = 90, .to = 570, .over = 180, .pace = kSineIn});
  Tween(star, "extra_angle", {.from = 0, .to = 480, .over = 180, .pace = kSineIn});
}

/// A lying bar that grows out of nothing, and then swings by its vertical speed.
void SwingingBar(double y, const Change& vspeed) {
  // Created at the length its tween starts from, so the bar does not show at another size first.
  auto& bar = Battle_MakeBoneSCR({.x = 320, .y = y, .c = -10});
  Tween(bar, "length", {.from = -10, .to = 120, .over = 50, .pace = kSineInOut});
  Tween(bar, "vspeed", vspeed);
}

void Pendulums() {
  for (const int side : kSides) {
    auto& bone = Battle_MakeBone({.x = 320 + 335 * side, .y = 200, .length = 120, .angle = 90});
    // Three tweens share hspeed end to end: 72 frames, then 10, then 60 from frame 82. Each starts
    // at the value the last one reached, or the bone would jerk.
    Tween(bone, "hspeed", {.from = -10 * side, .to = side, .over = 72});
    Tween(bone, "hspeed", {.from = side, .to = 4 * side, .over = 10, .delay = 72});
    Tween(bone, "hspeed", {.from = 4 * side, .to = -5 * side, .over = 60, .delay = 82});
    Tween(bone, "angle",
          {.from = 90, .to = 90 - 540 * side, .over = 130, .pace = kSineIn, .delay = 82});
  }
}

/// They swing in until only a small hole is left at their centre, and are gone after 90 frames.
void Spokes() {
  auto& spokes = Makebonecircle({.number = 8, .size = 90, .x = 320, .y = 210, .h = 600, .v = 600,
                                 .l = 1120, .enable = 2, .rot = 2, .ii = 2});
  // Serves as a countdown on the field that RemoveBones sets to 1.
  Tween(spokes, "shanchu", {.from = 0, .to = 1, .over = 90});
}

/// Closes in while it is orange, turns white, opens a little and flies up out of the view.
void Noose() {
  auto& ring = Makebonecircle({.number = 20, .type = BulletType::Orange, .x = 320, .y = 220,
                               .h = 350, .v = 350, .l = 10, .enable = 1, .rot = 3, .ex = 90});
  // Both axes get the same changes, so the ring stays round. The stages start at 0, 81 and 101,
  // and the last ends at 116, when the climb begins.
  for (const char* widening : {"XXX", "YYY"}) {
    Tween(ring, widening, {.from = -9, .to = 0, .over = 81});
    Tween(ring, widening, {.from = 0, .to = 3.5, .over = 20, .delay = 81});
    Tween(ring, widening, {.from = 3.5, .to = 0, .over = 15, .delay = 101});
  }
  Tween(ring, "y", {.from = 220, .to = -80, .over = 60, .delay = 116});
  // The type is tweened as a number, within one frame, at the moment the closing stage ends.
  // OnFrame plays its ding on frame 1411, which is 1330 + 81.
  Tween(ring, "type", {.from = 2, .to = 0, .over = 1, .delay = 81});
}

void UnfoldThirdPlatform() {
  auto& platform = Battle_MakePlatform({.x = 320, .y = 400, .width = 4, .sticky = true});
  Tween(platform, "image.scale_y", {.from = 0, .to = 1, .over = 25});
  Tween(platform, "width", {.from = 0, .to = 4, .over = 25});
  Tween(platform, "y", {.from = 450, .to = 400, .over = 25});
  Tween(platform, "angle", {.from = -45, .to = 0, .over = 25});
  Tween(platform, "alpha", {.from = 0, .to = 1, .over = 20, .pace = kSineIn});
}

}  // namespace

// Binds the timers without starting them; OpenBoard does that. The blink callback holds `this`, so
// the object must stay at one address while the timer lives.
OverTheAbyss::OverTheAbyss(Instance& turn)
    : _fall_check(turn, HurtFallenSoul), _hint_blink(turn, [this] { txet = !txet; }) {}

void OverTheAbyss::OnFrame(int frame) {
  switch (frame) {
    case 331: OpenBoard(); break;
    case 335:
      Battle_MakeBonekvo({.x = 460, .y = 390, .d = 90, .c = 100, .xx = -6, .xxx = 0.1, .time = 70,
                          .speedx = 1, .speedxx = 0.1, .speeddd = 0.05});
      break;
    case 360: {
      auto& bone = Battle_MakeBonekvo({.x = 190, .y = 390, .d = 90, .c = -10, .xx = 6, .xxx = -0.1,
                                       .time = 70, .speedx = -1, .speedxx = -0.1,
                                       .speeddd = -0.05});
      Tween(bone, "length", {.from = -10, .to = 100, .over = 30, .pace = kSineIn});
      break;
    }
    case 400:
      _spinner = Battle_MakeBoneSCR({.x = 320, .y = 500, .c = 100});
      Tween(_spinner, "y", {.from = 500, .to = 365, .over = 30, .pace = kSineIn});
      break;
    case 430:
      Tween(_spinner, "rotate", {.from = 0, .to = 6, .over = 50, .pace = kSineIn});
      Tween(_spinner, "dd", {.from = 0, .to = -0.1, .over = 50, .pace = kSineIn});
      // The blink may stop in its lit half, so txet is cleared too; otherwise DrawHint would go on
      // drawing the hint.
      _hint_blink.Stop();
      txet = false;
      break;
    case 530:
      Tween(_spinner, "vspeed", {.from = 0, .to = -1, .over = 30, .pace = kSineIn});
      // Tested first because this writes straight through the handle, 130 frames after the bone
      // was made.
      if (_spinner) _spinner->yyy = 0.1;
      Columns();
      break;
    case 680: Scissors(517); break;
    case 750: Lunge(1); break;
    case 850: Lunge(-1); break;
    case 980: TossedStar(); break;
    case 1040:
      _second_platform = Battle_MakePlatform({.x = 320, .y = 10, .width = 2.5, .sticky = true});
      // Arrives on frame 1100, just as the floor starts to sink, so there is somewhere else to
      // stand.
      Tween(_second_platform, "y", {.from = 10, .to = 350, .over = 60, .pace = kSineIn});
      break;
    // Ends below y 480, where HurtFallenSoul takes effect, so staying on the floor is no longer an
    // option.
    case 1100: Tween(_floor, "y", {.from = 410, .to = 610, .over = 40, .pace = kSineIn}); break;
    case 1150:
      Tween(_second_platform, "y", {.from = 350, .to = 270, .over = 30, .pace = kSineIn});
      break;
    case 1180:
      Sound_Play(snd_bone_out);
      SwingingBar(220, {.from = 3, .to = -3, .over = 40, .pace = kSineInOut, .delay = 10});
      break;
    case 1190: Pendulums(); break;
    case 1230:
      SwingingBar(280, {.from = -3, .to = 3, .over = 55, .pace = kSineInOut, .delay = 40});
      break;
    case 1320: Spokes(); break;
    case 1330: Noose(); break;
    case 1411: Sound_Play(snd_ding); break;
    // Fully open by frame 1530, while the second platform folds from 1510 to 1570; the overlap is
    // the time to change over.
    case 1505: UnfoldThirdPlatform(); break;
    case 1510: FoldSecondPlatform(); break;
    case 1535: {
      auto& bone = Battle_MakeBone({.x = 320, .y = 490, .length = 100, .angle = 90, .rot = 4});
      Tween(bone, "vspeed", {.from = -7, .to = 7, .over = 80});
      Tween(bone, "rotate", {.from = -4, .to = 4, .over = 40});
      break;
    }
  }
}

void OverTheAbyss::DrawHint() const {
  if (txet) Draw_Text(font_menu, 395, 400, kDoubleJumpHint);
}

void OverTheAbyss::OpenBoard() {
  // Comes before this act makes any bones, since it marks every bone that exists.
  RemoveBones();
  _fall_check.Start({.after = 1, .every = 1});
  The<fader>().color = kWhite;
  // Reaches only the blue souls that exist at this moment, so the soul must already be blue by
  // frame 331.
  for (auto& soul : Instance_All<battle_soul_blue>()) soul.canying = true;  // the double jump
  _hint_blink.Start({.after = 1, .every = 4});
  Tween(fader::Type(), "alpha", {.from = 1, .to = 0, .over = 60, .pace = kSineIn});
  _floor = Battle_MakePlatform({.x = 320, .y = 410, .width = 3, .sticky = true});
  The<battle_board>().y = 240;
  SizeBoard(335, 255, 1);
}

void OverTheAbyss::FoldSecondPlatform() const {
  // The start values below repeat what OnFrame left behind: width 2.5 from frame 1040 and y 270
  // from frame 1150. Change them there and here together.
  const AnimTarget platform = _second_platform;
  Tween(platform, "image.scale_y", {.from = 1, .to = 0, .over = 60, .pace = kSineIn});
  Tween(platform, "width", {.from = 2.5, .to = 0, .over = 60, .pace = kSineIn});
  Tween(platform, "angle", {.from = 0, .to = 65, .over = 60, .pace = kSineIn});
  Tween(platform, "y", {.from = 270, .to = 410, .over = 60, .pace = kSineIn});
  Tween(platform, "alpha", {.from = 1, .to = 0, .over = 60});
  // Out of the room, where it is destroyed.
  Tween(platform, "x", {.from = 99999999, .to = 2 * 99999999, .over = 1, .delay = 61});
}

}  // namespace mossgloom
