#include "runtime/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "runtime/game.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

namespace fs = std::filesystem;

/// Without a save area it is the empty path, which no file has.
fs::path InSaveArea(std::string_view path) {
  auto area = CurrentGame().host.platform.system.SaveArea();
  return area ? fs::path(area->append(path)) : fs::path();
}

bool WriteWhole(int file, std::string_view text) {
  while (!text.empty()) {
    const std::ptrdiff_t written = Service<Disk>().write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

/// True only once the text is on the disk itself.
bool WriteNewFile(const fs::path& path, std::string_view text) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return false;
  const bool written = WriteWhole(file, text) && Service<Disk>().sync(file) == 0;
  return Service<Disk>().close(file) == 0 && written;
}

/// Makes a rename outlast a power cut. Some file systems cannot; either file is whole then.
void SyncFolder(const fs::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

Disk::Disk() : write(::write), sync(::fsync), close(::close), rename(::rename) {}

bool File_Exists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(InSaveArea(path), error);
}

std::optional<std::string> File_ReadAllText(std::string_view path) {
  const fs::path source = InSaveArea(path);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(source, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::string text(size, '\0');
  std::ifstream file(source, std::ios::binary);
  if (!file.read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

bool File_WriteAllText(std::string_view path, std::string_view text) {
  const fs::path target = InSaveArea(path);
  if (target.empty()) return false;
  const fs::path draft = target.string() + ".tmp";
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) return false;

  unlink(draft.c_str());  // a crash may have left one
  if (!WriteNewFile(draft, text) || Service<Disk>().rename(draft.c_str(), target.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

}  // namespace mossgloom
