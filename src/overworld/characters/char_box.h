// The storage box: it asks whether to be used, and then opens the box window.
#pragma once

#include "overworld/characters/character.h"

namespace mossgloom {

class char_box : public character {
  OBJECT_TYPE(char_box, character);

 public:
  char_box() { image.sprite = spr_char_box; }

  void OnStep() override;
  void OnInteract() override;

  bool interact = false;  ///< its question is open
  bool open = false;      ///< the answer stands on Yes
};

}  // namespace mossgloom
