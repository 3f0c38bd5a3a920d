// A run of the game as the keys that are down in each of its frames, and its form as a text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mossgloom {

class HeadlessWindow;
class InputDevices;
class TestGame;

/// A set of the keys that the fight is played with.
using Keys = std::uint8_t;
inline constexpr Keys kNoKeys = 0, kUpKey = 1, kDownKey = 2, kLeftKey = 4, kRightKey = 8,
                      kConfirmKey = 16, kCancelKey = 32;

/// From the next frame on, these keys are down and the others up.
void HoldOnly(TestGame& game, Keys keys);
/// The same for a game whose window and input are these.
void HoldOnly(HeadlessWindow& window, const InputDevices& input, Keys keys);

struct KeyScript {
  std::uint32_t seed = 1;
  std::vector<Keys> frames{};

  /// "seed 1", then a word for each stretch: "12UL" is twelve frames of up and left, "3" three
  /// frames of nothing. The letters are U, D, L, R, Z and X.
  std::string Format() const;
  /// A text that is not of that form is a fatal error.
  static KeyScript Parse(const std::string& text);
};

}  // namespace mossgloom
