/*
 * Creates and finds instances through the current game's list. A new one is listed before OnCreate
 * runs, so its own create event can already find it.
 */
#include "runtime/objects/instances.h"

#include "runtime/game.h"

namespace mossgloom {

Instance& Instance_Create(const ObjectType& type, double x, double y, double depth) {
  Instance& instance = CurrentGame().instances.Add(type, {x, y}, depth);
  instance.OnCreate();
  return instance;
}

const std::vector<Instance*>& ListedInstances(const ObjectType& type) {
  return CurrentGame().instances.OfType(type);
}

Instance* ObjectRef::First() const { return type ? Instance_All(*type).First() : instance.Get(); }

}  // namespace mossgloom
