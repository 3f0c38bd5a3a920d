// An unseen area that notices when a character first touches it, and when that touch ends.
#pragma once

#include "overworld/characters/character.h"

namespace mossgloom {

class trigger : public Instance {
  OBJECT_TYPE(trigger, Instance, FIELD(user_char));

 public:
  void OnCreate() override;
  void OnStep() override;

  virtual void OnTriggerEnter() { _triggered = true; }
  virtual void OnTriggerLeave() {}

  int user_char = kNoCharId;  ///< the `char_id` that fires it; kNoCharId: anyone

 protected:
  bool _triggered = false;  ///< clearing it arms the trigger again

 private:
  bool _collided_previous = false;
};

}  // namespace mossgloom
