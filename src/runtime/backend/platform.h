// The back ends that a game runs on.
#pragma once

#include "runtime/backend/audio_device.h"
#include "runtime/backend/media.h"
#include "runtime/backend/renderer.h"
#include "runtime/backend/system.h"
#include "runtime/backend/window.h"

namespace mossgloom {

struct Platform {
  Window& window;
  Renderer& renderer;
  AudioDevice& audio;
  Media& media;
  System& system;
};

}  // namespace mossgloom
