// An unseen wall, placed in rooms. Souls stop at every one, walking characters at enabled ones.
#pragma once

#include "core/asset_names.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

class block : public Instance {
  OBJECT_TYPE(block, Instance, FIELD(block_enabled), FIELD(pushSoulEnabled),
              FIELD(pushSoulDirection));

 public:
  /// A descendant that is meant to be seen sets its own sprite, and `visible`.
  block() {
    image.sprite = spr_block;
    visible = false;
  }

  void OnStep() override;

  bool block_enabled = true;
  bool pushSoulEnabled = false;    ///< shoves a soul that overlaps it until it is clear
  double pushSoulDirection = 270;  ///< turns with the block
};

}  // namespace mossgloom
