// Characters that have something to say: a sign, Tolv and the save point.
#pragma once

#include <string>

#include "overworld/characters/character.h"

namespace mossgloom {

class char_sign : public character {
  OBJECT_TYPE(char_sign, character, FIELD(text));

 public:
  char_sign() { image.sprite = spr_char_sign; }

  void OnCreate() override;
  void OnInteract() override;

  std::string text = "* It's a sign.";  ///< markup
};

/// The moth, who turns to whoever talks to him.
class char_tolv : public char_sign {
  OBJECT_TYPE(char_tolv, char_sign);

 public:
  char_tolv() { image.sprite = spr_char_tolv_down; }

  void OnCreate() override;
  void OnStep() override;
  void OnInteractEnd() override;
};

/// Heals the player and, after its text if it has one, offers to save.
class char_save : public char_sign {
  OBJECT_TYPE(char_save, char_sign);

 public:
  char_save() { image.sprite = spr_char_save; }

  void OnCreate() override;
  void OnInteract() override;
};

}  // namespace mossgloom
