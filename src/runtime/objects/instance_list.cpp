#include "runtime/objects/instance_list.h"

#include <algorithm>
#include <utility>

#include "runtime/messages.h"

namespace mossgloom {

Instance& InstanceList::Add(const ObjectType& type, Vec2 position, double depth) {
  if (!type.make) Fatal("{0} can have no instances of its own.", type.name);
  Instance& instance = *_all.emplace_back(type.make());
  instance._lifeline = std::make_shared<Instance*>(&instance);
  instance._serial = _made++;
  instance.SetPosition(position);
  instance.previous_position = instance.start_position = position;
  instance.depth = depth;
  Index(instance);
  return instance;
}

std::vector<Instance*> InstanceList::InDrawOrder() const {
  std::vector<Instance*> order;
  order.reserve(_all.size());
  for (const auto& instance : _all) order.push_back(instance.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  return order;
}

void InstanceList::Sweep() {
  const auto is_gone = [](const auto& instance) { return !instance->Exists(); };
  if (std::none_of(_all.begin(), _all.end(), is_gone)) return;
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
  std::sort(_all.begin(), _all.end(),
            [](const auto& a, const auto& b) { return a->_serial < b->_serial; });
  Reindex();
}

void InstanceList::Index(Instance& instance) {
  for (const ObjectType* type = &instance.GetType(); type; type = type->parent) {
    _by_type[type].push_back(&instance);
  }
}

void InstanceList::Reindex() {
  for (auto& [type, instances] : _by_type) instances.clear();
  for (const auto& instance : _all) Index(*instance);
}

}  // namespace mossgloom
