// All that a turn's file needs: the makers, the souls, and the moves that many turns share.
#pragma once

#include <string_view>

#include "battle/battle_api.h"
#include "battle/battle_turn.h"
#include "battle/boards/battle_board.h"
#include "battle/bullets/makers.h"
#include "battle/souls/battle_soul_blue.h"
#include "battle/souls/battle_soul_red.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "fight/speeches.h"
#include "fight/turns/turns.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/sound.h"

namespace mossgloom {

// Directions of gravity and of slams.
inline constexpr double kRight = 0, kUp = 90, kLeft = 180, kDown = 270;

/// For `for (const int side : kSides)`, which makes a mirrored pair.
inline constexpr int kSides[] = {-1, 1};

/// Kestro's speech bubble.
void Say(std::string_view speech);

/// Loops one of the fight's pieces from its start. A skip can lead back to one that is playing.
void StartMusic(SoundId music);

/// Moves the board's sides to these distances from its centre.
void SizeBoard(double half_width, double half_height, double frames = 25);

/// Blacks the screen out with a crack, which also clears the scripted bones and the rings away.
void BeginCut();
void EndCut();

/// The sound and the jolt of something heavy landing.
void Thud(double jolt);

struct Pace {
  AnimTween tween = ANIM_TWEEN_LINEAR;
  AnimEase ease = ANIM_EASE_IN;
};
inline constexpr Pace kSineIn{ANIM_TWEEN_SINE, ANIM_EASE_IN};
inline constexpr Pace kSineOut{ANIM_TWEEN_SINE, ANIM_EASE_OUT};
inline constexpr Pace kSineInOut{ANIM_TWEEN_SINE, ANIM_EASE_INOUT};

struct Change {
  Number from = 0, to = 0;
  Number over = 1;  ///< frames
  Pace pace{};
  Number delay = 0;
};

/// A tween as a timeline has it: `Tween(bone, "length", {.from = 70, .to = 40, .over = 20})`.
void Tween(const AnimTarget& target, const VarName& field, const Change& change);

}  // namespace mossgloom
