// What the runtime needs of the operating system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mossgloom {

class System {
 public:
  virtual ~System() = default;

  /// A fresh seed for the random generator.
  virtual std::uint32_t NewSeed() = 0;
  virtual int Year() = 0;
  /// The player's own folder for saved games, ending in a slash. Nothing when it cannot be made.
  virtual std::optional<std::string> SaveArea() = 0;
  virtual void Log(std::string_view line) = 0;
};

}  // namespace mossgloom
