// Zones: the pieces of state that a storage turns into JSON and back.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/numbers.h"

namespace mossgloom {

using Json = nlohmann::json;

class StorageZone {
 public:
  virtual ~StorageZone() = default;

  virtual Json OnWrite() const;
  virtual void OnRead(const Json& /*value*/) {}
  virtual void OnClear() {}
};

/// Values under string keys. A value is read as the kind of its default: a bool, an enum (a room,
/// say), any other number as a double, or a string. One of another kind reads as absent, and so
/// does a number or text of a size that only a damaged file can hold.
class StorageZoneStruct : public StorageZone {
 public:
  StorageZoneStruct();
  ~StorageZoneStruct() override;

  /// The JSON object itself, which is also the way to store arrays and objects.
  Json& GetData() { return *data; }
  Json OnWrite() const override;
  void OnRead(const Json& value) override;
  void OnClear() override;

  /// Null when the key is absent or holds null.
  const Json* Get(std::string_view key) const;
  bool HasNumber(std::string_view key) const;

  template <class T>
  auto Get(std::string_view key, const T& fallback) const {
    if constexpr (std::is_same_v<T, bool>) {
      return GetBool(key, fallback);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(ToInt(GetNumber(key, static_cast<int>(fallback))));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return GetNumber(key, static_cast<double>(fallback));
    } else {
      return GetText(key, fallback);
    }
  }

  template <class T>
  auto GetOrDefault(std::string_view key, const T& fallback) const {
    return Get(key, fallback);
  }

  template <class T>
  StorageZoneStruct& Set(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      SetBool(key, value);
    } else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
      SetNumber(key, static_cast<double>(value));
    } else {
      SetText(key, value);
    }
    return *this;
  }

 private:
  bool GetBool(std::string_view key, bool fallback) const;
  double GetNumber(std::string_view key, double fallback) const;
  std::string GetText(std::string_view key, std::string_view fallback) const;
  void SetBool(std::string_view key, bool value);
  void SetNumber(std::string_view key, double value);
  void SetText(std::string_view key, std::string_view value);

  std::unique_ptr<Json> data;
};

}  // namespace mossgloom
