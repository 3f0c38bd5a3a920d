// The real back ends. Each maker reports what it cannot do as a fatal error.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/backend/clock.h"
#include "runtime/backend/platform.h"

namespace mossgloom {

/// The window that the game is played in, with its OpenGL 3.3 context.
std::unique_ptr<Window> MakeWindow();
/// A window that needs no display and is never seen, with its OpenGL 3.3 context.
std::unique_ptr<Window> MakeOffscreenWindow(Size size);
/// Draws with the context of the window made last, which must outlive it.
std::unique_ptr<Renderer> MakeRenderer();
/// Silent, with one line in the log, where there is no sound device.
std::unique_ptr<AudioDevice> MakeAudioDevice(System& system);
std::unique_ptr<Media> MakeMedia();
std::unique_ptr<System> MakeSystem();
std::unique_ptr<Clock> MakeClock();

/// The folder of the assets, found from where the executable lies; it ends in a slash.
std::string FindAssetFolder();
void WritePng(const Image& image, const std::string& path);
/// Writes to stderr and, where there is a display, waits on a message box. Needs no window.
void ShowFatalError(std::string_view text);

}  // namespace mossgloom
