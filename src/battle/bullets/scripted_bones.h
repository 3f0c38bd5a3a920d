// Bones whose speed, spin and length change by themselves, step by step.
#pragma once

#include "battle/bullets/battle_bullet_bone.h"
#include "battle/bullets/number.h"

namespace mossgloom {

/// What the two kinds share. An opaque fader destroys them, so that a cut clears the board.
class battle_bullet_bone_scripted : public battle_bullet_bone {
  OBJECT_TYPE(battle_bullet_bone_scripted, battle_bullet_bone, FIELD(cc), FIELD(ccc), FIELD(dd),
              FIELD(xxx), FIELD(yyy));

 public:
  void OnStep() override;

  // Added in every step:
  double cc = 0, ccc = 0;   ///< to `length`, and to `cc`
  double dd = 0;            ///< to `rotate`
  double xxx = 0, yyy = 0;  ///< to `hspeed` and `vspeed`

  int time666 = 0;        ///< steps so far
  double time114514 = 0;  ///< the step at which its script goes on; 0 or less: never

 private:
  /// In every step of a bone that has a `time114514`.
  virtual void OnClock() = 0;
};

/// Switches to a second set of rates in step `time114514`.
class battle_bullet_bone2 : public battle_bullet_bone_scripted {
  OBJECT_TYPE(battle_bullet_bone2, battle_bullet_bone_scripted, FIELD(speedx), FIELD(speedy),
              FIELD(speedd), FIELD(speedc), FIELD(speedxx), FIELD(speedyy), FIELD(speeddd),
              FIELD(speedcc));

 public:
  double speedx = 0, speedy = 0, speedd = 0, speedc = 0;      ///< hspeed, vspeed, rotate, cc
  double speedxx = 0, speedyy = 0, speeddd = 0, speedcc = 0;  ///< xxx, yyy, dd, ccc

 private:
  void OnClock() override;
};

/// Lives for `time114514` steps.
class battle_bullet_bonekvo : public battle_bullet_bone_scripted {
  OBJECT_TYPE(battle_bullet_bonekvo, battle_bullet_bone_scripted);

 private:
  void OnClock() override;
};

/// x and y are the position, d the angle and c the length. A letter written twice is that value's
/// change in each frame, and written three times the change of that change.
struct ScriptedBoneArgs {
  Number x = 0, y = 0, d = 0;
  BulletType color = BulletType::White;
  Number c = 0;
  Number xx = 0, yy = 0, dd = 0, cc = 0;
  Number xxx = 0, yyy = 0, ddd = 0, ccc = 0;
  Number time = 0;  ///< steps of life; 0: no limit
};

battle_bullet_bonekvo& Battle_MakeBoneSCR(const ScriptedBoneArgs& args);

/// Begins as ScriptedBoneArgs does.
struct SwitchingBoneArgs {
  Number x = 0, y = 0, d = 0;
  BulletType color = BulletType::White;
  Number c = 0;
  Number xx = 0, yy = 0, dd = 0, cc = 0;
  Number xxx = 0, yyy = 0, ddd = 0, ccc = 0;
  Number time = 0;  ///< the step in which these eight replace the eight above; 0: never
  Number speedx = 0, speedy = 0, speedd = 0, speedc = 0;
  Number speedxx = 0, speedyy = 0, speeddd = 0, speedcc = 0;
  bool out = false;
};

/// Despite its name, it makes the switching kind.
battle_bullet_bone2& Battle_MakeBonekvo(const SwitchingBoneArgs& args);

}  // namespace mossgloom
