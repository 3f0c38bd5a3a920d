/*
 * Turns a target and a variable's name into a function that writes a number there. Globals are
 * tried first, then the target's own kind decides: an instance, all instances of a type, or a
 * container with named or numbered elements. Writers hold weak or checked references, so a target
 * that vanishes during a tween makes its writes do nothing. An empty writer tells Anim_Create that
 * there is nothing to animate.
 */
#include "core/anim/anim_target.h"

#include <charconv>
#include <utility>

#include "core/globals.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

using Writer = std::function<void(double)>;

/// The number that the text spells, if it is from 0 up to `count`; else -1.
int IndexBelow(std::string_view text, std::size_t count) {
  int index = -1;
  const char* end = text.data() + text.size();
  // The whole text must be digits: "12a" stops early and fails. Empty or overflowing text leaves
  // the index at -1, which fails the range test.
  const bool spelt = std::from_chars(text.data(), end, index).ptr == end;
  return spelt && index >= 0 && std::cmp_less(index, count) ? index : -1;
}

double* Element(AnimStruct& object, const std::string& name) { return object.Member(name); }

/// Of an array or a list.
template <class Sequence>
double* Element(Sequence& sequence, const std::string& name) {
  const int index = IndexBelow(name, sequence.size());
  return index < 0 ? nullptr : &sequence[index];
}

double* Element(AnimMap& map, const std::string& key) {
  // The key is checked first because the subscript would insert a missing one.
  return map.contains(key) ? &map[key] : nullptr;
}

double* Element(AnimGrid& grid, const std::string& cell) {
  // A cell is named by column and row: "3,2" means x 3 and y 2.
  const std::size_t comma = cell.find(',');
  if (comma == std::string::npos) return nullptr;
  const int x = IndexBelow(cell.substr(0, comma), grid.width);
  const int y = IndexBelow(cell.substr(comma + 1), grid.height);
  return x < 0 || y < 0 ? nullptr : &grid.At(x, y);
}

Writer Missing(const std::string& name) {
  Log("No variable \"{0}\" to animate.", name);
  return {};
}

// Resolve has already looked among the globals, so a name that comes this far is not one of them.
Writer FindWriter(GlobalNamespace /*globals*/, const std::string& name) { return Missing(name); }

Writer FindWriter(const ObjectRef& object, const std::string& name) {
  const Instance* first = object.First();
  // A target without instances gives no writer, and is not logged as a missing variable.
  if (!first) return {};
  // A type's first instance may be a descendant, with fields that its siblings lack.
  const ObjectType& owner =
      object.type && object.type->FindField(name) ? *object.type : first->GetType();
  const Field* field = owner.FindField(name);
  if (!field || !field->set) return Missing(name);
  if (object.type) {
    return [&owner, field](double value) {
      // The instances are looked up at each write, so those made after the tween began are moved
      // too.
      for (Instance& instance : Instance_All(owner)) field->set(instance, value);
    };
  }
  return [instance = object.instance, field](double value) {
    // The instance may be destroyed while the tween runs, so it is checked at every write.
    if (instance) field->set(*instance, value);
  };
}

template <class Container>
Writer FindWriter(const std::weak_ptr<Container>& weak, const std::string& name) {
  if (weak.expired()) return {};
  if (!Element(*weak.lock(), name)) return Missing(name);
  // The element is found anew each time, since a pointer kept from before could dangle once the
  // container grows. An element that has been removed is skipped.
  return [weak, name](double value) {
    const auto container = weak.lock();
    if (double* element = container ? Element(*container, name) : nullptr) *element = value;
  };
}

bool Same(GlobalNamespace /*a*/, GlobalNamespace /*b*/) { return true; }
bool Same(const ObjectRef& a, const ObjectRef& b) { return a == b; }

template <class Container>
bool Same(const std::weak_ptr<Container>& a, const std::weak_ptr<Container>& b) {
  // Ownership is compared, not the locked pointers, so tweens of an expired container still match
  // their own target and not that of another expired one.
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

AnimVariable AnimTarget::Resolve(const VarName& name) const {
  // A global's name wins over a field or element of the same name, whatever the target.
  if (double* global = Global().Find(name.text)) {
    return {kGlobalNamespace, name, [global](double value) { *global = value; }};
  }
  AnimVariable variable{*this, name, {}};
  std::visit([&](const auto& target) { variable.write = FindWriter(target, name.text); }, _value);
  return variable;
}

bool AnimTarget::IsObject() const {
  const auto* object = std::get_if<ObjectRef>(&_value);
  return object && object->GetType();
}

bool AnimTarget::operator==(const AnimTarget& other) const {
  const auto same = [&]<class Kind>(const Kind& own) {
    // Targets of different kinds are never equal; Same is asked only when both hold the same kind.
    const Kind* others = std::get_if<Kind>(&other._value);
    return others && Same(own, *others);
  };
  return std::visit(same, _value);
}

}  // namespace mossgloom
