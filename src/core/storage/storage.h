// A storage: a set of zones that lives on disk as one JSON object in one file.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/register_manager.h"
#include "core/storage/storage_zone.h"

namespace mossgloom {

using PathProvider = std::function<std::string()>;
/// Keys of the "general" zone that must hold numbers for a text to be loaded at all.
using RequiredNumbers = std::span<const std::string_view>;

class Storage : public RegisterManager<std::shared_ptr<StorageZone>> {
 public:
  /// Without a provider it never touches the disk.
  explicit Storage(PathProvider provider = {}) : funcGetFilePath(std::move(provider)) {}

  void ClearData();
  std::string SerializeToJson() const;
  /// A text that is refused shows a message box, and leaves every zone as it was.
  bool DeserializeFromJson(std::string_view text, RequiredNumbers required = {});
  std::optional<std::string> GetFilePath() const;
  bool SaveToFile() const;
  bool LoadFromFile(RequiredNumbers required = {});
  bool IsFileExists() const;

 private:
  PathProvider funcGetFilePath;
};

}  // namespace mossgloom
