// The state of one key, button or touch in the current frame.
#pragma once

namespace mossgloom {

/// Down when a finger holds it (physical) or the game does (synthetic); the two are kept apart.
class Button {
 public:
  bool IsHeld() const { return _physical || _synthetic; }
  bool IsPressed() const { return _pressed; }
  bool IsReleased() const { return _released; }

  void BeginFrame();
  void SetPhysical(bool down);
  void SetSynthetic(bool down) { Set(_synthetic, down); }

 private:
  void Set(bool& source, bool down);

  bool _physical = false, _synthetic = false;
  bool _pressed = false, _released = false;
  bool _release_next_frame = false;
};

}  // namespace mossgloom
