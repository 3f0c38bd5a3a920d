#include "runtime/input/button.h"

namespace mossgloom {

void Button::BeginFrame() {
  _pressed = _released = false;
  if (_release_next_frame) SetPhysical(false);
}

void Button::SetPhysical(bool down) {
  // A tap shorter than a frame must still be seen, so its release waits for the next one.
  _release_next_frame = !down && _physical && _pressed;
  if (!_release_next_frame) Set(_physical, down);
}

void Button::Set(bool& source, bool down) {
  if (source == down) return;
  source = down;
  if (down) {
    _pressed = true;
    _released = false;
  } else if (!IsHeld()) {
    _released = true;
  }
}

}  // namespace mossgloom
