/*
 * Keeps a table of numbers that describe board layouts, and turns a layout into six tweens, one
 * for each field of the board. The turn and the menu share one routine: their keys stand in the
 * same order, so a fixed shift leads from one set to the other. Position and size each have their
 * own curve and pace. A tween starts from the field's present value.
 */
#include "battle/turn_info.h"

#include "battle/battle.h"
#include "battle/boards/battle_board.h"
#include "core/anim/anim.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

/// The keys that say how a group of the board's fields gets to its targets.
struct MoveKeys {
  TurnInfo tween, ease, mode, speed, duration;
};

constexpr MoveKeys kMove{TurnInfo::MoveTween, TurnInfo::MoveEase, TurnInfo::MoveMode,
                         TurnInfo::MoveSpeed, TurnInfo::MoveDuration};
constexpr MoveKeys kSize{TurnInfo::SizeTween, TurnInfo::SizeEase, TurnInfo::SizeMode,
                         TurnInfo::SizeSpeed, TurnInfo::SizeDuration};

struct BoardField {
  // The start is read through `member` but the tween writes by `name`, so both must mean the same
  // field.
  const char* name;
  double battle_board::*member;
  TurnInfo target;
  double in_menu;  ///< the target when none is set
  MoveKeys pace;
};

constexpr BoardField kBoardFields[] = {
    {"x", &battle_board::x, TurnInfo::BoardX, battle_board::kMenuCentre.x, kMove},
    {"y", &battle_board::y, TurnInfo::BoardY, battle_board::kMenuCentre.y, kMove},
    {"up", &battle_board::up, TurnInfo::BoardUp, battle_board::kMenuHalfHeight, kSize},
    {"down", &battle_board::down, TurnInfo::BoardDown, battle_board::kMenuHalfHeight, kSize},
    {"left", &battle_board::left, TurnInfo::BoardLeft, battle_board::kMenuHalfWidth, kSize},
    {"right", &battle_board::right, TurnInfo::BoardRight, battle_board::kMenuHalfWidth, kSize},
};

constexpr double kDefaultSpeed = 10, kDefaultDuration = 30;

double FramesToCover(double distance, double speed) {
  // Covering 75 pixels at 10 per frame gives 7.5, rounded to 8; 65 gives 6.5, rounded to 6. A
  // distance of 0 gives 0, which Anim_Create raises to 1.
  return speed == 0 ? 1 : RoundHalfEven(std::abs(distance / speed));
}

/// Toward the layout whose keys begin at `first_key`.
void MoveBoard(TurnInfo first_key) {
  // The shift is 0 for the turn and 16 for the reset, which takes BoardUp to ResetBoardUp. A key
  // added to one group of the enum needs its twin at the same place in the other.
  const int shift = static_cast<int>(first_key) - static_cast<int>(TurnInfo::BoardX);
  const auto info = [shift](TurnInfo key, double fallback) {
    return Battle_GetTurnInfo(static_cast<TurnInfo>(static_cast<int>(key) + shift), fallback);
  };

  for (const auto& [name, member, target, in_menu, pace] : kBoardFields) {
    const double start = The<battle_board>().*member;
    const double change = info(target, in_menu) - start;
    // By speed, each field gets a time of its own: at 10, a change of 100 takes 10 frames and one
    // of 50 takes 5, so they end apart. By duration, fields with the same pace keys end together.
    const double duration = info(pace.mode, 0) == 0
                                ? FramesToCover(change, info(pace.speed, kDefaultSpeed))
                                : info(pace.duration, kDefaultDuration);
    // Nothing here replaces older tweens of the field; while both run, the newer one writes last.
    Anim_Create(battle_board::Type(), name,
                {.tween_type = static_cast<AnimTween>(ToInt(info(pace.tween, ANIM_TWEEN_LINEAR))),
                 .ease_type = static_cast<AnimEase>(ToInt(info(pace.ease, ANIM_EASE_OUT))),
                 .start = start,
                 .change = change,
                 .duration = duration});
  }
}

}  // namespace

double Battle_GetTurnInfo(TurnInfo key, double fallback) {
  const auto& table = The<battle>()._turn_info;
  const auto entry = table.find(key);
  // The fallback stands in only for a key that was never set; a stored 0 is returned as it is.
  return entry == table.end() ? fallback : entry->second;
}

bool Battle_SetTurnInfo(TurnInfo key, double value) {
  The<battle>()._turn_info[key] = value;
  return true;
}

void MoveBoardForTurn() { MoveBoard(TurnInfo::BoardX); }

void MoveBoardForMenu() { MoveBoard(TurnInfo::ResetBoardX); }

bool Battle_IsBoardTransforming() {
  for (const BoardField& field : kBoardFields) {
    // The target must be the type that MoveBoard uses: a tween made for a single board instance is
    // another target.
    if (Anim_IsExists(battle_board::Type(), field.name)) return true;
  }
  return false;
}

}  // namespace mossgloom
