// What the game can ask of the runtime as a whole: restarting, its speed, the window, the date.
#pragma once

#include "runtime/geometry.h"

namespace mossgloom {

/// Starts the game over when the frame ends.
void Game_Restart();
/// Frames a second.
void Game_SetSpeed(double speed);
double Game_GetSpeed();
double Game_MeasuredFps();
/// Switches the draw events on or off, from this frame on.
void Game_EnableDrawEvents(bool enabled);

/// In real pixels: the display's size in full screen.
Size Window_Size();
void Window_Resize(Size size);
bool Window_IsFullscreen();
void Window_SetFullscreen(bool fullscreen);

int Date_CurrentYear();

}  // namespace mossgloom
