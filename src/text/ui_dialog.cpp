/*
 * Feeds the queued texts to one typer after another inside a box. OnStep starts a text whenever
 * the handle to the typer is empty, and destroys the box when the queue is empty as well. The
 * glyphs go to a surface of the box's own, which OnDraw lays over the frame and then clears. A
 * choice is open while the typer waits at its pause, and the same confirm key ends both.
 */
#include "text/ui_dialog.h"

#include "core/anim/anim.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/screen/camera.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"
#include "text/dialog.h"
#include "text/heart_cursor.h"
#include "text/links.h"

namespace mossgloom {
namespace {

// Comes before the queued text, whose own commands can therefore still change these settings.
constexpr char kPrefix[] = "{voice 0}{shadow true}{speed 2}{scale 2}{space_y 1}{color `white`}";
constexpr char kOptionGap[] = "         ";

}  // namespace

bool IsPlayerLowInView() {
  const auto player = Service<TextLinks>().player_stance();
  return player && player->y - The<camera>().y > 130 + player->sprite_height;
}

void Draw_WindowFrame(const Rect& outer, double edge) {
  const Rect inner{outer.left + edge, outer.top + edge, outer.right - edge, outer.bottom - edge};
  if (!outer.IsEmpty()) Draw_Rect(outer, kWhite);
  if (!inner.IsEmpty()) Draw_Rect(inner, kBlack);
}

void ui_dialog::OnCreate() {
  depth = -100;
  _top = IsPlayerLowInView();
  Service<TextLinks>().set_player_moveable_dialog(false);
}

void ui_dialog::OnStep() {
  if (_inst) {
    _inst->_surface_target = _surface_text.Id();
    if (IsChoosing()) RunChoice();
  } else if (Dialog_IsEmpty()) {
    Destroy();
  } else {
    StartNextText();
  }
}

void ui_dialog::OnDraw() {
  const DrawScope scope(Global().surface_gui.Id());
  Draw_WindowFrame(Rect::At(32, _top ? 10 : 320, 578, 152));
  if (IsChoosing()) Draw_HeartCursor(CursorPosition());
  Draw_Surface(_surface_text.Id());
  Surface_Clear(_surface_text.Id());
}

void ui_dialog::OnCleanUp() {
  Service<TextLinks>().set_player_moveable_dialog(true);
  _surface_text.Free();
}

void ui_dialog::StartNextText() {
  std::string text = fmt::format("{0}{{depth {1}}}{{surface {2}}}{3}", kPrefix, depth,
                                 static_cast<int>(_surface_text.Id()), Dialog_Get());
  if (_choose_enable) text += fmt::format("&&{0}{1}{0}{2}", kOptionGap, _choice[0], _choice[1]);
  _inst =
      TextTyper_Add({.x = 60, .y = _top ? 30.0 : 340.0, .depth = 0, .text = text + "{pause}{end}"});
}

void ui_dialog::RunChoice() {
  if (Input_IsPressed(_choose == 0 ? INPUT_RIGHT : INPUT_LEFT)) {
    _choose = 1 - _choose;
    // Starts from where the cursor is, even in mid-glide: at 0.6 on the way to 1, turning back
    // gives a change of -0.6.
    Anim_Create(*this, "_choose_soul",
                {.tween_type = ANIM_TWEEN_CUBIC,
                 .ease_type = ANIM_EASE_OUT,
                 .start = _choose_soul,
                 .change = _choose - _choose_soul});
    Sound_Play(snd_menu_switch);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // Only the sound: the typer reads the same key itself and leaves its pause.
    Sound_Play(snd_menu_confirm);
  }
}

Vec2 ui_dialog::CursorPosition() const {
  const double first = 11.5 * Font_CharWidth(font_dialog, U' ');
  // The second option begins one option and one gap after the first, so _choose_soul from 0 to 1
  // covers just that distance. The 1 added to the font height below matches {space_y 1}.
  const double to_second = Text_Width(font_dialog, kOptionGap + _choice[0]);
  const double third_line = 2.5 * (Font_Height(font_dialog) + 1);
  return {(first + _choose_soul * to_second) * _inst->_scale_x,
          _inst->y + third_line * _inst->_scale_y};
}

}  // namespace mossgloom
