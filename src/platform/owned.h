// Ownership of what a C library hands out and wants back through a function of its own.
#pragma once

#include <memory>

namespace mossgloom {

template <auto Release>
struct Releaser {
  void operator()(auto* thing) const { Release(thing); }
};

template <class Thing, auto Release>
using Owned = std::unique_ptr<Thing, Releaser<Release>>;

}  // namespace mossgloom
