// Demos: recording the virtual inputs and the random seed, and playing them again.
#pragma once

#include <string>

#include "core/input.h"

namespace mossgloom {

inline constexpr InputId kNoInput{-1};

bool Demo_Init();
bool Demo_Uninit();

// The inputs to record. The list cannot change during a recording, and holds at most 255 ids, each
// from 0 to 255.
bool Demo_AddInput(InputId input);
bool Demo_RemoveInput(InputId input);
bool Demo_ClearInput();
/// kNoInput outside the list.
InputId Demo_GetInput(int position);
int Demo_GetInputNumber();

/// The last finished recording as Base64 text. It is what the next player plays.
const std::string& Demo_GetData();
void Demo_SetData(std::string text);

// Recording and playing exclude each other. What cannot be done now returns false.
bool Demo_StartRecording();
bool Demo_PauseRecording();
bool Demo_ResumeRecording();
bool Demo_StopRecording();
bool Demo_IsRecording();
bool Demo_IsRecordingPaused();

/// A player whose data is missing or damaged removes itself at once. Any other stays, forcing the
/// last frame's states, until it is stopped.
bool Demo_StartPlaying();
bool Demo_PausePlaying();
bool Demo_ResumePlaying();
bool Demo_StopPlaying();
bool Demo_IsPlaying();
bool Demo_IsPlayingPaused();

}  // namespace mossgloom
