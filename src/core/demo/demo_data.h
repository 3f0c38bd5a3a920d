// A recorded demo and its byte format: the seed (4 bytes), the number of inputs (1), their ids
// (1 each), the number of frames (4), then the frames. Numbers are little-endian.
#pragma once

#include "core/demo/base64.h"
#include "core/input.h"

namespace mossgloom {

struct DemoData {
  /// Nothing when the bytes are fewer than their header says, or hold a state that does not exist.
  static std::optional<DemoData> Read(const Bytes& bytes);
  Bytes Write() const;

  /// A frame is the measured frames per second, then the state of each input.
  std::size_t FrameSize() const { return 1 + inputs.size(); }
  std::size_t FrameCount() const { return frames.size() / FrameSize(); }

  std::uint32_t seed = 0;
  std::vector<InputId> inputs;
  Bytes frames;
};

}  // namespace mossgloom
