// The ring round the green and the aqua soul.
#pragma once

namespace mossgloom {

inline constexpr double kSoulRingRadius = 30;
/// Of the companions that draw it: early enough to be shown in the open area.
inline constexpr double kSoulRingDepth = -500;

}  // namespace mossgloom
