// References to instances that may be kept from frame to frame.
#pragma once

#include "runtime/messages.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

/// Knows when its instance is gone: it then tests false, and reaching through it is fatal.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& instance) : _lifeline(instance._lifeline) {}
  Handle(T* instance) : _lifeline(instance ? instance->_lifeline : nullptr) {}
  template <std::derived_from<T> Child>
  Handle(const Handle<Child>& other) : _lifeline(other._lifeline) {}

  /// Null when there is no instance, or it is gone.
  T* Get() const { return _lifeline ? static_cast<T*>(*_lifeline) : nullptr; }
  explicit operator bool() const { return _lifeline && *_lifeline; }
  T& operator*() const {
    if (!*this) Fatal("An instance was used after it had gone.");
    return *Get();
  }
  T* operator->() const { return &**this; }

  /// Destroys the instance if it is still there.
  void Destroy() const {
    if (*this) (*_lifeline)->Destroy();
  }

  /// Handles of one instance stay equal after it is gone.
  friend bool operator==(const Handle&, const Handle&) = default;

 private:
  template <class Other>
  friend class Handle;

  std::shared_ptr<Instance*> _lifeline;
};

/// One instance, or an object type standing for its instances, or nothing.
struct ObjectRef {
  ObjectRef() = default;
  ObjectRef(const ObjectType& object_type) : type(&object_type) {}
  ObjectRef(const ObjectType* object_type) : type(object_type) {}
  ObjectRef(Instance& one) : instance(one) {}
  template <class T>
  ObjectRef(const Handle<T>& one) : instance(one) {}

  /// The instance, or the type's first; null when there is none.
  Instance* First() const;
  /// The type, or the instance's; null for nothing and for an instance that is gone.
  const ObjectType* GetType() const { return instance ? &instance->GetType() : type; }

  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

  const ObjectType* type = nullptr;
  Handle<Instance> instance;
};

}  // namespace mossgloom
