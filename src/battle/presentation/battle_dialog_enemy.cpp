/*
 * Draws a speech bubble around a text typer and lives as long as that typer does. Creation makes
 * the typer at once but leaves the bubble hidden; a frame later Open applies the template and
 * hands over the text. From then on each step keeps the text at the inner area's top left corner,
 * so it follows when the bubble moves or its sides are animated. Drawing builds the frame from one
 * corner sprite, two crossing bars and a spike.
 */
#include "battle/presentation/battle_dialog_enemy.h"

#include <iterator>

#include "core/asset_names.h"
#include "core/input.h"
#include "runtime/assets/assets.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

// The four distances run from the bubble's position to the sides of the text area. The first
// template, placed at (300, 100), spans x from 300 to 490 and y from 80 to 165.
struct Layout {
  double dir;
  bool show_spike, wide_spike;
  double up, down, left, right;
  double text_offset_y;
};

/// In the order of BubbleTemplate.
constexpr Layout kLayouts[] = {
    {180, true, true, 20, 65, 0, 190, 0},  //
    {0, true, true, 20, 65, 190, 0, 0},    //
    {180, true, false, 42, 42, 0, 65, 0},  //
    {0, true, false, 42, 42, 65, 0, 0},    //
    {180, false, false, 2, 2, 24, 24, -6},
};

}  // namespace

void battle_dialog_enemy::OnCreate() {
  depth = -700;
  visible = false;
  // The typer must exist before the first step, which takes a missing one as the sign to remove
  // the bubble.
  _inst = Instance_Create<text_typer>(x, y);
  _open.Start(1);
}

void battle_dialog_enemy::Open() {
  ApplyTemplate();
  visible = true;
  if (!_inst) return;
  // The text's depth, -710, puts it in front of the bubble at -700.
  _inst->text =
      "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}" + text + "{pause}{end}";
}

void battle_dialog_enemy::ApplyTemplate() {
  const int index = static_cast<int>(template_id);
  // Custom is -1 and returns here, leaving the creator's fields alone. A real template overwrites
  // them, the vertical text offset included, but not the horizontal one.
  if (index < 0 || index >= std::ssize(kLayouts)) return;
  const Layout& layout = kLayouts[index];
  dir = layout.dir;
  show_spike = layout.show_spike;
  wide_spike = layout.wide_spike;
  up = layout.up;
  down = layout.down;
  left = layout.left;
  right = layout.right;
  text_offset_y = layout.text_offset_y;
}

void battle_dialog_enemy::OnStep() {
  if (!_inst || (fast && Input_IsPressed(INPUT_CONFIRM))) {
    Destroy();
    return;
  }
  // For the Tiny template this is x - 24 and y - 2 - 6, plus any horizontal offset.
  _inst->SetPosition({x - left + text_offset_x, y - up + text_offset_y});
}

void battle_dialog_enemy::OnCleanUp() { _inst.Destroy(); }

void battle_dialog_enemy::OnDraw() {
  const SpriteId corner = spr_battle_dialog_enemy_corner;
  const auto [corner_width, corner_height] = Sprite_Get(corner).size;
  const Rect inner{x - left, y - up, x + right, y + down};
  const Rect outer{inner.left - corner_width, inner.top - corner_height, inner.right + corner_width,
                   inner.bottom + corner_height};

  // One sprite serves all four corners: a negative scale mirrors it inwards from the outer edge.
  Draw_Sprite(corner, outer.left, outer.top);
  Draw_Sprite(corner, outer.left, outer.bottom, {.scale_y = -1});
  Draw_Sprite(corner, outer.right, outer.top, {.scale_x = -1});
  Draw_Sprite(corner, outer.right, outer.bottom, {.scale_x = -1, .scale_y = -1});

  // A cross fills what lies between the corners: black, then white up to a pixel from its ends.
  const auto draw_cross = [&](double inset, Color color) {
    Draw_Rect({outer.left + inset, inner.top, outer.right - inset, inner.bottom}, color);
    Draw_Rect({inner.left, outer.top + inset, inner.right, outer.bottom - inset}, color);
  };
  draw_cross(0, kBlack);
  // The inset of 1 leaves a black line one pixel wide along each outer side.
  draw_cross(1, kWhite);

  // Drawn last, so that it covers the outline where it joins the bubble.
  if (show_spike) DrawSpike(outer);
}

void battle_dialog_enemy::DrawSpike(const Rect& outline) const {
  const SpriteId spike =
      wide_spike ? spr_battle_dialog_enemy_spike_wide : spr_battle_dialog_enemy_spike;
  // The directions are compared exactly; an angle other than these four draws no spike.
  if (dir == 180) Draw_Sprite(spike, outline.left, y);
  if (dir == 0) Draw_Sprite(spike, outline.right, y, {.scale_x = -1});
  if (dir == 90) Draw_Sprite(spike, x, outline.top, {.scale_x = -1, .angle = 90});
  if (dir == 270) Draw_Sprite(spike, x, outline.bottom, {.angle = 90});
}

battle_dialog_enemy& Battle_Dialog_Enemy_Add(const BubbleArgs& args) {
  auto& bubble = Instance_Create<battle_dialog_enemy>(args.x, args.y, args.depth);
  bubble.text = args.text;
  bubble.template_id = args.template_id;
  // The caller can still set further fields on the result, as the bubble opens only in the next
  // frame.
  return bubble;
}

}  // namespace mossgloom
