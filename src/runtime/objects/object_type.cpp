/*
 * Lets room data reach types and fields by name. Object_Register fills a table that Object_Find
 * reads, FindField climbs from a type through its parents, and the AssignText overloads turn asset
 * names into ids. An unknown type or field gives null, but an unknown asset is fatal.
 */
#include "runtime/objects/object_type.h"

#include <map>

#include "runtime/assets/assets.h"
#include "runtime/messages.h"
#include "runtime/objects/instance.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

struct TypesByName : std::map<std::string_view, const ObjectType*> {};

const std::vector<Field>& BuiltInFields() {
  using Self = Instance;
  static const std::vector<Field> kFields{
      FIELD(x),           FIELD(y),           FIELD(hspeed),        FIELD(vspeed),
      FIELD(gravity),     FIELD(depth),       FIELD(visible),       FIELD(image.sprite),
      FIELD(image.frame), FIELD(image.speed), FIELD(image.scale_x), FIELD(image.scale_y),
      FIELD(image.angle), FIELD(image.color), FIELD(image.alpha),
  };
  return kFields;
}

const Field* FindIn(const std::vector<Field>& fields, std::string_view name) {
  for (const Field& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

template <class Id>
Id Required(Id id, std::string_view name) {
  // A negative id is how a failed Find shows; throwing here leaves the caller's value unchanged.
  if (id < 0) Fatal("A room names the asset \"{0}\", which does not exist.", name);
  return id;
}

}  // namespace

bool ObjectType::IsA(const ObjectType& ancestor) const {
  // Compares addresses, not names, and a type counts as its own ancestor.
  return this == &ancestor || (parent && parent->IsA(ancestor));
}

const Field* ObjectType::FindField(std::string_view field_name) const {
  // The nearest declaration wins: a type that lists its own "depth" hides the built-in one, which
  // is tried only after the topmost parent.
  if (const Field* own = FindIn(fields, field_name)) return own;
  return parent ? parent->FindField(field_name) : FindIn(BuiltInFields(), field_name);
}

void AssignText(SpriteId& value, std::string_view name) {
  value = Required(CurrentAssets().sprites.Find(name), name);
}

void AssignText(SoundId& value, std::string_view name) {
  value = Required(CurrentAssets().sounds.Find(name), name);
}

void AssignText(RoomId& value, std::string_view name) {
  value = Required(CurrentAssets().rooms.Find(name), name);
}

// Only the address is kept, so the type must outlive the table; registering a name again replaces
// the earlier type.
void Object_Register(const ObjectType& type) { Service<TypesByName>()[type.name] = &type; }

const ObjectType* Object_Find(std::string_view name) {
  const TypesByName& types = Service<TypesByName>();
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

}  // namespace mossgloom
