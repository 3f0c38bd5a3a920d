// Making and finding instances. A type always includes its descendants.
#pragma once

#include <vector>

#include "runtime/objects/handle.h"

namespace mossgloom {

/// The instances of a type in creation order. A loop over it may make and destroy instances: it
/// skips those that are gone and does not reach the new ones. Not to be kept beyond the frame.
template <class T>
class InstanceRange {
 public:
  class Iterator {
   public:
    Iterator(const InstanceRange& range, std::size_t index) : _range(&range), _index(index) {
      SkipGone();
    }
    T& operator*() const { return static_cast<T&>(*(*_range->_list)[_index]); }
    Iterator& operator++() {
      ++_index;
      SkipGone();
      return *this;
    }
    bool operator==(const Iterator& other) const { return _index == other._index; }

   private:
    void SkipGone() {
      while (_index < _range->_size && !(*_range->_list)[_index]->Exists()) ++_index;
    }

    const InstanceRange* _range;
    std::size_t _index;
  };

  explicit InstanceRange(const std::vector<Instance*>& list) : _list(&list), _size(list.size()) {}

  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, _size}; }

  T* First() const { return begin() == end() ? nullptr : &*begin(); }
  int Count() const {
    int count = 0;
    for (Iterator it = begin(); it != end(); ++it) ++count;
    return count;
  }

 private:
  const std::vector<Instance*>* _list;
  std::size_t _size;
};

/// Lists a new instance and runs its create event.
Instance& Instance_Create(const ObjectType& type, double x = 0, double y = 0, double depth = 0);
const std::vector<Instance*>& ListedInstances(const ObjectType& type);

template <class T>
T& Instance_Create(double x = 0, double y = 0, double depth = 0) {
  return static_cast<T&>(Instance_Create(T::Type(), x, y, depth));
}

inline InstanceRange<Instance> Instance_All(const ObjectType& type) {
  return InstanceRange<Instance>(ListedInstances(type));
}

template <class T>
InstanceRange<T> Instance_All() {
  return InstanceRange<T>(ListedInstances(T::Type()));
}

/// Null when there is none.
template <class T>
T* Instance_First() {
  return Instance_All<T>().First();
}

/// The first T for which `test` holds, or null.
template <class T, class Test>
T* Instance_Find(Test test) {
  for (T& instance : Instance_All<T>()) {
    if (test(instance)) return &instance;
  }
  return nullptr;
}

template <class T>
bool Instance_Exists() {
  return Instance_First<T>() != nullptr;
}

template <class T>
void Instance_DestroyAll() {
  for (T& instance : Instance_All<T>()) instance.Destroy();
}

/// The first instance of a type that must have one: `The<fader>().alpha = 1;`
template <class T>
T& The() {
  T* first = Instance_First<T>();
  if (!first) Fatal("There is no instance of {0}.", T::Type().name);
  return *first;
}

}  // namespace mossgloom
