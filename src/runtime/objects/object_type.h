// Object types as values: their names, their parents, and the fields that can be reached by name.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/asset_ids.h"
#include "runtime/numbers.h"

namespace mossgloom {

class Instance;

/// A member that tweens, shakers, animators and room settings can reach.
struct Field {
  std::string_view name;
  double (*get)(Instance&) = nullptr;  ///< both null for a text
  void (*set)(Instance&, double) = nullptr;
  void (*set_text)(Instance&, std::string_view) = nullptr;  ///< a text, or an asset by its name
};

struct ObjectType {
  std::string_view name;
  const ObjectType* parent = nullptr;
  std::unique_ptr<Instance> (*make)() = nullptr;
  std::vector<Field> fields;

  /// Whether this is `ancestor` or descends from it.
  bool IsA(const ObjectType& ancestor) const;
  /// Looks in this type, then in its ancestors, then among what every instance has.
  const Field* FindField(std::string_view field_name) const;
};

/// Opens the class of an object type. The further arguments are its FIELDs:
///
///   class lantern : public prop {
///     OBJECT_TYPE(lantern, prop, FIELD(glow));
///    public:
///     void OnStep() override { Base::OnStep(); ... }
///     double glow = 0;
///   };
#define OBJECT_TYPE(Name, Parent, ...)                                        \
 public:                                                                      \
  static const ObjectType& Type() {                                           \
    static const ObjectType kType = DescribeType<Name>(#Name, {__VA_ARGS__}); \
    return kType;                                                             \
  }                                                                           \
  const ObjectType& GetType() const override { return Type(); }               \
  using Self = Name;                                                          \
  using Base = Parent

#define FIELD(member)  \
  DescribeField<Self>( \
      #member, [](Self & self) -> auto& { return self.member; })

/// Store a room setting; an unknown asset name is a fatal error.
inline void AssignText(std::string& value, std::string_view text) { value = text; }
void AssignText(SpriteId& value, std::string_view name);
void AssignText(SoundId& value, std::string_view name);
void AssignText(RoomId& value, std::string_view name);

template <class Owner, class Access>
Field DescribeField(std::string_view name, Access /*access*/) {
  using Value = std::remove_reference_t<std::invoke_result_t<Access, Owner&>>;
  Field field{name};
  if constexpr (requires(Value & value) { AssignText(value, name); }) {
    field.set_text = [](Instance& owner, std::string_view text) {
      AssignText(Access{}(static_cast<Owner&>(owner)), text);
    };
  } else {
    field.get = [](Instance& owner) {
      return static_cast<double>(Access{}(static_cast<Owner&>(owner)));
    };
    field.set = [](Instance& owner, double number) {
      Value& value = Access{}(static_cast<Owner&>(owner));
      if constexpr (std::is_floating_point_v<Value>) {
        value = number;
      } else {
        value = static_cast<Value>(ToInt(RoundHalfEven(number)));
      }
    };
  }
  return field;
}

template <class T>
ObjectType DescribeType(std::string_view name, std::initializer_list<Field> fields) {
  ObjectType type{.name = name, .fields = fields};
  if constexpr (!std::is_same_v<typename T::Base, Instance>) type.parent = &T::Base::Type();
  if constexpr (std::is_default_constructible_v<T>) {
    type.make = [] { return std::unique_ptr<Instance>(new T); };
  }
  return type;
}

/// Makes a type known by its name in this game, for rooms and saved games.
void Object_Register(const ObjectType& type);
template <class... Types>
void Object_Register() {
  (Object_Register(Types::Type()), ...);
}
/// Null when no registered type has the name.
const ObjectType* Object_Find(std::string_view name);

}  // namespace mossgloom
