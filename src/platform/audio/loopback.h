// The real sound back end, mixing into memory instead of a sound card.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/stereo_frame.h"
#include "runtime/backend/audio_device.h"

namespace mossgloom {

struct Loopback {
  std::unique_ptr<AudioDevice> device;
  /// Mixes the next frames. For the device, time passes only here.
  std::function<std::vector<StereoFrame>(int frames)> listen;
};

/// `rate` is in frames a second.
Loopback MakeLoopback(int rate);

}  // namespace mossgloom
