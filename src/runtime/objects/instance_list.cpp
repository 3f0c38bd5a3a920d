/*
 * Keeps the owning list in creation order beside raw pointers sorted by type and by depth.
 * Instances that end stay in memory until Sweep, so pointers used during a frame hold. Changing
 * rooms moves ownership out with TakeRoom and back with Restore, and both rebuild the type lists.
 */
#include "runtime/objects/instance_list.h"

#include <algorithm>
#include <utility>

#include "runtime/messages.h"

namespace mossgloom {

Instance& InstanceList::Add(const ObjectType& type, Vec2 position, double depth) {
  if (!type.make) Fatal("{0} can have no instances of its own.", type.name);
  Instance& instance = *_all.emplace_back(type.make());
  instance._exists = true;
  instance._lifeline = std::make_shared<Instance*>(&instance);
  instance._serial = _made++;
  instance.SetPosition(position);
  instance.previous_position = instance.start_position = position;
  instance.depth = depth;
  Index(instance);
  return instance;
}

const InstanceList::Layers& InstanceList::SortIntoLayers() {
  // There are few depths, and mostly those of the last frame: their lists keep their memory.
  std::erase_if(_layers, [](const auto& layer) { return layer.second.empty(); });
  for (auto& [depth, layer] : _layers) layer.clear();
  for (const auto& instance : _all) {
    // NaN compares false with everything and would break the map's ordering, so it counts as depth
    // 0.
    _layers[std::isnan(instance->depth) ? 0 : instance->depth].push_back(instance.get());
  }
  return _layers;
}

void InstanceList::Sweep() {
  const auto is_gone = [](const auto& instance) { return !instance->Exists(); };
  if (std::none_of(_all.begin(), _all.end(), is_gone)) return;
  // The type lists go first: their test reads the instances, which the next line frees.
  for (auto& [type, instances] : _by_type) std::erase_if(instances, is_gone);
  std::erase_if(_all, is_gone);
}

InstanceList::Owned InstanceList::TakeRoom() {
  Owned taken;
  for (auto& instance : std::exchange(_all, {})) {
    (instance->persistent ? _all : taken).push_back(std::move(instance));
  }
  Reindex();
  return taken;
}

void InstanceList::Restore(Owned instances) {
  std::move(instances.begin(), instances.end(), std::back_inserter(_all));
  // Serials put returning instances back among the persistent ones: 2 and 5 joined by 1 and 4 give
  // 1, 2, 4, 5.
  std::sort(_all.begin(), _all.end(),
            [](const auto& a, const auto& b) { return a->_serial < b->_serial; });
  Reindex();
}

void InstanceList::Index(Instance& instance) {
  // Listed under its own type and each ancestor, so a query for a parent type finds it without a
  // search.
  for (const ObjectType* type = &instance.GetType(); type; type = type->parent) {
    _by_type[type].push_back(&instance);
  }
}

void InstanceList::Reindex() {
  for (auto& [type, instances] : _by_type) instances.clear();
  for (const auto& instance : _all) Index(*instance);
}

}  // namespace mossgloom
