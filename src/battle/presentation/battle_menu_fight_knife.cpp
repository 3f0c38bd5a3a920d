/*
 * Runs the aiming panel: a mark sweeps once across the board, and confirm stops it. Its distance
 * from the middle decides the damage; if it gets across untouched, the attack is a miss. Either
 * way Decide closes the input, stores the damage and ends the aim. The later stages call back for
 * the slash and for the fading of the panel.
 */
#include "battle/presentation/battle_menu_fight_knife.h"

#include <algorithm>

#include "battle/battle_api.h"
#include "battle/boards/battle_board.h"
#include "battle/presentation/battle_menu_fight_anim_knife.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/input.h"
#include "core/player/player.h"
#include "runtime/assets/assets.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"

namespace mossgloom {
namespace {

constexpr int kSweepFrames = 90, kAnimFrames = 50, kDamageFrames = 45, kFadeFrames = 30;
constexpr double kBullseye = 12;  ///< pixels to either side of the middle

double HalfWidth(SpriteId sprite) { return Sprite_Get(sprite).size.width / 2.0; }

/// Where the mark has just left the board, going in a direction.
double ExitX(double direction) {
  const Rect edges = The<battle_board>().Edges();
  const double margin = HalfWidth(spr_battle_menu_fight_aim);
  return direction == 0 ? edges.right + margin : edges.left - margin;
}

// With a strength of 10, a mark within 12 pixels gives 22, and one halfway to the panel's end
// gives 10 * 2 * 0.5 = 10. The floor of 1 keeps a hit from showing as a miss, even where defence
// exceeds attack.
double RollDamage(double off_centre) {
  const double strength =
      Player_GetAtkTotal() - Battle_GetEnemyDEF(ChosenEnemySlot()) + Random_Real(0, 2);
  const double factor =
      off_centre <= kBullseye ? 2.2 : 2 * (1 - off_centre / HalfWidth(spr_battle_menu_fight_bg));
  // Beyond the panel's end the factor is negative, and must not turn a weak blow into a strong one.
  return std::max(1.0, RoundHalfEven(strength * std::max(0.0, factor)));
}

}  // namespace

void battle_menu_fight_knife::OnCreate() {
  Base::OnCreate();
  image.sprite = spr_battle_menu_fight_bg;
  _dir = Random_Choose({180, 0});
  // The opposite direction's exit is the start: a mark going right, 0, begins just outside the
  // left edge.
  _aim_x = ExitX(180 - _dir);
  Anim_Create(*this, "_aim_x",
              {.start = _aim_x, .change = ExitX(_dir) - _aim_x, .duration = kSweepFrames});
}

void battle_menu_fight_knife::OnStep() {
  if (!_input_acceptable) return;
  // The cosine turns the distance positive for both directions while the mark is still on its way.
  // Near catches an end that rounding leaves slightly short.
  const double way_left = (ExitX(_dir) - _aim_x) * CosDeg(_dir);
  if (way_left < 0 || Near(way_left, 0)) {
    Decide(kMiss);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    Strike();
  }
}

void battle_menu_fight_knife::Strike() {
  // Stops the sweep, so that the mark stays where it was struck.
  Anim_Destroy(*this, "_aim_x");
  _blink.Start({.after = 1, .every = 5});
  Battle_SetMenuFightAnimTime(kAnimFrames);
  Battle_SetMenuFightDamageTime(kDamageFrames);
  Decide(RollDamage(std::abs(x - _aim_x)));
}

void battle_menu_fight_knife::Decide(double damage) {
  _input_acceptable = false;
  // Must come before the aim ends, since OnAttackAnim reads the stored damage.
  Battle_SetMenuFightDamage(damage);
  Battle_EndMenuFightAim();
}

void battle_menu_fight_knife::OnAttackAnim() {
  // A miss draws no slash.
  if (Battle_GetMenuFightDamage() < 0) return;
  const int slot = ChosenEnemySlot();
  Instance_Create<battle_menu_fight_anim_knife>(Battle_GetEnemyCenterPosX(slot),
                                                Battle_GetEnemyCenterPosY(slot));
}

void battle_menu_fight_knife::OnFightEnd() {
  // Width and opacity both go from 1 to 0, so the panel narrows as it fades.
  for (const char* field : {"image.scale_x", "image.alpha"}) {
    Anim_Create(*this, field, {.start = 1, .change = -1, .duration = kFadeFrames});
  }
  _remove.Start(kFadeFrames);
}

void battle_menu_fight_knife::OnDraw() {
  Base::OnDraw();
  // The mark vanishes as soon as the panel begins to fade.
  if (!Near(image.alpha, 1)) return;
  const DrawScope board(Battle_GetBoardSurface());
  Draw_Sprite(spr_battle_menu_fight_aim, _aim_x, y, {.frame = static_cast<double>(_aim_image)});
}

}  // namespace mossgloom
