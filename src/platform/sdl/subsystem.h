// Keeps one of SDL's subsystems running.
#pragma once

#include <SDL.h>

namespace mossgloom {

// SDL counts the starts of a subsystem, so each success is paired with one quit. A failed start is
// not, and copies are forbidden.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (_running) SDL_QuitSubSystem(_flag);
  }

  bool IsRunning() const { return _running; }

 private:
  Uint32 _flag;
  bool _running;
};

}  // namespace mossgloom
