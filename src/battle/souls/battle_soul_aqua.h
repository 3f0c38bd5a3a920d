// The aqua soul, and the companion that decides when and where it moves.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

enum class AquaMode {
  Proximity,  ///< it moves only while a bullet is within its ring
  Cursor,     ///< the arrows steer an unseen cursor, to which it jumps when they are let go
};

class battle_soul_aqua : public battle_soul {
  OBJECT_TYPE(battle_soul_aqua, battle_soul, FIELD(type));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDestroy() override;

  AquaMode type = AquaMode::Cursor;
};

/// The ring or the cursor, by the aqua soul's `type`.
class soul_auxiliary : public Instance {
  OBJECT_TYPE(soul_auxiliary, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw() override;

 private:
  void StepCursor(battle_soul_aqua& soul);
};

}  // namespace mossgloom
