// The game-over room: the heart breaks, a voice calls the player back, and the game starts anew.
#pragma once

#include "runtime/objects/handle.h"

namespace mossgloom {

class text_typer;

class gameover : public Instance {
  OBJECT_TYPE(gameover, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;

  int time = 0;
  Handle<text_typer> a;  ///< the voice; the title fades once that has ended

 private:
  void Shatter();
  void ShowTitle();
  void Speak();
};

class gameover_shard : public Instance {
  OBJECT_TYPE(gameover_shard, Instance);

 public:
  void OnCreate() override;
  void OnOutsideRoom() override { Destroy(); }
};

}  // namespace mossgloom
