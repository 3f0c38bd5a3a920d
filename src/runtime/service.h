// State that belongs to the running game rather than to an instance.
#pragma once

#include <memory>

namespace mossgloom {

std::shared_ptr<void>& ServiceSlot(const void* key);

/// Only its address counts: one for each type.
template <class T>
inline constexpr char kServiceKey = 0;

/// The game's one T, made on first use. A restart starts with none.
template <class T>
T& Service() {
  std::shared_ptr<void>& slot = ServiceSlot(&kServiceKey<T>);
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

/// Drops the game's T; the next use finds a fresh one.
template <class T>
void ResetService() {
  ServiceSlot(&kServiceKey<T>).reset();
}

}  // namespace mossgloom
