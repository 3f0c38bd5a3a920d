// The three ways of reporting trouble. Messages are built with numbered placeholders: {0}, {1}.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace mossgloom {

/// What Fatal throws. It ends the program with its message and exit code 1.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void LogText(std::string_view line);
void ShowMessageText(std::string_view text);

/// A broken contract. Needs no running game.
template <class... Args>
[[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args) {
  throw FatalError(fmt::format(format, std::forward<Args>(args)...));
}

/// Bad data that the player must hear of: a message box.
template <class... Args>
void ShowMessage(fmt::format_string<Args...> format, Args&&... args) {
  ShowMessageText(fmt::format(format, std::forward<Args>(args)...));
}

/// Trouble that the game recovers from: a line in the debug log.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogText(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace mossgloom
