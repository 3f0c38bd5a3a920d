/*
 * Plays a game with random input, one frame at a time. Each round of Play may swap the mood, sends
 * key and touch events for it, then runs the frame and adds what it finds to the Coverage. Key
 * events go through SetKey, which keeps _down equal to what the window was last told. All chances
 * draw from one generator, so adding or reordering a draw changes the whole run that a seed gives.
 */
#include "app/random_player.h"

#include <utility>

#include "runtime/game.h"
#include "runtime/room.h"

namespace mossgloom {

void RandomPlayer::Play(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The empty list stands for "no mood yet": each mood below has at least one tapped key.
    if (_mood.tapped.empty() || OneIn(90)) ChangeMood();
    UseKeys();
    if (_mood.touches && OneIn(4)) Touch();
    if (_temper == Temper::Wild) Upset();
    RunFrame();
  }
}

void RandomPlayer::ChangeMood() {
  // UseKeys looks after the keys of the current mood alone, so those of the old one have to be let
  // go here.
  for (int key = 0; key < kKeyCount; ++key) SetKey(key, false);
  for (int point = 0; point < kTouchCount; ++point) _game.window.SendTouch(point, false, {});

  const std::vector<int> arrows{kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
  const Mood calm[] = {
      {.tapped = {'Z'}, .held = arrows},
      {.tapped = {'Z', 'X', kKeyEnter}, .held = {}},
      {.tapped = {'Z', 'Z', kKeyLeft, kKeyRight, kKeyUp, kKeyDown}, .held = {}},
      {.tapped = {'Z', 'X', 'C', kKeyLeft, kKeyRight, kKeyUp, kKeyDown}, .held = {}},
      {.tapped = {kKeyEnter, kKeyShift, kKeyControl}, .held = arrows},
  };
  const Mood wild[] = {
      {.tapped = {'Z'}, .held = {}, .touches = true},
      {.tapped = {'0', 'Z', kKeyLeft, kKeyRight}, .held = {kKeyControl, kKeyShift}},
      {.tapped = {kKeyTab, 'Z'}, .held = {'5', '6', '7', '8', '9', kKeyShift}},
  };
  _mood = _temper == Temper::Wild && OneIn(3) ? AnyOf(wild) : AnyOf(calm);
}

void RandomPlayer::UseKeys() {
  // A key that is down comes up on its next turn, without a draw.
  for (const int key : _mood.tapped) SetKey(key, !_down[key] && OneIn(8));
  for (const int key : _mood.held) {
    // Holds last 20 frames on average and gaps 40, so a key is down about a third of the time.
    if (OneIn(_down[key] ? 20 : 40)) SetKey(key, !_down[key]);
  }
}

void RandomPlayer::Touch() {
  const auto [width, height] = _game.window.size;
  const Vec2 at{Below(width + 40) - 20.0,
                Below(height + 40) - 20.0};  // a drag may leave the window
  const int point = Below(kTouchCount);
  _game.window.SendTouch(point, OneIn(2), at);
}

void RandomPlayer::Upset() {
  SetKey(kKeyF2, OneIn(2000));
  SetKey(kKeyF4, OneIn(1000));
  SetKey(kKeyF5, OneIn(300));
  const bool chord = OneIn(1000);
  // One draw for all three, or they would hardly ever be down together.
  for (const int key : {'K', 'V', 'O'}) SetKey(key, chord);
  SetKey(kKeyEscape, OneIn(200));  // held any longer, it would end the game
  // Stays down until another call releases it, at the latest the next ChangeMood.
  if (OneIn(50)) SetKey(Below(kKeyCount), true);
  if (OneIn(500)) _game.window.size = {1 + Below(1280), 1 + Below(960)};
}

void RandomPlayer::SetKey(int key, bool down) {
  if (_down[key] != down) _game.window.SendKey(key, down);
  _down[key] = down;
}

void RandomPlayer::RunFrame() {
  // Has to be read before the frame, which may change the room.
  const bool was_past_splash = Room_Current() != room_logo;
  // The test for zero comes first because OneIn(0) would divide by zero.
  _coverage.pictures += _game.host.Frame(frames_per_picture > 0 && OneIn(frames_per_picture));
  ++_coverage.frames;
  _coverage.restarts += was_past_splash && Room_Current() == room_logo;
  ++_coverage.frames_by_room[Room_Name(Room_Current())];
  const ObjectType* last = nullptr;
  CurrentGame().instances.ForEach([&](const Instance& it) {
    if (std::exchange(last, &it.GetType()) != &it.GetType()) _coverage.types.insert(last->name);
  });
}

}  // namespace mossgloom
