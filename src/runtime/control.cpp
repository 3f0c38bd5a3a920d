/*
 * Reads and changes the current game's fields, its host and the host's window, and keeps no state
 * of its own. A restart request only raises a flag here.
 */
#include "runtime/control.h"

#include <algorithm>

#include "runtime/game.h"

namespace mossgloom {
namespace {

Window& CurrentWindow() { return CurrentGame().host.platform.window; }

}  // namespace

void Game_Restart() { CurrentGame().restart_wanted = true; }
// Anything below one frame a second is raised to 1, so a speed of 0 or less cannot be stored.
void Game_SetSpeed(double speed) { CurrentGame().speed = std::max(speed, 1.0); }
double Game_GetSpeed() { return CurrentGame().speed; }
double Game_MeasuredFps() { return CurrentGame().host.measured_fps; }
void Game_EnableDrawEvents(bool enabled) { CurrentGame().draw_events = enabled; }

Size Window_Size() { return CurrentWindow().PixelSize(); }
void Window_Resize(Size size) { CurrentWindow().Resize(size); }
bool Window_IsFullscreen() { return CurrentWindow().IsFullscreen(); }
void Window_SetFullscreen(bool fullscreen) { CurrentWindow().SetFullscreen(fullscreen); }

int Date_CurrentYear() { return CurrentGame().host.platform.system.Year(); }

}  // namespace mossgloom
