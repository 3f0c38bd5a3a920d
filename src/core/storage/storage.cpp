/*
 * Turns the registered zones into one JSON object, keyed by zone id, and back, in memory or
 * through the file that the path provider names. Loading runs in two stages: the text is parsed
 * and checked in full, and only then are the zones cleared and filled, so a refused text changes
 * nothing. Saving or loading without a provider is fatal, while a failed read or write is logged
 * and returned as false.
 */
#include "core/storage/storage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/unicode.h"

namespace mossgloom {
namespace {

/// Copying and writing JSON recurse, so deeper values would overflow the stack.
constexpr int kDeepestNesting = 64;

// The value itself counts as a level: with levels at 1, [1] passes but [[]] is too deep. The
// search stops at the limit, so its own recursion stays bounded.
bool NestsDeeperThan(const Json& value, int levels) {
  if (!value.is_structured()) return false;
  return levels == 0 || std::any_of(value.begin(), value.end(), [=](const Json& inner) {
           return NestsDeeperThan(inner, levels - 1);
         });
}

/// What is wrong with a file's content; "" when nothing is.
std::string FindFault(const Json& content, RequiredNumbers required) {
  if (!content.is_object()) return "The content is not an object.";
  if (NestsDeeperThan(content, kDeepestNesting)) return "The content is nested too deeply.";
  // A scratch zone applies the same number rules as later reads, without touching the registered
  // zones.
  StorageZoneStruct general;
  if (content.contains("general")) {
    if (!content["general"].is_object()) return "\"general\" is not an object.";
    general.OnRead(content["general"]);
  }
  for (const std::string_view key : required) {
    if (!general.HasNumber(key)) return fmt::format("\"{0}\" is missing or invalid.", key);
  }
  return "";
}

/// A piece of a file, made fit to be shown: short, and valid UTF-8.
std::string Excerpt(std::string_view text) { return EncodeUtf8(DecodeUtf8(text.substr(0, 240))); }

}  // namespace

void Storage::ClearData() {
  for (const auto& [id, zone] : contents) {
    Log("Clearing StorageUnit \"{0}\"...", id);
    zone->OnClear();
  }
}

std::string Storage::SerializeToJson() const {
  Json content = Json::object();
  for (const auto& [id, zone] : contents) content[id] = zone->OnWrite();
  // Invalid UTF-8 is written as replacement characters; the default handler would throw instead.
  return content.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Storage::DeserializeFromJson(std::string_view text, RequiredNumbers required) {
  Json content;
  std::string fault;
  try {
    content = Json::parse(text);
    fault = FindFault(content, required);
  } catch (const Json::exception& error) {
    fault = Excerpt(error.what());
  }
  if (!fault.empty()) {
    ShowMessage("Failed to deserialize json content!\n{0}", fault);
    return false;
  }

  // Clears all zones and not just those in the text, so that one the text leaves out is not left
  // with old values.
  ClearData();
  for (const auto& [id, value] : content.get_ref<const Json::object_t&>()) {
    Log("Reading StorageUnit \"{0}\"...", Excerpt(id));
    if (Contains(id)) {
      Get(id)->OnRead(value);
    } else {
      Log("StorageUnit id \"{0}\" not found when deserializing json. These data will not be read.",
          Excerpt(id));
    }
  }
  return true;
}

std::optional<std::string> Storage::GetFilePath() const {
  if (!funcGetFilePath) return std::nullopt;
  return funcGetFilePath();
}

bool Storage::SaveToFile() const {
  const auto path = GetFilePath();
  if (!path) Fatal("This storage doesn't allow saving to disk!");
  const bool written = File_WriteAllText(*path, SerializeToJson());
  if (!written) Log("Failed to write storage to {0}", *path);
  return written;
}

bool Storage::LoadFromFile(RequiredNumbers required) {
  const auto path = GetFilePath();
  if (!path) Fatal("This storage doesn't allow loading from disk!");
  const auto text = File_ReadAllText(*path);
  if (!text) Log("Failed to load storage data from {0}!", *path);
  return text && DeserializeFromJson(*text, required);
}

bool Storage::IsFileExists() const {
  const auto path = GetFilePath();
  return path && File_Exists(*path);
}

}  // namespace mossgloom
