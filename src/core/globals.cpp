/*
 * Gives access to the one shared set of globals and finds its numbers by exact name, returning a
 * pointer through which the live value can be changed.
 */
#include "core/globals.h"

#include "runtime/service.h"

namespace mossgloom {

double* Globals::Find(std::string_view name) {
  const std::pair<std::string_view, double*> numbers[] = {
      {"blur_amount", &blur_amount},
      {"classic_ui", &classic_ui},
      {"kr", &kr},
      {"debug", &debug},
      {"anim_speed", &anim_speed},
      {"moving", &moving},
      {"krtime", &krtime},
  };
  for (const auto& [known, number] : numbers) {
    if (known == name) return number;
  }
  return nullptr;
}

Globals& Global() { return Service<Globals>(); }

}  // namespace mossgloom
