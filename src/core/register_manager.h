// A registry of values under non-empty string ids.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/messages.h"

namespace mossgloom {

// Maps ids to values, each id registered once and never replaced. An empty, duplicate or unknown
// id is fatal, except in GetOrUndefined and Contains, which serve to test for one. Lookups take a
// string_view without building a string, thanks to the map's transparent comparison, and GetIds
// returns the ids in sorted order.
template <class T>
class RegisterManager {
 public:
  bool Register(const std::string& id, T value) {
    if (id.empty()) Fatal("id cannot be empty!");
    if (Contains(id)) Fatal("id \"{0}\" has already been registered!", id);
    contents.emplace(id, std::move(value));
    return true;
  }

  /// Null when the id is absent.
  T* GetOrUndefined(std::string_view id) {
    const auto found = contents.find(id);
    return found == contents.end() ? nullptr : &found->second;
  }

  T& Get(std::string_view id) {
    T* value = GetOrUndefined(id);
    if (!value) Fatal("id \"{0}\" not found!", id);
    return *value;
  }

  bool Contains(std::string_view id) const { return contents.contains(id); }

  std::vector<std::string> GetIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : contents) ids.push_back(id);
    return ids;
  }

 protected:
  std::map<std::string, T, std::less<>> contents;
};

}  // namespace mossgloom
