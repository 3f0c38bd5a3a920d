/*
 * Keeps values in a JSON object under string keys and reads them back by kind. The typed getters
 * go through Get, which treats null as absent, then check the kind and otherwise hand back the
 * fallback, so callers need not handle a damaged file. The setters overwrite what the key held,
 * whatever its kind.
 */
#include "core/storage/storage_zone.h"

#include <nlohmann/json.hpp>

namespace mossgloom {
namespace {

// No game reaches these, and the screens that would show more would stall or overflow.
constexpr double kLargestNumber = 0x1p53;
constexpr std::size_t kLongestText = 1024;  // bytes

// NaN fails the comparison too, so it reads as absent, like an oversized number.
bool IsSoundNumber(const Json* value) {
  return value && value->is_number() && std::abs(value->get<double>()) <= kLargestNumber;
}

}  // namespace

// A zone that does not override this is saved as null.
Json StorageZone::OnWrite() const { return nullptr; }

StorageZoneStruct::StorageZoneStruct() : data(std::make_unique<Json>(Json::object())) {}
// Defined here because destroying the pointer needs the complete Json type, which the header only
// declares.
StorageZoneStruct::~StorageZoneStruct() = default;

Json StorageZoneStruct::OnWrite() const { return *data; }
void StorageZoneStruct::OnRead(const Json& value) {
  *data = value.is_object() ? value : Json::object();
}
void StorageZoneStruct::OnClear() { *data = Json::object(); }

const Json* StorageZoneStruct::Get(std::string_view key) const {
  const auto& members = data->get_ref<const Json::object_t&>();
  const auto found = members.find(key);
  return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

bool StorageZoneStruct::HasNumber(std::string_view key) const { return IsSoundNumber(Get(key)); }

bool StorageZoneStruct::GetBool(std::string_view key, bool fallback) const {
  const Json* value = Get(key);
  return value && value->is_boolean() ? value->get<bool>() : fallback;
}

double StorageZoneStruct::GetNumber(std::string_view key, double fallback) const {
  const Json* value = Get(key);
  return IsSoundNumber(value) ? value->get<double>() : fallback;
}

std::string StorageZoneStruct::GetText(std::string_view key, std::string_view fallback) const {
  const Json* value = Get(key);
  const auto* text = value ? value->get_ptr<const std::string*>() : nullptr;
  return text && text->size() <= kLongestText ? *text : std::string(fallback);
}

void StorageZoneStruct::SetBool(std::string_view key, bool value) { (*data)[key] = value; }

// A value with a fraction, such as 92.5, differs from its whole number and stays a double.
void StorageZoneStruct::SetNumber(std::string_view key, double value) {
  // So that the file says 92, not 92.0.
  const int whole = ToInt(value);
  (*data)[key] = whole == value ? Json(whole) : Json(value);
}

void StorageZoneStruct::SetText(std::string_view key, std::string_view value) {
  (*data)[key] = value;
}

}  // namespace mossgloom
