// Turning the game back to an earlier frame, by copying the memory that it lives in.
//
// The game keeps all its state in objects made by `new` and in a few statics. This program replaces
// `new`, so that what the game makes lies in one small block; a copy of that block and of the
// program's statics is then the whole game. That costs about as much as a frame, where a forked
// process costs hundreds. In return, the program itself may keep nothing in a static, and must end
// by std::_Exit: statics that were made twice would be destroyed twice.
#pragma once

#include <cstddef>
#include <vector>

namespace mossgloom {

/// While one lives, `new` takes from the block that is rewound. Every call into the game needs one,
/// and nothing that is made under it may be kept by the caller.
class GameMemoryScope {
 public:
  GameMemoryScope();
  GameMemoryScope(const GameMemoryScope&) = delete;
  GameMemoryScope& operator=(const GameMemoryScope&) = delete;
  ~GameMemoryScope();
};

/// The game as it stood between two frames. Not to be used under a GameMemoryScope.
class Snapshot {
 public:
  void Take();
  void Restore() const;

 private:
  std::vector<std::byte> _statics, _heap;
};

}  // namespace mossgloom
