// The way from the overworld into a battle: a start, darkness, and the soul gliding to its place.
#pragma once

#include "battle/encounters/encounter.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

/// The mark over the head of a startled player.
class exclamation : public Instance {
  OBJECT_TYPE(exclamation, Instance, FIELD(time));

 public:
  void OnCreate() override;
  void OnStep() override;

  int time = 60;  ///< frames of life

 private:
  int _age = 0;
};

/// Holds the player still for as long as it lives.
class encounter_anim : public Instance {
  OBJECT_TYPE(encounter_anim, Instance, FIELD(_draw_soul_x), FIELD(_draw_soul_y));

 public:
  void OnCreate() override;
  void OnDrawGui() override;
  void OnCleanUp() override;

  int _encounter = -1;
  bool _exclam = true;
  bool _quick = false;
  double _soul_x = kSoulLanding.x, _soul_y = kSoulLanding.y;

  bool _draw_black = false, _draw_player = false, _draw_soul = false;
  double _draw_soul_x = 0, _draw_soul_y = 0;  ///< on the GUI layer

 private:
  // Its stages, each of which starts the timer of the next.
  void Startle();
  void Darken();
  void Flash();
  void Glide();
  void EnterBattle();

  /// Frames for each beat of the timeline.
  int Pace() const { return _quick ? 1 : 2; }

  int _flashes = 0;
  Timer _startle{*this, [this] { Startle(); }};
  Timer _darken{*this, [this] { Darken(); }};
  Timer _flash{*this, [this] { Flash(); }};
  Timer _enter_battle{*this, [this] { EnterBattle(); }};
};

}  // namespace mossgloom
