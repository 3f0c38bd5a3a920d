// Codes of keys and buttons. A letter's or digit's code is that of its capital: 'Z', '0'.
#pragma once

namespace mossgloom {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyF1 = 112;  ///< F2 to F12 follow it
inline constexpr int kKeyF2 = 113;
inline constexpr int kKeyF4 = 115;
inline constexpr int kKeyF5 = 116;
inline constexpr int kKeyCount = 256;

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseMiddle = 2;
inline constexpr int kMouseRight = 3;
inline constexpr int kMouseButtonCount = 8;

inline constexpr int kGamepadCount = 4;
inline constexpr int kGamepadButtonCount = 32;
inline constexpr int kTouchCount = 4;

}  // namespace mossgloom
