// Whole text files in the player's save area. Paths are relative to it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mossgloom {

/// Far beyond any saved game, and small enough to parse whatever is in it.
inline constexpr std::size_t kMaxFileBytes = 4 << 20;

bool File_Exists(std::string_view path);
/// Nothing when it is missing, unreadable, no plain file, or longer than kMaxFileBytes.
std::optional<std::string> File_ReadAllText(std::string_view path);
/// Makes the missing folders. The file is replaced in one step: after a failure, or a crash, the
/// old one is still whole.
bool File_WriteAllText(std::string_view path, std::string_view text);

/// The system calls that a write goes through. Tests reach them with `Service<Disk>()`, to make
/// one fail.
struct Disk {
  Disk();

  std::function<std::ptrdiff_t(int file, const void* bytes, std::size_t count)> write;
  std::function<int(int file)> sync, close;
  std::function<int(const char* from, const char* to)> rename;
};

}  // namespace mossgloom
