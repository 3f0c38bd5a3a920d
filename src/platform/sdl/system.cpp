// The clock's seed and year, the game's folders, and the log.
#include <SDL.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/backends.h"
#include "platform/owned.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

using OwnedText = Owned<char, SDL_free>;

class DesktopSystem : public System {
 public:
  std::uint32_t NewSeed() override {
    // The cast keeps the low 32 bits of the tick count, the part that changes fastest.
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }

  int Year() override {
    const std::time_t now = std::time(nullptr);
    // tm_year counts from 1900, so 126 means 2026.
    return 1900 + std::localtime(&now)->tm_year;
  }

  std::optional<std::string> SaveArea() override {
    // SDL creates the folder if need be and returns null if it cannot.
    const OwnedText folder(SDL_GetPrefPath("", "mossgloom"));
    if (!folder) return std::nullopt;
    return folder.get();
  }

  void Log(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace

std::unique_ptr<System> MakeSystem() { return std::make_unique<DesktopSystem>(); }

std::string FindAssetFolder() {
  const OwnedText base(SDL_GetBasePath());
  if (!base) Fatal("The game cannot tell where it is installed: {0}", SDL_GetError());
  const std::filesystem::path program_folder = base.get();
  const auto built = program_folder / "assets/";
  // Works out the `..` by text alone: /usr/bin/ leads to /usr/share/mossgloom/.
  const auto installed = (program_folder / "../share/mossgloom/").lexically_normal();
  // The folder beside the program wins if both exist.
  for (const auto& folder : {built, installed}) {
    // With an error code, a folder that cannot be examined counts as missing and does not throw.
    if (std::error_code error; std::filesystem::is_directory(folder, error)) return folder;
  }
  Fatal("The game's assets are missing: they are neither in {0} nor in {1}", built.string(),
        installed.string());
}

}  // namespace mossgloom
