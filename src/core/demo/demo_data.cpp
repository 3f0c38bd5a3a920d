/*
 * Converts a demo to and from its bytes. Read checks the size before each part whose place depends
 * on the data, and Write puts the parts out in the same order.
 */
#include "core/demo/demo_data.h"

namespace mossgloom {
namespace {

constexpr std::size_t kInputCountAt = 4;
constexpr std::size_t kInputsAt = 5;
constexpr std::size_t kNumberSize = 4;

std::uint32_t NumberAt(const Bytes& bytes, std::size_t at) {
  std::uint32_t number = 0;
  // The lowest byte comes first: 0x2C, 0x01, 0, 0 is 0x12C, or 300.
  for (std::size_t i = 0; i < kNumberSize; ++i) number |= std::uint32_t{bytes[at + i]} << 8 * i;
  return number;
}

void AppendNumber(Bytes& bytes, std::size_t number) {
  for (std::size_t i = 0; i < kNumberSize; ++i) bytes.push_back(number >> 8 * i & 0xff);
}

}  // namespace

std::optional<DemoData> DemoData::Read(const Bytes& bytes) {
  if (bytes.size() < kInputsAt) return std::nullopt;
  // With three inputs the frame count is at 8 and the frames start at 12.
  const std::size_t frame_count_at = kInputsAt + bytes[kInputCountAt];
  const std::size_t frames_at = frame_count_at + kNumberSize;
  if (bytes.size() < frames_at) return std::nullopt;

  DemoData demo;
  demo.seed = NumberAt(bytes, 0);
  for (std::size_t at = kInputsAt; at < frame_count_at; ++at) {
    demo.inputs.push_back(static_cast<InputId>(bytes[at]));
  }
  const std::size_t frame_count = NumberAt(bytes, frame_count_at);
  // Dividing the bytes that are left avoids a product that a huge count could overflow. Bytes
  // after the last frame are ignored.
  if (frame_count > (bytes.size() - frames_at) / demo.FrameSize()) return std::nullopt;
  for (std::size_t i = 0; i < frame_count * demo.FrameSize(); ++i) {
    const std::uint8_t byte = bytes[frames_at + i];
    // The first byte of a frame is its frame rate, which may have any value.
    const bool is_state = i % demo.FrameSize() != 0;
    if (is_state && static_cast<InputState>(byte) > InputState::Released) return std::nullopt;
    demo.frames.push_back(byte);
  }
  return demo;
}

Bytes DemoData::Write() const {
  Bytes bytes;
  AppendNumber(bytes, seed);
  bytes.push_back(static_cast<std::uint8_t>(inputs.size()));
  for (const InputId input : inputs) bytes.push_back(static_cast<std::uint8_t>(input));
  AppendNumber(bytes, FrameCount());
  bytes.insert(bytes.end(), frames.begin(), frames.end());
  return bytes;
}

}  // namespace mossgloom
