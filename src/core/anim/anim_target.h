// What tweens and animators can write to, and finding a variable of it by name.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/objects/handle.h"

namespace mossgloom {

// Containers are given as shared pointers and held weakly, so that a tween may outlive them.

/// A struct whose numeric members can be found by name.
class AnimStruct {
 public:
  virtual ~AnimStruct() = default;
  /// Null when it has no such member.
  virtual double* Member(std::string_view name) = 0;
};
using AnimArray = std::vector<double>;
using AnimList = std::deque<double>;
using AnimMap = std::map<std::string, double>;
struct AnimGrid {
  AnimGrid(int columns, int rows)
      : width(columns), height(rows), cells(static_cast<std::size_t>(columns) * rows) {}
  double& At(int x, int y) { return cells.at(y * width + x); }

  int width, height;
  std::vector<double> cells;
};

/// The name of a variable, an index, a key or a grid's cell. All are kept as text: "x", "2", "3,4".
struct VarName {
  VarName(const char* name) : text(name) {}
  VarName(std::string name) : text(std::move(name)) {}
  VarName(int index) : text(std::to_string(index)) {}
  VarName(int x, int y) : text(std::to_string(x) + "," + std::to_string(y)) {}

  friend bool operator==(const VarName&, const VarName&) = default;

  std::string text;
};

struct GlobalNamespace {};
inline constexpr GlobalNamespace kGlobalNamespace;

struct AnimVariable;

/// Targets are equal only when they are the very same: a type is not one of its instances.
class AnimTarget {
 public:
  AnimTarget(GlobalNamespace globals) : _value(globals) {}
  AnimTarget(const ObjectType& type) : _value(ObjectRef(type)) {}
  AnimTarget(Instance& instance) : _value(ObjectRef(instance)) {}
  template <class T>
  AnimTarget(const Handle<T>& instance) : _value(ObjectRef(instance)) {}
  template <std::derived_from<AnimStruct> T>
  AnimTarget(const std::shared_ptr<T>& object) : _value(std::weak_ptr<AnimStruct>(object)) {}
  template <class Container>
  AnimTarget(const std::shared_ptr<Container>& container)
      : _value(std::weak_ptr<Container>(container)) {}

  /// A global of that name comes first, whatever the target. A name that the target does not have
  /// is written to the debug log.
  AnimVariable Resolve(const VarName& name) const;
  /// Whether it is an object type, or an instance that exists.
  bool IsObject() const;

  bool operator==(const AnimTarget& other) const;

 private:
  std::variant<GlobalNamespace, ObjectRef, std::weak_ptr<AnimStruct>, std::weak_ptr<AnimArray>,
               std::weak_ptr<AnimList>, std::weak_ptr<AnimMap>, std::weak_ptr<AnimGrid>>
      _value;
};

struct AnimVariable {
  /// Without a name: whether it is any variable of that target.
  bool Is(const AnimTarget& other, const std::optional<VarName>& name) const {
    return target == other && (!name || var_name == *name);
  }

  AnimTarget target;  ///< the global namespace for a global
  VarName var_name;
  /// Empty when the variable was not found. Does nothing once the target is gone.
  std::function<void(double)> write;
};

}  // namespace mossgloom
