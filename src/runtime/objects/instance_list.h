// Owns a game's instances, in creation order and by type.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/objects/instance.h"

namespace mossgloom {

class InstanceList {
 public:
  using Owned = std::vector<std::unique_ptr<Instance>>;
  /// By falling depth; each in creation order.
  using Layers = std::map<double, std::vector<Instance*>, std::greater<>>;

  /// Lists a new instance without running any event.
  Instance& Add(const ObjectType& type, Vec2 position, double depth);
  /// May hold instances that went in this frame.
  const std::vector<Instance*>& OfType(const ObjectType& type) { return _by_type[&type]; }

  /// One phase: visits the instances that exist when it starts, and still do at their turn.
  template <class Visit>
  void ForEach(Visit visit) {
    for (std::size_t i = 0, count = _all.size(); i < count; ++i) {
      if (_all[i]->Exists()) visit(*_all[i]);
    }
  }
  /// The order of drawing, good for this frame.
  const Layers& SortIntoLayers();

  /// Frees the instances that are gone. Only between frames, as are the two below.
  void Sweep();
  /// Takes out all but the persistent ones.
  Owned TakeRoom();
  void Restore(Owned instances);

 private:
  void Index(Instance& instance);
  void Reindex();

  Owned _all;
  std::unordered_map<const ObjectType*, std::vector<Instance*>> _by_type;
  Layers _layers;
  std::uint64_t _made = 0;
};

}  // namespace mossgloom
