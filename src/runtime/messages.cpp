/*
 * Hands finished log lines and message texts to the platform of the current game's host.
 */
#include "runtime/messages.h"

#include "runtime/game.h"

namespace mossgloom {

void LogText(std::string_view line) { CurrentGame().host.platform.system.Log(line); }

void ShowMessageText(std::string_view text) {
  CurrentGame().host.platform.window.ShowMessage(text);
}

}  // namespace mossgloom
